// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/CHBoxLayout.h"

namespace KestraGUIToolkit {

// Given a parent, the layout becomes that widget's layout.
CHBoxLayout::CHBoxLayout(QWidget* parent)
    : QHBoxLayout(parent)
{
}

void CHBoxLayout::SetLayoutContentsMargins(int left, int top, int right, int bottom)
{
    setContentsMargins(left, top, right, bottom);
}

void CHBoxLayout::SetLayoutSpacing(int spacing)
{
    setSpacing(spacing);
}

// The call is forwarded unchanged to QBoxLayout::addWidget.
void CHBoxLayout::AddWidget(QWidget* widget, int stretch, Qt::Alignment alignment)
{
    addWidget(widget, stretch, alignment);
}

// The layout takes ownership of the item.
void CHBoxLayout::AddItem(QLayoutItem* item)
{
    addItem(item);
}

} // namespace KestraGUIToolkit
