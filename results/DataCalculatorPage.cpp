#include "results/DataCalculatorPage.h"

#include "engine/Figures.h"
#include "results/BandWidthPage.h"
#include "results/DataDisplayPage.h"
#include "results/SizeDisplayPage.h"
#include "results/StorageSystemPage.h"
#include "zodiz/CIntValidator.h"
#include "zodiz/CLineEdit.h"
#include "zodiz/CRadioButton.h"
#include "zodiz/CSlider.h"
#include "zodiz/LineEditInterger.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <climits>
#include <cmath>

namespace {

const char* const kChosenTab = "border-bottom: 2px solid red; color:#666666;";
const char* const kPlainTab = "border-bottom: 1px solid #DADADA; color:#BABABA;";
// The disk calculation has always written the time tab's plain style this way.
const char* const kPlainTimeTabFromDisk = "border-bottom: 1px solid #DADADA;color:#BABABA;";

constexpr double kZeroTotal = 1e-6;

bool isZeroTotal(double totalKbps)
{
    return std::fabs(totalKbps) <= kZeroTotal;
}

QHBoxLayout* makeRow(QWidget* row, const char* name)
{
    auto* layout = new QHBoxLayout(row);
    layout->setObjectName(QString::fromLatin1(name));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    return layout;
}

} // namespace

// ------------------------------------------------------------------ the arithmetic

namespace {

// The disk as entered: its size in GB and the text the report shows.
double diskGigabytes(const QString& diskText, bool terabytes, QString& diskSpace)
{
    double diskGB = diskText.toDouble();
    if (terabytes) {
        diskGB *= 1000;
        diskSpace = diskText + QStringLiteral("TB");
    } else {
        diskSpace = diskText + QStringLiteral("GB");
    }
    return diskGB;
}

} // namespace

DataCalculatorPage::TimeFigures DataCalculatorPage::calculateTime(const QString& diskText, bool terabytes,
                                                                  int hoursPerDay, double totalKbps)
{
    TimeFigures f;
    const double diskGB = diskGigabytes(diskText, terabytes, f.diskSpace);
    f.recordTimePerDay = hoursPerDay;
    fillTime(f, engine::recordingTime(diskGB, hoursPerDay, totalKbps));
    return f;
}

DataCalculatorPage::TimeFigures DataCalculatorPage::calculateTime(const QString& diskText, bool terabytes,
                                                                  int hoursPerDay,
                                                                  const QVector<engine::PlanGroup>& groups)
{
    TimeFigures f;
    const double diskGB = diskGigabytes(diskText, terabytes, f.diskSpace);
    f.recordTimePerDay = hoursPerDay;
    fillTime(f, engine::recordingTimeFor(groups, diskGB, hoursPerDay));
    return f;
}

void DataCalculatorPage::fillTime(TimeFigures& f, const engine::RecordingTime& time)
{
    if (!time.shown) {
        f.timeByDay = QStringLiteral("0 ") + tr("Day(s)");
        f.timeByWeek = QStringLiteral("0 ") + tr("Week(s)");
        f.timeByMonth = QStringLiteral("0 ") + tr("Month(s)");
        f.day = f.week = f.month = QStringLiteral("0");
        return;
    }
    f.timeByDay = QString::number(time.days) + tr(" Day(s)");
    f.timeByWeek = QString::number(time.weeks) + tr(" Week(s)");
    f.timeByMonth = QString::number(time.months) + tr(" Month(s)");
    f.day = QString::number(time.days);
    f.week = QString::number(time.weeks);
    f.month = QString::number(time.months);
}

DataCalculatorPage::DiskFigures DataCalculatorPage::calculateDisk(int periods, Period period, int hoursPerDay,
                                                                  double totalKbps)
{
    DiskFigures f;
    fillDisk(f, periods, period, hoursPerDay, engine::requiredDisk(periods, period, hoursPerDay, totalKbps));
    return f;
}

DataCalculatorPage::DiskFigures DataCalculatorPage::calculateDisk(int periods, Period period, int hoursPerDay,
                                                                  const QVector<engine::PlanGroup>& groups)
{
    engine::CalculatorInputs inputs;
    inputs.archivePeriods = periods;
    inputs.archiveUnit = period;
    inputs.archiveHoursPerDay = hoursPerDay;
    DiskFigures f;
    fillDisk(f, periods, period, hoursPerDay, engine::requiredDiskFor(groups, inputs));
    return f;
}

