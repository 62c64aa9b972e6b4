#!/bin/sh
# SPDX-FileCopyrightText: 2027 the Tabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's picture from the real program: Tabor plots a function
# under Xvfb with the real gnuplot, and the screen is cropped to Tabor's
# window and gnuplot's plot window beside it.
#   shots.sh TABOR_BINARY OUTPUT_FOLDER
set -eu
tabor=$1
out=$2
mkdir -p "$out"
work=$(mktemp -d)
xvfb=
pid=
stop() { [ -z "$1" ] || kill "$1" 2>/dev/null || true; }
trap 'stop "$pid"; stop "$xvfb"; rm -rf "$work"' EXIT
fail() { echo "shots: $*" >&2; exit 1; }

. "$(dirname "$0")/xvfb.sh"
start_xvfb "$work" 1280x800x24 || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
unset QT_QPA_PLATFORM LC_ALL LANGUAGE
# English, at the design font, with a home of its own.
export LANG=C.UTF-8 HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$XDG_CONFIG_HOME"

"$tabor" >"$work/out" 2>"$work/err" &
pid=$!
main=$(window '^Tabor$') || fail "no main window: $(cat "$work/err")"
xdotool windowmove "$main" 0 0
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
# Window coordinates of the design: each field, then what goes into it.
type_into() {
    xdotool mousemove --window "$main" "$1" "$2" click 1
    xdotool type --delay 10 "$3"
}
xdotool mousemove --window "$main" 18 85 click 1
type_into 240 85 'sin(x)*exp(-x/8)'
type_into 100 125 'x'
type_into 215 125 '0'
type_into 345 125 '20'
type_into 180 275 'x'
type_into 180 395 'A damped wave'
# The pointer leaves at once, so that gnuplot shows no coordinates under it.
xdotool mousemove --window "$main" 170 493 click 1 mousemove 1270 790
plot=$(window '^Gnuplot') || fail "gnuplot drew no window: $(cat "$work/err")"
xdotool windowmove "$plot" 400 0
# gnuplot draws once its window is mapped; give it that moment.
sleep 1
import -window "$main" "$work/main.png"
import -window "$plot" "$work/plot.png"
convert "$work/main.png" \( "$work/plot.png" -background '#d9d9d9' -gravity West -splice 10x0 \) \
    -background '#d9d9d9' -gravity North +append "$out/tabor-and-gnuplot.png"
xdotool mousemove --window "$main" 240 493 click 1
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
grep -q 'plot \[x=0:20\]' "$work/out" || fail "no plot line: $(cat "$work/out")"
echo "$out/tabor-and-gnuplot.png"
