// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Recorders with their limits: the equipment catalogue, the placement of
// the recording groups on recorders, the plan format that keeps the choice
// and the camera lists' recorder column.

#include "engine/CameraList.h"
#include "engine/Catalogue.h"
#include "engine/Equipment.h"
#include "engine/Figures.h"
#include "engine/Placement.h"
#include "engine/PlanFile.h"
#include "toolkit/KestraGUIToolkit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace engine;

// Registers the plan and the storage problem as metatypes, which QTest::addColumn needs so the
// data tables below can carry them as columns.
Q_DECLARE_METATYPE(engine::Plan)
Q_DECLARE_METATYPE(engine::StorageProblem)

namespace {

// Builds a recording group with the given count and rate. A pin of 0 matches no recorder, since
// recorder numbers start at 1, so the group is free to go anywhere. A retentionDays of -1 is what
// a group keeps when it has no days of its own; mixedPlan sets 1 to 60 only for groups that do.
// The usage defaults to Recording, so the group is placed unless a row asks for LiveView.
PlanGroup group(
    const QString& name, int count, double kbps, int pin = 0, int retentionDays = -1, Usage usage = Usage::Recording)
{
    PlanGroup g;
    g.name = name;
    g.count = count;
    g.bitrateKbps = kbps;
    g.usage = usage;
    g.recorderPin = pin;
    g.recording.retentionDays = retentionDays;
    return g;
}

// A week at 24 h a day, the calculator's defaults; disks of 8 TB without
// RAID, so a recorder holds bays x 8 TB.
Plan plan(const QVector<PlanGroup>& groups, int bays = 8, int recorderMbps = 320, int diskTB = 8)
{
    // With the defaults a recorder holds 8 bays x 8 TB = 64 TB and takes in 320 Mbps. The "storage
    // limit" row's 1 bay of 1 TB cuts this to 1 TB, and the "bandwidth limit" row's 32 cuts the
    // incoming rate.
    Plan p;
    p.groups = groups;
    p.storage.configured = true;
    p.storage.raid = RaidLevel::None;
    p.storage.bays = bays;
    p.storage.diskTB = diskTB;
    p.storage.recorderMbps = recorderMbps;
    return p;
}

// The word "auto" selects the automatic choice and clears the model name. Any other text selects
// that model by name, even one the catalogue lacks, as the "unknown model" row relies on. A plan
// never passed through here keeps the custom choice, which the rows expect as the model "custom".
Plan withModel(Plan p, const QString& model)
{
    p.storage.recorderChoice = model == QLatin1String("auto") ? RecorderChoice::Automatic : RecorderChoice::Model;
    p.storage.recorderModel = model == QLatin1String("auto") ? QString() : model;
    return p;
}

// Every test model offers RAID none, 1 and 5 and takes disks up to 20 TB unless told otherwise.
// The "RAID not offered" row (RAID 6) and the "disk too large" row (24 TB) hit exactly these
// limits.
RecorderModel recorder(const QString& name, int channels, int mbps, int bays, int maxDiskTB = 20)
{
    RecorderModel r;
    r.model = name;
    r.channels = channels;
    r.incomingMbps = mbps;
    r.bays = bays;
    r.maxDiskTB = maxDiskTB;
    r.raid = {RaidLevel::None, RaidLevel::Raid1, RaidLevel::Raid5};
    return r;
}

// The 64-channel model comes first: the automatic choice goes by the
// fewest recorders and then the fewest channels, not by the list's order.
EquipmentCatalogue testCatalogue()
{
    // The order R4, R64, R16, R32 is deliberate. For 80 Mbps, R4 would need 5 recorders, R16 would
    // need 2, and R64 and R32 one each. The tie on one recorder goes to R32 by its fewer channels,
    // although R64 is listed earlier.
    EquipmentCatalogue c;
    c.recorders = {recorder("R4", 4, 40, 1), recorder("R64", 64, 320, 8), recorder("R16", 16, 160, 2),
        recorder("R32", 32, 256, 8)};
    return c;
}

// "1:0x4+1x8|2:2x4!C": each recorder's groups (0-based) with their
// channels, and its problems (C channels, I incoming, S storage).
QString layout(const RecorderPlacement& placement)
{
    // A recorder with no groups prints as "2:", as in the "pinned beyond the need" row. A
    // placement with no recorders gives the empty string. Any problem other than Channels or
    // Incoming prints as S.
    QStringList recorders;
    for (const RecorderFigures& r : placement.recorders) {
        QStringList shares;
        for (const RecorderShare& s : r.groups)
            shares << QStringLiteral("%1x%2").arg(s.group).arg(s.channels);
        QString text = QString::number(r.number) + QLatin1Char(':') + shares.join(QLatin1Char('+'));
        for (RecorderProblem problem : r.problems)
            text += QLatin1Char('!')
                + QLatin1String(problem == RecorderProblem::Channels ? "C"
                        : problem == RecorderProblem::Incoming       ? "I"
                                                                     : "S");
        recorders << text;
    }
    return recorders.join(QLatin1Char('|'));
}

// A plan of many groups as installers mix them: rates from 512 kbps to 8
// Mbps, 1 to 32 channels, some with their own days kept, hours or events,
// some live view only; the same plan every time.
Plan mixedPlan(int groups, quint32 seed)
{
    // A linear congruential step in 32-bit unsigned arithmetic, so it wraps and stays reproducible
    // for a given seed. The shift drops the low bits, which repeat in short cycles, before the
    // modulo. The counts come out as 1 to 32 and the rates as 512 x (1 to 16), that is 512 to 8192
    // kbps.
    Plan p;
    quint32 state = seed;
    auto next = [&state](quint32 range) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % range;
    };
    for (int i = 0; i < groups; ++i) {
        PlanGroup g = group(QStringLiteral("G%1").arg(i), 1 + int(next(32)), 512.0 * (1 + next(16)));
        // Cases 0 to 3 each take a sixth of the groups. The default takes draws 4 and 5, a third
        // of the groups, half of them Both and half Recording. Hours range from 0 to 24 and event
        // shares from 1 to 100 %.
        switch (next(6)) {
        case 0:
            g.recording.retentionDays = 1 + int(next(60));
            break;
        case 1:
            g.recording.hoursPerDay = int(next(25));
            break;
        case 2:
            g.recording.mode = RecordingMode::Event;
            g.recording.eventSharePercent = 1 + int(next(100));
            break;
        case 3:
            g.usage = Usage::LiveView;
            break;
        default:
            g.usage = next(2) ? Usage::Both : Usage::Recording;
            break;
        }
        p.groups.append(g);
    }
    return p;
}

