#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Shows that a change leaves velomar-calc's figures alone: runs two builds of
# velomar-calc with --format json over every fixture, the manual's sample
# plans and a set of option runs (auto recorders and switches, variants,
# prices, NTSC, an equipment list), then compares what each printed key by
# key. Keys that only one side has are listed as additions, not as changes.
#
#   tests/tools/calc-json-compare.sh OLD/velomar-calc NEW/velomar-calc [OUTDIR]
#
# Build the old one from a worktree of the commit to compare against:
#   git worktree add /tmp/old COMMIT && cmake --preset default -S /tmp/old \
#     && cmake --build /tmp/old/build --target velomar-calc velomar_data
set -euo pipefail
[ $# -ge 2 ] || { sed -n '5,16p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }
old=$(readlink -f "$1"); new=$(readlink -f "$2")
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${3:-$(mktemp -d "${TMPDIR:-/tmp}/calc-json.XXXXXX")}
fixtures=$root/tests/fixtures/cli

run_all() {
    local calc=$1 dir=$2
    rm -rf "$dir"; mkdir -p "$dir"
    # Each side gets empty user folders: no one's own prices or equipment.
    local home; home=$(mktemp -d "${TMPDIR:-/tmp}/calc-home.XXXXXX")
    run() {
        local name=$1; shift
        (cd "$home" && XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache HOME=$home \
            "$calc" "$@" --format json >"$dir/$name.json" 2>"$dir/$name.err" && rc=0 || rc=$?
            echo "exit $rc" >>"$dir/$name.err")
    }
    for f in "$fixtures"/*.velomar "$fixtures"/*.csv; do run "$(basename "$f")" "$f"; done
    for f in "$root"/manual/sample/*/*.velomar; do
        local lang; lang=$(basename "$(dirname "$f")")
        run "$lang-sample" "$f"
        run "$lang-sample-auto" "$f" --recorder auto --switch auto
        run "$lang-sample-variants" "$f" --variant "Fewer:fps=12" --variant "2bay:recorder=NVR 16ch 2-bay" \
            --variant "H265:encoding=H.265"
    done
    run site-auto "$fixtures/site.csv" --recorder auto --switch auto --prices "$fixtures/prices.csv"
    run site-variants "$fixtures/site.csv" --variant "Small:disk_tb=4,raid=none" --variant "Bays:bays=2" \
        --variant "Cheap:recorder=NVR 16ch 2-bay"
    run variants-prices "$fixtures/variants.velomar" --prices "$fixtures/prices.csv"
    run quote-prices "$fixtures/quote.velomar" --prices "$fixtures/prices.csv" --currency EUR
    run ntsc-options "$fixtures/ntsc.csv" --standard ntsc --disk 500GB --hours 12 --months 2
    run site-equipment "$fixtures/site.csv" --equipment "$fixtures/my-recorders.csv" --recorder auto
    rm -rf "$home"
}
run_all "$old" "$out/old"
run_all "$new" "$out/new"

python3 - "$out/old" "$out/new" <<'PY'
import json, os, re, sys
old, new = sys.argv[1], sys.argv[2]
def diff(a, b, path, changed, added):
    if isinstance(a, dict) and isinstance(b, dict):
        for k in b:
            if k not in a: added.append(path + '.' + k)
        for k in a:
            if k not in b: changed.append((path + '.' + k, a[k], '(gone)'))
            else: diff(a[k], b[k], path + '.' + k, changed, added)
    elif isinstance(a, list) and isinstance(b, list):
        if len(a) != len(b): changed.append((path, f'{len(a)} items', f'{len(b)} items'))
        for i, (x, y) in enumerate(zip(a, b)): diff(x, y, f'{path}[{i}]', changed, added)
    elif a != b:
        changed.append((path, a, b))
runs = same = 0; failed = False; additions = set()
for name in sorted(os.listdir(old)):
    if not name.endswith('.json'): continue
    runs += 1
    stem = name[:-5]
    eo, en = (open(os.path.join(d, stem + '.err')).read() for d in (old, new))
    to, tn = (open(os.path.join(d, name)).read() for d in (old, new))
    if eo != en:
        failed = True; print(f'{stem}: messages or exit code differ\n  old: {eo.strip()}\n  new: {en.strip()}')
    if not to.strip() and not tn.strip():
        same += eo == en; continue
    changed, added = [], []
    diff(json.loads(to), json.loads(tn), '', changed, added)
    additions.update(re.sub(r'\[\d+\]', '[]', a) for a in added)
    if changed:
        failed = True; print(f'{stem}: {len(changed)} figure(s) differ')
        for p, a, b in changed[:20]: print(f'  {p}: {a!r} -> {b!r}')
    elif eo == en:
        same += 1
print(f'{runs} runs, {same} with every figure and message the same')
for a in sorted(additions): print(f'  new key: {a}')
sys.exit(1 if failed else 0)
PY
