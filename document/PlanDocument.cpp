// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/PlanDocument.h"

#include "engine/Catalogue.h"

#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>
#include <numeric>

namespace {

using engine::PlanGroup;

// A group's name as the undo entries quote it; a long one is cut so the
// menu stays readable.
QString quoted(const QString& name)
{
    // The name is trimmed before it is measured, so padding never counts against the limit; a
    // 50-character name shows as its first 39 characters and an ellipsis, 40 in all, between curly
    // quotes.
    QString shown = name.trimmed();
    if (shown.size() > 40)
        shown = shown.left(39) + QChar(0x2026);
    return QStringLiteral("\u201C%1\u201D").arg(shown);
}

// A step's parts, announced as one change.
class StepScope
{
public:
    // beginStep runs on construction and endStep when the scope ends, on any way out of the block,
    // so a command's parts give one planChanged at its end.
    explicit StepScope(PlanDocument* document)
        : m_document(document)
    {
        m_document->beginStep();
    }
    ~StepScope() { m_document->endStep(); }
    // A copy would call endStep a second time and leave the depth count below its begin calls.
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;

private:
    PlanDocument* m_document;
};

// Groups put in at rows (ascending; each row is where that group ends up)
// or, the other way round, taken out of them.
class InsertRemoveCommand : public QUndoCommand
{
public:
    // `insert` picks the direction of redo, and undo does the other one. For an insert, `groups`
    // holds one group per row in the same order. For a removal it is passed empty and filled by
    // the first redo.
    InsertRemoveCommand(PlanDocument* document, bool insert, QVector<int> rows, QVector<PlanGroup> groups,
                        const QString& text)
        : QUndoCommand(text)
        , m_document(document)
        , m_insert(insert)
        , m_rows(std::move(rows))
        , m_groups(std::move(groups))
    {
    }
    // Redo and undo share insert() and remove(), so a step and its undo always use the same rows.
    void redo() override { m_insert ? insert() : remove(); }
    void undo() override { m_insert ? remove() : insert(); }

private:
    // Groups are taken from m_groups in order, and `index` moves on by each run's length. Rows
    // {2,3,7} with groups A, B, C give runs (2,3) and (7,7). That means doInsert(2, [A,B]) and
    // then doInsert(7, [C]), and C lands at 7 because A and B are already in place.
    void insert()
    {
        const StepScope step(m_document);
        // Ascending, so each row is already where its group belongs; runs
        // go in at once, which keeps a long list's insert one step.
        const auto runs = engine::contiguousRuns(m_rows);
        int index = 0;
        for (const auto& run : runs) {
            // Each run holds its first and last row, both included.
            const int count = run.second - run.first + 1;
            m_document->doInsert(run.first, m_groups.mid(index, count));
            index += count;
        }
    }
    // A removal and the undo of an insert come here with the same rows, so undoing an insert takes
    // out exactly the rows it filled.
    void remove()
    {
        const StepScope step(m_document);
        const auto runs = engine::contiguousRuns(m_rows);
        // From the end, so the rows before stay where they are.
        QVector<QVector<PlanGroup>> taken(runs.size());
        // `taken` is indexed by run, so the parts still come out in ascending row order even
        // though they are removed last run first.
        for (int i = runs.size() - 1; i >= 0; --i)
            taken[i] = m_document->doRemove(runs.at(i).first, runs.at(i).second);
        // Only the first redo keeps the removed groups; later redos remove the same rows again and
        // keep the stored copies. Undo then hands them to insert() at the same rows, so each group
        // returns to where it was.
        if (m_groups.isEmpty()) {
            for (const auto& part : taken)
                m_groups += part;
        }
    }

