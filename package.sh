#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velomar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package of Velomar into dist/ and checks it with lintian.
#
#   ./package.sh                              dist/velomar_<version>_<arch>.deb
#   DEB_BUILD_OPTIONS=nocheck ./package.sh    without the install tests
#   ./package.sh --check-reproducible         builds the package of the last
#       commit twice, in two folders of different names and depths, without
#       ccache, and compares the two packages and every file in them byte for
#       byte; exits non-zero naming the files that differ
#
# Installs what the package build needs first; like setup.sh it is idempotent
# and leaves apt alone when everything is present. The package is built from
# a copy of the source tree under build/deb/ (the files git tracks or would
# track, so uncommitted changes are included), which keeps the work tree free
# of debhelper's files. Exits non-zero when the build fails or lintian reports
# an error.
set -euo pipefail
cd "$(dirname "$0")"
root="$PWD"

reproducible=0
for arg in "$@"; do
    case "$arg" in
    --check-reproducible) reproducible=1 ;;
    *) echo "usage: $0 [--check-reproducible]" >&2; exit 2 ;;
    esac
done

# ---- what the build needs
./setup.sh

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "Missing packages and not root: run '$*' and try again." >&2
        exit 1
    fi
}

apt_updated=0
install_packages() {
    [ $# -gt 0 ] || return 0
    echo "Installing: $*"
    export DEBIAN_FRONTEND=noninteractive
    if [ "$apt_updated" = 0 ]; then
        as_root apt-get update -qq
        apt_updated=1
    fi
    as_root apt-get install -y -qq --no-install-recommends "$@"
}

TOOLS=(build-essential debhelper dpkg-dev lintian desktop-file-utils appstream help2man shared-mime-info)
missing=()
for p in "${TOOLS[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
install_packages "${missing[@]}"

# Whatever debian/control names beyond that: the first of each set of
# alternatives, without version or profile qualifiers.
unmet="$(dpkg-checkbuilddeps 2>&1 | sed -n 's/.*Unmet build dependencies: //p' || true)"
if [ -n "$unmet" ]; then
    # shellcheck disable=SC2046
    install_packages $(echo "$unmet" | sed -e 's/([^)]*)//g' -e 's/<[^>]*>//g' -e 's/\[[^]]*\]//g' \
        | tr '|' '\n' | awk '{ print $1 }' | tr '\n' ' ')
fi
dpkg-checkbuilddeps

# ---- the source copy and the build
version="$(dpkg-parsechangelog -S Version)"
arch="$(dpkg-architecture -qDEB_HOST_ARCH)"
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$(nproc)"

# Copies the source into $1/velomar-$version: the files git tracks or would
# track (uncommitted changes included), or with $2 = commit the last commit
# alone.
copy_source() {
    local source="$1/velomar-$version"
    rm -rf "$1"
    mkdir -p "$source"
    if [ "${2:-}" = commit ]; then
        git archive --format=tar HEAD | tar -xf - -C "$source"
    elif git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z --cached --others --exclude-standard \
            | while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done \
            | tar --null -T - -cf - | tar -xf - -C "$source"
    else
        tar --exclude='./build*' --exclude='./dist' --exclude='./.git' -cf - . | tar -xf - -C "$source"
    fi
}

# dpkg-buildpackage sets SOURCE_DATE_EPOCH from debian/changelog and, through
# dpkg-buildflags, maps the build folder out of debug information and
# __FILE__; debhelper strips what archives and PNGs record of the build.
build_in() {
    (cd "$1/velomar-$version" && dpkg-buildpackage -us -uc -b)
}

if [ "$reproducible" = 1 ]; then
    git rev-parse --verify -q HEAD >/dev/null || { echo "--check-reproducible needs a git commit" >&2; exit 2; }
    # A cache hit would hand the second build the first one's objects.
    export CCACHE_DISABLE=1
    # The install tests add nothing to the comparison and double the time.
    export DEB_BUILD_OPTIONS="$DEB_BUILD_OPTIONS nocheck"
    first="$root/build/repro-a"
    second="$root/build/repro-b/a/folder/of/another/depth"
    rm -rf "$root/build/repro-b"
    for stage in "$first" "$second"; do
        echo "== building $(git rev-parse --short HEAD) in $stage"
        copy_source "$stage" commit
        build_in "$stage"
    done

    echo "== comparing"
    differ=0
    for deb in "$first"/*.deb; do
        name="$(basename "$deb")"
        other="$second/$name"
        [ -f "$other" ] || { echo "only in the first build: $name"; differ=1; continue; }
        # Unpacked beside the packages under a name the *.deb globs miss.
        unpacked="x-${name%.deb}"
        rm -rf "$first/$unpacked" "$second/$unpacked"
        dpkg-deb -R "$deb" "$first/$unpacked"
        dpkg-deb -R "$other" "$second/$unpacked"
        # Every file of the package, binaries and data alike; a symbolic link
        # (the debug package's doc folder points into another package) is
        # compared as a link, not followed.
        if ! diff -r --brief --no-dereference "$first/$unpacked" "$second/$unpacked"; then
            differ=1
        fi
        if cmp -s "$deb" "$other"; then
            echo "identical: $name"
        else
            echo "differs: $name"
            differ=1
        fi
    done
    for deb in "$second"/*.deb; do
        [ -f "$first/$(basename "$deb")" ] || { echo "only in the second build: $(basename "$deb")"; differ=1; }
    done
    if [ "$differ" = 0 ]; then
        echo "Reproducible: both builds of $(git rev-parse --short HEAD) gave the same packages, byte for byte."
    else
        echo "NOT reproducible: see the differences above (diffoscope shows them in detail)." >&2
    fi
    exit "$differ"
fi

stage="$root/build/deb"
copy_source "$stage"

# ccache, when there is one, makes a second package build quick; debhelper
# points HOME elsewhere, so the cache is named here.
if [ -d /usr/lib/ccache ] && command -v ccache >/dev/null 2>&1; then
    export PATH="/usr/lib/ccache:$PATH"
    export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}" CCACHE_BASEDIR="$stage"
fi
build_in "$stage"

# ---- the result
changes="$stage/velomar_${version}_${arch}.changes"
mkdir -p dist
rm -f dist/velomar_* dist/velomar-dbgsym_*
cp "$stage"/velomar_"$version"_* "$stage"/velomar-dbgsym_"$version"_* dist/ 2>/dev/null || true
[ -f "dist/velomar_${version}_${arch}.deb" ] || { echo "no package was built" >&2; exit 1; }

echo "== lintian"
lintian --display-info "$changes"
echo "Built: dist/velomar_${version}_${arch}.deb"
