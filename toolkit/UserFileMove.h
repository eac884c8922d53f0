// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Earlier versions kept the user's files beside the executable when run from
// the build tree, where `rm -rf build` or a clean rebuild takes them without
// a word. This moves what such a version left there to the user's data
// folder, once, and logs each file (category velomar.files).
#include <QString>
#include <QStringList>

namespace KestraGUIToolkit {

struct UserFileMoves
{
    QStringList moved;   // now in the user's folder, relative to it
    QStringList kept;    // left in the build tree: the user's folder has its own
    QStringList failed;  // left in the build tree: it could not be moved
};

// What of `buildTree` is the user's:
// * the files only a user makes: Prices.csv, UserEquipment.csv,
//   Branding.json and its BrandingLogo-* files;
// * what the build set aside under user-changes/ (shipped files the user
//   had changed, see cmake/PlaceShippedData.cmake);
// * a shipped file the program writes or the user edits (Setup.xml,
//   Equipment.csv, Scene.csv, ScenePicture/, DVRBitrateConfig.xml) that was
//   changed after the build last placed the shipped data (data.stamp).
// Each goes to the same name in `userFolder`; one the user's folder already
// has stays where it is. Both folders end with '/'.
UserFileMoves MoveUserFilesOutOfBuildTree(const QString& buildTree, const QString& userFolder);

// The program's start: the build tree it runs from, to UserDataPath(); an
// installed program has nothing to move.
UserFileMoves MoveUserFilesOutOfBuildTree();

} // namespace KestraGUIToolkit
