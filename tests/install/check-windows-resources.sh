#!/usr/bin/env bash
# Compiles the Windows resource script (version, icon, manifest) with the MinGW resource
# compiler, and checks that the version resource carries the project's version.
# Usage: check-windows-resources.sh SOURCE-DIR GENERATED-DIR VERSION (major.minor.patch)
set -euo pipefail
source_dir=$1
generated_dir=$2
IFS=. read -r major minor patch <<<"$3"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

x86_64-w64-mingw32-windres --input-format=rc --output-format=coff \
    -I "$source_dir/app/resources" -I "$source_dir/app/windows" -I "$generated_dir" \
    "$source_dir/app/windows/tolvex.rc" -o "$out/tolvex.res.o"
x86_64-w64-mingw32-windres --input-format=coff --output-format=rc "$out/tolvex.res.o" -o "$out/roundtrip.rc"

# Russian (25), code page 1251: the version block, and an icon group and a manifest beside it.
quad="$major.$minor.$patch.0"
for needle in 'LANGUAGE 25, 1' "FILEVERSION $major, $minor, $patch, 0" "PRODUCTVERSION $major, $minor, $patch, 0" \
    '"ProductName", "Tolvex"' "\"FileVersion\", \"$quad\"" "\"ProductVersion\", \"$quad\"" 'BLOCK "041904E3"' \
    '"Translation", 0x419, 1251' '"CompanyName", "The Tolvex developers"' 'RT_GROUP_ICON' 'RT_MANIFEST'; do
    grep -qF "$needle" "$out/roundtrip.rc" || { echo "not in the resources: $needle"; exit 1; }
done
grep -qF "version=\"$quad\"" "$generated_dir/tolvex.manifest" || { echo "the manifest is not at $quad"; exit 1; }
echo "windows resources: ok"
