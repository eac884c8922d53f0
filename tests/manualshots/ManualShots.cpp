// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// velomar_manual_shots PLAN.velomar OUT_DIR [--review]
//
// Starts the program as Velomar starts (the language is the Setup.xml's
// beside this executable, which manual/screenshots.sh places in a folder
// of its own for each language), opens the plan and drives the window to
// each state the manual shows, saving a PNG of each into OUT_DIR. Exits
// non-zero, naming the step, when one cannot be reached. With --review it
// also saves the whole window on each Storage System page and on Compare,
// and the Add Variant dialog: pictures the manual does not use, for a
// person to look over for cut or overlapping text in each language.

#include "app/ToolsApplication.h"
#include "app/VelomarMainPage.h"
#include "planning/DeviceListView.h"
#include "planning/DeviceEditor.h"
#include "results/DataCalculatorPage.h"
#include "results/DeviceAddPage.h"
#include "results/ReportDetailsDialog.h"
#include "results/VariantDialog.h"
#include "zodiz/DialogRunner.h"
#include "zodiz/Menu.h"
#include "zodiz/WindowTitle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <stdexcept>

namespace {

// The main window's size on a 1366 × 768 screen, the most common laptop one.
const QSize kWindowSize(1366, 768);

struct Failed : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Lets the window finish what a step started: posted layouts, geometry
// updates, repaints and deletions, each of which may post the next. Counted
// in rounds, not waited for in time, so a slow machine takes the same
// pictures as a fast one.
void settle()
{
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

template <typename T>
T* find(QObject* parent, const char* name)
{
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        throw Failed(std::string("no ") + name + " in the window");
    return found;
}

void press(QAbstractButton* button)
{
    settle();
    if (!button->isVisible())
        throw Failed("the button " + button->objectName().toStdString() + " is not shown");
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
}

class Shooter
{
public:
    Shooter(VelomarMainPage* window, const QString& folder, bool review)
        : m_window(window)
        , m_folder(folder)
        , m_review(review)
    {
    }

    void save(const QPixmap& picture, const char* name)
    {
        const QString path = QDir(m_folder).filePath(QString::fromLatin1(name));
        QImage image = picture.toImage().convertToFormat(QImage::Format_RGB32);
        // Printed at 144 pixels an inch: the manual shows the window and its
        // parts at one scale, and a small part no larger than it is sharp.
        image.setDotsPerMeterX(5669);
        image.setDotsPerMeterY(5669);
        if (!image.save(path, "PNG", 9))
            throw Failed("could not write " + path.toStdString());
        std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
    }

    void shoot(QWidget* widget, const char* name)
    {
        settle();
        save(widget->grab(), name);
    }

    void run(const QString& plan)
    {
        m_window->resize(kWindowSize);
        settle();
        if (!m_window->openPlanFile(plan))
            throw Failed("could not open " + plan.toStdString());
        settle();
        auto* calculator = m_window->getDataCalculatorPage();
        if (!calculator)
            throw Failed("no calculator page");

        // The window as the plan opens it: its tab is Bandwidth.
        press(find<QPushButton>(calculator, "calBandWithBtn"));
        shoot(m_window, "window.png");

        // The second group being edited.
        const DeviceAddPage* list = m_window->getDeviceAddPage();
        DeviceListView* view = list->listView();
        const QModelIndex second = view->model()->index(1, 0);
        view->scrollTo(second);
        settle();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(second).center());
        settle();
        shoot(m_window, "editing.png");

        // The form's Recording section open, for the group that records on
        // events, the Power (PoE) section folded below it.
        const QModelIndex third = view->model()->index(2, 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(third).center());
        settle();
        auto* form = const_cast<DeviceEditor*>(m_window->getDeviceEditor());
        auto* recording = find<QAbstractButton>(form, "m_btnRecordingSection");
        if (!find<QWidget>(form, "m_widgetRecording")->isVisible())
            press(recording);
        shoot(form, "form-recording.png");
        press(find<QAbstractButton>(form, "m_btnCancelEdit"));

        press(find<QPushButton>(calculator, "calTimeBtn"));
        shoot(calculator, "recording-time.png");
        press(find<QPushButton>(calculator, "calDiskBtn"));
        shoot(calculator, "disk-space.png");
        press(find<QPushButton>(calculator, "calStorageBtn"));
        press(find<QPushButton>(calculator, "m_btnSystemRecorders"));
        shoot(calculator, "storage-recorders.png");
        press(find<QPushButton>(calculator, "m_btnSystemPower"));
        shoot(calculator, "storage-power.png");
        press(find<QPushButton>(calculator, "m_btnSystemQuote"));
        shoot(calculator, "storage-quote.png");
        press(find<QPushButton>(calculator, "calCompareBtn"));
        shoot(calculator, "compare.png");
        press(find<QPushButton>(calculator, "calBandWithBtn"));

        // The ☰ menu open: a window of its own, painted over the main
        // window where it stands.
        press(m_window->windowTitleBar()->systemMenuButton());
        zodiz::Menu* menu = m_window->aboutMenu();
        settle();
        if (!menu->isVisible())
            throw Failed("the menu did not open");
        QPixmap picture = m_window->grab();
        {
            QPainter painter(&picture);
            painter.drawPixmap(menu->geometry().topLeft() - m_window->geometry().topLeft(), menu->grab());
        }
        save(picture, "menu.png");
        menu->close();
        settle();

        // Who the report is for, asked before the file name; cancelled.
        bool asked = false;
        zodiz::DialogRunner::setExecHandler([&](QDialog* dialog) {
            if (qobject_cast<ReportDetailsDialog*>(dialog)) {
                dialog->show();
                settle();
                // The first field's text comes selected; the picture shows it plain.
                for (QLineEdit* field : dialog->findChildren<QLineEdit*>())
                    field->deselect();
                shoot(dialog, "report-details.png");
                dialog->hide();
                asked = true;
            }
            return int(QDialog::Rejected);
        });
        press(find<QPushButton>(m_window, "exportBtn"));
        zodiz::DialogRunner::clearHandlers();
        if (!asked)
            throw Failed("Export did not ask who the report is for");
        if (m_review)
            review(calculator);
    }

    // The whole window on each page the manual shows only a part of, and
    // the dialog that adds a variant.
    void review(DataCalculatorPage* calculator)
    {
        press(find<QPushButton>(calculator, "calStorageBtn"));
        press(find<QPushButton>(calculator, "m_btnSystemRecorders"));
        shoot(m_window, "review-window-recorders.png");
        press(find<QPushButton>(calculator, "m_btnSystemPower"));
        shoot(m_window, "review-window-power.png");
        press(find<QPushButton>(calculator, "m_btnSystemQuote"));
        shoot(m_window, "review-window-quote.png");
        press(find<QPushButton>(calculator, "calCompareBtn"));
        shoot(m_window, "review-window-compare.png");
        bool shown = false;
        zodiz::DialogRunner::setExecHandler([&](QDialog* dialog) {
            if (qobject_cast<VariantDialog*>(dialog)) {
                dialog->show();
                shoot(dialog, "review-add-variant.png");
                dialog->hide();
                shown = true;
            }
            return int(QDialog::Rejected);
        });
        press(find<QPushButton>(calculator, "compareAddVariant"));
        zodiz::DialogRunner::clearHandlers();
        if (!shown)
            throw Failed("Add Variant did not open its dialog");
        press(find<QPushButton>(calculator, "calBandWithBtn"));
    }

private:
    VelomarMainPage* m_window;
    QString m_folder;
    bool m_review = false;
};

} // namespace

