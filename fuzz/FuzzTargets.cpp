// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/FuzzTargets.h"

#include "toolkit/KestraGUIToolkit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace velomar_fuzz {

// Built once, on first call, as a function-local static. findTarget hands out pointers into this
// list, and they stay valid because nothing changes the list afterwards.
const QList<Target>& targets()
{
    static const QList<Target> list = {
        {"table_file", tableFile},
        {"table_folder", tableFolder},
        {"scene_queries", sceneQueries},
        {"scene_import", sceneImport},
        {"bitrate_xml", bitrateXml},
        {"frame_xml", frameXml},
        {"setup_xml", setupXml},
        {"dvr_conversion", dvrConversion},
        {"camera_list", cameraList},
        {"plan_file", planFile},
        {"plan_camera_list", planCameraList},
        {"equipment", equipment},
        {"price_list", priceList},
        {"branding", brandingSettings},
        {"logo", brandingLogo},
    };
    return list;
}

const Target* findTarget(const QString& name)
{
    // An exact, case-sensitive match on the name; if two entries shared a name, the first one
    // listed would win.
    for (const Target& target : targets()) {
        if (name == QLatin1String(target.name))
            return &target;
    }
    // LLVMFuzzerInitialize aborts on this result, so a driver built with an unknown target name
    // stops before running any input.
    return nullptr;
}

QString workFolder()
{
    // The XXXXXX becomes a unique suffix, so each process gets its own folder; being static, it is
    // made on the first call and removed by its destructor when the process ends normally.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/velomar-fuzz-XXXXXX"));
    return folder.path();
}

QString writeWorkFile(const QString& relative, const QByteArray& bytes)
{
    const QString path = workFolder() + QLatin1Char('/') + relative;
    // Makes any missing parent folders, e.g. frame_xml/IPCBitrate/ for
    // "frame_xml/IPCBitrate/H.264.csv".
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Truncate keeps a shorter input from inheriting the tail of the last one; if the open fails,
    // the path is still returned.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

void expect(bool ok, const char* what)
{
    if (ok)
        return;
    std::fprintf(stderr, "velomar fuzz: expectation failed: %s\n", what);
    // abort rather than exit, so libFuzzer records the input as a crash and saves it.
    std::abort();
}

QString useAppFolder(const QString& name)
{
    const QString folder = workFolder() + QLatin1Char('/') + name;
    QDir().mkpath(folder);
    KestraGUIToolkit::SetTargetPath(folder);
    // What the program writes goes to the user's folder, in either layout;
    // a fuzzer must never reach the real one.
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder + QStringLiteral("/home")));
    return folder;
}

} // namespace velomar_fuzz
