// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plans in the window, end to end: the plan commands of the title bar's
// menu and their keys, the title, the question about unsaved changes,
// recent plans, drops, bad files, the recovery copy and the hand-over of
// files from a second copy of the program. Everything goes through the real
// window; dialogs are answered through zodiz::DialogRunner.
#include "app/AboutDialog.h"
#include "app/ConfigureManager.h"
#include "app/LanaguageManager.h"
#include "app/PlanSession.h"
#include "app/ToolsApplication.h"
#include "app/VelomarMainPage.h"
#include "document/PlanDocument.h"
#include "engine/CameraList.h"
#include "engine/Equipment.h"
#include "engine/Catalogue.h"
#include "engine/PlanFile.h"
#include "planning/DeviceEditor.h"
#include "planning/DeviceListView.h"
#include "report/CalculatorText.h"
#include "results/CapacityCalculation.h"
#include "results/DataCalculatorPage.h"
#include "planning/DeviceItemWidget.h"
#include "results/DeviceAddPage.h"
#include "toolkit/CGenericDS.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/BaseDialog.h"
#include "zodiz/ChoiceDialog.h"
#include "zodiz/CoverWidget.h"
#include "zodiz/DialogRunner.h"
#include "zodiz/Menu.h"
#include "zodiz/TipDialog.h"
#include "zodiz/WindowTitle.h"
#include "tests/WindowDriver.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QUndoStack>
#include <QUuid>
#include <QtTest>

#include <memory>


namespace {

// The three answers a test gives the unsaved-changes question. Accepted saves, the ChoiceDialog's
// Alternative discards and Rejected cancels, as the rows of unsavedChangesAreAskedAbout show.
// Tables and fallbacks use these names so that each row reads as the button a user would press.
const int kSave = QDialog::Accepted;
const int kDontSave = zodiz::ChoiceDialog::Alternative;
const int kCancel = QDialog::Rejected;

// Selects the entry whose text matches exactly and fails the running test, naming the missing
// text, when there is none. QVERIFY returns only from this helper, so the caller carries on after
// a failure and the test is already marked failed.
void pick(QComboBox* combo, const QString& text)
{
    QVERIFY(combo);
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
}

// Finds a QAction anywhere below the window by its object name and triggers it, as a click on its
// menu entry would. The menu never opens this way. commandsWorkBeforeTheMenuIsBuilt relies on
// this: the actions work while none of the menu's widgets exist.
void trigger(QObject* window, const char* action)
{
    auto* found = window->findChild<QAction*>(QString::fromLatin1(action));
    QVERIFY2(found, action);
    found->trigger();
}

// The text a user reads in a dialog of the program.
QString dialogText(QDialog* dialog)
{
    // A tip dialog hands over its text directly. Any other BaseDialog holds HTML in its default
    // label, reduced here to plain text so that comparisons see what is read. A dialog of neither
    // kind, or a BaseDialog without that label, gives an empty text.
    QString text;
    if (auto* tip = qobject_cast<NM_Velomar::TipDialog*>(dialog))
        text = tip->tipText();
    else if (auto* base = qobject_cast<zodiz::BaseDialog*>(dialog); base && base->defaultTextLabel())
        text = QTextDocumentFragment::fromHtml(base->defaultTextLabel()->text()).toPlainText();
    // Break opportunities in long paths are not part of what is read.
    return text.remove(QChar(0x200B));
}

// True only when the file opened and every byte went out. An empty array writes an empty file and
// still counts as written, which is how the "empty" bad-file row gets its file.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Gives an empty array both for an empty file and for one that cannot be opened, so a comparison
// of two reads cannot tell these apart.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The groups' names as their cards show them, numbered.
QStringList groupNames(VelomarMainPage* page)
{
    // Reads each row's card in row order. The numbers follow the row from 1 rather than the order
    // of adding: with "Entrance" and "Lobby" added and row 0 removed, the list reads "Lobby(1)".
    const DeviceAddPage* list = page->getDeviceAddPage();
    QStringList names;
    for (int row = 0; row < list->document()->groupCount(); ++row)
        names << list->cardFor(row)->channelGroupName();
    return names;
}

// Answers every dialog, in turn from `replies` and then with `fallback`,
// and keeps what each one asked as "objectName: title: text".
struct DialogAnswers
{
    // Taken from the front, one per dialog, before the fallback applies.
    QList<int> replies;
    // Rejected by default, so a dialog a test did not expect is cancelled. It then still shows up
    // in `asked`, where the comparison catches it.
    int fallback = QDialog::Rejected;
    // One entry per dialog shown, in order. A dialog without an object name gives an entry that
    // starts with ": ", as the plain exit question does.
    QStringList asked;
    // Runs while the dialog is still up, before the answer is chosen, so a test can check buttons,
    // position or the window's cover at that moment.
    std::function<void(QDialog*)> inspect;

    void install()
    {
        // The handler captures `this`, so the struct must outlive every dialog that can run while
        // it is installed. Tests keep it on their stack, and init and cleanup clear the handlers
        // around each test.
        zodiz::DialogRunner::setExecHandler([this](QDialog* dialog) {
            asked << QStringLiteral("%1: %2: %3").arg(dialog->objectName(), dialog->windowTitle(), dialogText(dialog));
            if (inspect)
                inspect(dialog);
            // Example: with replies {kSave} and fallback kDontSave, the first dialog gets Accepted
            // and every later one gets Alternative.
            return replies.isEmpty() ? fallback : replies.takeFirst();
        });
    }
};

// Answers the file dialogs: a save gets `save` (in turn from `saves` while
// there are any), an open gets `open`; each question is kept.
struct FileAnswers
{
    // The answer to every save dialog once `saves` is used up. An empty string stands for a
    // cancelled dialog, as the cancelled-key tests use it.
    QString save;
    // Answers for successive save dialogs, taken from the front.
    QStringList saves;
    // The answer to every open dialog, however many there are. Empty means cancelled.
    QString open;
    // Each dialog's caption, in order, for both modes, so a test can count the dialogs and tell
    // which kind each was.
    QStringList captions;
    // The starting path each dialog was given. For a save this is the folder joined with the
    // plan's name, as recentPlansKeepTheLastEightThatExist checks.
    QStringList folders;

    void install()
    {
        // The fourth argument, the filter, is not used. Caption and folder are recorded before the
        // answer is chosen, so a cancelled dialog is counted too.
        zodiz::DialogRunner::setFileHandler([this](zodiz::DialogRunner::FileMode mode, const QString& caption,
                                                   const QString& directory, const QString&) {
            captions << caption;
            folders << directory;
            if (mode == zodiz::DialogRunner::FileMode::Open)
                return open;
            // Example: with saves {a, b} and save c, three save dialogs get a, b and then c, and
            // every later one gets c as well.
            return saves.isEmpty() ? save : saves.takeFirst();
        });
    }
};

// A camera list with groups of every usage, valid under both standards.
const QByteArray kCameraList = "name,count,type,encoding,resolution,fps,complexity,bitrate_kbps,usage\n"
                               "Car park,8,IPC,H.265,4MP,15,high,,record\n"
                               "Old DVR,16,DVR,H.264,D1,15,medium,,live\n";

// A plan of one group, "Other", with three channels, a typed 2048 kbps and filled-in report
// details. Tests save it to a file and open it over another plan, where it shows as "Other(1)".
// Its count of 3 is also what the bad-file data rewrites into -3.
engine::Plan otherPlan()
{
    engine::Plan plan;
    engine::PlanGroup group;
    group.name = QStringLiteral("Other");
    group.count = 3;
    group.encoding = QStringLiteral("H.264");
    group.resolution = QStringLiteral("1080P");
    group.frameRate = QStringLiteral("25");
    group.bitrateKbps = 2048;
    group.bitrateTyped = true;
    plan.groups << group;
    plan.details.project = QStringLiteral("Harbour");
    plan.details.site = QStringLiteral("North gate");
    plan.details.preparedBy = QStringLiteral("J. Installer");
    return plan;
}

} // namespace

