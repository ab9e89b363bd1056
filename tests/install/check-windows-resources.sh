#!/usr/bin/env bash
# Compiles the Windows resource script (version, icon, manifest) with the MinGW resource
# compiler, and checks that the version resource says what it should.
set -euo pipefail
source_dir=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

x86_64-w64-mingw32-windres --input-format=rc --output-format=coff \
    -I "$source_dir/app/resources" -I "$source_dir/app/windows" \
    "$source_dir/app/windows/tolvex.rc" -o "$out/tolvex.res.o"
x86_64-w64-mingw32-windres --input-format=coff --output-format=rc "$out/tolvex.res.o" -o "$out/roundtrip.rc"

# Russian (25), code page 1251: the version block, and an icon group and a manifest beside it.
for needle in 'LANGUAGE 25, 1' 'FILEVERSION 1, 2, 0, 0' 'PRODUCTVERSION 1, 2, 0, 0' '"ProductName", "Tolvex"' \
    '"FileVersion", "1.2.0.0"' '"ProductVersion", "1.2.0.0"' 'BLOCK "041904E3"' '"Translation", 0x419, 1251' \
    'RT_GROUP_ICON' 'RT_MANIFEST'; do
    grep -qF "$needle" "$out/roundtrip.rc" || { echo "not in the resources: $needle"; exit 1; }
done
echo "windows resources: ok"
