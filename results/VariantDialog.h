// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/Plan.h"
#include "engine/Variants.h"
#include "zodiz/BaseDialog.h"

#include <QStringList>
#include <QVector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;
namespace engine {
class Catalogue;
}

// Adds or edits a variant of the plan: its name, the groups its group
// changes apply to (all, or those ticked) and its changes, a key and a
// value each. The value's field fits the key: the tables' choices for the
// picture, the modes and levels by name, the recorder models, a number
// within the key's range. Confirm keeps the dialog open and names the fault
// while the variant could not be kept (engine::variantProblem, a name
// another variant has); run it through zodiz::DialogRunner.
class VariantDialog : public zodiz::BaseDialog
{
    Q_OBJECT
public:
    // `takenNames` are the other variants' names. `catalogue` may be null.
    VariantDialog(const engine::Plan& plan, const engine::Variant& variant, const QStringList& takenNames,
                  const engine::Catalogue* catalogue, QWidget* parent = nullptr);

    // The variant the fields describe.
    engine::Variant variant() const;
    // Why it cannot be kept; empty when it can.
    QString problem() const;

    // A key's name for people ("Frame rate"), translated.
    static QString keyLabel(engine::VariantKey key);
    // A change's value for people ("Medium", "RAID 5"), translated.
    static QString valueLabel(const engine::VariantChange& change);

    // The parts a test drives as a user would.
    QLineEdit* nameEdit() const { return m_name; }
    QCheckBox* allGroupsBox() const { return m_allGroups; }
    QListWidget* groupList() const { return m_groups; }
    QPushButton* addChangeButton() const { return m_addChange; }
    QLabel* problemLabel() const { return m_problem; }
    int changeCount() const { return m_rows.size(); }
    QComboBox* keyBox(int row) const;
    // The value's field: a QComboBox or a QSpinBox.
    QWidget* valueField(int row) const;
    QPushButton* removeChangeButton(int row) const;

private:
    struct ChangeRow {
        QWidget* row = nullptr;
        QComboBox* key = nullptr;
        QWidget* value = nullptr;
        QPushButton* remove = nullptr;
    };

    void addChange(const engine::VariantChange& change);
    void removeChange(QWidget* row);
    // Puts a field fitting `key` in the row, holding `value`.
    void setValueField(ChangeRow& row, engine::VariantKey key, const QString& value);
    QStringList choicesFor(engine::VariantKey key) const;
    void confirm();
    void updateGroupsEnabled();

    engine::Plan m_plan;
    QStringList m_taken;
    const engine::Catalogue* m_catalogue = nullptr;
    QLineEdit* m_name = nullptr;
    QCheckBox* m_allGroups = nullptr;
    QListWidget* m_groups = nullptr;
    QVBoxLayout* m_changesLayout = nullptr;
    QPushButton* m_addChange = nullptr;
    QLabel* m_problem = nullptr;
    QVector<ChangeRow> m_rows;
};

// Renames a variant; Confirm names the fault while the name could not be
// kept.
class VariantNameDialog : public zodiz::BaseDialog
{
    Q_OBJECT
public:
    VariantNameDialog(const engine::Variant& variant, const QStringList& takenNames, QWidget* parent = nullptr);

    QString name() const;
    QString problem() const;
    QLineEdit* nameEdit() const { return m_name; }
    QLabel* problemLabel() const { return m_problem; }

private:
    void confirm();

    engine::Variant m_variant;
    QStringList m_taken;
    QLineEdit* m_name = nullptr;
    QLabel* m_problem = nullptr;
};
