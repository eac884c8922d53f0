// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/Comparison.h"
#include "engine/Figures.h"
#include "engine/Plan.h"
#include "engine/PlanEdit.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <optional>

class QUndoStack;
namespace engine {
class Catalogue;
}

// The plan the window shows, the one source of truth: every page shows what
// it holds and sends its edits here; nothing is read back from a widget.
// Each edit is one step of the undo stack; the steps call the engine's plan
// operations, so the rules stay in the engine.
//
// The group signals come in pairs around each change, in the shape a list
// model needs (about to / done); `planChanged` follows every change, undo
// and redo included, and `figures()` is worked out again on the next call
// after one.
class PlanDocument : public QObject
{
    Q_OBJECT
public:
    // `catalogue` gives the bitrate tables the frame-standard switch
    // re-targets with; it must outlive the document.
    explicit PlanDocument(engine::Catalogue* catalogue, QObject* parent = nullptr);
    ~PlanDocument() override;

    const engine::Plan& plan() const { return m_plan; }
    int groupCount() const { return m_plan.groups.size(); }
    const engine::PlanGroup& group(int row) const { return m_plan.groups.at(row); }
    // The engine's figures of the plan as it is now.
    const engine::PlanFigures& figures() const;
    // The plan beside each of its variants, the plan first; worked out
    // again on the next call after a change.
    const QVector<engine::ComparisonColumn>& comparison() const;
    QUndoStack* undoStack() const { return m_undo; }
    engine::Catalogue* catalogue() const { return m_catalogue; }

    // ---- edits, each one step that can be undone
    // Appends a group (Add).
    void addGroup(const engine::PlanGroup& group);
    // Appends groups as one step named `text` (an imported camera list).
    void addGroups(const QVector<engine::PlanGroup>& groups, const QString& text);
    // Replaces the group at `row`, keeping its place and number. False (and
    // nothing changes) for a row that is not there; a group equal to the one
    // there is no step.
    bool updateGroup(int row, const engine::PlanGroup& group);
    void removeGroups(const QVector<int>& rows);
    // Removes every group (Clear).
    void clearGroups();
    // A copy of each group right after it; returns the copies' rows.
    QVector<int> duplicateGroups(const QVector<int>& rows);
    // Moves the rows one place up (-1) or down (+1); returns where they are
    // now (the rows as given when nothing could move).
    QVector<int> moveGroups(const QVector<int>& rows, int delta);
    // Puts the rows, in order, in front of the row now at `destination`
    // (groupCount() for the end); returns where they are now.
    QVector<int> moveGroupsTo(const QVector<int>& rows, int destination);
    // The PAL/NTSC switch, re-targeting the groups' frame rates and the
    // bitrates still at the old recommendation.
    void setStandard(engine::FrameStandard standard);
    // Settings: consecutive changes with the same `mergeKey` (a field being
    // typed into) make one step. -1 never merges.
    void setCalculator(const engine::CalculatorInputs& inputs, int mergeKey = -1);
    void setStorage(const engine::StorageSystem& storage, int mergeKey = -1);
    void setNetwork(const engine::NetworkInputs& network, int mergeKey = -1);
    // The switches and how their PoE budgets are counted.
    void setPower(const engine::PowerSystem& power, int mergeKey = -1);
    // Currency, prices and the user's lines; `text` names the step in the
    // undo menu ("Change Quote" when empty).
    void setQuote(const engine::Quote& quote, int mergeKey = -1, const QString& text = QString());
    void setDetails(const engine::PlanDetails& details);
    // The variants the plan is compared with; `text` names the step ("Add
    // Variant", "Rename Variant", ...).
    void setVariants(const QVector<engine::Variant>& variants, const QString& text);
    // Makes the variant the plan, as one step, and drops it from the
    // variants (it would now change nothing). False, and nothing changes,
    // for a variant that is not there or when the document has no tables.
    bool makeVariantThePlan(int index);
    // The calculator tab in front: kept with the plan, but looking at
    // another tab changes no figure, so it is no step and no change
    // (announced by calculatorChanged alone).
    void setShownTab(engine::CalculatorTab tab);

    // The figures are worked out again and announced with planChanged,
    // the plan unchanged and no step taken: for a change outside the plan
    // that its figures depend on (the equipment catalogue after an import).
    void refreshFigures();

    // Shows another plan (New, Open, a restored copy): the history starts
    // empty. Announced as a reset.
    void resetPlan(const engine::Plan& plan);

    // ---- used by the undo steps only
    // Between these, planChanged waits: a step that makes its change in
    // several parts (rows far apart) announces it once, at its end, while
    // the group signals still come part by part.
    void beginStep();
    void endStep();
    void doInsert(int row, const QVector<engine::PlanGroup>& groups);
    QVector<engine::PlanGroup> doRemove(int first, int last);
    void doReplace(int row, const engine::PlanGroup& group);
    void doMove(const engine::RowMove& move);
    void doSetGroups(engine::FrameStandard standard, const QVector<engine::PlanGroup>& groups);
    void doSetCalculator(const engine::CalculatorInputs& inputs);
    void doSetStorage(const engine::StorageSystem& storage);
    void doSetNetwork(const engine::NetworkInputs& network);
    void doSetPower(const engine::PowerSystem& power);
    void doSetQuote(const engine::Quote& quote);
    void doSetDetails(const engine::PlanDetails& details);
    void doSetVariants(const QVector<engine::Variant>& variants);
    // Groups (same count), storage, network and variants at once.
    void doSetContent(const engine::Plan& plan);

signals:
    // For item models only: each pair brackets one change to the rows, and
    // nothing may look at the rows between the two. Anything else that
    // follows a row (the group in the form, a selection) listens to
    // groupRowsChanged, which comes after every model has caught up.
    void groupsAboutToBeInserted(int first, int last);
    void groupsInserted(int first, int last);
    void groupsAboutToBeRemoved(int first, int last);
    void groupsRemoved(int first, int last);
    void groupAboutToBeMoved(int from, int to);
    void groupMoved(int from, int to);
    void groupsChanged(int first, int last);
    void aboutToBeReset();
    void reset();
    // After each part of a change to the rows, once the models have it.
    void groupRowsChanged(const engine::RowChange& change);
    void standardChanged(engine::FrameStandard standard);
    void calculatorChanged();
    void storageChanged();
    void networkChanged();
    void powerChanged();
    void quoteChanged();
    void variantsChanged();
    void detailsChanged();
    // After any change to the plan.
    void planChanged();

private:
    void changed();

    engine::Catalogue* m_catalogue = nullptr;
    engine::Plan m_plan;
    QUndoStack* m_undo = nullptr;
    mutable std::optional<engine::PlanFigures> m_figures;
    mutable std::optional<QVector<engine::ComparisonColumn>> m_comparison;
    int m_stepDepth = 0;
    bool m_changedInStep = false;
};
