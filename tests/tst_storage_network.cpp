// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator's storage-system tab and the network figures on the
// bandwidth tab, driven through their fields the way a user drives them.
#include "tests/CalculatorDriver.h"
#include "results/BandWidthPage.h"
#include "results/DataCalculatorPage.h"
#include "results/StorageSystemPage.h"
#include "toolkit/KestraGUIToolkit.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QUndoStack>
#include <QtTest>

#include "tests/PageDriver.h"

namespace {

// Builds one camera group that is always named "Gate"; a sub-stream of 0 makes live view use the
// full bitrate, so each client draws count × kbps, as the network rows below show.
engine::PlanGroup group(int count, double kbps, int substreamKbps = 0)
{
    engine::PlanGroup g;
    g.name = QStringLiteral("Gate");
    g.count = count;
    g.bitrateKbps = kbps;
    g.recording.substreamKbps = substreamKbps;
    return g;
}

// The storage tab alone, shown what it announces with the engine's figures
// for a required capacity and recording bandwidth, as the window's
// document would show it.
void showEdits(StorageSystemPage& page, double requiredTB, double recordingMbps)
{
    // Each call recomputes the figures from the system the page now holds, against the fixed need
    // and bandwidth given here, and hands both back to the page, much as the document answers an
    // edit.
    auto show = [&page, requiredTB, recordingMbps](const engine::StorageSystem& system) {
        page.showStorage(system, engine::storageSystemFigures(system, requiredTB, recordingMbps), requiredTB,
                         recordingMbps);
    };
    // The page is also the connection's context, so the connection dies with the page and the
    // lambda's reference to it never outlives it.
    QObject::connect(&page, &StorageSystemPage::storageEdited, &page, show);
    // Shows the figures once before any edit, so the tab starts filled for its unconfigured
    // defaults rather than empty.
    show(page.storageSystem());
}

} // namespace

