// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QImage>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

class DeviceListView;

namespace NM_Velomar {
class DeviceItemWidget;
}

// Paints the device list's cards. One card widget kept out of sight, the
// stamp, is filled with a row's group and rendered where the row is, so the skin's
// style sheet draws every card as it draws a real one while the list holds
// no widget per row: its memory is the plan's, however far it is scrolled.
class DeviceCardDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit DeviceCardDelegate(DeviceListView* view);
    ~DeviceCardDelegate() override;

    // A row's height in a list `listWidth` wide: the values in one row from
    // 640 up, in two below; a recording line adds its own.
    static int rowHeight(int listWidth, bool recordingLine);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The tool tips of the card's values, as a card widget shows them.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The stamp filled with the group at `index`, laid out `size` large,
    // as it is painted. Valid until the next paint.
    NM_Velomar::DeviceItemWidget* card(const QModelIndex& index, const QSize& size) const;
    // Where the card at `rect` has its delete button, in the same
    // coordinates as `rect`.
    QRect deleteButtonRect(const QModelIndex& index, const QRect& rect) const;
    // The card whose delete button the pointer is over (none: invalid).
    void setHoveredDeleteButton(const QModelIndex& index);
    QModelIndex hoveredDeleteButton() const { return m_hoveredDelete; }

private:
    NM_Velomar::DeviceItemWidget* stamp() const;

    DeviceListView* m_view;
    mutable NM_Velomar::DeviceItemWidget* m_stamp = nullptr;
    QPersistentModelIndex m_hoveredDelete;
    mutable QImage m_buffer;
};
