#!/usr/bin/env bash
# The three documents of a 79-position reading against decoding its pictures.
#   bench/output.sh BUILD_DIR
set -eu
build=$(cd "${1:-build}" && pwd)
# The command line names the file it wrote: the figures are what matters here.
QT_QPA_PLATFORM=offscreen "$build/bench/output_bench" "$build" | grep -v "\.htm$"
