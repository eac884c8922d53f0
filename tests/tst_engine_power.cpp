// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright: The Velomar developers
//
// Power and price: which PoE ports power which cameras, the bill of
// materials, the price list file, and the plan and camera-list formats that
// keep the new settings.

#include "engine/CameraList.h"
#include "engine/Catalogue.h"
#include "engine/Comparison.h"
#include "engine/Figures.h"
#include "engine/PlanFile.h"
#include "engine/Power.h"
#include "engine/Quote.h"
#include "toolkit/KestraGUIToolkit.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace engine;

// Registering these enums with Qt's metatype system lets them, and QVectors of them, serve as
// data-driven test columns that QFETCH can read back.
Q_DECLARE_METATYPE(engine::PoeBudgetMode)
Q_DECLARE_METATYPE(engine::PowerProblemKind)

namespace {

// One camera group as a test row writes it, aggregate-initialised in member order. For example,
// {10} is ten IPC cameras with defaults, {10, kPoeByType, 7.0} adds a measured 7 W, and {2, 6} is
// two class-6 cameras.
struct Cameras {
    int count = 1;
    int poeClass = kPoeByType;
    // A value of 0 means no measured draw, so Measured mode falls back to the class's reservation,
    // as the "measured without a draw" row shows.
    double watts = 0.0;
    double kbps = 4096.0;
    QString type = QStringLiteral("IPC");
};

// Builds a PlanGroup named "Group N" from N, which is the name problem messages must contain.
// Usage is always Recording, which is why the expected messages speak of "recorded cameras".
PlanGroup group(const Cameras& c, int number)
{
    PlanGroup g;
    g.name = QStringLiteral("Group %1").arg(number);
    g.type = c.type;
    g.count = c.count;
    g.bitrateKbps = c.kbps;
    g.usage = Usage::Recording;
    g.poeClass = c.poeClass;
    g.poeWatts = c.watts;
    return g;
}

// Builds a catalogue switch. The uplink defaults to 1 Gbit/s, the limit the "uplink over" row
// exceeds.
SwitchModel switchModel(const QString& name, int ports, double budget, int classMax, double uplinkGbps = 1)
{
    SwitchModel s;
    s.model = name;
    s.poePorts = ports;
    s.poeBudgetW = budget;
    s.poeClassMax = classMax;
    s.uplinkGbps = uplinkGbps;
    return s;
}

// The test catalogue has four switches and one PoE recorder. Plans find them by model name,
// through plan.power.switchModel and plan.storage.recorderModel. Only the "bt" switch accepts
// class 6; the others stop at class 4.
EquipmentCatalogue catalogue()
{
    EquipmentCatalogue e;
    e.switches = {switchModel(QStringLiteral("8-port 120 W"), 8, 120, 4),
        switchModel(QStringLiteral("24-port 370 W"), 24, 370, 4),
        switchModel(QStringLiteral("4-port 60 W"), 4, 60, 4),
        switchModel(QStringLiteral("8-port 240 W bt"), 8, 240, 6)};
    // The recorder's 8 PoE ports and 120 W are the budget the recorder-port rows work against. For
    // example, a 20 % headroom leaves 96 W.
    RecorderModel nvr;
    nvr.model = QStringLiteral("NVR 16ch PoE");
    nvr.channels = 16;
    nvr.incomingMbps = 160;
    nvr.bays = 2;
    nvr.maxDiskTB = 16;
    nvr.raid = {RaidLevel::None, RaidLevel::Raid1};
    nvr.poePorts = 8;
    nvr.poeBudgetW = 120;
    e.recorders = {nvr};
    return e;
}

} // namespace

// Each private slot is a Qt Test function. A slot named X_data supplies rows for X, and QFETCH in
// X reads one row's columns per run.
class TestEnginePower : public QObject {
    Q_OBJECT

private slots:
    void switchPlacement_data();
    void switchPlacement();
    void groupsStayTogether();
    void nothingChangesWithoutSwitches();
    void recorderPortsWithoutSwitches_data();
    void recorderPortsWithoutSwitches();
    void billOfMaterials_data();
    void billOfMaterials();
    void priceListRoundTrip();
    void mergeReplacesInPlace();
    void badPriceList_data();
    void badPriceList();
    void longCellsAreShortened_data();
    void longCellsAreShortened();
    void crOnlyListsRead_data();
    void crOnlyListsRead();
    void planRoundTrip();
    void olderPlanReadsWithoutPower();
    void badPlanValues_data();
    void badPlanValues();
    void cameraListKeepsPoe();
};

