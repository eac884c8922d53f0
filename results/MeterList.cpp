// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/MeterList.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

// The list of each view names its own alert colour. The other colours start at the member defaults
// until the skin sets them.
MeterListView::MeterListView(QStyledItemDelegate* delegate, const QColor& alert, QWidget* parent)
    : QListView(parent)
    , m_alert(alert)
{
    // Uniform sizes let the view measure one row and use that size for all of them.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    // A stop for Tab: a screen reader reads each row as the arrow keys
    // reach it (nothing is selected or changed here).
    setFocusPolicy(Qt::TabFocus);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Parenting the delegate to the view gets it deleted with the view, because setItemDelegate
    // does not take ownership.
    delegate->setParent(this);
    setItemDelegate(delegate);
    // With per-pixel scrolling, an arrow click moves the list by 12 pixels.
    verticalScrollBar()->setSingleStep(12);
}

namespace meters {

Colours colours(const QStyleOptionViewItem& option, const QColor& alert)
{
    // When a MeterListView paints the row, its properties are used. Elsewhere, the palette
    // supplies the bar, track and muted colours, and the `alert` argument supplies the alert
    // colour. The text colour always comes from the palette.
    const auto* view = qobject_cast<const MeterListView*>(option.widget);
    Colours c;
    c.bar = view ? view->barColor() : option.palette.highlight().color();
    c.alert = view ? view->alertColor() : alert;
    c.track = view ? view->trackColor() : option.palette.midlight().color();
    c.muted = view ? view->mutedColor() : option.palette.placeholderText().color();
    c.text = option.palette.text().color();
    return c;
}

int paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& area, int y, int line, int bar,
          const QVector<Meter>& meters, const Colours& colours, const QString& widestValue)
{
    const QFontMetrics fm(option.font);
    QFont bold = option.font;
    bold.setBold(true);
    // The caption column fits the widest caption plus 10, capped at a quarter of the area. The
    // value column is at least two fifths of the area, or the bold width of `widestValue` if that
    // is larger. The bar takes the rest, less a 10-pixel gap. For a width of 400 and a widest
    // caption of 60, the columns are caption 70, value 160 and bar 160.
    int captionWidth = 0;
    for (const Meter& m : meters)
        captionWidth = qMax(captionWidth, fm.horizontalAdvance(m.caption));
    captionWidth = qMin(captionWidth + 10, area.width() / 4);
    const int valueWidth = qMax(area.width() * 2 / 5, QFontMetrics(bold).horizontalAdvance(widestValue));
    const int barLeft = area.left() + captionWidth;
    // A minimum of 10 keeps the bar visible when the other columns take up the whole width.
    const int barWidth = qMax(10, area.width() - captionWidth - valueWidth - 10);
    const int valueLeft = barLeft + barWidth + 10;
    for (const Meter& m : meters) {
        painter->setPen(colours.muted);
        painter->drawText(QRect(area.left(), y, captionWidth, line), Qt::AlignLeft | Qt::AlignVCenter,
                          fm.elidedText(m.caption, Qt::ElideRight, captionWidth - 4));
        // A row with no value shows an em dash and no bar, but it still takes up a line.
        if (m.value.isEmpty()) {
            painter->drawText(QRect(valueLeft, y, area.right() - valueLeft + 1, line), Qt::AlignRight | Qt::AlignVCenter,
                              QStringLiteral("\u2014"));
            y += line;
            continue;
        }
        const QRect trackRect(barLeft, y + (line - bar) / 2, barWidth, bar);
        painter->setPen(Qt::NoPen);
        painter->setBrush(colours.track);
        painter->drawRoundedRect(trackRect, 2, 2);
        // The share is clamped to [0,1]. The fill is rounded and at least 2 pixels wide, so a
        // small share stays visible: 0.25 of 160 fills 40.
        const double fill = qBound(0.0, m.share, 1.0);
        if (fill > 0.0) {
            painter->setBrush(m.over ? colours.alert : colours.bar);
            painter->drawRoundedRect(QRect(trackRect.left(), trackRect.top(),
                                           qMax(2, int(trackRect.width() * fill + 0.5)), trackRect.height()),
                                     2, 2);
        }
        painter->setFont(m.over ? bold : option.font);
        painter->setPen(m.over ? colours.alert : colours.text);
        painter->drawText(QRect(valueLeft, y, area.right() - valueLeft + 1, line), Qt::AlignRight | Qt::AlignVCenter,
                          fm.elidedText(m.value, Qt::ElideLeft, area.right() - valueLeft + 1));
        // The normal font is restored so the next caption is not drawn in bold.
        painter->setFont(option.font);
        y += line;
    }
    // Returns the y below the last line, so the caller can paint more underneath.
    return y;
}

} // namespace meters
