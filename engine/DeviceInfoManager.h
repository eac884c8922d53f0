// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/SceneInfo.h"

#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVector>

#include <memory>

class BitrateConfigReader;
class BitrateTable;

// The editor's catalogue: device kinds, resolutions per kind and encoding,
// frame-rate choices, scenes, and the channel-group numbering.
class DeviceInfoManager : public QObject
{
    Q_OBJECT
public:
    explicit DeviceInfoManager(QObject* parent = nullptr);
    ~DeviceInfoManager() override;

    QStringList getDeviceTypeNames() const;
    QStringList getResolutions(int kind) const;                         // 1 IPC, 2 DVR
    QStringList getResolutions(const QString& encoding, int kind);      // rebuilds both lists
    QStringList getSceneNames() const;
    QString getSceneName(int index) const;                              // empty when out of range
    QMap<QString, SceneInfo> getScenes() const;
    QString getScenePicture(const QString& scene, const QString& encoding, const QString& resolution) const;
    int getSceneBitrate(const QString& scene, const QString& encoding, const QString& resolution) const;
    QStringList getSceneResolutions(const QString& scene) const;
    QStringList getSceneEncodings(const QString& scene, const QString& resolution) const;
    QStringList getEncodingNames() const;
    QStringList getFrameRates(int standard) const;                      // 0 PAL, other NTSC
    void setFrameStandard(int standard);

    int allocateChannelGroupNumber();
    void releaseChannelGroupNumber(int number);                         // 0 releases all
    int nextChannelGroupNumber() const;

    BitrateTable* table() const { return m_pTable.get(); }
    BitrateConfigReader* reader() const { return m_pReader.get(); }

private:
    std::unique_ptr<BitrateTable> m_pTable;
    std::unique_ptr<BitrateConfigReader> m_pReader;
    QStringList m_deviceTypeNames;
    QVector<QStringList> m_resolutions;
    QStringList m_sceneNames;
    QMap<QString, SceneInfo> m_scenes;
    int m_iNextNumber = 1;
    QVector<int> m_usedNumbers;
};
