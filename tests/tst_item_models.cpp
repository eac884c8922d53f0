// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every item model of the window checked by Qt's model tester while each
// kind of step of the plan's history is done, undone and redone, with the
// list shown, cards selected and a card open in the form: the signals a
// model sends must match the rows it reports, whoever listens to them.
#include "WindowDriver.h"

#include "app/LanaguageManager.h"
#include "document/PlanDocument.h"
#include "planning/DeviceEditor.h"
#include "planning/DeviceListView.h"
#include "results/CapacityCalculation.h"
#include "results/DeviceAddPage.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/DialogRunner.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Builds an IPC group with fixed stream settings (H.264, 1080P, 25 frames, 2432 kbps), so the
// groups made here differ only in name, count and recorder pin. The pin defaults to 0, the value
// the six-card setup below gives every second card.
engine::PlanGroup group(const QString& name, int count, int pin = 0)
{
    engine::PlanGroup g;
    g.name = name;
    g.type = QStringLiteral("IPC");
    g.count = count;
    g.encoding = QStringLiteral("H.264");
    g.resolution = QStringLiteral("1080P");
    g.frameRate = QStringLiteral("25");
    g.bitrateKbps = 2432;
    g.recorderPin = pin;
    return g;
}

} // namespace

using Edit = std::function<void(PlanDocument*)>;
// Registers the std::function type with Qt's meta-type system. QTest::addColumn<Edit> and QFETCH
// need this to keep each row's edit in the data table and hand it back to the test.
Q_DECLARE_METATYPE(Edit)

