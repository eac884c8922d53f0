// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "planning/DeviceCardDelegate.h"

#include "planning/DeviceItemWidget.h"
#include "planning/DeviceListModel.h"
#include "planning/DeviceListView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QLayout>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

DeviceCardDelegate::DeviceCardDelegate(DeviceListView* view)
    : QStyledItemDelegate(view)
    , m_view(view)
{
}

// Built when the first card is painted or asked for: the list starts hidden
// behind the empty page, and a card widget is a dozen styled widgets.
NM_Velomar::DeviceItemWidget* DeviceCardDelegate::stamp() const
{
    if (m_stamp)
        return m_stamp;
    // In the viewport, where the cards of a widget list lived, so the style
    // sheet and the fonts reach it as they reached them. Shown, since only a
    // shown widget renders its children, but far outside the viewport, so
    // it is never seen and never takes input or the focus itself.
    m_stamp = new NM_Velomar::DeviceItemWidget(m_view->viewport(), QString(), QString(), QString());
    m_stamp->setObjectName(QStringLiteral("DeviceCardStamp"));
    m_stamp->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QWidget* child : m_stamp->findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
    m_stamp->setFocusPolicy(Qt::NoFocus);
    m_stamp->move(-100000, -100000);
    m_stamp->show();
    return m_stamp;
}

DeviceCardDelegate::~DeviceCardDelegate() = default;

int DeviceCardDelegate::rowHeight(int listWidth, bool recordingLine)
{
    const int base = listWidth >= NM_Velomar::DeviceItemWidget::kOneRowWidth ? 60 : 84;
    return recordingLine ? base + NM_Velomar::DeviceItemWidget::kRecordingLineHeight : base;
}

QSize DeviceCardDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    return QSize(50, rowHeight(m_view->width(), index.data(DeviceListModel::RecordingLineRole).toBool()));
}

NM_Velomar::DeviceItemWidget* DeviceCardDelegate::card(const QModelIndex& index, const QSize& size) const
{
    const auto* model = qobject_cast<const DeviceListModel*>(index.model());
    if (!model || index.row() < 0 || index.row() >= model->rowCount())
        return nullptr;
    const engine::PlanGroup& group = model->group(index.row());
    const int number = index.row() + 1;
    NM_Velomar::DeviceItemWidget* widget = stamp();
    // The width first: the values are arranged for it as they are set.
    if (widget->size() != size) {
        widget->resize(size);
        widget->adjustLayout(size.width());
    }
    widget->setTitle(group.type, engine::numberedName(group.name, number), group.remark);
    widget->setItemInfo(group.count, group.resolution, group.frameRate, group.bitrateKbps, number, number,
                        group.encoding, group.scene, group.bitrateTyped);
    widget->setRecording(group.recording, group.recorderPin);
    widget->setDeleteButtonHovered(m_hoveredDelete.isValid() && m_hoveredDelete == index);
    if (QLayout* layout = widget->layout()) {
        layout->invalidate();
        layout->activate();
    }
    return widget;
}

QRect DeviceCardDelegate::deleteButtonRect(const QModelIndex& index, const QRect& rect) const
{
    NM_Velomar::DeviceItemWidget* stamp = card(index, rect.size());
    return stamp ? stamp->deleteButtonGeometry().translated(rect.topLeft()) : QRect();
}

bool DeviceCardDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    if (!event || event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    NM_Velomar::DeviceItemWidget* stamp = card(index, option.rect.size());
    const QPoint at = event->pos() - option.rect.topLeft();
    QWidget* under = stamp ? stamp->childAt(at) : nullptr;
    const QString tip = under ? under->toolTip() : QString();
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return false;
    }
    const QRect area(under->mapTo(stamp, QPoint(0, 0)) + option.rect.topLeft(), under->size());
    QToolTip::showText(event->globalPos(), tip, view->viewport(), area);
    return true;
}

void DeviceCardDelegate::setHoveredDeleteButton(const QModelIndex& index)
{
    if (QModelIndex(m_hoveredDelete) == index)
        return;
    const QModelIndex before = m_hoveredDelete;
    m_hoveredDelete = index;
    if (before.isValid())
        m_view->update(before);
    if (index.isValid())
        m_view->update(index);
}

void DeviceCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem panel = option;
    initStyleOption(&panel, index);
    panel.text.clear();
    panel.icon = QIcon();
    // The card shows selection with its background; a dotted focus frame
    // would only cut through it.
    panel.state &= ~QStyle::State_HasFocus;
    const bool editing = m_view->editingRow() == index.row();
    if (editing)
        panel.state |= QStyle::State_Selected;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &panel, painter, widget);

    if (editing) {
        // The group in the form: a bar down the card's side and a frame in
        // the skin's accent, apart from a merely selected card.
        const QColor accent = m_view->editingColor();
        painter->save();
        painter->fillRect(QRect(option.rect.left(), option.rect.top(), 4, option.rect.height()), accent);
        painter->setPen(QPen(accent, 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }

    if (NM_Velomar::DeviceItemWidget* stamp = card(index, option.rect.size())) {
        // Through an image: a widget of the window being painted does not
        // render straight into that paint. One image serves every card.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QSize pixels = option.rect.size() * ratio;
        if (m_buffer.size() != pixels)
            m_buffer = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_buffer.setDevicePixelRatio(ratio);
        m_buffer.fill(Qt::transparent);
        stamp->render(&m_buffer, QPoint(), QRegion(), QWidget::DrawChildren);
        painter->drawImage(option.rect.topLeft(), m_buffer);
    }

    // The card the keys act on, while the list has the focus: a frame
    // inside the card (the card being edited has a bar besides).
    if ((option.state & QStyle::State_HasFocus) && m_view->hasFocus()) {
        painter->save();
        painter->setPen(QPen(m_view->editingColor(), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        painter->restore();
    }
}
