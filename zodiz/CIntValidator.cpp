// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/CIntValidator.h"

namespace KestraGUIToolkit {

CIntValidator::CIntValidator(int minimum, int maximum, QObject* parent)
    : QIntValidator(minimum, maximum, parent)
{
}

// Only digits pass, plus a leading minus when the range allows negatives; signs, spaces and
// anything else are Invalid. A value above top() is Invalid. A value below bottom() is
// Intermediate, since more digits may still bring it into range. With range [10,99], "5" is
// Intermediate and "150" is Invalid. Digit strings too long for a qlonglong fail toLongLong and
// are Invalid.
QValidator::State CIntValidator::validate(QString& input, int& pos) const
{
    if (input.isEmpty())
        return Intermediate;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (c.isDigit())
            continue;
        if (i == 0 && c == QLatin1Char('-') && bottom() < 0)
            continue;
        return Invalid;
    }
    if (input == QLatin1String("-"))
        return Intermediate;
    bool ok = false;
    const qlonglong value = input.toLongLong(&ok);
    if (!ok)
        return Invalid;
    if (value > top())
        return Invalid;
    if (value < bottom())
        return Intermediate;
    return QIntValidator::validate(input, pos);
}

} // namespace KestraGUIToolkit
