#!/usr/bin/env bash
# The CPU of one mouse move while dragging a position in the spread editors, on a virtual screen.
#   bench/editor.sh BUILD_DIR
set -eu
build=$(cd "${1:-build}" && pwd)
exec xvfb-run -a -s "-screen 0 1920x1080x24" "$build/bench/editor_bench"
