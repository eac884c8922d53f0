// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/StorageSystemPage.h"

#include "results/ModelChoices.h"

#include "engine/Equipment.h"
#include "report/FigureText.h"
#include "results/PageParts.h"
#include "results/PowerPage.h"
#include "results/RecorderList.h"
#include "zodiz/Accessible.h"
#include "zodiz/CComboBox.h"
#include "zodiz/LineEditInterger.h"
#include "zodiz/Restyle.h"

#include <QEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QButtonGroup>
#include <QPushButton>
#include <QFrame>
#include <QScrollArea>
#include <QStackedWidget>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

using pageparts::makeLabel;
using pageparts::makeTile;

// What each field can hold; a value set from outside is held to the same.
struct Range
{
    int minimum;
    int maximum;
    // Clamps into [minimum, maximum]. For example, kBays.bound(200) gives 128 and kBays.bound(0)
    // gives 1.
    int bound(int value) const { return qBound(minimum, value, maximum); }
};
constexpr Range kDiskTB{1, 100};
constexpr Range kBays{1, 128};
constexpr Range kHotSpares{0, 128};
constexpr Range kRecorderMbps{1, 100000};
// The reserve's upper limit comes from the engine, so this field and the engine accept the same
// percentages.
constexpr Range kReserve{0, engine::kMaxReservePercent};

// `value` in `spin`, or a dash where there is no value to show: one below
// the range stands for it, and only there, so a value typed later is
// never taken for none.
void showCount(QSpinBox* spin, const Range& range, bool none, int value)
{
    spin->setSpecialValueText(none ? QStringLiteral("\u2013") : QString());
    // The minimum is lowered before setValue runs, or the value one below the range would be
    // clamped back up. When there is a value, the minimum is restored first, so the dash's value
    // cannot be reached by typing.
    spin->setMinimum(none ? range.minimum - 1 : range.minimum);
    spin->setValue(none ? range.minimum - 1 : value);
}

// The recorder choice's item data: the choice as plan files spell it.
const QString kCustomKey = QStringLiteral("custom");
// The item data, not the translated text, identifies Custom and Automatic. onInputChanged compares
// against these keys, so a language change leaves the meaning of each item intact.
const QString kAutomaticKey = QStringLiteral("auto");

// The choices in the order shown.
const engine::RaidLevel kRaidLevels[] = {engine::RaidLevel::None, engine::RaidLevel::Raid1, engine::RaidLevel::Raid5,
                                         engine::RaidLevel::Raid6, engine::RaidLevel::Raid10};

QSpinBox* makeSpin(QWidget* parent, const char* name, Range range)
{
    // The zodiz field is handed back as a QSpinBox, so the rest of the page uses it only through
    // the QSpinBox interface: range, value, suffix and valueChanged.
    auto* spin = new zodiz::LineEditInterger(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(range.minimum, range.maximum);
    spin->setMinimumHeight(28);
    return spin;
}

// A caption on the left and its value on the right, one row of a grid.
void addFigureRow(QGridLayout* grid, int row, QLabel* caption, QLabel* value)
{
    caption->setWordWrap(true);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(caption, row, 0);
    grid->addWidget(value, row, 1);
}

} // namespace

StorageSystemPage::StorageSystemPage(QWidget* parent)
    : zodiz::BuiltOnShow(parent)
{
    // Only the name is set here. The widgets come from ensureUi, so every member that shows data
    // first checks verticalLayout and, until then, only stores what it is given.
    setObjectName(QStringLiteral("StorageSystemPage"));
}

void StorageSystemPage::ensureUi()
{
    // verticalLayout doubles as the built flag, so a second call does nothing.
    if (verticalLayout)
        return;
    setupUi();
    // State stored by showStorage and showPower before the build is shown first, and the signals
    // are connected only afterwards, so filling the fields does not come back as a storageEdited.
    showInputs();
    showFigures();

    // Each spin box is paired with the Field tag that storageEdited reports for it.
    const std::pair<QSpinBox*, Field> fields[] = {
        {m_spinDiskTB, DiskField}, {m_spinBays, BaysField}, {m_spinHotSpares, HotSparesField},
        {m_spinRecorderMbps, RecorderField}, {m_spinReserve, ReserveField}};
    for (const auto& [spin, field] : fields)
        connect(spin, &QSpinBox::valueChanged, this, [this, field = field] { onInputChanged(field); });
    connect(m_comboRaid, &QComboBox::currentIndexChanged, this, [this] { onInputChanged(RaidField); });
    connect(m_comboRecorderModel, &QComboBox::currentIndexChanged, this, [this] { onInputChanged(ModelField); });

    connect(m_powerPage, &PowerPage::powerEdited, this, &StorageSystemPage::powerEdited);
    // The power state kept by showPower while the page was unbuilt is handed to the Power page now
    // that it exists.
    m_powerPage->showPower(m_power, m_powerPlacement, m_groupNames);
    // A quote page given before the build waits, hidden, until now.
    if (m_quoteContent)
        placeQuotePage();
    // This applies the section showSection stored while there were no widgets. It falls back to
    // Recorders when there is no quote page.
    showSection(m_section);
    // The button ids are the Section values 0, 1 and 2 assigned in setupUi.
    connect(m_sectionButtons, &QButtonGroup::idClicked, this, [this](int id) { showSection(Section(id)); });
}

