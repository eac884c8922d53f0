// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The recording model: per-group recording settings, the storage system and
// the network, against figures worked out by hand.

#include "engine/BitrateContext.h"
#include "engine/Figures.h"
#include "engine/Recording.h"

#include <QtTest>

#include <cmath>

using namespace engine;

Q_DECLARE_METATYPE(engine::RecordingMode)
Q_DECLARE_METATYPE(engine::RaidLevel)
Q_DECLARE_METATYPE(engine::StorageProblem)
Q_DECLARE_METATYPE(engine::LinkClass)
Q_DECLARE_METATYPE(engine::Usage)
Q_DECLARE_METATYPE(engine::Period)
Q_DECLARE_METATYPE(engine::StorageSystem)
Q_DECLARE_METATYPE(engine::Plan)

namespace {

// GB per kbps and hour, written out: 3600 s / 8,000,000 bits per MB, over
// 0.997 for the container, times 1.024.
const double k = 3600.0 / 8000000.0 / 0.997 * 1.024;

PlanGroup group(int count, double kbps, Usage usage = Usage::Both)
{
    PlanGroup g;
    g.name = QStringLiteral("Cam");
    g.count = count;
    g.bitrateKbps = kbps;
    g.usage = usage;
    return g;
}

Plan plan(const QVector<PlanGroup>& groups, int diskTB = 4, int periods = 1, Period unit = Period::Week,
          int hours = 24)
{
    Plan p;
    p.groups = groups;
    p.calculator.diskSize = diskTB;
    p.calculator.diskUnit = DiskUnit::TB;
    p.calculator.timeHoursPerDay = hours;
    p.calculator.archivePeriods = periods;
    p.calculator.archiveUnit = unit;
    p.calculator.archiveHoursPerDay = hours;
    return p;
}

StorageSystem system(RaidLevel raid, int bays, int spares = 0, int diskTB = 8, int recorderMbps = 320)
{
    StorageSystem s;
    s.configured = true;
    s.raid = raid;
    s.bays = bays;
    s.hotSpares = spares;
    s.diskTB = diskTB;
    s.recorderMbps = recorderMbps;
    return s;
}

bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * qMax(1.0, std::fabs(b));
}

} // namespace

class TestEngineRecording : public QObject
{
    Q_OBJECT
private slots:
    void constantIsTheCalculators();
    void defaultsGiveTheCalculatorsFigures_data();
    void defaultsGiveTheCalculatorsFigures();
    void groupSettings_data();
    void groupSettings();
    void substreamIsForLiveViewOnly();
    void raidLevels_data();
    void raidLevels();
    void storageInputsOutOfRange_data();
    void storageInputsOutOfRange();
    void recorders_data();
    void recorders();
    void recordersForANeedBeyondTheDisplay();
    void linkClasses_data();
    void linkClasses();
    void workedPlan();
};

void TestEngineRecording::constantIsTheCalculators()
{
    QVERIFY(near(kStorageGBPerKbpsHour, k));
    // The calculator's own formula for one hour at 1000 kbps.
    QVERIFY(near(diskGBForHours(1, 1000.0), 1000.0 * kStorageGBPerKbpsHour));
}