// Each private slot is a test that QTest::qExec runs in declaration order, with init and cleanup
// around each one. The static helpers sit outside the slots section so that they are not run as
// tests.
class TestPlanWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_setup;
    // Holds every plan, camera list and equipment file the tests write. It is shared by all tests,
    // so a test that reuses a name removes or rewrites the file first.
    QTemporaryDir m_dir;
    // Used only to read exported camera lists back. It is created after the language is set up and
    // released before the language manager is destroyed.
    std::unique_ptr<engine::Catalogue> m_catalogue;
    // The screen description that started copies of the program get for their offscreen platform.
    QString m_screenConfig;

    // Joins a bare file name onto the shared test folder.
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // A group through the editor, as a user adds it: name, count, encoding,
    // resolution and the standard's second frame rate; a rate typed when
    // one is given, a complexity when one is given.
    static void addGroup(VelomarMainPage* page, const QString& name, int count, const QString& typedRate = QString(),
                         const QString& complexity = QString())
    {
        // Fields are filled in the order a user would. The typed rate comes last, so it is the
        // final value the rate field takes before the add.
        typeInto(child<QLineEdit>(page, "m_lineEditChannelName"), name);
        typeInto(child<QLineEdit>(page, "m_lineEditChannelCounts"), QString::number(count));
        pick(child<QComboBox>(page, "m_comboxEncodingType"), QStringLiteral("H.264"));
        pick(child<QComboBox>(page, "m_comboBoxResolution"), QStringLiteral("1080P"));
        // Index 1 is the standard's second rate. Under PAL the first entry is "50" and under NTSC
        // "60", and the groups added here come out at "25" or "30" respectively.
        child<QComboBox>(page, "m_comboxFrameRate")->setCurrentIndex(1);
        // Complexity is chosen only when given, so that otherwise the editor's current choice
        // stays.
        if (!complexity.isEmpty())
            pick(child<QComboBox>(page, "m_comboxSceneComplexity"), complexity);
        if (!typedRate.isEmpty())
            typeInto(child<QLineEdit>(page, "m_lineEditScenceRecommandRate"), typedRate);
        // The same button applies an edit in place when a card is open for editing, as
        // aGroupIsEditedInPlaceUndoneAndSaved shows.
        click(child<QPushButton>(page, "m_btnAddDevice"));
    }

    // m_btnOFF selects NTSC and m_btnON selects PAL. After NTSC is chosen, the switch reports
    // "OFF" as its checked property.
    static void switchStandard(VelomarMainPage* page, bool toNtsc)
    {
        QWidget* toggle = child<QWidget>(page, "PalNtscSwitch");
        QVERIFY(toggle);
        click(toggle->findChild<QPushButton*>(toNtsc ? "m_btnOFF" : "m_btnON"));
    }

    // The new QProcess belongs to the caller and must go through stopProbe. The probe's first
    // argument is the id under which two copies find each other. Every question it meets gets the
    // answer passed in VELOMAR_PROBE_ANSWER.
    static QProcess* startProbe(const QString& id, const QStringList& files, int answer, const QString& screens)
    {
        auto* probe = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform needs no display, and the config file gives the probe the same
        // single 1920×1080 screen the test describes.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screens);
        env.insert(QStringLiteral("VELOMAR_PROBE_ANSWER"), QString::number(answer));
        probe->setProcessEnvironment(env);
        probe->start(QStringLiteral(VELOMAR_WINDOW_PROBE), QStringList{id, QStringLiteral("60000")} + files);
        return probe;
    }

    // Reads the probe's output until a line `line` has come; all of it so
    // far goes to `output`.
    static bool waitForLine(QProcess* probe, const QString& line, QStringList* output, int timeoutMs = 20000)
    {
        // Lines gathered so far stay in `output`, so a line read during an earlier wait still
        // counts. chopped(1) drops the newline that canReadLine guarantees is there.
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            while (probe->canReadLine())
                output->append(QString::fromUtf8(probe->readLine()).chopped(1));
            if (output->contains(line))
                return true;
            // Output is drained before the process state is checked, so lines written just before
            // the process ended are still seen. A process that has ended without the line gives
            // false at once.
            if (probe->state() == QProcess::NotRunning)
                return false;
            // Waits at most 200 ms per turn, so the timeout and the process state are checked
            // again regularly.
            probe->waitForReadyRead(200);
        }
        return false;
    }

    // Closing the probe's input is how it is asked to end. It is killed only if it is still
    // running after ten seconds. The QProcess is deleted in every case, so the pointer must not be
    // used afterwards.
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

    // The ☰ menu as a user reads it: "-" for a separator, "about" for the
    // about card, "text|keys" for the others.
    static QStringList menuEntries(VelomarMainPage* page)
    {
        QStringList entries;
        for (QAction* action : page->aboutMenu()->actions()) {
            if (action->isSeparator())
                entries << QStringLiteral("-");
            else if (action == page->aboutDialog())
                entries << QStringLiteral("about");
            else
                entries << action->text() + QLatin1Char('|') + action->shortcut().toString();
        }
        return entries;
    }
    // Nineteen entries. Index 7 is the Recent Plans sub-menu, which
    // menuHoldsThePlanCommandsBeforeTheAboutCard checks against the sub-menu's own action.
    inline static const QStringList kMenuEntries{
        "Undo|Ctrl+Z", "Redo|Ctrl+Shift+Z", "-", "New Plan|Ctrl+N", "Open Plan…|Ctrl+O", "Save|Ctrl+S",
        "Save As…|Ctrl+Shift+S", "Recent Plans|", "-", "Import Camera List…|", "Export Camera List…|",
        "Import Equipment…|", "Export Equipment…|", "Company Branding…|", "-", "User Manual|F1", "about", "-",
        "Language|"};

    // The ☰ menu's widgets that exist anywhere: its own, its sub-menus' and
    // the about card's form.
    static QStringList menuWidgets()
    {
        // Looks through every widget of the application, windows of earlier tests included. The
        // list is sorted, so the comparison does not depend on the order of creation. An empty
        // list means none of them exists.
        QStringList names;
        for (const QWidget* widget : QApplication::allWidgets()) {
            const QString name = widget->objectName();
            if (name == QLatin1String("aboutMenu") || name == QLatin1String("languageMenu")
                || name == QLatin1String("recentPlansMenu") || name == QLatin1String("AboutClass"))
                names << name;
        }
        names.sort();
        return names;
    }

