// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright: The Velomar developers
// The storage-system tab's power page in the window: the switches chosen
// there go into the plan as one step to undo, and the PoE ports the
// cameras are placed on are listed from the plan document's figures.
#include "app/ConfigureManager.h"
#include "app/LanaguageManager.h"
#include "document/PlanDocument.h"
#include "engine/Equipment.h"
#include "engine/PlanFile.h"
#include "results/PowerPage.h"
#include "results/StorageSystemPage.h"
#include "results/SwitchList.h"
#include "toolkit/CGenericDS.h"
#include "toolkit/KestraGUIToolkit.h"
#include "tests/WindowDriver.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>

#include "tests/PageDriver.h"

namespace {

const QString k120W = QStringLiteral("PoE switch 8-port 120 W");

engine::PlanGroup camera(const QString& name, int count, int poeClass = engine::kPoeByType, double kbps = 4096)
{
    engine::PlanGroup g;
    g.name = name;
    g.type = QStringLiteral("IPC");
    g.count = count;
    g.encoding = QStringLiteral("H.264");
    g.resolution = QStringLiteral("1080P");
    g.frameRate = QStringLiteral("25");
    g.bitrateKbps = kbps;
    g.poeClass = poeClass;
    return g;
}

// The window on the storage-system tab's power page, showing `plan`.
struct PowerWindow
{
    StartedWindow page = buildLikeStartUp();
    PlanDocument* document = page->planDocument();

    explicit PowerWindow(const engine::Plan& plan)
    {
        // Opened as a user opens a plan.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("power.velomar"));
        QVERIFY(engine::savePlanFile(path, plan));
        QVERIFY(page->openPlanFile(path));
        click(child<QPushButton>(page.get(), "calStorageBtn"));
        click(child<QPushButton>(page.get(), "m_btnSystemPower"));
    }
    QComboBox* switchChoice() const { return child<QComboBox>(page.get(), "m_comboSwitchModel"); }
    SwitchListView* list() const { return child<SwitchListView>(page.get(), "m_listSwitches"); }
    QAbstractItemModel* rows() const { return list()->model(); }
    QString shown(const char* name) const { return text(*page, name); }
    bool visible(const char* name) const { return child<QWidget>(page.get(), name)->isVisible(); }
    int steps() const { return document->undoStack()->count(); }
};

} // namespace

Q_DECLARE_METATYPE(QVector<bool>)

class TestPowerTab : public QObject
{
    Q_OBJECT
    QTemporaryDir m_setup;

private slots:
    void initTestCase()
    {
        QVERIFY(m_setup.isValid());
        KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
        KestraGUIToolkit::CGenericDS root("Setup");
        root.AddChild("Translator").AddChild("Value", QStringLiteral("0"));
        const QString setup = m_setup.filePath(QStringLiteral("Setup.xml"));
        QVERIFY(root.SaveXML(setup));
        QVERIFY(apt::ConfigureManager::instance()->load(setup));
        apt::LanaguageManager::destroyInstance();
        engine::reloadInstalledEquipment();
        QVERIFY(engine::installedEquipment().equipment.switchModel(k120W));
    }
    void cleanupTestCase()
    {
        apt::LanaguageManager::destroyInstance();
        KestraGUIToolkit::SetTargetPath(QString());
    }

