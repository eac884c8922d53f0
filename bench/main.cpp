// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// velomar_bench: Velomar's performance figures against their targets.
//
// Each workload runs in a child process of this same program (so the build
// tree's Setup.xml, data, translations and skin plug-in are beside it), one
// after the other, headless. Every figure is a ratio of two measurements
// taken in the same run, so it says something on any machine.
//
//   velomar_bench [--runs N] [--only startup,plan,list,report,catalogue,placement,inputs,cli]
//
// Start-up is counted in instructions as well as timed: perf's counter where
// the processor offers it, valgrind's callgrind otherwise.
//
// Exit code: 0 all targets met, 1 a target missed, 2 a workload failed.

#include "bench/Measure.h"
#include "bench/Probes.h"
#include "engine/CameraList.h"
#include "engine/Equipment.h"
#include "engine/Quote.h"

#include <QtGlobal>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Child
{
    bool ok = false;
    double cpuMs = 0.0;            // user + system
    double peakMiB = 0.0;          // maximum resident set size
    std::map<std::string, double> figures;
    std::string output;            // what it printed
};

std::string g_self;
std::string g_log;
std::string g_folder;

// Runs `args` (the program first) and collects what the kernel accounted
// to that one child, plus the figures it printed.
Child runCommand(const std::vector<std::string>& args)
{
    const std::string& name = args.front();
    Child child;
    int out[2];
    if (pipe(out) != 0)
        return child;
    const pid_t pid = fork();
    if (pid < 0)
        return child;
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        const int log = open(g_log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0)
            dup2(log, STDERR_FILENO);
        std::vector<char*> argv;
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n > 0)
            text.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(out[0]);

    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    child.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    child.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
                  + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    child.peakMiB = usage.ru_maxrss / 1024.0;   // KiB on Linux

    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string tag, key;
        double value = 0.0;
        if (fields >> tag >> key >> value && tag == "figure")
            child.figures[key] = value;
    }
    child.output = text;
    if (!child.ok)
        std::fprintf(stderr, "%s failed (status %d); its messages are in %s\n", name.c_str(), status,
                     g_log.c_str());
    return child;
}

// Runs this program as `--probe name`.
Child runProbe(const std::string& name)
{
    return runCommand({g_self, "--probe", name});
}

struct Row
{
    std::string figure;
    std::string measured;
    std::string target;
    int met = -1;   // -1: no target
};

std::vector<Row> g_rows;
bool g_failed = false;

std::string format(const char* pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

void addRow(const std::string& figure, const std::string& measured, const std::string& target = std::string(),
            int met = -1)
{
    g_rows.push_back({figure, measured, target, met});
}

std::string cpuModel()
{
    std::ifstream info("/proc/cpuinfo");
    std::string line;
    while (std::getline(info, line)) {
        if (line.rfind("model name", 0) == 0) {
            const auto colon = line.find(':');
            return colon == std::string::npos ? line : line.substr(colon + 2);
        }
    }
    return "unknown CPU";
}

// ------------------------------------------------------------------ the four benchmarks

// An executable on the PATH, or empty.
std::string onPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::string();
}

// The first number on the first line of `path` that starts with `prefix`
// (prefix empty: the first line), or NAN.
double numberAfter(const std::string& path, const std::string& prefix)
{
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind(prefix, 0) != 0)
            continue;
        const std::string rest = line.substr(prefix.size());
        char* end = nullptr;
        const double value = std::strtod(rest.c_str(), &end);
        return end != rest.c_str() ? value : NAN;
    }
    return NAN;
}

// The instructions a probe runs in user space, from its start to its exit,
// and the tool that counted them. Unlike CPU time the count hardly moves from
// run to run (by well under 0.1 %), so it shows a change of a few per cent.
// perf reads the processor's counter; where the counter is not available
// (virtual machines, containers) valgrind's callgrind counts instead, some
// fifty times slower.
struct Count
{
    double instructions = NAN;
    std::string tool;
};

