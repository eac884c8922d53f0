// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/PlanDocument.h"
#include "engine/BitrateTable.h"
#include "planning/DeviceItemWidget.h"
#include "planning/DeviceListModel.h"
#include "planning/DeviceListView.h"
#include "results/DeviceAddPage.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/DialogRunner.h"
#include "zodiz/TipDialog.h"

#include <QLabel>
#include <QUndoStack>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Builds a test group with H.264 encoding. Per the usageFilters rows, usage 1 is live view only, 2
// is recording only and 3 is both. The defaults give an IPC at 25 fps and 1080P.
StructDeviceItem group(const QString& name, int channels, double kbps, int usage = 3,
                       const QString& type = QStringLiteral("IPC"), const QString& frameRate = QStringLiteral("25"),
                       const QString& resolution = QStringLiteral("1080P"))
{
    StructDeviceItem g;
    g.strDeviceType = type;
    g.strChannelName = name;
    g.strEncodingType = QStringLiteral("H.264");
    g.iChannelCount = channels;
    g.strResolution = resolution;
    g.strFrameRate = frameRate;
    g.dBitrate = kbps;
    // Whatever is set here, the page replaces it with the group's place in the list, as
    // cardsFollowTheGroups shows with 3 becoming 1.
    g.iChannelGroupNumber = channels; // any number will do; tests that care set it
    g.iUsage = usage;
    return g;
}

// Everything the page announces, in order.
struct Announcements
{
    // One bandwidth announcement. It keeps the signal's five string arguments in the order they
    // arrive: channel count, IPC count, DVR count, formatted value and unit.
    struct Bandwidth
    {
        QString channels, ipc, dvr, value, unit;
    };
    QList<double> recording;
    QList<Bandwidth> bandwidth;
    // Tests may append their own tags, as groupsAreAnnouncedBeforeTheTotals does with "G". That
    // lets one list record how every source interleaves.
    QStringList order; // "R", "B", "cover", "discover"

    // The lambdas capture this with no context object, so only emissions after construction are
    // recorded. That is why tests create it after the setup adds they do not want to see.
    explicit Announcements(DeviceAddPage& page)
    {
        QObject::connect(&page, &DeviceAddPage::SignalDeviceChanged, [this](double r) {
            recording << r;
            order << "R";
        });
        QObject::connect(&page, &DeviceAddPage::signalDeviceChangedToBandwith,
                         [this](QString& c, QString& i, QString& d, QString& v, QString& u) {
                             bandwidth << Bandwidth{c, i, d, v, u};
                             order << "B";
                         });
        QObject::connect(&page, &DeviceAddPage::signalCover, [this]() { order << "cover"; });
        QObject::connect(&page, &DeviceAddPage::signalDisvocer, [this]() { order << "discover"; });
    }
    // Empties all three lists, so a later phase of a test checks only what that phase triggered.
    void clear()
    {
        recording.clear();
        bandwidth.clear();
        order.clear();
    }
};

// A label of the card as the list paints it for `row`.
QString cardText(DeviceAddPage& page, int row, const char* labelName)
{
    // cardFor gives null for a row with no group, as cardsFollowTheGroups checks for row 1. The
    // marker text then makes a QCOMPARE fail with a readable value instead of crashing.
    const NM_Velomar::DeviceItemWidget* card = page.cardFor(row);
    if (!card)
        return QStringLiteral("<no card>");
    // Labels are found by object name, so a label renamed in the widget shows up as "<no label>"
    // rather than an empty string.
    auto* label = card->findChild<QLabel*>(QString::fromLatin1(labelName));
    return label ? label->text() : QStringLiteral("<no label>");
}

// The height the list gives `row`, once its layout has caught up.
int rowHeight(DeviceAddPage& page, int row)
{
    // Runs pending events first so the layout work queued by a resize or an add reaches the view
    // before its visual rect is read; without it the old height could be returned.
    QCoreApplication::processEvents();
    return page.listView()->visualRect(page.listView()->model()->index(row, 0)).height();
}

} // namespace