// With every group setting left alone, computeFigures gives exactly the
// calculator's figures; a group that sets its hours and days to what the
// calculator says anyway gives the same figures by the per-group sum.
void TestEngineRecording::defaultsGiveTheCalculatorsFigures_data()
{
    QTest::addColumn<Plan>("plan");
    QTest::addColumn<bool>("spelledOut");   // the group's own settings equal the calculator's
    QTest::addColumn<qint64>("days");
    QTest::addColumn<int>("weeks");
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("required");
    QTest::addColumn<bool>("terabytes");

    // 4000 GB / (4096 x 24 x k) = 88.03 days; a week needs 318.04 GB
    for (bool spelled : {false, true}) {
        const char* how = spelled ? ", spelled out" : "";
        QTest::addRow("4 TB, 4096 kbps, 24 h%s", how)
            << plan({group(1, 4096)}) << spelled << qint64(88) << 12 << 2 << 319 << false;
        // 168 h x 1024 kbps x k = 79.51 GB, on a 4 TB disk 352.1 days
        QTest::addRow("1 week at 1024 kbps%s", how)
            << plan({group(1, 1024)}) << spelled << qint64(352) << 50 << 11 << 80 << false;
        // Two groups, 12 h: 4000 / (6144 x 12 x k) = 117.4 days; 30 days need 1022.3 GB
        QTest::addRow("two groups, 12 h, 30 days%s", how)
            << plan({group(1, 2048), group(2, 2048, Usage::Recording)}, 4, 30, Period::Day, 12) << spelled
            << qint64(117) << 16 << 3 << 2 << true;
    }
    // Beyond 3650 days and beyond 50000 TB the calculator shows nothing.
    QTest::newRow("1 kbps on 50000 TB") << plan({group(1, 1)}, 50000) << false << qint64(0) << 0 << 0 << 1 << false;
    QTest::newRow("beyond 50000 TB") << plan({group(1024, 204800, Usage::Recording)}, 4, 365, Period::Month)
                                     << false << qint64(0) << 0 << 0 << 0 << false;
}

void TestEngineRecording::defaultsGiveTheCalculatorsFigures()
{
    QFETCH(Plan, plan);
    QFETCH(bool, spelledOut);
    QFETCH(qint64, days);
    QFETCH(int, weeks);
    QFETCH(int, months);
    QFETCH(int, required);
    QFETCH(bool, terabytes);

    const CalculatorInputs& in = plan.calculator;
    const double kbps = computeTotals(plan.groups).recordingKbps;
    const RecordingTime time = recordingTime(in.diskGigabytes(), in.timeHoursPerDay, kbps);
    const RequiredDisk disk = requiredDisk(in.archivePeriods, in.archiveUnit, in.archiveHoursPerDay, kbps);

    if (spelledOut) {
        for (PlanGroup& g : plan.groups) {
            g.recording.hoursPerDay = in.timeHoursPerDay;
            g.recording.retentionDays = int(in.archiveDays());
        }
        QVERIFY(hasGroupRecordingSettings(plan.groups));
    } else {
        QVERIFY(!hasGroupRecordingSettings(plan.groups));
    }
    const PlanFigures f = computeFigures(plan);
    QCOMPARE(f.time.days, days);
    QCOMPARE(f.time.weeks, weeks);
    QCOMPARE(f.time.months, months);
    QCOMPARE(f.time.shown, time.shown);
    QCOMPARE(f.disk.value, required);
    QCOMPARE(f.disk.terabytes, terabytes);
    // And the calculator's own functions agree.
    QCOMPARE(f.time.days, time.days);
    QCOMPARE(f.disk.value, disk.value);
    if (!spelledOut)
        QCOMPARE(f.disk.gigabytes, disk.gigabytes);
}

