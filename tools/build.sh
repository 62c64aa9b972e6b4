#!/bin/sh
# Sets up a Debian 12 machine for Tabor, builds it and then either starts
# it (run), runs every test (test), runs the gnuplot-labelled tests against
# gnuplot 6.0 (test6, as root, in build-gnuplot6/), runs every test in a
# build with the address and undefined behaviour sanitizers (sanitize, in
# build-sanitize/), fuzzes what Tabor reads (fuzz, in build-fuzz/,
# TABOR_FUZZ_SECONDS each), measures it (bench), makes the Debian package
# (deb) or takes the README's picture of it under Xvfb (shots). test
# fuzzes too in CI (CI=true, 10 s each) or when TABOR_FUZZ_SECONDS is set.
# Packages are installed only when missing, so a set-up machine goes
# straight to the build.
set -eu

mode=${1:-run}
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TABOR_BUILD_DIR:-$top/build}

packages="g++ cmake make pkg-config libeigen3-dev qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libqt6svg6
          gnuplot-x11 fonts-dejavu-core"
# xfonts-base: the X fonts with ISO 10646 encodings that gnuplot's x11 window draws text beyond ASCII with.
screen="xvfb xauth xdotool x11-utils imagemagick xfonts-base"
case "$mode" in
test | test6 | sanitize | bench)
    packages="$packages googletest libgtest-dev libbenchmark-dev $screen desktop-file-utils man-db
              appstream lintian dpkg-dev fakeroot locales poppler-utils"
    [ "$mode" != test6 ] || packages="$packages debootstrap"
    ;;
deb) packages="$packages dpkg-dev" ;;
shots) packages="$packages $screen poppler-utils librsvg2-bin" ;;
esac
fuzzing=
if [ "$mode" = fuzz ] || { [ "$mode" = test ] && { [ "${CI:-}" = true ] || [ -n "${TABOR_FUZZ_SECONDS:-}" ]; }; }; then
    fuzzing=yes
    packages="$packages clang-14 libclang-rt-14-dev zlib1g-dev"
fi
tests=ON
case "$mode" in run | deb | shots) tests=OFF ;; esac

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

[ "$mode" != fuzz ] || exec sh "$top/tools/fuzz.sh"

jobs=$(nproc 2>/dev/null || echo 2)
flags=
gnuplot=
if [ "$mode" = test6 ]; then
    build=${TABOR_BUILD_DIR:-$top/build-gnuplot6}
    gnuplot=$(sh "$top/tools/gnuplot6.sh") || {
        echo "build.sh: FAILED: gnuplot 6.0 could not be made to test against (see above)" >&2
        exit 1
    }
fi
if [ "$mode" = sanitize ]; then
    build=${TABOR_BUILD_DIR:-$top/build-sanitize}
    flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
    # Leaks are reported only where Tabor's own code allocated them.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
    export LSAN_OPTIONS=suppressions=$top/tools/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="$flags" \
    -DBUILD_TESTING=$tests -DTABOR_BUILD_BENCH=$tests ${gnuplot:+"-DTABOR_TEST_GNUPLOT=$gnuplot"} >/dev/null
cmake --build "$build" -j "$jobs"

case "$mode" in
run)
    shift || true
    exec "$build/app/tabor" "$@"
    ;;
test|sanitize)
    ctest --test-dir "$build" --output-on-failure -j "$jobs" --no-tests=error
    [ -z "$fuzzing" ] || TABOR_FUZZ_SECONDS=${TABOR_FUZZ_SECONDS:-10} sh "$top/tools/fuzz.sh"
    ;;
test6)
    ctest --test-dir "$build" --output-on-failure -j "$jobs" --no-tests=error -L gnuplot
    ;;
bench)
    exec "$top/bench/run.sh" "$build"
    ;;
deb)
    (cd "$build" && cpack -G DEB >/dev/null)
    ls "$build"/tabor_*.deb
    ;;
shots)
    exec sh "$top/tools/shots.sh" "$build/app/tabor" "$top/docs"
    ;;
*)
    echo "usage: $0 run|test|test6|sanitize|fuzz|bench|deb|shots" >&2
    exit 2
    ;;
esac
