#!/usr/bin/env bash
# Start-up to the first painted table, against a bare full-screen Qt window,
# side by side in one run on one virtual screen, first on the bare screen and then
# under a window manager (openbox), as a desktop starts it. Prints the medians and
# the ratios.
#   bench/startup.sh BUILD_DIR [RUNS]
set -eu
build=$(cd "${1:-build}" && pwd)
runs=${2:-15}
if [ -z "${SORVEL_BENCH_INNER:-}" ]; then
  SORVEL_BENCH_INNER=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$build" "$runs"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
base=$work/base
mkdir -p "$base"
cp -r "$build/Pics" "$build/Langs" "$base/"
[ -d "$build/Spreads" ] && cp -r "$build/Spreads" "$base/"
# A spread of 79 positions, written by our own writer.
mkdir -p "$work/src/English"
for i in $(seq 0 78); do echo "$(( (i % 13) * 90 )),$(( (i / 13) * 160 + 10 )),Position $i"; done \
  > "$work/src/English/Seventy-nine.txt"
"$build/tools/sorvel-datagen" spreads "$base/Spreads" "$work/src" >/dev/null 2>&1

# Milliseconds from the launch to the first paint of the window, as each program
# reports it ("painted at N us"); the time to close again is not the user's wait.
ms() {
  local s out p
  s=$(date +%s%N)
  out=$("$@" 2>/dev/null)
  p=$(sed -n 's/^painted at \([0-9]*\) us$/\1/p' <<<"$out")
  [ -n "$p" ] || { echo "no paint reported by $1" >&2; exit 1; }
  awk -v p="$p" -v s="$s" 'BEGIN { printf "%.1f\n", (p * 1000 - s) / 1e6 }'
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

measure() {
# One warm-up of each, then alternate so all meet the same machine state.
ms "$build/bench/minimal_window" >/dev/null
ms "$build/sorvel" --base "$base" --exit-after-paint >/dev/null
: > "$work/floor"; : > "$work/table"; : > "$work/spread"
for _ in $(seq "$runs"); do
  ms "$build/bench/minimal_window" >> "$work/floor"
  ms "$build/sorvel" --base "$base" --exit-after-paint >> "$work/table"
  ms "$build/sorvel" --base "$base" --exit-after-paint --bench-spread Seventy-nine >> "$work/spread"
done
floor=$(median < "$work/floor")
table=$(median < "$work/table")
spread=$(median < "$work/spread")
echo "$1, launch to first paint: bare Qt window: ${floor} ms   Sorvel table: ${table} ms   with a 79-position spread: ${spread} ms   (medians of $runs)"
awk -v t="$table" -v s="$spread" -v f="$floor" 'BEGIN {
  printf "  start-up ratio: %.2f (goal: at most 1.15), with the spread laid out: %.2f (goal: at most 1.30)\n", t / f, s / f }'
}

measure "bare screen"
if command -v openbox >/dev/null; then
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  sleep 1
  measure "under openbox"
  kill "$wm" 2>/dev/null || true
else
  echo "openbox is not installed (apt-get install openbox): no run under a window manager"
fi
