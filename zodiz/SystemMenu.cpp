// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/SystemMenu.h"

namespace zodiz {

SystemMenu::SystemMenu(QWidget* parent)
    : CMenu(parent)
{
    setObjectName(QStringLiteral("SystemMenu"));
}

void SystemMenu::openUserManual()
{
}

void SystemMenu::updateData()
{
}

void SystemMenu::settings()
{
}

void SystemMenu::about()
{
}

} // namespace zodiz
