// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/VariantDialog.h"

#include "engine/Catalogue.h"
#include "engine/Equipment.h"
#include "engine/Recording.h"
#include "report/FigureText.h"
#include "zodiz/Accessible.h"
#include "zodiz/Widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Keys whose value is a whole number, with the range the engine takes.
bool numberRange(engine::VariantKey key, int& low, int& high)
{
    using engine::VariantKey;
    // Returns true for keys edited with a spin box and sets their range; for any other key it
    // returns false, leaves low and high as they were, and the key gets a combo box.
    switch (key) {
    case VariantKey::EventShare:
        low = engine::kMinEventSharePercent;
        high = engine::kMaxEventSharePercent;
        return true;
    case VariantKey::Hours:
        low = 0;
        high = engine::kMaxRecordingHours;
        return true;
    case VariantKey::RetentionDays:
        low = engine::kMinRetentionDays;
        high = engine::kMaxRetentionDays;
        return true;
    case VariantKey::SubstreamKbps:
        low = 0;
        high = engine::kMaxSubstreamKbps;
        return true;
    case VariantKey::DiskTB:
        low = engine::kMinDiskTB;
        high = engine::kMaxDiskTB;
        return true;
    case VariantKey::Spares:
        // Hot spares can go as high as the largest bay count.
        low = 0;
        high = engine::kMaxBays;
        return true;
    case VariantKey::Bays:
        low = engine::kMinBays;
        high = engine::kMaxBays;
        return true;
    case VariantKey::Clients:
        low = engine::kMinClients;
        high = engine::kMaxClients;
        return true;
    case VariantKey::Headroom:
        low = 0;
        high = engine::kMaxHeadroomPercent;
        return true;
    default:
        return false;
    }
}

// Keys with a fixed list of values (shown by their labels, kept by name).
bool fixedChoices(engine::VariantKey key)
{
    using engine::VariantKey;
    // These four keys get a non-editable combo that shows labels and keeps the engine's name as
    // item data; every other non-number key gets an editable combo.
    return key == VariantKey::Complexity || key == VariantKey::Recording || key == VariantKey::Raid
        || key == VariantKey::Recorder;
}

// Keeps the first-seen order and skips empty and repeated strings; list [H.264] with more [H.265,
// H.264, ""] becomes [H.264, H.265].
void appendNew(QStringList& list, const QStringList& more)
{
    for (const QString& s : more) {
        if (!s.isEmpty() && !list.contains(s))
            list << s;
    }
}

// What a change starts with: the plan's own value where it has one, so a
// new change begins from where the plan stands.
QString startValue(const engine::Plan& plan, engine::VariantKey key, const QStringList& choices)
{
    using engine::VariantKey;
    // Group settings start from the first group; with no groups they fall back to the first
    // choice, or to Medium for complexity.
    const engine::PlanGroup* first = plan.groups.isEmpty() ? nullptr : &plan.groups.first();
    switch (key) {
    case VariantKey::Encoding:
        // With no groups and no choices, value(0) gives an empty string.
        return first ? first->encoding : choices.value(0);
    case VariantKey::Resolution:
        return first ? first->resolution : choices.value(0);
    case VariantKey::Fps:
        return first ? first->frameRate : choices.value(0);
    case VariantKey::Complexity:
        return engine::complexityName(first ? first->complexity : engine::Complexity::Medium);
    case VariantKey::Recording:
        // These keys always start from fixed values, not from the plan.
        return QStringLiteral("event");
    case VariantKey::EventShare:
        return QStringLiteral("50");
    case VariantKey::Hours:
        return QStringLiteral("24");
    case VariantKey::RetentionDays:
        return QStringLiteral("30");
    case VariantKey::SubstreamKbps:
        return QStringLiteral("512");
    case VariantKey::DiskTB:
        return QString::number(plan.storage.diskTB);
    case VariantKey::Raid:
        return engine::raidName(plan.storage.raid);
    case VariantKey::Spares:
        return QString::number(plan.storage.hotSpares);
    case VariantKey::Bays:
        return QString::number(plan.storage.bays);
    case VariantKey::Recorder:
        return QStringLiteral("auto");
    case VariantKey::Clients:
        return QString::number(plan.network.clients);
    case VariantKey::Headroom:
        return QString::number(plan.network.headroomPercent);
    }
    // Reached only by a key value that none of the cases above lists.
    return QString();
}

