// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QSpinBox>

namespace zodiz {

// Integer field with the spin-box behaviour (range, value, valueChanged)
// whose displayed text is the plain number.
class LineEditInterger : public QSpinBox
{
    Q_OBJECT
public:
    explicit LineEditInterger(QWidget* parent = nullptr);
};

} // namespace zodiz
