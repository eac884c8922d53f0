// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/FilesLog.h"

Q_LOGGING_CATEGORY(lcVelomarFiles, "velomar.files", QtInfoMsg)
