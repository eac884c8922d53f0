#!/usr/bin/env bash
# Builds the Debian package of Velomar into dist/ and checks it with lintian.
#
#   ./package.sh                              dist/velomar_<version>_<arch>.deb
#   DEB_BUILD_OPTIONS=nocheck ./package.sh    without the install tests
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

# ---- the source copy
version="$(dpkg-parsechangelog -S Version)"
arch="$(dpkg-architecture -qDEB_HOST_ARCH)"
stage="$root/build/deb"
source="$stage/velomar-$version"
rm -rf "$stage"
mkdir -p "$source"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard \
        | while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done \
        | tar --null -T - -cf - | tar -xf - -C "$source"
else
    tar --exclude='./build*' --exclude='./dist' --exclude='./.git' -cf - . | tar -xf - -C "$source"
fi

# ---- the build
# ccache, when there is one, makes a second package build quick; debhelper
# points HOME elsewhere, so the cache is named here.
if [ -d /usr/lib/ccache ] && command -v ccache >/dev/null 2>&1; then
    export PATH="/usr/lib/ccache:$PATH"
    export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}" CCACHE_BASEDIR="$stage"
fi
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$(nproc)"
(cd "$source" && dpkg-buildpackage -us -uc -b)

# ---- the result
changes="$stage/velomar_${version}_${arch}.changes"
mkdir -p dist
rm -f dist/velomar_* dist/velomar-dbgsym_*
cp "$stage"/velomar_"$version"_* "$stage"/velomar-dbgsym_"$version"_* dist/ 2>/dev/null || true
[ -f "dist/velomar_${version}_${arch}.deb" ] || { echo "no package was built" >&2; exit 1; }

echo "== lintian"
lintian --display-info "$changes"
echo "Built: dist/velomar_${version}_${arch}.deb"