// Every recording channel is on exactly one recorder, and only a recorder
// with a pinned group goes beyond a limit.
void checkEveryChannelOnce(const Plan& p, const RecorderPlacement& placement)
{
    // Counts the placed channels per group index, since RecorderShare::group is 0-based. Each
    // recorder's total must equal its own channels figure. A recorder may report problems only if
    // it holds at least one group pinned to its own number. Live-view-only groups must end with
    // nothing placed, and recording groups with exactly their count.
    QVector<int> placed(p.groups.size(), 0);
    for (const RecorderFigures& r : placement.recorders) {
        int channels = 0;
        bool pinned = false;
        for (const RecorderShare& s : r.groups) {
            QVERIFY(s.channels > 0);
            placed[s.group] += s.channels;
            channels += s.channels;
            pinned = pinned || p.groups.at(s.group).recorderPin == r.number;
        }
        QCOMPARE(r.channels, channels);
        if (!pinned)
            QVERIFY2(r.problems.isEmpty(), qPrintable(QString::number(r.number)));
    }
    for (int i = 0; i < p.groups.size(); ++i) {
        const PlanGroup& g = p.groups.at(i);
        const bool records = g.usage != Usage::LiveView;
        QCOMPARE(placed.at(i), records ? g.count : 0);
    }
}

// A file that cannot be opened reads as an empty array. Compared before and after a failed import,
// the two reads match only if the file's bytes really stayed the same.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each slot is defined below, grouped by the part of the engine it exercises: placement, equipment
// catalogue, plan file and camera lists.
class TestEnginePlacement : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls cleanup after every test function. Clearing the target path here keeps a
    // folder set by one test (the user models or the camera list) from leaking into the next.
    void cleanup() { KestraGUIToolkit::SetTargetPath(QString()); }

    void placement_data();
    void placement();
    void unchangedWithoutTheNewSettings_data();
    void unchangedWithoutTheNewSettings();
    void largePlansKeepEveryLimit();
    void modelProblems_data();
    void modelProblems();

    void shippedCatalogue();
    void badEquipment_data();
    void badEquipment();
    void equipmentRoundTrip();
    void userModelsImportAndExport();

    void planVersion2ReadsAndSavesAs3();
    void planKeepsTheRecorderSettings();
    void badRecorderSettingsInAPlan_data();
    void badRecorderSettingsInAPlan();
    void cameraListRecorderColumn();
};

// The model column is the name the placement reports: "custom" for the plan's own settings,
// otherwise the catalogue model used. The expected layout is written in the notation of layout().
void TestEnginePlacement::placement_data()
{
    QTest::addColumn<Plan>("plan");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("model");
    QTest::addColumn<StorageProblem>("problem");
    QTest::addColumn<QString>("says"); // in the problem, or in the first recorder problem

    // A short alias so the many rows without a plan-level problem stay readable.
    const auto none = StorageProblem::None;
    // 4 x 4096 kbps = 16 Mbps and 8 x 2048 = 16 Mbps on one 320 Mbps recorder.
    QTest::newRow("fits in one") << plan({group("A", 4, 4096), group("B", 8, 2048)}) << "1:0x4+1x8"
                                 << "custom" << none << QString();
    // 20 channels on 16-channel recorders: two, each group whole.
    QTest::newRow("channel limit") << withModel(plan({group("A", 10, 1024), group("B", 10, 1024)}), "R16")
                                   << "1:0x10|2:1x10"
                                   << "R16" << none << QString();
    // 3 x 16 Mbps on 32 Mbps recorders: two, the third group filling the
    // first exactly.
    QTest::newRow("bandwidth limit") << plan({group("A", 4, 4096), group("B", 4, 4096), group("C", 4, 4096)}, 8, 32)
                                     << "1:0x4+2x4|2:1x4"
                                     << "custom" << none << QString();
    // A 1 TB recorder; two channels at 4096 kbps keep 0.64 TB a week.
    QTest::newRow("storage limit") << plan({group("A", 2, 4096), group("B", 2, 4096)}, 1, 320, 1) << "1:0x2|2:1x2"
                                   << "custom" << none << QString();
    // 25 % of 32 Mbps kept free leaves 24: the two groups no longer share one.
    Plan reserve = plan({group("A", 4, 4096), group("B", 4, 4096)}, 8, 32);
    // 32 Mbps x 75 % leaves 24 Mbps. The two 16 Mbps groups together need 32, so each goes on its
    // own recorder.
    reserve.storage.reservePercent = 25;
    QTest::newRow("reserve") << reserve << "1:0x4|2:1x4"
                             << "custom" << none << QString();
    // 24 channels on 16-channel recorders: split 8 + 16, and the 8-channel
    // group kept whole.
    QTest::newRow("split group") << withModel(plan({group("A", 24, 512), group("B", 8, 512)}), "R16")
                                 << "1:0x8+1x8|2:0x16"
                                 << "R16" << none << QString();
    // 10 + 6 = 16 channels fills one R16 exactly, so neither group is split.
    QTest::newRow("no split where both fit")
        << withModel(plan({group("A", 10, 512), group("B", 6, 512)}), "R16") << "1:0x10+1x6"
        << "R16" << none << QString();
    // Two groups pinned to recorder 1 give it 20 channels of 16: shown, not
    // moved; the free group goes on recorder 2.
    QTest::newRow("pinned overload") << withModel(
        plan({group("A", 12, 512, 1), group("B", 8, 512, 1), group("C", 4, 512)}), "R16")
                                     << "1:0x12+1x8!C|2:2x4"
                                     << "R16" << none << "20 channels";
    // A pin to recorder 3 makes three recorders although one would do.
    QTest::newRow("pinned beyond the need") << plan({group("A", 2, 1024), group("B", 2, 1024, 3)}) << "1:0x2|2:|3:1x2"
                                            << "custom" << none << QString();
    // One channel of 40 Mbps on a 32 Mbps recorder fits no recorder.
    QTest::newRow("too big") << plan({group("A", 2, 1024), group("B", 1, 40960)}, 8, 32) << ""
                             << "custom" << StorageProblem::GroupTooLarge
                             << "Group 2 (B): one channel sends 40.00 Mbps";
    // A single channel kept for 3650 days outgrows the 1 TB recorder on its own, so no placement
    // exists. The message states the TB one channel would keep.
    QTest::newRow("too big to store") << plan({group("A", 1, 4096, 0, 3650)}, 1, 320, 1) << ""
                                      << "custom" << StorageProblem::GroupTooLarge << "one channel keeps 165.84 TB";
    // 20 x 4 Mbps = 80 Mbps: R4 needs 5, R16 2, R64 and R32 one; the
    // 32-channel one wins.
    QTest::newRow("auto choice") << withModel(plan({group("A", 20, 4096)}), "auto") << "1:0x20"
                                 << "R32" << none << QString();
    // Group A (index 0) is live view only and is left out, so recorder 1 holds only group 1's two
    // channels.
    QTest::newRow("live view is not placed")
        << plan({group("A", 4, 4096, 0, -1, Usage::LiveView), group("B", 2, 1024)}) << "1:1x2"
        << "custom" << none << QString();
    // With every group live view only, there is no recorder and no problem: the empty layout is a
    // valid result.
    QTest::newRow("nothing recorded") << plan({group("A", 4, 4096, 0, -1, Usage::LiveView)}) << ""
                                      << "custom" << none << QString();
}

