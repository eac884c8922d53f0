// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "toolkit/CUiSingleton.h"

#include <QList>
#include <QString>

namespace apt {

class Configure;

enum ConfigureType {
    CONFIGURE_TRANSLATOR = 0,
    CONFIGURE_LANGUAGES = 1,
    CONFIGURE_LOGLEVEL = 2,
    CONFIGURE_VERSIONTYPE = 3,
    CONFIGURE_PINGTHREAD = 4,
    CONFIGURE_TASKTHREAD = 5,
    CONFIGURE_LOGSAVEDAY = 6,
    CONFIGURE_SKIN = 7
};

// The entries of Setup.xml, read once at start-up and queried by key.
class ConfigureManager : public KestraGUIToolkit::CUiSingleton<ConfigureManager>
{
public:
    ConfigureManager();
    ~ConfigureManager() override;

    bool load(const QString& path);
    const Configure* getConfigure(int key) const;
    static QString keyName(int key);

    unsigned int getTranslator() const;
    QList<unsigned int> getLanguages() const;
    int getVersionType() const;
    int getPingThread() const;
    int getTaskThread() const;
    int getLogSaveDay() const;

    // False when the value could not be stored; `error` then says why when
    // the file could not be written.
    bool setValue(int key, const QString& value, QString* error = nullptr);

    QString path() const;
    int count() const;

private:
    void clear();

    QList<Configure*> m_entries;
    QString m_strPath;
};

} // namespace apt
