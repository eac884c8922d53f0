#pragma once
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
    int archiveDays = 0;        // the archive period the disk is worked out for, in days
    QString channelCount;
    QString IPCCount;
    QString DVRCount;
    QString bandWidth;          // e.g. "12.5Mpbs"
};

Q_DECLARE_METATYPE(Result)
