// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AboutDialog.h"
#include "app/ConfigureManager.h"
#include "app/LanaguageManager.h"
#include "app/PlanSession.h"
#include "app/ToolsApplication.h"
#include "app/VelomarMainPage.h"
#include "app/WindowPreferences.h"
#include "catalogue/UpdateDialog.h"
#include "document/PlanDocument.h"
#include "engine/PlanFile.h"
#include "planning/DeviceEditor.h"
#include "planning/DeviceItemWidget.h"
#include "planning/DeviceListView.h"
#include "results/BandWidthPage.h"
#include "results/CapacityCalculation.h"
#include "results/DataCalculatorPage.h"
#include "results/QuotePage.h"
#include "results/DeviceAddPage.h"
#include "results/ReportDetailsDialog.h"
#include "toolkit/CGenericDS.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/BaseDialog.h"
#include "zodiz/BaseTitle.h"
#include "zodiz/CoverWidget.h"
#include "zodiz/DesktopOpener.h"
#include "zodiz/DialogRunner.h"
#include "zodiz/Menu.h"
#include "zodiz/TipDialog.h"
#include "zodiz/WindowTitle.h"
#include "tests/WindowDriver.h"

#include <QRegularExpression>
#include <QAbstractButton>
#include <QComboBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QUndoStack>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Records what the desktop was asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // URLs received, in order. The member lives across tests, so each test clears it before use.
    QList<QUrl> opened;
public slots:
    // Reached through QDesktopServices::setUrlHandler by the method name "open", so it has to stay
    // a slot that takes a QUrl.
    void open(const QUrl& url) { opened << url; }
};

// Selects the item whose text matches exactly. When there is none, it returns false and leaves the
// combo box unchanged, so callers can wrap the choice in QVERIFY.
bool pick(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    return true;
}

// Visible text of a rich-text label.
QString plain(QLabel* label)
{
    // Parses the label's text as HTML and collapses whitespace, so tags, line breaks and runs of
    // spaces do not affect comparisons.
    QTextDocument doc;
    doc.setHtml(label->text());
    return doc.toPlainText().simplified();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when the file opened and every byte was written; any earlier content is dropped.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// An empty working folder for as long as it lives; the manual is looked up
// in the working folder.
class WorkingFolder
{
public:
    // Saves the current folder before switching to the temporary one.
    WorkingFolder()
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(m_folder.path());
    }
    // The destructor body runs before m_folder is destroyed, so the previous folder is current
    // again before the temporary one is deleted.
    ~WorkingFolder() { QDir::setCurrent(m_previous); }

private:
    QTemporaryDir m_folder;
    QString m_previous;
};

// Text of the default label of a BaseDialog, as the user reads it.
QString dialogText(QDialog* dialog)
{
    // A TipDialog's text comes from its own accessor and a BaseDialog's from its default label.
    // Any other dialog, or one without that label, gives an empty string.
    if (auto* tip = qobject_cast<NM_Velomar::TipDialog*>(dialog))
        return tip->tipText();
    auto* base = qobject_cast<zodiz::BaseDialog*>(dialog);
    if (!base || !base->defaultTextLabel())
        return QString();
    return plain(base->defaultTextLabel());
}

} // namespace

