// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Plan.h"
#include "engine/StructDeviceItem.h"

#include <QtTest>

// A group and the record the form's signal and the list's slots pass: the
// record's name carries the group's number, the group's does not.
class TestEngineGroupRecord : public QObject
{
    Q_OBJECT
private slots:
    void numberTravelsInTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("numbered");
        QTest::newRow("plain") << "Lobby" << 3 << "Lobby(3)";
        QTest::newRow("two digits") << "Gate" << 12 << "Gate(12)";
        QTest::newRow("empty name") << "" << 1 << "(1)";
        // A name typed with a number of its own keeps it; only the group's
        // number is added and taken off.
        QTest::newRow("typed number") << "Door(2)" << 5 << "Door(2)(5)";
        QTest::newRow("typed like its own number") << "Door(5)" << 5 << "Door(5)(5)";
    }

    void numberTravelsInTheName()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        QFETCH(QString, numbered);
        QCOMPARE(engine::numberedName(name, number), numbered);

        engine::PlanGroup group;
        group.name = name;
        const StructDeviceItem item = engine::toDeviceItem(group, number);
        QCOMPARE(item.strChannelName, numbered);
        QCOMPARE(item.iChannelGroupNumber, number);
        QCOMPARE(engine::fromDeviceItem(item).name, name);
    }

    // A record numbered otherwise than its name says (a list that numbered
    // it anew) keeps its name whole.
    void foreignSuffixStays()
    {
        StructDeviceItem item;
        item.strChannelName = QStringLiteral("Gate(3)");
        item.iChannelGroupNumber = 1;
        QCOMPARE(engine::fromDeviceItem(item).name, QStringLiteral("Gate(3)"));
    }

    // Every field of a group survives the way out and back.
    void everyFieldRoundTrips()
    {
        engine::PlanGroup group;
        group.name = QStringLiteral("Loading bay");
        group.type = QStringLiteral("DVR");
        group.count = 7;
        group.encoding = QStringLiteral("H.265");
        group.resolution = QStringLiteral("4MP");
        group.scene = QStringLiteral("Warehouse");
        group.frameRate = QString();
        group.complexity = engine::Complexity::High;
        group.bitrateKbps = 3000.5;
        group.bitrateTyped = true;
        group.usage = engine::Usage::LiveView;
        group.remark = QStringLiteral("north wall");
        group.recording.mode = engine::RecordingMode::Event;
        group.recording.eventSharePercent = 40;
        group.recording.retentionDays = 14;
        group.recording.substreamKbps = 512;
        group.recorderPin = 2;
        group.poeClass = 4;
        group.poeWatts = 12.5;
        QCOMPARE(engine::fromDeviceItem(engine::toDeviceItem(group, 9)), group);
    }

    // What a record can hold beyond the group's choices reads as the
    // editor's defaults.
    void outOfRangeChoices_data()
    {
        QTest::addColumn<int>("complexity");
        QTest::addColumn<int>("usage");
        QTest::addColumn<engine::Complexity>("expectedComplexity");
        QTest::addColumn<engine::Usage>("expectedUsage");
        QTest::newRow("low, live view") << 0 << 1 << engine::Complexity::Low << engine::Usage::LiveView;
        QTest::newRow("high, recording") << 2 << 2 << engine::Complexity::High << engine::Usage::Recording;
        QTest::newRow("below") << -1 << 0 << engine::Complexity::Medium << engine::Usage::Both;
        QTest::newRow("above") << 3 << 4 << engine::Complexity::Medium << engine::Usage::Both;
    }

    void outOfRangeChoices()
    {
        QFETCH(int, complexity);
        QFETCH(int, usage);
        QFETCH(engine::Complexity, expectedComplexity);
        QFETCH(engine::Usage, expectedUsage);
        StructDeviceItem item;
        item.iComplexity = complexity;
        item.iUsage = usage;
        const engine::PlanGroup group = engine::fromDeviceItem(item);
        QCOMPARE(group.complexity, expectedComplexity);
        QCOMPARE(group.usage, expectedUsage);
    }
};

QTEST_GUILESS_MAIN(TestEngineGroupRecord)
#include "tst_engine_group_record.moc"
