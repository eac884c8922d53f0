// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A device list on screen that holds more groups than it shows: every row
// is painted from the plan when it comes into view, with the card the group
// would have had all along, and no row keeps a widget of its own.
#include "document/PlanDocument.h"
#include "planning/DeviceItemWidget.h"
#include "planning/DeviceListView.h"
#include "results/DeviceAddPage.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/DialogRunner.h"

#include <QLabel>
#include <QScrollBar>
#include <QtTest>

namespace {

const int kGroups = 120;

StructDeviceItem group(int number, const QString& frameRate = QStringLiteral("25"), double kbps = 2432)
{
    StructDeviceItem g;
    g.strDeviceType = QStringLiteral("IPC");
    g.strChannelName = QStringLiteral("Gate(%1)").arg(number);
    g.strEncodingType = QStringLiteral("H.264");
    g.iChannelCount = 2;
    g.strResolution = QStringLiteral("1080P");
    g.strFrameRate = frameRate;
    g.dBitrate = kbps;
    g.iChannelGroupNumber = number;
    g.iUsage = 3;
    return g;
}

// What the card painted for `row` shows, label by label.
QStringList cardTexts(const DeviceAddPage& page, int row)
{
    const NM_Velomar::DeviceItemWidget* card = page.cardFor(row);
    if (!card)
        return {QStringLiteral("<no card>")};
    QStringList texts;
    for (const char* name : {"m_labelChannelGroupName", "m_labelDeviceCounts", "m_labelDeviceBitRate",
                             "m_labelDeviceResolution", "m_labelEncodeType", "m_labelScenceName"}) {
        auto* label = card->findChild<QLabel*>(QString::fromLatin1(name));
        texts << (label ? label->text() + QLatin1Char('|') + label->toolTip() : QStringLiteral("<no label>"));
    }
    return texts;
}

// The first card's texts with the last group's number.
QStringList firstCardAsLast(const DeviceAddPage& page)
{
    QStringList expected = cardTexts(page, 0);
    expected.first().replace(QLatin1String("Gate(1)"), QStringLiteral("Gate(%1)").arg(kGroups));
    return expected;
}

void scrollToEnd(DeviceAddPage& page)
{
    page.listView()->scrollToBottom();
    QCoreApplication::processEvents();
}

} // namespace

class TestDeviceListLong : public QObject
{
    Q_OBJECT

    // A shown page a few rows high, filled with kGroups groups; the first
    // and the last group are alike but for their number.
    void fill(DeviceAddPage& page, const QString& frameRate = QStringLiteral("25"), double kbps = 2432)
    {
        page.resize(700, 400);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        for (int i = 1; i <= kGroups; ++i)
            page.addDeviceTypeItem(group(i, frameRate, kbps));
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() { KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR)); }
    void cleanupTestCase() { KestraGUIToolkit::SetTargetPath(QString()); }
    void cleanup() { zodiz::DialogRunner::clearHandlers(); }

    void rowsFarFromTheViewShowTheirGroup()
    {
        DeviceAddPage page;
        fill(page);
        QCOMPARE(page.listView()->model()->rowCount(), kGroups);
        QCOMPARE(page.getDeviceData().size(), kGroups);
        QVERIFY(page.listView()->verticalScrollBar()->maximum() > 0);

        scrollToEnd(page);
        const QModelIndex last = page.listView()->model()->index(kGroups - 1, 0);
        QVERIFY(page.listView()->viewport()->rect().intersects(page.listView()->visualRect(last)));
        QCOMPARE(page.cardFor(kGroups - 1)->channelGroupNumber(), kGroups);
        QCOMPARE(cardTexts(page, kGroups - 1), firstCardAsLast(page));

        // Scrolled through, the list still holds its one card widget.
        page.listView()->scrollToTop();
        QCoreApplication::processEvents();
        QCOMPARE(page.listView()->findChildren<NM_Velomar::DeviceItemWidget*>().size(), 1);
    }

    // A frame-standard switch reaches every row, in view or not: the card of
    // the last group reads like the card of the first.
    void frameStandardSwitchReachesEveryRow_data()
    {
        QTest::addColumn<double>("kbps");
        QTest::newRow("recommended PAL rate follows") << 2432.0;
        QTest::newRow("typed fractional rate kept") << 1536.5;
    }
    void frameStandardSwitchReachesEveryRow()
    {
        QFETCH(double, kbps);
        DeviceAddPage page;
        fill(page, QStringLiteral("25"), kbps);
        page.document()->setStandard(engine::FrameStandard::Ntsc);

        scrollToEnd(page);
        QCOMPARE(cardTexts(page, kGroups - 1), firstCardAsLast(page));
        QVERIFY(cardTexts(page, 0).at(3).startsWith(QStringLiteral("Frame Rate : 30")));
        QCOMPARE(page.getDeviceData().value(kGroups).strFrameRate, QStringLiteral("30"));
    }

    void deletingAndClearingRowsOutOfView()
    {
        DeviceAddPage page;
        fill(page);

        page.document()->removeGroups({kGroups - 2});
        QCOMPARE(page.listView()->model()->rowCount(), kGroups - 1);
        scrollToEnd(page);
        // The last group moved up a place and a number.
        QCOMPARE(page.cardFor(kGroups - 2)->channelGroupName(), QStringLiteral("Gate(%1)").arg(kGroups - 1));

        // Rows above the view going away bring rows below it into view.
        page.listView()->scrollToTop();
        QCoreApplication::processEvents();
        QVector<int> top(20);
        std::iota(top.begin(), top.end(), 0);
        page.document()->removeGroups(top);
        QCoreApplication::processEvents();
        const QModelIndex first = page.listView()->model()->index(0, 0);
        QVERIFY(page.listView()->viewport()->rect().contains(page.listView()->visualRect(first).topLeft()));
        QCOMPARE(page.cardFor(0)->channelGroupName(), QStringLiteral("Gate(1)"));
        QCOMPARE(page.listView()->model()->rowCount(), kGroups - 21);

        zodiz::DialogRunner::setExecHandler([](QDialog*) { return 1; });
        page.onClearDeviceItems();
        QCOMPARE(page.listView()->model()->rowCount(), 0);
        QVERIFY(page.getDeviceData().isEmpty());
        QVERIFY(!page.cardFor(0));
        QCoreApplication::processEvents();
        QCOMPARE(page.listView()->verticalScrollBar()->maximum(), 0);
    }
};

QTEST_MAIN(TestDeviceListLong)
#include "tst_device_list_long.moc"