QString takenProblem(const QString& name, const QStringList& taken)
{
    // Reports the other variant's name as it is written, not the name just typed.
    for (const QString& other : taken) {
        if (engine::sameVariantName(other, name))
            return VariantDialog::tr("Another variant is already called “%1”.").arg(other);
    }
    return QString();
}

QLabel* makeProblemLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("variantProblem"));
    label->setWordWrap(true);
    label->hide();
    return label;
}

void showProblem(QLabel* label, const QString& problem)
{
    label->setText(problem);
    // An empty problem hides the label, so it leaves no blank line in the form.
    label->setVisible(!problem.isEmpty());
}

} // namespace

QString VariantDialog::keyLabel(engine::VariantKey key)
{
    using engine::VariantKey;
    // Each key's translated caption for the key combo.
    switch (key) {
    case VariantKey::Encoding:
        return tr("Encoding");
    case VariantKey::Resolution:
        return tr("Resolution");
    case VariantKey::Fps:
        return tr("Frame rate");
    case VariantKey::Complexity:
        return tr("Scene complexity");
    case VariantKey::Recording:
        return tr("Recording");
    case VariantKey::EventShare:
        return tr("Event share (%)");
    case VariantKey::Hours:
        return tr("Recording hours a day");
    case VariantKey::RetentionDays:
        return tr("Days kept");
    case VariantKey::SubstreamKbps:
        return tr("Live-view sub-stream (kbps)");
    case VariantKey::DiskTB:
        return tr("Disk size (TB)");
    case VariantKey::Raid:
        return tr("RAID");
    case VariantKey::Spares:
        return tr("Hot spares");
    case VariantKey::Bays:
        return tr("Bays per recorder");
    case VariantKey::Recorder:
        return tr("Recorder model");
    case VariantKey::Clients:
        return tr("Live-view clients");
    case VariantKey::Headroom:
        return tr("Uplink headroom (%)");
    }
    // A key not listed above is shown by its engine name.
    return engine::variantKeyName(key);
}

QString VariantDialog::valueLabel(const engine::VariantChange& change)
{
    using engine::VariantKey;
    const QString& v = change.value;
    switch (change.key) {
    case VariantKey::Complexity:
        // Any value other than low or high shows as Medium, and any value other than event shows
        // as Continuous.
        return v == QLatin1String("low") ? tr("Low") : v == QLatin1String("high") ? tr("High") : tr("Medium");
    case VariantKey::Recording:
        return v == QLatin1String("event") ? tr("Event") : tr("Continuous");
    case VariantKey::Raid: {
        engine::RaidLevel level;
        // A RAID name the engine cannot read is shown as it is written.
        return engine::raidFromName(v, level) ? FigureText::raid(level) : v;
    }
    case VariantKey::Recorder:
        return v == QLatin1String("custom") ? tr("Custom") : v == QLatin1String("auto") ? tr("Automatic") : v;
    default:
        return v;
    }
}

