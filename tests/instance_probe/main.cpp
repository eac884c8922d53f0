// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Usage: instance_probe <application id> [milliseconds to stay up]
//
// Runs ToolsApplication::init() with every dialog answered "no" at once and
// the dialog's text printed on stdout. Prints "started" when start-up went
// through, then waits until stdin closes or the time is up; ends with -1 when
// start-up was refused.
//
// With VELOMAR_PROBE_LOG set, every line also goes to the end of that file,
// after the process id, so a process started by a restart (whose standard
// channels the test does not hold) can be followed; such a probe ends only
// when its time is up. With
// VELOMAR_PROBE_RESTART set, the probe restarts itself once it has started
// and takes a while to end after that; the restarted probe does not inherit
// the request.
#include "app/ToolsApplication.h"
#include "zodiz/BaseDialog.h"
#include "zodiz/BaseTitle.h"
#include "zodiz/DialogRunner.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTextDocumentFragment>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {
void say(const QByteArray& line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
    const QString log = qEnvironmentVariable("VELOMAR_PROBE_LOG");
    if (log.isEmpty())
        return;
    QFile file(log);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(QByteArray::number(qint64(::getpid())) + ' ' + line + '\n');
}
} // namespace

int main(int argc, char* argv[])
{
    const QString id = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("VelomarProbe");
    const int stayUpMs = argc > 2 ? QByteArray(argv[2]).toInt() : 60000;

    apt::ToolsApplication app(id, argc, argv);
    zodiz::DialogRunner::setExecHandler([](QDialog* dialog) {
        QString text = dialog->objectName();
        if (auto* base = qobject_cast<zodiz::BaseDialog*>(dialog)) {
            if (base->defaultTextLabel())
                text = QTextDocumentFragment::fromHtml(base->defaultTextLabel()->text()).toPlainText();
            // What the user would see around the text, for the test to check.
            auto shown = [dialog](const QWidget* w) { return w && w->isVisibleTo(dialog) ? "shown" : "hidden"; };
            say(QStringLiteral("shape: %1 %2x%3 \"%4\" min=%5 max=%6 close=%7 buttons=%8 confirm=%9 cancel=%10")
                    .arg(dialog->objectName())
                    .arg(dialog->width())
                    .arg(dialog->height())
                    .arg(base->windowTitle(), shown(base->titleBar()->minButton()),
                         shown(base->titleBar()->maxButton()), shown(base->titleBar()->closeButton()),
                         shown(base->bottomBar()), shown(base->confirmButton()), shown(base->cancelButton()))
                    .toUtf8());
        }
        say("dialog: " + text.toUtf8());
        return int(QDialog::Rejected);
    });

    if (!app.init())
        return -1;

    say("started");

    const bool restarting = qEnvironmentVariableIsSet("VELOMAR_PROBE_RESTART");
    if (restarting) {
        qunsetenv("VELOMAR_PROBE_RESTART");
        QTimer::singleShot(0, &app, [&app]() {
            say("restarting");
            if (!app.restart())
                say("restart failed");
        });
    }

    // A probe that logs may run with nobody at its standard input (a
    // restarted one inherits its starter's), so only the time ends it.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    input.setEnabled(!qEnvironmentVariableIsSet("VELOMAR_PROBE_LOG"));
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input]() {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    QTimer::singleShot(stayUpMs, &app, &QCoreApplication::quit);
    const int code = app.exec();
    // A slow end: the old process is still there while the new one starts,
    // as a program that takes its time to close would be.
    if (restarting)
        QThread::msleep(3000);
    return code;
}
