#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The history window against a hostile history: 20 games whose every name
# is 10 MB (a file of about 200 MB), opened offscreen; then the game's
# write and the window while another connection holds the file whole.
# Prints the times and the peak memory.
# Usage: geschiedenis.sh [build folder]
set -euo pipefail
bouw=$(cd "${1:-build}" && pwd)
programma=$bouw/bench/wippel-bench-geschiedenis
[ -x "$programma" ] || { echo "Niet gebouwd: $programma" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export QT_QPA_PLATFORM=offscreen
"$programma" maak "$tmp/geschiedenis.sqlite" 5 10
ls -l "$tmp/geschiedenis.sqlite" | awk '{ printf "bestand %d MB\n", $5 / 1000000 }'
"$programma" open "$tmp/geschiedenis.sqlite"
"$programma" slot "$tmp/geschiedenis.sqlite"
