// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's editing: the form's edit mode over the plan document,
// and the plan's undo history in the ☰ menu and on the keyboard.
#include "app/VelomarMainPage.h"

#include "document/PlanDocument.h"
#include "planning/DeviceEditor.h"
#include "results/CapacityCalculation.h"
#include "results/DeviceAddPage.h"
#include "zodiz/Menu.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QUndoStack>

void VelomarMainPage::buildUndoActions()
{
    QUndoStack* history = m_document->undoStack();
    // Named by what they act on ("Undo Delete “Entrance”"), first in the
    // menu, where an installer looks for them.
    m_pUndoAction = new QAction(this);
    m_pUndoAction->setObjectName(QStringLiteral("undoAction"));
    m_pUndoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    m_pRedoAction = new QAction(this);
    m_pRedoAction->setObjectName(QStringLiteral("redoAction"));
    m_pRedoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {m_pUndoAction, m_pRedoAction}) {
        // On the window, so the keys work while the menu is closed or not
        // built yet; a text field with the focus keeps Ctrl+Z for its own
        // typing.
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    connect(m_pUndoAction, &QAction::triggered, this, [this, history]() {
        if (undoAllowed())
            history->undo();
    });
    connect(m_pRedoAction, &QAction::triggered, this, [this, history]() {
        if (undoAllowed())
            history->redo();
    });
    connect(history, &QUndoStack::indexChanged, this, &VelomarMainPage::showUndoTexts);
    connect(history, &QUndoStack::cleanChanged, this, &VelomarMainPage::showUndoTexts);
    showUndoTexts();
}

void VelomarMainPage::addUndoEntries()
{
    m_pMenu->addAction(m_pUndoAction);
    m_pMenu->addAction(m_pRedoAction);
    m_pMenu->addSeparator();
}

void VelomarMainPage::showUndoTexts()
{
    const QUndoStack* history = m_document->undoStack();
    m_pUndoAction->setEnabled(history->canUndo());
    m_pUndoAction->setText(history->canUndo() ? tr("Undo %1").arg(history->undoText()) : tr("Undo"));
    m_pRedoAction->setEnabled(history->canRedo());
    m_pRedoAction->setText(history->canRedo() ? tr("Redo %1").arg(history->redoText()) : tr("Redo"));
}

bool VelomarMainPage::undoAllowed() const
{
    // Never under a question or a file dialog of the window's own.
    return !m_bCovered && !QApplication::activeModalWidget();
}

void VelomarMainPage::connectEditing()
{
    PlanDocument* document = m_document;
    DeviceEditor* editor = m_pDeviceEditor;
    connect(editor, &DeviceEditor::signalUpdateGroup, document,
            [document](int row, const engine::PlanGroup& group) { document->updateGroup(row, group); });

    // The group being edited follows the list's changes; deleting it, or a
    // whole other plan, ends editing. Only once the list's model has the
    // change: the list marks the edited card through the model, and a row
    // asked for halfway through a change is a row that is not there.
    connect(document, &PlanDocument::groupRowsChanged, editor, [editor](const engine::RowChange& change) {
        const int row = editor->editingRow();
        if (row < 0)
            return;
        if (change.kind == engine::RowChange::Reset)
            editor->cancelEdit();
        else
            editor->setEditingRow(change.map(row));
    });
}

void VelomarMainPage::connectListEditing()
{
    PlanDocument* document = m_document;
    DeviceEditor* editor = m_pDeviceEditor;
    DeviceAddPage* list = m_pCapacityCalculation->getDeviceAddPage();

    connect(list, &DeviceAddPage::editRequested, editor, [document, editor](int row) {
        if (row >= 0 && row < document->groupCount())
            editor->beginEdit(row, document->group(row));
    });
    connect(editor, &DeviceEditor::signalEditingChanged, list, &DeviceAddPage::setEditingRow);
    connect(list, &DeviceAddPage::editingRowRemoved, editor, &DeviceEditor::cancelEdit);
    // A group may be in the form already when the list is built.
    list->setEditingRow(editor->editingRow());
}
