// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/Probes.h"

#include "app/ToolsApplication.h"
#include "app/VelomarMainPage.h"
#include "bench/Measure.h"
#include "engine/BitrateConfigReader.h"
#include "engine/BitrateContext.h"
#include "engine/BitrateTable.h"
#include "document/PlanDocument.h"
#include "engine/DeviceInfoManager.h"
#include "engine/Equipment.h"
#include "engine/Figures.h"
#include "engine/Placement.h"
#include "engine/Plan.h"
#include "engine/PlanFile.h"
#include "planning/DeviceEditor.h"
#include "planning/DeviceListView.h"
#include "results/CapacityCalculation.h"
#include "results/DataCalculatorPage.h"
#include "results/DeviceAddPage.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/Menu.h"
#include "zodiz/WindowTitle.h"
#include "zodiz/DialogRunner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QMenu>
#include <QMainWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QWidget>

#include <malloc.h>

#include <cstdio>
#include <functional>
#include <map>
#include <numeric>

namespace bench {
namespace {

// The class of the window whose first paint ends a start-up probe; set
// before the application object exists.
const char* g_firstPaintWindowClass = nullptr;

// Ends the event loop once a widget of the watched window has been painted.
// The exit is queued, so the paint pass under way (the window's children,
// the flush) finishes first. exit(), not quit(): quit() asks the windows
// first, and Velomar's window answers a close with its exit confirmation.
class FirstPaintWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_painted && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window()->inherits(g_firstPaintWindowClass)) {
            m_painted = true;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    bool m_painted = false;
};

// Runs inside the construction of every application object, so the watch is
// in place before any window exists, whenever the window system delivers
// the first paint.
void installFirstPaintWatch()
{
    if (g_firstPaintWindowClass)
        qApp->installEventFilter(new FirstPaintWatch(qApp));
}
Q_COREAPP_STARTUP_FUNCTION(installFirstPaintWatch)

// Each probe keeps the program's per-user files (recent plans, the recovery
// copy of a changed plan) in a folder of its own: the benchmark never
// changes the user's, and never meets a copy a crash left behind, whose
// question at start-up would hold the probe up.
void isolateUserFiles()
{
    static QTemporaryDir folder;
    if (!folder.isValid())
        return;
    qputenv("XDG_DATA_HOME", QDir(folder.path()).filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QDir(folder.path()).filePath(QStringLiteral("config")).toLocal8Bit());
}
Q_COREAPP_STARTUP_FUNCTION(isolateUserFiles)

// A hung probe must not hang the benchmark.
void armWatchdog(int seconds)
{
    QTimer::singleShot(seconds * 1000, qApp, [seconds] {
        std::fprintf(stderr, "probe gave up after %d s\n", seconds);
        std::fflush(stderr);
        std::_Exit(3);
    });
}

// Velomar's own start-up, then `body` inside the running event loop with the
// real main window and its wiring; the loop ends when the body returns.
int withMainWindow(const char* program, const std::function<int(VelomarMainPage*)>& body)
{
    int argc = 1;
    char* argv[] = {const_cast<char*>(program), nullptr};
    int result = 2;
    const int code = apt::ToolsApplication::startUp(argc, argv, [&](apt::ToolsApplication& app, QWidget* window) {
        armWatchdog(600);
        QTimer::singleShot(0, &app, [&app, &result, &body, window] {
            auto* page = qobject_cast<VelomarMainPage*>(window);
            result = page ? body(page) : 2;
            app.exit(0);
        });
    });
    if (code != 0) {
        std::fprintf(stderr, "start-up ended with %d (another instance running?)\n", code);
        return 2;
    }
    return result;
}

// Lets the window do what follows a change: delayed layouts, geometry
// updates, the repaint and deletions that were put off.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A channel group as the editor builds it; the values vary the way a real
// plan does.
engine::PlanGroup makeGroup(int number)
{
    static const char* const encodings[] = {"H.264", "H.265", "H.264 Vavev", "H.265"};
    static const char* const resolutions[] = {"1080P", "4MP", "720P", "8MP", "3MP"};
    static const char* const rates[] = {"25", "15", "20", "25", "10"};
    static const double bitrates[] = {2432, 3712, 1216, 7360, 3072};
    static const engine::Usage usages[] = {engine::Usage::LiveView, engine::Usage::Recording, engine::Usage::Both};
    engine::PlanGroup group;
    group.type = QStringLiteral("IPC");
    group.name = QStringLiteral("Entrance camera");
    group.encoding = QString::fromLatin1(encodings[number % 4]);
    group.count = 1 + number % 16;
    group.resolution = QString::fromLatin1(resolutions[number % 5]);
    group.frameRate = QString::fromLatin1(rates[number % 5]);
    group.bitrateKbps = bitrates[number % 5];
    group.usage = usages[number % 3];
    return group;
}

std::int64_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

} // namespace