// Every test starts from init(): English in Setup.xml, the build folder as target path and no
// dialog handlers. cleanup also unsets the desktop's file handler, which points at m_desktop.
class TestMainWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_setup;
    // Receives the exported report and the scratch configuration of the export test.
    QTemporaryDir m_out;
    // Outlives every test: the desktop's handler must be unset before it goes.
    UrlRecorder m_desktop;

    // Fails the calling test when useSetupLanguage cannot write the language into m_setup's
    // Setup.xml.
    void useLanguage(int language) { QVERIFY(useSetupLanguage(m_setup.filePath("Setup.xml"), language)); }

    // Setup.xml as given, made the program's configuration; the language
    // manager is made anew from it, as a start of the program would.
    void useSetup(const QByteArray& xml)
    {
        // The file is written, loaded into the configuration, and then the manager is destroyed,
        // in that order, so the next instance() reads this exact file.
        const QString path = m_setup.filePath("Setup.xml");
        QVERIFY(writeFile(path, xml));
        QVERIFY(apt::ConfigureManager::instance()->load(path));
        apt::LanaguageManager::destroyInstance();
    }

    // For example, setupXml(8, "8,0") gives Translator 8 and Languages "8,0". A negative
    // translator leaves out the Translator entry, and a null string leaves out Languages, while an
    // empty string writes an empty Languages value.
    static QByteArray setupXml(int translator, const QString& languages)
    {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup>\n";
        if (translator >= 0)
            xml += "    <Translator>\n        <Value>" + QByteArray::number(translator) + "</Value>\n    </Translator>\n";
        if (!languages.isNull())
            xml += "    <Languages>\n        <Value>" + languages.toUtf8() + "</Value>\n    </Languages>\n";
        return xml + "</Setup>\n";
    }

    // Translator as Setup.xml on disk holds it; "" without the entry.
    QString storedTranslator() const
    {
        // Reads the file from disk, not the configuration in memory, so it shows what the next
        // start would find. "unreadable" cannot be mistaken for a number or for "", which means no
        // entry.
        KestraGUIToolkit::CGenericDS store;
        if (!store.LoadXML(m_setup.filePath("Setup.xml")))
            return QStringLiteral("unreadable");
        const KestraGUIToolkit::CGenericDS* node = store.GetChildByName("Translator");
        const KestraGUIToolkit::CGenericDS* value = node ? node->GetChildByName("Value") : nullptr;
        return value ? value->GetValue() : QString();
    }

    static QStringList languageNames(VelomarMainPage* page)
    {
        QStringList names;
        // Names are returned in the menu's own order, so the order can be compared too.
        for (const QAction* action : page->languageMenu()->actions())
            names << action->text();
        return names;
    }

    static QString checkedLanguage(VelomarMainPage* page)
    {
        QString checked;
        // Joins every checked entry, so two checked entries give a combined text that matches no
        // single name.
        for (const QAction* action : page->languageMenu()->actions()) {
            if (action->isChecked())
                checked += action->text();
        }
        return checked;
    }

    static QAction* languageAction(VelomarMainPage* page, int language)
    {
        for (QAction* action : page->languageMenu()->actions()) {
            // Matches on the language number held in the action's data, not on its text, which
            // changes with the language. Returns nullptr when that language is not offered.
            if (action->data().toInt() == language)
                return action;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_setup.isValid());
        QVERIFY(m_out.isValid());
    }

    void init()
    {
        // Every test begins with the build folder as target, no handlers and English written to
        // Setup.xml.
        KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
        zodiz::DialogRunner::clearHandlers();
        useLanguage(0);
    }

    void cleanup()
    {
        zodiz::DialogRunner::clearHandlers();
        // Unset after each test, so a URL opened later cannot reach the recorder.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    void cleanupTestCase()
    {
        // Destroys the manager and clears the target path, so the application ends with no
        // translators installed and no path left set.
        apt::LanaguageManager::destroyInstance();
        KestraGUIToolkit::SetTargetPath(QString());
    }

    // ------------------------------------------------------------ the form

    void formCarriesTheNamesTheSkinSelects()
    {
        auto page = buildLikeStartUp();
        QCOMPARE(page->objectName(), QStringLiteral("VelomarMainPage"));
        QVERIFY(page->windowFlags().testFlag(Qt::FramelessWindowHint));
        // A new plan, not saved anywhere yet.
        QCOMPARE(page->windowTitle(), QStringLiteral("Untitled — Velomar"));
        QCOMPARE(page->windowTitleBar()->title(), QStringLiteral("Untitled — Velomar"));
        QCOMPARE(page->centralWidget()->objectName(), QStringLiteral("centralWidget"));
        // Each layout must exist under its object name, and the name is given as the failure
        // message.
        for (const char* name : {"gridLayout_2", "topLayout", "gridLayout", "m_boardLayout"})
            QVERIFY2(page->findChild<QLayout*>(QString::fromLatin1(name)), name);
        auto* pages = child<QWidget>(page.get(), "pagesWidget");
        QVERIFY(pages);

        // Title bar on top, the form beside the panel below it.
        QVERIFY(page->windowTitleBar()->geometry().bottom() < pages->geometry().top());
        auto* panel = child<CapacityCalculation>(page.get(), "m_pCapacityCalculation");
        QVERIFY(panel);
        QVERIFY(pages->isAncestorOf(panel));
        QVERIFY(pages->isAncestorOf(const_cast<DeviceEditor*>(page->getDeviceEditor())));
        QVERIFY(page->getScenceSelector());
        // The window and the panel must hand out the same list object.
        QCOMPARE(page->getDeviceAddPage(), panel->getDeviceAddPage());

        // The cover waits hidden below everything.
        QVERIFY(!page->isCovered());
        QVERIFY(page->coverWidget()->isHidden());
    }

    // The list and the calculator are built on first need, and then show
    // everything that happened before they existed: the plan's groups, its
    // figures and the group in the form.
    void panelBuiltLaterShowsThePlan()
    {
        auto page = buildLikeStartUp();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        auto* panel = child<CapacityCalculation>(page.get(), "m_pCapacityCalculation");
        // At first none of the named widgets exists: the list, the calculator and their buttons
        // are built only on demand.
        QVERIFY(!panel->isNormalPageBuilt());
        for (const char* name : {"m_deviceAddPage", "m_dataCalculatorPage", "exportBtn", "m_btnClear"})
            QVERIFY2(!page->findChild<QWidget*>(QString::fromLatin1(name)), name);

        engine::PlanGroup gate;
        gate.name = QStringLiteral("Gate");
        gate.type = QStringLiteral("IPC");
        gate.count = 4;
        gate.encoding = QStringLiteral("H.264");
        gate.resolution = QStringLiteral("1080P");
        gate.frameRate = QStringLiteral("25");
        gate.bitrateKbps = 2048;
        engine::PlanGroup lobby = gate;
        lobby.name = QStringLiteral("Lobby");
        lobby.count = 2;
        page->planDocument()->addGroup(gate);
        page->planDocument()->addGroup(lobby);
        auto* editor = const_cast<DeviceEditor*>(page->getDeviceEditor());
        // The form opens row 1 while the list does not exist yet, and the panel stays unbuilt, so
        // the list built next has to pick up this state.
        editor->beginEdit(1, page->planDocument()->group(1));
        QVERIFY(!panel->isNormalPageBuilt());

        // Asking the window for the list builds the panel but does not show it.
        const DeviceAddPage* list = page->getDeviceAddPage();
        QVERIFY(panel->isNormalPageBuilt());
        QVERIFY(!panel->isNormalPageShown());
        QCOMPARE(cardCount(list), 2);
        QCOMPARE(list->editingRow(), 1);
        QVERIFY(page->quotePage());
        BandWidthPage* bandwidth = panel->getBandWidthPage();
        // The uplink with both groups, kept to check that removing the larger Gate lowers it and
        // that the bandwidth page follows.
        const double both = page->planDocument()->figures().network.uplinkMbps;
        QVERIFY(both > 0);
        QCOMPARE(bandwidth->networkFigures().uplinkMbps, both);

        // Wired like the rest: the next edit reaches the list and the pages.
        page->planDocument()->removeGroups({0});
        QCOMPARE(cardCount(list), 1);
        // Lobby moves from row 1 to row 0, and the list's form row follows it.
        QCOMPARE(list->editingRow(), 0);
        QCOMPARE(bandwidth->networkFigures().uplinkMbps, page->planDocument()->figures().network.uplinkMbps);
        QVERIFY(bandwidth->networkFigures().uplinkMbps < both);
    }

    // ------------------------------------------------------------ a whole session

    void userPlansSwitchesToNtscDeletesAndExports()
    {
        auto page = buildLikeStartUp();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        auto* panel = child<CapacityCalculation>(page.get(), "m_pCapacityCalculation");
        QVERIFY(!panel->isNormalPageShown());

        // Fields looked up by object name; the single QVERIFY below fails if any one of them is
        // missing.
        auto* name = child<QLineEdit>(page.get(), "m_lineEditChannelName");
        auto* count = child<QLineEdit>(page.get(), "m_lineEditChannelCounts");
        auto* encoding = child<QComboBox>(page.get(), "m_comboxEncodingType");
        auto* resolution = child<QComboBox>(page.get(), "m_comboBoxResolution");
        auto* frameRate = child<QComboBox>(page.get(), "m_comboxFrameRate");
        auto* rate = child<QLineEdit>(page.get(), "m_lineEditScenceRecommandRate");
        auto* add = child<QPushButton>(page.get(), "m_btnAddDevice");
        QVERIFY(name && count && encoding && resolution && frameRate && rate && add);

        // Two identical groups at the recommended rate...
        typeInto(name, QStringLiteral("Gate"));
        typeInto(count, QStringLiteral("4"));
        QVERIFY(pick(encoding, QStringLiteral("H.264")));
        QVERIFY(pick(resolution, QStringLiteral("1080P")));
        QVERIFY(pick(frameRate, QStringLiteral("25")));
        // The recommended rate shown for PAL at these settings, read before the switch; only its
        // parsing to a positive number is checked.
        const int palRate = rate->text().toInt();
        QVERIFY2(palRate > 0, qPrintable(rate->text()));
        // The first Add shows the panel, which was hidden until then.
        click(add);
        QVERIFY(panel->isNormalPageShown());
        // Clicking Add again with unchanged fields adds a second, identical Gate.
        click(add);

        // ...and one at a rate typed by hand.
        typeInto(name, QStringLiteral("Lobby"));
        typeInto(count, QStringLiteral("2"));
        // Typing a rate by hand replaces the recommendation for Lobby; the NTSC switch later
        // leaves it at 3000.
        typeInto(rate, QStringLiteral("3000"));
        click(add);

        auto* deviceList = child<DeviceAddPage>(page.get(), "m_deviceAddPage");
        QCOMPARE(cardCount(deviceList), 3);
        // A card's name is the group's name plus its 1-based place, so Lobby in third place shows
        // "(3)".
        QCOMPARE(deviceList->cardFor(2)->channelGroupName(), QStringLiteral("Lobby(3)"));

        // NTSC: the recommended groups follow the recommendation, the typed
        // rate stays. The editor now recommends the same NTSC figure.
        auto* ntsc = child<QWidget>(page.get(), "PalNtscSwitch")->findChild<QPushButton*>("m_btnOFF");
        // The switch's m_btnOFF button selects NTSC, and the form's frame rate goes to 30.
        QVERIFY(ntsc);
        click(ntsc);
        QCOMPARE(frameRate->currentText(), QStringLiteral("30"));
        const int ntscRate = rate->text().toInt();
        QVERIFY(ntscRate > 0);
        const PlanDocument* document = deviceList->document();
        QCOMPARE(document->group(0).frameRate, QStringLiteral("30"));
        // Group 0 takes the editor's new recommended rate, while group 2 keeps its typed 3000.
        QCOMPARE(document->group(0).bitrateKbps, double(ntscRate));
        QCOMPARE(document->group(2).bitrateKbps, 3000.0);

        // Delete the second Gate from its card; the Lobby moves up a number.
        clickCardTrash(deviceList, 1);
        // The trash button on the card in row 1 deletes that Gate, one card and one group.
        QCOMPARE(cardCount(deviceList), 2);
        QCOMPARE(document->groupCount(), 2);
        QCOMPARE(document->group(1).name, QStringLiteral("Lobby"));
        QCOMPARE(deviceList->cardFor(1)->channelGroupName(), QStringLiteral("Lobby(2)"));

        // Totals on the bandwidth page (shown from the start).
        const double total = 4.0 * ntscRate + 2 * 3000.0;
        QString value, unit;
        // For example, a recommended rate of 2000 gives 4 × 2000 + 2 × 3000 = 14000 kbps over 6
        // channels. formatBitrate splits a total into a number text and a unit, which the label
        // shows as the value followed by the unit in brackets.
        DeviceAddPage::formatBitrate(total, value, unit);
        QVERIFY(plain(child<QLabel>(page.get(), "channelLabel")).startsWith(QStringLiteral("6 ")));
        const QString bandwidth = plain(child<QLabel>(page.get(), "bandWidthLabel"));
        QVERIFY2(bandwidth.startsWith(value + QLatin1Char(' ')), qPrintable(bandwidth));
        QVERIFY2(bandwidth.contains(QStringLiteral("(%1)").arg(unit)), qPrintable(bandwidth));

        // Recording time for the default 4 TB at 24 h a day.
        click(child<QPushButton>(page.get(), "calTimeBtn"));
        // Expected full days for 4000 GB: total × 3600 / 8 000 000 turns kbps into GB per hour.
        // That is multiplied by two fixed factors and divided into 4000 to give hours, then by 24
        // to give days. qint64 truncates, so 12.9 days shows as 12.
        const double days = 4000.0 / (total * 3600 / 8000000 * 1.0030090270812437 * 1.024) / 24;
        QCOMPARE(plain(child<QLabel>(page.get(), "m_labelByDay")), QString::number(qint64(days)));
        // A period the disk holds a day or more of, but not a whole one, is "<1".
        auto whole = [days](int length) {
            // For example, with 12.9 days the week label shows "1" and the month label "<1". With
            // 0.5 days both show "0", because "<1" needs at least one day.
            return days >= 1 && days < length ? QStringLiteral("<1") : QString::number(int(days / length));
        };
        QCOMPARE(plain(child<QLabel>(page.get(), "m_labelByWeek")), whole(7));
        QCOMPARE(plain(child<QLabel>(page.get(), "m_labelByMonth")), whole(30));

        // Disk for the default one week at 24 h a day.
        click(child<QPushButton>(page.get(), "calDiskBtn"));
        // Disk size for 7 × 24 hours, rounded up to whole GB. Above 1000 GB it shows whole TB
        // rounded up, so 1500 GB becomes "2TB", while exactly 1000 GB stays "1000GB".
        const int gigabytes = int(std::ceil(7 * 24 * (total * 3600) * 1.0030090270812437 / 8000000 * 1.024));
        const QString disk = gigabytes <= 1000 ? QStringLiteral("%1GB").arg(gigabytes)
                                               : QStringLiteral("%1TB").arg(int(std::ceil(gigabytes / 1000.0)));
        // Spaces are removed from the label so both "1000 GB" and "1000GB" match the expected
        // text.
        QCOMPARE(plain(child<QLabel>(page.get(), "m_labelDisplaySize")).remove(QLatin1Char(' ')), disk);

        // Export, answering the file dialog and the hint.
        const QString pdf = m_out.filePath(QStringLiteral("plan.pdf"));
        QStringList captions;
        // A save dialog is answered with the PDF path, and any other file dialog with an empty
        // path. Each caption is recorded to prove exactly one file dialog was shown.
        zodiz::DialogRunner::setFileHandler(
            [&](zodiz::DialogRunner::FileMode mode, const QString& caption, const QString&, const QString&) {
                captions << caption;
                return mode == zodiz::DialogRunner::FileMode::Save ? pdf : QString();
            });
        // The export remembers its folder in the user's configuration: a
        // scratch one here.
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_out.filePath(QStringLiteral("config")).toLocal8Bit());
        // Puts XDG_CONFIG_HOME back as it was, or unsets it if it was unset; qgetenv returns a
        // null array in that case.
        auto restoreConfig = qScopeGuard([config] {
            if (config.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", config);
        });
        QStringList hints;
        // Every dialog is accepted. All but ReportDetailsDialog are recorded, to check the single
        // hint shown after saving.
        zodiz::DialogRunner::setExecHandler([&](QDialog* dialog) {
            // Who the report is for is asked first; left as it is.
            if (!qobject_cast<ReportDetailsDialog*>(dialog))
                hints << dialogText(dialog);
            return int(QDialog::Accepted);
        });
        QSignalSpy exported(page->getDeviceAddPage(), &DeviceAddPage::reportExported);
        click(child<QPushButton>(page.get(), "exportBtn"));
        // The export finishes asynchronously; this waits up to 120 seconds for reportExported,
        // whose first argument reports success.
        QTRY_COMPARE_WITH_TIMEOUT(exported.size(), 1, 120000);
        QCOMPARE(exported[0][0].toBool(), true);
        QCOMPARE(captions, QStringList{QStringLiteral("Export Report")});
        QCOMPARE(hints.size(), 1);
        QVERIFY2(hints.first().contains(QStringLiteral("The report was saved.")), qPrintable(hints.first()));
        QVERIFY(QFileInfo(pdf).size() > 0);

        // -layout keeps each table row on one line of text, which lineWith depends on, and "-"
        // writes the text to standard output.
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // Skips when the text extractor cannot be started; the checks on the saved file above have
        // already run.
        if (!pdftotext.waitForStarted())
            QSKIP("pdftotext is not installed");
        QVERIFY(pdftotext.waitForFinished());
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());

        // Sections and rows in order, each with its figures.
        qsizetype at = 0;
        const QString timeByDay = QStringLiteral("%1 days").arg(qint64(days));
        for (const QString& expected :
             {QStringLiteral("Devices"), QStringLiteral("Gate(1)"), QStringLiteral("Lobby(2)"),
              QStringLiteral("Retention for a Given Disk Capacity"), QStringLiteral("4 TB"), QStringLiteral("24h"),
              timeByDay, QStringLiteral("Disk Capacity for a Given Retention Period"), QStringLiteral("1 week"),
              QStringLiteral("Bandwidth")}) {
            // `at` moves past each match, so every expected string has to appear after the
            // previous one.
            const qsizetype found = text.indexOf(expected, at);
            QVERIFY2(found >= 0, qPrintable(QStringLiteral("%1 missing after %2 in:\n%3").arg(expected).arg(at).arg(text)));
            at = found + expected.size();
        }
        // The deleted second Gate must not appear anywhere in the report.
        QVERIFY(!text.contains(QStringLiteral("Gate(2)")));
        const QStringList lines = text.split(QLatin1Char('\n'));
        // Returns the first line that contains the key, with whitespace collapsed, or an empty
        // string when there is none.
        auto lineWith = [&](const QString& key) {
            for (const QString& line : lines)
                if (line.contains(key))
                    return line.simplified();
            return QString();
        };
        // Gate's rate is written with English group separators, so for example 2000 appears as
        // "2,000".
        QCOMPARE(lineWith(QStringLiteral("Gate(1)")),
                 QStringLiteral("Gate(1) 4 1080P 30 H.264 %1").arg(QLocale(QLocale::English).toString(ntscRate)));
        // The report writes its numbers the way its language does.
        QCOMPARE(lineWith(QStringLiteral("Lobby(2)")), QStringLiteral("Lobby(2) 2 1080P 30 H.264 3,000"));
        QString diskRow = lineWith(QStringLiteral("1 week"));
        QVERIFY2(diskRow.remove(QLatin1Char(' ')).endsWith(disk), qPrintable(diskRow));
        // The bandwidth row starts with the 6 channels and carries the value and unit that
        // formatBitrate gave.
        QVERIFY2(lineWith(value + QLatin1Char(' ') + unit).startsWith(QStringLiteral("6 ")), qPrintable(text));

        // A group's number is its place: the next add is the third.
        zodiz::DialogRunner::clearHandlers();
        // The handlers were dropped just above, so this Add runs with no export answers set.
        typeInto(name, QStringLiteral("Gate"));
        click(add);
        // Numbers follow place: two groups remain after the deletion, so the new Gate is (3).
        QCOMPARE(deviceList->cardFor(2)->channelGroupName(), QStringLiteral("Gate(3)"));
    }

    // Start-up's catalogue and plan are the window's to show, not to own:
    // the window shows that plan, ends before it, and leaves it whole and
    // working; the plan's changes then reach no page of the window.
    void theWindowShowsThePlanItIsGiven()
    {
        // The catalogue and the document are created outside the window's block, so both outlive
        // the window.
        engine::Catalogue catalogue;
        PlanDocument document(&catalogue);
        {
            VelomarMainPage window(&catalogue, &document);
            window.connectPages();
            QCOMPARE(window.planDocument(), &document);
            // The quote page is made in the window, never on its own.
            QVERIFY(window.isAncestorOf(window.quotePage()));
            engine::PlanGroup gate;
            gate.name = QStringLiteral("Gate");
            gate.type = QStringLiteral("IPC");
            gate.count = 2;
            gate.encoding = QStringLiteral("H.264");
            gate.resolution = QStringLiteral("1080P");
            gate.frameRate = QStringLiteral("25");
            gate.bitrateKbps = 2048;
            document.addGroup(gate);
            QCOMPARE(cardCount(window.getDeviceAddPage()), 1);
        }
        // The document still holds the group the window showed. Undo and redo still work on it
        // with no window alive.
        QCOMPARE(document.groupCount(), 1);
        document.undoStack()->undo();
        QCOMPARE(document.groupCount(), 0);
        document.undoStack()->redo();
        QCOMPARE(document.groupCount(), 1);
    }

    // The report's folder is the window's to keep. What an earlier version
    // remembered (report.json, "lastFolder") is where the export starts;
    // a report written elsewhere moves it there for the next export and the
    // next start, and the rest of the file stays.
    void theWindowKeepsTheReportFolder()
    {
        // The configuration folder is swapped for a scratch one and restored by the guard, as in
        // the export test, so report.json here is only this test's.
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        QTemporaryDir scratch;
        qputenv("XDG_CONFIG_HOME", scratch.filePath(QStringLiteral("config")).toLocal8Bit());
        auto restoreConfig = qScopeGuard([config] {
            if (config.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", config);
        });
        QTemporaryDir before;
        QTemporaryDir after;
        // The settings file must resolve under the scratch folder, so this test never writes the
        // real one.
        const QString settings = PlanSession::reportSettingsFilePath();
        QVERIFY(settings.startsWith(scratch.path()));
        QVERIFY(QDir().mkpath(QFileInfo(settings).absolutePath()));
        // "kept" is an unrelated key that must survive the rewrite with its value 7.
        QVERIFY(writeFile(settings, "{\"lastFolder\": \"" + before.path().toUtf8() + "\", \"kept\": 7}"));

        auto page = buildLikeStartUp();
        engine::PlanGroup gate;
        gate.name = QStringLiteral("Gate");
        gate.type = QStringLiteral("IPC");
        gate.count = 2;
        gate.encoding = QStringLiteral("H.264");
        gate.resolution = QStringLiteral("1080P");
        gate.frameRate = QStringLiteral("25");
        gate.bitrateKbps = 2048;
        page->planDocument()->addGroup(gate);
        QStringList folders;
        zodiz::DialogRunner::setFileHandler(
            [&](zodiz::DialogRunner::FileMode, const QString&, const QString& directory, const QString&) {
                // absolutePath() drops the last part of the path the dialog starts from. Comparing
                // that with a folder therefore treats the path as a file inside the start folder.
                folders << QFileInfo(directory).absolutePath();
                // The report is saved to `after`, a different folder from the one offered.
                return QDir(after.path()).filePath(QStringLiteral("plan.pdf"));
            });
        zodiz::DialogRunner::setExecHandler([](QDialog*) { return int(QDialog::Accepted); });
        DeviceAddPage* list = page->getDeviceAddPage();
        QSignalSpy exported(list, &DeviceAddPage::reportExported);
        child<QPushButton>(page.get(), "exportBtn")->click();
        QTRY_COMPARE_WITH_TIMEOUT(exported.size(), 1, 120000);
        QVERIFY(exported[0][0].toBool());
        // The dialog started in `before`, the folder read from report.json.
        QCOMPARE(folders, QStringList{before.path()});

        QFile file(settings);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject kept = QJsonDocument::fromJson(file.readAll()).object();
        // The file now names `after` and still holds "kept" with its value.
        QCOMPARE(kept.value(QStringLiteral("lastFolder")).toString(), after.path());
        QCOMPARE(kept.value(QStringLiteral("kept")).toInt(), 7);
        QCOMPARE(list->startFolder(), after.path());

        // The next start begins there too.
        page.reset();
        // The first window was destroyed just above, so this build is the next start.
        auto next = buildLikeStartUp();
        QCOMPARE(next->getDeviceAddPage()->startFolder(), after.path());
    }

    // A saved plan's report starts beside the plan, wherever other plans'
    // reports went; once a report of this plan went elsewhere, it starts
    // there, also after a restart. A plan never saved starts where the last
    // report went.
    void theReportStartsBesideThePlan()
    {
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        QTemporaryDir scratch;
        qputenv("XDG_CONFIG_HOME", scratch.filePath(QStringLiteral("config")).toLocal8Bit());
        auto restoreConfig = qScopeGuard([config] {
            if (config.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", config);
        });
        // The folders are: where the last report went, one for each saved plan, and a folder that
        // holds no plan.
        QTemporaryDir last, siteA, siteB, elsewhere;
        const QString settings = PlanSession::reportSettingsFilePath();
        QVERIFY(QDir().mkpath(QFileInfo(settings).absolutePath()));
        QVERIFY(writeFile(settings, "{\"lastFolder\": \"" + last.path().toUtf8() + "\"}"));
        engine::Plan plan;
        engine::PlanGroup gate;
        gate.name = QStringLiteral("Gate");
        gate.count = 2;
        gate.encoding = QStringLiteral("H.264");
        gate.resolution = QStringLiteral("1080P");
        gate.frameRate = QStringLiteral("25");
        gate.bitrateKbps = 2048;
        plan.groups << gate;
        const QString planA = siteA.filePath(QStringLiteral("a.velomar"));
        const QString planB = siteB.filePath(QStringLiteral("b.velomar"));
        // Both plans are saved to disk with the one group and opened later through openPlanFile.
        QVERIFY(engine::savePlanFile(planA, plan));
        QVERIFY(engine::savePlanFile(planB, plan));

        QStringList folders;
        QString answer;
        zodiz::DialogRunner::setFileHandler(
            [&](zodiz::DialogRunner::FileMode, const QString&, const QString& directory, const QString&) {
                folders << QFileInfo(directory).absolutePath();
                return answer;
            });
        zodiz::DialogRunner::setExecHandler([](QDialog*) { return int(QDialog::Accepted); });
        // Opens `path` (none: a new plan with the group) in a window of its
        // own and exports its report to `to`; the folder the dialog started in.
        auto exportFrom = [&](const QString& path, const QString& to) -> QString {
            // Each call builds a fresh window, so anything remembered between calls has to go
            // through files, not a live window. "not opened" and "not exported" make such a
            // failure show in the comparison.
            auto page = buildLikeStartUp();
            if (path.isEmpty())
                page->planDocument()->addGroup(gate);
            else if (!page->openPlanFile(path))
                return QStringLiteral("not opened");
            folders.clear();
            // The answer is set before the click, since the file handler returns it.
            answer = QDir(to).filePath(QStringLiteral("report.pdf"));
            QSignalSpy exported(page->getDeviceAddPage(), &DeviceAddPage::reportExported);
            child<QPushButton>(page.get(), "exportBtn")->click();
            if (!exported.wait(120000) || !exported[0][0].toBool())
                return QStringLiteral("not exported");
            return folders.value(0);
        };

        QCOMPARE(exportFrom(planA, elsewhere.path()), siteA.path());    // beside the plan, not the last folder
        QCOMPARE(exportFrom(planA, siteA.path()), elsewhere.path());    // where this plan's report went
        QCOMPARE(exportFrom(planA, elsewhere.path()), siteA.path());    // and back
        QCOMPARE(exportFrom(planB, siteB.path()), siteB.path());        // another plan: its own folder
        QCOMPARE(exportFrom(QString(), last.path()), siteB.path());     // a new plan: where the last report went
        QCOMPARE(exportFrom(planA, siteA.path()), elsewhere.path());    // remembered over a restart
    }

    void clearingAsksUnderTheCover()
    {
        auto page = buildLikeStartUp();
        // Add with the form's initial values gives one card.
        click(child<QPushButton>(page.get(), "m_btnAddDevice"));
        auto* deviceList = child<DeviceAddPage>(page.get(), "m_deviceAddPage");
        QCOMPARE(cardCount(deviceList), 1);

        bool coveredWhileAsked = false;
        // Records the cover's state while the question runs; accepting it confirms the clearing.
        zodiz::DialogRunner::setExecHandler([&](QDialog*) {
            coveredWhileAsked = page->isCovered() && page->coverWidget()->isVisible();
            return int(QDialog::Accepted);
        });
        click(child<QPushButton>(page.get(), "m_btnClear"));
        QVERIFY(coveredWhileAsked);
        // Once the question is answered, the cover is gone again.
        QVERIFY(!page->isCovered());
        QVERIFY(page->coverWidget()->isHidden());
        QCOMPARE(cardCount(deviceList), 0);
        // The next group is (1) again.
        click(child<QPushButton>(page.get(), "m_btnAddDevice"));
        QCOMPARE(deviceList->document()->groupCount(), 1);
        QVERIFY(deviceList->cardFor(0)->channelGroupName().endsWith(QStringLiteral("(1)")));
    }

    // A note (why Add did nothing, a folded section's summary, the
    // network's captions, the power page's hints) takes its lines within
    // its column: the window keeps its size, so Add stays in view on a
    // 768-pixel screen, on every calculator tab.
    void notesLeaveAddInView_data()
    {
        // Each row names a calculator tab button and, optionally, a page button inside that tab.
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("page"); // a page of the tab; empty: none
        QTest::newRow("disk") << "calDiskBtn" << "";
        QTest::newRow("bandwidth") << "calBandWithBtn" << "";
        QTest::newRow("storage system") << "calStorageBtn" << "m_btnSystemRecorders";
        QTest::newRow("power") << "calStorageBtn" << "m_btnSystemPower";
    }
    void notesLeaveAddInView()
    {
        QFETCH(QString, tab);
        QFETCH(QString, page);
        auto window = buildLikeStartUp();
        // A window 768 pixels high, the size the note has to fit.
        window->resize(1194, 768);
        auto* add = child<QPushButton>(window.get(), "m_btnAddDevice");
        // The first Add shows the panel, so the tab and page buttons exist.
        click(add);
        click(child<QPushButton>(window.get(), qPrintable(tab)));
        if (!page.isEmpty())
            click(child<QPushButton>(window.get(), qPrintable(page)));
        QCoreApplication::processEvents();
        QCOMPARE(window->size(), QSize(1194, 768));

        // An empty count makes Add refuse to add and show the form's message.
        typeInto(child<QLineEdit>(window.get(), "m_lineEditChannelCounts"), QString());
        click(add);
        QCoreApplication::processEvents();
        auto* message = child<QLabel>(window.get(), "m_labelFormMessage");
        QVERIFY(message->isVisible());
        QCOMPARE(window->size(), QSize(1194, 768));
        const QRect shown = window->rect();
        // Add's rect, mapped to window coordinates, must lie wholly inside the window.
        QVERIFY(shown.contains(QRect(add->mapTo(window.get(), QPoint()), add->size())));
        QVERIFY(shown.contains(QRect(message->mapTo(window.get(), QPoint()), message->size())));
        // The whole message shows: no line of it under the button.
        QVERIFY(message->height() >= message->heightForWidth(message->width()));
    }

    // The window never scrolls as a whole, on a small screen and a large
    // one, in a short language and a long one: the form's heading stays
    // below the title bar and its Add in the window whichever section is
    // open; the results grow with the window, and the handle between them
    // and the list stays where the user left it.
    void windowFitsItsScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("otherSize");
        QTest::addColumn<int>("language");
        // Each row also resizes to the other size, to check the results widen in the larger window
        // and narrow in the smaller.
        const QSize small(1365, 768), large(1920, 1080);
        QTest::newRow("1365x768 en") << small << large << 0;
        QTest::newRow("1920x1080 en") << large << small << 0;
        QTest::newRow("1365x768 ru") << small << large << 8;
        QTest::newRow("1920x1080 ru") << large << small << 8;
        QTest::newRow("1365x768 zh") << small << large << 1;
    }
    void windowFitsItsScreen()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, otherSize);
        QFETCH(int, language);
        useLanguage(language);
        // Removing stored settings keeps splitter sizes from earlier tests from being restored;
        // the drag below writes new ones.
        QFile::remove(PlanSession::settingsFilePath());

        // A window with a plan, its panel shown, at the screen's size.
        auto build = [&size]() {
            // Both windows of a row are built at the row's size, captured by reference.
            auto window = buildLikeStartUp();
            window->resize(size);
            click(child<QPushButton>(window.get(), "m_btnAddDevice"));
            QCoreApplication::processEvents();
            return window;
        };
        auto window = build();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* editor = const_cast<DeviceEditor*>(window->getDeviceEditor());
        auto* panel = child<CapacityCalculation>(window.get(), "m_pCapacityCalculation");
        QVERIFY(panel->isNormalPageShown());

        // Opens each section in turn and checks the whole window after each one.
        for (const char* section : {"m_btnRecordingSection", "m_btnPowerSection"}) {
            click(child<QToolButton>(window.get(), section));
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QVERIFY2(child<QToolButton>(window.get(), section)->isChecked(), section);
            // The window kept its size: nothing in it asks for more.
            QCOMPARE(window->size(), size);
            // No scroll area holds the form or the panel as a whole.
            for (const QScrollArea* area : window->findChildren<QScrollArea*>()) {
                QVERIFY2(!area->widget()->isAncestorOf(editor), qPrintable(area->objectName()));
                QVERIFY2(!area->widget()->isAncestorOf(panel), qPrintable(area->objectName()));
            }
            const QRect shown = window->rect();
            auto* add = child<QPushButton>(window.get(), "m_btnAddDevice");
            QVERIFY2(add->isVisible(), section);
            QVERIFY2(shown.contains(QRect(add->mapTo(window.get(), QPoint()), add->size())), section);
            auto* heading = child<QLabel>(window.get(), "m_label_AddDevice");
            const QRect headingPlace(heading->mapTo(window.get(), QPoint()), heading->size());
            QVERIFY2(headingPlace.top() > window->windowTitleBar()->geometry().bottom(), section);
            QVERIFY2(shown.contains(headingPlace), section);
            // The opened section's header is in view among the form's fields.
            auto* fields = child<QScrollArea>(editor, "m_scrollAreaFields");
            auto* header = child<QToolButton>(window.get(), section);
            // The opened section's header lies inside the fields area's viewport.
            QVERIFY2(fields->viewport()->rect().contains(
                         QRect(header->mapTo(fields->viewport(), QPoint()), header->size())),
                     section);
        }

        QSplitter* splitter = panel->resultsSplitter();
        QVERIFY(splitter);
        QCOMPARE(splitter->count(), 2);
        QCOMPARE(splitter->widget(0), static_cast<QWidget*>(panel->getDeviceAddPage()));
        QCOMPARE(splitter->widget(1), static_cast<QWidget*>(panel->getDataCalculatorPage()));
        // handle(1) sits between widgets 0 and 1; QSplitter never shows handle(0).
        QSplitterHandle* handle = splitter->handle(1);
        QVERIFY(handle->isVisible());
        QVERIFY(handle->width() >= 5);

        // The results take part of what a larger window has, and give it
        // back in a smaller one.
        const int results = panel->getDataCalculatorPage()->width();
        // The results' width at the row's size is compared with their width at the other size.
        window->resize(otherSize);
        QCoreApplication::processEvents();
        const int otherResults = panel->getDataCalculatorPage()->width();
        if (size.width() > otherSize.width())
            QVERIFY2(results > otherResults, qPrintable(QStringLiteral("%1 %2").arg(results).arg(otherResults)));
        else
            QVERIFY2(results < otherResults, qPrintable(QStringLiteral("%1 %2").arg(results).arg(otherResults)));
        window->resize(size);
        QCoreApplication::processEvents();

        // Dragged to the left, the handle is there again in the next window.
        const QList<int> before = splitter->sizes();
        const QPoint grip = handle->rect().center();
        // Drags the handle 60 pixels to the left; the first pane must shrink by at least that
        // much.
        QTest::mousePress(handle, Qt::LeftButton, {}, grip);
        QTest::mouseMove(handle, grip - QPoint(60, 0));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, grip - QPoint(60, 0));
        const QList<int> dragged = splitter->sizes();
        QVERIFY2(dragged.value(0) <= before.value(0) - 60,
                 qPrintable(QStringLiteral("%1 %2").arg(dragged.value(0)).arg(before.value(0))));
        // Destroying the window has to leave the settings file behind.
        window.reset();
        QVERIFY(QFile::exists(PlanSession::settingsFilePath()));

        window = build();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        panel = child<CapacityCalculation>(window.get(), "m_pCapacityCalculation");
        // A new window at the same size must restore exactly the dragged sizes.
        QCOMPARE(panel->resultsSplitter()->sizes(), dragged);
    }

    // The window's preferences and the recent plans share one file: each
    // writer keeps what the other wrote.
    void windowPreferencesAndRecentPlansShareTheFile()
    {
        const QString path = PlanSession::settingsFilePath();
        QFile::remove(path);
        QTemporaryDir plans;
        const QString plan = plans.filePath(QStringLiteral("depot.velomar"));
        QVERIFY(writeFile(plan, "{}"));

        // Seven bytes starting with a NUL. The explicit length keeps the whole value, which a
        // constructor reading a C string would cut at the NUL.
        QVERIFY(WindowPreferences::store(QStringLiteral("resultsSplitter"), QByteArray("\x00\x01state", 7)));
        {
            // The session lives only in this block and is gone before the preference is read back.
            PlanSession session([] { return engine::Plan(); });
            session.addRecent(plan);
        }
        QCOMPARE(WindowPreferences::value(QStringLiteral("resultsSplitter")), QByteArray("\x00\x01state", 7));
        QVERIFY(WindowPreferences::store(QStringLiteral("resultsSplitter"), QByteArray("other")));
        PlanSession session([] { return engine::Plan(); });
        // The recent entry is stored in cleaned form.
        QCOMPARE(session.recentPlans(), QStringList{QDir::cleanPath(plan)});
        QCOMPARE(WindowPreferences::value(QStringLiteral("resultsSplitter")), QByteArray("other"));
        // Nothing stored: nothing to restore.
        QVERIFY(WindowPreferences::value(QStringLiteral("noSuchSplitter")).isEmpty());
    }

    // ------------------------------------------------------------ exit confirmation

    void exitConfirmation_data()
    {
        QTest::addColumn<bool>("byTitleButton");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("close(), declined") << false << int(QDialog::Rejected) << false;
        QTest::newRow("close(), confirmed") << false << int(QDialog::Accepted) << true;
        QTest::newRow("title close button, declined") << true << int(QDialog::Rejected) << false;
        QTest::newRow("title close button, confirmed") << true << int(QDialog::Accepted) << true;
    }

    void exitConfirmation()
    {
        QFETCH(bool, byTitleButton);
        QFETCH(int, answer);
        QFETCH(bool, closes);

        auto page = buildLikeStartUp();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        int asked = 0;
        // Counts how often the question is asked; the row's answer decides whether the window
        // closes.
        zodiz::DialogRunner::setExecHandler([&](QDialog* dialog) {
            ++asked;
            auto* tip = qobject_cast<NM_Velomar::TipDialog*>(dialog);
            // The checks run in a void lambda called on the spot. QVERIFY and QCOMPARE end their
            // function with a plain return, which the int-returning handler cannot use. A failure
            // ends only the inner lambda, and the handler still answers.
            [&] {
                QVERIFY(tip);
                QCOMPARE(tip->windowTitle(), QStringLiteral("Exit"));
                QCOMPARE(tip->tipText(), QStringLiteral("Exit Velomar?"));
                QCOMPARE(tip->size(), QSize(350, 220));
                // The dialog sits at the point centredPosition gives for the window's geometry and
                // the dialog's 350 × 220.
                QCOMPARE(tip->pos(), VelomarMainPage::centredPosition(page->geometry(), QSize(350, 220)));
                QVERIFY(page->isCovered());
                QVERIFY(page->coverWidget()->isVisible());
                QCOMPARE(page->coverWidget()->geometry(), page->rect());
            }();
            return answer;
        });

        if (byTitleButton)
            click(page->windowTitleBar()->closeButton());
        else
            page->close();
        QCOMPARE(asked, 1);
        // The window stays visible only when the question was declined.
        QCOMPARE(page->isVisible(), !closes);
        QVERIFY(!page->isCovered());
        QVERIFY(page->coverWidget()->isHidden());
    }

    void centring_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QSize>("dialog");
        QTest::addColumn<QPoint>("expected");
        // Each expected point is the window's corner plus half the size difference, truncated:
        // (1417 − 350) / 2 = 533 and (768 − 220) / 2 = 274. For the offset window, 100 + (1120 −
        // 400) / 2 = 460 and 40 + (650 − 300) / 2 = 215. For the odd difference, 1 / 2 = 0. For
        // the larger dialog, 10 + (300 − 350) / 2 = −15 and 10 + (200 − 220) / 2 = 0.
        QTest::newRow("1417 wide at 0") << QRect(0, 0, 1417, 768) << QSize(350, 220) << QPoint(533, 274);
        QTest::newRow("offset window") << QRect(100, 40, 1120, 650) << QSize(400, 300) << QPoint(460, 215);
        QTest::newRow("odd difference truncates") << QRect(0, 0, 351, 221) << QSize(350, 220) << QPoint(0, 0);
        QTest::newRow("dialog larger than window") << QRect(10, 10, 300, 200) << QSize(350, 220) << QPoint(-15, 0);
    }

    void centring()
    {
        QFETCH(QRect, window);
        QFETCH(QSize, dialog);
        QFETCH(QPoint, expected);
        QCOMPARE(VelomarMainPage::centredPosition(window, dialog), expected);
    }

    // ------------------------------------------------------------ cover

    void coverFollowsTheWindow()
    {
        auto page = buildLikeStartUp();
        // The list is built on first need; asking for it builds it.
        auto* deviceList = page->getDeviceAddPage();
        // Emitting the list's signal covers the window directly, with no dialog involved.
        emit deviceList->signalCover();
        QVERIFY(page->isCovered());
        page->resize(page->width() + 40, page->height() + 30);
        // QTRY waits because the cover follows the resize through events, not at once.
        QTRY_COMPARE(page->coverWidget()->geometry(), page->rect());
        emit deviceList->signalDisvocer();
        QVERIFY(!page->isCovered());
        QVERIFY(page->coverWidget()->isHidden());
        // Resized while uncovered, it still matches once shown again.
        page->resize(page->width() - 80, page->height());
        // The about dialog's signalCover and signalDiscover are a second source of the same
        // requests.
        emit page->aboutDialog()->signalCover();
        QCOMPARE(page->coverWidget()->geometry(), page->rect());
        emit page->aboutDialog()->signalDiscover();
        QVERIFY(!page->isCovered());
    }

    // ------------------------------------------------------------ about menu

    void aboutPopupShowsNameAndVersionOnly()
    {
        auto page = buildLikeStartUp();
        zodiz::Menu* menu = page->aboutMenu();
        QCOMPARE(menu->objectName(), QStringLiteral("aboutMenu"));
        QVERIFY(menu->windowFlags().testFlag(Qt::Popup));
        QVERIFY(menu->windowFlags().testFlag(Qt::FramelessWindowHint));
        // The plan commands first (see tst_plan_window), then the about
        // card, the Language entry below it.
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.count(page->aboutDialog()), 1);
        // The about card is third from last, followed by a separator and then the language menu's
        // action.
        const int aboutAt = int(actions.indexOf(page->aboutDialog()));
        QCOMPARE(aboutAt, actions.size() - 3);
        QVERIFY(actions.at(aboutAt + 1)->isSeparator());
        QCOMPARE(actions.at(aboutAt + 2), page->languageMenu()->menuAction());

        AboutDialog* about = page->aboutDialog();
        QCOMPARE(about->title(), QStringLiteral("Velomar"));
        // The version of this build, the day of its source (never the build
        // day) and the licence.
        const QStringList lines = about->versionText().split('\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), AboutDialog::versionLine());
        // "Version" with three dotted numbers, optionally followed by ", build 20" and six digits,
        // and nothing else on the line.
        QVERIFY2(QRegularExpression("^Version \\d+\\.\\d+\\.\\d+(, build 20\\d{6})?$").match(lines.at(0)).hasMatch(),
                 qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).contains("GNU GPL version 3 or later"), qPrintable(lines.at(1)));

        // Popped up from the title bar's menu button.
        click(page->windowTitleBar()->systemMenuButton());
        QTRY_VERIFY(menu->isVisible());
        // In the popup, the about form's two buttons and its corner button are hidden and the name
        // label is shown.
        for (const char* name : {"aboutbtn1", "aboutbtn2", "m_conerBtn"}) {
            auto* button = about->form()->findChild<QPushButton*>(QString::fromLatin1(name));
            QVERIFY2(button && !button->isVisible(), name);
        }
        QVERIFY(about->form()->findChild<QLabel*>("m_labNameValue")->isVisible());
        menu->close();
    }

    void updateEntryRunsTheSceneDialogUnderTheCover()
    {
        auto page = buildLikeStartUp();
        bool checked = false;
        zodiz::DialogRunner::setExecHandler([&](QDialog* dialog) {
            [&] {
                // The update dialog runs without a parent, centred on the window's geometry, while
                // the window is covered.
                QVERIFY(qobject_cast<UpdateDialog*>(dialog));
                QVERIFY(!dialog->parent());
                QCOMPARE(dialog->pos(), VelomarMainPage::centredPosition(page->geometry(), dialog->size()));
                QVERIFY(page->isCovered());
                checked = true;
            }();
            // Rejecting the dialog ends it with no other effect the test can see.
            return int(QDialog::Rejected);
        });
        emit page->aboutDialog()->siganlBtn2Clicked();
        QVERIFY(checked);
        QVERIFY(!page->isCovered());
        // After the dialog the about menu is closed.
        QVERIFY(!page->aboutMenu()->isVisible());
    }

    // ------------------------------------------------------------ language

    void languageMenuOffersWhatSetupOffers_data()
    {
        QTest::addColumn<int>("running");
        QTest::addColumn<QString>("languages");   // Setup.xml's entry; none when null
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("checked");
        const QString en = QStringLiteral("English");
        const QString zh = QString::fromUtf8("中文");
        const QString ru = QString::fromUtf8("Русский");
        // Setup.xml's list decides which entries appear and in what order; the menu's title is in
        // the running language.
        QTest::newRow("as shipped") << 0 << "0,1,8" << "Language" << QStringList{en, zh, ru} << en;
        QTest::newRow("Setup.xml's order") << 8 << "8,0" << QString::fromUtf8("Язык") << QStringList{ru, en} << ru;
        QTest::newRow("no entry offers every language") << 1 << QString() << QString::fromUtf8("语言")
                                                        << QStringList{en, zh, ru} << zh;
        // In " 1, 1,5,x,0 " the blanks are trimmed, the repeated 1 is dropped, and the unknown 5
        // and the non-number x are dropped too, leaving Chinese then English in the order given.
        QTest::newRow("blanks, repeats and unknown numbers") << 0 << " 1, 1,5,x,0 " << "Language"
                                                             << QStringList{zh, en} << en;
        // A list with no known number is treated as no list at all.
        QTest::newRow("nothing known offers every language") << 0 << "5,9" << "Language" << QStringList{en, zh, ru}
                                                             << en;
    }

    void languageMenuOffersWhatSetupOffers()
    {
        QFETCH(int, running);
        QFETCH(QString, languages);
        useSetup(setupXml(running, languages));
        auto page = buildLikeStartUp();
        zodiz::Menu* menu = page->languageMenu();
        QVERIFY(menu);
        // A sub-menu of the title bar's menu, of the same kind.
        QCOMPARE(menu->parent(), page->aboutMenu());
        // The language menu is a child of the about menu, and its action is one of the about
        // menu's actions.
        QVERIFY(page->aboutMenu()->actions().contains(menu->menuAction()));
        QTEST(menu->title(), "title");
        QTEST(languageNames(page.get()), "names");
        QTEST(checkedLanguage(page.get()), "checked");
        for (const QAction* action : menu->actions())
            QVERIFY(action->isCheckable());
    }

    // The choices are the window's from the start, the menu's widgets come
    // later: a language chosen before the menu was ever built switches and
    // stores as one chosen from it, and the menu built afterwards checks
    // the language that runs and is in it.
    void languageChosenBeforeTheMenuIsBuilt()
    {
        useSetup(setupXml(0, "0,1,8"));
        auto page = buildLikeStartUp();
        QStringList asked;
        zodiz::DialogRunner::setExecHandler([&](QDialog* dialog) {
            asked << dialogText(dialog);
            return int(QDialog::Accepted);
        });
        // The actions are found by object name, language<number>, and exist before any menu is
        // built.
        auto* russian = page->findChild<QAction*>(QStringLiteral("language8"));
        auto* english = page->findChild<QAction*>(QStringLiteral("language0"));
        QVERIFY(russian && english);
        QVERIFY(russian->isCheckable() && !russian->isChecked());
        QVERIFY(english->isChecked());
        // Triggered with no menu built: no question is asked, and 8 is stored and running at once.
        russian->trigger();

        QCOMPARE(asked, QStringList());
        QCOMPARE(storedTranslator(), QStringLiteral("8"));
        QCOMPARE(apt::LanaguageManager::instance()->getLanguage(), 8);
        QVERIFY(!page->isCovered());
        QVERIFY(russian->isChecked() && !english->isChecked());
        // The about menu still does not exist after the switch.
        QVERIFY(!page->findChild<QMenu*>(QStringLiteral("aboutMenu")));

        // languageNames calls languageMenu(), which builds the menu now. It has to check Russian
        // and hold the same action objects as before.
        QCOMPARE(languageNames(page.get()),
                 (QStringList{"English", QString::fromUtf8("中文"), QString::fromUtf8("Русский")}));
        QCOMPARE(checkedLanguage(page.get()), QString::fromUtf8("Русский"));
        QCOMPARE(languageAction(page.get(), 8), russian);
        QCOMPARE(page->languageMenu()->title(), QString::fromUtf8("Язык"));
    }

    // Another language is stored and shown at once: no question, no
    // restart; the pages already built and those built afterwards are in
    // it.
    void chosenLanguageIsStoredAndShownAtOnce_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("editorTitle");
        QTest::addColumn<QString>("rateCaption");
        QTest::addColumn<QString>("emptyList");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("bandwidth");

        const QStringList englishTabs{"Retention", "Disk Capacity", "Bandwidth"};
        const QStringList chineseTabs{QString::fromUtf8("保存时长"), QString::fromUtf8("硬盘容量"),
                                      QString::fromUtf8("带宽")};
        const QStringList russianTabs{QString::fromUtf8("Срок хранения"), QString::fromUtf8("Объём диска"),
                                      QString::fromUtf8("Полоса")};
        QTest::newRow("English to Chinese")
            << 0 << 1 << QString::fromUtf8("添加设备") << QString::fromUtf8("推荐码率：")
            << QString::fromUtf8("暂无设备，请添加设备！") << chineseTabs << QString::fromUtf8("通道数：1")
            << QString::fromUtf8("总带宽(kbps)");
        QTest::newRow("English to Russian")
            << 0 << 8 << QString::fromUtf8("Добавить устройство") << QString::fromUtf8("Рекомендуемый битрейт:")
            << QString::fromUtf8("Нет устройств. Добавьте устройство!") << russianTabs
            << QString::fromUtf8("Каналов: 1") << QString::fromUtf8("Общая полоса (кбит/с)");
        QTest::newRow("Russian to English")
            << 8 << 0 << "Add Device" << "Recommended Bitrate:" << "No devices yet. Add one on the left."
            << englishTabs << "Channels: 1" << "Total Bandwidth (kbps)";
        QTest::newRow("Chinese to Russian")
            << 1 << 8 << QString::fromUtf8("Добавить устройство") << QString::fromUtf8("Рекомендуемый битрейт:")
            << QString::fromUtf8("Нет устройств. Добавьте устройство!") << russianTabs
            << QString::fromUtf8("Каналов: 1") << QString::fromUtf8("Общая полоса (кбит/с)");
    }

    void chosenLanguageIsStoredAndShownAtOnce()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        useSetup(setupXml(from, "0,1,8"));
        auto page = buildLikeStartUp();
        QStringList asked;
        zodiz::DialogRunner::setExecHandler([&](QDialog* dialog) {
            asked << dialogText(dialog);
            return int(QDialog::Accepted);
        });
        // The action for the target language, triggered with every dialog accepted but none
        // expected.
        QAction* choice = languageAction(page.get(), to);
        QVERIFY(choice);
        choice->trigger();

        QCOMPARE(asked, QStringList());
        QCOMPARE(storedTranslator(), QString::number(to));
        QVERIFY(!page->isCovered());
        // The checked entry shows the target's native name.
        QCOMPARE(checkedLanguage(page.get()), apt::LanaguageManager::nativeName(to));
        QCOMPARE(apt::LanaguageManager::instance()->getLanguage(), to);

        QTEST(child<QLabel>(page.get(), "m_label_AddDevice")->text(), "editorTitle");
        QTEST(child<QLabel>(page.get(), "m_labelScenceRecommandRate")->text(), "rateCaption");
        QTEST(plain(child<QLabel>(page.get(), "m_labeNullTip")), "emptyList");
        // The list and the calculator are built only now, after the change.
        click(child<QPushButton>(page.get(), "m_btnAddDevice"));
        // The Add just above built the list and the calculator after the change, so their tabs and
        // card come up in the new language from the start.
        QTEST((QStringList{child<QPushButton>(page.get(), "calTimeBtn")->text(),
                           child<QPushButton>(page.get(), "calDiskBtn")->text(),
                           child<QPushButton>(page.get(), "calBandWithBtn")->text()}),
              "tabs");
        auto* deviceList = child<DeviceAddPage>(page.get(), "m_deviceAddPage");
        const NM_Velomar::DeviceItemWidget* card = deviceList->cardFor(0);
        QVERIFY(card);
        QTEST(card->findChild<QLabel*>("m_labelDeviceCounts")->text(), "card");
        QFETCH(QString, bandwidth);
        QVERIFY2(plain(child<QLabel>(page.get(), "bandWidthLabel")).endsWith(bandwidth), qPrintable(bandwidth));
    }

    // A language change keeps what the window holds: the plan with its
    // unsaved change, the group in the form and its typing, the selected
    // cards, the list's scroll position, the tab and the undo history,
    // which still undoes. What it says comes in the new language, figures
    // in its number format; the undo history's entries keep the words they
    // were made with.
    void languageChangeKeepsThePlan_data()
    {
        QTest::addColumn<QString>("path");   // the languages chosen in turn
        QTest::addColumn<QString>("editorTitle");
        QTest::addColumn<QString>("update");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("undoPrefix");
        QTest::addColumn<QString>("menuTitle");
        QTest::addColumn<QString>("uplinkUnit");
        QTest::addColumn<QString>("money");
        QTest::addColumn<QString>("recordingMode");

        QTest::newRow("en to zh") << "1" << QString::fromUtf8("编辑设备") << QString::fromUtf8("✓ 更新")
                                  << QString::fromUtf8("带宽") << QString::fromUtf8("撤销")
                                  << QString::fromUtf8("语言") << " Mbps"
                                  << QLocale(QLocale::Chinese, QLocale::China).toString(1234.5, 'f', 2)
                                  << QString::fromUtf8("录像方式：");
        QTest::newRow("en to zh to ru") << "1,8" << QString::fromUtf8("Изменить устройство")
                                        << QString::fromUtf8("✓ Обновить") << QString::fromUtf8("Полоса")
                                        << QString::fromUtf8("Отменить: ") << QString::fromUtf8("Язык")
                                        << QString::fromUtf8(" Мбит/с")
                                        << QLocale(QLocale::Russian, QLocale::Russia).toString(1234.5, 'f', 2)
                                        << QString::fromUtf8("Режим:");
        QTest::newRow("en to zh to ru to en") << "1,8,0" << "Edit Device" << QString::fromUtf8("✓ Update")
                                              << "Bandwidth" << "Undo " << "Language" << " Mbps" << "1,234.50"
                                              << "Mode:";
    }

    void languageChangeKeepsThePlan()
    {
        useSetup(setupXml(0, "0,1,8"));
        auto page = buildLikeStartUp();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        int dialogs = 0;
        zodiz::DialogRunner::setExecHandler([&](QDialog*) {
            ++dialogs;
            return int(QDialog::Rejected);
        });
        PlanDocument* document = page->planDocument();

        // Enough groups for the list to scroll, an edit after them and one
        // undone, so the history goes both ways; nothing saved.
        click(child<QPushButton>(page.get(), "m_btnAddDevice"));
        // Group 0 holds the form's initial values. It is copied 11 times as Entrance 1 to Entrance
        // 11, with counts 3 to 13, and added as one step.
        QVector<engine::PlanGroup> more;
        for (int i = 0; i < 11; ++i) {
            engine::PlanGroup g = document->group(0);
            g.name = QStringLiteral("Entrance %1").arg(i + 1);
            g.count = 3 + i;
            more << g;
        }
        document->addGroups(more, QStringLiteral("Add Groups"));
        engine::Quote quote;
        quote.currency = QStringLiteral("EUR");
        quote.lines << engine::QuoteLine{QStringLiteral("Cabling"), 1.0, false, 1234.5};
        document->setQuote(quote, -1, QStringLiteral("Add Quote Line"));
        // Row 2 is the copy named Entrance 2, and it is renamed. Row 3 is doubled and then undone,
        // so the history has 5 steps (add, add groups, quote, rename, double) at index 4, with
        // both an undo and a redo text.
        engine::PlanGroup renamed = document->group(2);
        renamed.name = QStringLiteral("Loading Bay");
        QVERIFY(document->updateGroup(2, renamed));
        engine::PlanGroup doubled = document->group(3);
        doubled.count *= 2;
        QVERIFY(document->updateGroup(3, doubled));
        document->undoStack()->undo();

        click(child<QPushButton>(page.get(), "calBandWithBtn"));
        auto* deviceList = child<DeviceAddPage>(page.get(), "m_deviceAddPage");
        DeviceListView* view = deviceList->listView();
        // Rows 4 and 5 are selected, the list is scrolled halfway, and row 4 is opened in the form
        // with its name half typed; all of this must survive every switch.
        view->selectRows({4, 5});
        QCoreApplication::processEvents();
        QScrollBar* scroll = view->verticalScrollBar();
        QVERIFY(scroll->maximum() > 0);
        scroll->setValue(scroll->maximum() / 2);
        auto* editor = page->findChild<DeviceEditor*>();
        editor->beginEdit(4, document->group(4));
        auto* name = child<QLineEdit>(page.get(), "m_lineEditChannelName");
        typeInto(name, QStringLiteral("Half typed"));

        const engine::Plan plan = document->plan();
        const QUndoStack* history = document->undoStack();
        const int steps = history->count();
        const int at = history->index();
        const QString undoText = history->undoText();
        const QString redoText = history->redoText();
        const QVector<int> selected = view->selectedRows();
        const int scrolled = scroll->value();
        const int tab = page->getDataCalculatorPage()->currentIndex();
        QVERIFY(page->planSession()->isModified());
        QCOMPARE(steps, 5);
        QCOMPARE(tab, 2);

        QFETCH(QString, path);
        // A path of "1,8,0" switches to Chinese, then Russian, then English, and checks everything
        // after each switch.
        for (const QString& step : path.split(QLatin1Char(','))) {
            const int language = step.toInt();
            QAction* choice = languageAction(page.get(), language);
            QVERIFY(choice);
            choice->trigger();
            QCOMPARE(apt::LanaguageManager::instance()->getLanguage(), language);
            QCOMPARE(storedTranslator(), step);

            QVERIFY(document->plan() == plan);
            QVERIFY(page->planSession()->isModified());
            QVERIFY(page->windowTitle().endsWith(QStringLiteral("* — Velomar")));
            QCOMPARE(history->count(), steps);
            QCOMPARE(history->index(), at);
            QCOMPARE(history->undoText(), undoText);
            QCOMPARE(history->redoText(), redoText);
            QCOMPARE(view->selectedRows(), selected);
            QCOMPARE(scroll->value(), scrolled);
            QCOMPARE(page->getDataCalculatorPage()->currentIndex(), tab);
            QCOMPARE(document->plan().calculator.tab, plan.calculator.tab);
            QCOMPARE(editor->editingRow(), 4);
            QCOMPARE(name->text(), QStringLiteral("Half typed"));
        }
        QCOMPARE(dialogs, 0);

        QTEST(child<QLabel>(page.get(), "m_label_AddDevice")->text(), "editorTitle");
        QTEST(child<QPushButton>(page.get(), "m_btnAddDevice")->text(), "update");
        QTEST(child<QPushButton>(page.get(), "calBandWithBtn")->text(), "tab");
        QFETCH(QString, undoPrefix);
        // The undo action's prefix follows the new language, but the entry's own text stays as it
        // was captured before the switches.
        QCOMPARE(page->undoAction()->text(), undoPrefix + undoText);
        QFETCH(QString, uplinkUnit);
        const QString uplink = child<QLabel>(page.get(), "m_labelUplink")->text();
        QVERIFY2(uplink.endsWith(uplinkUnit), qPrintable(uplink));
        // Money in the new language's number format.
        page->quotePage()->ensureUi();
        QFETCH(QString, money);
        const QString total = child<QLabel>(page->quotePage(), "m_labelBomTotal")->text();
        QVERIFY2(total.contains(money + QStringLiteral(" EUR")), qPrintable(total));
        // Built only now: the menu and the form's recording fields.
        QTEST(page->languageMenu()->title(), "menuTitle");
        // right(1) takes the last language of the path; each number used here is a single digit.
        QCOMPARE(checkedLanguage(page.get()), apt::LanaguageManager::nativeName(path.right(1).toInt()));
        child<QAbstractButton>(page.get(), "m_btnRecordingSection")->click();
        QTEST(child<QLabel>(page.get(), "m_labelRecordingMode")->text(), "recordingMode");

        // The history still works on the same plan.
        page->redoAction()->trigger();
        QCOMPARE(document->group(3).count, doubled.count);
        // The redo doubles row 3 again. The two undos remove the doubling and then the rename,
        // bringing back "Entrance 2".
        page->undoAction()->trigger();
        page->undoAction()->trigger();
        QCOMPARE(document->group(2).name, QStringLiteral("Entrance 2"));
    }

    // The running language chosen again changes nothing; a Setup.xml that
    // cannot take the choice leaves the window in the new language and
    // says the next start will not be.
    void languageChoiceThatIsNotStored_data()
    {
        QTest::addColumn<QByteArray>("setup");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("running");

        // Choosing 0 while 0 runs asks nothing, and the file keeps "0".
        QTest::newRow("the running language") << setupXml(0, "0,1,8") << 0 << QStringList() << "0" << 0;
        const QString setup = QDir::toNativeSeparators(m_setup.filePath("Setup.xml"));
        // Without a Translator entry, the switch to Chinese happens but is not stored. The
        // message, already in Chinese, names the file with native separators, and storedTranslator
        // gives "" because there is no entry.
        QTest::newRow("no Translator entry to store it in")
            << setupXml(-1, "0,1,8") << 1
            << QStringList{QString::fromUtf8("语言已切换，但仅限本次使用：无法保存到 %1。").arg(setup)} << QString() << 1;
    }

    void languageChoiceThatIsNotStored()
    {
        QFETCH(QByteArray, setup);
        QFETCH(int, choice);
        useSetup(setup);
        auto page = buildLikeStartUp();
        click(child<QPushButton>(page.get(), "m_btnAddDevice"));
        const engine::Plan plan = page->planDocument()->plan();
        QStringList dialogs;
        zodiz::DialogRunner::setExecHandler([&](QDialog* dialog) {
            dialogs << dialogText(dialog);
            // The failure is a hint to acknowledge, over the covered window.
            auto* base = qobject_cast<zodiz::BaseDialog*>(dialog);
            [&] {
                QVERIFY(base);
                QVERIFY(page->isCovered());
                QVERIFY(base->confirmButton()->isVisibleTo(base));
                QVERIFY(!base->cancelButton()->isVisibleTo(base));
            }();
            return int(QDialog::Accepted);
        });
        languageAction(page.get(), choice)->trigger();

        QTEST(dialogs, "dialogs");
        QTEST(storedTranslator(), "stored");
        QTEST(apt::LanaguageManager::instance()->getLanguage(), "running");
        QFETCH(int, running);
        QCOMPARE(checkedLanguage(page.get()), apt::LanaguageManager::nativeName(running));
        // The plan is unchanged either way.
        QVERIFY(page->planDocument()->plan() == plan);
        QVERIFY(!page->isCovered());
    }

    // ------------------------------------------------------------ user manual

    void manualUrl_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("English") << 0 << QStringLiteral("Velomar User Manual.pdf");
        QTest::newRow("Chinese") << 1 << QString::fromUtf8("Velomar用户使用手册.pdf");
        QTest::newRow("Russian opens the folder") << 8 << QString();
        QTest::newRow("unknown opens the folder") << 5 << QString();
    }

    void manualUrl()
    {
        QFETCH(int, language);
        QFETCH(QString, fileName);
        // The folder contains a space, so the escaping check below has something to escape.
        const QString folder = QStringLiteral("/opt/Velomar tools/bin");
        const QUrl url = AboutDialog::manualUrl(language, folder);
        QVERIFY(url.isLocalFile());
        // A language with a manual gives its file inside the folder; the others give the folder
        // itself.
        QCOMPARE(url.toLocalFile(), fileName.isEmpty() ? folder : folder + QLatin1Char('/') + fileName);
        // Blanks and non-ASCII characters are escaped as UTF-8, whatever the
        // system's code page.
        const QByteArray encoded = url.toEncoded();
        QVERIFY2(encoded.startsWith("file:///opt/Velomar%20tools/bin"), encoded.constData());
        if (language == 1)
            QVERIFY2(encoded.endsWith("/Velomar%E7%94%A8%E6%88%B7%E4%BD%BF%E7%94%A8%E6%89%8B%E5%86%8C.pdf"),
                     encoded.constData());
    }

    // Working folder first, then the installed data folder, then beside the
    // executable; a Russian manual where there is one, else the folder.
    void manualLookupOrder_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("holding"); // of "working", "installed", "beside"
        QTest::addColumn<QString>("opened");      // a folder's name, or "working folder" itself
        QTest::newRow("working folder first") << 0 << QStringList{"working", "installed", "beside"} << "working";
        QTest::newRow("installed next") << 0 << QStringList{"installed", "beside"} << "installed";
        QTest::newRow("beside the executable last") << 1 << QStringList{"beside"} << "beside";
        QTest::newRow("none: the missing file") << 0 << QStringList{} << "working";
        QTest::newRow("Russian present") << 8 << QStringList{"beside"} << "beside";
        QTest::newRow("Russian absent: the folder") << 8 << QStringList{} << "working folder";
    }

    void manualLookupOrder()
    {
        QFETCH(int, language);
        QFETCH(QStringList, holding);
        QFETCH(QString, opened);
        QTemporaryDir root;
        QStringList folders;
        // Creates the three folders in lookup order and writes a minimal PDF header into each
        // folder the row lists.
        for (const char* name : {"working", "installed", "beside"}) {
            QVERIFY(QDir(root.path()).mkdir(QLatin1String(name)));
            folders << root.filePath(QLatin1String(name));
            if (holding.contains(QLatin1String(name)))
                QVERIFY(writeFile(root.filePath(QLatin1String(name)) + QLatin1Char('/')
                                      + AboutDialog::manualFileName(language),
                                  "%PDF-1.4\n"));
        }
        // The expected result is the first holding folder's file. With none, it is the working
        // folder's file path for a language with a file name, or the working folder itself for
        // Russian.
        const QString expected = opened == QLatin1String("working folder")
            ? folders.at(0)
            : root.filePath(opened) + QLatin1Char('/') + AboutDialog::manualFileName(language);
        // manualUrl is given the folders as a list, in lookup order.
        QCOMPARE(AboutDialog::manualUrl(language, folders).toLocalFile(), expected);
    }

    void helpOpensTheManualOfTheConfiguredLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("0") << 0;
        QTest::newRow("1") << 1;
        QTest::newRow("8") << 8;
    }

    void helpOpensTheManualOfTheConfiguredLanguage()
    {
        QFETCH(int, language);
        useLanguage(language);
        // The working folder is a fresh temporary one, and it receives the manual below.
        WorkingFolder folder;
        const QString manual = AboutDialog::manualFileName(language);
        if (!manual.isEmpty())
            QVERIFY(writeFile(QDir::current().filePath(manual), "%PDF-1.4\n"));
        auto page = buildLikeStartUp();
        m_desktop.opened.clear();
        // Every file URL the desktop is asked to open goes to m_desktop.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_desktop, "open");
        int dialogs = 0;
        // Counts dialogs and answers 0 through the comma operator; none is expected.
        zodiz::DialogRunner::setExecHandler([&](QDialog*) { return ++dialogs, 0; });

        // Help is asked for three ways: the window's signal, onGetHelp called directly, and the F1
        // action. Each opens the same URL once.
        emit page->signalGetHelp();
        QVERIFY(page->aboutDialog()->onGetHelp());
        // The menu's User Manual, F1 anywhere in the window.
        auto* manualAction = page->findChild<QAction*>(QStringLiteral("actionUserManual"));
        QVERIFY(manualAction);
        QCOMPARE(manualAction->shortcut(), QKeySequence(Qt::Key_F1));
        QVERIFY(page->actions().contains(manualAction));
        manualAction->trigger();
        // The expected URL is built against the current working folder.
        const QUrl expected = AboutDialog::manualUrl(language, QDir::currentPath());
        QCOMPARE(m_desktop.opened, (QList<QUrl>{expected, expected, expected}));
        QCOMPARE(dialogs, 0);
        QVERIFY(!page->isCovered());
    }

    // Desktops that accept any file (Linux ones do) would never let the
    // program say that the manual is missing: it is looked for first.
    void missingManualIsNotHandedToTheDesktop_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << 0 << "Notice" << "No user manual found.";
        QTest::newRow("Chinese") << 1 << QString::fromUtf8("提示") << QString::fromUtf8("未找到用户手册。");
    }

    void missingManualIsNotHandedToTheDesktop()
    {
        QFETCH(int, language);
        useLanguage(language);
        WorkingFolder folder;   // holds no manual
        auto page = buildLikeStartUp();
        // The build folder, the data folder here, holds the built manuals.
        QTemporaryDir dataWithoutManual;
        // The target path is changed after the window is built, to an empty folder, so the build
        // folder's manuals are not found; init sets it back for the next test.
        KestraGUIToolkit::SetTargetPath(dataWithoutManual.path());
        m_desktop.opened.clear();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_desktop, "open");
        QStringList shown;
        zodiz::DialogRunner::setExecHandler([&](QDialog* dialog) {
            shown << dialog->windowTitle() << dialogText(dialog);
            [&] {
                auto* base = qobject_cast<zodiz::BaseDialog*>(dialog);
                QVERIFY(base);
                QVERIFY(base->confirmButton()->isVisibleTo(base));
                QVERIFY(page->isCovered());
            }();
            return int(QDialog::Accepted);
        });
        // onGetHelp reports false when no manual is found, and the desktop is never asked.
        QVERIFY(!page->aboutDialog()->onGetHelp());
        QFETCH(QString, title);
        QFETCH(QString, text);
        QCOMPARE(shown, (QStringList{title, text}));
        QVERIFY(m_desktop.opened.isEmpty());
        QVERIFY(!page->isCovered());
    }

    void helpWithoutAManualSaysSo()
    {
        WorkingFolder folder;   // holds no manual
        auto page = buildLikeStartUp();
        QTemporaryDir dataWithoutManual;
        KestraGUIToolkit::SetTargetPath(dataWithoutManual.path());

        int shown = 0;
        zodiz::DialogRunner::setExecHandler([&](QDialog* dialog) {
            ++shown;
            [&] {
                auto* base = qobject_cast<zodiz::BaseDialog*>(dialog);
                QVERIFY(base);
                // The dialog has no parent, its own object name and a size of 350 × 220.
                QVERIFY(!dialog->parent());
                QCOMPARE(dialog->objectName(), QStringLiteral("APP_WARNINGDLG"));
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Notice"));
                QCOMPARE(dialog->size(), QSize(350, 220));
                QCOMPARE(dialogText(dialog), QStringLiteral("No user manual found."));
                // A hint to acknowledge: Confirm, no Cancel.
                QVERIFY(base->confirmButton()->isVisibleTo(base));
                QVERIFY(!base->cancelButton()->isVisibleTo(base));
                QVERIFY(!base->titleBar()->closeButton()->isHidden());
                QVERIFY(base->titleBar()->minButton()->isHidden());
                QVERIFY(base->titleBar()->maxButton()->isHidden());
                QVERIFY(page->isCovered());
            }();
            // Rejected, as by its close button; it still counts as shown once.
            return int(QDialog::Rejected);
        });
        QVERIFY(!page->aboutDialog()->onGetHelp());
        QCOMPARE(shown, 1);
        QVERIFY(!page->isCovered());
    }

    // The manual is there but nothing on this desktop opens PDF files: the
    // message says that, not that the manual is missing, and gives its
    // path with a button that copies it.
    void helpWithoutAPdfProgramGivesTheManualsPath_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("lead");
        QTest::newRow("English") << 0 << "No program to open PDF files was found.";
        QTest::newRow("Chinese") << 1 << QString::fromUtf8("未找到打开 PDF 文件的程序。");
    }

    void helpWithoutAPdfProgramGivesTheManualsPath()
    {
        QFETCH(int, language);
        QFETCH(QString, lead);
        useLanguage(language);
        WorkingFolder folder;
        const QString manual = QDir::current().filePath(AboutDialog::manualFileName(language));
        QVERIFY(writeFile(manual, "%PDF-1.4\n"));
        auto page = buildLikeStartUp();
        QList<QUrl> asked;
        // Records the URL and returns false through the comma operator, as if no program had
        // opened it.
        zodiz::DesktopOpener::setHandler([&](const QUrl& url) { return asked << url, false; });
        // The guard removes the handler when the test ends.
        auto noDesktop = qScopeGuard([] { zodiz::DesktopOpener::setHandler(nullptr); });
        // The clipboard is cleared, so the copied text can only come from the button.
        QGuiApplication::clipboard()->clear();

        QStringList shown;
        QString copied;
        zodiz::DialogRunner::setExecHandler([&](QDialog* dialog) {
            // Zero-width spaces (U+200B) are removed before the text is compared.
            shown << dialogText(dialog).remove(QChar(0x200B));
            [&] {
                auto* base = qobject_cast<zodiz::BaseDialog*>(dialog);
                QVERIFY(base);
                QVERIFY(page->isCovered());
                QVERIFY(base->confirmButton()->isVisibleTo(base));
                QVERIFY(!base->cancelButton()->isVisibleTo(base));
                auto* copy = dialog->findChild<QPushButton*>(QStringLiteral("btnCopyPath"));
                QVERIFY(copy);
                QVERIFY(copy->isVisibleTo(dialog));
                // The copy button is clicked while the dialog runs; a result of 0 shows the dialog
                // stayed open.
                copy->click();
                copied = QGuiApplication::clipboard()->text();
                // Copying leaves the message up, to be read on.
                QCOMPARE(dialog->result(), 0);
            }();
            return int(QDialog::Accepted);
        });

        auto* manualAction = page->findChild<QAction*>(QStringLiteral("actionUserManual"));
        QVERIFY(manualAction);
        manualAction->trigger();   // F1
        // The desktop is asked exactly once, with the manual's URL, before the message appears.
        QCOMPARE(asked, QList<QUrl>{QUrl::fromLocalFile(manual)});
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().startsWith(lead), qPrintable(shown.first()));
        QVERIFY2(shown.first().endsWith(QDir::toNativeSeparators(manual)), qPrintable(shown.first()));
        QVERIFY(!shown.first().contains(QStringLiteral("No user manual found.")));
        QCOMPARE(copied, QDir::toNativeSeparators(manual));
        QVERIFY(!page->isCovered());
    }

    // ------------------------------------------------------------ pictures

    // Not a check: with VELOMAR_SCREENSHOT_DIR set, saves pictures of the
    // window and of the dialogs a user cannot reach in this edition, dressed
    // in the skin the way start-up dresses the program.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("VELOMAR_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("set VELOMAR_SCREENSHOT_DIR to save pictures");
        QVERIFY(QDir().mkpath(folder));
        // Finds the skin plugin under the build folder and builds the style sheet from the
        // toolkit's sheets and the program's own sheet.
        QVERIFY(apt::ToolsApplication::findSkinPlugin(QStringLiteral("Lustrel"),
                                                      QStringLiteral(VELOMAR_BUILD_DIR "/plugins/skins/")));
        qApp->setStyleSheet(apt::ToolsApplication::buildStyleSheet(
            QStringLiteral(":/Kestrasuite/Qss/Qss/KestraGUIToolkit/"),
            QStringLiteral(":/Kestrasuite/Qss/Qss/Velomar/Velomar.qss")));

        auto page = buildLikeStartUp();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        // Shows the widget, flushes posted events so it is laid out, and saves a picture of it.
        auto save = [&](QWidget* widget, const QString& name) {
            widget->show();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            QVERIFY(widget->grab().save(QDir(folder).filePath(name)));
        };
        // Each dialog is saved under its object name, or its class name when it has none, then
        // hidden and rejected.
        zodiz::DialogRunner::setExecHandler([&](QDialog* dialog) {
            const QString name = dialog->objectName().isEmpty() ? QString::fromLatin1(dialog->metaObject()->className())
                                                                : dialog->objectName();
            save(dialog, QStringLiteral("dialog-%1.png").arg(name));
            dialog->hide();
            return int(QDialog::Rejected);
        });
        emit page->aboutDialog()->siganlBtn2Clicked();
        page->aboutDialog()->onGetHelp();
        // Closing asks the exit question, which the handler saves and rejects, so the window stays
        // open for the pictures below.
        page->close();
        save(page->aboutDialog()->form(), QStringLiteral("about.png"));
        save(page.get(), QStringLiteral("window.png"));

        // The list with two cards selected, one being edited, and the
        // cards' context menu.
        zodiz::DialogRunner::clearHandlers();
        // Four clicks on Add give four cards.
        for (int i = 0; i < 4; ++i)
            click(child<QPushButton>(page.get(), "m_btnAddDevice"));
        auto* list = child<DeviceAddPage>(page.get(), "m_deviceAddPage");
        list->listView()->selectRows({1, 2});
        list->setEditingRow(3);
        save(page.get(), QStringLiteral("list-selection.png"));
        zodiz::Menu* menu = list->listView()->contextMenu();
        menu->popup(list->mapToGlobal(QPoint(60, 60)));
        save(menu, QStringLiteral("list-menu.png"));
        menu->close();
        // The style sheet is cleared so the tests that follow run unstyled.
        qApp->setStyleSheet(QString());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
