// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Scene.csv through all six scene queries, asked about what the file lists.
#include "fuzz/FuzzTargets.h"

#include "engine/BitrateConfigReader.h"

namespace velomar_fuzz {

namespace {
// Each query reads the whole file again, so only the first few answers are
// followed up; the parsing is the same for every one.
const int kFollowUp = 4;
} // namespace

void sceneQueries(const QByteArray& input)
{
    useAppFolder(QStringLiteral("scene_queries"));
    writeWorkFile(QStringLiteral("scene_queries/Scene.csv"), input);

    const BitrateConfigReader reader;
    QStringList names;
    reader.getSceneNames(names);

    // The one-read catalogue the editor starts from answers what the
    // queries answer one by one.
    QStringList catalogueNames;
    QMap<QString, SceneInfo> catalogue;
    reader.getSceneCatalogue(catalogueNames, catalogue);
    expect(catalogueNames == names, "the catalogue lists the scenes the names query lists");
    for (int n = 0; n < names.size() && n < kFollowUp; ++n) {
        SceneInfo one;
        reader.getSceneItem(names.at(n), one);
        const SceneInfo all = catalogue.value(names.at(n));
        expect(all.strName == one.strName && all.listEncoding == one.listEncoding
                   && all.listResolution == one.listResolution,
               "the catalogue's scene item is the item query's");
    }

    names.append(QString());
    for (int n = 0; n < names.size() && n < kFollowUp; ++n) {
        const QString& scene = names.at(n);
        SceneInfo info;
        const bool complete = reader.getSceneItem(scene, info);
        expect(info.listEncoding.size() == info.listResolution.size(), "a scene item pairs encodings and resolutions");
        expect(info.strName == (complete ? scene : QString()), "a scene item is named only when complete");

        QStringList resolutions;
        reader.getSceneResolutions(scene, resolutions);
        resolutions.append(QString());
        for (int r = 0; r < resolutions.size() && r < kFollowUp; ++r) {
            QStringList encodings;
            reader.getSceneEncodings(scene, resolutions.at(r), encodings);
            encodings.append(QStringLiteral("H.264"));
            for (int e = 0; e < encodings.size() && e < kFollowUp; ++e) {
                reader.getSceneBitrate(scene, encodings.at(e), resolutions.at(r));
                const QString picture = reader.getScenePicture(scene, encodings.at(e), resolutions.at(r));
                // Whatever the line says, the picture is looked for in ScenePicture.
                const QString folder = BitrateConfigReader::scenePicturePath(QString());
                expect(picture.isEmpty()
                           || (picture.startsWith(folder) && !picture.mid(folder.size()).contains(QLatin1Char('/'))
                               && !picture.mid(folder.size()).contains(QLatin1Char('\\'))),
                       "a scene picture is a plain name in the picture folder");
            }
        }
    }
}

} // namespace velomar_fuzz
