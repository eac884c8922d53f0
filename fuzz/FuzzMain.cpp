// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer driver: built once per target with VELOMAR_FUZZ_TARGET naming
// the body to run (see FuzzTargets.h).
#include "fuzz/FuzzTargets.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
const velomar_fuzz::Target* g_target = nullptr;

// Qt's warnings about odd files would drown libFuzzer's own output.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_target = velomar_fuzz::findTarget(QStringLiteral(VELOMAR_FUZZ_TARGET));
    if (!g_target) {
        std::fprintf(stderr, "unknown fuzz target %s\n", VELOMAR_FUZZ_TARGET);
        std::abort();
    }
    qInstallMessageHandler(quietMessages);
    // The application object lives as long as the process: the fuzzer never
    // returns from its loop normally. It gets an argument list of its own so
    // Qt cannot take libFuzzer's flags away.
    static int appArgc = 1;
    static char appName[] = "velomar_fuzz";
    static char* appArgv[] = {appName, nullptr};
    // A logo is read where the program always has a GUI application (the
    // window, --export-report): an SVG's text asks for the font database,
    // which Qt refuses without one. The other readers run on Qt Core alone.
    if (QLatin1String(VELOMAR_FUZZ_TARGET) == QLatin1String("logo")
        || QLatin1String(VELOMAR_FUZZ_TARGET) == QLatin1String("branding"))
        new QGuiApplication(appArgc, appArgv);
    else
        new QCoreApplication(appArgc, appArgv);
    velomar_fuzz::workFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_target->body(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
