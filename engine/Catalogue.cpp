// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Catalogue.h"

#include "engine/BitrateConfigReader.h"
#include "engine/BitrateTable.h"
#include "engine/DeviceInfoManager.h"
#include "engine/Rules.h"
#include "toolkit/KestraGUIToolkit.h"

#include <QFileInfo>

namespace engine {

Catalogue::Catalogue()
{
    // The DVR list is regenerated before any table is read, so a source
    // dropped in place takes effect with this start.
    // Asking for the target only with a source at hand keeps an install
    // from creating the user's data folder on every start.
    const QString dvrSource = BitrateConfigReader::dvrConversionSource();
    QString why;
    if (QFileInfo::exists(dvrSource)
        && !BitrateConfigReader::convertDvrList(
            dvrSource, KestraGUIToolkit::DataFileForWriting(QStringLiteral("DVRBitrateConfig.xml")), &why)
        && !why.isEmpty()) {
        // The message names the file already.
        m_conversionProblems.append(ReadError{QString(), 0, QString(), why});
    }
    m_devices = std::make_unique<DeviceInfoManager>();
}

QList<ReadError> Catalogue::problems() const
{
    return m_conversionProblems + reader().problems();
}

Catalogue::~Catalogue() = default;

bool Catalogue::isLoaded() const
{
    return !table().ipcEncodingNames().isEmpty();
}

QStringList Catalogue::encodings(int language) const
{
    return offeredEncodings(reader().ipcEncodingNames(), language);
}

QStringList Catalogue::resolutions(const QString& encoding, DeviceKind kind) const
{
    return m_devices->getResolutions(encoding, int(kind));
}

QStringList Catalogue::frameRates(FrameStandard standard) const
{
    return m_devices->getFrameRates(int(standard));
}

QStringList Catalogue::sceneNames() const
{
    return m_devices->getSceneNames();
}

bool Catalogue::recommend(const PlanGroup& group, FrameStandard standard, int& kbps) const
{
    const int position = frameRates(standard).indexOf(group.frameRate);
    if (position < 0)
        return false;
    kbps = recommendBitrate(table(), standard, group.encoding, group.resolution, position, group.frameRate,
                            group.complexity);
    return true;
}

DeviceInfoManager& Catalogue::devices() const
{
    return *m_devices;
}

BitrateTable& Catalogue::table() const
{
    return *m_devices->table();
}

const BitrateConfigReader& Catalogue::reader() const
{
    return *m_devices->reader();
}

} // namespace engine
