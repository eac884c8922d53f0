// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Scene import: the input is the list a user chose, which becomes Scene.csv
// and has its pictures copied.
#include "fuzz/FuzzTargets.h"

#include "engine/SceneImport.h"
#include "toolkit/KestraGUIToolkit.h"

#include <QDir>
#include <QFile>

namespace velomar_fuzz {

void sceneImport(const QByteArray& input)
{
    useAppFolder(QStringLiteral("scene_import/app"));
    const QString user = KestraGUIToolkit::UserDataPath();
    // The user's table before the import: a refused file must leave it.
    static const QByteArray kBefore = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
                                      "Lobby,H.264,1080P,2048,ScenePicture/lobby.png\n";
    QDir().mkpath(user);
    {
        QFile before(user + QStringLiteral("Scene.csv"));
        expect(before.open(QIODevice::WriteOnly | QIODevice::Truncate) && before.write(kBefore) == kBefore.size(),
               "the table before the import is written");
    }
    const QString source = writeWorkFile(QStringLiteral("scene_import/source/import.csv"), input);
    const engine::SceneImportResult result = engine::importSceneList(source);

    expect(result.status == engine::SceneImportStatus::Imported
               || result.status == engine::SceneImportStatus::NotASceneList,
           "a readable file is imported or refused as no scene list");
    QFile imported(user + QStringLiteral("Scene.csv"));
    const QByteArray expected = result.status == engine::SceneImportStatus::Imported ? input : kBefore;
    expect(imported.open(QIODevice::ReadOnly) && imported.readAll() == expected,
           "Scene.csv is the file as chosen, or the old one when refused");
    // Pictures named by the input would pile up over millions of runs.
    QDir(user + QStringLiteral("ScenePicture")).removeRecursively();
}

} // namespace velomar_fuzz