// On success the storage figure's recorder count must match the placement's list, and every
// channel must be placed once. On failure no recorder is counted, and the expected words must
// appear in both the translated and the English problem text.
void TestEnginePlacement::placement()
{
    QFETCH(Plan, plan);
    QFETCH(QString, expected);
    QFETCH(QString, model);
    QFETCH(StorageProblem, problem);
    QFETCH(QString, says);
    const PlanFigures f = computeFigures(plan, testCatalogue());
    QCOMPARE(f.storage.problemKind, problem);
    QCOMPARE(layout(f.recorders), expected);
    if (problem == StorageProblem::None) {
        QVERIFY2(f.storage.valid, qPrintable(f.storage.problem));
        QCOMPARE(f.recorders.model, model);
        QCOMPARE(f.storage.recorders, f.recorders.recorders.size());
        checkEveryChannelOnce(plan, f.recorders);
        // Only the "pinned overload" row sets this; its text is looked for in recorder 1's first
        // problem, the channel overload of 20 channels.
        if (!says.isEmpty())
            QVERIFY2(recorderProblemText(f.recorders.recorders.at(0).problems.value(0), f.recorders.recorders.at(0))
                         .contains(says),
                qPrintable(says));
    } else {
        QVERIFY(!f.storage.valid);
        QCOMPARE(f.storage.recorders, 0);
        QVERIFY2(f.storage.problem.contains(says), qPrintable(f.storage.problem));
        QVERIFY2(f.storage.problemEnglish.contains(says), qPrintable(f.storage.problemEnglish));
    }
    // The same plan, the same placement.
    QCOMPARE(layout(computeFigures(plan, testCatalogue()).recorders), expected);
}

