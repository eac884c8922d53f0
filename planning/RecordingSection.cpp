// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "planning/RecordingSection.h"

#include "engine/Limits.h"
#include "planning/RecordingText.h"
#include "zodiz/Accessible.h"
#include "zodiz/CComboBox.h"
#include "zodiz/CIntValidator.h"
#include "zodiz/CLineEdit.h"
#include "zodiz/LineEditInterger.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using KestraGUIToolkit::CComboBox;
using KestraGUIToolkit::CIntValidator;
using KestraGUIToolkit::CLineEdit;

namespace {

// `recording` as the fields hold it: each value within its field's range,
// the lowest of each standing for "follow the calculator" or "none".
engine::GroupRecording asTheFieldsHoldIt(const engine::GroupRecording& recording)
{
    engine::GroupRecording held = recording;
    held.eventSharePercent =
        qBound(engine::kMinEventSharePercent, recording.eventSharePercent, engine::kMaxEventSharePercent);
    // Any negative hours collapse to -1, the lowest value of the hours field, so -5 is held as -1
    // ("Follow calculator"); other values are capped at kMaxRecordingHours.
    held.hoursPerDay = recording.hoursPerDay >= 0 ? qMin(recording.hoursPerDay, engine::kMaxRecordingHours) : -1;
    // Retention under kMinRetentionDays is held as -1, which is what readFields makes of any value
    // below that minimum; the rest is capped at kMaxRetentionDays.
    held.retentionDays = recording.retentionDays >= engine::kMinRetentionDays
        ? qMin(recording.retentionDays, engine::kMaxRetentionDays)
        : -1;
    // Zero or a negative rate both mean no sub-stream and are held as 0, which fillFields shows as
    // empty text.
    held.substreamKbps = recording.substreamKbps > 0 ? recording.substreamKbps : 0;
    return held;
}

} // namespace

RecordingSection::RecordingSection(QWidget* parent)
    : FormSection("Recording", parent)
{
    retranslate();
}

// The value is normalised first, so recording() returns the same thing whether or not the fields
// have been built yet.
void RecordingSection::setRecording(const engine::GroupRecording& recording)
{
    m_recording = asTheFieldsHoldIt(recording);
    // Reading back after filling makes m_recording exactly what the widgets hold. For example, a
    // retention below the minimum is written as 0 and read back as -1.
    if (hasFields()) {
        fillFields();
        // What the fields made of it, to the last detail.
        readFields();
    }
    // Runs even without fields, so the summary follows the new value before the section is ever
    // opened.
    updateSummary();
}

void RecordingSection::setRecorderPin(int pin)
{
    // Out-of-range pins are clamped, e.g. -3 becomes 0 (automatic); m_filling keeps the spin box's
    // valueChanged from counting as a user edit.
    m_recorderPin = qBound(0, pin, engine::kMaxRecorderPin);
    if (hasFields()) {
        m_filling = true;
        m_spinRecorderPin->setValue(m_recorderPin);
        m_filling = false;
    }
    updateSummary();
}

QWidget* RecordingSection::lastTabStop() const
{
    // Until buildFields has run there is no field to end on, so the header is the last tab stop.
    return m_spinRecorderPin ? static_cast<QWidget*>(m_spinRecorderPin) : header();
}

QString RecordingSection::summary() const
{
    // The pin is appended with a middle dot only when one is set. With empty recording text and
    // pin 3 the result is just "recorder 3"; with pin 0 nothing is added.
    QString text = RecordingText::summary(m_recording);
    if (m_recorderPin > 0) {
        const QString pin = tr("recorder %1").arg(m_recorderPin);
        text = text.isEmpty() ? pin : text + QStringLiteral(" \u00b7 ") + pin;
    }
    return text;
}

