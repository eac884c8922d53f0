// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Output.h"
#include "cli/OutputShared.h"

#include <QLocale>

#include <cmath>

namespace cli {
namespace detail {

// A need in whole GB, rounded up; 0 for nothing.
qint64 wholeGigabytes(double gigabytes)
{
    if (!(gigabytes > 0) || !std::isfinite(gigabytes) || gigabytes > 9e15)
        return 0;
    return static_cast<qint64>(std::ceil(gigabytes));
}

// What is over on a switch, in English for the JSON or translated for the
// table. Placement keeps every port and budget within the switch; only the
// uplink can be over, since the cameras' streams do not decide placement.
QStringList switchProblems(const engine::SwitchFigures& s, bool translated)
{
    QStringList problems;
    if (s.uplinkOver()) {
        const char* text = QT_TRANSLATE_NOOP("cli::Output", "its cameras send %1 Mbps; its uplink takes %2 Mbps");
        problems << (translated ? QCoreApplication::translate("cli::Output", text) : QString::fromLatin1(text))
                        .arg(QString::number(s.uplinkMbps, 'f', 2), Output::number(s.uplinkLimitMbps));
    }
    return problems;
}

// The recorders' own PoE ports first, then the switches, as placed.
QVector<engine::SwitchFigures> allPorts(const engine::PowerPlacement& power)
{
    return power.recorderPorts + power.switches;
}

// Column `c` of `columns`; which figures it has is the comparison's rule.
ComparisonValues comparisonValues(const QVector<engine::ComparisonColumn>& columns,
                                  const engine::ComparisonTable& table, int c)
{
    const engine::ComparisonFigures& v = columns.at(c).values;
    auto has = [&table, c](engine::CompareRow row) { return table.row(row).cells.at(c).has; };
    ComparisonValues out;
    out.recordingKbps = v.recordingKbps;
    out.liveViewKbps = v.liveViewKbps;
    out.requiredGB = wholeGigabytes(v.requiredGB);
    if (has(engine::CompareRow::Disks))
        out.disks = v.disks;
    if (has(engine::CompareRow::Recorders))
        out.recorders = v.recorders;
    out.uplinkMbps = Output::rounded(v.uplinkMbps, 3).toDouble();
    if (has(engine::CompareRow::Switches))
        out.switches = v.switches;
    if (has(engine::CompareRow::Cost))
        out.cost = Output::rounded(v.cost, 2).toDouble();
    return out;
}

// The difference of what is printed, so that a script's own subtraction
// agrees with it; unknown where either side is.
ComparisonValues comparisonDelta(const ComparisonValues& a, const ComparisonValues& b)
{
    auto less = [](auto x, auto y) -> decltype(x) {
        if (x && y)
            return *x - *y;
        return {};
    };
    ComparisonValues d;
    d.recordingKbps = a.recordingKbps - b.recordingKbps;
    d.liveViewKbps = a.liveViewKbps - b.liveViewKbps;
    d.requiredGB = a.requiredGB - b.requiredGB;
    d.disks = less(a.disks, b.disks);
    d.recorders = less(a.recorders, b.recorders);
    d.uplinkMbps = Output::rounded(a.uplinkMbps - b.uplinkMbps, 3).toDouble();
    d.switches = less(a.switches, b.switches);
    d.cost = less(a.cost, b.cost);
    if (d.cost)
        d.cost = Output::rounded(*d.cost, 2).toDouble();
    return d;
}

} // namespace detail

QString Output::number(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == std::trunc(value) && std::fabs(value) < 9007199254740992.0)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString Output::rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return number(std::round(value * scale) / scale);
}

QString Output::diskText(const engine::CalculatorInputs& inputs)
{
    return QString::number(inputs.diskSize)
        + (inputs.diskUnit == engine::DiskUnit::TB ? QStringLiteral("TB") : QStringLiteral("GB"));
}

QString Output::requiredText(const engine::RequiredDisk& disk)
{
    return QString::number(disk.value) + (disk.terabytes ? QStringLiteral(" TB") : QStringLiteral(" GB"));
}

QString Output::liveViewText(const engine::RateFigure& figure)
{
    return engine::formatRateValue(figure) + QLatin1Char(' ') + engine::rateUnitName(figure.unit);
}

int Output::displayWidth(const QString& text)
{
    int width = 0;
    for (const char32_t u : text.toUcs4()) {
        const QChar::Category category = QChar::category(u);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing || category == QChar::Other_Format)
            continue;
        // East Asian Wide and Fullwidth characters, as terminals draw them.
        const bool wide = (u >= 0x1100 && u <= 0x115F) || u == 0x2329 || u == 0x232A || (u >= 0x2E80 && u <= 0x303E)
                          || (u >= 0x3041 && u <= 0x33FF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF)
                          || (u >= 0xA000 && u <= 0xA4CF) || (u >= 0xA960 && u <= 0xA97F) || (u >= 0xAC00 && u <= 0xD7A3)
                          || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE10 && u <= 0xFE19) || (u >= 0xFE30 && u <= 0xFE6F)
                          || (u >= 0xFF00 && u <= 0xFF60) || (u >= 0xFFE0 && u <= 0xFFE6) || (u >= 0x1F300 && u <= 0x1F64F)
                          || (u >= 0x1F900 && u <= 0x1F9FF) || (u >= 0x20000 && u <= 0x3FFFD);
        width += wide ? 2 : 1;
    }
    return width;
}

} // namespace cli
