// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright: The Velomar developers
//
// What if: variants of a plan, applied and compared with the plan, written
// as text and kept in plan files.

#include "engine/Catalogue.h"
#include "engine/Comparison.h"
#include "engine/PlanFile.h"
#include "engine/Variants.h"
#include "toolkit/KestraGUIToolkit.h"

#include <QtTest>

#include <memory>

using namespace engine;

namespace {

// Builds one camera group at H.264, 1080P and 25 fps. `typed` marks the bitrate as typed in rather
// than taken from the tables. The comparison rows below rely on this: a typed rate keeps its value
// when the codec or complexity changes.
PlanGroup camera(const QString& name, int count, double kbps, bool typed)
{
    PlanGroup g;
    g.name = name;
    g.count = count;
    g.encoding = QStringLiteral("H.264");
    g.resolution = QStringLiteral("1080P");
    g.frameRate = QStringLiteral("25");
    g.bitrateKbps = kbps;
    g.bitrateTyped = typed;
    return g;
}

// Four cameras at the table's 4,096 kbps and two typed at 3,000 kbps, kept
// a week; recorders of two 1 TB bays without RAID.
Plan basePlan()
{
    Plan p;
    // Lobby's 4 × 4,096 plus Gate's 2 × 3,000 come to 22,384 kbps recorded. This is the figure
    // every comparison row measures against.
    p.groups = {camera(QStringLiteral("Lobby"), 4, 4096, false), camera(QStringLiteral("Gate"), 2, 3000, true)};
    p.storage.configured = true;
    p.storage.diskTB = 1;
    p.storage.bays = 2;
    p.storage.raid = RaidLevel::None;
    return p;
}

// GB kept for `kbps` recorded `hours` a day for `days`.
double gigabytes(double kbps, double hours, double days)
{
    // Linear in each factor, so halving the hours or doubling the days halves or doubles the GB.
    // The hours and retention rows depend on that.
    return kbps * hours * days * kStorageGBPerKbpsHour;
}

// A column of the comparison as the table reads it: costs, a storage
// system that can or cannot be built, switches planned, a link.
struct Col {
    // Clamped to 0 in column(), with costKnown telling the two cases apart.
    double cost = -1; // below 0: no price
    int storage = 0;  // 0: no system, 1: built, -1: configured but cannot be built
    // -1 means no switches planned; 0 or more means planned, with that many switches.
    int switches = -1;
    // The defaults are the same in every Col, so two columns differ only in the fields a row sets.
    double recordingKbps = 1000;
    double requiredGB = 100;
    double linkMbps = 1000;
    bool unpowered = false;
};

// Turns a Col into a ComparisonColumn, setting only what comparisonTable and its marks read. A
// negative cost becomes costKnown false with a cost of 0. A storage of -1 leaves the system
// configured but not valid and attaches a problem. Recorders (2) and disks (16) appear only for a
// built system. A switches of -1 means power was not planned, and the count is clamped to 0.
ComparisonColumn column(const Col& c)
{
    ComparisonColumn col;
    col.values.recordingKbps = c.recordingKbps;
    col.values.requiredGB = c.requiredGB;
    col.values.linkMbps = c.linkMbps;
    col.values.costKnown = c.cost >= 0;
    col.values.cost = qMax(0.0, c.cost);
    // A storage of -1 is configured but not valid, which is how a system that cannot be built
    // reaches the table.
    col.plan.storage.configured = c.storage != 0;
    col.figures.storage.valid = c.storage > 0;
    if (c.storage < 0) {
        col.figures.storage.problem = QStringLiteral("The recorder offers RAID none, 1, not 5.");
        // The problem is set in both languages, so reasons and reasonsEnglish both name the column
        // as unworkable.
        col.figures.storage.problemEnglish = col.figures.storage.problem;
    }
    col.values.recorders = c.storage > 0 ? 2 : 0;
    col.values.disks = c.storage > 0 ? 16 : 0;
    col.figures.power.planned = c.switches >= 0;
    col.values.switches = qMax(0, c.switches);
    // Adds a draw-too-high power problem, which on its own makes the column unworkable in
    // tableMarks.
    if (c.unpowered) {
        PowerProblem problem;
        problem.kind = PowerProblemKind::DrawTooHigh;
        problem.text = problem.english = QStringLiteral("A camera draws more than a switch gives.");
        col.figures.power.problems << problem;
    }
    return col;
}

using Cols = QVector<Col>;
using Marks = QVector<bool>;

} // namespace