void DataCalculatorPage::fillDisk(DiskFigures& f, int periods, Period period, int hoursPerDay,
                                  const engine::RequiredDisk& disk)
{
    switch (period) {
    case Period::Day:
        f.saveTime = QString::number(periods) + tr("Day(s)");
        break;
    case Period::Week:
        f.saveTime = QString::number(periods) + tr("Week(s)");
        break;
    case Period::Month:
        f.saveTime = QString::number(periods) + tr("Months(s)");
        break;
    }
    f.dailyRecordTime = hoursPerDay;
    engine::CalculatorInputs inputs;
    inputs.archivePeriods = periods;
    inputs.archiveUnit = period;
    f.archiveDays = int(qBound(qint64(0), inputs.archiveDays(), qint64(3650)));
    f.requiredGB = disk.gigabytes;

    const QString unit = disk.terabytes ? tr("TB") : tr("GB");
    f.requiredDiskSpace = QString::number(disk.value) + (disk.terabytes ? tr(" TB") : tr(" GB"));
    f.size = QString::number(disk.value);
    f.unit = unit;
}

// ------------------------------------------------------------------ the page

DataCalculatorPage::DataCalculatorPage(QWidget* parent)
    : zodiz::BuiltOnShow(parent)
{
    setObjectName(QStringLiteral("DataCalculatorPage"));
    setFixedWidth(300);
    styleTabs(m_tab);

    // Kept apart from the tabs, which are built on first show.
    m_bandWidthPage = new BandWidthPage(this);
    m_bandWidthPage->setObjectName(QStringLiteral("widget"));
    m_storageSystemPage = new StorageSystemPage(this);
    m_storageSystemPage->setObjectName(QStringLiteral("m_storageSystemPage"));

    connect(this, &DataCalculatorPage::setTime, this, [this](const QString& day, const QString& week, const QString& month) {
        m_timeShown = true;
        m_shownDay = day;
        m_shownWeek = week;
        m_shownMonth = month;
    });
    connect(this, &DataCalculatorPage::setDiskSize, this, [this](const QString& size, const QString& unit) {
        m_sizeShown = true;
        m_shownSize = size;
        m_shownUnit = unit;
    });
}

DataCalculatorPage::~DataCalculatorPage()
{
}

void DataCalculatorPage::ensureUi()
{
    if (verticalLayout)
        return;
    setupUi();
    m_bandWidthPage->ensureUi();
    m_storageSystemPage->ensureUi();

    m_lineEditGT->setValidator(new KestraGUIToolkit::CIntValidator(0, 50000, m_lineEditGT));
    m_lineEditGT->setMaxLength(5);
    for (QSlider* slider : {static_cast<QSlider*>(m_horizontalSliderTime), static_cast<QSlider*>(m_hSliderDailyTime)}) {
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(0, 24);
        slider->setPageStep(2);
    }
    for (QSpinBox* spin : {static_cast<QSpinBox*>(m_spinBoxTime), static_cast<QSpinBox*>(m_spinBoxDailyTime)})
        spin->setRange(0, 24);
    m_lineEditSaveTime->setValidator(new KestraGUIToolkit::CIntValidator(0, 365, m_lineEditSaveTime));
    m_lineEditSaveTime->setMaxLength(3);
    showEntered();

    m_tabWidgetSections->setCurrentIndex(m_tab);
    applyTabStyles();
    if (m_timeShown)
        m_displayPageTime->displayTime(m_shownDay, m_shownWeek, m_shownMonth);
    if (m_sizeShown)
        m_displayPageSize->displaySize(m_shownSize, m_shownUnit);
    connectFields();
}

