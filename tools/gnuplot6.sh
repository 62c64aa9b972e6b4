#!/bin/sh
# SPDX-FileCopyrightText: 2027 the Tabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes gnuplot 6.0 runnable beside the system's 5.4, so that the tests can
# run against both: a minimal Debian 13 root with gnuplot in it, kept under
# /var/cache/tabor (TABOR_GNUPLOT6_ROOT) and reused while it works, and a
# wrapper script `gnuplot` beside it that runs that gnuplot in the caller's
# folder. Needs root. Prints the wrapper's path; fails loudly when the root
# cannot be made.
#
# The wrapper mounts nothing that outlives it: each run binds /tmp and the
# caller's folder in a mount namespace of its own, so that no mount is left
# behind by a second run, a killed run or CI, and removing the root never
# reaches into the real /tmp.
set -eu

root=${TABOR_GNUPLOT6_ROOT:-/var/cache/tabor/gnuplot6-trixie}
wrapper=$root-bin/gnuplot

fail() {
    echo "gnuplot6.sh: $*" >&2
    exit 1
}

# Removes folder $1, but never through a mount into the rest of the system.
remove() {
    ! grep -q " $1[/ ]" /proc/mounts || fail "something is still mounted under $1"
    rm -rf "$1"
}

[ "$(id -u)" -eq 0 ] || fail "making the Debian 13 root needs root"
mkdir -p "$(dirname "$root")"

# One maker at a time; a second one waits and then finds the root made.
exec 9>"$root.lock"
flock 9

if ! (cd / && chroot "$root" /usr/bin/gnuplot --version 2>/dev/null) | grep -q '^gnuplot 6\.'; then
    command -v debootstrap >/dev/null || fail "debootstrap is missing (sh tools/build.sh test installs it)"
    # Debian's archive as apt-get reaches it here: the first source whose
    # path ends in /debian (the security archive and others' do not).
    mirror=${TABOR_DEBIAN_MIRROR:-$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
        /etc/apt/sources.list.d/*.sources 2>/dev/null |
        sed -n 's/^deb \(\[[^]]*\] \)\{0,1\}\([^ ]*\) .*/\2/p; s/^URIs:[[:space:]]*//p' | tr ' ' '\n' |
        grep -m1 '/debian/\{0,1\}$' || true)}
    [ -n "$mirror" ] || fail "no Debian archive in /etc/apt/sources.list*; set TABOR_DEBIAN_MIRROR"

    # Made beside the kept root, which it replaces only once gnuplot runs
    # in it; a half-made one from an interrupted run is made anew.
    new=$root.new
    remove "$new"
    echo "Making gnuplot 6.0's Debian 13 root in $root from $mirror" >&2
    # debootstrap leaves the alternatives of some dependencies unresolved
    # (dconf-service's session bus) and so fails to configure what needs
    # them; apt-get resolves them once the base system is there. Both run
    # in a mount namespace of their own, so that what they mount (/proc,
    # /sys) goes with them even when they are killed.
    unshare --mount debootstrap --variant=minbase --include=gnuplot-x11,fonts-dejavu-core trixie "$new" \
        "$mirror" >&2 || [ -x "$new/usr/bin/apt-get" ] ||
        fail "debootstrap could not make the Debian 13 root from $mirror (log: $new/debootstrap/debootstrap.log)"
    DEBIAN_FRONTEND=noninteractive unshare --mount chroot "$new" \
        apt-get install -f -y -qq --no-install-recommends >&2 || fail "apt-get install -f failed in the Debian 13 root"
    chroot "$new" apt-get clean
    (cd / && chroot "$new" /usr/bin/gnuplot --version) | grep -q '^gnuplot 6\.' ||
        fail "gnuplot 6 does not run in the Debian 13 root $new"
    remove "$root"
    mv "$new" "$root"
fi

# $1: the root; $2: the caller's folder; the rest: gnuplot's arguments.
# Every program by its full name, for a caller whose PATH has none.
mkdir -p "$(dirname "$wrapper")"
cat >"$wrapper.new" <<'EOF'
#!/bin/sh
# gnuplot 6.0 of Debian 13 from its own root, with /tmp and the caller's
# folder bound into it for this run only.
exec @UNSHARE@ --mount /bin/sh -c '
    root=$1 here=$2
    shift 2
    @MOUNT@ --bind /tmp "$root/tmp" || exit 127
    case $here in
    / | /tmp | /tmp/*) ;;
    *) @MKDIR@ -p "$root$here" && @MOUNT@ --bind "$here" "$root$here" || exit 127 ;;
    esac
    exec @CHROOT@ "$root" /bin/sh -c '\''cd "$1"; shift; exec /usr/bin/gnuplot "$@"'\'' sh "$here" "$@"
' sh @ROOT@ "$PWD" "$@"
EOF
sed -i -e "s|@ROOT@|$root|" -e "s|@UNSHARE@|$(command -v unshare)|" -e "s|@MOUNT@|$(command -v mount)|g" \
    -e "s|@MKDIR@|$(command -v mkdir)|" -e "s|@CHROOT@|$(command -v chroot)|" "$wrapper.new"
chmod 755 "$wrapper.new"
mv "$wrapper.new" "$wrapper"
(cd /tmp && PATH= "$wrapper" --version) | grep -q '^gnuplot 6\.' || fail "the wrapper $wrapper does not run gnuplot 6"
echo "$wrapper"
