// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QHBoxLayout>

namespace KestraGUIToolkit {

// A horizontal box layout whose capitalised methods each forward unchanged to QHBoxLayout's own
// setter or adder.
class CHBoxLayout : public QHBoxLayout
{
    Q_OBJECT
public:
    explicit CHBoxLayout(QWidget* parent = nullptr);
    void SetLayoutContentsMargins(int left, int top, int right, int bottom);
    void SetLayoutSpacing(int spacing);
    // The defaults of stretch 0 and no alignment match QBoxLayout::addWidget's.
    void AddWidget(QWidget* widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    void AddItem(QLayoutItem* item);
};

} // namespace KestraGUIToolkit