Count countInstructions(const std::string& probe, const std::vector<std::string>& arguments = {})
{
    static const std::string perf = onPath("perf");
    static const std::string valgrind = onPath("valgrind");
    static bool perfWorks = !perf.empty();
    Count count;
    std::string name = probe;
    for (const std::string& argument : arguments)
        name += "-" + argument.substr(argument.rfind('/') + 1);
    const std::string out = g_folder + "/count-" + name + ".txt";
    auto command = [&](std::vector<std::string> tool) {
        for (const std::string& part : {g_self, std::string("--probe"), probe})
            tool.push_back(part);
        tool.insert(tool.end(), arguments.begin(), arguments.end());
        return tool;
    };
    if (perfWorks) {
        const Child c = runCommand(command({perf, "stat", "-x,", "-e", "instructions:u", "-o", out, "--"}));
        // "<not supported>" where the counter is missing: no number.
        count.instructions = c.ok ? numberAfter(out, "") : NAN;
        if (!std::isnan(count.instructions)) {
            count.tool = "perf";
            return count;
        }
        perfWorks = false;
    }
    if (!valgrind.empty()) {
        const Child c = runCommand(command({valgrind, "--tool=callgrind", "--callgrind-out-file=" + out}));
        count.instructions = c.ok ? numberAfter(out, "summary:") : NAN;
        count.tool = "callgrind";
    }
    return count;
}

void benchStartUp(int runs)
{
    // One untimed start each, so both read their files from the page cache.
    runProbe("startup");
    runProbe("bare");

    // CPU time: the two take turns, and who goes first alternates, so drift
    // on the machine falls on both alike; each pair gives one ratio.
    const int pairs = std::max(runs, 30);
    std::vector<double> velomarCpu, bareCpu, pairRatios, velomarPeak, barePeak;
    for (int i = 0; i < pairs; ++i) {
        double pair[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            const bool velomar = (i + k) % 2 == 0;
            const Child c = runProbe(velomar ? "startup" : "bare");
            if (!c.ok) {
                g_failed = true;
                return;
            }
            pair[velomar ? 0 : 1] = c.cpuMs;
            (velomar ? velomarCpu : bareCpu).push_back(c.cpuMs);
            (velomar ? velomarPeak : barePeak).push_back(c.peakMiB);
        }
        pairRatios.push_back(pair[0] / pair[1]);
    }

    const Count velomar = countInstructions("startup");
    const Count bare = countInstructions("bare");
    if (!std::isnan(velomar.instructions) && !std::isnan(bare.instructions)) {
        const double ratio = velomar.instructions / bare.instructions;
        addRow("Start-up instructions, Velomar / bare Qt window", format("%.2f x", ratio), "<= 2.0 x", ratio <= 2.0);
        addRow("    Velomar / bare window (" + velomar.tool + ")",
               format("%.1f", velomar.instructions / 1e6) + format(" / %.1f M", bare.instructions / 1e6));
    } else {
        addRow("Start-up instructions, Velomar / bare Qt window", "not counted", "<= 2.0 x");
        addRow("    neither perf's counter nor valgrind is available", "");
    }

    const double ratio = bench::median(pairRatios);
    addRow("Start-up CPU time, Velomar / bare Qt window", format("%.2f x", ratio), "<= 2.0 x", ratio <= 2.0);
    addRow("    median of " + std::to_string(pairs) + " pairs' ratios; medians",
           format("%.0f", bench::median(velomarCpu)) + format(" / %.0f ms", bench::median(bareCpu)));
    const double vp = bench::median(velomarPeak), bp = bench::median(barePeak);
    addRow("Start-up peak memory, Velomar - bare", format("%+.1f MiB", vp - bp), "<= +40 MiB", vp - bp <= 40.0);
    addRow("    Velomar / bare window", format("%.1f", vp) + format(" / %.1f MiB", bp));
}

void benchPlan()
{
    const Child c = runProbe("plan");
    if (!c.ok) {
        g_failed = true;
        return;
    }
    auto f = [&c](const std::string& key) { return c.figures.count(key) ? c.figures.at(key) : NAN; };
    const double ratioTop = f("plan_add_us_1000") / f("plan_add_us_10");
    const double ratioEnd = f("plan_add_us_1000_end") / f("plan_add_us_10_end");
    addRow("One add at 1,000 groups / at 10, list at its top", format("%.2f x", ratioTop), "<= 2 x", ratioTop <= 2.0);
    addRow("One add at 1,000 groups / at 10, list at its end", format("%.2f x", ratioEnd), "<= 2 x", ratioEnd <= 2.0);
    for (const char* n : {"10", "100", "1000"}) {
        const std::string key = n;
        addRow("    one add at " + key + " groups, top / end",
               format("%.2f", f("plan_add_us_" + key) / 1000.0) + format(" / %.2f ms", f("plan_add_us_" + key + "_end") / 1000.0));
    }
    const double perGroup = f("plan_rss_bytes_per_group") / 1024.0;
    addRow("Memory per group (resident, 10 -> 1,000)", format("%.1f KiB", perGroup), "<= 64 KiB", perGroup <= 64.0);
    addRow("    of it on the heap", format("%.1f KiB", f("plan_heap_bytes_per_group") / 1024.0));
    addRow("    once every card has been scrolled to", format("%.1f KiB", f("plan_rss_bytes_per_group_seen") / 1024.0));
}

