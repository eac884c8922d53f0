// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/CWidgetSizeFactory.h"

#include <QWidget>

namespace KestraGUIToolkit {

bool CWidgetSizeFactory::IsMaximized(const QWidget* widget)
{
    // A null widget answers false rather than being dereferenced.
    return widget && widget->isMaximized();
}

bool CWidgetSizeFactory::IsFullScreen(const QWidget* widget)
{
    return widget && widget->isFullScreen();
}

void CWidgetSizeFactory::ShowNormal(QWidget* widget, const QSize& size)
{
    if (!widget)
        return;
    // Restores first, then resizes; the default QSize() is invalid, so it leaves whatever size
    // showNormal restored.
    widget->showNormal();
    if (size.isValid())
        widget->resize(size);
}

void CWidgetSizeFactory::ShowMaximized(QWidget* widget)
{
    // A null widget is ignored, as in the other helpers.
    if (widget)
        widget->showMaximized();
}

} // namespace KestraGUIToolkit