// With the custom recorder, no reserve and no pin, the count is the one the
// storage system has always given, for plans whose channels are small
// beside a recorder, whatever their own hours and days.
void TestEnginePlacement::unchangedWithoutTheNewSettings_data()
{
    // Rows with a hand count check it exactly against the old formula. Rows with -1 are mixed
    // plans whose count is only bounded against the formula.
    QTest::addColumn<Plan>("plan");
    QTest::addColumn<int>("recorders"); // worked out by hand; -1: only compared with the formula

    // 78776 kbps (76.93 Mbps), a week: 6.117 TB; 8 bays of 8 TB in RAID 5.
    Plan site;
    // Lobby is live view only, so it adds nothing to the recording rate. The other four groups
    // give the 76.93 Mbps above.
    site.groups = {group("Entrance", 4, 4096, 0, -1, Usage::Both), group("Car park", 8, 4352),
        group("Lobby", 2, 1024, 0, -1, Usage::LiveView), group("Shop", 1, 3000, 0, -1, Usage::Both),
        group("Old DVR", 16, 1536, 0, -1, Usage::Both)};
    // 76.93 Mbps fits one 320 Mbps recorder, and 6.117 TB fits its RAID 5 disks.
    QTest::newRow("site, defaults") << site << 1;
    Plan bandwidth = site;
    bandwidth.storage.recorderMbps = 64;
    // 76.93 Mbps over 64 Mbps recorders needs 2.
    QTest::newRow("site, 64 Mbps recorders") << bandwidth << 2;
    Plan small = site;
    small.storage.raid = RaidLevel::None;
    small.storage.bays = 1;
    small.storage.diskTB = 1;
    // 6.117 TB over 1 TB per recorder rounds up to 7.
    QTest::newRow("site, one 1 TB disk a recorder") << small << 7;
    // Recording on events for their own hours and days, a sub-stream, two
    // 32 Mbps recorders for 42 Mbps.
    QTest::newRow("plan with recording settings")
        << readPlanFile(QStringLiteral(VELOMAR_SOURCE_DIR "/tests/fixtures/cli/site-recording.velomar")).plan << 2;
    // 1000 x 16 Mbps: exactly 50 recorders of 320 Mbps.
    Plan uniform;
    // Each group sends 4 x 4096 kbps = 16 Mbps. 1000 x 16 = 16000 Mbps, and 16000 / 320 = 50
    // recorders with no remainder.
    for (int i = 0; i < 1000; ++i)
        uniform.groups.append(group(QStringLiteral("G%1").arg(i), 4, 4096));
    QTest::newRow("1000 groups alike") << uniform << 50;
    // Seed 7 gives the same 600 groups each run; seed 11 below gives a different mix.
    const Plan mixed = mixedPlan(600, 7);
    QTest::newRow("600 mixed groups") << mixed << -1;
    Plan mixedRaid = mixed;
    mixedRaid.storage.raid = RaidLevel::Raid6;
    mixedRaid.storage.bays = 12;
    mixedRaid.storage.diskTB = 4;
    // Thirty days kept in place of the week, with RAID 6 over 12 bays of 4 TB, changes both the
    // usable space and the count.
    mixedRaid.calculator.archivePeriods = 30;
    mixedRaid.calculator.archiveUnit = Period::Day;
    QTest::newRow("600 mixed groups, 30 days, RAID 6") << mixedRaid << -1;
    Plan mixedBandwidth = mixedPlan(600, 11);
    mixedBandwidth.storage.recorderMbps = 200;
    mixedBandwidth.calculator.archivePeriods = 2;
    mixedBandwidth.calculator.archiveUnit = Period::Day;
    QTest::newRow("600 mixed groups, 2 days, 200 Mbps") << mixedBandwidth << -1;
}

// Uses computeFigures without a test catalogue, so only the custom settings apply. The reference
// figures come from storageSystemFigures fed the whole need in TB (GB / 1000) and the recording
// rate in Mbps (kbps / 1024). Per-recorder disk figures must match that reference exactly.
void TestEnginePlacement::unchangedWithoutTheNewSettings()
{
    QFETCH(Plan, plan);
    QFETCH(int, recorders);
    const PlanFigures f = computeFigures(plan);
    // The storage system's figures as the calculator gives them alone.
    const StorageSystemFigures before = storageSystemFigures(
        plan.storage, requiredGigabytesFor(plan.groups, plan.calculator) / 1000.0, f.totals.recordingKbps / 1024.0);
    QVERIFY(before.valid);
    QCOMPARE(f.storage.dataDisksPerRecorder, before.dataDisksPerRecorder);
    QCOMPARE(f.storage.usableTBPerRecorder, before.usableTBPerRecorder);
    // A custom recorder always fills all its bays, so the disk count is recorders x bays.
    QCOMPARE(f.storage.disks, f.storage.recorders * plan.storage.bays);
    if (recorders >= 0) {
        QCOMPARE(f.storage.recorders, before.recorders);
        QCOMPARE(f.storage.recorders, recorders);
    } else {
        // The old figure divides the whole need as if a recorder could take
        // part of a channel. Where that leaves a recorder less room than a
        // channel or two, whole channels need a recorder or two more: never
        // fewer, and within 2 %.
        QVERIFY(f.storage.recorders >= before.recorders);
        // The allowance is at least one recorder and otherwise 2 %. For example, 30 by the formula
        // allows 31, and 150 allows 153.
        QVERIFY2(f.storage.recorders <= before.recorders + qMax(1, before.recorders / 50),
            qPrintable(QStringLiteral("%1 for %2").arg(f.storage.recorders).arg(before.recorders)));
    }
    QCOMPARE(f.recorders.recorders.size(), f.storage.recorders);
    checkEveryChannelOnce(plan, f.recorders);
    // The plan file keeps nothing new either: it reads back the same.
    QVERIFY(readPlan(writePlan(plan), QStringLiteral("x")).plan == plan);
}

void TestEnginePlacement::largePlansKeepEveryLimit()
{
    // 3000 mixed groups with RAID 1 and a 30 % reserve. Every 97th group is pinned to recorder 1 +
    // i % 5: group 0 to 1, group 97 to 3, group 194 to 5, and so on.
    Plan p = mixedPlan(3000, 3);
    p.storage.raid = RaidLevel::Raid1;
    p.storage.reservePercent = 30;
    for (int i = 0; i < p.groups.size(); i += 97)
        p.groups[i].recorderPin = 1 + i % 5;
    // The same plan runs under R16, R32 and the automatic choice. Each must stay valid and place
    // every channel once.
    for (const QString& model : {QStringLiteral("R16"), QStringLiteral("R32"), QStringLiteral("auto")}) {
        const Plan planned = withModel(p, model);
        const PlanFigures f = computeFigures(planned, testCatalogue());
        QVERIFY2(f.storage.valid, qPrintable(f.storage.problem));
        QCOMPARE(f.storage.recorders, f.recorders.recorders.size());
        checkEveryChannelOnce(planned, f.recorders);
        for (const RecorderFigures& r : f.recorders.recorders) {
            // A 30 % reserve leaves 0.7 of the model's incoming rate. QCOMPARE compares doubles
            // with a fuzzy compare.
            QCOMPARE(r.incomingLimitMbps, f.recorders.incomingMbps * 0.7);
            // A Channels problem is reported exactly when a recorder holds more channels than its
            // limit. Because of checkEveryChannelOnce, that can only happen on a recorder with a
            // pinned group.
            QCOMPARE(r.problems.contains(RecorderProblem::Channels), r.channels > r.channelLimit);
        }
        // Computing the same plan twice must give the same layout, even at this size.
        QCOMPARE(layout(computeFigures(planned, testCatalogue()).recorders), layout(f.recorders));
    }
}

