// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/PlanSession.h"

#include "engine/PlanFile.h"
#include "toolkit/Logging.h"
#include "toolkit/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace {

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// A small JSON object written atomically; false (with a warning) when it
// could not be.
bool writeJson(const QString& path, const QJsonObject& object)
{
    // On a first run the folder may not exist yet; mkpath creates every missing level, and a
    // failure here shows up as the save's failure below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString why;
    if (!KestraGUIToolkit::SaveFileAtomically(path, QJsonDocument(object).toJson(), &why)) {
        qCWarning(lcPlan, "[PlanSession] could not write %s: %s", qPrintable(path), qPrintable(why));
        return false;
    }
    return true;
}

QJsonObject readJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    // A missing file, text that is not a JSON object, or a file cut off by the 1 MiB read limit
    // all give an empty object, so callers see every key as absent.
    return QJsonDocument::fromJson(file.read(1024 * 1024)).object();
}

QString normalised(const QString& path)
{
    // Relative paths resolve against the current folder and "." or ".." parts are removed, so
    // "plans/../a.velomar" and "a.velomar" compare equal in the recent list and the report map.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

PlanSession::PlanSession(PlanSource source, QObject* parent)
    : QObject(parent),
      m_source(std::move(source))
{
    // Single-shot and restarted by every markChanged, so it fires once, 400 ms after the last
    // change of a burst.
    m_recoveryTimer.setSingleShot(true);
    m_recoveryTimer.setInterval(kRecoveryDelayMs);
    connect(&m_recoveryTimer, &QTimer::timeout, this, &PlanSession::checkChanges);
    loadSettings();
}

PlanSession::~PlanSession()
{
    // The session ending ends its own copy; a copy it did not write is left for the next start to
    // offer.
    m_recoveryTimer.stop();
    dropOwnRecovery();
}

QString PlanSession::displayName() const
{
    return m_path.isEmpty() ? tr("Untitled") : QFileInfo(m_path).completeBaseName();
}

void PlanSession::setSaved(const QString& path, const engine::Plan& plan)
{
    m_recoveryTimer.stop();
    // An empty path stays empty, so displayName keeps showing "Untitled".
    m_path = path.isEmpty() ? QString() : normalised(path);
    // The baseline is what checkChanges compares against to notice a plan edited back to its saved
    // state.
    m_baseline = plan;
    m_details = plan.details;
    m_modified = false;
    dropOwnRecovery();
    emit stateChanged();
}

void PlanSession::setRestored(const QString& path, const engine::Plan& plan)
{
    m_recoveryTimer.stop();
    m_path = path.isEmpty() ? QString() : normalised(path);
    // What the file held is not known here: the plan stays changed until it
    // is saved, and its copy stays until then too.
    m_baseline.reset();
    m_details = plan.details;
    m_modified = true;
    // Written at once, which also makes the copy this session's, so a normal close deletes it.
    writeRecovery(plan);
    emit stateChanged();
}

void PlanSession::markChanged()
{
    // Restarted even when already modified, so continued edits keep postponing the check;
    // stateChanged goes out only on the first change.
    m_recoveryTimer.start();
    if (m_modified)
        return;
    m_modified = true;
    emit stateChanged();
}

void PlanSession::settle()
{
    // No pending timer means no change since the last check, so there is nothing to compare.
    if (!m_recoveryTimer.isActive())
        return;
    m_recoveryTimer.stop();
    checkChanges();
}

void PlanSession::checkChanges()
{
    if (!m_modified || !m_source)
        return;
    const engine::Plan plan = m_source();
    if (m_baseline) {
        // Which calculator tab is in front is kept with the plan, but looking
        // at another tab is no change to it.
        engine::Plan compared = plan;
        // Example: saved with tab 2, shown identical but on tab 0; the copy gets tab 2, compares
        // equal, and the plan counts as unchanged again.
        compared.calculator.tab = m_baseline->calculator.tab;
        if (compared == *m_baseline) {
            m_modified = false;
            dropOwnRecovery();
            emit stateChanged();
            return;
        }
    }
    // Also reached for a restored plan, which has no baseline, so its copy is refreshed on every
    // pause.
    writeRecovery(plan);
}

// ------------------------------------------------------------------ recovery

QString PlanSession::recoveryFilePath()
{
    return QDir(dataFolder()).filePath(QStringLiteral("recovery.velomar"));
}

QString PlanSession::recoveryOriginPath()
{
    return QDir(dataFolder()).filePath(QStringLiteral("recovery-origin.json"));
}

void PlanSession::writeRecovery(const engine::Plan& plan)
{
    // The plan file's own details stay the plan's: which file the copy
    // belongs to goes beside it.
    QJsonObject origin;
    origin.insert(QStringLiteral("file"), m_path);
    // Set before writing, so even after a failed write this session still deletes whatever copy is
    // on disk.
    m_ownsRecovery = true;
    QString error;
    // If the origin file fails, the plan file is not written and error stays empty, so the warning
    // names the origin path.
    const bool written = writeJson(recoveryOriginPath(), origin)
        && engine::savePlanFile(recoveryFilePath(), plan, &error);
    // m_recoveryWarned is never reset, so a session warns at most once.
    if (!written && !m_recoveryWarned) {
        // Nothing the user can act on while working; said once in the log.
        m_recoveryWarned = true;
        qCWarning(lcPlan, "[PlanSession] no recovery copy: %s", qPrintable(error.isEmpty() ? recoveryOriginPath() : error));
    }
}

PlanSession::Recovery PlanSession::readRecovery()
{
    Recovery recovery;
    const QString path = recoveryFilePath();
    if (!QFileInfo::exists(path))
        return recovery;
    recovery.found = true;
    const engine::PlanReadResult read = engine::readPlanFile(path);
    // An unreadable copy counts as found, with its error and no plan or origin, so the caller can
    // still offer to discard it.
    if (read.error.isError()) {
        recovery.error = read.error;
        return recovery;
    }
    recovery.plan = read.plan;
    // A missing origin file gives an empty origin, the same as a plan never saved.
    recovery.origin = readJson(recoveryOriginPath()).value(QStringLiteral("file")).toString();
    return recovery;
}

void PlanSession::discardRecovery()
{
    // Both removals run whatever the first returns; afterwards the session no longer owns a copy.
    QFile::remove(recoveryFilePath());
    QFile::remove(recoveryOriginPath());
    m_ownsRecovery = false;
}

void PlanSession::dropOwnRecovery()
{
    // A copy this session did not write is a crashed session's, which is
    // only ever restored or discarded on the user's word.
    if (m_ownsRecovery)
        discardRecovery();
}

// ------------------------------------------------------------------ recent plans

QString PlanSession::settingsFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("plans.json"));
}

