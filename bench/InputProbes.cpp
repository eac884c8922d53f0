// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Probes over files the program did not write: a large stray file among the
// bitrate tables, and the deeply nested XML the fuzzers once found. Both
// used to be bounded by a clock inside the tests; here they are ratios
// against a baseline of the same run, so a busy machine cannot fail them and
// a slow one cannot hide a fault.

#include "bench/Measure.h"
#include "bench/Probes.h"
#include "engine/BitrateConfigReader.h"
#include "engine/BitrateTable.h"
#include "fuzz/FuzzTargets.h"
#include "toolkit/KestraGUIToolkit.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace bench {
namespace {

const QByteArray kHeader = "Resolution,30,25,20,15,10,5,1\n";
const QByteArray kRow1080 = "1080P,4096,4096,3072,2048,1536,1024,512\n";

QByteArray repeatedTo(const QByteArray& unit, int size)
{
    QByteArray bytes;
    bytes.reserve(size + unit.size());
    while (bytes.size() < size)
        bytes += unit;
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The kinds of stray file a user drops among the tables, as tst_user_files
// reads them for its answers; here for their cost. Names and bytes in the
// same order.
const char* const kStrayKinds[] = {"noise", "numbers", "rows", "blank", "commas"};

std::vector<QByteArray> strayFiles(int size)
{
    QRandomGenerator random(20261212);
    QByteArray noise(size, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    return {noise, "Resolution," + repeatedTo("30,", size), kHeader + repeatedTo(kRow1080, size),
            repeatedTo("\r\n", size), repeatedTo(",", size)};
}

// The sizes written, in KiB: none (the tables alone), those counted in
// instructions (small enough for callgrind) and those timed (the tests'
// 10 MB).
const int kStrayKiB[] = {0, 100, 1000, 1024, 10240};

// The folders of one size: one program folder a kind, each with the two
// real tables and the stray file beside them (none for size 0).
QStringList strayFolders(const QString& root, int kib)
{
    QStringList folders;
    for (const char* kind : kStrayKinds)
        folders << QDir(root).filePath(QStringLiteral("stray-%1/%2").arg(kib).arg(QLatin1String(kind)));
    return folders;
}

// Reads the tables of each folder as the editor does at start: the bitrate
// table and the configuration reader. Returns the encodings found, so the
// work cannot be left out.
int readTables(const QStringList& folders)
{
    int encodings = 0;
    for (const QString& folder : folders) {
        KestraGUIToolkit::SetTargetPath(folder);
        BitrateTable table;
        const BitrateConfigReader reader;
        encodings += table.ipcEncodingNames().size() + reader.ipcEncodingNames().size();
    }
    KestraGUIToolkit::SetTargetPath(QString());
    return encodings;
}

// The fuzz targets that once took minutes over deep nesting, and the input
// that showed it.
const char* const kNestingTargets[] = {"bitrate_xml", "frame_xml", "setup_xml"};

QByteArray readInput(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The found input of `target`, nested as found ("deep"), or the same bytes
// with every element closed at once ("flat": as many elements, side by
// side, the file just as long). "none" is no input: the probe's own cost.
QByteArray nestingInput(const char* target, const std::string& shape)
{
    const QByteArray deep = readInput(QStringLiteral(VELOMAR_SOURCE_DIR "/fuzz/regressions/%1/deep_nesting.xml")
                                          .arg(QLatin1String(target)));
    if (shape == "deep" || deep.isEmpty())
        return deep;
    const QByteArray open = "<a>", close = "</a>";
    const int first = deep.indexOf(open);
    const int last = deep.lastIndexOf(close);
    if (first < 0 || last < first)
        return QByteArray();
    const int levels = deep.count(open);
    return deep.left(first) + repeatedTo(open + close, levels * int(open.size() + close.size()))
        + deep.mid(last + close.size());
}

} // namespace

int probeStrayWrite(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString root = QString::fromLocal8Bit(argv[3]);
    for (const int kib : kStrayKiB) {
        const QStringList folders = strayFolders(root, kib);
        const auto files = strayFiles(kib * 1024);
        for (int i = 0; i < folders.size(); ++i) {
            const QDir folder(folders.at(i));
            bool ok = writeFile(folder.filePath(QStringLiteral("IPCBitrate/H.264.csv")), kHeader + kRow1080)
                && writeFile(folder.filePath(QStringLiteral("DVRBitrate/H.264.csv")), kHeader + kRow1080);
            if (kib > 0)
                ok = ok && writeFile(folder.filePath(QStringLiteral("IPCBitrate/recording.dat")), files.at(i));
            if (!ok) {
                std::fprintf(stderr, "could not write %s\n", qPrintable(folder.path()));
                return 1;
            }
        }
    }
    return 0;
}

int probeStrayRead(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 5)
        return 2;
    const QString root = QString::fromLocal8Bit(argv[3]);
    const int kib = std::atoi(argv[4]);
    // Each folder has H.264 and, with a stray file, "recording" too; both
    // are read by the table and by the reader.
    const int expected = 5 * (kib > 0 ? 4 : 2);
    const int found = readTables(strayFolders(root, kib));
    if (found != expected) {
        std::fprintf(stderr, "%d encodings read, %d expected\n", found, expected);
        return 1;
    }
    return 0;
}

int probeStrayTimed(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString root = QString::fromLocal8Bit(argv[3]);
    // The two sizes take turns, so both see the machine alike.
    std::map<int, std::vector<double>> times;
    for (int round = 0; round < 7; ++round) {
        for (const int kib : {1024, 10240}) {
            const double t0 = processCpuMicros();
            if (readTables(strayFolders(root, kib)) != 20)
                return 1;
            times[kib].push_back(processCpuMicros() - t0);
        }
    }
    report("stray_us_1", median(times[1024]));
    report("stray_us_10", median(times[10240]));
    return 0;
}

int probeNesting(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const std::string shape = argv[3];
    if (shape == "none")
        return 0;
    for (const char* name : kNestingTargets) {
        const velomar_fuzz::Target* target = velomar_fuzz::findTarget(QString::fromLatin1(name));
        const QByteArray input = nestingInput(name, shape);
        if (!target || input.isEmpty()) {
            std::fprintf(stderr, "no %s input for %s\n", shape.c_str(), name);
            return 1;
        }
        target->body(input);
    }
    return 0;
}

int probeNestingTimed(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::map<std::string, std::vector<double>> times;
    std::map<std::string, std::vector<std::pair<const velomar_fuzz::Target*, QByteArray>>> inputs;
    for (const std::string shape : {"deep", "flat"}) {
        for (const char* name : kNestingTargets) {
            const velomar_fuzz::Target* target = velomar_fuzz::findTarget(QString::fromLatin1(name));
            const QByteArray input = nestingInput(name, shape);
            if (!target || input.isEmpty())
                return 1;
            inputs[shape].push_back({target, input});
        }
    }
    for (int round = 0; round < 9; ++round) {
        for (const std::string shape : {"deep", "flat"}) {
            const double t0 = processCpuMicros();
            for (const auto& replay : inputs[shape])
                replay.first->body(replay.second);
            times[shape].push_back(processCpuMicros() - t0);
        }
    }
    report("nesting_us_deep", median(times["deep"]));
    report("nesting_us_flat", median(times["flat"]));
    return 0;
}

} // namespace bench
