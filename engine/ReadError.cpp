// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/ReadError.h"

#include <QCoreApplication>

namespace engine {

QString ReadError::toString() const
{
    QString text = file;
    if (line > 0)
        text += (text.isEmpty() ? QString() : QStringLiteral(":")) + QString::number(line);
    if (!text.isEmpty())
        text += QStringLiteral(": ");
    if (!column.isEmpty())
        //~ kind part
        text += QCoreApplication::translate("engine::ReadError", "column '%1': ").arg(column);
    return text + message;
}

// Keeps 40 characters plus an ellipsis, or 39 when the 40th would be a high surrogate, so no pair
// is split.
QString shownValue(const QString& text)
{
    constexpr int kShownLength = 40;
    if (text.size() <= kShownLength)
        return text;
    // Never half of a surrogate pair.
    const int cut = text.at(kShownLength - 1).isHighSurrogate() ? kShownLength - 1 : kShownLength;
    return text.left(cut) + QChar(0x2026);
}

} // namespace engine
