// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/EditableLabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace zodiz {

EditableLabel::EditableLabel(QWidget* parent)
    : Label(parent)
{
}

QList<QPolygon> EditableLabel::strokes() const
{
    return m_strokes;
}

QPolygon EditableLabel::currentStroke() const
{
    return m_current;
}

QString EditableLabel::editPenImagePath()
{
    return QStringLiteral(":/Kestrasuite/Tree/Images/Public/Control/Tree/EditPen.png");
}

void EditableLabel::OnPreviewChanged()
{
    // Also drops an unfinished stroke and stops drawing, so a drag under way when the picture
    // changes adds nothing on release.
    m_strokes.clear();
    m_current.clear();
    m_drawing = false;
    update();
}

void EditableLabel::mousePressEvent(QMouseEvent* event)
{
    // Only the left button starts a stroke, but every press still reaches Label, which emits
    // SignalMouseClicked.
    if (event->button() == Qt::LeftButton) {
        m_drawing = true;
        m_current = QPolygon();
        // position() is in widget coordinates, the same ones the painter uses in paintEvent.
        m_current << event->position().toPoint();
    }
    Label::mousePressEvent(event);
}

void EditableLabel::mouseMoveEvent(QMouseEvent* event)
{
    // buttons() is the set held during the move, so a move without the left button held adds no
    // point.
    if (m_drawing && (event->buttons() & Qt::LeftButton)) {
        m_current << event->position().toPoint();
        update();
    }
    Label::mouseMoveEvent(event);
}

void EditableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A press and release without moving still keeps a one-point stroke.
    if (m_drawing && event->button() == Qt::LeftButton) {
        m_strokes.append(m_current);
        m_current = QPolygon();
        m_drawing = false;
        update();
    }
    Label::mouseReleaseEvent(event);
}

void EditableLabel::enterEvent(QEnterEvent* event)
{
    // The hotspot is 7 pixels from the left and 4 pixels above the bottom of the pen image.
    const QPixmap pen(editPenImagePath());
    // The pen image ships with another component; without it a cross still
    // tells the user that the label can be drawn on.
    if (pen.isNull())
        setCursor(Qt::CrossCursor);
    else
        setCursor(QCursor(pen, 7, pen.height() - 4));
    Label::enterEvent(event);
}

void EditableLabel::leaveEvent(QEvent* event)
{
    unsetCursor();
    Label::leaveEvent(event);
}

void EditableLabel::paintEvent(QPaintEvent* event)
{
    // The label's own content is painted first, so the strokes land on top of it.
    Label::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 0, 0), 1));
    for (const QPolygon& stroke : std::as_const(m_strokes))
        painter.drawPolyline(stroke);
    // The stroke in progress is drawn last; when nothing is being drawn it is empty and draws
    // nothing.
    painter.drawPolyline(m_current);
}

} // namespace zodiz
