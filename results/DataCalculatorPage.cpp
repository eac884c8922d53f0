// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/DataCalculatorPage.h"

#include "engine/Limits.h"

#include "report/CalculatorText.h"
#include "results/BandWidthPage.h"
#include "results/ComparePage.h"
#include "results/DataDisplayPage.h"
#include "results/SizeDisplayPage.h"
#include "results/StorageSystemPage.h"
#include "zodiz/Accessible.h"
#include "zodiz/CIntValidator.h"
#include "zodiz/CLineEdit.h"
#include "zodiz/CRadioButton.h"
#include "zodiz/CSlider.h"
#include "zodiz/LineEditInterger.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Style for the tab at the front; styleTabs gives it to exactly one index, and the other four get
// kPlainTab.
const char* const kChosenTab = "border-bottom: 2px solid red; color:#666666;";
const char* const kPlainTab = "border-bottom: 1px solid #DADADA; color:#BABABA;";
// The disk calculation has always written the time tab's plain style this way.
const char* const kPlainTimeTabFromDisk = "border-bottom: 1px solid #DADADA;color:#BABABA;";

// Lays out `row` horizontally with no margins and a 6-pixel gap, naming the layout after `name`.
// The layout is built with `row` as its parent, so the row owns it. Used for the disk-size,
// recording-time, save-time and daily-time rows.
QHBoxLayout* makeRow(QWidget* row, const char* name)
{
    auto* layout = new QHBoxLayout(row);
    layout->setObjectName(QString::fromLatin1(name));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    return layout;
}

// A number typed into a field: the text is left alone while it already
// means `value` (an empty field means 0), so showing the plan never undoes
// the user's typing.
void showNumber(QLineEdit* edit, int value)
{
    // toInt() reads an empty or non-numeric text as 0, so an empty field is kept when the value is
    // 0. A field holding "007" is kept when the value is 7, and replaced by "8" when it is 8.
    if (edit->text().toInt() != value)
        edit->setText(QString::number(value));
}

// Maps a stack index to the engine's tab. Index 2 and any index outside 0..4 (5 or -1, say) fall
// through to Bandwidth; index 3 gives StorageSystem.
engine::CalculatorTab tabOf(int index)
{
    return index == 0 ? engine::CalculatorTab::RecordingTime
        : index == 1  ? engine::CalculatorTab::DiskSpace
        : index == 3  ? engine::CalculatorTab::StorageSystem
        : index == 4  ? engine::CalculatorTab::Compare
                      : engine::CalculatorTab::Bandwidth;
}

// The key that brings the tab at `index` to the front: Alt+1 to Alt+5.
QKeySequence tabKeys(int index)
{
    // Qt's digit keys are consecutive, so index 0 gives Alt+1 and index 4 gives Alt+5.
    return QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + index));
}

} // namespace

// Builds only the subpages that showPlan must reach before the page is first shown. The tab row,
// the stack and the fields wait for ensureUi.
DataCalculatorPage::DataCalculatorPage(QWidget* parent)
    : zodiz::BuiltOnShow(parent)
{
    setObjectName(QStringLiteral("DataCalculatorPage"));
    // As wide as the window's splitter gives it; never narrower than this.
    setMinimumWidth(300);
    // The enum's value serves directly as the stack index here and in showPlan; chooseTab converts
    // an index back through tabOf.
    m_tab = int(m_inputs.tab);
    // No buttons exist yet, so setTabStyles only stores the styles; ensureUi applies them once the
    // buttons are built.
    styleTabs(m_tab);

    // Kept apart from the tabs, which are built on first show.
    m_bandWidthPage = new BandWidthPage(this);
    m_bandWidthPage->setObjectName(QStringLiteral("widget"));
    m_storageSystemPage = new StorageSystemPage(this);
    m_storageSystemPage->setObjectName(QStringLiteral("m_storageSystemPage"));
    // Signal-to-signal connections: the storage, network and power edits of the subpages leave
    // this page as its own signals.
    connect(m_storageSystemPage, &StorageSystemPage::storageEdited, this, &DataCalculatorPage::storageEdited);
    connect(m_bandWidthPage, &BandWidthPage::networkEdited, this, &DataCalculatorPage::networkEdited);
    connect(m_storageSystemPage, &StorageSystemPage::powerEdited, this, &DataCalculatorPage::powerEdited);
    // Hidden while it is a loose child of this page; setupUi lays it into the fifth stack page and
    // shows it there.
    m_comparePage = new ComparePage(this);
    m_comparePage->setObjectName(QStringLiteral("m_comparePage"));
    m_comparePage->hide();
}

