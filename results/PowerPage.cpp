// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright: The Velomar developers
#include "results/PowerPage.h"

#include "results/ModelChoices.h"

#include "engine/Equipment.h"
#include "results/PageParts.h"
#include "results/SwitchList.h"
#include "zodiz/Accessible.h"
#include "zodiz/CComboBox.h"
#include "zodiz/LineEditInterger.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <utility>

namespace {

using pageparts::makeLabel;
using pageparts::makeTile;
using pageparts::figure;

// The switch choice's item data: the choice as plan files spell it.
const QString kNoneKey = QStringLiteral("none");
// onInputChanged maps the current item's data back through these two keys. Any other non-empty
// data is taken as a catalogue model name and stored as the plan's switch model.
const QString kAutomaticKey = QStringLiteral("auto");


} // namespace

// The three connections are made last, after setupUi, showInputs and showFigures have filled the
// widgets from the default m_power and m_placement. None of that setup can then reach
// onInputChanged or emit powerEdited.
PowerPage::PowerPage(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PowerPage"));
    setupUi();
    showInputs();
    showFigures();
    // Each lambda ignores the new index or value. onInputChanged rereads all three widgets, so the
    // field argument only tells the receiver which kind of edit it was.
    connect(m_comboSwitchModel, &QComboBox::currentIndexChanged, this, [this] { onInputChanged(ChoiceField); });
    connect(m_comboPoeBudget, &QComboBox::currentIndexChanged, this, [this] { onInputChanged(ChoiceField); });
    connect(m_spinPoeHeadroom, &QSpinBox::valueChanged, this, [this] { onInputChanged(HeadroomField); });
}

