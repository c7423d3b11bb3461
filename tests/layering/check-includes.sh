#!/usr/bin/env bash
# The includes run one way (README, "Source folders"): app -> session ->
# extraction -> return and store -> base and files; reports -> engine and
# store; engine/preview -> widgets and engine/export -> engine -> files;
# tools/ beside app/. Lists every include that runs the other way and fails
# on any.
set -uo pipefail
cd "$1"
bad=0
check() { # a folder, then the folders it must not include
  local folder=$1; shift
  for above in "$@"; do
    if grep -rn "#include \"$above/" "$folder"; then bad=1; fi
  done
}
check base app session extraction return store reports engine files widgets
check files app session extraction return store reports engine base widgets
check return app session extraction store reports engine widgets
check store app session extraction return reports engine widgets
check extraction app session reports engine widgets
check session app reports engine widgets
check reports app session extraction return widgets
check engine app session extraction return store reports base
check engine/export engine/preview widgets
# The widgets both windows use know neither window nor anything of the program.
check widgets app session extraction return store reports engine base files
# The tools stand at the top: nothing of the program includes them.
for folder in app session extraction return store reports engine base files widgets; do check "$folder" tools; done
# The engine's own files include neither its exports nor its preview, nor the
# widgets.
if grep -nE '#include "(engine/(export|preview)|widgets)/' engine/*.h engine/*.cpp; then bad=1; fi
exit $bad