    PlanDocument* m_document;
    bool m_insert;
    QVector<int> m_rows;
    QVector<PlanGroup> m_groups;
};

// One group replaced in place. The row count never changes, so m_row stays valid for both redo and
// undo.
class ReplaceCommand : public QUndoCommand
{
public:
    ReplaceCommand(PlanDocument* document, int row, PlanGroup before, PlanGroup after, const QString& text)
        : QUndoCommand(text)
        , m_document(document)
        , m_row(row)
        , m_before(std::move(before))
        , m_after(std::move(after))
    {
    }
    void redo() override { m_document->doReplace(m_row, m_after); }
    void undo() override { m_document->doReplace(m_row, m_before); }

private:
    PlanDocument* m_document;
    int m_row;
    PlanGroup m_before;
    PlanGroup m_after;
};

// A list of single-row moves run in order; each move is given in the rows as they are after the
// moves before it.
class MoveCommand : public QUndoCommand
{
public:
    MoveCommand(PlanDocument* document, QVector<engine::RowMove> moves, const QString& text)
        : QUndoCommand(text)
        , m_document(document)
        , m_moves(std::move(moves))
    {
    }
    void redo() override
    {
        const StepScope step(m_document);
        for (const engine::RowMove& move : m_moves)
            m_document->doMove(move);
    }
    // Undo inverts the moves from the last to the first, because each move's rows hold only after
    // the earlier moves have run.
    void undo() override
    {
        const StepScope step(m_document);
        for (auto it = m_moves.crbegin(); it != m_moves.crend(); ++it)
            m_document->doMove(engine::inverseMove(*it));
    }

private:
    PlanDocument* m_document;
    QVector<engine::RowMove> m_moves;
};

// Stores the complete group lists from before and after the switch, so undo restores the old
// groups as they were rather than re-targeting them back.
class StandardCommand : public QUndoCommand
{
public:
    StandardCommand(PlanDocument* document, engine::FrameStandard before, QVector<PlanGroup> beforeGroups,
                    engine::FrameStandard after, QVector<PlanGroup> afterGroups, const QString& text)
        : QUndoCommand(text)
        , m_document(document)
        , m_before(before)
        , m_after(after)
        , m_beforeGroups(std::move(beforeGroups))
        , m_afterGroups(std::move(afterGroups))
    {
    }
    void redo() override { m_document->doSetGroups(m_after, m_afterGroups); }
    void undo() override { m_document->doSetGroups(m_before, m_beforeGroups); }

private:
    PlanDocument* m_document;
    engine::FrameStandard m_before;
    engine::FrameStandard m_after;
    QVector<PlanGroup> m_beforeGroups;
    QVector<PlanGroup> m_afterGroups;
};

// One of the plan's settings; typing into one field makes one step.
template <typename T>
class ValueCommand : public QUndoCommand
{
public:
    using Setter = void (PlanDocument::*)(const T&);
    // `id` is the kind of setting and `mergeKey` the field being edited; QUndoStack only offers a
    // command for merging with the one on top of the stack.
    ValueCommand(PlanDocument* document, Setter setter, int id, int mergeKey, T before, T after,
                 const QString& text)
        : QUndoCommand(text)
        , m_document(document)
        , m_setter(setter)
        , m_id(id)
        , m_mergeKey(mergeKey)
        , m_before(std::move(before))
        , m_after(std::move(after))
    {
    }
    // Returning -1 tells QUndoStack never to merge. Otherwise it calls mergeWith only for a
    // command with the same id. The cast below relies on each id being used with a single T.
    int id() const override { return m_mergeKey < 0 ? -1 : m_id; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const ValueCommand*>(other);
        // A different key means a different field, so typing into a new field starts its own step.
        if (next->m_mergeKey != m_mergeKey)
            return false;
        // The merged step keeps its own m_before and takes the newer value. Typing "1" and then
        // "12" into a field whose value was "" gives one step from "" to "12".
        m_after = next->m_after;
        // Typed back to where it started: nothing is left to undo.
        if (m_after == m_before)
            setObsolete(true);
        return true;
    }
    // Calls the matching doSet… setter through the member pointer, which sets the plan field,
    // emits that field's signal and calls changed().
    void redo() override { (m_document->*m_setter)(m_after); }
    void undo() override { (m_document->*m_setter)(m_before); }

private:
    PlanDocument* m_document;
    Setter m_setter;
    int m_id;
    int m_mergeKey;
    T m_before;
    T m_after;
};

// Ids start at 1 because -1 is QUndoStack's "no merging". Each setting has its own id, so edits to
// different settings never merge.
enum CommandId { CalculatorId = 1, StorageId, NetworkId, DetailsId, PowerId, QuoteId, VariantsId };

} // namespace

// The stack is a child of the document, so QObject's destructor deletes it.
PlanDocument::PlanDocument(engine::Catalogue* catalogue, QObject* parent)
    : QObject(parent)
    , m_catalogue(catalogue)
    , m_undo(new QUndoStack(this))
{
    m_undo->setObjectName(QStringLiteral("planUndoStack"));
}

