// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace zodiz {

// Where a dialog of `dialog` size sits in the middle of `window` (both in
// screen coordinates).
QPoint centredPosition(const QRect& window, const QSize& dialog);

// Moves `dialog` to the middle of the window that holds `anchor`, when that
// window is shown; a dialog with no shown window to sit on stays where the
// desktop puts it.
void centreOnWindow(const QWidget* anchor, QWidget* dialog);

} // namespace zodiz
