#!/usr/bin/env bash
# Starts the real program on a virtual screen with a temporary data folder and
# settings location, closes it as a desktop would, and checks what it left.
set -u
exe=$1
shipped=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
base=$work/base
mkdir -p "$base/Temp/keep"
cp -r "$shipped/Pics" "$shipped/Langs" "$base/" 2>/dev/null
echo x > "$base/Temp/old.html"
export XDG_CONFIG_HOME=$work/config
unset QT_QPA_PLATFORM

xvfb-run -a -s "-screen 0 1280x1024x24" "$exe" --base "$base" &
runner=$!
# Start-up creates Saved; give the window a moment to paint.
for _ in $(seq 100); do [ -d "$base/Saved" ] && break; sleep 0.1; done
sleep 2
pid=$(pgrep -n -f -- "--base $base" | grep -v "^$runner\$" | head -n 1)
if [ -z "$pid" ]; then echo "FAIL: the program did not start"; exit 1; fi
kill -TERM "$pid"
wait "$runner"; status=$?
conf=$XDG_CONFIG_HOME/Kerrowan/Vadir.conf
fail=0
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; fail=1; }
[ -d "$base/Saved" ] || { echo "FAIL: no Saved folder"; fail=1; }
[ ! -e "$base/Temp/old.html" ] || { echo "FAIL: Temp not emptied"; fail=1; }
[ -d "$base/Temp/keep" ] || { echo "FAIL: a folder in Temp was removed"; fail=1; }
[ -f "$conf" ] || { echo "FAIL: no settings written at $conf"; fail=1; }
for key in DeckName=Velmora language=Russian MajorOnly=NO cutdeck=yes printtype=RTF cdwidth=200; do
  grep -q "^$key\$" "$conf" 2>/dev/null || { echo "FAIL: $key not in settings"; fail=1; }
done
# The first table is painted without the libraries only the journal, printing and
# the .odt writer need.
loaded=$(LD_DEBUG=files xvfb-run -a -s "-screen 0 1280x1024x24" "$exe" --base "$base" --exit-after-paint 2>&1 |
         grep -o "file=[^ ]*" | sort -u)
for late in libQt6Sql libQt6Charts libQt6PrintSupport libzip libsorvel-late; do
  if grep -q "$late" <<<"$loaded"; then echo "FAIL: $late loaded before the table was painted"; fail=1; fi
done
[ $fail -eq 0 ] && echo "smoke: the program started, closed and wrote its settings"
exit $fail
