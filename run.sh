#!/usr/bin/env bash
# Sets up what is missing, builds Sorvel in Release and starts it on the data beside it.
set -euo pipefail
SORVEL_ROOT=$(cd "$(dirname "$0")" && pwd)
. "$SORVEL_ROOT/scripts/deps.sh"
sorvel_install_deps
sorvel_build "$SORVEL_ROOT/build" -DCMAKE_BUILD_TYPE=Release
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: run it on a virtual screen with  xvfb-run -a $SORVEL_ROOT/build/sorvel" >&2
  exit 1
fi
exec "$SORVEL_ROOT/build/sorvel" "$@"
