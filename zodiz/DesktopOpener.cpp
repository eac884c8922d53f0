// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/DesktopOpener.h"

#include "zodiz/BaseDialog.h"
#include "zodiz/DialogPlacement.h"
#include "zodiz/DialogRunner.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>

namespace zodiz {
namespace {
DesktopOpener::Handler& handler()
{
    // A function-local static holds one handler for the whole program, empty until setHandler
    // installs one.
    static DesktopOpener::Handler installed;
    return installed;
}
} // namespace

bool DesktopOpener::openUrl(const QUrl& url)
{
    // An installed handler replaces the desktop entirely, and its return value is reported as
    // whether the URL was taken.
    if (handler())
        return handler()(url);
    return QDesktopServices::openUrl(url);
}

void DesktopOpener::setHandler(Handler installed)
{
    // Passing an empty Handler goes back to QDesktopServices.
    handler() = std::move(installed);
}

QString DesktopOpener::noPdfProgram()
{
    return tr("No program to open PDF files was found. The user manual is here:");
}

QString DesktopOpener::noFileManager()
{
    return tr("No program to show folders was found. The folder is here:");
}

QString DesktopOpener::noFileProgram()
{
    return tr("No program to open this file was found. The file is here:");
}

void DesktopOpener::showSaved(QWidget* anchor, const QString& lead, const QString& path)
{
    // Cleaned once, so the message and both follow-up actions use the same path.
    const QString file = QDir::cleanPath(path);
    BaseDialog dialog;
    // The lead is escaped before its newlines become <br/>, so the only markup is what is added
    // here; "Saved\nDone" shows as two lines.
    dialog.prepareMessage(QStringLiteral("Hint"), tr("Hint"),
                          lead.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>"))
                              + QStringLiteral("<br/><br/>")
                              + BaseDialog::wrappableHtml(QDir::toNativeSeparators(file)),
                          QSize(460, 250), true);
    // The buttons only record the choice; acting on it waits until exec has returned. If the
    // dialog is closed any other way, then stays Nothing.
    enum class Then { Nothing, OpenFile, ShowFolder };
    Then then = Then::Nothing;
    QPushButton* open = dialog.addBottomButton(tr("Open"), QStringLiteral("btnOpenFile"));
    // Both lambdas capture then and dialog by reference, which is sound because both live in this
    // frame until after exec returns.
    QObject::connect(open, &QPushButton::clicked, &dialog, [&then, &dialog]() {
        then = Then::OpenFile;
        dialog.accept();
    });
    QPushButton* folder = dialog.addBottomButton(tr("Show in Folder"), QStringLiteral("btnOpenFolder"));
    QObject::connect(folder, &QPushButton::clicked, &dialog, [&then, &dialog]() {
        then = Then::ShowFolder;
        dialog.accept();
    });
    centreOnWindow(anchor, &dialog);
    DialogRunner::exec(&dialog);
    // Show in Folder hands over the file's folder, not the file: /home/u/out/report.pdf opens
    // /home/u/out.
    if (then == Then::OpenFile)
        openOrShowPath(anchor, file, noFileProgram());
    else if (then == Then::ShowFolder)
        openOrShowPath(anchor, QFileInfo(file).absolutePath(), noFileManager());
}

bool DesktopOpener::openOrShowPath(QWidget* anchor, const QString& path, const QString& lead)
{
    // fromLocalFile escapes blanks and non-ASCII characters properly.
    if (openUrl(QUrl::fromLocalFile(path)))
        return true;
    // showPath runs its own modal dialog, so false is returned only after the user has closed the
    // message.
    showPath(anchor, path, lead);
    return false;
}

void DesktopOpener::showPath(QWidget* anchor, const QString& path, const QString& lead)
{
    // The path is shown and copied with native separators.
    const QString shown = QDir::toNativeSeparators(QDir::cleanPath(path));
    BaseDialog dialog;
    dialog.prepareMessage(QStringLiteral("OpenFailedDialog"), tr("Hint"),
                          lead.toHtmlEscaped() + QStringLiteral("<br/><br/>") + BaseDialog::wrappableHtml(shown),
                          QSize(460, 250), true);
    QPushButton* copy = dialog.addBottomButton(tr("Copy Path"), QStringLiteral("btnCopyPath"));
    // shown and copy are captured by value. A click only copies and relabels the button; this
    // lambda does not accept the dialog.
    QObject::connect(copy, &QPushButton::clicked, &dialog, [copy, shown]() {
        QGuiApplication::clipboard()->setText(shown);
        copy->setText(tr("Copied"));
    });
    centreOnWindow(anchor, &dialog);
    DialogRunner::exec(&dialog);
}

} // namespace zodiz
