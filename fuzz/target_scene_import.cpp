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
    // The table in place before the import: a refused file must leave it.
    static const QByteArray kBefore = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
                                      "Lobby,H.264,1080P,2048,ScenePicture/lobby.png\n";
    writeWorkFile(QStringLiteral("scene_import/app/Scene.csv"), kBefore);
    const QString source = writeWorkFile(QStringLiteral("scene_import/source/import.csv"), input);
    const engine::SceneImportResult result = engine::importSceneList(source);

    expect(result.status == engine::SceneImportStatus::Imported
               || result.status == engine::SceneImportStatus::NotASceneList,
           "a readable file is imported or refused as no scene list");
    QFile imported(app + QStringLiteral("/Scene.csv"));
    const QByteArray expected = result.status == engine::SceneImportStatus::Imported ? input : kBefore;
    expect(imported.open(QIODevice::ReadOnly) && imported.readAll() == expected,
           "Scene.csv is the file as chosen, or the old one when refused");
    // Pictures named by the input would pile up over millions of runs.
    QDir(app + QStringLiteral("/ScenePicture")).removeRecursively();
}

} // namespace velomar_fuzz