// Lets QVector<Col>, the Cols column type of tableMarks_data, be stored in QTest's data table.
Q_DECLARE_METATYPE(Col)

class TestEngineVariants : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void comparison_data();
    void comparison();
    void planIsNeverChanged();
    void tableMarks_data();
    void tableMarks();
    void tableRowsAndDifferences();
    void unworkableVariantIsNeverBest();
    void badText_data();
    void badText();
    void textRoundTrip();
    void planFileKeepsVariants();
    void badVariantInPlanFile();

private:
    // Built once in initTestCase and passed to every compareVariants call, so the derived bitrates
    // come from its tables.
    std::unique_ptr<Catalogue> m_catalogue;
};

void TestEngineVariants::initTestCase()
{
    // The target path is set only while the Catalogue is constructed, then cleared so later code
    // sees none.
    KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
    m_catalogue = std::make_unique<Catalogue>();
    KestraGUIToolkit::SetTargetPath(QString());
    // A failure in initTestCase skips the whole class, so no row runs against an unloaded
    // catalogue.
    QVERIFY(m_catalogue->isLoaded());
}

void TestEngineVariants::comparison_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<double>("recordingKbps");
    QTest::addColumn<double>("requiredGB");
    QTest::addColumn<int>("recorders");
    QTest::addColumn<int>("disks");
    QTest::addColumn<int>("problems");

    // 4 × 4,096 + 2 × 3,000 = 22,384 kbps, the plan's own recording rate.
    const double plan = 4 * 4096 + 2 * 3000;
    const double week = gigabytes(plan, 24, 7);
    // 1.74 TB on recorders of 2 TB: one, with its two disks.
    QTest::newRow("nothing that changes a figure") << "Same:complexity=medium" << plan << week << 1 << 2 << 0;
    // The recommended rate follows H.265's table (2,048 kbps); the typed
    // one stays.
    QTest::newRow("codec, recommended and typed")
        << "Smaller:encoding=H.265" << 4 * 2048.0 + 2 * 3000 << gigabytes(4 * 2048 + 2 * 3000, 24, 7) << 1 << 2 << 0;
    // High complexity doubles Lobby's table rate to 8,192 kbps while Gate's typed 3,000 stays.
    // That gives 38,768 kbps, past one recorder's 2 TB, so two recorders with four disks.
    QTest::newRow("complexity doubles the recommendation only")
        << "Busy:complexity=high" << 4 * 8192.0 + 2 * 3000 << gigabytes(4 * 8192 + 2 * 3000, 24, 7) << 2 << 4 << 0;
    // Events a quarter of the time: the streams as before, a quarter kept.
    QTest::newRow("event share") << "Motion:recording=event,event_share=25" << plan << week / 4 << 1 << 2 << 0;
    // Twice the week's 1.74 TB is beyond one recorder's 2 TB, so a second recorder and its two
    // disks are needed.
    QTest::newRow("retention") << "Fortnight:retention_days=14" << plan << 2 * week << 2 << 4 << 0;
    // Twelve hours a day halves the need, and one recorder still holds it.
    QTest::newRow("hours") << "Daytime:hours=12" << plan << week / 2 << 1 << 2 << 0;
    // RAID 1 halves a recorder to 1 TB: two recorders, the need unchanged.
    QTest::newRow("RAID") << "Mirrored:raid=1" << plan << week << 2 << 4 << 0;
    // Four-terabyte disks only enlarge the recorder; the need and the count of recorders and disks
    // stay as in the plan.
    QTest::newRow("bigger disks") << "Big:disk_tb=4" << plan << week << 1 << 2 << 0;
    // Only the first group at 15 fps: 2,880 kbps from the H.264 table.
    QTest::newRow("group by number")
        << "Slower:fps=15,groups=1" << 4 * 2880.0 + 2 * 3000 << gigabytes(4 * 2880 + 2 * 3000, 24, 7) << 1 << 2 << 0;
    // "gate" still selects the group named Gate, so the name match ignores case. Lobby keeps a
    // week while Gate keeps a fortnight. That is about 1.27 times the plan's need, past 2 TB, so
    // two recorders.
    QTest::newRow("group by name")
        << "Gate only:retention_days=14,groups=gate" << plan << gigabytes(4 * 4096, 24, 7) + gigabytes(2 * 3000, 24, 14)
        << 2 << 4 << 0;
    // A resolution the tables lack: named, and nothing changes.
    QTest::newRow("impossible resolution") << "Huge:resolution=32MP" << plan << week << 1 << 2 << 2;
    // A frame rate the tables lack behaves like the impossible resolution: two problems, and the
    // figures stay those of the plan.
    QTest::newRow("impossible frame rate") << "Odd:fps=7" << plan << week << 1 << 2 << 2;
    // The group that cannot take a change keeps it; the others take it.
    QTest::newRow("impossible, with other changes")
        << "Mixed:resolution=32MP,retention_days=14" << plan << 2 * week << 2 << 4 << 2;
    // Group 9 does not exist, so one problem is reported and the hours change reaches no group.
    QTest::newRow("no such group") << "Nobody:hours=12,groups=9" << plan << week << 1 << 2 << 1;
    // Spares in every bay leave no data disk: the system's problem shown.
    QTest::newRow("system problem") << "Spares:spares=2" << plan << week << 0 << 0 << 1;
}

