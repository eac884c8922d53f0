// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QWidget>

namespace zodiz {

// A widget whose contents are built the first time it is shown, so a window
// starts without building what it does not show yet. ensureUi() builds them,
// once; it runs before the widget becomes visible, so the contents appear
// with it, and a caller that needs them earlier may run it itself.
//
// Not a Q_OBJECT: it adds no signals or properties, and the skin's selectors
// go on seeing a page's own class right after QWidget.
class BuiltOnShow : public QWidget
{
public:
    using QWidget::QWidget;

    virtual void ensureUi() = 0;
    void setVisible(bool visible) override;
};

} // namespace zodiz