void TestEngineRecording::groupSettings_data()
{
    // One group of 4 channels at 1024 kbps (4096 kbps in all) on the
    // calculator's defaults: 4 TB, 24 h, one week. Continuous it stores
    // 4096 x 24 x k = 45.43 GB a day: 88.0 days on the disk, 318.04 GB a week.
    QTest::addColumn<Usage>("usage");
    QTest::addColumn<RecordingMode>("mode");
    QTest::addColumn<int>("share");
    QTest::addColumn<int>("hours");       // -1 follows
    QTest::addColumn<int>("retention");   // -1 follows
    QTest::addColumn<int>("archiveMonths");   // the calculator's period, in months; 0 keeps one week
    QTest::addColumn<double>("gbPerDay");
    QTest::addColumn<qint64>("days");     // recording time on 4 TB, 0 for none
    QTest::addColumn<int>("required");
    QTest::addColumn<bool>("terabytes");

    const double full = 4096 * 24 * k;   // 45.4349
    const auto C = RecordingMode::Continuous;
    const auto E = RecordingMode::Event;
    // 4000 / (0.3 x 45.4349) = 293.5 days; 7 x 13.63 = 95.41 GB
    QTest::newRow("event, 30 %") << Usage::Both << E << 30 << -1 << -1 << 0 << 0.3 * full << qint64(293) << 96
                                 << false;
    QTest::newRow("event, 100 % is continuous") << Usage::Both << E << 100 << -1 << -1 << 0 << full << qint64(88)
                                                << 319 << false;
    // 4000 / 0.454349 = 8803.8 days: beyond what is shown
    QTest::newRow("event, 1 %") << Usage::Both << E << 1 << -1 << -1 << 0 << 0.01 * full << qint64(0) << 4 << false;
    // The share is kept but means nothing while the group records continuously.
    QTest::newRow("share without event") << Usage::Both << C << 5 << -1 << -1 << 0 << full << qint64(88) << 319
                                         << false;
    QTest::newRow("own 12 h") << Usage::Both << C << 30 << 12 << -1 << 0 << full / 2 << qint64(176) << 160 << false;
    QTest::newRow("own 0 h records nothing") << Usage::Recording << C << 30 << 0 << -1 << 0 << 0.0 << qint64(0) << 0
                                             << false;
    // 30 x 45.4349 = 1363.05 GB
    QTest::newRow("own 30 days") << Usage::Both << C << 30 << -1 << 30 << 0 << full << qint64(88) << 2 << true;
    QTest::newRow("own 1 day") << Usage::Both << C << 30 << -1 << 1 << 0 << full << qint64(88) << 46 << false;
    // 3650 x 45.4349 = 165837.4 GB
    QTest::newRow("own 3650 days") << Usage::Both << C << 30 << -1 << 3650 << 0 << full << qint64(88) << 166 << true;
    // Event and 8 h and 90 days together: 0.5 x 4096 x 8 x k = 7.5725 GB a
    // day, 528.2 days; 90 days need 681.5 GB
    QTest::newRow("all three") << Usage::Both << E << 50 << 8 << 90 << 0 << full / 6 << qint64(528) << 682 << false;
    // An event group that follows a calculator period of 365 months keeps
    // all 10950 days, not the 3650 a group can set: 10950 x 0.5 x 45.4349
    // = 248756.1 GB
    QTest::newRow("follows a period beyond 3650 days") << Usage::Both << E << 50 << -1 << -1 << 365 << full / 2
                                                       << qint64(176) << 249 << true;
    // A group that only shows live view stores nothing, whatever it is set to.
    QTest::newRow("live view only") << Usage::LiveView << E << 50 << 8 << 90 << 0 << 0.0 << qint64(0) << 0 << false;
}

void TestEngineRecording::groupSettings()
{
    QFETCH(Usage, usage);
    QFETCH(RecordingMode, mode);
    QFETCH(int, share);
    QFETCH(int, hours);
    QFETCH(int, retention);
    QFETCH(int, archiveMonths);
    QFETCH(double, gbPerDay);
    QFETCH(qint64, days);
    QFETCH(int, required);
    QFETCH(bool, terabytes);

    PlanGroup g = group(4, 1024, usage);
    g.recording.mode = mode;
    g.recording.eventSharePercent = share;
    g.recording.hoursPerDay = hours;
    g.recording.retentionDays = retention;
    Plan p = archiveMonths > 0 ? plan({g}, 4, archiveMonths, Period::Month) : plan({g});
    const PlanFigures f = computeFigures(p);

    QCOMPARE(f.groups.size(), 1);
    QVERIFY2(near(f.groups.at(0).gbPerDay, gbPerDay), qPrintable(QString::number(f.groups.at(0).gbPerDay, 'g', 17)));
    QCOMPARE(f.groups.at(0).hoursPerDay, hours >= 0 ? hours : 24);
    QCOMPARE(f.groups.at(0).retentionDays, retention >= 1 ? retention : archiveMonths > 0 ? archiveMonths * 30 : 7);
    QVERIFY(near(f.groups.at(0).requiredGB, gbPerDay * f.groups.at(0).retentionDays));
    QCOMPARE(f.time.days, days);
    QCOMPARE(f.time.shown, days > 0);
    if (days > 0) {
        QCOMPARE(f.time.weeks, int(days / 7));
        QCOMPARE(f.time.months, int(days / 30));
    }
    QCOMPARE(f.disk.value, required);
    QCOMPARE(f.disk.terabytes, terabytes);
    // The bandwidth is the main stream's whatever the group records.
    QCOMPARE(f.totals.recordingKbps, usage == Usage::LiveView ? 0.0 : 4096.0);
}

