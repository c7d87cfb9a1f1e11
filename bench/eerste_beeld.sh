#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's first frame against a bare Qt window with a menu and a status
# bar: both run in turn, N times each, under Xvfb, and the medians of the
# time from process start to the first frame, of the processor time of all
# threads until then (steadier on a busy machine) and of the peak memory
# are printed. The game runs from a copy in a temporary folder, with a
# temporary home, so no file of the player is touched.
# With WIPPEL_SPELHULP=0 the game starts with guided help off, as a player
# who knows it: its first frame is then the empty table without Vlinda's
# welcome, and the cards are dealt just after it.
# Usage: eerste_beeld.sh [build folder] [N]   (WIPPEL_SCHERM: display, :90)
set -euo pipefail
export LC_ALL=C

bouw=$(cd "${1:-build}" && pwd)
n=${2:-21}
scherm=${WIPPEL_SCHERM:-:90}
kaal=$bouw/bench/wippel-bench-kaal-venster
for programma in "$bouw/src/wippel" "$kaal"; do
    [ -x "$programma" ] || { echo "Niet gebouwd: $programma" >&2; exit 1; }
done

tmp=$(mktemp -d)
xvfb=""
opruimen() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$tmp"
}
trap opruimen EXIT

mkdir -p "$tmp/spel" "$tmp/thuis" "$tmp/looptijd"
chmod 700 "$tmp/looptijd"
cp "$bouw/src/wippel" "$tmp/spel/"
[ -d "$bouw/src/geluiden" ] && cp -r "$bouw/src/geluiden" "$tmp/spel/"
if [ "${WIPPEL_SPELHULP:-1}" = 0 ]; then
    printf '[Opties]\r\nSpelhulp=0\r\n' >"$tmp/spel/wippel.ini"
fi
export HOME=$tmp/thuis XDG_CONFIG_HOME=$tmp/thuis/.config XDG_DATA_HOME=$tmp/thuis/.local/share \
    XDG_RUNTIME_DIR=$tmp/looptijd
export DISPLAY=$scherm QT_QPA_PLATFORM=xcb

Xvfb "$scherm" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
socket=/tmp/.X11-unix/X${scherm#:}
for _ in $(seq 100); do
    [ -S "$socket" ] && break
    sleep 0.05
done

# One run: "<ms> <processor ms> <kB>". The start is taken in the child just before exec,
# so loading the libraries counts.
meet() {
    local uit=$tmp/uit
    (
        export WIPPEL_EERSTE_BEELD=$EPOCHREALTIME
        exec "$1"
    ) >"$uit" 2>/dev/null &
    local pid=$!
    (sleep 30 && kill "$pid" 2>/dev/null) &
    local wacht=$!
    wait "$pid" || true
    kill "$wacht" 2>/dev/null || true
    wait "$wacht" 2>/dev/null || true
    sed -n 's/^eerste beeld \([0-9.]*\) ms, processor \([0-9.]*\) ms, piek \([0-9]*\) kB$/\1 \2 \3/p' "$uit"
}

mediaan() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The first runs fill the caches and the game's first-run files.
meet "$kaal" >/dev/null
meet "$tmp/spel/wippel" >/dev/null

: >"$tmp/kaal.txt"
: >"$tmp/spel.txt"
for _ in $(seq "$n"); do
    meet "$kaal" >>"$tmp/kaal.txt"
    meet "$tmp/spel/wippel" >>"$tmp/spel.txt"
done

kolom() { cut -d' ' -f"$1" "$tmp/$2" | mediaan; }
echo "Mediaan van $n afwisselende runs:"
printf '%-14s %12s %12s %12s %6s\n' "" "eerste beeld" "processor" "piek" "runs"
for wie in kaal.txt spel.txt; do
    naam=$([ "$wie" = kaal.txt ] && echo "kaal venster" || echo "Wippel")
    printf '%-14s %9s ms %9s ms %9s kB %6s\n' "$naam" "$(kolom 1 "$wie")" "$(kolom 2 "$wie")" "$(kolom 3 "$wie")" \
        "$(wc -l <"$tmp/$wie")"
done
awk -v a="$(kolom 1 spel.txt)" -v b="$(kolom 1 kaal.txt)" -v c="$(kolom 2 spel.txt)" -v d="$(kolom 2 kaal.txt)" \
    -v e="$(kolom 3 spel.txt)" -v f="$(kolom 3 kaal.txt)" \
    'BEGIN { if (b > 0 && d > 0 && f > 0) printf "%-14s %10.2f x %10.2f x %10.2f x\n", "verhouding", a / b, c / d, e / f }'