VariantDialog::VariantDialog(const engine::Plan& plan, const engine::Variant& variant, const QStringList& takenNames,
                             const engine::Catalogue* catalogue, QWidget* parent)
    : zodiz::BaseDialog(parent)
    , m_plan(plan)
    , m_taken(takenNames)
    , m_catalogue(catalogue)
{
    setObjectName(QStringLiteral("VariantDialog"));
    // An empty name means a new variant is being added, which also sets the button text below.
    setTitle(variant.name.isEmpty() ? tr("Add Variant") : tr("Edit Variant"));

    auto* form = new zodiz::Widget();
    form->setObjectName(QStringLiteral("VariantDialogForm"));
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(16, 10, 16, 6);
    layout->setSpacing(8);

    auto* nameRow = new QHBoxLayout;
    auto* nameCaption = new QLabel(tr("Name:"), form);
    nameCaption->setObjectName(QStringLiteral("variantNameCaption"));
    nameRow->addWidget(nameCaption);
    m_name = new QLineEdit(variant.name, form);
    m_name->setObjectName(QStringLiteral("variantName"));
    m_name->setMaxLength(engine::kMaxVariantNameLength);
    m_name->setMinimumHeight(28);
    m_name->setPlaceholderText(tr("e.g. H.265, 14 days"));
    nameRow->addWidget(m_name, 1);
    layout->addLayout(nameRow);
    zodiz::nameAfterCaption(m_name, nameCaption);

    auto* groupsCaption = new QLabel(tr("The changes to groups apply to:"), form);
    groupsCaption->setObjectName(QStringLiteral("variantGroupsCaption"));
    layout->addWidget(groupsCaption);
    m_allGroups = new QCheckBox(tr("All groups"), form);
    m_allGroups->setObjectName(QStringLiteral("variantAllGroups"));
    // A variant with no groups listed applies to all of them.
    m_allGroups->setChecked(variant.groups.isEmpty());
    layout->addWidget(m_allGroups);
    m_groups = new QListWidget(form);
    m_groups->setObjectName(QStringLiteral("variantGroups"));
    m_groups->setMaximumHeight(150);
    m_groups->setUniformItemSizes(true);
    // Rows as tall as their text leave each check box touching the next.
    m_groups->setSpacing(3);
    // Each plan group gets a checkable item, numbered from 1.
    for (int i = 0; i < plan.groups.size(); ++i) {
        const QString number = QString::number(i + 1);
        auto* item = new QListWidgetItem(QStringLiteral("%1 %2").arg(number, plan.groups.at(i).name), m_groups);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // A selector the variant already had is kept as it was written
        // (a name stays a name).
        QString selector;
        // A selector matches a group by its number or by its name, ignoring case; when several
        // match, the last one wins. With selector "gate" and group 1 named Gate, the item is
        // ticked and keeps "gate".
        for (const QString& g : variant.groups) {
            if (g == number || g.compare(plan.groups.at(i).name, Qt::CaseInsensitive) == 0)
                selector = g;
        }
        // An unticked item keeps its number, so ticking it later stores the number.
        item->setData(Qt::UserRole, selector.isEmpty() ? number : selector);
        item->setCheckState(selector.isEmpty() ? Qt::Unchecked : Qt::Checked);
    }
    layout->addWidget(m_groups);
    zodiz::nameAfterCaption(m_groups, groupsCaption);
    connect(m_allGroups, &QCheckBox::toggled, this, &VariantDialog::updateGroupsEnabled);
    // Called once so the list starts enabled or disabled to match the box.
    updateGroupsEnabled();

    auto* changesCaption = new QLabel(tr("Changes:"), form);
    changesCaption->setObjectName(QStringLiteral("variantChangesCaption"));
    layout->addWidget(changesCaption);
    auto* scroll = new QScrollArea(form);
    scroll->setObjectName(QStringLiteral("variantChangesScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes to the fields in it, which it scrolls into view.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* changes = new QWidget(scroll);
    changes->setObjectName(QStringLiteral("variantChanges"));
    m_changesLayout = new QVBoxLayout(changes);
    m_changesLayout->setContentsMargins(0, 0, 0, 0);
    m_changesLayout->setSpacing(6);
    // The stretch stays last; rows are inserted before it, so they stack at the top.
    m_changesLayout->addStretch(1);
    scroll->setWidget(changes);
    layout->addWidget(scroll, 1);

    m_addChange = new QPushButton(tr("+ Add Change"), form);
    m_addChange->setObjectName(QStringLiteral("variantAddChange"));
    connect(m_addChange, &QPushButton::clicked, this, [this] {
        // The first key not changed yet.
        engine::VariantKey key = engine::VariantKey::Encoding;
        for (const QString& name : engine::variantKeyNames()) {
            engine::VariantKey k;
            engine::variantKeyFromName(name, k);
            bool used = false;
            for (const ChangeRow& r : m_rows)
                used = used || r.key->currentData().toString() == name;
            if (!used) {
                key = k;
                break;
            }
        }
        engine::VariantChange change;
        change.key = key;
        // The start value can depend on the other rows, because choicesFor reads them (resolution
        // choices follow the encodings chosen in other rows).
        change.value = startValue(m_plan, key, choicesFor(key));
        addChange(change);
    });
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(m_addChange);
    addRow->addStretch(1);
    layout->addLayout(addRow);

    m_problem = makeProblemLabel(form);
    layout->addWidget(m_problem);
    addContentWidget(form);

    for (const engine::VariantChange& c : variant.changes)
        addChange(c);
    // A new variant opens with one change row already in place.
    if (variant.changes.isEmpty())
        m_addChange->click();

    setConfirmButtonText(variant.name.isEmpty() ? tr("Add") : tr("Save"));
    // Confirm checks first; it closes the dialog only for a variant that can be kept.
    setEnableDefaultConnections(false, false, true, false, true);
    // Confirm runs the checks in confirm(), which accepts only when there is no problem.
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &VariantDialog::confirm);
    setDialogFixedSize(600, 560);
    m_name->setFocus();
}

void VariantDialog::updateGroupsEnabled()
{
    m_groups->setEnabled(!m_allGroups->isChecked());
}

QStringList VariantDialog::choicesFor(engine::VariantKey key) const
{
    using engine::VariantKey;
    // Each list puts the plan's own values first and then the catalogue's, without repeats.
    QStringList choices;
    switch (key) {
    case VariantKey::Encoding:
        for (const engine::PlanGroup& g : m_plan.groups)
            appendNew(choices, {g.encoding});
        // Without a catalogue, only the plan's values are offered.
        if (m_catalogue)
            appendNew(choices, m_catalogue->encodings(0));
        break;
    case VariantKey::Resolution: {
        QStringList encodings;
        for (const engine::PlanGroup& g : m_plan.groups)
            appendNew(encodings, {g.encoding});
        // Encodings chosen in other change rows add the resolutions the catalogue lists for them.
        for (const ChangeRow& r : m_rows) {
            auto* combo = qobject_cast<QComboBox*>(r.value);
            if (combo && r.key->currentData().toString() == QLatin1String("encoding"))
                appendNew(encodings, {combo->currentText().trimmed()});
        }
        for (const engine::PlanGroup& g : m_plan.groups)
            appendNew(choices, {g.resolution});
        if (m_catalogue) {
            for (const QString& e : encodings)
                appendNew(choices, m_catalogue->resolutions(e, engine::DeviceKind::Ipc));
        }
        break;
    }
    case VariantKey::Fps:
        if (m_catalogue)
            appendNew(choices, m_catalogue->frameRates(m_plan.standard));
        for (const engine::PlanGroup& g : m_plan.groups)
            appendNew(choices, {g.frameRate});
        break;
    case VariantKey::Complexity:
        choices << QStringLiteral("low") << QStringLiteral("medium") << QStringLiteral("high");
        break;
    case VariantKey::Recording:
        choices << QStringLiteral("continuous") << QStringLiteral("event");
        break;
    case VariantKey::Raid:
        for (engine::RaidLevel level : {engine::RaidLevel::None, engine::RaidLevel::Raid1, engine::RaidLevel::Raid5,
                                        engine::RaidLevel::Raid6, engine::RaidLevel::Raid10})
            choices << engine::raidName(level);
        break;
    case VariantKey::Recorder:
        choices << QStringLiteral("custom") << QStringLiteral("auto");
        // Installed recorder models follow custom and auto.
        for (const engine::RecorderModel& model : engine::installedEquipment().equipment.recorders)
            appendNew(choices, {model.model});
        break;
    default:
        break;
    }
    return choices;
}

void VariantDialog::addChange(const engine::VariantChange& change)
{
    ChangeRow r;
    // The row is parented to the widget that holds the changes layout.
    r.row = new QWidget(m_changesLayout->parentWidget());
    r.row->setObjectName(QStringLiteral("variantChangeRow"));
    auto* rowLayout = new QHBoxLayout(r.row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(6);
    r.key = new QComboBox(r.row);
    r.key->setObjectName(QStringLiteral("variantChangeKey"));
    // The key combo lists every key by label, with the engine's name as item data.
    for (const QString& name : engine::variantKeyNames()) {
        engine::VariantKey k;
        engine::variantKeyFromName(name, k);
        r.key->addItem(keyLabel(k), name);
    }
    // A key that is not in the list gives -1, which leaves no key selected.
    r.key->setCurrentIndex(r.key->findData(engine::variantKeyName(change.key)));
    r.key->setMinimumWidth(220);
    zodiz::nameField(r.key, tr("Setting to change"));
    rowLayout->addWidget(r.key);
    r.remove = new QPushButton(QStringLiteral("✕"), r.row);
    r.remove->setObjectName(QStringLiteral("variantRemoveChange"));
    r.remove->setToolTip(tr("Remove this change"));
    r.remove->setAccessibleName(tr("Remove this change"));
    r.remove->setFixedWidth(32);
    rowLayout->addWidget(r.remove);
    // Inserted just before the trailing stretch.
    m_changesLayout->insertWidget(m_changesLayout->count() - 1, r.row);
    m_rows.append(r);
    // The call uses m_rows.last() and not r, because r is a copy; the stored row must keep the new
    // value pointer.
    setValueField(m_rows.last(), change.key, change.value);

    // The lambdas find their row by widget, not by index, since removing rows shifts the indices.
    QWidget* rowWidget = r.row;
    connect(r.key, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, rowWidget] {
        for (ChangeRow& row : m_rows) {
            if (row.row != rowWidget)
                continue;
            engine::VariantKey k;
            engine::variantKeyFromName(row.key->currentData().toString(), k);
            // Changing the key replaces the value field with one made for the new key, filled with
            // that key's start value.
            setValueField(row, k, startValue(m_plan, k, choicesFor(k)));
        }
    });
    connect(r.remove, &QPushButton::clicked, this, [this, rowWidget] { removeChange(rowWidget); });
    // Adding is turned off once there is a row for every key.
    m_addChange->setEnabled(m_rows.size() < engine::variantKeyNames().size());
}

void VariantDialog::removeChange(QWidget* row)
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).row == row) {
            // The row leaves m_rows first, so choicesFor no longer reads it. deleteLater is used
            // because the click comes from the row's own button, and hide removes it from view at
            // once.
            m_rows.removeAt(i);
            row->deleteLater();
            row->hide();
            break;
        }
    }
    m_addChange->setEnabled(m_rows.size() < engine::variantKeyNames().size());
}

