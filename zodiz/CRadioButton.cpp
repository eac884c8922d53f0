// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/CRadioButton.h"

namespace KestraGUIToolkit {

CRadioButton::CRadioButton(QWidget* parent)
    : QRadioButton(parent)
{
}

} // namespace KestraGUIToolkit
