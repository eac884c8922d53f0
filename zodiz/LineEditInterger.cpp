// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/LineEditInterger.h"

#include <QLocale>

namespace zodiz {

LineEditInterger::LineEditInterger(QWidget* parent)
    : QSpinBox(parent)
{
    // Plain ASCII digits without separators whatever the user's locale: the
    // calculator reads the text back as a number.
    setLocale(QLocale::c());
    setGroupSeparatorShown(false);
}

} // namespace zodiz
