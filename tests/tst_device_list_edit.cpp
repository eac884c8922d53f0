// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Working on the device list as a user does: selecting cards with the mouse
// and the keys, deleting, duplicating and moving them with the keys, the
// trash icon, the context menu and dragging, and the list following undo
// and redo.
#include "document/PlanDocument.h"
#include "planning/DeviceCardDelegate.h"
#include "planning/DeviceItemWidget.h"
#include "planning/DeviceListModel.h"
#include "planning/DeviceListView.h"
#include "results/DeviceAddPage.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/DialogRunner.h"
#include "zodiz/Menu.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QToolTip>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// Builds a group whose fields other than the name and count are always the same, so cards differ
// only by name and names() can tell them apart by their letter; the default count of 1 is what
// valueToolTips expects to read as "Counts : 1".
engine::PlanGroup group(const QString& name, int count = 1)
{
    engine::PlanGroup g;
    g.name = name;
    g.type = QStringLiteral("IPC");
    g.count = count;
    g.encoding = QStringLiteral("H.264");
    g.resolution = QStringLiteral("1080P");
    g.frameRate = QStringLiteral("25");
    g.bitrateKbps = 2432;
    return g;
}

using Rows = QVector<int>;

} // namespace

// Each test gets a fresh page from init and loses it in cleanup, so every test starts from the
// same five groups and the same undo history.
class TestDeviceListEdit : public QObject
{
    Q_OBJECT

    std::unique_ptr<DeviceAddPage> m_page;
    // Both pointers are taken from m_page in init and are used only while that page lives.
    DeviceListView* m_view = nullptr;
    PlanDocument* m_doc = nullptr;

    // The groups' names in the list's order, as the cards show them
    // (without their numbers).
    QString names() const
    {
        // The result is one letter per row for these tests, e.g. "ACBED" after a move.
        QString out;
        for (int row = 0; row < m_view->model()->rowCount(); ++row) {
            // The card's shown name carries a number in parentheses, e.g. "D(5)"; cutting at the
            // first '(' keeps only the group's name, and with no '(' indexOf gives -1, so left()
            // keeps the whole name.
            const QString shown = m_page->cardFor(row)->channelGroupName();
            out += shown.left(shown.indexOf(QLatin1Char('(')));
        }
        return out;
    }
    // Centre of the card's rectangle in viewport coordinates, which is where the view's mouse and
    // drop events are delivered.
    QPoint centreOf(int row) const { return m_view->visualRect(m_view->model()->index(row, 0)).center(); }
    void click(int row, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        // Mouse input goes to the viewport, not the view itself, as in any item view.
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, keys, centreOf(row));
    }
    void press(const QKeySequence& keys)
    {
        // Keys go to the view, which init gives the focus; keysNeedTheListFocused sends the same
        // keys elsewhere to show they then do nothing.
        QTest::keySequence(m_view, keys);
    }

