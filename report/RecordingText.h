// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/Recording.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// How a group's own recording settings read in the window and on the
// report: only what differs from recording continuously on the
// calculator's hours and period, e.g. "Event 30 % · 12 h/day · 14 days ·
// sub-stream 512 kbps".
class RecordingText
{
    Q_DECLARE_TR_FUNCTIONS(RecordingText)
public:
    // One text per setting that differs; empty for the defaults.
    static QStringList parts(const engine::GroupRecording& recording);
    // The parts joined with " · ".
    static QString summary(const engine::GroupRecording& recording);

    // Single settings, also used as the report's cells.
    static QString mode(const engine::GroupRecording& recording);   // "Continuous" or "Event 30 %"
    static QString hours(int hoursPerDay);                           // "12 h/day"
    static QString days(int days);                                   // "1 day", "14 days"
    static QString substream(int kbps);                              // "sub-stream 512 kbps"
};
