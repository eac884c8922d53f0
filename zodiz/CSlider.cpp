// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/CSlider.h"

namespace KestraGUIToolkit {

CSlider::CSlider(QWidget* parent)
    : QSlider(parent)
{
}

} // namespace KestraGUIToolkit
