#!/bin/sh
# SPDX-FileCopyrightText: 2027 the Tabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tabor as a user starts it: a real X server (Xvfb), the real gnuplot and
# its x11 terminal, keys and clicks from xdotool. Screenshots of what was
# seen go to $SHOTS (the build's e2e folder by default).
#   desktopTest.sh TABOR_BINARY CASE
set -u

tabor=$1
case_name=$2
shots=${SHOTS:-$(dirname "$tabor")/../e2e-shots}
mkdir -p "$shots"
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

# A case that cannot run fails: tools/build.sh test installs what it needs.
for tool in Xvfb xdotool import; do
    command -v $tool >/dev/null || fail "$tool is missing"
done
# Every run starts from a clean kept form, whatever the run before kept.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$XDG_CONFIG_HOME"

. "$(dirname "$0")/../../tools/xvfb.sh"
start_xvfb "$work" 1024x768x24 || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
unset QT_QPA_PLATFORM

# Waits for a window of Tabor's that is not among the ids in $1 (a menu,
# a chooser) and prints its id.
new_window() {
    for _ in $(seq 600); do
        for id in $(xdotool search --onlyvisible --class tabor 2>/dev/null); do
            case " $1 " in *" $id "*) ;; *) echo "$id"; return 0 ;; esac
        done
        sleep 0.05
    done
    return 1
}

# Tabor's windows now, for new_window.
tabor_windows() { echo $(xdotool search --onlyvisible --class tabor 2>/dev/null); }

# Waits for window $1 to be drawn: until then it shows one colour.
drawn() {
    for _ in $(seq 600); do
        [ "$(import -window "$1" -format %k info: 2>/dev/null)" -gt 1 ] 2>/dev/null && return 0
        sleep 0.05
    done
    return 1
}

# A check sum of what window $1 shows.
look() { import -window "$1" rgb:- 2>/dev/null | md5sum; }

# Waits for window $1 to show something other than the look $2.
redrawn() {
    for _ in $(seq 600); do
        [ "$(look "$1")" != "$2" ] && return 0
        sleep 0.05
    done
    return 1
}

# Waits until window $1 is the only one Tabor shows: a popup still open
# (the chooser's completion list) would take the next click for itself.
alone() {
    for _ in $(seq 600); do
        [ "$(tabor_windows)" = "$1" ] && return 0
        sleep 0.05
    done
    return 1
}

# Waits for window $1 to be gone.
gone() {
    for _ in $(seq 600); do
        xdotool search --onlyvisible --class . 2>/dev/null | grep -qx "$1" || return 0
        sleep 0.05
    done
    return 1
}

# Waits for window $1 to have the keyboard.
focused() {
    for _ in $(seq 600); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
        sleep 0.05
    done
    return 1
}

# Waits for standard output to hold the line $1.
echoed() {
    for _ in $(seq 600); do
        grep -qxF "$1" "$work/out" && return 0
        sleep 0.05
    done
    return 1
}

# Waits for process $1 to end and sets status to its exit status.
wait_for() {
    for _ in $(seq 600); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$1" 2>/dev/null; then
        kill "$1"
        status=timeout
    else
        wait "$1"
        status=$?
    fi
}

case "$case_name" in
noGnuplot)
    mkdir "$work/empty"
    PATH=$work/empty "$tabor" >"$work/out" 2>"$work/err" &
    pid=$!
    box=$(window '^Tabor$') || fail "no message box"
    drawn "$box" || fail "the message box was not drawn"
    focused "$box" || fail "the message box did not get the keyboard"
    import -window root "$shots/no-gnuplot.png"
    [ "$(xdotool search --onlyvisible --name . | wc -l)" -eq 1 ] || fail "more than the message box is shown"
    geometry=$(xdotool getwindowgeometry "$box" | grep Geometry)
    [ "$geometry" != "  Geometry: 400x520" ] || fail "the main window was shown"
    xdotool mousemove --window "$box" 5 5 key Return
    wait_for $pid
    [ "$status" = 1 ] || fail "exit status $status after OK, expected 1"
    [ ! -s "$work/out" ] || fail "wrote to standard output: $(cat "$work/out")"
    ;;