// Expected per-switch results are listed in placement order. The recorder's own ports are counted
// separately from the switch vectors.
void TestEnginePower::switchPlacement_data()
{
    QTest::addColumn<QVector<Cameras>>("groups");
    // With "auto" the engine picks a model. For 20 class-3 cameras at 20 % headroom, the 24-port
    // keeps 296 W, enough for 19 at 15.4 W, so it needs two switches. The 120 W 8-port (96 W, six
    // each) needs four, and the 240 W bt (8 ports) needs three.
    QTest::addColumn<QString>("choice"); // a model, or "auto"
    QTest::addColumn<PoeBudgetMode>("mode");
    QTest::addColumn<int>("headroom");
    QTest::addColumn<bool>("recorderPorts");
    QTest::addColumn<QVector<int>>("portsUsed"); // per switch
    QTest::addColumn<QVector<double>>("watts");  // per switch
    QTest::addColumn<int>("onRecorder");          // cameras on the recorder's own ports
    QTest::addColumn<QVector<PowerProblemKind>>("problems");
    QTest::addColumn<int>("unplaced");
    // Uplink traffic is kbps / 1024 in Mbps; the limit is the model's uplink Gbit/s × 1000.
    QTest::addColumn<bool>("uplinkOver");

    // 8 ports, 120 W and class 4 at most. At 20 % headroom 96 W stay usable, at 0 % all 120 W, and
    // at 50 % 60 W.
    const QString small = QStringLiteral("8-port 120 W");
    // Class mode reserves per class, as the rows trace. Class 1 reserves 4 W (32 W for eight),
    // class 3 reserves 15.4 W, class 4 reserves 30 W (120 W for four), and class 6 reserves 60 W
    // (120 W for two).
    const auto C = PoeBudgetMode::Class;
    // Measured mode uses a group's own draw when it has one. For example, 8 × 7 W = 56 W fills the
    // ports long before 96 W, leaving 2 × 7 = 14 W on the second switch.
    const auto M = PoeBudgetMode::Measured;
    // 120 W less 20 % is 96 W: six class-3 cameras at 15.4 W.
    QTest::newRow("by class, budget before ports")
        << QVector<Cameras>{{10}} << small << C << 20 << false << QVector<int>{6, 4} << QVector<double>{92.4, 61.6}
        << 0 << QVector<PowerProblemKind>{} << 0 << false;
    // Measured 7 W: the ports run out first.
    QTest::newRow("by measured draw, ports before budget")
        << QVector<Cameras>{{10, kPoeByType, 7.0}} << small << M << 20 << false << QVector<int>{8, 2}
        << QVector<double>{56, 14} << 0 << QVector<PowerProblemKind>{} << 0 << false;
    // The measured draw is not used when the budget counts by class.
    QTest::newRow("measured draw ignored by class")
        << QVector<Cameras>{{10, kPoeByType, 7.0}} << small << C << 20 << false << QVector<int>{6, 4}
        << QVector<double>{92.4, 61.6} << 0 << QVector<PowerProblemKind>{} << 0 << false;
    // Without a measured draw the class's reservation stands in.
    QTest::newRow("measured without a draw")
        << QVector<Cameras>{{7, 4}} << small << M << 0 << false << QVector<int>{4, 3} << QVector<double>{120, 90}
        << 0 << QVector<PowerProblemKind>{} << 0 << false;
    // With headroom 0, 120 / 15.4 ≈ 7.8 gives seven cameras (107.8 W) on the first switch and
    // three (46.2 W) on the second.
    QTest::newRow("no headroom")
        << QVector<Cameras>{{10}} << small << C << 0 << false << QVector<int>{7, 3} << QVector<double>{107.8, 46.2}
        << 0 << QVector<PowerProblemKind>{} << 0 << false;
    // At 50 % headroom, 60 / 15.4 ≈ 3.9 gives three cameras (46.2 W), then one (15.4 W).
    QTest::newRow("half kept free")
        << QVector<Cameras>{{4}} << small << C << 50 << false << QVector<int>{3, 1} << QVector<double>{46.2, 15.4}
        << 0 << QVector<PowerProblemKind>{} << 0 << false;
    // Group 2's class-6 camera exceeds the switch's class 4, so one ClassTooHigh problem is raised
    // and one camera is unplaced. Group 1's two cameras still go on a switch at 30.8 W.
    QTest::newRow("class too high names the group, the rest is placed")
        << QVector<Cameras>{{2}, {1, 6}} << small << C << 20 << false << QVector<int>{2} << QVector<double>{30.8}
        << 0 << QVector<PowerProblemKind>{PowerProblemKind::ClassTooHigh} << 1 << false;
    // The 55 W measured draw exceeds the 4-port's 60 W less 20 %, which is 48 W. No switch is
    // opened, one DrawTooHigh problem is raised, and one camera is unplaced.
    QTest::newRow("one camera beyond the budget")
        << QVector<Cameras>{{1, 4, 55.0}} << QStringLiteral("4-port 60 W") << M << 20 << false << QVector<int>{}
        << QVector<double>{} << 0 << QVector<PowerProblemKind>{PowerProblemKind::DrawTooHigh} << 1 << false;
    // kPoeNone cameras still occupy five ports but add 0 W.
    QTest::newRow("not PoE takes a port and no power")
        << QVector<Cameras>{{5, kPoeNone}} << small << C << 20 << false << QVector<int>{5} << QVector<double>{0}
        << 0 << QVector<PowerProblemKind>{} << 0 << false;
    // The sixteen DVR channels occupy no switch port, so only group 2's two IPC cameras are
    // placed.
    QTest::newRow("DVR channels need no port")
        << QVector<Cameras>{{16, kPoeByType, 0, 1024, QStringLiteral("DVR")}, {2}} << small << C << 20 << false
        << QVector<int>{2} << QVector<double>{30.8} << 0 << QVector<PowerProblemKind>{} << 0 << false;
    // The recorder's 8 ports with 96 W take six, a switch the other four.
    QTest::newRow("recorder ports first")
        << QVector<Cameras>{{10}} << small << C << 20 << true << QVector<int>{4} << QVector<double>{61.6} << 6
        << QVector<PowerProblemKind>{} << 0 << false;
    // Class 6 is beyond a recorder's ports: all go to the switch.
    QTest::newRow("recorder ports skip high classes")
        << QVector<Cameras>{{2, 6}} << QStringLiteral("8-port 240 W bt") << C << 0 << true << QVector<int>{2}
        << QVector<double>{120} << 0 << QVector<PowerProblemKind>{} << 0 << false;
    // 8 × 150,000 kbps is 1,171.9 Mbps through a 1 Gbit/s uplink.
    QTest::newRow("uplink over")
        << QVector<Cameras>{{8, 1, 0, 150000}} << small << C << 0 << false << QVector<int>{8} << QVector<double>{32}
        << 0 << QVector<PowerProblemKind>{} << 0 << true;
    // 20 class-3 cameras: four 8-port switches, or two 24-port ones.
    QTest::newRow("automatic: fewest switches")
        << QVector<Cameras>{{20}} << QStringLiteral("auto") << C << 20 << false << QVector<int>{19, 1}
        << QVector<double>{292.6, 15.4} << 0 << QVector<PowerProblemKind>{} << 0 << false;
    // Two cameras fit any model once; the 4-port has the fewest ports.
    QTest::newRow("automatic: then fewest ports")
        << QVector<Cameras>{{2}} << QStringLiteral("auto") << C << 20 << false << QVector<int>{2}
        << QVector<double>{30.8} << 0 << QVector<PowerProblemKind>{} << 0 << false;
    // Only the bt switch gives class 6.
    QTest::newRow("automatic: the class decides")
        << QVector<Cameras>{{2, 6}} << QStringLiteral("auto") << C << 0 << false << QVector<int>{2}
        << QVector<double>{120} << 0 << QVector<PowerProblemKind>{} << 0 << false;
    // An unknown model places nothing. All three cameras count as unplaced under a single
    // UnknownModel problem.
    QTest::newRow("unknown model")
        << QVector<Cameras>{{3}} << QStringLiteral("no such switch") << C << 20 << false << QVector<int>{}
        << QVector<double>{} << 0 << QVector<PowerProblemKind>{PowerProblemKind::UnknownModel} << 3 << false;
}