void TestEngineRecording::substreamIsForLiveViewOnly()
{
    PlanGroup both = group(4, 4096);
    both.recording.substreamKbps = 512;
    PlanGroup recordOnly = group(2, 2048, Usage::Recording);
    recordOnly.recording.substreamKbps = 256;
    PlanGroup liveOnly = group(3, 1024, Usage::LiveView);
    liveOnly.recording.substreamKbps = 128;
    PlanGroup mainStream = group(1, 3000);

    const Totals t = computeTotals({both, recordOnly, liveOnly, mainStream});
    QCOMPARE(t.recordingKbps, 4 * 4096.0 + 2 * 2048.0 + 3000.0);
    // The sub-streams of the groups shown live, the main stream of the one without.
    QCOMPARE(t.liveViewKbps, 4 * 512.0 + 3 * 128.0 + 3000.0);
    QCOMPARE(t.channelCount, 4 + 3 + 1);

    // Storage is the main stream's: the figures are the calculator's own.
    const Plan p = plan({both, recordOnly, liveOnly, mainStream});
    QVERIFY(!hasGroupRecordingSettings(p.groups));
    const PlanFigures f = computeFigures(p);
    const RecordingTime time = recordingTime(4000, 24, t.recordingKbps);
    QCOMPARE(f.time.days, time.days);
    QCOMPARE(f.disk.gigabytes, requiredDisk(1, Period::Week, 24, t.recordingKbps).gigabytes);
    QVERIFY(near(f.groups.at(0).gbPerDay, 4 * 4096 * 24 * k));
    // 5432 kbps shown live: 5.305 Mbps rounded up to a tenth
    QCOMPARE(f.liveView.unit, RateUnit::Mbps);
    QCOMPARE(formatRateValue(f.liveView), QStringLiteral("5.4"));
}

void TestEngineRecording::raidLevels_data()
{
    QTest::addColumn<RaidLevel>("raid");
    QTest::addColumn<int>("bays");
    QTest::addColumn<int>("spares");
    QTest::addColumn<int>("dataDisks");   // 0: impossible
    QTest::addColumn<StorageProblem>("problem");

    const auto ok = StorageProblem::None;
    // Each level at its smallest valid count of disks besides the spares,
    // and at the first count that does not work.
    QTest::newRow("none, 1") << RaidLevel::None << 1 << 0 << 1 << ok;
    QTest::newRow("none, all spares") << RaidLevel::None << 2 << 2 << 0 << StorageProblem::NoDataDisk;
    QTest::newRow("RAID 1, 2") << RaidLevel::Raid1 << 2 << 0 << 1 << ok;
    QTest::newRow("RAID 1, 1") << RaidLevel::Raid1 << 1 << 0 << 0 << StorageProblem::Raid1;
    QTest::newRow("RAID 1, 3 is odd") << RaidLevel::Raid1 << 3 << 0 << 0 << StorageProblem::Raid1;
    QTest::newRow("RAID 1, 4") << RaidLevel::Raid1 << 4 << 0 << 2 << ok;
    QTest::newRow("RAID 10, 4") << RaidLevel::Raid10 << 4 << 0 << 2 << ok;
    QTest::newRow("RAID 10, 2") << RaidLevel::Raid10 << 2 << 0 << 0 << StorageProblem::Raid10;
    QTest::newRow("RAID 10, 5 is odd") << RaidLevel::Raid10 << 5 << 0 << 0 << StorageProblem::Raid10;
    QTest::newRow("RAID 10, 6") << RaidLevel::Raid10 << 6 << 0 << 3 << ok;
    QTest::newRow("RAID 5, 3") << RaidLevel::Raid5 << 3 << 0 << 2 << ok;
    QTest::newRow("RAID 5, 2") << RaidLevel::Raid5 << 2 << 0 << 0 << StorageProblem::Raid5;
    QTest::newRow("RAID 6, 4") << RaidLevel::Raid6 << 4 << 0 << 2 << ok;
    QTest::newRow("RAID 6, 3") << RaidLevel::Raid6 << 3 << 0 << 0 << StorageProblem::Raid6;
    // The spares come off first.
    QTest::newRow("RAID 5, 4 with a spare") << RaidLevel::Raid5 << 4 << 1 << 2 << ok;
    QTest::newRow("RAID 5, 3 with a spare") << RaidLevel::Raid5 << 3 << 1 << 0 << StorageProblem::Raid5;
    QTest::newRow("RAID 1, 5 with a spare") << RaidLevel::Raid1 << 5 << 1 << 2 << ok;
    QTest::newRow("RAID 10, 6 with two spares") << RaidLevel::Raid10 << 6 << 2 << 2 << ok;
    QTest::newRow("RAID 6, 24 with two spares") << RaidLevel::Raid6 << 24 << 2 << 20 << ok;
    QTest::newRow("128 bays") << RaidLevel::None << 128 << 0 << 128 << ok;
}