void PowerPage::setupUi()
{
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_Power"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    m_labelPowerInputsTitle = makeLabel(this, "m_labelPowerInputsTitle");
    layout->addWidget(m_labelPowerInputsTitle);

    auto* inputs = new QGridLayout();
    inputs->setObjectName(QStringLiteral("gridLayout_PowerInputs"));
    inputs->setHorizontalSpacing(10);
    inputs->setVerticalSpacing(6);
    inputs->setColumnStretch(0, 1);
    m_comboSwitchModel = new KestraGUIToolkit::CComboBox(this);
    m_comboSwitchModel->setObjectName(QStringLiteral("m_comboSwitchModel"));
    m_comboSwitchModel->setMinimumHeight(28);
    // Model names are longer than the field: the list opens wider.
    m_comboSwitchModel->view()->setMinimumWidth(240);
    m_comboPoeBudget = new KestraGUIToolkit::CComboBox(this);
    m_comboPoeBudget->setObjectName(QStringLiteral("m_comboPoeBudget"));
    m_comboPoeBudget->setMinimumHeight(28);
    m_comboPoeBudget->view()->setMinimumWidth(180);
    // The range matches the clamp in showPower, so a plan's headroom is always shown as the value
    // m_power holds.
    auto* headroom = new zodiz::LineEditInterger(this);
    headroom->setObjectName(QStringLiteral("m_spinPoeHeadroom"));
    headroom->setRange(0, engine::kMaxPoeHeadroomPercent);
    headroom->setMinimumHeight(28);
    m_spinPoeHeadroom = headroom;
    // Captions and fields pair up by index: row i puts caption i in column 0 and field i in column
    // 1. The loop bound of 3 has to match both arrays.
    const std::pair<QLabel**, const char*> captions[] = {{&m_labelSwitchModel, "m_labelSwitchModel"},
                                                         {&m_labelPoeBudget, "m_labelPoeBudget"},
                                                         {&m_labelPoeHeadroom, "m_labelPoeHeadroom"}};
    QWidget* const fields[] = {m_comboSwitchModel, m_comboPoeBudget, m_spinPoeHeadroom};
    for (int row = 0; row < 3; ++row) {
        *captions[row].first = makeLabel(this, captions[row].second);
        (*captions[row].first)->setWordWrap(true);
        inputs->addWidget(*captions[row].first, row, 0);
        // A drop-down is as wide as its longest choice (the model names
        // are long), so the one chosen reads whole; the captions wrap.
        if (auto* combo = qobject_cast<QComboBox*>(fields[row])) {
            combo->setMinimumWidth(118);
            combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        } else {
            fields[row]->setFixedWidth(118);
        }
        inputs->addWidget(fields[row], row, 1, Qt::AlignRight);
    }
    layout->addLayout(inputs);

    // Until a switch is chosen: what choosing one does.
    m_labelPowerNone = makeLabel(this, "m_labelPowerNone");
    m_labelPowerNone->setWordWrap(true);
    layout->addWidget(m_labelPowerNone);

    // This container holds the chosen-model line and the three tiles. showFigures shows it only
    // while the placement is planned and shows m_labelPowerNone otherwise.
    m_widgetPowerFigures = new QWidget(this);
    m_widgetPowerFigures->setObjectName(QStringLiteral("m_widgetPowerFigures"));
    auto* figures = new QVBoxLayout(m_widgetPowerFigures);
    figures->setObjectName(QStringLiteral("verticalLayout_PowerFigures"));
    figures->setContentsMargins(0, 0, 0, 0);
    figures->setSpacing(8);
    auto* chosen = new QGridLayout();
    chosen->setObjectName(QStringLiteral("gridLayout_SwitchChosen"));
    chosen->setContentsMargins(8, 0, 8, 0);
    chosen->setColumnStretch(1, 3);
    m_labelSwitchChosenCaption = makeLabel(m_widgetPowerFigures, "m_labelSwitchChosenCaption");
    m_labelSwitchChosen = makeLabel(m_widgetPowerFigures, "m_labelSwitchChosen");
    m_labelSwitchChosen->setWordWrap(true);
    m_labelSwitchChosen->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Long model names wrap in the room left rather than widen the tab.
    QSizePolicy policy = m_labelSwitchChosen->sizePolicy();
    // With an Ignored horizontal policy the label's text width no longer sets the layout's
    // minimum. Column 1's stretch decides its width, and the word wrap set above takes up the
    // rest.
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    m_labelSwitchChosen->setSizePolicy(policy);
    m_labelSwitchChosenCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    chosen->addWidget(m_labelSwitchChosenCaption, 0, 0);
    chosen->addWidget(m_labelSwitchChosen, 0, 1);
    figures->addLayout(chosen);
    auto* tiles = new QHBoxLayout();
    tiles->setObjectName(QStringLiteral("horizontalLayout_PowerTiles"));
    tiles->setSpacing(8);
    // Three tiles side by side: narrower side room than the recorders' two.
    m_widgetPoeCameras = makeTile(m_widgetPowerFigures, "m_widgetPoeCameras", &m_labelPoeCameras, "m_labelPoeCameras",
                                  &m_labelPoeCamerasCaption, "m_labelPoeCamerasCaption", 4);
    m_widgetSwitches = makeTile(m_widgetPowerFigures, "m_widgetSwitches", &m_labelSwitches, "m_labelSwitches",
                                &m_labelSwitchesCaption, "m_labelSwitchesCaption", 4);
    m_widgetPoeWatts = makeTile(m_widgetPowerFigures, "m_widgetPoeWatts", &m_labelPoeWattsTotal,
                                "m_labelPoeWattsTotal", &m_labelPoeWattsCaption, "m_labelPoeWattsCaption", 4);
    // An equal stretch of 1 each makes the three tiles share the row's width evenly.
    for (QWidget* tile : {m_widgetPoeCameras, m_widgetSwitches, m_widgetPoeWatts})
        tiles->addWidget(tile, 1);
    figures->addLayout(tiles);
    layout->addWidget(m_widgetPowerFigures);

    m_labelPowerProblems = makeLabel(this, "m_labelPowerProblems");
    m_labelPowerProblems->setWordWrap(true);
    layout->addWidget(m_labelPowerProblems);
    // Not a problem for the power, but worth a look: said once for the
    // marked rows.
    m_labelUplinkNote = makeLabel(this, "m_labelUplinkNote");
    m_labelUplinkNote->setWordWrap(true);
    layout->addWidget(m_labelUplinkNote);

    m_labelSwitchListTitle = makeLabel(this, "m_labelSwitchListTitle");
    layout->addWidget(m_labelSwitchListTitle);
    // The list view shows whatever placement showFigures hands to this model.
    m_switchModel = new SwitchListModel(this);
    m_listSwitches = new SwitchListView(this);
    m_listSwitches->setObjectName(QStringLiteral("m_listSwitches"));
    m_listSwitches->setModel(m_switchModel);
    m_listSwitches->setMinimumHeight(100);
    layout->addWidget(m_listSwitches, 100);
    layout->addStretch(1);

    // This first call sets every text and fills both drop-downs. changeEvent calls it again
    // whenever the language changes.
    retranslateUi();
}