void benchList()
{
    const Child c = runProbe("list");
    if (!c.ok) {
        g_failed = true;
        return;
    }
    auto f = [&c](const std::string& key) { return c.figures.count(key) ? c.figures.at(key) : NAN; };
    const double perGroup = f("list_rss_bytes_per_group_scrolled") / 1024.0;
    addRow("Memory per group, 10,000 groups scrolled top to end", format("%.1f KiB", perGroup), "<= 16 KiB",
           perGroup <= 16.0);
    addRow("    of it on the heap", format("%.1f KiB", f("list_heap_bytes_per_group_scrolled") / 1024.0));
    const double open = f("list_open_us_10000") / f("list_open_us_1000");
    addRow("Opening a plan of 10,000 groups / of 1,000", format("%.2f x", open), "<= 12 x", open <= 12.0);
    addRow("    10 / 1,000 / 10,000 groups",
           format("%.1f", f("list_open_us_10") / 1000.0) + format(" / %.1f", f("list_open_us_1000") / 1000.0)
               + format(" / %.1f ms", f("list_open_us_10000") / 1000.0));
    const double undo = f("list_undo_clear_us_10000") / f("list_undo_clear_us_1000");
    addRow("Undo of Clear at 10,000 groups / at 1,000", format("%.2f x", undo), "<= 12 x", undo <= 12.0);
    addRow("    10 / 1,000 / 10,000 groups",
           format("%.1f", f("list_undo_clear_us_10") / 1000.0)
               + format(" / %.1f", f("list_undo_clear_us_1000") / 1000.0)
               + format(" / %.1f ms", f("list_undo_clear_us_10000") / 1000.0));
    const double update = f("list_update_us_10000") / f("list_update_us_10");
    addRow("One Update at 10,000 groups / at 10", format("%.2f x", update), "<= 2 x", update <= 2.0);
    addRow("    10 / 1,000 / 10,000 groups",
           format("%.2f", f("list_update_us_10") / 1000.0) + format(" / %.2f", f("list_update_us_1000") / 1000.0)
               + format(" / %.2f ms", f("list_update_us_10000") / 1000.0));
}

void benchReport()
{
    const Child c = runProbe("report");
    if (!c.ok) {
        g_failed = true;
        return;
    }
    auto f = [&c](const char* key) { return c.figures.count(key) ? c.figures.at(key) : NAN; };
    const double small = f("report_ms_10"), large = f("report_ms_1000");
    const double ratio = large / small;
    addRow("Report of 1,000 groups / of 10 groups", format("%.1f x", ratio), "<= 150 x", ratio <= 150.0);
    addRow("    10 / 1,000 groups", format("%.0f", small) + format(" / %.0f ms", large));
}

void benchCatalogue()
{
    const Child c = runProbe("catalogue");
    if (!c.ok) {
        g_failed = true;
        return;
    }
    auto f = [&c](const char* key) { return c.figures.count(key) ? c.figures.at(key) : NAN; };
    const double floor = f("catalogue_floor_us");
    const double construct = f("catalogue_construct_us");
    const double lookups = f("catalogue_lookups_us");
    addRow("Catalogue + 10,000 lookups / reading the data", format("%.0f x", (construct + lookups) / floor),
           "(none)");
    addRow("    editor's catalogue objects", format("%.2f ms", construct / 1000.0));
    addRow("    10,000 lookupBitrate calls", format("%.2f ms", lookups / 1000.0));
    addRow(format("    reading the %.0f data files", f("catalogue_files")) + format(" (%.0f bytes)", f("catalogue_bytes")),
           format("%.3f ms", floor / 1000.0));
}

