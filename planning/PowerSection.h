// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/Power.h"
#include "planning/FormSection.h"

class QLabel;
namespace KestraGUIToolkit {
class CComboBox;
class CLineEdit;
}

// The form's Power (PoE) section: the PoE class the next group's cameras
// take and the draw one of them was measured at. The class is held as the
// choice holds it; the draw as typed, even a figure the form refuses
// (problem() says why), whether the fields are built yet or not.
class PowerSection : public FormSection
{
    Q_OBJECT
public:
    explicit PowerSection(QWidget* parent = nullptr);

    // engine::kPoeByType, kPoeNone or 0..kMaxPoeClass.
    int poeClass() const { return m_poeClass; }
    // The measured draw in W; 0 when not measured or not a number.
    double watts() const;
    void setPoe(int poeClass, double watts);
    // The measured draw as typed.
    QString wattsText() const { return m_wattsText; }
    void setWattsText(const QString& text);
    // Why the measured draw makes no group; empty when it does.
    QString problem() const;
    // "By type" says what it means for the device type `type`.
    void setDeviceType(const QString& type);

    QWidget* lastTabStop() const override;

protected:
    void buildFields(QWidget* box) override;
    void retranslate() override;
    QString summary() const override;

private:
    void showByType();
    QString choiceText(int poeClass) const;
    QString choiceTip(int poeClass) const;

    int m_poeClass = engine::kPoeByType;
    QString m_wattsText;
    QString m_deviceType;
    // While the section writes its own values into the fields: no edit.
    bool m_filling = false;

    QLabel* m_labelPoeClass = nullptr;
    KestraGUIToolkit::CComboBox* m_comboPoeClass = nullptr;
    QLabel* m_labelPoeWatts = nullptr;
    KestraGUIToolkit::CLineEdit* m_lineEditPoeWatts = nullptr;
    QLabel* m_labelPoeWattsUnit = nullptr;
};
