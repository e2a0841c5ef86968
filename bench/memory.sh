#!/usr/bin/env bash
# Peak memory of the table with a reading laid out (a 79-position spread) against
# the bare Qt window, both left open on one virtual screen for a moment.
#   bench/memory.sh BUILD_DIR
set -eu
build=$(cd "${1:-build}" && pwd)
if [ -z "${SORVEL_BENCH_INNER:-}" ]; then
  SORVEL_BENCH_INNER=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$build"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
base=$work/base
mkdir -p "$base" "$work/src/English"
cp -r "$build/Pics" "$build/Langs" "$build/Spreads" "$base/"
for i in $(seq 0 78); do echo "$(( (i % 13) * 90 )),$(( (i / 13) * 160 + 10 )),Position $i"; done \
  > "$work/src/English/Seventy-nine.txt"
"$build/tools/sorvel-datagen" spreads "$base/Spreads" "$work/src" >/dev/null 2>&1

peak_kib() { # runs a program for two seconds and prints its peak resident set
  "$@" >/dev/null 2>&1 & local pid=$!
  sleep 2
  local hwm
  hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill -TERM "$pid"; wait "$pid" 2>/dev/null || true
  echo "$hwm"
}
floor=$(peak_kib "$build/bench/minimal_window" --stay)
table=$(peak_kib "$build/sorvel" --base "$base" --bench-spread Seventy-nine)
echo "peak memory: bare Qt window ${floor} KiB, Sorvel with a 79-position spread ${table} KiB"
awk -v t="$table" -v f="$floor" 'BEGIN { printf "memory ratio: %.2f (goal: at most 1.5 plus the pictures on screen)\n", t / f }'
