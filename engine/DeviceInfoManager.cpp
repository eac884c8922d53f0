// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/DeviceInfoManager.h"

#include "engine/BitrateConfigReader.h"
#include "engine/BitrateTable.h"

// The constructor fills the caches the getters return: device-kind names, the resolutions of kinds
// 1 and 2 from the table, and the scene catalogue from the reader. Only getResolutions(encoding,
// kind) changes them later.
DeviceInfoManager::DeviceInfoManager(QObject* parent)
    : QObject(parent)
{
    m_pReader = std::make_unique<BitrateConfigReader>();
    m_pTable = std::make_unique<BitrateTable>();
    m_iNextNumber = 1;

    m_deviceTypeNames << tr("IPC") << tr("DVR");

    // Kind 1 lands at index 0 and kind 2 at index 1 of m_resolutions, the mapping
    // getResolutions(int) relies on.
    for (int kind = 1; kind <= 2; ++kind) {
        QStringList resolutions;
        m_pTable->getResolutions(kind, resolutions);
        m_resolutions.append(resolutions);
    }

    m_pReader->getSceneCatalogue(m_sceneNames, m_scenes);
}

DeviceInfoManager::~DeviceInfoManager() = default;

QStringList DeviceInfoManager::getDeviceTypeNames() const
{
    return m_deviceTypeNames;
}

QStringList DeviceInfoManager::getResolutions(int kind) const
{
    // Any kind other than 1 reads the second list, so an unknown kind gets the kind-2 resolutions
    // rather than an empty list.
    const int index = kind == 1 ? 0 : 1;
    return m_resolutions.value(index);
}

QStringList DeviceInfoManager::getResolutions(const QString& encoding, int kind)
{
    // Both kinds are rebuilt for the new encoding, not only the one asked for, so the lists the
    // const getter returns afterwards all follow that encoding.
    m_resolutions.clear();
    for (int k = 1; k <= 2; ++k) {
        QStringList resolutions;
        m_pTable->setEncodingAndGetResolutions(resolutions, k, encoding);
        m_resolutions.append(resolutions);
    }
    return getResolutions(kind);
}

QStringList DeviceInfoManager::getSceneNames() const
{
    return m_sceneNames;
}

QString DeviceInfoManager::getSceneName(int index) const
{
    return m_sceneNames.value(index);
}

QMap<QString, SceneInfo> DeviceInfoManager::getScenes() const
{
    return m_scenes;
}

QString DeviceInfoManager::getScenePicture(const QString& scene, const QString& encoding,
                                           const QString& resolution) const
{
    return m_pReader->getScenePicture(scene, encoding, resolution);
}

int DeviceInfoManager::getSceneBitrate(const QString& scene, const QString& encoding,
                                       const QString& resolution) const
{
    return m_pReader->getSceneBitrate(scene, encoding, resolution);
}

QStringList DeviceInfoManager::getSceneResolutions(const QString& scene) const
{
    QStringList resolutions;
    m_pReader->getSceneResolutions(scene, resolutions);
    return resolutions;
}

QStringList DeviceInfoManager::getSceneEncodings(const QString& scene, const QString& resolution) const
{
    QStringList encodings;
    m_pReader->getSceneEncodings(scene, resolution, encodings);
    return encodings;
}

QStringList DeviceInfoManager::getEncodingNames() const
{
    return m_pReader->ipcEncodingNames();
}

QStringList DeviceInfoManager::getFrameRates(int standard) const
{
    // Only 0 selects PAL; any other value, a negative one included, gives the NTSC rates.
    return standard != 0 ? m_pReader->ntscFrameRates() : m_pReader->palFrameRates();
}

void DeviceInfoManager::setFrameStandard(int standard)
{
    m_pTable->setFrameStandard(standard);
}

// Hands out the lowest free number from m_iNextNumber upward, skipping numbers still in use. With
// 1, 2 and 3 handed out and 2 released, the next call gives 2 and the one after it skips 3 to give
// 4.
int DeviceInfoManager::allocateChannelGroupNumber()
{
    int number = m_iNextNumber;
    while (m_usedNumbers.contains(number))
        ++number;
    m_usedNumbers.append(number);
    m_iNextNumber = number + 1;
    return number;
}

void DeviceInfoManager::releaseChannelGroupNumber(int number)
{
    if (number == 0) {
        m_usedNumbers.clear();
        m_iNextNumber = 1;
        return;
    }
    // Numbers start at 1; a negative one was never handed out and must not
    // steer the numbering below it.
    if (number < 0)
        return;
    m_usedNumbers.removeOne(number);
    // A released number above the starting point needs no change, as the upward scan reaches it
    // anyway.
    if (number <= m_iNextNumber)
        m_iNextNumber = number;
}

int DeviceInfoManager::nextChannelGroupNumber() const
{
    return m_iNextNumber;
}
