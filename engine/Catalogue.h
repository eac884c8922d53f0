// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/Plan.h"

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
};

} // namespace engine