// Each private slot is a test function. QtTest runs init before and cleanup after every one of
// them, and the _data slots feed rows to the function of the same name.
class TestDeviceList : public QObject
{
    Q_OBJECT
private slots:
    // Points the toolkit at the build folder so the page can load its tables, and drops any dialog
    // handler a previous test left behind.
    void init()
    {
        // The page reads the shipped tables from the program's folder.
        KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
        zodiz::DialogRunner::clearHandlers();
    }
    // Resets the handlers and the path so one test's dialog answer or folder cannot leak into the
    // next.
    void cleanup()
    {
        zodiz::DialogRunner::clearHandlers();
        KestraGUIToolkit::SetTargetPath(QString());
    }

    // The rows trace one rule. The kbps figure is rounded up to a whole number, then stepped to
    // the next unit only when it exceeds 1024 of the current one. The scaled figure is rounded up
    // to one decimal. For example, 1024.5 becomes 1025, which is 1.00098 M and shows as 1.1 Mpbs,
    // while 2048 divides exactly to 2.0.
    void bitrateFormatting_data()
    {
        QTest::addColumn<double>("kbps");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("unit");
        QTest::newRow("nothing") << 0.0 << "0.0" << "Kpbs";
        QTest::newRow("fraction rounds up first") << 1000.2 << "1001.0" << "Kpbs";
        QTest::newRow("1024 stays kilo") << 1024.0 << "1024.0" << "Kpbs";
        QTest::newRow("1024.5 rounds up into mega") << 1024.5 << "1.1" << "Mpbs";
        QTest::newRow("1025") << 1025.0 << "1.1" << "Mpbs";
        QTest::newRow("2048 exact") << 2048.0 << "2.0" << "Mpbs";
        QTest::newRow("4000") << 4000.0 << "4.0" << "Mpbs";
        QTest::newRow("1048576 stays mega") << 1048576.0 << "1024.0" << "Mpbs";
        QTest::newRow("1048577") << 1048577.0 << "1.1" << "Gpbs";
        // A G unit is 1048576 kbps (1024 × 1024), so 500 × 1048576 kbps shows as exactly 500.0.
        QTest::newRow("500 G") << 500.0 * 1048576 << "500.0" << "Gpbs";
        QTest::newRow("999.9 G exactly") << 999.9 * 1048576 << "999.9" << "Gpbs";
        // Anything that would show above 999.9 G is pinned at 999.9 Gpbs, up to 5e12 kbps; no
        // larger unit is used.
        QTest::newRow("above 999.9 G is capped") << 999.95 * 1048576 << "999.9" << "Gpbs";
        QTest::newRow("far above") << 5e12 << "999.9" << "Gpbs";
    }

    // The formatter is static and writes through its two out parameters, so no page is needed.
    void bitrateFormatting()
    {
        QFETCH(double, kbps);
        QFETCH(QString, value);
        QFETCH(QString, unit);
        QString v, u;
        DeviceAddPage::formatBitrate(kbps, v, u);
        QCOMPARE(v, value);
        QCOMPARE(u, unit);
    }

    // Each row adds one IPC group of 4 × 1000 = 4000 kbps. Only usage 2 and 3 count toward
    // recording, and only 1 and 3 toward live view. 4000 kbps is 3.906 M, which rounds up to 4.0
    // Mpbs.
    void usageFilters_data()
    {
        QTest::addColumn<int>("usage");
        QTest::addColumn<double>("recording");
        QTest::addColumn<QString>("channels");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("unit");
        // 4 channels at 1000 kbps
        QTest::newRow("live view only") << 1 << 0.0 << "4" << "4.0" << "Mpbs";
        // A recording-only group adds nothing to live view, so the channel and IPC counts are "0"
        // and the bandwidth is 0.0 Kpbs.
        QTest::newRow("recording only") << 2 << 4000.0 << "0" << "0.0" << "Kpbs";
        QTest::newRow("both") << 3 << 4000.0 << "4" << "4.0" << "Mpbs";
    }

