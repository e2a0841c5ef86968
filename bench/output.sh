#!/usr/bin/env bash
# The three documents of a 79-position reading against decoding its pictures.
#   bench/output.sh BUILD_DIR
set -eu
build=$(cd "${1:-build}" && pwd)
QT_QPA_PLATFORM=offscreen exec "$build/bench/output_bench" "$build"
