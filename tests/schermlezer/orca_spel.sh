#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two rounds played by ear: the game with the Orca screen reader on a display
# of its own, Orca's speech written to a file by a speech-dispatcher module
# instead of sounded, keys pressed as a player would. Skipped (77) when a
# needed tool is missing. To hear the game yourself:
#   orca_spel.sh build/src/wippel --luister Tab Right h
# prints what Orca said after those keys (WIPPEL_BEWAAR=DIR keeps the logs).
set -euo pipefail

programma=$1
shift
hier=$(cd "$(dirname "$0")" && pwd)
. "$hier/scherm.sh"
python=/usr/bin/python3

for nodig in Xvfb dbus-run-session dbus-send xdotool openbox orca speech-dispatcher localedef "$python"; do
    command -v "$nodig" >/dev/null || { echo "overgeslagen: $nodig ontbreekt"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "overgeslagen: at-spi2-core ontbreekt"; exit 77; }
[ -x /usr/lib/speech-dispatcher-modules/sd_generic ] ||
    { echo "overgeslagen: de generieke module van speech-dispatcher ontbreekt"; exit 77; }
"$python" -c 'import pyatspi' 2>/dev/null || { echo "overgeslagen: python3-pyatspi ontbreekt"; exit 77; }

map=$(mktemp -d)
xvfb=""
opruimen() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    [ -n "${WIPPEL_BEWAAR:-}" ] && cp "$map"/*.log "$WIPPEL_BEWAAR"/ 2>/dev/null
    rm -rf "$map"
}
trap opruimen EXIT

# The game's own data folder: fast play, no guided help.
cp "$programma" "$map/wippel"
printf '[Opties]\r\nSpelhulp = 0\r\nSpelsnelheid = 6\r\nAnimatiesnelheid = 6\r\n' >"$map/wippel.ini"
mkdir -p "$map/thuis" "$map/run" "$map/config" "$map/locale"
chmod 700 "$map/run"

# Orca's own words in Dutch, from a locale made here, not on the system.
localedef -i nl_NL -f UTF-8 "$map/locale/nl_NL.UTF-8" 2>/dev/null || true

start_scherm "$map"

taal=()
[ -d "$map/locale/nl_NL.UTF-8" ] && taal=(LOCPATH="$map/locale" LANG=nl_NL.UTF-8 LANGUAGE=nl)

env -u XDG_DATA_HOME -u WAYLAND_DISPLAY -u SESSION_MANAGER "${taal[@]}" \
    DISPLAY=":$scherm" HOME="$map/thuis" XDG_RUNTIME_DIR="$map/run" \
    XDG_CONFIG_HOME="$map/config" CANBERRA_DRIVER=null GTK_MODULES= \
    timeout -k 10 360 dbus-run-session -- "$python" "$hier/orca_spel.py" "$map" "$@"