plotAndQuit)
    command -v gnuplot >/dev/null || fail "gnuplot is missing"
    printf '0 0\n1 1\n2 4\n3 9\n' >"$work/small.dat"
    (cd "$work" && exec "$tabor") >"$work/out" 2>"$work/err" &
    pid=$!
    main=$(window '^Tabor$') || fail "no main window"
    for _ in $(seq 600); do
        geometry=$(xdotool getwindowgeometry "$main" | grep Geometry)
        [ "$geometry" = "  Geometry: 400x520" ] && break
        sleep 0.05
    done
    [ "$geometry" = "  Geometry: 400x520" ] || fail "main window size: $geometry"
    xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
    # The Function check box, the function, then Plot (window coordinates).
    xdotool mousemove --window "$main" 18 85 click 1
    xdotool mousemove --window "$main" 240 85 click 1
    xdotool type --delay 20 'sin(x)'
    xdotool mousemove --window "$main" 170 493 click 1
    plotwin=$(window '^Gnuplot') || fail "gnuplot drew no window; stderr: $(cat "$work/err")"
    # No window manager here: put the plot beside Tabor rather than over it.
    xdotool windowmove "$main" 0 0 windowmove "$plotwin" 400 0
    drawn "$plotwin" || fail "gnuplot's window was not drawn"
    import -window root "$shots/plot-function.png"
    echoed 'plot sin(x) with lines' || fail "no plot line echoed: $(cat "$work/out")"
    # File > Open, the data file typed into the chooser, then Plot again.
    before=$(tabor_windows)
    xdotool mousemove --window "$main" 20 15 click 1
    new_window "$before" >/dev/null || fail "the File menu did not open"
    xdotool mousemove --window "$main" 46 29 click 1
    # The chooser's file name field has the focus once the chooser has
    # the keyboard.
    chooser=$(window '^Open$') || fail "no file chooser"
    focused "$chooser" || fail "the file chooser did not get the keyboard"
    xdotool type --delay 10 "$work/small.dat"
    xdotool key Return
    alone "$main" || { import -window root "$shots/chooser-stayed.png"; fail "the file chooser stayed open"; }
    plotted=$(look "$plotwin")
    xdotool mousemove --window "$main" 170 493 click 1
    echoed "plot '$work/small.dat' with points,  sin(x) with lines" ||
        { import -window root "$shots/no-plot-line.png"; fail "no plot line for file and function: $(cat "$work/out")"; }
    redrawn "$plotwin" "$plotted" || fail "gnuplot did not draw the file"
    import -window root "$shots/file-and-function.png"
    # Quit from the File menu.
    before=$(tabor_windows)
    xdotool mousemove --window "$main" 20 15 click 1
    menu=$(new_window "$before") || fail "the File menu did not open"
    drawn "$menu" || fail "the File menu was not drawn"
    import -window root "$shots/file-menu.png"
    # By its mnemonic, wherever the menu puts it.
    xdotool key q
    wait_for $pid
    [ "$status" = 0 ] || fail "exit status $status after Quit, expected 0"
    grep -q 'warning\|error' "$work/err" && fail "gnuplot complained: $(cat "$work/err")"
    ;;
