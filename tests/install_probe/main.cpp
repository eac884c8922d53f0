// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Usage: install_probe import FILE.csv | scenes | configure NAME VALUE | manual LANGUAGE
//
// Does what the program does on a scene import, when listing the scenes and
// when a setting changes, from wherever it is run. The install test copies it
// beside the installed executables, so it meets the installed layout: the
// shipped data under ../share/velomar and the user's data folder. Prints what
// it did; exits with 1 when it failed.
#include "app/AboutDialog.h"
#include "app/Configure.h"
#include "app/ConfigureManager.h"
#include "engine/Catalogue.h"
#include "engine/SceneImport.h"
#include "toolkit/KestraGUIToolkit.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

#include <cstdio>

namespace {
int importScenes(const QString& file)
{
    const engine::SceneImportResult result = engine::importSceneList(file);
    if (result.status != engine::SceneImportStatus::Imported) {
        std::printf("import failed (%d)\n", int(result.status));
        return 1;
    }
    std::printf("imported into %s: %d pictures copied, %d missing\n",
                qPrintable(KestraGUIToolkit::DataFileForReading(QStringLiteral("Scene.csv"))), result.picturesCopied,
                result.picturesMissing);
    return 0;
}

int listScenes()
{
    const engine::Catalogue catalogue;
    for (const QString& name : catalogue.sceneNames())
        std::printf("%s\n", qPrintable(name));
    return 0;
}

int configure(const QString& name, const QString& value)
{
    // The start-up's own reading of Setup.xml.
    auto* config = apt::ConfigureManager::instance();
    if (!config->load(KestraGUIToolkit::DataFileForReading(QStringLiteral("Setup.xml"))))
        return 1;
    for (int key = apt::CONFIGURE_TRANSLATOR; key <= apt::CONFIGURE_SKIN; ++key) {
        if (apt::ConfigureManager::keyName(key) == name) {
            if (!config->setValue(key, value))
                return 1;
            std::printf("%s written to %s\n", qPrintable(name), qPrintable(config->path()));
            return 0;
        }
    }
    return 1;
}
// The file the ☰ menu's User Manual opens for a language (0, 1, 8), run
// from the working folder.
int manual(const QString& language)
{
    const QUrl url = AboutDialog::manualUrl(language.toInt(), AboutDialog::manualFolders(QDir::currentPath()));
    std::printf("%s\n", url.toLocalFile().toUtf8().constData());
    return 0;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString command = args.value(1);
    if (command == QLatin1String("import") && args.size() == 3)
        return importScenes(args.at(2));
    if (command == QLatin1String("scenes") && args.size() == 2)
        return listScenes();
    if (command == QLatin1String("configure") && args.size() == 4)
        return configure(args.at(2), args.at(3));
    if (command == QLatin1String("manual") && args.size() == 3)
        return manual(args.at(2));
    std::fprintf(stderr, "usage: install_probe import FILE.csv | scenes | configure NAME VALUE | manual LANGUAGE\n");
    return 2;
}