    void usageFilters()
    {
        QFETCH(int, usage);
        QFETCH(double, recording);
        QFETCH(QString, channels);
        QFETCH(QString, value);
        QFETCH(QString, unit);

        DeviceAddPage page;
        Announcements seen(page);
        page.addDeviceTypeItem(group("Gate(4)", 4, 1000, usage));
        // One add emits exactly one recording announcement followed by one bandwidth announcement.
        QCOMPARE(seen.order, QStringList({"R", "B"}));
        QCOMPARE(seen.recording.last(), recording);
        QCOMPARE(seen.bandwidth.last().channels, channels);
        // The group is an IPC, so its IPC count equals the channel count and the DVR count stays
        // "0".
        QCOMPARE(seen.bandwidth.last().ipc, channels);
        QCOMPARE(seen.bandwidth.last().dvr, QString("0"));
        QCOMPARE(seen.bandwidth.last().value, value);
        QCOMPARE(seen.bandwidth.last().unit, unit);
    }

    // The first three groups are added before the recorder exists, so only the fourth add is seen,
    // and its figures cover the whole list.
    void mixedPlanTotals()
    {
        DeviceAddPage page;
        page.addDeviceTypeItem(group("A(1)", 4, 2048, 3, "IPC"));
        page.addDeviceTypeItem(group("B(2)", 2, 1536.5, 1, "DVR"));
        page.addDeviceTypeItem(group("C(3)", 8, 1024, 2, "DVR"));
        Announcements seen(page);
        page.addDeviceTypeItem(group("D(4)", 1, 512, 3, "ipc")); // kind compared exactly

        // What the page announces is the totals of the whole list: live
        // view counts the channels watched, by kind.
        QCOMPARE(seen.recording, QList<double>({4 * 2048.0 + 8 * 1024.0 + 512.0}));
        QString value, unit;
        // Live view sums A, B and D: 8192 + 3073 + 512 = 11777 kbps. The expected text comes from
        // the same formatter rather than a literal.
        DeviceAddPage::formatBitrate(4 * 2048.0 + 2 * 1536.5 + 512.0, value, unit);
        QCOMPARE(seen.bandwidth.size(), 1);
        // The total is 7 = 4 (A) + 2 (B) + 1 (D). The IPC count is only A's 4, since "ipc" does
        // not match "IPC". The DVR count is B's 2; C is recording only and is left out.
        QCOMPARE(seen.bandwidth[0].channels, QString("7"));
        QCOMPARE(seen.bandwidth[0].ipc, QString("4"));
        QCOMPARE(seen.bandwidth[0].dvr, QString("2"));
        QCOMPARE(seen.bandwidth[0].value, value);
        QCOMPARE(seen.bandwidth[0].unit, unit);
    }