void PlanSession::loadSettings()
{
    const QJsonObject settings = readJson(settingsFilePath());
    m_recent.clear();
    const QJsonArray recent = settings.value(QStringLiteral("recentPlans")).toArray();
    for (const QJsonValue& value : recent) {
        const QString path = value.toString();
        // Empty and repeated entries of an edited file are dropped, keeping the first occurrence's
        // place.
        if (!path.isEmpty() && !m_recent.contains(path))
            m_recent << path;
    }
    m_lastFolder = settings.value(QStringLiteral("lastFolder")).toString();
}

void PlanSession::saveSettings()
{
    // The window keeps its own preferences in the same file.
    QJsonObject settings = readJson(settingsFilePath());
    settings.insert(QStringLiteral("recentPlans"), QJsonArray::fromStringList(m_recent));
    settings.insert(QStringLiteral("lastFolder"), m_lastFolder);
    // A failed write is only logged; the lists in memory stay as they are.
    writeJson(settingsFilePath(), settings);
}

QStringList PlanSession::recentPlans() const
{
    QStringList existing;
    for (const QString& path : m_recent) {
        // Missing files are skipped without counting and stay in m_recent until the next addRecent
        // removes them.
        if (existing.size() == kMaxRecent)
            break;
        if (QFileInfo(path).isFile())
            existing << path;
    }
    return existing;
}

