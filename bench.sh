#!/usr/bin/env bash
# Builds what is needed in the normal build tree and runs Velomar's
# benchmarks: start-up against a bare Qt window, one add in a large plan,
# the report, the catalogue. Prints each figure with its target and whether
# it is met; the exit code is 1 when a target is missed, 2 when a workload
# failed. Options go to the benchmark: --runs N, --only startup,plan,report,catalogue
set -euo pipefail
cd "$(dirname "$0")"
if [ ! -f build/build.ninja ] && [ ! -f build/Makefile ]; then
    ./setup.sh
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build -j"$(nproc)" --target velomar_bench >/dev/null
exec ./build/velomar_bench "$@"
