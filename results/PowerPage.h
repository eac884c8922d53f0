// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright: The Velomar developers
#pragma once
#include "engine/Power.h"

#include <QStringList>
#include <QWidget>

class QComboBox;
class QGridLayout;
class QLabel;
class QSpinBox;
class QVBoxLayout;
class SwitchListModel;
class SwitchListView;

// The system tab's power page: which PoE switches the IP cameras are placed
// on (none, the automatic choice or a catalogue model), how their budgets
// are counted and the share of each budget kept free; below, the
// recorders' own PoE ports and the switches the cameras are placed on,
// their totals and the problems. Shows what it is given; an edit is
// announced as the whole new setting.
class PowerPage : public QWidget
{
    Q_OBJECT
public:
    // Which field an edit came from: typing into the headroom is one step
    // of the plan's history; a choice from a list is a step of its own.
    enum Field { ChoiceField = -1, HeadroomField = 0 };

    explicit PowerPage(QWidget* parent = nullptr);

    // Shows `power` as it is and `placement` (the engine's figures of it);
    // `groupNames` are the plan's group names in order.
    void showPower(const engine::PowerSystem& power, const engine::PowerPlacement& placement,
                   const QStringList& groupNames);

    engine::PowerSystem power() const { return m_power; }
    const engine::PowerPlacement& placement() const { return m_placement; }

signals:
    void powerEdited(const engine::PowerSystem& power, int field);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();
    void fillSwitchChoice();
    void showInputs();
    void showFigures();
    void onInputChanged(int field);

    QLabel* m_labelPowerInputsTitle = nullptr;
    QLabel* m_labelSwitchModel = nullptr;
    QComboBox* m_comboSwitchModel = nullptr;
    QLabel* m_labelPoeBudget = nullptr;
    QComboBox* m_comboPoeBudget = nullptr;
    QLabel* m_labelPoeHeadroom = nullptr;
    QSpinBox* m_spinPoeHeadroom = nullptr;
    QLabel* m_labelPowerNone = nullptr;

    QWidget* m_widgetPowerFigures = nullptr;
    QLabel* m_labelSwitchChosenCaption = nullptr;
    QLabel* m_labelSwitchChosen = nullptr;
    QWidget* m_widgetPoeCameras = nullptr;
    QLabel* m_labelPoeCameras = nullptr;
    QLabel* m_labelPoeCamerasCaption = nullptr;
    QWidget* m_widgetSwitches = nullptr;
    QLabel* m_labelSwitches = nullptr;
    QLabel* m_labelSwitchesCaption = nullptr;
    QWidget* m_widgetPoeWatts = nullptr;
    QLabel* m_labelPoeWattsTotal = nullptr;
    QLabel* m_labelPoeWattsCaption = nullptr;
    QLabel* m_labelPowerProblems = nullptr;
    QLabel* m_labelUplinkNote = nullptr;
    QLabel* m_labelSwitchListTitle = nullptr;
    SwitchListView* m_listSwitches = nullptr;
    SwitchListModel* m_switchModel = nullptr;
    QStringList m_modelChoices; // the catalogue models the choice offers

    engine::PowerSystem m_power;
    engine::PowerPlacement m_placement;
    QStringList m_groupNames;
};