void StorageSystemPage::showSection(Section section)
{
    // Without quote content the Quote segment is hidden, so asking for it shows Recorders instead.
    if (section == QuoteSection && !m_quoteContent)
        section = RecordersSection;
    // The section is stored even before the build, so ensureUi can apply it later.
    m_section = section;
    if (!verticalLayout)
        return;
    // The stack pages were added in the order of the Section values, so the section number is also
    // the page index.
    m_stackSystem->setCurrentIndex(int(section));
    m_sectionButtons->button(int(section))->setChecked(true);
    // One Tab stop for the three, on the page shown, as for a group of
    // radio buttons; the arrow keys go to the others.
    for (QAbstractButton* button : m_sectionButtons->buttons())
        button->setFocusPolicy(button->isChecked() ? Qt::TabFocus : Qt::NoFocus);
}

bool StorageSystemPage::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is installed only on the three segment buttons. For any other object, id() gets a
    // null button and returns -1, so the key passes on.
    if (event->type() == QEvent::KeyPress && m_sectionButtons) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int from = m_sectionButtons->id(qobject_cast<QAbstractButton*>(watched));
        if (from >= 0 && (key == Qt::Key_Left || key == Qt::Key_Right)) {
            const int step = key == Qt::Key_Left ? -1 : 1;
            // The search runs in the key's direction and skips hidden or disabled segments. For
            // example, Right on Power with Quote hidden finds nothing, and the section stays as it
            // is.
            for (int id = from + step; id >= 0 && id < m_sectionButtons->buttons().size(); id += step) {
                QAbstractButton* next = m_sectionButtons->button(id);
                // Visibility is judged against the segment container, so it still holds while the
                // page itself is hidden.
                if (next->isVisibleTo(m_widgetSystemSections) && next->isEnabled()) {
                    // click() checks the button and emits idClicked, so showSection switches the
                    // page and moves the single Tab stop to this button.
                    next->click();
                    next->setFocus(Qt::TabFocusReason);
                    break;
                }
            }
            // Left or Right on a segment is taken here even at either end, so the key goes no
            // further.
            return true;
        }
    }
    return zodiz::BuiltOnShow::eventFilter(watched, event);
}

void StorageSystemPage::setQuotePage(QWidget* page)
{
    // Setting the same page again does nothing. A null page removes the Quote segment.
    if (page == m_quoteContent)
        return;
    // The page shown before steps aside, hidden; whoever made it may still
    // hold it, so it stays theirs to delete (or goes with this tab).
    if (m_quoteContent) {
        // m_pageQuote exists only after the build. Before that, the old content was never placed
        // in a layout.
        if (m_pageQuote)
            m_pageQuote->layout()->removeWidget(m_quoteContent);
        m_quoteContent->hide();
    }
    m_quoteContent = page;
    if (page && !verticalLayout) {
        // Kept, hidden, until the pages are built.
        page->hide();
        // Until the build, the page is parented to this tab, so placeQuotePage can move it into
        // the Quote page later.
        page->setParent(this);
    }
    if (verticalLayout)
        placeQuotePage();
}

void StorageSystemPage::placeQuotePage()
{
    if (m_quoteContent) {
        // The page is moved under the Quote page and shown, since setQuotePage may have hidden it.
        m_quoteContent->setParent(m_pageQuote);
        m_pageQuote->layout()->addWidget(m_quoteContent);
        m_quoteContent->show();
    }
    // Without a page the control has two segments; the last one keeps the
    // rounded end.
    const bool quote = m_quoteContent != nullptr;
    m_btnSystemQuote->setVisible(quote);
    // The style sheet selects on the segment property, and the button is repolished so the changed
    // value takes effect.
    m_btnSystemPower->setProperty("segment", quote ? "middle" : "last");
    zodiz::repolish(m_btnSystemPower);
    // If the Quote page was on screen and has just gone away, Recorders is shown instead.
    if (!quote && m_section == QuoteSection)
        showSection(RecordersSection);
}