void RecordingSection::buildFields(QWidget* box)
{
    auto* grid = new QGridLayout(box);
    grid->setObjectName(QStringLiteral("gridLayout_Recording"));
    grid->setContentsMargins(0, 0, 0, 0);
    // A little tighter than the form above: open, the section must still
    // leave the Add button in view on a 768-pixel screen in every language.
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    // Each caption above its field, as in the rest of the form.
    auto place = [box, grid](QLabel*& label, const char* name, QWidget* field, int row, int column) {
        QVBoxLayout* group = formlayout::fieldGroup(name);
        group->setObjectName(QStringLiteral("verticalLayout_") + QLatin1String(name));
        label = new QLabel(box);
        label->setObjectName(QLatin1String(name));
        group->addWidget(label);
        group->addWidget(field);
        grid->addLayout(group, row, column);
    };
    // Assigns the member through the reference and also returns it, so the call can be passed
    // straight into place.
    auto number = [box](zodiz::LineEditInterger*& spin, const char* name, int minimum, int maximum, int value) {
        spin = new zodiz::LineEditInterger(box);
        spin->setObjectName(QLatin1String(name));
        spin->setRange(minimum, maximum);
        spin->setValue(value);
        spin->setMinimumHeight(30);
        spin->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return spin;
    };

    m_comboMode = new CComboBox(box);
    m_comboMode->setObjectName(QStringLiteral("m_comboRecordingMode"));
    m_comboMode->setMinimumHeight(30);
    place(m_labelMode, "m_labelRecordingMode", m_comboMode, 0, 0);
    // Starts at the default event share and disabled; showEventShareState enables it only in Event
    // mode.
    number(m_spinEventShare, "m_spinEventShare", engine::kMinEventSharePercent, engine::kMaxEventSharePercent,
           engine::GroupRecording().eventSharePercent);
    m_spinEventShare->setSuffix(QStringLiteral(" %"));
    m_spinEventShare->setEnabled(false);
    place(m_labelEventShare, "m_labelEventShare", m_spinEventShare, 0, 1);

    // The lowest value of each stands for "follow the calculator".
    place(m_labelHoursPerDay, "m_labelHoursPerDay",
          number(m_spinHoursPerDay, "m_spinHoursPerDay", -1, engine::kMaxRecordingHours, -1), 1, 0);
    // The minimum, kMinRetentionDays - 1, is the special value that retranslate labels "Follow
    // calculator".
    place(m_labelRetentionDays, "m_labelRetentionDays",
          number(m_spinRetentionDays, "m_spinRetentionDays", engine::kMinRetentionDays - 1,
                 engine::kMaxRetentionDays, engine::kMinRetentionDays - 1),
          1, 1);

    auto* substream = new QWidget(box);
    substream->setObjectName(QStringLiteral("m_widgetSubstream"));
    auto* substreamRow = new QHBoxLayout(substream);
    substreamRow->setObjectName(QStringLiteral("horizontalLayout_Substream"));
    substreamRow->setContentsMargins(0, 0, 0, 0);
    substreamRow->setSpacing(8);
    m_lineEditSubstream = new CLineEdit(substream);
    m_lineEditSubstream->setObjectName(QStringLiteral("m_lineEditSubstream"));
    m_lineEditSubstream->setMinimumHeight(30);
    m_lineEditSubstream->setFocusPolicy(Qt::StrongFocus);
    // Typing outside the kbps range is refused by the validator; the text is parsed in readFields.
    m_lineEditSubstream->setValidator(
        new CIntValidator(engine::kMinSubstreamKbps, engine::kMaxSubstreamKbps, m_lineEditSubstream));
    substreamRow->addWidget(m_lineEditSubstream, 1);
    m_labelSubstreamUnit = new QLabel(substream);
    m_labelSubstreamUnit->setObjectName(QStringLiteral("m_labelSubstreamUnit"));
    substreamRow->addWidget(m_labelSubstreamUnit);
    place(m_labelSubstream, "m_labelSubstream", substream, 2, 0);
    // 0 stands for "placed automatically".
    place(m_labelRecorderPin, "m_labelRecorderPin",
          number(m_spinRecorderPin, "m_spinRecorderPin", 0, engine::kMaxRecorderPin, 0), 2, 1);

    // Must run before fillFields: it adds the two mode items, without which setCurrentIndex(1) for
    // Event would have nothing to select.
    retranslate();

    formlayout::chainTabOrder({header(), m_comboMode, m_spinEventShare, m_spinHoursPerDay, m_spinRetentionDays,
                               m_lineEditSubstream, m_spinRecorderPin});

    // fillFields does not touch the pin, so it is set separately under m_filling. No signals are
    // connected yet at this point.
    fillFields();
    m_filling = true;
    m_spinRecorderPin->setValue(m_recorderPin);
    m_filling = false;
    showEventShareState();

    // Every field change reads all fields back, so the held recording and pin always match the
    // whole form and not just the field that changed.
    auto onEdit = [this]() {
        if (m_filling)
            return;
        readFields();
        showEventShareState();
        updateSummary();
        emit edited();
    };
    connect(m_comboMode, &QComboBox::currentIndexChanged, this, onEdit);
    // The casts give the initializer list one element type, so each spin box connects to the same
    // QSpinBox::valueChanged.
    for (QSpinBox* spin : {static_cast<QSpinBox*>(m_spinEventShare), static_cast<QSpinBox*>(m_spinHoursPerDay),
                           static_cast<QSpinBox*>(m_spinRetentionDays), static_cast<QSpinBox*>(m_spinRecorderPin)})
        connect(spin, &QSpinBox::valueChanged, this, onEdit);
    connect(m_lineEditSubstream, &QLineEdit::textChanged, this, onEdit);
}

