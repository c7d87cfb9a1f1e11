#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The simulator's transcripts of whole games must stay the same byte for
# byte: the files beside this script were made with
#   wippel-sim --games 1 --seed S --regels R --transcript R-S.jsonl
# (and "introeven-S" with --regels wippel --introeven-verplicht).
# A change in the rules of play or in the computer players shows here.
# Usage: vaste_transcripten.sh <wippel-sim> <folder with the files>
set -uo pipefail

sim=$1
map=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fouten=0

speel() { # <file name> <seed> <options...>
    local naam=$1 zaad=$2
    shift 2
    "$sim" --games 1 --seed "$zaad" "$@" --transcript "$tmp/$naam" >/dev/null || { echo "FOUT: $naam: wippel-sim faalde"; fouten=$((fouten + 1)); return; }
    cmp "$map/$naam" "$tmp/$naam" || fouten=$((fouten + 1))
}

for zaad in $(seq 1 20); do
    speel "wippel-$zaad.jsonl" "$zaad" --regels wippel
    speel "boerenbridge-$zaad.jsonl" "$zaad" --regels boerenbridge
done
for zaad in $(seq 1 5); do
    speel "introeven-$zaad.jsonl" "$zaad" --regels wippel --introeven-verplicht
done

[ "$fouten" -eq 0 ] || { echo "$fouten transcripten wijken af"; exit 1; }
