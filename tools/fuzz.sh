#!/bin/sh
# SPDX-FileCopyrightText: 2027 the Tabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzzers of what Tabor reads with clang, in build-fuzz/, and
# runs each for TABOR_FUZZ_SECONDS (60 by default) from its seeds in
# tests/fuzz/corpus/. What a run adds to a corpus stays in the build; an
# input that breaks a reader is kept in build-fuzz/crashes/ and fails the
# run. Prints each fuzzer's executions per second and coverage.
set -eu

top=$(cd "$(dirname "$0")/.." && pwd)
build=${TABOR_FUZZ_BUILD_DIR:-$top/build-fuzz}
seconds=${TABOR_FUZZ_SECONDS:-60}
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S "$top" --preset fuzz -B "$build" >/dev/null
cmake --build "$build" -j "$jobs" --target taborFuzzers

export ASAN_OPTIONS=abort_on_error=0
export LSAN_OPTIONS=suppressions=$top/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/crashes"
failed=
for seeds in "$top"/tests/fuzz/corpus/*/; do
    name=$(basename "$seeds")
    corpus=$build/corpus/$name
    mkdir -p "$corpus"
    log=$build/$name.log
    if "$build/tests/fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/crashes/$name-" "$corpus" "$seeds" >"$log" 2>&1; then
        done=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1)
        echo "$name: $(echo "$done" | grep -o 'cov: [0-9]*') $(echo "$done" | grep -o 'ft: [0-9]*')" \
            "$(echo "$done" | grep -o 'exec/s: [0-9]*')"
    else
        echo "$name: FAILED, see $log" >&2
        grep -E 'Property broken|ERROR|SUMMARY|runtime error|Test unit written' "$log" >&2 || true
        failed="$failed $name"
    fi
done
[ -z "$failed" ] || { echo "Broken readers:$failed" >&2; exit 1; }
