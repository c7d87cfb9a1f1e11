#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, running and testing Wippel needs on Debian.
# --no-install-recommends keeps out fonts that would change how text looks.
set -euo pipefail

packages=(
    cmake ninja-build g++
    qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools
    libcanberra-dev pkg-config gnome-cards-data
    fonts-liberation2 fonts-comic-neue
    libbenchmark-dev libqt6sql6-sqlite
    xvfb xauth xdotool poppler-utils
    desktop-file-utils appstream
    debhelper dpkg-dev lintian
    clang libclang-rt-14-dev
    libcups2-dev cups-daemon cups-client
    dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
    orca speech-dispatcher dbus-x11 python3-pyatspi espeak-ng x11-utils openbox
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
