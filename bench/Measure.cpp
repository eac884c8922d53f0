// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/Measure.h"

#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <unistd.h>

namespace bench {

double processCpuMicros()
{
    timespec ts{};
    // The timespec starts zeroed, so a failed clock read yields 0.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    // Seconds and nanoseconds become microseconds: 2 s and 500000 ns give 2000500.
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

std::int64_t residentBytes()
{
    long long sizePages = 0;
    long long residentPages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        // /proc/self/statm gives total size, then resident size, both in pages; an unreadable file
        // gives 0.
        if (std::fscanf(f, "%lld %lld", &sizePages, &residentPages) != 2)
            residentPages = 0;
        std::fclose(f);
    }
    return static_cast<std::int64_t>(residentPages) * sysconf(_SC_PAGESIZE);
}

std::int64_t settledResidentBytes()
{
    malloc_trim(0);
    return residentBytes();
}

void report(const std::string& name, double value)
{
    std::printf("figure %s %.6f\n", name.c_str(), value);
    // Flushed now, because a probe may end through std::_Exit, which skips stdio buffers.
    std::fflush(stdout);
}

} // namespace bench
