// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <QStringList>

namespace KestraGUIToolkit {

// Whole-file reads for style sheets and small data files.
class CFile
{
public:
    // The text of one file; empty when it cannot be read.
    static QString ReadAll(const QString& path);
    // The texts of `names` inside `folder`, joined in list order; unreadable
    // files contribute nothing.
    static QString ReadAll(const QStringList& names, const QString& folder);
};

} // namespace KestraGUIToolkit
