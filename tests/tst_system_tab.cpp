// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The storage-system tab grown into the system view: the recorder model,
// the bandwidth reserve and the recorders the groups are placed on, shown
// from the plan document's figures and edited through the tab's fields.
#include "tests/CalculatorDriver.h"
#include "engine/Equipment.h"
#include "results/DataCalculatorPage.h"
#include "results/RecorderList.h"
#include "results/StorageSystemPage.h"
#include "toolkit/KestraGUIToolkit.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "tests/PageDriver.h"

namespace {

engine::PlanGroup group(const QString& name, int count, double kbps, int pin = 0)
{
    engine::PlanGroup g;
    g.name = name;
    g.count = count;
    g.bitrateKbps = kbps;
    g.usage = engine::Usage::Recording;
    g.recorderPin = pin;
    return g;
}

// The shipped 16-channel, 80 Mbps recorder of two bays, RAID 1 on 8 TB
// disks, a quarter of its bandwidth kept free: 60 Mbps and 8 TB each.
engine::Plan sixteenChannelPlan(const QVector<engine::PlanGroup>& groups)
{
    engine::Plan plan;
    plan.calculator.archivePeriods = 1;
    plan.calculator.archiveUnit = engine::CalculatorInputs().archiveUnit;
    plan.storage.configured = true;
    plan.storage.diskTB = 8;
    plan.storage.raid = engine::RaidLevel::Raid1;
    plan.storage.recorderChoice = engine::RecorderChoice::Model;
    plan.storage.recorderModel = QStringLiteral("NVR 16ch 2-bay");
    plan.storage.reservePercent = 25;
    plan.storage.bays = 6;          // the user's own, kept aside while a model is chosen
    plan.storage.recorderMbps = 500;
    plan.groups = groups;
    plan.calculator.tab = engine::CalculatorTab::StorageSystem;
    return plan;
}

} // namespace