// Every row compares one variant against basePlan. Column 0 is the plan and column 1 the variant.
void TestEngineVariants::comparison()
{
    QFETCH(QString, variant);
    QFETCH(double, recordingKbps);
    QFETCH(double, requiredGB);
    QFETCH(int, recorders);
    QFETCH(int, disks);
    QFETCH(int, problems);

    const VariantParse parsed = parseVariant(variant);
    QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
    // The variant is passed in explicitly with no equipment catalogue; basePlan holds no variants
    // of its own.
    const QVector<ComparisonColumn> columns = compareVariants(basePlan(), {parsed.variant}, {}, *m_catalogue);
    QCOMPARE(columns.size(), 2);
    const ComparisonColumn& base = columns.at(0);
    const ComparisonColumn& v = columns.at(1);
    QCOMPARE(base.name, QStringLiteral("Plan"));
    QCOMPARE(v.name, parsed.variant.name);
    QCOMPARE(base.values.recorders, 1);

    QCOMPARE(v.values.recordingKbps, recordingKbps);
    // requiredGB is checked to a relative 1e-6, since the engine may add the groups' figures in a
    // different order than the expected sums do.
    QVERIFY2(qAbs(v.values.requiredGB - requiredGB) < 1e-6 * requiredGB, qPrintable(QString::number(v.values.requiredGB)));
    QCOMPARE(v.values.recorders, recorders);
    QCOMPARE(v.values.disks, disks);
    QCOMPARE(v.problems.size(), problems);
    QCOMPARE(v.problemsEnglish.size(), problems);
    // Each delta is the variant's value minus the plan's, so a row with the plan's figures expects
    // zero.
    QCOMPARE(v.delta.recordingKbps, recordingKbps - base.values.recordingKbps);
    QCOMPARE(v.delta.recorders, recorders - base.values.recorders);
    QCOMPARE(v.delta.disks, disks - base.values.disks);
    // basePlan sets no prices, so no column has a known cost.
    QVERIFY(!v.values.costKnown);
}

