#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Wippel needs on Debian: without options what building and
# playing the game needs; with --tests also what the tests, the sanitizer
# and fuzz builds and the Debian package need.
# --no-install-recommends keeps out fonts that would change how text looks.
# Usage: install-deps.sh [--tests]
set -euo pipefail

# Building and playing.
spel=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools libqt6sql6-sqlite
    libcanberra-dev libcups2-dev
    gnome-cards-data fonts-liberation2 fonts-comic-neue
    xdg-utils
)

# The tests, benchmarks, fuzzing and the package.
testen=(
    libbenchmark-dev
    xvfb xauth xdotool poppler-utils
    desktop-file-utils appstream
    debhelper dpkg-dev lintian
    clang libclang-rt-14-dev
    cups-daemon cups-client
    dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
    orca speech-dispatcher dbus-x11 python3-pyatspi espeak-ng x11-utils openbox locales
)

packages=("${spel[@]}")
case "${1:-}" in
    "") ;;
    --tests) packages+=("${testen[@]}") ;;
    *) echo "Gebruik: $0 [--tests]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
