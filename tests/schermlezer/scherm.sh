# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: starts Xvfb on a free display, told by the server itself, and
# sets `xvfb` to its process and `scherm` to its number; $1 is a folder.
start_scherm() {
    Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 3>"$1/scherm" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$1/scherm" ] && break
        sleep 0.1
    done
    [ -s "$1/scherm" ] || { echo "Xvfb startte niet"; exit 1; }
    scherm=$(tr -d '\n' <"$1/scherm")
}
