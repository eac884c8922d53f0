// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QMap>
#include <QString>

// One row of a bitrate table: kbps by frame rate for one resolution.
struct BitrateRow
{
    QString strResolution;
    QMap<double, int> mapBitrate;
};