void StorageSystemPage::showPower(const engine::PowerSystem& power, const engine::PowerPlacement& placement,
                                  const QStringList& groupNames)
{
    // Everything is stored even before the build, so ensureUi can hand it to the Power page.
    m_power = power;
    m_powerPlacement = placement;
    m_groupNames = groupNames;
    if (m_powerPage && verticalLayout) {
        m_powerPage->showPower(power, placement, groupNames);
        // The PoE problems depend on the new placement, so the problem label is refreshed with it.
        showPoeProblems();
    }
}

// Without switches, what the recorders' own PoE ports cannot power is a
// problem of the recorders, named here as on the Power page.
void StorageSystemPage::showPoeProblems()
{
    // An invalid system's problem stands in the label instead.
    if (!m_figures.valid)
        return;
    // When m_powerPlacement.planned is set, the list stays empty, and the label is cleared and
    // hidden.
    QStringList texts;
    if (!m_powerPlacement.planned) {
        for (const engine::PowerProblem& problem : m_powerPlacement.problems)
            texts << problem.text;
    }
    m_labelStorageProblem->setText(texts.join(QLatin1Char('\n')));
    m_labelStorageProblem->setVisible(!texts.isEmpty());
}

void StorageSystemPage::setupUi()
{
    // Creating this layout marks the page as built for ensureUi and the show members.
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout->setSpacing(8);

    // Three pages under one tab, chosen by a segmented control.
    m_widgetSystemSections = new QWidget(this);
    m_widgetSystemSections->setObjectName(QStringLiteral("m_widgetSystemSections"));
    auto* segments = new QHBoxLayout(m_widgetSystemSections);
    segments->setObjectName(QStringLiteral("horizontalLayout_SystemSections"));
    segments->setContentsMargins(0, 0, 0, 0);
    segments->setSpacing(0);
    m_sectionButtons = new QButtonGroup(this);
    m_sectionButtons->setExclusive(true);
    const char* const names[] = {"m_btnSystemRecorders", "m_btnSystemPower", "m_btnSystemQuote"};
    // The ids 0, 1 and 2 are the Section values, in the same order as the pages added to the stack
    // below.
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(m_widgetSystemSections);
        button->setObjectName(QLatin1String(names[i]));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::TabFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        segments->addWidget(button, 1);
        m_sectionButtons->addButton(button, i);
        // The filter gives the segments arrow-key movement, handled in eventFilter.
        button->installEventFilter(this);
    }
    // The typed pointers are fetched back by section id, for retranslateUi and placeQuotePage.
    m_btnSystemRecorders = qobject_cast<QPushButton*>(m_sectionButtons->button(RecordersSection));
    m_btnSystemPower = qobject_cast<QPushButton*>(m_sectionButtons->button(PowerSection));
    m_btnSystemQuote = qobject_cast<QPushButton*>(m_sectionButtons->button(QuoteSection));
    verticalLayout->addWidget(m_widgetSystemSections);

    m_stackSystem = new QStackedWidget(this);
    m_stackSystem->setObjectName(QStringLiteral("m_stackSystem"));
    // With stretch 1, the stack takes all the height below the segment control.
    verticalLayout->addWidget(m_stackSystem, 1);

    // The segment scrolls up and down rather than squeeze its rows: with
    // longer captions (Russian) or a low window, wrapped captions would
    // otherwise be cut to one line.
    auto* recordersScroll = new QScrollArea(m_stackSystem);
    recordersScroll->setObjectName(QStringLiteral("m_scrollRecorders"));
    recordersScroll->setWidgetResizable(true);
    recordersScroll->setFrameShape(QFrame::NoFrame);
    recordersScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The fields inside take the Tab stops; the page itself is no stop.
    recordersScroll->setFocusPolicy(Qt::NoFocus);
    m_pageRecorders = new QWidget(recordersScroll);
    m_pageRecorders->setObjectName(QStringLiteral("m_pageRecorders"));
    auto* content = new QVBoxLayout(m_pageRecorders);
    content->setObjectName(QStringLiteral("verticalLayout_Recorders"));
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(8);
    recordersScroll->setWidget(m_pageRecorders);
    // This is page 0 (Recorders). The Power page is 1 and the Quote page is 2, matching the button
    // ids.
    m_stackSystem->addWidget(recordersScroll);
    m_powerPage = new PowerPage(m_stackSystem);
    m_powerPage->setObjectName(QStringLiteral("m_powerPage"));
    m_stackSystem->addWidget(m_powerPage);
    m_pageQuote = new QWidget(m_stackSystem);
    m_pageQuote->setObjectName(QStringLiteral("m_pageQuote"));
    auto* quote = new QVBoxLayout(m_pageQuote);
    quote->setObjectName(QStringLiteral("verticalLayout_Quote"));
    quote->setContentsMargins(0, 0, 0, 0);
    m_stackSystem->addWidget(m_pageQuote);

    // The labels start empty. retranslateUi, called at the end, fills in every text.
    m_labelStorageInputsTitle = makeLabel(this, "m_labelStorageInputsTitle");
    content->addWidget(m_labelStorageInputsTitle);

    gridLayout_StorageInputs = new QGridLayout();
    gridLayout_StorageInputs->setObjectName(QStringLiteral("gridLayout_StorageInputs"));
    gridLayout_StorageInputs->setHorizontalSpacing(10);
    gridLayout_StorageInputs->setVerticalSpacing(6);
    gridLayout_StorageInputs->setColumnStretch(0, 1);
    struct Input
    {
        // This points at the member, so the loop below can create each caption and store it there.
        QLabel** caption;
        const char* captionName;
        QWidget* field;
    };
    m_spinDiskTB = makeSpin(this, "m_spinDiskTB", kDiskTB);
    m_spinBays = makeSpin(this, "m_spinBays", kBays);
    m_comboRaid = new KestraGUIToolkit::CComboBox(this);
    m_comboRaid->setObjectName(QStringLiteral("m_comboRaid"));
    m_comboRaid->setMinimumHeight(28);
    m_spinHotSpares = makeSpin(this, "m_spinHotSpares", kHotSpares);
    m_spinRecorderMbps = makeSpin(this, "m_spinRecorderMbps", kRecorderMbps);
    m_comboRecorderModel = new KestraGUIToolkit::CComboBox(this);
    m_comboRecorderModel->setObjectName(QStringLiteral("m_comboRecorderModel"));
    m_comboRecorderModel->setMinimumHeight(28);
    // Model names are longer than the field: the list opens wider.
    m_comboRecorderModel->view()->setMinimumWidth(220);
    m_spinReserve = makeSpin(this, "m_spinReserve", kReserve);
    // The array order is the grid's row order: the recorder model first, then the disk and
    // recorder fields.
    const Input inputs[] = {{&m_labelRecorderModel, "m_labelRecorderModel", m_comboRecorderModel},
                            {&m_labelDiskTB, "m_labelDiskTB", m_spinDiskTB},
                            {&m_labelBays, "m_labelBays", m_spinBays},
                            {&m_labelRaid, "m_labelRaid", m_comboRaid},
                            {&m_labelHotSpares, "m_labelHotSpares", m_spinHotSpares},
                            {&m_labelRecorderMbps, "m_labelRecorderMbps", m_spinRecorderMbps},
                            {&m_labelReserve, "m_labelReserve", m_spinReserve}};
    int row = 0;
    for (const Input& input : inputs) {
        *input.caption = makeLabel(this, input.captionName);
        (*input.caption)->setWordWrap(true);
        // A drop-down is as wide as its longest choice, so the one chosen
        // reads whole; the captions beside it wrap instead.
        if (auto* combo = qobject_cast<QComboBox*>(input.field)) {
            combo->setMinimumWidth(118);
            combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        } else {
            // Spin boxes get a fixed 118 pixels, so all fields line up in one column.
            input.field->setFixedWidth(118);
        }
        gridLayout_StorageInputs->addWidget(*input.caption, row, 0);
        gridLayout_StorageInputs->addWidget(input.field, row, 1);
        ++row;
    }
    content->addLayout(gridLayout_StorageInputs);
    content->addSpacing(6);

    m_labelStorageFiguresTitle = makeLabel(this, "m_labelStorageFiguresTitle");
    content->addWidget(m_labelStorageFiguresTitle);

    // What the figures are worked out for.
    m_widgetStorageBasis = new QWidget(this);
    m_widgetStorageBasis->setObjectName(QStringLiteral("m_widgetStorageBasis"));
    m_widgetStorageBasis->setAttribute(Qt::WA_StyledBackground, true);
    auto* basis = new QGridLayout(m_widgetStorageBasis);
    basis->setObjectName(QStringLiteral("gridLayout_StorageBasis"));
    basis->setContentsMargins(8, 6, 8, 6);
    basis->setVerticalSpacing(4);
    basis->setColumnStretch(0, 1);
    m_labelRequiredCaption = makeLabel(m_widgetStorageBasis, "m_labelRequiredCaption");
    m_labelRequiredTB = makeLabel(m_widgetStorageBasis, "m_labelRequiredTB");
    addFigureRow(basis, 0, m_labelRequiredCaption, m_labelRequiredTB);
    m_labelRecordingCaption = makeLabel(m_widgetStorageBasis, "m_labelRecordingCaption");
    m_labelRecordingMbps = makeLabel(m_widgetStorageBasis, "m_labelRecordingMbps");
    addFigureRow(basis, 1, m_labelRecordingCaption, m_labelRecordingMbps);
    content->addWidget(m_widgetStorageBasis);

    m_widgetStorageFigures = new QWidget(this);
    m_widgetStorageFigures->setObjectName(QStringLiteral("m_widgetStorageFigures"));
    auto* figures = new QVBoxLayout(m_widgetStorageFigures);
    figures->setObjectName(QStringLiteral("verticalLayout_StorageFigures"));
    figures->setContentsMargins(0, 0, 0, 0);
    figures->setSpacing(8);
    auto* perRecorder = new QGridLayout();
    perRecorder->setObjectName(QStringLiteral("gridLayout_PerRecorder"));
    perRecorder->setContentsMargins(8, 0, 8, 0);
    perRecorder->setVerticalSpacing(4);
    perRecorder->setColumnStretch(0, 1);
    m_labelDataDisksCaption = makeLabel(m_widgetStorageFigures, "m_labelDataDisksCaption");
    m_labelDataDisks = makeLabel(m_widgetStorageFigures, "m_labelDataDisks");
    addFigureRow(perRecorder, 0, m_labelDataDisksCaption, m_labelDataDisks);
    m_labelUsableCaption = makeLabel(m_widgetStorageFigures, "m_labelUsableCaption");
    m_labelUsable = makeLabel(m_widgetStorageFigures, "m_labelUsable");
    addFigureRow(perRecorder, 1, m_labelUsableCaption, m_labelUsable);
    m_labelModelCaption = makeLabel(m_widgetStorageFigures, "m_labelModelCaption");
    m_labelModel = makeLabel(m_widgetStorageFigures, "m_labelModel");
    m_labelModel->setWordWrap(true);
    // Long model names wrap in the room the other figures leave rather
    // than widen the tab.
    for (QLabel* label : {m_labelModel, m_labelModelCaption}) {
        QSizePolicy policy = label->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        label->setSizePolicy(policy);
    }
    addFigureRow(perRecorder, 2, m_labelModelCaption, m_labelModel);
    m_labelIncomingCaption = makeLabel(m_widgetStorageFigures, "m_labelIncomingCaption");
    m_labelIncoming = makeLabel(m_widgetStorageFigures, "m_labelIncoming");
    m_labelIncoming->setWordWrap(true);
    for (QLabel* label : {m_labelIncoming, m_labelIncomingCaption}) {
        QSizePolicy policy = label->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        label->setSizePolicy(policy);
    }
    // Both figure columns stretch, so the Ignored-width labels above share the room left over
    // instead of asking for their text width.
    perRecorder->setColumnStretch(1, 1);
    addFigureRow(perRecorder, 3, m_labelIncomingCaption, m_labelIncoming);
    figures->addLayout(perRecorder);
    auto* tiles = new QHBoxLayout();
    tiles->setObjectName(QStringLiteral("horizontalLayout_StorageTiles"));
    tiles->setSpacing(8);
    m_widgetRecorders = makeTile(m_widgetStorageFigures, "m_widgetRecorders", &m_labelRecorders, "m_labelRecorders",
                                 &m_labelRecordersCaption, "m_labelRecordersCaption", 6);
    tiles->addWidget(m_widgetRecorders, 1);
    m_widgetDisks = makeTile(m_widgetStorageFigures, "m_widgetDisks", &m_labelDisks, "m_labelDisks",
                             &m_labelDisksCaption, "m_labelDisksCaption", 6);
    tiles->addWidget(m_widgetDisks, 1);
    figures->addLayout(tiles);
    content->addWidget(m_widgetStorageFigures);

    m_labelStorageProblem = makeLabel(this, "m_labelStorageProblem");
    m_labelStorageProblem->setWordWrap(true);
    // The problem label stays hidden until showFigures or showPoeProblems finds something to say.
    m_labelStorageProblem->hide();
    content->addWidget(m_labelStorageProblem);

    m_labelRecorderListTitle = makeLabel(this, "m_labelRecorderListTitle");
    content->addWidget(m_labelRecorderListTitle);
    m_recorderModel = new RecorderListModel(this);
    m_listRecorders = new RecorderListView(this);
    m_listRecorders->setObjectName(QStringLiteral("m_listRecorders"));
    m_listRecorders->setModel(m_recorderModel);
    m_listRecorders->setMinimumHeight(100);
    // The stretch factor of 100 gives the recorder list nearly all of the spare height, ahead of
    // the trailing stretch.
    content->addWidget(m_listRecorders, 100);
    // As the fields are shown: the model first, the list after them.
    QWidget* previous = m_comboRecorderModel;
    for (QWidget* next : {static_cast<QWidget*>(m_spinDiskTB), static_cast<QWidget*>(m_spinBays),
                          static_cast<QWidget*>(m_comboRaid), static_cast<QWidget*>(m_spinHotSpares),
                          static_cast<QWidget*>(m_spinRecorderMbps), static_cast<QWidget*>(m_spinReserve),
                          static_cast<QWidget*>(m_listRecorders)}) {
        // Each call puts next right after previous, chaining the Tab order down the shown fields
        // and into the list.
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
    content->addStretch(1);

    // This runs last, because it sets text on every widget created above.
    retranslateUi();
}