void TestEngineRecording::raidLevels()
{
    QFETCH(RaidLevel, raid);
    QFETCH(int, bays);
    QFETCH(int, spares);
    QFETCH(int, dataDisks);
    QFETCH(StorageProblem, problem);

    // 10 TB disks, one recorder's worth of need.
    const StorageSystemFigures f = storageSystemFigures(system(raid, bays, spares, 10), 1.0, 1.0);
    QCOMPARE(f.problemKind, problem);
    QCOMPARE(f.valid, problem == StorageProblem::None);
    QCOMPARE(f.dataDisksPerRecorder, dataDisks);
    if (f.valid) {
        QVERIFY(f.problem.isEmpty());
        QCOMPARE(f.usableTBPerRecorder, dataDisks * 10.0);
        QVERIFY(near(f.usableTiBPerRecorder, dataDisks * 10e12 / 1099511627776.0));
        QCOMPARE(f.recorders, 1);
        QCOMPARE(f.disks, bays);
    } else {
        // Says what is wrong, naming the level where one is at fault.
        QVERIFY(!f.problem.isEmpty());
        QCOMPARE(f.problem, storageProblemText(problem));
        if (raid != RaidLevel::None)
            QVERIFY2(f.problem.contains(QStringLiteral("RAID %1 ").arg(raidName(raid))), qPrintable(f.problem));
        QCOMPARE(f.recorders, 0);
        QCOMPARE(f.disks, 0);
        QCOMPARE(f.usableTBPerRecorder, 0.0);
    }
}

void TestEngineRecording::storageInputsOutOfRange_data()
{
    QTest::addColumn<StorageSystem>("system");
    QTest::addColumn<StorageProblem>("problem");
    QTest::addColumn<QString>("says");
    QTest::newRow("no bay") << system(RaidLevel::None, 0) << StorageProblem::BaysOutOfRange << "1 to 128 disk bays";
    QTest::newRow("129 bays") << system(RaidLevel::None, 129) << StorageProblem::BaysOutOfRange << "1 to 128";
    QTest::newRow("0 TB disk") << system(RaidLevel::None, 4, 0, 0) << StorageProblem::DiskOutOfRange << "1 to 100 TB";
    QTest::newRow("101 TB disk") << system(RaidLevel::None, 4, 0, 101) << StorageProblem::DiskOutOfRange << "100 TB";
    QTest::newRow("0 Mbps recorder") << system(RaidLevel::None, 4, 0, 8, 0) << StorageProblem::RecorderOutOfRange
                                     << "1 to 100000 Mbps";
    QTest::newRow("negative spares") << system(RaidLevel::None, 4, -1) << StorageProblem::NoDataDisk << "hot spares";
    QTest::newRow("more spares than bays") << system(RaidLevel::None, 4, 5) << StorageProblem::NoDataDisk
                                           << "hot spares";
}

void TestEngineRecording::storageInputsOutOfRange()
{
    QFETCH(StorageSystem, system);
    QFETCH(StorageProblem, problem);
    QFETCH(QString, says);
    const StorageSystemFigures f = storageSystemFigures(system, 1.0, 1.0);
    QVERIFY(!f.valid);
    QCOMPARE(f.problemKind, problem);
    QVERIFY2(f.problem.contains(says), qPrintable(f.problem));
    QVERIFY2(storageProblemText(problem, false).contains(says), qPrintable(storageProblemText(problem, false)));
}

