// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AboutDialog.h"

#include "app/LanaguageManager.h"
#include "engine/About.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/BaseDialog.h"
#include "zodiz/BaseTitle.h"
#include "zodiz/DesktopOpener.h"
#include "zodiz/DialogPlacement.h"
#include "zodiz/DialogRunner.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QWidget>

AboutDialog::AboutDialog(QObject* parent)
    : zodiz::CDlgAbout(parent)
{
    retranslate();

    // This edition shows name and version only.
    setBtn2Visible(false);
    setConerBtnVisible(false);
    setBtn1Visible(false);

    connect(this, &AboutDialog::siganlBtn1Clicked, this, &AboutDialog::onGetHelp);
}

void AboutDialog::retranslate()
{
    setTitle(tr("Velomar"));
    setBtn1Text(tr("User Help"));
    setBtn2Text(tr("Update Scene"));
    setVersionText(versionLine() + QLatin1Char('\n') + engine::About::licenceLine());
}

QString AboutDialog::versionLine()
{
    const unsigned int build = engine::About::buildNumber();
    return build == 0 ? tr("Version %1").arg(engine::About::version())
                      : tr("Version %1, build %2").arg(engine::About::version()).arg(build);
}

QString AboutDialog::manualFileName(int language)
{
    return engine::About::manualFileName(language);
}

QStringList AboutDialog::manualFolders(const QString& workingFolder)
{
    QStringList folders;
    for (const QString& folder : {workingFolder, KestraGUIToolkit::GetTargetPath(), QCoreApplication::applicationDirPath()}) {
        const QString clean = QDir::cleanPath(folder);
        if (!folder.isEmpty() && !folders.contains(clean))
            folders << clean;
    }
    return folders;
}

QUrl AboutDialog::manualUrl(int language, const QStringList& folders)
{
    const QString name = manualFileName(language);
    const QString first = folders.value(0);
    QString path = first;
    if (!name.isEmpty()) {
        path = first + QLatin1Char('/') + name;
        bool found = false;
        for (const QString& folder : folders) {
            const QString candidate = folder + QLatin1Char('/') + name;
            if (QFileInfo(candidate).isFile()) {
                path = candidate;
                found = true;
                break;
            }
        }
        // Only English and Chinese have always had a manual; the others
        // open the folder, as before, when theirs is not there.
        if (!found && language != 0 && language != 1)
            path = first;
    }
    // fromLocalFile escapes blanks and non-ASCII characters properly, which
    // pasting the path behind "file:///" does not.
    return QUrl::fromLocalFile(QDir::cleanPath(path));
}

bool AboutDialog::onGetHelp()
{
    // The manual of the language shown, which a choice that could not be
    // stored still is.
    const int language = apt::LanaguageManager::instance()->getLanguage();
    const QUrl url = manualUrl(language, manualFolders(QDir::currentPath()));
    const QString path = url.toLocalFile();
    // Some desktops accept any file and only fail later in another program,
    // so a missing manual is caught here.
    const QFileInfo manual(path);
    if (!manual.exists()) {
        emit signalCover();
        showManualMissing();
        emit signalDiscover();
        return false;
    }
    if (zodiz::DesktopOpener::openUrl(url))
        return true;
    // The manual is there, the desktop has nothing to open it with: the
    // user is told where it is, to open it another way.
    emit signalCover();
    zodiz::DesktopOpener::showPath(QApplication::activeWindow(), path,
                                   manual.isDir() ? zodiz::DesktopOpener::noFileManager()
                                                  : zodiz::DesktopOpener::noPdfProgram());
    emit signalDiscover();
    return false;
}

void AboutDialog::showManualMissing()
{
    zodiz::BaseDialog dialog;
    dialog.prepareMessage(QStringLiteral("APP_WARNINGDLG"), tr("Hint"), tr("No user manual found."), QSize(350, 220),
                          true);
    // Over the window the user is working in rather than wherever the
    // desktop puts a dialog without parent.
    if (const QWidget* window = QApplication::activeWindow())
        dialog.move(zodiz::centredPosition(window->geometry(), dialog.size()));
    zodiz::DialogRunner::exec(&dialog);
}
