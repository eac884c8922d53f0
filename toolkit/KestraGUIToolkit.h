// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Stand-in for the GUI toolkit's free functions that need no widget: where
// the program's files are on disk, and the codec/locale the toolkit's own
// widgets format with.
//
// Two layouts are known, and they differ only in where the shipped files
// are. In the build tree the shipped data, translations/ and plugins/ sit
// beside the executable; an installed program finds its shipped data in
// <prefix>/share/velomar/ and its plug-ins in <prefix>/<libdir>/velomar/plugins/.
// Neither is ever written: what the program writes (configuration changes,
// an imported scene list and its pictures, the converted DVR list, the
// user's equipment, prices and branding) goes to the user's data folder,
// where a file wins over the shipped copy of the same name. A build tree is
// deleted and rebuilt freely, so nothing of the user's may live in it.
#include <QLocale>
#include <QString>

class QTextCodec;

namespace KestraGUIToolkit {

enum class DataLayout
{
    BuildTree,  // shipped data and plug-ins beside the executable
    Installed,  // shipped data under share/, plug-ins under the library folder
};

// Folder of the shipped data, always ending with '/': the executable's own
// when it holds Setup.xml or the build's data.stamp (the build tree), else
// <exe>/../share/velomar/ when that exists (an install), else the executable's own.
QString GetTargetPath();
// GetTargetPath() + name.
QString GetTargetPathFile(const QString& name);
// Redirects GetTargetPath() (tests point it at a fixture folder, and pass
// Installed to see it as a read-only install); an empty path restores the
// detected folder and layout.
void SetTargetPath(const QString& path, DataLayout layout = DataLayout::BuildTree);
DataLayout GetDataLayout();

// The folder of the plug-in kinds (skins/, Qt's own), ending with '/':
// GetTargetPath() + "plugins/" in the build tree, the library folder's
// velomar/plugins/ when installed.
QString GetPluginPath();

// Where the program writes, ending with '/': the user's data folder
// (XDG_DATA_HOME/Velomar, usually ~/.local/share/Velomar/) in either layout.
// Both programs share it.
QString UserDataPath();
// The file `name` (relative to the data folder, "ScenePicture/x.png" too) as
// it is to be read: the user's copy when there is one, else the shipped one.
QString DataFileForReading(const QString& name);
// The file `name` as it is to be written; its folder is created.
QString DataFileForWriting(const QString& name);
// Where a write meant for `path` goes: a file inside the shipped folder maps
// to the same name in the user's folder (its folder created); any other path
// is returned unchanged.
QString WritableDataFile(const QString& path);

void InitGuiTextCodec(QTextCodec* codec);
void InitGuiLocale(const QLocale& locale);
QTextCodec* GuiTextCodec();
QLocale GuiLocale();


} // namespace KestraGUIToolkit
