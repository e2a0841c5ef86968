#!/usr/bin/env bash
# Contact sheets of both decks for docs/decks: every card at the size of its
# drawing (350 × 600, the face is written at twice that) and at the table's size
# (100 × 171), and the card the README enlarges.
#   tools/deckgen/contact-sheets.sh BUILD_DIR
set -eu
build=$(cd "${1:-build}" && pwd)
out=$(cd "$(dirname "$0")/../.." && pwd)/docs/decks
gen="$build/tools/sorvel-datagen"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$out"
for deck in Velmora Amberlune; do
  last=77
  [ "$deck" = Amberlune ] && last=78
  name=$(echo "$deck" | tr 'A-Z' 'a-z')
  "$gen" sheet "$build/Pics/$deck" 0 "$last" 14 350 600 "$out/$name.jpg"
  "$gen" sheet "$build/Pics/$deck" 0 "$last" 14 100 171 "$out/$name-100x171.jpg"
done
"$gen" sheet "$build/Pics/Velmora" 52 52 1 700 1200 "$out/enlarged.jpg"
ls -la "$out"
