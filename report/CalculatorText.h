// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/Figures.h"
#include "engine/Plan.h"

#include <QString>

// The calculator's figures as its tabs and the report write them. Only
// formatting: the numbers come from engine::computeFigures. The texts are
// translated in the report's context, wherever they are shown.
namespace CalculatorText {

// The disk as entered: "4 TB", "500 GB".
QString diskSpace(const engine::CalculatorInputs& inputs);

// How long the disk holds the recordings: the report's texts ("88 days",
// "12 weeks", "2 months" in English) and the bare numbers the display shows ("88",
// "12", "2"); all zero when the figure shows nothing. Past a day but under
// a week or a month, that one reads "less than a week" and the like, the
// display "<1" (as rich text).
struct RecordingTimeTexts
{
    QString byDay, byWeek, byMonth;
    QString day, week, month;
};
RecordingTimeTexts recordingTime(const engine::RecordingTime& time);

// The archive period: "1 week", "30 days", "2 months" in English.
QString archivePeriod(int periods, engine::Period unit);

// The disk an archive period needs: "80 GB", "3 TB" for the report, and
// the number and unit the display shows.
struct RequiredDiskTexts
{
    QString text;
    QString size;
    QString unit;
};
RequiredDiskTexts requiredDisk(const engine::RequiredDisk& disk);

// The live-view bandwidth: the value ("12.5") and its unit ("Kpbs",
// "Mpbs", "Gpbs") as the bandwidth tab shows them.
struct BandwidthTexts
{
    QString value;
    QString unit;
};
BandwidthTexts bandwidth(const engine::RateFigure& figure);

} // namespace CalculatorText
