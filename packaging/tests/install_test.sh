#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the desktop component into a scratch prefix, checks that every file
# lands where menus and software centres look for it, and validates the
# installed desktop entry and metainfo.
# Arguments: cmake, build folder, scratch prefix, bin folder, data folder,
# desktop-file-validate, appstreamcli.
set -eu
cmake=$1 build=$2 prefix=$3 bindir=$4 datadir=$5 validate_desktop=$6 appstreamcli=$7

rm -rf -- "$prefix"
"$cmake" --install "$build" --component desktop --prefix "$prefix" >/dev/null

expected="$bindir/vantrell-launch
$datadir/applications/vantrell.desktop
$datadir/icons/hicolor/128x128/apps/vantrell.png
$datadir/icons/hicolor/32x32/apps/vantrell.png
$datadir/icons/hicolor/64x64/apps/vantrell.png
$datadir/icons/hicolor/scalable/apps/vantrell.svg
$datadir/metainfo/io.github.vantrell.Vantrell.metainfo.xml"
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
if [ "$actual" != "$(printf '%s\n' "$expected" | LC_ALL=C sort)" ]; then
  printf 'installed files differ.\nexpected:\n%s\ngot:\n%s\n' "$expected" "$actual" >&2
  exit 1
fi

[ -x "$prefix/$bindir/vantrell-launch" ] || { echo "vantrell-launch is not executable" >&2; exit 1; }

# Each PNG must be as large as the folder it sits in says (width and height
# are the big-endian words at bytes 16 and 20).
for size in 32 64 128; do
  png="$prefix/$datadir/icons/hicolor/${size}x${size}/apps/vantrell.png"
  dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{ printf "%d %d", $3 * 256 + $4, $7 * 256 + $8 }')
  if [ "$dims" != "$size $size" ]; then
    echo "${size}x${size}/apps/vantrell.png is $dims pixels" >&2
    exit 1
  fi
done

"$validate_desktop" "$prefix/$datadir/applications/vantrell.desktop"
# The game has no home page, and the metainfo names none rather than invent
# one. AppStream 1.0 warns of that, and any warning fails validation; 0.16 has
# no such check and refuses to override a check it does not know. A software
# centre shows no link; every other warning still fails.
metainfo="$prefix/$datadir/metainfo/io.github.vantrell.Vantrell.metainfo.xml"
appstream_major=$(LC_ALL=C "$appstreamcli" --version | sed -n 's/^AppStream version: \([0-9]*\)\..*/\1/p')
if [ "${appstream_major:-0}" -ge 1 ]; then
  "$appstreamcli" validate --no-net --override=url-homepage-missing=info "$metainfo"
else
  "$appstreamcli" validate --no-net "$metainfo"
fi

# The menu entry and the metainfo must name the same launcher and icon.
grep -qx 'Icon=vantrell' "$prefix/$datadir/applications/vantrell.desktop"
grep -qx 'Exec=vantrell-launch' "$prefix/$datadir/applications/vantrell.desktop"
grep -q '<launchable type="desktop-id">vantrell.desktop</launchable>' \
  "$prefix/$datadir/metainfo/io.github.vantrell.Vantrell.metainfo.xml"
echo "desktop install: all files in place and valid"