void VariantDialog::setValueField(ChangeRow& row, engine::VariantKey key, const QString& value)
{
    // Gone before the choices are gathered: they read the other rows' fields.
    delete row.value;
    // On a row's first call the pointer is already null, and deleting null does nothing.
    row.value = nullptr;
    // The layout is the QHBoxLayout that addChange gave the row.
    auto* rowLayout = static_cast<QHBoxLayout*>(row.row->layout());
    int low = 0, high = 0;
    if (numberRange(key, low, high)) {
        auto* spin = new QSpinBox(row.row);
        spin->setRange(low, high);
        // Text that is not a number reads as 0, and any value is clamped; "abc" becomes 0 and then
        // low.
        spin->setValue(qBound(low, value.toInt(), high));
        row.value = spin;
    } else {
        auto* combo = new QComboBox(row.row);
        const QStringList choices = choicesFor(key);
        if (fixedChoices(key)) {
            for (const QString& c : choices)
                combo->addItem(valueLabel({key, c}), c);
            // Looked up by the engine name kept as item data, not by the shown label.
            int at = combo->findData(value);
            if (at < 0 && !value.isEmpty()) {
                // A model no catalogue lists any more: kept as it was.
                combo->addItem(value, value);
                at = combo->count() - 1;
            }
            // An empty value that is not found selects the first item.
            combo->setCurrentIndex(qMax(0, at));
        } else {
            // The tables' choices, or any other the user types.
            combo->setEditable(true);
            combo->addItems(choices);
            combo->setCurrentText(value);
        }
        row.value = combo;
    }
    row.value->setObjectName(QStringLiteral("variantChangeValue"));
    zodiz::nameField(row.value, tr("New value"));
    // Index 1 places it between the key combo and the remove button; stretch 1 gives it the spare
    // width.
    rowLayout->insertWidget(1, row.value, 1);
}

