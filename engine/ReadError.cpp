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

} // namespace engine
