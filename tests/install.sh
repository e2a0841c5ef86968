#!/usr/bin/env bash
# Installs the build into a temporary prefix, starts the installed program with
# a temporary user data folder, exports a reading with it, validates the desktop
# files and builds the Debian package.
set -u
build=$1
source=$2
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail=0
check() { if ! "$@"; then echo "FAIL: $*"; fail=1; fi; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
for f in bin/sorvel lib/sorvel/libRegister.so lib/sorvel/libsorvel-late.so share/sorvel/Langs/Russian/List.lng \
         share/sorvel/Spreads/"Celtic Cross.spread" share/sorvel/Pics/Velmora/0.jpg \
         share/applications/io.github.sorvel.Sorvel.desktop share/metainfo/io.github.sorvel.Sorvel.metainfo.xml \
         share/mime/packages/sorvel-reading.xml share/icons/hicolor/scalable/apps/io.github.sorvel.Sorvel.svg \
         share/icons/hicolor/16x16/apps/io.github.sorvel.Sorvel.png \
         share/icons/hicolor/256x256/mimetypes/application-x-sorvel-reading.png share/man/man1/sorvel.1; do
  check test -e "$prefix/$f"
done
chmod -R a-w "$prefix"
before=$(cd "$prefix" && find . -type f -exec md5sum {} + | sort)

export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
check timeout 60 "$prefix/bin/sorvel" --exit-after-paint
check test -d "$XDG_DATA_HOME/Sorvel/Saved"
check test -d "$XDG_DATA_HOME/Sorvel/Temp"
cp "$source/fuzz/corpus/reading/updated" "$work/three.reading"
check timeout 60 "$prefix/bin/sorvel" --export html "$work/three.reading" --out "$work/three.html"
check grep -qi "<html" "$work/three.html"
# The .odt writer lives in the module the program loads on first use.
check timeout 60 "$prefix/bin/sorvel" --export odt "$work/three.reading" --out "$work/three.odt"
check test "$(head -c 2 "$work/three.odt")" = PK
after=$(cd "$prefix" && find . -type f -exec md5sum {} + | sort)
[ "$before" = "$after" ] || { echo "FAIL: the installed folder changed"; fail=1; }

check desktop-file-validate "$prefix/share/applications/io.github.sorvel.Sorvel.desktop"
check appstreamcli validate --no-net --explain "$prefix/share/metainfo/io.github.sorvel.Sorvel.metainfo.xml"

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null) ||
  { echo "FAIL: cpack"; fail=1; }
deb=$(ls "$work"/package/sorvel_*_amd64.deb 2>/dev/null | head -n 1)
if [ -z "$deb" ]; then
  echo "FAIL: no sorvel_*_amd64.deb"; fail=1
else
  contents=$(dpkg-deb --contents "$deb")
  for f in ./usr/bin/sorvel ./usr/lib/sorvel/libRegister.so ./usr/lib/sorvel/libsorvel-late.so ./usr/share/sorvel/Langs/English/List.lng \
           ./usr/share/applications/io.github.sorvel.Sorvel.desktop ./usr/share/man/man1/sorvel.1; do
    grep -qF " $f" <<<"$contents" || { echo "FAIL: $f not in the package"; fail=1; }
  done
  depends=$(dpkg-deb --field "$deb" Depends)
  grep -q "libqt6widgets6" <<<"$depends" || { echo "FAIL: Depends lacks Qt: $depends"; fail=1; }
fi
[ $fail -eq 0 ] && echo "install: installed, started, exported, validated and packaged"
exit $fail