void PowerPage::retranslateUi()
{
    m_labelPowerInputsTitle->setText(tr("PoE switches"));
    m_labelSwitchModel->setText(tr("Switch model:"));
    m_comboSwitchModel->setToolTip(
        //~ kind help
        tr("None: no switches are planned. Automatic: the catalogue model that needs the fewest switches."));
    m_labelPoeBudget->setText(tr("Budgets counted:"));
    {
        // The blocker keeps the clear and refill from reaching onInputChanged and emitting an edit
        // with a reset index. showInputs later picks the index from m_power. Index 0 must stay
        // Class and index 1 Measured, because showInputs and onInputChanged go by the index and
        // not by the item data.
        const QSignalBlocker quiet(m_comboPoeBudget);
        m_comboPoeBudget->clear();
        m_comboPoeBudget->addItem(tr("By PoE class"), int(engine::PoeBudgetMode::Class));
        m_comboPoeBudget->addItem(tr("By measured draw"), int(engine::PoeBudgetMode::Measured));
    }
    m_comboPoeBudget->setToolTip(
        //~ kind help
        tr("By PoE class: what each port reserves for its class. By measured draw: what the cameras were "
           "measured to draw, their class's reservation where not measured."));
    m_labelPoeHeadroom->setText(tr("Budget headroom:"));
    m_spinPoeHeadroom->setSuffix(tr(" %"));
    //~ kind help
    m_spinPoeHeadroom->setToolTip(tr("The share of each PoE budget kept free."));
    m_labelPowerNone->setText(
        tr("Choose a switch model, or Automatic, to place the IP cameras on PoE switches. Until then no switch "
           "is planned and every other figure stays as it is."));
    m_labelPoeCamerasCaption->setText(tr("PoE cameras"));
    m_labelUplinkNote->setText(
        tr("The marked switches' cameras send more than their uplink carries: use a faster uplink or fewer "
           "cameras a switch."));
    m_labelSwitchesCaption->setText(tr("Switches"));
    m_labelPoeWattsCaption->setText(tr("PoE power"));
    m_labelSwitchListTitle->setText(tr("PoE ports and their cameras"));
    zodiz::nameAfterCaption(m_comboSwitchModel, m_labelSwitchModel);
    zodiz::nameAfterCaption(m_comboPoeBudget, m_labelPoeBudget);
    zodiz::nameAfterCaption(m_spinPoeHeadroom, m_labelPoeHeadroom);
    zodiz::nameAfterCaption(m_listSwitches, m_labelSwitchListTitle);
    // Emptying the cached list makes fillSwitchChoice's equality test fail. None and Automatic are
    // then added again in the new language even when the catalogue is unchanged.
    m_modelChoices.clear(); // filled again in this language
    fillSwitchChoice();
}

// Both drop-downs are refilled with signals blocked and come out on a reset index. That is why
// showInputs must run after retranslateUi before anything reads the combos. The event is then
// passed on to QWidget as usual.
void PowerPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // The choices were filled anew: what the plan holds is chosen again.
        showInputs();
        showFigures();
    }
    QWidget::changeEvent(event);
}