DataCalculatorPage::~DataCalculatorPage()
{
}

// verticalLayout doubles as the "built" flag, so repeated calls do nothing. The order matters:
// ranges and validators are set and showInputs runs before connectFields. A range change that
// clamps a value therefore fires no edit, because nothing is connected yet.
void DataCalculatorPage::ensureUi()
{
    if (verticalLayout)
        return;
    setupUi();
    m_bandWidthPage->ensureUi();
    m_storageSystemPage->ensureUi();

    // The validator is parented to the field, so the field owns it; at most 5 characters can be
    // typed.
    m_lineEditGT->setValidator(new KestraGUIToolkit::CIntValidator(0, engine::kMaxCalculatorDiskSize, m_lineEditGT));
    m_lineEditGT->setMaxLength(5);
    // Both hour sliders share one range and step 2 hours per page.
    for (QSlider* slider : {static_cast<QSlider*>(m_horizontalSliderTime), static_cast<QSlider*>(m_hSliderDailyTime)}) {
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(0, engine::kMaxRecordingHours);
        slider->setPageStep(2);
    }
    // The spin boxes take the sliders' range, so the two-way link in connectFields carries a value
    // both ways without either widget clamping it.
    for (QSpinBox* spin : {static_cast<QSpinBox*>(m_spinBoxTime), static_cast<QSpinBox*>(m_spinBoxDailyTime)})
        spin->setRange(0, engine::kMaxRecordingHours);
    // The archive-period field accepts 0 up to engine::kMaxArchivePeriods, with at most 3
    // characters.
    m_lineEditSaveTime->setValidator(new KestraGUIToolkit::CIntValidator(0, engine::kMaxArchivePeriods, m_lineEditSaveTime));
    m_lineEditSaveTime->setMaxLength(3);
    // Fills the fields from m_inputs, with their signals blocked.
    showInputs();

    // Shows the tab remembered in m_tab, which the constructor or an earlier showPlan set.
    m_tabWidgetSections->setCurrentIndex(m_tab);
    applyTabStyles();
    // If showPlan ran before the build, its setTime/setDiskSize emits reached no display, since
    // connectFields had not run yet. The kept texts are replayed here instead.
    if (m_figuresGiven) {
        m_displayPageTime->displayTime(m_shownDay, m_shownWeek, m_shownMonth);
        m_displayPageSize->displaySize(m_shownSize, m_shownUnit);
    }
    // Connected last, so none of the values set above is announced as an edit.
    connectFields();
    // The minimum before the captions widen it, kept so a language change can start from it again.
    // For example, with a base of 300 and captions needing 420, the minimum becomes 420. A later
    // language needing 350 resets to 300 and then rises to 350.
    m_unfittedMinimum = minimumWidth();
    fitTabCaptions();
}

void DataCalculatorPage::changeEvent(QEvent* event)
{
    // Only once built: retranslateUi touches the buttons and labels that setupUi creates.
    if (event->type() == QEvent::LanguageChange && verticalLayout) {
        retranslateUi();
        // As wide as this language's captions need, as if it had started
        // in it: narrower ones give the room back.
        setMinimumWidth(m_unfittedMinimum);
        fitTabCaptions();
    }
    // The base class still gets every event, language changes included.
    zodiz::BuiltOnShow::changeEvent(event);
}

// Needed width = left and right margins + each button's size-hint width + the gaps between them.
// For example, margins of 10 + 10, five captions of 80 and four gaps of 3 give 432. The minimum
// width is only ever raised here.
void DataCalculatorPage::fitTabCaptions()
{
    // Five captions side by side, whole, in every language: the column is
    // at least as wide as they need.
    int needed = verticalLayout->contentsMargins().left() + verticalLayout->contentsMargins().right();
    const QList<QPushButton*> tabs{calTimeBtn, calDiskBtn, calBandWithBtn, calStorageBtn, calCompareBtn};
    for (QPushButton* tab : tabs) {
        // The button's style sheet has to be applied before its size hint is read, or the width
        // would leave out the sheet's effect.
        tab->ensurePolished();
        needed += tab->sizeHint().width();
    }
    needed += m_hlayoutTabs->spacing() * (tabs.size() - 1);
    if (minimumWidth() < needed)
        setMinimumWidth(needed);
}

