#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a display of its own with the desktop's accessibility bus: a
# screen reader's client reads the hand's card names and plays the first
# round with keys alone. Skipped (77) when a needed tool is missing.
set -euo pipefail

programma=$1
hier=$(cd "$(dirname "$0")" && pwd)
. "$hier/scherm.sh"
python=/usr/bin/python3

for nodig in Xvfb dbus-run-session xdotool "$python"; do
    command -v "$nodig" >/dev/null || { echo "overgeslagen: $nodig ontbreekt"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "overgeslagen: at-spi2-core ontbreekt"; exit 77; }
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null ||
    { echo "overgeslagen: gir1.2-atspi-2.0 ontbreekt"; exit 77; }

map=$(mktemp -d)
xvfb=""
opruimen() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$map"
}
trap opruimen EXIT

# A folder of its own is the game's data folder: fast play, no guided help.
cp "$programma" "$map/wippel"
printf '[Opties]\r\nSpelhulp = 0\r\nSpelsnelheid = 6\r\nAnimatiesnelheid = 6\r\n' >"$map/wippel.ini"
mkdir "$map/thuis"

# A free display number, told by the server itself.
start_scherm "$map"

env -u XDG_DATA_HOME -u WAYLAND_DISPLAY \
    DISPLAY=":$scherm" HOME="$map/thuis" CANBERRA_DRIVER=null \
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    timeout 120 dbus-run-session -- "$python" "$hier/ronde_met_schermlezer.py" "$map/wippel"
