#!/bin/sh
# SPDX-FileCopyrightText: 2027 the Tabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the two licence lines at the top of every C++ source and header,
# CMake file and shell script of the tree that lacks them, in its comment
# syntax (after a script's #! line); a file that has them is left as it
# is, so a second run changes nothing. With check it changes nothing and
# fails, naming every file without them.
#   spdx.sh [check]
set -eu

mode=${1:-add}
case "$mode" in add | check) ;; *) echo "usage: $0 [check]" >&2; exit 2 ;; esac
cd "$(dirname "$0")/.."
copyright="SPDX-FileCopyrightText: 2027 the Tabor developers"
licence="SPDX-License-Identifier: GPL-3.0-or-later"

# The files, tracked or new, each after the comment mark it takes.
sources() {
    git ls-files --cached --others --exclude-standard | while IFS= read -r file; do
        [ -f "$file" ] || continue
        case "$file" in
        tests/fuzz/corpus/*) ;;
        *.cpp | *.h) echo "// $file" ;;
        CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh) echo "# $file" ;;
        *) [ "$(head -c 2 "$file")" != "#!" ] || echo "# $file" ;;
        esac
    done
}

# Both lines among the first four (the #! line and a blank may come first).
licensed() {
    head -n 4 "$1" | grep -qxF "$2 $copyright" && head -n 4 "$1" | grep -qxF "$2 $licence"
}

missing=0
sources >"${TMPDIR:-/tmp}/spdx.$$"
trap 'rm -f "${TMPDIR:-/tmp}/spdx.$$" "${TMPDIR:-/tmp}/spdx.$$.new"' EXIT
while IFS= read -r line; do
    mark=${line%% *}
    file=${line#* }
    licensed "$file" "$mark" && continue
    if [ "$mode" = check ]; then
        echo "$file"
        missing=$((missing + 1))
        continue
    fi
    # A half of the pair that is there already goes, so that it is not twice.
    awk -v mark="$mark" -v copyright="$copyright" -v licence="$licence" '
        NR == 1 && /^#!/ { print; next }
        !done { print mark " " copyright; print mark " " licence; done = 1 }
        FNR <= 4 && ($0 == mark " " copyright || $0 == mark " " licence) { next }
        { print }
        END { if (!done) { print mark " " copyright; print mark " " licence } }
    ' "$file" >"${TMPDIR:-/tmp}/spdx.$$.new"
    # Written into the file itself, so that its mode stays.
    cat "${TMPDIR:-/tmp}/spdx.$$.new" >"$file"
done <"${TMPDIR:-/tmp}/spdx.$$"
if [ "$missing" -gt 0 ]; then
    echo "spdx.sh: FAILED: $missing files above lack the lines '$copyright' and '$licence'" >&2
    exit 1
fi
