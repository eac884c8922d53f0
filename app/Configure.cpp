// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Configure.h"

namespace apt {

// Changes only this in-memory entry; ConfigureManager::setValue calls it only after the new value
// is saved to the file.
Configure::Configure(const QString& name, const QString& value)
    : m_strName(name), m_strValue(value)
{
}

Configure::~Configure() = default;

QString Configure::name() const
{
    return m_strName;
}

// Returned by reference, so a held reference sees later setValue calls and is valid only while the
// entry lives.
const QString& Configure::value() const
{
    return m_strValue;
}

void Configure::setValue(const QString& value)
{
    m_strValue = value;
}

} // namespace apt
