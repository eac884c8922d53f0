// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/Plan.h"
#include "engine/ReadError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// Camera lists: the CSV files installers keep in spreadsheets, one channel
// group a row (see docs/camera-list.md).
namespace engine {

class Catalogue;

// Guards against a file that is not a camera list at all (a video, a disk
// image): larger files are refused before they are read, and a list stops
// at this many groups. Both are a plan file's limits, so that every plan
// can go out as a list and come back.
constexpr qint64 kCameraListMaxBytes = 64 * 1024 * 1024;
constexpr int kCameraListMaxRows = 100000;

struct CameraListResult
{
    QVector<PlanGroup> groups;   // empty whenever `error` is set: never half a list
    QStringList warnings;        // e.g. unknown columns, which are ignored
    ReadError error;
};

// Reads a camera list. `fileName` only names the source in messages.
// Encodings, resolutions and frame rates are checked against `catalogue`
// for the frame standard; a missing bitrate is recommended exactly as the
// editor recommends it. `language` picks the encodings offered (and so the
// default encoding), as in the editor.
CameraListResult readCameraList(const QByteArray& bytes, const QString& fileName, const Catalogue& catalogue,
                                FrameStandard standard, int language);
CameraListResult readCameraListFile(const QString& path, const Catalogue& catalogue, FrameStandard standard,
                                    int language);

// The same columns back, so a list round-trips: UTF-8, comma separated, LF.
QByteArray writeCameraList(const QVector<PlanGroup>& groups);
// Written atomically; false (and `error` set) when it could not be written,
// in which case an existing file is untouched.
bool saveCameraList(const QString& path, const QVector<PlanGroup>& groups, QString* error = nullptr);

} // namespace engine
