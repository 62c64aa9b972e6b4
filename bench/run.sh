#!/bin/sh
# Measures Tabor: start-up and memory beside Qt's floor (offscreen, and
# under xcb where Xvfb is there), then the cost of one Plot.
#   run.sh BUILD_DIR
set -eu
build=$1
bench=$build/bench
runs=${RUNS:-25}

echo "| what | Tabor | floor | Tabor/floor | spread | |"
echo "|---|---|---|---|---|---|"
QT_QPA_PLATFORM=offscreen "$bench/startupBench" "$bench" "$runs"

if command -v Xvfb >/dev/null; then
    work=$(mktemp -d)
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb "$bench/startupBench" "$bench" "$runs" | grep start-up
fi

echo
if [ -x "$bench/plotBench" ]; then
    "$bench/plotBench" --benchmark_out_format=console
fi

if [ -x "$bench/detectionBench" ]; then
    "$bench/detectionBench" --benchmark_out_format=console
fi
