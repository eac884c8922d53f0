// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/FigureText.h"

#include "toolkit/KestraGUIToolkit.h"

#include <cmath>

namespace {

// The engine words its storage-system problems through
// QCoreApplication::translate("engine::Recording", ...) without marking the
// texts for the translation tools; they are marked here so that the
// catalogues carry them.
[[maybe_unused]] const char* const kEngineProblems[] = {
    QT_TRANSLATE_NOOP("engine::Recording", "A recorder needs at least one disk bay."),
    QT_TRANSLATE_NOOP("engine::Recording", "The hot spares leave no disk for recordings."),
    QT_TRANSLATE_NOOP("engine::Recording", "The disk size must be at least 1 TB."),
    QT_TRANSLATE_NOOP("engine::Recording", "A recorder's incoming bandwidth must be at least 1 Mbps."),
    QT_TRANSLATE_NOOP("engine::Recording",
                      "RAID 1 needs an even number of disks, at least two, besides the hot spares."),
    QT_TRANSLATE_NOOP("engine::Recording",
                      "RAID 10 needs an even number of disks, at least four, besides the hot spares."),
    QT_TRANSLATE_NOOP("engine::Recording", "RAID 5 needs at least three disks besides the hot spares."),
    QT_TRANSLATE_NOOP("engine::Recording", "RAID 6 needs at least four disks besides the hot spares."),
    QT_TRANSLATE_NOOP("engine::Recording", "The site needs more than a million recorders."),
};

// Whole numbers without decimals, the rest with `decimals`.
QString number(double value, int decimals)
{
    // Values within 1e-9 of a whole number are written whole: 56.0000000001 gives "56", while 1.5
    // with two decimals gives "1.50". QString::number ignores the locale, so these texts use a dot
    // and no thousands separators.
    if (std::fabs(value - std::round(value)) < 1e-9)
        return QString::number(qint64(std::llround(value)));
    return QString::number(value, 'f', decimals);
}

} // namespace

QString FigureText::raid(engine::RaidLevel level)
{
    // Only "No RAID" is translated; the level names read the same in every language. A value
    // outside the enum gives an empty string.
    switch (level) {
    case engine::RaidLevel::None:
        return tr("No RAID");
    case engine::RaidLevel::Raid1:
        return QStringLiteral("RAID 1");
    case engine::RaidLevel::Raid5:
        return QStringLiteral("RAID 5");
    case engine::RaidLevel::Raid6:
        return QStringLiteral("RAID 6");
    case engine::RaidLevel::Raid10:
        return QStringLiteral("RAID 10");
    }
    return QString();
}

QString FigureText::link(engine::LinkClass link)
{
    // Beyond10Gbps and any value outside the enum fall through to the last text.
    switch (link) {
    case engine::LinkClass::Mbps100:
        return tr("100 Mbit/s");
    case engine::LinkClass::Gbps1:
        return tr("1 Gbit/s");
    case engine::LinkClass::Gbps10:
        return tr("10 Gbit/s");
    case engine::LinkClass::Beyond10Gbps:
        break;
    }
    return tr("more than 10 Gbit/s");
}

QString FigureText::terabytes(double tb)
{
    // Two decimals unless the value is whole: 56 gives "56 TB", 1.5 gives "1.50 TB".
    return tr("%1 TB").arg(number(tb, 2));
}

QString FigureText::tebibytes(double tib)
{
    return tr("%1 TiB").arg(number(tib, 2));
}

QString FigureText::gigabytes(double gb)
{
    // Unlike terabytes, this always keeps one decimal: 45 reads "45.0".
    return tr("%1 GB").arg(QString::number(gb, 'f', 1));
}

QString FigureText::mbps(double mbps)
{
    return tr("%1 Mbps").arg(number(mbps, 1));
}

QString FigureText::percent(double percent)
{
    return tr("%1 %").arg(number(percent, 1));
}

QString FigureText::money(double amount)
{
    // -0.00 would read as a refund.
    return KestraGUIToolkit::GuiLocale().toString(amount == 0.0 ? 0.0 : amount, 'f', 2);
}

QString FigureText::quantity(double quantity)
{
    const QLocale locale = KestraGUIToolkit::GuiLocale();
    // The quantity is rounded to cents first. 6.499 is 650 cents, not whole, so "6.50" is cut to
    // "6.5"; 1199.999 is 120000 cents, whole, so it reads "1,200" in an English locale. Only one
    // zero can trail, since a cent count not divisible by 100 leaves one decimal non-zero.
    const double cents = std::round(quantity * 100.0);
    if (std::fmod(cents, 100.0) == 0.0)
        return locale.toString(qint64(cents / 100.0));
    QString text = locale.toString(cents / 100.0, 'f', 2);
    if (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}

QString FigureText::figure(double value, int decimals, bool trim)
{
    const QLocale locale = KestraGUIToolkit::GuiLocale();
    // trim drops the decimals only for values within 1e-9 of a whole number; 2.5 keeps them.
    if (trim && std::fabs(value - std::round(value)) < 1e-9)
        decimals = 0;
    // -0.0 would read as less than nothing.
    const double shown = std::fabs(value) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : value;
    // With one decimal the threshold is 0.05, so -0.04 is written "0.0" while -0.06 stays "-0.1".
    return locale.toString(shown, 'f', decimals);
}
