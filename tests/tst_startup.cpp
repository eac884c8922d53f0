// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ConfigureManager.h"
#include "app/LanaguageManager.h"
#include "app/ToolsApplication.h"
#include "zodiz/CLineEdit.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/BaseDialog.h"
#include "zodiz/BaseTitle.h"
#include "zodiz/DialogRunner.h"

#include "ISkinPlugin.h"

#include <QFontDatabase>
#include <QComboBox>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextDocumentFragment>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolTip>
#include <QUuid>
#include <QtTest>

#include <stdexcept>

using apt::ToolsApplication;

namespace {
// Path of the probe executable that the single-instance and screen tests start as separate
// processes; the tests expect it to print "started", "dialog: <text>" and "shape: …" lines on
// standard output.
const QString kBuildDir = QStringLiteral(VELOMAR_BUILD_DIR);
const QString kProbe = QStringLiteral(VELOMAR_INSTANCE_PROBE);
const QString kWindowProbe = QStringLiteral(VELOMAR_WINDOW_PROBE);
// Compared as plain text with what the dialog label shows, so it must match the program's message
// character for character.
const QString kLowResolution =
    QStringLiteral("Display resolution less than 1024*768,are you sure to start the program?");
const QString kAlreadyRunning = QStringLiteral("Velomar is already running.");

// Prefix plus the first 12 hex digits of a fresh UUID, so each call gives an instance id that no
// other test or run shares; for example "VelomarProbe" followed by 12 hex characters.
QString uniqueId(const char* prefix)
{
    return QString::fromLatin1(prefix) + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

// Returns true only when the file opened and every byte was written; Truncate replaces any earlier
// content when a path is written again.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Records which events reach it; optionally throws from its handler.
class EventRecorder : public QObject
{
public:
    // When set, a QEvent::User delivery throws after it has been recorded, so `seen` still grows
    // by one for the failing event.
    bool throwOnUser = false;
    // Holds each event type in arrival order, including ones the handler throws on; events that
    // the application's notify() consumes never show up here.
    QList<QEvent::Type> seen;

protected:
    // Records the event type before anything else, so the tests can tell "never delivered" apart
    // from "delivered, then failed".
    bool event(QEvent* event) override
    {
        seen.append(event->type());
        if (throwOnUser && event->type() == QEvent::User)
            throw std::runtime_error("handler failed");
        return QObject::event(event);
    }
};
} // namespace

using RectList = QList<QRect>;

// Runs the start-up checks against the single ToolsApplication built in main(). Pure rules are
// called as static functions, init() and restart() run in this process, and whole start-ups run in
// probe processes under an offscreen platform with chosen screen layouts.
class TestStartup : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // JSON screen file for a single 1920x1080 screen, written in initTestCase(); probes use it by
    // default so the resolution question never comes up.
    QString m_screenConfig;

    // The cast holds because main() creates an apt::ToolsApplication before any test runs.
    ToolsApplication* app() const { return static_cast<ToolsApplication*>(qApp); }

    // A program folder holding only `setupXml` (none when empty) and, when
    // asked, the build's skin plug-ins.
    QString programFolder(const QString& name, const QByteArray& setupXml, bool withSkins)
    {
        // Removing the folder first means a name used again, or left from a failed run, starts
        // without stale files.
        const QString folder = m_dir.filePath(name);
        QDir(folder).removeRecursively();
        // plugins/skins is always created, so a folder without skins still has the directory, but
        // it is empty and skin loading reports failure.
        QDir().mkpath(folder + "/plugins/skins");
        // An empty setupXml writes no Setup.xml, so init() runs on whatever it does when no
        // configuration file exists.
        if (!setupXml.isEmpty())
            writeFile(folder + "/Setup.xml", setupXml);
        if (withSkins) {
            // Links rather than copies, so the folder loads the same skin libraries the build
            // produced.
            for (const QString& file : QDir(kBuildDir + "/plugins/skins").entryList(QDir::Files))
                QFile::link(kBuildDir + "/plugins/skins/" + file, folder + "/plugins/skins/" + file);
        }
        return folder;
    }

    // init() from a clean language manager, answering every dialog with
    // `answer` and recording the dialogs' texts.
    bool runInit(const QString& folder, int answer, QStringList* texts = nullptr)
    {
        // Points the toolkit at the test folder before init() reads its Setup.xml and plug-ins
        // from there.
        KestraGUIToolkit::SetTargetPath(folder);
        // Drops the language manager so init() creates a new one and reads the language from this
        // folder, not from an earlier test's.
        apt::LanaguageManager::destroyInstance();
        // Dialogs never appear: the handler gets each dialog, optionally records its label as
        // plain text (the label may hold HTML), and returns `answer` as its result.
        zodiz::DialogRunner::setExecHandler([texts, answer](QDialog* dialog) {
            auto* base = qobject_cast<zodiz::BaseDialog*>(dialog);
            if (texts && base && base->defaultTextLabel())
                texts->append(QTextDocumentFragment::fromHtml(base->defaultTextLabel()->text()).toPlainText());
            return answer;
        });
        return app()->init();
    }