void StorageSystemPage::retranslateUi()
{
    m_btnSystemRecorders->setText(tr("Recorders"));
    m_btnSystemPower->setText(tr("Power"));
    m_btnSystemQuote->setText(tr("Quote"));
    m_btnSystemRecorders->setProperty("segment", "first");
    // This is the same rule placeQuotePage applies: without a quote page, Power is the last
    // segment.
    m_btnSystemPower->setProperty("segment", m_quoteContent ? "middle" : "last");
    m_btnSystemQuote->setProperty("segment", "last");
    m_btnSystemQuote->setVisible(m_quoteContent != nullptr);
    m_labelStorageInputsTitle->setText(tr("Recorders and disks"));
    m_labelDiskTB->setText(tr("Disk size:"));
    m_spinDiskTB->setSuffix(tr(" TB"));
    m_labelBays->setText(tr("Disk bays per recorder:"));
    m_labelRaid->setText(tr("RAID level:"));
    {
        // The level shown again by showInputs(), no edit.
        const QSignalBlocker quiet(m_comboRaid);
        // The items are rebuilt in kRaidLevels order, so a combo index is also an index into
        // kRaidLevels for showInputs and onInputChanged.
        m_comboRaid->clear();
        for (const engine::RaidLevel level : kRaidLevels)
            m_comboRaid->addItem(FigureText::raid(level));
    }
    m_labelHotSpares->setText(tr("Hot spares per recorder:"));
    m_labelRecorderMbps->setText(tr("Recorder's incoming bandwidth:"));
    m_spinRecorderMbps->setSuffix(tr(" Mbps"));
    m_labelRecorderModel->setText(tr("Recorder model:"));
    m_comboRecorderModel->setToolTip(
        //~ kind help
        tr("Custom: the bays and bandwidth typed below, no channel limit. Automatic: the catalogue model that "
           "needs the fewest recorders."));
    m_labelReserve->setText(tr("Bandwidth reserve:"));
    m_spinReserve->setSuffix(tr(" %"));
    //~ kind help
    m_spinReserve->setToolTip(tr("The share of each recorder's incoming bandwidth kept free."));
    m_labelIncomingCaption->setText(tr("Incoming per recorder"));
    m_labelRecorderListTitle->setText(tr("Recorders and their groups"));
    // Clearing the cached list defeats fillModelChoice's early return, which would otherwise keep
    // Custom and Automatic in the old language.
    m_modelChoices.clear(); // filled again in this language
    fillModelChoice();
    m_labelStorageFiguresTitle->setText(tr("Storage system"));
    m_labelRequiredCaption->setText(tr("Required capacity"));
    m_labelRecordingCaption->setText(tr("Recording bandwidth"));
    m_labelDataDisksCaption->setText(tr("Data disks per recorder"));
    m_labelUsableCaption->setText(tr("Usable per recorder"));
    m_labelRecordersCaption->setText(tr("Recorders"));
    m_labelDisksCaption->setText(tr("Disks"));
    const std::pair<QWidget*, QLabel*> named[] = {
        {m_comboRecorderModel, m_labelRecorderModel}, {m_spinDiskTB, m_labelDiskTB},
        {m_spinBays, m_labelBays},                    {m_comboRaid, m_labelRaid},
        {m_spinHotSpares, m_labelHotSpares},          {m_spinRecorderMbps, m_labelRecorderMbps},
        {m_spinReserve, m_labelReserve},              {m_listRecorders, m_labelRecorderListTitle}};
    // Each field gets an accessible name from its caption, again after each change of language.
    for (const auto& [field, caption] : named)
        zodiz::nameAfterCaption(field, caption);
}

