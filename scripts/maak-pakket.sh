#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package wippel_<version>_<arch>.deb and checks it with
# lintian --pedantic: errors and warnings fail, the rest is shown. dpkg-buildpackage writes beside
# the tree it builds, so it builds a copy in a temporary folder; the package
# ends up in the given folder (by default build-deb in the source tree).
# Usage: maak-pakket.sh [folder for the package]
# The tests are built and run inside the package build, in parallel, as on
# Debian's build machines; DEB_BUILD_OPTIONS=nocheck skips them, and
# DEB_BUILD_OPTIONS=parallel=N sets the number of jobs (default: one a core).
set -euo pipefail

bron=$(cd "$(dirname "$0")/.." && pwd)
uit=$(realpath -m "${1:-$bron/build-deb}")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
boom=$tmp/wippel
mkdir -p "$boom" "$uit"

# The files of the source tree without builds and without git's own.
if git -C "$bron" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$bron" ls-files -z --cached --others --exclude-standard |
        tar -C "$bron" --null --ignore-failed-read -T - -cf - | tar -C "$boom" -xf -
else
    tar -C "$bron" --exclude=./.git --exclude='./build*' --exclude='./obj-*' -cf - . | tar -C "$boom" -xf -
fi

banen=auto
[[ " ${DEB_BUILD_OPTIONS:-} " =~ \ parallel=([0-9]+)\  ]] && banen=${BASH_REMATCH[1]}
(cd "$boom" && dpkg-buildpackage -us -uc -b -J"$banen")

pakket=$(find "$tmp" -maxdepth 1 -name 'wippel_*.deb' -print -quit)
[ -n "$pakket" ] || { echo "FOUT: dpkg-buildpackage maakte geen wippel_*.deb" >&2; exit 1; }
lintian --pedantic --fail-on error,warning --tag-display-limit 0 "$pakket"
rm -f "$uit"/wippel_*.deb
cp "$pakket" "$uit"/
echo "Pakket: $uit/$(basename "$pakket")"