class TestStorageNetwork : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Points the toolkit at the build directory for every case in this class; cleanupTestCase
        // clears it again.
        KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
    }
    void cleanupTestCase()
    {
        KestraGUIToolkit::SetTargetPath(QString());
    }

    // ------------------------------------------------------------ storage

    void storageTabIsTheFourth()
    {
        // The page is not shown here: only button texts, style sheets and the stacked widget's
        // index are checked, and none of them needs a visible window.
        DataCalculatorPage page;
        page.ensureUi();
        QCOMPARE(child<QPushButton>(page, "calStorageBtn")->text(), QString("Storage System"));
        QTest::mouseClick(child<QPushButton>(page, "calStorageBtn"), Qt::LeftButton);
        // Indexes count from zero, so 3 is the fourth tab.
        QCOMPARE(page.currentIndex(), 3);
        QCOMPARE(child<QStackedWidget>(page, "m_tabWidgetSections")->currentWidget()->objectName(),
                 QString("m_tabWidgetSectionsPage4"));
        QCOMPARE(child<QPushButton>(page, "calStorageBtn")->styleSheet(),
                 QString("border-bottom: 2px solid red; color:#666666;"));
        QCOMPARE(child<QPushButton>(page, "calBandWithBtn")->styleSheet(),
                 QString("border-bottom: 1px solid #DADADA; color:#BABABA;"));
        // Switching to another tab must also take the red underline away from the storage button.
        QTest::mouseClick(child<QPushButton>(page, "calDiskBtn"), Qt::LeftButton);
        QCOMPARE(child<QPushButton>(page, "calStorageBtn")->styleSheet(),
                 QString("border-bottom: 1px solid #DADADA; color:#BABABA;"));
    }

    void storageFigures_data()
    {
        QTest::addColumn<int>("diskTB");
        QTest::addColumn<int>("bays");
        QTest::addColumn<QString>("raid");     // as the choice reads
        QTest::addColumn<int>("spares");
        QTest::addColumn<int>("recorderMbps");
        QTest::addColumn<double>("requiredTB");
        QTest::addColumn<double>("recordingMbps");
        // data disks | usable | recorders | disks, or the problem
        QTest::addColumn<QStringList>("figures");
        QTest::addColumn<QString>("problem");

        // 8 bays of 8 TB under RAID 5 leave 7 data disks, 56 TB, which is 56e12 / 2^40 = 50.93
        // TiB. 100 TB / 56 TB rounds up to 2, and 400 / 320 Mbps also rounds up to 2, so 2
        // recorders hold 16 disks.
        QTest::newRow("defaults, capacity and bandwidth agree")
            << 8 << 8 << "RAID 5" << 0 << 320 << 100.0 << 400.0
            << QStringList{"7", "56 TB (50.93 TiB)", "2", "16"} << "";
        // 1000 / 320 Mbps rounds up to 4 recorders, more than the single one that 10 TB needs, so
        // 4 × 8 = 32 disks.
        QTest::newRow("bandwidth decides") << 8 << 8 << "RAID 5" << 0 << 320 << 10.0 << 1000.0
                                           << QStringList{"7", "56 TB (50.93 TiB)", "4", "32"} << "";
        // Even 0.01 TB beyond one recorder's 56 TB calls for a second one.
        QTest::newRow("capacity decides") << 8 << 8 << "RAID 5" << 0 << 320 << 56.01 << 1.0
                                          << QStringList{"7", "56 TB (50.93 TiB)", "2", "16"} << "";
        // 12 bays minus 1 spare leave 11 disks, and RAID 6 takes 2 of them, so 9 data disks give
        // 90 TB. 200 / 90 rounds up to 3 recorders of 12 disks, 36 in all.
        QTest::newRow("RAID 6 with a spare") << 10 << 12 << "RAID 6" << 1 << 320 << 200.0 << 100.0
                                             << QStringList{"9", "90 TB (81.85 TiB)", "3", "36"} << "";
        QTest::newRow("RAID 10") << 8 << 8 << "RAID 10" << 0 << 320 << 32.0 << 0.0
                                 << QStringList{"4", "32 TB (29.10 TiB)", "1", "8"} << "";
        // Two 4 TB disks mirrored give 4 TB, so 5 TB needs 2 recorders and 4 disks.
        QTest::newRow("RAID 1 of two") << 4 << 2 << "RAID 1" << 0 << 100 << 5.0 << 0.0
                                       << QStringList{"1", "4 TB (3.64 TiB)", "2", "4"} << "";
        // With nothing required and no bandwidth, no recorder is needed, and the figures say 0
        // rather than reporting a problem.
        QTest::newRow("no RAID") << 8 << 8 << "No RAID" << 0 << 320 << 0.0 << 0.0
                                 << QStringList{"8", "64 TB (58.21 TiB)", "0", "0"} << "";

        QTest::newRow("RAID 5 of two") << 8 << 2 << "RAID 5" << 0 << 320 << 1.0 << 1.0 << QStringList()
                                       << "RAID 5 needs at least three disks besides the hot spares.";
        QTest::newRow("RAID 1 of three") << 8 << 3 << "RAID 1" << 0 << 320 << 1.0 << 1.0 << QStringList()
                                         << "RAID 1 needs an even number of disks, at least two, besides the hot spares.";
        // 6 bays minus 1 spare leave 5 disks, an odd count.
        QTest::newRow("RAID 10 of six with a spare")
            << 8 << 6 << "RAID 10" << 1 << 320 << 1.0 << 1.0 << QStringList()
            << "RAID 10 needs an even number of disks, at least four, besides the hot spares.";
        // 5 bays minus 2 spares leave 3 disks, one short of RAID 6's four.
        QTest::newRow("RAID 6 of five with two spares") << 8 << 5 << "RAID 6" << 2 << 320 << 1.0 << 1.0
                                                        << QStringList()
                                                        << "RAID 6 needs at least four disks besides the hot spares.";
        QTest::newRow("only spares") << 8 << 4 << "No RAID" << 4 << 320 << 1.0 << 1.0 << QStringList()
                                     << "The hot spares leave no disk for recordings.";
    }

    void storageFigures()
    {
        QFETCH(int, diskTB);
        QFETCH(int, bays);
        QFETCH(QString, raid);
        QFETCH(int, spares);
        QFETCH(int, recorderMbps);
        QFETCH(double, requiredTB);
        QFETCH(double, recordingMbps);
        QFETCH(QStringList, figures);
        QFETCH(QString, problem);

        StorageSystemPage page;
        page.ensureUi();
        page.show();
        // Waiting for the window matters because the isVisible checks below are false for every
        // child of a window that has not been shown.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The system counts as configured only once the user has edited a field, so a fresh page
        // must not be.
        QVERIFY(!page.storageSystem().configured);
        showEdits(page, requiredTB, recordingMbps);
        enter(child<QSpinBox>(page, "m_spinDiskTB"), diskTB);
        enter(child<QSpinBox>(page, "m_spinBays"), bays);
        auto* raidChoice = child<QComboBox>(page, "m_comboRaid");
        const int raidIndex = raidChoice->findText(raid);
        // findText returns -1 for an unknown label, and setting that index would clear the choice
        // instead of failing.
        QVERIFY(raidIndex >= 0);
        raidChoice->setCurrentIndex(raidIndex);
        enter(child<QSpinBox>(page, "m_spinHotSpares"), spares);
        enter(child<QSpinBox>(page, "m_spinRecorderMbps"), recorderMbps);

        // Every field the test entered must reach the system the page reports, along with the
        // configured flag.
        const engine::StorageSystem system = page.storageSystem();
        QVERIFY(system.configured);
        QCOMPARE(system.diskTB, diskTB);
        QCOMPARE(system.bays, bays);
        QCOMPARE(system.hotSpares, spares);
        QCOMPARE(system.recorderMbps, recorderMbps);

        QWidget* figuresBox = child<QWidget>(page, "m_widgetStorageFigures");
        QLabel* problemLabel = child<QLabel>(page, "m_labelStorageProblem");
        if (problem.isEmpty()) {
            QVERIFY(figuresBox->isVisible());
            QVERIFY(!problemLabel->isVisible());
            QCOMPARE((QStringList{text(page, "m_labelDataDisks"), text(page, "m_labelUsable"),
                                  text(page, "m_labelRecorders"), text(page, "m_labelDisks")}),
                     figures);
            // The labels alone cannot show whether the figures hold, so the page's own validity
            // flag is checked as well.
            QVERIFY(page.figures().valid);
        } else {
            // The message instead of figures, never figures of nothing.
            QVERIFY(!figuresBox->isVisible());
            QVERIFY(problemLabel->isVisible());
            QCOMPARE(problemLabel->text(), problem);
            QVERIFY(!page.figures().valid);
        }
    }

    // The tab works from the disk-space tab's need and the recording
    // bandwidth: 100 channels at 4096 kbps for a week at 24 h need
    // 31.80 TB and bring 400 Mbps.
    void storageFollowsTheCalculator()
    {
        DataCalculatorPage page;
        page.ensureUi();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The driver routes the page's edits through a document, so the tab shows figures the
        // document computed, not figures of its own.
        CalculatorOverDocument shown(page);
        shown.setGroups({group(100, 4096)});
        QTest::mouseClick(child<QPushButton>(page, "calStorageBtn"), Qt::LeftButton);
        QCOMPARE(text(page, "m_labelRequiredTB"), QString("31.80 TB"));
        QCOMPARE(text(page, "m_labelRecordingMbps"), QString("400 Mbps"));
        // 400 / 320 Mbps rounds up to 2, and 31.80 TB fits in one recorder of 56 TB.
        QCOMPARE(text(page, "m_labelRecorders"), QString("2"));   // 400 / 320 Mbps

        // A month needs 136.30 TB: three recorders of 56 TB.
        QTest::mouseClick(child<QPushButton>(page, "calDiskBtn"), Qt::LeftButton);
        // Checking the radio button is enough here: the storage tab is hidden, yet its labels must
        // still follow the new need.
        child<QRadioButton>(page, "m_radioMonth")->setChecked(true);
        QCOMPARE(text(page, "m_labelRequiredTB"), QString("136.30 TB"));
        // 136.30 / 56 TB rounds up to 3.
        QCOMPARE(text(page, "m_labelRecorders"), QString("3"));

        // Settings the user never touched are not his.
        QVERIFY(!page.getStorageSystemPage()->storageSystem().configured);
        QVERIFY(!shown.plan().storage.configured);
        enter(child<QSpinBox>(page, "m_spinDiskTB"), 16);
        // A single edit on the tab marks the whole storage system as configured in the document's
        // plan.
        QVERIFY(shown.plan().storage.configured);
        QCOMPARE(shown.plan().storage.diskTB, 16);
        QCOMPARE(shown.figures().storage.recorders, 2);   // 112 TB each
        QCOMPARE(text(page, "m_labelRecorders"), QString("2"));
        // Typing 1 and 6 is one step.
        QCOMPARE(shown.document().undoStack()->count(), 2);   // the month, the disk

        // The other fields keep their defaults (8 bays' worth of spares, here none), so 16 bays
        // under RAID 6 leave 16 − 2 = 14 data disks.
        engine::StorageSystem saved;
        saved.raid = engine::RaidLevel::Raid6;
        saved.bays = 16;
        shown.document().setStorage(saved);
        // A storage system set on the document must reach the page's fields in full, the RAID
        // choice included, without counting as a user edit.
        QCOMPARE(page.getStorageSystemPage()->storageSystem(), saved);
        QCOMPARE(child<QComboBox>(page, "m_comboRaid")->currentText(), QString("RAID 6"));
        QCOMPARE(text(page, "m_labelDataDisks"), QString("14"));
    }

    // ------------------------------------------------------------ network

    // Four channels at 4096 kbps, recorded and watched: 16384 kbps each way.
    void networkFigures_data()
    {
        QTest::addColumn<int>("substream");
        QTest::addColumn<int>("clients");
        QTest::addColumn<int>("headroom");
        QTest::addColumn<QStringList>("figures");   // uplink, link, utilisation
        QTest::addColumn<bool>("high");

        // (16384 + 1 × 16384) × 1.3 = 42598.4 kbps, which divided by 1024 is 41.6 Mbps, and 41.6 %
        // of a 100 Mbit/s link.
        QTest::newRow("defaults") << 0 << 1 << 30 << QStringList{"41.6 Mbps", "100 Mbit/s", "41.6 %"} << false;
        QTest::newRow("80 % is not high yet") << 0 << 4 << 0 << QStringList{"80 Mbps", "100 Mbit/s", "80 %"} << false;
        // (1 + 5) × 16384 / 1024 = 96 Mbps. This row and the one above place the "high" threshold
        // between 80 % and 96 %.
        QTest::newRow("near the link's capacity") << 0 << 5 << 0 << QStringList{"96 Mbps", "100 Mbit/s", "96 %"}
                                                  << true;
        // 11 × 16 × 1.3 = 228.8 Mbps is too much for 100 Mbit/s, so the gigabit link is chosen,
        // and 228.8 / 1000 gives 22.9 %.
        QTest::newRow("a gigabit link") << 0 << 10 << 30 << QStringList{"228.8 Mbps", "1 Gbit/s", "22.9 %"} << false;
        // 1001 × 16 × 5 = 80080 Mbps fits no link, so the utilisation shows a dash rather than a
        // percentage.
        QTest::newRow("beyond 10 Gbit/s") << 0 << 1000 << 400
                                          << QStringList{"80080 Mbps", "more than 10 Gbit/s", "\u2013"} << false;
        // Live view takes the 512 kbps sub-stream: 2048 kbps per client.
        QTest::newRow("sub-stream for live view") << 512 << 1 << 0 << QStringList{"18 Mbps", "100 Mbit/s", "18 %"}
                                                  << false;
    }

    void networkFigures()
    {
        QFETCH(int, substream);
        QFETCH(int, clients);
        QFETCH(int, headroom);
        QFETCH(QStringList, figures);
        QFETCH(bool, high);

        DataCalculatorPage page;
        page.ensureUi();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        CalculatorOverDocument shown(page);
        shown.setGroups({group(4, 4096, substream)});
        BandWidthPage* bandwidth = page.getBandWidthPage();
        // The bandwidth page is the tab shown first, so it needs no click to be visible.
        QVERIFY(bandwidth->isVisible());
        QVERIFY(!shown.plan().network.configured);
        enter(child<QSpinBox>(*bandwidth, "m_spinClients"), clients);
        enter(child<QSpinBox>(*bandwidth, "m_spinHeadroom"), headroom);

        QCOMPARE((QStringList{text(*bandwidth, "m_labelUplink"), text(*bandwidth, "m_labelLink"),
                              text(*bandwidth, "m_labelUtilisation")}),
                 figures);
        // The percentage text alone does not show whether the page flagged it, so the label's
        // "high" property is checked too.
        QCOMPARE(child<QLabel>(*bandwidth, "m_labelUtilisation")->property("high").toBool(), high);
        const engine::NetworkInputs inputs = shown.plan().network;
        QVERIFY(inputs.configured);
        QCOMPARE(inputs.clients, clients);
        QCOMPARE(inputs.headroomPercent, headroom);
        // The page and the document's plan must hold equal inputs after the edits.
        QCOMPARE(bandwidth->networkInputs(), inputs);
    }

    void networkFollowsThePlan()
    {
        DataCalculatorPage page;
        page.ensureUi();
        BandWidthPage* bandwidth = page.getBandWidthPage();
        // Before any document drives the page, the figures start from an empty plan.
        QCOMPARE(text(*bandwidth, "m_labelUplink"), QString("0 Mbps"));
        CalculatorOverDocument shown(page);
        shown.setGroups({group(4, 4096)});
        // The defaults of 1 client and 30 % headroom apply: (16384 + 16384) × 1.3 / 1024 = 41.6
        // Mbps.
        QCOMPARE(text(*bandwidth, "m_labelUplink"), QString("41.6 Mbps"));
        shown.setGroups({group(4, 4096), group(4, 4096)});
        // Adding a second, equal group doubles the traffic in both directions, so the uplink
        // doubles as well.
        QCOMPARE(text(*bandwidth, "m_labelUplink"), QString("83.2 Mbps"));
        shown.setGroups({});
        QCOMPARE(text(*bandwidth, "m_labelUplink"), QString("0 Mbps"));

        engine::NetworkInputs saved;
        saved.clients = 3;
        saved.headroomPercent = 0;
        shown.document().setNetwork(saved);
        // Network inputs set on the document reach the page's fields, just as storage settings do.
        QCOMPARE(bandwidth->networkInputs(), saved);
        QCOMPARE(child<QSpinBox>(*bandwidth, "m_spinClients")->value(), 3);
        shown.setGroups({group(1, 1024)});
        QCOMPARE(text(*bandwidth, "m_labelUplink"), QString("4 Mbps"));   // (1024 + 3 x 1024) / 1024
    }
};

QTEST_MAIN(TestStorageNetwork)
#include "tst_storage_network.moc"