void RecordingSection::fillFields()
{
    m_filling = true;
    // Index 1 is Event and 0 is Continuous, matching the order in which retranslate adds the
    // items.
    m_comboMode->setCurrentIndex(m_recording.mode == engine::RecordingMode::Event ? 1 : 0);
    m_spinEventShare->setValue(m_recording.eventSharePercent);
    m_spinHoursPerDay->setValue(m_recording.hoursPerDay);
    // Retention under kMinRetentionDays is written as 0; readFields turns any value under that
    // minimum back into -1.
    m_spinRetentionDays->setValue(m_recording.retentionDays >= engine::kMinRetentionDays ? m_recording.retentionDays
                                                                                           : 0);
    m_lineEditSubstream->setText(m_recording.substreamKbps > 0 ? QString::number(m_recording.substreamKbps)
                                                               : QString());
    m_filling = false;
    // Called after m_filling is cleared because the mode change made here does not go through
    // onEdit.
    showEventShareState();
}

void RecordingSection::readFields()
{
    engine::GroupRecording r;
    // Any index but 1, including -1 on an empty combo, reads as Continuous.
    r.mode = m_comboMode->currentIndex() == 1 ? engine::RecordingMode::Event : engine::RecordingMode::Continuous;
    r.eventSharePercent = m_spinEventShare->value();
    r.hoursPerDay = m_spinHoursPerDay->value();
    const int days = m_spinRetentionDays->value();
    r.retentionDays = days >= engine::kMinRetentionDays ? days : -1;
    bool ok = false;
    // Empty or non-numeric text fails toInt, leaving ok false and the rate at 0.
    const int kbps = m_lineEditSubstream->text().toInt(&ok);
    // "0" is all the validator lets through below its range: no sub-stream.
    r.substreamKbps = ok && kbps > 0 ? kbps : 0;
    m_recording = r;
    m_recorderPin = m_spinRecorderPin->value();
}

void RecordingSection::showEventShareState()
{
    // The event share only applies to event recording, so it can be edited only while Event is
    // chosen.
    m_spinEventShare->setEnabled(m_comboMode->currentIndex() == 1);
}

void RecordingSection::retranslate()
{
    header()->setText(tr("Recording"));
    if (!m_comboMode)
        return; // the fields are not built yet
    m_labelMode->setText(tr("Mode:"));
    {
        // Its texts only: the mode chosen stays, and is no edit.
        const QSignalBlocker quiet(m_comboMode);
        // An empty combo reports -1, as on the first call from buildFields; std::max turns that
        // into 0, Continuous.
        const int mode = std::max(0, m_comboMode->currentIndex());
        m_comboMode->clear();
        m_comboMode->addItem(tr("Continuous"));
        m_comboMode->addItem(tr("Event"));
        m_comboMode->setCurrentIndex(mode);
    }
    m_labelEventShare->setText(tr("Event share:"));
    //~ kind help
    m_spinEventShare->setToolTip(tr("The share of the day an event recording actually records."));
    m_labelHoursPerDay->setText(tr("Hours per day:"));
    // The special text replaces the spin box's minimum, -1, which stands for following the
    // calculator.
    m_spinHoursPerDay->setSpecialValueText(tr("Follow calculator"));
    m_labelRetentionDays->setText(tr("Retention (days):"));
    m_spinRetentionDays->setSpecialValueText(tr("Follow calculator"));
    m_labelSubstream->setText(tr("Sub-stream for live view:"));
    m_lineEditSubstream->setPlaceholderText(tr("None"));
    m_labelSubstreamUnit->setText(tr("kbps"));
    m_labelRecorderPin->setText(tr("Recorder:"));
    m_spinRecorderPin->setSpecialValueText(tr("Automatic"));
    m_spinRecorderPin->setToolTip(
        //~ kind help
        tr("Pin the group to a recorder by its number on the Storage System tab; Automatic places it."));
    // Run after every translation so each field's accessible name follows its caption's new text.
    zodiz::nameAfterCaption(m_comboMode, m_labelMode);
    zodiz::nameAfterCaption(m_spinEventShare, m_labelEventShare);
    zodiz::nameAfterCaption(m_spinHoursPerDay, m_labelHoursPerDay);
    zodiz::nameAfterCaption(m_spinRetentionDays, m_labelRetentionDays);
    zodiz::nameAfterCaption(m_lineEditSubstream, m_labelSubstream);
    zodiz::nameAfterCaption(m_spinRecorderPin, m_labelRecorderPin);
}
