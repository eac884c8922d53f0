// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/CalculatorDriver.h"
#include "report/CalculatorText.h"
#include "results/BandWidthPage.h"
#include "results/DataCalculatorPage.h"
#include "results/StorageSystemPage.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/LineEditInterger.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTextDocument>
#include <QUndoStack>
#include <QtTest>

using Period = DataCalculatorPage::Period;
// Tests the data calculator page together with the engine's figures and the report texts. Each
// case builds a plan of groups and calculator inputs, has the engine compute its figures, and
// checks both the report's words and what the page's labels show. Some cases drive the page alone
// through showPlan and watch its signals with QSignalSpy. Others wrap it in
// CalculatorOverDocument, so edits become changes of a plan with an undo history and the
// recomputed figures come back to the page. The metatype declarations let Period, GroupRecording
// and CalculatorInputs travel in data-driven columns and in spied signal arguments.
Q_DECLARE_METATYPE(DataCalculatorPage::Period)
Q_DECLARE_METATYPE(engine::GroupRecording)
Q_DECLARE_METATYPE(engine::CalculatorInputs)

namespace {

// Style sheet the tests expect, verbatim, on the tab button in front; kPlain below is what every
// other tab button carries.
const QString kChosen = QStringLiteral("border-bottom: 2px solid red; color:#666666;");
const QString kPlain = QStringLiteral("border-bottom: 1px solid #DADADA; color:#BABABA;");

// One group named "Gate" of `count` channels at `kbps` each. The defaults of one channel used for
// both recording and live view make the group's stored total equal `kbps`, which planOf and most
// rows rely on.
engine::PlanGroup planGroup(double kbps, int count = 1, engine::Usage usage = engine::Usage::Both)
{
    engine::PlanGroup g;
    g.name = QStringLiteral("Gate");
    g.count = count;
    g.bitrateKbps = kbps;
    g.usage = usage;
    return g;
}

// A plan of one group of `totalKbps`, recording and watched, on `inputs`.
engine::Plan planOf(double totalKbps, const engine::CalculatorInputs& inputs = engine::CalculatorInputs())
{
    engine::Plan plan;
    plan.groups << planGroup(totalKbps);
    plan.calculator = inputs;
    return plan;
}

// Finds a widget by object name anywhere under `page`. Q_ASSERT stops a debug build when no child
// carries the name, so a renamed widget fails at the lookup rather than at a later dereference.
template <typename T>
T* child(QWidget& page, const char* name)
{
    T* w = page.findChild<T*>(QString::fromLatin1(name));
    Q_ASSERT(w);
    return w;
}

// Everything the named widgets of a page show, by name: what a user could
// tell apart.
QStringList shownState(const QWidget& page)
{
    QStringList state;
    // Each widget gives one line: its hidden flag and style sheet, then its text, checked state,
    // slider value or current index, as its type allows.
    for (const QWidget* w : page.findChildren<QWidget*>()) {
        QString v = QStringLiteral("hidden=%1 style=%2").arg(w->isHidden()).arg(w->styleSheet());
        if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
            v += QStringLiteral(" text=") + spin->text();
        else if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            v += QStringLiteral(" text=") + edit->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            v += QStringLiteral(" text=%1 checked=%2").arg(button->text()).arg(button->isChecked());
        if (const auto* label = qobject_cast<const QLabel*>(w))
            v += QStringLiteral(" text=") + label->text();
        if (const auto* slider = qobject_cast<const QAbstractSlider*>(w))
            v += QStringLiteral(" value=%1").arg(slider->value());
        if (const auto* combo = qobject_cast<const QComboBox*>(w))
            v += QStringLiteral(" index=%1").arg(combo->currentIndex());
        if (const auto* stack = qobject_cast<const QStackedWidget*>(w))
            v += QStringLiteral(" index=%1").arg(stack->currentIndex());
        // Unnamed widgets are keyed by class name, so several lines may start alike; their values
        // still tell them apart where the widgets differ.
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                        : w->objectName();
        state.append(name + QStringLiteral(": ") + v);
    }
    // Sorting makes the list independent of creation order, so two pages built at different
    // moments compare equal when they look the same.
    state.sort();
    return state;
}

QString plainText(const QLabel* label)
{
    // A label may hold rich text; loading it as HTML drops the markup, and simplified() folds line
    // breaks and runs of spaces, so only the words are compared.
    QTextDocument doc;
    doc.setHtml(label->text());
    return doc.toPlainText().simplified();
}

// What the time display shows: days, weeks, months.
QStringList shownTime(QWidget& page)
{
    // Day, week and month, in the order of the "shown" column of recordingTime_data.
    return {plainText(child<QLabel>(page, "m_labelByDay")), plainText(child<QLabel>(page, "m_labelByWeek")),
            plainText(child<QLabel>(page, "m_labelByMonth"))};
}

// What the disk display shows: "319GB".
QString shownSize(QWidget& page)
{
    // Spaces are removed too, so the result does not depend on how the label separates the number
    // from the unit.
    return plainText(child<QLabel>(page, "m_labelDisplaySize")).remove(QLatin1Char(' '));
}

} // namespace

