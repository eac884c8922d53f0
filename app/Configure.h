// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>

namespace apt {

// One entry of Setup.xml, kept exactly as read.
class Configure
{
public:
    Configure(const QString& name, const QString& value);
    virtual ~Configure();

    QString name() const;
    const QString& value() const;
    void setValue(const QString& value);

private:
    QString m_strName;
    QString m_strValue;
};

} // namespace apt
