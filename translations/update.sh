#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Velomar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Refreshes the translation sources from the program's texts.
#
#   translations/update.sh                 keep texts that left the code (marked vanished)
#   translations/update.sh -no-obsolete    drop them
#
# Any argument is handed on to lupdate. Paths stay relative and line numbers
# are left out, so a refresh only shows up in a diff when a text changes.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)

if [ -n "${LUPDATE:-}" ]; then
    :
elif [ -x /usr/lib/qt6/bin/lupdate ]; then
    LUPDATE=/usr/lib/qt6/bin/lupdate
elif command -v lupdate6 >/dev/null 2>&1; then
    LUPDATE=lupdate6
else
    LUPDATE=lupdate
fi
case "$("$LUPDATE" -version 2>&1)" in
    *" 6."*) ;;
    *) echo "update.sh: $LUPDATE is not Qt 6's lupdate (set LUPDATE=...)" >&2; exit 1 ;;
esac

cd "$root"
# The include paths let lupdate see the class declarations (and their
# namespaces) that the sources include relative to the repository root, so
# each text gets the context tr() uses at run time.
"$LUPDATE" -silent -locations none -no-ui-lines -I . -I skin/include "$@" \
    app catalogue cli document engine planning report results zodiz \
    -ts translations/velomar_en.ts translations/velomar_zh.ts translations/velomar_ru.ts

# English is the source language: its texts are shown as they are, so every
# message counts as done with an empty translation.
sed -i 's|<translation type="unfinished"></translation>|<translation></translation>|' translations/velomar_en.ts

for ts in translations/velomar_en.ts translations/velomar_zh.ts translations/velomar_ru.ts; do
    total=$(grep -c '<message' "$ts" || true)
    open=$(grep -c 'type="unfinished"' "$ts" || true)
    gone=$(grep -c 'type="vanished"\|type="obsolete"' "$ts" || true)
    echo "$ts: $total messages, $open unfinished, $gone vanished"
done
