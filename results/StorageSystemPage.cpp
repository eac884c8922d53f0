#include "results/StorageSystemPage.h"

#include "report/FigureText.h"
#include "zodiz/CComboBox.h"
#include "zodiz/LineEditInterger.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// What each field can hold; a value set from outside is held to the same.
struct Range
{
    int minimum;
    int maximum;
    int bound(int value) const { return qBound(minimum, value, maximum); }
};
constexpr Range kDiskTB{1, 100};
constexpr Range kBays{1, 128};
constexpr Range kHotSpares{0, 128};
constexpr Range kRecorderMbps{1, 100000};

// The choices in the order shown.
const engine::RaidLevel kRaidLevels[] = {engine::RaidLevel::None, engine::RaidLevel::Raid1, engine::RaidLevel::Raid5,
                                         engine::RaidLevel::Raid6, engine::RaidLevel::Raid10};

QLabel* makeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QSpinBox* makeSpin(QWidget* parent, const char* name, Range range)
{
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

// A large number with its caption below, as the bandwidth tab shows counts.
QWidget* makeTile(QWidget* parent, const char* name, QLabel** value, const char* valueName, QLabel** caption,
                  const char* captionName)
{
    auto* tile = new QWidget(parent);
    tile->setObjectName(QLatin1String(name));
    tile->setAttribute(Qt::WA_StyledBackground, true);
    auto* layout = new QVBoxLayout(tile);
    layout->setContentsMargins(6, 8, 6, 8);
    layout->setSpacing(2);
    *value = makeLabel(tile, valueName);
    (*value)->setAlignment(Qt::AlignCenter);
    layout->addWidget(*value);
    *caption = makeLabel(tile, captionName);
    (*caption)->setAlignment(Qt::AlignCenter);
    (*caption)->setWordWrap(true);
    layout->addWidget(*caption);
    return tile;
}

} // namespace

StorageSystemPage::StorageSystemPage(QWidget* parent)
    : zodiz::BuiltOnShow(parent)
{
    setObjectName(QStringLiteral("StorageSystemPage"));
}

void StorageSystemPage::ensureUi()
{
    if (verticalLayout)
        return;
    setupUi();
    showInputs();
    showFigures();

    const std::pair<QSpinBox*, Field> fields[] = {
        {m_spinDiskTB, DiskField}, {m_spinBays, BaysField}, {m_spinHotSpares, HotSparesField},
        {m_spinRecorderMbps, RecorderField}};
    for (const auto& [spin, field] : fields)
        connect(spin, &QSpinBox::valueChanged, this, [this, field = field] { onInputChanged(field); });
    connect(m_comboRaid, &QComboBox::currentIndexChanged, this, [this] { onInputChanged(RaidField); });
}

