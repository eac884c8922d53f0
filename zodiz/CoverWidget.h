// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "zodiz/Widget.h"

namespace zodiz {

// A translucent sheet laid over a window while a modal dialog is open; its
// child "m_cover" takes the dimming colour from the style sheet.
class CoverWidget : public Widget
{
    Q_OBJECT
public:
    explicit CoverWidget(QWidget* parent = nullptr);
    QWidget* cover() const;

private:
    Widget* m_cover = nullptr;
};

} // namespace zodiz
