// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/CFile.h"

#include <QFile>
#include <QResource>

namespace KestraGUIToolkit {

QString CFile::ReadAll(const QString& path)
{
    // A resource is read from the resource tree itself: opening it as a
    // file goes through the file engines for the same bytes.
    if (path.startsWith(QLatin1Char(':'))) {
        const QResource resource(path);
        if (!resource.isValid())
            return QString();
        return QString::fromUtf8(resource.uncompressedData());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString CFile::ReadAll(const QStringList& names, const QString& folder)
{
    QString base = folder;
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    QString text;
    for (const QString& name : names)
        text += ReadAll(base + name);
    return text;
}

} // namespace KestraGUIToolkit
