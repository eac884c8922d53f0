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

} // namespace engine
