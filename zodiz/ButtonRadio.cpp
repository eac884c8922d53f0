// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/ButtonRadio.h"

namespace zodiz {

ButtonRadio::ButtonRadio(QWidget* parent)
    : QRadioButton(parent)
{
}

ButtonRadio::ButtonRadio(const QString& text, QWidget* parent)
    : QRadioButton(text, parent)
{
}

} // namespace zodiz
