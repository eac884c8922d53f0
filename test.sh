#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless through ctest.
#
#   ./test.sh                        the normal build and test suite (quick)
#   ./test.sh --all                  also the sanitizer tree build-asan/ (clang,
#   VELOMAR_WITH_FUZZ=1 ./test.sh    AddressSanitizer and UndefinedBehaviorSanitizer):
#                                    its whole test suite, and a short run of
#                                    every fuzz target on its seed corpus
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

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
if [ "$all" = 0 ]; then
    cd build
    exec ctest --output-on-failure -j"$jobs"
fi

failed=()
(cd build && ctest --output-on-failure -j"$jobs") || failed+=("normal test suite")

echo "== sanitizer build (build-asan)"
CC=clang-14 CXX=clang++-14 cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELOMAR_SANITIZE=ON -DVELOMAR_FUZZ=ON >/dev/null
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
