#include "engine/Figures.h"

#include "engine/BitrateContext.h"

#include <climits>
#include <cmath>

namespace engine {

void addToTotals(Totals& t, const QString& type, int count, double kbps, int usage)
{
    const double groupKbps = count * kbps;
    if (usage == int(Usage::Recording) || usage == int(Usage::Both))
        t.recordingKbps += groupKbps;
    if (usage == int(Usage::LiveView) || usage == int(Usage::Both)) {
        t.liveViewKbps += groupKbps;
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
        addToTotals(t, g.type, g.count, g.bitrateKbps, int(g.usage));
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

RecordingTime recordingTime(double diskGB, int hoursPerDay, double totalKbps)
{
    RecordingTime r;
    if (std::fabs(totalKbps) <= 1e-6 || hoursPerDay == 0)
        return r;
    const double days = recordHoursForDisk(diskGB, totalKbps) / hoursPerDay;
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

RequiredDisk requiredDisk(int periods, Period unit, int hoursPerDay, double totalKbps)
{
    RequiredDisk r;
    const qint64 hours = periodHours(periods, unit, hoursPerDay);
    if (hours > INT_MAX || hours < INT_MIN)
        return r;
    r.gigabytes = diskGBForHours(static_cast<int>(hours), totalKbps);
    const double gigabytes = std::ceil(r.gigabytes);
    // Far beyond the 50000 TB the display allows; not converted to int.
    if (!(gigabytes <= INT_MAX && gigabytes >= INT_MIN))
        return RequiredDisk();
    const int m = static_cast<int>(gigabytes);
    if (m <= 1000) {
        if (m < 0)
            return RequiredDisk();
        r.value = m;
        return r;
    }
    const int s = static_cast<int>(std::ceil(m / 1000.0));
    if (s > 50000 || s < 0)
        return RequiredDisk();
    r.value = s;
    r.terabytes = true;
    return r;
}

PlanFigures computeFigures(const Plan& plan)
{
    PlanFigures f;
    f.totals = computeTotals(plan.groups);
    f.liveView = bandwidthFigure(f.totals.liveViewKbps);
    const CalculatorInputs& in = plan.calculator;
    f.time = recordingTime(in.diskGigabytes(), in.timeHoursPerDay, f.totals.recordingKbps);
    f.disk = requiredDisk(in.archivePeriods, in.archiveUnit, in.archiveHoursPerDay, f.totals.recordingKbps);
    return f;
}

} // namespace engine
