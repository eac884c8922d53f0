#pragma once
#include "zodiz/CDlgAbout.h"

#include <QString>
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

    // The manual's file name for a language number, empty when the language
    // has none (then the folder itself is opened).
    static QString manualFileName(int language);
    // What onGetHelp() asks the desktop to open for `language` when the
    // program runs in `workingFolder`: the manual of that language, or the
    // folder when the language has none.
    static QUrl manualUrl(int language, const QString& workingFolder);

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
