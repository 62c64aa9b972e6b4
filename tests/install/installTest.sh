#!/bin/sh
# SPDX-FileCopyrightText: 2027 the Tabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks what a desktop
# gets: the program, its menu entry, its icon, its AppStream metadata, its
# translation and its manual page; then builds the Debian package and
# checks its control fields, its files and what lintian says of it.
#   installTest.sh BUILD_DIR VERSION
set -u
build=$1
version=$2
id=io.github.tabor.tabor
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*"; exit 1; }
need() { command -v "$1" >/dev/null || fail "$1 is missing (sh tools/build.sh test installs it)"; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
installed="bin/tabor share/applications/$id.desktop share/icons/hicolor/scalable/apps/$id.svg
           share/metainfo/$id.metainfo.xml share/tabor/translations/tabor_de.qm share/man/man1/tabor.1.gz
           share/doc/tabor/copyright share/doc/tabor/changelog.gz"
for file in $installed; do
    [ -s "$prefix/$file" ] || fail "$file was not installed"
done
[ -x "$prefix/bin/tabor" ] || fail "bin/tabor is not executable"

desktop=$prefix/share/applications/$id.desktop
need desktop-file-validate
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
grep -qx 'Name=Tabor' "$desktop" || fail "no Name=Tabor"
grep -qx 'Exec=tabor' "$desktop" || fail "no Exec=tabor"
grep -qx "Icon=$id" "$desktop" || fail "the entry does not name the icon $id"
grep -q '^Comment=.' "$desktop" || fail "no comment"

grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the icon is no SVG"

# Not even a pedantic hint is let through.
need appstreamcli
metainfo=$prefix/share/metainfo/$id.metainfo.xml
report=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1) || fail "appstreamcli: $report"
echo "$report" | grep -q '^[EWIP]:' && fail "appstreamcli: $report"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo is not about $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo launches no entry"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

need man
warnings=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/tabor.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns: $warnings"
page=$(MANWIDTH=80 man -l "$prefix/share/man/man1/tabor.1.gz" 2>/dev/null)
for words in "gnuplot" "PATH" "standard output" "EXIT STATUS"; do
    echo "$page" | grep -q "$words" || fail "the manual page does not say $words"
done

# The package, built where nothing else looks.
need cpack
need dpkg-deb
need lintian
cpack -G DEB -B "$work/package" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.log")"
deb=$work/package/tabor_${version}_$(dpkg --print-architecture).deb
[ -s "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/package")"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = tabor ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = math ] || fail "Section: $(field Section)"
field Maintainer | grep -q '^[^<]\+ <[^@ ]\+@[^> ]\+>$' || fail "Maintainer: $(field Maintainer)"
field Description | head -1 | grep -q gnuplot || fail "the synopsis does not say gnuplot"
[ "$(field Description | wc -l)" -gt 3 ] || fail "no long description"
depends=$(field Depends)
for wanted in 'gnuplot-x11 | gnuplot-qt | gnuplot' libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6 libc6; do
    echo "$depends" | grep -qF "$wanted" || fail "Depends lacks $wanted: $depends"
done
dpkg-deb --contents "$deb" | awk '{ print $1 " " $6 }' >"$work/contents"
for file in $installed; do
    grep -q "^-.* \./usr/$file\$" "$work/contents" || fail "the package lacks /usr/$file"
done
grep -qx -- '-rwxr-xr-x ./usr/bin/tabor' "$work/contents" || fail "/usr/bin/tabor is not executable"
if grep -v ' \./usr/\(bin\|share\)/' "$work/contents" | grep -qv ' \./\(usr/\)\?$'; then
    fail "files outside /usr/bin and /usr/share: $(cat "$work/contents")"
fi
report=$(lintian --no-tag-display-limit "$deb" 2>&1 | grep -v 'running with root privileges')
echo "$report" | grep -q '^E:' && fail "lintian: $report"
echo "lintian: ${report:-no tags}"
echo "PASS: install"