class TestItemModels : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    // Clicks the card at `row` as a user does, which opens it in the form.
    static void clickCard(DeviceListView* view, int row, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        // Scrolls the row into view and lets the pending events run before the click, so
        // visualRect gives the card's place on screen. A click at the centre of a rect that is off
        // screen would miss the card.
        const QModelIndex index = view->model()->index(row, 0);
        view->scrollTo(index);
        QCoreApplication::processEvents();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, keys, view->visualRect(index).center());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // XDG_DATA_HOME and XDG_CONFIG_HOME point into the temporary folder, so on Linux
        // everything the window reads or writes through the standard locations stays inside this
        // run and starts out empty.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
        // The build folder is made the toolkit's target path, the folder start-up takes as the
        // program's own; cleanupTestCase sets it back to empty.
        KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
    }
    // Dropping the dialog handlers after each row means an answer set by one test can never answer
    // a dialog of the next.
    void cleanup() { zodiz::DialogRunner::clearHandlers(); }
    void cleanupTestCase()
    {
        // The language manager is a singleton; destroying it before the application ends takes
        // away the translators it installed.
        apt::LanaguageManager::destroyInstance();
        KestraGUIToolkit::SetTargetPath(QString());
    }

    void stepsKeepTheModelsSound_data()
    {
        // Each row is one edit done once on the document. The test then undoes and redoes it twice
        // while the model testers watch. The rows cover adds, an update, removals on both sides of
        // the form's row 4, moves and drags, plan-wide settings that leave the rows alone, and a
        // reset to another plan.
        QTest::addColumn<Edit>("edit");
        // The form holds card 5 (row 4) of six; cards 3 and 5 are selected.
        QTest::newRow("add") << Edit([](PlanDocument* d) { d->addGroup(group(QStringLiteral("Added"), 2)); });
        QTest::newRow("import several") << Edit([](PlanDocument* d) {
            d->addGroups({group(QStringLiteral("I1"), 1), group(QStringLiteral("I2"), 3)}, QStringLiteral("Import"));
        });
        QTest::newRow("update the card in the form")
            << Edit([](PlanDocument* d) { d->updateGroup(4, group(QStringLiteral("Renamed"), 9)); });
        QTest::newRow("delete a card above the form's")
            << Edit([](PlanDocument* d) { d->removeGroups({1}); });
        QTest::newRow("delete the form's card") << Edit([](PlanDocument* d) { d->removeGroups({4}); });
        // Removing rows 0, 2 and 5 leaves rows 1, 3 and 4. The form's card moves from row 4 to row
        // 2, with removals both before and after it.
        QTest::newRow("delete scattered cards around it")
            << Edit([](PlanDocument* d) { d->removeGroups({0, 2, 5}); });
        QTest::newRow("clear") << Edit([](PlanDocument* d) { d->clearGroups(); });
        QTest::newRow("duplicate above the form's card")
            << Edit([](PlanDocument* d) { d->duplicateGroups({1, 3}); });
        // Moving row 5 up one place puts it ahead of the form's card, so that card changes row
        // without being moved itself.
        QTest::newRow("move up past it") << Edit([](PlanDocument* d) { d->moveGroups({5}, -1); });
        QTest::newRow("move it up") << Edit([](PlanDocument* d) { d->moveGroups({4}, -1); });
        QTest::newRow("move down across it") << Edit([](PlanDocument* d) { d->moveGroups({3}, +1); });
        QTest::newRow("move a block down") << Edit([](PlanDocument* d) { d->moveGroups({1, 2}, +1); });
        QTest::newRow("drag to the top") << Edit([](PlanDocument* d) { d->moveGroupsTo({2, 4}, 0); });
        // Destination 6 equals the group count, one past the last row, which is the end of the
        // list.
        QTest::newRow("drag to the end") << Edit([](PlanDocument* d) { d->moveGroupsTo({0, 1}, 6); });
        QTest::newRow("NTSC") << Edit([](PlanDocument* d) { d->setStandard(engine::FrameStandard::Ntsc); });
        QTest::newRow("storage and switches") << Edit([](PlanDocument* d) {
            engine::StorageSystem storage = d->plan().storage;
            storage.configured = true;
            storage.bays = 2;
            storage.diskTB = 4;
            d->setStorage(storage);
            engine::PowerSystem power = d->plan().power;
            power.choice = engine::SwitchChoice::Automatic;
            d->setPower(power);
        });
        QTest::newRow("quote line") << Edit([](PlanDocument* d) {
            engine::Quote quote = d->plan().quote;
            engine::QuoteLine line;
            line.description = QStringLiteral("Labour");
            line.quantity = 2;
            line.perChannel = true;
            line.unitPrice = 40;
            quote.lines.append(line);
            d->setQuote(quote);
        });
        QTest::newRow("variant made the plan") << Edit([](PlanDocument* d) {
            engine::Variant variant;
            variant.name = QStringLiteral("H.265");
            variant.changes.append({engine::VariantKey::Encoding, QStringLiteral("H.265")});
            variant.groups = {QStringLiteral("2"), QStringLiteral("5")};
            d->setVariants({variant}, QStringLiteral("Add Variant"));
            // QVERIFY can be used here because the lambda returns void. A failure ends the edit
            // early and is reported against the row.
            QVERIFY(d->makeVariantThePlan(0));
        });
        QTest::newRow("another plan") << Edit([](PlanDocument* d) {
            engine::Plan other;
            other.groups = {group(QStringLiteral("Other"), 4)};
            // Replaces the whole plan with a single group, so every row count, selection and form
            // row must change at once.
            d->resetPlan(other);
        });
    }

    void stepsKeepTheModelsSound()
    {
        QFETCH(Edit, edit);
        // The window is built as start-up builds it and then shown. Waiting until it is exposed
        // lets the views lay out before cards are clicked.
        auto page = buildLikeStartUp();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        PlanDocument* document = page->planDocument();
        QUndoStack* history = document->undoStack();
        // Pinned groups put some recorders and switches in their lists.
        int n = 0;
        // Six cards with counts 2 to 7. The pin is n % 2 ? 0 : 1 + n / 2, so North gate gets pin
        // 1, Tower pin 2, Dock pin 3 and the other three get 0. The trailing ", ++n" is the comma
        // operator, so both parts run as the loop's single statement.
        for (const char* name : {"North gate", "Quay", "Tower", "Yard", "Dock", "Office"})
            document->addGroup(group(QString::fromLatin1(name), 2 + n, n % 2 ? 0 : 1 + n / 2)), ++n;
        engine::StorageSystem storage = document->plan().storage;
        storage.configured = true;
        document->setStorage(storage);
        // Clearing the history after the setup means the undo loops below undo only the row's
        // edit. They stop at the six-card plan kept in `before`.
        history->clear();

        // Every page that holds a model, built as a user's visit builds it.
        auto* list = page->getDeviceAddPage();
        QVERIFY(page->quotePage());
        // Alt+1 to Alt+5 (Qt::Key_0 + tab) visit each tab in turn, so every model built on a first
        // visit already exists when the testers are attached. A model made after this point would
        // go unwatched.
        for (int tab = 1; tab <= 5; ++tab) {
            QTest::keyClick(page.get(), Qt::Key(Qt::Key_0 + tab), Qt::AltModifier);
            QCoreApplication::processEvents();
        }
        std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
        // A tester is attached to every item model that is a child of the window. In Fatal mode
        // the first broken rule stops the test at the very signal that broke it.
        for (QAbstractItemModel* model : page->findChildren<QAbstractItemModel*>())
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::Fatal));
        // Fewer than four models would mean the visits above built too little for the check to
        // cover the window's pages.
        QVERIFY(testers.size() >= 4);

        DeviceListView* view = list->listView();
        // Plain click on row 2, Ctrl+click on row 4, plain click on row 4, Ctrl+click on row 2.
        // The checks below require that this ends with row 4 in the form and exactly two rows
        // selected.
        clickCard(view, 2);
        clickCard(view, 4, Qt::ControlModifier);
        // The card clicked last is open in the form; Ctrl+click only selects.
        clickCard(view, 4);
        clickCard(view, 2, Qt::ControlModifier);
        const DeviceEditor* editor = page->getDeviceEditor();
        QCOMPARE(editor->editingRow(), 4);
        QCOMPARE(view->selectionModel()->selectedIndexes().size(), 2);
        const engine::Plan before = document->plan();

        // Run after every step. It checks that the view's row count, the form's row, the view's
        // marked row, each selected index and the number of drawn cards all agree with the
        // document's group count. editingRow is only bounded from above here.
        auto sound = [&]() {
            const int rows = document->groupCount();
            QCOMPARE(view->model()->rowCount(), rows);
            QVERIFY(editor->editingRow() < rows);
            QCOMPARE(view->editingRow(), editor->editingRow());
            for (const QModelIndex& index : view->selectionModel()->selectedIndexes())
                QVERIFY(index.isValid() && index.row() < rows);
            QCOMPARE(cardCount(list), rows);
        };

        edit(document);
        QCoreApplication::processEvents();
        sound();
        const engine::Plan after = document->plan();
        // Two rounds of undo-all followed by redo-all. The second round shows the models stay
        // sound after a full cycle, not only when starting from the first state.
        for (int round = 0; round < 2; ++round) {
            while (history->canUndo()) {
                history->undo();
                QCoreApplication::processEvents();
                sound();
            }
            // Checked only when the history holds steps; an edit that left none has nothing undone
            // to compare against `before`.
            if (history->count() > 0)
                QVERIFY(document->plan() == before);
            while (history->canRedo()) {
                history->redo();
                QCoreApplication::processEvents();
                sound();
            }
            // After every step is redone, the plan must equal its state right after the edit, in
            // both rounds.
            QVERIFY(document->plan() == after);
        }
    }
};

QTEST_MAIN(TestItemModels)
#include "tst_item_models.moc"
