// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/BuiltOnShow.h"

namespace zodiz {

void BuiltOnShow::setVisible(bool visible)
{
    if (visible)
        ensureUi();
    QWidget::setVisible(visible);
}

} // namespace zodiz