void TestEngineRecording::recorders_data()
{
    // 8 bays of 8 TB in RAID 5: 56 TB usable; 320 Mbps a recorder.
    QTest::addColumn<double>("requiredTB");
    QTest::addColumn<double>("recordingMbps");
    QTest::addColumn<int>("recorders");
    QTest::addColumn<int>("disks");

    QTest::newRow("nothing to record") << 0.0 << 0.0 << 0 << 0;
    QTest::newRow("a little") << 0.001 << 1.0 << 1 << 8;
    QTest::newRow("exactly one recorder's capacity") << 56.0 << 10.0 << 1 << 8;
    QTest::newRow("just above it") << 56.001 << 10.0 << 2 << 16;
    QTest::newRow("capacity drives") << 500.0 << 100.0 << 9 << 72;   // 500 / 56 = 8.93
    QTest::newRow("exactly one recorder's bandwidth") << 1.0 << 320.0 << 1 << 8;
    QTest::newRow("just above it, 1 kbps more") << 1.0 << 320.0 + 1 / 1024.0 << 2 << 16;
    QTest::newRow("bandwidth drives") << 100.0 << 2000.0 << 7 << 56;   // 2000 / 320 = 6.25, 100 / 56 = 1.8
    QTest::newRow("a million recorders") << 56e6 << 0.0 << 1000000 << 8000000;
}

void TestEngineRecording::recorders()
{
    QFETCH(double, requiredTB);
    QFETCH(double, recordingMbps);
    QFETCH(int, recorders);
    QFETCH(int, disks);
    const StorageSystemFigures f = storageSystemFigures(system(RaidLevel::Raid5, 8), requiredTB, recordingMbps);
    QVERIFY2(f.valid, qPrintable(f.problem));
    QCOMPARE(f.dataDisksPerRecorder, 7);
    QCOMPARE(f.usableTBPerRecorder, 56.0);
    QVERIFY(near(f.usableTiBPerRecorder, 50.931703299283981));
    QCOMPARE(f.recorders, recorders);
    QCOMPARE(f.disks, disks);

    const StorageSystemFigures more = storageSystemFigures(system(RaidLevel::Raid5, 8), 56e6 + 1, 0);
    QCOMPARE(more.problemKind, StorageProblem::TooManyRecorders);
}

// The calculator shows nothing beyond 50000 TB; the recorders are still
// sized for the whole need.
void TestEngineRecording::recordersForANeedBeyondTheDisplay()
{
    // 1024 x 512 kbps for 365 months at 24 h: 524288 x 24 x k = 5.82 TB a
    // day, 63681 TB in 10950 days; 128 disks of 100 TB hold 12800 TB a
    // recorder: 5 recorders (205 channels of 62.2 TB each fit one). A
    // channel is never split, so one that alone needs more than a recorder
    // holds fits none (see tst_engine_placement).
    Plan p = plan({group(1024, 512, Usage::Recording)}, 4, 365, Period::Month);
    p.storage = system(RaidLevel::None, 128, 0, 100, 100000);
    const PlanFigures f = computeFigures(p);
    QCOMPARE(f.disk.value, 0);
    const double needTB = 524288.0 * 24 * 10950 * k / 1000;
    QVERIFY(needTB > 50000);
    QVERIFY2(f.storage.valid, qPrintable(f.storage.problem));
    QCOMPARE(f.storage.recorders, 5);
    QCOMPARE(int(std::ceil(needTB / 12800)), 5);
}