void TestEnginePlacement::modelProblems_data()
{
    QTest::addColumn<Plan>("plan");
    QTest::addColumn<StorageProblem>("problem");
    QTest::addColumn<QString>("says");

    // A small valid plan that each row spoils in one way: the model, the RAID, the disk size, or
    // the spares.
    const Plan base = plan({group("A", 4, 1024)});
    // The message quotes the unknown name as it was given.
    QTest::newRow("unknown model") << withModel(base, "R99") << StorageProblem::UnknownModel << "\"R99\"";
    Plan raid6 = withModel(base, "R16");
    raid6.storage.raid = RaidLevel::Raid6;
    QTest::newRow("RAID not offered") << raid6 << StorageProblem::RaidNotSupported << "offers RAID none, 1, 5, not 6";
    Plan disk = withModel(base, "R16");
    disk.storage.diskTB = 24;
    QTest::newRow("disk too large") << disk << StorageProblem::DiskTooLarge << "up to 20 TB, not 24 TB";
    Plan nothing = withModel(base, "auto");
    nothing.storage.raid = RaidLevel::Raid10;
    // No test model lists RAID 10, so the automatic choice has nothing to pick.
    QTest::newRow("auto, no model offers the RAID") << nothing << StorageProblem::NoModelFits << "No recorder";
    // 400 Mbps for one channel: more than the largest model (320 Mbps)
    // takes in, which names the group.
    QTest::newRow("auto, a channel beyond every model")
        << withModel(plan({group("A", 1, 1024), group("Mast", 1, 409600)}), "auto") << StorageProblem::GroupTooLarge
        << "Group 2 (Mast): one channel sends 400.00 Mbps, more than a recorder takes in (320.00 Mbps)";
    // The spares are judged against the model's bays, not the custom ones.
    Plan spares = withModel(base, "R16");
    // R16 has 2 bays, so 2 hot spares leave no data disk, although the custom bays would have had
    // 8.
    spares.storage.hotSpares = 2;
    QTest::newRow("spares fill the model's bays") << spares << StorageProblem::NoDataDisk << "hot spares";
}

// Every row here is a plan-level problem: invalid storage, no recorder placed, and the given words
// in the English text.
void TestEnginePlacement::modelProblems()
{
    QFETCH(Plan, plan);
    QFETCH(StorageProblem, problem);
    QFETCH(QString, says);
    const PlanFigures f = computeFigures(plan, testCatalogue());
    QCOMPARE(f.storage.problemKind, problem);
    QVERIFY(!f.storage.valid);
    QVERIFY(f.recorders.recorders.isEmpty());
    QVERIFY2(f.storage.problemEnglish.contains(says), qPrintable(f.storage.problemEnglish));
}

// ---------------------------------------------------------------- the catalogue

void TestEnginePlacement::shippedCatalogue()
{
    // Reads the shipped catalogue from the source tree, so this test tracks that file. There must
    // be at least six recorder models, spanning 4 to 128 channels.
    const EquipmentReadResult shipped = readEquipmentFile(QStringLiteral(VELOMAR_SOURCE_DIR "/data/Equipment.csv"));
    QVERIFY2(!shipped.error.isError(), qPrintable(shipped.error.toString()));
    const EquipmentCatalogue& c = shipped.equipment;
    QVERIFY(c.recorders.size() >= 6);
    // The large start value lets the first model set the minimum.
    int fewest = 1 << 30, most = 0;
    for (const RecorderModel& r : c.recorders) {
        fewest = qMin(fewest, r.channels);
        most = qMax(most, r.channels);
        // The incoming bandwidth of real recorders: 5 to 20 Mbps a channel.
        QVERIFY2(r.incomingMbps >= 4 * r.channels && r.incomingMbps <= 20 * r.channels, qPrintable(r.model));
    }
    QCOMPARE(fewest, 4);
    QCOMPARE(most, 128);
    // Resets both bounds, using the comma operator, before the switches are scanned.
    fewest = 1 << 30, most = 0;
    for (const SwitchModel& s : c.switches) {
        fewest = qMin(fewest, s.poePorts);
        most = qMax(most, s.poePorts);
        // Each switch's PoE budget must lie between 7.5 W and 30 W per PoE port.
        QVERIFY2(s.poeBudgetW >= 7.5 * s.poePorts && s.poeBudgetW <= 30.0 * s.poePorts, qPrintable(s.model));
    }
    QCOMPARE(fewest, 4);
    QCOMPARE(most, 48);
    QCOMPARE(c.diskSizesTB(), QVector<int>({1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24}));
    // Written back, the file is what ships.
    QCOMPARE(writeEquipment(c), readAll(QStringLiteral(VELOMAR_SOURCE_DIR "/data/Equipment.csv")));
}

