#pragma once
#include <QMap>
#include <QString>

// One row of a bitrate table: kbps by frame rate for one resolution.
struct BitrateRow
{
    QString strResolution;
    QMap<double, int> mapBitrate;
};