    // A group's number is its place: the groups after a deleted one move up
    // a number, and a cleared list starts again at 1.
    void numbersFollowThePlaces()
    {
        DeviceAddPage page;
        // Every dialog is accepted, so the clear at the end of this test goes ahead without a
        // user.
        zodiz::DialogRunner::setExecHandler([](QDialog*) { return 1; });
        // The editor's number (channels here) is dropped from the name.
        page.addDeviceTypeItem(group("A(1)", 1, 100));
        page.addDeviceTypeItem(group("B(1)", 1, 100));
        page.addDeviceTypeItem(group("C(1)", 1, 100));
        // Renders each entry as key:name#number, so one comparison checks the key, the rewritten
        // name suffix and the group number together.
        auto names = [&page]() {
            QStringList out;
            const auto data = page.getDeviceData();
            for (auto it = data.cbegin(); it != data.cend(); ++it)
                out << QString::number(it.key()) + ":" + it->strChannelName + "#"
                        + QString::number(it->iChannelGroupNumber);
            return out;
        };
        QCOMPARE(names(), QStringList({"1:A(1)#1", "2:B(2)#2", "3:C(3)#3"}));
        // removeGroups takes zero-based indexes while the data keys start at 1. Removing index 0
        // drops A, and B and C move to keys 1 and 2 with their suffixes rewritten.
        page.document()->removeGroups({0});
        QCOMPARE(names(), QStringList({"1:B(1)#1", "2:C(2)#2"}));
        // The card for the moved row shows the renumbered name at once.
        QCOMPARE(cardText(page, 1, "m_labelChannelGroupName"), QString("C(2)"));

        page.onClearDeviceItems();
        QVERIFY(page.getDeviceData().isEmpty());
        QCOMPARE(page.listView()->model()->rowCount(), 0);
        page.addDeviceTypeItem(group("after clear(1)", 1, 100));
        // After a clear, numbering starts over at key 1 and suffix (1).
        QCOMPARE(names(), QStringList({"1:after clear(1)#1"}));
    }

    void cardsFollowTheGroups()
    {
        DeviceAddPage page;
        StructDeviceItem g = group("Gate(3)", 4, 4096);
        g.iChannelGroupNumber = 3;
        page.addDeviceTypeItem(g);
        QCOMPARE(page.listView()->model()->rowCount(), 1);
        // The model's display text is the bare name without the bracketed number; the number comes
        // from GroupNumberRole.
        QCOMPARE(page.listView()->model()->index(0, 0).data().toString(), QString("Gate"));
        QCOMPARE(page.listView()->model()->index(0, 0).data(DeviceListModel::GroupNumberRole).toInt(), 1);
        QCOMPARE(page.cardFor(0)->channelGroupName(), QString("Gate(1)"));
        QCOMPARE(page.cardFor(0)->channelGroupNumber(), 1);
        QCOMPARE(cardText(page, 0, "m_labelDeviceBitRate"), QString("Fixted Rate : 4096 kbps"));
        QVERIFY(!page.cardFor(1));

        // a change to the group shows on its card at once
        engine::PlanGroup changed = page.document()->group(0);
        changed.count = 9;
        changed.name = QStringLiteral("Gate B");
        QVERIFY(page.document()->updateGroup(0, changed));
        QCOMPARE(cardText(page, 0, "m_labelDeviceCounts"), QString("Counts : 9"));
        // The card adds the place number to the new name, so "Gate B" shows as "Gate B(1)".
        QCOMPARE(cardText(page, 0, "m_labelChannelGroupName"), QString("Gate B(1)"));

        // the list holds one card widget whatever the number of groups
        for (int i = 0; i < 50; ++i)
            page.addDeviceTypeItem(group("more(1)", 1, 100));
        // With 51 groups, findChildren, which searches recursively, still finds a single
        // DeviceItemWidget below the view.
        QCOMPARE(page.listView()->findChildren<NM_Velomar::DeviceItemWidget*>().size(), 1);
    }

    // Deleting rows that are not there changes nothing, says nothing and
    // leaves no step to undo.
    void deletingAMissingRowDoesNothing()
    {
        DeviceAddPage page;
        page.addDeviceTypeItem(group("A(1)", 2, 1000));
        Announcements seen(page);
        // Index 42 is past the only group and -1 is negative, so neither removes anything.
        page.document()->removeGroups({42, -1});
        QVERIFY(seen.order.isEmpty());
        QCOMPARE(page.getDeviceData().size(), 1);
        // The single command on the stack is the add; a removal that matches nothing pushes none.
        QCOMPARE(page.document()->undoStack()->count(), 1);
    }

