// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "zodiz/CMenu.h"

namespace zodiz {

// The toolkit menu with the system-menu slots of the title bar. The slots
// are placeholders: the program reaches these functions through the about
// popup instead.
class SystemMenu : public KestraGUIToolkit::CMenu
{
    Q_OBJECT
public:
    explicit SystemMenu(QWidget* parent = nullptr);

private slots:
    void openUserManual();
    void updateData();
    void settings();
    void about();
};

} // namespace zodiz
