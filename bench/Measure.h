// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small measuring helpers shared by the benchmark driver and its probes.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// CPU time (user + system, all threads) this process has used, in
// microseconds. CPU time rather than wall time: the figures must hold on a
// machine that is busy with other work.
double processCpuMicros();

// Resident set size of this process right now, in bytes.
std::int64_t residentBytes();

// Returns freed heap to the system first, so that two readings compare what
// is really kept alive rather than what the allocator happens to hold.
std::int64_t settledResidentBytes();

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// One figure a probe hands back to the driver: "figure <name> <value>" on
// standard output.
void report(const std::string& name, double value);

} // namespace bench
