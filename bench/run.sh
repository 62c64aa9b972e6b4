#!/bin/sh
# SPDX-FileCopyrightText: 2027 the Tabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures Tabor: start-up and memory beside Qt's floor (offscreen, and
# under xcb where Xvfb is there), then the cost of one Plot and of the preview.
#   run.sh BUILD_DIR
set -eu
build=$1
bench=$build/bench
runs=${RUNS:-25}

echo "| what | Tabor | floor | Tabor/floor | spread | |"
echo "|---|---|---|---|---|---|"
QT_QPA_PLATFORM=offscreen "$bench/startupBench" "$bench" "$runs"

if command -v Xvfb >/dev/null; then
    . "$(dirname "$0")/../tools/xvfb.sh"
    work=$(mktemp -d)
    xvfb=
    trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
    start_xvfb "$work" 1024x768x24 || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
    QT_QPA_PLATFORM=xcb "$bench/startupBench" "$bench" "$runs" | grep -v "resident memory"
fi

QT_QPA_PLATFORM=offscreen "$bench/fitProbe" 100000
QT_QPA_PLATFORM=offscreen "$bench/stopQuitBench" "${STOP_RUNS:-3}"
echo
"$bench/fitPolishBench"

echo
if [ -x "$bench/plotBench" ]; then
    "$bench/plotBench" --benchmark_out_format=console
fi

if [ -x "$bench/previewBench" ]; then
    "$bench/previewBench" --benchmark_out_format=console
fi

if [ -x "$bench/curvesBench" ]; then
    "$bench/curvesBench" --benchmark_out_format=console
fi

if [ -x "$bench/detectionBench" ]; then
    "$bench/detectionBench" --benchmark_out_format=console
fi