QComboBox* VariantDialog::keyBox(int row) const
{
    // Any row outside the list gives nullptr, as do the two accessors below.
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).key : nullptr;
}

QWidget* VariantDialog::valueField(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).value : nullptr;
}

QPushButton* VariantDialog::removeChangeButton(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).remove : nullptr;
}

engine::Variant VariantDialog::variant() const
{
    engine::Variant v;
    v.name = m_name->text().trimmed();
    // Groups are collected only when "All groups" is not ticked; an empty list then means all.
    if (!m_allGroups->isChecked()) {
        for (int i = 0; i < m_groups->count(); ++i) {
            const QListWidgetItem* item = m_groups->item(i);
            if (item->checkState() == Qt::Checked)
                v.groups << item->data(Qt::UserRole).toString();
        }
    }
    for (const ChangeRow& r : m_rows) {
        engine::VariantChange c;
        engine::variantKeyFromName(r.key->currentData().toString(), c.key);
        if (auto* spin = qobject_cast<QSpinBox*>(r.value)) {
            c.value = QString::number(spin->value());
        } else if (auto* combo = qobject_cast<QComboBox*>(r.value)) {
            // An editable combo gives the trimmed text typed in, and a fixed one gives the stored
            // name, not its label.
            c.value = combo->isEditable() ? combo->currentText().trimmed() : combo->currentData().toString();
        }
        v.changes.append(c);
    }
    return v;
}

