// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "zodiz/Label.h"

#include <QList>
#include <QPolygon>

namespace zodiz {

// A label the user can draw on with the left mouse button; the strokes are
// drawn in red over the label's own content.
class EditableLabel : public Label
{
    Q_OBJECT
public:
    explicit EditableLabel(QWidget* parent = nullptr);

    // Finished strokes, oldest first.
    QList<QPolygon> strokes() const;
    // The stroke being drawn while the button is held (empty otherwise).
    QPolygon currentStroke() const;

    static QString editPenImagePath();

public slots:
    // A new picture makes the old annotations meaningless: forget them.
    void OnPreviewChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QPolygon> m_strokes;
    QPolygon m_current;
    bool m_drawing = false;
};

} // namespace zodiz
