// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/SceneImport.h"

#include "engine/BitrateConfigReader.h"
#include "toolkit/KestraGUIToolkit.h"
#include "toolkit/SafeWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace engine {

bool replaceFileWith(const QString& source, const QString& destination, QString* error)
{
    auto failed = [&](const QString& file, const QString& reason) {
        if (error)
            *error = QCoreApplication::translate("engine::SceneImport", "%1: cannot be written: %2")
                         .arg(file, reason);
        return false;
    };
    // Only regular files: a device or a pipe named in a scene list would
    // never end. A scene list and its pictures are small enough to be read
    // whole, so the copy goes through the one atomic writer.
    if (!QFileInfo(source).isFile())
        return false;
    QString why;
    if (!KestraGUIToolkit::CopyFileAtomically(source, destination, &why))
        return failed(destination, why);
    return true;
}

SceneImportResult importSceneList(const QString& source)
{
    SceneImportResult result;
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isFile() || !sourceInfo.isReadable()) {
        result.status = SceneImportStatus::SourceMissing;
        return result;
    }

    // A file without one row the scene queries can use (five fields) would
    // leave the program with no scenes at all from the next start, so it
    // never replaces the list; a camera list picked by mistake is the usual
    // case.
    {
        QStringList rows;
        if (!BitrateConfigReader::readTextLines(source, rows)) {
            result.status = SceneImportStatus::SourceMissing;
            return result;
        }
        if (!rows.isEmpty())
            rows.removeFirst(); // the header
        const bool usable = std::any_of(rows.cbegin(), rows.cend(), [](const QString& row) {
            return BitrateConfigReader::splitLine(row).size() >= BitrateConfigReader::kSceneFieldCount;
        });
        if (!usable) {
            result.status = SceneImportStatus::NotASceneList;
            return result;
        }
    }

    // The current scene list stays in place until the new one is complete.
    const QString target = KestraGUIToolkit::DataFileForWriting(QStringLiteral("Scene.csv"));
    QStringList lines;
    if (!replaceFileWith(source, target, &result.error) || !BitrateConfigReader::readTextLines(target, lines)) {
        result.status = SceneImportStatus::WriteFailed;
        return result;
    }
    if (!lines.isEmpty())
        lines.removeFirst();

    const QDir sourceFolder = sourceInfo.absoluteDir();
    const QString pictureFolder = KestraGUIToolkit::DataFileForWriting(QStringLiteral("ScenePicture"));
    bool folderReady = QFileInfo(pictureFolder).isDir();
    for (const QString& line : std::as_const(lines)) {
        if (line.isEmpty())
            continue;
        const QStringList fields = BitrateConfigReader::splitLine(line);
        if (fields.size() < BitrateConfigReader::kSceneFieldCount)
            continue;
        // Only the plain file name decides where the picture goes, so a path
        // cannot lead the copy out of the picture folder.
        const QString name = BitrateConfigReader::pictureFileName(fields.at(4));
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        if (!folderReady)
            folderReady = QDir().mkpath(pictureFolder);
        // A relative picture path is taken from beside the imported file.
        QString picture = sourceFolder.absoluteFilePath(fields.at(4));
        // Lists written on Windows separate folders with backslashes; where no
        // file has the name as written, they are read as separators.
        if (!QFileInfo(picture).isFile() && fields.at(4).contains(QLatin1Char('\\')))
            picture = sourceFolder.absoluteFilePath(QString(fields.at(4)).replace(QLatin1Char('\\'), QLatin1Char('/')));
        if (replaceFileWith(picture, pictureFolder + QLatin1Char('/') + name))
            ++result.picturesCopied;
        else
            ++result.picturesMissing;
    }
    result.status = SceneImportStatus::Imported;
    return result;
}

} // namespace engine
