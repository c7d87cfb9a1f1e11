#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where a player's files end up, tried with the real program as an ordinary
# user (root runs it as nobody, for whom the folders' permissions count):
# an installed program keeps them in ~/.local/share/Wippel and leaves its
# prefix alone, also taking over the files an older version left beside it;
# a copied program keeps them beside itself, or copies them into the
# player's folder when its own folder is read-only; with nowhere to write it
# plays on and writes nothing.
# Usage: bestandsplaatsen.sh <build folder> [bin folder inside the prefix]
set -uo pipefail

bouw=$1
bindir=${2:-bin}
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp" 2>/dev/null; rm -rf "$tmp"' EXIT
chmod 755 "$tmp"
fouten=0
fout() { echo "FOUT: $*"; fouten=$((fouten + 1)); }

als=()
if [ "$(id -u)" -eq 0 ]; then
    als=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
# A folder of the player's own, or one he may only read.
eigen() { mkdir -p "$@"; [ ${#als[@]} -eq 0 ] || chown -R 65534:65534 "$@"; }
alleenLezen() { chmod -R a-w "$@"; }

# speel <program> <home> <data folder>: starts the game, lets it run and
# ends it as the system ends a session; it must save and stop cleanly. The
# game holds a lock in its data folder from the moment it can answer; with
# no data folder ("-") it is given a few seconds.
speel() {
    env -i PATH="$PATH" HOME="$2" QT_QPA_PLATFORM=offscreen CANBERRA_DRIVER=null \
        "${als[@]}" "$1" >"$tmp/spel.log" 2>&1 &
    local pid=$! i
    if [ "$3" = - ]; then
        sleep 4
    else
        for i in $(seq 150); do [ -e "$3/.wippel.lock" ] && break; sleep 0.1; done
        sleep 1
    fi
    kill -TERM $pid
    wait $pid
    local code=$?
    if [ $code -ne 0 ]; then
        cat "$tmp/spel.log"
        fout "$1 stopte met code $code"
    fi
    [ "$3" = - ] || [ ! -e "$3/.wippel.lock" ] || fout "$3/.wippel.lock bleef achter"
}
heeft() { grep -qx "$2"$'\r' "$1" 2>/dev/null || fout "$1 heeft geen regel '$2'"; }
oudeBestanden() { # <folder>: settings and highscore of an older version
    printf '[Statistiek]\r\nSessies = 41\r\n\r\n[Opties]\r\nNaam1 = Anna\r\n' >"$1/wippel.ini"
    for i in $(seq 15); do printf 'Anna\r\n03-24\r\n%d\r\n' $((300 - i)); done >"$1/hiscore.dat"
}

# 1. Installed into a prefix the player may write, as in ~/.local.
prefix=$tmp/prefix
cmake --install "$bouw" --prefix "$prefix" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; echo "FOUT: cmake --install faalde"; exit 1; }
[ ${#als[@]} -eq 0 ] || chown -R 65534:65534 "$prefix"
voor=$(find "$prefix" | sort)
thuis=$tmp/thuis1; eigen "$thuis"
speel "$prefix/$bindir/wippel" "$thuis" "$thuis/.local/share/Wippel"
heeft "$thuis/.local/share/Wippel/wippel.ini" "Sessies = 1"
[ "$(find "$prefix" | sort)" = "$voor" ] || fout "het spel schreef in de prefix: $(diff <(echo "$voor") <(find "$prefix" | sort))"

# 2. The files an older version kept beside the installed program move once.
oudeBestanden "$prefix/$bindir"
cp "$prefix/$bindir/hiscore.dat" "$tmp/hiscore.oud"
[ ${#als[@]} -eq 0 ] || chown 65534:65534 "$prefix/$bindir"/*
thuis=$tmp/thuis2; eigen "$thuis"
data=$thuis/.local/share/Wippel
speel "$prefix/$bindir/wippel" "$thuis" "$data"
heeft "$data/wippel.ini" "Sessies = 42"
heeft "$data/wippel.ini" "Naam1 = Anna"
cmp -s "$data/hiscore.dat" "$tmp/hiscore.oud" || fout "hiscore.dat is niet meeverhuisd"
[ ! -e "$prefix/$bindir/wippel.ini" ] && [ ! -e "$prefix/$bindir/hiscore.dat" ] || fout "de oude bestanden staan nog naast het programma"

# ... and never over the player's own: a second old file stays where it is.
printf '[Opties]\r\nNaam1 = Oud\r\n' >"$prefix/$bindir/wippel.ini"
speel "$prefix/$bindir/wippel" "$thuis" "$data"
heeft "$data/wippel.ini" "Naam1 = Anna"
heeft "$data/wippel.ini" "Sessies = 43"
heeft "$prefix/$bindir/wippel.ini" "Naam1 = Oud"
rm -f "$prefix/$bindir/wippel.ini"

# 3. A copied program keeps its files beside itself.
draagbaar=$tmp/draagbaar; eigen "$draagbaar"
cp "$bouw/src/wippel" "$draagbaar/"
thuis=$tmp/thuis3; eigen "$thuis"
speel "$draagbaar/wippel" "$thuis" "$draagbaar"
heeft "$draagbaar/wippel.ini" "Sessies = 1"
[ ! -e "$thuis/.local/share/Wippel/wippel.ini" ] || fout "de draagbare kopie schreef in de eigen map"

# 4. A copied program in a read-only folder: its files are copied into the
# player's folder first and played on there.
alleen=$tmp/alleen
mkdir -p "$alleen/Achterkant"
cp "$bouw/src/wippel" "$alleen/"
oudeBestanden "$alleen"
printf 'GIF89a' >"$alleen/Achterkant/eigen.gif"
alleenLezen "$alleen"
voor=$(ls -lR "$alleen")
thuis=$tmp/thuis4; eigen "$thuis"
data=$thuis/.local/share/Wippel
speel "$alleen/wippel" "$thuis" "$data"
heeft "$data/wippel.ini" "Sessies = 42"
heeft "$data/wippel.ini" "Naam1 = Anna"
cmp -s "$data/hiscore.dat" "$alleen/hiscore.dat" || fout "hiscore.dat is niet meegekopieerd"
cmp -s "$data/Achterkant/eigen.gif" "$alleen/Achterkant/eigen.gif" || fout "de Achterkant-map is niet meegekopieerd"
[ "$(ls -lR "$alleen")" = "$voor" ] || fout "de alleen-lezen programmamap veranderde"

# 5. Nowhere to write: the game still plays and leaves everything as it was.
thuis=$tmp/thuis5; mkdir -p "$thuis"; alleenLezen "$thuis"
speel "$alleen/wippel" "$thuis" -
[ -z "$(ls -A "$thuis")" ] || fout "het spel schreef in een alleen-lezen thuismap"
[ "$(ls -lR "$alleen")" = "$voor" ] || fout "de alleen-lezen programmamap veranderde"

[ $fouten -eq 0 ] && echo "Bestandsplaatsen in orde." && exit 0
exit 1