// ------------------------------------------------------------------ start-up

int probeStartUp(int, char** argv)
{
    int argc = 1;
    char* args[] = {argv[0], nullptr};
    g_firstPaintWindowClass = "VelomarMainPage";
    const int code = apt::ToolsApplication::startUp(argc, args, [](apt::ToolsApplication&, QWidget*) {
        armWatchdog(60);
    });
    // Nothing but the first paint ends the loop normally.
    return code == 0 ? 0 : 1;
}

int probeBareWindow(int, char** argv)
{
    int argc = 1;
    char* args[] = {argv[0], nullptr};
    g_firstPaintWindowClass = "QMainWindow";
    QApplication app(argc, args);
    armWatchdog(60);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Velomar"), &window));
    // The same size Velomar gives its window on this desktop.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        if (available.height() >= 768)
            window.resize(available.width() * 768 / available.height(), 768);
        else
            window.resize(available.size());
    }
    window.show();
    return app.exec() == 0 ? 0 : 1;
}

// ------------------------------------------------------------------ a large plan

int probePlan(int, char** argv)
{
    return withMainWindow(argv[0], [](VelomarMainPage* window) {
        auto* editor = const_cast<DeviceEditor*>(window->getDeviceEditor());
        DeviceAddPage* list = window->getDeviceAddPage();
        // What the first add from the editor does: the panel shows the list.
        emit editor->signalAppStart();
        settle();

        int next = 1;
        PlanDocument* document = list->document();
        auto grow = [&](int groups) {
            while (document->groupCount() < groups) {
                document->addGroup(makeGroup(next++));
                settle();
            }
        };

        const int levels[] = {10, 100, 1000};
        const int rounds = 5;
        const int addsPerRound = 10;
        DeviceListView* rows = list->listView();
        std::int64_t rssAt10 = 0;
        std::int64_t heapAt10 = 0;
        for (const int level : levels) {
            grow(level);
            if (level == 10) {
                rssAt10 = settledResidentBytes();
                heapAt10 = heapInUse();
            } else if (level == 1000) {
                const double groups = 1000 - 10;
                report("plan_rss_bytes_per_group", (settledResidentBytes() - rssAt10) / groups);
                report("plan_heap_bytes_per_group", (heapInUse() - heapAt10) / groups);
            }

            // Twice: with the list at its top, where a new group's row is
            // out of view once the list is long, and with the list at its
            // end, where the new row comes into view with its card.
            for (const bool atEnd : {false, true}) {
                std::vector<double> whole;
                for (int round = 0; round < rounds; ++round) {
                    for (int i = 0; i < addsPerRound; ++i) {
                        if (atEnd)
                            rows->scrollToBottom();
                        else
                            rows->scrollToTop();
                        settle();
                        const double t0 = processCpuMicros();
                        document->addGroup(makeGroup(next++));
                        settle();
                        whole.push_back(processCpuMicros() - t0);
                    }
                    // Back to the level, so every round measures the same size.
                    QVector<int> added(addsPerRound);
                    std::iota(added.begin(), added.end(), document->groupCount() - addsPerRound);
                    document->removeGroups(added);
                    settle();
                }
                const std::string n = std::to_string(level) + (atEnd ? "_end" : "");
                report("plan_add_us_" + n, median(whole));
            }
        }

        // Scrolled through once, every group has its card.
        rows->scrollToTop();
        settle();
        while (rows->verticalScrollBar()->value() < rows->verticalScrollBar()->maximum()) {
            rows->verticalScrollBar()->setValue(rows->verticalScrollBar()->value()
                                                + rows->verticalScrollBar()->pageStep());
            settle();
        }
        report("plan_rss_bytes_per_group_seen", (settledResidentBytes() - rssAt10) / (1000.0 - 10));
        return 0;
    });
}

