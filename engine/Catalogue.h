// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/Plan.h"
#include "engine/ReadError.h"

#include <QList>
#include <QStringList>

#include <memory>

class BitrateConfigReader;
class BitrateTable;
class DeviceInfoManager;

// The shipped data, read once: what the editor offers (encodings,
// resolutions, frame rates, scenes) and its recommendation.
namespace engine {

class Catalogue
{
public:
    // Reads every data file under the program's data folder; regenerates the
    // DVR list first when its conversion source is there.
    Catalogue();
    ~Catalogue();
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    bool isLoaded() const;            // the bitrate tables were found
    // Data files that were there but could not be read or written, each
    // with its file and reason; what they hold is left out and the rest of
    // the catalogue reads on. For the window's notice and the log, and
    // velomar-calc's warnings.
    QList<ReadError> problems() const;
    QStringList encodings(int language) const;
    QStringList resolutions(const QString& encoding, DeviceKind kind) const;
    QStringList frameRates(FrameStandard standard) const;
    QStringList sceneNames() const;

    // The recommendation for a group's encoding, resolution, frame rate (as
    // listed for the standard) and complexity; false when the frame rate is
    // not in the standard's list.
    bool recommend(const PlanGroup& group, FrameStandard standard, int& kbps) const;

    DeviceInfoManager& devices() const;
    BitrateTable& table() const;
    const BitrateConfigReader& reader() const;

private:
    std::unique_ptr<DeviceInfoManager> m_devices;
    QList<ReadError> m_conversionProblems;
};

} // namespace engine
