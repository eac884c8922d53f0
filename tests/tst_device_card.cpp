// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "planning/DeviceItemWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using NM_Velomar::DeviceItemWidget;

// Checks the device card widget from outside. Each test builds a DeviceItemWidget and fills it
// through setItemInfo, setTitle, updateFixedRate, setRecording or adjustLayout. It then reads the
// card's children by object name and compares their texts, tool tips, visibility, sizes and width
// limits, or spies on the delete signal. The anonymous-namespace helpers are the only way the
// tests reach those children, so renaming a child in the card breaks them here. The metatype
// declaration lets engine::GroupRecording serve as a QTest data column.
Q_DECLARE_METATYPE(engine::GroupRecording)

namespace {

// Searches every descendant, not only direct children, for a QLabel with this object name. The
// Q_ASSERT stops a debug run at once when the name is absent, rather than letting it fail later in
// a comparison.
QLabel* label(const DeviceItemWidget& card, const char* name)
{
    auto* l = card.findChild<QLabel*>(QString::fromLatin1(name));
    Q_ASSERT(l);
    return l;
}

// Same recursive lookup for any widget type, used where only visibility, size or width limits are
// read.
QWidget* widget(const DeviceItemWidget& card, const char* name)
{
    auto* w = card.findChild<QWidget*>(QString::fromLatin1(name));
    Q_ASSERT(w);
    return w;
}

// Object names of the widgets a value row holds, in order.
QStringList rowContent(const DeviceItemWidget& card, const char* layoutName)
{
    auto* layout = card.findChild<QHBoxLayout*>(QString::fromLatin1(layoutName));
    Q_ASSERT(layout);
    QStringList names;
    // Spacers and nested layouts have no widget() and are left out, so the list shows which
    // widgets sit in the row and in what order.
    for (int i = 0; i < layout->count(); ++i)
        if (QWidget* w = layout->itemAt(i)->widget())
            names << w->objectName();
    return names;
}

// Index i here matches index i of the texts and toolTips columns. The names mark positions, not
// contents: in the fixed-rate rows m_labelDeviceResolution shows the frame rate and
// m_labelScenceName the encoding.
const QStringList kValueLabels = {"m_labelDeviceCounts", "m_labelDeviceBitRate", "m_labelDeviceResolution",
                                  "m_labelEncodeType", "m_labelScenceName"};

} // namespace

// QTEST_MAIN runs each private slot as one test function; a slot named X_data fills a table, and X
// runs once per row of it.
class TestDeviceCard : public QObject
{
    Q_OBJECT
private slots:
    // The columns are the setItemInfo arguments (count, resolution, frame rate, bitrate, encoding,
    // scene, and whether the rate was typed), followed by the expected text and tool tip of each
    // of the five value labels.
    void valueTexts_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<QString>("frameRate");
        QTest::addColumn<double>("bitrate");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("scene");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QStringList>("texts");     // the five labels in form order
        QTest::addColumn<QStringList>("toolTips");

        // With no scene, the third label carries the frame rate, the fourth the resolution and the
        // fifth the encoding, so each caption sits one place later than the label names suggest.
        const QStringList fixed = {"Counts : 4", "Fixted Rate : 4096 kbps", "Frame Rate : 25", "Resolution : 1080P",
                                   "Encode Type : H.264"};
        // 4096.0 prints as 4096, with no decimal part, and every tool tip equals its text.
        QTest::newRow("fixed rate") << 4 << "1080P" << "25" << 4096.0 << "H.264" << "" << false << fixed << fixed;
        // A rate the user typed is marked so on the card and in its tip,
        // so it is not read as the tables' recommendation.
        QStringList typed = fixed;
        // The whole caption changes, not only a suffix: 'Fixted Rate : ' becomes 'Bitrate: ' with
        // no blank before the colon. The other four labels stay as in the plain fixed row.
        typed[1] = "Bitrate: 3000.5 kbps (typed)";
        QTest::newRow("typed fixed rate") << 4 << "1080P" << "25" << 3000.5 << "H.264" << "" << true << typed << typed;

