// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/RecordingText.h"

QString RecordingText::mode(const engine::GroupRecording& recording)
{
    // The share is inserted as it stands: 30 gives "Event 30 %".
    if (recording.mode == engine::RecordingMode::Event)
        return tr("Event %1 %").arg(recording.eventSharePercent);
    return tr("Continuous");
}

QString RecordingText::hours(int hoursPerDay)
{
    return tr("%1 h/day").arg(hoursPerDay);
}

QString RecordingText::days(int days)
{
    // Languages with more plural forms than two word both sources so that
    // they read for any number.
    return days == 1 ? tr("%1 day").arg(days) : tr("%1 days").arg(days);
}

QString RecordingText::substream(int kbps)
{
    return tr("sub-stream %1 kbps").arg(kbps);
}

QStringList RecordingText::parts(const engine::GroupRecording& recording)
{
    // Continuous mode adds no part, so a continuous recording with nothing else set summarises to
    // an empty string.
    QStringList out;
    if (recording.mode == engine::RecordingMode::Event)
        out << mode(recording);
    // Zero hours still shows "0 h/day". Only negative hours, retention under a day and a
    // sub-stream of 0 kbps are left out.
    if (recording.hoursPerDay >= 0)
        out << hours(recording.hoursPerDay);
    if (recording.retentionDays >= 1)
        out << days(recording.retentionDays);
    if (recording.substreamKbps > 0)
        out << substream(recording.substreamKbps);
    return out;
}

QString RecordingText::summary(const engine::GroupRecording& recording)
{
    // The parts are joined by a middle dot between spaces: "Event 30 % · 24 h/day".
    return parts(recording).join(QStringLiteral(" \u00b7 "));
}