// The list is the installed catalogue's switch models, with the plan's own model appended when it
// is chosen and missing. The combo holds None at 0, Automatic at 1 and the models from 2 on, so a
// catalogue of 3 models gives 5 entries. The early return skips a rebuild, and with it a reset of
// the selection, when the list is unchanged and already shown. The count test catches the first
// call, when both lists may be empty but the combo still has no entries.
void PowerPage::fillSwitchChoice()
{
    QStringList models;
    for (const engine::SwitchModel& model : engine::installedEquipment().equipment.switches)
        models << model.model;
    models = modelChoices(models, m_power.choice == engine::SwitchChoice::Model, m_power.switchModel);
    if (models == m_modelChoices && m_comboSwitchModel->count() == models.size() + 2)
        return;
    m_modelChoices = models;
    const QSignalBlocker quiet(m_comboSwitchModel);
    m_comboSwitchModel->clear();
    m_comboSwitchModel->addItem(tr("None"), kNoneKey);
    m_comboSwitchModel->addItem(tr("Automatic"), kAutomaticKey);
    // The model name is both the shown text and the item data. onInputChanged copies the data into
    // switchModel.
    for (const QString& model : std::as_const(models))
        m_comboSwitchModel->addItem(model, model);
}

// The choice is refilled first, so a model the plan names but the catalogue lacks has an entry to
// select. The blockers keep the widgets, set from m_power, from emitting an edit. Index 0 (None)
// is the default, and a model with no matching entry also stays at 0. Matching ignores case, as
// modelChoices does.
void PowerPage::showInputs()
{
    fillSwitchChoice();
    const QSignalBlocker b1(m_comboSwitchModel), b2(m_comboPoeBudget), b3(m_spinPoeHeadroom);
    int choice = 0;
    if (m_power.choice == engine::SwitchChoice::Automatic) {
        choice = 1;
    } else if (m_power.choice == engine::SwitchChoice::Model) {
        for (int i = 2; i < m_comboSwitchModel->count(); ++i) {
            if (m_comboSwitchModel->itemData(i).toString().compare(m_power.switchModel, Qt::CaseInsensitive) == 0) {
                choice = i;
                break;
            }
        }
    }
    m_comboSwitchModel->setCurrentIndex(choice);
    // Index 1 is Measured in the order retranslateUi adds the items.
    m_comboPoeBudget->setCurrentIndex(m_power.mode == engine::PoeBudgetMode::Measured ? 1 : 0);
    m_spinPoeHeadroom->setValue(m_power.headroomPercent);
    // How budgets are counted matters once switches are planned, or a
    // recorder's own PoE ports are checked without them.
    const bool counted = m_power.planned() || m_placement.recorderPortsChecked;
    m_comboPoeBudget->setEnabled(counted);
    m_spinPoeHeadroom->setEnabled(counted);
}

// m_power and m_placement are stored before showInputs because fillSwitchChoice and showInputs
// read m_power's choice and model.
void PowerPage::showPower(const engine::PowerSystem& power, const engine::PowerPlacement& placement,
                          const QStringList& groupNames)
{
    m_power = power;
    // The stored headroom is clamped to the spin box's range. A later onInputChanged, which reads
    // the spin box, then compares equal and emits nothing spurious.
    m_power.headroomPercent = qBound(0, power.headroomPercent, engine::kMaxPoeHeadroomPercent);
    m_placement = placement;
    m_groupNames = groupNames;
    showInputs();
    showFigures();
}

