// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QWidgetItem>

namespace KestraGUIToolkit {

// A layout item for a widget with a fixed alignment.
class CWidgetItem : public QWidgetItem
{
public:
    CWidgetItem(QWidget* widget, Qt::Alignment alignment);
};

} // namespace KestraGUIToolkit