// ------------------------------------------------------------------ a long list

namespace {

// A plan of `groups` groups as makeGroup builds them, a quarter of them
// recording their own way (their cards have the extra line).
engine::Plan makePlan(int groups)
{
    engine::Plan plan;
    plan.groups.reserve(groups);
    for (int i = 1; i <= groups; ++i) {
        engine::PlanGroup g = makeGroup(i);
        if (i % 4 == 0)
            g.recording.retentionDays = 30;
        plan.groups.append(g);
    }
    return plan;
}

} // namespace

int probeList(int, char** argv)
{
    return withMainWindow(argv[0], [](VelomarMainPage* window) {
        auto* editor = const_cast<DeviceEditor*>(window->getDeviceEditor());
        DeviceAddPage* list = window->getDeviceAddPage();
        PlanDocument* document = window->planDocument();
        DeviceListView* view = list->listView();
        // Any question (unsaved changes) is answered "Don't Save".
        zodiz::DialogRunner::setExecHandler([](QDialog*) { return 2; });
        emit editor->signalAppStart();
        settle();

        QTemporaryDir folder;
        const int sizes[] = {10, 1000, 10000};
        QMap<int, QString> files;
        for (const int n : sizes) {
            files[n] = folder.filePath(QStringLiteral("plan-%1.velomar").arg(n));
            if (!engine::savePlanFile(files[n], makePlan(n)))
                return 1;
        }
        auto open = [&](int n) {
            if (!window->openPlanFile(files.value(n)) || document->groupCount() != n) {
                std::fprintf(stderr, "could not open the plan of %d groups\n", n);
                std::_Exit(1);
            }
        };

        // Memory: the 10,000 groups opened and scrolled through from the
        // top to the end, a page at a time, against the window with the
        // 10 groups.
        open(10);
        settle();
        const std::int64_t rssBefore = settledResidentBytes();
        const std::int64_t heapBefore = heapInUse();
        open(10000);
        settle();
        QScrollBar* bar = view->verticalScrollBar();
        bar->setValue(0);
        settle();
        int pages = 0;
        while (bar->value() < bar->maximum()) {
            bar->setValue(bar->value() + bar->pageStep());
            settle();
            ++pages;
        }
        const double groups = 10000 - 10;
        report("list_rss_bytes_per_group_scrolled", (settledResidentBytes() - rssBefore) / groups);
        report("list_heap_bytes_per_group_scrolled", (heapInUse() - heapBefore) / groups);
        report("list_pages_scrolled", pages);

        // Opening, undoing a clear and one update, at each size in turn, so
        // that whatever else the machine does falls on all sizes alike.
        std::map<int, std::vector<double>> opening, undoClear, update;
        for (int round = 0; round < 5; ++round) {
            for (const int n : sizes) {
                double t0 = processCpuMicros();
                open(n);
                settle();
                opening[n].push_back(processCpuMicros() - t0);

                document->clearGroups();
                settle();
                t0 = processCpuMicros();
                document->undoStack()->undo();
                settle();
                undoClear[n].push_back(processCpuMicros() - t0);

                // One group in the middle changes its count, as the form's
                // Update does; the list at its top.
                view->scrollToTop();
                settle();
                for (int i = 0; i < 4; ++i) {
                    engine::PlanGroup changed = document->group(n / 2);
                    changed.count = changed.count % 16 + 1;
                    t0 = processCpuMicros();
                    document->updateGroup(n / 2, changed);
                    settle();
                    update[n].push_back(processCpuMicros() - t0);
                }
                // Back to the plan as opened, so the next opening is not
                // charged with this one's unsaved changes (the question, the
                // recovery copy).
                document->undoStack()->setIndex(0);
                settle();
            }
        }
        for (const int n : sizes) {
            report("list_open_us_" + std::to_string(n), median(opening[n]));
            report("list_undo_clear_us_" + std::to_string(n), median(undoClear[n]));
            report("list_update_us_" + std::to_string(n), median(update[n]));
        }
        zodiz::DialogRunner::clearHandlers();
        return 0;
    });
}

