#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velomar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds what is needed in the normal build tree and runs Velomar's
# benchmarks: start-up against a bare Qt window, one add in a large plan,
# the device list over 10,000 groups,
# the report, the catalogue, files the program did not write (a stray file
# among the tables, the fuzzers' deep XML), the command line. Prints each figure with its
# target and whether it is met; the exit code is 1 when a target is missed,
# 2 when a workload or the build failed. Options go to the benchmark:
# --runs N, --only startup,plan,list,report,catalogue,placement,inputs,cli
set -euo pipefail
cd "$(dirname "$0")"
if [ ! -f build/build.ninja ] && [ ! -f build/Makefile ]; then
    ./setup.sh
    mkdir -p build
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >build/configure.log 2>&1 \
        || { cat build/configure.log >&2; exit 2; }
fi
# The build's chatter is kept out of the figures; its errors are not.
if ! cmake --build build -j"$(nproc)" --target velomar_bench velomar-calc velomar_bench_read >build/bench-build.log 2>&1; then
    cat build/bench-build.log >&2
    echo "bench.sh: the build failed (log: build/bench-build.log)" >&2
    exit 2
fi
exec ./build/velomar_bench "$@"
