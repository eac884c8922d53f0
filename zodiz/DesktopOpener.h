// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace zodiz {

// The one way the program hands a file or a folder to the desktop's program
// for it (the manual to a PDF viewer, a folder to the file manager). A test
// installs a handler and decides whether the desktop took it; without one
// QDesktopServices does.
class DesktopOpener
{
    Q_DECLARE_TR_FUNCTIONS(zodiz::DesktopOpener)
public:
    using Handler = std::function<bool(const QUrl& url)>;

    static bool openUrl(const QUrl& url);
    static void setHandler(Handler handler);

    // Opens the local file or folder `path`. When no program takes it, says
    // so over `anchor`'s window: `lead` (what was not found), then the path
    // with a button that copies it, so the user can open it by hand. False
    // then.
    static bool openOrShowPath(QWidget* anchor, const QString& path, const QString& lead);
    // The message alone, for a caller that tried openUrl itself.
    static void showPath(QWidget* anchor, const QString& path, const QString& lead);

    // The hint after a file was written: `lead` (plain text, lines kept),
    // where the file is, and buttons that open the file or show its folder.
    // Whichever the user chose is handed to the desktop once the hint is
    // gone, so a file manager does not open under a modal hint.
    static void showSaved(QWidget* anchor, const QString& lead, const QString& path);

    // The leads the program uses, one per kind of thing opened.
    static QString noPdfProgram();
    static QString noFileManager();
    static QString noFileProgram();
};

} // namespace zodiz
