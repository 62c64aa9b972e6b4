#!/bin/sh
# Sets up a Debian 12 machine for Tabor, builds it and then either starts
# it (run) or runs every test (test). Packages are installed only when
# missing, so a set-up machine goes straight to the build.
set -eu

mode=${1:-run}
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TABOR_BUILD_DIR:-$top/build}

packages="g++ cmake make pkg-config qt6-base-dev gnuplot-x11 fonts-dejavu-core"
if [ "$mode" = test ] || [ "$mode" = bench ]; then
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
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=$([ "$mode" = run ] && echo OFF || echo ON) \
    -DTABOR_BUILD_BENCH=$([ "$mode" = run ] && echo OFF || echo ON) >/dev/null
cmake --build "$build" -j "$jobs"

case "$mode" in
run)
    shift || true
    exec "$build/app/tabor" "$@"
    ;;
test)
    ctest --test-dir "$build" --output-on-failure -j "$jobs" --no-tests=error
    ;;
bench)
    exec "$top/bench/run.sh" "$build"
    ;;
*)
    echo "usage: $0 run|test|bench" >&2
    exit 2
    ;;
esac