private slots:
    void initTestCase() { KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR)); }
    // Resets the path set in initTestCase so the setting does not outlive the run.
    void cleanupTestCase() { KestraGUIToolkit::SetTargetPath(QString()); }

    // Five groups A to E on a shown list that has the focus.
    void init()
    {
        m_page = std::make_unique<DeviceAddPage>();
        m_view = m_page->listView();
        m_doc = m_page->document();
        m_page->resize(700, 600);
        // The page is shown and made active before the groups are added, and the waits make sure
        // focus and key events reach the view in every test.
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        QApplication::setActiveWindow(m_page.get());
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
        for (const char* name : {"A", "B", "C", "D", "E"})
            m_doc->addGroup(group(QString::fromLatin1(name)));
        m_view->setFocus();
        // Lets the focus change take effect before it is checked.
        QCoreApplication::processEvents();
        QVERIFY(m_view->hasFocus());
    }
    void cleanup()
    {
        // The page goes first, then the registered dialog handlers are dropped so none carries
        // over into the next test.
        m_page.reset();
        zodiz::DialogRunner::clearHandlers();
    }

    // The list's edit keys on a selection: what the list holds afterwards,
    // what is selected, and that one step takes it all back.
    void keys_data()
    {
        // Each row gives the rows selected beforehand, the keys, the list's letters afterwards and
        // the rows then selected.
        QTest::addColumn<Rows>("selected");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<Rows>("selectedAfter");
        const QKeySequence del(Qt::Key_Delete), dup(Qt::CTRL | Qt::Key_D), up(Qt::ALT | Qt::Key_Up),
            down(Qt::ALT | Qt::Key_Down);
        QTest::newRow("Del removes the selected") << Rows{1, 3} << del << "ACE" << Rows{};
        // A and C each get their copy right after them: "AABCCDE", with the copies at rows 1 and 4
        // selected.
        QTest::newRow("Ctrl+D copies each right after it") << Rows{0, 2} << dup << "AABCCDE" << Rows{1, 4};
        // B and C move together past D: "ADBCE", and the selection follows to rows 2 and 3.
        QTest::newRow("Alt+Down moves a block") << Rows{1, 2} << down << "ADBCE" << Rows{2, 3};
        QTest::newRow("Alt+Up moves scattered rows") << Rows{1, 3} << up << "BADCE" << Rows{0, 2};
        // A cannot rise, so only C moves above B: "ACBDE", with the selection closing up onto rows
        // 0 and 1.
        QTest::newRow("Alt+Up: the top row stays, the others close up") << Rows{0, 2} << up << "ACBDE" << Rows{0, 1};
        QTest::newRow("Alt+Down at the end stays") << Rows{4} << down << "ABCDE" << Rows{4};
        QTest::newRow("nothing selected: Del") << Rows{} << del << "ABCDE" << Rows{};
        QTest::newRow("nothing selected: Ctrl+D") << Rows{} << dup << "ABCDE" << Rows{};
        QTest::newRow("nothing selected: Alt+Up") << Rows{} << up << "ABCDE" << Rows{};
        QTest::newRow("nothing selected: Alt+Down") << Rows{} << down << "ABCDE" << Rows{};
    }
    void keys()
    {
        QFETCH(Rows, selected);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, after);
        QFETCH(Rows, selectedAfter);

        // With nothing selected the current index is cleared too, so the keys have no card left to
        // act on.
        m_view->selectRows(selected);
        if (selected.isEmpty()) {
            m_view->clearSelection();
            m_view->setCurrentIndex(QModelIndex());
        }
        // A key that changes the list must push exactly one undo step, and one that changes
        // nothing must push none.
        const int steps = m_doc->undoStack()->count();
        press(keys);
        QCOMPARE(names(), after);
        QCOMPARE(m_view->selectedRows(), selectedAfter);
        // An unchanged list, as for Alt+Down on the last row, counts as no edit.
        const bool changed = after != QLatin1String("ABCDE");
        QCOMPARE(m_doc->undoStack()->count(), steps + (changed ? 1 : 0));
        if (changed) {
            // One undo must bring back the full starting order, proving the whole edit is a single
            // step.
            m_doc->undoStack()->undo();
            QCOMPARE(names(), QString("ABCDE"));
        }
    }

    // The current card moves with the selection, so Enter after a move
    // edits the card the user moved.
    void currentCardFollowsAMove()
    {
        m_view->selectRows({1, 2});
        // Makes C, the second of the two selected rows, current without touching the selection.
        m_view->selectionModel()->setCurrentIndex(m_view->model()->index(2, 0), QItemSelectionModel::NoUpdate);
        press(QKeySequence(Qt::ALT | Qt::Key_Down));
        QCOMPARE(names(), QString("ADBCE"));
        // B and C land on rows 2 and 3, so the current C is now on row 3, and Return must ask to
        // edit that row.
        QCOMPARE(m_view->currentIndex().row(), 3);
        QSignalSpy edit(m_view, &DeviceListView::editRequested);
        QTest::keyClick(m_view, Qt::Key_Return);
        QCOMPARE(edit.count(), 1);
        QCOMPARE(edit.at(0).at(0).toInt(), 3);
    }

    // Keys that act on the plan act only while the list has the focus.
    void keysNeedTheListFocused()
    {
        m_view->selectRows({1});
        // The line edit is a child of the page, so the page deletes it in cleanup.
        auto* other = new QLineEdit(m_page.get());
        other->show();
        other->setFocus();
        QVERIFY(other->hasFocus());
        QTest::keyClick(other, Qt::Key_Delete);
        QTest::keySequence(other, QKeySequence(Qt::CTRL | Qt::Key_D));
        // B is still there and nothing was copied, so neither key reached the list.
        QCOMPARE(names(), QString("ABCDE"));
    }

    void mouseAndKeySelection()
    {
        QSignalSpy edit(m_view, &DeviceListView::editRequested);
        // A plain click both selects the card and asks to edit it.
        click(1);
        QCOMPARE(m_view->selectedRows(), Rows({1}));
        QCOMPARE(edit.count(), 1);
        QCOMPARE(edit.takeFirst().at(0).toInt(), 1);

        // Shift extends from row 1 to row 3, and the Ctrl click then takes row 2 out of that
        // range.
        click(3, Qt::ShiftModifier);
        QCOMPARE(m_view->selectedRows(), Rows({1, 2, 3}));
        click(2, Qt::ControlModifier);
        QCOMPARE(m_view->selectedRows(), Rows({1, 3}));
        QVERIFY2(edit.isEmpty(), "a click with Shift or Ctrl only selects");

        // Select All picks every row and does not ask to edit.
        press(QKeySequence::SelectAll);
        QCOMPARE(m_view->selectedRows(), Rows({0, 1, 2, 3, 4}));

        click(2);
        // The click on row 2 asked to edit; that request is dropped so only the key presses below
        // are counted.
        edit.clear();
        // Down moves to row 3 and selects it alone; two Shift+Up presses then extend back to row
        // 1, leaving row 1 current.
        QTest::keyClick(m_view, Qt::Key_Down);
        QCOMPARE(m_view->selectedRows(), Rows({3}));
        QTest::keyClick(m_view, Qt::Key_Up, Qt::ShiftModifier);
        QTest::keyClick(m_view, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(m_view->selectedRows(), Rows({1, 2, 3}));
        QVERIFY(edit.isEmpty());

        // Enter edits the current card while it is selected.
        QTest::keyClick(m_view, Qt::Key_Return);
        // Return edits the current row, 1.
        QCOMPARE(edit.count(), 1);
        QCOMPARE(edit.takeFirst().at(0).toInt(), 1);
        // takeFirst emptied the spy, so a count of 1 here means keypad Enter edits as well.
        QTest::keyClick(m_view, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(edit.count(), 1);
        m_view->clearSelection();
        QTest::keyClick(m_view, Qt::Key_Return);
        // The count stays at 1: once the current card is no longer selected, Return edits nothing.
        QCOMPARE(edit.count(), 1);
    }

    // The trash icon deletes its own card's group and nothing else, and
    // does not select or edit.
    void trashIcon()
    {
        // Row 0 is selected first to show that the trash click leaves the selection alone.
        m_view->selectRows({0});
        QSignalSpy edit(m_view, &DeviceListView::editRequested);
        const QModelIndex c = m_view->model()->index(2, 0);
        // The delegate gives the icon's rectangle for the card's rectangle, both in viewport
        // coordinates, so its centre can be clicked directly.
        const QRect trash = m_view->cardDelegate()->deleteButtonRect(c, m_view->visualRect(c));
        QVERIFY(!trash.isEmpty());
        QVERIFY(m_view->visualRect(c).contains(trash));
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, trash.center());
        QCOMPARE(names(), QString("ABDE"));
        QCOMPARE(m_view->selectedRows(), Rows({0}));
        QVERIFY(edit.isEmpty());
        // The undo step is named after the deleted group, in curly quotes.
        QCOMPARE(m_doc->undoStack()->undoText(), QString("Delete \u201CC\u201D"));

        // Pressed on the icon, released beside it: nothing.
        const QModelIndex d = m_view->model()->index(2, 0);
        const QRect trashD = m_view->cardDelegate()->deleteButtonRect(d, m_view->visualRect(d));
        QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, trashD.center());
        // The press is on D's icon but the release is on row 0, and D must survive.
        QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(0));
        QCOMPARE(names(), QString("ABDE"));
    }

    // A painted card shows the tool tips of its values, as the card widget.
    void valueToolTips()
    {
        const QModelIndex b = m_view->model()->index(1, 0);
        const QRect rect = m_view->visualRect(b);
        // Lays the card widget out at the painted card's width so its labels sit where they are
        // painted.
        const NM_Velomar::DeviceItemWidget* card = m_page->cardFor(1, rect.width());
        QWidget* counts = card->findChild<QWidget*>("m_labelDeviceCounts");
        QVERIFY(counts);
        // The label's position inside the card, shifted by the card's top left, gives the matching
        // point in the viewport.
        const QPoint at = rect.topLeft() + counts->geometry().center();
        QHelpEvent help(QEvent::ToolTip, at, m_view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(m_view->viewport(), &help);
        // QTRY_COMPARE keeps retrying until the text matches or the timeout runs out.
        QTRY_COMPARE(QToolTip::text(), QString("Counts : 1"));
        // Hides the tip so it does not linger into the next test.
        QToolTip::hideText();
    }

    // Dropping dragged cards moves them in front of the card below the
    // drop, in one step; a drop of anything else moves nothing.
    void dragMovesCards_data()
    {
        // lowerHalf chooses a drop point near the bottom of the target card, which puts the cards
        // after it, or near the top, which puts them before it.
        QTest::addColumn<Rows>("dragged");
        QTest::addColumn<int>("onRow");
        QTest::addColumn<bool>("lowerHalf");
        QTest::addColumn<QString>("after");
        // A and B go after D: "CDABE".
        QTest::newRow("two down, below D") << Rows{0, 1} << 3 << true << "CDABE";
        QTest::newRow("one up, above A") << Rows{3} << 0 << false << "DABCE";
        // A and C go after E, keeping their order: "BDEAC".
        QTest::newRow("scattered, below E") << Rows{0, 2} << 4 << true << "BDEAC";
        QTest::newRow("onto itself") << Rows{2} << 2 << false << "ABCDE";
    }
    void dragMovesCards()
    {
        QFETCH(Rows, dragged);
        QFETCH(int, onRow);
        QFETCH(bool, lowerHalf);
        QFETCH(QString, after);

        QModelIndexList indexes;
        for (const int row : dragged)
            indexes << m_view->model()->index(row, 0);
        m_view->selectRows(dragged);
        // No QDrag takes this data over, so the test owns and frees it.
        std::unique_ptr<QMimeData> data(m_view->model()->mimeData(indexes));
        QVERIFY(data);
        const QRect target = m_view->visualRect(m_view->model()->index(onRow, 0));
        // Three pixels inside the top or bottom edge puts the point clearly in the upper or lower
        // half of the card.
        const QPoint at(target.center().x(), lowerHalf ? target.bottom() - 3 : target.top() + 3);
        const int steps = m_doc->undoStack()->count();

        QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_view->viewport(), &enter);
        QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_view->viewport(), &move);
        // The move has to be accepted, otherwise the view would not take the drop.
        QVERIFY(move.isAccepted());
        QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_view->viewport(), &drop);

        QCOMPARE(names(), after);
        const bool moved = after != QLatin1String("ABCDE");
        // A real drop must push one undo step, and a drop onto itself none.
        QCOMPARE(m_doc->undoStack()->count(), steps + (moved ? 1 : 0));
        // The selection went with the cards.
        QStringList selectedNames;
        // Turns the selected rows into the letters now at those rows; row r started as letter
        // 'A'+r, so for "CDABE" rows 2 and 3 give A and B, matching the dragged rows 0 and 1.
        for (const int row : m_view->selectedRows())
            selectedNames << QString(names().at(row));
        QStringList draggedNames;
        for (const int row : dragged)
            draggedNames << QString(QChar('A' + row));
        QCOMPARE(selectedNames, draggedNames);
        if (moved) {
            m_doc->undoStack()->undo();
            QCOMPARE(names(), QString("ABCDE"));
        }
    }

    void foreignDropsMoveNothing()
    {
        // Rows of another list, and plain text.
        DeviceAddPage other;
        // A second page with its own document provides rows that do not belong to this list.
        other.document()->addGroup(group("X"));
        std::unique_ptr<QMimeData> theirs(other.listView()->model()->mimeData({other.listView()->model()->index(0, 0)}));
        QVERIFY(theirs);
        QMimeData text;
        // Plain text that is not row data.
        text.setText(QStringLiteral("0"));
        for (QMimeData* data : {theirs.get(), &text}) {
            // Both are dropped onto D, with no drag enter event first.
            const QPoint at = centreOf(3);
            QDragMoveEvent move(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(m_view->viewport(), &move);
            QDropEvent drop(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(m_view->viewport(), &drop);
        }
        QCOMPARE(names(), QString("ABCDE"));
        // The count stays at the 5 it held after init's five additions, so no step was pushed.
        QCOMPARE(m_doc->undoStack()->count(), 5);
    }

    void contextMenu()
    {
        m_view->selectRows({0});
        // The menu is opened on D while A is selected.
        QContextMenuEvent event(QContextMenuEvent::Mouse, centreOf(3), m_view->viewport()->mapToGlobal(centreOf(3)));
        QApplication::sendEvent(m_view->viewport(), &event);
        zodiz::Menu* menu = m_view->contextMenu();
        QTRY_VERIFY(menu->isVisible());
        QStringList texts;
        for (QAction* action : menu->actions()) {
            // Separators are left out so only the action texts are compared.
            if (!action->isSeparator())
                texts << action->text();
        }
        QCOMPARE(texts, QStringList({"Edit", "Duplicate", "Move Up", "Move Down", "Delete"}));
        // Opened on a card outside the selection: it acts on that card.
        QCOMPARE(m_view->selectedRows(), Rows({3}));
        QSignalSpy edit(m_view, &DeviceListView::editRequested);
        m_view->editAction()->trigger();
        QCOMPARE(edit.count(), 1);
        QCOMPARE(edit.at(0).at(0).toInt(), 3);
        // The copy of D goes right after it: "ABCDDE".
        m_view->duplicateAction()->trigger();
        QCOMPARE(names(), QString("ABCDDE"));
        m_view->moveUpAction()->trigger();
        // Moving the selected copy up swaps the two Ds, so the letters stay the same and only the
        // selection moving to row 3 shows the move.
        QCOMPARE(names(), QString("ABCDDE"));
        QCOMPARE(m_view->selectedRows(), Rows({3}));
        // Deleting row 3 removes one D, leaving "ABCDE".
        m_view->deleteAction()->trigger();
        QCOMPARE(names(), QString("ABCDE"));
        // Closed so the menu does not stay open into the next test.
        menu->close();
    }

    // Undo and redo of the list's own edits bring back the rows, their
    // cards and a selection on the same groups.
    void followsUndoAndRedo()
    {
        QUndoStack* undo = m_doc->undoStack();
        m_view->selectRows({1, 3});
        // B moves past C and D past E: "ACBED".
        press(QKeySequence(Qt::ALT | Qt::Key_Down));
        QCOMPARE(names(), QString("ACBED"));
        undo->undo();
        QCOMPARE(names(), QString("ABCDE"));
        // Undo restores the selection on the same groups, B and D, at their old rows.
        QCOMPARE(m_view->selectedRows(), Rows({1, 3}));
        undo->redo();
        // After redo, B and D are on rows 2 and 4 again and still selected.
        QCOMPARE(m_view->selectedRows(), Rows({2, 4}));

        // B and D are still selected, so each gets a copy after it: "ACBBEDD".
        press(QKeySequence(Qt::CTRL | Qt::Key_D));
        QCOMPARE(names(), QString("ACBBEDD"));
        undo->undo();
        QCOMPARE(names(), QString("ACBED"));
        // After the copies are undone no selected row may point past the five remaining rows.
        for (const int row : m_view->selectedRows())
            QVERIFY(row < 5);

        m_view->selectRows({2, 4});
        press(QKeySequence(Qt::Key_Delete));
        QCOMPARE(names(), QString("ACE"));
        undo->undo();
        QCOMPARE(names(), QString("ACBED"));
        // The card restored by undo at row 4 is D's and shows its numbered name.
        QCOMPARE(m_page->cardFor(4)->channelGroupName(), QString("D(5)"));

        // Clearing the plan is also a step that undo brings back.
        m_doc->clearGroups();
        QCOMPARE(m_view->model()->rowCount(), 0);
        undo->undo();
        QCOMPARE(names(), QString("ACBED"));
        // Back to the start, step by step, and forward to the clear again.
        while (undo->canUndo())
            undo->undo();
        // Undoing everything, init's additions included, empties the list.
        QCOMPARE(m_view->model()->rowCount(), 0);
        undo->redo();
        // The first step is init's addition of A.
        QCOMPARE(names(), QString("A"));
        while (undo->canRedo())
            undo->redo();
        // Redoing everything returns to the cleared plan.
        QCOMPARE(m_view->model()->rowCount(), 0);
        undo->undo();
        QCOMPARE(names(), QString("ACBED"));
    }

    // The card being edited is marked, follows its group, and editing ends
    // when the group goes.
    void editingRow()
    {
        // The spy counts when the edited card's group is removed.
        QSignalSpy ended(m_page.get(), &DeviceAddPage::editingRowRemoved);
        m_page->setEditingRow(1);
        QCOMPARE(m_page->editingRow(), 1);
        m_view->selectRows({1});
        press(QKeySequence(Qt::ALT | Qt::Key_Down));
        // B, the edited card, moved from row 1 to row 2 and the mark went with it.
        QCOMPARE(m_page->editingRow(), 2);
        m_doc->addGroup(group("F"));
        m_doc->removeGroups({0});
        // With F added at the end and A removed from the top, B is back on row 1; its group still
        // exists, so editing goes on and no signal is sent.
        QCOMPARE(m_page->editingRow(), 1);
        QCOMPARE(ended.count(), 0);

        // The mark is painted: the edited card differs from a plain one and
        // from a selected one.
        m_view->clearSelection();
        QCoreApplication::processEvents();
        // Takes an image of one card as painted in the viewport.
        auto cardImage = [this](int row) {
            QImage shot = m_view->viewport()->grab(m_view->visualRect(m_view->model()->index(row, 0))).toImage();
            return shot;
        };
        const QImage edited = cardImage(1);
        m_page->setEditingRow(-1);
        QCoreApplication::processEvents();
        // The same card without the mark looks different.
        QVERIFY(cardImage(1) != edited);
        m_view->selectRows({1});
        QCoreApplication::processEvents();
        // A selected card also differs from the marked one.
        QVERIFY(cardImage(1) != edited);

        m_page->setEditingRow(1);
        m_doc->removeGroups({1});
        QCOMPARE(ended.count(), 1);
        // Removing the edited group ends editing once and clears the row to -1.
        QCOMPARE(m_page->editingRow(), -1);

        // Another plan ends editing too; a plan without an edited card says
        // nothing.
        m_page->setEditingRow(0);
        // A new plan ends editing as well.
        m_doc->resetPlan(engine::Plan());
        QCOMPARE(ended.count(), 2);
        // Editing is already off after the first reset, so the second sends nothing.
        m_doc->resetPlan(engine::Plan());
        QCOMPARE(ended.count(), 2);
    }
};

// The Q_OBJECT class is defined in this file, so the moc output is included here.
QTEST_MAIN(TestDeviceListEdit)
#include "tst_device_list_edit.moc"