PlanDocument::~PlanDocument()
{
    // The stack is a child and clears itself when QObject's destructor
    // deletes it; by then this is no longer a PlanDocument, so its changes
    // are announced to nobody.
    m_undo->blockSignals(true);
}

// Worked out on first use and kept until changed() drops it. It is mutable so this const getter
// can fill it.
const engine::PlanFigures& PlanDocument::figures() const
{
    if (!m_figures)
        m_figures = engine::computeFigures(m_plan);
    return *m_figures;
}

const QVector<engine::ComparisonColumn>& PlanDocument::comparison() const
{
    // Kept until the next changed(). Without a catalogue no variant is worked out, and the only
    // column is the plan itself.
    if (!m_comparison) {
        if (m_catalogue) {
            // The catalogue of models is read only where some column needs it.
            engine::EquipmentCatalogue equipment;
            // The installed models are needed when power is planned, when the recorder is not
            // Custom, or when any variant changes the recorder; otherwise `equipment` stays empty.
            bool models = m_plan.power.planned() || m_plan.storage.recorderChoice != engine::RecorderChoice::Custom;
            for (const engine::Variant& v : m_plan.variants) {
                for (const engine::VariantChange& c : v.changes)
                    models = models || c.key == engine::VariantKey::Recorder;
            }
            if (models)
                equipment = engine::installedEquipment().equipment;
            m_comparison = engine::compareVariants(m_plan, {}, equipment, *m_catalogue);
        } else {
            engine::ComparisonColumn base;
            base.name = QStringLiteral("Plan");
            base.plan = m_plan;
            // figures() fills m_figures as well, so both caches hold the same plan.
            base.figures = figures();
            base.values = engine::comparisonFigures(m_plan, base.figures);
            m_comparison = QVector<engine::ComparisonColumn>{base};
        }
    }
    return *m_comparison;
}

// There is no plan edit here; changed() alone drops both caches and announces planChanged.
void PlanDocument::refreshFigures()
{
    changed();
}

// The caches are dropped at once, even inside a step, so a figures() read between parts sees the
// plan as it is now; only the signal waits.
void PlanDocument::changed()
{
    m_figures.reset();
    m_comparison.reset();
    // Inside a step, the change is only recorded, and the outermost endStep emits for it.
    if (m_stepDepth > 0) {
        m_changedInStep = true;
        return;
    }
    emit planChanged();
}

void PlanDocument::beginStep()
{
    ++m_stepDepth;
}

void PlanDocument::endStep()
{
    // Steps can nest, and only the call that brings the depth back to 0 emits. A step that changed
    // nothing emits nothing. With depth 2, the first endStep returns at 1; the second reaches 0
    // and emits once.
    if (--m_stepDepth > 0 || !m_changedInStep)
        return;
    m_changedInStep = false;
    emit planChanged();
}

// ------------------------------------------------------------------ edits

void PlanDocument::addGroup(const engine::PlanGroup& group)
{
    // Row groupCount() is one past the end, so the group is appended.
    m_undo->push(new InsertRemoveCommand(this, true, {groupCount()}, {group}, tr("Add %1").arg(quoted(group.name))));
}

void PlanDocument::addGroups(const QVector<engine::PlanGroup>& groups, const QString& text)
{
    if (groups.isEmpty())
        return;
    QVector<int> rows(groups.size());
    // With 5 groups and 3 new ones, the rows are {5,6,7}: one run and one doInsert.
    std::iota(rows.begin(), rows.end(), groupCount());
    m_undo->push(new InsertRemoveCommand(this, true, rows, groups, text));
}

bool PlanDocument::updateGroup(int row, const engine::PlanGroup& group)
{
    // An out-of-range row is rejected before `at()` is reached.
    if (row < 0 || row >= groupCount())
        return false;
    // ReplaceCommand takes `before` by value when it is made, before push() runs redo and
    // overwrites this row.
    const engine::PlanGroup& before = m_plan.groups.at(row);
    // Returns true with no step, so an unchanged save leaves the undo history as it is.
    if (before == group)
        return true;
    m_undo->push(new ReplaceCommand(this, row, before, group, tr("Update %1").arg(quoted(group.name))));
    return true;
}