        const QStringList variable = {"Counts : 8", "Variable Rate : 1536.5 kbps", "Resolution : 720P",
                                      "Encode Type : H.265", "Scene Type : Parking lot"};
        // With a scene the labels line up with their names: rate, resolution, encoding and scene,
        // and no frame rate is shown.
        QStringList variableTips = variable;
        // Only the resolution label lacks a tool tip in this layout; in the fixed rows the same
        // widget holds the frame rate and does have one.
        variableTips[2] = QString();
        QTest::newRow("variable rate, resolution has no tool tip")
            << 8 << "720P" << "" << 1536.5 << "H.265" << "Parking lot" << false << variable << variableTips;
        QStringList typedVariable = variable;
        // A typed variable rate keeps its caption but, like the typed fixed rate, loses the blank
        // before the colon and gains ' (typed)' in both text and tip.
        typedVariable[1] = "Variable Rate: 1536.5 kbps (typed)";
        QStringList typedVariableTips = typedVariable;
        typedVariableTips[2] = QString();
        QTest::newRow("typed variable rate")
            << 8 << "720P" << "" << 1536.5 << "H.265" << "Parking lot" << true << typedVariable << typedVariableTips;

        // Six significant digits: a million or more comes out in exponent form.
        const QStringList big = {"Counts : 1", "Fixted Rate : 1.23457e+06 kbps", "Frame Rate : 30",
                                 "Resolution : 12MP", "Encode Type : H.264"};
        // 1234567 at six significant digits is 1.23457e+06. updateFixedRate, tested below, prints
        // 2500000 whole instead.
        QTest::newRow("exponent notation") << 1 << "12MP" << "30" << 1234567.0 << "H.264" << "" << false << big << big;