void benchPlacement()
{
    const Child c = runProbe("placement");
    if (!c.ok) {
        g_failed = true;
        return;
    }
    auto f = [&c](const char* key) { return c.figures.count(key) ? c.figures.at(key) : NAN; };
    const double ratio = f("placement_us_10000") / f("placement_us_1000");
    addRow("Placement on recorders, 10,000 groups / 1,000", format("%.2f x", ratio), "<= 12 x", ratio <= 12.0);
    addRow("    automatic choice, 10,000 / 1,000 groups",
           format("%.1f", f("placement_us_10000") / 1000.0) + format(" / %.2f ms", f("placement_us_1000") / 1000.0));
    addRow("    recorders placed", format("%.0f", f("placement_recorders_10000"))
                                      + format(" / %.0f", f("placement_recorders_1000")));
}

// What a workload adds to its probe's own cost, counted: the instructions
// of `probe` with `work`, less those of the same probe with `none`. NAN
// when it could not be counted.
double addedInstructions(const std::string& probe, const std::vector<std::string>& work,
                         const std::vector<std::string>& none, std::string* tool)
{
    const Count with = countInstructions(probe, work);
    const Count without = countInstructions(probe, none);
    *tool = with.tool;
    return with.instructions - without.instructions;
}

// Files the program did not write. A stray file among the bitrate tables
// must cost in proportion to its size: ten times the bytes, at most twelve
// times the work (a reader that went back over what it read would show a
// hundred). The XML the fuzzers found nested tens of thousands of levels
// deep must cost no more than the same bytes unnested; before the readers
// gave up on it at 256 levels it took minutes. Counted in instructions where
// perf or valgrind can, which hardly moves from run to run; timed as well.
void benchInputs()
{
    const std::string root = g_folder + "/inputs";
    if (!runCommand({g_self, "--probe", "stray-write", root}).ok) {
        g_failed = true;
        return;
    }
    std::string tool;
    // Counted on 1000 KiB and 100 KiB: callgrind would take minutes over
    // the 10 MiB the tests read. A reader that goes back over what it read
    // shows at this size as well.
    const double large = addedInstructions("stray-read", {root, "1000"}, {root, "0"}, &tool);
    const double small = addedInstructions("stray-read", {root, "100"}, {root, "0"}, &tool);
    if (!std::isnan(large) && !std::isnan(small) && small > 0) {
        const double ratio = large / small;
        addRow("Stray file among the tables, 1000 / 100 KiB, instructions", format("%.2f x", ratio), "<= 12 x",
               ratio <= 12.0);
        addRow("    1000 / 100 KiB of each of 5 kinds (" + tool + ")",
               format("%.1f", large / 1e6) + format(" / %.1f M", small / 1e6));
    } else {
        addRow("Stray file among the tables, 1000 / 100 KiB, instructions", "not counted", "<= 12 x");
    }
    const Child timed = runCommand({g_self, "--probe", "stray-timed", root});
    if (!timed.ok) {
        g_failed = true;
        return;
    }
    auto f = [](const Child& c, const std::string& key) { return c.figures.count(key) ? c.figures.at(key) : NAN; };
    const double strayRatio = f(timed, "stray_us_10") / f(timed, "stray_us_1");
    addRow("Stray file among the tables, 10 / 1 MiB, CPU time", format("%.2f x", strayRatio), "<= 12 x",
           strayRatio <= 12.0);
    addRow("    10 / 1 MiB of each of 5 kinds, median of 7",
           format("%.0f", f(timed, "stray_us_10") / 1000.0) + format(" / %.0f ms", f(timed, "stray_us_1") / 1000.0));

    const double deep = addedInstructions("nesting", {"deep"}, {"none"}, &tool);
    const double flat = addedInstructions("nesting", {"flat"}, {"none"}, &tool);
    if (!std::isnan(deep) && !std::isnan(flat) && flat > 0) {
        const double ratio = deep / flat;
        addRow("Found deep XML nesting / the same bytes unnested, instructions", format("%.2f x", ratio), "<= 2 x",
               ratio <= 2.0);
        addRow("    deep / flat, 3 readers (" + tool + ")", format("%.1f", deep / 1e6) + format(" / %.1f M", flat / 1e6));
    } else {
        addRow("Found deep XML nesting / the same bytes unnested, instructions", "not counted", "<= 2 x");
    }
    const Child nesting = runProbe("nesting-timed");
    if (!nesting.ok) {
        g_failed = true;
        return;
    }
    const double nestingRatio = f(nesting, "nesting_us_deep") / f(nesting, "nesting_us_flat");
    addRow("Found deep XML nesting / the same bytes unnested, CPU time", format("%.2f x", nestingRatio), "<= 2 x",
           nestingRatio <= 2.0);
    addRow("    deep / flat, 3 readers, median of 9",
           format("%.2f", f(nesting, "nesting_us_deep") / 1000.0)
               + format(" / %.2f ms", f(nesting, "nesting_us_flat") / 1000.0));
}

