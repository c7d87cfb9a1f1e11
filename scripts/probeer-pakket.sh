#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a built package with apt and starts the installed game offscreen
# for a few seconds: it must keep running until it is ended (exit code 124
# of timeout); a crash or a missing library fails. Then removes it again:
# nothing of it may stay behind.
# Usage: probeer-pakket.sh <wippel_*.deb>
set -euo pipefail

pakket=$(realpath "$1")
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$pakket"

thuis=$(mktemp -d)
trap 'rm -rf "$thuis"' EXIT
code=0
( cd "$thuis" && HOME=$thuis XDG_DATA_HOME=$thuis/.local/share XDG_CONFIG_HOME=$thuis/.config \
    QT_QPA_PLATFORM=offscreen CANBERRA_DRIVER=null timeout 5 /usr/games/wippel </dev/null ) || code=$?
if [ $code -ne 124 ]; then
    echo "FOUT: /usr/games/wippel stopte met code $code in plaats van te blijven lopen" >&2
    exit 1
fi
echo "/usr/games/wippel start en blijft lopen."

$sudo env DEBIAN_FRONTEND=noninteractive apt-get purge -y wippel
for pad in /usr/games/wippel /usr/share/games/wippel /usr/share/applications/wippel.desktop \
           /usr/share/metainfo/nl.wippel.wippel.metainfo.xml; do
    [ ! -e "$pad" ] || { echo "FOUT: $pad staat er nog na het verwijderen" >&2; exit 1; }
done
echo "wippel is weer verwijderd."