void DataCalculatorPage::connectFields()
{
    connect(this, &DataCalculatorPage::setDiskSize, m_displayPageSize, &SizeDisplayPage::displaySize,
            Qt::DirectConnection);
    connect(this, &DataCalculatorPage::setTime, m_displayPageTime, &DataDisplayPage::displayTime,
            Qt::DirectConnection);

    connect(m_tabWidgetSections, &QStackedWidget::currentChanged, this,
            &DataCalculatorPage::OnCalculateTypeSelectedChanged);

    connect(m_horizontalSliderTime, &QSlider::valueChanged, m_spinBoxTime, &QSpinBox::setValue);
    connect(m_spinBoxTime, qOverload<int>(&QSpinBox::valueChanged), m_horizontalSliderTime, &QSlider::setValue);
    connect(m_hSliderDailyTime, &QSlider::valueChanged, m_spinBoxDailyTime, &QSpinBox::setValue);
    connect(m_spinBoxDailyTime, qOverload<int>(&QSpinBox::valueChanged), m_hSliderDailyTime, &QSlider::setValue);

    connect(m_lineEditGT, &QLineEdit::textChanged, this, &DataCalculatorPage::OnCalculateTimeDataChanged);
    connect(m_radioBtnTB, &QRadioButton::toggled, this, &DataCalculatorPage::OnCalculateTimeDataChanged);
    connect(m_radioBtnGB, &QRadioButton::toggled, this, &DataCalculatorPage::OnCalculateTimeDataChanged);
    connect(m_spinBoxTime, qOverload<int>(&QSpinBox::valueChanged), this,
            &DataCalculatorPage::OnCalculateTimeDataChanged);

    connect(m_lineEditSaveTime, &QLineEdit::textChanged, this, &DataCalculatorPage::OnCalculateDiskSizeDataChanged);
    connect(m_radioBtnDay, &QRadioButton::toggled, this, &DataCalculatorPage::OnCalculateDiskSizeDataChanged);
    connect(m_radioBtnWeek, &QRadioButton::toggled, this, &DataCalculatorPage::OnCalculateDiskSizeDataChanged);
    connect(m_radioMonth, &QRadioButton::toggled, this, &DataCalculatorPage::OnCalculateDiskSizeDataChanged);
    connect(m_spinBoxDailyTime, qOverload<int>(&QSpinBox::valueChanged), this,
            &DataCalculatorPage::OnCalculateDiskSizeDataChanged);

    // The page's own handlers above run first, so whoever hears of the
    // change finds the figures already updated.
    for (QLineEdit* edit : {static_cast<QLineEdit*>(m_lineEditGT), static_cast<QLineEdit*>(m_lineEditSaveTime)})
        connect(edit, &QLineEdit::textChanged, this, &DataCalculatorPage::signalInputsChanged);
    for (QRadioButton* radio : {static_cast<QRadioButton*>(m_radioBtnTB), static_cast<QRadioButton*>(m_radioBtnGB),
                                static_cast<QRadioButton*>(m_radioBtnDay), static_cast<QRadioButton*>(m_radioBtnWeek),
                                static_cast<QRadioButton*>(m_radioMonth)})
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                emit signalInputsChanged();
        });
    for (QSpinBox* spin : {static_cast<QSpinBox*>(m_spinBoxTime), static_cast<QSpinBox*>(m_spinBoxDailyTime)})
        connect(spin, qOverload<int>(&QSpinBox::valueChanged), this, &DataCalculatorPage::signalInputsChanged);

    connect(calTimeBtn, &QPushButton::clicked, this, &DataCalculatorPage::onSwitchBtnChanged);
    connect(calDiskBtn, &QPushButton::clicked, this, &DataCalculatorPage::onSwitchBtnChanged);
    connect(calBandWithBtn, &QPushButton::clicked, this, &DataCalculatorPage::onSwitchBtnChanged);
    connect(calStorageBtn, &QPushButton::clicked, this, &DataCalculatorPage::onSwitchBtnChanged);
}

