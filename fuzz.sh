#!/usr/bin/env bash
# Fuzzes every reader for MINUTES minutes in all (default 10), then adds what
# the fuzzer found to fuzz/corpus: new inputs that reach new code, and every
# input that crashed (those then fail the replay tests of ./test.sh until fixed).
#   ./fuzz.sh [MINUTES]
set -euo pipefail
SORVEL_ROOT=$(cd "$(dirname "$0")" && pwd)
. "$SORVEL_ROOT/scripts/deps.sh"
sorvel_install_deps
minutes=${1:-10}
build="$SORVEL_ROOT/build-fuzz"
CC=clang CXX=clang++ sorvel_build "$build" -DCMAKE_BUILD_TYPE=Debug -DSORVEL_FUZZ=ON
fuzzers=(spread reading list_lng cards_lng card_text journal_index spread_editor_record jpeg settings)
seconds=$(( minutes * 60 / ${#fuzzers[@]} ))
[ "$seconds" -ge 1 ] || seconds=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for name in "${fuzzers[@]}"; do
  corpus="$SORVEL_ROOT/fuzz/corpus/$name"
  mkdir -p "$work/$name" "$corpus"
  echo "fuzzing $name for $seconds s"
  # Crashing inputs are written straight into the stored corpus.
  if ! "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
       -artifact_prefix="$corpus/crash-" "$work/$name" "$corpus" >"$work/$name.log" 2>&1; then
    echo "  $name: a failing input was found and kept in $corpus" >&2
    grep -E 'ERROR|SUMMARY' "$work/$name.log" | head -5 >&2 || true
    status=1
  fi
  # Only the inputs that add coverage join the stored corpus.
  "$build/fuzz/fuzz_$name" -merge=1 "$corpus" "$work/$name" >>"$work/$name.log" 2>&1 || true
  echo "  $name: $(ls "$corpus" | wc -l) inputs stored"
done
exit $status