    void clearingAfterConfirmation()
    {
        DeviceAddPage page;
        page.addDeviceTypeItem(group("A(1)", 2, 1000));
        page.addDeviceTypeItem(group("B(2)", 3, 2000, 3, "DVR"));
        Announcements seen(page);

        QString title, text;
        QSize size;
        // Records the title, text and size of a TipDialog and accepts it. Dialogs of any other
        // type are accepted without being recorded.
        zodiz::DialogRunner::setExecHandler([&](QDialog* d) {
            auto* tip = qobject_cast<NM_Velomar::TipDialog*>(d);
            if (tip) {
                title = tip->windowTitle();
                text = tip->tipText();
                size = tip->size();
            }
            return 1;
        });
        page.onClearDeviceItems();
        QCOMPARE(title, QString("Clear"));
        QCOMPARE(text, QString("Clear all the channels?"));
        QCOMPARE(size, QSize(350, 220));
        // "cover" and "discover" bracket the question. After the clear come zero totals and then a
        // second "discover".
        QCOMPARE(seen.order, QStringList({"cover", "discover", "R", "B", "discover"}));
        QCOMPARE(seen.recording, QList<double>({0.0}));
        QCOMPARE(seen.bandwidth.size(), 1);
        QCOMPARE(seen.bandwidth[0].channels, QString("0"));
        QCOMPARE(seen.bandwidth[0].ipc, QString("0"));
        QCOMPARE(seen.bandwidth[0].dvr, QString("0"));
        QCOMPARE(seen.bandwidth[0].value, QString("0.0"));
        // An empty list reports the same text formatBitrate gives for 0 kbps.
        QCOMPARE(seen.bandwidth[0].unit, QString("Kpbs"));
        QVERIFY(page.getDeviceData().isEmpty());
        QCOMPARE(page.listView()->model()->rowCount(), 0);

        // the clear is one step: undone, both groups are back in order
        page.document()->undoStack()->undo();
        QCOMPARE(page.listView()->model()->rowCount(), 2);
        QCOMPARE(page.document()->group(1).name, QString("B(2)"));
        QCOMPARE(seen.recording.last(), 2000.0 + 3 * 2000.0);
        // Redo clears again, so the next phase starts from an empty list.
        page.document()->undoStack()->redo();

        // an empty list asks nothing and says nothing
        seen.clear();
        int asked = 0;
        // The handler counts its calls. asked staying 0 shows that no dialog was run for an empty
        // list.
        zodiz::DialogRunner::setExecHandler([&](QDialog*) { return ++asked; });
        page.onClearDeviceItems();
        QCOMPARE(asked, 0);
        QVERIFY(seen.order.isEmpty());
    }

    void declinedClearKeepsEverything()
    {
        DeviceAddPage page;
        page.addDeviceTypeItem(group("A(1)", 2, 1000));
        page.addDeviceTypeItem(group("B(2)", 3, 2000));
        const auto before = page.getDeviceData();
        Announcements seen(page);
        zodiz::DialogRunner::setExecHandler([](QDialog*) { return 0; });
        page.onClearDeviceItems();
        // Declining still emits the cover and discover pair but no totals.
        QCOMPARE(seen.order, QStringList({"cover", "discover"}));
        QCOMPARE(page.getDeviceData().keys(), before.keys());
        QCOMPARE(page.listView()->model()->rowCount(), 2);
        // The stack still holds only the two adds; a declined clear pushes no command.
        QCOMPARE(page.document()->undoStack()->count(), 2);
    }

    void replacingTheList()
    {
        DeviceAddPage page;
        page.addDeviceTypeItem(group("old(1)", 1, 100));
        Announcements seen(page);
        zodiz::DialogRunner::setExecHandler([](QDialog*) { return 1; });
        // The existing list is offered for clearing first. Accepted, it is replaced, and the new
        // groups are renumbered from 1, so "new A(2)" becomes "new A(1)".
        page.setDeviceTypeData({group("new A(2)", 2, 1000), group("new B(3)", 3, 1000)});
        const auto data = page.getDeviceData();
        QCOMPARE(data.keys(), QList<long long>({1, 2}));
        QCOMPARE(data[1].strChannelName, QString("new A(1)"));
        // The new list's 2 × 1000 + 3 × 1000 = 5000 kbps comes in one announcement, not one per
        // group.
        QCOMPARE(seen.recording, QList<double>({0.0, 5000.0})); // the clear's, then one for the new list

        // declined: the old groups stay and the new ones are added after them
        zodiz::DialogRunner::setExecHandler([](QDialog*) { return 0; });
        // Declined, the two groups already listed stay, and the new one is appended as key 3.
        page.setDeviceTypeData({group("more(4)", 1, 10)});
        QCOMPARE(page.getDeviceData().keys(), QList<long long>({1, 2, 3}));
    }

