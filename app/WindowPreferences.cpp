// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WindowPreferences.h"

#include "app/PlanSession.h"
#include "toolkit/Logging.h"
#include "toolkit/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSplitter>
#include <QTimer>

namespace {

QJsonObject readSettings(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.read(1024 * 1024)).object();
}

// Writes what a splitter's user last left it at: soon after the drag, so a
// crash loses little, and at the latest when the splitter goes with the
// window.
class SplitterKeeper : public QObject
{
public:
    SplitterKeeper(QSplitter* splitter, const QString& key)
        : QObject(splitter)
        , m_key(key)
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(500);
        connect(&m_timer, &QTimer::timeout, this, &SplitterKeeper::write);
        connect(splitter, &QSplitter::splitterMoved, this, [this, splitter]() {
            m_state = splitter->saveState();
            m_timer.start();
        });
    }
    ~SplitterKeeper() override { write(); }

private:
    void write()
    {
        m_timer.stop();
        if (m_state.isEmpty())
            return;
        WindowPreferences::store(m_key, m_state);
        m_state.clear();
    }

    QString m_key;
    QByteArray m_state;
    QTimer m_timer;
};

} // namespace

namespace WindowPreferences {

QByteArray value(const QString& key)
{
    return QByteArray::fromBase64(readSettings(PlanSession::settingsFilePath()).value(key).toString().toLatin1());
}

bool store(const QString& key, const QByteArray& value)
{
    const QString path = PlanSession::settingsFilePath();
    QString why;
    if (storeIn(path, key, value, &why))
        return true;
    qCWarning(lcApp, "[WindowPreferences] could not write %s: %s", qPrintable(path), qPrintable(why));
    return false;
}

bool storeIn(const QString& file, const QString& key, const QByteArray& value, QString* why)
{
    QJsonObject settings = readSettings(file);
    settings.insert(key, QString::fromLatin1(value.toBase64()));
    QDir().mkpath(QFileInfo(file).absolutePath());
    return KestraGUIToolkit::SaveFileAtomically(file, QJsonDocument(settings).toJson(), why);
}

void keepSplitter(QSplitter* splitter, const QString& key)
{
    const QByteArray state = value(key);
    // A state from another layout of the splitter is refused and leaves it
    // as it is.
    if (!state.isEmpty())
        splitter->restoreState(state);
    new SplitterKeeper(splitter, key);
}

} // namespace WindowPreferences
