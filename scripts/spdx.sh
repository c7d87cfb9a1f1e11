#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence identifier in the first line of every source file (after
# the #! line of a script), or with --controleer only lists the files without
# it and fails when there are any.
# Usage: spdx.sh [--controleer] [source folder]
set -euo pipefail

controleer=0
if [ "${1:-}" = "--controleer" ]; then
    controleer=1
    shift
fi
bron=$(cd "${1:-$(dirname "$0")/..}" && pwd)
id="SPDX-License-Identifier: GPL-3.0-or-later"

bestanden() {
    cd "$bron"
    find src tests sim bench data scripts -type f \
        \( -name '*.cpp' -o -name '*.h' -o -name 'CMakeLists.txt' -o -name '*.cmake' -o -name '*.sh' \) -print
    echo CMakeLists.txt
    echo .ci/run
}

ontbreekt=0
while IFS= read -r bestand; do
    pad=$bron/$bestand
    case $bestand in
        *.cpp | *.h) regel="// $id" ;;
        *) regel="# $id" ;;
    esac
    eerste=$(head -n 1 "$pad")
    if [[ $eerste == '#!'* ]]; then
        plaats=2
    else
        plaats=1
    fi
    [ "$(sed -n "${plaats}p" "$pad")" = "$regel" ] && continue
    if [ $controleer -eq 1 ]; then
        echo "Zonder licentieregel: $bestand"
        ontbreekt=$((ontbreekt + 1))
    elif [ $plaats -eq 2 ]; then
        sed -i "1a $regel" "$pad"
    else
        sed -i "1i $regel" "$pad"
    fi
done < <(bestanden | sort)

if [ $ontbreekt -gt 0 ]; then
    echo "$ontbreekt bestanden zonder \"$id\"; scripts/spdx.sh zet hem erin."
    exit 1
fi
