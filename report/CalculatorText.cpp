// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/CalculatorText.h"

#include <QCoreApplication>

#include <limits>

namespace CalculatorText {

QString diskSpace(const engine::CalculatorInputs& inputs)
{
    return QString::number(inputs.diskSize)
        + (inputs.diskUnit == engine::DiskUnit::GB ? QStringLiteral(" GB") : QStringLiteral(" TB"));
}

// Counts past what an int holds (a figure shown as nothing is 0) cannot
// occur for a disk of at most 50000 TB, but are capped rather than wrapped.
static int count(qint64 n)
{
    return int(qBound(qint64(0), n, qint64(std::numeric_limits<int>::max())));
}

static QString days(qint64 n)
{
    return QCoreApplication::translate("Report", "%n day(s)", nullptr, count(n));
}

static QString weeks(qint64 n)
{
    return QCoreApplication::translate("Report", "%n week(s)", nullptr, count(n));
}

static QString months(qint64 n)
{
    return QCoreApplication::translate("Report", "%n month(s)", nullptr, count(n));
}

RecordingTimeTexts recordingTime(const engine::RecordingTime& time)
{
    RecordingTimeTexts t;
    if (!time.shown) {
        t.byDay = days(0);
        t.byWeek = weeks(0);
        t.byMonth = months(0);
        t.day = t.week = t.month = QStringLiteral("0");
        return t;
    }
    t.byDay = days(time.days);
    t.byWeek = weeks(time.weeks);
    t.byMonth = months(time.months);
    t.day = QString::number(time.days);
    t.week = QString::number(time.weeks);
    t.month = QString::number(time.months);
    // The whole periods are counted down: a disk that holds a few days is
    // not "0 weeks", so such a period is said to be shorter instead. Under
    // a day every count is 0, as for no disk at all: nothing whole is kept.
    if (time.days > 0 && time.weeks == 0) {
        t.byWeek = QCoreApplication::translate("Report", "less than a week");
        t.week = QStringLiteral("&lt;1");
    }
    if (time.days > 0 && time.months == 0) {
        t.byMonth = QCoreApplication::translate("Report", "less than a month");
        t.month = QStringLiteral("&lt;1");
    }
    return t;
}

QString archivePeriod(int periods, engine::Period unit)
{
    switch (unit) {
    case engine::Period::Day:
        return days(periods);
    case engine::Period::Week:
        return weeks(periods);
    case engine::Period::Month:
        break;
    }
    return months(periods);
}

RequiredDiskTexts requiredDisk(const engine::RequiredDisk& disk)
{
    RequiredDiskTexts t;
    t.text = QString::number(disk.value)
        + (disk.terabytes ? QCoreApplication::translate("Report", " TB")
                          : QCoreApplication::translate("Report", " GB"));
    t.size = QString::number(disk.value);
    t.unit = disk.terabytes ? QCoreApplication::translate("Report", "TB")
                            : QCoreApplication::translate("Report", "GB");
    return t;
}

BandwidthTexts bandwidth(const engine::RateFigure& figure)
{
    BandwidthTexts t;
    t.value = engine::formatRateValue(figure);
    switch (figure.unit) {
    case engine::RateUnit::Gbps:
        t.unit = QCoreApplication::translate("Report", "Gpbs");
        break;
    case engine::RateUnit::Mbps:
        t.unit = QCoreApplication::translate("Report", "Mpbs");
        break;
    case engine::RateUnit::Kbps:
        t.unit = QCoreApplication::translate("Report", "Kpbs");
        break;
    }
    return t;
}

} // namespace CalculatorText