void StorageSystemPage::changeEvent(QEvent* event)
{
    // Before the build there is no text to translate, and ensureUi translates everything once it
    // builds.
    if (event->type() == QEvent::LanguageChange && verticalLayout) {
        retranslateUi();
        // The choices were filled anew: what the plan holds is chosen again.
        showInputs();
        showFigures();
    }
    zodiz::BuiltOnShow::changeEvent(event);
}

void StorageSystemPage::fillModelChoice()
{
    QStringList models;
    // The catalogue's recorder model names are collected in catalogue order.
    for (const engine::RecorderModel& model : engine::installedEquipment().equipment.recorders)
        models << model.model;
    models = modelChoices(models, m_system.recorderChoice == engine::RecorderChoice::Model, m_system.recorderModel);
    // The combo is already right when the list is unchanged and it holds Custom, then the models,
    // then Automatic, which is the models plus 2 items.
    if (models == m_modelChoices && m_comboRecorderModel->count() == models.size() + 2)
        return;
    m_modelChoices = models;
    // Clearing moves the current index, which would otherwise reach onInputChanged and report an
    // edit nobody made.
    const QSignalBlocker quiet(m_comboRecorderModel);
    m_comboRecorderModel->clear();
    m_comboRecorderModel->addItem(tr("Custom"), kCustomKey);
    for (const QString& model : std::as_const(models))
        m_comboRecorderModel->addItem(model, model);
    // Custom is always the first item and Automatic the last, and showInputs relies on both
    // positions.
    m_comboRecorderModel->addItem(tr("Automatic"), kAutomaticKey);
}

