// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <QStringList>

// One scene of Scene.csv: every line's resolution and encoding, in file
// order, duplicates kept.
struct SceneInfo
{
    QString strName;
    QStringList listResolution;
    QStringList listEncoding;
};