// ------------------------------------------------------------------ screens

// The window in each state a change to start-up could alter: as started, with
// a group, each calculator tab, the editor's recording settings opened, and
// the title bar's menu with its language list. The
// grabs are exact pixels, so two builds' folders can be compared file by file.
int probeShots(int argc, char** argv)
{
    const QString folder = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("shots");
    return withMainWindow(argv[0], [folder](VelomarMainPage* page) {
        QDir().mkpath(folder);
        int failures = 0;
        const auto grab = [&](const char* name) {
            settle();
            if (!page->grab().save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png"))))
                ++failures;
        };
        const auto press = [&](const char* name) {
            auto* button = page->findChild<QAbstractButton*>(QString::fromLatin1(name));
            if (!button) {
                std::fprintf(stderr, "no button %s\n", name);
                ++failures;
                return;
            }
            button->click();
        };
        grab("01-start");
        press("m_btnAddDevice");
        grab("02-group");
        press("calTimeBtn");
        grab("03-time");
        press("calDiskBtn");
        grab("04-disk");
        press("calStorageBtn");
        grab("05-storage");
        press("calBandWithBtn");
        grab("06-bandwidth");
        press("m_btnRecordingSection");
        grab("07-recording");
        // The title bar's menu, with the about card, and its language list.
        if (QMenu* menu = page->aboutMenu()) {
            page->windowTitleBar()->systemMenuButton()->click();
            settle();
            if (!menu->isVisible() || !menu->grab().save(QDir(folder).filePath(QStringLiteral("08-menu.png"))))
                ++failures;
            if (QMenu* languages = page->languageMenu()) {
                languages->popup(menu->geometry().topLeft());
                settle();
                if (!languages->grab().save(QDir(folder).filePath(QStringLiteral("09-languages.png"))))
                    ++failures;
                languages->close();
            }
            menu->close();
            settle();
        }
        return failures == 0 ? 0 : 1;
    });
}

// ------------------------------------------------------------------ the report

int probeReport(int, char** argv)
{
    return withMainWindow(argv[0], [](VelomarMainPage* window) {
        auto* editor = const_cast<DeviceEditor*>(window->getDeviceEditor());
        DeviceAddPage* list = window->getDeviceAddPage();
        emit editor->signalAppStart();
        settle();

        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("plan.pdf"));
        zodiz::DialogRunner::setFileHandler(
            [&target](zodiz::DialogRunner::FileMode, const QString&, const QString&, const QString&) { return target; });
        int hints = 0;
        zodiz::DialogRunner::setExecHandler([&hints](QDialog*) { return ++hints, 1; });

        // The plan of 1,000 groups is the window's own device list; the plan
        // of 10 a second device list beside it, so that the two exports can
        // take turns and whatever else the machine does falls on both alike.
        DeviceAddPage small;
        for (int i = 1; i <= 10; ++i)
            small.document()->addGroup(makeGroup(i));
        for (int i = 1; i <= 1000; ++i)
            list->document()->addGroup(makeGroup(i));
        settle();

        int failures = 0;
        auto exportOnce = [&](DeviceAddPage* page) {
            QFile::remove(target);
            // The plan the page lists, with the window's calculator inputs,
            // and its figures, worked out before the clock starts.
            engine::Plan plan = window->currentPlan();
            plan.groups = page->document()->plan().groups;
            const engine::PlanFigures figures = engine::computeFigures(plan);
            const double t0 = processCpuMicros();
            // The export returns once its writer runs; its end is signalled.
            QEventLoop written;
            QObject::connect(page, &DeviceAddPage::reportExported, &written, &QEventLoop::quit);
            page->onExportDeviceItems(plan, figures);
            if (page->isExporting())
                written.exec();
            const double spent = processCpuMicros() - t0;
            QFile pdf(target);
            if (!pdf.open(QIODevice::ReadOnly) || !pdf.read(4).startsWith("%PDF"))
                ++failures;
            return spent;
        };
        exportOnce(&small); // fonts and printer set up once, as in a session
        std::vector<double> smallTimes;
        std::vector<double> largeTimes;
        for (int r = 0; r < 5; ++r) {
            smallTimes.push_back(exportOnce(&small));
            largeTimes.push_back(exportOnce(list));
            smallTimes.push_back(exportOnce(&small));
        }
        report("report_ms_10", median(smallTimes) / 1000.0);
        report("report_ms_1000", median(largeTimes) / 1000.0);
        zodiz::DialogRunner::clearHandlers();
        if (failures)
            std::fprintf(stderr, "%d exports wrote no PDF\n", failures);
        return failures ? 1 : 0;
    });
}