// Builds a plan from the row, computes the figures with the test catalogue, and checks every
// switch, the recorder ports, the problems and the port bookkeeping.
void TestEnginePower::switchPlacement()
{
    QFETCH(QVector<Cameras>, groups);
    QFETCH(QString, choice);
    QFETCH(PoeBudgetMode, mode);
    QFETCH(int, headroom);
    QFETCH(bool, recorderPorts);
    QFETCH(QVector<int>, portsUsed);
    QFETCH(QVector<double>, watts);
    QFETCH(int, onRecorder);
    QFETCH(QVector<PowerProblemKind>, problems);
    QFETCH(int, unplaced);
    QFETCH(bool, uplinkOver);

    Plan plan;
    for (int i = 0; i < groups.size(); ++i)
        plan.groups.append(group(groups.at(i), i + 1));
    // "auto" selects Automatic with an empty model name; any other text is looked up as a model.
    plan.power.choice = choice == QLatin1String("auto") ? SwitchChoice::Automatic : SwitchChoice::Model;
    plan.power.switchModel = choice == QLatin1String("auto") ? QString() : choice;
    plan.power.mode = mode;
    plan.power.headroomPercent = headroom;
    // A configured storage section with the catalogue's PoE recorder makes the engine use the
    // recorder's own ports before any switch.
    if (recorderPorts) {
        plan.storage.configured = true;
        plan.storage.raid = RaidLevel::None;
        plan.storage.diskTB = 8;
        plan.storage.recorderChoice = RecorderChoice::Model;
        plan.storage.recorderModel = QStringLiteral("NVR 16ch PoE");
    }
    const PlanFigures f = computeFigures(plan, catalogue());
    const PowerPlacement& p = f.power;

    QVERIFY(p.planned);
    QVector<int> gotPorts;
    QVector<double> gotWatts;
    for (const SwitchFigures& s : p.switches) {
        gotPorts << s.portsUsed;
        // Rounding to one decimal lets sums such as 6 × 15.4 compare as 92.4 despite binary
        // fractions.
        gotWatts << std::round(s.poeW * 10) / 10;
        // The 1e-6 margin keeps rounding in summed watts from failing a switch that sits exactly
        // at its budget.
        QVERIFY2(s.poeW <= s.poeBudgetW + 1e-6, "a switch beyond its budget after the headroom");
        QVERIFY(s.portsUsed <= s.ports);
        // A switch entry with no ports must report a zero uplink limit; any other uses the chosen
        // model's Gbit/s × 1000.
        QCOMPARE(s.uplinkLimitMbps, s.ports == 0 ? 0.0 : p.catalogue.uplinkGbps * 1000);
    }
    QCOMPARE(gotPorts, portsUsed);
    QCOMPARE(gotWatts, watts);
    int recorderCameras = 0;
    for (const SwitchFigures& r : p.recorderPorts) {
        // Each recorder-port entry carries a recorder number above zero.
        QVERIFY(r.recorder > 0);
        QVERIFY(r.poeW <= r.poeBudgetW + 1e-6);
        recorderCameras += r.portsUsed;
    }
    QCOMPARE(recorderCameras, onRecorder);
    QVector<PowerProblemKind> gotProblems;
    for (const PowerProblem& problem : p.problems) {
        gotProblems << problem.kind;
        QVERIFY(!problem.english.isEmpty());
        // When a problem names a group by index, its English text must contain that group's name;
        // a negative index skips the check.
        if (problem.group >= 0)
            QVERIFY2(problem.english.contains(plan.groups.at(problem.group).name), qPrintable(problem.english));
    }
    QCOMPARE(gotProblems, problems);
    QCOMPARE(p.unplaced, unplaced);
    QCOMPARE(p.uplinkOver(), uplinkOver);

    // Every camera that needs a port has exactly one, or is counted unplaced.
    int placed = 0;
    // The two vectors are concatenated, so the per-share check covers switches and recorder ports
    // alike.
    for (const SwitchFigures& s : p.switches + p.recorderPorts) {
        int onThis = 0;
        for (const SwitchShare& share : s.groups)
            onThis += share.cameras;
        // Each switch's shares, given as group index and camera count, must add up to its used
        // ports.
        QCOMPARE(onThis, s.portsUsed);
        placed += onThis;
    }
    // Placed plus unplaced must equal the cameras needing a port. DVR channels, for example, never
    // enter this count.
    QCOMPARE(placed + p.unplaced, p.cameras);
}

// Checks that placement keeps a group's cameras on one switch while they fit, and otherwise splits
// a group across as few switches as possible.
void TestEnginePower::groupsStayTogether()
{
    // Three groups of four on 8-port switches with room for eight each: the
    // third group goes whole onto a second switch rather than be split.
    Plan plan;
    for (int i = 0; i < 3; ++i)
        plan.groups.append(group({4}, i + 1));
    plan.power.choice = SwitchChoice::Model;
    plan.power.switchModel = QStringLiteral("8-port 240 W bt");
    // The 240 W bt switch has 8 ports; the ports, not the budget, bound these rows.
    const PowerPlacement p = computeFigures(plan, catalogue()).power;
    QCOMPARE(p.switches.size(), 2);
    QCOMPARE(p.switches.at(0).groups, (QVector<SwitchShare>{{0, 4}, {1, 4}}));
    QCOMPARE(p.switches.at(1).groups, (QVector<SwitchShare>{{2, 4}}));
    // Eight cameras at 4096 kbps give 8 × 4096 / 1024 = 32 Mbps of uplink.
    QCOMPARE(p.switches.at(0).uplinkMbps, 8 * 4096 / 1024.0);

    // A group larger than a switch fills the room left, then new switches.
    plan.groups = {group({3}, 1), group({12}, 2)};
    const PowerPlacement q = computeFigures(plan, catalogue()).power;
    QCOMPARE(q.switches.size(), 2);
    QCOMPARE(q.switches.at(0).groups, (QVector<SwitchShare>{{0, 3}, {1, 5}}));
    QCOMPARE(q.switches.at(1).groups, (QVector<SwitchShare>{{1, 7}}));
}

