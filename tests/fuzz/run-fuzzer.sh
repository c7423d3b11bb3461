#!/bin/sh
# Runs a fuzzer for a number of seconds, the files of the seeds folder as its
# seeds (the sample returns, or the layouts bundled with their fragment
# files and data files) and the element and attribute names they use, and
# the names of the files of a bundle, as its dictionary; the inputs it finds
# go to the corpus folder, a failing input to the folder it is started in.
# The memory that fontconfig keeps for good is no leak (leaks.supp). An
# input is a hang after a minute: a whole report under the sanitizers takes
# a few seconds, and four times as long on a busy machine.
#   run-fuzzer.sh FUZZER SEEDS-FOLDER CORPUS-FOLDER SECONDS
set -e
export LSAN_OPTIONS="suppressions=$(dirname "$0")/leaks.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
mkdir -p "$3"
dictionary="$3.dict"
grep -ohE '</?[A-Za-z_][A-Za-z0-9_:.-]{0,40}|[A-Za-z_][A-Za-z0-9_]{0,40}="|^==> [A-Za-z0-9_.-]{1,40}' "$2"/* |
  sort -u | sed 's/["\\]/\\&/g; s/.*/"&"/' > "$dictionary"
exec "$1" -max_total_time="$4" -timeout=60 -rss_limit_mb=4096 -print_final_stats=1 -dict="$dictionary" "$3" "$2"