void DataCalculatorPage::setupUi()
{
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(10, 0, 10, 0);

    m_hlayoutTabs = new QHBoxLayout();
    m_hlayoutTabs->setObjectName(QStringLiteral("m_hlayoutTabs"));
    // Four tabs share the row: a gap keeps long captions apart.
    m_hlayoutTabs->setSpacing(6);
    calTimeBtn = new QPushButton(this);
    calTimeBtn->setObjectName(QStringLiteral("calTimeBtn"));
    calDiskBtn = new QPushButton(this);
    calDiskBtn->setObjectName(QStringLiteral("calDiskBtn"));
    calBandWithBtn = new QPushButton(this);
    calBandWithBtn->setObjectName(QStringLiteral("calBandWithBtn"));
    calStorageBtn = new QPushButton(this);
    calStorageBtn->setObjectName(QStringLiteral("calStorageBtn"));
    for (QPushButton* tab : {calTimeBtn, calDiskBtn, calBandWithBtn, calStorageBtn}) {
        tab->setFixedHeight(36);
        tab->setFocusPolicy(Qt::NoFocus);
        tab->setFlat(true);
        tab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_hlayoutTabs->addWidget(tab);
    }
    verticalLayout->addLayout(m_hlayoutTabs);
    verticalLayout->addSpacing(10);

    m_tabWidgetSections = new QStackedWidget(this);
    m_tabWidgetSections->setObjectName(QStringLiteral("m_tabWidgetSections"));

    // ---- index 0: how long a disk lasts
    m_tabWidgetSectionsPage1 = new QWidget();
    m_tabWidgetSectionsPage1->setObjectName(QStringLiteral("m_tabWidgetSectionsPage1"));
    auto* page1 = new QVBoxLayout(m_tabWidgetSectionsPage1);
    page1->setObjectName(QStringLiteral("verticalLayoutPage1"));
    page1->setContentsMargins(0, 0, 0, 0);
    page1->setSpacing(6);
    m_labelDiskSize = new QLabel(m_tabWidgetSectionsPage1);
    m_labelDiskSize->setObjectName(QStringLiteral("m_labelDiskSize"));
    page1->addWidget(m_labelDiskSize);
    m_widgetDiskSize = new QWidget(m_tabWidgetSectionsPage1);
    m_widgetDiskSize->setObjectName(QStringLiteral("m_widgetDiskSize"));
    QHBoxLayout* diskRow = makeRow(m_widgetDiskSize, "horizontalLayoutDiskSize");
    m_lineEditGT = new KestraGUIToolkit::CLineEdit(m_widgetDiskSize);
    m_lineEditGT->setObjectName(QStringLiteral("m_lineEditGT"));
    m_lineEditGT->setFixedWidth(120);
    diskRow->addWidget(m_lineEditGT);
    m_radioBtnTB = new KestraGUIToolkit::CRadioButton(m_widgetDiskSize);
    m_radioBtnTB->setObjectName(QStringLiteral("m_radioBtnTB"));
    diskRow->addWidget(m_radioBtnTB);
    m_radioBtnGB = new KestraGUIToolkit::CRadioButton(m_widgetDiskSize);
    m_radioBtnGB->setObjectName(QStringLiteral("m_radioBtnGB"));
    diskRow->addWidget(m_radioBtnGB);
    diskRow->addStretch(1);
    page1->addWidget(m_widgetDiskSize);
    m_labelRecordTim = new QLabel(m_tabWidgetSectionsPage1);
    m_labelRecordTim->setObjectName(QStringLiteral("m_labelRecordTim"));
    page1->addWidget(m_labelRecordTim);
    m_widgetRecordTime = new QWidget(m_tabWidgetSectionsPage1);
    m_widgetRecordTime->setObjectName(QStringLiteral("m_widgetRecordTime"));
    QHBoxLayout* timeRow = makeRow(m_widgetRecordTime, "horizontalLayoutRecordTime");
    m_horizontalSliderTime = new KestraGUIToolkit::CSlider(m_widgetRecordTime);
    m_horizontalSliderTime->setObjectName(QStringLiteral("m_horizontalSliderTime"));
    m_horizontalSliderTime->setOrientation(Qt::Horizontal);
    timeRow->addWidget(m_horizontalSliderTime, 1);
    m_spinBoxTime = new zodiz::LineEditInterger(m_widgetRecordTime);
    m_spinBoxTime->setObjectName(QStringLiteral("m_spinBoxTime"));
    m_spinBoxTime->setFixedWidth(60);
    timeRow->addWidget(m_spinBoxTime);
    m_labelHour = new QLabel(m_widgetRecordTime);
    m_labelHour->setObjectName(QStringLiteral("m_labelHour"));
    timeRow->addWidget(m_labelHour);
    page1->addWidget(m_widgetRecordTime);
    m_displayPageTime = new DataDisplayPage(m_tabWidgetSectionsPage1);
    m_displayPageTime->setObjectName(QStringLiteral("m_displayPageTime"));
    page1->addWidget(m_displayPageTime, 1);
    m_tabWidgetSections->addWidget(m_tabWidgetSectionsPage1);

    // ---- index 1: how much disk an archive period needs
    m_tabWidgetSectionsPage2 = new QWidget();
    m_tabWidgetSectionsPage2->setObjectName(QStringLiteral("m_tabWidgetSectionsPage2"));
    auto* page2 = new QVBoxLayout(m_tabWidgetSectionsPage2);
    page2->setObjectName(QStringLiteral("verticalLayoutPage2"));
    page2->setContentsMargins(0, 0, 0, 0);
    page2->setSpacing(6);
    m_labelSaveTime = new QLabel(m_tabWidgetSectionsPage2);
    m_labelSaveTime->setObjectName(QStringLiteral("m_labelSaveTime"));
    page2->addWidget(m_labelSaveTime);
    m_widgetSaveTime = new QWidget(m_tabWidgetSectionsPage2);
    m_widgetSaveTime->setObjectName(QStringLiteral("m_widgetSaveTime"));
    QHBoxLayout* saveRow = makeRow(m_widgetSaveTime, "horizontalLayoutSaveTime");
    m_lineEditSaveTime = new KestraGUIToolkit::CLineEdit(m_widgetSaveTime);
    m_lineEditSaveTime->setObjectName(QStringLiteral("m_lineEditSaveTime"));
    m_lineEditSaveTime->setFixedWidth(80);
    saveRow->addWidget(m_lineEditSaveTime);
    m_radioBtnDay = new KestraGUIToolkit::CRadioButton(m_widgetSaveTime);
    m_radioBtnDay->setObjectName(QStringLiteral("m_radioBtnDay"));
    saveRow->addWidget(m_radioBtnDay);
    m_radioBtnWeek = new KestraGUIToolkit::CRadioButton(m_widgetSaveTime);
    m_radioBtnWeek->setObjectName(QStringLiteral("m_radioBtnWeek"));
    saveRow->addWidget(m_radioBtnWeek);
    m_radioMonth = new KestraGUIToolkit::CRadioButton(m_widgetSaveTime);
    m_radioMonth->setObjectName(QStringLiteral("m_radioMonth"));
    saveRow->addWidget(m_radioMonth);
    saveRow->addStretch(1);
    page2->addWidget(m_widgetSaveTime);
    m_labelDailyRecordTime = new QLabel(m_tabWidgetSectionsPage2);
    m_labelDailyRecordTime->setObjectName(QStringLiteral("m_labelDailyRecordTime"));
    page2->addWidget(m_labelDailyRecordTime);
    m_widgetDailyRecordTime = new QWidget(m_tabWidgetSectionsPage2);
    m_widgetDailyRecordTime->setObjectName(QStringLiteral("m_widgetDailyRecordTime"));
    QHBoxLayout* dailyRow = makeRow(m_widgetDailyRecordTime, "horizontalLayoutDailyRecordTime");
    m_hSliderDailyTime = new KestraGUIToolkit::CSlider(m_widgetDailyRecordTime);
    m_hSliderDailyTime->setObjectName(QStringLiteral("m_hSliderDailyTime"));
    m_hSliderDailyTime->setOrientation(Qt::Horizontal);
    dailyRow->addWidget(m_hSliderDailyTime, 1);
    m_spinBoxDailyTime = new zodiz::LineEditInterger(m_widgetDailyRecordTime);
    m_spinBoxDailyTime->setObjectName(QStringLiteral("m_spinBoxDailyTime"));
    m_spinBoxDailyTime->setFixedWidth(60);
    dailyRow->addWidget(m_spinBoxDailyTime);
    m_labelDailyHour = new QLabel(m_widgetDailyRecordTime);
    m_labelDailyHour->setObjectName(QStringLiteral("m_labelDailyHour"));
    dailyRow->addWidget(m_labelDailyHour);
    page2->addWidget(m_widgetDailyRecordTime);
    m_displayPageSize = new SizeDisplayPage(m_tabWidgetSectionsPage2);
    m_displayPageSize->setObjectName(QStringLiteral("m_displayPageSize"));
    page2->addWidget(m_displayPageSize, 1);
    m_tabWidgetSections->addWidget(m_tabWidgetSectionsPage2);

    // ---- index 2: live-view figures
    m_tabWidgetSectionsPage3 = new QWidget();
    m_tabWidgetSectionsPage3->setObjectName(QStringLiteral("m_tabWidgetSectionsPage3"));
    auto* page3 = new QVBoxLayout(m_tabWidgetSectionsPage3);
    page3->setObjectName(QStringLiteral("verticalLayoutPage3"));
    page3->setContentsMargins(0, 0, 0, 0);
    page3->addWidget(m_bandWidthPage);
    m_tabWidgetSections->addWidget(m_tabWidgetSectionsPage3);

    // ---- index 3: the recorders and disks the required capacity comes to
    m_tabWidgetSectionsPage4 = new QWidget();
    m_tabWidgetSectionsPage4->setObjectName(QStringLiteral("m_tabWidgetSectionsPage4"));
    auto* page4 = new QVBoxLayout(m_tabWidgetSectionsPage4);
    page4->setObjectName(QStringLiteral("verticalLayoutPage4"));
    page4->setContentsMargins(0, 0, 0, 0);
    page4->addWidget(m_storageSystemPage);
    m_tabWidgetSections->addWidget(m_tabWidgetSectionsPage4);

    verticalLayout->addWidget(m_tabWidgetSections, 1);

    retranslateUi();
}