// The new setting starts from a copy of m_power, so members this page doesn't edit keep their
// values. All three widgets are reread whatever the field. Empty data, which is what a combo with
// no current item gives, counts as None. Nothing is emitted when the result equals m_power, as
// when the same entry is chosen again. m_power is updated before the emit, so a slot calling
// power() already sees the new setting.
void PowerPage::onInputChanged(int field)
{
    engine::PowerSystem power = m_power;
    const QString choice = m_comboSwitchModel->currentData().toString();
    if (choice == kNoneKey || choice.isEmpty()) {
        power.choice = engine::SwitchChoice::None;
        power.switchModel.clear();
    } else if (choice == kAutomaticKey) {
        power.choice = engine::SwitchChoice::Automatic;
        power.switchModel.clear();
    } else {
        power.choice = engine::SwitchChoice::Model;
        power.switchModel = choice;
    }
    power.mode = m_comboPoeBudget->currentIndex() == 1 ? engine::PoeBudgetMode::Measured
                                                       : engine::PoeBudgetMode::Class;
    power.headroomPercent = m_spinPoeHeadroom->value();
    if (power == m_power)
        return;
    m_power = power;
    emit powerEdited(power, field);
}

// Problems are shown even when nothing is planned, since a recorder's own ports can still have
// them. The list model gets an empty placement unless there are rows to list, so it keeps no
// earlier rows. When not planned the method returns early and the tiles keep their old texts,
// which is harmless only because their container is hidden.
void PowerPage::showFigures()
{
    const engine::PowerPlacement& p = m_placement;
    m_labelPowerNone->setVisible(!p.planned);
    m_widgetPowerFigures->setVisible(p.planned);
    QStringList problems;
    for (const engine::PowerProblem& problem : p.problems)
        problems << problem.text;
    m_labelPowerProblems->setText(problems.join(QLatin1Char('\n')));
    // Without switches these are what a recorder's own ports cannot power.
    m_labelPowerProblems->setVisible(!problems.isEmpty());
    m_labelUplinkNote->setVisible(p.planned && p.uplinkOver());
    const bool listed = p.planned && (!p.switches.isEmpty() || !p.recorderPorts.isEmpty());
    m_labelSwitchListTitle->setVisible(listed);
    m_listSwitches->setVisible(listed);
    m_switchModel->setPlacement(listed ? p : engine::PowerPlacement(), m_groupNames);
    if (!p.planned)
        return;

    const engine::SwitchModel& model = p.catalogue;
    // A placement whose catalogue model has no name hides the whole chosen-model line.
    const bool modelShown = !model.model.isEmpty();
    m_labelSwitchChosenCaption->setVisible(modelShown);
    m_labelSwitchChosen->setVisible(modelShown);
    if (modelShown) {
        // %n takes the plural from the port count. For example 24 ports, 370.0 W, class 4 and a
        // 10.0 Gbit/s uplink read "24 ports, 370 W, class 4 at most, 10 Gbit/s uplink", because
        // figure drops a trailing ".0".
        const QString figures = tr("%n ports, %1 W, class %2 at most, %3 Gbit/s uplink", nullptr, model.poePorts)
                                    .arg(figure(model.poeBudgetW))
                                    .arg(model.poeClassMax)
                                    .arg(figure(model.uplinkGbps));
        const bool automatic = p.choice == engine::SwitchChoice::Automatic;
        m_labelSwitchChosenCaption->setText(automatic ? tr("Chosen automatically") : tr("The model gives"));
        // Only the automatic choice puts the model name in front of the figures. A chosen model's
        // name is already shown in the drop-down.
        m_labelSwitchChosen->setText(automatic ? tr("%1: %2").arg(model.model, figures) : figures);
    }
    // Cameras no port takes (their group has a problem) are counted apart.
    m_labelPoeCameras->setText(p.unplaced > 0 ? tr("%1/%2").arg(p.cameras - p.unplaced).arg(p.cameras)
                                              : QString::number(p.cameras));
    m_widgetPoeCameras->setToolTip(p.unplaced > 0 ? tr("%1 of the %2 cameras that need a PoE port have one.")
                                                        .arg(p.cameras - p.unplaced)
                                                        .arg(p.cameras)
                                                  : QString());
    m_labelSwitches->setText(QString::number(p.switches.size()));
    m_labelPoeWattsTotal->setText(tr("%1 W").arg(figure(p.totalW)));
}