    // The reference rates are read from the table with standards 0 and 1, so the test follows
    // whatever figures the shipped table holds.
    void frameStandardSwitch()
    {
        // Reference figures from the shipped H.264 table.
        BitrateTable table;
        table.setEncoding("H.264");
        table.setFrameStandard(0);
        const int pal1080 = table.lookupBitrate("1080P", 1, 25.0);
        const int palDvrD1 = table.lookupBitrate("D1", 2, 50.0);
        table.setFrameStandard(1);
        const int ntsc1080 = table.lookupBitrate("1080P", 1, 30.0);
        const int ntscDvrD1 = table.lookupBitrate("D1", 2, 60.0);
        QVERIFY2(pal1080 > 0 && palDvrD1 > 0 && ntsc1080 > 0, "the shipped tables must answer");

        DeviceAddPage page;
        page.addDeviceTypeItem(group("recommended(1)", 4, pal1080, 3, "IPC", "25"));
        StructDeviceItem typed = group("typed(2)", 4, 3000.5, 3, "IPC", "25");
        // Marks this bitrate as entered by hand. The switch below keeps 3000.5 while still moving
        // the frame rate.
        typed.bBitrateTyped = true;
        page.addDeviceTypeItem(typed);
        page.addDeviceTypeItem(group("slow(3)", 4, pal1080, 3, "IPC", "12"));
        page.addDeviceTypeItem(group("recorder(4)", 2, palDvrD1, 3, "DVR", "50", "D1"));
        page.addDeviceTypeItem(group("other kind(5)", 1, 700, 3, "NVR", "25"));
        page.addDeviceTypeItem(group("variable(6)", 1, 900, 3, "IPC", ""));
        Announcements seen(page);

        // Under the new standard, 25 becomes 30 and 50 becomes 60, and table-derived bitrates are
        // looked up again. A 12 fps group and a group with no frame rate keep their values.
        page.document()->setStandard(engine::FrameStandard::Ntsc);
        auto data = page.getDeviceData();
        QCOMPARE(data[1].strFrameRate, QString("30"));
        QCOMPARE(data[1].dBitrate, double(ntsc1080));
        QCOMPARE(cardText(page, 0, "m_labelDeviceResolution"), QString("Frame Rate : 30"));
        QCOMPARE(cardText(page, 0, "m_labelDeviceBitRate"), QString("Fixted Rate : %1 kbps").arg(ntsc1080));
        QCOMPARE(data[2].strFrameRate, QString("30"));
        QCOMPARE(data[2].dBitrate, 3000.5);
        QCOMPARE(cardText(page, 1, "m_labelDeviceBitRate"), QString("Bitrate: 3000.5 kbps (typed)"));
        QCOMPARE(cardText(page, 1, "m_labelDeviceResolution"), QString("Frame Rate : 30"));
        QCOMPARE(data[3].strFrameRate, QString("12"));
        QCOMPARE(cardText(page, 2, "m_labelDeviceResolution"), QString("Frame Rate : 12"));
        QCOMPARE(data[4].strFrameRate, QString("60"));
        QCOMPARE(data[4].dBitrate, double(ntscDvrD1));
        // every card shows its group as it is now
        QCOMPARE(data[5].strFrameRate, QString("30"));
        QCOMPARE(cardText(page, 4, "m_labelDeviceResolution"), QString("Frame Rate : 30"));
        QCOMPARE(data[6].strFrameRate, QString());
        // The switch announces totals once for the whole list, not once per changed group.
        QCOMPARE(seen.order, QStringList({"R", "B"}));

        // undone: the rates and the cards are back
        page.document()->undoStack()->undo();
        data = page.getDeviceData();
        QCOMPARE(data[1].strFrameRate, QString("25"));
        QCOMPARE(data[1].dBitrate, double(pal1080));
        QCOMPARE(cardText(page, 0, "m_labelDeviceResolution"), QString("Frame Rate : 25"));
        QCOMPARE(data[2].dBitrate, 3000.5);
        QCOMPARE(data[4].strFrameRate, QString("50"));

        QSignalSpy standard(&page, &DeviceAddPage::SignalFramerateStandard);
        // The slot is invoked by name through the meta-object, so it must stay a slot or
        // invokable. After the undo it reports 0, the index used for the 25 fps reference figures.
        QVERIFY(QMetaObject::invokeMethod(&page, "OnGetFramerateStandard"));
        QCOMPARE(standard.count(), 1);
        QCOMPARE(standard.at(0).at(0).toInt(), 0);
    }

