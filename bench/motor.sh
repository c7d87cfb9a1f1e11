#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The engine's speed: instructions a game by callgrind (when valgrind is
# there), and games a second of the simulator against a reference player,
# the two run in turn N times so that both see the same machine. Prints the
# medians and their ratio. Build the simulator as Release first:
#   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
#   cmake --build build-release --target wippel-sim
# Usage: motor.sh [release build folder] [reference player] [N]
set -euo pipefail
export LC_ALL=C

bouw=$(cd "${1:-build-release}" && pwd)
referentie=${2:-}
n=${3:-7}
sim=$bouw/sim/wippel-sim
spellen=20000
[ -x "$sim" ] || { echo "Niet gebouwd: $sim" >&2; exit 1; }

if command -v valgrind > /dev/null; then
    verslag=$(mktemp)
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$sim" --games 2000 > /dev/null 2> "$verslag"
    instructies=$(grep -o 'refs: *[0-9,]*' "$verslag" | tr -dc 0-9)
    rm -f "$verslag"
    echo "instructies per spel (callgrind, 2000 spellen): $((instructies / 2000))"
fi

# Processor seconds of one run, from bash's own clock.
seconden() {
    local TIMEFORMAT=%U
    { time "$@" > /dev/null; } 2>&1
}

mediaan() { printf '%s\n' "$@" | sort -n | sed -n "$(((n + 1) / 2))p"; }

motor=()
ref=()
for _ in $(seq "$n"); do
    motor+=("$(seconden "$sim" --games "$spellen")")
    [ -n "$referentie" ] && ref+=("$(seconden "$referentie" speed "$spellen")")
done
m=$(mediaan "${motor[@]}")
deel() { awk -v a="$1" -v b="$2" -v f="$3" 'BEGIN { printf f "\n", a / b }'; }
echo "motor: $(deel "$spellen" "$m" %d) spellen per seconde (mediaan van $n keer $spellen spellen)"
if [ -n "$referentie" ]; then
    r=$(mediaan "${ref[@]}")
    echo "referentie: $(deel "$spellen" "$r" %d) spellen per seconde"
    echo "verhouding motor/referentie: $(deel "$r" "$m" %.3f)"
fi