// ------------------------------------------------------------------ the catalogue

int probeCatalogue(int argc, char** argv)
{
    QCoreApplication app(argc, argv);

    // Every file the catalogue reads: the XML lists, the frame rates, the
    // scene table and the per-encoding tables.
    const QString root = KestraGUIToolkit::GetTargetPath();
    QStringList files = {root + "IPCBitrateConfig.xml", root + "DVRBitrateConfig.xml", root + "Frame.xml",
                         root + "Scene.csv"};
    for (const char* folder : {"IPCBitrate", "DVRBitrate"}) {
        const QDir dir(root + QLatin1String(folder));
        for (const QString& name : dir.entryList(QDir::Files))
            files << dir.filePath(name);
    }

    const int repeats = 30;
    std::vector<double> floor;
    std::vector<double> construct;
    std::vector<double> lookups;
    qint64 bytes = 0;
    long long checksum = 0;
    for (int r = 0; r < repeats; ++r) {
        double t0 = processCpuMicros();
        bytes = 0;
        for (const QString& path : files) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                bytes += file.readAll().size();
        }
        floor.push_back(processCpuMicros() - t0);

        // What the device editor builds when it is constructed.
        t0 = processCpuMicros();
        auto* manager = new DeviceInfoManager(nullptr);
        auto* context = new BitrateContext();
        auto* table = new BitrateTable();
        auto* reader = new BitrateConfigReader();
        construct.push_back(processCpuMicros() - t0);

        // The recommendation the editor asks for on every change of the form.
        const QStringList encodings = table->ipcEncodingNames();
        t0 = processCpuMicros();
        QStringList resolutions;
        for (int i = 0; i < 10000; ++i) {
            if (i % 1000 == 0) {
                resolutions.clear();
                table->setEncodingAndGetResolutions(resolutions, 1, encodings.value((i / 1000) % encodings.size()));
                table->setFrameStandard((i / 1000) % 2);
            }
            static const double rates[] = {30, 25, 22.5, 15, 12, 5, 1, 0.5};
            if (!resolutions.isEmpty())
                checksum += table->lookupBitrate(resolutions.at(i % resolutions.size()), 1, rates[i % 8]);
        }
        lookups.push_back(processCpuMicros() - t0);

        delete reader;
        delete table;
        delete context;
        delete manager;
    }
    if (checksum <= 0 || bytes <= 0) {
        std::fprintf(stderr, "the catalogue gave no answers (checksum %lld, %lld bytes)\n", checksum,
                     static_cast<long long>(bytes));
        return 1;
    }
    report("catalogue_files", files.size());
    report("catalogue_bytes", static_cast<double>(bytes));
    report("catalogue_floor_us", median(floor));
    report("catalogue_construct_us", median(construct));
    report("catalogue_lookups_us", median(lookups));
    return 0;
}