    // The values take one row on a list from 640 wide, two below; the rows
    // follow the width as it changes.
    void rowHeightsFollowTheWidth()
    {
        QWidget host;
        // The page is a child of a shown host so the view gets real geometry; the host owns and
        // deletes it.
        auto* page = new DeviceAddPage(&host);
        page->resize(800, 400);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        page->addDeviceTypeItem(group("A(1)", 1, 100));
        QCOMPARE(rowHeight(*page, 0), 60);
        page->resize(600, 400);
        // A row added while the page is 600 wide gets 84 straight away, and 640 already gives 60,
        // so the one-line width includes 640 itself.
        QCOMPARE(rowHeight(*page, 0), 84);
        page->addDeviceTypeItem(group("B(2)", 1, 100));
        QCOMPARE(rowHeight(*page, 1), 84);
        page->resize(640, 400);
        QCOMPARE(rowHeight(*page, 0), 60);
        QCOMPARE(rowHeight(*page, 1), 60);
    }

    // A group recording its own way has one more line on its card, and its
    // row the room for it, whatever the width; an update that adds or takes
    // the line changes the row.
    void recordingLineMakesTheRowTaller()
    {
        QWidget host;
        auto* page = new DeviceAddPage(&host);
        page->resize(800, 400);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        StructDeviceItem event = group("Event(2)", 1, 100);
        event.recording.mode = engine::RecordingMode::Event;
        page->addDeviceTypeItem(group("Plain(1)", 1, 100));
        page->addDeviceTypeItem(event);
        // The recording line adds this constant on top of the width-based height at both widths.
        const int extra = NM_Velomar::DeviceItemWidget::kRecordingLineHeight;
        QCOMPARE(rowHeight(*page, 0), 60);
        QCOMPARE(rowHeight(*page, 1), 60 + extra);
        page->resize(600, 400);
        QCOMPARE(rowHeight(*page, 0), 84);
        QCOMPARE(rowHeight(*page, 1), 84 + extra);

        QVERIFY(!page->cardFor(0)->hasRecordingLine());
        QVERIFY(page->cardFor(1)->hasRecordingLine());
        auto* line = page->cardFor(1)->findChild<QLabel*>("m_labelRecording");
        QVERIFY(line && !line->isHidden());
        // The test sets only the mode, so the 30 % shown does not come from this test's input.
        QCOMPARE(line->text(), QString("Event 30 %"));

        engine::PlanGroup plain = page->document()->group(0);
        // Setting only the retention days is enough to give the plain group the recording line,
        // and undo takes it away again.
        plain.recording.retentionDays = 90;
        QVERIFY(page->document()->updateGroup(0, plain));
        QCOMPARE(rowHeight(*page, 0), 84 + extra);
        page->document()->undoStack()->undo();
        QCOMPARE(rowHeight(*page, 0), 84);
    }

