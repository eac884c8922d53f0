// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's own diagnostics, one category per subject. Each is quiet
// below warnings: a warning is a real problem the user or a supporter must
// see, everything else is for whoever asks, e.g.
//   QT_LOGGING_RULES="velomar.skin.debug=true"     one subject
//   QT_LOGGING_RULES="velomar.*.debug=true"        all of them
// A new subject is one line here and one in Logging.cpp.
#include <QLoggingCategory>

// The skin plug-in and the style sheets.
Q_DECLARE_LOGGING_CATEGORY(lcSkin)
// The data files read at start-up: Setup.xml, Frame.xml, the bitrate lists
// and tables.
Q_DECLARE_LOGGING_CATEGORY(lcData)
// The plan being edited: saving it and its recovery copy.
Q_DECLARE_LOGGING_CATEGORY(lcPlan)
// Writing the PDF report and what goes into it.
Q_DECLARE_LOGGING_CATEGORY(lcReport)
// Start-up, the single running copy and restarts.
Q_DECLARE_LOGGING_CATEGORY(lcApp)
// Where the user's files are and what was done to them on the way there.
// Its moves are told by default (the user should learn where their files
// went); velomar.files.debug=true shows everything.
Q_DECLARE_LOGGING_CATEGORY(lcFiles)