    // Ten class-3 cameras (15.4 W each) on 8-port switches of 120 W, a
    // budget of 96 W after the 20 % headroom: six on the first switch (92.4
    // W), four on the second (61.6 W). The other rows change one setting.
    void aSwitchChosenInTheWindow_data()
    {
        QTest::addColumn<int>("cameras");
        QTest::addColumn<double>("kbps");
        QTest::addColumn<bool>("measured"); // budgets by measured draw, 6 W a camera
        QTest::addColumn<int>("headroom");  // typed; -1 leaves the 20 %
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<QStringList>("watts");
        QTest::addColumn<QVector<bool>>("uplinkOver");
        QTest::newRow("by class") << 10 << 4096.0 << false << -1 << QStringList{"6/8", "4/8"}
                                  << QStringList{"92.4/96 W", "61.6/96 W"} << QVector<bool>{false, false};
        QTest::newRow("by measured draw") << 10 << 4096.0 << true << -1 << QStringList{"8/8", "2/8"}
                                          << QStringList{"48/96 W", "12/96 W"} << QVector<bool>{false, false};
        // 60 W left of 120: three cameras a switch.
        QTest::newRow("half kept free") << 10 << 4096.0 << false << 50 << QStringList{"3/8", "3/8", "3/8", "1/8"}
                                        << QStringList{"46.2/60 W", "46.2/60 W", "46.2/60 W", "15.4/60 W"}
                                        << QVector<bool>{false, false, false, false};
        // Six cameras of 200000 kbps send 1171.9 Mbps into a 1 Gbit/s uplink.
        QTest::newRow("uplink over") << 10 << 200000.0 << false << -1 << QStringList{"6/8", "4/8"}
                                     << QStringList{"92.4/96 W", "61.6/96 W"} << QVector<bool>{true, false};
    }
    void aSwitchChosenInTheWindow()
    {
        QFETCH(int, cameras);
        QFETCH(double, kbps);
        QFETCH(bool, measured);
        QFETCH(int, headroom);
        QFETCH(QStringList, ports);
        QFETCH(QStringList, watts);
        QFETCH(QVector<bool>, uplinkOver);
        engine::Plan plan;
        plan.groups = {camera(QStringLiteral("Gate"), cameras, engine::kPoeByType, kbps)};
        plan.groups[0].poeWatts = 6;
        PowerWindow window(plan);
        QVERIFY(window.visible("m_labelPowerNone"));
        QVERIFY(!window.list()->isVisible());

        window.switchChoice()->setCurrentText(k120W);
        QCOMPARE(window.document->plan().power.choice, engine::SwitchChoice::Model);
        QCOMPARE(window.document->plan().power.switchModel, k120W);
        QCOMPARE(window.steps(), 1);
        if (measured)
            child<QComboBox>(window.page.get(), "m_comboPoeBudget")->setCurrentIndex(1);
        if (headroom >= 0) {
            // Typing "50" is one step, whatever it passes through.
            const int before = window.steps();
            enter(child<QSpinBox>(window.page.get(), "m_spinPoeHeadroom"), headroom);
            QCOMPARE(window.steps(), before + 1);
            QCOMPARE(window.document->plan().power.headroomPercent, headroom);
        }
        QCOMPARE(window.document->plan().power.mode,
                 measured ? engine::PoeBudgetMode::Measured : engine::PoeBudgetMode::Class);

        QVERIFY(window.list()->isVisible());
        QVERIFY(!window.visible("m_labelPowerNone"));
        QVERIFY(!window.visible("m_labelPowerProblems"));
        QCOMPARE(window.rows()->rowCount(), ports.size());
        for (int r = 0; r < ports.size(); ++r) {
            const QModelIndex row = window.rows()->index(r, 0);
            QCOMPARE(row.data(SwitchListModel::TitleRole).toString(), QStringLiteral("Switch %1").arg(r + 1));
            QCOMPARE(row.data(SwitchListModel::ModelRole).toString(), k120W);
            QCOMPARE(row.data(SwitchListModel::PortsTextRole).toString(), ports.at(r));
            QCOMPARE(row.data(SwitchListModel::PowerTextRole).toString(), watts.at(r));
            QCOMPARE(row.data(SwitchListModel::UplinkOverRole).toBool(), uplinkOver.at(r));
            QVERIFY(row.data(SwitchListModel::UplinkTextRole).toString().endsWith(QStringLiteral("/1000 Mbps")));
            QCOMPARE(row.data(SwitchListModel::GroupsRole).toString(),
                     QStringLiteral("1 Gate (%1)").arg(ports.at(r).section(QLatin1Char('/'), 0, 0)));
        }
        QCOMPARE(window.shown("m_labelPoeCameras"), QString::number(cameras));
        QCOMPARE(window.visible("m_labelUplinkNote"), uplinkOver.contains(true));
        QCOMPARE(window.shown("m_labelSwitches"), QString::number(ports.size()));
        QCOMPARE(window.shown("m_labelSwitchChosen"), QString("8 ports, 120 W, class 4 at most, 1 Gbit/s uplink"));

        // Undone step by step, the plan plans no switch again.
        while (window.document->undoStack()->canUndo())
            window.page->undoAction()->trigger();
        QCOMPARE(window.document->plan().power, engine::PowerSystem());
        QCOMPARE(window.switchChoice()->currentText(), QString("None"));
        QVERIFY(!window.list()->isVisible());
        QVERIFY(window.visible("m_labelPowerNone"));
        QCOMPARE(window.rows()->rowCount(), 0);
    }

