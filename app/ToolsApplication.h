// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "app/QtSingleApplication.h"

#include <QFont>
#include <QJsonObject>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

namespace Kestrasuite {
class ISkinPlugin;
}

namespace apt {

// The program's application object: runs the start-up steps in their fixed
// order, refuses a second instance and shows tool tips its own way.
class ToolsApplication : public SharedTools::QtSingleApplication
{
    Q_OBJECT
public:
    // Reference screen the layout is made for.
    static constexpr int kReferenceWidth = 1024;
    static constexpr int kReferenceHeight = 768;
    // The main window keeps the screen's aspect ratio at this height.
    static constexpr int kMainWindowHeight = 768;
    static constexpr int kDefaultFontSize = 9;

    ToolsApplication(const QString& id, int& argc, char** argv);
    ~ToolsApplication() override;

    // Loads configuration, fonts, skin, styles and translations, then refuses
    // a second instance and checks the screen. False: end the program.
    bool init();

    bool notify(QObject* receiver, QEvent* event) override;

    // Ends this run and starts the program again with the same arguments in
    // the same folder; a language change needs none (see switchLanguage).
    // The single-instance guard goes first: the new process would otherwise
    // meet this one and refuse to start. False, after telling the user, when
    // the new process could not be started; this one then runs on and takes
    // its guard back.
    bool restart();

    // What restart() starts the new process with; QProcess::startDetached
    // by default. Tests put a recorder in its place; an empty function
    // restores the default.
    using ProcessStarter =
        std::function<bool(const QString& program, const QStringList& arguments, const QString& folder)>;
    static void setProcessStarter(ProcessStarter starter);

    // How the main window fits the available desktop area.
    struct WindowPlacement
    {
        QSize size;
        bool moveToOrigin = false;
    };
    static WindowPlacement mainWindowGeometry(const QRect& available);
    static void placeMainWindow(QWidget* window, const QRect& available);

    // True when the desktop is at least the reference size: some screen
    // reaches 1024 pixels to the right and some screen 768 pixels down.
    static bool screenCheckPasses(const QList<QRect>& screens);

    static QString fontFamilyForLanguage(int language);
    // Makes `language` the running one: its font for the application where
    // it has another, then its translators and locale (see
    // LanaguageManager::switchTo); every widget retranslates itself when
    // the posted QEvent::LanguageChange reaches it.
    static void switchLanguage(int language);
    // The application font for a configured family, made with the family
    // the machine actually has for it.
    static QFont defaultFont(const QString& family);
    // What the font match gives for `family` on this machine: the family
    // itself when installed, else the one fontconfig falls back to.
    static QString installedFamily(const QString& family);

    // The plug-in in `folder` that offers the skin `name`, or none. Only a
    // library whose metadata names the skin interface and `name` among its
    // keys is loaded, and it stays loaded.
    static Kestrasuite::ISkinPlugin* findSkinPlugin(const QString& name, const QString& folder);
    // Whether a plug-in's metadata (QPluginLoader::metaData) is that of a
    // skin plug-in offering `name`.
    static bool offersSkin(const QJsonObject& metaData, const QString& name);

    // The style-sheet files of `folder` in the order the folder lists them,
    // without the one meant for another platform.
    static QStringList toolkitStyleSheetFiles(const QString& folder);
    // Those files' texts joined, followed by the text of `lastSheet`.
    static QString buildStyleSheet(const QString& toolkitFolder, const QString& lastSheet);

    // The whole start of the program, from creating the application object
    // to the end of the event loop; main() returns what this returns.
    // `beforeLoop` runs right before the event loop (a benchmark uses it to
    // end the loop at once); it gets the main window, or none.
    // `oldFiles` says whether the start moves what an earlier version left
    // of the user's files in the build tree to the user's folder: only the
    // program's own start does, never a test's or a benchmark's, which run
    // from a build tree whose files are not theirs to move.
    using BeforeLoop = std::function<void(ToolsApplication& app, QWidget* mainWindow)>;
    enum class OldUserFiles { Leave, Move };
    static int startUp(int& argc, char** argv, const BeforeLoop& beforeLoop = BeforeLoop(),
                       OldUserFiles oldFiles = OldUserFiles::Leave);
    // The same under another application id, so that tests can run a copy
    // of their own against another one without meeting a real Velomar.
    static int startUp(const QString& id, int& argc, char** argv, const BeforeLoop& beforeLoop = BeforeLoop(),
                       OldUserFiles oldFiles = OldUserFiles::Leave);

    // The plans and camera lists named by `arguments` (the command line
    // without the program), made absolute against `folder`; options (words
    // starting with '-') are passed over.
    static QStringList filesFromArguments(const QStringList& arguments, const QString& folder);
    // What this start opens once its window is up, or, when another copy
    // already runs, hands to that one instead of saying it is running.
    void setFilesToOpen(const QStringList& files);
    QStringList filesToOpen() const { return m_filesToOpen; }

    // How a list of files travels to the copy already running.
    static QByteArray openFilesMessage(const QStringList& files);
    // The files of such a message; false for any other message.
    static bool readOpenFilesMessage(const QByteArray& message, QStringList* files);

signals:
    // A later start was given these files (absolute paths) and handed them
    // to this copy.
    void filesHandedOver(const QStringList& files);

private:
    void loadConfigure();
    void initFont();
    void loadSkin();
    void loadStyle();
    void initCodec();
    bool checkScreen();
    void showAlreadyRunning();
    static void showHint(const QString& text);
    bool handOverFiles();

    QStringList m_filesToOpen;
};

} // namespace apt
