#!/bin/sh
# SPDX-FileCopyrightText: 2027 the Tabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 machine for Tabor, builds it and then either starts
# it (run), runs every test (test), runs the gnuplot-labelled tests against
# gnuplot 6.0 (test6, as root, in build-gnuplot6/), runs every test in a
# build with the address and undefined behaviour sanitizers (sanitize, in
# build-sanitize/), fuzzes what Tabor reads (fuzz, in build-fuzz/,
# TABOR_FUZZ_SECONDS each), measures it (bench), makes the Debian package
# (deb) or takes the README's picture of it under Xvfb (shots). test
# fuzzes too in CI (CI=true, 10 s each) or when TABOR_FUZZ_SECONDS is set.
# format puts every C++ file in the style of .clang-format (format check
# changes nothing and fails on a file it would change); tidy builds with
# clang and warnings as errors in build-tidy/ and fails on any finding of
# clang-tidy. The builds are the presets of CMakePresets.json;
# TABOR_WERROR=ON makes warnings errors in them too. Packages are
# installed only when missing, so a set-up machine goes straight to the
# build.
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
format) packages="clang-format-14 git" ;;
tidy) packages="$packages googletest libgtest-dev libbenchmark-dev clang-14 clang-tidy-14" ;;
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

if [ "$mode" = format ]; then
    cd "$top"
    # Tracked and new sources alike, none of a build's.
    files=$(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
    if [ "${2:-}" = check ]; then
        # shellcheck disable=SC2086
        clang-format-14 --dry-run --Werror $files || {
            echo "build.sh: FAILED: files above are not formatted; sh tools/build.sh format formats them" >&2
            exit 1
        }
    else
        # shellcheck disable=SC2086
        clang-format-14 -i $files
    fi
    exit 0
fi

jobs=$(nproc 2>/dev/null || echo 2)
preset=release
gnuplot=
if [ "$mode" = test6 ]; then
    build=${TABOR_BUILD_DIR:-$top/build-gnuplot6}
    gnuplot=$(sh "$top/tools/gnuplot6.sh") || {
        echo "build.sh: FAILED: gnuplot 6.0 could not be made to test against (see above)" >&2
        exit 1
    }
fi
# Given each time, so that an earlier build's choice does not stay.
werror=${TABOR_WERROR:-OFF}
if [ "$mode" = tidy ]; then
    preset=tidy
    build=${TABOR_BUILD_DIR:-$top/build-tidy}
    werror=${TABOR_WERROR:-ON}
fi
if [ "$mode" = sanitize ]; then
    preset=sanitize
    build=${TABOR_BUILD_DIR:-$top/build-sanitize}
    # Leaks are reported only where Tabor's own code allocated them.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
    export LSAN_OPTIONS=suppressions=$top/tools/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
cmake -S "$top" --preset "$preset" -B "$build" -DBUILD_TESTING=$tests -DTABOR_BUILD_BENCH=$tests \
    -DTABOR_WERROR="$werror" ${gnuplot:+"-DTABOR_TEST_GNUPLOT=$gnuplot"} >/dev/null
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
tidy)
    # Every source of ours, the headers with them; the checks and
    # WarningsAsErrors are .clang-tidy's.
    ours="$top/(app|bench|bridge|desktop|dialogs|formkit|mainwindow|messages|sidewindows|terminaldialogs|tests)/"
    run-clang-tidy-14 -p "$build" -j "$jobs" -quiet -header-filter="^$ours" "^$ours" || {
        echo "build.sh: FAILED: clang-tidy found the faults above" >&2
        exit 1
    }
    ;;
*)
    echo "usage: $0 run|test|test6|sanitize|fuzz|bench|deb|shots|format [check]|tidy" >&2
    exit 2
    ;;
esac
