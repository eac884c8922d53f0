// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/Power.h"
#include "engine/Recording.h"

#include <QMetaType>
#include <QString>

// One channel group as the editor builds it and the device list keeps it.
struct StructDeviceItem
{
    QString strDeviceType;       // "IPC" or "DVR" as displayed
    QString strChannelName;      // typed name + "(" + group number + ")"
    QString strRemark;
    bool bSelected = false;
    QString strScence;           // scene name in variable-rate mode, else empty
    QString strEncodingType;
    int iChannelCount = 0;
    QString strResolution;
    QString strFrameRate;        // frame-rate text in fixed-rate mode, else empty
    double dBitrate = 0.0;       // kbps per channel
    int iChannelGroupNumber = 0;
    int iUsage = 3;              // 1 live view, 2 recording, 3 both
    int iComplexity = 1;         // 0 low, 1 medium, 2 high, as chosen in the editor
    bool bBitrateTyped = false;  // the rate was typed rather than recommended
    engine::GroupRecording recording;   // how the group records; defaults follow the calculator
    int iRecorderPin = 0;        // the recorder the group is pinned to (1..1000); 0: placed freely
    int iPoeClass = engine::kPoeByType; // kPoeNone or 0..8 otherwise
    double dPoeWatts = 0.0;      // measured draw per camera in W; 0: not measured
};

Q_DECLARE_METATYPE(StructDeviceItem)