void PlanDocument::removeGroups(const QVector<int>& wanted)
{
    // An empty result means there is nothing to remove and no step is pushed.
    const QVector<int> rows = engine::normalisedRows(wanted, groupCount());
    if (rows.isEmpty())
        return;
    // The single group's name is read now, while it is still in the plan.
    const QString text = rows.size() == 1 ? tr("Delete %1").arg(quoted(m_plan.groups.at(rows.first()).name))
                                          : tr("Delete %n Groups", nullptr, rows.size());
    // The groups are passed empty; the command's first redo fills them from the rows it removes.
    m_undo->push(new InsertRemoveCommand(this, false, rows, {}, text));
}

void PlanDocument::clearGroups()
{
    if (groupCount() == 0)
        return;
    // Rows 0 to n-1 make one run, so Clear is a single doRemove.
    QVector<int> rows(groupCount());
    std::iota(rows.begin(), rows.end(), 0);
    m_undo->push(new InsertRemoveCommand(this, false, rows, {}, tr("Clear")));
}

QVector<int> PlanDocument::duplicateGroups(const QVector<int>& wanted)
{
    const QVector<int> rows = engine::normalisedRows(wanted, groupCount());
    if (rows.isEmpty())
        return {};
    // Copies are taken in the order of `rows`, which must match the order of `at`, since
    // InsertRemoveCommand pairs the nth row with the nth group.
    QVector<engine::PlanGroup> copies;
    copies.reserve(rows.size());
    for (const int row : rows)
        copies.append(m_plan.groups.at(row));
    // These must be ascending final rows. With a copy right after each group, rows {1,4} give
    // {2,6}: the copy of 1 goes to 2, which pushes 4 to 5, and its copy goes to 6.
    const QVector<int> at = engine::duplicateRows(rows);
    const QString text = rows.size() == 1 ? tr("Duplicate %1").arg(quoted(copies.first().name))
                                          : tr("Duplicate %n Groups", nullptr, rows.size());
    m_undo->push(new InsertRemoveCommand(this, true, at, copies, text));
    return at;
}