private slots:
    void initTestCase()
    {
        // Both folders must exist before anything writes into them.
        QVERIFY(m_setup.isValid());
        QVERIFY(m_dir.isValid());
        KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
        // The language must be set up before any window is built, and its files go into the setup
        // folder.
        QVERIFY(useSetupLanguage(m_setup.filePath(QStringLiteral("Setup.xml")), 0));
        m_catalogue = std::make_unique<engine::Catalogue>();

        // One screen of 1920×1080 at 96 dpi with a pixel ratio of 1, for the copies of the program
        // the last tests start.
        m_screenConfig = m_setup.filePath(QStringLiteral("screens.json"));
        QVERIFY(writeFile(m_screenConfig, "{\"screens\":[{\"name\":\"s0\",\"x\":0,\"y\":0,\"width\":1920,"
                                          "\"height\":1080,\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}"));
        // main() pointed the per-user folders into a temporary folder.
        QVERIFY(PlanSession::recoveryFilePath().startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
        QVERIFY(PlanSession::settingsFilePath().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    }

    void init()
    {
        // A dialog in this test is then handled only by what the test installs.
        zodiz::DialogRunner::clearHandlers();
        // Every test starts without recent plans or a recovery copy.
        QFile::remove(PlanSession::settingsFilePath());
        QFile::remove(PlanSession::recoveryFilePath());
        QFile::remove(PlanSession::recoveryOriginPath());
    }

    void cleanup()
    {
        // Installed handlers capture a finished test's locals by reference. Clearing them stops
        // any later dialog from calling into that test's stack frame.
        zodiz::DialogRunner::clearHandlers();
    }

    void cleanupTestCase()
    {
        // The catalogue goes before the language manager it was built under, the reverse of the
        // order in initTestCase.
        m_catalogue.reset();
        apt::LanaguageManager::destroyInstance();
        KestraGUIToolkit::SetTargetPath(QString());
    }

    // ------------------------------------------------------------ the menu

    void menuHoldsThePlanCommandsBeforeTheAboutCard()
    {
        auto page = buildLikeStartUp();
        QCOMPARE(menuEntries(page.get()), kMenuEntries);
        // The sub-menu's own action is the one the entry list shows as "Recent Plans|".
        QCOMPARE(page->recentPlansMenu()->menuAction(), page->aboutMenu()->actions().at(7));
        // Nothing saved yet: one entry that says so and does nothing.
        const QList<QAction*> recent = page->recentPlansMenu()->actions();
        // With no recent plans there is a single entry, which is disabled.
        QCOMPARE(recent.size(), 1);
        QCOMPARE(recent.first()->text(), QStringLiteral("No Recent Plans"));
        QVERIFY(!recent.first()->isEnabled());
    }

    // The menu's widgets cost start-up time while nobody has opened it:
    // they come when it is first opened, or asked for, and then once.
    void menuIsBuiltWhenFirstNeeded_data()
    {
        // Two rows open the menu. The other three only ask the window for a menu object, which
        // builds everything as well.
        QTest::addColumn<QString>("how");
        QTest::newRow("the title bar's button") << "button";
        QTest::newRow("F10") << "F10";
        QTest::newRow("asked for the menu") << "aboutMenu";
        QTest::newRow("asked for the languages") << "languageMenu";
        QTest::newRow("asked for the recent plans") << "recentPlansMenu";
    }

    void menuIsBuiltWhenFirstNeeded()
    {
        QFETCH(QString, how);
        auto page = buildLikeStartUp();
        // The window must be active for F10 to reach it.
        QApplication::setActiveWindow(page.get());
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        // Work posted during start-up runs first, so a menu built from a queued event would show
        // up before the empty check.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(menuWidgets(), QStringList());

        // Taken before the menu exists, to measure the opened menu against it later.
        const QPushButton* button = page->windowTitleBar()->systemMenuButton();
        if (how == QLatin1String("button"))
            click(page->windowTitleBar()->systemMenuButton());
        else if (how == QLatin1String("F10"))
            QTest::keyClick(page.get(), Qt::Key_F10);
        else if (how == QLatin1String("aboutMenu"))
            QVERIFY(page->aboutMenu());
        else if (how == QLatin1String("languageMenu"))
            QVERIFY(page->languageMenu());
        else
            QVERIFY(page->recentPlansMenu());
        // Whichever way the menu was asked for, all four widgets come together.
        const QStringList built{"AboutClass", "aboutMenu", "languageMenu", "recentPlansMenu"};
        QCOMPARE(menuWidgets(), built);

        zodiz::Menu* menu = page->aboutMenu();
        // The page owns the menu, and the sub-menus and the about form hang off the menu, so they
        // are destroyed with it.
        QCOMPARE(menu->parent(), static_cast<QObject*>(page.get()));
        QCOMPARE(page->languageMenu()->parent(), static_cast<QObject*>(menu));
        QCOMPARE(page->recentPlansMenu()->parent(), static_cast<QObject*>(menu));
        QCOMPARE(page->aboutDialog()->form()->parent(), static_cast<QObject*>(menu));
        QCOMPARE(page->recentPlansMenu()->menuAction()->objectName(), QStringLiteral("actionRecentPlans"));
        QCOMPARE(page->languageMenu()->menuAction()->objectName(), QStringLiteral("languageMenuAction"));
        QVERIFY(page->recentPlansMenu()->toolTipsVisible());
        QCOMPARE(menu->focusPolicy(), Qt::NoFocus);
        QVERIFY(menu->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(menuEntries(page.get()), kMenuEntries);
        // Asked for again, nothing more is built.
        QCOMPARE(menuWidgets(), built);
        // Asking again adds no actions, so there is no second set of entries.
        QCOMPARE(menu->actions().size(), kMenuEntries.size());

        if (how == QLatin1String("button") || how == QLatin1String("F10")) {
            // Below the button, the two right edges in line: the menu built
            // just now measures as one built long before.
            QTRY_VERIFY(menu->isVisible());
            // The bottom-right corner of the button in screen coordinates. QRect::topRight() lies
            // one pixel left of the right edge, hence the added pixel. Example: a button at x 1800
            // and 40 wide gives a corner at 1840, and the menu's topRight() at 1839.
            const QPoint corner = button->mapToGlobal(QPoint(button->width(), button->height()));
            const QRect first = menu->geometry();
            QCOMPARE(first.topRight() + QPoint(1, 0), corner);
            menu->close();
            QTRY_VERIFY(!menu->isVisible());
            // The second opening always uses the button, even in the F10 row, so the two
            // geometries come from the same placement.
            click(page->windowTitleBar()->systemMenuButton());
            QTRY_VERIFY(menu->isVisible());
            QCOMPARE(menu->geometry(), first);
            menu->close();
        }
    }

    // Undo, Redo and their keys, and the recent plans, live from the start:
    // the menu built afterwards shows the texts and states they have come to.
    void commandsWorkBeforeTheMenuIsBuilt()
    {
        auto page = buildLikeStartUp();
        QApplication::setActiveWindow(page.get());
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        PlanDocument* document = page->planDocument();
        // Two adds through the form and a removal straight through the document, making three undo
        // steps. The remaining group is renumbered from 2 to 1.
        addGroup(page.get(), QStringLiteral("Entrance"), 4);
        addGroup(page.get(), QStringLiteral("Lobby"), 2);
        document->removeGroups({0});
        QCOMPARE(groupNames(page.get()), QStringList{"Lobby(1)"});
        // Out of the text fields, which keep Ctrl+Z for their own typing.
        auto* add = child<QPushButton>(page.get(), "m_btnAddDevice");
        // The line edits keep Ctrl+Z for their own text, so focus moves to a button first.
        add->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), add);

        QCOMPARE(page->undoAction()->text(), QString::fromUtf8("Undo Delete “Entrance”"));
        // Trace: undo brings Entrance back, and redo deletes it again. Two undos then leave only
        // the Entrance add, and Ctrl+Y, the second redo key, adds Lobby back.
        QTest::keySequence(page.get(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(groupNames(page.get()), (QStringList{"Entrance(1)", "Lobby(2)"}));
        QTest::keySequence(page.get(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
        QCOMPARE(groupNames(page.get()), QStringList{"Lobby(1)"});
        QTest::keySequence(page.get(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QTest::keySequence(page.get(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(groupNames(page.get()), QStringList{"Entrance(1)"});
        QTest::keySequence(page.get(), QKeySequence(QStringLiteral("Ctrl+Y")));
        QCOMPARE(groupNames(page.get()), (QStringList{"Entrance(1)", "Lobby(2)"}));

        // A plan saved: the recent list changes with nothing to show it in.
        QFile::remove(path("kept.velomar"));
        FileAnswers files;
        files.save = path("kept.velomar");
        files.install();
        DialogAnswers answers;
        answers.install();
        // A path is given, so the save asks nothing. The recent list takes the path, yet
        // menuWidgets stays empty: neither the save nor the list builds the menu.
        trigger(page.get(), "actionSavePlanAs");
        QCOMPARE(answers.asked, QStringList());
        QCOMPARE(page->planSession()->recentPlans(), QStringList{path("kept.velomar")});
        // This undoes the Lobby add, which is why the menu built next offers to undo Entrance and
        // to redo Lobby.
        QTest::keySequence(page.get(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(menuWidgets(), QStringList());

        // The first call of menuEntries here is what builds the menu.
        QCOMPARE(menuEntries(page.get()).mid(0, 2),
                 (QStringList{QString::fromUtf8("Undo Add “Entrance”|Ctrl+Z"),
                              QString::fromUtf8("Redo Add “Lobby”|Ctrl+Shift+Z")}));
        const QList<QAction*> entries = page->aboutMenu()->actions();
        QCOMPARE(entries.at(0), page->undoAction());
        QCOMPARE(entries.at(1), page->redoAction());
        QVERIFY(entries.at(0)->isEnabled());
        QVERIFY(entries.at(1)->isEnabled());
        QCOMPARE(page->redoAction()->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))}));
        const QList<QAction*> recent = page->recentPlansMenu()->actions();
        QCOMPARE(recent.size(), 1);
        // The entry carries a numbered mnemonic and two spaces before the file name. The tooltip
        // holds the full path in native separators.
        QCOMPARE(recent.first()->text(), QStringLiteral("&1  kept.velomar"));
        QCOMPARE(recent.first()->toolTip(), QDir::toNativeSeparators(path("kept.velomar")));

        // From here on the menu follows the same actions.
        QTest::keySequence(page.get(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(groupNames(page.get()), QStringList());
        QVERIFY(!entries.at(0)->isEnabled());
        QCOMPARE(entries.at(0)->text(), QStringLiteral("Undo"));
        QCOMPARE(entries.at(1)->text(), QString::fromUtf8("Redo Add “Entrance”"));
    }

    void keysWorkWithTheMenuClosed_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QStringList>("fileDialogs");
        QTest::addColumn<int>("questions");
        // Ctrl+N asks the unsaved-changes question at once. Ctrl+O asks for a file first, so with
        // that dialog cancelled no question follows. Ctrl+S of a plan without a name asks for one,
        // like Save As.
        QTest::newRow("Ctrl+N asks about the changes") << QKeySequence("Ctrl+N") << QStringList() << 1;
        QTest::newRow("Ctrl+O asks for a plan") << QKeySequence("Ctrl+O") << QStringList{"Open Plan"} << 0;
        QTest::newRow("Ctrl+S of an untitled plan asks for a name")
            << QKeySequence("Ctrl+S") << QStringList{"Save Plan As"} << 0;
        QTest::newRow("Ctrl+Shift+S") << QKeySequence("Ctrl+Shift+S") << QStringList{"Save Plan As"} << 0;
    }

    void keysWorkWithTheMenuClosed()
    {
        QFETCH(QKeySequence, keys);
        auto page = buildLikeStartUp();
        QApplication::setActiveWindow(page.get());
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        addGroup(page.get(), QStringLiteral("Gate"), 4);
        // Focus in a text field, where a user would have typed last.
        child<QLineEdit>(page.get(), "m_lineEditChannelName")->setFocus();

        // Empty answers cancel every file dialog, and the fallback Rejected cancels every
        // question.
        FileAnswers files;   // every file dialog cancelled
        files.install();
        DialogAnswers answers;   // every question cancelled
        answers.install();
        QTest::keySequence(page.get(), keys);
        QTEST(files.captions, "fileDialogs");
        QTEST(int(answers.asked.size()), "questions");
        // Cancelled everywhere: the plan is as it was.
        QCOMPARE(groupNames(page.get()), QStringList{"Gate(1)"});
        // After every cancel the plan still counts as changed.
        QVERIFY(page->planSession()->isModified());
    }

    // ------------------------------------------------------------ a plan kept

    void planComesBackAsItWasSaved_data()
    {
        // Rows choose which calculator tab ends in front. tabIndex is that tab's position, 0 to 3,
        // compared with both the saved plan and the calculator's current index after reopening.
        QTest::addColumn<bool>("ntsc");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<bool>("gigabytes");
        QTest::addColumn<QString>("period");
        QTest::addColumn<int>("tabIndex");
        QTest::newRow("PAL, recording time of a TB disk")
            << false << "calTimeBtn" << false << "m_radioBtnDay" << 0;
        QTest::newRow("NTSC, disk for months, in GB") << true << "calDiskBtn" << true << "m_radioMonth" << 1;
        QTest::newRow("PAL, bandwidth in front") << false << "calBandWithBtn" << false << "m_radioBtnWeek" << 2;
        QTest::newRow("NTSC, storage system in front") << true << "calStorageBtn" << false << "m_radioBtnWeek" << 3;
    }

    void planComesBackAsItWasSaved()
    {
        QFETCH(bool, ntsc);
        QFETCH(QString, tab);
        QFETCH(bool, gigabytes);
        QFETCH(QString, period);
        QFETCH(int, tabIndex);

        auto page = buildLikeStartUp();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        // The switch comes before the groups, so the groups get this standard's rates from the
        // start.
        if (ntsc)
            switchStandard(page.get(), true);

        // Groups from the editor, one at a typed rate and high complexity,
        // and two from a camera list for the other usages.
        addGroup(page.get(), QStringLiteral("Gate"), 4);
        addGroup(page.get(), QStringLiteral("Lobby"), 2, QStringLiteral("3000"), QStringLiteral("High"));
        QVERIFY(writeFile(path("cameras.csv"), kCameraList));
        // The list's two rows are appended after the two groups added through the editor.
        QVERIFY(page->importCameraListFile(path("cameras.csv")));

        // The calculator's inputs.
        auto* calculator = page->getDataCalculatorPage();
        typeInto(child<QLineEdit>(calculator, "m_lineEditGT"), QStringLiteral("20"));
        if (gigabytes)
            click(child<QRadioButton>(calculator, "m_radioBtnGB"));
        child<QSpinBox>(calculator, "m_spinBoxTime")->setValue(12);
        // The disk tab is brought to the front before its archive fields are filled. The row's own
        // tab is clicked last, so that tab is the one saved.
        click(child<QPushButton>(calculator, "calDiskBtn"));
        typeInto(child<QLineEdit>(calculator, "m_lineEditSaveTime"), QStringLiteral("30"));
        click(child<QRadioButton>(calculator, qPrintable(period)));
        child<QSpinBox>(calculator, "m_spinBoxDailyTime")->setValue(8);
        click(child<QPushButton>(calculator, qPrintable(tab)));

        // The storage system and the live-view clients, as set on their tabs.
        engine::StorageSystem storage;
        storage.configured = true;
        storage.diskTB = 12;
        storage.bays = 16;
        storage.raid = engine::RaidLevel::Raid6;
        storage.hotSpares = 1;
        storage.recorderMbps = 400;
        page->planDocument()->setStorage(storage);
        engine::NetworkInputs network;
        network.configured = true;
        network.clients = 3;
        network.headroomPercent = 50;
        page->planDocument()->setNetwork(network);
        // The report's details, as the export step asks them.
        engine::PlanDetails details;
        details.project = QStringLiteral("North depot");
        details.site = QStringLiteral("Gate 4");
        details.preparedBy = QStringLiteral("A. Installer");
        page->getDeviceAddPage()->setPlanDetails(details);

        // The plan is read back from the window before saving, as the reference for the file and
        // for the reopened plan.
        const engine::Plan built = page->currentPlan();
        QCOMPARE(built.details, details);
        QCOMPARE(built.storage, storage);
        QCOMPARE(built.network, network);
        QCOMPARE(built.standard, ntsc ? engine::FrameStandard::Ntsc : engine::FrameStandard::Pal);
        QCOMPARE(built.groups.size(), 4);
        QCOMPARE(built.groups.at(0).frameRate, ntsc ? QStringLiteral("30") : QStringLiteral("25"));
        QVERIFY(!built.groups.at(0).bitrateTyped);
        QVERIFY(built.groups.at(1).bitrateTyped);
        QCOMPARE(built.groups.at(1).bitrateKbps, 3000.0);
        QCOMPARE(built.groups.at(1).complexity, engine::Complexity::High);
        QCOMPARE(built.groups.at(2).usage, engine::Usage::Recording);
        QCOMPARE(built.groups.at(3).usage, engine::Usage::LiveView);
        QCOMPARE(built.calculator.diskSize, 20);
        QCOMPARE(built.calculator.diskUnit, gigabytes ? engine::DiskUnit::GB : engine::DiskUnit::TB);
        QCOMPARE(built.calculator.timeHoursPerDay, 12);
        // archivePeriods holds the 30 typed into the save-time field.
        QCOMPARE(built.calculator.archivePeriods, 30);
        QCOMPARE(built.calculator.archiveHoursPerDay, 8);
        QCOMPARE(int(built.calculator.tab), tabIndex);
        QCOMPARE(page->windowTitle(), QStringLiteral("Untitled* — Velomar"));

        // Saved under a name typed without its suffix.
        FileAnswers files;
        // Saved without a suffix: the window adds ".velomar", so `open` names the file expected on
        // disk. Example: tab 2 saves "site2" as "site2.velomar" and titles the window "site2".
        files.save = path(QStringLiteral("site%1").arg(tabIndex));
        files.open = files.save + QStringLiteral(".velomar");
        files.install();
        DialogAnswers answers;
        // The only question later in this test is the one when opening over the switched standard.
        // Don't Save lets the open go on.
        answers.fallback = kDontSave;
        answers.install();
        // A plan without a name takes Save As's dialog on a plain save.
        trigger(page.get(), "actionSavePlan");
        QCOMPARE(files.captions, QStringList{"Save Plan As"});
        const engine::PlanReadResult saved = engine::readPlanFile(files.open);
        QVERIFY2(!saved.error.isError(), qPrintable(saved.error.toString()));
        QCOMPARE(saved.plan, built);
        QCOMPARE(page->windowTitle(), QStringLiteral("site%1 — Velomar").arg(tabIndex));
        QCOMPARE(page->windowTitleBar()->title(), page->windowTitle());
        QVERIFY(answers.asked.isEmpty());

        // New: nothing to ask about, an empty plan with the default inputs.
        trigger(page.get(), "actionNewPlan");
        QVERIFY(answers.asked.isEmpty());
        QCOMPARE(groupNames(page.get()), QStringList());
        engine::Plan empty;
        empty.standard = built.standard;
        QCOMPARE(page->currentPlan(), empty);
        QCOMPARE(page->windowTitle(), QStringLiteral("Untitled — Velomar"));

        // The other standard, so the file must bring its own back; the
        // change is let go when the plan is opened.
        switchStandard(page.get(), !ntsc);
        trigger(page.get(), "actionOpenPlan");
        QCOMPARE(answers.asked.size(), 1);
        QCOMPARE(page->currentPlan(), built);
        QVERIFY(!page->planSession()->isModified());
        QCOMPARE(page->windowTitle(), QStringLiteral("site%1 — Velomar").arg(tabIndex));

        // What the user sees: the switch, the frame rates offered, the
        // inputs, the tab, the groups numbered from 1.
        auto* editor = const_cast<DeviceEditor*>(page->getDeviceEditor());
        QCOMPARE(child<QWidget>(editor, "PalNtscSwitch")->property("checked").toString(),
                 ntsc ? QStringLiteral("OFF") : QStringLiteral("ON"));
        QCOMPARE(child<QComboBox>(editor, "m_comboxFrameRate")->itemText(0),
                 ntsc ? QStringLiteral("60") : QStringLiteral("50"));
        QCOMPARE(child<QLineEdit>(calculator, "m_lineEditGT")->text(), QStringLiteral("20"));
        QCOMPARE(child<QRadioButton>(calculator, "m_radioBtnGB")->isChecked(), gigabytes);
        QCOMPARE(child<QSpinBox>(calculator, "m_spinBoxTime")->value(), 12);
        QCOMPARE(child<QLineEdit>(calculator, "m_lineEditSaveTime")->text(), QStringLiteral("30"));
        QVERIFY(child<QRadioButton>(calculator, qPrintable(period))->isChecked());
        QCOMPARE(child<QSpinBox>(calculator, "m_spinBoxDailyTime")->value(), 8);
        QCOMPARE(calculator->currentIndex(), tabIndex);
        QCOMPARE(groupNames(page.get()), (QStringList{"Gate(1)", "Lobby(2)", "Car park(3)", "Old DVR(4)"}));
        QCOMPARE(cardCount(page->getDeviceAddPage()), 4);
        // The capacity page shows its normal page rather than any other.
        QVERIFY(page->getCapacityCalculation()->isNormalPageShown());

        // The figures follow the inputs as shown.
        const engine::Plan& shown = page->planDocument()->plan();
        QCOMPARE(CalculatorText::diskSpace(shown.calculator),
                 gigabytes ? QStringLiteral("20 GB") : QStringLiteral("20 TB"));
        QCOMPARE(shown.calculator.timeHoursPerDay, 12);
        QCOMPARE(shown.calculator.archiveHoursPerDay, 8);
        QCOMPARE(child<QLabel>(calculator, "m_labelRecorders")->text(),
                 QString::number(page->planDocument()->figures().storage.recorders));

        // New groups continue the numbering.
        addGroup(page.get(), QStringLiteral("Gate"), 1);
        QCOMPARE(groupNames(page.get()).last(), QStringLiteral("Gate(5)"));
        QCOMPARE(page->windowTitle(), QStringLiteral("site%1* — Velomar").arg(tabIndex));
    }

    void openingKeepsTheRatesThePlanBrings()
    {
        // A plan of the other standard with a recommended rate that is not
        // what the tables recommend today: opening must not re-target it.
        engine::Plan plan = otherPlan();
        plan.standard = engine::FrameStandard::Ntsc;
        plan.groups[0].frameRate = QStringLiteral("30");
        // A rate that is not typed, set to 1234 kbps, which the tables would not give. Opening
        // must keep it rather than recompute it.
        plan.groups[0].bitrateKbps = 1234;
        plan.groups[0].bitrateTyped = false;
        QVERIFY(engine::savePlanFile(path("ntsc.velomar"), plan));

        auto page = buildLikeStartUp();
        QVERIFY(page->getDeviceEditor()->isPal());
        // Something planned already, which the switch would re-target.
        addGroup(page.get(), QStringLiteral("Gate"), 4);
        // Counts re-target signals from the editor; opening a plan of the other standard must emit
        // none.
        QSignalSpy retargets(page->getDeviceEditor(), &DeviceEditor::signalCurrentFrameStandard);
        DialogAnswers answers;
        // The added group makes the plan changed, so opening asks once and Don't Save lets it go
        // on.
        answers.fallback = kDontSave;
        answers.install();
        QVERIFY(page->openPlanFile(path("ntsc.velomar")));
        QCOMPARE(retargets.count(), 0);
        QCOMPARE(page->currentPlan(), plan);
        QVERIFY(!page->getDeviceEditor()->isPal());
        // Its details travel along unchanged when it is saved again.
        QVERIFY(page->savePlan());
        QCOMPARE(engine::readPlanFile(path("ntsc.velomar")).plan.details, plan.details);

        // The switch still re-targets when the user turns it.
        switchStandard(page.get(), false);
        QCOMPARE(page->currentPlan().groups.at(0).frameRate, QStringLiteral("25"));
        QVERIFY(page->planSession()->isModified());
    }

    // Every change the window makes to the groups is a step of its plan
    // document's undo stack: an add, a camera list (one step), the PAL/NTSC
    // switch (the switch follows undo and redo); another plan starts an
    // empty history.
    void groupEditsAreStepsToUndo()
    {
        // A list with only names and counts. Its two rows become the second and third groups, in
        // one undo step.
        QVERIFY(writeFile(path("two.csv"), "name,count\nDock,2\nYard,3\n"));
        auto page = buildLikeStartUp();
        PlanDocument* document = page->planDocument();
        QUndoStack* undo = document->undoStack();
        addGroup(page.get(), QStringLiteral("Gate"), 4);
        QCOMPARE(undo->count(), 1);
        QCOMPARE(undo->undoText(), QStringLiteral("Add \u201CGate\u201D"));

        QVERIFY(page->importCameraListFile(path("two.csv")));
        QCOMPARE(groupNames(page.get()), (QStringList{"Gate(1)", "Dock(2)", "Yard(3)"}));
        QCOMPARE(undo->count(), 2);
        QCOMPARE(undo->undoText(), QStringLiteral("Import Camera List"));

        // The rate as text before the switch, so that after undo it can be compared without
        // rounding differences in the number.
        const QString palRate = QString::number(document->group(0).bitrateKbps);
        switchStandard(page.get(), true);
        QCOMPARE(document->plan().standard, engine::FrameStandard::Ntsc);
        QCOMPARE(document->group(0).frameRate, QStringLiteral("30"));
        QCOMPARE(undo->count(), 3);
        // Undoing the switch restores the standard, the editor's switch, the rate and the bitrate
        // together.
        undo->undo();
        QVERIFY(page->getDeviceEditor()->isPal());
        QCOMPARE(document->group(0).frameRate, QStringLiteral("25"));
        QCOMPARE(QString::number(document->group(0).bitrateKbps), palRate);
        QCOMPARE(page->currentPlan().standard, engine::FrameStandard::Pal);
        // Redo turns the switch back to NTSC, and the next undo returns it to PAL, leaving the
        // import as the top step.
        undo->redo();
        QVERIFY(!page->getDeviceEditor()->isPal());
        undo->undo();

        undo->undo();
        QCOMPARE(groupNames(page.get()), QStringList{"Gate(1)"});
        QCOMPARE(cardCount(page->getDeviceAddPage()), 1);
        // The calculator follows: one group of four channels.
        QCOMPARE(document->figures().totals.channelCount, 4);

        DialogAnswers answers;
        answers.fallback = kDontSave;
        answers.install();
        // A new plan empties the undo history and removes every card.
        trigger(page.get(), "actionNewPlan");
        QCOMPARE(undo->count(), 0);
        QCOMPARE(cardCount(page->getDeviceAddPage()), 0);
    }

    // Group 2 of three changed in place through the form, undone, redone,
    // and saved: the file holds the plan as the window shows it.
    void aGroupIsEditedInPlaceUndoneAndSaved()
    {
        auto page = buildLikeStartUp();
        PlanDocument* document = page->planDocument();
        addGroup(page.get(), QStringLiteral("Gate"), 4);
        addGroup(page.get(), QStringLiteral("Lobby"), 2);
        addGroup(page.get(), QStringLiteral("Yard"), 8);
        const engine::PlanGroup before = document->group(1);

        DeviceListView* view = page->getDeviceAddPage()->listView();
        // Clicks 30 pixels in from the left edge of row 1's card, at half its height, which opens
        // that card for editing.
        const QRect card = view->visualRect(view->model()->index(1, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(card.left() + 30, card.center().y()));
        const DeviceEditor* editor = page->getDeviceEditor();
        QVERIFY(editor->isEditing());
        QCOMPARE(editor->editingRow(), 1);
        // While editing, the form's heading changes and its fields hold the card's values.
        QCOMPARE(child<QLabel>(page.get(), "m_label_AddDevice")->text(), QStringLiteral("Edit Device"));
        QCOMPARE(child<QLineEdit>(page.get(), "m_lineEditChannelName")->text(), QStringLiteral("Lobby"));
        QCOMPARE(page->getDeviceAddPage()->editingRow(), 1);

        typeInto(child<QLineEdit>(page.get(), "m_lineEditChannelCounts"), QStringLiteral("6"));
        // Each section is opened with its button before its fields are changed.
        click(child<QToolButton>(page.get(), "m_btnRecordingSection"));
        child<QComboBox>(page.get(), "m_comboRecordingMode")->setCurrentIndex(1);
        child<QSpinBox>(page.get(), "m_spinEventShare")->setValue(40);
        click(child<QToolButton>(page.get(), "m_btnPowerSection"));
        // "Class 4 (30 W)" is stored as PoE class 4. The typed 11.5 becomes the group's watts.
        child<QComboBox>(page.get(), "m_comboPoeClass")->setCurrentText(QStringLiteral("Class 4 (30 W)"));
        typeInto(child<QLineEdit>(page.get(), "m_lineEditPoeWatts"), QStringLiteral("11.5"));
        // The add button, in edit mode, updates row 1 in place: the count of groups stays 3.
        click(child<QPushButton>(page.get(), "m_btnAddDevice"));

        QVERIFY(!editor->isEditing());
        QCOMPARE(document->groupCount(), 3);
        // Expected equals the old group with only the changed fields set. Any other field that
        // changed would fail the comparison.
        engine::PlanGroup updated = before;
        updated.count = 6;
        updated.recording.mode = engine::RecordingMode::Event;
        updated.recording.eventSharePercent = 40;
        updated.poeClass = 4;
        updated.poeWatts = 11.5;
        QCOMPARE(document->group(1), updated);
        QCOMPARE(page->undoAction()->text(), QStringLiteral("Undo Update \u201CLobby\u201D"));

        page->undoAction()->trigger();
        QCOMPARE(document->group(1), before);
        QCOMPARE(page->redoAction()->text(), QStringLiteral("Redo Update \u201CLobby\u201D"));
        page->redoAction()->trigger();
        QCOMPARE(document->group(1), updated);

        FileAnswers files;
        files.save = path(QStringLiteral("edited.velomar"));
        files.install();
        // A plan without a name, so the save goes through the dialog, and the given name already
        // carries its suffix.
        trigger(page.get(), "actionSavePlan");
        const engine::PlanReadResult saved = engine::readPlanFile(files.save);
        QVERIFY2(!saved.error.isError(), qPrintable(saved.error.toString()));
        QCOMPARE(saved.plan, document->plan());
        QCOMPARE(saved.plan.groups.at(1), updated);
        QCOMPARE(groupNames(page.get()), (QStringList{"Gate(1)", "Lobby(2)", "Yard(3)"}));
    }

    // A question of the window's own is open: Ctrl+Z leaves the plan alone.
    void undoWaitsForAnOpenQuestion()
    {
        auto page = buildLikeStartUp();
        addGroup(page.get(), QStringLiteral("Gate"), 4);
        PlanDocument* document = page->planDocument();
        bool undoneUnder = false;
        DialogAnswers answers;
        answers.fallback = kCancel;
        // Triggers Undo while the question is up and records whether the group went. The fallback
        // then cancels the question.
        answers.inspect = [&](QDialog*) {
            page->undoAction()->trigger();
            undoneUnder = document->groupCount() == 0;
        };
        answers.install();
        trigger(page.get(), "actionNewPlan");
        // The question asked once, and neither during nor after it did the undo remove the group.
        QCOMPARE(answers.asked.size(), 1);
        QVERIFY(!undoneUnder);
        QCOMPARE(document->groupCount(), 1);
    }

    void cameraListExportReadsBackAsThePlansGroups()
    {
        auto page = buildLikeStartUp();
        addGroup(page.get(), QStringLiteral("Gate"), 4);
        // A name with a comma, to see that it comes back whole from the list.
        addGroup(page.get(), QStringLiteral("Lobby, east"), 2, QStringLiteral("3000"));

        FileAnswers files;
        // Given without a suffix: the list is written as "export.csv".
        files.save = path("export");
        files.install();
        DialogAnswers answers;
        answers.install();
        trigger(page.get(), "actionExportCameraList");
        QCOMPARE(files.captions, QStringList{"Export Camera List"});
        const engine::CameraListResult read =
            engine::readCameraListFile(path("export.csv"), *m_catalogue, engine::FrameStandard::Pal, 0);
        QVERIFY2(!read.error.isError(), qPrintable(read.error.toString()));
        QCOMPARE(read.groups, page->currentPlan().groups);
        // Exporting changes nothing in the plan.
        QVERIFY(answers.asked.isEmpty());
        // Exporting leaves the plan marked as changed and asks nothing.
        QCOMPARE(page->windowTitle(), QStringLiteral("Untitled* — Velomar"));

        // The same name again: the file dialog never saw "export.csv", so
        // the window asks before it replaces it.
        const QByteArray first = readFile(path("export.csv"));
        addGroup(page.get(), QStringLiteral("Yard"), 1);
        // Declined: the file keeps its bytes. Accepted: it is rewritten and holds the new group.
        answers.fallback = QDialog::Rejected;
        trigger(page.get(), "actionExportCameraList");
        QCOMPARE(answers.asked, QStringList{"ReplaceDialog: Replace File: “export.csv” already exists. Replace it?"});
        QCOMPARE(readFile(path("export.csv")), first);
        answers.fallback = QDialog::Accepted;
        trigger(page.get(), "actionExportCameraList");
        QVERIFY(readFile(path("export.csv")).contains("Yard"));
    }

    // The user's own recorders come in from the menu: a faulty list is
    // refused with its file and line and changes nothing; a good one joins
    // the catalogue and the plan's figures follow at once, with no step to
    // undo; exporting writes the user's models back out.
    void equipmentImportAndExport()
    {
        const QString userFile = engine::userEquipmentFile();
        // The user's own catalogue starts empty and is reloaded, so the plan's model is unknown at
        // first. The end of the test restores this state.
        QFile::remove(userFile);
        engine::reloadInstalledEquipment();
        auto page = buildLikeStartUp();
        PlanDocument* document = page->planDocument();
        engine::Plan plan = otherPlan();
        plan.storage.configured = true;
        plan.storage.recorderChoice = engine::RecorderChoice::Model;
        plan.storage.recorderModel = QStringLiteral("Depot NVR 24");
        // Loaded without an undo step, with a recorder model the catalogue does not know.
        document->resetPlan(plan);
        QCOMPARE(document->figures().storage.problemKind, engine::StorageProblem::UnknownModel);

        const QByteArray header = "kind,model,channels,incoming_mbps,bays,max_disk_tb,raid,poe_ports,poe_budget_w,"
                                  "poe_class_max,uplink_gbps,disk_tb\n";
        // The error sits on the file's third line, counting the header as the first, and the
        // message must name it as "bad.csv:3". Nothing from the file is kept: the user file is not
        // created.
        QVERIFY(writeFile(path("bad.csv"), header + "recorder,Depot NVR 24,24,200,4,16,none;5,0,0,,,\n"
                                                    "recorder,Depot NVR 48,48,400,8,16,none;7,0,0,,,\n"));
        QVERIFY(writeFile(path("good.csv"), header + "recorder,Depot NVR 24,24,200,4,16,none;1;5,0,0,,,\n"));
        FileAnswers files;
        files.open = path("bad.csv");
        files.install();
        DialogAnswers answers;
        answers.install();
        trigger(page.get(), "actionImportEquipment");
        QCOMPARE(files.captions, QStringList{"Import Equipment"});
        QCOMPARE(answers.asked.size(), 1);
        QVERIFY2(answers.asked.first().contains("The equipment list could not be imported."),
                 qPrintable(answers.asked.first()));
        QVERIFY2(answers.asked.first().contains("bad.csv:3"), qPrintable(answers.asked.first()));
        QVERIFY(!QFile::exists(userFile));
        QCOMPARE(document->figures().storage.problemKind, engine::StorageProblem::UnknownModel);

        // A good import adds no undo step, yet the figures change at once.
        const int steps = document->undoStack()->count();
        files.open = path("good.csv");
        trigger(page.get(), "actionImportEquipment");
        QCOMPARE(answers.asked.size(), 2);
        QVERIFY2(answers.asked.last().contains("1 model added to your equipment catalogue."),
                 qPrintable(answers.asked.last()));
        QVERIFY(QFile::exists(userFile));
        QVERIFY(document->figures().storage.valid);
        QCOMPARE(document->figures().recorders.model, QString("Depot NVR 24"));
        QCOMPARE(document->figures().recorders.channelLimit, 24);
        QCOMPARE(document->undoStack()->count(), steps);
        // The storage tab offers the model among the catalogue's.
        auto* choice = page->findChild<QComboBox*>(QStringLiteral("m_comboRecorderModel"));
        // Index above 0: the model is offered, but not as the first entry.
        if (choice)
            QVERIFY(choice->findText(QStringLiteral("Depot NVR 24")) > 0);

        // "mine" is written as "mine.csv" and read back with exactly the one model. A successful
        // export asks nothing.
        files.save = path("mine");
        trigger(page.get(), "actionExportEquipment");
        const engine::EquipmentReadResult mine = engine::readEquipmentFile(path("mine.csv"));
        QVERIFY2(!mine.error.isError(), qPrintable(mine.error.toString()));
        QCOMPARE(mine.equipment.recorders.size(), 1);
        QCOMPARE(mine.equipment.recorders.first().model, QString("Depot NVR 24"));
        QCOMPARE(answers.asked.size(), 2);

        // A folder that is not there: said so, never reported as done.
        files.save = path("missing/mine.csv");
        trigger(page.get(), "actionExportEquipment");
        QCOMPARE(answers.asked.size(), 3);
        QVERIFY2(answers.asked.last().contains("The equipment list was not exported."),
                 qPrintable(answers.asked.last()));
        QVERIFY(!QFile::exists(path("missing/mine.csv")));

        QFile::remove(userFile);
        engine::reloadInstalledEquipment();
    }

    // ------------------------------------------------------------ unsaved changes

    void unsavedChangesAreAskedAbout_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("nameChosen");
        QTest::addColumn<bool>("goesOn");
        // Twelve rows. Cancel, and Save with the name dialog cancelled, both stop the command.
        // Save and Don't Save let it go on.
        for (const char* command : {"new", "open", "close"}) {
            QTest::addRow("%s, save", command) << command << kSave << true << true;
            QTest::addRow("%s, don't save", command) << command << kDontSave << true << true;
            QTest::addRow("%s, cancel", command) << command << kCancel << true << false;
            QTest::addRow("%s, save but no name given", command) << command << kSave << false << false;
        }
    }

    void unsavedChangesAreAskedAbout()
    {
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(bool, nameChosen);
        QFETCH(bool, goesOn);

        QVERIFY(engine::savePlanFile(path("other.velomar"), otherPlan()));
        // One target per row, removed first, so its existence afterwards shows that this row
        // saved.
        const QString target = path(QStringLiteral("guard-%1.velomar").arg(QTest::currentDataTag()));
        QFile::remove(target);

        auto page = buildLikeStartUp();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        addGroup(page.get(), QStringLiteral("Gate"), 4);
        const engine::Plan changed = page->currentPlan();

        FileAnswers files;
        files.save = nameChosen ? target : QString();
        files.open = path("other.velomar");
        files.install();
        DialogAnswers answers;
        // One reply for the one expected question. The fallback Rejected would cancel any other
        // dialog, which `asked` would then show.
        answers.replies = {answer};
        answers.inspect = [&page](QDialog* dialog) {
            auto* question = qobject_cast<zodiz::ChoiceDialog*>(dialog);
            QVERIFY(question);
            QCOMPARE(question->confirmButton()->text(), QStringLiteral("Save"));
            QCOMPARE(question->alternativeButton()->text(), QStringLiteral("Don't Save"));
            QCOMPARE(question->cancelButton()->text(), QStringLiteral("Cancel"));
            for (QWidget* button : {static_cast<QWidget*>(question->confirmButton()),
                                    static_cast<QWidget*>(question->alternativeButton()),
                                    static_cast<QWidget*>(question->cancelButton())})
                QVERIFY(button->isVisibleTo(question));
            // The question is centred on the window, and the window is covered while it is up.
            QCOMPARE(question->pos(), VelomarMainPage::centredPosition(page->geometry(), question->size()));
            QVERIFY(page->isCovered());
        };
        answers.install();

        if (command == QLatin1String("new"))
            trigger(page.get(), "actionNewPlan");
        else if (command == QLatin1String("open"))
            trigger(page.get(), "actionOpenPlan");
        else
            page->close();

        // One question, in place of the exit confirmation when closing.
        const QString doing = command == QLatin1String("new")    ? QStringLiteral("starting a new plan")
                              : command == QLatin1String("open") ? QStringLiteral("opening another plan")
                                                                 : QStringLiteral("closing");
        QCOMPARE(answers.asked, QStringList{QStringLiteral("UnsavedChangesDialog: Unsaved Changes: Save the changes "
                                                           "to “Untitled” before %1?")
                                                .arg(doing)});
        // The cover goes once the question is answered, whatever the answer.
        QVERIFY(!page->isCovered());

        // A file appears only for Save with a name given, and then it holds the plan as changed.
        const bool saved = answer == kSave && nameChosen;
        QCOMPARE(QFileInfo::exists(target), saved);
        if (saved)
            QCOMPARE(engine::readPlanFile(target).plan, changed);

        if (!goesOn) {
            QVERIFY(page->isVisible());
            QCOMPARE(page->currentPlan(), changed);
            QVERIFY(page->planSession()->isModified());
            QCOMPARE(page->windowTitle(), QStringLiteral("Untitled* — Velomar"));
            return;
        }
        if (command == QLatin1String("close")) {
            QVERIFY(!page->isVisible());
        } else if (command == QLatin1String("new")) {
            QCOMPARE(groupNames(page.get()), QStringList());
            QCOMPARE(page->windowTitle(), QStringLiteral("Untitled — Velomar"));
        } else {
            QCOMPARE(groupNames(page.get()), QStringList{"Other(1)"});
            // The title takes the opened file's base name, "other".
            QCOMPARE(page->windowTitle(), QStringLiteral("other — Velomar"));
        }
    }

    void changesUndoneNeedNoQuestion()
    {
        QVERIFY(engine::savePlanFile(path("undone.velomar"), otherPlan()));
        auto page = buildLikeStartUp();
        QVERIFY(page->openPlanFile(path("undone.velomar")));
        auto* calculator = page->getDataCalculatorPage();
        auto* disk = child<QLineEdit>(calculator, "m_lineEditGT");
        // Typing 40 marks the plan changed. Typing back 4 returns to what the file holds, so
        // nothing counts as changed any more.
        typeInto(disk, QStringLiteral("40"));
        QVERIFY(page->planSession()->isModified());
        QCOMPARE(page->windowTitle(), QStringLiteral("undone* — Velomar"));
        typeInto(disk, QStringLiteral("4"));
        // Looking at another tab is no change either.
        click(child<QPushButton>(calculator, "calDiskBtn"));
        DialogAnswers answers;
        answers.fallback = QDialog::Rejected;
        answers.install();
        // Nothing changed, so closing asks only the exit question, and declining it keeps the
        // window. No recovery copy was left.
        page->close();
        // Back where it started: the plain exit question, declined.
        QCOMPARE(answers.asked, QStringList{": Exit: Exit Velomar?"});
        QVERIFY(page->isVisible());
        QCOMPARE(page->windowTitle(), QStringLiteral("undone — Velomar"));
        QVERIFY(!QFile::exists(PlanSession::recoveryFilePath()));
    }

    // Undo back to the saved plan: no mark, no question, no recovery copy;
    // redo makes it a change again.
    void undoingToTheSavedPlanLeavesNothingToSave()
    {
        QVERIFY(engine::savePlanFile(path("undo.velomar"), otherPlan()));
        auto page = buildLikeStartUp();
        QVERIFY(page->openPlanFile(path("undo.velomar")));
        page->planDocument()->removeGroups({0});
        // settle() brings the title and the recovery copy up to date at once, instead of waiting
        // as the QTRY checks elsewhere do.
        page->planSession()->settle();
        QCOMPARE(page->windowTitle(), QStringLiteral("undo* — Velomar"));
        QVERIFY(QFile::exists(PlanSession::recoveryFilePath()));

        page->undoAction()->trigger();
        page->planSession()->settle();
        QVERIFY(!page->planSession()->isModified());
        QCOMPARE(page->windowTitle(), QStringLiteral("undo — Velomar"));
        QVERIFY(!QFile::exists(PlanSession::recoveryFilePath()));

        page->redoAction()->trigger();
        page->planSession()->settle();
        QVERIFY(page->planSession()->isModified());
        // otherPlan has one group, so after redoing the removal the plan holds none.
        QCOMPARE(page->currentPlan().groups.size(), otherPlan().groups.size() - 1);
    }

    // ------------------------------------------------------------ recent plans

    void recentPlansKeepTheLastEightThatExist()
    {
        const QString folder = path("recent");
        QVERIFY(QDir().mkpath(folder));
        auto page = buildLikeStartUp();
        addGroup(page.get(), QStringLiteral("Gate"), 4);

        FileAnswers files;
        // Ten saves of p1 to p10. The list keeps the eight most recent, newest first: 10 down to
        // 3.
        for (int i = 1; i <= 10; ++i)
            files.saves << QDir(folder).filePath(QStringLiteral("p%1.velomar").arg(i));
        files.install();
        DialogAnswers answers;
        answers.install();
        for (int i = 1; i <= 10; ++i)
            trigger(page.get(), "actionSavePlanAs");
        // Each save starts in the folder last used, under the plan's name.
        QCOMPARE(files.folders.last(), QDir(folder).filePath("p9.velomar"));

        auto expected = [&folder](std::initializer_list<int> numbers) {
            QStringList paths;
            for (const int i : numbers)
                paths << QDir(folder).filePath(QStringLiteral("p%1.velomar").arg(i));
            return paths;
        };
        QCOMPARE(page->planSession()->recentPlans(), expected({10, 9, 8, 7, 6, 5, 4, 3}));

        // A plan deleted meanwhile is not offered.
        QVERIFY(QFile::remove(QDir(folder).filePath("p9.velomar")));
        // Emitting aboutToShow refills the entries without showing the menu. The deleted p9 is
        // left out, leaving seven entries.
        emit page->recentPlansMenu()->aboutToShow();
        QStringList texts;
        for (QAction* action : page->recentPlansMenu()->actions())
            texts << action->text();
        QCOMPARE(texts, (QStringList{"&1  p10.velomar", "&2  p8.velomar", "&3  p7.velomar", "&4  p6.velomar",
                                     "&5  p5.velomar", "&6  p4.velomar", "&7  p3.velomar"}));

        // Opened from the menu, a plan goes to the front.
        page->recentPlansMenu()->actions().at(4)->trigger();
        QCOMPARE(page->windowTitle(), QStringLiteral("p5 — Velomar"));
        QCOMPARE(page->planSession()->recentPlans(), expected({5, 10, 8, 7, 6, 4, 3}));

        // One that disappears after the menu was filled is reported and
        // dropped; the plan shown stays.
        emit page->recentPlansMenu()->aboutToShow();
        QVERIFY(QFile::remove(QDir(folder).filePath("p4.velomar")));
        page->recentPlansMenu()->actions().at(5)->trigger();
        QCOMPARE(answers.asked.size(), 1);
        QVERIFY2(answers.asked.first().startsWith("Hint: Open Plan: The plan could not be opened."),
                 qPrintable(answers.asked.first()));
        QCOMPARE(page->windowTitle(), QStringLiteral("p5 — Velomar"));

        // The list and the folder belong to the user, not to the window.
        auto next = buildLikeStartUp();
        QCOMPARE(next->planSession()->recentPlans(), expected({5, 10, 8, 7, 6, 3}));
        QCOMPARE(next->planSession()->lastFolder(), folder);
    }

    // ------------------------------------------------------------ drops

    void droppedFilesOpenOrImport_data()
    {
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QString>("title");
        QTest::newRow("a plan opens") << QStringList{"other.velomar"} << true << QStringList{"Other(1)"}
                                      << "other — Velomar";
        // A camera list adds its groups after the existing Gate and leaves the plan without a
        // name.
        QTest::newRow("a camera list is added")
            << QStringList{"cameras.csv"} << true << QStringList{"Gate(1)", "Car park(2)", "Old DVR(3)"}
            << "Untitled* — Velomar";
        // Files are handled in drop order: the plan opens first, then the list is added into it,
        // marking it changed.
        QTest::newRow("a plan, then a camera list into it")
            << QStringList{"other.velomar", "cameras.csv"} << true
            << QStringList{"Other(1)", "Car park(2)", "Old DVR(3)"} << "other* — Velomar";
        QTest::newRow("suffixes in capitals") << QStringList{"CAMERAS.CSV"} << true
                                              << QStringList{"Gate(1)", "Car park(2)", "Old DVR(3)"}
                                              << "Untitled* — Velomar";
        // A text file is refused when the drag enters, so no drop is sent.
        QTest::newRow("other files are refused") << QStringList{"notes.txt"} << false << QStringList{"Gate(1)"}
                                                 << "Untitled* — Velomar";
    }

    void droppedFilesOpenOrImport()
    {
        QFETCH(QStringList, dropped);
        QFETCH(bool, accepted);
        QVERIFY(engine::savePlanFile(path("other.velomar"), otherPlan()));
        QVERIFY(writeFile(path("cameras.csv"), kCameraList));
        QVERIFY(writeFile(path("CAMERAS.CSV"), kCameraList));
        QVERIFY(writeFile(path("notes.txt"), "notes"));

        auto page = buildLikeStartUp();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        addGroup(page.get(), QStringLiteral("Gate"), 4);
        DialogAnswers answers;
        // Only a dropped plan asks, and Don't Save lets it open over the changes.
        answers.fallback = kDontSave;
        answers.install();

        QMimeData data;
        QList<QUrl> urls;
        for (const QString& name : dropped)
            urls << QUrl::fromLocalFile(path(name));
        data.setUrls(urls);
        const QPoint at = page->rect().center();
        // Whether the drag enter is accepted decides the row. The drop follows only then.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(page.get(), &enter);
        QCOMPARE(enter.isAccepted(), accepted);
        if (accepted) {
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(page.get(), &drop);
            QVERIFY(drop.isAccepted());
        }
        QFETCH(QStringList, groups);
        // The result may come after the event returns, so QTRY waits for it.
        QTRY_COMPARE(groupNames(page.get()), groups);
        QTEST(page->windowTitle(), "title");
        // Opening a plan over the changed one asked first; an import did not.
        QCOMPARE(answers.asked.size(), dropped.contains("other.velomar") ? 1 : 0);
    }

    // ------------------------------------------------------------ bad files

    void badFilesLeaveThePlanAsItWas_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("lead");

        // The bad rows start from good bytes of otherPlan. One raises the format version by one;
        // another turns the count from 3 into -3, matching the writer's spacing of "\"count\": 3".
        const QByteArray good = engine::writePlan(otherPlan());
        QJsonObject newer = QJsonDocument::fromJson(good).object();
        newer.insert(QStringLiteral("format_version"), engine::kPlanFormatVersion + 1);
        QByteArray badCount = good;
        badCount.replace("\"count\": 3", "\"count\": -3");

        const QString plan = QStringLiteral("The plan could not be opened.");
        const QString list = QStringLiteral("The camera list could not be imported.");
        QTest::newRow("not JSON") << "broken.velomar" << QByteArray("{\"format\": velomar") << plan;
        // The first half of the good bytes.
        QTest::newRow("cut short") << "truncated.velomar" << good.left(good.size() / 2) << plan;
        QTest::newRow("a newer format") << "newer.velomar" << QJsonDocument(newer).toJson() << plan;
        QTest::newRow("a value out of range") << "count.velomar" << badCount << plan;
        QTest::newRow("empty") << "empty.velomar" << QByteArray() << plan;
        // These two rows need no content: the test makes a folder in place of the file, or nothing
        // at all.
        QTest::newRow("a folder") << "folder.velomar" << QByteArray() << plan;
        QTest::newRow("missing") << "missing.velomar" << QByteArray() << plan;
        QTest::newRow("a camera list with an unknown encoding")
            << "encoding.csv"
            << QByteArray("name,count,encoding,resolution,fps\nGate,4,H.264,1080P,25\nYard,2,MPEG-9,1080P,25\n")
            << list;
        QTest::newRow("a camera list without a count")
            << "nocount.csv" << QByteArray("name,encoding\nGate,H.264\n") << list;
        // A list of headers only has its own lead rather than the import failure.
        QTest::newRow("a camera list of headers only")
            << "headers.csv" << QByteArray("name,count,encoding,resolution,fps\n")
            << QStringLiteral("The camera list holds no channel groups.");
    }

    void badFilesLeaveThePlanAsItWas()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, lead);
        const QString file = path(name);
        if (name == QLatin1String("folder.velomar"))
            QVERIFY(QDir().mkpath(file));
        else if (name != QLatin1String("missing.velomar"))
            QVERIFY(writeFile(file, content));
        // The suffix decides whether the file goes to Import Camera List or to Open Plan.
        const bool cameraList = name.endsWith(QLatin1String(".csv"));

        auto page = buildLikeStartUp();
        addGroup(page.get(), QStringLiteral("Gate"), 4);
        // A calculator change as well, so that the plan compared afterwards holds more than
        // groups.
        typeInto(child<QLineEdit>(page.get(), "m_lineEditGT"), QStringLiteral("20"));
        const engine::Plan before = page->currentPlan();
        const QString title = page->windowTitle();

        FileAnswers files;
        files.open = file;
        files.install();
        DialogAnswers answers;
        answers.fallback = kDontSave;
        answers.install();
        trigger(page.get(), cameraList ? "actionImportCameraList" : "actionOpenPlan");

        // One message, nothing asked about the changes, which stay.
        QCOMPARE(answers.asked.size(), 1);
        const QString message = answers.asked.first();
        // The message reads "Hint: " and the dialog's title, then the lead.
        QVERIFY2(message.startsWith(QStringLiteral("Hint: %1: %2")
                                        .arg(cameraList ? QStringLiteral("Import Camera List")
                                                        : QStringLiteral("Open Plan"),
                                             lead)),
                 qPrintable(message));
        // The reader's own words: the file, where and what.
        const engine::ReadError error = cameraList
            ? engine::readCameraListFile(file, *m_catalogue, engine::FrameStandard::Pal, 0).error
            : engine::readPlanFile(file).error;
        // The message ends with the reader's own error text, which starts with the file path. A
        // list of headers only may read without an error, and then only the lead is checked.
        if (error.isError()) {
            QVERIFY2(message.endsWith(error.toString()), qPrintable(message + "\n" + error.toString()));
            QVERIFY(error.toString().startsWith(file));
        }
        QCOMPARE(page->currentPlan(), before);
        QCOMPARE(page->windowTitle(), title);
        QVERIFY(page->planSession()->isModified());
        // The plan stays changed and without a path, whatever went wrong.
        QVERIFY(page->planSession()->path().isEmpty());
        QVERIFY(!page->isCovered());
    }

    void planMessagesUseTheProgramsDialog()
    {
        auto page = buildLikeStartUp();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        bool seen = false;
        zodiz::DialogRunner::setExecHandler([&](QDialog* dialog) {
            seen = true;
            auto* base = qobject_cast<zodiz::BaseDialog*>(dialog);
            // The checks run inside a lambda, so that a failed QVERIFY returns from it alone. The
            // handler still returns its int and the dialog still closes.
            [&] {
                QVERIFY(base);
                QCOMPARE(base->objectName(), QStringLiteral("Hint"));
                QVERIFY(base->confirmButton()->isVisibleTo(base));
                QVERIFY(!base->cancelButton()->isVisibleTo(base));
                QVERIFY(page->isCovered());
                // A long path can wrap instead of running off the dialog.
                QVERIFY(base->defaultTextLabel()->wordWrap());
                // Zero-width spaces in the path give the label places to wrap. dialogText strips
                // them again.
                QVERIFY(base->defaultTextLabel()->text().contains(QChar(0x200B)));
            }();
            return int(QDialog::Accepted);
        });
        QVERIFY(!page->openPlanFile(path("no/such/folder/plan.velomar")));
        QVERIFY(seen);
        QVERIFY(!page->isCovered());
    }

    // ------------------------------------------------------------ recovery

    void recoveryCopyFollowsTheChanges()
    {
        const QString copy = PlanSession::recoveryFilePath();
        auto page = buildLikeStartUp();
        QVERIFY(!QFile::exists(copy));

        // Written once the changes pause, with the plan as shown.
        addGroup(page.get(), QStringLiteral("Gate"), 4);
        addGroup(page.get(), QStringLiteral("Yard"), 2);
        // The copy is written once changes pause, so QTRY waits for it.
        QTRY_VERIFY(QFile::exists(copy));
        QCOMPARE(engine::readPlanFile(copy).plan, page->currentPlan());
        typeInto(child<QLineEdit>(page.get(), "m_lineEditGT"), QStringLiteral("12"));
        // A calculator field reaches the copy as well as group edits.
        QTRY_COMPARE(engine::readPlanFile(copy).plan.calculator.diskSize, 12);

        // Saving ends it.
        FileAnswers files;
        files.save = path("recovered.velomar");
        files.install();
        // A save removes both the copy and the file naming its origin.
        QVERIFY(page->savePlan());
        QVERIFY(!QFile::exists(copy));
        QVERIFY(!QFile::exists(PlanSession::recoveryOriginPath()));

        // A change after saving starts it again; the copy knows the file.
        addGroup(page.get(), QStringLiteral("Lobby"), 1);
        QTRY_VERIFY(QFile::exists(copy));
        // The copy records the file the plan came from.
        QCOMPARE(PlanSession::readRecovery().origin, path("recovered.velomar"));

        // A clean end of the window ends it too.
        page.reset();
        QVERIFY(!QFile::exists(copy));
    }

    void recoveryIsOfferedOnTheNextStart_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<bool>("restore");
        QTest::newRow("untitled plan, restored") << false << true;
        QTest::newRow("untitled plan, discarded") << false << false;
        QTest::newRow("saved plan, restored") << true << true;
        QTest::newRow("saved plan, discarded") << true << false;
    }

    void recoveryIsOfferedOnTheNextStart()
    {
        QFETCH(bool, fromFile);
        QFETCH(bool, restore);
        // One plan file per row, with spaces in the tag turned to dashes. For example, "saved
        // plan, restored" gives "site-saved-plan,-restored.velomar", shown as
        // "site-saved-plan,-restored".
        const QString site = path(QStringLiteral("site-%1.velomar").arg(QTest::currentDataTag()).replace(' ', '-'));
        const QString name = fromFile ? QFileInfo(site).completeBaseName() : QStringLiteral("Untitled");

        // The session that crashes: its copy stays behind, as a crash leaves
        // it (a clean end would remove it).
        engine::Plan lost;
        QByteArray copy, origin;
        {
            auto page = buildLikeStartUp();
            addGroup(page.get(), QStringLiteral("Gate"), 4);
            if (fromFile) {
                FileAnswers files;
                files.save = site;
                files.install();
                QVERIFY(page->savePlan());
            }
            addGroup(page.get(), QStringLiteral("Lobby"), 2, QStringLiteral("3000"));
            lost = page->currentPlan();
            QTRY_VERIFY(QFile::exists(PlanSession::recoveryFilePath()));
            copy = readFile(PlanSession::recoveryFilePath());
            origin = readFile(PlanSession::recoveryOriginPath());
        }
        QVERIFY(writeFile(PlanSession::recoveryFilePath(), copy));
        QVERIFY(writeFile(PlanSession::recoveryOriginPath(), origin));

        // The next start.
        auto page = buildLikeStartUp();
        DialogAnswers answers;
        answers.fallback = restore ? QDialog::Accepted : QDialog::Rejected;
        answers.inspect = [](QDialog* dialog) {
            auto* tip = qobject_cast<NM_Velomar::TipDialog*>(dialog);
            QVERIFY(tip);
            QCOMPARE(tip->confirmButton()->text(), QStringLiteral("Restore"));
            QCOMPARE(tip->cancelButton()->text(), QStringLiteral("Discard"));
        };
        answers.install();
        // Starting with no files offers the copy once, naming the plan and its two groups.
        page->startSession(QStringList());
        QCOMPARE(answers.asked,
                 QStringList{QStringLiteral("RecoveryDialog: Restore Plan: Velomar was not closed properly last "
                                            "time. Restore the unsaved changes to “%1”?\nChannel groups: 2")
                                 .arg(name)});

        // Discarding removes both files and leaves an empty, untitled plan.
        if (!restore) {
            QVERIFY(!QFile::exists(PlanSession::recoveryFilePath()));
            QVERIFY(!QFile::exists(PlanSession::recoveryOriginPath()));
            QCOMPARE(groupNames(page.get()), QStringList());
            QCOMPARE(page->windowTitle(), QStringLiteral("Untitled — Velomar"));
            return;
        }
        QCOMPARE(page->currentPlan(), lost);
        QCOMPARE(page->windowTitle(), QStringLiteral("%1* — Velomar").arg(name));
        // Restored, the plan gets back the path recorded in the origin file, and the copy stays
        // until the next save.
        QCOMPARE(page->planSession()->path(), fromFile ? site : QString());
        QVERIFY(QFile::exists(PlanSession::recoveryFilePath()));

        // Saved where it belongs: a plan from a file goes back to it
        // without a question.
        FileAnswers files;
        files.save = path("restored-untitled.velomar");
        files.install();
        QVERIFY(page->savePlan());
        // A plan with a path saves back to it without a dialog. An untitled one asks for a name.
        QCOMPARE(files.captions.size(), fromFile ? 0 : 1);
        QCOMPARE(engine::readPlanFile(fromFile ? site : files.save).plan, lost);
        QVERIFY(!QFile::exists(PlanSession::recoveryFilePath()));
    }

    void handedOverFilesWaitForTheMenuToClose()
    {
        // Files from a second copy never change the plan under a menu or a
        // question the user is looking at.
        QVERIFY(engine::savePlanFile(path("later.velomar"), otherPlan()));
        auto page = buildLikeStartUp();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        // A menu is up, which every hand-over must wait for.
        page->aboutMenu()->popup(page->mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(page->aboutMenu()->isVisible());
        // Any change to the plan, however it came, would show here.
        QSignalSpy reset(page->planDocument(), &PlanDocument::reset);
        QSignalSpy changed(page->planDocument(), &PlanDocument::planChanged);
        // The same file twice, then a hand-over without files. While the menu stays open, none of
        // them changes the plan.
        page->openHandedOverFiles({path("later.velomar")});
        page->openHandedOverFiles({path("later.velomar")});
        QCoreApplication::processEvents();
        // The window looks again later on its own; looking again while the
        // menu is still open (what that later look does, without waiting
        // for it: a hand-over with no files of its own) still opens nothing.
        page->openHandedOverFiles({});
        QCoreApplication::processEvents();
        QVERIFY(page->aboutMenu()->isVisible());
        QCOMPARE(reset.count(), 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(groupNames(page.get()), QStringList());
        page->aboutMenu()->close();
        // Once the menu closes, the waiting file opens, and the plan holds its one group.
        QTRY_COMPARE(groupNames(page.get()), QStringList{"Other(1)"});
        QCOMPARE(page->windowTitle(), QStringLiteral("later — Velomar"));
    }

    // ------------------------------------------------------------ a second copy

    void secondCopyHandsItsFilesOver_data()
    {
        QTest::addColumn<QStringList>("firstFiles");
        QTest::addColumn<QStringList>("secondFiles");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("title");
        const QString untitled = QStringLiteral("title: Untitled — Velomar");
        // An empty first list leaves the first copy untitled and unchanged. cameras.csv as a first
        // file leaves it changed, so a plan handed over then asks the question.
        QTest::newRow("a plan opens") << QStringList() << QStringList{"other.velomar"} << kCancel << QString()
                                      << "title: other — Velomar";
        QTest::newRow("a camera list is added") << QStringList() << QStringList{"cameras.csv"} << kCancel
                                                << QString() << "title: Untitled* — Velomar";
        QTest::newRow("over changes, not saved")
            << QStringList{"cameras.csv"} << QStringList{"other.velomar"} << kDontSave
            << "dialog: Unsaved Changes | Save the changes to “Untitled” before opening another plan?"
            << "title: other — Velomar";
        QTest::newRow("over changes, cancelled")
            << QStringList{"cameras.csv"} << QStringList{"other.velomar"} << kCancel
            << "dialog: Unsaved Changes | Save the changes to “Untitled” before opening another plan?" << QString();
        // A missing plan gives the first copy's message: the lead, two spaces, then the reader's
        // error.
        QTest::newRow("a missing plan is reported")
            << QStringList() << QStringList{"gone.velomar"} << kCancel
            << "dialog: Open Plan | The plan could not be opened.  " + path("gone.velomar") + ": no such file"
            << QString();
        QTest::newRow("without a file the second copy only says so")
            << QStringList() << QStringList() << kCancel << QString() << QString();
        Q_UNUSED(untitled);
    }

    void secondCopyHandsItsFilesOver()
    {
        QFETCH(QStringList, firstFiles);
        QFETCH(QStringList, secondFiles);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(QString, title);
        QVERIFY(engine::savePlanFile(path("other.velomar"), otherPlan()));
        QVERIFY(writeFile(path("cameras.csv"), kCameraList));
        auto absolute = [this](const QStringList& names) {
            QStringList paths;
            for (const QString& name : names)
                paths << path(name);
            return paths;
        };

        // A fresh id per row, so that copies from other rows or runs never find each other.
        const QString id = QStringLiteral("VelomarPlanProbe") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        QProcess* first = startProbe(id, absolute(firstFiles), answer, m_screenConfig);
        QStringList firstOutput;
        // If it did not start, the failure shows what it wrote and its error output.
        QVERIFY2(waitForLine(first, QStringLiteral("started"), &firstOutput),
                 qPrintable(firstOutput.join('\n') + first->readAllStandardError()));
        const QString before = firstFiles.isEmpty() ? QStringLiteral("title: Untitled — Velomar")
                                                    : QStringLiteral("title: Untitled* — Velomar");
        // The first copy's title before any hand-over, changed only when it was given a camera
        // list.
        QVERIFY(waitForLine(first, before, &firstOutput));
        // Cleared, so that the checks below see only what the hand-over caused.
        firstOutput.clear();

        // Relative to the second copy's own folder, as a shell gives them.
        auto* second = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + m_screenConfig);
        second->setProcessEnvironment(env);
        // The second copy runs in the test folder and gets bare names, which it must resolve
        // against that folder.
        second->setWorkingDirectory(m_dir.path());
        second->start(QStringLiteral(VELOMAR_WINDOW_PROBE), QStringList{id, QStringLiteral("1000")} + secondFiles);
        QVERIFY(second->waitForFinished(20000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        // Exit code 255 in every row, and "started" never appears in its output.
        QCOMPARE(second->exitCode(), 255);
        const QString secondOutput = QString::fromUtf8(second->readAllStandardOutput());
        delete second;
        QVERIFY2(!secondOutput.contains(QStringLiteral("started")), qPrintable(secondOutput));
        if (secondFiles.isEmpty()) {
            QVERIFY2(secondOutput.contains(QStringLiteral("dialog: Notice | Velomar is already running.")),
                     qPrintable(secondOutput));
        } else {
            // Handed over: no message from the second copy.
            QVERIFY2(!secondOutput.contains(QStringLiteral("dialog:")), qPrintable(secondOutput));
        }

        // The first copy says when it has dealt with a hand-over, after the
        // window has (the files open while the message is handled). A
        // second copy without files hands nothing over.
        if (!secondFiles.isEmpty())
            QVERIFY2(waitForLine(first, QStringLiteral("handed over"), &firstOutput), qPrintable(firstOutput.join('\n')));
        if (!question.isEmpty())
            QVERIFY2(firstOutput.contains(question), qPrintable(firstOutput.join('\n')));
        QCOMPARE(first->state(), QProcess::Running);
        // Ended through its input, the first copy finishes what its events
        // had queued; whatever else happened to its plan is in its output.
        first->closeWriteChannel();
        QVERIFY(first->waitForFinished(10000));
        firstOutput += QString::fromUtf8(first->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(firstOutput.filter(QStringLiteral("title: ")), title.isEmpty() ? QStringList() : QStringList{title});
        // A second copy with files hands over exactly once, and one without hands over nothing.
        QCOMPARE(firstOutput.count(QStringLiteral("handed over")), secondFiles.isEmpty() ? 0 : 1);
        stopProbe(first);
    }
};

int main(int argc, char* argv[])
{
    // The user's recent plans, last folder and recovery copy live in the
    // per-user folders; the test and the copies of the program it starts
    // get folders of their own.
    QTemporaryDir home;
    // Set before QApplication exists, so the program's per-user paths resolve under this folder.
    // Copies started through QProcessEnvironment::systemEnvironment() inherit the same values.
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", QDir(home.path()).filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", QDir(home.path()).filePath(QStringLiteral("cache")).toLocal8Bit());
    QApplication app(argc, argv);
    TestPlanWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_plan_window.moc"
