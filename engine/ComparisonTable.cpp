// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Comparison.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace engine {

namespace {

// Disks and recorders are only counted for a column whose plan configures storage and whose
// storage figures came out valid.
bool storageSized(const ComparisonColumn& c)
{
    return c.plan.storage.configured && c.figures.storage.valid;
}

// Whether a column has a figure for the row: disks and recorders need sized storage, switches need
// planned power, and cost needs at least one priced line. Every other row always has its figure.
bool hasFigure(CompareRow row, const ComparisonColumn& c)
{
    switch (row) {
    case CompareRow::Disks:
    case CompareRow::Recorders:
        return storageSized(c);
    case CompareRow::Switches:
        return c.figures.power.planned;
    case CompareRow::Cost:
        return c.values.costKnown;
    default:
        return true;
    }
}

double figure(CompareRow row, const ComparisonFigures& f)
{
    switch (row) {
    case CompareRow::Recording:
        return f.recordingKbps;
    case CompareRow::LiveView:
        return f.liveViewKbps;
    case CompareRow::Storage:
        return f.requiredGB;
    case CompareRow::Disks:
        return f.disks;
    case CompareRow::Recorders:
        return f.recorders;
    case CompareRow::Uplink:
        return f.uplinkMbps;
    case CompareRow::Link:
        return f.linkMbps;
    case CompareRow::Switches:
        return f.switches;
    case CompareRow::Cost:
        return f.cost;
    }
    // Reached only for a value outside the enum, since every case above returns.
    return 0.0;
}

// Lower is better on every row; a link beyond 10 Gbit/s (0) is the largest.
double rank(CompareRow row, double value)
{
    if (row == CompareRow::Link && value <= 0)
        return std::numeric_limits<double>::max();
    return value;
}

// Rounds to the nearest multiple of `step`: 0.34 with step 0.1 gives round(3.4) * 0.1, about 0.3.
double roundedTo(double value, double step)
{
    return std::round(value / step) * step;
}

} // namespace

QString compareRowKey(CompareRow row)
{
    switch (row) {
    case CompareRow::Recording:
        return QStringLiteral("recording_kbps");
    case CompareRow::LiveView:
        return QStringLiteral("live_view_kbps");
    case CompareRow::Storage:
        return QStringLiteral("storage_gb");
    case CompareRow::Disks:
        return QStringLiteral("disks");
    case CompareRow::Recorders:
        return QStringLiteral("recorders");
    case CompareRow::Uplink:
        return QStringLiteral("uplink_mbps");
    case CompareRow::Link:
        return QStringLiteral("link");
    case CompareRow::Switches:
        return QStringLiteral("switches");
    case CompareRow::Cost:
        return QStringLiteral("cost");
    }
    return QString();
}

double compareRowStep(CompareRow row)
{
    switch (row) {
    case CompareRow::Storage:
        return 1.0; // whole GB, as the command line writes it
    case CompareRow::Uplink:
        return 0.1;
    case CompareRow::Cost:
        return 0.01;
    default:
        // Covers the kbps, disk, recorder, link and switch rows, which are shown whole.
        return 1.0;
    }
}

// A column outside the cells' range gives no keys. A hidden row is never listed, even if a cell in
// it is marked best.
QStringList ComparisonTable::bestKeys(int column) const
{
    QStringList keys;
    for (const CompareTableRow& r : rows) {
        if (r.shown && column >= 0 && column < r.cells.size() && r.cells.at(column).best)
            keys << compareRowKey(r.row);
    }
    return keys;
}