// Checks that with no switch choice set, the engine plans no power, raises no power problems and
// lists no bill of materials, even for a class-6, 80 W group.
void TestEnginePower::nothingChangesWithoutSwitches()
{
    Plan plan;
    plan.groups = {group({10, 6, 80.0}, 1)};
    const PlanFigures f = computeFigures(plan, catalogue());
    QVERIFY(!f.power.planned);
    QVERIFY(f.power.switches.isEmpty());
    QVERIFY(f.power.problems.isEmpty());
    QVERIFY(f.bom.lines.isEmpty());
    // The same plan with its PoE settings cleared gives the same figures.
    Plan plain = plan;
    plain.groups[0].poeClass = kPoeByType;
    plain.groups[0].poeWatts = 0;
    const PlanFigures g = computeFigures(plain, catalogue());
    QCOMPARE(g.totals.recordingKbps, f.totals.recordingKbps);
    QCOMPARE(g.requiredTB, f.requiredTB);
    QCOMPARE(g.storage.recorders, f.storage.recorders);
}

// Each expected problem is "group number: message". The test matches it as a prefix, so a row may
// give only the start of the text.
void TestEnginePower::recorderPortsWithoutSwitches_data()
{
    QTest::addColumn<QVector<Cameras>>("groups");
    QTest::addColumn<QString>("recorder"); // "custom" or the catalogue's model
    QTest::addColumn<PoeBudgetMode>("mode");
    QTest::addColumn<int>("headroom");
    QTest::addColumn<QStringList>("problems"); // each problem's group number and what it says

    // 120 W less 20 % is 96 W; at headroom 0 all 120 W are usable.
    const QString nvr = QStringLiteral("NVR 16ch PoE"); // 8 ports, 120 W
    const auto C = PoeBudgetMode::Class;
    // 2 x 30 W + 6 x 15.4 W = 152.4 W on 120 W less 20 %, 96 W: after the
    // two class-4 cameras 36 W are left, two class-0 cameras.
    QTest::newRow("8 cameras draw 152.4 W from 120 W")
        << QVector<Cameras>{{2, 4}, {6, 0}} << nvr << C << 20
        << QStringList{"2: Group 2 (Group 2): 4 of its 6 recorded cameras get no power: the PoE ports of NVR 16ch "
                       "PoE (8 ports, 96 W after the headroom) cannot take them, and no PoE switch is planned."};
    // Trace at headroom 0: two class-4 cameras take 60 W, leaving 60 W. Three class-0 cameras at
    // 15.4 W take 46.2 W, and a fourth would need 61.6 W, so 3 of 6 go unpowered.
    QTest::newRow("all of the budget") << QVector<Cameras>{{2, 4}, {6, 0}} << nvr << C << 0
                                       << QStringList{"2: Group 2 (Group 2): 3 of its 6 recorded cameras"};
    // Ten cameras on one recorder of 8 ports: the ports run out.
    QTest::newRow("more cameras than ports") << QVector<Cameras>{{10, 1}} << nvr << C << 20
                                             << QStringList{"1: Group 1 (Group 1): 2 of its 10 recorded cameras"};
    // Group 1's class-3 camera fits, so only group 2's class-6 cameras are reported.
    QTest::newRow("class 6 is beyond a recorder's ports")
        << QVector<Cameras>{{1, 3}, {2, 6}} << nvr << C << 20
        << QStringList{"2: Group 2 (Group 2): PoE class 6 is more than the ports of NVR 16ch PoE give (class 4)."};
    // Measured at 7 W, the eight cameras take 56 W.
    QTest::newRow("measured draw fits") << QVector<Cameras>{{2, 4, 7.0}, {6, 0, 7.0}} << nvr << PoeBudgetMode::Measured
                                        << 20 << QStringList();
    // Six class-3 cameras draw 92.4 W, within 96 W and 8 ports.
    QTest::newRow("within ports and budget") << QVector<Cameras>{{6}} << nvr << C << 20 << QStringList();
    // Cameras powered otherwise and DVR channels ask nothing of the recorder's ports.
    QTest::newRow("powered otherwise, DVR channels")
        << QVector<Cameras>{{10, kPoeNone}, {4, kPoeByType, 0, 1024, QStringLiteral("DVR")}} << nvr << C << 20
        << QStringList();
    // A custom recorder has no catalogue PoE data, so nothing is checked and nothing is reported.
    QTest::newRow("custom recorder") << QVector<Cameras>{{2, 4}, {6, 0}} << QStringLiteral("custom") << C << 20
                                     << QStringList();
}

// With switches left unset, only the recorder's ports are checked against the cameras. Problems
// are raised but nothing is placed, counted or priced.
void TestEnginePower::recorderPortsWithoutSwitches()
{
    QFETCH(QVector<Cameras>, groups);
    QFETCH(QString, recorder);
    QFETCH(PoeBudgetMode, mode);
    QFETCH(int, headroom);
    QFETCH(QStringList, problems);

    Plan plan;
    for (int i = 0; i < groups.size(); ++i)
        plan.groups.append(group(groups.at(i), i + 1));
    plan.storage.configured = true;
    plan.storage.raid = RaidLevel::None;
    plan.storage.diskTB = 8;
    // Leaving recorderChoice at its default makes this a custom recorder.
    if (recorder != QLatin1String("custom")) {
        plan.storage.recorderChoice = RecorderChoice::Model;
        plan.storage.recorderModel = recorder;
    }
    plan.power.mode = mode;
    plan.power.headroomPercent = headroom;
    const PlanFigures f = computeFigures(plan, catalogue());
    const PowerPlacement& p = f.power;

    // Only the problems: nothing is placed, drawn or bought without switches.
    QVERIFY(!p.planned);
    // Only a catalogue recorder's ports are checked; the custom row must leave this false.
    QCOMPARE(p.recorderPortsChecked, recorder != QLatin1String("custom"));
    QVERIFY(p.switches.isEmpty());
    QVERIFY(p.recorderPorts.isEmpty());
    QCOMPARE(p.totalW, 0.0);
    QCOMPARE(p.cameras, 0);
    QCOMPARE(p.unplaced, 0);
    QCOMPARE(p.problems.size(), problems.size());
    for (int i = 0; i < problems.size(); ++i) {
        const PowerProblem& problem = p.problems.at(i);
        // Group indices are 0-based, so 1 is added to match the row's group numbers.
        const QString said = QString::number(problem.group + 1) + QStringLiteral(": ") + problem.english;
        QVERIFY2(said.startsWith(problems.at(i)), qPrintable(said));
        // In this test the displayed text is expected to equal the English text.
        QCOMPARE(problem.text, problem.english);
    }
    // The comparison's plan column lists them with the other problems.
    QStringList listed;
    for (const PowerProblem& problem : p.problems)
        listed << problem.english;
    // Exact equality also shows these plans raise no problems besides the power ones, in the same
    // order.
    QCOMPARE(planColumn(plan, f).problemsEnglish, listed);
}

