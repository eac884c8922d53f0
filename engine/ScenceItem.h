// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QMetaType>
#include <QString>

// One scene as handed to the scene selector: its index in the catalogue's
// scene-name list and its name.
struct SCENCE_ITEM
{
    int iScenceType = 0;
    QString strScenceName;
};

Q_DECLARE_METATYPE(SCENCE_ITEM)