QString VariantDialog::problem() const
{
    const engine::Variant v = variant();
    // Checks run in order: no changes, then no ticked groups for group changes, then the engine's
    // checks, then the name already being taken.
    if (v.changes.isEmpty())
        return tr("Add at least one change.");
    // Having no groups ticked is a problem only if some change is a group setting.
    if (!m_allGroups->isChecked() && v.groups.isEmpty()) {
        bool groupChange = false;
        for (const engine::VariantChange& c : v.changes)
            groupChange = groupChange || engine::isGroupKey(c.key);
        if (groupChange)
            return tr("Tick the groups the changes apply to, or choose all groups.");
    }
    const QString problem = engine::variantProblem(v, true);
    if (!problem.isEmpty())
        return problem;
    return takenProblem(v.name, m_taken);
}

void VariantDialog::confirm()
{
    const QString why = problem();
    showProblem(m_problem, why);
    // On a problem the dialog stays open and shows it under the form.
    if (why.isEmpty())
        accept();
}

// ------------------------------------------------------------------ rename

VariantNameDialog::VariantNameDialog(const engine::Variant& variant, const QStringList& takenNames, QWidget* parent)
    : zodiz::BaseDialog(parent)
    , m_variant(variant)
    , m_taken(takenNames)
{
    setObjectName(QStringLiteral("VariantNameDialog"));
    setTitle(tr("Rename Variant"));
    auto* form = new zodiz::Widget();
    form->setObjectName(QStringLiteral("VariantNameForm"));
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(16, 12, 16, 6);
    layout->setSpacing(8);
    auto* caption = new QLabel(tr("New name of “%1”:").arg(variant.name), form);
    caption->setObjectName(QStringLiteral("variantNameCaption"));
    caption->setWordWrap(true);
    layout->addWidget(caption);
    m_name = new QLineEdit(variant.name, form);
    m_name->setObjectName(QStringLiteral("variantName"));
    m_name->setMaxLength(engine::kMaxVariantNameLength);
    m_name->setMinimumHeight(28);
    // The old name starts selected, so typing replaces it.
    m_name->selectAll();
    layout->addWidget(m_name);
    zodiz::nameAfterCaption(m_name, caption);
    m_problem = makeProblemLabel(form);
    layout->addWidget(m_problem);
    layout->addStretch(1);
    addContentWidget(form);
    setConfirmButtonText(tr("Rename"));
    setEnableDefaultConnections(false, false, true, false, true);
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &VariantNameDialog::confirm);
    // If there is a confirm button, it becomes the default, so Enter confirms.
    if (QPushButton* ok = confirmButton())
        ok->setDefault(true);
    setDialogFixedSize(420, 230);
    m_name->setFocus();
}

QString VariantNameDialog::name() const
{
    return m_name->text().trimmed();
}

QString VariantNameDialog::problem() const
{
    // A copy with the new name, so the engine checks the whole variant as it would be kept.
    engine::Variant renamed = m_variant;
    renamed.name = name();
    const QString problem = engine::variantProblem(renamed, true);
    if (!problem.isEmpty())
        return problem;
    return takenProblem(renamed.name, m_taken);
}

void VariantNameDialog::confirm()
{
    const QString why = problem();
    showProblem(m_problem, why);
    if (why.isEmpty())
        accept();
}
