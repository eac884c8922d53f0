// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "planning/DeviceListView.h"

#include "document/PlanDocument.h"
#include "engine/PlanEdit.h"
#include "planning/DeviceCardDelegate.h"
#include "planning/DeviceItemWidget.h"
#include "planning/DeviceListModel.h"
#include "zodiz/Menu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>

#include <algorithm>

DeviceListView::DeviceListView(PlanDocument* document, QWidget* parent)
    : QListView(parent)
    , m_document(document)
    , m_model(new DeviceListModel(document, this))
    , m_editingColor(0x1e, 0x88, 0xe5)
{
    setModel(m_model);
    m_delegate = new DeviceCardDelegate(this);
    setItemDelegate(m_delegate);

    setFocusPolicy(Qt::StrongFocus);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFlow(QListView::TopToBottom);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(false);
    setSpacing(0);
    setFrameShadow(QFrame::Plain);
    setLineWidth(0);
    setAutoScrollMargin(16);
    setMouseTracking(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);

    // Always enabled, so their keys never reach the list's own handling
    // (Alt+Up would move the current card); with nothing selected they do
    // nothing.
    auto action = [this](const char* name, const QKeySequence& keys, void (DeviceListView::*slot)()) {
        auto* a = new QAction(this);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(keys);
        // Only while the list has the focus: in a text field these keys
        // are the field's.
        a->setShortcutContext(Qt::WidgetShortcut);
        connect(a, &QAction::triggered, this, slot);
        addAction(a);
        return a;
    };
    // Shown as "Enter"; the Return key does the same (keyPressEvent).
    m_edit = action("actionEditGroup", QKeySequence(Qt::Key_Enter), &DeviceListView::editCurrent);
    m_duplicate = action("actionDuplicateGroups", QKeySequence(Qt::CTRL | Qt::Key_D), &DeviceListView::duplicateSelected);
    m_moveUp = action("actionMoveGroupsUp", QKeySequence(Qt::ALT | Qt::Key_Up), &DeviceListView::moveSelectedUp);
    m_moveDown = action("actionMoveGroupsDown", QKeySequence(Qt::ALT | Qt::Key_Down), &DeviceListView::moveSelectedDown);
    m_delete = action("actionDeleteGroups", QKeySequence(QKeySequence::Delete), &DeviceListView::deleteSelected);
    retranslate();

    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &DeviceListView::checkEditing);
    connect(m_model, &QAbstractItemModel::modelReset, this, &DeviceListView::checkEditing);
    connect(m_delegate, &DeviceCardDelegate::destroyed, this, [this]() { m_delegate = nullptr; });
    connect(this, &DeviceListView::deleteRequested, this, [this](int row) { m_document->removeGroups({row}); });
}

DeviceListView::~DeviceListView()
{
    // The delegate is a child, deleted by QWidget's destructor once this
    // object is no longer a DeviceListView: its destroyed signal must not
    // reach the handler above then.
    if (m_delegate)
        disconnect(m_delegate, nullptr, this, nullptr);
}

void DeviceListView::retranslate()
{
    m_edit->setText(tr("Edit"));
    m_duplicate->setText(tr("Duplicate"));
    m_moveUp->setText(tr("Move Up"));
    m_moveDown->setText(tr("Move Down"));
    m_delete->setText(tr("Delete"));
    // The cards are painted, not widgets: each reads out as a row of the
    // model (its accessible text), and their keys are told here.
    setAccessibleName(tr("Devices"));
    setAccessibleDescription(tr("Enter edits the selected card, Delete removes the selected cards, Ctrl+D "
                                "duplicates them, Alt+Up and Alt+Down move them"));
}

void DeviceListView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The cards are painted from the model in the current language.
        m_model->retranslate();
        viewport()->update();
    }
    QListView::changeEvent(event);
}

zodiz::Menu* DeviceListView::contextMenu()
{
    if (!m_menu) {
        m_menu = new zodiz::Menu(this);
        m_menu->setObjectName(QStringLiteral("deviceListMenu"));
        m_menu->addAction(m_edit);
        m_menu->addSeparator();
        m_menu->addAction(m_duplicate);
        m_menu->addAction(m_moveUp);
        m_menu->addAction(m_moveDown);
        m_menu->addSeparator();
        m_menu->addAction(m_delete);
    }
    return m_menu;
}

// ------------------------------------------------------------------ selection

QVector<int> DeviceListView::selectedRows() const
{
    QVector<int> rows;
    const QModelIndexList indexes = selectionModel()->selectedRows();
    rows.reserve(indexes.size());
    for (const QModelIndex& index : indexes)
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void DeviceListView::selectRows(const QVector<int>& rows)
{
    // One range a run of neighbours.
    QItemSelection selection;
    for (const auto& run : engine::contiguousRuns(engine::normalisedRows(rows, m_model->rowCount())))
        selection.select(m_model->index(run.first), m_model->index(run.second));
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!rows.isEmpty() && m_model->index(rows.first()).isValid()) {
        selectionModel()->setCurrentIndex(m_model->index(rows.first()), QItemSelectionModel::NoUpdate);
        scrollTo(m_model->index(rows.first()));
    }
}

// ------------------------------------------------------------------ editing

int DeviceListView::editingRow() const
{
    return m_editing.isValid() ? m_editing.row() : -1;
}

