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
#include <QtTest>

using Period = DataCalculatorPage::Period;
Q_DECLARE_METATYPE(DataCalculatorPage::Period)
Q_DECLARE_METATYPE(engine::GroupRecording)

namespace {

const QString kChosen = QStringLiteral("border-bottom: 2px solid red; color:#666666;");
const QString kPlain = QStringLiteral("border-bottom: 1px solid #DADADA; color:#BABABA;");

engine::PlanGroup planGroup(double kbps, int count = 1, engine::Usage usage = engine::Usage::Both)
{
    engine::PlanGroup g;
    g.name = QStringLiteral("Gate");
    g.count = count;
    g.bitrateKbps = kbps;
    g.usage = usage;
    return g;
}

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
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                        : w->objectName();
        state.append(name + QStringLiteral(": ") + v);
    }
    state.sort();
    return state;
}

} // namespace

class TestCalculator : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
    }
    void cleanupTestCase()
    {
        KestraGUIToolkit::SetTargetPath(QString());
    }

    void recordingTime_data()
    {
        QTest::addColumn<QString>("disk");
        QTest::addColumn<bool>("terabytes");
        QTest::addColumn<int>("hours");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("diskSpace");
        QTest::addColumn<int>("perDay");
        QTest::addColumn<QStringList>("texts");  // by day, week, month
        QTest::addColumn<QStringList>("shown");  // what the display gets

        const QStringList zeroTexts = {"0 Day(s)", "0 Week(s)", "0 Month(s)"};
        const QStringList zeros = {"0", "0", "0"};

        // 2112.9 h / 24 = 88.04 days; weeks and months from the fractional days
        QTest::newRow("4 TB, 4096 kbps, 24 h") << "4" << true << 24 << 4096.0 << "4TB" << 24
                                               << QStringList{"88 Day(s)", "12 Week(s)", "2 Month(s)"}
                                               << QStringList{"88", "12", "2"};
        QTest::newRow("gigabytes") << "4000" << false << 24 << 4096.0 << "4000GB" << 24
                                   << QStringList{"88 Day(s)", "12 Week(s)", "2 Month(s)"}
                                   << QStringList{"88", "12", "2"};
        QTest::newRow("12 h doubles the days") << "4" << true << 12 << 4096.0 << "4TB" << 12
                                               << QStringList{"176 Day(s)", "25 Week(s)", "5 Month(s)"}
                                               << QStringList{"176", "25", "5"};
        QTest::newRow("3650 days shown") << "50000" << false << 24 << 1234.7 << "50000GB" << 24
                                         << QStringList{"3650 Day(s)", "521 Week(s)", "121 Month(s)"}
                                         << QStringList{"3650", "521", "121"};
        QTest::newRow("3651 days is out of range") << "50000" << false << 24 << 1234.6 << "50000GB" << 24
                                                   << zeroTexts << zeros;
        QTest::newRow("tiny total, no overflow") << "50000" << true << 24 << 2e-6 << "50000TB" << 24 << zeroTexts
                                                 << zeros;
        QTest::newRow("0 hours a day") << "4" << true << 0 << 4096.0 << "4TB" << 0 << zeroTexts << zeros;
        QTest::newRow("zero total keeps the hours") << "4" << true << 24 << 0.0 << "4TB" << 24 << zeroTexts << zeros;
        QTest::newRow("near-zero total") << "4" << true << 24 << 1e-7 << "4TB" << 24 << zeroTexts << zeros;
        QTest::newRow("empty disk size counts as 0") << "" << true << 24 << 4096.0 << "TB" << 24
                                                     << QStringList{"0 Day(s)", "0 Week(s)", "0 Month(s)"} << zeros;
    }

    void recordingTime()
    {
        QFETCH(QString, disk);
        QFETCH(bool, terabytes);
        QFETCH(int, hours);
        QFETCH(double, total);
        QFETCH(QString, diskSpace);
        QFETCH(int, perDay);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, shown);

        const auto f = DataCalculatorPage::calculateTime(disk, terabytes, hours, total);
        QCOMPARE(f.diskSpace, diskSpace);
        QCOMPARE(f.recordTimePerDay, perDay);
        QCOMPARE(QStringList({f.timeByDay, f.timeByWeek, f.timeByMonth}), texts);
        QCOMPARE(QStringList({f.day, f.week, f.month}), shown);
    }

    void requiredDisk_data()
    {
        QTest::addColumn<int>("periods");
        QTest::addColumn<Period>("period");
        QTest::addColumn<int>("hours");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("saveTime");
        QTest::addColumn<QString>("required");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("unit");

        // 7 x 24 h at 1024 kbps needs 79.5 GB
        QTest::newRow("1 week at 1024 kbps") << 1 << Period::Week << 24 << 1024.0 << "1Week(s)" << "80 GB" << "80"
                                             << "GB";
        QTest::newRow("7 days the same") << 7 << Period::Day << 24 << 1024.0 << "7Day(s)" << "80 GB" << "80" << "GB";
        QTest::newRow("months") << 1 << Period::Month << 24 << 1024.0 << "1Months(s)" << "341 GB" << "341" << "GB";
        // 24 h: 90150 kbps needs 999.99 GB, 90152 kbps 1000.009 GB
        QTest::newRow("1000 GB stays in GB") << 1 << Period::Day << 24 << 90150.0 << "1Day(s)" << "1000 GB" << "1000"
                                             << "GB";
        QTest::newRow("1001 GB is shown as 2 TB") << 1 << Period::Day << 24 << 90152.0 << "1Day(s)" << "2 TB" << "2"
                                                  << "TB";
        QTest::newRow("whole terabytes rounded up") << 10 << Period::Day << 24 << 90152.0 << "10Day(s)" << "11 TB"
                                                    << "11" << "TB";
        QTest::newRow("beyond 50000 TB") << 365 << Period::Month << 24 << 1e6 << "365Months(s)" << "0 GB" << "0"
                                         << "GB";
        QTest::newRow("huge total, no overflow") << 365 << Period::Month << 24 << 1e15 << "365Months(s)" << "0 GB"
                                                 << "0" << "GB";
        QTest::newRow("zero total") << 1 << Period::Week << 24 << 0.0 << "1Week(s)" << "0 GB" << "0" << "GB";
        QTest::newRow("0 hours") << 3 << Period::Week << 0 << 4096.0 << "3Week(s)" << "0 GB" << "0" << "GB";
    }

    void requiredDisk()
    {
        QFETCH(int, periods);
        QFETCH(Period, period);
        QFETCH(int, hours);
        QFETCH(double, total);
        QFETCH(QString, saveTime);
        QFETCH(QString, required);
        QFETCH(QString, size);
        QFETCH(QString, unit);

        const auto f = DataCalculatorPage::calculateDisk(periods, period, hours, total);
        QCOMPARE(f.saveTime, saveTime);
        QCOMPARE(f.dailyRecordTime, hours);
        QCOMPARE(f.requiredDiskSpace, required);
        QCOMPARE(f.size, size);
        QCOMPARE(f.unit, unit);
    }

    void formAndInitialValues()
    {
        DataCalculatorPage page;
        page.ensureUi();
        QCOMPARE(page.width(), 300);
        QCOMPARE(page.currentIndex(), 2);
        QCOMPARE(child<QStackedWidget>(page, "m_tabWidgetSections")->count(), 4);
        QCOMPARE(child<QPushButton>(page, "calBandWithBtn")->styleSheet(), kChosen);
        QCOMPARE(child<QPushButton>(page, "calTimeBtn")->styleSheet(), kPlain);
        QCOMPARE(child<QPushButton>(page, "calDiskBtn")->styleSheet(), kPlain);
        QCOMPARE(child<QPushButton>(page, "calTimeBtn")->toolTip(), QString("CalTime"));

        auto* disk = child<QLineEdit>(page, "m_lineEditGT");
        QCOMPARE(disk->text(), QString("4"));
        QCOMPARE(disk->maxLength(), 5);
        QVERIFY(child<QRadioButton>(page, "m_radioBtnTB")->isChecked());
        QVERIFY(!child<QRadioButton>(page, "m_radioBtnGB")->isChecked());
        QCOMPARE(child<QLineEdit>(page, "m_lineEditSaveTime")->text(), QString("1"));
        QVERIFY(child<QRadioButton>(page, "m_radioBtnWeek")->isChecked());
        for (const char* name : {"m_horizontalSliderTime", "m_hSliderDailyTime"}) {
            auto* slider = child<QSlider>(page, name);
            QCOMPARE(slider->value(), 24);
            QCOMPARE(slider->maximum(), 24);
            QCOMPARE(slider->pageStep(), 2);
            QCOMPARE(slider->orientation(), Qt::Horizontal);
        }
        for (const char* name : {"m_spinBoxTime", "m_spinBoxDailyTime"}) {
            auto* spin = child<zodiz::LineEditInterger>(page, name);
            QCOMPARE(spin->value(), 24);
            QCOMPARE(spin->minimum(), 0);
            QCOMPARE(spin->maximum(), 24);
        }

        int pos = 0;
        QString text = "50001";
        QCOMPARE(disk->validator()->validate(text, pos), QValidator::Invalid);
        text = "50000";
        QCOMPARE(disk->validator()->validate(text, pos), QValidator::Acceptable);
        text = "366";
        QCOMPARE(child<QLineEdit>(page, "m_lineEditSaveTime")->validator()->validate(text, pos),
                 QValidator::Invalid);

        // nothing is computed before the first total arrives
        const Result r = page.getResult();
        QVERIFY(r.diskSpace.isEmpty() && r.timeByDay.isEmpty() && r.requiredDiskSpace.isEmpty());
    }

    void slidersAndSpinBoxesAreCoupled()
    {
        DataCalculatorPage page;
        page.ensureUi();
        auto* slider = child<QSlider>(page, "m_horizontalSliderTime");
        auto* spin = child<zodiz::LineEditInterger>(page, "m_spinBoxTime");
        slider->setValue(10);
        QCOMPARE(spin->value(), 10);
        spin->setValue(5);
        QCOMPARE(slider->value(), 5);
        // changing the hours of the time calculation shows its page
        QCOMPARE(page.currentIndex(), 0);
        QCOMPARE(page.getResult().recordTimePerDay, 5);

        auto* daily = child<QSlider>(page, "m_hSliderDailyTime");
        child<zodiz::LineEditInterger>(page, "m_spinBoxDailyTime")->setValue(8);
        QCOMPARE(daily->value(), 8);
        QCOMPARE(page.getResult().dailyRecordTime, 8);
    }

    void tabButtons()
    {
        DataCalculatorPage page;
        page.ensureUi();
        page.OnDeviceChanged(4096);
        QSignalSpy time(&page, &DataCalculatorPage::setTime);
        QSignalSpy size(&page, &DataCalculatorPage::setDiskSize);

        QTest::mouseClick(child<QPushButton>(page, "calTimeBtn"), Qt::LeftButton);
        QCOMPARE(page.currentIndex(), 0);
        QCOMPARE(child<QPushButton>(page, "calTimeBtn")->styleSheet(), kChosen);
        QCOMPARE(child<QPushButton>(page, "calBandWithBtn")->styleSheet(), kPlain);
        QCOMPARE(time.count(), 1);
        QCOMPARE(time.at(0), QVariantList({"88", "12", "2"}));

        QTest::mouseClick(child<QPushButton>(page, "calDiskBtn"), Qt::LeftButton);
        QCOMPARE(page.currentIndex(), 1);
        QCOMPARE(child<QPushButton>(page, "calDiskBtn")->styleSheet(), kChosen);
        QCOMPARE(size.count(), 1);
        QCOMPARE(size.at(0), QVariantList({"319", "GB"}));

        // the page already shown: restyled, not recomputed
        QTest::mouseClick(child<QPushButton>(page, "calDiskBtn"), Qt::LeftButton);
        QCOMPARE(size.count(), 1);

        QTest::mouseClick(child<QPushButton>(page, "calBandWithBtn"), Qt::LeftButton);
        QCOMPARE(page.currentIndex(), 2);
        QCOMPARE(child<QPushButton>(page, "calBandWithBtn")->styleSheet(), kChosen);
        QCOMPARE(time.count() + size.count(), 2);

        page.OnSwitchBarChanged(true);
        QCOMPARE(page.currentIndex(), 0);
        page.OnSwitchBarChanged(false);
        QCOMPARE(page.currentIndex(), 1);
    }

    void zeroTotalOnEachTab_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("timeEmissions");
        QTest::addColumn<int>("sizeEmissions");
        QTest::newRow("time tab") << "calTimeBtn" << 1 << 0;
        QTest::newRow("disk tab") << "calDiskBtn" << 0 << 1;
        QTest::newRow("bandwidth tab") << "calBandWithBtn" << 0 << 0;
    }

    void zeroTotalOnEachTab()
    {
        QFETCH(QString, tab);
        QFETCH(int, timeEmissions);
        QFETCH(int, sizeEmissions);

        DataCalculatorPage page;
        page.ensureUi();
        page.OnDeviceChanged(4096);
        QTest::mouseClick(child<QPushButton>(page, qPrintable(tab)), Qt::LeftButton);
        QSignalSpy time(&page, &DataCalculatorPage::setTime);
        QSignalSpy size(&page, &DataCalculatorPage::setDiskSize);

        page.OnDeviceChanged(0.0);
        QCOMPARE(time.count(), timeEmissions);
        QCOMPARE(size.count(), sizeEmissions);
        if (timeEmissions)
            QCOMPARE(time.at(0), QVariantList({"0", "0", "0"}));
        if (sizeEmissions)
            QCOMPARE(size.at(0), QVariantList({"0", "GB"}));

        // whatever the tab, the results read zero for both modes
        const Result r = page.getResult();
        QCOMPARE(r.diskSpace, QString("4TB"));
        QCOMPARE(r.recordTimePerDay, 24);
        QCOMPARE(r.timeByDay, QString("0 Day(s)"));
        QCOMPARE(r.timeByWeek, QString("0 Week(s)"));
        QCOMPARE(r.timeByMonth, QString("0 Month(s)"));
        QCOMPARE(r.saveTime, QString("1Week(s)"));
        QCOMPARE(r.dailyRecordTime, 24);
        QCOMPARE(r.requiredDiskSpace, QString("0 GB"));
    }

    void resultIsCompleteWhateverTheTab()
    {
        DataCalculatorPage page;
        page.ensureUi();
        QSignalSpy time(&page, &DataCalculatorPage::setTime);
        QSignalSpy size(&page, &DataCalculatorPage::setDiskSize);
        page.OnDeviceChanged(4096); // bandwidth tab shown: nothing is displayed
        QCOMPARE(time.count() + size.count(), 0);

        QString channels = "4", ipc = "4", dvr = "0", bandwidth = "16.0", unit = "Mpbs";
        page.onDeviceChangedToBandWidth(channels, ipc, dvr, bandwidth, unit);

        const Result r = page.getResult();
        QCOMPARE(r.diskSpace, QString("4TB"));
        QCOMPARE(r.recordTimePerDay, 24);
        QCOMPARE(r.timeByDay, QString("88 Day(s)"));
        QCOMPARE(r.timeByWeek, QString("12 Week(s)"));
        QCOMPARE(r.timeByMonth, QString("2 Month(s)"));
        QCOMPARE(r.saveTime, QString("1Week(s)"));
        QCOMPARE(r.dailyRecordTime, 24);
        QCOMPARE(r.requiredDiskSpace, QString("319 GB")); // 168 h at 4096 kbps: 318.04 GB
        QCOMPARE(r.channelCount, QString("4"));
        QCOMPARE(r.IPCCount, QString("4"));
        QCOMPARE(r.DVRCount, QString("0"));
        QCOMPARE(r.bandWidth, QString("16.0Mpbs"));

        // inputs of one mode leave the other mode's figures as they are
        child<QRadioButton>(page, "m_radioBtnGB")->setChecked(true);
        QCOMPARE(page.getResult().diskSpace, QString("4GB"));
        QCOMPARE(page.getResult().requiredDiskSpace, QString("319 GB"));
        child<QRadioButton>(page, "m_radioBtnDay")->setChecked(true);
        QCOMPARE(page.getResult().saveTime, QString("1Day(s)"));
        QCOMPARE(page.getResult().requiredDiskSpace, QString("46 GB"));
        QCOMPARE(page.getResult().diskSpace, QString("4GB"));
    }

    // The page announced groups as the device list does, then their
    // recording total; the figures read off the results. 4096 kbps on 4 TB
    // at 24 h lasts 88 days and a week of it needs 318.04 GB.
    void groupSettingsChangeTheFigures_data()
    {
        QTest::addColumn<engine::GroupRecording>("recording");
        QTest::addColumn<QString>("days");       // on the recording-time tab
        QTest::addColumn<QString>("required");   // on the disk-space tab

        engine::GroupRecording r;
        QTest::newRow("defaults: today's figures") << r << "88 Day(s)" << "319 GB";
        r.substreamKbps = 512;
        QTest::newRow("a sub-stream changes no storage") << r << "88 Day(s)" << "319 GB";
        r = engine::GroupRecording();
        r.mode = engine::RecordingMode::Event;
        r.eventSharePercent = 50;
        QTest::newRow("event at 50 % halves the storage") << r << "176 Day(s)" << "160 GB"; // 159.02 GB
        r.eventSharePercent = 100;
        QTest::newRow("event at 100 % is continuous") << r << "88 Day(s)" << "319 GB";
        r = engine::GroupRecording();
        r.hoursPerDay = 12;
        QTest::newRow("own hours") << r << "176 Day(s)" << "160 GB";
        r.hoursPerDay = 0;
        QTest::newRow("no hours: nothing recorded") << r << "0 Day(s)" << "0 GB";
        r = engine::GroupRecording();
        r.retentionDays = 14;
        QTest::newRow("own retention: the disk only") << r << "88 Day(s)" << "637 GB"; // 636.08 GB
    }

    void groupSettingsChangeTheFigures()
    {
        QFETCH(engine::GroupRecording, recording);
        QFETCH(QString, days);
        QFETCH(QString, required);

        DataCalculatorPage page;
        page.ensureUi();
        engine::PlanGroup group = planGroup(4096);
        group.recording = recording;
        page.OnGroupsChanged({group});
        page.OnDeviceChanged(4096);
        const Result r = page.getResult();
        QCOMPARE(r.timeByDay, days);
        QCOMPARE(r.requiredDiskSpace, required);

        // What the tabs show agrees with the results.
        QSignalSpy time(&page, &DataCalculatorPage::setTime);
        QSignalSpy size(&page, &DataCalculatorPage::setDiskSize);
        QTest::mouseClick(child<QPushButton>(page, "calTimeBtn"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(page, "calDiskBtn"), Qt::LeftButton);
        QCOMPARE(time.size(), 1);
        QCOMPARE(time.at(0).at(0).toString() + " Day(s)", days);
        QCOMPARE(size.size(), 1);
        QCOMPARE(size.at(0).at(0).toString() + " " + size.at(0).at(1).toString(), required);
    }

    // One group recording its own way, one following the calculator: each
    // adds its own share. The recording-only group counts for storage, the
    // live-view-only group for nothing stored.
    void mixedGroupsAddTheirOwnShares()
    {
        DataCalculatorPage page;
        page.ensureUi();
        engine::PlanGroup event = planGroup(2048, 2);
        event.recording.mode = engine::RecordingMode::Event;
        event.recording.eventSharePercent = 50;
        const engine::PlanGroup live = planGroup(8192, 1, engine::Usage::LiveView);
        const engine::PlanGroup recorded = planGroup(2048, 1, engine::Usage::Recording);
        page.OnGroupsChanged({event, live, recorded});
        page.OnDeviceChanged(4096 + 2048);
        // Stored as 2048 + 2048 kbps of continuous recording: 4096 kbps.
        QCOMPARE(page.getResult().timeByDay, QString("88 Day(s)"));
        QCOMPARE(page.getResult().requiredDiskSpace, QString("319 GB"));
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
        const QVector<engine::PlanGroup> groups{planGroup(kbps, count)};
        const double total = kbps * count;
        for (const auto& [disk, terabytes] : {std::pair<QString, bool>{"4", true}, {"50000", false}}) {
            const auto a = DataCalculatorPage::calculateTime(disk, terabytes, 24, total);
            const auto b = DataCalculatorPage::calculateTime(disk, terabytes, 24, groups);
            QCOMPARE(b.timeByDay, a.timeByDay);
            QCOMPARE(b.timeByMonth, a.timeByMonth);
        }
        for (const Period period : {Period::Day, Period::Week, Period::Month}) {
            const auto a = DataCalculatorPage::calculateDisk(365, period, 24, total);
            const auto b = DataCalculatorPage::calculateDisk(365, period, 24, groups);
            QCOMPARE(b.requiredDiskSpace, a.requiredDiskSpace);
            QCOMPARE(b.requiredGB, a.requiredGB);
        }
    }

    // The tabs are built the first time the page is shown. Whatever reached
    // the page before that must be on screen once they are, exactly as on a
    // page whose tabs were there all along.
    void tabsBuiltLateShowWhatTheyWereGiven_data()
    {
        QTest::addColumn<int>("steps");
        QTest::newRow("nothing yet") << 0;
        QTest::newRow("a plan on the time tab") << 1;
        QTest::newRow("a plan on the disk tab, storage and network set") << 2;
        QTest::newRow("totals then the storage tab") << 3;
    }

    void tabsBuiltLateShowWhatTheyWereGiven()
    {
        QFETCH(int, steps);
        const auto give = [steps](DataCalculatorPage& page) {
            engine::CalculatorInputs in;
            in.diskSize = 12;
            in.diskUnit = engine::DiskUnit::GB;
            in.timeHoursPerDay = 30;   // more than a day holds
            in.archivePeriods = 3;
            in.archiveUnit = Period::Month;
            in.archiveHoursPerDay = 8;
            switch (steps) {
            case 1:
                in.tab = engine::CalculatorTab::RecordingTime;
                page.setInputs(in);
                page.OnDeviceChanged(4096);
                break;
            case 2: {
                in.tab = engine::CalculatorTab::DiskSpace;
                page.OnGroupsChanged({planGroup(2048, 3)});
                page.OnDeviceChanged(6144);
                page.setInputs(in);
                engine::StorageSystem storage;
                storage.diskTB = 400;   // held to what the field takes
                storage.bays = 4;
                storage.raid = engine::RaidLevel::Raid6;
                page.setStorageSystem(storage);
                engine::NetworkInputs network;
                network.clients = 5;
                network.headroomPercent = 900;
                page.setNetworkInputs(network);
                break;
            }
            case 3: {
                QString channels = QStringLiteral("3"), ipc = QStringLiteral("3"), dvr = QStringLiteral("0"),
                        bandwidth = QStringLiteral("6.0"), unit = QStringLiteral("Mpbs");
                page.OnDeviceChanged(6144);
                page.onDeviceChangedToBandWidth(channels, ipc, dvr, bandwidth, unit);
                in.tab = engine::CalculatorTab::StorageSystem;
                page.setInputs(in);
                break;
            }
            default:
                break;
            }
        };

        DataCalculatorPage early;
        early.ensureUi();
        give(early);
        DataCalculatorPage late;
        give(late);
        QVERIFY(!late.findChild<QPushButton*>(QStringLiteral("calTimeBtn")));
        late.ensureUi();

        QCOMPARE(shownState(late), shownState(early));
        QCOMPARE(late.currentIndex(), early.currentIndex());
        QCOMPARE(late.inputs().diskSize, early.inputs().diskSize);
        QCOMPARE(late.inputs().timeHoursPerDay, early.inputs().timeHoursPerDay);
        QCOMPARE(late.storageSystem(), early.storageSystem());
        QCOMPARE(late.networkInputs().headroomPercent, early.networkInputs().headroomPercent);
        const Result a = early.getResult(), b = late.getResult();
        QCOMPARE(b.timeByDay, a.timeByDay);
        QCOMPARE(b.requiredDiskSpace, a.requiredDiskSpace);
        QCOMPARE(b.storageFigures.recorders, a.storageFigures.recorders);
        QCOMPARE(b.networkFigures.uplinkMbps, a.networkFigures.uplinkMbps);
    }

    void emptyFieldsCountAsZero()
    {
        DataCalculatorPage page;
        page.ensureUi();
        page.OnDeviceChanged(4096);
        QTest::mouseClick(child<QPushButton>(page, "calDiskBtn"), Qt::LeftButton);
        QSignalSpy size(&page, &DataCalculatorPage::setDiskSize);
        child<QLineEdit>(page, "m_lineEditSaveTime")->setText(QString());
        QCOMPARE(size.count(), 1);
        QCOMPARE(size.at(0), QVariantList({"0", "GB"}));
        QCOMPARE(page.getResult().saveTime, QString("0Week(s)"));
    }
};

QTEST_MAIN(TestCalculator)
#include "tst_calculator.moc"
