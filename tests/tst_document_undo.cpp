// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plan document: every edit is one step that undoes to the plan before
// and redoes to the plan after, the group signals describe each change the
// way a list model needs them, and the history merges typing and forgets
// itself when another plan is shown.

#include "document/PlanDocument.h"
#include "engine/Catalogue.h"
#include "engine/Rules.h"
#include "engine/BitrateTable.h"
#include "toolkit/KestraGUIToolkit.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

using engine::PlanGroup;

namespace {

// Builds a group in which only name, channel count and rate vary; encoding, resolution and frame
// rate are fixed, so plans built from it differ only where a test means them to.
PlanGroup group(const QString& name, int count = 4, double kbps = 2048)
{
    PlanGroup g;
    g.name = name;
    g.count = count;
    g.encoding = QStringLiteral("H.264");
    g.resolution = QStringLiteral("1080P");
    g.frameRate = QStringLiteral("25");
    g.bitrateKbps = kbps;
    return g;
}

// The starting plan of most tests: Entrance (4 channels), Lobby (2) and Car park (8 at 4096 kbps),
// in that order; every expected name list in the edit rows is written against this order, and
// nothingToDoIsNoStep compares the document with a fresh copy of it.
engine::Plan threeGroups()
{
    engine::Plan plan;
    plan.groups = {group(QStringLiteral("Entrance")), group(QStringLiteral("Lobby"), 2),
                   group(QStringLiteral("Car park"), 8, 4096)};
    return plan;
}

// Group names in plan order, the form in which the tests compare a plan's rows with the Mirror and
// with the expected lists.
QStringList names(const engine::Plan& plan)
{
    QStringList out;
    for (const PlanGroup& g : plan.groups)
        out << g.name;
    return out;
}

// A list that follows the document's group signals as a model would: if
// the signals ever describe a change other than the one made, its names
// part ways with the plan's.
struct Mirror
{
    QStringList rows;
    // Starts from the names the document holds when it is built, so a Mirror made after resetPlan
    // needs no reset signal to begin in step.
    explicit Mirror(PlanDocument& doc)
        : rows(names(doc.plan()))
    {
        // The inserted rows are read from the document while the signal is handled, so the
        // document must already hold them; inserting in ascending order puts each name at its
        // final row, e.g. first 3 and last 4 append two names to a list of three.
        QObject::connect(&doc, &PlanDocument::groupsInserted, [this, &doc](int first, int last) {
            for (int row = first; row <= last; ++row)
                rows.insert(row, doc.group(row).name);
        });
        // The range is inclusive, hence last + 1 as the end given to erase.
        QObject::connect(&doc, &PlanDocument::groupsAboutToBeRemoved, [this](int first, int last) {
            rows.erase(rows.begin() + first, rows.begin() + last + 1);
        });
        // One row per signal, with QList::move meaning: the row taken from `from` ends up at index
        // `to`.
        QObject::connect(&doc, &PlanDocument::groupMoved, [this](int from, int to) { rows.move(from, to); });
        // Rows keep their places; only the names in the inclusive range are read again, which is
        // how an update such as the rename to Hall reaches the list.
        QObject::connect(&doc, &PlanDocument::groupsChanged, [this, &doc](int first, int last) {
            for (int row = first; row <= last; ++row)
                rows[row] = doc.group(row).name;
        });
        // The signal gives no range, so the whole list is rebuilt.
        QObject::connect(&doc, &PlanDocument::reset, [this, &doc]() { rows = names(doc.plan()); });
    }
};

// Whatever points at groups by their rows (the group in the form, a
// selection), following groupRowsChanged: each pointer must stay on its
// group, and the change must come when the models already have it, even
// to a listener connected before them.
struct Pointers
{
    // Entry i is the current row of the group that stood at row i when the Pointers were made; a
    // negative value after mapping is a group the edit took away, and check() skips it.
    QVector<int> rows;
    // The name each tracked group is expected to carry, kept current by groupsChanged so a rename
    // is not mistaken for a pointer that slid onto another group.
    QStringList names;
    // Sticky: one groupRowsChanged that arrives while the Mirror still differs from the plan
    // leaves it false for the rest of the test.
    bool modelsCaughtUp = true;
    // `mirror` is made after this, so it is looked at when a change comes.
    Pointers(PlanDocument& doc, const std::unique_ptr<Mirror>& mirror)
        : names(::names(doc.plan()))
    {
        // Each group starts pointed at by its own row.
        for (int row = 0; row < doc.groupCount(); ++row)
            rows.append(row);
        // This connection is made before the Mirror's, so its slot runs first within any one
        // emission; the comparison therefore fails if groupRowsChanged is sent before the
        // structural signals have reached the Mirror. Each tracked row is then carried through
        // change.map.
        QObject::connect(&doc, &PlanDocument::groupRowsChanged, [this, &doc, &mirror](const engine::RowChange& change) {
            modelsCaughtUp = modelsCaughtUp && mirror->rows == ::names(doc.plan());
            for (int& row : rows)
                row = change.map(row);
        });
        // Refreshes the expected name of each tracked group whose current row lies in the changed
        // range.
        QObject::connect(&doc, &PlanDocument::groupsChanged, [this, &doc](int first, int last) {
            for (int i = 0; i < rows.size(); ++i) {
                if (rows.at(i) >= first && rows.at(i) <= last)
                    names[i] = doc.group(rows.at(i)).name;
            }
        });
    }
    // Every group still pointed at must carry its expected name, so a pointer that slid onto a
    // neighbour shows up as a mismatch; a failing check here returns from check() only, but still
    // marks the test failed.
    void check(const PlanDocument& doc) const
    {
        QVERIFY(modelsCaughtUp);
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.at(i) >= 0)
                QCOMPARE(doc.group(rows.at(i)).name, names.at(i));
        }
    }
};

