// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Usage: window_probe <application id> <milliseconds to stay up> [files...]
//
// Starts the program as Velomar's own start-up does (the window, the offer
// to restore, the files given, the hand-over to a copy already running), but
// under `id` and with the data of the build tree. Every dialog is answered
// at once with VELOMAR_PROBE_ANSWER (a result code; 0, "no", by default) and
// its title and text are printed as "dialog: TITLE | TEXT". Prints
// "started" once the window is up and "title: TITLE" for the window's title
// then and whenever it changes, and "handed over" once the window has dealt
// with what a later copy handed over. Ends when stdin closes or the time is up;
// returns what start-up returns (-1 when it was refused).
#include "app/ToolsApplication.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/BaseDialog.h"
#include "zodiz/DialogRunner.h"
#include "zodiz/TipDialog.h"

#include <QLabel>
#include <QSocketNotifier>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {
void say(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_probe ID MILLISECONDS [FILE...]\n");
        return 2;
    }
    const QString id = QString::fromLocal8Bit(argv[1]);
    const int stayUpMs = QByteArray(argv[2]).toInt();
    // Start-up reads the files from the command line, so it gets the
    // program's name and the files only.
    std::vector<char*> args{argv[0]};
    for (int i = 3; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    int count = int(args.size()) - 1;

    KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
    const int answer = qEnvironmentVariableIntValue("VELOMAR_PROBE_ANSWER");
    zodiz::DialogRunner::setExecHandler([answer](QDialog* dialog) {
        QString text;
        if (auto* tip = qobject_cast<NM_Velomar::TipDialog*>(dialog))
            text = tip->tipText();
        else if (auto* base = qobject_cast<zodiz::BaseDialog*>(dialog); base && base->defaultTextLabel())
            text = QTextDocumentFragment::fromHtml(base->defaultTextLabel()->text()).toPlainText();
        text.remove(QChar(0x200B));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        say(QStringLiteral("dialog: %1 | %2").arg(dialog->windowTitle(), text));
        return answer;
    });

    return apt::ToolsApplication::startUp(id, count, args.data(), [stayUpMs](apt::ToolsApplication& app, QWidget* window) {
        say(QStringLiteral("started"));
        say(QStringLiteral("title: ") + window->windowTitle());
        QObject::connect(window, &QWidget::windowTitleChanged, &app,
                         [](const QString& title) { say(QStringLiteral("title: ") + title); });
        // Connected after the window: said once the window has dealt with
        // files a later copy handed over, so a test knows the hand-over
        // is done without waiting for a time.
        QObject::connect(&app, &SharedTools::QtSingleApplication::messageReceived, &app,
                         [](const QByteArray&) { say(QStringLiteral("handed over")); });
        // exit(), not quit(): quitting closes the window, which may ask.
        auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
        QObject::connect(input, &QSocketNotifier::activated, &app, [input]() {
            char buffer[256];
            if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
                input->setEnabled(false);
                QCoreApplication::exit(0);
            }
        });
        QTimer::singleShot(stayUpMs, &app, []() { QCoreApplication::exit(0); });
    });
}
