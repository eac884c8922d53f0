// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/Recording.h"
#include "planning/FormSection.h"

class QLabel;
namespace KestraGUIToolkit {
class CComboBox;
class CLineEdit;
}
namespace zodiz {
class LineEditInterger;
}

// The form's Recording section: how the next group records (mode, event
// share, hours per day, retention, live-view sub-stream) and the recorder
// it is pinned to. Values are held as the fields hold them, to the ranges
// of engine/Limits.h, whether the fields are built yet or not.
class RecordingSection : public FormSection
{
    Q_OBJECT
public:
    explicit RecordingSection(QWidget* parent = nullptr);

    engine::GroupRecording recording() const { return m_recording; }
    void setRecording(const engine::GroupRecording& recording);
    // 1..kMaxRecorderPin; 0: placed automatically.
    int recorderPin() const { return m_recorderPin; }
    void setRecorderPin(int pin);

    QWidget* lastTabStop() const override;

protected:
    void buildFields(QWidget* box) override;
    void retranslate() override;
    QString summary() const override;

private:
    void fillFields();
    void readFields();
    void showEventShareState();

    engine::GroupRecording m_recording;
    int m_recorderPin = 0;
    // While the section writes its own values into the fields: no edit.
    bool m_filling = false;

    QLabel* m_labelMode = nullptr;
    KestraGUIToolkit::CComboBox* m_comboMode = nullptr;
    QLabel* m_labelEventShare = nullptr;
    zodiz::LineEditInterger* m_spinEventShare = nullptr;
    QLabel* m_labelHoursPerDay = nullptr;
    zodiz::LineEditInterger* m_spinHoursPerDay = nullptr;
    QLabel* m_labelRetentionDays = nullptr;
    zodiz::LineEditInterger* m_spinRetentionDays = nullptr;
    QLabel* m_labelSubstream = nullptr;
    KestraGUIToolkit::CLineEdit* m_lineEditSubstream = nullptr;
    QLabel* m_labelSubstreamUnit = nullptr;
    QLabel* m_labelRecorderPin = nullptr;
    zodiz::LineEditInterger* m_spinRecorderPin = nullptr;
};
