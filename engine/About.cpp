// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright: The Velomar developers
#include "engine/About.h"

#include "velomar_version.h"

namespace engine {

QString About::version()
{
    // QStringLiteral accepts only a string literal, so VELOMAR_VERSION from velomar_version.h has
    // to expand to one.
    return QStringLiteral(VELOMAR_VERSION);
}

unsigned int About::buildNumber()
{
    return VELOMAR_BUILD_NUMBER;
}

QString About::versionText(const QString& program)
{
    // Only the program name and version stay untranslated; every other line goes through tr in
    // About's context, and each line, the last one too, ends in a line feed.
    return program + QLatin1Char(' ') + version() + QLatin1Char('\n')
        + tr("Copyright (C) 2026 The Velomar developers") + QLatin1Char('\n')
        + tr("License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.")
        + QLatin1Char('\n') + tr("This is free software: you are free to change and redistribute it.")
        + QLatin1Char('\n') + tr("There is NO WARRANTY, to the extent permitted by law.") + QLatin1Char('\n');
}

QString About::manualFileName(int language)
{
    // Only 0, 1 and 8 have a manual; every other number, negative ones included, falls to the
    // default and gives the empty name.
    switch (language) {
    case 0:
        return QStringLiteral("Velomar User Manual.pdf");
    case 1:
        // Kept as UTF-8 text so the name is the same whatever the system's
        // code page is.
        return QString::fromUtf8("Velomar用户使用手册.pdf");
    case 8:
        return QString::fromUtf8("Velomar Руководство пользователя.pdf");
    default:
        return QString();
    }
}

QString About::licenceLine()
{
    return tr("Free software under the GNU GPL version 3 or later");
}

} // namespace engine
