// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The log of where the user's files are and what was done to them on the
// way there (QT_LOGGING_RULES="velomar.files.debug=true" shows everything).
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcVelomarFiles)