void TestEnginePlacement::badEquipment_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("says");

    const QByteArray header = "kind,model,channels,incoming_mbps,bays,max_disk_tb,raid,poe_ports,poe_budget_w,"
                              "poe_class_max,uplink_gbps,disk_tb\n";
    const QByteArray good = "recorder,NVR 8,8,80,2,16,none;1,8,120,,,\n";
    QTest::newRow("empty") << QByteArray() << 1 << ""
                           << "the file is empty";
    QTest::newRow("no kind column") << QByteArray("model,channels\nX,4\n") << 1 << "kind"
                                    << "no such column";
    QTest::newRow("unknown kind") << header + good + "camera,X,,,,,,,,,,\n"
                                  << 3 << "kind"
                                  << "unknown kind 'camera'";
    QTest::newRow("no model") << header + "switch,,,,,,,8,120,4,1,\n"
                              << 2 << "model"
                              << "needs a model name";
    QTest::newRow("zero channels") << header + "recorder,X,0,80,2,16,none,,,,,\n"
                                   << 2 << "channels"
                                   << "'0' is not a whole number from 1 to 1024";
    QTest::newRow("channels missing") << header + "recorder,X,,80,2,16,none,,,,,\n"
                                      << 2 << "channels"
                                      << "a value is needed";
    QTest::newRow("bad RAID level") << header + "recorder,X,8,80,2,16,none;7,,,,,\n"
                                    << 2 << "raid"
                                    << "'7' is not a RAID level";
    QTest::newRow("RAID twice") << header + "recorder,X,8,80,2,16,5;5,,,,,\n"
                                << 2 << "raid"
                                << "listed twice";
    // A disk row may fill only disk_tb; a value under channels is an error.
    QTest::newRow("value a kind has not") << header + "disk,D,8,,,,,,,,,8\n"
                                          << 2 << "channels"
                                          << "a disk has no such value";
    QTest::newRow("PoE class 9") << header + good + "switch,S,,,,,,8,120,9,1,\n"
                                 << 3 << "poe_class_max"
                                 << "from 0 to 8";
    QTest::newRow("uplink 0") << header + "switch,S,,,,,,8,120,4,0,\n"
                              << 2 << "uplink_gbps"
                              << "above 0";
    QTest::newRow("budget with four decimals") << header + "switch,S,,,,,,8,120.0001,4,1,\n"
                                               << 2 << "poe_budget_w"
                                               << "three decimals";
    // "nvr 8" repeats "NVR 8": model names are compared without regard to case.
    QTest::newRow("model twice") << header + good + "recorder,nvr 8,8,80,2,16,none,,,,,\n"
                                 << 3 << "model"
                                 << "listed twice";
    // Auto, like custom, is a choice word in the plan's recorder field, so no model may take it.
    QTest::newRow("reserved name") << header + "recorder,Auto,8,80,2,16,none,,,,,\n"
                                   << 2 << "model"
                                   << "a word of its own";
    // Saved in a plan, a switch named so would read back as the choice.
    QTest::newRow("reserved switch name") << header + "switch,NONE,,,,,,8,120,4,1,\n"
                                          << 2 << "model"
                                          << "a word of its own for the switch choice";
    QTest::newRow("PoE ports without budget") << header + "recorder,X,8,80,2,16,none,8,0,,,\n"
                                              << 2 << "poe_budget_w"
                                              << "above 0 W";
    QTest::newRow("disk size twice") << header + "disk,,,,,,,,,,,8\ndisk,Other,,,,,,,,,,8\n"
                                     << 3 << "disk_tb"
                                     << "listed twice";
    QTest::newRow("too many fields") << header + "disk,,,,,,,,,,,8,9\n"
                                     << 2 << "13"
                                     << "more fields";
    // A quoted value may hold a line break, a name may not; the lines after
    // it count on.
    QTest::newRow("line break in a name") << header + "recorder,\"Big\nbox\",8,80,2,16,none,,,,,\n"
                                          << 2 << "model"
                                          << "control character";
    QTest::newRow("after a quoted line break") << header + "disk,,,,,,,,,,\"\n\",8\ndisk,,,,,,,,,,,0\n"
                                               << 4 << "disk_tb"
                                               << "from 1 to 100";
    QTest::newRow("quote never closed") << header + "recorder,\"X,8,80,2,16,none,,,,,\n"
                                        << 2 << ""
                                        << "never closed";
    // A lone byte that is not valid UTF-8 fails the whole file at that line, with no column named.
    QTest::newRow("not UTF-8") << header + good + "disk,Caf\xE9,,,,,,,,,,4\n"
                               << 3 << ""
                               << "not valid UTF-8";
    // Lines that end in CR alone are lines: read as one, the list would
    // be a header and nothing else.
    QByteArray crOnly = header + good + "recorder,X,0,80,2,16,none,,,,,\n";
    crOnly.replace('\n', '\r');
    QTest::newRow("CR-only line ends") << crOnly << 3 << "channels"
                                       << "'0' is not a whole number from 1 to 1024";
}

// On any error the catalogue comes back empty, never partly read. The error carries the given file
// name, line, column and message.
void TestEnginePlacement::badEquipment()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, column);
    QFETCH(QString, says);
    const EquipmentReadResult read = readEquipment(bytes, QStringLiteral("mine.csv"));
    QVERIFY(read.error.isError());
    QVERIFY(read.equipment.isEmpty());
    QCOMPARE(read.error.file, QStringLiteral("mine.csv"));
    QCOMPARE(read.error.line, line);
    QCOMPARE(read.error.column, column);
    QVERIFY2(read.error.message.contains(says), qPrintable(read.error.toString()));
}

void TestEnginePlacement::equipmentRoundTrip()
{
    // Columns in another order and case, blanks, CRLF, a byte-order mark,
    // a quoted name with a comma and quotes.
    const QByteArray list = "\xEF\xBB\xBF"
                            "Model , KIND,channels,incoming_mbps,bays,max_disk_tb,raid,disk_tb,poe_ports,poe_budget_w,"
                            "poe_class_max,uplink_gbps\r\n"
                            "\"Box, \"\"big\"\"\",recorder, 64 ,320,8,20,10;6;none,,0,0,,\r\n"
                            "\r\n"
                            "Small switch,switch,,,,,,,8,61.6,4,2.5\r\n"
                            ",disk,,,,,,12,,,,\r\n";
    // The blank line is skipped, " 64 " is trimmed to 64, and the quoted model keeps its comma and
    // doubled quotes as single quotes.
    const EquipmentReadResult read = readEquipment(list, QStringLiteral("list.csv"));
    QVERIFY2(!read.error.isError(), qPrintable(read.error.toString()));
    const EquipmentCatalogue& c = read.equipment;
    QCOMPARE(c.recorders.size(), 1);
    QCOMPARE(c.recorders.at(0).model, QStringLiteral("Box, \"big\""));
    QCOMPARE(c.recorders.at(0).channels, 64);
    // RAID levels keep the order the row lists them in. Zero PoE ports with a zero budget is
    // accepted on a recorder, unlike eight ports with no budget.
    QCOMPARE(c.recorders.at(0).raid, QVector<RaidLevel>({RaidLevel::Raid10, RaidLevel::Raid6, RaidLevel::None}));
    QCOMPARE(c.switches.at(0).poeBudgetW, 61.6);
    QCOMPARE(c.switches.at(0).uplinkGbps, 2.5);
    QCOMPARE(c.diskSizesTB(), QVector<int>({12}));
    const QByteArray written = writeEquipment(c);
    const EquipmentReadResult back = readEquipment(written, QStringLiteral("back.csv"));
    QVERIFY(back.equipment == c);
    // Writing what was read back gives the same bytes again, so the written form is stable after
    // one pass.
    QCOMPARE(writeEquipment(back.equipment), written);
    // Looking up a model ignores case.
    QVERIFY(c.recorder(QStringLiteral("box, \"BIG\"")));
}

