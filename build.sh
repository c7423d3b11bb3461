#!/usr/bin/env bash
# Sets up a Debian 12 machine for Pelmora, builds it, then either starts the
# program (./build.sh run) or runs every test (./build.sh test). Options for
# CMake may follow the mode; they come after the build's own, so they win
# (.ci/run builds the Release build with every warning an error).
set -euo pipefail
cd "$(dirname "$0")"

mode="${1:-run}"
case "$mode" in
  run | test) ;;
  *) echo "usage: $0 [run|test] [CMAKE-OPTION...]" >&2; exit 2 ;;
esac
shift $(( $# > 0 ? 1 : 0 ))

# What building and running the program need.
packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-svg-dev qt6-image-formats-plugins libgl-dev
  libpugixml-dev
  fonts-urw-base35 fonts-dejavu-core fonts-noto-core
  zlib1g-dev libpng-dev libjpeg-dev libtiff-dev libgif-dev libminizip-dev libxlsxwriter-dev
  libcurl4-openssl-dev libcups2-dev
)
# What the tests add: their frameworks, the readers they check the
# program's files with, clang with its libFuzzer runtime for the fuzzer, and
# the locale sources from which the tests make a locale with a decimal comma.
if [ "$mode" = test ]; then
  packages+=(
    libgtest-dev libbenchmark-dev
    poppler-utils python3 python3-pdfminer libxml2-utils
    libreoffice-writer-nogui libreoffice-calc-nogui
    clang libclang-rt-14-dev
    locales
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

testing=OFF
[ "$mode" = test ] && testing=ON
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$testing "$@"
cmake --build build -j"$(nproc)"

case "$mode" in
  run) exec build/bin/pelmora ;;
  test) cd build && exec ctest --output-on-failure -j"$(nproc)" ;;
esac
