#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velomar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds, and runs every test headless through ctest.
#
#   ./test.sh          the normal tree build/ and its test suite
#   ./test.sh --all    also the sanitizer tree build-asan/ (clang with
#                      AddressSanitizer and UndefinedBehaviorSanitizer): a short
#                      run of every fuzz target on its seeds, then its whole
#                      test suite. VELOMAR_WITH_FUZZ=1 in the environment does
#                      the same as --all.
#
# Exits non-zero on any failure; the last line is a ctest summary.
set -euo pipefail
cd "$(dirname "$0")"

all="${VELOMAR_WITH_FUZZ:-0}"
for arg in "$@"; do
    case "$arg" in
    --all) all=1 ;;
    *) echo "usage: $0 [--all]" >&2; exit 2 ;;
    esac
done
# setup.sh brings clang and libFuzzer only when they are needed.
export VELOMAR_WITH_FUZZ="$all"
./setup.sh

jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen
# Objects are cached by their paths below this folder, so another clone of
# the project (CI's, a second work tree) builds from the same cache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

cmake --preset default >/dev/null
cmake --build build -j"$jobs"
if [ "$all" = 0 ]; then
    cd build
    exec ctest --output-on-failure -j"$jobs"
fi

failed=()
(cd build && ctest --output-on-failure -j"$jobs") || failed+=("normal test suite")

echo "== sanitizer build (build-asan)"
cmake --preset asan >/dev/null
cmake --build build-asan -j"$jobs"

# Any report stops the program (UBSan halts on the first one, ASan aborts),
# so a test cannot pass over a finding. Only third-party leaks are suppressed.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
if [ -x /usr/lib/llvm-14/bin/llvm-symbolizer ]; then
    export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
fi

echo "== fuzz targets, a few seconds each"
fuzz/run.sh build-asan "${VELOMAR_FUZZ_SECONDS:-5}" || failed+=("fuzz targets")

if [ ${#failed[@]} -gt 0 ]; then
    echo "FAILED before the sanitizer test suite: ${failed[*]}"
fi
echo "== sanitizer test suite"
(cd build-asan && ctest --output-on-failure -j"$jobs") || failed+=("sanitizer test suite")
[ ${#failed[@]} -eq 0 ]
