// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QMetaType>
#include <QString>

// One entry of the device-kind choice: kind code (1 IPC, other DVR) and name.
struct StructDeviceType
{
    int iType = 1;
    QString strName;
};

Q_DECLARE_METATYPE(StructDeviceType)