    // A class above what the switch's ports give names the group; its
    // cameras get no port, the others are placed.
    void aClassTooHighNamesTheGroup()
    {
        engine::Plan plan;
        plan.groups = {camera(QStringLiteral("Gate"), 2), camera(QStringLiteral("Mast"), 3, 6)};
        PowerWindow window(plan);
        window.switchChoice()->setCurrentText(k120W);
        QVERIFY(window.visible("m_labelPowerProblems"));
        QCOMPARE(window.shown("m_labelPowerProblems"),
                 QString("Group 2 (Mast): PoE class 6 is more than the ports of PoE switch 8-port 120 W give "
                         "(class 4)."));
        QCOMPARE(window.rows()->rowCount(), 1);
        QCOMPARE(window.rows()->index(0, 0).data(SwitchListModel::GroupsRole).toString(), QString("1 Gate (2)"));
        QCOMPARE(window.shown("m_labelPoeCameras"), QString("2/5"));
        // A model whose ports give class 6 takes them all: 2 × 15.4 W and
        // 3 × 60 W are more than its 192 W after the headroom.
        window.switchChoice()->setCurrentText(QStringLiteral("PoE switch 8-port 240 W bt"));
        QVERIFY(!window.visible("m_labelPowerProblems"));
        QCOMPARE(window.document->figures().power.unplaced, 0);
        QCOMPARE(window.rows()->rowCount(), 2);
        QCOMPARE(window.rows()->index(0, 0).data(SwitchListModel::PowerTextRole).toString(), QString("150.8/192 W"));
        QCOMPARE(window.rows()->index(1, 0).data(SwitchListModel::GroupsRole).toString(), QString("2 Mast (1)"));
    }

    // With no switch chosen (again), nothing of it shows and every other
    // figure is as it was.
    void withNoneEveryFigureStays()
    {
        engine::Plan plan;
        plan.groups = {camera(QStringLiteral("Gate"), 10), camera(QStringLiteral("Yard"), 4)};
        plan.storage.configured = true;
        PowerWindow window(plan);
        const char* const figures[] = {"m_labelRecorders", "m_labelDisks", "m_labelRequiredTB",
                                       "m_labelRecordingMbps", "m_labelUsable"};
        QStringList before;
        for (const char* name : figures)
            before << window.shown(name);
        const int bomLines = window.document->figures().bom.lines.size();
        QVERIFY(bomLines > 0);
        QVERIFY(!window.document->figures().power.planned);

        window.switchChoice()->setCurrentText(QStringLiteral("Automatic"));
        QVERIFY(window.document->figures().power.planned);
        QCOMPARE(window.document->figures().bom.lines.size(), bomLines + 1);
        QVERIFY(window.rows()->rowCount() > 0);
        QVERIFY(window.shown("m_labelSwitchChosen").startsWith(window.document->figures().power.model + ": "));
        QCOMPARE(window.shown("m_labelSwitchChosenCaption"), QString("Chosen automatically"));

        window.switchChoice()->setCurrentText(QStringLiteral("None"));
        QCOMPARE(window.document->plan().power.choice, engine::SwitchChoice::None);
        QVERIFY(!window.document->figures().power.planned);
        QCOMPARE(window.document->figures().bom.lines.size(), bomLines);
        QVERIFY(window.visible("m_labelPowerNone"));
        for (const char* name : {"m_listSwitches", "m_widgetPowerFigures", "m_labelPowerProblems",
                                 "m_labelSwitchListTitle"})
            QVERIFY2(!window.visible(name), name);
        // The budget settings wait for a switch.
        QVERIFY(!child<QWidget>(window.page.get(), "m_spinPoeHeadroom")->isEnabled());
        click(child<QPushButton>(window.page.get(), "m_btnSystemRecorders"));
        QStringList after;
        for (const char* name : figures)
            after << window.shown(name);
        QCOMPARE(after, before);
    }

