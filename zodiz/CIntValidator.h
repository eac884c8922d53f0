// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QIntValidator>

namespace KestraGUIToolkit {

// Integer validator that also refuses signs and blanks the range would not
// need, so a field only ever holds digits within [minimum, maximum].
class CIntValidator : public QIntValidator
{
    Q_OBJECT
public:
    CIntValidator(int minimum, int maximum, QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;
};

} // namespace KestraGUIToolkit
