// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/CPushButton.h"

namespace KestraGUIToolkit {

CPushButton::CPushButton(QWidget* parent)
    : QPushButton(parent)
{
}

} // namespace KestraGUIToolkit
