// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ConfigureManager.h"

#include "app/Configure.h"
#include "toolkit/CGenericDS.h"
#include "toolkit/KestraGUIToolkit.h"
#include "toolkit/Logging.h"

#include <QFileInfo>

namespace apt {
namespace {
const QString kValueNode = QStringLiteral("Value");

// Reads a signed number from an entry; text that is not a number counts as 0.
int signedValue(const Configure* entry, int missing)
{
    if (!entry)
        return missing;
    return entry->value().toInt();
}
} // namespace

ConfigureManager::ConfigureManager() = default;

ConfigureManager::~ConfigureManager()
{
    clear();
}

QString ConfigureManager::keyName(int key)
{
    switch (key) {
    case CONFIGURE_TRANSLATOR: return QStringLiteral("Translator");
    case CONFIGURE_LANGUAGES: return QStringLiteral("Languages");
    case CONFIGURE_LOGLEVEL: return QStringLiteral("LogLevel");
    case CONFIGURE_VERSIONTYPE: return QStringLiteral("VersionType");
    case CONFIGURE_PINGTHREAD: return QStringLiteral("PingThread");
    case CONFIGURE_TASKTHREAD: return QStringLiteral("TaskThread");
    case CONFIGURE_LOGSAVEDAY: return QStringLiteral("LogSaveDay");
    case CONFIGURE_SKIN: return QStringLiteral("Skin");
    default: return QString();
    }
}

void ConfigureManager::clear()
{
    qDeleteAll(m_entries);
    m_entries.clear();
}

bool ConfigureManager::load(const QString& path)
{
    clear();
    KestraGUIToolkit::CGenericDS store;
    QString why;
    if (!store.LoadXML(path, &why)) {
        // No file is a fresh install; a file that does not read is a
        // problem the defaults would hide.
        if (QFileInfo::exists(path))
            qCWarning(lcData, "%s; the default settings apply", qPrintable(why));
        return false;
    }

    // Only a readable file becomes the target of later writes; a failed load
    // keeps the previous file so setValue still has somewhere to go.
    m_strPath = path;
    for (int i = 0; i < store.GetChildrenCount(); ++i) {
        const KestraGUIToolkit::CGenericDS* node = store.GetChild(i);
        const KestraGUIToolkit::CGenericDS* valueNode = node->GetChildByName(kValueNode);
        m_entries.append(new Configure(node->GetName(), valueNode ? valueNode->GetValue() : QString()));
    }
    return true;
}

const Configure* ConfigureManager::getConfigure(int key) const
{
    const QString name = keyName(key);
    if (name.isEmpty())
        return nullptr;
    for (const Configure* entry : m_entries) {
        if (entry->name() == name)
            return entry;
    }
    return nullptr;
}

unsigned int ConfigureManager::getTranslator() const
{
    const Configure* entry = getConfigure(CONFIGURE_TRANSLATOR);
    return entry ? entry->value().toUInt() : 0u;
}

QList<unsigned int> ConfigureManager::getLanguages() const
{
    QList<unsigned int> languages;
    const Configure* entry = getConfigure(CONFIGURE_LANGUAGES);
    if (!entry)
        return languages;
    const QStringList parts = entry->value().split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (const QString& part : parts)
        languages.append(part.toUInt());
    return languages;
}

int ConfigureManager::getVersionType() const
{
    const int value = signedValue(getConfigure(CONFIGURE_VERSIONTYPE), 1);
    return value == -1 ? 1 : value;
}

int ConfigureManager::getPingThread() const
{
    return signedValue(getConfigure(CONFIGURE_PINGTHREAD), -1);
}

int ConfigureManager::getTaskThread() const
{
    return signedValue(getConfigure(CONFIGURE_TASKTHREAD), -1);
}

int ConfigureManager::getLogSaveDay() const
{
    return signedValue(getConfigure(CONFIGURE_LOGSAVEDAY), -1);
}

bool ConfigureManager::setValue(int key, const QString& value, QString* error)
{
    if (m_strPath.isEmpty())
        return false;
    const QString name = keyName(key);
    if (name.isEmpty())
        return false;

    // Work on what is on disk now, not on the copy read at start-up, so
    // entries the program does not know about survive the write.
    KestraGUIToolkit::CGenericDS store;
    if (!store.LoadXML(m_strPath, error))
        return false;

    KestraGUIToolkit::CGenericDS* node = store.GetChildByName(name);
    if (!node)
        return false;
    KestraGUIToolkit::CGenericDS* valueNode = node->GetChildByName(kValueNode);
    if (!valueNode)
        return false;
    if (!valueNode->SetValue(value))
        return false;

    // SaveXML goes through a temporary file and renames it over the old one,
    // so an interrupted write never leaves a truncated Setup.xml behind. An
    // install's shipped Setup.xml is never written: the change lands in the
    // user's copy, which is read from then on.
    const QString target = KestraGUIToolkit::WritableDataFile(m_strPath);
    if (!store.SaveXML(target, error))
        return false;
    m_strPath = target;
    // Memory follows the file only once the file holds the new value.
    for (Configure* entry : m_entries) {
        if (entry->name() == name) {
            entry->setValue(value);
            break;
        }
    }
    return true;
}

QString ConfigureManager::path() const
{
    return m_strPath;
}

int ConfigureManager::count() const
{
    return m_entries.size();
}

} // namespace apt