// Lines read "item model quantity total". Licence has no unit price of its own (-1) and takes one
// only from a price list. Labour carries 60 per unit, so 6.5 × 60 = 390 is priced in every row and
// unpriced counts the rest.
void TestEnginePower::billOfMaterials_data()
{
    QTest::addColumn<QString>("prices"); // a price list file's text, or empty
    QTest::addColumn<QStringList>("lines"); // "item model quantity total", total "-" without a price
    QTest::addColumn<int>("unpriced");
    QTest::addColumn<double>("total");

    // Two custom recorders of 8 bays with 1 hot spare each (the need is
    // 2 × 7 × 8 TB at most), two 8-port switches, two lines of the user.
    const QStringList unpricedLines = {QStringLiteral("recorder custom 2 -"), QStringLiteral("disk 8 14 -"),
        QStringLiteral("disk 8 2 -"), QStringLiteral("switch 8-port 120 W 2 -"), QStringLiteral("other Licence 12 -"),
        QStringLiteral("other Labour 6.5 390.00")};
    // Five lines lack a price; the total holds only Labour's 390.
    QTest::newRow("without prices") << QString() << unpricedLines << 5 << 390.0;
    // Trace: 2 × 1200 = 2400, 14 × 180.50 = 2527, 2 × 180.50 = 361, 2 × 99.99 = 199.98, 12 × 15 =
    // 180, plus 390, giving 6057.98. The list's upper-case switch model still matches "8-port 120
    // W".
    QTest::newRow("with prices")
        << QStringLiteral("item,model,unit_price\nrecorder,custom,1200\ndisk,8,180.50\nswitch,8-PORT 120 W,99.99\n"
                          "other,Licence,15\n")
        << QStringList{QStringLiteral("recorder custom 2 2400.00"), QStringLiteral("disk 8 14 2527.00"),
               QStringLiteral("disk 8 2 361.00"), QStringLiteral("switch 8-port 120 W 2 199.98"),
               QStringLiteral("other Licence 12 180.00"), QStringLiteral("other Labour 6.5 390.00")}
        << 0 << 6057.98;
    // Only the disks take list prices: 1400 + 200 + 390 = 1990, with three lines left unpriced.
    QTest::newRow("some prices")
        << QStringLiteral("item,model,unit_price\ndisk,8,100\n")
        << QStringList{QStringLiteral("recorder custom 2 -"), QStringLiteral("disk 8 14 1400.00"),
               QStringLiteral("disk 8 2 200.00"), QStringLiteral("switch 8-port 120 W 2 -"),
               QStringLiteral("other Licence 12 -"), QStringLiteral("other Labour 6.5 390.00")}
        << 3 << 1990.0;
}

void TestEnginePower::billOfMaterials()
{
    QFETCH(QString, prices);
    QFETCH(QStringList, lines);
    QFETCH(int, unpriced);
    QFETCH(double, total);

    // Twelve cameras over two recorders. The Licence line's quantity of 1 comes out as 12 in the
    // expected lines, matching the plan's 12 cameras.
    Plan plan;
    // 12 channels of 20,000 kbps kept 30 days: 2 × 7 data disks of 8 TB.
    plan.groups = {group({6, kPoeByType, 0, 20000}, 1), group({6, kPoeByType, 0, 20000}, 2)};
    plan.calculator.archivePeriods = 30;
    plan.calculator.archiveUnit = Period::Day;
    plan.storage.configured = true;
    plan.storage.raid = RaidLevel::None;
    plan.storage.bays = 8;
    // One hot spare per recorder leaves 7 of the 8 bays for data. The spares form the separate
    // disk line of quantity 2.
    plan.storage.hotSpares = 1;
    plan.storage.diskTB = 8;
    plan.storage.recorderMbps = 1000;
    plan.power.choice = SwitchChoice::Model;
    plan.power.switchModel = QStringLiteral("8-port 120 W");
    plan.quote.currency = QStringLiteral("CHF");
    plan.quote.lines = {{QStringLiteral("Licence"), 1, true, -1}, {QStringLiteral("Labour"), 6.5, false, 60}};
    if (!prices.isEmpty()) {
        // The file name only labels errors; the text itself is parsed.
        const PriceListReadResult read = readPriceList(prices.toUtf8(), QStringLiteral("prices.csv"));
        QVERIFY2(!read.error.isError(), qPrintable(read.error.toString()));
        plan.quote.prices = read.prices;
    }
    const PlanFigures f = computeFigures(plan, catalogue());
    QCOMPARE(f.storage.recorders, 2);
    QStringList got;
    for (const BomLine& l : f.bom.lines)
        got << QStringLiteral("%1 %2 %3 %4")
                   .arg(bomItemName(l.item), l.model, QString::number(l.quantity),
                       l.priced ? QString::number(l.total, 'f', 2) : QStringLiteral("-"));
    QCOMPARE(got, lines);
    QCOMPARE(f.bom.unpriced, unpriced);
    QCOMPARE(f.bom.total, total);
    QCOMPARE(f.bom.currency, QStringLiteral("CHF"));

    // The exported CSV carries every line and the total.
    const QString csv = QString::fromUtf8(writeBomCsv(f.bom));
    // A header, one row per line and the total row give lines + 2 newlines.
    QCOMPARE(csv.count(QLatin1Char('\n')), lines.size() + 2);
    QVERIFY(csv.startsWith(QLatin1String("item,model,description,quantity,unit_price,total,currency\n")));
    QVERIFY2(csv.contains(QLatin1String("disk,8,Hot spare 8 TB,2,")), qPrintable(csv));
    // The total row leaves the middle columns empty and prints the sum with two decimals and the
    // currency.
    QVERIFY2(csv.endsWith(QStringLiteral("total,,,,,%1,CHF\n").arg(total, 0, 'f', 2)), qPrintable(csv));
}

