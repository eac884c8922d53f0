// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Figures.h"

#include "engine/BitrateContext.h"

#include <QtGlobal>

#include <climits>
#include <cmath>

namespace engine {

void addToTotals(Totals& t, const QString& type, int count, double kbps, int usage, int substreamKbps)
{
    const double groupKbps = count * kbps;
    if (usage == int(Usage::Recording) || usage == int(Usage::Both))
        t.recordingKbps += groupKbps;
    if (usage == int(Usage::LiveView) || usage == int(Usage::Both)) {
        t.liveViewKbps += substreamKbps > 0 ? count * double(substreamKbps) : groupKbps;
        t.channelCount += count;
        switch (deviceKindCode(type)) {
        case int(DeviceKind::Ipc):
            t.ipcCount += count;
            break;
        case int(DeviceKind::Dvr):
            t.dvrCount += count;
            break;
        default:
            break;
        }
    }
}

Totals computeTotals(const QVector<PlanGroup>& groups)
{
    Totals t;
    for (const PlanGroup& g : groups)
        addToTotals(t, g.type, g.count, g.bitrateKbps, int(g.usage), g.recording.substreamKbps);
    return t;
}

RateFigure bandwidthFigure(double totalKbps)
{
    RateFigure r;
    const double t = std::ceil(totalKbps);
    if (t > 1048576) {
        // Single precision on purpose: the rounding-up step must see the
        // same float the figure has always been computed with.
        float f = static_cast<float>(t);
        f = f / 1024 / 1024;
        f = f * 10;
        f = ceilf(f);
        f = f / 10;
        r.value = static_cast<double>(f);
        if (t / 1024 / 1024 > 999.9)
            r.value = 999.9;
        r.unit = RateUnit::Gbps;
    } else if (t > 1024) {
        float f = static_cast<float>(t);
        f = f / 1024 * 10;
        f = ceilf(f);
        f = f / 10;
        r.value = static_cast<double>(f);
        r.unit = RateUnit::Mbps;
    } else {
        r.value = t;
        r.unit = RateUnit::Kbps;
    }
    return r;
}

QString formatRateValue(const RateFigure& figure)
{
    return QString::asprintf("%0.1f", figure.value);
}

QString rateUnitName(RateUnit unit)
{
    switch (unit) {
    case RateUnit::Gbps:
        return QStringLiteral("Gbps");
    case RateUnit::Mbps:
        return QStringLiteral("Mbps");
    case RateUnit::Kbps:
        break;
    }
    return QStringLiteral("kbps");
}

qint64 periodHours(int periods, Period unit, int hoursPerDay)
{
    switch (unit) {
    case Period::Day:
        return qint64(periods) * hoursPerDay;
    case Period::Week:
        return qint64(periods) * 7 * hoursPerDay;
    case Period::Month:
        return qint64(periods) * 30 * hoursPerDay;
    }
    return 0;
}

namespace {

bool records(const PlanGroup& g)
{
    return g.usage == Usage::Recording || g.usage == Usage::Both;
}

// The archive period a group that keeps no days of its own follows: the
// calculator's whole period, also beyond the 3650 days a group may set.
int followedRetentionDays(const CalculatorInputs& in)
{
    return int(qBound(qint64(0), in.archiveDays(), qint64(INT_MAX)));
}

RecordingTime timeFromDays(double days)
{
    RecordingTime r;
    // Whole days outside 0..3650 are shown as nothing; the test is made on
    // the fractional count so that no out-of-range value is ever converted.
    if (!(days < 3651.0) || !(days > -1.0))
        return r;
    r.shown = true;
    r.days = static_cast<qint64>(days);
    r.weeks = static_cast<int>(days / 7);
    r.months = static_cast<int>(days / 30);
    return r;
}

// The calculator's display rule for a need in GB: whole GB rounded up up to
// 1000 GB, then whole TB rounded up; nothing beyond 50000 TB.
RequiredDisk shownDisk(double gigabytes)
{
    RequiredDisk r;
    r.gigabytes = gigabytes;
    const double whole = std::ceil(gigabytes);
    if (!(whole >= 0 && whole <= 1000.0 * kMaxCalculatorDiskSize))
        return RequiredDisk();
    const int m = static_cast<int>(whole);
    if (m <= 1000) {
        r.value = m;
        return r;
    }
    r.value = static_cast<int>(std::ceil(m / 1000.0));
    r.terabytes = true;
    return r;
}

} // namespace

RecordingTime recordingTime(double diskGB, int hoursPerDay, double totalKbps)
{
    if (std::fabs(totalKbps) <= 1e-6 || hoursPerDay == 0)
        return RecordingTime();
    return timeFromDays(recordHoursForDisk(diskGB, totalKbps) / hoursPerDay);
}

RequiredDisk requiredDisk(int periods, Period unit, int hoursPerDay, double totalKbps)
{
    const qint64 hours = periodHours(periods, unit, hoursPerDay);
    if (hours > INT_MAX || hours < INT_MIN)
        return RequiredDisk();
    return shownDisk(diskGBForHours(static_cast<int>(hours), totalKbps));
}

bool hasGroupRecordingSettings(const QVector<PlanGroup>& groups)
{
    // A sub-stream changes live view only, never what is stored, and a group
    // that only shows live view stores nothing whatever it is set to.
    for (const PlanGroup& g : groups) {
        const GroupRecording& r = g.recording;
        if (records(g) && (r.mode != RecordingMode::Continuous || r.hoursPerDay >= 0 || r.retentionDays >= 1))
            return true;
    }
    return false;
}

double dailyStorageGB(const QVector<PlanGroup>& groups, int hoursPerDay)
{
    double gbPerDay = 0.0;
    for (const PlanGroup& g : groups)
        gbPerDay += groupStorage(g, hoursPerDay, 1).gbPerDay;
    return gbPerDay;
}

RecordingTime recordingTimeFor(const QVector<PlanGroup>& groups, double diskGB, int hoursPerDay)
{
    if (!hasGroupRecordingSettings(groups))
        return recordingTime(diskGB, hoursPerDay, computeTotals(groups).recordingKbps);
    const double gbPerDay = dailyStorageGB(groups, hoursPerDay);
    if (!(gbPerDay > 1e-12))
        return RecordingTime();
    return timeFromDays(diskGB / gbPerDay);
}

double requiredGigabytesFor(const QVector<PlanGroup>& groups, const CalculatorInputs& in)
{
    if (!hasGroupRecordingSettings(groups)) {
        const double kbps = computeTotals(groups).recordingKbps;
        const qint64 hours = periodHours(in.archivePeriods, in.archiveUnit, in.archiveHoursPerDay);
        // The calculator's own formula wherever it can be used, to the bit.
        if (hours <= INT_MAX && hours >= INT_MIN)
            return diskGBForHours(static_cast<int>(hours), kbps);
        return double(hours) * kbps * kStorageGBPerKbpsHour;
    }
    const int days = followedRetentionDays(in);
    double gigabytes = 0.0;
    for (const PlanGroup& g : groups)
        gigabytes += groupStorage(g, in.archiveHoursPerDay, days).requiredGB;
    return gigabytes;
}

RequiredDisk requiredDiskFor(const QVector<PlanGroup>& groups, const CalculatorInputs& in)
{
    if (!hasGroupRecordingSettings(groups))
        return requiredDisk(in.archivePeriods, in.archiveUnit, in.archiveHoursPerDay,
                            computeTotals(groups).recordingKbps);
    return shownDisk(requiredGigabytesFor(groups, in));
}

PlanFigures computeFigures(const Plan& plan)
{
    if (plan.storage.recorderChoice == RecorderChoice::Custom && !plan.power.planned())
        return computeFigures(plan, EquipmentCatalogue());
    return computeFigures(plan, installedEquipment().equipment);
}

PlanFigures computeFigures(const Plan& plan, const EquipmentCatalogue& equipment)
{
    PlanFigures f;
    f.totals = computeTotals(plan.groups);
    f.liveView = bandwidthFigure(f.totals.liveViewKbps);
    const CalculatorInputs& in = plan.calculator;
    f.time = recordingTimeFor(plan.groups, in.diskGigabytes(), in.timeHoursPerDay);
    f.disk = requiredDiskFor(plan.groups, in);
    const int days = followedRetentionDays(in);
    f.groups.reserve(plan.groups.size());
    for (const PlanGroup& g : plan.groups)
        f.groups.append(groupStorage(g, in.archiveHoursPerDay, days));
    // Sized for the whole need, also where the calculator's figure shows
    // nothing because it lies beyond 50000 TB.
    f.requiredTB = requiredGigabytesFor(plan.groups, in) / 1000.0;
    f.recordingMbps = f.totals.recordingKbps / 1024.0;
    f.storage = storageSystemFigures(plan.storage, f.requiredTB, f.recordingMbps);
    f.recorders = placeRecorders(plan, f.groups, f.requiredTB, f.recordingMbps, equipment, f.storage);
    f.network = networkFigures(plan.network, f.totals.recordingKbps, f.totals.liveViewKbps);
    f.power = placeSwitches(plan, f.recorders, equipment);
    // A licence is per channel whatever the channel is used for.
    qint64 channels = 0;
    for (const PlanGroup& g : plan.groups)
        channels += qMax(0, g.count);
    f.bom = billOfMaterials(plan, f.storage, f.recorders, f.power, int(qMin<qint64>(channels, INT_MAX)));
    return f;
}

} // namespace engine