using Edit = std::function<void(PlanDocument&)>;

} // namespace

// Registers the std::function type so the data rows can carry edits through QTest::addColumn and
// QFETCH.
Q_DECLARE_METATYPE(Edit)

class TestDocumentUndo : public QObject
{
    Q_OBJECT

private slots:
    // The target path is set only while the catalogue is built, so it reads the build folder's
    // data and the path does not stay set for the tests; that one catalogue is then shared by
    // every test.
    void initTestCase()
    {
        KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
        m_catalogue = std::make_unique<engine::Catalogue>();
        KestraGUIToolkit::SetTargetPath(QString());
        QVERIFY(m_catalogue->isLoaded());
    }

    // Each row gives an edit, the group names the plan must show after it, and the undo text its
    // single step must carry; an edit that checks something itself can fail inside the lambda,
    // which returns only from the lambda.
    void editUndoRedo_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("text");

        QTest::newRow("add") << Edit([](PlanDocument& d) { d.addGroup(group(QStringLiteral("Yard"))); })
                             << QStringList{"Entrance", "Lobby", "Car park", "Yard"} << QString("Add “Yard”");
        QTest::newRow("import") << Edit([](PlanDocument& d) {
            d.addGroups({group(QStringLiteral("A")), group(QStringLiteral("B"))}, QStringLiteral("Import"));
        }) << QStringList{"Entrance", "Lobby", "Car park", "A", "B"} << QString("Import");
        QTest::newRow("update keeps the place") << Edit([](PlanDocument& d) {
            PlanGroup g = d.group(1);
            g.name = QStringLiteral("Hall");
            g.count = 6;
            g.recording.mode = engine::RecordingMode::Event;
            g.recording.eventSharePercent = 40;
            QVERIFY(d.updateGroup(1, g));
        }) << QStringList{"Entrance", "Hall", "Car park"} << QString("Update “Hall”");
        QTest::newRow("delete one") << Edit([](PlanDocument& d) { d.removeGroups({0}); })
                                    << QStringList{"Lobby", "Car park"} << QString("Delete “Entrance”");
        // Rows given out of order and not next to each other still make one step, named by their
        // count.
        QTest::newRow("delete apart") << Edit([](PlanDocument& d) { d.removeGroups({2, 0}); })
                                      << QStringList{"Lobby"} << QString("Delete 2 Groups");
        QTest::newRow("clear") << Edit([](PlanDocument& d) { d.clearGroups(); }) << QStringList{}
                               << QString("Clear");
        // Each copy goes right after its original: the copy of row 0 lands at 1, which pushes Car
        // park from 2 to 3, so its copy lands at 4.
        QTest::newRow("duplicate two") << Edit([](PlanDocument& d) {
            QCOMPARE(d.duplicateGroups({0, 2}), (QVector<int>{1, 4}));
        }) << QStringList{"Entrance", "Entrance", "Lobby", "Car park", "Car park"} << QString("Duplicate 2 Groups");
        // Both selected rows go up one place together and Entrance drops to the end; the returned
        // rows are where the moved groups now stand.
        QTest::newRow("move up") << Edit([](PlanDocument& d) { QCOMPARE(d.moveGroups({1, 2}, -1), (QVector<int>{0, 1})); })
                                 << QStringList{"Lobby", "Car park", "Entrance"} << QString("Move Up");
        // Car park is already last, so only Entrance moves down; it ends at 1, Car park stays at
        // 2, and the step is still made because one group moved.
        QTest::newRow("move down, blocked at the end") << Edit([](PlanDocument& d) {
            QCOMPARE(d.moveGroups({0, 2}, 1), (QVector<int>{1, 2}));
        }) << QStringList{"Lobby", "Entrance", "Car park"} << QString("Move Down");
        // The target 3 is a gap counted in the rows before the move, here after the last one;
        // Entrance and Lobby keep their order behind Car park, at rows 1 and 2.
        QTest::newRow("drag to the end") << Edit([](PlanDocument& d) {
            QCOMPARE(d.moveGroupsTo({0, 1}, 3), (QVector<int>{1, 2}));
        }) << QStringList{"Car park", "Entrance", "Lobby"} << QString("Move");
        QTest::newRow("drag to the top") << Edit([](PlanDocument& d) {
            QCOMPARE(d.moveGroupsTo({2}, 0), (QVector<int>{0}));
        }) << QStringList{"Car park", "Entrance", "Lobby"} << QString("Move");
        // From here on the names do not change, so these rows rest on the plan comparison and on
        // the edited plan differing from the one before.
        QTest::newRow("standard") << Edit([](PlanDocument& d) { d.setStandard(engine::FrameStandard::Ntsc); })
                                  << QStringList{"Entrance", "Lobby", "Car park"} << QString("Switch to NTSC");
        QTest::newRow("calculator") << Edit([](PlanDocument& d) {
            engine::CalculatorInputs in = d.plan().calculator;
            in.diskSize = 12;
            d.setCalculator(in);
        }) << QStringList{"Entrance", "Lobby", "Car park"} << QString("Change Calculator");
        QTest::newRow("storage") << Edit([](PlanDocument& d) {
            engine::StorageSystem s = d.plan().storage;
            s.configured = true;
            s.raid = engine::RaidLevel::Raid6;
            d.setStorage(s);
        }) << QStringList{"Entrance", "Lobby", "Car park"} << QString("Change Storage System");
        QTest::newRow("network") << Edit([](PlanDocument& d) {
            engine::NetworkInputs n = d.plan().network;
            n.configured = true;
            n.clients = 4;
            d.setNetwork(n);
        }) << QStringList{"Entrance", "Lobby", "Car park"} << QString("Change Network");
        QTest::newRow("details") << Edit([](PlanDocument& d) {
            engine::PlanDetails details;
            details.project = QStringLiteral("Depot");
            d.setDetails(details);
        }) << QStringList{"Entrance", "Lobby", "Car park"} << QString("Change Report Details");
        QTest::newRow("switches") << Edit([](PlanDocument& d) {
            engine::PowerSystem p = d.plan().power;
            p.choice = engine::SwitchChoice::Automatic;
            d.setPower(p, 7);
        }) << QStringList{"Entrance", "Lobby", "Car park"} << QString("Change Switches");
        QTest::newRow("quote") << Edit([](PlanDocument& d) {
            engine::Quote q = d.plan().quote;
            q.lines.append({QStringLiteral("Labour"), 8, false, 50});
            d.setQuote(q, -1, QStringLiteral("Add Quote Line"));
        }) << QStringList{"Entrance", "Lobby", "Car park"} << QString("Add Quote Line");
        QTest::newRow("variants") << Edit([](PlanDocument& d) {
            d.setVariants({engine::parseVariant(QStringLiteral("H.265:encoding=H.265")).variant},
                          QStringLiteral("Add Variant"));
        }) << QStringList{"Entrance", "Lobby", "Car park"} << QString("Add Variant");
    }

    // A plan with two variants: comparison() has three entries, and entry 1 describes variant 0,
    // whose groups and recording rate the document must take on once that variant is made the
    // plan.
    void variantBecomesThePlan()
    {
        PlanDocument doc(m_catalogue.get());
        engine::Plan plan = threeGroups();
        // Marked typed, Car park's 4096 must survive the variant's switch to H.265.
        plan.groups[2].bitrateTyped = true;
        plan.variants = {engine::parseVariant(QStringLiteral("Small:encoding=H.265,raid=1")).variant,
                         engine::parseVariant(QStringLiteral("Week:retention_days=7")).variant};
        doc.resetPlan(plan);
        Mirror mirror(doc);
        QCOMPARE(doc.comparison().size(), 3);
        const engine::Plan expected = doc.comparison().at(1).plan;
        const double expectedKbps = doc.comparison().at(1).values.recordingKbps;
        QSignalSpy changed(&doc, &PlanDocument::planChanged);

        // Only variants 0 and 1 exist; index 2 is refused without a step, which the single
        // planChanged below confirms.
        QVERIFY(!doc.makeVariantThePlan(2));
        QVERIFY(doc.makeVariantThePlan(0));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(doc.undoStack()->undoText(), QString::fromUtf8("Make \u201cSmall\u201d the Plan"));
        QCOMPARE(doc.plan().groups, expected.groups);
        QCOMPARE(doc.plan().groups.at(0).encoding, QStringLiteral("H.265"));
        // A typed rate stays as typed.
        QCOMPARE(doc.plan().groups.at(2).bitrateKbps, 4096.0);
        QCOMPARE(doc.plan().storage.raid, engine::RaidLevel::Raid1);
        QVERIFY(doc.plan().storage.configured);
        // The variant made the plan leaves the list, so only Week remains and the comparison
        // shrinks to two entries.
        QCOMPARE(doc.plan().variants.size(), 1);
        QCOMPARE(doc.plan().variants.at(0).name, QStringLiteral("Week"));
        QCOMPARE(doc.figures().totals.recordingKbps, expectedKbps);
        QCOMPARE(doc.comparison().size(), 2);
        QCOMPARE(mirror.rows, names(plan));

        // One undo brings back everything the step changed, the variants included.
        doc.undoStack()->undo();
        QVERIFY(doc.plan() == plan);
        QCOMPARE(doc.comparison().size(), 3);
    }

    // Each of edit, undo and redo must leave the plan, the Mirror and every pointer in agreement
    // and send planChanged exactly once.
    void editUndoRedo()
    {
        QFETCH(Edit, edit);
        QFETCH(QStringList, after);
        QFETCH(QString, text);

        PlanDocument doc(m_catalogue.get());
        doc.resetPlan(threeGroups());
        // Connected before the list's mirror, as a part built first is.
        std::unique_ptr<Mirror> mirrored;
        const Pointers pointers(doc, mirrored);
        // Made only now, after Pointers has connected, so its slots run second; Pointers reaches
        // it through the unique_ptr when a signal comes.
        mirrored = std::make_unique<Mirror>(doc);
        const Mirror& mirror = *mirrored;
        const engine::Plan before = doc.plan();
        QSignalSpy changed(&doc, &PlanDocument::planChanged);

        edit(doc);
        // A failed check inside the edit is already recorded; going on would only add follow-on
        // failures.
        if (QTest::currentTestFailed())
            return;
        // However many rows an edit touches, it leaves exactly one entry on the undo stack.
        QCOMPARE(doc.undoStack()->count(), 1);
        QCOMPARE(doc.undoStack()->undoText(), text);
        // One step, one announcement, however many parts it has.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(names(doc.plan()), after);
        QCOMPARE(mirror.rows, after);
        pointers.check(doc);
        const engine::Plan edited = doc.plan();
        // Every row must change the plan, or the undo and redo below would prove nothing.
        QVERIFY(edited != before);

        changed.clear();
        doc.undoStack()->undo();
        QCOMPARE(changed.count(), 1);
        // Undo restores the whole plan by value, not only the names the Mirror follows.
        QVERIFY(doc.plan() == before);
        QCOMPARE(mirror.rows, names(before));
        pointers.check(doc);
        changed.clear();
        doc.undoStack()->redo();
        QCOMPARE(changed.count(), 1);
        QVERIFY(doc.plan() == edited);
        QCOMPARE(mirror.rows, after);
        pointers.check(doc);
        // The figures follow the plan through undo and redo.
        QCOMPARE(doc.figures().totals.recordingKbps, engine::computeFigures(edited).totals.recordingKbps);
    }

    // The typed 3333 must stay while both frame rates move from 25 to 30 under NTSC, and one undo
    // restores the plan as it was.
    void standardRetargetsRecommendedRatesOnly()
    {
        PlanDocument doc(m_catalogue.get());
        engine::Plan plan;
        BitrateTable& table = m_catalogue->table();
        // The 1 is passed as the list position that goes with the rate "25".
        const int recommended = engine::recommendBitrate(table, engine::FrameStandard::Pal, QStringLiteral("H.264"),
                                                         QStringLiteral("1080P"), 1, QStringLiteral("25"),
                                                         engine::Complexity::Medium);
        QVERIFY(recommended > 0);
        plan.groups = {group(QStringLiteral("Recommended"), 1, recommended), group(QStringLiteral("Typed"), 1, 3333)};
        plan.groups[1].bitrateTyped = true;
        doc.resetPlan(plan);
        doc.setStandard(engine::FrameStandard::Ntsc);
        QCOMPARE(doc.plan().standard, engine::FrameStandard::Ntsc);
        QCOMPARE(doc.group(0).frameRate, QStringLiteral("30"));
        QCOMPARE(doc.group(1).frameRate, QStringLiteral("30"));
        QCOMPARE(doc.group(1).bitrateKbps, 3333.0);
        doc.undoStack()->undo();
        QVERIFY(doc.plan() == plan);
    }

    // Ten mixed steps, then all the way back to the start, then forward to
    // the end again.
    void mixedHistory()
    {
        PlanDocument doc(m_catalogue.get());
        doc.resetPlan(threeGroups());
        Mirror mirror(doc);
        // states[i] is the plan after step i, states[0] the plan before any step.
        QVector<engine::Plan> states{doc.plan()};
        auto step = [&](const Edit& edit) {
            edit(doc);
            states.append(doc.plan());
        };
        step([](PlanDocument& d) { d.addGroup(group(QStringLiteral("Yard"))); });
        step([](PlanDocument& d) { d.duplicateGroups({1}); });
        // After the add and the duplicate there are five rows, Entrance, Lobby, its copy, Car park
        // and Yard; this moves Yard above Car park.
        step([](PlanDocument& d) { d.moveGroups({4}, -1); });
        step([](PlanDocument& d) { d.removeGroups({0, 2}); });
        step([](PlanDocument& d) { d.setStandard(engine::FrameStandard::Ntsc); });
        step([](PlanDocument& d) {
            PlanGroup g = d.group(0);
            g.count = 9;
            d.updateGroup(0, g);
        });
        // groupCount() as the target is the gap after the last row, so the first group moves to
        // the end.
        step([](PlanDocument& d) { d.moveGroupsTo({0}, d.groupCount()); });
        step([](PlanDocument& d) { d.clearGroups(); });
        step([](PlanDocument& d) { d.addGroups({group(QStringLiteral("A")), group(QStringLiteral("B"))}, "Import"); });
        step([](PlanDocument& d) {
            engine::CalculatorInputs in = d.plan().calculator;
            in.archivePeriods = 3;
            d.setCalculator(in);
        });
        // Ten edits make ten steps: none merged with another.
        QCOMPARE(doc.undoStack()->count(), 10);
        // The last state is the current one, so undoing starts from the one before it and walks
        // back to the start, checking the Mirror on the way.
        for (int i = states.size() - 2; i >= 0; --i) {
            doc.undoStack()->undo();
            QVERIFY2(doc.plan() == states.at(i), qPrintable(QStringLiteral("after undoing to step %1").arg(i)));
            QCOMPARE(mirror.rows, names(states.at(i)));
        }
        // Redo replays the same ten steps in order, each landing on the recorded plan.
        for (int i = 1; i < states.size(); ++i) {
            doc.undoStack()->redo();
            QVERIFY(doc.plan() == states.at(i));
        }
    }

    // The second argument is a field id: consecutive setCalculator calls with the same id merge
    // into one step, so three values typed in a row undo together, and another id begins a new
    // step.
    void typingInOneFieldIsOneStep()
    {
        PlanDocument doc(m_catalogue.get());
        engine::CalculatorInputs in;
        for (const int size : {1, 12, 120}) {
            in.diskSize = size;
            doc.setCalculator(in, 1);
        }
        QCOMPARE(doc.undoStack()->count(), 1);
        // Another field is another step.
        in.timeHoursPerDay = 12;
        doc.setCalculator(in, 2);
        QCOMPARE(doc.undoStack()->count(), 2);
        doc.undoStack()->undo();
        doc.undoStack()->undo();
        // Two undos bring the calculator back to a default-built one, so the merged step undoes to
        // the value before its first call.
        QVERIFY(doc.plan().calculator == engine::CalculatorInputs());

        // Typed back to where it began: no step is left.
        PlanDocument back(m_catalogue.get());
        in = engine::CalculatorInputs();
        in.diskSize = 40;
        back.setCalculator(in, 1);
        in.diskSize = 4;
        back.setCalculator(in, 1);
        QCOMPARE(back.undoStack()->count(), 0);
    }

    // Each call either has nothing to act on or would leave the plan as it is: empty and
    // out-of-range rows, the top row moved up, an update of a missing row or with the group's own
    // value, and the standard the plan already has; none may leave a step.
    void nothingToDoIsNoStep()
    {
        PlanDocument doc(m_catalogue.get());
        doc.resetPlan(threeGroups());
        doc.removeGroups({});
        doc.removeGroups({7, -1});
        QVERIFY(doc.duplicateGroups({}).isEmpty());
        QCOMPARE(doc.moveGroups({}, -1), QVector<int>());
        // The top row cannot move up; it stays at 0 and the result still reports where it stands.
        QCOMPARE(doc.moveGroups({0}, -1), QVector<int>{0});
        // Only rows 0 to 2 exist, so this update is refused; the next one is accepted but changes
        // nothing.
        QVERIFY(!doc.updateGroup(3, group(QStringLiteral("X"))));
        QVERIFY(doc.updateGroup(0, doc.group(0)));
        doc.setStandard(engine::FrameStandard::Pal);
        QCOMPARE(doc.undoStack()->count(), 0);
        QVERIFY(doc.plan() == threeGroups());
    }

    // Another plan replaces the whole document: one reset signal and an empty undo and redo
    // history, so no undo can bring back a group of the plan before.
    void anotherPlanStartsAnEmptyHistory()
    {
        PlanDocument doc(m_catalogue.get());
        doc.addGroup(group(QStringLiteral("A")));
        QVERIFY(doc.undoStack()->canUndo());
        QSignalSpy reset(&doc, &PlanDocument::reset);
        doc.resetPlan(threeGroups());
        QCOMPARE(reset.count(), 1);
        QVERIFY(!doc.undoStack()->canUndo());
        QVERIFY(!doc.undoStack()->canRedo());
        QCOMPARE(doc.groupCount(), 3);
    }

private:
    // Built once in initTestCase and handed by pointer to each document; owned by the test object.
    std::unique_ptr<engine::Catalogue> m_catalogue;
};

// The document tests need no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestDocumentUndo)
#include "tst_document_undo.moc"