void DataCalculatorPage::connectFields()
{
    // Direct connections update the displays inside the emit, so showPlan's texts are on screen
    // before it returns.
    connect(this, &DataCalculatorPage::setDiskSize, m_displayPageSize, &SizeDisplayPage::displaySize,
            Qt::DirectConnection);
    connect(this, &DataCalculatorPage::setTime, m_displayPageTime, &DataDisplayPage::displayTime,
            Qt::DirectConnection);

    // Two-way links between each slider and its spin box. The loop stops because setValue emits
    // valueChanged only when the value actually changes.
    connect(m_horizontalSliderTime, &QSlider::valueChanged, m_spinBoxTime, &QSpinBox::setValue);
    connect(m_spinBoxTime, qOverload<int>(&QSpinBox::valueChanged), m_horizontalSliderTime, &QSlider::setValue);
    connect(m_hSliderDailyTime, &QSlider::valueChanged, m_spinBoxDailyTime, &QSpinBox::setValue);
    connect(m_spinBoxDailyTime, qOverload<int>(&QSpinBox::valueChanged), m_hSliderDailyTime, &QSlider::setValue);

    // Each edit is announced as the whole new set of inputs. An edit of a
    // tab's field brings that tab to the front, should it not be there
    // (a field set by a program rather than typed).
    auto onEdit = [this](int tab, int field, auto apply) {
        return [this, tab, field, apply] {
            // chooseTab runs before the copy, so the copy already carries the new tab and edited
            // sees only the field's change.
            if (m_tab != tab)
                chooseTab(tab);
            engine::CalculatorInputs in = m_inputs;
            apply(in);
            edited(in, field);
        };
    };
    // toggled fires both for the radio turning off and for the one turning on; only the one
    // turning on applies, so a switch is one edit.
    auto onChoice = [this, onEdit](QRadioButton* radio, int tab, auto apply) {
        connect(radio, &QRadioButton::toggled, this, [edit = onEdit(tab, ChoiceField, apply)](bool on) {
            if (on)
                edit();
        });
    };
    // The text goes through toInt, so an empty or partly typed field is announced as 0.
    connect(m_lineEditGT, &QLineEdit::textChanged, this,
            onEdit(0, DiskSizeField,
                   [this](engine::CalculatorInputs& in) { in.diskSize = m_lineEditGT->text().toInt(); }));
    onChoice(m_radioBtnTB, 0, [](engine::CalculatorInputs& in) { in.diskUnit = engine::DiskUnit::TB; });
    onChoice(m_radioBtnGB, 0, [](engine::CalculatorInputs& in) { in.diskUnit = engine::DiskUnit::GB; });
    // A slider drag reaches this slot through the spin box's setValue, so it is announced once per
    // change in value.
    connect(m_spinBoxTime, qOverload<int>(&QSpinBox::valueChanged), this,
            onEdit(0, TimeHoursField,
                   [this](engine::CalculatorInputs& in) { in.timeHoursPerDay = m_spinBoxTime->value(); }));
    // Archive periods, like the disk size, are read with toInt and sent as an edit of tab 1.
    connect(m_lineEditSaveTime, &QLineEdit::textChanged, this,
            onEdit(1, ArchivePeriodsField,
                   [this](engine::CalculatorInputs& in) { in.archivePeriods = m_lineEditSaveTime->text().toInt(); }));
    onChoice(m_radioBtnDay, 1, [](engine::CalculatorInputs& in) { in.archiveUnit = Period::Day; });
    onChoice(m_radioBtnWeek, 1, [](engine::CalculatorInputs& in) { in.archiveUnit = Period::Week; });
    onChoice(m_radioMonth, 1, [](engine::CalculatorInputs& in) { in.archiveUnit = Period::Month; });
    connect(m_spinBoxDailyTime, qOverload<int>(&QSpinBox::valueChanged), this,
            onEdit(1, ArchiveHoursField,
                   [this](engine::CalculatorInputs& in) { in.archiveHoursPerDay = m_spinBoxDailyTime->value(); }));

    // All five tab buttons share one slot, which tells them apart by sender().
    connect(calTimeBtn, &QPushButton::clicked, this, &DataCalculatorPage::onSwitchBtnChanged);
    connect(calDiskBtn, &QPushButton::clicked, this, &DataCalculatorPage::onSwitchBtnChanged);
    connect(calBandWithBtn, &QPushButton::clicked, this, &DataCalculatorPage::onSwitchBtnChanged);
    connect(calStorageBtn, &QPushButton::clicked, this, &DataCalculatorPage::onSwitchBtnChanged);
    connect(calCompareBtn, &QPushButton::clicked, this, &DataCalculatorPage::onSwitchBtnChanged);
}

