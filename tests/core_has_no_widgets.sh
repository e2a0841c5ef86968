#!/usr/bin/env bash
# Fails when a source of the logic (or of the tools built on it) includes a
# QtWidgets header or a window of the program.
# Usage: core_has_no_widgets.sh CORE_DIR TOOLS_DIR "QT_WIDGETS_INCLUDE_DIRS"
set -euo pipefail
core=$1 tools=$2
headers=$(for dir in ${3//;/ }; do
  if [ -d "$dir/QtWidgets" ]; then ls "$dir/QtWidgets"; fi
done | sort -u)
if [ -z "$headers" ]; then
  echo "no QtWidgets headers found in: $3" >&2
  exit 1
fi
pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"](QtWidgets/.*|gui/.*|($(echo "$headers" | grep -E '^(Q[A-Za-z]+|q[a-z_]+[.]h)$' | sed 's/[.]/[.]/' | paste -sd'|')))[>\"]"
found=$(grep -rnE "$pattern" "$core" "$tools" --include='*.h' --include='*.cpp' || true)
if [ -n "$found" ]; then
  echo "Widget headers included by the logic:" >&2
  echo "$found" >&2
  exit 1
fi
echo "core and tools include no widget header ($(echo "$headers" | wc -l) QtWidgets headers checked)"