    // Without switches a recorder model's own PoE ports still power its
    // cameras: 2 x 30 W and 6 x 15.4 W are 152.4 W on an 8-port recorder
    // of 120 W, 96 W after the headroom. Both pages name the cameras left.
    void aRecorderWithPoePortsWithoutSwitches()
    {
        engine::Plan plan;
        plan.groups = {camera(QStringLiteral("Entrance"), 2, 4), camera(QStringLiteral("Corridor"), 6, 0)};
        plan.storage.configured = true;
        plan.storage.raid = engine::RaidLevel::None;
        plan.storage.recorderChoice = engine::RecorderChoice::Model;
        plan.storage.recorderModel = QStringLiteral("NVR 8ch 2-bay PoE");
        PowerWindow window(plan);
        QVERIFY(!window.document->figures().power.planned);
        QVERIFY(window.visible("m_labelPowerNone"));
        QVERIFY(window.visible("m_labelPowerProblems"));
        QVERIFY(!window.visible("m_widgetPowerFigures"));
        QCOMPARE(window.shown("m_labelPowerProblems"),
                 QString("Group 2 (Corridor): 4 of its 6 recorded cameras get no power: the PoE ports of NVR 8ch "
                         "2-bay PoE (8 ports, 96 W after the headroom) cannot take them, and no PoE switch is "
                         "planned."));
        // The headroom counts for the recorder's budget: all of its 120 W
        // power one more camera.
        auto* headroom = child<QSpinBox>(window.page.get(), "m_spinPoeHeadroom");
        QVERIFY(headroom->isEnabled());
        headroom->setValue(0);
        QVERIFY(window.shown("m_labelPowerProblems").startsWith("Group 2 (Corridor): 3 of its 6 recorded cameras"));
        click(child<QPushButton>(window.page.get(), "m_btnSystemRecorders"));
        QVERIFY(window.visible("m_labelStorageProblem"));
        QCOMPARE(window.shown("m_labelStorageProblem"), window.document->figures().power.problems.at(0).text);
        QVERIFY(window.visible("m_listRecorders"));
        // A custom recorder has no ports to check.
        QCOMPARE(child<QComboBox>(window.page.get(), "m_comboRecorderModel")->itemText(0), QString("Custom"));
        child<QComboBox>(window.page.get(), "m_comboRecorderModel")->setCurrentIndex(0);
        QVERIFY(window.document->figures().power.problems.isEmpty());
        QVERIFY(!window.visible("m_labelStorageProblem"));
    }

    // The third segment is there once a page is given to it.
    void theQuoteSegmentWaitsForItsPage()
    {
        StorageSystemPage page;
        page.ensureUi();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* quote = child<QPushButton>(page, "m_btnSystemQuote");
        QVERIFY(!quote->isVisible());
        page.showSection(StorageSystemPage::QuoteSection);
        QCOMPARE(page.section(), StorageSystemPage::RecordersSection);

        auto* given = new QLabel(QStringLiteral("quote"), &page);
        given->setObjectName(QStringLiteral("givenQuote"));
        page.setQuotePage(given);
        QVERIFY(quote->isVisible());
        QTest::mouseClick(quote, Qt::LeftButton);
        QCOMPARE(page.section(), StorageSystemPage::QuoteSection);
        QVERIFY(given->isVisible());
        QVERIFY(!child<QWidget>(page, "m_pageRecorders")->isVisible());
        QTest::mouseClick(child<QPushButton>(page, "m_btnSystemRecorders"), Qt::LeftButton);
        QVERIFY(!given->isVisible());
        QVERIFY(child<QWidget>(page, "m_pageRecorders")->isVisible());

        // Given before the tab is built, the page waits for it, hidden.
        StorageSystemPage early;
        QPointer<QLabel> waiting = new QLabel(QStringLiteral("quote"), &early);
        early.setQuotePage(waiting);
        QCOMPARE(waiting->parent(), &early);
        QVERIFY(!waiting->isVisibleTo(&early));
        early.show();
        QVERIFY(QTest::qWaitForWindowExposed(&early));
        QVERIFY(child<QPushButton>(early, "m_btnSystemQuote")->isVisible());
        early.showSection(StorageSystemPage::QuoteSection);
        QVERIFY(waiting->isVisible());
        QCOMPARE(waiting->parentWidget(), child<QWidget>(early, "m_pageQuote"));
        // Another page takes its place; the first steps aside, hidden, and
        // is not deleted: whoever made it may still hold it.
        auto* another = new QLabel(QStringLiteral("another"), &early);
        early.setQuotePage(another);
        QVERIFY(!waiting.isNull());
        QVERIFY(waiting->isHidden());
        QVERIFY(another->isVisible());
        QCOMPARE(early.quotePage(), another);
        QCOMPARE(child<QWidget>(early, "m_pageQuote")->layout()->indexOf(waiting), -1);
    }
};

int main(int argc, char* argv[])
{
    // The user's own equipment would change the automatic choice.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", QDir(home.path()).filePath(QStringLiteral("data")).toLocal8Bit());
    QApplication app(argc, argv);
    TestPowerTab test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_power_tab.moc"