void StorageSystemPage::setupUi()
{
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout->setSpacing(8);

    m_labelStorageInputsTitle = makeLabel(this, "m_labelStorageInputsTitle");
    verticalLayout->addWidget(m_labelStorageInputsTitle);

    gridLayout_StorageInputs = new QGridLayout();
    gridLayout_StorageInputs->setObjectName(QStringLiteral("gridLayout_StorageInputs"));
    gridLayout_StorageInputs->setHorizontalSpacing(10);
    gridLayout_StorageInputs->setVerticalSpacing(6);
    gridLayout_StorageInputs->setColumnStretch(0, 1);
    struct Input
    {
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
    const Input inputs[] = {{&m_labelDiskTB, "m_labelDiskTB", m_spinDiskTB},
                            {&m_labelBays, "m_labelBays", m_spinBays},
                            {&m_labelRaid, "m_labelRaid", m_comboRaid},
                            {&m_labelHotSpares, "m_labelHotSpares", m_spinHotSpares},
                            {&m_labelRecorderMbps, "m_labelRecorderMbps", m_spinRecorderMbps}};
    int row = 0;
    for (const Input& input : inputs) {
        *input.caption = makeLabel(this, input.captionName);
        (*input.caption)->setWordWrap(true);
        input.field->setFixedWidth(118);
        gridLayout_StorageInputs->addWidget(*input.caption, row, 0);
        gridLayout_StorageInputs->addWidget(input.field, row, 1);
        ++row;
    }
    verticalLayout->addLayout(gridLayout_StorageInputs);
    verticalLayout->addSpacing(6);

    m_labelStorageFiguresTitle = makeLabel(this, "m_labelStorageFiguresTitle");
    verticalLayout->addWidget(m_labelStorageFiguresTitle);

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
    verticalLayout->addWidget(m_widgetStorageBasis);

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
    figures->addLayout(perRecorder);
    auto* tiles = new QHBoxLayout();
    tiles->setObjectName(QStringLiteral("horizontalLayout_StorageTiles"));
    tiles->setSpacing(8);
    m_widgetRecorders = makeTile(m_widgetStorageFigures, "m_widgetRecorders", &m_labelRecorders, "m_labelRecorders",
                                 &m_labelRecordersCaption, "m_labelRecordersCaption");
    tiles->addWidget(m_widgetRecorders, 1);
    m_widgetDisks = makeTile(m_widgetStorageFigures, "m_widgetDisks", &m_labelDisks, "m_labelDisks",
                             &m_labelDisksCaption, "m_labelDisksCaption");
    tiles->addWidget(m_widgetDisks, 1);
    figures->addLayout(tiles);
    verticalLayout->addWidget(m_widgetStorageFigures);

    m_labelStorageProblem = makeLabel(this, "m_labelStorageProblem");
    m_labelStorageProblem->setWordWrap(true);
    m_labelStorageProblem->hide();
    verticalLayout->addWidget(m_labelStorageProblem);
    verticalLayout->addStretch(1);

    retranslateUi();
}

void StorageSystemPage::retranslateUi()
{
    m_labelStorageInputsTitle->setText(tr("Recorders and disks"));
    m_labelDiskTB->setText(tr("Disk size:"));
    m_spinDiskTB->setSuffix(tr(" TB"));
    m_labelBays->setText(tr("Disk bays per recorder:"));
    m_labelRaid->setText(tr("RAID level:"));
    m_comboRaid->clear();
    for (const engine::RaidLevel level : kRaidLevels)
        m_comboRaid->addItem(FigureText::raid(level));
    m_labelHotSpares->setText(tr("Hot spares per recorder:"));
    m_labelRecorderMbps->setText(tr("Recorder's incoming bandwidth:"));
    m_spinRecorderMbps->setSuffix(tr(" Mbps"));
    m_labelStorageFiguresTitle->setText(tr("Storage system"));
    m_labelRequiredCaption->setText(tr("Required capacity"));
    m_labelRecordingCaption->setText(tr("Recording bandwidth"));
    m_labelDataDisksCaption->setText(tr("Data disks per recorder"));
    m_labelUsableCaption->setText(tr("Usable per recorder"));
    m_labelRecordersCaption->setText(tr("Recorders"));
    m_labelDisksCaption->setText(tr("Disks"));
}

void StorageSystemPage::showInputs()
{
    const QSignalBlocker b1(m_spinDiskTB), b2(m_spinBays), b3(m_comboRaid), b4(m_spinHotSpares),
        b5(m_spinRecorderMbps);
    m_spinDiskTB->setValue(m_system.diskTB);
    m_spinBays->setValue(m_system.bays);
    m_comboRaid->setCurrentIndex(int(std::find(std::begin(kRaidLevels), std::end(kRaidLevels), m_system.raid)
                                     - std::begin(kRaidLevels)));
    m_spinHotSpares->setValue(m_system.hotSpares);
    m_spinRecorderMbps->setValue(m_system.recorderMbps);
}

void StorageSystemPage::showStorage(const engine::StorageSystem& system, const engine::StorageSystemFigures& figures,
                                    double requiredTB, double recordingMbps)
{
    m_system = system;
    m_system.diskTB = kDiskTB.bound(system.diskTB);
    m_system.bays = kBays.bound(system.bays);
    m_system.hotSpares = kHotSpares.bound(system.hotSpares);
    m_system.recorderMbps = kRecorderMbps.bound(system.recorderMbps);
    m_figures = figures;
    m_requiredTB = requiredTB;
    m_recordingMbps = recordingMbps;
    if (verticalLayout) {
        showInputs();
        showFigures();
    }
}

void StorageSystemPage::onInputChanged(int field)
{
    engine::StorageSystem system = m_system;
    system.configured = true;
    system.diskTB = m_spinDiskTB->value();
    system.bays = m_spinBays->value();
    const int raid = m_comboRaid->currentIndex();
    if (raid >= 0 && raid < int(std::size(kRaidLevels)))
        system.raid = kRaidLevels[raid];
    system.hotSpares = m_spinHotSpares->value();
    system.recorderMbps = m_spinRecorderMbps->value();
    if (system == m_system)
        return;
    m_system = system;
    emit storageEdited(system, field);
}

void StorageSystemPage::showFigures()
{
    m_labelRequiredTB->setText(FigureText::terabytes(m_requiredTB));
    m_labelRecordingMbps->setText(FigureText::mbps(m_recordingMbps));

    m_widgetStorageFigures->setVisible(m_figures.valid);
    m_labelStorageProblem->setVisible(!m_figures.valid);
    if (!m_figures.valid) {
        m_labelStorageProblem->setText(m_figures.problem);
        return;
    }
    m_labelDataDisks->setText(QString::number(m_figures.dataDisksPerRecorder));
    m_labelUsable->setText(tr("%1 (%2)")
                               .arg(FigureText::terabytes(m_figures.usableTBPerRecorder),
                                    FigureText::tebibytes(m_figures.usableTiBPerRecorder)));
    m_labelRecorders->setText(QString::number(m_figures.recorders));
    m_labelDisks->setText(QString::number(m_figures.disks));
}