class TestCalculator : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Points the toolkit at the compile-time build directory before any page is built.
        KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
    }
    void cleanupTestCase()
    {
        // Clears the target path once every slot has run.
        KestraGUIToolkit::SetTargetPath(QString());
    }

    // The time tab's texts for the engine's figures of a plan, in the
    // report's words and on the display.
    void recordingTime_data()
    {
        // Inputs first: disk size, its unit, hours recorded per day and total kbps; then the
        // expected disk text, the report's three texts and the three numbers on the display.
        QTest::addColumn<int>("disk");
        QTest::addColumn<bool>("terabytes");
        QTest::addColumn<int>("hours");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("diskSpace");
        QTest::addColumn<QStringList>("texts");  // by day, week, month
        QTest::addColumn<QStringList>("shown");  // what the display gets

        // Shared by every row whose time falls outside what is shown: under a day, over 3650 days,
        // or nothing recorded at all.
        const QStringList zeroTexts = {"0 day(s)", "0 week(s)", "0 month(s)"};
        const QStringList zeros = {"0", "0", "0"};

        // 2112.9 h / 24 = 88.04 days; weeks and months from the fractional days
        QTest::newRow("4 TB, 4096 kbps, 24 h") << 4 << true << 24 << 4096.0 << "4 TB"
                                               << QStringList{"88 day(s)", "12 week(s)", "2 month(s)"}
                                               << QStringList{"88", "12", "2"};
        // 4000 GB gives the same 88 days as 4 TB, so a terabyte counts as 1000 GB here.
        QTest::newRow("gigabytes") << 4000 << false << 24 << 4096.0 << "4000 GB"
                                   << QStringList{"88 day(s)", "12 week(s)", "2 month(s)"}
                                   << QStringList{"88", "12", "2"};
        // Half the hours a day stretch the same 2112.9 hours over twice the days: 176 days, 25
        // weeks, 5 months. The expected months fit whole 30-day spans throughout: 88 days give 2,
        // 176 give 5, 3650 give 121.
        QTest::newRow("12 h doubles the days") << 4 << true << 12 << 4096.0 << "4 TB"
                                               << QStringList{"176 day(s)", "25 week(s)", "5 month(s)"}
                                               << QStringList{"176", "25", "5"};
        // Under a week (and a month) the whole periods count down to none:
        // said as less than one, not as 0 weeks. Under a day nothing whole
        // is kept at all.
        QTest::newRow("5 days") << 4 << true << 24 << 72000.0 << "4 TB"
                                << QStringList{"5 day(s)", "less than a week", "less than a month"}
                                << QStringList{"5", "<1", "<1"};
        // 16384 kbps is four times 4096, so 2112.9 / 4 ≈ 528.2 hours: 22 days, three whole weeks,
        // no whole month.
        QTest::newRow("3 weeks") << 4 << true << 24 << 16384.0 << "4 TB"
                                 << QStringList{"22 day(s)", "3 week(s)", "less than a month"}
                                 << QStringList{"22", "3", "<1"};
        // 400000 kbps lasts 2112.9 × 4096 / 400000 ≈ 21.6 hours, less than a day, so all three
        // figures are 0.
        QTest::newRow("under a day") << 4 << true << 24 << 400000.0 << "4 TB" << zeroTexts << zeros;
        // 50000 GB at 1234.7 kbps lands on exactly 3650 days, the largest count still shown; 3650
        // / 7 gives 521 weeks.
        QTest::newRow("3650 days shown") << 50000 << false << 24 << 1234.7 << "50000 GB"
                                         << QStringList{"3650 day(s)", "521 week(s)", "121 month(s)"}
                                         << QStringList{"3650", "521", "121"};
        // The slightly lower rate stretches the time to 3651 days, past that limit, and every text
        // and number falls back to 0.
        QTest::newRow("3651 days is out of range") << 50000 << false << 24 << 1234.6 << "50000 GB" << zeroTexts
                                                   << zeros;
        // 2e-6 kbps on 50000 TB gives a day count far beyond 3650; the row checks that it still
        // ends as zeros, not as some wrapped or huge number.
        QTest::newRow("tiny total, no overflow") << 50000 << true << 24 << 2e-6 << "50000 TB" << zeroTexts << zeros;
        // No hours recorded a day means nothing is used up; the time is given as 0 rather than
        // endless.
        QTest::newRow("0 hours a day") << 4 << true << 0 << 4096.0 << "4 TB" << zeroTexts << zeros;
        QTest::newRow("zero total") << 4 << true << 24 << 0.0 << "4 TB" << zeroTexts << zeros;
        QTest::newRow("near-zero total") << 4 << true << 24 << 1e-7 << "4 TB" << zeroTexts << zeros;
        // An empty disk still yields the text "0 TB", and the time is 0.
        QTest::newRow("no disk") << 0 << true << 24 << 4096.0 << "0 TB" << zeroTexts << zeros;
    }

    void recordingTime()
    {
        QFETCH(int, disk);
        QFETCH(bool, terabytes);
        QFETCH(int, hours);
        QFETCH(double, total);
        QFETCH(QString, diskSpace);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, shown);

        // Only the recording-time inputs are set; the archive fields keep their defaults.
        engine::CalculatorInputs in;
        in.diskSize = disk;
        in.diskUnit = terabytes ? engine::DiskUnit::TB : engine::DiskUnit::GB;
        in.timeHoursPerDay = hours;
        const engine::Plan plan = planOf(total, in);
        // Report texts and page are fed from the same figures, so a mismatch points at the wording
        // or the display, not at the engine.
        const engine::PlanFigures figures = engine::computeFigures(plan);
        const CalculatorText::RecordingTimeTexts t = CalculatorText::recordingTime(figures.time);
        QCOMPARE(CalculatorText::diskSpace(in), diskSpace);
        QCOMPARE(QStringList({t.byDay, t.byWeek, t.byMonth}), texts);

        // A fresh page per row; ensureUi builds the tabs before showPlan so the labels exist to be
        // read.
        DataCalculatorPage page;
        page.ensureUi();
        page.showPlan(plan, figures);
        QCOMPARE(shownTime(page), shown);
    }

    void requiredDisk_data()
    {
        // Archive count, its unit, archive hours a day and total kbps; then the expected period
        // text, the report's disk text and what the disk label shows.
        QTest::addColumn<int>("periods");
        QTest::addColumn<Period>("period");
        QTest::addColumn<int>("hours");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("saveTime");
        QTest::addColumn<QString>("required");
        QTest::addColumn<QString>("shown");

        // 7 x 24 h at 1024 kbps needs 79.5 GB
        QTest::newRow("1 week at 1024 kbps") << 1 << Period::Week << 24 << 1024.0 << "1 week(s)" << "80 GB" << "80GB";
        // Seven days and one week need the same disk.
        QTest::newRow("7 days the same") << 7 << Period::Day << 24 << 1024.0 << "7 day(s)" << "80 GB" << "80GB";
        // One month at 1024 kbps: 79.5 / 7 × 30 ≈ 340.7 GB, rounded up to 341 GB.
        QTest::newRow("months") << 1 << Period::Month << 24 << 1024.0 << "1 month(s)" << "341 GB" << "341GB";
        // 24 h: 90150 kbps needs 999.99 GB, 90152 kbps 1000.009 GB
        QTest::newRow("1000 GB stays in GB") << 1 << Period::Day << 24 << 90150.0 << "1 day(s)" << "1000 GB"
                                             << "1000GB";
        // 1000.009 GB is just over 1000 GB, so the figure switches to terabytes and rounds up:
        // 1.000009 TB becomes 2 TB.
        QTest::newRow("1001 GB is shown as 2 TB") << 1 << Period::Day << 24 << 90152.0 << "1 day(s)" << "2 TB"
                                                  << "2TB";
        // Ten such days need about 10000.09 GB, 10.00009 TB, rounded up to 11 TB.
        QTest::newRow("whole terabytes rounded up") << 10 << Period::Day << 24 << 90152.0 << "10 day(s)" << "11 TB"
                                                    << "11TB";
        // 365 months at 1e6 kbps needs far more than 50000 TB, and the figure is given as 0 GB
        // instead of a size.
        QTest::newRow("beyond 50000 TB") << 365 << Period::Month << 24 << 1e6 << "365 month(s)" << "0 GB" << "0GB";
        // 1e15 kbps pushes the product far past any integer range and must land on the same 0 GB.
        QTest::newRow("huge total, no overflow") << 365 << Period::Month << 24 << 1e15 << "365 month(s)" << "0 GB"
                                                 << "0GB";
        QTest::newRow("zero total") << 1 << Period::Week << 24 << 0.0 << "1 week(s)" << "0 GB" << "0GB";
        // Zero archive hours a day store nothing, whatever the rate.
        QTest::newRow("0 hours") << 3 << Period::Week << 0 << 4096.0 << "3 week(s)" << "0 GB" << "0GB";
    }

    void requiredDisk()
    {
        QFETCH(int, periods);
        QFETCH(Period, period);
        QFETCH(int, hours);
        QFETCH(double, total);
        QFETCH(QString, saveTime);
        QFETCH(QString, required);
        QFETCH(QString, shown);

        engine::CalculatorInputs in;
        // Only the archive inputs are set; the disk size and recording hours stay at their
        // defaults.
        in.archivePeriods = periods;
        in.archiveUnit = period;
        in.archiveHoursPerDay = hours;
        const engine::Plan plan = planOf(total, in);
        const engine::PlanFigures figures = engine::computeFigures(plan);
        // archivePeriod formats the count and unit alone, apart from any figures.
        QCOMPARE(CalculatorText::archivePeriod(periods, period), saveTime);
        QCOMPARE(CalculatorText::requiredDisk(figures.disk).text, required);

        DataCalculatorPage page;
        page.ensureUi();
        page.showPlan(plan, figures);
        QCOMPARE(shownSize(page), shown);
    }

    // Checks the page as ensureUi builds it: its width, tab buttons wide enough for their
    // captions, the bandwidth tab (index 2 of 5) in front, and the defaults, limits and validators
    // of the calculator fields.
    void formAndInitialValues()
    {
        DataCalculatorPage page;
        page.ensureUi();
        // At least the column it always had, and as wide as the five tab
        // captions need, whole.
        QVERIFY(page.width() >= 300);
        page.show();
        // Processing events lets the layout settle, so the buttons have their real widths before
        // they are measured against sizeHint.
        QCoreApplication::processEvents();
        for (const char* name : {"calTimeBtn", "calDiskBtn", "calBandWithBtn", "calStorageBtn", "calCompareBtn"}) {
            QPushButton* tab = child<QPushButton>(page, name);
            QVERIFY2(tab->width() >= tab->sizeHint().width(), name);
        }
        QCOMPARE(page.currentIndex(), 2);
        QCOMPARE(child<QStackedWidget>(page, "m_tabWidgetSections")->count(), 5);
        QCOMPARE(child<QPushButton>(page, "calBandWithBtn")->styleSheet(), kChosen);
        QCOMPARE(child<QPushButton>(page, "calTimeBtn")->styleSheet(), kPlain);
        QCOMPARE(child<QPushButton>(page, "calDiskBtn")->styleSheet(), kPlain);
        // The tool tip names the Alt+1 shortcut of the first tab.
        QCOMPARE(child<QPushButton>(page, "calTimeBtn")->toolTip(), QString("CalTime (Alt+1)"));

        auto* disk = child<QLineEdit>(page, "m_lineEditGT");
        QCOMPARE(disk->text(), QString("4"));
        QCOMPARE(disk->maxLength(), 5);
        QVERIFY(child<QRadioButton>(page, "m_radioBtnTB")->isChecked());
        QVERIFY(!child<QRadioButton>(page, "m_radioBtnGB")->isChecked());
        QCOMPARE(child<QLineEdit>(page, "m_lineEditSaveTime")->text(), QString("1"));
        QVERIFY(child<QRadioButton>(page, "m_radioBtnWeek")->isChecked());
        // Both hour sliders, for recording time and for archiving, start at 24, stop at 24 and
        // page by 2.
        for (const char* name : {"m_horizontalSliderTime", "m_hSliderDailyTime"}) {
            auto* slider = child<QSlider>(page, name);
            QCOMPARE(slider->value(), 24);
            QCOMPARE(slider->maximum(), 24);
            QCOMPARE(slider->pageStep(), 2);
            QCOMPARE(slider->orientation(), Qt::Horizontal);
        }
        // The typed counterparts of the two sliders, read through value(), minimum() and
        // maximum(), span 0 to 24 and also start at 24.
        for (const char* name : {"m_spinBoxTime", "m_spinBoxDailyTime"}) {
            auto* spin = child<zodiz::LineEditInterger>(page, name);
            QCOMPARE(spin->value(), 24);
            QCOMPARE(spin->minimum(), 0);
            QCOMPARE(spin->maximum(), 24);
        }

        // The validators are called directly: the disk field accepts up to 50000 and rejects
        // 50001, and the archive field rejects 366. pos is only the cursor argument validate()
        // needs.
        int pos = 0;
        QString text = "50001";
        QCOMPARE(disk->validator()->validate(text, pos), QValidator::Invalid);
        text = "50000";
        QCOMPARE(disk->validator()->validate(text, pos), QValidator::Acceptable);
        text = "366";
        QCOMPARE(child<QLineEdit>(page, "m_lineEditSaveTime")->validator()->validate(text, pos),
                 QValidator::Invalid);

        // The fields show a plan's defaults until a plan is shown.
        QVERIFY(page.inputs() == engine::CalculatorInputs());
    }

    // Every edit is announced as the whole new set of inputs with the field
    // it came from; the page itself computes nothing, and showing a plan
    // announces nothing.
    void editsAreAnnouncedWhole()
    {
        DataCalculatorPage page;
        page.ensureUi();
        // A plan is shown before the spies exist, so they record only what the edits cause.
        page.showPlan(planOf(4096), engine::computeFigures(planOf(4096)));
        QSignalSpy edits(&page, &DataCalculatorPage::calculatorEdited);
        QSignalSpy time(&page, &DataCalculatorPage::setTime);
        QSignalSpy size(&page, &DataCalculatorPage::setDiskSize);

        // Starts at the defaults and gathers every edit in turn, because each signal carries the
        // whole set of inputs, not just the changed field.
        engine::CalculatorInputs expected;
        // Gives the inputs of the last calculatorEdited only when its second argument names
        // `field`; otherwise it gives a default set, which fails the comparison once `expected`
        // has moved off the defaults.
        auto lastEdit = [&edits](int field) {
            if (edits.isEmpty() || edits.last().at(1).toInt() != field)
                return engine::CalculatorInputs{};
            return edits.last().at(0).value<engine::CalculatorInputs>();
        };

        // An edit of a tab's field brings its tab to the front.
        child<QLineEdit>(page, "m_lineEditGT")->setText("12");
        expected.diskSize = 12;
        expected.tab = engine::CalculatorTab::RecordingTime;
        QCOMPARE(page.currentIndex(), 0);
        QVERIFY(lastEdit(DataCalculatorPage::DiskSizeField) == expected);
        // Checking GB also unchecks TB, yet the unit change arrives once, tagged ChoiceField.
        child<QRadioButton>(page, "m_radioBtnGB")->setChecked(true);
        expected.diskUnit = engine::DiskUnit::GB;
        QVERIFY(lastEdit(DataCalculatorPage::ChoiceField) == expected);
        // The slider and the spin box move together; either is one edit.
        child<QSlider>(page, "m_horizontalSliderTime")->setValue(10);
        QCOMPARE(child<zodiz::LineEditInterger>(page, "m_spinBoxTime")->value(), 10);
        expected.timeHoursPerDay = 10;
        QVERIFY(lastEdit(DataCalculatorPage::TimeHoursField) == expected);
        child<zodiz::LineEditInterger>(page, "m_spinBoxTime")->setValue(5);
        QCOMPARE(child<QSlider>(page, "m_horizontalSliderTime")->value(), 5);
        expected.timeHoursPerDay = 5;
        QVERIFY(lastEdit(DataCalculatorPage::TimeHoursField) == expected);
        child<QLineEdit>(page, "m_lineEditSaveTime")->setText("30");
        expected.archivePeriods = 30;
        expected.tab = engine::CalculatorTab::DiskSpace;
        QVERIFY(lastEdit(DataCalculatorPage::ArchivePeriodsField) == expected);
        child<QRadioButton>(page, "m_radioBtnDay")->setChecked(true);
        expected.archiveUnit = Period::Day;
        QVERIFY(lastEdit(DataCalculatorPage::ChoiceField) == expected);
        child<QSlider>(page, "m_hSliderDailyTime")->setValue(8);
        QCOMPARE(child<zodiz::LineEditInterger>(page, "m_spinBoxDailyTime")->value(), 8);
        expected.archiveHoursPerDay = 8;
        QVERIFY(lastEdit(DataCalculatorPage::ArchiveHoursField) == expected);
        // Seven changes, seven edits: disk text, unit, slider, spin box, periods, period unit and
        // archive slider. Linked slider and spin box never announce twice.
        QCOMPARE(edits.size(), 7);
        QVERIFY(page.inputs() == expected);
        // Nobody took the edits: the figures shown stay the plan's.
        QCOMPARE(time.size() + size.size(), 0);
        // The last edit came from the disk-space tab, so index 1 is in front.
        QCOMPARE(page.currentIndex(), 1);

        // Showing a plan puts its inputs into the fields, quietly.
        page.showPlan(planOf(4096), engine::computeFigures(planOf(4096)));
        // Still seven: showPlan rewrites every field without a new announcement.
        QCOMPARE(edits.size(), 7);
        QCOMPARE(child<QLineEdit>(page, "m_lineEditGT")->text(), QString("4"));
        QVERIFY(child<QRadioButton>(page, "m_radioBtnWeek")->isChecked());
        QCOMPARE(child<zodiz::LineEditInterger>(page, "m_spinBoxDailyTime")->value(), 24);
        QVERIFY(page.inputs() == engine::CalculatorInputs());
    }

    // Over a document, as in the window: typing in one field is one step of
    // the plan's history; undoing it brings the field and the figures back.
    void typingIsOneStep()
    {
        DataCalculatorPage page;
        page.ensureUi();
        // From here the page's edits change the wrapped plan: shown.plan() and its undo stack
        // reflect them, and the page's figures follow.
        CalculatorOverDocument shown(page);
        shown.setGroups({planGroup(4096)});
        QTest::mouseClick(child<QPushButton>(page, "calTimeBtn"), Qt::LeftButton);
        QCOMPARE(shownTime(page), QStringList({"88", "12", "2"}));

        auto* disk = child<QLineEdit>(page, "m_lineEditGT");
        disk->selectAll();
        // keyClicks types '1' and then '6', two text changes; the undo count of 2 after the unit
        // change shows that they made one step.
        QTest::keyClicks(disk, "16");
        QCOMPARE(shown.plan().calculator.diskSize, 16);
        // 16 TB is four times 4 TB: 88.04 × 4 ≈ 352 days, 50 weeks, 11 months.
        QCOMPARE(shownTime(page), QStringList({"352", "50", "11"}));
        child<QRadioButton>(page, "m_radioBtnGB")->setChecked(true);
        QCOMPARE(shown.document().undoStack()->count(), 2);

        // Undo runs in reverse: the unit goes back to TB first, then the disk text to 4, and the
        // figures are recomputed.
        shown.document().undoStack()->undo();
        QVERIFY(child<QRadioButton>(page, "m_radioBtnTB")->isChecked());
        shown.document().undoStack()->undo();
        QCOMPARE(disk->text(), QString("4"));
        QCOMPARE(shownTime(page), QStringList({"88", "12", "2"}));
        QCOMPARE(shown.plan().calculator.diskSize, 4);
        QCOMPARE(shown.plan().calculator.diskUnit, engine::DiskUnit::TB);
    }

    void tabButtons()
    {
        DataCalculatorPage page;
        page.ensureUi();
        CalculatorOverDocument shown(page);
        shown.setGroups({planGroup(4096)});
        // Counts the tab choices the clicks announce.
        QSignalSpy chosen(&page, &DataCalculatorPage::tabChosen);

        QTest::mouseClick(child<QPushButton>(page, "calTimeBtn"), Qt::LeftButton);
        QCOMPARE(page.currentIndex(), 0);
        QCOMPARE(child<QPushButton>(page, "calTimeBtn")->styleSheet(), kChosen);
        QCOMPARE(child<QPushButton>(page, "calBandWithBtn")->styleSheet(), kPlain);
        QCOMPARE(shownTime(page), QStringList({"88", "12", "2"}));
        // The chosen tab also goes into the plan's calculator inputs, as the next check reads.
        QCOMPARE(chosen.size(), 1);
        QVERIFY(shown.plan().calculator.tab == engine::CalculatorTab::RecordingTime);

        QTest::mouseClick(child<QPushButton>(page, "calDiskBtn"), Qt::LeftButton);
        QCOMPARE(page.currentIndex(), 1);
        QCOMPARE(child<QPushButton>(page, "calDiskBtn")->styleSheet(), kChosen);
        // The week's 318.04 GB is rounded up to 319 GB.
        QCOMPARE(shownSize(page), QString("319GB"));   // 168 h at 4096 kbps: 318.04 GB

        // The tab already shown: no change.
        QTest::mouseClick(child<QPushButton>(page, "calDiskBtn"), Qt::LeftButton);
        // Clicking the tab already in front announces nothing, so the count stays at 2.
        QCOMPARE(chosen.size(), 2);

        QTest::mouseClick(child<QPushButton>(page, "calStorageBtn"), Qt::LeftButton);
        QCOMPARE(page.currentIndex(), 3);
        QVERIFY(shown.plan().calculator.tab == engine::CalculatorTab::StorageSystem);
        QTest::mouseClick(child<QPushButton>(page, "calBandWithBtn"), Qt::LeftButton);
        QCOMPARE(page.currentIndex(), 2);
        QCOMPARE(child<QPushButton>(page, "calBandWithBtn")->styleSheet(), kChosen);
        // Looking at a tab is no step of the plan's history.
        QCOMPARE(shown.document().undoStack()->count(), 0);

        // true brings the recording-time tab (0) to the front, false the disk-space tab (1).
        page.OnSwitchBarChanged(true);
        QCOMPARE(page.currentIndex(), 0);
        page.OnSwitchBarChanged(false);
        QCOMPARE(page.currentIndex(), 1);
    }

    // Whatever tab is in front, both calculations show the plan's figures,
    // zero once nothing is recorded.
    void everyTabShowsThePlan_data()
    {
        // Each row names the tab button clicked before any group exists.
        QTest::addColumn<QString>("tab");
        QTest::newRow("time tab") << "calTimeBtn";
        QTest::newRow("disk tab") << "calDiskBtn";
        QTest::newRow("bandwidth tab") << "calBandWithBtn";
        QTest::newRow("storage tab") << "calStorageBtn";
    }

    void everyTabShowsThePlan()
    {
        QFETCH(QString, tab);
        DataCalculatorPage page;
        page.ensureUi();
        CalculatorOverDocument shown(page);
        QTest::mouseClick(child<QPushButton>(page, qPrintable(tab)), Qt::LeftButton);
        // The groups come after the tab is chosen, so the figures must also reach tabs that are
        // not in front.
        shown.setGroups({planGroup(4096)});
        QCOMPARE(shownTime(page), QStringList({"88", "12", "2"}));
        QCOMPARE(shownSize(page), QString("319GB"));
        // The channel label starts with the channel count: 1 for the one group here, 0 once the
        // groups are emptied.
        QVERIFY(plainText(child<QLabel>(page, "channelLabel")).startsWith("1 "));

        // An empty group list records nothing, and every figure drops to zero.
        shown.setGroups({});
        QCOMPARE(shownTime(page), QStringList({"0", "0", "0"}));
        QCOMPARE(shownSize(page), QString("0GB"));
        QVERIFY(plainText(child<QLabel>(page, "channelLabel")).startsWith("0 "));
    }

    // One mode's inputs leave the other mode's figures as they are.
    void inputsOfOneModeLeaveTheOther()
    {
        DataCalculatorPage page;
        page.ensureUi();
        CalculatorOverDocument shown(page);
        shown.setGroups({planGroup(4096)});
        // GB turns the disk into 4 GB, about 2.1 hours at 4096 kbps (2112.9 hours per 4000 GB), so
        // the time tab shows zeros while the disk tab keeps 319 GB.
        child<QRadioButton>(page, "m_radioBtnGB")->setChecked(true);
        QCOMPARE(shownTime(page), QStringList({"0", "0", "0"}));   // 4 GB: not a day
        QCOMPARE(shownSize(page), QString("319GB"));
        child<QRadioButton>(page, "m_radioBtnDay")->setChecked(true);
        // One day instead of one week: 318.04 / 7 ≈ 45.4 GB, rounded up to 46 GB.
        QCOMPARE(shownSize(page), QString("46GB"));
        QCOMPARE(shown.plan().calculator.diskUnit, engine::DiskUnit::GB);
        QCOMPARE(shown.plan().calculator.archiveUnit, Period::Day);
    }

    // 4096 kbps on 4 TB at 24 h lasts 88 days and a week of it needs
    // 318.04 GB.
    void groupSettingsChangeTheFigures_data()
    {
        // Each row sets one GroupRecording on a single 4096 kbps group and expects the day count
        // and the disk figure shown.
        QTest::addColumn<engine::GroupRecording>("recording");
        QTest::addColumn<QString>("days");       // on the recording-time tab
        QTest::addColumn<QString>("required");   // on the disk-space tab

        engine::GroupRecording r;
        QTest::newRow("defaults: today's figures") << r << "88" << "319GB";
        // The sub-stream rate leaves both figures as they were.
        r.substreamKbps = 512;
        QTest::newRow("a sub-stream changes no storage") << r << "88" << "319GB";
        r = engine::GroupRecording();
        r.mode = engine::RecordingMode::Event;
        r.eventSharePercent = 50;
        // Event recording half the time halves the stored rate: days double to 176 and the week
        // needs 159.02 GB, shown as 160 GB.
        QTest::newRow("event at 50 % halves the storage") << r << "176" << "160GB"; // 159.02 GB
        r.eventSharePercent = 100;
        QTest::newRow("event at 100 % is continuous") << r << "88" << "319GB";
        r = engine::GroupRecording();
        // The group's own 12 hours a day halve the stored amount just as the event share did.
        r.hoursPerDay = 12;
        QTest::newRow("own hours") << r << "176" << "160GB";
        r.hoursPerDay = 0;
        QTest::newRow("no hours: nothing recorded") << r << "0" << "0GB";
        r = engine::GroupRecording();
        // A 14-day retention doubles the week's 318.04 GB to 636.08 GB, shown as 637; the
        // recording time stays 88 days.
        r.retentionDays = 14;
        QTest::newRow("own retention: the disk only") << r << "88" << "637GB"; // 636.08 GB
    }

    void groupSettingsChangeTheFigures()
    {
        QFETCH(engine::GroupRecording, recording);
        QFETCH(QString, days);
        QFETCH(QString, required);

        DataCalculatorPage page;
        page.ensureUi();
        CalculatorOverDocument shown(page);
        engine::PlanGroup group = planGroup(4096);
        group.recording = recording;
        shown.setGroups({group});
        QCOMPARE(shownTime(page).first(), days);
        QCOMPARE(shownSize(page), required);
    }

    // One group recording its own way, one following the calculator: each
    // adds its own share. The recording-only group counts for storage, the
    // live-view-only group for nothing stored.
    void mixedGroupsAddTheirOwnShares()
    {
        DataCalculatorPage page;
        page.ensureUi();
        CalculatorOverDocument shown(page);
        // Two event channels at 50 % store 2 × 2048 × 0.5 = 2048 kbps.
        engine::PlanGroup event = planGroup(2048, 2);
        event.recording.mode = engine::RecordingMode::Event;
        event.recording.eventSharePercent = 50;
        // Live view only: its 8192 kbps adds nothing stored.
        const engine::PlanGroup live = planGroup(8192, 1, engine::Usage::LiveView);
        // Recording only: its 2048 kbps counts in full, bringing the stored total to 4096.
        const engine::PlanGroup recorded = planGroup(2048, 1, engine::Usage::Recording);
        shown.setGroups({event, live, recorded});
        // Stored as 2048 + 2048 kbps of continuous recording: 4096 kbps.
        QCOMPARE(shownTime(page).first(), QString("88"));
        QCOMPARE(shownSize(page), QString("319GB"));
    }

    // Without a group of their own settings the group-wise arithmetic is
    // not what decides: the figures come from the total as they always did.
    void defaultGroupsGiveTheFiguresOfTheirTotal_data()
    {
        QTest::addColumn<double>("kbps");
        QTest::addColumn<int>("count");
        QTest::newRow("4096 kbps") << 4096.0 << 1;
        QTest::newRow("fractional rate") << 1536.5 << 3;
        QTest::newRow("3650 days edge") << 1234.7 << 1;
        QTest::newRow("beyond 50000 TB") << 1e6 << 1000;
    }

    void defaultGroupsGiveTheFiguresOfTheirTotal()
    {
        QFETCH(double, kbps);
        QFETCH(int, count);
        // One group of `count` channels whose total is kbps × count, e.g. 1536.5 × 3 = 4609.5
        // kbps.
        const QVector<engine::PlanGroup> groups{planGroup(kbps, count)};
        const double total = kbps * count;
        // 4000 GB is an ordinary case; 50000 GB meets the 3650-day edge of the third row.
        for (const double diskGB : {4000.0, 50000.0}) {
            const engine::RecordingTime a = engine::recordingTime(diskGB, 24, total);
            const engine::RecordingTime b = engine::recordingTimeFor(groups, diskGB, 24);
            QCOMPARE(b.shown, a.shown);
            QCOMPARE(b.days, a.days);
            QCOMPARE(b.months, a.months);
        }
        for (const Period period : {Period::Day, Period::Week, Period::Month}) {
            // Only periods and unit are set; the direct call passes 24 hours, the archive hours a
            // default set of inputs holds, as formAndInitialValues shows.
            engine::CalculatorInputs in;
            in.archivePeriods = 365;
            in.archiveUnit = period;
            const engine::RequiredDisk a = engine::requiredDisk(365, period, 24, total);
            const engine::RequiredDisk b = engine::requiredDiskFor(groups, in);
            QCOMPARE(b.value, a.value);
            QCOMPARE(b.terabytes, a.terabytes);
            QCOMPARE(b.gigabytes, a.gigabytes);
        }
    }

    // The tabs are built the first time the page is shown. Whatever plan
    // was shown before that must be on screen once they are, exactly as on
    // a page whose tabs were there all along.
    void tabsBuiltLateShowWhatTheyWereGiven_data()
    {
        QTest::addColumn<int>("steps");
        QTest::newRow("nothing yet") << 0;
        QTest::newRow("a plan on the time tab") << 1;
        QTest::newRow("a plan on the disk tab, storage and network set") << 2;
        QTest::newRow("two plans, the last on the storage tab") << 3;
    }

    void tabsBuiltLateShowWhatTheyWereGiven()
    {
        QFETCH(int, steps);
        // The same plans are given to both pages, so any difference can only come from when the
        // tabs were built.
        const auto give = [steps](DataCalculatorPage& page) {
            engine::CalculatorInputs in;
            in.diskSize = 12;
            in.diskUnit = engine::DiskUnit::GB;
            in.timeHoursPerDay = 30;   // more than a day holds
            in.archivePeriods = 3;
            in.archiveUnit = Period::Month;
            in.archiveHoursPerDay = 8;
            engine::Plan plan = planOf(4096, in);
            switch (steps) {
            case 1:
                plan.calculator.tab = engine::CalculatorTab::RecordingTime;
                page.showPlan(plan, engine::computeFigures(plan));
                break;
            case 2: {
                plan.calculator.tab = engine::CalculatorTab::DiskSpace;
                plan.groups = {planGroup(2048, 3)};
                plan.storage.configured = true;
                plan.storage.diskTB = 400;   // held to what the field takes
                plan.storage.bays = 4;
                plan.storage.raid = engine::RaidLevel::Raid6;
                plan.network.configured = true;
                plan.network.clients = 5;
                // Headroom well above 100 %, part of the network settings the late page must keep.
                plan.network.headroomPercent = 900;
                page.showPlan(plan, engine::computeFigures(plan));
                break;
            }
            // Two plans in turn: the late page must end with the second, not the first.
            case 3: {
                page.showPlan(plan, engine::computeFigures(plan));
                plan.groups = {planGroup(2048, 3)};
                plan.calculator.tab = engine::CalculatorTab::StorageSystem;
                page.showPlan(plan, engine::computeFigures(plan));
                break;
            }
            default:
                break;
            }
        };

        // early has its tabs before any plan; late gets its plans first and its tabs afterwards.
        DataCalculatorPage early;
        early.ensureUi();
        give(early);
        DataCalculatorPage late;
        give(late);
        // Before ensureUi the late page has no tab buttons, so its plans truly arrived before the
        // tabs.
        QVERIFY(!late.findChild<QPushButton*>(QStringLiteral("calTimeBtn")));
        late.ensureUi();

        QCOMPARE(shownState(late), shownState(early));
        QCOMPARE(late.currentIndex(), early.currentIndex());
        QVERIFY(late.inputs() == early.inputs());
        // The storage and bandwidth sub-pages must hold the same settings, not only look the same.
        QCOMPARE(late.getStorageSystemPage()->storageSystem(), early.getStorageSystemPage()->storageSystem());
        QCOMPARE(late.getBandWidthPage()->networkInputs(), early.getBandWidthPage()->networkInputs());
    }

    // An emptied field counts as 0 and stays empty: showing the plan again
    // does not write the 0 into it.
    void emptyFieldsCountAsZero()
    {
        DataCalculatorPage page;
        page.ensureUi();
        CalculatorOverDocument shown(page);
        shown.setGroups({planGroup(4096)});
        QTest::mouseClick(child<QPushButton>(page, "calDiskBtn"), Qt::LeftButton);
        // Clearing the archive field reads as 0 periods; the disk figure becomes 0 GB.
        child<QLineEdit>(page, "m_lineEditSaveTime")->setText(QString());
        QCOMPARE(shown.plan().calculator.archivePeriods, 0);
        QCOMPARE(shownSize(page), QString("0GB"));
        QCOMPARE(child<QLineEdit>(page, "m_lineEditSaveTime")->text(), QString());
        // The report still states the zero with the week unit chosen by default.
        QCOMPARE(CalculatorText::archivePeriod(shown.plan().calculator.archivePeriods,
                                               shown.plan().calculator.archiveUnit),
                 QString("0 week(s)"));
    }
};

// QTEST_MAIN provides main(), creating the application and running each private slot in turn; the
// moc include supplies the meta-object code of this class, which lives in a .cpp file.
QTEST_MAIN(TestCalculator)
#include "tst_calculator.moc"