// Which columns a row marks best: the lowest of the workable columns that
// have the figure, where they differ by what shows.
void TestEngineVariants::tableMarks_data()
{
    QTest::addColumn<Cols>("columns");
    QTest::addColumn<int>("row");
    QTest::addColumn<Marks>("best");
    QTest::addColumn<Marks>("workable");
    // The rows are stored as plain ints, so the data table holds them without registering
    // CompareRow.
    const int cost = int(CompareRow::Cost), storage = int(CompareRow::Storage), link = int(CompareRow::Link),
              recording = int(CompareRow::Recording);
    Col cheap, dear, plan;
    plan.cost = 1000;
    cheap.cost = 900;
    dear.cost = 1100;
    QTest::newRow("lowest cost") << Cols{plan, cheap, dear} << cost << Marks{false, true, false}
                                 << Marks{true, true, true};
    // A system that cannot be built is cheap because it has nothing in it.
    Col cannotRecord = cheap;
    cannotRecord.cost = 400;
    cannotRecord.storage = -1;
    plan.storage = 1;
    cheap.storage = 1;
    QTest::newRow("cheaper but cannot record") << Cols{plan, cannotRecord, cheap} << cost << Marks{false, false, true}
                                               << Marks{true, false, true};
    // Copied after cheap gains a built system, so only the power problem makes this column
    // unworkable.
    Col unpowered = cheap;
    unpowered.cost = 100;
    unpowered.switches = 0;
    unpowered.unpowered = true;
    QTest::newRow("cheaper but cameras unpowered")
        << Cols{plan, unpowered} << cost << Marks{false, false} << Marks{true, false};
    Col same = plan;
    // 1000.004 shows the same as 1000, so neither column is marked best.
    same.cost = 1000.004;
    QTest::newRow("a difference that does not show") << Cols{plan, same} << cost << Marks{false, false}
                                                     << Marks{true, true};
    Col unpriced = plan;
    unpriced.cost = -1;
    // With a single priced column there is nothing to beat, so nothing is marked. Lacking a price
    // does not make a column unworkable.
    QTest::newRow("only one column priced") << Cols{plan, unpriced, unpriced} << cost << Marks{false, false, false}
                                            << Marks{true, true, true};
    Col less = plan;
    // 99.4 shows as 99 GB against 100, so the smaller column is best.
    less.requiredGB = 99.4;
    QTest::newRow("storage: a GB shows") << Cols{plan, less} << storage << Marks{false, true} << Marks{true, true};
    Col beyond = plan, ten = plan;
    // linkMbps 0 stands for beyond 10 Gbit/s and ranks above 10,000. The lowest link is then the
    // 10 Gbit/s column.
    beyond.linkMbps = 0; // more than 10 Gbit/s
    ten.linkMbps = 10000;
    QTest::newRow("link beyond 10 Gbit/s is the largest") << Cols{beyond, ten} << link << Marks{false, true}
                                                          << Marks{true, true};
    Col slower = plan;
    slower.recordingKbps = 800;
    // The plan sits in column 0 here, and its 800 kbps is lower than the variant's 1,000.
    QTest::newRow("the plan itself can be best") << Cols{slower, plan} << recording << Marks{true, false}
                                                 << Marks{true, true};
}

void TestEngineVariants::tableMarks()
{
    QFETCH(Cols, columns);
    QFETCH(int, row);
    QFETCH(Marks, best);
    QFETCH(Marks, workable);
    QVector<ComparisonColumn> cols;
    for (const Col& c : columns)
        cols << column(c);
    const ComparisonTable table = comparisonTable(cols);
    // Every CompareRow has a row, whether or not it is shown.
    QCOMPARE(table.rows.size(), kCompareRowCount);
    QCOMPARE(table.workable, workable);
    Marks marked;
    for (const CompareCell& cell : table.rows.at(row).cells)
        marked << cell.best;
    QCOMPARE(marked, best);
    for (int i = 0; i < columns.size(); ++i) {
        // A column has no reasons exactly when it is workable. bestKeys(i) lists exactly the rows
        // that mark column i best.
        QCOMPARE(table.reasons.at(i).isEmpty(), bool(workable.at(i)));
        QCOMPARE(table.bestKeys(i).contains(compareRowKey(CompareRow(row))), bool(best.at(i)));
    }
}