void StorageSystemPage::showInputs()
{
    fillModelChoice();
    const QSignalBlocker b1(m_spinDiskTB), b2(m_spinBays), b3(m_comboRaid), b4(m_spinHotSpares),
        b5(m_spinRecorderMbps), b6(m_comboRecorderModel), b7(m_spinReserve);
    const bool custom = m_system.recorderChoice == engine::RecorderChoice::Custom;
    int choice = 0;
    if (m_system.recorderChoice == engine::RecorderChoice::Automatic) {
        // Automatic is the last item.
        choice = m_comboRecorderModel->count() - 1;
    } else if (!custom) {
        // Only the model items between Custom and Automatic are searched, ignoring case. With
        // Custom, A, B, C and Automatic, i runs from 1 to 3. A stored name not found leaves index
        // 0, Custom.
        for (int i = 1; i + 1 < m_comboRecorderModel->count(); ++i) {
            if (m_comboRecorderModel->itemData(i).toString().compare(m_system.recorderModel, Qt::CaseInsensitive)
                == 0) {
                choice = i;
                break;
            }
        }
    }
    m_comboRecorderModel->setCurrentIndex(choice);
    m_spinReserve->setValue(m_system.reservePercent);
    // A catalogue model brings its own bays and bandwidth: shown, not typed.
    // A model that cannot be used places nothing and shows none, rather
    // than the custom recorder's values as if they were its own.
    const bool fromModel = !custom && m_placement.bays > 0;
    const bool none = !custom && !fromModel;
    // The bays and bandwidth fields accept typing only for the custom recorder.
    m_spinBays->setEnabled(custom);
    m_spinRecorderMbps->setEnabled(custom);
    m_spinDiskTB->setValue(m_system.diskTB);
    // A model's bay count is clamped into the field's range, so it can be shown. Otherwise the
    // stored custom value is shown.
    showCount(m_spinBays, kBays, none, fromModel ? kBays.bound(m_placement.bays) : m_system.bays);
    // The position of the stored level in kRaidLevels is also its combo index.
    m_comboRaid->setCurrentIndex(int(std::find(std::begin(kRaidLevels), std::end(kRaidLevels), m_system.raid)
                                     - std::begin(kRaidLevels)));
    m_spinHotSpares->setValue(m_system.hotSpares);
    showCount(m_spinRecorderMbps, kRecorderMbps, none,
              fromModel ? kRecorderMbps.bound(int(m_placement.incomingMbps + 0.5)) : m_system.recorderMbps);
}