        const QStringList odd = {"Counts : -2", "Fixted Rate : 0 kbps", "Frame Rate : ", "Resolution : ",
                                 "Encode Type : "};
        // Nothing is checked or replaced: -2 and 0 show as given, and empty strings leave captions
        // ending in ' : '. Like the fixed rows this row has no scene, and it gets the fixed-rate
        // captions even though the frame rate is empty.
        QTest::newRow("odd values shown unchanged") << -2 << "" << "" << 0.0 << "" << "" << false << odd << odd;
    }

    // Builds one card per row and compares every value label in kValueLabels order. It then checks
    // what setItemInfo leaves alone: the title and remark from the constructor, and the scene
    // label and its separator.
    void valueTexts()
    {
        QFETCH(int, count);
        QFETCH(QString, resolution);
        QFETCH(QString, frameRate);
        QFETCH(double, bitrate);
        QFETCH(QString, encoding);
        QFETCH(QString, scene);
        QFETCH(bool, typed);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, toolTips);

        // The arguments are parent, device type, title and remark. With no parent the card would
        // be a window of its own, but it is never shown here.
        DeviceItemWidget card(nullptr, "IPC", "Gate(1)", "remark");
        // The two 1s are the values signalDeleteClicked later reports, as
        // deleteButtonReportsKeyAndGroup shows; they change no text.
        card.setItemInfo(count, resolution, frameRate, bitrate, 1, 1, encoding, scene, typed);
        for (int i = 0; i < kValueLabels.size(); ++i) {
            const QLabel* l = label(card, qPrintable(kValueLabels.at(i)));
            QCOMPARE(l->text(), texts.at(i));
            QCOMPARE(l->toolTip(), toolTips.at(i));
        }
        QCOMPARE(label(card, "m_labelChannelGroupName")->text(), QString("Gate(1)"));
        // The scene label and the separator before it are not hidden in either layout, even where
        // the fifth label holds the encoding.
        QVERIFY(!widget(card, "m_labelScenceName")->isHidden());
        QVERIFY(!widget(card, "line4")->isHidden());
        QCOMPARE(card.remark(), QString("remark"));
    }

    // The DVR icon is expected for 'DVR' in any letter case and only for it. A trailing blank,
    // other types and the empty string all get the IPC icon.
    void deviceTypeIcon_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<bool>("dvr");
        QTest::newRow("DVR") << "DVR" << true;
        QTest::newRow("dvr") << "dvr" << true;
        QTest::newRow("Dvr") << "Dvr" << true;
        QTest::newRow("IPC") << "IPC" << false;
        QTest::newRow("NVR") << "NVR" << false;
        QTest::newRow("DVR with blank") << "DVR " << false;
        QTest::newRow("empty") << "" << false;
    }

    void deviceTypeIcon()
    {
        QFETCH(QString, deviceType);
        QFETCH(bool, dvr);
        DeviceItemWidget card(nullptr, deviceType, "Cam(2)", QString());
        // For every type in the table, exactly one of the two icons is not hidden.
        QCOMPARE(!widget(card, "m_labelDeviceTypeIconDVR")->isHidden(), dvr);
        QCOMPARE(!widget(card, "m_labelDeviceTypeIconIPC")->isHidden(), !dvr);
        // The two icons keep different fixed sizes, 26 and 28 pixels square, whichever one is
        // shown.
        QCOMPARE(widget(card, "m_labelDeviceTypeIconDVR")->size(), QSize(26, 26));
        QCOMPARE(widget(card, "m_labelDeviceTypeIconIPC")->size(), QSize(28, 28));

        // Refilled for another group, as the list's one card is for every
        // row: nothing of the group before stays.
        DeviceItemWidget reused(nullptr, dvr ? "IPC" : "DVR", "Other(1)", "remark");
        // The card was built with the other icon, a different title and a remark. So each check
        // below sees setTitle replace a value rather than find it already in place, and the empty
        // remark must clear the old one.
        reused.setTitle(deviceType, "Cam(2)", QString());
        QCOMPARE(!widget(reused, "m_labelDeviceTypeIconDVR")->isHidden(), dvr);
        QCOMPARE(!widget(reused, "m_labelDeviceTypeIconIPC")->isHidden(), !dvr);
        QCOMPARE(label(reused, "m_labelChannelGroupName")->text(), QString("Cam(2)"));
        QCOMPARE(reused.deviceType(), deviceType);
        QCOMPARE(reused.remark(), QString());
    }

    // The width picks one of three layouts. Below kOneRowWidth (the switch lies between 639 and
    // 640) there are two rows. From there up to 740 there is one row with narrow 120 columns, and
    // from 741 one row with rate and encoding 200 wide. The last three columns give the nominal
    // widths of rate, encoding and scene.
    void layoutForWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("throughResize");
        QTest::addColumn<QStringList>("firstRow");
        QTest::addColumn<QStringList>("secondRow");
        QTest::addColumn<bool>("line2Shown");
        QTest::addColumn<int>("bitrateWidth");
        QTest::addColumn<int>("encodeWidth");
        QTest::addColumn<int>("sceneWidth");

        const QStringList twoRowsFirst = {"m_labelDeviceCounts", "line1", "m_labelDeviceBitRate", "line2"};
        const QStringList twoRowsSecond = {"m_labelDeviceResolution", "line3", "m_labelEncodeType", "line4",
                                           "m_labelScenceName"};
        const QStringList oneRow = {"m_labelDeviceCounts", "line1", "m_labelDeviceBitRate", "line2",
                                    "m_labelDeviceResolution", "line3", "m_labelEncodeType", "line4",
                                    "m_labelScenceName"};

        // In every band the scene's nominal width is the card width less a constant. That constant
        // is 266 with a 120 encoding column (400, 459, and 640 to 740), 346 with a 200 column in
        // two rows (460 to 639), and 426 when wide.
        QTest::newRow("400: narrow two rows") << 400 << false << twoRowsFirst << twoRowsSecond << false << 200 << 120
                                              << 134;
        // 459 and 460 bracket the point where the two-row encoding column grows from 120 to 200.
        // The change takes 80 from the scene: 193 at 459 and 114 at 460.
        QTest::newRow("459") << 459 << false << twoRowsFirst << twoRowsSecond << false << 200 << 120 << 193;
        QTest::newRow("460") << 460 << false << twoRowsFirst << twoRowsSecond << false << 200 << 200 << 114;
        QTest::newRow("500: two rows") << 500 << false << twoRowsFirst << twoRowsSecond << false << 200 << 200 << 154;
        // Same expectations as the 500 row, but reached through a resize instead of a direct
        // adjustLayout call.
        QTest::newRow("500 by resizing") << 500 << true << twoRowsFirst << twoRowsSecond << false << 200 << 200
                                         << 154;
        QTest::newRow("639") << 639 << false << twoRowsFirst << twoRowsSecond << false << 200 << 200 << 293;
        // At 640 the first row empties and all nine widgets move to the second. line2, which ended
        // the first row and was hidden, now separates rate and resolution and shows.
        QTest::newRow("640: one row") << 640 << false << QStringList() << oneRow << true << 120 << 120 << 374;
        QTest::newRow("700: one row") << 700 << false << QStringList() << oneRow << true << 120 << 120 << 434;
        QTest::newRow("700 by resizing") << 700 << true << QStringList() << oneRow << true << 120 << 120 << 434;
        QTest::newRow("740") << 740 << false << QStringList() << oneRow << true << 120 << 120 << 474;
        // One pixel more than 740 widens rate and encoding to 200 each, so the scene drops from
        // 474 to 315.
        QTest::newRow("741: wide") << 741 << false << QStringList() << oneRow << true << 200 << 200 << 315;
        // 100 - 266 would be -166, so the scene's width is held at 0.
        QTest::newRow("100: no negative width") << 100 << false << twoRowsFirst << twoRowsSecond << false << 200
                                                << 120 << 0;
    }

    // Places a card in a parent at the row's width, either by calling adjustLayout or by resizing
    // the shown card. It then checks row membership, separator visibility and each value's width
    // limits.
    void layoutForWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, throughResize);
        QFETCH(QStringList, firstRow);
        QFETCH(QStringList, secondRow);
        QFETCH(bool, line2Shown);
        QFETCH(int, bitrateWidth);
        QFETCH(int, encodeWidth);
        QFETCH(int, sceneWidth);

        // A child, as in the list: a window would be held at its layout's minimum width.
        QWidget host;
        host.resize(1000, 200);
        // The host owns the card and deletes it when the host goes out of scope.
        auto* owned = new DeviceItemWidget(&host, "IPC", "Gate(1)", QString());
        DeviceItemWidget& card = *owned;
        // Fixed-rate values with no scene. 4096 makes the rate text 'Fixted Rate : 4096 kbps',
        // which the check at the end relies on.
        card.setItemInfo(4, "1080P", "25", 4096, 1, 1, "H.264", QString());
        // Start from the other arrangement so that every widget has to move.
        card.adjustLayout(width < DeviceItemWidget::kOneRowWidth ? 900 : 300);
        // The resize path shows the host and waits for it to be exposed before resizing, so the
        // layout must come from the card's own handling of the resize. The width check then makes
        // sure no size limit changed the width that was asked for.
        if (throughResize) {
            host.show();
            QVERIFY(QTest::qWaitForWindowExposed(&host));
            card.resize(width, 84);
            QCOMPARE(card.width(), width);
        } else {
            card.adjustLayout(width);
        }

        // An empty expected first row means m_hlayout2 holds no widgets at all in the one-row
        // layouts.
        QCOMPARE(rowContent(card, "m_hlayout2"), firstRow);
        QCOMPARE(rowContent(card, "m_hlayout3"), secondRow);
        // line1 separates counts and rate in every layout, while line2 shows only in the one-row
        // layouts.
        QVERIFY(!widget(card, "line1")->isHidden());
        QCOMPARE(!widget(card, "line2")->isHidden(), line2Shown);
        // A value wider than its column takes the room it needs, the last
        // value of its row (the scene, whose tooltip has it whole) giving
        // it up; the source texts here are longer than some columns.
        const bool oneRow = width >= DeviceItemWidget::kOneRowWidth;
        // Total excess of the values sharing the scene's row over their nominal columns; the
        // scene's expected width is reduced by exactly this amount.
        int grown = 0;
        // Returns the width a value label needs: its text's advance in the label's own font, plus
        // left and right contents margins, plus twice the label margin, but never less than the
        // nominal column. Only values in the scene's row add their excess to grown.
        const auto column = [&](const char* name, int nominal, bool lastRow) {
            auto* label = qobject_cast<QLabel*>(widget(card, name));
            const QMargins margins = label->contentsMargins();
            const int text = label->fontMetrics().horizontalAdvance(label->text()) + margins.left() + margins.right()
                + 2 * label->margin();
            const int needed = qMax(nominal, text);
            if (lastRow)
                grown += needed - nominal;
            return needed;
        };
        // Counts and rate share the scene's row only in the one-row layouts; resolution and
        // encoding always do.
        const int counts = column("m_labelDeviceCounts", 120, oneRow);
        const int bitrate = column("m_labelDeviceBitRate", bitrateWidth, oneRow);
        const int resolution = column("m_labelDeviceResolution", 120, true);
        const int encode = column("m_labelEncodeType", encodeWidth, true);
        // Example: at 700, if the rate text needed 160 against its 120 column and the others fit,
        // grown is 40 and the scene expects 434 - 40 = 394. qMax keeps the result at 0 when the
        // excess is larger than the nominal width, as in the 100 row.
        const int scene = qMax(0, sceneWidth - grown);
        QCOMPARE(widget(card, "m_labelDeviceBitRate")->maximumWidth(), bitrate);
        QCOMPARE(widget(card, "m_labelEncodeType")->maximumWidth(), encode);
        // Minimum and maximum are both expected to equal the computed width, so the scene has
        // exactly one width.
        QCOMPARE(widget(card, "m_labelScenceName")->maximumWidth(), scene);
        QCOMPARE(widget(card, "m_labelScenceName")->minimumWidth(), scene);
        QCOMPARE(widget(card, "m_labelDeviceCounts")->maximumWidth(), counts);
        QCOMPARE(widget(card, "m_labelDeviceResolution")->maximumWidth(), resolution);
        // Guards the test itself: between 640 and 740 the rate text must outgrow its 120 column,
        // or the growth path above would go unchecked.
        if (oneRow && width <= 740)
            QVERIFY2(bitrate > bitrateWidth, "the source text of the rate is wider than the narrow one-row column");
    }

    // updateFixedRate prints the rate as a whole number cut toward zero, never rounded and never
    // in exponent form. So 4095.9 gives 4095, -1.5 gives -1 and 2500000.7 gives 2500000.
    void frameStandardUpdate_data()
    {
        QTest::addColumn<double>("bitrate");
        QTest::addColumn<QString>("shown");
        QTest::newRow("cut, not rounded") << 4095.9 << "Fixted Rate : 4095 kbps";
        QTest::newRow("whole") << 4096.0 << "Fixted Rate : 4096 kbps";
        QTest::newRow("toward zero") << -1.5 << "Fixted Rate : -1 kbps";
        QTest::newRow("no exponent form") << 2500000.7 << "Fixted Rate : 2500000 kbps";
    }

    // Fills the card at 25 fps and 4096 kbps, then updates frame rate and rate. The texts must
    // change while the tool tips keep the values the card was filled with.
    void frameStandardUpdate()
    {
        QFETCH(double, bitrate);
        QFETCH(QString, shown);
        DeviceItemWidget card(nullptr, "IPC", "Gate(1)", QString());
        card.setItemInfo(4, "1080P", "25", 4096, 1, 1, "H.264", QString());
        // The new frame rate 30 lands in the third label, as the fixed-rate layout places it
        // there.
        card.updateFixedRate("30", bitrate);
        QCOMPARE(label(card, "m_labelDeviceBitRate")->text(), shown);
        QCOMPARE(label(card, "m_labelDeviceResolution")->text(), QString("Frame Rate : 30"));
        // the tool tips still describe the values the card was filled with
        QCOMPARE(label(card, "m_labelDeviceBitRate")->toolTip(), QString("Fixted Rate : 4096 kbps"));
        QCOMPARE(label(card, "m_labelDeviceResolution")->toolTip(), QString("Frame Rate : 25"));
    }

    // The recording line names only what differs from recording
    // continuously on the calculator's hours and period.
    void recordingLine_data()
    {
        // Each row is a GroupRecording and its expected recording line. The rows change one field
        // at a time from the defaults, and the last row sets four at once.
        QTest::addColumn<engine::GroupRecording>("recording");
        QTest::addColumn<QString>("line");   // empty: no line at all

        const engine::GroupRecording defaults;
        QTest::newRow("defaults: no line") << defaults << "";
        engine::GroupRecording continuousShare = defaults;
        // A share changed while the mode is still continuous produces no line; the share is named
        // only together with event mode.
        continuousShare.eventSharePercent = 60;
        QTest::newRow("a share without event mode: no line") << continuousShare << "";

        engine::GroupRecording r = defaults;
        r.mode = engine::RecordingMode::Event;
        // Event mode alone shows the default share, 30 %.
        QTest::newRow("event, default share") << r << "Event 30 %";
        r.eventSharePercent = 100;
        QTest::newRow("event at 100 %") << r << "Event 100 %";

        r = defaults;
        // A line appears for 0 hours, so 0 is not the value that means following the calculator's
        // hours.
        r.hoursPerDay = 0;
        QTest::newRow("0 hours is a setting") << r << "0 h/day";
        r.hoursPerDay = 12;
        QTest::newRow("hours") << r << "12 h/day";

        r = defaults;
        r.retentionDays = 1;
        // One day is singular; any other count is plural.
        QTest::newRow("one day") << r << "1 day";
        r.retentionDays = 3650;
        QTest::newRow("days") << r << "3650 days";

        r = defaults;
        r.substreamKbps = 512;
        QTest::newRow("sub-stream") << r << "sub-stream 512 kbps";

        r.mode = engine::RecordingMode::Event;
        r.hoursPerDay = 12;
        r.retentionDays = 14;
        // Parts are joined by a blank, a middle dot (U+00B7) and a blank, in the order mode,
        // hours, days, sub-stream. Here the sub-stream was set first and still comes last.
        QTest::newRow("all of them, in order") << r << "Event 30 % \u00b7 12 h/day \u00b7 14 days \u00b7 sub-stream 512 kbps";
    }

    // Sets the row's recording on a filled card and checks the line's visibility, text, tool tip
    // and hasRecordingLine. It then sets the defaults again and checks that the line goes.
    void recordingLine()
    {
        QFETCH(engine::GroupRecording, recording);
        QFETCH(QString, line);

        DeviceItemWidget card(nullptr, "IPC", "Gate(1)", QString());
        card.setItemInfo(4, "1080P", "25", 4096, 1, 1, "H.264", QString());
        card.setRecording(recording);
        QLabel* recordingLabel = label(card, "m_labelRecording");
        // Uses isVisibleTo the card rather than isVisible, because the card itself is never shown.
        QCOMPARE(recordingLabel->isVisibleTo(&card), !line.isEmpty());
        QCOMPARE(card.hasRecordingLine(), !line.isEmpty());
        QCOMPARE(recordingLabel->text(), line);
        // The tool tip repeats the whole line.
        QCOMPARE(recordingLabel->toolTip(), line);

        // Back to the defaults, the line goes again.
        card.setRecording(engine::GroupRecording());
        QVERIFY(!recordingLabel->isVisibleTo(&card));
        QVERIFY(!card.hasRecordingLine());
    }

    // Clicks the delete button and expects one signal carrying the fifth and sixth setItemInfo
    // arguments, 7 and 3, the first as a 64-bit integer.
    void deleteButtonReportsKeyAndGroup()
    {
        DeviceItemWidget card(nullptr, "DVR", "Yard(3)", QString());
        card.setItemInfo(2, "D1", "25", 1024, 7, 3, "H.264", QString());
        // The card is shown and exposed so the click reaches the button as it would on screen.
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        QSignalSpy spy(&card, &DeviceItemWidget::signalDeleteClicked);
        auto* button = card.findChild<QToolButton*>("m_btnDelete");
        QVERIFY(button);
        // 24 by 24 with an empty text.
        QCOMPARE(button->size(), QSize(24, 24));
        QVERIFY(button->text().isEmpty());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toLongLong(), 7LL);
        QCOMPARE(spy.at(0).at(1).toInt(), 3);
        // The card stays shown after the click; it only reports the request.
        QVERIFY(card.isVisible()); // the list does the deleting, not the card
    }
};

// Supplies main(), which creates the application object widgets need and runs every test slot. The
// moc include builds the Q_OBJECT code for a class declared in this .cpp file.
QTEST_MAIN(TestDeviceCard)
#include "tst_device_card.moc"
