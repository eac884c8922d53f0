// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Comparison.h"
#include "engine/Power.h"

#include <QStringList>
#include <QVector>

#include <optional>

// What velomar-calc's JSON, CSV and table writers share: how a need is
// rounded, what is over on a switch, and the comparison's values, so the
// three never print a figure differently.
namespace cli {
namespace detail {

// A need in whole GB, rounded up; 0 for nothing.
qint64 wholeGigabytes(double gigabytes);

// What is over on a switch, in English for the JSON or translated for the
// table.
QStringList switchProblems(const engine::SwitchFigures& s, bool translated);

// The recorders' own PoE ports first, then the switches, as placed.
QVector<engine::SwitchFigures> allPorts(const engine::PowerPlacement& power);

// A column of the comparison as the JSON and the table give it: GB whole
// and rounded up, Mbps to three places, a cost to two; what a column does
// not size (no storage system, or one that cannot be built; no switches
// planned; no price) is unknown rather than 0.
struct ComparisonValues
{
    double recordingKbps = 0.0;
    double liveViewKbps = 0.0;
    qint64 requiredGB = 0;
    std::optional<int> disks;
    std::optional<int> recorders;
    double uplinkMbps = 0.0;
    std::optional<int> switches;
    std::optional<double> cost;
};

// Column `c` of `columns`; which figures it has is the comparison's rule.
ComparisonValues comparisonValues(const QVector<engine::ComparisonColumn>& columns,
                                  const engine::ComparisonTable& table, int c);

// The difference of what is printed, so that a script's own subtraction
// agrees with it; unknown where either side is.
ComparisonValues comparisonDelta(const ComparisonValues& a, const ComparisonValues& b);

} // namespace detail
} // namespace cli
