// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/CFancyTitle.h"

#include "zodiz/CWidgetSizeFactory.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace KestraGUIToolkit {

CFancyTitle::CFancyTitle(QWidget* parent)
    : QWidget(parent)
{
}

void CFancyTitle::SetOpenDoubleClickEnable(bool enable)
{
    m_doubleClickEnabled = enable;
}

bool CFancyTitle::IsOpenDoubleClickEnable() const
{
    return m_doubleClickEnabled;
}

// A drag starts only on a left press while the window is not maximised. The offset is the cursor
// minus the frame's top-left, so moving keeps the grab point under the cursor. For example, frame
// at (100,50) and press at (130,60) give an offset of (30,10); a cursor at (200,80) then moves the
// window to (170,70).
void CFancyTitle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        QWidget* top = window();
        if (!CWidgetSizeFactory::IsMaximized(top)) {
            m_dragging = true;
            m_dragOffset = event->globalPosition().toPoint() - top->frameGeometry().topLeft();
        }
    }
    QWidget::mousePressEvent(event);
}

void CFancyTitle::mouseMoveEvent(QMouseEvent* event)
{
    // The window moves only while a drag was started and the left button is still held.
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        window()->move(event->globalPosition().toPoint() - m_dragOffset);
    QWidget::mouseMoveEvent(event);
}

void CFancyTitle::mouseReleaseEvent(QMouseEvent* event)
{
    // Any button release ends the drag.
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void CFancyTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The toggle works only when enabled and for the left button. The signal is emitted after the
    // size change has been asked for.
    if (m_doubleClickEnabled && event->button() == Qt::LeftButton) {
        QWidget* top = window();
        if (CWidgetSizeFactory::IsMaximized(top))
            CWidgetSizeFactory::ShowNormal(top);
        else
            CWidgetSizeFactory::ShowMaximized(top);
        emit SignalWndSizeStatusChanged();
    }
    QWidget::mouseDoubleClickEvent(event);
}

void CFancyTitle::paintEvent(QPaintEvent* event)
{
    // Lets a style-sheet background apply to this plain QWidget subclass.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

} // namespace KestraGUIToolkit