// Rows shown once for all three readers, and differences as they are shown.
void TestEngineVariants::tableRowsAndDifferences()
{
    Col plan, variant;
    plan.recordingKbps = 2000;
    variant.recordingKbps = 1499.6; // rounds to 1500: −25 %
    QVector<ComparisonColumn> cols{column(plan), column(variant)};
    ComparisonTable table = comparisonTable(cols);
    // Both Cols leave storage, switches and cost unset, so no column has these figures and their
    // rows stay hidden.
    for (const CompareRow hidden : {CompareRow::Disks, CompareRow::Recorders, CompareRow::Switches, CompareRow::Cost})
        QVERIFY2(!table.row(hidden).shown, qPrintable(compareRowKey(hidden)));
    for (const CompareRow shown : {CompareRow::Recording, CompareRow::LiveView, CompareRow::Storage,
                                   CompareRow::Uplink, CompareRow::Link})
        QVERIFY2(table.row(shown).shown, qPrintable(compareRowKey(shown)));
    // The variant shows 1,500 against 2,000. The delta is −500, and −500 / 2,000 gives −25 %. Both
    // are taken from the shown values, not the raw 1499.6.
    const CompareCell& cell = table.row(CompareRow::Recording).cells.at(1);
    QVERIFY(cell.hasDelta && cell.hasPercent);
    QCOMPARE(cell.delta, -500.0);
    QCOMPARE(cell.percent, -25.0);
    // Column 0 is the reference and never carries a difference.
    QVERIFY(!table.row(CompareRow::Recording).cells.at(0).hasDelta);
    // Nothing that shows: no difference, no percent.
    QCOMPARE(table.row(CompareRow::Storage).cells.at(1).delta, 0.0);
    QVERIFY(!table.row(CompareRow::Storage).cells.at(1).hasPercent);

    // A system in one column, switches in another, a price in a third: each
    // row is shown, and a column without the figure has none.
    Col stored, switched, priced;
    stored.storage = 1;
    switched.switches = 2;
    priced.cost = 10;
    // A row is shown as soon as any one column has its figure.
    table = comparisonTable({column(plan), column(stored), column(switched), column(priced)});
    for (const CompareRow row : {CompareRow::Disks, CompareRow::Recorders, CompareRow::Switches, CompareRow::Cost})
        QVERIFY2(table.row(row).shown, qPrintable(compareRowKey(row)));
    QVERIFY(!table.row(CompareRow::Disks).cells.at(0).has);
    QVERIFY(table.row(CompareRow::Disks).cells.at(1).has);
    // The plan column has no disks, so the stored column's disks have nothing to differ from.
    QVERIFY(!table.row(CompareRow::Disks).cells.at(1).hasDelta);
    QVERIFY(table.row(CompareRow::Switches).cells.at(2).has);
    QVERIFY(table.row(CompareRow::Cost).cells.at(3).has);
}

