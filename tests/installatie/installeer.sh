#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built game into a temporary prefix and checks that it is a
# proper desktop program there: it starts, its manual and list of changes are
# where it looks, and the desktop entry and AppStream data pass validation.
# Usage: installeer.sh <build folder> <source folder> [bin folder [data folder]]
# (the folders inside the prefix that the build installs to: bin and
# share/wippel by default, games and share/games/wippel in the package)
set -uo pipefail

bouw=$1
bron=$2
bindir=${3:-bin}
datadir=${4:-share/wippel}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
fouten=0
fout() { echo "FOUT: $*"; fouten=$((fouten + 1)); }

cmake --install "$bouw" --prefix "$prefix" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; echo "FOUT: cmake --install faalde"; exit 1; }

programma=$prefix/$bindir/wippel
[ -x "$programma" ] || fout "$bindir/wippel ontbreekt of is niet uitvoerbaar"

# The program looks beside itself and then in ../share/wippel or
# ../share/games/wippel: the data must lie where it looks.
[ "$(realpath -m "$prefix/$bindir/../$datadir")" = "$(realpath -m "$prefix/$datadir")" ] ||
    fout "$datadir ligt niet naast $bindir, waar het spel zoekt"
for bestand in wippel.hlp.html Whatsnew.txt; do
    geinstalleerd=$prefix/$datadir/$bestand
    if [ ! -f "$geinstalleerd" ]; then
        fout "$bestand staat niet in $datadir"
    elif ! cmp -s "$geinstalleerd" "$bron/help/$bestand"; then
        fout "$datadir/$bestand is niet het bestand uit help/"
    fi
done
grep -q '<html' "$prefix/$datadir/wippel.hlp.html" || fout "de handleiding is geen HTML"
[ -n "$(find "$prefix/$datadir/geluiden" -name '*.wav' 2>/dev/null)" ] || fout "de geluiden staan niet in $datadir/geluiden"

for grootte in 16 22 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${grootte}x${grootte}/apps/wippel.png
    maat="0 0 $((grootte / 256)) $((grootte % 256))" # width and height in the PNG header
    if [ ! -f "$png" ]; then
        fout "icoon van $grootte pixels ontbreekt"
    elif [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]; then
        fout "icoon van $grootte pixels is geen PNG"
    elif [ "$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ' | sed 's/^ //')" != "$maat $maat" ]; then
        fout "icoon van $grootte pixels heeft de verkeerde maat"
    fi
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/wippel.svg" ] || fout "het SVG-icoon ontbreekt"

bureaublad=$prefix/share/applications/wippel.desktop
if [ -f "$bureaublad" ]; then
    desktop-file-validate "$bureaublad" || fout "desktop-file-validate keurt wippel.desktop af"
    grep -qx 'Exec=wippel' "$bureaublad" || fout "wippel.desktop start niet het programma wippel"
    grep -qx 'Icon=wippel' "$bureaublad" || fout "wippel.desktop noemt het icoon niet"
else
    fout "wippel.desktop ontbreekt"
fi

metainfo=$prefix/share/metainfo/nl.wippel.wippel.metainfo.xml
if [ -f "$metainfo" ]; then
    appstreamcli validate --pedantic --no-net "$metainfo" || fout "appstreamcli keurt de metainfo af"
else
    fout "de AppStream-metainfo ontbreekt"
fi

# Start the installed game offscreen. It keeps running until timeout ends
# it (exit code 124); a crash, a missing library or quitting on its own fails.
thuis=$tmp/thuis
mkdir -p "$thuis"
( cd "$tmp" && HOME=$thuis XDG_DATA_HOME=$thuis/.local/share XDG_CONFIG_HOME=$thuis/.config \
    QT_QPA_PLATFORM=offscreen CANBERRA_DRIVER=null timeout 5 "$programma" >"$tmp/start.log" 2>&1 )
code=$?
if [ $code -ne 124 ]; then
    cat "$tmp/start.log"
    fout "het geïnstalleerde programma stopte met code $code in plaats van te blijven lopen"
fi

[ $fouten -eq 0 ] && echo "Installatie in orde." && exit 0
exit 1