void StorageSystemPage::showStorage(const engine::StorageSystem& system, const engine::StorageSystemFigures& figures,
                                    double requiredTB, double recordingMbps,
                                    const engine::RecorderPlacement& placement, const QStringList& groupNames)
{
    m_system = system;
    // Every stored value is clamped to its field's range, so what the fields show and what
    // m_system holds agree. For example, a diskTB of 0 becomes 1.
    m_system.reservePercent = kReserve.bound(system.reservePercent);
    m_placement = placement;
    m_groupNames = groupNames;
    m_system.diskTB = kDiskTB.bound(system.diskTB);
    m_system.bays = kBays.bound(system.bays);
    m_system.hotSpares = kHotSpares.bound(system.hotSpares);
    m_system.recorderMbps = kRecorderMbps.bound(system.recorderMbps);
    m_figures = figures;
    m_requiredTB = requiredTB;
    m_recordingMbps = recordingMbps;
    // Before the build the values are only stored, and ensureUi shows them later.
    if (verticalLayout) {
        showInputs();
        showFigures();
    }
}

void StorageSystemPage::onInputChanged(int field)
{
    // The candidate starts from the stored system, so fields not read here keep their values.
    engine::StorageSystem system = m_system;
    // Any edit through the page marks the storage as set by the user, which puts it on the report.
    system.configured = true;
    system.diskTB = m_spinDiskTB->value();
    // The bays and bandwidth fields hold the user's own values only while
    // the recorder is custom; a model's are shown there, not kept.
    if (m_system.recorderChoice == engine::RecorderChoice::Custom) {
        system.bays = m_spinBays->value();
        system.recorderMbps = m_spinRecorderMbps->value();
    }
    const QString choice = m_comboRecorderModel->currentData().toString();
    // An empty key, as from a combo without items, counts as Custom.
    if (choice == kCustomKey || choice.isEmpty()) {
        system.recorderChoice = engine::RecorderChoice::Custom;
        system.recorderModel.clear();
    } else if (choice == kAutomaticKey) {
        system.recorderChoice = engine::RecorderChoice::Automatic;
        system.recorderModel.clear();
    } else {
        system.recorderChoice = engine::RecorderChoice::Model;
        system.recorderModel = choice;
    }
    system.reservePercent = m_spinReserve->value();
    const int raid = m_comboRaid->currentIndex();
    // An index of -1, as while the combo is being cleared, keeps the stored level.
    if (raid >= 0 && raid < int(std::size(kRaidLevels)))
        system.raid = kRaidLevels[raid];
    system.hotSpares = m_spinHotSpares->value();
    // Nothing is emitted when the fields amount to what is already stored, such as picking the
    // current item again.
    if (system == m_system)
        return;
    // m_system is updated before the emit, so a receiver that calls showStorage starts from the
    // edited values.
    m_system = system;
    emit storageEdited(system, field);
}