// A variant that changes the recorder to a model without the plan's RAID
// level has no recorders and no disks: never best, and making it the plan
// names what the plan would lose.
void TestEngineVariants::unworkableVariantIsNeverBest()
{
    // The only recorder offered holds two bays and supports no RAID or RAID 1. The plan asks for
    // four bays in RAID 5, so the variant's recorder cannot build the system.
    EquipmentCatalogue equipment;
    RecorderModel small;
    small.model = QStringLiteral("NVR 16ch 2-bay");
    small.channels = 16;
    small.incomingMbps = 80;
    small.bays = 2;
    small.maxDiskTB = 16;
    small.raid = {RaidLevel::None, RaidLevel::Raid1};
    equipment.recorders << small;
    Plan plan = basePlan();
    plan.storage.bays = 4;
    plan.storage.raid = RaidLevel::Raid5;
    plan.quote.prices.set({BomItem::Disk, QStringLiteral("1"), 50});
    plan.variants = {parseVariant(QStringLiteral("Small:recorder=NVR 16ch 2-bay")).variant};
    // No variant is passed in; the one kept in plan.variants still gets a column.
    const QVector<ComparisonColumn> columns = compareVariants(plan, {}, equipment, *m_catalogue);
    QCOMPARE(columns.size(), 2);
    const ComparisonTable table = comparisonTable(columns);
    QVERIFY(table.workable.at(0));
    QVERIFY(!table.workable.at(1));
    QVERIFY(!table.reasonsEnglish.at(1).isEmpty());
    QVERIFY(table.bestKeys(1).isEmpty());
    // Adopting the variant in place of the plan would drop its recorders and its disks, named in
    // that order.
    const QStringList lost = comparisonLosses(columns.at(0), columns.at(1));
    QCOMPARE(lost.size(), 2);
    QVERIFY2(lost.at(0).contains(QStringLiteral("recorder")), qPrintable(lost.join(QLatin1Char('|'))));
    QVERIFY2(lost.at(1).contains(QStringLiteral("disk")), qPrintable(lost.join(QLatin1Char('|'))));
    // A column compared with itself loses nothing.
    QVERIFY(comparisonLosses(columns.at(0), columns.at(0)).isEmpty());
}

void TestEngineVariants::planIsNeverChanged()
{
    Plan plan = basePlan();
    plan.variants = {parseVariant(QStringLiteral("A:encoding=H.265")).variant,
        parseVariant(QStringLiteral("B:raid=1,retention_days=30")).variant};
    // The copy is taken before the call, so the comparison below proves compareVariants left the
    // plan unchanged.
    const Plan before = plan;
    const QVector<ComparisonColumn> columns = compareVariants(plan, {}, {}, *m_catalogue);
    QCOMPARE(plan, before);
    // The plan first, then its variants in their stored order.
    QCOMPARE(columns.size(), 3);
    QCOMPARE(columns.at(1).name, QStringLiteral("A"));
    QCOMPARE(columns.at(2).name, QStringLiteral("B"));
    // A variant's plan holds no variants of its own.
    QVERIFY(columns.at(1).plan.variants.isEmpty());
    // The variant's own plan carries the changed encoding, while the original plan keeps H.264.
    QCOMPARE(columns.at(1).plan.groups.at(0).encoding, QStringLiteral("H.265"));
}

void TestEngineVariants::badText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("says");

    QTest::newRow("no colon") << "H.265" << "is not NAME:key=value";
    QTest::newRow("no change") << "Empty:" << "changes nothing";
    QTest::newRow("no name") << ":hours=3" << "needs a name";
    QTest::newRow("the plan's own name") << "plan:hours=3" << "names the plan itself";
    QTest::newRow("unknown key") << "X:codec=H.265" << "unknown key \"codec\"";
    QTest::newRow("not key=value") << "X:hours" << "is not key=value";
    QTest::newRow("share 0") << "X:event_share=0" << "event_share must be a whole number from 1 to 100";
    QTest::newRow("hours 25") << "X:hours=25" << "hours must be a whole number from 0 to 24";
    QTest::newRow("negative days") << "X:retention_days=-1" << "retention_days must be a whole number";
    QTest::newRow("RAID 3") << "X:raid=3" << "raid must be none, 1, 5, 6 or 10";
    QTest::newRow("complexity") << "X:complexity=extreme" << "complexity must be low, medium or high";
    QTest::newRow("recording") << "X:recording=motion" << "recording must be continuous or event";
    QTest::newRow("twice") << "X:hours=3,hours=4" << "changes hours twice";
    // Sixty-one characters, one beyond the 60 allowed.
    QTest::newRow("long name") << QString(61, QLatin1Char('n')) + ":hours=3" << "must have 1 to 60 characters";
    QTest::newRow("empty encoding") << "X:encoding=" << "encoding must name a choice";
    // Two lists of groups: one list or the last, neither is sure to be meant.
    QTest::newRow("groups twice") << "X:raid=6,groups=1,groups=2" << "groups is given twice";
    // A 100-character value is quoted only by its first 40 characters and an ellipsis.
    QTest::newRow("long value shortened") << "X:raid=" + QString(100, QLatin1Char('7'))
                                          << "not \"" + QString(40, QLatin1Char('7')) + QChar(0x2026) + "\"";
}

