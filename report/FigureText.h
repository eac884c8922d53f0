// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/Recording.h"

#include <QCoreApplication>
#include <QString>

// The storage-system and network figures as the calculator's tabs and the
// report write them.
class FigureText
{
    Q_DECLARE_TR_FUNCTIONS(FigureText)
public:
    static QString raid(engine::RaidLevel level);        // "No RAID", "RAID 5"
    static QString link(engine::LinkClass link);          // "1 Gbit/s", "more than 10 Gbit/s"
    static QString terabytes(double tb);                  // "1.51 TB", "56 TB"
    static QString tebibytes(double tib);                 // "50.93 TiB"
    static QString gigabytes(double gb);                  // "45.2 GB"
    static QString mbps(double mbps);                     // "19.1 Mbps"
    static QString percent(double percent);               // "12.3 %"
    // Amounts of a quote in the report's locale: always two decimals, with
    // the locale's thousands separators ("1,234.50"; "1 234,50" in Russian).
    static QString money(double amount);
    // A bill's quantity in the report's locale: whole numbers without
    // decimals, the rest with up to two ("1,200", "6.5").
    static QString quantity(double quantity);
    // A figure in the report's locale with its thousands separators and
    // `decimals` decimals ("141,312", "1 234,5" in Russian); with `trim`,
    // a whole number without them, as the calculator's tabs write it.
    static QString figure(double value, int decimals = 0, bool trim = false);
};
