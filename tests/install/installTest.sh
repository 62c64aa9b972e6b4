#!/bin/sh
# Installs the build into a temporary prefix and checks what a desktop
# gets: the program, its menu entry, its icon and its manual page.
#   installTest.sh BUILD_DIR
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
for file in bin/tabor share/applications/tabor.desktop share/icons/hicolor/scalable/apps/tabor.svg \
            share/man/man1/tabor.1; do
    [ -s "$prefix/$file" ] || fail "$file was not installed"
done
[ -x "$prefix/bin/tabor" ] || fail "bin/tabor is not executable"

desktop=$prefix/share/applications/tabor.desktop
if command -v desktop-file-validate >/dev/null; then
    report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
    [ -z "$report" ] || fail "desktop-file-validate: $report"
else
    echo "desktop-file-validate is missing; entry not validated"
fi
grep -qx 'Name=Tabor' "$desktop" || fail "no Name=Tabor"
grep -qx 'Exec=tabor' "$desktop" || fail "no Exec=tabor"
grep -q '^Comment=.' "$desktop" || fail "no comment"

grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/tabor.svg" || fail "the icon is no SVG"

if command -v man >/dev/null; then
    warnings=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/tabor.1" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns: $warnings"
    page=$(MANWIDTH=80 man -l "$prefix/share/man/man1/tabor.1" 2>/dev/null)
    for words in "gnuplot" "PATH" "standard output" "EXIT STATUS"; do
        echo "$page" | grep -q "$words" || fail "the manual page does not say $words"
    done
else
    echo "man is missing; page not rendered"
fi
echo "PASS: install"
