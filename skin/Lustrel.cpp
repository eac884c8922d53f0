// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Lustrel.h"

namespace Lustrel {

Lustrel::Lustrel(QObject* parent)
    : QObject(parent)
{
}

QStringList Lustrel::keys() const
{
    return QStringList{QStringLiteral("Lustrel")};
}

bool Lustrel::initialize(void* argument)
{
    // Nothing to set up: the resources are registered by loading the library.
    Q_UNUSED(argument);
    return true;
}

} // namespace Lustrel