    // `screens` is the offscreen desktop the probe sees; by default one
    // large enough to pass the screen check, so the only question a probe
    // can meet is the one about a running instance.
    QProcess* startProbe(const QString& id, int stayUpMs = 60000, const QString& screens = QString())
    {
        // Parented to the test object so it is released even if a check returns early; stopProbe()
        // deletes it sooner when reached.
        auto* probe = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform reads its screen list from the JSON file named after configfile=,
        // which is how each probe gets its own desktop.
        env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + (screens.isEmpty() ? m_screenConfig : screens));
        probe->setProcessEnvironment(env);
        probe->setProcessChannelMode(QProcess::SeparateChannels);
        // The probe takes the instance id and how many milliseconds to stay up, as its two
        // arguments.
        probe->start(kProbe, {id, QString::number(stayUpMs)});
        return probe;
    }

    // Reads the probe's output until `line` comes; everything read so far
    // goes to `output`.
    static bool waitForLine(QProcess* probe, const QByteArray& line, QByteArray* output = nullptr,
                            int timeoutMs = 15000)
    {
        QElapsedTimer timer;
        timer.start();
        QByteArray out;
        bool found = false;
        // Output is gathered across reads, so a line split over two reads is still found. The loop
        // ends on a match, after timeoutMs, or when the probe has exited without printing it.
        while (!found && timer.elapsed() < timeoutMs) {
            out += probe->readAllStandardOutput();
            // Matches whole lines only: "started" does not match "not started".
            found = out.split('\n').contains(line);
            if (!found && probe->state() == QProcess::NotRunning)
                break;
            if (!found)
                probe->waitForReadyRead(200);
        }
        if (output)
            *output = out;
        return found;
    }

    // Writes an offscreen-platform screen file and returns its path. For { QRect(0,0,1920,1080) }
    // the JSON is {"screens":[{"name":"s0","x":0,"y":0,"width":1920,"height":1080,…}]}; later
    // screens get a leading comma and names s1, s2 and so on.
    QString screenConfig(const QString& name, const QList<QRect>& screens)
    {
        QByteArray json = "{\"screens\":[";
        for (int i = 0; i < screens.size(); ++i) {
            const QRect& r = screens.at(i);
            json += QStringLiteral("%1{\"name\":\"s%2\",\"x\":%3,\"y\":%4,\"width\":%5,\"height\":%6,"
                                   "\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}")
                        .arg(i ? "," : "")
                        .arg(i)
                        .arg(r.x())
                        .arg(r.y())
                        .arg(r.width())
                        .arg(r.height())
                        .toUtf8();
        }
        json += "]}";
        const QString path = m_dir.filePath(name + ".json");
        writeFile(path, json);
        return path;
    }

    // Closing the probe's input is how the tests ask it to end normally. If it has not ended
    // within 10 s it is killed, so one stuck probe cannot hang the run.
    static void stopProbe(QProcess* probe)
    {
        if (probe->state() != QProcess::NotRunning) {
            probe->closeWriteChannel();
            if (!probe->waitForFinished(10000)) {
                probe->kill();
                probe->waitForFinished();
            }
        }
        delete probe;
    }

