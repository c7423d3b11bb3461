#!/usr/bin/env bash
# The core's includes run one way: app -> session -> extraction -> return,
# store -> files; the engine, too, may include files/ and nothing of the
# core. Lists every include that runs the other way and fails on any.
set -uo pipefail
cd "$1"
bad=0
check() { # folder, then the folders it must not include
  local folder=$1; shift
  for above in "$@"; do
    if grep -rnE "#include \"$above/" "$folder"; then bad=1; fi
  done
}
check files app session extraction return store engine reports
check store app session extraction return engine reports
check return app session extraction engine reports
check extraction app session engine reports
check session app engine reports
check engine app session extraction return store reports
exit $bad
