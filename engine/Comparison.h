// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright: The Velomar developers
#pragma once
#include "engine/Figures.h"
#include "engine/Variants.h"

// The plan beside its variants: one column each, the plan first.
namespace engine {

struct ComparisonFigures {
    double recordingKbps = 0.0;
    double liveViewKbps = 0.0;
    double requiredGB = 0.0;
    int disks = 0;
    int recorders = 0;
    double uplinkMbps = 0.0;
    double linkMbps = 0.0; // 0 beyond 10 Gbit/s
    int switches = 0;
    bool costKnown = false; // some line of the bill has a price
    double cost = 0.0;
};

struct ComparisonColumn {
    QString name; // "Plan" for the plan itself
    Plan plan;    // as the variant makes it
    PlanFigures figures;
    ComparisonFigures values;
    ComparisonFigures delta; // this column less the plan's; zero for the plan
    QStringList problems;        // translated
    QStringList problemsEnglish; // for scripts
};

// The rows of a comparison as numbers; `storageShown` is false when the
// plan has no storage system, where disks and recorders are not sized.
ComparisonFigures comparisonFigures(const Plan& plan, const PlanFigures& figures);

// The plan's own column, from figures already worked out for it.
ComparisonColumn planColumn(const Plan& plan, const PlanFigures& figures);

// The plan's variants and `extra` (velomar-calc's --variant) after them.
QVector<ComparisonColumn> compareVariants(const Plan& plan, const QVector<Variant>& extra,
    const EquipmentCatalogue& equipment, const Catalogue& catalogue);

// ---- the table the window, the report and velomar-calc show

// The rows, in the order they are shown.
enum class CompareRow { Recording, LiveView, Storage, Disks, Recorders, Uplink, Link, Switches, Cost };
constexpr int kCompareRowCount = 9;
// As scripts name the rows: "recording_kbps", "live_view_kbps",
// "storage_gb", "disks", "recorders", "uplink_mbps", "link", "switches",
// "cost".
QString compareRowKey(CompareRow row);

struct CompareCell {
    bool has = false;   // the column has this figure (a system it does not size has none)
    double value = 0.0; // kbps, GB, a count, Mbps, the link's Mbps (0 beyond 10 Gbit/s), money
    // Against the plan's column, where both have the figure; never on the
    // plan's own. Rounded to the row's step, as it is shown, so a change
    // too small to show is no change.
    bool hasDelta = false;
    double delta = 0.0;
    bool hasPercent = false; // the plan's figure is not 0 and the change is not
    double percent = 0.0;    // of the plan's figure, signed, to one decimal
    bool best = false;       // the lowest of the workable columns
};

struct CompareTableRow {
    CompareRow row = CompareRow::Recording;
    bool shown = true;
    QVector<CompareCell> cells; // one a column
};

struct ComparisonTable {
    QVector<CompareTableRow> rows; // every row, shown or not, in CompareRow's order
    // A column that leaves channels unrecorded or cameras unpowered, or
    // breaks a limit, is no alternative: never best, and shown as such.
    QVector<bool> workable;
    QVector<QStringList> reasons;        // why not, translated; empty when workable
    QVector<QStringList> reasonsEnglish; // the same for scripts

    const CompareTableRow& row(CompareRow which) const { return rows.at(int(which)); }
    // The rows (by key) where `column` is marked best.
    QStringList bestKeys(int column) const;
};

// The step a row's figures are shown and compared to: a difference below
// half of it is no difference.
double compareRowStep(CompareRow row);

// The comparison's rules, once: which rows are shown, each cell's value and
// difference to the plan (the first column), which columns are workable and
// which are best.
ComparisonTable comparisonTable(const QVector<ComparisonColumn>& columns);

// What the plan would no longer have if `column` became the plan, in
// words (translated): "3 recorders and 24 disks", "2 switches"; empty
// when it loses nothing of its equipment.
QStringList comparisonLosses(const ComparisonColumn& plan, const ComparisonColumn& column);

} // namespace engine
