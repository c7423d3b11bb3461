#!/bin/sh
# Runs the return-file fuzzer for a number of seconds, the sample returns as
# its seeds; the inputs it finds go to the corpus folder, a failing input to
# the folder it is started in.
#   run-fuzzer.sh FUZZER SAMPLES-FOLDER CORPUS-FOLDER SECONDS
set -e
mkdir -p "$3"
exec "$1" -max_total_time="$4" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 "$3" "$2"
