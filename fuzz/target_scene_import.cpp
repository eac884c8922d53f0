// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Scene import: the input is the list a user chose, which becomes Scene.csv
// and has its pictures copied.
#include "fuzz/FuzzTargets.h"

#include "engine/SceneImport.h"

#include <QDir>
#include <QFile>

namespace velomar_fuzz {

void sceneImport(const QByteArray& input)
{
    const QString app = useAppFolder(QStringLiteral("scene_import/app"));
    const QString source = writeWorkFile(QStringLiteral("scene_import/source/import.csv"), input);
    const engine::SceneImportResult result = engine::importSceneList(source);

    expect(result.status == engine::SceneImportStatus::Imported, "a readable file imports");
    QFile imported(app + QStringLiteral("/Scene.csv"));
    expect(imported.open(QIODevice::ReadOnly) && imported.readAll() == input, "the imported Scene.csv is the file as chosen");
    // Pictures named by the input would pile up over millions of runs.
    QDir(app + QStringLiteral("/ScenePicture")).removeRecursively();
}

} // namespace velomar_fuzz
