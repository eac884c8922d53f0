#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Refreshes the user manual's pictures, manual/images/<lang>/*.png, from the
# real program:
#
#   manual/screenshots.sh            en, zh and ru
#   manual/screenshots.sh zh ru      only these
#   BUILD=dir manual/screenshots.sh  another build tree (default: build/)
#   SHOTS=dir manual/screenshots.sh  into dir/<lang>/ instead, with the
#                                    review pictures (the whole window on
#                                    each Storage System page and Compare,
#                                    the Add Variant dialog) beside them;
#                                    the manual's own pictures stay as they are
#
# For each language the program runs from a folder of its own, a copy of
# the build tree's whose Setup.xml names the language, so it starts exactly
# as an installer's would in that language. velomar_manual_shots opens
# manual/sample/site-<lang>.velomar and saves the window in each state the
# manual shows; the report's first page comes from `Velomar --export-report`
# through pdftoppm. Runs on the offscreen platform: no display is needed.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${BUILD:-$root/build}" && pwd)
languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=(en zh ru)

for tool in pdftoppm; do
    command -v "$tool" >/dev/null || { echo "screenshots.sh: $tool is missing (setup.sh installs it)" >&2; exit 1; }
done
cmake --build "$build" --target Velomar velomar_manual_shots Lustrel velomar_png velomar_data velomar_translations >/dev/null

scratch=$(mktemp -d "${TMPDIR:-/tmp}/velomar-shots.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# A 1920 × 1080 screen: the window takes its usual 1366 × 768 and menus
# open where they open on a desktop.
printf '{"screens": [{"name": "shots", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "dpr": 1}]}' \
    >"$scratch/screen.json"
export QT_QPA_PLATFORM="offscreen:configfile=$scratch/screen.json" QT_LOGGING_RULES="qt.qpa.*=false"
# The program's own settings (the report's last folder) stay out of the user's.
export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache"
export XDG_RUNTIME_DIR="$scratch/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"

for lang in "${languages[@]}"; do
    case "$lang" in
    en) number=0 ;;
    zh) number=1 ;;
    ru) number=8 ;;
    *) echo "screenshots.sh: unknown language '$lang' (en, zh or ru)" >&2; exit 2 ;;
    esac
    # The one plan in the language's folder; its file name is the window's title.
    plans=("$root/manual/sample/$lang"/*.velomar)
    plan="${plans[0]}"
    out="$root/manual/images/$lang"
    review=()
    if [ -n "${SHOTS:-}" ]; then
        mkdir -p "$SHOTS/$lang"
        out=$(cd "$SHOTS/$lang" && pwd)
        review=(--review)
    fi
    [ ${#plans[@]} -eq 1 ] && [ -f "$plan" ] || { echo "screenshots.sh: manual/sample/$lang/ needs one plan" >&2; exit 1; }

    # The program's folder for this language: the build tree's data,
    # translations and plug-ins, its own Setup.xml and its own copy of the
    # programs (they find their data beside themselves).
    tree="$scratch/$lang"
    mkdir -p "$tree"
    for entry in "$build"/*; do
        name=$(basename "$entry")
        case "$name" in
        Setup.xml | Velomar | CMakeFiles | Testing | tests | *.pdf) ;;
        *) ln -s "$entry" "$tree/$name" ;;
        esac
    done
    sed "/<Translator>/,/<\/Translator>/s|<Value>[^<]*</Value>|<Value>$number</Value>|" "$build/Setup.xml" >"$tree/Setup.xml"
    grep -q "<Value>$number</Value>" "$tree/Setup.xml" || { echo "screenshots.sh: no Translator in Setup.xml" >&2; exit 1; }
    cp "$build/Velomar" "$build/tests/manualshots/velomar_manual_shots" "$tree/"

    mkdir -p "$out"
    rm -f "$out"/*.png
    (cd "$scratch" && "$tree/velomar_manual_shots" "$plan" "$out" ${review[@]+"${review[@]}"})

    "$tree/Velomar" --export-report "$plan" "$scratch/report-$lang.pdf"
    pdftoppm -f 1 -l 1 -r 110 -png -singlefile "$scratch/report-$lang.pdf" "$out/report-page"
    echo "$out/report-page.png"
done
