#!/usr/bin/env bash
# Sets up what is missing, builds, and runs the whole suite; the logic and the
# window tests run once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# and every fuzz harness replays its stored corpus.
set -euo pipefail
SORVEL_ROOT=$(cd "$(dirname "$0")" && pwd)
. "$SORVEL_ROOT/scripts/deps.sh"
sorvel_install_deps $SORVEL_TEST_PACKAGES

sorvel_build "$SORVEL_ROOT/build" -DCMAKE_BUILD_TYPE=Release
(cd "$SORVEL_ROOT/build" && ctest --output-on-failure)

sorvel_build "$SORVEL_ROOT/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DSORVEL_SANITIZE=ON -DSORVEL_BENCH=OFF -DSORVEL_CORE_ONLY=OFF
(cd "$SORVEL_ROOT/build-sanitize" &&
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  QT_QPA_PLATFORM=offscreen \
  ctest --output-on-failure -L 'core|gui' -E smoke)

CC=clang CXX=clang++ sorvel_build "$SORVEL_ROOT/build-fuzz" -DCMAKE_BUILD_TYPE=Debug -DSORVEL_FUZZ=ON
(cd "$SORVEL_ROOT/build-fuzz" && ctest --output-on-failure -L fuzz)
