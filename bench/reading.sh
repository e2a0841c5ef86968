#!/usr/bin/env bash
# The shuffle's CPU use, the card view's and the card library's opening time, on a virtual screen.
#   bench/reading.sh BUILD_DIR
set -eu
build=$(cd "${1:-build}" && pwd)
if [ -z "${SORVEL_BENCH_INNER:-}" ]; then
  SORVEL_BENCH_INNER=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$build"
fi
"$build/bench/reading_bench" shuffle "$build"
"$build/bench/reading_bench" cardview "$build"
"$build/bench/reading_bench" library "$build"
