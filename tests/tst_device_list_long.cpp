// A device list on screen that holds more groups than it shows: rows far
// from the view get their card when they come near it, and that card must
// be the card the group would have had all along.
#include "planning/DeviceItemWidget.h"
#include "results/DeviceAddPage.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/DialogRunner.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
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

// What a card shows, label by label.
QStringList cardTexts(NM_Velomar::DeviceItemWidget* card)
{
    QStringList texts;
    if (!card)
        return {QStringLiteral("<no card>")};
    for (const char* name : {"m_labelChannelGroupName", "m_labelDeviceCounts", "m_labelDeviceBitRate",
                             "m_labelDeviceResolution", "m_labelEncodeType", "m_labelScenceName"}) {
        auto* label = card->findChild<QLabel*>(QString::fromLatin1(name));
        texts << (label ? label->text() + QLatin1Char('|') + label->toolTip() : QStringLiteral("<no label>"));
    }
    return texts;
}

void scrollToEnd(DeviceAddPage& page)
{
    page.listWidget()->scrollToBottom();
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

    void rowsOutOfViewGetTheirCardWhenScrolledTo()
    {
        DeviceAddPage page;
        fill(page);
        QCOMPARE(page.listWidget()->count(), kGroups);
        QCOMPARE(page.getDeviceData().size(), kGroups);
        QVERIFY(page.card(1));
        QVERIFY2(!page.card(kGroups), "a card was built for a row far below the view");

        scrollToEnd(page);
        NM_Velomar::DeviceItemWidget* last = page.card(kGroups);
        QVERIFY(last);
        QCOMPARE(page.listWidget()->itemWidget(page.listWidget()->item(kGroups - 1)), last);
        QCOMPARE(last->key(), kGroups);
        QCOMPARE(last->channelGroupNumber(), kGroups);
        QStringList expected = cardTexts(page.card(1));
        expected.first().replace(QLatin1String("Gate(1)"), QStringLiteral("Gate(%1)").arg(kGroups));
        QCOMPARE(cardTexts(last), expected);
    }

    // A frame-standard switch reaches a card built later the same way as a
    // card on screen: the truncated bitrate, the old tool tips.
    void frameStandardSwitchReachesCardsBuiltLater_data()
    {
        QTest::addColumn<double>("kbps");
        QTest::newRow("recommended PAL rate follows") << 2432.0;
        QTest::newRow("typed fractional rate kept") << 1536.5;
    }
    void frameStandardSwitchReachesCardsBuiltLater()
    {
        QFETCH(double, kbps);
        DeviceAddPage page;
        fill(page, QStringLiteral("25"), kbps);
        QVERIFY(!page.card(kGroups));
        QVERIFY(QMetaObject::invokeMethod(&page, "OnFrametareStandardChanged", Q_ARG(int, 1)));

        scrollToEnd(page);
        QVERIFY(page.card(kGroups));
        QStringList expected = cardTexts(page.card(1));
        expected.first().replace(QLatin1String("Gate(1)"), QStringLiteral("Gate(%1)").arg(kGroups));
        QCOMPARE(cardTexts(page.card(kGroups)), expected);
        QCOMPARE(page.getDeviceData().value(kGroups).strFrameRate, QStringLiteral("30"));
    }

    void deletingAndClearingGroupsWithoutCards()
    {
        DeviceAddPage page;
        fill(page);
        QSignalSpy deleted(&page, &DeviceAddPage::SianalDeviceDelete);

        page.OnDeleteDeviceItem(kGroups - 1, kGroups - 1);
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(deleted.takeFirst().at(0).toInt(), kGroups - 1);
        QCOMPARE(page.listWidget()->count(), kGroups - 1);
        QVERIFY(!page.getDeviceData().contains(kGroups - 1));
        scrollToEnd(page);
        QCOMPARE(page.card(kGroups)->key(), kGroups);

        // Rows above the view going away bring rows below it near the view.
        page.listWidget()->scrollToTop();
        QCoreApplication::processEvents();
        const int near = page.listWidget()->viewport()->height() * 3 / 60 + 2;
        for (long long id = 1; id <= near; ++id)
            page.OnDeleteDeviceItem(id, static_cast<int>(id));
        QCoreApplication::processEvents();
        const long long firstLeft = page.getDeviceData().firstKey();
        QVERIFY(page.card(firstLeft));
        QCOMPARE(page.listWidget()->itemWidget(page.listWidget()->item(0)), page.card(firstLeft));

        zodiz::DialogRunner::setExecHandler([](QDialog*) { return 1; });
        page.onClearDeviceItems();
        QCOMPARE(page.listWidget()->count(), 0);
        QVERIFY(page.getDeviceData().isEmpty());
        QVERIFY(!page.card(kGroups));
        QCOMPARE(deleted.last().at(0).toInt(), 0);
    }
};

QTEST_MAIN(TestDeviceListLong)
#include "tst_device_list_long.moc"
