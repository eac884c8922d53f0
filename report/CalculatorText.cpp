#include "report/CalculatorText.h"

#include <QCoreApplication>

namespace CalculatorText {

QString diskSpace(const engine::CalculatorInputs& inputs)
{
    return QString::number(inputs.diskSize)
        + (inputs.diskUnit == engine::DiskUnit::GB ? QStringLiteral("GB") : QStringLiteral("TB"));
}

RecordingTimeTexts recordingTime(const engine::RecordingTime& time)
{
    RecordingTimeTexts t;
    if (!time.shown) {
        t.byDay = QStringLiteral("0 ") + QCoreApplication::translate("DataCalculatorPage", "Day(s)");
        t.byWeek = QStringLiteral("0 ") + QCoreApplication::translate("DataCalculatorPage", "Week(s)");
        t.byMonth = QStringLiteral("0 ") + QCoreApplication::translate("DataCalculatorPage", "Month(s)");
        t.day = t.week = t.month = QStringLiteral("0");
        return t;
    }
    t.byDay = QString::number(time.days) + QCoreApplication::translate("DataCalculatorPage", " Day(s)");
    t.byWeek = QString::number(time.weeks) + QCoreApplication::translate("DataCalculatorPage", " Week(s)");
    t.byMonth = QString::number(time.months) + QCoreApplication::translate("DataCalculatorPage", " Month(s)");
    t.day = QString::number(time.days);
    t.week = QString::number(time.weeks);
    t.month = QString::number(time.months);
    return t;
}

QString archivePeriod(int periods, engine::Period unit)
{
    switch (unit) {
    case engine::Period::Day:
        return QString::number(periods) + QCoreApplication::translate("DataCalculatorPage", "Day(s)");
    case engine::Period::Week:
        return QString::number(periods) + QCoreApplication::translate("DataCalculatorPage", "Week(s)");
    case engine::Period::Month:
        break;
    }
    return QString::number(periods) + QCoreApplication::translate("DataCalculatorPage", "Months(s)");
}

RequiredDiskTexts requiredDisk(const engine::RequiredDisk& disk)
{
    RequiredDiskTexts t;
    t.text = QString::number(disk.value)
        + (disk.terabytes ? QCoreApplication::translate("DataCalculatorPage", " TB")
                          : QCoreApplication::translate("DataCalculatorPage", " GB"));
    t.size = QString::number(disk.value);
    t.unit = disk.terabytes ? QCoreApplication::translate("DataCalculatorPage", "TB")
                            : QCoreApplication::translate("DataCalculatorPage", "GB");
    return t;
}

BandwidthTexts bandwidth(const engine::RateFigure& figure)
{
    BandwidthTexts t;
    t.value = engine::formatRateValue(figure);
    switch (figure.unit) {
    case engine::RateUnit::Gbps:
        t.unit = QCoreApplication::translate("DeviceAddPage", "Gpbs");
        break;
    case engine::RateUnit::Mbps:
        t.unit = QCoreApplication::translate("DeviceAddPage", "Mpbs");
        break;
    case engine::RateUnit::Kbps:
        t.unit = QCoreApplication::translate("DeviceAddPage", "Kpbs");
        break;
    }
    return t;
}

} // namespace CalculatorText