dialogs)
    # A gnuplot that keeps quiet about its terminals, so that every item of
    # the terminal menu is enabled and the keys below reach them.
    mkdir "$work/bin"
    printf '#!/bin/sh\n[ $# -gt 0 ] && exit 0\ncat >/dev/null\n' >"$work/bin/gnuplot"
    chmod +x "$work/bin/gnuplot"
    PATH=$work/bin:$PATH "$tabor" >"$work/out" 2>"$work/err" &
    pid=$!
    main=$(window '^Tabor$') || fail "no main window"
    xdotool windowmove "$main" 0 0
    # Each dialog from its menu item, reached by the items' mnemonics and
    # the terminal menu's order; looked at, then cancelled with Escape.
    for dialog in "PBM Options:alt+o t Down Down Down Down Down Down Down Return" \
                  "Postscript Options:alt+o t Down Down Down Down Down Down Down Down Return" \
                  "LaTeX/EmTeX Options:alt+o t Down Down Down Down Return" \
                  "LaTeX/EmTeX Options:alt+o t Down Down Down Down Down Down Return" \
                  "Raw Gnuplot Command:alt+f r" \
                  "Plot Size:alt+o i"; do
        caption=${dialog%%:*}
        xdotool windowfocus --sync "$main"
        xdotool key ${dialog#*:}
        shown=$(window "^$caption\$") || fail "$caption did not open"
        drawn "$shown" || fail "$caption was not drawn"
        focused "$shown" || fail "$caption did not get the keyboard"
        import -window "$shown" "$shots/dialog-$(echo "$caption" | tr -c 'A-Za-z\n' -).png"
        xdotool key Escape
        gone "$shown" || fail "$caption stayed open"
    done
    [ "$(xdotool search --onlyvisible --name . | wc -l)" -eq 1 ] || fail "a dialog stayed open"
    kill $pid
    ;;
console)
    command -v gnuplot >/dev/null || fail "gnuplot is missing"
    "$tabor" >"$work/out" 2>"$work/err" &
    pid=$!
    main=$(window '^Tabor$') || fail "no main window"
    xdotool windowmove "$main" 0 0
    xdotool windowfocus --sync "$main"
    xdotool mousemove --window "$main" 18 85 click 1
    xdotool mousemove --window "$main" 240 85 click 1
    xdotool type --delay 20 'sin('
    xdotool mousemove --window "$main" 170 493 click 1
    console=$(window '^Tabor Messages$') || fail "the console did not open"
    drawn "$console" || fail "the console was not drawn"
    import -window root "$shots/console.png"
    grep -q "')' expected" "$work/err" || fail "gnuplot's complaint did not reach standard error"
    # The main window kept the keyboard: Space presses Plot, which has the
    # focus since it was clicked.
    xdotool key space
    for _ in $(seq 100); do [ "$(grep -cx 'plot sin( with lines' "$work/out")" -ge 2 ] && break; sleep 0.05; done
    [ "$(grep -cx 'plot sin( with lines' "$work/out")" -ge 2 ] || fail "the console took the keyboard"
    kill $pid
    ;;
unicodeTitle)
    # A title beyond ASCII in gnuplot's x11 window, drawn as typed: its
    # pixels are those of the same title that gnuplot draws with the right
    # glyph, from the Latin-1 byte in x11's own Latin-1 font.
    command -v gnuplot >/dev/null || fail "gnuplot is missing"
    mkdir -p "$XDG_CONFIG_HOME/Tabor"
    printf '[form]\nplotFunction=1\nfunction=sin(x)\ntitle=Temperature (\302\260C)\n' \
        >"$XDG_CONFIG_HOME/Tabor/tabor.conf"
    "$tabor" >"$work/out" 2>"$work/err" &
    pid=$!
    main=$(window '^Tabor$') || fail "no main window"
    xdotool windowmove "$main" 0 0
    xdotool mousemove --window "$main" 170 493 click 1
    plotwin=$(window '^Gnuplot') || fail "gnuplot drew no window; stderr: $(cat "$work/err")"
    xdotool windowmove "$plotwin" 400 0
    drawn "$plotwin" || fail "gnuplot's window was not drawn"
    echoed 'set encoding utf8' || fail "no encoding line: $(cat "$work/out")"
    # The title stands alone in the window's top rows.
    for _ in $(seq 100); do
        import -window "$plotwin" "$shots/unicode-title.png"
        convert "$shots/unicode-title.png" -crop 640x30+0+0 +repage -trim +repage "$work/typed.png"
        [ "$(identify -format %w "$work/typed.png")" -gt 50 ] && break
        sleep 0.05
    done
    kill $pid
    wait_for $pid
    gone "$plotwin" || fail "gnuplot's window stayed after Tabor ended"
    printf 'set encoding iso_8859_1\nset terminal x11\nset title "Temperature (\260C)"\nplot sin(x)\n' |
        gnuplot -persist 2>"$work/referr"
    refwin=$(window '^Gnuplot') || fail "gnuplot drew no reference window"
    drawn "$refwin" || fail "the reference was not drawn"
    import -window "$refwin" "$shots/unicode-reference.png"
    convert "$shots/unicode-reference.png" -crop 640x30+0+0 +repage -trim +repage "$work/right.png"
    xdotool windowkill "$refwin"
    # Neither gnuplot nor its x11 window (a font set it lacks) said a word.
    grep -q 'gnuplot\|line [0-9]' "$work/err" "$work/referr" && fail "gnuplot complained: $(cat "$work/err" "$work/referr")"
    differ=$(compare -metric AE "$work/typed.png" "$work/right.png" null: 2>&1)
    [ "$differ" = 0 ] || fail "the title is not drawn as typed: $differ pixels differ (see $shots/unicode-title.png)"
    ;;
*)
    fail "no case $case_name"
    ;;
esac
echo "PASS: $case_name"