// Writes a price list and reads it back both in memory and through a file. The models include a
// comma, embedded quotes and non-Latin letters, and one price is 0, to exercise CSV quoting, UTF-8
// and zero.
void TestEnginePower::priceListRoundTrip()
{
    PriceList list;
    list.entries = {{BomItem::Recorder, QStringLiteral("NVR, \"big\" one"), 1234.5},
        {BomItem::Disk, QStringLiteral("8"), 180}, {BomItem::Switch, QStringLiteral("8-port"), 0},
        {BomItem::Other, QStringLiteral("Кабель, м"), 0.99}};
    const PriceListReadResult back = readPriceList(writePriceList(list), QStringLiteral("p.csv"));
    QVERIFY2(!back.error.isError(), qPrintable(back.error.toString()));
    QCOMPARE(back.prices, list);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prices.csv"));
    QString error;
    QVERIFY2(savePriceListFile(path, list, &error), qPrintable(error));
    QCOMPARE(readPriceListFile(path).prices, list);
    // A folder in the way is a failure with its reason, never a success.
    QVERIFY(!savePriceListFile(dir.path(), list, &error));
    QVERIFY(!error.isEmpty());
}

// velomar-calc's --prices: a price of the same item and model, in any case,
// replaces the one there in its place; another item of the same name is
// another price; the rest follow in their order.
void TestEnginePower::mergeReplacesInPlace()
{
    // Trace: "ärGER 8" replaces "Ärger 8" at position 0, keeping the new spelling and price 5, so
    // case folding covers non-ASCII letters. Labour 30 is appended. Disk 8 at 200 replaces 180 in
    // place. Recorder "Ärger 8" is appended as a separate item. "LABOUR" 31 replaces the appended
    // Labour.
    PriceList list;
    list.entries = {{BomItem::Switch, QStringLiteral("Ärger 8"), 1}, {BomItem::Disk, QStringLiteral("8"), 180},
        {BomItem::Other, QStringLiteral("Cable"), 2}};
    PriceList other;
    other.entries = {{BomItem::Switch, QStringLiteral("ärGER 8"), 5}, {BomItem::Other, QStringLiteral("Labour"), 30},
        {BomItem::Disk, QStringLiteral("8"), 200}, {BomItem::Recorder, QStringLiteral("Ärger 8"), 9},
        {BomItem::Other, QStringLiteral("LABOUR"), 31}};
    list.merge(other);
    const QVector<PriceEntry> expected = {{BomItem::Switch, QStringLiteral("ärGER 8"), 5},
        {BomItem::Disk, QStringLiteral("8"), 200}, {BomItem::Other, QStringLiteral("Cable"), 2},
        {BomItem::Other, QStringLiteral("LABOUR"), 31}, {BomItem::Recorder, QStringLiteral("Ärger 8"), 9}};
    QCOMPARE(list.entries, expected);
    // find matches item and model case-insensitively and returns a pointer to the entry.
    QCOMPARE(list.find(BomItem::Other, QStringLiteral("labour"))->unitPrice, 31.0);
}

void TestEnginePower::badPriceList_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("column");

    // Rejected prices include negatives, words, empty cells, decimal commas, more than two
    // decimals and exponents.
    QTest::newRow("negative") << QByteArray("item,model,unit_price\ndisk,8,180\nswitch,A,-5\n") << 3
                              << QStringLiteral("unit_price");
    QTest::newRow("not a number") << QByteArray("item,model,unit_price\nrecorder,A,cheap\n") << 2
                                  << QStringLiteral("unit_price");
    QTest::newRow("empty price") << QByteArray("item,model,unit_price\nrecorder,A,\n") << 2
                                 << QStringLiteral("unit_price");
    QTest::newRow("decimal comma") << QByteArray("item,model,unit_price\nrecorder,A,\"12,50\"\n") << 2
                                   << QStringLiteral("unit_price");
    QTest::newRow("three decimals") << QByteArray("item,model,unit_price\nrecorder,A,1.005\n") << 2
                                    << QStringLiteral("unit_price");
    QTest::newRow("exponent") << QByteArray("item,model,unit_price\nrecorder,A,1e3\n") << 2
                              << QStringLiteral("unit_price");
    QTest::newRow("unknown item") << QByteArray("item,model,unit_price\ncamera,A,10\n") << 2
                                  << QStringLiteral("item");
    // A disk's model must be a bare size such as 8; "8 TB" is refused.
    QTest::newRow("disk not a size") << QByteArray("item,model,unit_price\ndisk,8 TB,10\n") << 2
                                     << QStringLiteral("model");
    // Duplicates are found case-insensitively, so "a" repeats "A", and the error points at the
    // second entry.
    QTest::newRow("listed twice") << QByteArray("item,model,unit_price\nswitch,A,1\n\nswitch,a,2\n") << 4
                                  << QStringLiteral("model");
    QTest::newRow("no price column") << QByteArray("item,model\nswitch,A\n") << 1 << QStringLiteral("unit_price");
    QTest::newRow("extra field") << QByteArray("item,model,unit_price\nswitch,A,1,2\n") << 2 << QStringLiteral("4");
    QTest::newRow("not UTF-8") << QByteArray("item,model,unit_price\nswitch,\xff,1\n") << 2 << QString();
    QTest::newRow("empty") << QByteArray("\n\n") << 1 << QString();
    // Lines end in CR alone, as old Mac spreadsheets save them.
    QTest::newRow("CR-only line ends") << QByteArray("item,model,unit_price\rdisk,8,180\rswitch,A,-5\r") << 3
                                       << QStringLiteral("unit_price");
    QTest::newRow("not UTF-8 after CR-only lines") << QByteArray("item,model,unit_price\rdisk,8,180\rswitch,\xff,1\r")
                                                   << 3 << QString();
}

// Any error leaves the price list empty, so no partial list is returned.
void TestEnginePower::badPriceList()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, column);
    const PriceListReadResult r = readPriceList(bytes, QStringLiteral("prices.csv"));
    QVERIFY(r.error.isError());
    QVERIFY(r.prices.isEmpty());
    QCOMPARE(r.error.file, QStringLiteral("prices.csv"));
    QCOMPARE(r.error.line, line);
    QCOMPARE(r.error.column, column);
}

