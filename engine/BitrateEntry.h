// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>

// One resolution and its bitrate in kbps, as listed in the XML bitrate files.
struct BitrateEntry
{
    QString strResolution;
    int iBitrate = 0;
};
