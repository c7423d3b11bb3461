#!/usr/bin/env bash
# The includes run one way (README, "Source folders"): app -> session ->
# extraction -> return and store -> base and files; reports -> engine and
# store; engine/preview -> engine/export -> engine -> files; tools/ beside
# app/. Lists every include that runs the other way and fails on any.
set -uo pipefail
cd "$1"
bad=0
check() { # a folder, then the folders it must not include
  local folder=$1; shift
  for above in "$@"; do
    if grep -rn "#include \"$above/" "$folder"; then bad=1; fi
  done
}
check base app session extraction return store reports engine files
check files app session extraction return store reports engine base
check return app session extraction store reports engine
check store app session extraction return reports engine
check extraction app session reports engine
check session app reports engine
check reports app session extraction return
check engine app session extraction return store reports base
check engine/export engine/preview
# The tools stand at the top: nothing of the program includes them.
for folder in app session extraction return store reports engine base files; do check "$folder" tools; done
# The engine's own files include neither its exports nor its preview.
if grep -nE '#include "engine/(export|preview)/' engine/*.h engine/*.cpp; then bad=1; fi
exit $bad
