// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QSize>

class QWidget;

namespace KestraGUIToolkit {

// Window-state helpers for frameless top-level windows.
class CWidgetSizeFactory
{
public:
    static bool IsMaximized(const QWidget* widget);
    static bool IsFullScreen(const QWidget* widget);
    static void ShowNormal(QWidget* widget, const QSize& size = QSize());
    static void ShowMaximized(QWidget* widget);
};

} // namespace KestraGUIToolkit