void PlanSession::addRecent(const QString& path)
{
    const QString file = normalised(path);
    // Example: [a, b, c] with b deleted, then addRecent(c), gives [c, a]: the file goes first, its
    // old place and missing files are dropped, then the list is cut to 8.
    QStringList recent{file};
    for (const QString& known : std::as_const(m_recent)) {
        if (known != file && QFileInfo(known).isFile())
            recent << known;
    }
    m_recent = recent.mid(0, kMaxRecent);
    saveSettings();
    emit recentChanged();
}

void PlanSession::forgetRecent(const QString& path)
{
    // The path is normalised like the stored ones; nothing removed means nothing to save or
    // signal.
    if (m_recent.removeAll(normalised(path)) == 0)
        return;
    saveSettings();
    emit recentChanged();
}

QString PlanSession::reportSettingsFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("report.json"));
}

QString PlanSession::reportFolder()
{
    return readJson(reportSettingsFilePath()).value(QStringLiteral("lastFolder")).toString();
}

void PlanSession::setReportFolder(const QString& folder, const QString& planPath)
{
    const QString path = reportSettingsFilePath();
    // Whatever else the file holds stays.
    QJsonObject settings = readJson(path);
    settings.insert(QStringLiteral("lastFolder"), normalised(folder));
    if (!planPath.isEmpty()) {
        const QString plan = normalised(planPath);
        // This plan's entry goes first and its older entry is skipped; the others follow until 32
        // in all, so the oldest fall off.
        QJsonArray plans{QJsonObject{{QStringLiteral("plan"), plan}, {QStringLiteral("folder"), normalised(folder)}}};
        for (const QJsonValue& entry : settings.value(QStringLiteral("plans")).toArray()) {
            if (plans.size() >= kMaxPlanReportFolders)
                break;
            // Entries that are not objects are dropped along the way.
            if (entry.isObject() && entry.toObject().value(QStringLiteral("plan")).toString() != plan)
                plans.append(entry);
        }
        settings.insert(QStringLiteral("plans"), plans);
    }
    writeJson(path, settings);
}

QString PlanSession::reportFolderFor(const QString& planPath)
{
    if (planPath.isEmpty())
        return reportFolder();
    // A user who put this plan's report somewhere else wants it there
    // again; otherwise the report belongs beside the plan, wherever the
    // last report of another plan went.
    const QString plan = normalised(planPath);
    const QJsonArray plans = readJson(reportSettingsFilePath()).value(QStringLiteral("plans")).toArray();
    for (const QJsonValue& entry : plans) {
        const QJsonObject object = entry.toObject();
        if (object.value(QStringLiteral("plan")).toString() != plan)
            continue;
        const QString folder = object.value(QStringLiteral("folder")).toString();
        if (QFileInfo(folder).isDir())
            return folder;
        // Each plan has at most one entry, so a remembered folder that no longer exists ends the
        // search and the plan's own folder is tried.
        break;
    }
    const QString own = QFileInfo(plan).absolutePath();
    // If the plan's folder is gone too, the last report folder is used, which may be empty.
    return QFileInfo(own).isDir() ? own : reportFolder();
}

QString PlanSession::lastFolder() const
{
    // A folder never set or since deleted gives the home folder; m_lastFolder itself is not
    // changed.
    if (!m_lastFolder.isEmpty() && QFileInfo(m_lastFolder).isDir())
        return m_lastFolder;
    return QDir::homePath();
}

void PlanSession::setLastFolder(const QString& folder)
{
    const QString cleaned = normalised(folder);
    // The same folder again skips the write, so repeated dialogs in one folder do not rewrite
    // plans.json.
    if (cleaned == m_lastFolder)
        return;
    m_lastFolder = cleaned;
    saveSettings();
}