private slots:
    // Runs once before every test; each probe test relies on the default screen file and on the
    // probe binary being present.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_screenConfig = screenConfig("wide", {QRect(0, 0, 1920, 1080)});
        QVERIFY(QFile::exists(kProbe));
    }

    // Runs after every test. It clears dialog handlers and the target path so later tests see real
    // behaviour, and hides tool tips so the next tool-tip row starts with none shown.
    void cleanup()
    {
        zodiz::DialogRunner::clearHandlers();
        KestraGUIToolkit::SetTargetPath(QString());
        QToolTip::hideText();
    }

    // ------------------------------------------------------------ pure rules
    void mainWindowGeometry_data()
    {
        // Rows agree with a rule in which the height becomes 768 and the width keeps the aspect
        // ratio, rounded down: 1920x1040 gives 1920*768/1040 = 1417.8, so 1417.
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("moveToOrigin");
        QTest::newRow("1920x1040 keeps the aspect ratio at 768") << QRect(0, 0, 1920, 1040) << QSize(1417, 768) << false;
        QTest::newRow("exactly 768 high") << QRect(0, 0, 1024, 768) << QSize(1024, 768) << false;
        // 1080*768/1880 = 441.2, so 441; narrow screens are not widened to fill the area.
        QTest::newRow("tall portrait screen") << QRect(0, 0, 1080, 1880) << QSize(441, 768) << false;
        // Only the size of the area counts for the width: 2500*768/1440 = 1333.3, so 1333; the
        // offset of 60 does not.
        QTest::newRow("task bar on the left") << QRect(60, 0, 2500, 1440) << QSize(1333, 768) << false;
        // Below 768 high, the window takes the whole available area and is moved to the origin.
        QTest::newRow("700 high fills the area") << QRect(0, 0, 1280, 700) << QSize(1280, 700) << true;
        QTest::newRow("767 high fills the area") << QRect(0, 30, 1366, 767) << QSize(1366, 767) << true;
        // 3000000*768 does not fit in a 32-bit int; the expected 2880 (3000000*768/800000) shows
        // the ratio must be computed without that overflow.
        QTest::newRow("very wide screen does not overflow") << QRect(0, 0, 3000000, 800000)
                                                            << QSize(2880, 768) << false;
    }

    void mainWindowGeometry()
    {
        QFETCH(QRect, available);
        // Checks the pure computation first, then that placeMainWindow applies the same size and
        // moves the window only when moveToOrigin is set.
        const ToolsApplication::WindowPlacement placement = ToolsApplication::mainWindowGeometry(available);
        QTEST(placement.size, "size");
        QTEST(placement.moveToOrigin, "moveToOrigin");

        QWidget window;
        // A non-origin start position makes it visible whether placeMainWindow moved the window.
        window.move(50, 40);
        ToolsApplication::placeMainWindow(&window, available);
        QTEST(window.size(), "size");
        QFETCH(bool, moveToOrigin);
        QCOMPARE(window.pos(), moveToOrigin ? QPoint(0, 0) : QPoint(50, 40));
    }

    void screenCheck_data()
    {
        QTest::addColumn<RectList>("screens");
        QTest::addColumn<bool>("passes");
        // Rows agree with measuring the farthest right and bottom edges from the origin against
        // 1024x768. Here 720 is short of 768, so the check fails.
        QTest::newRow("1280x720 alone") << RectList{{0, 0, 1280, 720}} << false;
        QTest::newRow("1024x768 alone") << RectList{{0, 0, 1024, 768}} << true;
        QTest::newRow("1023x768 alone") << RectList{{0, 0, 1023, 768}} << false;
        // Farthest right edge 1824, farthest bottom 1024: both limits are met even though no
        // single screen is 1024x768.
        QTest::newRow("one tall and one wide side by side")
            << RectList{{0, 0, 800, 1024}, {800, 0, 1024, 600}} << true;
        QTest::newRow("two small side by side") << RectList{{0, 0, 800, 600}, {800, 0, 800, 600}} << false;
        QTest::newRow("two small stacked") << RectList{{0, 0, 800, 600}, {0, 600, 800, 600}} << false;
        // Farthest right 224+800 = 1024 and farthest bottom 168+600 = 768, both exactly at the
        // limit, although each screen is only 800x600.
        QTest::newRow("offsets count, not sizes")
            << RectList{{224, 0, 800, 600}, {0, 168, 800, 600}} << true;
        // Screens at negative x add nothing: the farthest right edge is 800, below 1024.
        QTest::newRow("a big screen left of the origin is not enough")
            << RectList{{-1920, 0, 1920, 1080}, {0, 0, 800, 600}} << false;
        // With no screens at all the check fails rather than passing by default.
        QTest::newRow("no screens") << RectList{} << false;
    }

    void screenCheck()
    {
        QFETCH(RectList, screens);
        QTEST(ToolsApplication::screenCheckPasses(screens), "passes");
    }

    void fontFamilyPerLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("family");
        // Only the numbers in these rows are tied to a family; every other number, including 11,
        // gets the default family.
        QTest::newRow("Batang") << 9 << "Batang";
        QTest::newRow("Tahoma") << 10 << "Tahoma";
        QTest::newRow("English") << 0 << "Microsoft YaHei";
        QTest::newRow("Chinese") << 1 << "Microsoft YaHei";
        QTest::newRow("Russian") << 8 << "Microsoft YaHei";
        QTest::newRow("unlisted") << 11 << "Microsoft YaHei";
    }

    void fontFamilyPerLanguage()
    {
        QFETCH(int, language);
        QTEST(ToolsApplication::fontFamilyForLanguage(language), "family");

        // The configured family is drawn with what the machine has for it.
        QFETCH(QString, family);
        const QFont font = ToolsApplication::defaultFont(ToolsApplication::fontFamilyForLanguage(language));
        // The font's family is whatever installedFamily() picks for the configured name. It must
        // be installed, or be the configured name itself when nothing matches.
        QCOMPARE(font.family(), ToolsApplication::installedFamily(family));
        QVERIFY2(QFontDatabase::hasFamily(font.family()) || font.family() == family, qPrintable(font.family()));
        // The default font is always 9 points, sans-serif and antialiased, whatever the family.
        QCOMPARE(font.pointSize(), 9);
        QCOMPARE(font.styleHint(), QFont::SansSerif);
        QCOMPARE(font.styleStrategy(), QFont::PreferAntialias);
    }

    void styleSheetSkipsTheMacSheetAndEndsWithTheProgramSheet()
    {
        const QString folder = m_dir.filePath("qss");
        QVERIFY(QDir().mkpath(folder));
        // Files the fixture writes: two toolkit sheets, MacSpecial.qss (which must be left out),
        // and the program's sheet outside the folder.
        QVERIFY(writeFile(folder + "/Button.qss", "QPushButton{}\n"));
        QVERIFY(writeFile(folder + "/MacSpecial.qss", "MAC{}\n"));
        QVERIFY(writeFile(folder + "/Menu.qss", "QMenu{}\n"));
        QVERIFY(writeFile(m_dir.filePath("Program.qss"), "#Program{}\n"));

        // The expected order is taken from the unsorted directory listing itself, since that order
        // depends on the file system; the test pins that toolkitStyleSheetFiles keeps it.
        QStringList expectedOrder = QDir(folder).entryList(QDir::Files, QDir::Unsorted);
        expectedOrder.removeAll("MacSpecial.qss");
        QCOMPARE(ToolsApplication::toolkitStyleSheetFiles(folder), expectedOrder);

        QString expected;
        for (const QString& file : expectedOrder)
            expected += file == "Button.qss" ? "QPushButton{}\n" : "QMenu{}\n";
        // The program sheet is appended last, after all toolkit sheets, so its rules win.
        expected += "#Program{}\n";
        QCOMPARE(ToolsApplication::buildStyleSheet(folder, m_dir.filePath("Program.qss")), expected);
        // Missing sheets contribute nothing.
        QCOMPARE(ToolsApplication::buildStyleSheet(m_dir.filePath("none"), m_dir.filePath("none.qss")), QString());
    }

    // ------------------------------------------------------------ skin search
    void findSkinPluginFailures()
    {
        const QString empty = m_dir.filePath("emptyskins");
        QVERIFY(QDir().mkpath(empty));
        // An empty folder and a folder that does not exist both give a null plug-in.
        QVERIFY(!ToolsApplication::findSkinPlugin("Lustrel", empty));
        QVERIFY(!ToolsApplication::findSkinPlugin("Lustrel", m_dir.filePath("missing")));

        // Files that are not skin plug-ins are passed over.
        const QString junk = m_dir.filePath("junkskins");
        QVERIFY(QDir().mkpath(junk));
        QVERIFY(writeFile(junk + "/readme.txt", "not a library"));
        // A file with an ELF magic number but no valid library body must fail to load without
        // stopping the search.
        QVERIFY(writeFile(junk + "/libbroken.so", "\x7f" "ELF garbage"));
        QVERIFY(!ToolsApplication::findSkinPlugin("Lustrel", junk));
    }

    void findSkinPluginInTheBuild()
    {
        const QString skins = kBuildDir + "/plugins/skins";
        // Null and empty names never match, even though the folder holds a real skin.
        QVERIFY(!ToolsApplication::findSkinPlugin(QString(), skins));
        QVERIFY(!ToolsApplication::findSkinPlugin("", skins));
        QVERIFY(!ToolsApplication::findSkinPlugin("lustrel", skins)); // names match exactly

        // The extra "//./" checks that the folder path is normalised before searching.
        Kestrasuite::ISkinPlugin* plugin = ToolsApplication::findSkinPlugin("Lustrel", skins + "//./");
        QVERIFY(plugin);
        QVERIFY(plugin->keys().contains("Lustrel"));
        // The loader is gone, the library and its resources stay.
        QVERIFY(QFile::exists(":/Kestrasuite/Qss/Qss/Velomar/Velomar.qss"));
        const QString toolkit = ":/Kestrasuite/Qss/Qss/KestraGUIToolkit/";
        const QStringList sheets = ToolsApplication::toolkitStyleSheetFiles(toolkit);
        // The count pins how many sheets the toolkit's resource folder provides once
        // MacSpecial.qss is excluded.
        QCOMPARE(sheets.size(), 21);
        QVERIFY(!sheets.contains("MacSpecial.qss"));
        // Listed and read from the resource tree, in the order and with the
        // bytes a directory listing and files give: the order is the cascade.
        QStringList listed = QDir(toolkit).entryList(QDir::Files, QDir::Unsorted);
        listed.removeAll("MacSpecial.qss");
        QCOMPARE(sheets, listed);
        QString read;
        for (const QString& name : listed) {
            QFile file(toolkit + name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            read += QString::fromUtf8(file.readAll());
        }
        QFile program(":/Kestrasuite/Qss/Qss/Velomar/Velomar.qss");
        QVERIFY(program.open(QIODevice::ReadOnly));
        read += QString::fromUtf8(program.readAll());
        // buildStyleSheet reads from the Qt resource tree the same way as from disk: toolkit
        // sheets in listing order, then the program sheet.
        QCOMPARE(ToolsApplication::buildStyleSheet(toolkit, program.fileName()), read);
        // Resource paths that do not exist also contribute nothing, as missing files on disk do.
        QCOMPARE(ToolsApplication::buildStyleSheet(toolkit + "none/", ":/none.qss"), QString());
        // A second search returns the same plug-in instance as the first.
        QCOMPARE(ToolsApplication::findSkinPlugin("Lustrel", skins), plugin);
    }

    // ------------------------------------------------------------ the log

    // A start that goes well says nothing on standard error; what every
    // start does comes back by subject with QT_LOGGING_RULES. The whole
    // start-up runs in a process of its own, window and data included.
    void normalStartIsQuiet_data()
    {
        // Each row's rules are added after "qt.qpa.*=false", which silences the offscreen
        // platform's categorised notes.
        QTest::addColumn<QString>("rules");     // besides silencing the offscreen platform's own notes
        QTest::addColumn<bool>("skinSaid");
        // skinSaid is true when the rules turn on velomar.skin debug output, directly or through a
        // wildcard; another subject's rule leaves the skin silent.
        QTest::newRow("no rules") << QString() << false;
        QTest::newRow("the skin's debug lines") << "velomar.skin.debug=true" << true;
        QTest::newRow("every subject's") << "velomar.*.debug=true" << true;
        QTest::newRow("another subject's") << "velomar.data.debug=true" << false;
    }

    void normalStartIsQuiet()
    {
        QFETCH(QString, rules);
        QFETCH(bool, skinSaid);
        auto* probe = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + m_screenConfig);
        // Rules are joined with ';', so the row adds one more rule after the qt.qpa one.
        env.insert("QT_LOGGING_RULES", "qt.qpa.*=false" + (rules.isEmpty() ? QString() : ";" + rules));
        // A desktop session has one; without it Qt says so on every start.
        const QString runtime = m_dir.filePath("runtime");
        QVERIFY(QDir().mkpath(runtime));
        // Owner-only permissions (0700) are set because Qt warns about a runtime directory that
        // others can access, which would break the empty-stderr check.
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        env.insert("XDG_RUNTIME_DIR", runtime);
        probe->setProcessEnvironment(env);
        probe->setProcessChannelMode(QProcess::SeparateChannels);
        // The working directory is the temporary folder, so nothing the window probe writes
        // relative to it lands in the source or build tree.
        probe->setWorkingDirectory(m_dir.path());
        probe->start(kWindowProbe, {uniqueId("Quiet"), "60000"});
        QByteArray out;
        // 30 s instead of the default 15 s, since this start-up also builds the window and loads
        // data.
        const bool started = waitForLine(probe, "started", &out, 30000);
        // Ending it by closing its input; what the window says up to its
        // end counts too.
        probe->closeWriteChannel();
        if (!probe->waitForFinished(20000))
            probe->kill();
        probe->waitForFinished();
        // Read only after the process has ended, so messages from shutdown are included in the
        // check.
        QString said = QString::fromLocal8Bit(probe->readAllStandardError());
        delete probe;
        // The offscreen platform's own note for every window, uncategorised;
        // a desktop's platform does what it asks for.
        said.remove("This plugin does not support propagateSizeHints()\n");
        QVERIFY2(started, qPrintable(out + said));
        if (!skinSaid) {
            // With no debug rules, any text at all on standard error fails the test and is shown
            // in the failure message.
            QVERIFY2(said.isEmpty(), qPrintable(said));
            return;
        }
        // With skin debug lines on, the success line must appear; other lines may accompany it.
        QVERIFY2(said.contains("[Tool]LoadSkin = Lustrel Success"), qPrintable(said));
    }

    // ------------------------------------------------------------ init()
    void initWithoutSkinLogsAndGoesOn()
    {
        const QString folder = programFolder("noskin", QByteArray(), false);
        // ignoreMessage must be registered before init() emits the warning; an unmatched ignore
        // also fails the test.
        QTest::ignoreMessage(QtWarningMsg, "[Tool]LoadSkin = Lustrel failed");
        QStringList texts;
        // Accepting the question lets init() go on and return true despite the missing skin.
        QVERIFY(runInit(folder, QDialog::Accepted, &texts));
        // The offscreen desktop is 800 x 600: the question came, was
        // confirmed, and the window icon stays unset on this path.
        QCOMPARE(texts, QStringList{kLowResolution});
        QVERIFY(QApplication::windowIcon().isNull());
        // Without Setup.xml the language is 0, which gives the default font family.
        QCOMPARE(apt::LanaguageManager::instance()->getLanguage(), 0);
        QCOMPARE(QApplication::font().family(), ToolsApplication::installedFamily("Microsoft YaHei"));
    }

    void initRefusedWhenTheSmallScreenIsDeclined()
    {
        const QString folder = programFolder("declined", QByteArray(), false);
        QTest::ignoreMessage(QtWarningMsg, "[Tool]LoadSkin = Lustrel failed");
        // Declining the low-resolution question makes init() return false.
        QVERIFY(!runInit(folder, QDialog::Rejected));
    }

    void lowResolutionQuestionShape()
    {
        const QString folder = programFolder("shape", QByteArray(), false);
        QTest::ignoreMessage(QtWarningMsg, "[Tool]LoadSkin = Lustrel failed");
        KestraGUIToolkit::SetTargetPath(folder);
        apt::LanaguageManager::destroyInstance();
        // `seen` proves the handler ran; otherwise init() could succeed without ever asking.
        bool seen = false;
        // Inspects the real dialog before answering, so the title bar and buttons are checked as
        // init() built them.
        zodiz::DialogRunner::setExecHandler([&seen](QDialog* dialog) {
            auto* base = qobject_cast<zodiz::BaseDialog*>(dialog);
            seen = true;
            // QVERIFY and QCOMPARE return from the function they are in; wrapping them in a void
            // lambda lets a failure end only these checks while the handler still returns an int.
            [&] {
                QVERIFY(base);
                QVERIFY(!base->parentWidget());
                QCOMPARE(base->objectName(), QString("APP_WARNINGDLG"));
                QCOMPARE(base->size(), QSize(400, 256));
                QCOMPARE(base->windowTitle(), QString("Hint"));
                QVERIFY(base->titleBar()->closeButton()->isVisibleTo(base));
                QVERIFY(!base->titleBar()->minButton()->isVisibleTo(base));
                QVERIFY(!base->titleBar()->maxButton()->isVisibleTo(base));
                QVERIFY(base->confirmButton()->isVisibleTo(base));
                QVERIFY(base->cancelButton()->isVisibleTo(base));
            }();
            // The confirm button itself must end the dialog with acceptance.
            base->confirmButton()->click();
            return dialog->result();
        });
        QVERIFY(app()->init());
        QVERIFY(seen);
    }

    void initAppliesConfiguredLanguageFontAndSkin()
    {
        const QString folder = programFolder(
            "tahoma",
            "<Setup><Translator><Value>10</Value></Translator><Skin><Value>Lustrel</Value></Skin></Setup>", true);
        // Found as every start finds it: said only to whoever asks.
        QLoggingCategory::setFilterRules("velomar.skin.debug=true");
        // Resets the filter rules on every exit path, including an early return from a failed
        // check, so later tests do not get debug output.
        auto quiet = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
        // The success line is a debug message and reaches the test only because of the filter rule
        // set above.
        QTest::ignoreMessage(QtDebugMsg, "[Tool]LoadSkin = Lustrel Success");
        QVERIFY(runInit(folder, QDialog::Accepted));
        // init() reads its configuration from Setup.xml in the target folder.
        QCOMPARE(apt::ConfigureManager::instance()->path(), folder + "/Setup.xml");
        QCOMPARE(apt::LanaguageManager::instance()->getLanguage(), 10);
        QCOMPARE(QApplication::font().family(), ToolsApplication::installedFamily("Tahoma"));
        QCOMPARE(QApplication::font().pointSize(), 9);
        // The program's own sheet comes last in the installed style sheet.
        QFile velomar(":/Kestrasuite/Qss/Qss/Velomar/Velomar.qss");
        QVERIFY(velomar.open(QIODevice::ReadOnly));
        const QString programSheet = QString::fromUtf8(velomar.readAll());
        QVERIFY(!programSheet.isEmpty());
        QVERIFY(app()->styleSheet().endsWith(programSheet));
        // Longer than the program sheet alone, so toolkit sheets were installed before it.
        QVERIFY(app()->styleSheet().size() > programSheet.size());
    }

    void initWithUnknownSkinName()
    {
        const QString folder = programFolder("night", "<Setup><Skin><Value>Night</Value></Skin></Setup>", true);
        // An unknown skin name is reported as a failed load but does not stop init().
        QTest::ignoreMessage(QtWarningMsg, "[Tool]LoadSkin = Night failed");
        QVERIFY(runInit(folder, QDialog::Accepted));
    }

    // ------------------------------------------------------------ notify()
    void toolTipShowsTheReceiversText_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shown");
        // Expected texts show the rule: labels, buttons and combo boxes show their own visible
        // text; line edits and plain widgets show their tool tip, never what was typed.
        QTest::newRow("label with a tool tip shows its text") << "label" << "Channel name";
        QTest::newRow("button shows its text") << "button" << "+ Add";
        QTest::newRow("combo box shows its current item") << "combo" << "H.265";
        QTest::newRow("line edit shows its tool tip") << "lineedit" << "tip of lineedit";
        QTest::newRow("toolkit line edit shows its tool tip") << "clineedit" << "tip of clineedit";
        // A label with no text falls back to its tool tip.
        QTest::newRow("label without text shows its tool tip") << "emptylabel" << "tip of emptylabel";
        QTest::newRow("plain widget shows its tool tip") << "widget" << "tip of widget";
        // A label without a tool tip shows nothing, even though it has text.
        QTest::newRow("label without tool tip shows nothing") << "notip" << "";
    }

    void toolTipShowsTheReceiversText()
    {
        QFETCH(QString, kind);
        // Waits until the previous row's tool tip is gone, so the text checked below comes only
        // from this row.
        QTRY_COMPARE(QToolTip::text(), QString());

        QWidget window;
        window.resize(300, 100);
        QWidget* target = nullptr;
        if (kind == "label" || kind == "notip")
            target = new QLabel("Channel name", &window);
        else if (kind == "emptylabel")
            target = new QLabel(&window);
        else if (kind == "button")
            target = new QPushButton("+ Add", &window);
        else if (kind == "combo") {
            auto* combo = new QComboBox(&window);
            combo->addItems({"H.265", "H.264"});
            target = combo;
        } else if (kind == "lineedit")
            target = new QLineEdit("typed text", &window);
        else if (kind == "clineedit")
            target = new KestraGUIToolkit::CLineEdit(&window);
        else
            target = new QWidget(&window);
        // Every kind except "notip" gets a tool tip, so the rows show whether the shown text comes
        // from the widget or from the tip.
        if (kind != "notip")
            target->setToolTip("tip of " + kind);
        window.show();
        // The widget must be exposed on screen for QToolTip to show anything at its position.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // A synthetic tool-tip request at (2,2) inside the target, with the matching global
        // position.
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(target, &help);
        QTEST(QToolTip::text(), "shown");
        QToolTip::hideText();
    }

    void fontChangeEventsAreConsumed()
    {
        EventRecorder recorder;
        QEvent fontChange(QEvent::ApplicationFontChange);
        // sendEvent returns true while the recorder never sees the event: notify() handles
        // ApplicationFontChange itself and stops it.
        QVERIFY(QCoreApplication::sendEvent(&recorder, &fontChange));
        QEvent user(QEvent::User);
        QCoreApplication::sendEvent(&recorder, &user);
        // Only the User event was delivered, which shows the font-change event was not passed on.
        QCOMPARE(recorder.seen, QList<QEvent::Type>{QEvent::User});
    }

    void exceptionsInHandlersAreSwallowed()
    {
        EventRecorder recorder;
        recorder.throwOnUser = true;
        QEvent user(QEvent::User);
        // The handler throws; notify() catches it and sendEvent returns false instead of the
        // exception leaving the event loop.
        QVERIFY(!QCoreApplication::sendEvent(&recorder, &user));
        // The event was delivered once before the throw, so the exception came from the handler,
        // not from delivery.
        QCOMPARE(recorder.seen.size(), 1);

        // The object keeps receiving events, posted ones included.
        recorder.throwOnUser = false;
        QCoreApplication::postEvent(&recorder, new QEvent(QEvent::User));
        // Delivers the posted event right away, so the count can be checked without running the
        // event loop.
        QCoreApplication::sendPostedEvents(&recorder, QEvent::User);
        QCOMPARE(recorder.seen.size(), 2);
    }

    void screenCheckWithRealScreens_data()
    {
        QTest::addColumn<RectList>("screens");
        QTest::addColumn<bool>("asks");
        QTest::newRow("1280x720 asks") << RectList{{0, 0, 1280, 720}} << true;
        QTest::newRow("tall and wide screens side by side pass")
            << RectList{{0, 0, 800, 1024}, {800, 0, 1024, 600}} << false;
        QTest::newRow("1024x768 passes") << RectList{{0, 0, 1024, 768}} << false;
    }

    void screenCheckWithRealScreens()
    {
        // The whole path through the platform's screens, in a process of
        // its own; the probe declines every question.
        QFETCH(RectList, screens);
        QFETCH(bool, asks);
        // Each row writes its own screen file, named by a hash of the row tag, so rows cannot
        // reuse each other's layout.
        QProcess* probe = startProbe(uniqueId("VelomarProbe"), 60000,
                                     screenConfig(QString("screens%1").arg(qHash(QTest::currentDataTag())), screens));
        QByteArray output;
        const bool started = waitForLine(probe, "started", &output);
        if (asks) {
            // A probe that gets the question declines it and ends without printing "started".
            QVERIFY(!started);
            QVERIFY(probe->state() == QProcess::NotRunning || probe->waitForFinished(15000));
            // 255 is the probe's exit code when start-up is refused.
            QCOMPARE(probe->exitCode(), 255);
            output += probe->readAllStandardOutput();
            QVERIFY(output.split('\n').contains("dialog: " + kLowResolution.toUtf8()));
            // The probe prints each dialog's shape; the low-resolution question has both Confirm
            // and Cancel shown.
            QVERIFY(output.contains("shape: APP_WARNINGDLG 400x256 \"Hint\" min=hidden max=hidden close=shown buttons=shown "
                                    "confirm=shown cancel=shown"));
        } else {
            QVERIFY(started);
            // A passing layout prints nothing but "started": no dialog lines.
            QCOMPARE(output, QByteArray("started\n"));
        }
        stopProbe(probe);
    }

    // ------------------------------------------------------------ one instance
    void secondInstanceIsRefused()
    {
        const QString id = uniqueId("VelomarProbe");
        // The first probe stays up 60 s by default, long enough to be the running instance for the
        // rest of this test.
        QProcess* first = startProbe(id);
        QByteArray firstOutput;
        QVERIFY2(waitForLine(first, "started", &firstOutput), first->readAllStandardError().constData());
        QCOMPARE(firstOutput, QByteArray("started\n")); // no question on a large desktop

        // One second is enough: this probe is expected to be refused at start-up, not to run.
        QProcess* second = startProbe(id, 1000);
        QVERIFY(second->waitForFinished(15000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 255);
        const QList<QByteArray> lines = second->readAllStandardOutput().split('\n');
        QVERIFY(lines.contains("dialog: " + kAlreadyRunning.toUtf8()));
        // A hint to acknowledge: Confirm, no Cancel.
        QVERIFY(lines.contains("shape: APP_WARNINGDLG 400x256 \"Hint\" min=hidden max=hidden close=shown buttons=shown "
                               "confirm=shown cancel=hidden"));
        // A refused start never reaches "started".
        QVERIFY(!lines.contains("started"));

        // The first one was left alone: still running, asked nothing.
        QCOMPARE(first->state(), QProcess::Running);
        // The refused start sent nothing the first probe printed.
        QVERIFY(first->readAllStandardOutput().isEmpty());
        first->closeWriteChannel();
        QVERIFY(first->waitForFinished(10000));
        // Closing input ends the first probe normally, with exit code 0.
        QCOMPARE(first->exitCode(), 0);
        delete second;
        delete first;

        // Once the first has ended, the next start goes through.
        QProcess* third = startProbe(id);
        // Once the first has ended, the id is free again and the next start goes through.
        QVERIFY(waitForLine(third, "started"));
        stopProbe(third);
    }

    void otherIdsDoNotBlock()
    {
        // Two different ids run at the same time, so the guard is keyed by id, not global.
        QProcess* first = startProbe(uniqueId("VelomarProbeA"));
        QProcess* second = startProbe(uniqueId("VelomarProbeB"));
        QVERIFY(waitForLine(first, "started"));
        QVERIFY(waitForLine(second, "started"));
        stopProbe(first);
        stopProbe(second);
    }

    void crashedInstanceDoesNotBlock()
    {
        const QString id = uniqueId("VelomarProbe");
        QProcess* first = startProbe(id);
        QVERIFY(waitForLine(first, "started"));
        first->kill(); // SIGKILL: no clean-up runs
        QVERIFY(first->waitForFinished(10000));
        delete first;
        // The lock file lives in the system temp folder and is named after the id's instance key
        // plus ".lock".
        const QString lockFile = QDir(QDir::tempPath()).filePath(SharedTools::QtSingleApplication::instanceKey(id) + ".lock");
        // A killed probe leaves its lock file behind.
        QVERIFY(QFile::exists(lockFile));

        QProcess* next = startProbe(id);
        // The next start takes over the stale lock instead of being refused.
        QVERIFY2(waitForLine(next, "started"), next->readAllStandardOutput().constData());
        QProcess* refused = startProbe(id, 1000);
        QVERIFY(refused->waitForFinished(15000));
        // The probe that took over the lock now refuses further starts itself.
        QCOMPARE(refused->exitCode(), 255);
        delete refused;
        stopProbe(next);
        // A normal stop removes the lock file.
        QVERIFY(!QFile::exists(lockFile));
    }

    void runningInstanceFoundWithoutItsLockFile()
    {
        // Temp cleaners may delete the lock file of a long-running instance;
        // its server still gives it away.
        const QString id = uniqueId("VelomarProbe");
        QProcess* first = startProbe(id);
        QVERIFY(waitForLine(first, "started"));
        // Removing the lock leaves only the running probe's server as a sign that it is running.
        QVERIFY(QFile::remove(QDir(QDir::tempPath()).filePath(SharedTools::QtSingleApplication::instanceKey(id) + ".lock")));

        QProcess* second = startProbe(id, 1000);
        QVERIFY(second->waitForFinished(15000));
        QCOMPARE(second->exitCode(), 255);
        // The running probe's server alone is enough for the second start to be refused.
        QVERIFY(second->readAllStandardOutput().contains(kAlreadyRunning.toUtf8()));
        QCOMPARE(first->state(), QProcess::Running);
        delete second;
        stopProbe(first);
    }

    // ------------------------------------------------------------ restart
    // The real thing: a probe restarts itself, and the process it starts
    // becomes the running instance instead of being refused as a second one.
    void restartedProcessBecomesTheRunningInstance()
    {
        const QString id = uniqueId("VelomarProbe");
        const QString log = m_dir.filePath(id + ".log");
        const QString lockFile = QDir(QDir::tempPath()).filePath(SharedTools::QtSingleApplication::instanceKey(id) + ".lock");
        QProcess first;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + m_screenConfig);
        // The probe appends "<pid> started" and "<pid> restarting" lines to this file; the
        // restarted process writes there as well.
        env.insert("VELOMAR_PROBE_LOG", log);
        // Makes the first probe restart itself after it starts.
        env.insert("VELOMAR_PROBE_RESTART", "1");
        first.setProcessEnvironment(env);
        // The restarted process inherits these; it must not outlive pipes
        // this test would close.
        first.setStandardInputFile(QProcess::nullDevice());
        first.setStandardOutputFile(m_dir.filePath(id + ".out"));
        first.setStandardErrorFile(m_dir.filePath(id + ".err"));
        // 8000 ms is how long the restarted probe stays up before ending on its own.
        first.start(kProbe, {id, "8000"});
        QVERIFY(first.waitForStarted(15000));
        // Kept so the restarted process's lines can be told apart from the first one's.
        const QByteArray firstPid = QByteArray::number(first.processId());
        QVERIFY(first.waitForFinished(15000));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);

        // The restarted probe logs under its own process id.
        QElapsedTimer timer;
        timer.start();
        QList<QByteArray> lines;
        QByteArray secondPid;
        while (secondPid.isEmpty() && timer.elapsed() < 15000) {
            QFile file(log);
            // The log may not exist yet on early passes; that counts as no lines, and the loop
            // polls again after 100 ms.
            lines = file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>();
            for (const QByteArray& line : lines) {
                // The trailing space matters: pid 123 must not exclude a line from pid 1234.
                if (line.endsWith(" started") && !line.startsWith(firstPid + ' '))
                    secondPid = line.left(line.indexOf(' '));
            }
            if (secondPid.isEmpty())
                QTest::qWait(100);
        }
        QVERIFY2(!secondPid.isEmpty(), lines.join('\n').constData());
        QVERIFY(lines.contains(firstPid + " started"));
        QVERIFY(lines.contains(firstPid + " restarting"));
        for (const QByteArray& line : lines)
            QVERIFY2(!line.contains("dialog:"), line.constData());

        // It holds the guard now: the next start is the one refused.
        QProcess* refused = startProbe(id, 1000);
        QVERIFY(refused->waitForFinished(15000));
        QCOMPARE(refused->exitCode(), 255);
        QVERIFY(refused->readAllStandardOutput().contains(kAlreadyRunning.toUtf8()));
        delete refused;

        // Its time runs out and it ends the normal way, taking its lock along.
        timer.restart();
        // Polls for up to 20 s, enough for the restarted probe's 8 s stay-up and its normal exit
        // that removes the lock.
        while (QFile::exists(lockFile) && timer.elapsed() < 20000)
            QTest::qWait(200);
        QVERIFY(!QFile::exists(lockFile));
    }

    void thisProcessIsTheFirstOfItsId()
    {
        // main() gave this process a fresh id, so no other instance holds it and it owns the lock
        // file.
        QVERIFY(!app()->isRunning());
        QVERIFY(QFile::exists(QDir(QDir::tempPath()).filePath(SharedTools::QtSingleApplication::instanceKey(app()->applicationId()) + ".lock")));
        // Keys differ per id and stay stable for one id.
        QCOMPARE(SharedTools::QtSingleApplication::instanceKey("Velomar"),
                 SharedTools::QtSingleApplication::instanceKey("Velomar"));
        // Keys are case-sensitive: two ids that differ only in case get different keys.
        QVERIFY(SharedTools::QtSingleApplication::instanceKey("Velomar")
                != SharedTools::QtSingleApplication::instanceKey("velomar"));
        // Characters such as '/', ':' and '*' are dropped from the id inside the key.
        QVERIFY(SharedTools::QtSingleApplication::instanceKey("Velo/mar:*").startsWith("qtsingleapp-Velomar-"));
    }

    // ------------------------------------------------------------ restart, in this process
    // Last: restart() ends the event loop, and a loop asked to end before it
    // runs would end at once in a later test.
    void restartReleasesTheGuardBeforeStarting()
    {
        QString program;
        QStringList arguments;
        QString folder;
        bool lockFree = false;
        bool serverGone = false;
        // Replaces the real process start. The starter records what it was asked to run and
        // checks, at that very moment, that the lock is free and the server no longer answers, as
        // a new process would find them.
        ToolsApplication::setProcessStarter([&](const QString& p, const QStringList& a, const QString& f) {
            program = p;
            arguments = a;
            folder = f;
            // What the new process will find when it checks for a running one.
            QLockFile lock(app()->lockFilePath());
            // tryLock(0) succeeds only if the old instance has already let go of its lock.
            lockFree = lock.tryLock(0);
            QLocalSocket socket;
            socket.connectToServer(app()->serverName());
            // A connection that fails within 500 ms means the old instance's server is gone.
            serverGone = !socket.waitForConnected(500);
            return true;
        });
        int dialogs = 0;
        // The comma operator counts the dialog and returns Rejected; the expected count is 0.
        zodiz::DialogRunner::setExecHandler([&dialogs](QDialog*) { return ++dialogs, int(QDialog::Rejected); });

        const bool restarted = app()->restart();
        // Cleared before any QVERIFY, so a failed check cannot leave the fake starter in place for
        // later tests.
        ToolsApplication::setProcessStarter({});
        QVERIFY(restarted);
        QVERIFY(lockFree);
        QVERIFY(serverGone);
        QCOMPARE(program, QCoreApplication::applicationFilePath());
        // The same arguments as this process, minus the program path in the first position.
        QCOMPARE(arguments, QCoreApplication::arguments().mid(1));
        QCOMPARE(folder, QDir::currentPath());
        QCOMPARE(dialogs, 0);
        // This process stands in for the old instance: it takes the guard
        // back for the tests that follow.
        QVERIFY(!app()->isRunning());
    }

    void restartThatCannotStartSaysSoAndKeepsTheGuard()
    {
        // A starter that always fails, to follow the error path of restart().
        ToolsApplication::setProcessStarter([](const QString&, const QStringList&, const QString&) { return false; });
        QStringList texts;
        zodiz::DialogRunner::setExecHandler([&texts](QDialog* dialog) {
            auto* base = qobject_cast<zodiz::BaseDialog*>(dialog);
            // A void lambda again so QVERIFY failures do not return from a handler that must
            // return int. The message to acknowledge has Confirm and no Cancel.
            [&] {
                QVERIFY(base);
                QVERIFY(base->confirmButton()->isVisibleTo(base));
                QVERIFY(!base->cancelButton()->isVisibleTo(base));
            }();
            if (base && base->defaultTextLabel())
                texts << QTextDocumentFragment::fromHtml(base->defaultTextLabel()->text()).toPlainText();
            return int(QDialog::Accepted);
        });
        // The warning names the program, so it is matched by pattern rather than exact text.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not start .* again"));
        const bool restarted = app()->restart();
        ToolsApplication::setProcessStarter({});
        QVERIFY(!restarted);
        QCOMPARE(texts, QStringList{"Velomar could not be restarted. Start it again yourself."});
        // After a failed restart the lock file is still there and this process still holds the
        // guard.
        QVERIFY(QFile::exists(app()->lockFilePath()));
        QVERIFY(!app()->isRunning());
    }
};

int main(int argc, char* argv[])
{
    // Not the program's own id: a Velomar running on this machine must not
    // turn the test into a second instance.
    apt::ToolsApplication app(uniqueId("VelomarTest"), argc, argv);
    // Built after the application object, which the tests reach through qApp.
    TestStartup test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
