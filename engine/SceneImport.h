// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>

// Taking in a scene list a user filled in from the template: it becomes the
// program's Scene.csv, and the pictures it names are copied beside it.
namespace engine {

enum class SceneImportStatus
{
    Imported,       // Scene.csv replaced; the pictures that exist were copied
    SourceMissing,  // the source is not a readable regular file
    NotASceneList,  // no row of the source has the five fields of a scene; nothing changed
    WriteFailed,    // Scene.csv could not be replaced; the old one is untouched
};

struct SceneImportResult
{
    SceneImportStatus status = SceneImportStatus::WriteFailed;
    int picturesCopied = 0;
    int picturesMissing = 0;
    QString error;      // with WriteFailed: the file and the system's reason
};

// Copies `source` over `destination` through a temporary file beside it that
// replaces it only once complete; only regular files are read. False with
// the destination and the reason in `error` when it could not.
bool replaceFileWith(const QString& source, const QString& destination, QString* error = nullptr);

SceneImportResult importSceneList(const QString& sourceCsv);

} // namespace engine