void DeviceListView::setEditingRow(int row)
{
    const QModelIndex before = m_editing;
    m_editing = (row >= 0 && row < m_model->rowCount()) ? QPersistentModelIndex(m_model->index(row))
                                                        : QPersistentModelIndex();
    m_editingWasSet = m_editing.isValid();
    if (before.isValid())
        update(before);
    if (m_editing.isValid())
        update(m_editing);
}

void DeviceListView::checkEditing()
{
    // Set, and its group gone (deleted, cleared or another plan).
    if (!m_editing.isValid() && m_editingWasSet) {
        m_editingWasSet = false;
        emit editingRowRemoved();
    }
}

void DeviceListView::setEditingColor(const QColor& color)
{
    m_editingColor = color;
    viewport()->update();
}

// ------------------------------------------------------------------ the edits

void DeviceListView::deleteSelected()
{
    const QVector<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    m_document->removeGroups(rows);
}

void DeviceListView::duplicateSelected()
{
    const QVector<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    // Unselected while the copies go in: a selected run split by every copy
    // would cost the selection a range per copy, each met by every later one.
    selectionModel()->clearSelection();
    selectRows(m_document->duplicateGroups(rows));
}

void DeviceListView::moveSelected(int delta)
{
    const QVector<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    const QPersistentModelIndex current = currentIndex();
    const QVector<int> now = m_document->moveGroups(rows, delta);
    selectRows(now);
    // The current card moved with the others; keep it current, so Enter
    // still edits the card the user was on.
    if (current.isValid())
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
}

void DeviceListView::moveSelectedUp()
{
    moveSelected(-1);
}

void DeviceListView::moveSelectedDown()
{
    moveSelected(+1);
}

void DeviceListView::editCurrent()
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && selectionModel()->isSelected(current))
        emit editRequested(current.row());
}

// ------------------------------------------------------------------ input

void DeviceListView::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        editCurrent();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

QModelIndex DeviceListView::deleteButtonAt(const QPoint& pos) const
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid() || !m_delegate)
        return QModelIndex();
    return m_delegate->deleteButtonRect(index, visualRect(index)).contains(pos) ? index : QModelIndex();
}

void DeviceListView::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    m_pressed = QPersistentModelIndex();
    m_pressedDelete = QPersistentModelIndex();
    if (event->button() == Qt::LeftButton) {
        // The trash icon deletes its own group, whatever is selected.
        const QModelIndex onDelete = deleteButtonAt(pos);
        if (onDelete.isValid()) {
            m_pressedDelete = onDelete;
            event->accept();
            return;
        }
        m_pressed = indexAt(pos);
        m_pressModifiers = event->modifiers();
    }
    QListView::mousePressEvent(event);
}

void DeviceListView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (m_pressedDelete.isValid()) {
        const QModelIndex pressed = m_pressedDelete;
        m_pressedDelete = QPersistentModelIndex();
        if (event->button() == Qt::LeftButton && deleteButtonAt(pos) == pressed)
            emit deleteRequested(pressed.row());
        event->accept();
        return;
    }
    const QPersistentModelIndex pressed = m_pressed;
    m_pressed = QPersistentModelIndex();
    QListView::mouseReleaseEvent(event);
    // A plain click on a card edits it; with Ctrl or Shift it only selects.
    if (event->button() == Qt::LeftButton && pressed.isValid() && indexAt(pos) == pressed
        && !(m_pressModifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::MetaModifier))
        && selectionModel()->isSelected(pressed))
        emit editRequested(pressed.row());
}

void DeviceListView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_delegate && !(event->buttons() & Qt::LeftButton))
        m_delegate->setHoveredDeleteButton(deleteButtonAt(event->position().toPoint()));
    QListView::mouseMoveEvent(event);
}

bool DeviceListView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave && m_delegate)
        m_delegate->setHoveredDeleteButton(QModelIndex());
    return QListView::viewportEvent(event);
}

void DeviceListView::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        event->ignore();
        return;
    }
    // The menu acts on the card it was opened on: with it among the
    // selected, on all of them; otherwise on it alone.
    if (!selectionModel()->isSelected(index))
        selectRows({index.row()});
    else
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    contextMenu()->popup(event->globalPos());
    event->accept();
}

void DeviceListView::resizeEvent(QResizeEvent* event)
{
    const bool wasOneRow = event->oldSize().width() >= NM_Velomar::DeviceItemWidget::kOneRowWidth;
    const bool oneRow = event->size().width() >= NM_Velomar::DeviceItemWidget::kOneRowWidth;
    QListView::resizeEvent(event);
    // The rows change height where the cards change between one and two rows.
    if (wasOneRow != oneRow)
        scheduleDelayedItemsLayout();
}

void DeviceListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    QListView::dataChanged(topLeft, bottomRight, roles);
    // A group that gains or loses its recording line changes its row's
    // height; a long range (the frame-standard switch) is laid out anew.
    if (!topLeft.isValid() || !bottomRight.isValid())
        return;
    if (bottomRight.row() - topLeft.row() > 64) {
        scheduleDelayedItemsLayout();
        return;
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QModelIndex index = m_model->index(row);
        if (rectForIndex(index).height() != m_delegate->sizeHint(option, index).height()) {
            scheduleDelayedItemsLayout();
            return;
        }
    }
}