void TestEnginePower::longCellsAreShortened_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("says");

    // A 1 MiB cell. In messages it must appear as its first 40 characters followed by an ellipsis.
    const QByteArray megabyte(1 << 20, '7');
    const QString shown = QString(40, QLatin1Char('7')) + QChar(0x2026);
    // The equipment header's twelve columns, so each row below can push the long cell into a
    // different parser path.
    const QByteArray equipment = "kind,model,channels,incoming_mbps,bays,max_disk_tb,raid,poe_ports,poe_budget_w,"
                                 "poe_class_max,uplink_gbps,disk_tb\n";
    QTest::newRow("price") << "prices" << "item,model,unit_price\nrecorder,A," + megabyte + "\n"
                           << "'" + shown + "' is not a price";
    QTest::newRow("price list item") << "prices" << "item,model,unit_price\n" + megabyte + ",A,1\n"
                                     << "unknown item '" + shown + "'";
    QTest::newRow("equipment whole number") << "equipment" << equipment + "recorder,X," + megabyte + ",80,2,16,none,,,,,\n"
                                            << "'" + shown + "' is not a whole number";
    QTest::newRow("equipment decimal") << "equipment" << equipment + "switch,S,,,,,,8," + megabyte + ",4,1,\n"
                                       << "'" + shown + "' is not a number";
    QTest::newRow("equipment RAID level") << "equipment" << equipment + "recorder,X,8,80,2,16,none;" + megabyte + ",,,,,\n"
                                          << "'" + shown + "' is not a RAID level";
    QTest::newRow("equipment kind") << "equipment" << equipment + megabyte + ",X,,,,,,,,,,4\n"
                                    << "unknown kind '" + shown + "'";
}

// A hostile cell makes one line of a message, not a line as large as the file.
void TestEnginePower::longCellsAreShortened()
{
    QFETCH(QString, reader);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);
    const ReadError error = reader == QLatin1String("prices") ? readPriceList(bytes, QStringLiteral("big.csv")).error
                                                              : readEquipment(bytes, QStringLiteral("big.csv")).error;
    QVERIFY(error.isError());
    QCOMPARE(error.line, 2);
    QVERIFY2(error.message.contains(says), qPrintable(error.message.left(300)));
    // The whole formatted error, including file and line, must stay under 300 characters.
    QVERIFY2(error.toString().size() < 300, qPrintable(error.toString().left(300)));
}

void TestEnginePower::crOnlyListsRead_data()
{
    // The same content is read with each of the three line endings.
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("CR") << QByteArray("\r");
}

// Both lists read whatever line ends a spreadsheet saved them with, the
// same models and prices each time.
void TestEnginePower::crOnlyListsRead()
{
    QFETCH(QByteArray, lineEnd);
    // Each '@' becomes the row's line ending. The list includes a blank line and a quoted model
    // containing a comma.
    QByteArray prices = "item,model,unit_price@disk,8,180@@switch,\"A, B\",49.90@";
    prices.replace('@', lineEnd);
    const PriceListReadResult p = readPriceList(prices, QStringLiteral("prices.csv"));
    QVERIFY2(!p.error.isError(), qPrintable(p.error.toString()));
    const QVector<PriceEntry> expected = {{BomItem::Disk, QStringLiteral("8"), 180},
        {BomItem::Switch, QStringLiteral("A, B"), 49.9}};
    QCOMPARE(p.prices.entries, expected);

    // The recorder lists its RAID levels separated by semicolons. The last row is a disk entry
    // with only disk_tb set.
    QByteArray equipment = "kind,model,channels,incoming_mbps,bays,max_disk_tb,raid,poe_ports,poe_budget_w,"
                           "poe_class_max,uplink_gbps,disk_tb@recorder,NVR 8,8,80,2,16,none;1,8,120,,,@"
                           "switch,S,,,,,,8,120,4,1,@@disk,,,,,,,,,,,8@";
    equipment.replace('@', lineEnd);
    const EquipmentReadResult e = readEquipment(equipment, QStringLiteral("mine.csv"));
    QVERIFY2(!e.error.isError(), qPrintable(e.error.toString()));
    QCOMPARE(e.equipment.recorders.size(), 1);
    QCOMPARE(e.equipment.recorders.at(0).poeBudgetW, 120.0);
    QCOMPARE(e.equipment.switches.size(), 1);
    // The disk row contributes 8 TB to the catalogue's disk sizes.
    QCOMPARE(e.equipment.diskSizesTB(), QVector<int>{8});
}

// Checks that every new power and quote setting survives writePlan and readPlan: measured mode, 35
// % headroom, an explicit class with a fractional draw, a non-PoE group, prices with cents, and
// lines with a Cyrillic description.
void TestEnginePower::planRoundTrip()
{
    Plan plan;
    PlanGroup a = group({4, 5, 33.25}, 1);
    PlanGroup b = group({2, kPoeNone}, 2);
    PlanGroup c = group({3}, 3);
    plan.groups = {a, b, c};
    plan.power.choice = SwitchChoice::Model;
    plan.power.switchModel = QStringLiteral("8-port 240 W bt");
    plan.power.mode = PoeBudgetMode::Measured;
    plan.power.headroomPercent = 35;
    plan.quote.currency = QStringLiteral("RUB");
    // Cents that no binary fraction holds exactly read back as written.
    plan.quote.prices.entries = {{BomItem::Switch, QStringLiteral("8-port 240 W bt"), 310.25},
        {BomItem::Disk, QStringLiteral("12"), 240}, {BomItem::Other, QStringLiteral("Cable"), 0.29},
        {BomItem::Other, QStringLiteral("Rack"), 999999999.99}};
    // A quantity of 12.5 is allowed, showing quantities keep up to two decimals.
    plan.quote.lines = {{QStringLiteral("Монтаж"), 12.5, false, 35.5}, {QStringLiteral("Licence"), 1, true, -1}};
    const PlanReadResult back = readPlan(writePlan(plan), QStringLiteral("p.velomar"));
    QVERIFY2(!back.error.isError(), qPrintable(back.error.toString()));
    QCOMPARE(back.plan, plan);

    Plan automatic;
    automatic.power.choice = SwitchChoice::Automatic;
    // An empty file name is accepted when reading back.
    QCOMPARE(readPlan(writePlan(automatic), QString()).plan, automatic);
}

// A version-3 plan, which has no power or quote fields, must read with default power settings and
// an empty quote.
void TestEnginePower::olderPlanReadsWithoutPower()
{
    const QByteArray v3 = R"({"format":"velomar-plan","format_version":3,
        "groups":[{"name":"Gate","type":"DVR","count":4},{"name":"Hall","type":"IPC","count":2}]})";
    const PlanReadResult r = readPlan(v3, QStringLiteral("old.velomar"));
    QVERIFY2(!r.error.isError(), qPrintable(r.error.toString()));
    QCOMPARE(r.plan.power, PowerSystem());
    QVERIFY(r.plan.quote.isEmpty());
    // With the class set to "by type", a DVR group has no PoE and an IPC group counts as class 3.
    QCOMPARE(effectivePoeClass(r.plan.groups.at(0)), kPoeNone);
    QCOMPARE(effectivePoeClass(r.plan.groups.at(1)), 3);
    // Written again, it reads back as the same plan.
    QCOMPARE(readPlan(writePlan(r.plan), QString()).plan, r.plan);
}