void TestEngineRecording::linkClasses_data()
{
    QTest::addColumn<double>("recordingKbps");
    QTest::addColumn<double>("liveViewKbps");
    QTest::addColumn<int>("clients");
    QTest::addColumn<int>("headroom");
    QTest::addColumn<double>("uplinkMbps");
    QTest::addColumn<LinkClass>("link");
    QTest::addColumn<double>("utilisation");

    QTest::newRow("nothing") << 0.0 << 0.0 << 1 << 30 << 0.0 << LinkClass::Mbps100 << 0.0;
    QTest::newRow("exactly 100 Mbps") << 102400.0 << 0.0 << 1 << 0 << 100.0 << LinkClass::Mbps100 << 100.0;
    QTest::newRow("1 kbps more") << 102401.0 << 0.0 << 1 << 0 << 102401 / 1024.0 << LinkClass::Gbps1
                                 << 102401 / 1024.0 / 10;
    // 80 Mbps with 25 % headroom is 100 Mbps.
    QTest::newRow("100 Mbps with headroom") << 81920.0 << 0.0 << 1 << 25 << 100.0 << LinkClass::Mbps100 << 100.0;
    // Live view counts once a client: 10 x 10 Mbps.
    QTest::newRow("100 Mbps of clients") << 0.0 << 10240.0 << 10 << 0 << 100.0 << LinkClass::Mbps100 << 100.0;
    QTest::newRow("11 clients") << 0.0 << 10240.0 << 11 << 0 << 110.0 << LinkClass::Gbps1 << 11.0;
    QTest::newRow("exactly 1 Gbps") << 512000.0 << 256000.0 << 2 << 0 << 1000.0 << LinkClass::Gbps1 << 100.0;
    QTest::newRow("just above 1 Gbps") << 1024001.0 << 0.0 << 1 << 0 << 1024001 / 1024.0 << LinkClass::Gbps10
                                       << 1024001 / 1024.0 / 100;
    QTest::newRow("exactly 10 Gbps") << 10240000.0 << 0.0 << 1 << 0 << 10000.0 << LinkClass::Gbps10 << 100.0;
    QTest::newRow("beyond 10 Gbps") << 10240001.0 << 0.0 << 1 << 0 << 10240001 / 1024.0 << LinkClass::Beyond10Gbps
                                    << 0.0;
    // 400 % headroom: 2 Mbps x 5.
    QTest::newRow("most headroom") << 2048.0 << 0.0 << 1 << 400 << 10.0 << LinkClass::Mbps100 << 10.0;
}

void TestEngineRecording::linkClasses()
{
    QFETCH(double, recordingKbps);
    QFETCH(double, liveViewKbps);
    QFETCH(int, clients);
    QFETCH(int, headroom);
    QFETCH(double, uplinkMbps);
    QFETCH(LinkClass, link);
    QFETCH(double, utilisation);

    NetworkInputs in;
    in.configured = true;
    in.clients = clients;
    in.headroomPercent = headroom;
    const NetworkFigures f = networkFigures(in, recordingKbps, liveViewKbps);
    QVERIFY2(near(f.uplinkMbps, uplinkMbps), qPrintable(QString::number(f.uplinkMbps, 'g', 17)));
    QCOMPARE(f.link, link);
    QVERIFY2(near(f.utilisationPercent, utilisation), qPrintable(QString::number(f.utilisationPercent, 'g', 17)));
    const double linkMbps[] = {100, 1000, 10000, 0};
    QCOMPARE(f.linkMbps, linkMbps[int(link)]);
}