void TestEnginePlacement::userModelsImportAndExport()
{
    // Points the data folder at a temporary folder holding a one-model shipped list. No user file
    // exists before the first import.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray header = "kind,model,channels,incoming_mbps,bays,max_disk_tb,raid,poe_ports,poe_budget_w,"
                              "poe_class_max,uplink_gbps,disk_tb\n";
    QFile shipped(dir.filePath("Equipment.csv"));
    QVERIFY(shipped.open(QIODevice::WriteOnly));
    shipped.write(header + "recorder,Shipped 16,16,160,2,16,none;1,,,,,\n");
    shipped.close();
    KestraGUIToolkit::SetTargetPath(dir.path());
    QVERIFY(!QFile::exists(userEquipmentFile()));

    // The distributor's list: a new model and one of the shipped names,
    // which the user's copy overrides.
    const QString list = dir.filePath("distributor.csv");
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(header + "recorder,Theirs 32,32,256,8,20,5;6,,,,,\nrecorder,shipped 16,16,200,2,16,none,,,,,\n");
    file.close();
    // Both rows are imported. "shipped 16" matches the shipped "Shipped 16" without regard to case
    // and replaces it, so the loaded catalogue still has two recorders and the shipped name
    // reports 200 Mbps.
    EquipmentImportResult imported = importEquipment(list);
    QVERIFY2(!imported.error.isError(), qPrintable(imported.error.toString()));
    QCOMPARE(imported.imported, 2);
    EquipmentLoad load = loadEquipment();
    QVERIFY(!load.error.isError());
    QCOMPARE(load.equipment.recorders.size(), 2);
    QCOMPARE(load.equipment.recorder("Shipped 16")->incomingMbps, 200);
    QCOMPARE(load.userModels.recorders.size(), 2);
    QCOMPARE(installedEquipment().equipment.recorders.size(), 2);

    // A bad list changes nothing and names its line.
    QFile bad(dir.filePath("bad.csv"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(header + "recorder,Broken,0,80,2,16,none,,,,,\n");
    bad.close();
    const QByteArray before = readAll(userEquipmentFile());
    imported = importEquipment(dir.filePath("bad.csv"));
    QVERIFY(imported.error.isError());
    QCOMPARE(imported.error.line, 2);
    QCOMPARE(readAll(userEquipmentFile()), before);

    // Exported the same way, the user's models read back as they are.
    QString error;
    QVERIFY2(exportEquipment(dir.filePath("out.csv"), &error), qPrintable(error));
    QVERIFY(readEquipmentFile(dir.filePath("out.csv")).equipment == load.userModels);
    // Exporting to a folder path fails, and the error names that path.
    QVERIFY(!exportEquipment(dir.path(), &error));
    QVERIFY(error.contains(dir.path()));

    // Installed, the user's folder is made on the first import and the
    // shipped folder is left alone.
    const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
    // In the installed layout the user file lives under XDG_DATA_HOME/Velomar. The variable is
    // pointed inside the temporary folder, and its old value is put back, or unset, afterwards.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath("home/data")));
    KestraGUIToolkit::SetTargetPath(dir.path(), KestraGUIToolkit::DataLayout::Installed);
    QCOMPARE(userEquipmentFile(), dir.filePath("home/data/Velomar/UserEquipment.csv"));
    imported = importEquipment(list);
    QVERIFY2(!imported.error.isError(), qPrintable(imported.error.toString()));
    QVERIFY(QFile::exists(userEquipmentFile()));
    QCOMPARE(loadEquipment().equipment.recorders.size(), 2);
    if (oldHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldHome);
    // Clears the path and reloads the installed equipment, so later tests do not see the models
    // imported here.
    KestraGUIToolkit::SetTargetPath(QString());
    reloadInstalledEquipment();
}

// ---------------------------------------------------------------- the plan file

void TestEnginePlacement::planVersion2ReadsAndSavesAs3()
{
    // The fixture is format version 2 and has none of the recorder settings. It must read as the
    // custom choice, a 0 % reserve and no pins.
    const QString path = QStringLiteral(VELOMAR_SOURCE_DIR "/tests/fixtures/cli/site-recording.velomar");
    QVERIFY(readAll(path).contains("\"format_version\": 2"));
    const PlanReadResult old = readPlanFile(path);
    QVERIFY2(!old.error.isError(), qPrintable(old.error.toString()));
    QCOMPARE(old.plan.storage.recorderChoice, RecorderChoice::Custom);
    QCOMPARE(old.plan.storage.reservePercent, 0);
    for (const PlanGroup& g : old.plan.groups)
        QCOMPARE(g.recorderPin, 0);

    // Saving writes the current format version. The storage recorder field reads "custom", and
    // each unpinned group's recorder is written as null.
    const QByteArray written = writePlan(old.plan);
    QVERIFY(written.contains("\n    \"format_version\": " + QByteArray::number(kPlanFormatVersion)));
    QVERIFY(written.contains("\"recorder\": \"custom\""));
    QVERIFY(written.contains("\"reserve_percent\": 0"));
    QVERIFY(written.contains("\"recorder\": null"));
    const PlanReadResult back = readPlan(written, QStringLiteral("back.velomar"));
    // Reading back gives an equal plan, and writing that plan again gives the same bytes. Both
    // plans must also place the same way.
    QVERIFY(back.plan == old.plan);
    QCOMPARE(writePlan(back.plan), written);
    const PlanFigures a = computeFigures(old.plan);
    const PlanFigures b = computeFigures(back.plan);
    QCOMPARE(b.storage.recorders, a.storage.recorders);
    QCOMPARE(layout(b.recorders), layout(a.recorders));
}

void TestEnginePlacement::planKeepsTheRecorderSettings()
{
    // The model name is kept as text: readPlan is given no catalogue, so a name no test catalogue
    // holds still round-trips. The pin of 2 and the 30 % reserve come back too.
    Plan p = withModel(plan({group("A", 4, 1024, 2), group("B", 1, 512)}), "NVR 32ch 8-bay");
    p.storage.reservePercent = 30;
    const PlanReadResult back = readPlan(writePlan(p), QStringLiteral("x.velomar"));
    QVERIFY2(!back.error.isError(), qPrintable(back.error.toString()));
    QVERIFY(back.plan == p);
    QCOMPARE(back.plan.groups.at(0).recorderPin, 2);
    // The automatic choice round-trips with an empty model name.
    p.storage.recorderChoice = RecorderChoice::Automatic;
    p.storage.recorderModel.clear();
    QVERIFY(readPlan(writePlan(p), QStringLiteral("x.velomar")).plan == p);
}

void TestEnginePlacement::badRecorderSettingsInAPlan_data()
{
    // Pins must be whole numbers from 1 to 1000, or null. The model must not be blank, and the
    // reserve must lie between 0 and 90 %. The field is reported as a path such as
    // groups[0].recorder.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("says");
    QTest::newRow("pin 0") << QByteArray(
        R"({"format_version": 3, "groups": [{"name": "A", "count": 1, "recorder": 0}]})")
                           << "groups[0].recorder"
                           << "a recorder's number from 1 to 1000, or null for none, not 0";
    QTest::newRow("pin as text") << QByteArray(
        R"({"format_version": 3, "groups": [{"name": "A", "count": 1, "recorder": "1"}]})")
                                 << "groups[0].recorder"
                                 << R"(not "1")";
    QTest::newRow("pin 1001") << QByteArray(
        R"({"format_version": 3, "groups": [{"name": "A", "count": 1, "recorder": 1001}]})")
                              << "groups[0].recorder"
                              << "not 1001";
    QTest::newRow("empty model") << QByteArray(
        R"({"format_version": 3, "groups": [], "storage_system": {"recorder": " "}})")
                                 << "storage_system.recorder"
                                 << "\"custom\", \"auto\" or a recorder model";
    QTest::newRow("reserve 91") << QByteArray(
        R"({"format_version": 3, "groups": [], "storage_system": {"reserve_percent": 91}})")
                                << "storage_system.reserve_percent"
                                << "from 0 to 90, not 91";
}

// Only the field path and the message are checked, not a line.
void TestEnginePlacement::badRecorderSettingsInAPlan()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, field);
    QFETCH(QString, says);
    const PlanReadResult read = readPlan(bytes, QStringLiteral("p.velomar"));
    QVERIFY(read.error.isError());
    QCOMPARE(read.field, field);
    QVERIFY2(read.error.message.contains(says), qPrintable(read.error.message));
}