void DataCalculatorPage::retranslateUi()
{
    calTimeBtn->setText(tr("CalTime"));
    calDiskBtn->setText(tr("CalDisk"));
    calBandWithBtn->setText(tr("CalBandWith"));
    calStorageBtn->setText(tr("Storage System"));
    for (QPushButton* tab : {calTimeBtn, calDiskBtn, calBandWithBtn, calStorageBtn})
        tab->setToolTip(tab->text());
    m_labelDiskSize->setText(tr("set disk size : "));
    m_radioBtnTB->setText(tr("TB"));
    m_radioBtnGB->setText(tr("GB"));
    m_labelRecordTim->setText(tr("record time :"));
    m_labelHour->setText(tr("h"));
    m_labelSaveTime->setText(tr("set save time:"));
    m_radioBtnDay->setText(tr("DAY"));
    m_radioBtnWeek->setText(tr("WEEK"));
    m_radioMonth->setText(tr("MONTH"));
    m_labelDailyRecordTime->setText(tr("record time each day :"));
    m_labelDailyHour->setText(tr("h"));
}

void DataCalculatorPage::styleTabs(int chosen)
{
    const char* styles[4];
    for (int i = 0; i < 4; ++i)
        styles[i] = i == chosen ? kChosenTab : kPlainTab;
    setTabStyles(styles[0], styles[1], styles[2], styles[3]);
}

