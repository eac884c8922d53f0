// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/DialogPlacement.h"

#include <QWidget>

namespace zodiz {

QPoint centredPosition(const QRect& window, const QSize& dialog)
{
    // Integer halves of the spare room: a 1000x800 window at (100,50) and a 460x250 dialog give
    // (370,325). A dialog larger than the window gets smaller coordinates and overhangs on both
    // sides.
    return QPoint(window.x() + (window.width() - dialog.width()) / 2,
                  window.y() + (window.height() - dialog.height()) / 2);
}

void centreOnWindow(const QWidget* anchor, QWidget* dialog)
{
    const QWidget* window = anchor ? anchor->window() : nullptr;
    // A hidden or missing window leaves the dialog's position untouched.
    if (!window || !window->isVisible())
        return;
    dialog->move(centredPosition(window->geometry(), dialog->size()));
}

} // namespace zodiz