class TestSystemTab : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_home;
    QByteArray m_oldHome;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // The user's own models would change the automatic choice.
        m_oldHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path()));
        KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
        engine::reloadInstalledEquipment();
        QVERIFY(engine::installedEquipment().equipment.recorder(QStringLiteral("NVR 16ch 2-bay")));
    }
    void cleanupTestCase()
    {
        KestraGUIToolkit::SetTargetPath(QString());
        if (m_oldHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_oldHome);
    }

    // Each recorder with its figures against its limits, the groups it
    // holds and, where a pinned group overloads it, the reason in red.
    void recordersAndAPinnedOverload()
    {
        DataCalculatorPage page;
        page.ensureUi();
        page.resize(420, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        CalculatorOverDocument shown(page);
        // 20 channels pinned to the first recorder, which takes 16; the
        // rest placed freely.
        shown.open(sixteenChannelPlan({group("Mast", 20, 1024, 1), group("Gate", 10, 2048), group("Yard", 8, 1024)}));

        const engine::RecorderPlacement& placement = shown.figures().recorders;
        QVERIFY(placement.overloaded());
        auto* list = child<RecorderListView>(page, "m_listRecorders");
        QVERIFY(list->isVisible());
        QAbstractItemModel* rows = list->model();
        QCOMPARE(rows->rowCount(), int(placement.recorders.size()));
        QCOMPARE(text(page, "m_labelRecorders"), QString::number(placement.recorders.size()));

        const QModelIndex first = rows->index(0, 0);
        QCOMPARE(first.data(RecorderListModel::ModelRole).toString(), QString("NVR 16ch 2-bay"));
        QCOMPARE(first.data(RecorderListModel::ChannelsTextRole).toString(), QString("20/16"));
        QVERIFY(first.data(RecorderListModel::ChannelsOverRole).toBool());
        QVERIFY(!first.data(RecorderListModel::IncomingOverRole).toBool());
        QCOMPARE(first.data(RecorderListModel::ProblemsRole).toString(),
                 QString("pinned groups put 20 channels on it; it takes 16"));
        QVERIFY(first.data(RecorderListModel::GroupsRole).toString().startsWith(QStringLiteral("1 Mast (20)")));
        // The others are within their limits and show no problem.
        for (int r = 1; r < rows->rowCount(); ++r) {
            const QModelIndex row = rows->index(r, 0);
            QVERIFY(row.data(RecorderListModel::ProblemsRole).toString().isEmpty());
            QVERIFY(row.data(RecorderListModel::ChannelsShareRole).toDouble() <= 1.0);
            QVERIFY(row.data(RecorderListModel::IncomingTextRole).toString().endsWith(QStringLiteral("/60.00 Mbps")));
            QVERIFY(row.data(RecorderListModel::StorageTextRole).toString().endsWith(QStringLiteral("/8.00 TB")));
        }
        // Every channel placed, each group under its own number.
        int channels = 0;
        for (int r = 0; r < rows->rowCount(); ++r)
            channels += placement.recorders.at(r).channels;
        QCOMPARE(channels, 38);

        // The model's bays and bandwidth are shown, not typed; the reserve
        // and the model's limits are spelled out.
        QCOMPARE(child<QComboBox>(page, "m_comboRecorderModel")->currentText(), QString("NVR 16ch 2-bay"));
        auto* bays = child<QSpinBox>(page, "m_spinBays");
        QVERIFY(!bays->isEnabled());
        QCOMPARE(bays->value(), 2);
        QCOMPARE(child<QSpinBox>(page, "m_spinRecorderMbps")->value(), 80);
        QCOMPARE(child<QSpinBox>(page, "m_spinReserve")->value(), 25);
        QCOMPARE(text(page, "m_labelModel"), QString("16 channels, disks up to 16 TB"));
        QCOMPARE(text(page, "m_labelIncoming"), QString("60 Mbps (25 % of 80 Mbps kept free)"));
    }

    // With the custom recorder and no reserve the tab shows what it always
    // showed; choosing Automatic and back keeps the user's own bays.
    void choosingTheModel()
    {
        DataCalculatorPage page;
        page.ensureUi();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        CalculatorOverDocument shown(page);
        shown.setGroups({group("Gate", 40, 4096)});
        QTest::mouseClick(child<QPushButton>(page, "calStorageBtn"), Qt::LeftButton);
        auto* choice = child<QComboBox>(page, "m_comboRecorderModel");
        QCOMPARE(choice->currentText(), QString("Custom"));
        QCOMPARE(choice->itemText(choice->count() - 1), QString("Automatic"));
        QVERIFY(!child<QLabel>(page, "m_labelModel")->isVisible());
        QVERIFY(!child<QLabel>(page, "m_labelIncoming")->isVisible());
        QVERIFY(child<QSpinBox>(page, "m_spinBays")->isEnabled());
        QCOMPARE(shown.figures().recorders.recorders.size(), 1);   // 160 Mbps on one 320 Mbps recorder
        QCOMPARE(text(page, "m_labelRecorders"), QString("1"));
        QCOMPARE(child<RecorderListView>(page, "m_listRecorders")
                     ->model()
                     ->index(0, 0)
                     .data(RecorderListModel::ChannelsTextRole)
                     .toString(),
                 QString("40, no limit"));

        enter(child<QSpinBox>(page, "m_spinBays"), 12);
        choice->setCurrentIndex(choice->count() - 1);
        QCOMPARE(shown.plan().storage.recorderChoice, engine::RecorderChoice::Automatic);
        QVERIFY(shown.plan().storage.configured);
        QCOMPARE(shown.plan().storage.bays, 12);
        QVERIFY(!child<QSpinBox>(page, "m_spinBays")->isEnabled());
        QVERIFY(child<QLabel>(page, "m_labelModel")->isVisible());
        QVERIFY(text(page, "m_labelModel").contains(shown.figures().recorders.model));
        QCOMPARE(text(page, "m_labelModelCaption"), QString("Chosen automatically"));

        enter(child<QSpinBox>(page, "m_spinReserve"), 20);
        QCOMPARE(shown.plan().storage.reservePercent, 20);
        QCOMPARE(shown.plan().storage.bays, 12);   // the model's bays shown are not taken for the user's

        choice->setCurrentIndex(0);
        QCOMPARE(shown.plan().storage.recorderChoice, engine::RecorderChoice::Custom);
        QCOMPARE(child<QSpinBox>(page, "m_spinBays")->value(), 12);
        // The bays, the choice, the reserve, the choice: a step each.
        QCOMPARE(shown.document().undoStack()->count(), 4);
        shown.document().undoStack()->undo();
        QCOMPARE(choice->currentText(), QString("Automatic"));
    }

    // A model the catalogue lacks stays chosen, with the reason in place
    // of figures; a group one channel of which no recorder takes is named.
    // The bays and bandwidth are the model's where it is known and usable,
    // and none where it cannot be used: never the custom recorder's 6 bays
    // and 500 Mbps kept aside.
    void problemsInsteadOfRecorders_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("diskTB");
        QTest::addColumn<double>("kbps");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("bays");   // as the field shows them
        QTest::addColumn<QString>("mbps");
        const QString none = QStringLiteral("\u2013");
        QTest::newRow("unknown model") << "NVR 999ch" << 8 << 1024.0
                                       << "The recorder model \"NVR 999ch\" is not in the equipment catalogue."
                                       << none << none;
        QTest::newRow("disks too large for it") << "NVR 16ch 2-bay" << 20 << 1024.0
                                                << "The recorder NVR 16ch 2-bay takes disks of up to 16 TB, not 20 TB."
                                                << none << none;
        QTest::newRow("a channel too large") << "NVR 16ch 2-bay" << 8 << 70000.0
                                             << "Group 1 (Mast): one channel sends 68.36 Mbps, more than a recorder "
                                                "takes in (60.00 Mbps)."
                                             << "2" << "80 Mbps";
    }
    void problemsInsteadOfRecorders()
    {
        QFETCH(QString, model);
        QFETCH(int, diskTB);
        QFETCH(double, kbps);
        QFETCH(QString, problem);
        DataCalculatorPage page;
        page.ensureUi();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        CalculatorOverDocument shown(page);
        engine::Plan plan = sixteenChannelPlan({group("Mast", 2, kbps)});
        plan.storage.recorderModel = model;
        plan.storage.diskTB = diskTB;
        shown.open(plan);
        auto* label = child<QLabel>(page, "m_labelStorageProblem");
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), problem);
        QVERIFY(!child<RecorderListView>(page, "m_listRecorders")->isVisible());
        QCOMPARE(child<QComboBox>(page, "m_comboRecorderModel")->currentText(), model);
        QTEST(child<QSpinBox>(page, "m_spinBays")->text(), "bays");
        QTEST(child<QSpinBox>(page, "m_spinRecorderMbps")->text(), "mbps");

        // Back to the custom recorder: the user's own values, in their range.
        auto* choice = child<QComboBox>(page, "m_comboRecorderModel");
        choice->setCurrentIndex(0);
        QCOMPARE(child<QSpinBox>(page, "m_spinBays")->value(), 6);
        QCOMPARE(child<QSpinBox>(page, "m_spinBays")->minimum(), 1);
        QCOMPARE(child<QSpinBox>(page, "m_spinRecorderMbps")->text(), QString("500 Mbps"));
        QCOMPARE(shown.plan().storage.bays, 6);
    }

    // Thousands of recorders are rows of one list, not widgets.
    void aLongListStaysOneView()
    {
        StorageSystemPage page;
        page.ensureUi();
        page.resize(400, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const int widgets = page.findChildren<QWidget*>().size();
        QVector<engine::PlanGroup> groups;
        for (int i = 0; i < 2000; ++i)
            groups << group(QStringLiteral("Pole %1").arg(i + 1), 16, 1024);
        const engine::Plan plan = sixteenChannelPlan(groups);
        const engine::PlanFigures figures = engine::computeFigures(plan);
        QCOMPARE(figures.recorders.recorders.size(), 2000);
        QStringList names;
        for (const engine::PlanGroup& g : plan.groups)
            names << g.name;
        page.showStorage(plan.storage, figures.storage, figures.requiredTB, figures.recordingMbps, figures.recorders,
                         names);
        auto* list = child<RecorderListView>(page, "m_listRecorders");
        QCOMPARE(list->model()->rowCount(), 2000);
        QCOMPARE(page.findChildren<QWidget*>().size(), widgets);
        list->scrollToBottom();
        QCOMPARE(list->indexAt(QPoint(5, list->viewport()->height() - 5)).data(RecorderListModel::NumberRole).toInt(),
                 2000);
    }
};

QTEST_MAIN(TestSystemTab)
#include "tst_system_tab.moc"
