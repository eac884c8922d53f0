// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright: The Velomar developers
#pragma once
#include <QCoreApplication>
#include <QString>

namespace engine {

// What both programs say about themselves: version, copyright and licence,
// in the language of the installed translator.
class About
{
    Q_DECLARE_TR_FUNCTIONS(About)
public:
    // The version from project(VERSION), e.g. "3.0.0".
    static QString version();
    // yyyymmdd of the source's date, 0 when the build did not know it.
    static unsigned int buildNumber();
    // "program 3.0.0" and the copyright and licence lines, for --version
    // (the form help2man reads), ending in a newline.
    static QString versionText(const QString& program);
    // The licence in one short line, for the about dialog.
    static QString licenceLine();
    // The file name of the user manual of a language (Setup.xml's
    // Translator: 0, 1, 8), empty for a language without one. The build
    // writes the manuals under these names; the about menu and
    // velomar-calc --help look for them.
    static QString manualFileName(int language);
};

} // namespace engine