    // The groups go out first, then the totals; live view takes the
    // sub-stream where a group has one, recording the main stream.
    void groupsAreAnnouncedBeforeTheTotals()
    {
        DeviceAddPage page;
        Announcements seen(page);
        // The groups signal carries the whole list as PlanGroup values, not only the changed
        // group.
        QList<QVector<engine::PlanGroup>> groups;
        QObject::connect(&page, &DeviceAddPage::signalGroupsChanged,
                         [&](const QVector<engine::PlanGroup>& g) {
                             groups << g;
                             seen.order << "G";
                         });
        StructDeviceItem gate = group("Gate(1)", 4, 4096);
        gate.iChannelGroupNumber = 1;
        gate.recording.substreamKbps = 512;
        page.addDeviceTypeItem(gate);
        page.addDeviceTypeItem(group("Yard(2)", 2, 1024, 2));
        // Every add emits groups, recording and bandwidth, in that order.
        QCOMPARE(seen.order, QStringList({"G", "R", "B", "G", "R", "B"}));
        QCOMPARE(groups.last().size(), 2);
        QCOMPARE(groups.last().at(0).name, QString("Gate"));
        QCOMPARE(groups.last().at(0).recording.substreamKbps, 512);
        // Usage 2 from the test helper maps to engine::Usage::Recording.
        QCOMPARE(groups.last().at(1).usage, engine::Usage::Recording);
        // Recording uses the main stream: 4 × 4096 + 2 × 1024 = 18432 kbps.
        QCOMPARE(seen.recording.last(), 4 * 4096.0 + 2 * 1024.0);
        // Yard is recording only, so live view counts only Gate's sub-stream, which comes to
        // exactly 2.0 Mpbs.
        QCOMPARE(seen.bandwidth.last().value, QString("2.0"));   // 4 x 512 kbps
        QCOMPARE(seen.bandwidth.last().unit, QString("Mpbs"));
    }

    // A receiver of the totals may resize the page or add a group while the
    // change that announced is still on the stack; neither may hang, and the
    // last word describes the whole list.
    void reentrantAddAndResize()
    {
        QWidget host;
        auto* page = new DeviceAddPage(&host);
        page->resize(600, 400);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        int calls = 0;
        // The receiver acts only on its first call, so the add it makes cannot trigger itself
        // again. It is tied to page as context, so it is dropped with the page.
        QObject::connect(page, &DeviceAddPage::SignalDeviceChanged, page, [&](double) {
            if (++calls != 1)
                return;
            page->resize(700, 400);
            page->addDeviceTypeItem(group("added from a receiver(2)", 2, 500));
        });
        QList<QString> channelCounts;
        QObject::connect(page, &DeviceAddPage::signalDeviceChangedToBandwith, page,
                         [&](QString& c, QString&, QString&, QString&, QString&) { channelCounts << c; });

        // This add triggers the receiver, which resizes the page and adds a second group while the
        // first add's announcement is still running.
        page->addDeviceTypeItem(group("first(1)", 1, 1000));

        QCOMPARE(page->getDeviceData().keys(), QList<long long>({1, 2}));
        QCOMPARE(page->listView()->model()->rowCount(), 2);
        QCOMPARE(page->width(), 700);
        // At 700 wide, one line is enough again (640 or more), so the row is 60 high.
        QCOMPARE(rowHeight(*page, 0), 60);
        // The last announcement counts 1 + 2 = 3 channels, so it covers both groups.
        QCOMPARE(channelCounts.last(), QString("3"));
    }
};

// Creates the application object the widgets need and runs every test slot. The generated moc file
// is included because Q_OBJECT sits in this source file.
QTEST_MAIN(TestDeviceList)
#include "tst_device_list.moc"