// One plan worked by hand; every figure checked.
//
// Calculator: 8 TB disk at 24 h a day; archive 2 weeks (14 days) at 24 h.
// k = 3600 / 8e6 / 0.997 x 1.024 = 0.000462186559679 GB per kbps-hour.
//
//   Gate  4 x 4096 kbps, both, continuous, follows, sub-stream 512
//         16384 x 24 x k           = 181.7392 GB a day; x 14 = 2544.348 GB
//   Yard 10 x 2048 kbps, record, event 25 %, 12 h, 30 days
//         20480 x 12 x 0.25 x k    =  28.3967 GB a day; x 30 =  851.902 GB
//   Lobby 2 x 1024 kbps, live view (its event setting stores nothing)
//   Dock  2 x 3072 kbps, both, continuous, 8 h, follows the 14 days
//         6144 x 8 x k             =  22.7174 GB a day; x 14 =  318.044 GB
//
//   a day: 232.8533 GB; required 3714.294 GB, shown as 4 TB (3715 GB up to
//   whole TB). On the 8 TB disk (the time tab's 24 h, which Gate follows):
//   8000 / 232.8533 = 34.36 days: 34 days, 4 weeks, 1 month.
//
//   Recording 16384 + 20480 + 6144 = 43008 kbps = 42 Mbps.
//   Live view: Gate's sub-stream 4 x 512 + Lobby 2048 + Dock 6144 = 10240
//   kbps, shown as 10.0 Mbps, over 4 + 2 + 2 = 8 channels.
//
//   Storage: 4 TB disks, 4 bays, RAID 5, no spare, 32 Mbps a recorder:
//   3 data disks, 12 TB (12e12 / 2^40 = 10.914 TiB) a recorder.
//   By capacity 3.714 / 12 -> 1; by bandwidth 42 / 32 = 1.31 -> 2.
//   2 recorders, 8 disks.
//
//   Network: 3 clients, 25 % headroom:
//   (43008 + 10240 x 3) / 1024 x 1.25 = 72 x 1.25 = 90 Mbps:
//   a 100 Mbit/s link at 90 %.
void TestEngineRecording::workedPlan()
{
    PlanGroup gate = group(4, 4096);
    gate.recording.substreamKbps = 512;
    PlanGroup yard = group(10, 2048, Usage::Recording);
    yard.recording.mode = RecordingMode::Event;
    yard.recording.eventSharePercent = 25;
    yard.recording.hoursPerDay = 12;
    yard.recording.retentionDays = 30;
    PlanGroup lobby = group(2, 1024, Usage::LiveView);
    lobby.recording.mode = RecordingMode::Event;
    PlanGroup dock = group(2, 3072);
    dock.recording.hoursPerDay = 8;

    Plan p = plan({gate, yard, lobby, dock}, 8, 2, Period::Week);
    p.storage = system(RaidLevel::Raid5, 4, 0, 4, 32);
    p.network.configured = true;
    p.network.clients = 3;
    p.network.headroomPercent = 25;
    const PlanFigures f = computeFigures(p);

    QCOMPARE(f.groups.size(), 4);
    const double perDay[] = {181.73915025075226, 28.39674222668004, 0.0, 22.717393781344033};
    const int hours[] = {24, 12, 24, 8};
    const int days[] = {14, 30, 14, 14};
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(near(f.groups.at(i).gbPerDay, perDay[i]), qPrintable(QString::number(i)));
        QCOMPARE(f.groups.at(i).hoursPerDay, hours[i]);
        QCOMPARE(f.groups.at(i).retentionDays, days[i]);
        QVERIFY(near(f.groups.at(i).requiredGB, perDay[i] * days[i]));
    }
    QVERIFY(near(dailyStorageGB(p.groups, 24), 232.85328625877634));
    QVERIFY(near(f.disk.gigabytes, 3714.2938832497493));
    QCOMPARE(f.disk.value, 4);
    QVERIFY(f.disk.terabytes);
    QVERIFY(f.time.shown);
    QCOMPARE(f.time.days, qint64(34));
    QCOMPARE(f.time.weeks, 4);
    QCOMPARE(f.time.months, 1);

    QCOMPARE(f.totals.recordingKbps, 43008.0);
    QCOMPARE(f.totals.liveViewKbps, 10240.0);
    QCOMPARE(f.totals.channelCount, 8);
    QCOMPARE(formatRateValue(f.liveView) + QLatin1Char(' ') + rateUnitName(f.liveView.unit),
             QStringLiteral("10.0 Mbps"));

    QVERIFY2(f.storage.valid, qPrintable(f.storage.problem));
    QCOMPARE(f.storage.dataDisksPerRecorder, 3);
    QCOMPARE(f.storage.usableTBPerRecorder, 12.0);
    QVERIFY(near(f.storage.usableTiBPerRecorder, 10.913936421275139));
    QCOMPARE(f.storage.recorders, 2);
    QCOMPARE(f.storage.disks, 8);

    QCOMPARE(f.network.uplinkMbps, 90.0);
    QCOMPARE(f.network.link, LinkClass::Mbps100);
    QCOMPARE(f.network.utilisationPercent, 90.0);

    // 42 Mbps a recorder: bandwidth no longer needs a second one.
    p.storage.recorderMbps = 42;
    QCOMPARE(computeFigures(p).storage.recorders, 1);
}

QTEST_GUILESS_MAIN(TestEngineRecording)
#include "tst_engine_recording.moc"
