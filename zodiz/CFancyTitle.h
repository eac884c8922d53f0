// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QPoint>
#include <QWidget>

namespace KestraGUIToolkit {

// Title-bar base for frameless windows: dragging it moves the window, and a
// double click (when enabled) toggles maximised/normal.
class CFancyTitle : public QWidget
{
    Q_OBJECT
public:
    explicit CFancyTitle(QWidget* parent = nullptr);
    void SetOpenDoubleClickEnable(bool enable);
    bool IsOpenDoubleClickEnable() const;

signals:
    void SignalWndSizeStatusChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_doubleClickEnabled = true;
    bool m_dragging = false;
    QPoint m_dragOffset;
};

} // namespace KestraGUIToolkit