// ---------------------------------------------------------------- camera lists

void TestEnginePlacement::cameraListRecorderColumn()
{
    // The build folder is the target path so the Catalogue can load.
    KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
    const Catalogue catalogue;
    QVERIFY(catalogue.isLoaded());
    // The header spells the column "Recorder", so the reader matches it without regard to case.
    // Yard leaves it blank, which reads as pin 0.
    const QByteArray list = "name,count,bitrate_kbps,Recorder\nGate,2,1024,3\nYard,4,2048,\n";
    const CameraListResult read = readCameraList(list, QStringLiteral("l.csv"), catalogue, FrameStandard::Pal, 0);
    QVERIFY2(!read.error.isError(), qPrintable(read.error.toString()));
    QCOMPARE(read.groups.at(0).recorderPin, 3);
    QCOMPARE(read.groups.at(1).recorderPin, 0);
    const QByteArray written = writeCameraList(read.groups);
    // The writer names the column "recorder", in lower case, as the last one on the header line,
    // and reading the written list back gives the same groups.
    QVERIFY(written.startsWith("name,") && written.left(written.indexOf('\n')).endsWith(",recorder"));
    QVERIFY(readCameraList(written, QStringLiteral("w.csv"), catalogue, FrameStandard::Pal, 0).groups == read.groups);

    // Without a pin the list is written as it always was.
    QVector<PlanGroup> unpinned = read.groups;
    unpinned[0].recorderPin = 0;
    // With no group pinned, the column is left out entirely.
    QVERIFY(!writeCameraList(unpinned).contains("recorder"));

    const CameraListResult bad = readCameraList(
        "name,count,bitrate_kbps,recorder\nGate,2,1024,0\n", QStringLiteral("l.csv"), catalogue, FrameStandard::Pal, 0);
    // A pin of 0 in a camera list is out of range. The error names the file, the line and the
    // column.
    QCOMPARE(
        bad.error.toString(), QStringLiteral("l.csv:2: column 'recorder': recorder 0 is out of range; use 1 to 1000"));
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestEnginePlacement)
#include "tst_engine_placement.moc"
