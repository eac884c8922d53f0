// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/TabWidget.h"

#include <QTabBar>

namespace zodiz {

TabWidget::TabWidget(QWidget* parent)
    : QTabWidget(parent)
{
    // Expanding tabs share out the full width of the bar.
    tabBar()->setExpanding(true);
    // Naming the bar at construction means it has a name before any object name is set. With an
    // empty name that name is "_tabBar".
    nameTabBar();
    // The connection keeps the bar's name in step with later renames of the widget.
    connect(this, &QObject::objectNameChanged, this, &TabWidget::nameTabBar);
}

void TabWidget::nameTabBar()
{
    tabBar()->setObjectName(objectName() + QStringLiteral("_tabBar"));
}

} // namespace zodiz
