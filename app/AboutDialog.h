// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "zodiz/CDlgAbout.h"

#include <QString>
#include <QStringList>
#include <QUrl>

// The about popup of the main window's system menu: program name, version
// and licence. Its buttons stay hidden; the first one would open the user
// manual, which is also reachable through onGetHelp().
class AboutDialog : public zodiz::CDlgAbout
{
    Q_OBJECT
public:
    explicit AboutDialog(QObject* parent = nullptr);

    // "Version 3.0.0, build 20261213": the version from the build and the
    // day of the source it was built from.
    static QString versionLine();
    // The card's texts in the running language.
    void retranslate();

    // The manual's file name for a language number, empty when the language
    // has none (then the folder itself is opened).
    static QString manualFileName(int language);
    // Where the manual is looked for, in order: the working folder, the
    // installed data folder, the executable's folder (each once).
    static QStringList manualFolders(const QString& workingFolder);
    // What onGetHelp() asks the desktop to open for `language`: the
    // language's manual in the first of `folders` that holds it. Without
    // one, the first folder's file for English and Chinese (reported
    // missing), and the first folder itself for the other languages, whose
    // manual may not exist.
    static QUrl manualUrl(int language, const QStringList& folders);
    static QUrl manualUrl(int language, const QString& workingFolder)
    {
        return manualUrl(language, QStringList{workingFolder});
    }

signals:
    void signalCover();
    void signalDiscover();

public slots:
    // Opens the user manual of the configured language from the working
    // folder. False (after telling the user) when the desktop cannot open it.
    bool onGetHelp();

private:
    void showManualMissing();
};
