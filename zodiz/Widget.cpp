// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/Widget.h"

#include <QPainter>
#include <QStyleOption>

namespace zodiz {

Widget::Widget(QWidget* parent)
    : QWidget(parent)
{
}

void Widget::paintEvent(QPaintEvent* event)
{
    // A QWidget subclass ignores style-sheet backgrounds unless it asks the
    // style to draw its primitive itself.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

void Widget::mousePressEvent(QMouseEvent* event)
{
    emit signalMouseClicked();
    QWidget::mousePressEvent(event);
}

void Widget::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit signalDoubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

void Widget::enterEvent(QEnterEvent* event)
{
    emit signalMouseEnter();
    QWidget::enterEvent(event);
}

void Widget::leaveEvent(QEvent* event)
{
    emit signalMouseLeave();
    QWidget::leaveEvent(event);
}

} // namespace zodiz
