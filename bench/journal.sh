#!/usr/bin/env bash
# The journal on 10,000 generated readings against reading their bytes alone.
#   bench/journal.sh BUILD_DIR [COUNT [RUNS]]   (RUNS: 7 unless given)
set -eu
build=$(cd "${1:-build}" && pwd)
exec "$build/bench/journal_bench" "${2:-10000}" "${3:-7}"
