// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/CMenu.h"

namespace KestraGUIToolkit {

CMenu::CMenu(QWidget* parent)
    : QMenu(parent)
{
}

} // namespace KestraGUIToolkit
