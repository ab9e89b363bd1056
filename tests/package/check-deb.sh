#!/usr/bin/env bash
# Checks the Debian package as a reviewer would before installing it: its control fields, the
# files it carries, lintian, and the hardening of the program inside.
# Usage: check-deb.sh DEB VERSION
set -euo pipefail
deb=$1
version=$2
fail() { echo "$*"; exit 1; }

[ "$(dpkg-deb -f "$deb" Package)" = tolvex ] || fail "not the tolvex package"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version), not $version"
# The libraries come from what the program links; libcanberra, Qt's Russian texts and the narrow
# font are loaded at run time, so the package names them itself.
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libcanberra0 qt6-translations-l10n \
    fonts-liberation; do
    grep -qxF "$needed" <<<"$depends" || fail "Depends lacks $needed"
done

listing=$(dpkg-deb -c "$deb")
for file in usr/bin/tolvex usr/share/applications/org.tolvex.Tolvex.desktop \
    usr/share/metainfo/org.tolvex.Tolvex.metainfo.xml usr/share/man/man1/tolvex.1.gz \
    usr/share/doc/tolvex/copyright usr/share/doc/tolvex/changelog.gz \
    usr/share/icons/hicolor/scalable/apps/org.tolvex.Tolvex.svg; do
    grep -qE " \./$file\$" <<<"$listing" || fail "the package lacks $file"
done
grep -qE '^-rwxr-xr-x root/root .* \./usr/bin/tolvex$' <<<"$listing" || fail "usr/bin/tolvex: not 0755 root"

# Errors and warnings fail; information tags are shown for the record.
lintian --info --display-info --pedantic --fail-on error,warning "$deb"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
program="$unpacked/usr/bin/tolvex"
readelf -h "$program" | grep -q 'Type: *DYN' || fail "not a position-independent executable"
readelf -lW "$program" | grep -q GNU_RELRO || fail "no RELRO segment"
readelf -dW "$program" | grep -q 'BIND_NOW' || fail "not bound at load (no full RELRO)"
symbols=$(readelf --dyn-syms -W "$program")
grep -q '__stack_chk_fail' <<<"$symbols" || fail "no stack protector"
grep -qE '__[a-z]+_chk\b' <<<"$(grep -v __stack_chk_fail <<<"$symbols")" || fail "no FORTIFY_SOURCE checks"
grep -q "^Copyright: .*The Tolvex developers" "$unpacked/usr/share/doc/tolvex/copyright" \
    || fail "the copyright file names no copyright holder"
echo "debian package: ok"
