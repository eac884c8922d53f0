#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Velomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the messages of the program that the troubleshooting chapter of a
# language (manual/LANG/12*.md) does not show yet, one a line with its
# context; exits 1 while any is missing.
#
#   manual/check-troubleshooting.sh zh        (en, zh or ru; BUILD=dir for another build tree)
#
# The rule is the one tst_manual checks: the texts come from
# translations/velomar_LANG.ts, each placeholder (%1, %n) may stand for any
# short text, lines may wrap, and ** and ` are ignored.
set -eu
[ $# -eq 1 ] || { echo "usage: $0 en|zh|ru" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
out=$(cmake --build "$build" --target tst_manual 2>&1) || { echo "$out" >&2; exit 2; }
exec "$build/tests/tst_manual" -missing "$1"
