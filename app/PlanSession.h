// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/Plan.h"
#include "engine/ReadError.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

// The life of the plan the window shows: the file it belongs to, whether it
// has changes not saved yet, the recovery copy kept while it has, and the
// user's recent plans and last folder. Knows no widget: the window hands it
// a way to get the plan as shown.
//
// Changes are told cheaply (markChanged sets a flag and restarts a timer);
// the plan itself is only looked at once the changes pause, when it is
// compared with the saved one and, if it still differs, written as the
// recovery copy. A burst of adds writes once, and the add itself costs no
// more than before.
class PlanSession : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxRecent = 8;
    // How long after the last change the recovery copy is written.
    static constexpr int kRecoveryDelayMs = 400;

    using PlanSource = std::function<engine::Plan()>;
    explicit PlanSession(PlanSource source, QObject* parent = nullptr);
    // The window closing normally: its recovery copy goes.
    ~PlanSession() override;

    // The plan's file; empty for a plan never saved.
    QString path() const { return m_path; }
    // The file's name without its suffix, or "Untitled".
    QString displayName() const;
    bool isModified() const { return m_modified; }
    // Kept from the plan last opened, as it was; the window does not edit
    // them.
    engine::PlanDetails details() const { return m_details; }

    // The window now shows `plan`, which is what `path` holds (empty: a new
    // plan that is not saved anywhere and has no changes yet).
    void setSaved(const QString& path, const engine::Plan& plan);
    // The window now shows `plan` restored from the recovery copy; it
    // belonged to `path` (empty: never saved) and counts as changed.
    void setRestored(const QString& path, const engine::Plan& plan);
    // Something in the plan as shown has changed.
    void markChanged();
    // Does now what the pause after a change would do: a plan back at its
    // saved state is no longer changed; one that differs has its recovery
    // copy written.
    void settle();

    // The recent plans, newest first, at most kMaxRecent; files that no
    // longer exist are left out.
    QStringList recentPlans() const;
    void addRecent(const QString& path);
    void forgetRecent(const QString& path);
    // Where the file dialogs start; the home folder the first time.
    QString lastFolder() const;
    void setLastFolder(const QString& folder);

    // Where the report and the quote's files were last written, as the
    // user chose it (empty when none yet; the pages fall back to the
    // documents folder). Kept as "lastFolder" in report.json of the
    // per-user configuration folder, where earlier versions kept it, so an
    // upgrade keeps it; written atomically.
    static QString reportFolder();
    // `planPath` non-empty: the report was of the plan in that file, which
    // is remembered too (reportFolderFor).
    static void setReportFolder(const QString& folder, const QString& planPath = QString());
    // Where a report of the plan in `planPath` starts: the folder a report
    // of that plan last went to, else the plan's own folder. A plan never
    // saved (empty) has no folder of its own and starts at reportFolder().
    static QString reportFolderFor(const QString& planPath);
    // How many plans' report folders are remembered; the oldest go first.
    static constexpr int kMaxPlanReportFolders = 32;
    static QString reportSettingsFilePath();

    // The recovery copy and the file telling which plan file it belongs to,
    // in the per-user data folder.
    static QString recoveryFilePath();
    static QString recoveryOriginPath();
    // The recent plans and last folder, in the per-user configuration folder;
    // the window's own preferences (WindowPreferences) are kept there too.
    static QString settingsFilePath();

    struct Recovery
    {
        bool found = false;
        engine::Plan plan;
        QString origin;           // the plan file it belonged to; empty if none
        engine::ReadError error;  // set when a copy is there but unreadable
    };
    static Recovery readRecovery();
    void discardRecovery();

signals:
    // The name shown or the changed mark is different now.
    void stateChanged();
    // The recent plans are different now.
    void recentChanged();

private:
    void checkChanges();
    void writeRecovery(const engine::Plan& plan);
    void dropOwnRecovery();
    void loadSettings();
    void saveSettings();

    PlanSource m_source;
    QString m_path;
    std::optional<engine::Plan> m_baseline;
    engine::PlanDetails m_details;
    bool m_modified = false;
    QTimer m_recoveryTimer;
    QStringList m_recent;
    QString m_lastFolder;
    bool m_recoveryWarned = false;
    // Whether the copy on disk is this session's (written or restored).
    bool m_ownsRecovery = false;
};
