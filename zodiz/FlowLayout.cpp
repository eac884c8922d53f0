// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "zodiz/FlowLayout.h"

#include <QWidget>

namespace zodiz {

FlowLayout::FlowLayout(QWidget* parent, int spacing)
    : QLayout(parent)
{
    setSpacing(spacing);
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // The layout owns its items: taking from the front until takeAt returns null deletes each one.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

int FlowLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    // value() returns nullptr for an index out of range, which QLayout takes as the end of the
    // items.
    return m_items.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    // No expanding direction: items keep their hint widths and the rest of a line stays empty.
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // Measures with apply false, so asking for a height moves nothing; the rect's zero height is
    // never read.
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    // As narrow as the widest item: the others go on to lines of their own.
    QSize size;
    for (const QLayoutItem* item : m_items) {
        // Hidden (empty) items take no room, here and in sizeHint and arrange.
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const
{
    // All on one line.
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // Spacing goes only between items: hints of 80 and 100 with spacing 8 give 188.
        width += (width > 0 ? spacing() : 0) + hint.width();
        height = qMax(height, hint.height());
    }
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    // The base class records the rect, then the items are placed in it.
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const
{
    const QMargins margins = contentsMargins();
    // Items are placed inside the margins; y therefore starts at rect.y() plus the top margin.
    const QRect area = rect.marginsRemoved(margins);
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        // The width is capped at the area's width but never goes below the item's minimum, and the
        // height stays within its maximum.
        const QSize hint = item->sizeHint().boundedTo(QSize(area.width(), item->maximumSize().height()))
                               .expandedTo(item->minimumSize());
        // Wraps only when the line already holds an item, so an item wider than the area still
        // gets a line of its own. right()+1 is the first x past the area.
        if (x > area.x() && x + hint.width() > area.right() + 1) {
            x = area.x();
            // Example: area width 200, spacing 8, items 120 and 100 wide. The second would end at
            // 228, so it starts a new line at x 0, the first line's height plus 8 lower.
            y += lineHeight + spacing();
            lineHeight = 0;
        }
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), hint));
        // Spacing is added after every item; a trailing gap beyond the last item is never drawn.
        x += hint.width() + spacing();
        lineHeight = qMax(lineHeight, hint.height());
    }
    // The height from the rect's top to the bottom of the last line, plus the bottom margin; with
    // no visible items it is just the two margins.
    return y + lineHeight - rect.y() + margins.bottom();
}

} // namespace zodiz