// Each fragment is pasted into an otherwise valid version-4 plan. The field is the JSON path that
// reading must blame.
void TestEnginePower::badPlanValues_data()
{
    QTest::addColumn<QByteArray>("fragment"); // replaces @ in a valid plan
    QTest::addColumn<QString>("field");

    QTest::newRow("class 9") << QByteArray(R"("groups":[{"name":"A","count":1,"poe_class":9}])")
                             << QStringLiteral("groups[0].poe_class");
    QTest::newRow("class word") << QByteArray(R"("groups":[{"name":"A","count":1,"poe_class":"high"}])")
                                << QStringLiteral("groups[0].poe_class");
    QTest::newRow("draw 0") << QByteArray(R"("groups":[{"name":"A","count":1,"poe_watts":0}])")
                            << QStringLiteral("groups[0].poe_watts");
    QTest::newRow("headroom 95") << QByteArray(R"("groups":[],"power":{"headroom_percent":95})")
                                 << QStringLiteral("power.headroom_percent");
    QTest::newRow("budget word") << QByteArray(R"("groups":[],"power":{"budget":"drawn"})")
                                 << QStringLiteral("power.budget");
    // A lower-case currency code is refused.
    QTest::newRow("currency") << QByteArray(R"("groups":[],"quote":{"currency":"eur"})")
                              << QStringLiteral("quote.currency");
    QTest::newRow("negative price")
        << QByteArray(R"("groups":[],"quote":{"prices":[{"item":"disk","model":"8","unit_price":-1}]})")
        << QStringLiteral("quote.prices[0].unit_price");
    QTest::newRow("price listed twice")
        << QByteArray(
               R"("groups":[],"quote":{"prices":[{"item":"switch","model":"A","unit_price":1},{"item":"switch","model":"a","unit_price":2}]})")
        << QStringLiteral("quote.prices[1].model");
    // Quantities are limited to whole hundredths, so 1.001 is refused while 6.5 and 12.5 pass.
    QTest::newRow("fractional cents")
        << QByteArray(R"("groups":[],"quote":{"lines":[{"description":"X","quantity":1.001}]})")
        << QStringLiteral("quote.lines[0].quantity");
    // Far below a cent, yet it would read as 0.00 with a tolerance.
    QTest::newRow("price of 1e-320")
        << QByteArray(R"("groups":[],"quote":{"prices":[{"item":"disk","model":"8","unit_price":1e-320}]})")
        << QStringLiteral("quote.prices[0].unit_price");
    QTest::newRow("line price of 1e-9")
        << QByteArray(R"("groups":[],"quote":{"lines":[{"description":"X","quantity":1,"unit_price":1e-9}]})")
        << QStringLiteral("quote.lines[0].unit_price");
    // Prices must be whole cents exactly, so a value just above 0.01 is refused.
    QTest::newRow("price a hair above a cent")
        << QByteArray(R"("groups":[],"quote":{"prices":[{"item":"disk","model":"8","unit_price":0.0100000001}]})")
        << QStringLiteral("quote.prices[0].unit_price");
}

// A failed read must return a default Plan, never a half-filled one.
void TestEnginePower::badPlanValues()
{
    QFETCH(QByteArray, fragment);
    QFETCH(QString, field);
    QByteArray bytes = R"({"format":"velomar-plan","format_version":4,@})";
    bytes.replace('@', fragment);
    const PlanReadResult r = readPlan(bytes, QStringLiteral("bad.velomar"));
    QVERIFY(r.error.isError());
    QCOMPARE(r.field, field);
    QCOMPARE(r.plan, Plan());
}

void TestEnginePower::cameraListKeepsPoe()
{
    // The toolkit's target path points at the build directory only while the shipped Catalogue is
    // constructed, then is cleared.
    KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
    const Catalogue shipped;
    KestraGUIToolkit::SetTargetPath(QString());
    // poe_class accepts a number, "none", or empty for "by type"; an empty poe_watts leaves the
    // draw unset.
    const QByteArray list = "name,count,encoding,resolution,fps,bitrate_kbps,poe_class,poe_watts\n"
                            "Gate,4,H.264,1080P,25,4096,5,33.5\nHall,2,H.264,1080P,25,4096,none,\n"
                            "Yard,1,H.264,1080P,25,4096,,\n";
    const CameraListResult read = readCameraList(list, QStringLiteral("cams.csv"), shipped, FrameStandard::Pal, 1);
    QVERIFY2(!read.error.isError(), qPrintable(read.error.toString()));
    QCOMPARE(read.groups.size(), 3);
    QCOMPARE(read.groups.at(0).poeClass, 5);
    QCOMPARE(read.groups.at(0).poeWatts, 33.5);
    QCOMPARE(read.groups.at(1).poeClass, kPoeNone);
    QCOMPARE(read.groups.at(2).poeClass, kPoeByType);
    // Writing must add the two PoE columns at the end of the header once any group uses them.
    const QByteArray written = writeCameraList(read.groups);
    QVERIFY2(written.contains(",poe_class,poe_watts\n"), written.constData());
    const CameraListResult back = readCameraList(written, QStringLiteral("cams.csv"), shipped, FrameStandard::Pal, 1);
    QVERIFY2(!back.error.isError(), qPrintable(back.error.toString()));
    QCOMPARE(back.groups, read.groups);

    const CameraListResult bad = readCameraList("name,count,encoding,resolution,fps,poe_class\nA,1,H.264,1080P,25,9\n",
        QStringLiteral("cams.csv"), shipped, FrameStandard::Pal, 1);
    QCOMPARE(bad.error.line, 2);
    QCOMPARE(bad.error.column, QStringLiteral("poe_class"));
    // A list without PoE settings is written as it always was.
    PlanGroup plain = group({1}, 3);
    // A group with default PoE settings writes no PoE columns.
    QVERIFY(!writeCameraList({plain}).contains("poe_class"));
}

// The test runs with a QCoreApplication and no GUI. The moc include is needed because the Q_OBJECT
// class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestEnginePower)
#include "tst_engine_power.moc"
