# SPDX-FileCopyrightText: 2027 the Tabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that drive Tabor under a real X server.

# start_xvfb FOLDER GEOMETRY: Xvfb on a display it picks itself (it tells
# it on fd 3), its process in $xvfb, DISPLAY exported; false when it did
# not start (its log is FOLDER/xvfb.log).
start_xvfb() {
    exec 3>"$1/display"
    Xvfb -displayfd 3 -screen 0 "$2" -nolisten tcp >"$1/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$1/display" ] && break; sleep 0.05; done
    [ -s "$1/display" ] || return 1
    DISPLAY=:$(cat "$1/display")
    export DISPLAY
}

# window PATTERN: waits for a visible window whose name matches and
# prints its id; false when none comes within 30 s.
window() {
    for _ in $(seq 600); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}
