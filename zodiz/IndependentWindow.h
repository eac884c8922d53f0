// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The toolkit's window helper; it lives with the widget kit so that the
// toolkit's path and codec helpers link Qt Core alone.
class QWidget;

namespace KestraGUIToolkit {

// The top-level window holding `widget`. When `className` is given, the
// nearest ancestor (or the widget itself) inheriting that class wins.
QWidget* GetIndependentWindow(QWidget* widget, const char* className = nullptr);

} // namespace KestraGUIToolkit
