// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QColor>
#include <QListView>
#include <QPersistentModelIndex>
#include <QVector>

class DeviceCardDelegate;
class DeviceListModel;
class PlanDocument;
class QAction;

namespace zodiz {
class Menu;
}

// The device list: one painted card a group of the plan document, many
// selected at once, and the list's own edits, each one step of the
// document's undo stack. While the list has the focus: Del deletes the
// selected groups, Ctrl+D duplicates them, Alt+Up and Alt+Down move them
// (the selection follows), Enter asks to edit the current card; the same
// are on the cards' context menu. Cards are dragged to move them.
class DeviceListView : public QListView
{
    Q_OBJECT
    // The mark of the group being edited; the skin sets it
    // (qproperty-editingColor).
    Q_PROPERTY(QColor editingColor READ editingColor WRITE setEditingColor)
public:
    explicit DeviceListView(PlanDocument* document, QWidget* parent = nullptr);
    ~DeviceListView() override;

    PlanDocument* document() const { return m_document; }
    DeviceListModel* listModel() const { return m_model; }
    DeviceCardDelegate* cardDelegate() const { return m_delegate; }

    // Selected rows, ascending.
    QVector<int> selectedRows() const;
    // Selects exactly `rows`; the first becomes the current one.
    void selectRows(const QVector<int>& rows);

    // The row whose group the form edits, -1 for none. It follows the
    // group when rows move; when the group goes, editingRowRemoved().
    int editingRow() const;
    void setEditingRow(int row);

    QColor editingColor() const { return m_editingColor; }
    void setEditingColor(const QColor& color);

    QAction* editAction() const { return m_edit; }
    QAction* duplicateAction() const { return m_duplicate; }
    QAction* moveUpAction() const { return m_moveUp; }
    QAction* moveDownAction() const { return m_moveDown; }
    QAction* deleteAction() const { return m_delete; }
    // The cards' context menu, built the first time it is needed.
    zodiz::Menu* contextMenu();

public slots:
    // Each does nothing while nothing is selected.
    void deleteSelected();
    void duplicateSelected();
    void moveSelectedUp();
    void moveSelectedDown();
    // Asks to edit the current card, if it is selected.
    void editCurrent();

signals:
    // A plain click on a card, Enter on the selected one, or Edit on its menu.
    void editRequested(int row);
    // The group being edited was deleted, or another plan came.
    void editingRowRemoved();
    // The card's delete button was clicked.
    void deleteRequested(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;

private:
    void retranslate();
    void moveSelected(int delta);
    void checkEditing();
    QModelIndex deleteButtonAt(const QPoint& pos) const;

    PlanDocument* m_document;
    DeviceListModel* m_model;
    DeviceCardDelegate* m_delegate;
    QPersistentModelIndex m_editing;
    bool m_editingWasSet = false;
    QColor m_editingColor;
    zodiz::Menu* m_menu = nullptr;
    QAction* m_edit = nullptr;
    QAction* m_duplicate = nullptr;
    QAction* m_moveUp = nullptr;
    QAction* m_moveDown = nullptr;
    QAction* m_delete = nullptr;
    // The press a click is made of: on a delete button, or with which keys.
    QPersistentModelIndex m_pressedDelete;
    QPersistentModelIndex m_pressed;
    Qt::KeyboardModifiers m_pressModifiers;
};
