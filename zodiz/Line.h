// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QFrame>

namespace zodiz {

// A thin separator line; horizontal unless told otherwise.
class Line : public QFrame
{
    Q_OBJECT
public:
    explicit Line(QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Horizontal);
};

} // namespace zodiz
