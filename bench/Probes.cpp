#include "bench/Probes.h"

#include "app/ToolsApplication.h"
#include "app/VelomarMainPage.h"
#include "bench/Measure.h"
#include "catalogue/BitrateConfigReader.h"
#include "catalogue/BitrateContext.h"
#include "catalogue/BitrateTable.h"
#include "catalogue/DeviceInfoManager.h"
#include "planning/DeviceEditor.h"
#include "results/CapacityCalculation.h"
#include "results/DataCalculatorPage.h"
#include "results/DeviceAddPage.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/DialogRunner.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <malloc.h>

#include <cstdio>
#include <functional>

namespace bench {
namespace {

// Ends the event loop once the watched window has had its first paint. The
// quit is queued, so the paint pass that is under way (the window's
// children, the flush to the screen) finishes first.
class QuitAfterFirstPaint : public QObject
{
public:
    explicit QuitAfterFirstPaint(QWidget* window)
        : QObject(window), m_window(window)
    {
        // Where the window system exposes a window as it is shown (the
        // offscreen platform does), showing it has painted it already.
        if (window->windowHandle() && window->windowHandle()->isExposed())
            quitSoon();
        else
            qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_painted && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == m_window)
            quitSoon();
        return false;
    }

private:
    void quitSoon()
    {
        m_painted = true;
        // exit(), not quit(): quit() asks the windows first, and Velomar's
        // window answers a close with its exit confirmation.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }

    QWidget* m_window;
    bool m_painted = false;
};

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
StructDeviceItem makeGroup(int number)
{
    static const char* const encodings[] = {"H.264", "H.265", "H.264 Vavev", "H.265"};
    static const char* const resolutions[] = {"1080P", "4MP", "720P", "8MP", "3MP"};
    static const char* const rates[] = {"25", "15", "20", "25", "10"};
    static const double bitrates[] = {2432, 3712, 1216, 7360, 3072};
    StructDeviceItem item;
    item.strDeviceType = QStringLiteral("IPC");
    item.strChannelName = QStringLiteral("Entrance camera(%1)").arg(number);
    item.strEncodingType = QString::fromLatin1(encodings[number % 4]);
    item.iChannelCount = 1 + number % 16;
    item.strResolution = QString::fromLatin1(resolutions[number % 5]);
    item.strFrameRate = QString::fromLatin1(rates[number % 5]);
    item.dBitrate = bitrates[number % 5];
    item.iChannelGroupNumber = number;
    item.iUsage = 1 + number % 3;
    return item;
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
    const int code = apt::ToolsApplication::startUp(argc, args, [](apt::ToolsApplication& app, QWidget* window) {
        armWatchdog(60);
        if (window)
            new QuitAfterFirstPaint(window);
        else
            QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    });
    // Nothing but the first paint ends the loop normally.
    return code == 0 ? 0 : 1;
}

int probeBareWindow(int, char** argv)
{
    int argc = 1;
    char* args[] = {argv[0], nullptr};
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
    new QuitAfterFirstPaint(&window);
    return app.exec() == 0 ? 0 : 1;
}

// ------------------------------------------------------------------ a large plan

int probePlan(int, char** argv)
{
    return withMainWindow(argv[0], [](VelomarMainPage* window) {
        auto* editor = const_cast<DeviceEditor*>(window->getDeviceEditor());
        DeviceAddPage* list = const_cast<CapacityCalculation*>(window->getCapacityCalculation())->getDeviceAddPage();
        // What the first add from the editor does: the panel shows the list.
        emit editor->signalAppStart();
        settle();

        int next = 1;
        auto grow = [&](int groups) {
            while (list->getDeviceData().size() < groups) {
                list->addDeviceTypeItem(makeGroup(next++));
                settle();
            }
        };

        const int levels[] = {10, 100, 1000};
        const int rounds = 5;
        const int addsPerRound = 10;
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

            std::vector<double> whole;
            std::vector<double> slotOnly;
            for (int round = 0; round < rounds; ++round) {
                for (int i = 0; i < addsPerRound; ++i) {
                    const double t0 = processCpuMicros();
                    list->addDeviceTypeItem(makeGroup(next++));
                    const double t1 = processCpuMicros();
                    settle();
                    const double t2 = processCpuMicros();
                    slotOnly.push_back(t1 - t0);
                    whole.push_back(t2 - t0);
                }
                // Back to the level, so every round measures the same size.
                const QList<long long> ids = list->getDeviceData().keys();
                for (int i = 0; i < addsPerRound; ++i) {
                    const long long id = ids.at(ids.size() - 1 - i);
                    list->OnDeleteDeviceItem(id, list->getDeviceData().value(id).iChannelGroupNumber);
                }
                settle();
            }
            const std::string n = std::to_string(level);
            report("plan_add_us_" + n, median(whole));
            report("plan_add_slot_us_" + n, median(slotOnly));
        }
        return 0;
    });
}

// ------------------------------------------------------------------ the report

int probeReport(int, char** argv)
{
    return withMainWindow(argv[0], [](VelomarMainPage* window) {
        auto* editor = const_cast<DeviceEditor*>(window->getDeviceEditor());
        DeviceAddPage* list = const_cast<CapacityCalculation*>(window->getCapacityCalculation())->getDeviceAddPage();
        const DataCalculatorPage* calculator = window->getDataCalculatorPage();
        emit editor->signalAppStart();
        settle();

        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("plan.pdf"));
        zodiz::DialogRunner::setFileHandler(
            [&target](zodiz::DialogRunner::FileMode, const QString&, const QString&, const QString&) { return target; });
        int hints = 0;
        zodiz::DialogRunner::setExecHandler([&hints](QDialog*) { return ++hints, 1; });

        int next = 1;
        int failures = 0;
        auto exportAt = [&](int groups, int repeats) {
            while (list->getDeviceData().size() < groups)
                list->addDeviceTypeItem(makeGroup(next++));
            settle();
            std::vector<double> times;
            for (int r = 0; r < repeats; ++r) {
                QFile::remove(target);
                const Result result = calculator->getResult();
                const double t0 = processCpuMicros();
                list->onExportDeviceItems(result);
                times.push_back(processCpuMicros() - t0);
                QFile pdf(target);
                if (!pdf.open(QIODevice::ReadOnly) || !pdf.read(4).startsWith("%PDF"))
                    ++failures;
            }
            report("report_ms_" + std::to_string(groups), median(times) / 1000.0);
        };
        exportAt(10, 7);
        exportAt(1000, 3);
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

} // namespace bench
