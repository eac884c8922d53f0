// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/IndependentWindow.h"

#include <QWidget>

namespace KestraGUIToolkit {

QWidget* GetIndependentWindow(QWidget* widget, const char* className)
{
    if (!widget)
        return nullptr;
    // A null or empty className skips the search. The walk checks the widget itself first, then
    // each parent up to the top.
    if (className && *className) {
        for (QWidget* w = widget; w; w = w->parentWidget()) {
            if (w->inherits(className))
                return w;
        }
    }
    // The top-level window when no ancestor matches.
    return widget->window();
}

} // namespace KestraGUIToolkit
