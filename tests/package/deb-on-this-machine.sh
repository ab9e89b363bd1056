#!/usr/bin/env bash
# Installs the Debian package on this (throwaway) test machine with dpkg, or removes it and
# checks that no file of the package is left. Usage: deb-on-this-machine.sh install|remove DEB
set -euo pipefail
action=$1
deb=$2
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# Another apt-get or dpkg on the machine holds the lock for a while; wait for it.
dpkg_waiting_for_the_lock() {
    local attempt output
    for attempt in $(seq 60); do
        if output=$("${as_root[@]}" dpkg "$@" 2>&1); then
            echo "$output"
            return 0
        fi
        grep -q 'lock' <<<"$output" || { echo "$output"; return 1; }
        sleep 5
    done
    echo "$output"
    return 1
}

installed() {
    dpkg-query -W -f='${db:Status-Abbrev}' tolvex 2>/dev/null | grep -q '^[ihr]'
}

case $action in
install)
    if installed; then
        echo "tolvex is installed on this machine already; remove it before the package tests"
        exit 1
    fi
    dpkg_waiting_for_the_lock --install "$deb"
    ;;
remove)
    if installed; then
        dpkg_waiting_for_the_lock --remove tolvex
    fi
    ! installed || { echo "tolvex is still installed"; exit 1; }
    left=0
    # Every file and link the package carries, and its own documentation folder.
    while read -r path; do
        if [ -e "/$path" ] || [ -L "/$path" ]; then
            echo "left behind: /$path"
            left=1
        fi
    done < <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }'; echo usr/share/doc/tolvex)
    [ $left -eq 0 ] && echo "removed without a trace"
    exit $left
    ;;
esac