// A camera list of `groups` groups as installers keep them: IPC and DVR,
// both codecs, a spread of resolutions, frame rates, complexities and uses,
// half the rates typed and half left for the recommendation.
std::string writeList(int groups)
{
    static const char* const ipcResolutions[] = {"1080P", "4MP", "720P", "8MP", "3MP"};
    // Resolutions both tables know: the recommendation reads the cameras'.
    static const char* const dvrResolutions[] = {"D1", "720P"};
    static const char* const rates[] = {"25", "15", "20", "12", "10", "6"};
    QVector<engine::PlanGroup> list;
    list.reserve(groups);
    for (int i = 0; i < groups; ++i) {
        engine::PlanGroup g;
        g.name = QStringLiteral("Camera %1").arg(i + 1);
        g.type = i % 7 == 3 ? QStringLiteral("DVR") : QStringLiteral("IPC");
        g.count = 1 + i % 16;
        g.encoding = i % 2 ? QStringLiteral("H.265") : QStringLiteral("H.264");
        g.resolution = QString::fromLatin1(g.type == QLatin1String("DVR") ? dvrResolutions[i % 2] : ipcResolutions[i % 5]);
        g.frameRate = QString::fromLatin1(rates[i % 6]);
        g.complexity = static_cast<engine::Complexity>(i % 3);
        g.bitrateTyped = i % 2 == 1;
        g.bitrateKbps = g.bitrateTyped ? 512 + (i % 40) * 128 : 0;
        g.usage = static_cast<engine::Usage>(1 + i % 3);
        list.append(g);
    }
    const std::string path = g_folder + "/list-" + std::to_string(groups) + ".csv";
    const QByteArray bytes = engine::writeCameraList(list);
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
    return path;
}

// A price for every model of the catalogue beside velomar-calc and every
// disk size, as a user's list that prices everything would be.
std::string writePrices(const std::string& folder)
{
    const engine::EquipmentReadResult read =
        engine::readEquipmentFile(QString::fromStdString(folder + "Equipment.csv"));
    engine::PriceList prices;
    double price = 100.0;
    for (const engine::RecorderModel& r : read.equipment.recorders)
        prices.set({engine::BomItem::Recorder, r.model, price += 37.5});
    for (const engine::SwitchModel& s : read.equipment.switches)
        prices.set({engine::BomItem::Switch, s.model, price += 12.25});
    for (int tb = engine::kMinDiskTB; tb <= engine::kMaxDiskTB; ++tb)
        prices.set({engine::BomItem::Disk, QString::number(tb), 20.0 + 9.5 * tb});
    const std::string path = g_folder + "/prices.csv";
    const QByteArray bytes = engine::writePriceList(prices);
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
    return path;
}

// A price list of `count` lines a user adds to a quote ("other" items).
std::string writeOtherPrices(int count)
{
    engine::PriceList prices;
    prices.entries.reserve(count);
    for (int i = 0; i < count; ++i)
        prices.entries.append({engine::BomItem::Other, QStringLiteral("Line item %1").arg(i), 1.0 + i % 100});
    const std::string path = g_folder + "/prices-" + std::to_string(count) + ".csv";
    const QByteArray bytes = engine::writePriceList(prices);
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
    return path;
}

