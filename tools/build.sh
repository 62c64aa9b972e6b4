#!/bin/sh
# Sets up a Debian 12 machine for Tabor, builds it and then either starts
# it (run), runs every test (test), runs every test in a build with the
# address and undefined behaviour sanitizers (sanitize, in build-sanitize/)
# or measures it (bench). Packages are installed only when missing, so a
# set-up machine goes straight to the build.
set -eu

mode=${1:-run}
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TABOR_BUILD_DIR:-$top/build}

packages="g++ cmake make pkg-config qt6-base-dev gnuplot-x11 fonts-dejavu-core"
if [ "$mode" != run ]; then
    packages="$packages googletest libgtest-dev libbenchmark-dev xvfb xauth xdotool x11-utils imagemagick desktop-file-utils man-db"
fi

missing=
for p in $packages; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    sudo=
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
fi

jobs=$(nproc 2>/dev/null || echo 2)
flags=
if [ "$mode" = sanitize ]; then
    build=${TABOR_BUILD_DIR:-$top/build-sanitize}
    flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
    # Leaks are reported only where Tabor's own code allocated them.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
    export LSAN_OPTIONS=suppressions=$top/tools/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="$flags" \
    -DBUILD_TESTING=$([ "$mode" = run ] && echo OFF || echo ON) \
    -DTABOR_BUILD_BENCH=$([ "$mode" = run ] && echo OFF || echo ON) >/dev/null
cmake --build "$build" -j "$jobs"

case "$mode" in
run)
    shift || true
    exec "$build/app/tabor" "$@"
    ;;
test|sanitize)
    ctest --test-dir "$build" --output-on-failure -j "$jobs" --no-tests=error
    ;;
bench)
    exec "$top/bench/run.sh" "$build"
    ;;
*)
    echo "usage: $0 run|test|sanitize|bench" >&2
    exit 2
    ;;
esac
