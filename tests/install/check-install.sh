#!/usr/bin/env bash
# Installs the build into a staging folder and checks what a Linux desktop needs from it.
set -euo pipefail
# Usage: check-install.sh BUILD-DIR VERSION
build_dir=$1
version=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

cmake --install "$build_dir" --prefix "$stage/usr" >/dev/null

expected=(
    usr/bin/tolvex
    usr/share/applications/org.tolvex.Tolvex.desktop
    usr/share/metainfo/org.tolvex.Tolvex.metainfo.xml
    usr/share/man/man1/tolvex.1
    usr/share/icons/hicolor/16x16/apps/org.tolvex.Tolvex.png
    usr/share/icons/hicolor/32x32/apps/org.tolvex.Tolvex.png
    usr/share/icons/hicolor/48x48/apps/org.tolvex.Tolvex.png
    usr/share/icons/hicolor/256x256/apps/org.tolvex.Tolvex.png
    usr/share/icons/hicolor/scalable/apps/org.tolvex.Tolvex.svg
)
for file in "${expected[@]}"; do
    [ -f "$stage/$file" ] || { echo "missing: $file"; exit 1; }
done
[ -x "$stage/usr/bin/tolvex" ] || { echo "not executable: usr/bin/tolvex"; exit 1; }
for size in 16 32 48 256; do
    actual=$(identify -format '%wx%h' "$stage/usr/share/icons/hicolor/${size}x${size}/apps/org.tolvex.Tolvex.png")
    [ "$actual" = "${size}x${size}" ] || { echo "icon ${size}: $actual"; exit 1; }
done

desktop-file-validate "$stage/usr/share/applications/org.tolvex.Tolvex.desktop"
appstreamcli validate --pedantic --no-net --explain "$stage/usr/share/metainfo/org.tolvex.Tolvex.metainfo.xml"
grep -qF "<release version=\"$version\"" "$stage/usr/share/metainfo/org.tolvex.Tolvex.metainfo.xml" \
    || { echo "the metainfo's release is not $version"; exit 1; }
grep -qF "\"Tolvex $version\"" "$stage/usr/share/man/man1/tolvex.1" || { echo "the man page is not at $version"; exit 1; }
echo "install layout and desktop files: ok"