int main(int argc, char* argv[])
{
    const bool review = argc == 4 && QByteArray(argv[3]) == "--review";
    if (argc != 3 && !review) {
        std::fprintf(stderr, "usage: velomar_manual_shots PLAN.velomar OUT_DIR [--review]\n");
        return 2;
    }
    const QString plan = QDir(QDir::currentPath()).absoluteFilePath(QString::fromLocal8Bit(argv[1]));
    const QString folder = QDir(QDir::currentPath()).absoluteFilePath(QString::fromLocal8Bit(argv[2]));
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", argv[2]);
        return 1;
    }
    // Start-up's questions (a screen smaller than the program's reference
    // one) are answered yes; nothing else asks until Export.
    zodiz::DialogRunner::setExecHandler([](QDialog*) { return int(QDialog::Accepted); });

    // Only the program's own arguments go to start-up.
    int startArgc = 1;
    int result = 1;
    const QString id = QStringLiteral("VelomarManualShots-%1").arg(QCoreApplication::applicationPid());
    apt::ToolsApplication::startUp(id, startArgc, argv, [&](apt::ToolsApplication& app, QWidget* mainWindow) {
        auto* window = qobject_cast<VelomarMainPage*>(mainWindow);
        // Menus open at once, with no fade or slide in flight to wait for.
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
        QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);
        // A text cursor that does not blink is in the same state in every run.
        QApplication::setCursorFlashTime(0);
        QTimer::singleShot(0, mainWindow, [&app, window, plan, folder, review, &result] {
            try {
                Shooter(window, folder, review).run(plan);
                result = 0;
            } catch (const Failed& failure) {
                std::fprintf(stderr, "velomar_manual_shots: %s\n", failure.what());
            }
            app.exit(result);
        });
    });
    return result;
}
