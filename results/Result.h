#pragma once
#include "engine/Recording.h"

#include <QMetaType>
#include <QString>

// The calculator's figures, handed to the report.
struct Result
{
    QString diskSpace;          // e.g. "4TB"
    int recordTimePerDay = 0;
    QString timeByDay;          // e.g. "88 Day(s)"
    QString timeByWeek;
    QString timeByMonth;
    QString saveTime;           // e.g. "1Week(s)"
    int dailyRecordTime = 0;
    QString requiredDiskSpace;  // e.g. "80 GB"
    QString channelCount;
    QString IPCCount;
    QString DVRCount;
    QString bandWidth;          // e.g. "12.5Mpbs"

    // The disk-space tab's period in days (at most 3650), which a group
    // without a retention of its own keeps its recordings for.
    int archiveDays = 0;

    // The recorders' disks and what they come to; on the report once the
    // user set them (`storage.configured`).
    engine::StorageSystem storage;
    engine::StorageSystemFigures storageFigures;
    double requiredTB = 0.0;    // the capacity the figures are worked out for
    double recordingMbps = 0.0; // and the recording bandwidth

    // Live-view clients and uplink headroom, and the uplink they need; on
    // the report once the user set them (`network.configured`).
    engine::NetworkInputs network;
    engine::NetworkFigures networkFigures;
};

Q_DECLARE_METATYPE(Result)
