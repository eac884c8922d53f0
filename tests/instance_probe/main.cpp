// Usage: instance_probe <application id> [milliseconds to stay up]
//
// Runs ToolsApplication::init() with every dialog answered "no" at once and
// the dialog's text printed on stdout. Prints "started" when start-up went
// through, then waits until stdin closes or the time is up; ends with -1 when
// start-up was refused.
#include "app/ToolsApplication.h"
#include "zodiz/BaseDialog.h"
#include "zodiz/BaseTitle.h"
#include "zodiz/DialogRunner.h"

#include <QLabel>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTextDocumentFragment>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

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
            std::printf("shape: %s %dx%d \"%s\" min=%s max=%s close=%s buttons=%s\n",
                        dialog->objectName().toUtf8().constData(), dialog->width(), dialog->height(),
                        base->windowTitle().toUtf8().constData(), shown(base->titleBar()->minButton()),
                        shown(base->titleBar()->maxButton()), shown(base->titleBar()->closeButton()),
                        shown(base->bottomBar()));
        }
        std::printf("dialog: %s\n", text.toUtf8().constData());
        std::fflush(stdout);
        return int(QDialog::Rejected);
    });

    if (!app.init())
        return -1;

    std::printf("started\n");
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input]() {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    QTimer::singleShot(stayUpMs, &app, &QCoreApplication::quit);
    return app.exec();
}