void DataCalculatorPage::setTabStyles(const char* time, const char* disk, const char* bandwidth, const char* storage)
{
    const char* const styles[] = {time, disk, bandwidth, storage};
    for (int i = 0; i < 4; ++i)
        m_tabStyles[i] = QLatin1String(styles[i]);
    if (calTimeBtn)
        applyTabStyles();
}

void DataCalculatorPage::applyTabStyles()
{
    QPushButton* const tabs[] = {calTimeBtn, calDiskBtn, calBandWithBtn, calStorageBtn};
    for (int i = 0; i < 4; ++i)
        tabs[i]->setStyleSheet(m_tabStyles[i]);
}

void DataCalculatorPage::showEntered()
{
    // Each of these would otherwise bring its own tab to the front and
    // announce a change the user did not make.
    const QSignalBlocker b1(m_lineEditGT), b2(m_radioBtnTB), b3(m_radioBtnGB), b4(m_spinBoxTime),
        b5(m_horizontalSliderTime), b6(m_lineEditSaveTime), b7(m_radioBtnDay), b8(m_radioBtnWeek), b9(m_radioMonth),
        b10(m_spinBoxDailyTime), b11(m_hSliderDailyTime);
    m_lineEditGT->setText(m_entered.diskText);
    (m_entered.terabytes ? m_radioBtnTB : m_radioBtnGB)->setChecked(true);
    m_spinBoxTime->setValue(m_entered.timeHours);
    m_horizontalSliderTime->setValue(m_entered.timeHours);
    m_lineEditSaveTime->setText(m_entered.saveText);
    (m_entered.period == Period::Day     ? m_radioBtnDay
     : m_entered.period == Period::Month ? m_radioMonth
                                         : m_radioBtnWeek)
        ->setChecked(true);
    m_spinBoxDailyTime->setValue(m_entered.dailyHours);
    m_hSliderDailyTime->setValue(m_entered.dailyHours);
}

void DataCalculatorPage::setTab(int index)
{
    if (index == m_tab)
        return;
    m_tab = index;
    if (m_tabWidgetSections)
        m_tabWidgetSections->setCurrentIndex(index);   // its change signal runs the calculation
    else
        OnCalculateTypeSelectedChanged(index);
}

int DataCalculatorPage::currentIndex() const
{
    return m_tab;
}

// The fields once built, what they will be given before that.
QString DataCalculatorPage::diskText() const
{
    return m_lineEditGT ? m_lineEditGT->text() : m_entered.diskText;
}

bool DataCalculatorPage::terabytes() const
{
    return m_radioBtnTB ? m_radioBtnTB->isChecked() : m_entered.terabytes;
}

int DataCalculatorPage::timeHours() const
{
    return m_spinBoxTime ? m_spinBoxTime->cleanText().toInt() : m_entered.timeHours;
}

QString DataCalculatorPage::saveText() const
{
    return m_lineEditSaveTime ? m_lineEditSaveTime->text() : m_entered.saveText;
}