void StorageSystemPage::showFigures()
{
    // The required capacity and the recording bandwidth are shown even when the storage figures
    // are not valid.
    m_labelRequiredTB->setText(FigureText::terabytes(m_requiredTB));
    m_labelRecordingMbps->setText(FigureText::mbps(m_recordingMbps));

    m_widgetStorageFigures->setVisible(m_figures.valid);
    m_labelStorageProblem->setVisible(!m_figures.valid);
    // The recorder list appears only with valid figures and at least one placed recorder.
    const bool listed = m_figures.valid && !m_placement.recorders.isEmpty();
    m_labelRecorderListTitle->setVisible(listed);
    m_listRecorders->setVisible(listed);
    // An empty vector clears the list model when the list is hidden.
    m_recorderModel->setRecorders(listed ? m_placement.recorders : QVector<engine::RecorderFigures>(), m_groupNames);
    if (!m_figures.valid) {
        // For an invalid system the engine's problem text takes the label, and the PoE problems
        // are not shown.
        m_labelStorageProblem->setText(m_figures.problem);
        return;
    }
    // With the custom recorder and no reserve the figures are the ones
    // this tab always showed; the model and the bandwidth kept free only
    // appear once chosen.
    const bool custom = m_placement.choice == engine::RecorderChoice::Custom;
    // A model row needs both a non-custom choice and a catalogue model name in the placement.
    const bool modelShown = !custom && !m_placement.catalogue.model.isEmpty();
    m_labelModelCaption->setVisible(modelShown);
    m_labelModel->setVisible(modelShown);
    if (modelShown) {
        const engine::RecorderModel& model = m_placement.catalogue;
        // The bays and bandwidth stand in their fields above.
        const QString limits = tr("%1 channels, disks up to %2 TB").arg(model.channels).arg(model.maxDiskTB);
        const bool automatic = m_placement.choice == engine::RecorderChoice::Automatic;
        m_labelModelCaption->setText(automatic ? tr("Chosen automatically") : tr("The model takes"));
        m_labelModel->setText(automatic ? tr("%1: %2").arg(model.model, limits) : limits);
    }
    // The incoming row also appears for the custom recorder once a reserve above 0 % is set.
    const bool incomingShown = modelShown || m_placement.reservePercent > 0;
    m_labelIncomingCaption->setVisible(incomingShown);
    m_labelIncoming->setVisible(incomingShown);
    if (incomingShown)
        m_labelIncoming->setText(
            m_placement.reservePercent > 0
                ? tr("%1 (%2 % of %3 kept free)")
                      .arg(FigureText::mbps(m_placement.incomingLimitMbps))
                      .arg(m_placement.reservePercent)
                      .arg(FigureText::mbps(m_placement.incomingMbps))
                : FigureText::mbps(m_placement.incomingLimitMbps));
    m_labelDataDisks->setText(QString::number(m_figures.dataDisksPerRecorder));
    m_labelUsable->setText(tr("%1 (%2)")
                               .arg(FigureText::terabytes(m_figures.usableTBPerRecorder),
                                    FigureText::tebibytes(m_figures.usableTiBPerRecorder)));
    m_labelRecorders->setText(QString::number(m_figures.recorders));
    m_labelDisks->setText(QString::number(m_figures.disks));
    // This runs last, after the problem label has been hidden for valid figures, so it can show
    // the PoE problems there.
    showPoeProblems();
}