void benchCli(int runs)
{
    const std::string folder = g_self.substr(0, g_self.rfind('/') + 1);
    const std::string calc = folder + "velomar-calc";
    const std::string bare = folder + "velomar_bench_read";
    const std::string list10 = writeList(10);
    const std::string list1000 = writeList(1000);
    const std::string list10000 = writeList(10000);

    // The same turns as the start-up: untimed once each, then alternating.
    auto measure = [runs](const std::vector<std::string>& a, const std::vector<std::string>& b, double& medianA,
                          double& medianB) {
        runCommand(a);
        runCommand(b);
        std::vector<double> timesA, timesB;
        for (int i = 0; i < runs; ++i) {
            for (int k = 0; k < 2; ++k) {
                const bool first = (i + k) % 2 == 0;
                const Child c = runCommand(first ? a : b);
                if (!c.ok || c.output.empty()) {
                    g_failed = true;
                    return false;
                }
                (first ? timesA : timesB).push_back(c.cpuMs);
            }
        }
        medianA = bench::median(timesA);
        medianB = bench::median(timesB);
        return true;
    };

    double calcMs = 0, bareMs = 0;
    if (!measure({calc, list10}, {bare, list10}, calcMs, bareMs))
        return;
    const double ratio = calcMs / bareMs;
    addRow("velomar-calc on 10 groups / bare Qt Core read", format("%.2f x", ratio), "<= 3 x", ratio <= 3.0);
    addRow("    velomar-calc / bare read, median of " + std::to_string(runs),
           format("%.1f", calcMs) + format(" / %.1f ms", bareMs));

    double largeMs = 0, smallMs = 0;
    if (!measure({calc, list10000}, {calc, list1000}, largeMs, smallMs))
        return;
    const double scale = largeMs / smallMs;
    addRow("velomar-calc on 10,000 groups / on 1,000", format("%.2f x", scale), "<= 12 x", scale <= 12.0);
    addRow("    10,000 / 1,000 groups, median of " + std::to_string(runs),
           format("%.0f", largeMs) + format(" / %.0f ms", smallMs));

    double autoMs = 0, plainMs = 0;
    if (!measure({calc, "--recorder", "auto", list1000}, {calc, list1000}, autoMs, plainMs))
        return;
    const double autoRatio = autoMs / plainMs;
    addRow("velomar-calc --recorder auto on 1,000 groups / without", format("%.2f x", autoRatio), "<= 3 x",
           autoRatio <= 3.0);
    addRow("    with / without, median of " + std::to_string(runs),
           format("%.0f", autoMs) + format(" / %.0f ms", plainMs));

    // The recorders, the PoE switches and the priced bill of materials
    // together, against the plain figures of the same list.
    const std::string prices = writePrices(folder);
    double quoteMs = 0, bareListMs = 0;
    if (!measure({calc, "--recorder", "auto", "--switch", "auto", "--prices", prices, list1000}, {calc, list1000},
                 quoteMs, bareListMs))
        return;
    const double quoteRatio = quoteMs / bareListMs;
    addRow("velomar-calc --recorder auto --switch auto --prices on 1,000 groups / without", format("%.2f x", quoteRatio),
           "<= 3 x", quoteRatio <= 3.0);
    addRow("    with / without, median of " + std::to_string(runs),
           format("%.0f", quoteMs) + format(" / %.0f ms", bareListMs));

    // A plan file beside six variants: each a copy of the plan with its
    // changes, its rates recommended again where they followed the
    // tables, and all of its figures. The plan alone reads no bitrate
    // table; with variants they are read once for all of them.
    const std::string plan1000 = g_folder + "/plan-1000.velomar";
    if (!runCommand({calc, "--save", plan1000, list1000}).ok) {
        g_failed = true;
        return;
    }
    double variantsMs = 0, planMs = 0;
    if (!measure({calc, "--variant", "H265:encoding=H.265", "--variant", "Slow:fps=12", "--variant",
                  "Fortnight:retention_days=14", "--variant", "Motion:recording=event,event_share=25", "--variant",
                  "Sharp:complexity=high,groups=1;2;3", "--variant", "R6:raid=6,disk_tb=16", plan1000},
                 {calc, plan1000}, variantsMs, planMs))
        return;
    const double variantsRatio = variantsMs / planMs;
    addRow("velomar-calc with six --variant on a plan of 1,000 groups / the plan alone", format("%.2f x", variantsRatio),
           "<= 8 x", variantsRatio <= 8.0);
    addRow("    with / without, median of " + std::to_string(runs),
           format("%.0f", variantsMs) + format(" / %.0f ms", planMs));

    // Each price is checked against the others as it is read and merged:
    // ten times the prices may cost ten times the time, as ten times the
    // groups do, not the hundred times of a search a price.
    const std::string prices10000 = writeOtherPrices(10000);
    const std::string prices1000 = writeOtherPrices(1000);
    double manyMs = 0, fewMs = 0;
    if (!measure({calc, "--prices", prices10000, list10}, {calc, "--prices", prices1000, list10}, manyMs, fewMs))
        return;
    const double pricesRatio = manyMs / fewMs;
    addRow("velomar-calc --prices of 10,000 prices / of 1,000", format("%.2f x", pricesRatio), "<= 12 x",
           pricesRatio <= 12.0);
    addRow("    10,000 / 1,000 prices, median of " + std::to_string(runs),
           format("%.1f", manyMs) + format(" / %.1f ms", fewMs));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--probe") == 0) {
        const std::string probe = argv[2];
        if (probe == "startup")
            return bench::probeStartUp(argc, argv);
        if (probe == "bare")
            return bench::probeBareWindow(argc, argv);
        if (probe == "plan")
            return bench::probePlan(argc, argv);
        if (probe == "list")
            return bench::probeList(argc, argv);
        if (probe == "report")
            return bench::probeReport(argc, argv);
        if (probe == "catalogue")
            return bench::probeCatalogue(argc, argv);
        if (probe == "placement")
            return bench::probePlacement(argc, argv);
        if (probe == "shots")
            return bench::probeShots(argc, argv);
        if (probe == "stray-write")
            return bench::probeStrayWrite(argc, argv);
        if (probe == "stray-read")
            return bench::probeStrayRead(argc, argv);
        if (probe == "stray-timed")
            return bench::probeStrayTimed(argc, argv);
        if (probe == "nesting")
            return bench::probeNesting(argc, argv);
        if (probe == "nesting-timed")
            return bench::probeNestingTimed(argc, argv);
        std::fprintf(stderr, "unknown probe %s\n", probe.c_str());
        return 2;
    }

    int runs = 10;
    std::set<std::string> only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--only" && i + 1 < argc) {
            std::stringstream list(argv[++i]);
            std::string name;
            while (std::getline(list, name, ','))
                only.insert(name);
        } else {
            std::fprintf(stderr, "usage: %s [--runs N] [--only startup,plan,list,report,catalogue,placement,inputs,cli]\n", argv[0]);
            return 2;
        }
    }
    auto wanted = [&only](const char* name) { return only.empty() || only.count(name); };

    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return 2;
    self[length] = '\0';
    g_self = self;

    // A private temp folder: the single-instance guard lives there, so a
    // Velomar running on this desktop and the benchmark do not meet. The
    // desktop is one 1920 x 1080 screen, large enough for the screen check.
    char scratch[] = "/tmp/velomar-bench.XXXXXX";
    if (!mkdtemp(scratch))
        return 2;
    const std::string folder = scratch;
    g_folder = folder;
    const std::string screens = folder + "/screens.json";
    std::ofstream(screens) << R"({"screens":[{"name":"bench","x":0,"y":0,"width":1920,"height":1080,)"
                              R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})";
    g_log = folder + "/probes.log";
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).c_str(), 1);
    setenv("TMPDIR", folder.c_str(), 1);

    std::printf("Velomar benchmarks on %ld CPUs, %s, Qt %s\n", sysconf(_SC_NPROCESSORS_ONLN), cpuModel().c_str(),
                qVersion());
    std::fflush(stdout);

    if (wanted("startup"))
        benchStartUp(runs);
    if (wanted("plan"))
        benchPlan();
    if (wanted("list"))
        benchList();
    if (wanted("report"))
        benchReport();
    if (wanted("catalogue"))
        benchCatalogue();
    if (wanted("placement"))
        benchPlacement();
    if (wanted("inputs"))
        benchInputs();
    if (wanted("cli"))
        benchCli(runs);

    std::size_t width = 0;
    for (const Row& row : g_rows)
        width = std::max(width, row.figure.size());
    std::printf("\n%-*s  %-18s  %-10s  %s\n", static_cast<int>(width), "figure", "measured", "target", "met");
    bool missed = false;
    for (const Row& row : g_rows) {
        const char* met = row.met < 0 ? "" : row.met ? "yes" : "NO";
        missed = missed || row.met == 0;
        std::printf("%-*s  %-18s  %-10s  %s\n", static_cast<int>(width), row.figure.c_str(), row.measured.c_str(),
                    row.target.c_str(), met);
    }

    if (g_failed) {
        std::printf("\nA workload failed; see %s\n", g_log.c_str());
        return 2;
    }
    // The folder is kept when something failed, for its log.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return missed ? 1 : 0;
}
