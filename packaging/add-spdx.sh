#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velomar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Puts the licence and copyright lines at the top of every source file,
# script and CMake file of the tree, in the file's own comment syntax:
#
#   // SPDX-FileCopyrightText: 2026 The Velomar developers
#   // SPDX-License-Identifier: GPL-3.0-or-later
#
# (with "#" for shell, Python, make and CMake files, after a "#!" line, which
# stays first). Running it again changes nothing: a file that already names
# its licence near the top is left alone.
#
#   packaging/add-spdx.sh [TREE]           add the lines where they are missing
#   packaging/add-spdx.sh --check [TREE]   list the files without them; exit 1
#                                          when there is one
#
# TREE is the repository root (default: the one this script is in). In a git
# work tree the files git tracks or would track are looked at, otherwise
# every file outside build folders. Data, translations, fuzz seeds, images,
# style sheets, manual pages and the licence text are not source files and
# are skipped; the project carries no third-party code.
set -euo pipefail

readonly COPYRIGHT="SPDX-FileCopyrightText: 2026 The Velomar developers"
readonly LICENSE_ID="SPDX-License-Identifier: GPL-3.0-or-later"

check=0
root=""
for arg in "$@"; do
    case "$arg" in
    --check) check=1 ;;
    -h | --help) sed -n '2,21p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "add-spdx.sh: unknown option $arg" >&2; exit 2 ;;
    *) [ -z "$root" ] || { echo "add-spdx.sh: one tree only" >&2; exit 2; }; root="$arg" ;;
    esac
done
[ -n "$root" ] || root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

list_files() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1 && [ "$(git rev-parse --show-toplevel)" = "$PWD" ]; then
        git ls-files -z --cached --others --exclude-standard
    else
        find . -path ./.git -prune -o -path './build*' -prune -o -path ./dist -prune -o -type f -print0 \
            | sed -z 's|^\./||'
    fi
}

# The comment prefix of a file that gets the lines, nothing for one that
# does not.
comment_of() {
    local f="$1"
    case "$f" in
    data/* | */corpus/* | */regressions/* | translations/*.ts | */generated/*) return ;;
    esac
    [ "$f" = debian/rules ] && { echo "#"; return; }
    case "${f##*/}" in
    *.cpp | *.h | *.h.in) echo "//" ;;
    *.sh | *.py | *.cmake | CMakeLists.txt) echo "#" ;;
    *.*) ;;
    *)
        # A script without an extension (.ci/run): known by its "#!" line.
        if [ -f "$f" ] && head -c 2 "$f" | grep -q '^#!'; then
            echo "#"
        fi
        ;;
    esac
}

# Whether the file already names its licence within its first lines.
has_lines() {
    head -n 5 "$1" | grep -q 'SPDX-License-Identifier:'
}

add_lines() {
    local f="$1" c="$2" tmp
    tmp="$(mktemp "$f.spdx.XXXXXX")"
    {
        local rest_from=1
        if head -n 1 "$f" | grep -q '^#!'; then
            head -n 1 "$f"
            rest_from=2
        fi
        printf '%s %s\n%s %s\n' "$c" "$COPYRIGHT" "$c" "$LICENSE_ID"
        # A blank line between the lines and what follows, unless one is
        # already there or the file ends here.
        local next
        next="$(sed -n "${rest_from}p" "$f")"
        if [ -n "$next" ]; then
            echo
        fi
        tail -n +"$rest_from" "$f"
    } >"$tmp"
    # Keep the file's mode (scripts stay executable).
    chmod --reference="$f" "$tmp"
    mv "$tmp" "$f"
}

missing=0
changed=0
while IFS= read -r -d '' f; do
    [ -f "$f" ] || continue
    c="$(comment_of "$f")"
    [ -n "$c" ] || continue
    has_lines "$f" && continue
    if [ "$check" = 1 ]; then
        echo "$f: no SPDX-License-Identifier line at the top"
        missing=$((missing + 1))
    else
        add_lines "$f" "$c"
        changed=$((changed + 1))
    fi
done < <(list_files)

if [ "$check" = 1 ]; then
    if [ "$missing" -gt 0 ]; then
        echo "Files without the licence lines: $missing (packaging/add-spdx.sh adds them)" >&2
        exit 1
    fi
    echo "Every source file names its licence."
else
    echo "Files that got the licence lines: $changed"
fi
