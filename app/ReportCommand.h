// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace apt {

// `Velomar --export-report PLAN OUT.pdf`: writes the report of a plan file,
// the same report the window's Export writes, without a window and without
// meeting a running copy of the program.
class ReportCommand
{
    Q_DECLARE_TR_FUNCTIONS(ReportCommand)
public:
    static constexpr const char* kOption = "--export-report";
    static constexpr const char* kVersionOption = "--version";

    // Whether the command line asks for a report or for the version.
    static bool requested(int argc, char** argv);
    // Makes its own application object (on the offscreen platform unless
    // QT_QPA_PLATFORM names one), reads the configured language as the
    // window does, and writes the report. 0 when it was written; 1, with
    // the reason on standard error and no file written, otherwise. With
    // --version it prints the version and licence in that language instead.
    static int run(int& argc, char** argv);
    // The work itself, for the program's arguments as the application
    // object leaves them (the program first). `message` gets what to say
    // on failure.
    static int exportReport(const QStringList& arguments, QString* message);
};

} // namespace apt
