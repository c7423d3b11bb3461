#!/bin/sh
# Runs the return-file fuzzer for a number of seconds, the sample returns as
# its seeds and the element names they use as its dictionary; the inputs it
# finds go to the corpus folder, a failing input to the folder it is started
# in.
#   run-fuzzer.sh FUZZER SAMPLES-FOLDER CORPUS-FOLDER SECONDS
set -e
mkdir -p "$3"
dictionary="$3.dict"
grep -oh '</*[A-Za-z0-9_]*:[A-Za-z0-9_]*' "$2"/*.xml | sort -u | sed 's/.*/"&"/' > "$dictionary"
exec "$1" -max_total_time="$4" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 -dict="$dictionary" "$3" "$2"