int DataCalculatorPage::dailyHours() const
{
    return m_spinBoxDailyTime ? m_spinBoxDailyTime->cleanText().toInt() : m_entered.dailyHours;
}

engine::CalculatorInputs DataCalculatorPage::inputs() const
{
    engine::CalculatorInputs in;
    in.diskSize = diskText().toInt();
    in.diskUnit = (m_radioBtnGB ? m_radioBtnGB->isChecked() : !m_entered.terabytes) ? engine::DiskUnit::GB
                                                                                     : engine::DiskUnit::TB;
    in.timeHoursPerDay = m_spinBoxTime ? m_spinBoxTime->value() : m_entered.timeHours;
    in.archivePeriods = saveText().toInt();
    in.archiveUnit = currentPeriod();
    in.archiveHoursPerDay = m_spinBoxDailyTime ? m_spinBoxDailyTime->value() : m_entered.dailyHours;
    in.tab = m_tab == 0 ? engine::CalculatorTab::RecordingTime
        : m_tab == 1    ? engine::CalculatorTab::DiskSpace
        : m_tab == 3    ? engine::CalculatorTab::StorageSystem
                        : engine::CalculatorTab::Bandwidth;
    return in;
}

void DataCalculatorPage::setInputs(const engine::CalculatorInputs& in)
{
    m_entered.diskText = QString::number(in.diskSize);
    m_entered.terabytes = in.diskUnit != engine::DiskUnit::GB;
    m_entered.timeHours = qBound(0, in.timeHoursPerDay, 24);
    m_entered.saveText = QString::number(in.archivePeriods);
    m_entered.period = in.archiveUnit;
    m_entered.dailyHours = qBound(0, in.archiveHoursPerDay, 24);
    if (m_lineEditGT)
        showEntered();
    const int tab = int(in.tab);
    if (m_tabWidgetSections) {
        const QSignalBlocker quiet(m_tabWidgetSections);
        m_tabWidgetSections->setCurrentIndex(tab);
    }
    m_tab = tab;
    styleTabs(tab);
    if (tab == 0)
        OnCalculateTimeDataChanged();
    else if (tab == 1)
        OnCalculateDiskSizeDataChanged();
    setResults();
}

QObject* DataCalculatorPage::getDataDisplayPageSize()
{
    ensureUi();
    return m_displayPageSize;
}

QObject* DataCalculatorPage::getDataDisplayPageTime()
{
    ensureUi();
    return m_displayPageTime;
}

Result DataCalculatorPage::getResult() const
{
    Result r = m_result;
    r.storage = m_storageSystemPage->storageSystem();
    r.storageFigures = m_storageSystemPage->figures();
    r.requiredTB = m_storageSystemPage->requiredTB();
    r.recordingMbps = m_storageSystemPage->recordingMbps();
    r.network = m_bandWidthPage->networkInputs();
    r.networkFigures = m_bandWidthPage->networkFigures();
    return r;
}

engine::StorageSystem DataCalculatorPage::storageSystem() const
{
    return m_storageSystemPage->storageSystem();
}

void DataCalculatorPage::setStorageSystem(const engine::StorageSystem& system)
{
    m_storageSystemPage->setStorageSystem(system);
}

engine::NetworkInputs DataCalculatorPage::networkInputs() const
{
    return m_bandWidthPage->networkInputs();
}

void DataCalculatorPage::setNetworkInputs(const engine::NetworkInputs& inputs)
{
    m_bandWidthPage->setNetworkInputs(inputs);
}

bool DataCalculatorPage::groupsRecordTheirOwnWay() const
{
    return engine::hasGroupRecordingSettings(m_groups);
}

DataCalculatorPage::Period DataCalculatorPage::currentPeriod() const
{
    if (!m_radioBtnDay)
        return m_entered.period;
    if (m_radioBtnDay->isChecked())
        return Period::Day;
    if (m_radioBtnWeek->isChecked())
        return Period::Week;
    return Period::Month;
}

// Groups that all record on the calculator's settings keep the figures of
// their recording total, computed exactly as before groups had settings.
DataCalculatorPage::TimeFigures DataCalculatorPage::currentTimeFigures() const
{
    if (groupsRecordTheirOwnWay())
        return calculateTime(diskText(), terabytes(), timeHours(), m_groups);
    return calculateTime(diskText(), terabytes(), timeHours(), m_dTotalBitrate);
}