void TestEngineVariants::badText()
{
    QFETCH(QString, text);
    QFETCH(QString, says);
    const VariantParse parsed = parseVariant(text);
    // Only a substring is checked, so the wording around each message may change.
    QVERIFY2(parsed.error.contains(says), qPrintable(parsed.error));
}

void TestEngineVariants::textRoundTrip()
{
    const QString text = QStringLiteral("Night shift:recording=event,event_share=40,hours=12,groups=1;Gate");
    const VariantParse parsed = parseVariant(text);
    QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
    // Groups are separated by ';' and kept as given, numbers and names alike.
    QCOMPARE(parsed.variant.groups, (QStringList{QStringLiteral("1"), QStringLiteral("Gate")}));
    // groups counts as a selection rather than a change, leaving recording, event_share and hours.
    QCOMPARE(parsed.variant.changes.size(), 3);
    // variantText writes the keys and groups back in the parsed order, so the text comes back
    // exactly.
    QCOMPARE(variantText(parsed.variant), text);
}

void TestEngineVariants::planFileKeepsVariants()
{
    Plan plan = basePlan();
    plan.variants = {parseVariant(QStringLiteral("H.265:encoding=H.265,groups=2;Lobby")).variant,
        parseVariant(QStringLiteral("Две недели:retention_days=14,raid=5,recorder=auto")).variant};
    // The file name passed to readPlan plays no part in the comparison; the whole plan, variants
    // included, must come back equal.
    const PlanReadResult back = readPlan(writePlan(plan), QStringLiteral("v.velomar"));
    QVERIFY2(!back.error.isError(), qPrintable(back.error.toString()));
    QCOMPARE(back.plan, plan);
}

void TestEngineVariants::badVariantInPlanFile()
{
    // An hours value of 30 lies outside 0 to 24. The file is refused, naming the entry and the
    // key.
    const QByteArray bytes = R"({"format_version": 4, "groups": [],
        "variants": [{"name": "X", "changes": [{"key": "hours", "value": "30"}]}]})";
    const PlanReadResult r = readPlan(bytes, QStringLiteral("v.velomar"));
    QVERIFY(r.error.isError());
    QCOMPARE(r.field, QStringLiteral("variants[0]"));
    QVERIFY2(r.error.message.contains(QLatin1String("hours")), qPrintable(r.error.message));

    QByteArray seven = R"({"format_version": 4, "groups": [], "variants": [)";
    for (int i = 0; i < 7; ++i)
        seven += QByteArray(i ? "," : "") + R"({"name": "V)" + QByteArray::number(i)
            + R"(", "changes": [{"key": "hours", "value": "3"}]})";
    seven += "]}";
    // Each of the seven entries is valid on its own. The refusal names the list itself, so it is
    // the number of variants that is rejected.
    QCOMPARE(readPlan(seven, QString()).field, QStringLiteral("variants"));
}

// Runs the tests with a core application and no GUI.
QTEST_GUILESS_MAIN(TestEngineVariants)
#include "tst_engine_variants.moc"
