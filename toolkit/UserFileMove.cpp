// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/UserFileMove.h"

#include "toolkit/Logging.h"
#include "toolkit/KestraGUIToolkit.h"
#include "toolkit/SafeWrite.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace KestraGUIToolkit {
namespace {

// Made by the user alone; the build never places them.
const char* const kUserOnly[] = {"Prices.csv", "UserEquipment.csv", "Branding.json"};
const char* const kLogoPattern = "BrandingLogo-*";
// Shipped, but written by earlier versions in place (settings, imports, the
// DVR conversion) or edited by hand.
const char* const kChangeableShipped[] = {"Setup.xml", "Equipment.csv", "Scene.csv", "DVRBitrateConfig.xml"};
const char* const kPictureFolder = "ScenePicture";
// Both named by cmake/PlaceShippedData.cmake.
const char* const kHeldFolder = "user-changes";
const char* const kPlacedStamp = "data.stamp";

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The files below `folder`, relative to it, in a stable order.
QStringList filesBelow(const QString& folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    names.sort();
    return names;
}

enum class Outcome { Moved, Kept, Failed };

// Moves `from` to `to`, never replacing a file there: the user's folder is
// the one that counts once it has a copy.
Outcome moveOne(const QString& from, const QString& to)
{
    const QFileInfo target(to);
    if (target.exists() || target.isSymLink()) {
        qCWarning(lcFiles, "%s stays where it is: %s already exists and is the one used",
                  qPrintable(shown(from)), qPrintable(shown(to)));
        return Outcome::Kept;
    }
    if (!QDir().mkpath(target.absolutePath())) {
        qCWarning(lcFiles, "%s stays where it is: the folder %s could not be made", qPrintable(shown(from)),
                  qPrintable(shown(target.absolutePath())));
        return Outcome::Failed;
    }
    if (QDir().rename(from, to)) {
        qCInfo(lcFiles, "Moved %s to %s", qPrintable(shown(from)), qPrintable(shown(to)));
        return Outcome::Moved;
    }
    // A rename fails across file systems (a build tree on another disk than
    // the home); then the copy lands whole or not at all before the old one
    // goes.
    QString why;
    if (!CopyFileAtomically(from, to, &why)) {
        qCWarning(lcFiles, "%s stays where it is: %s could not be written: %s", qPrintable(shown(from)),
                  qPrintable(shown(to)), qPrintable(why));
        return Outcome::Failed;
    }
    QFile source(from);
    if (!source.remove()) {
        qCWarning(lcFiles, "Copied %s to %s, which is used from now on; the old copy could not be removed: %s",
                  qPrintable(shown(from)), qPrintable(shown(to)), qPrintable(source.errorString()));
        return Outcome::Moved;
    }
    qCInfo(lcFiles, "Moved %s to %s", qPrintable(shown(from)), qPrintable(shown(to)));
    return Outcome::Moved;
}

void moveInto(UserFileMoves& moves, const QString& from, const QString& userFolder, const QString& name)
{
    switch (moveOne(from, userFolder + name)) {
    case Outcome::Moved:
        moves.moved << name;
        break;
    case Outcome::Kept:
        moves.kept << name;
        break;
    case Outcome::Failed:
        moves.failed << name;
        break;
    }
}

// Folders the held files left empty; a folder still holding a file stays.
void removeEmptyFolders(const QString& folder)
{
    const QStringList subfolders = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : subfolders)
        removeEmptyFolders(folder + QLatin1Char('/') + name);
    QDir().rmdir(folder);
}

} // namespace

UserFileMoves MoveUserFilesOutOfBuildTree(const QString& buildTree, const QString& userFolder)
{
    UserFileMoves moves;
    const QDir tree(buildTree);
    if (QDir::cleanPath(QFileInfo(buildTree).absoluteFilePath())
        == QDir::cleanPath(QFileInfo(userFolder).absoluteFilePath()))
        return moves;

    QStringList userOnly;
    for (const char* name : kUserOnly)
        userOnly << QString::fromLatin1(name);
    userOnly << tree.entryList({QString::fromLatin1(kLogoPattern)}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : std::as_const(userOnly)) {
        if (QFileInfo(tree.filePath(name)).isFile())
            moveInto(moves, tree.filePath(name), userFolder, name);
    }

    const QString held = tree.filePath(QString::fromLatin1(kHeldFolder));
    if (QFileInfo(held).isDir()) {
        for (const QString& name : filesBelow(held))
            moveInto(moves, held + QLatin1Char('/') + name, userFolder, name);
        removeEmptyFolders(held);
    }

    // Without the stamp a changed shipped file cannot be told from the
    // shipped one, and leaving both where they are loses nothing.
    const QFileInfo stamp(tree.filePath(QString::fromLatin1(kPlacedStamp)));
    if (stamp.isFile()) {
        const qint64 placed = stamp.lastModified().toSecsSinceEpoch();
        QStringList changeable;
        for (const char* name : kChangeableShipped)
            changeable << QString::fromLatin1(name);
        const QString pictures = QString::fromLatin1(kPictureFolder);
        for (const QString& name : filesBelow(tree.filePath(pictures)))
            changeable << pictures + QLatin1Char('/') + name;
        for (const QString& name : std::as_const(changeable)) {
            const QFileInfo file(tree.filePath(name));
            // Seconds, as the build compares them.
            if (file.isFile() && file.lastModified().toSecsSinceEpoch() > placed)
                moveInto(moves, file.filePath(), userFolder, name);
        }
    }

    if (!moves.moved.isEmpty())
        qCInfo(lcFiles, "Your files are kept in %s now, and no longer in the build tree %s",
               qPrintable(shown(userFolder)), qPrintable(shown(buildTree)));
    return moves;
}

UserFileMoves MoveUserFilesOutOfBuildTree()
{
    if (GetDataLayout() != DataLayout::BuildTree)
        return {};
    return MoveUserFilesOutOfBuildTree(GetTargetPath(), UserDataPath());
}

} // namespace KestraGUIToolkit
