// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Logging.h"

// The third argument is the lowest level each category enables by default; QT_LOGGING_RULES
// overrides it at run time.
Q_LOGGING_CATEGORY(lcSkin, "velomar.skin", QtWarningMsg)
Q_LOGGING_CATEGORY(lcData, "velomar.data", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPlan, "velomar.plan", QtWarningMsg)
Q_LOGGING_CATEGORY(lcReport, "velomar.report", QtWarningMsg)
Q_LOGGING_CATEGORY(lcApp, "velomar.app", QtWarningMsg)
Q_LOGGING_CATEGORY(lcFiles, "velomar.files", QtInfoMsg)