DataCalculatorPage::DiskFigures DataCalculatorPage::currentDiskFigures() const
{
    if (groupsRecordTheirOwnWay())
        return calculateDisk(saveText().toInt(), currentPeriod(), dailyHours(), m_groups);
    return calculateDisk(saveText().toInt(), currentPeriod(), dailyHours(), m_dTotalBitrate);
}

void DataCalculatorPage::storeTime(const TimeFigures& figures)
{
    m_result.diskSpace = figures.diskSpace;
    m_result.recordTimePerDay = figures.recordTimePerDay;
    m_result.timeByDay = figures.timeByDay;
    m_result.timeByWeek = figures.timeByWeek;
    m_result.timeByMonth = figures.timeByMonth;
}

void DataCalculatorPage::storeDisk(const DiskFigures& figures)
{
    m_result.saveTime = figures.saveTime;
    m_result.dailyRecordTime = figures.dailyRecordTime;
    m_result.requiredDiskSpace = figures.requiredDiskSpace;
    m_result.archiveDays = figures.archiveDays;
    m_storageSystemPage->setRequirement(figures.requiredGB / 1000.0, m_dTotalBitrate / 1024.0);
}

void DataCalculatorPage::setResults()
{
    storeTime(currentTimeFigures());
    storeDisk(currentDiskFigures());
    m_bandWidthPage->setStreamTotals(m_dTotalBitrate, m_dLiveViewKbps);
}

void DataCalculatorPage::updateStorageAndNetwork()
{
    m_storageSystemPage->setRequirement(currentDiskFigures().requiredGB / 1000.0, m_dTotalBitrate / 1024.0);
    m_bandWidthPage->setStreamTotals(m_dTotalBitrate, m_dLiveViewKbps);
}

void DataCalculatorPage::OnSwitchBarChanged(bool state)
{
    setTab(state ? 0 : 1);
}

void DataCalculatorPage::onSwitchBtnChanged()
{
    const QObject* from = sender();
    int index = 2;
    if (from == calTimeBtn)
        index = 0;
    else if (from == calDiskBtn)
        index = 1;
    else if (from == calStorageBtn)
        index = 3;
    setTab(index);
    styleTabs(index);
}

void DataCalculatorPage::OnCalculateTypeSelectedChanged(int index)
{
    if (index == 0)
        OnCalculateTimeDataChanged();
    else if (index == 1)
        OnCalculateDiskSizeDataChanged();
}

void DataCalculatorPage::OnCalculateTimeDataChanged()
{
    if (m_tab != 0) {
        // Showing the page runs this calculation once through the page switch.
        setTab(0);
        return;
    }
    styleTabs(0);
    const TimeFigures figures = currentTimeFigures();
    storeTime(figures);
    emit setTime(figures.day, figures.week, figures.month);
}

void DataCalculatorPage::OnCalculateDiskSizeDataChanged()
{
    setTabStyles(kPlainTimeTabFromDisk, kChosenTab, kPlainTab, kPlainTab);
    const DiskFigures figures = currentDiskFigures();
    storeDisk(figures);
    emit setDiskSize(figures.size, figures.unit);
}

void DataCalculatorPage::OnDeviceChanged(double dTotalBitrate)
{
    m_dTotalBitrate = dTotalBitrate;
    const int index = m_tab;
    if (isZeroTotal(dTotalBitrate)) {
        if (index == 1)
            emit setDiskSize(QStringLiteral("0"), tr("GB"));
        else if (index == 0)
            emit setTime(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
        // With nothing recorded both modes read zero; the disk size text is
        // refreshed too, so a report asked for now is complete.
        setResults();
        return;
    }
    if (index == 1)
        OnCalculateDiskSizeDataChanged();
    else if (index == 0)
        OnCalculateTimeDataChanged();
    setResults();
}

void DataCalculatorPage::OnGroupsChanged(const QVector<engine::PlanGroup>& groups)
{
    m_groups = groups;
    m_dLiveViewKbps = engine::computeTotals(groups).liveViewKbps;
    updateStorageAndNetwork();
}

void DataCalculatorPage::onDeviceChangedToBandWidth(QString& channelCount, QString& IPCCount, QString& DVRCount,
                                                    QString& bandWidth, QString& unit)
{
    m_result.channelCount = channelCount;
    m_result.IPCCount = IPCCount;
    m_result.DVRCount = DVRCount;
    m_result.bandWidth = bandWidth + unit;
    m_bandWidthPage->onSetAllCount(channelCount, IPCCount, DVRCount, bandWidth, unit);
    setResults();
}