// A plan as installers mix them: 1 to 16 channels, 512 kbps to 8 Mbps, a
// group in five keeping its own days, one in seven live view only.
static engine::Plan placementPlan(int groups)
{
    engine::Plan plan;
    plan.groups.reserve(groups);
    for (int i = 0; i < groups; ++i) {
        engine::PlanGroup g;
        g.name = QStringLiteral("Camera %1").arg(i + 1);
        g.count = 1 + (i * 7) % 16;
        g.bitrateKbps = 512.0 * (1 + (i * 11) % 16);
        g.usage = i % 7 == 3 ? engine::Usage::LiveView : engine::Usage::Both;
        if (i % 5 == 2)
            g.recording.retentionDays = 1 + (i * 13) % 60;
        plan.groups.append(g);
    }
    plan.storage.recorderChoice = engine::RecorderChoice::Automatic;
    return plan;
}

int probePlacement(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const engine::EquipmentLoad equipment = engine::loadEquipment();
    if (equipment.error.isError() || equipment.equipment.recorders.isEmpty()) {
        std::fprintf(stderr, "no equipment catalogue: %s\n", qPrintable(equipment.error.toString()));
        return 1;
    }
    // The placement alone, on the figures the rest of computeFigures gives:
    // the automatic choice, which places on every model that might win. The
    // two sizes take turns, so that both see the machine alike; the small
    // one is timed ten placements at a time, above the clock's grain.
    struct Workload
    {
        int groups = 0;
        int batch = 1;
        engine::Plan plan;
        engine::PlanFigures base;
        double requiredTB = 0.0;
        std::vector<double> times;
        int recorders = 0;
    };
    std::vector<Workload> workloads(2);
    workloads[0].groups = 1000;
    workloads[0].batch = 10;
    workloads[1].groups = 10000;
    workloads[1].batch = 1;
    for (Workload& w : workloads) {
        w.plan = placementPlan(w.groups);
        w.base = engine::computeFigures(w.plan, equipment.equipment);
        w.requiredTB = engine::requiredGigabytesFor(w.plan.groups, w.plan.calculator) / 1000.0;
    }
    for (int r = 0; r < 25; ++r) {
        for (Workload& w : workloads) {
            const double mbps = w.base.totals.recordingKbps / 1024.0;
            const double t0 = processCpuMicros();
            for (int k = 0; k < w.batch; ++k) {
                engine::StorageSystemFigures storage = w.base.storage;
                const engine::RecorderPlacement placement =
                    engine::placeRecorders(w.plan, w.base.groups, w.requiredTB, mbps, equipment.equipment, storage);
                w.recorders = int(placement.recorders.size());
            }
            w.times.push_back((processCpuMicros() - t0) / w.batch);
        }
    }
    for (const Workload& w : workloads) {
        if (w.recorders <= 0) {
            std::fprintf(stderr, "nothing was placed for %d groups\n", w.groups);
            return 1;
        }
        report("placement_us_" + std::to_string(w.groups), median(w.times));
        report("placement_recorders_" + std::to_string(w.groups), w.recorders);
    }
    return 0;
}

} // namespace bench

