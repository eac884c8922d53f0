// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QTabWidget>

namespace zodiz {

// A tab widget whose tab bar carries the widget's own object name plus
// "_tabBar", so a style sheet can style each tab bar separately.
class TabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit TabWidget(QWidget* parent = nullptr);

private:
    void nameTabBar();
};

} // namespace zodiz