// The stack's page order (0 time, 1 disk, 2 bandwidth, 3 storage, 4 compare) must match tabOf and
// onSwitchBtnChanged.
void DataCalculatorPage::setupUi()
{
    // Created first; ensureUi and changeEvent treat a non-null verticalLayout as "built".
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(10, 0, 10, 0);

    m_hlayoutTabs = new QHBoxLayout();
    m_hlayoutTabs->setObjectName(QStringLiteral("m_hlayoutTabs"));
    // Five tabs share the row: a small gap keeps long captions apart, and
    // leaves the window room.
    m_hlayoutTabs->setSpacing(3);
    calTimeBtn = new QPushButton(this);
    calTimeBtn->setObjectName(QStringLiteral("calTimeBtn"));
    calDiskBtn = new QPushButton(this);
    calDiskBtn->setObjectName(QStringLiteral("calDiskBtn"));
    calBandWithBtn = new QPushButton(this);
    calBandWithBtn->setObjectName(QStringLiteral("calBandWithBtn"));
    calStorageBtn = new QPushButton(this);
    calStorageBtn->setObjectName(QStringLiteral("calStorageBtn"));
    calCompareBtn = new QPushButton(this);
    calCompareBtn->setObjectName(QStringLiteral("calCompareBtn"));
    // Tab reaches them after the list; Alt+1 to Alt+5 choose one from
    // anywhere in the window, the same keys in every language.
    int number = 0;
    // Each tab button gets a fixed height of 36 and takes focus only through Tab, so a click
    // leaves focus where it was. It gets the shortcut for its position and stretches so the five
    // share the row.
    for (QPushButton* tab : {calTimeBtn, calDiskBtn, calBandWithBtn, calStorageBtn, calCompareBtn}) {
        tab->setFixedHeight(36);
        tab->setFocusPolicy(Qt::TabFocus);
        // The counter follows the button order: the time tab is Alt+1 and the compare tab Alt+5.
        zodiz::addShortcut(tab, tabKeys(number++));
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
    // The stack pages are created without a parent; adding them to the stack reparents them.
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
    // Fixed widths keep the fields from stretching; the stretch after the radio buttons takes the
    // spare room.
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
    // The slider takes the spare width, and the spin box and unit label keep their size.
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
    // The result display takes the page's remaining height.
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
    // Adding it to this page's layout moves the bandwidth page, built in the constructor, into the
    // stack.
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

    // ---- index 4: the plan beside its variants
    m_tabWidgetSectionsPage5 = new QWidget();
    m_tabWidgetSectionsPage5->setObjectName(QStringLiteral("m_tabWidgetSectionsPage5"));
    auto* page5 = new QVBoxLayout(m_tabWidgetSectionsPage5);
    page5->setObjectName(QStringLiteral("verticalLayoutPage5"));
    page5->setContentsMargins(0, 0, 0, 0);
    page5->addWidget(m_comparePage);
    // Undoes the constructor's hide; from now on the stack decides when the page is visible.
    m_comparePage->show();
    m_tabWidgetSections->addWidget(m_tabWidgetSectionsPage5);

    // The stack takes all the height below the tab row.
    verticalLayout->addWidget(m_tabWidgetSections, 1);

    // Sets every caption, so a freshly built page shows the current language.
    retranslateUi();
}

// Each tooltip holds the full caption and its shortcut, because a narrow column can cut the
// caption short. The key is written in the platform's own notation.
void DataCalculatorPage::retranslateUi()
{
    calTimeBtn->setText(tr("CalTime"));
    calDiskBtn->setText(tr("CalDisk"));
    calBandWithBtn->setText(tr("CalBandWith"));
    calStorageBtn->setText(tr("Storage System"));
    calCompareBtn->setText(tr("Compare"));
    // The caption (cut short in a narrow column) and the key that chooses it.
    int number = 0;
    // The counter restarts on each call, giving the same numbering as setupUi.
    for (QPushButton* tab : {calTimeBtn, calDiskBtn, calBandWithBtn, calStorageBtn, calCompareBtn})
        tab->setToolTip(
            QStringLiteral("%1 (%2)").arg(tab->text(), tabKeys(number++).toString(QKeySequence::NativeText)));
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
    // Runs after the captions get their new texts. Each slider and its spin box are paired with
    // the same caption.
    zodiz::nameAfterCaption(m_lineEditGT, m_labelDiskSize);
    zodiz::nameAfterCaption(m_horizontalSliderTime, m_labelRecordTim);
    zodiz::nameAfterCaption(m_spinBoxTime, m_labelRecordTim);
    zodiz::nameAfterCaption(m_lineEditSaveTime, m_labelSaveTime);
    zodiz::nameAfterCaption(m_hSliderDailyTime, m_labelDailyRecordTime);
    zodiz::nameAfterCaption(m_spinBoxDailyTime, m_labelDailyRecordTime);
}

// Exactly one entry gets the chosen style; an index outside 0..4 leaves all five plain.
void DataCalculatorPage::styleTabs(int chosen)
{
    const char* styles[5];
    for (int i = 0; i < 5; ++i)
        styles[i] = i == chosen ? kChosenTab : kPlainTab;
    setTabStyles(styles[0], styles[1], styles[2], styles[3], styles[4]);
}

// Keeps a copy of each style in m_tabStyles. The buttons only get them once built; before that,
// ensureUi applies the kept styles.
void DataCalculatorPage::setTabStyles(const char* time, const char* disk, const char* bandwidth, const char* storage,
                                      const char* compare)
{
    const char* const styles[] = {time, disk, bandwidth, storage, compare};
    for (int i = 0; i < 5; ++i)
        m_tabStyles[i] = QLatin1String(styles[i]);
    if (calTimeBtn)
        applyTabStyles();
}

void DataCalculatorPage::applyTabStyles()
{
    // Assumes the buttons exist; every call comes after setupUi.
    QPushButton* const tabs[] = {calTimeBtn, calDiskBtn, calBandWithBtn, calStorageBtn, calCompareBtn};
    for (int i = 0; i < 5; ++i)
        tabs[i]->setStyleSheet(m_tabStyles[i]);
}

void DataCalculatorPage::styleShownTab()
{
    // With the disk tab chosen, the time tab gets kPlainTimeTabFromDisk instead of kPlainTab;
    // every other tab goes through styleTabs.
    if (m_tab == 1)
        setTabStyles(kPlainTimeTabFromDisk, kChosenTab, kPlainTab, kPlainTab, kPlainTab);
    else
        styleTabs(m_tab);
    // Runs after the styles, so wantsRoom is emitted for the tab just styled.
    fitWidthToTab();
}

void DataCalculatorPage::fitWidthToTab()
{
    // The other tabs live in the column the user gave them; the comparison
    // asks for what the device list leaves (the window's splitter decides).
    const bool wide = m_tab == 4;
    // wantsRoom is emitted only when the need changes: going from tab 4 to 0 emits false once, and
    // going from 0 to 1 emits nothing.
    if (wide == m_wide)
        return;
    m_wide = wide;
    emit wantsRoom(wide);
}

// The blockers release the signals when the function returns, so every widget below is set
// silently.
void DataCalculatorPage::showInputs()
{
    // Each of these would otherwise announce an edit the user did not make.
    const QSignalBlocker b1(m_lineEditGT), b2(m_radioBtnTB), b3(m_radioBtnGB), b4(m_spinBoxTime),
        b5(m_horizontalSliderTime), b6(m_lineEditSaveTime), b7(m_radioBtnDay), b8(m_radioBtnWeek), b9(m_radioMonth),
        b10(m_spinBoxDailyTime), b11(m_hSliderDailyTime);
    showNumber(m_lineEditGT, m_inputs.diskSize);
    (m_inputs.diskUnit == engine::DiskUnit::GB ? m_radioBtnGB : m_radioBtnTB)->setChecked(true);
    // Clamped to 0..24 and given to both the spin box and the slider, since the link between them
    // is blocked here.
    const int timeHours = qBound(0, m_inputs.timeHoursPerDay, 24);
    m_spinBoxTime->setValue(timeHours);
    m_horizontalSliderTime->setValue(timeHours);
    // The stored period count keeps the user's text while it still reads as the same number.
    showNumber(m_lineEditSaveTime, m_inputs.archivePeriods);
    (m_inputs.archiveUnit == Period::Day     ? m_radioBtnDay
     : m_inputs.archiveUnit == Period::Month ? m_radioMonth
                                             : m_radioBtnWeek)
        ->setChecked(true);
    // Day and Month choose their own radio; any other unit shows Week.
    const int dailyHours = qBound(0, m_inputs.archiveHoursPerDay, 24);
    m_spinBoxDailyTime->setValue(dailyHours);
    m_hSliderDailyTime->setValue(dailyHours);
}

// May run before ensureUi. The fields and the stack are touched only if built, and the figure
// texts are kept so ensureUi can replay them.
void DataCalculatorPage::showPlan(const engine::Plan& plan, const engine::PlanFigures& figures)
{
    // edited compares later edits against these inputs, so a field reaching the plan's value again
    // is not announced.
    m_inputs = plan.calculator;
    if (m_lineEditGT)
        showInputs();
    // An out-of-range tab goes to the nearest end: 7 gives 4, and -1 gives 0.
    m_tab = qBound(0, int(plan.calculator.tab), 4);
    if (m_tabWidgetSections)
        m_tabWidgetSections->setCurrentIndex(m_tab);
    // Also emits wantsRoom when the width need changes.
    styleShownTab();

    const CalculatorText::RecordingTimeTexts time = CalculatorText::recordingTime(figures.time);
    const CalculatorText::RequiredDiskTexts disk = CalculatorText::requiredDisk(figures.disk);
    // Kept for ensureUi, which shows them if the displays did not exist yet.
    m_figuresGiven = true;
    m_shownDay = time.day;
    m_shownWeek = time.week;
    m_shownMonth = time.month;
    m_shownSize = disk.size;
    m_shownUnit = disk.unit;
    // Reaches the displays only after connectFields; until then the kept texts above stand in.
    emit setTime(time.day, time.week, time.month);
    emit setDiskSize(disk.size, disk.unit);

    const CalculatorText::BandwidthTexts bandwidth = CalculatorText::bandwidth(figures.liveView);
    // Counts are given as plain decimal text, with the live-view bandwidth already split into
    // value and unit.
    m_bandWidthPage->onSetAllCount(QString::number(figures.totals.channelCount),
                                   QString::number(figures.totals.ipcCount), QString::number(figures.totals.dvrCount),
                                   bandwidth.value, bandwidth.unit);
    m_bandWidthPage->showNetwork(plan.network, figures.network);
    // Group names in the plan's order, for both the storage and the power sections.
    QStringList groupNames;
    groupNames.reserve(plan.groups.size());
    for (const engine::PlanGroup& g : plan.groups)
        groupNames << g.name;
    m_storageSystemPage->showStorage(plan.storage, figures.storage, figures.requiredTB, figures.recordingMbps,
                                     figures.recorders, groupNames);
    m_storageSystemPage->showPower(plan.power, figures.power, groupNames);
}

void DataCalculatorPage::edited(const engine::CalculatorInputs& inputs, int field)
{
    // Inputs equal to the current ones announce nothing, so typing the number already there fires
    // no calculatorEdited.
    if (inputs == m_inputs)
        return;
    m_inputs = inputs;
    emit calculatorEdited(inputs, field);
}

// Always moves the stack, restyles and checks the width; tabChosen fires only when the engine tab
// changes. Choosing Compare while m_inputs.tab is already Compare emits nothing. Restyling goes
// through styleTabs, so the disk tab chosen here plains the time tab with kPlainTab.
void DataCalculatorPage::chooseTab(int index)
{
    m_tab = index;
    if (m_tabWidgetSections)
        m_tabWidgetSections->setCurrentIndex(index);
    styleTabs(index);
    fitWidthToTab();
    if (m_inputs.tab == tabOf(index))
        return;
    m_inputs.tab = tabOf(index);
    emit tabChosen(m_inputs.tab);
}

int DataCalculatorPage::currentIndex() const
{
    return m_tab;
}

// Builds first, so the pointer returned is never null even before the page is first shown.
QObject* DataCalculatorPage::getDataDisplayPageSize()
{
    ensureUi();
    return m_displayPageSize;
}

// The time display, likewise built on demand before it is returned.
QObject* DataCalculatorPage::getDataDisplayPageTime()
{
    ensureUi();
    return m_displayPageTime;
}

void DataCalculatorPage::OnSwitchBarChanged(bool state)
{
    // true chooses the time tab (0); false chooses the disk tab (1).
    chooseTab(state ? 0 : 1);
}

void DataCalculatorPage::onSwitchBtnChanged()
{
    const QObject* from = sender();
    // The bandwidth button, and any other sender, gives index 2.
    int index = 2;
    if (from == calTimeBtn)
        index = 0;
    else if (from == calDiskBtn)
        index = 1;
    else if (from == calStorageBtn)
        index = 3;
    else if (from == calCompareBtn)
        index = 4;
    chooseTab(index);
}
