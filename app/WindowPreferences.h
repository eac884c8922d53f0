// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QString>

class QSplitter;

// How the user left the window's adjustable parts (where a splitter's handle
// is), kept with the window's other preferences (the recent plans, the last
// folder) in the per-user configuration file, PlanSession::settingsFilePath().
namespace WindowPreferences {

// The value stored under `key`; empty when there is none.
QByteArray value(const QString& key);
// Stores `value` under `key`, keeping every other entry of the file; false
// (with a warning in the log) when the file could not be written.
bool store(const QString& key, const QByteArray& value);
// The same in the preferences file `file`; `why` says the system's reason
// when it could not be written.
bool storeIn(const QString& file, const QString& key, const QByteArray& value, QString* why = nullptr);

// Puts `splitter` where the user last left it and keeps its position from
// now on, whenever the user moves it (written shortly after the drag ends,
// and at the latest when the splitter goes).
void keepSplitter(QSplitter* splitter, const QString& key);

} // namespace WindowPreferences