ComparisonTable comparisonTable(const QVector<ComparisonColumn>& columns)
{
    ComparisonTable table;
    const int n = columns.size();
    // Every column starts workable. Only the collected reasons can take that away.
    table.workable.fill(true, n);
    table.reasons.resize(n);
    table.reasonsEnglish.resize(n);
    for (int i = 0; i < n; ++i) {
        const ComparisonColumn& c = columns.at(i);
        // The problems that leave something undone; a change a group could
        // not take is a warning, and the column is still what it says.
        if (c.plan.storage.configured && !c.figures.storage.valid) {
            table.reasons[i] << c.figures.storage.problem;
            table.reasonsEnglish[i] << c.figures.storage.problemEnglish;
        }
        for (const PowerProblem& problem : c.figures.power.problems) {
            table.reasons[i] << problem.text;
            table.reasonsEnglish[i] << problem.english;
        }
        // A column is workable exactly when no reason was collected for it. The English list is
        // tested, and it is filled in step with the translated one.
        table.workable[i] = table.reasonsEnglish.at(i).isEmpty();
    }

    // A row is shown when any column needs it. The switches row also appears when a column counts
    // switches without having planned power.
    bool storage = false, switches = false, cost = false;
    for (const ComparisonColumn& c : columns) {
        storage = storage || c.plan.storage.configured;
        switches = switches || c.figures.power.planned || c.values.switches > 0;
        cost = cost || c.values.costKnown;
    }

    for (int r = 0; r < kCompareRowCount; ++r) {
        const auto which = CompareRow(r);
        CompareTableRow row;
        row.row = which;
        switch (which) {
        case CompareRow::Disks:
        case CompareRow::Recorders:
            row.shown = storage;
            break;
        case CompareRow::Switches:
            row.shown = switches;
            break;
        case CompareRow::Cost:
            row.shown = cost;
            break;
        default:
            row.shown = true;
            break;
        }
        const double step = compareRowStep(which);
        row.cells.resize(n);
        for (int i = 0; i < n; ++i) {
            CompareCell& cell = row.cells[i];
            cell.has = hasFigure(which, columns.at(i));
            if (!cell.has)
                continue;
            cell.value = figure(which, columns.at(i).values);
            // The plan's own column (0) gets no delta. If the plan lacks the figure, no column
            // gets one.
            if (i == 0 || !row.cells.at(0).has)
                continue;
            const double base = row.cells.at(0).value;
            cell.hasDelta = true;
            // The link delta is the raw difference, with no rounding and no percent, because 0
            // stands for beyond 10 Gbit/s.
            if (which == CompareRow::Link) {
                cell.delta = cell.value - base;
                continue;
            }
            // Uplink, step 0.1: a value of 12.34 against a base of 12.0 gives a difference of
            // 0.34, rounded to a delta of 0.3.
            cell.delta = roundedTo(cell.value - base, step);
            // After rounding, the delta is either 0 or at least one step. This catches rounding
            // residue and forces it to exactly 0.0.
            if (std::fabs(cell.delta) < step / 2)
                cell.delta = 0.0;
            if (std::fabs(base) > 0 && cell.delta != 0.0) {
                // Percent to one decimal: a delta of 0.3 on a base of 12.0 gives round(25) / 10,
                // which is 2.5. A delta of 1 on a base of 5000 rounds to 0.0, so no percent is
                // shown.
                cell.percent = std::round(cell.delta / base * 1000.0) / 10.0;
                cell.hasPercent = cell.percent != 0.0;
            }
        }

        // Best: the lowest among the workable columns that have the figure,
        // where they differ by what shows.
        int with = 0;
        // Least and most are taken over `rank`, so a link of 0 sorts last. They are only counted
        // over workable columns that have the figure.
        double least = 0, most = 0;
        for (int i = 0; i < n; ++i) {
            if (!table.workable.at(i) || !row.cells.at(i).has)
                continue;
            const double v = rank(which, row.cells.at(i).value);
            least = with ? qMin(least, v) : v;
            most = with ? qMax(most, v) : v;
            ++with;
        }
        // Best is marked only when at least two columns compete and they differ by half a step or
        // more. If all columns are equal, none is best.
        if (with >= 2 && most - least >= step / 2) {
            for (int i = 0; i < n; ++i) {
                CompareCell& cell = row.cells[i];
                // Ties count: with recorders of 3, 2 and 2, the least is 2 and both columns with 2
                // are marked best.
                cell.best = table.workable.at(i) && cell.has && rank(which, cell.value) - least < step / 2;
            }
        }
        table.rows.append(row);
    }
    return table;
}

QStringList comparisonLosses(const ComparisonColumn& plan, const ComparisonColumn& column)
{
    QStringList lost;
    // Storage is lost only when the plan sized storage and the column does not. The counts named
    // are the plan's own.
    if (storageSized(plan) && !storageSized(column)) {
        if (plan.values.recorders > 0)
            lost << QCoreApplication::translate("engine::Comparison", "%n recorder(s)", nullptr, plan.values.recorders);
        if (plan.values.disks > 0)
            lost << QCoreApplication::translate("engine::Comparison", "%n disk(s)", nullptr, plan.values.disks);
    }
    // Switches count as lost only when the plan planned power, the column has fewer switches, and
    // the column has power problems. With the plan at 5 and the column at 3, this reads "2
    // switches".
    if (plan.figures.power.planned && plan.values.switches > column.values.switches && !column.figures.power.problems.isEmpty())
        lost << QCoreApplication::translate("engine::Comparison", "%n switch(es)", nullptr,
                                         plan.values.switches - column.values.switches);
    return lost;
}

} // namespace engine
