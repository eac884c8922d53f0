#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velomar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs fuzz targets of a clang tree built with VELOMAR_FUZZ=ON.
#   fuzz/run.sh BUILD_DIR SECONDS [TARGET...]   (no TARGET: every target)
# Each target starts from a copy of its committed seeds, so the corpus in the
# repository stays small; a finding is kept under BUILD_DIR/fuzz/findings/.
# Prints one line per target and exits non-zero when any target found
# something.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "$1" && pwd)"
seconds="$2"
shift 2
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(table_file table_folder scene_queries scene_import bitrate_xml frame_xml setup_xml dvr_conversion camera_list plan_file plan_camera_list equipment price_list branding logo)
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen

failed=0
for t in "${targets[@]}"; do
    work="$build/fuzz/work/$t"
    findings="$build/fuzz/findings/$t"
    rm -rf "$work"
    mkdir -p "$work" "$findings"
    cp "$here/corpus/$t/"* "$work/"
    dict=()
    case "$t" in
        *_xml) dict=(-dict="$here/xml.dict") ;;
        plan_file|plan_camera_list) dict=(-dict="$here/plan_file.dict") ;;
    esac
    log="$build/fuzz/$t.log"
    "$build/fuzz/fuzz_$t" "$work" "${dict[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1
    rc=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    if [ $rc -eq 0 ]; then
        echo "fuzz $t: ${runs:-?} runs in ${seconds}s, no finding"
    else
        failed=1
        echo "fuzz $t: FOUND something after ${runs:-?} runs (exit $rc), see $log and $findings"
        grep -E "^(==[0-9]+==ERROR|SUMMARY|velomar fuzz|.*runtime error)" "$log" | head -5
    fi
done
exit $failed