namespace {
// Where `rows` are after `moves`.
QVector<int> followMoves(QVector<int> rows, const QVector<engine::RowMove>& moves)
{
    // Each selected row is mapped through every move in turn, and then the rows are sorted for the
    // caller's selection.
    for (const engine::RowMove& move : moves) {
        const engine::RowChange change = engine::RowChange::moved(move);
        for (int& row : rows)
            row = change.map(row);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}
} // namespace

QVector<int> PlanDocument::moveGroups(const QVector<int>& wanted, int delta)
{
    const QVector<int> rows = engine::normalisedRows(wanted, groupCount());
    const QVector<engine::RowMove> moves = engine::shiftMoves(rows, delta, groupCount());
    // With no moves there is no step, and the rows are returned as normalised.
    if (moves.isEmpty())
        return rows;
    m_undo->push(new MoveCommand(this, moves, delta < 0 ? tr("Move Up") : tr("Move Down")));
    return followMoves(rows, moves);
}

QVector<int> PlanDocument::moveGroupsTo(const QVector<int>& wanted, int destination)
{
    const QVector<int> rows = engine::normalisedRows(wanted, groupCount());
    const QVector<engine::RowMove> moves = engine::dropMoves(rows, destination, groupCount());
    if (moves.isEmpty())
        return rows;
    m_undo->push(new MoveCommand(this, moves, tr("Move")));
    return followMoves(rows, moves);
}

void PlanDocument::setStandard(engine::FrameStandard standard)
{
    // The same standard is no step, and the groups stay untouched.
    if (standard == m_plan.standard)
        return;
    // Without a catalogue the groups are kept as they are, and only the standard changes.
    QVector<engine::PlanGroup> after = m_plan.groups;
    if (m_catalogue)
        after = engine::retargetGroups(m_plan.groups, m_catalogue->table(), standard);
    m_undo->push(new StandardCommand(this, m_plan.standard, m_plan.groups, standard, after,
                                     standard == engine::FrameStandard::Pal ? tr("Switch to PAL")
                                                                            : tr("Switch to NTSC")));
}

void PlanDocument::setCalculator(const engine::CalculatorInputs& inputs, int mergeKey)
{
    // An unchanged value is no step. Each setter below likewise pushes only real changes, so a
    // merge always starts from a real change.
    if (inputs == m_plan.calculator)
        return;
    m_undo->push(new ValueCommand<engine::CalculatorInputs>(this, &PlanDocument::doSetCalculator, CalculatorId,
                                                            mergeKey, m_plan.calculator, inputs,
                                                            tr("Change Calculator")));
}

void PlanDocument::setStorage(const engine::StorageSystem& storage, int mergeKey)
{
    if (storage == m_plan.storage)
        return;
    m_undo->push(new ValueCommand<engine::StorageSystem>(this, &PlanDocument::doSetStorage, StorageId, mergeKey,
                                                         m_plan.storage, storage, tr("Change Storage System")));
}

void PlanDocument::setNetwork(const engine::NetworkInputs& network, int mergeKey)
{
    if (network == m_plan.network)
        return;
    m_undo->push(new ValueCommand<engine::NetworkInputs>(this, &PlanDocument::doSetNetwork, NetworkId, mergeKey,
                                                         m_plan.network, network, tr("Change Network")));
}

void PlanDocument::setPower(const engine::PowerSystem& power, int mergeKey)
{
    if (power == m_plan.power)
        return;
    m_undo->push(new ValueCommand<engine::PowerSystem>(this, &PlanDocument::doSetPower, PowerId, mergeKey,
                                                       m_plan.power, power, tr("Change Switches")));
}

void PlanDocument::setQuote(const engine::Quote& quote, int mergeKey, const QString& text)
{
    if (quote == m_plan.quote)
        return;
    m_undo->push(new ValueCommand<engine::Quote>(this, &PlanDocument::doSetQuote, QuoteId, mergeKey, m_plan.quote,
                                                 quote, text.isEmpty() ? tr("Change Quote") : text));
}

void PlanDocument::setVariants(const QVector<engine::Variant>& variants, const QString& text)
{
    if (variants == m_plan.variants)
        return;
    // A merge key of -1 makes every change of the variants its own step, named by the caller.
    m_undo->push(new ValueCommand<QVector<engine::Variant>>(this, &PlanDocument::doSetVariants, VariantsId, -1,
                                                            m_plan.variants, variants, text));
}

bool PlanDocument::makeVariantThePlan(int index)
{
    // applyVariant needs the catalogue, so without one this returns false and nothing changes.
    if (!m_catalogue || index < 0 || index >= m_plan.variants.size())
        return false;
    const engine::Variant variant = m_plan.variants.at(index);
    engine::Plan after;
    engine::applyVariant(m_plan, variant, *m_catalogue, after);
    // The variant list is copied from the current plan, minus the one applied, which would now
    // change nothing.
    after.variants = m_plan.variants;
    after.variants.remove(index);
    // doSetContent applies only the groups, storage, network and variants of `after`, and undo
    // restores the same fields from the saved plan. With id -1 this step never merges.
    m_undo->push(new ValueCommand<engine::Plan>(this, &PlanDocument::doSetContent, -1, -1, m_plan, after,
                                                tr("Make %1 the Plan").arg(quoted(variant.name))));
    return true;
}

void PlanDocument::setDetails(const engine::PlanDetails& details)
{
    if (details == m_plan.details)
        return;
    // The report details have no merge key, so each change is a step.
    m_undo->push(new ValueCommand<engine::PlanDetails>(this, &PlanDocument::doSetDetails, DetailsId, -1,
                                                       m_plan.details, details, tr("Change Report Details")));
}

void PlanDocument::setShownTab(engine::CalculatorTab tab)
{
    if (tab == m_plan.calculator.tab)
        return;
    // This is set directly, with no undo step and no changed() call, so the figure caches stay and
    // planChanged is not emitted.
    m_plan.calculator.tab = tab;
    emit calculatorChanged();
}

void PlanDocument::resetPlan(const engine::Plan& plan)
{
    // Clearing first deletes the old commands without undoing them, so none can reach the new
    // plan.
    m_undo->clear();
    emit aboutToBeReset();
    // Compared before the assignment, so standardChanged goes out only when the standard really
    // differs.
    const bool standard = plan.standard != m_plan.standard;
    m_plan = plan;
    emit reset();
    emit groupRowsChanged(engine::RowChange::wholeList());
    if (standard)
        emit standardChanged(m_plan.standard);
    emit calculatorChanged();
    emit storageChanged();
    emit networkChanged();
    emit powerChanged();
    emit quoteChanged();
    emit variantsChanged();
    emit detailsChanged();
    // Drops both caches and emits planChanged after all the per-field signals.
    changed();
}

// ------------------------------------------------------------------ what the steps do

void PlanDocument::doInsert(int row, const QVector<engine::PlanGroup>& groups)
{
    if (groups.isEmpty())
        return;
    // `last` is inclusive: inserting 3 groups at row 2 announces rows 2 to 4.
    const int last = row + groups.size() - 1;
    emit groupsAboutToBeInserted(row, last);
    // Appending at the end is the fast case, with nothing after it to shift.
    if (row == groupCount()) {
        m_plan.groups += groups;
    } else {
        // The groups after `row` move along once; a step with many parts
        // (a copy of every other group) stays quick on a long plan.
        m_plan.groups.insert(row, groups.size(), engine::PlanGroup());
        // The default groups inserted above are overwritten with the real ones, in order.
        std::copy(groups.cbegin(), groups.cend(), m_plan.groups.begin() + row);
    }
    emit groupsInserted(row, last);
    emit groupRowsChanged(engine::RowChange::inserted(row, last));
    changed();
}

QVector<engine::PlanGroup> PlanDocument::doRemove(int first, int last)
{
    emit groupsAboutToBeRemoved(first, last);
    // The groups are copied out before they are removed, so the command can restore them later.
    QVector<engine::PlanGroup> taken = m_plan.groups.mid(first, last - first + 1);
    m_plan.groups.remove(first, last - first + 1);
    emit groupsRemoved(first, last);
    emit groupRowsChanged(engine::RowChange::removed(first, last));
    changed();
    return taken;
}

void PlanDocument::doReplace(int row, const engine::PlanGroup& group)
{
    // No bounds check here; the row comes from a ReplaceCommand that updateGroup made only for a
    // row that exists.
    m_plan.groups[row] = group;
    emit groupsChanged(row, row);
    changed();
}

void PlanDocument::doMove(const engine::RowMove& move)
{
    // A move onto its own row emits nothing and does not call changed().
    if (move.from == move.to)
        return;
    emit groupAboutToBeMoved(move.from, move.to);
    engine::applyMove(m_plan.groups, move);
    emit groupMoved(move.from, move.to);
    emit groupRowsChanged(engine::RowChange::moved(move));
    changed();
}

void PlanDocument::doSetGroups(engine::FrameStandard standard, const QVector<engine::PlanGroup>& groups)
{
    m_plan.standard = standard;
    m_plan.groups = groups;
    // An empty list skips groupsChanged, since its last row would be -1.
    if (!groups.isEmpty())
        emit groupsChanged(0, groups.size() - 1);
    emit standardChanged(standard);
    changed();
}

void PlanDocument::doSetCalculator(const engine::CalculatorInputs& inputs)
{
    m_plan.calculator = inputs;
    emit calculatorChanged();
    changed();
}

void PlanDocument::doSetStorage(const engine::StorageSystem& storage)
{
    m_plan.storage = storage;
    emit storageChanged();
    changed();
}

void PlanDocument::doSetNetwork(const engine::NetworkInputs& network)
{
    m_plan.network = network;
    emit networkChanged();
    changed();
}

void PlanDocument::doSetPower(const engine::PowerSystem& power)
{
    m_plan.power = power;
    emit powerChanged();
    changed();
}

void PlanDocument::doSetQuote(const engine::Quote& quote)
{
    m_plan.quote = quote;
    emit quoteChanged();
    changed();
}

void PlanDocument::doSetVariants(const QVector<engine::Variant>& variants)
{
    m_plan.variants = variants;
    emit variantsChanged();
    changed();
}

void PlanDocument::doSetContent(const engine::Plan& plan)
{
    beginStep();
    // A variant changes groups in place, never their number.
    m_plan.groups = plan.groups;
    // This announces groupsChanged and not inserts or removes, which holds only because the group
    // count stays the same.
    if (!m_plan.groups.isEmpty())
        emit groupsChanged(0, m_plan.groups.size() - 1);
    m_plan.storage = plan.storage;
    emit storageChanged();
    m_plan.network = plan.network;
    emit networkChanged();
    m_plan.variants = plan.variants;
    emit variantsChanged();
    changed();
    endStep();
}

void PlanDocument::doSetDetails(const engine::PlanDetails& details)
{
    m_plan.details = details;
    // As with every setter, the field's own signal comes before changed(), so planChanged follows
    // it.
    emit detailsChanged();
    changed();
}
