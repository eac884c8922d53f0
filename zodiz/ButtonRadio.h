// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QRadioButton>

namespace zodiz {

// A radio button the style sheets can tell apart from the plain one.
class ButtonRadio : public QRadioButton
{
    Q_OBJECT
public:
    explicit ButtonRadio(QWidget* parent = nullptr);
    explicit ButtonRadio(const QString& text, QWidget* parent = nullptr);
};

} // namespace zodiz
