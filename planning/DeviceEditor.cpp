// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "planning/DeviceEditor.h"

#include "engine/BitrateConfigReader.h"
#include "engine/Catalogue.h"
#include "engine/Rules.h"
#include "engine/BitrateTable.h"
#include "engine/DeviceInfoManager.h"
#include "engine/ScenceItem.h"
#include "planning/PowerSection.h"
#include "planning/RecordingSection.h"
#include "planning/ScenceSelector.h"
#include "toolkit/Logging.h"
#include "zodiz/Accessible.h"
#include "zodiz/CComboBox.h"
#include "zodiz/CIntValidator.h"
#include "zodiz/CLineEdit.h"
#include "zodiz/CPushButton.h"
#include "zodiz/CRadioButton.h"
#include "zodiz/Restyle.h"
#include "zodiz/Switch.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using KestraGUIToolkit::CComboBox;
using KestraGUIToolkit::CIntValidator;
using KestraGUIToolkit::CLineEdit;
using KestraGUIToolkit::CPushButton;
using KestraGUIToolkit::CRadioButton;

namespace {

// The scene-complexity rows are filled in the enum's order, so an enum value doubles as the row
// index; this one is the row chosen when the form opens.
constexpr int kComplexityMedium = int(engine::Complexity::Medium);
// The longest name the field takes from the keyboard.
constexpr int kTypedNameLength = 20;

} // namespace

// ---------------------------------------------------------------- form

struct DeviceEditor::Form
{
    QHBoxLayout* horizontalLayout_Editor = nullptr;
    QWidget* m_verticalWidgetAddBorder = nullptr;
    QVBoxLayout* verticalLayout_AddBorder = nullptr;
    // The fields between the heading and the buttons scroll on their own,
    // so the buttons stay in view whatever the open sections take.
    QScrollArea* m_scrollAreaFields = nullptr;
    QWidget* m_widgetFields = nullptr;
    QVBoxLayout* verticalLayout_Fields = nullptr;

    QHBoxLayout* horizontalLayout_Title = nullptr;
    QLabel* m_labelStrech = nullptr;
    QLabel* m_label_AddDevice = nullptr;
    zodiz::Switch* PalNtscSwitch = nullptr;

    QHBoxLayout* horizontalLayout_Channel = nullptr;
    QVBoxLayout* verticalLayout_ChannelName = nullptr;
    QLabel* m_labelChannelName = nullptr;
    CLineEdit* m_lineEditChannelName = nullptr;
    QVBoxLayout* verticalLayout_ChannelCounts = nullptr;
    QLabel* m_labelChannelCounts = nullptr;
    CLineEdit* m_lineEditChannelCounts = nullptr;

    QVBoxLayout* verticalLayout_DeviceType = nullptr;
    QLabel* m_lableDeviceType = nullptr;
    CComboBox* m_comboBoxDeviceType = nullptr;

    QHBoxLayout* horizontalLayout_Rate = nullptr;
    // A hidden caption for the rate choices; it and the other hidden captions are built only by
    // buildHiddenControls(), which also treats this member being non-null as the sign that they
    // exist.
    QLabel* label = nullptr;
    CRadioButton* m_radioButtonFixedRate = nullptr;
    CRadioButton* m_radioButtonVarRate = nullptr;

    QVBoxLayout* verticalLayout = nullptr;
    QVBoxLayout* verticalLayout_ViewOrRecording = nullptr;
    QLabel* viewOrRecordingLabel = nullptr;
    CComboBox* viewOrRecordingCmbx = nullptr;
    // Null until the variable-rate mode first asks for it through ensureScenceSelector(); every
    // use outside that method checks it or goes through that method.
    ScenceSelector* m_scenceSelector = nullptr;
    QVBoxLayout* verticalLayout_EncodingType = nullptr;
    QLabel* m_labelEncodeTypeLabel = nullptr;
    CComboBox* m_comboxEncodingType = nullptr;
    QVBoxLayout* verticalLayout_Resolution = nullptr;
    QLabel* m_lableResolution = nullptr;
    CComboBox* m_comboBoxResolution = nullptr;
    QVBoxLayout* verticalLayout_FrameRate = nullptr;
    QLabel* m_labelFrameRate = nullptr;
    CComboBox* m_comboxFrameRate = nullptr;
    QVBoxLayout* verticalLayout_SceneComplexity = nullptr;
    QLabel* m_labelSceneComplexityLabel = nullptr;
    CComboBox* m_comboxSceneComplexity = nullptr;
    // The complexity notes; built by buildHiddenControls() and kept disabled and hidden there.
    QLabel* hintEdit = nullptr;
    QVBoxLayout* verticalLayout_RecommandRate = nullptr;
    QLabel* m_labelScenceRecommandRate = nullptr;
    QHBoxLayout* horizontalLayout_RecommandRate = nullptr;
    CLineEdit* m_lineEditScenceRecommandRate = nullptr;
    QLabel* m_labelRecommandRateUnit = nullptr;
    // Null until updateTableNotice() first has text to show.
    QLabel* m_labelTableNotice = nullptr;

    // How the group records, and how its cameras are powered; each folded
    // away until asked for.
    RecordingSection* m_recordingSection = nullptr;
    PowerSection* m_powerSection = nullptr;

    // Null until showFormProblem() is first given a problem; changeEvent() uses a non-empty text
    // here to know a problem is on show.
    QLabel* m_labelFormMessage = nullptr;
    QHBoxLayout* horizontalLayout_Buttons = nullptr;
    // Null until showEditing(true) first runs; retranslateUi() and showEditing() check it before
    // use.
    CPushButton* m_btnCancelEdit = nullptr;
    CPushButton* m_btnAddDevice = nullptr;

    // Null until the form is first collapsed in OnSpreadChanged().
    QFrame* verticalFrame = nullptr;
    QWidget* m_widgetShadow = nullptr;
    QVBoxLayout* verticalLayout_Shadow = nullptr;
    // Built hidden by buildHiddenControls(); its toggled signal is what drives OnSpreadChanged().
    QCheckBox* m_checkBoxSpread = nullptr;
};

using formlayout::chainTabOrder;
using formlayout::fieldGroup;

void DeviceEditor::setupUi()
{
    Form& f = *m_pForm;
    // A name set by the caller before construction is kept; only an unnamed editor gets the class
    // name, which the skin's selectors can match.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DeviceEditor"));

    f.horizontalLayout_Editor = new QHBoxLayout(this);
    f.horizontalLayout_Editor->setObjectName(QStringLiteral("horizontalLayout_Editor"));
    f.horizontalLayout_Editor->setSpacing(0);
    f.horizontalLayout_Editor->setContentsMargins(0, 0, 0, 0);

    // ------------------------------------------------ the expanded form
    f.m_verticalWidgetAddBorder = new QWidget(this);
    f.m_verticalWidgetAddBorder->setObjectName(QStringLiteral("m_verticalWidgetAddBorder"));
    // Without this attribute a plain QWidget does not paint the background its style sheet gives
    // it.
    f.m_verticalWidgetAddBorder->setAttribute(Qt::WA_StyledBackground, true);
    f.verticalLayout_AddBorder = new QVBoxLayout(f.m_verticalWidgetAddBorder);
    f.verticalLayout_AddBorder->setObjectName(QStringLiteral("verticalLayout_AddBorder"));
    f.verticalLayout_AddBorder->setSpacing(14);
    f.verticalLayout_AddBorder->setContentsMargins(20, 16, 20, 20);

    // Every field widget below is parented to the bordered form; the layouts they join reparent
    // them into the scrolled area.
    QWidget* border = f.m_verticalWidgetAddBorder;

    // caption row
    f.horizontalLayout_Title = new QHBoxLayout();
    f.horizontalLayout_Title->setObjectName(QStringLiteral("horizontalLayout_Title"));
    f.horizontalLayout_Title->setSpacing(6);
    f.m_labelStrech = new QLabel(border);
    f.m_labelStrech->setObjectName(QStringLiteral("m_labelStrech"));
    f.m_labelStrech->setMinimumSize(QSize(0, 0));
    // At most 3 by 11 pixels: an empty label drawn as a small mark before the caption, as the skin
    // styles it.
    f.m_labelStrech->setMaximumSize(QSize(3, 11));
    f.horizontalLayout_Title->addWidget(f.m_labelStrech);
    f.m_label_AddDevice = new QLabel(border);
    f.m_label_AddDevice->setObjectName(QStringLiteral("m_label_AddDevice"));
    f.horizontalLayout_Title->addWidget(f.m_label_AddDevice);
    // The expanding spacer pushes the standard switch to the right edge of the caption row.
    f.horizontalLayout_Title->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    f.PalNtscSwitch = new zodiz::Switch(border);
    f.PalNtscSwitch->setObjectName(QStringLiteral("PalNtscSwitch"));
    f.PalNtscSwitch->setFixedSize(84, 24);
    // The switch starts on PAL, matching the PAL frame rates the constructor loads.
    f.PalNtscSwitch->setSwitch(true);   // PAL
    f.horizontalLayout_Title->addWidget(f.PalNtscSwitch);
    f.verticalLayout_AddBorder->addLayout(f.horizontalLayout_Title);

    f.m_scrollAreaFields = new QScrollArea(border);
    f.m_scrollAreaFields->setObjectName(QStringLiteral("m_scrollAreaFields"));
    f.m_scrollAreaFields->setFrameShape(QFrame::NoFrame);
    // Resizable, the fields widget takes the viewport's width; with the horizontal bar off, only
    // vertical scrolling is left.
    f.m_scrollAreaFields->setWidgetResizable(true);
    f.m_scrollAreaFields->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes to the fields, which the area scrolls into view; the area
    // itself is no stop.
    f.m_scrollAreaFields->setFocusPolicy(Qt::NoFocus);
    // Made without a parent: setWidget() below gives the scroll area ownership of it.
    f.m_widgetFields = new QWidget();
    f.m_widgetFields->setObjectName(QStringLiteral("m_widgetFields"));
    f.verticalLayout_Fields = new QVBoxLayout(f.m_widgetFields);
    f.verticalLayout_Fields->setObjectName(QStringLiteral("verticalLayout_Fields"));
    // The scrolled fields use the same spacing as the rest of the form, so the heading, fields and
    // buttons look evenly spaced.
    f.verticalLayout_Fields->setSpacing(f.verticalLayout_AddBorder->spacing());
    f.verticalLayout_Fields->setContentsMargins(0, 0, 0, 0);
    f.m_scrollAreaFields->setWidget(f.m_widgetFields);
    // Stretch 1 gives the scroll area all the height left over, so the caption row and buttons
    // keep their natural size.
    f.verticalLayout_AddBorder->addWidget(f.m_scrollAreaFields, 1);
    // The widgets below are made on the form and moved into the scrolled
    // fields by the layouts they join, as are those made later.
    QVBoxLayout* fields = f.verticalLayout_Fields;

    // channel name and channel count side by side
    f.horizontalLayout_Channel = new QHBoxLayout();
    f.horizontalLayout_Channel->setObjectName(QStringLiteral("horizontalLayout_Channel"));
    f.horizontalLayout_Channel->setSpacing(12);
    f.verticalLayout_ChannelName = fieldGroup("verticalLayout_ChannelName");
    f.m_labelChannelName = new QLabel(border);
    f.m_labelChannelName->setObjectName(QStringLiteral("m_labelChannelName"));
    f.verticalLayout_ChannelName->addWidget(f.m_labelChannelName);
    f.m_lineEditChannelName = new CLineEdit(border);
    f.m_lineEditChannelName->setObjectName(QStringLiteral("m_lineEditChannelName"));
    f.m_lineEditChannelName->setMinimumSize(QSize(0, 30));
    f.m_lineEditChannelName->setFocusPolicy(Qt::StrongFocus);
    f.verticalLayout_ChannelName->addWidget(f.m_lineEditChannelName);
    // The name takes the row's spare width (stretch 1) while the count field stays 96 pixels wide.
    f.horizontalLayout_Channel->addLayout(f.verticalLayout_ChannelName, 1);
    f.verticalLayout_ChannelCounts = fieldGroup("verticalLayout_ChannelCounts");
    f.m_labelChannelCounts = new QLabel(border);
    f.m_labelChannelCounts->setObjectName(QStringLiteral("m_labelChannelCounts"));
    f.verticalLayout_ChannelCounts->addWidget(f.m_labelChannelCounts);
    f.m_lineEditChannelCounts = new CLineEdit(border);
    f.m_lineEditChannelCounts->setObjectName(QStringLiteral("m_lineEditChannelCounts"));
    f.m_lineEditChannelCounts->setFixedSize(QSize(96, 30));
    f.verticalLayout_ChannelCounts->addWidget(f.m_lineEditChannelCounts);
    f.horizontalLayout_Channel->addLayout(f.verticalLayout_ChannelCounts);
    fields->addLayout(f.horizontalLayout_Channel);

    // device type
    f.verticalLayout_DeviceType = fieldGroup("verticalLayout_DeviceType");
    // Its caption, like the other controls this edition keeps hidden, is
    // built by buildHiddenControls().
    f.m_comboBoxDeviceType = new CComboBox(border);
    f.m_comboBoxDeviceType->setObjectName(QStringLiteral("m_comboBoxDeviceType"));
    f.m_comboBoxDeviceType->setMinimumSize(QSize(0, 30));
    f.verticalLayout_DeviceType->addWidget(f.m_comboBoxDeviceType);
    fields->addLayout(f.verticalLayout_DeviceType);

    // rate options
    f.horizontalLayout_Rate = new QHBoxLayout();
    f.horizontalLayout_Rate->setObjectName(QStringLiteral("horizontalLayout_Rate"));
    f.horizontalLayout_Rate->setSpacing(12);
    f.m_radioButtonFixedRate = new CRadioButton(border);
    f.m_radioButtonFixedRate->setObjectName(QStringLiteral("m_radioButtonFixedRate"));
    f.m_radioButtonFixedRate->setChecked(true);
    f.horizontalLayout_Rate->addWidget(f.m_radioButtonFixedRate);
    f.m_radioButtonVarRate = new CRadioButton(border);
    f.m_radioButtonVarRate->setObjectName(QStringLiteral("m_radioButtonVarRate"));
    f.horizontalLayout_Rate->addWidget(f.m_radioButtonVarRate);
    // The trailing stretch keeps both radio buttons packed to the left.
    f.horizontalLayout_Rate->addStretch(1);
    fields->addLayout(f.horizontalLayout_Rate);

    // the column of choices
    f.verticalLayout = new QVBoxLayout();
    f.verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    f.verticalLayout->setSpacing(14);

    f.verticalLayout_ViewOrRecording = fieldGroup("verticalLayout_ViewOrRecording");
    f.viewOrRecordingCmbx = new CComboBox(border);
    f.viewOrRecordingCmbx->setObjectName(QStringLiteral("viewOrRecordingCmbx"));
    f.viewOrRecordingCmbx->setMinimumSize(QSize(0, 30));
    f.verticalLayout_ViewOrRecording->addWidget(f.viewOrRecordingCmbx);
    f.verticalLayout->addLayout(f.verticalLayout_ViewOrRecording);

    // The scene selector goes here when the variable-rate mode first needs
    // it (ensureScenceSelector()).

    f.verticalLayout_EncodingType = fieldGroup("verticalLayout_EncodingType");
    f.m_labelEncodeTypeLabel = new QLabel(border);
    f.m_labelEncodeTypeLabel->setObjectName(QStringLiteral("m_labelEncodeTypeLabel"));
    f.verticalLayout_EncodingType->addWidget(f.m_labelEncodeTypeLabel);
    f.m_comboxEncodingType = new CComboBox(border);
    f.m_comboxEncodingType->setObjectName(QStringLiteral("m_comboxEncodingType"));
    f.m_comboxEncodingType->setMinimumSize(QSize(0, 30));
    f.verticalLayout_EncodingType->addWidget(f.m_comboxEncodingType);
    f.verticalLayout->addLayout(f.verticalLayout_EncodingType);

    f.verticalLayout_Resolution = fieldGroup("verticalLayout_Resolution");
    f.m_lableResolution = new QLabel(border);
    f.m_lableResolution->setObjectName(QStringLiteral("m_lableResolution"));
    f.verticalLayout_Resolution->addWidget(f.m_lableResolution);
    f.m_comboBoxResolution = new CComboBox(border);
    f.m_comboBoxResolution->setObjectName(QStringLiteral("m_comboBoxResolution"));
    f.m_comboBoxResolution->setMinimumSize(QSize(0, 30));
    f.m_comboBoxResolution->setEditable(false);
    f.m_comboBoxResolution->setDuplicatesEnabled(false);
    f.m_comboBoxResolution->setFrame(false);
    f.verticalLayout_Resolution->addWidget(f.m_comboBoxResolution);
    f.verticalLayout->addLayout(f.verticalLayout_Resolution);

    f.verticalLayout_FrameRate = fieldGroup("verticalLayout_FrameRate");
    f.m_labelFrameRate = new QLabel(border);
    f.m_labelFrameRate->setObjectName(QStringLiteral("m_labelFrameRate"));
    f.verticalLayout_FrameRate->addWidget(f.m_labelFrameRate);
    f.m_comboxFrameRate = new CComboBox(border);
    f.m_comboxFrameRate->setObjectName(QStringLiteral("m_comboxFrameRate"));
    f.m_comboxFrameRate->setMinimumSize(QSize(0, 30));
    f.verticalLayout_FrameRate->addWidget(f.m_comboxFrameRate);
    f.verticalLayout->addLayout(f.verticalLayout_FrameRate);

    f.verticalLayout_SceneComplexity = fieldGroup("verticalLayout_SceneComplexity");
    f.m_labelSceneComplexityLabel = new QLabel(border);
    f.m_labelSceneComplexityLabel->setObjectName(QStringLiteral("m_labelSceneComplexityLabel"));
    f.verticalLayout_SceneComplexity->addWidget(f.m_labelSceneComplexityLabel);
    f.m_comboxSceneComplexity = new CComboBox(border);
    f.m_comboxSceneComplexity->setObjectName(QStringLiteral("m_comboxSceneComplexity"));
    f.m_comboxSceneComplexity->setMinimumSize(QSize(0, 30));
    f.verticalLayout_SceneComplexity->addWidget(f.m_comboxSceneComplexity);
    f.verticalLayout->addLayout(f.verticalLayout_SceneComplexity);

    f.verticalLayout_RecommandRate = fieldGroup("verticalLayout_RecommandRate");
    f.m_labelScenceRecommandRate = new QLabel(border);
    f.m_labelScenceRecommandRate->setObjectName(QStringLiteral("m_labelScenceRecommandRate"));
    f.verticalLayout_RecommandRate->addWidget(f.m_labelScenceRecommandRate);
    f.horizontalLayout_RecommandRate = new QHBoxLayout();
    f.horizontalLayout_RecommandRate->setObjectName(QStringLiteral("horizontalLayout_RecommandRate"));
    f.horizontalLayout_RecommandRate->setSpacing(8);
    f.m_lineEditScenceRecommandRate = new CLineEdit(border);
    f.m_lineEditScenceRecommandRate->setObjectName(QStringLiteral("m_lineEditScenceRecommandRate"));
    f.m_lineEditScenceRecommandRate->setMinimumSize(QSize(0, 30));
    f.m_lineEditScenceRecommandRate->setFocusPolicy(Qt::StrongFocus);
    f.horizontalLayout_RecommandRate->addWidget(f.m_lineEditScenceRecommandRate, 1);
    // The field holds a bare number; the unit beside it says what it means.
    f.m_labelRecommandRateUnit = new QLabel(border);
    f.m_labelRecommandRateUnit->setObjectName(QStringLiteral("m_labelRecommandRateUnit"));
    f.horizontalLayout_RecommandRate->addWidget(f.m_labelRecommandRateUnit);
    f.verticalLayout_RecommandRate->addLayout(f.horizontalLayout_RecommandRate);
    // The table notice goes below the rate when there is one
    // (updateTableNotice()).
    f.verticalLayout->addLayout(f.verticalLayout_RecommandRate);

    // The column of choices joins the fields as one block; the scene selector and table notice are
    // later inserted inside it.
    fields->addLayout(f.verticalLayout);

    f.m_recordingSection = new RecordingSection(border);
    fields->addWidget(f.m_recordingSection);
    f.m_powerSection = new PowerSection(border);
    fields->addWidget(f.m_powerSection);

    // The stretch keeps the fields at the top when they are shorter than the scroll area.
    fields->addStretch(1);

    // Why Add or Update did nothing goes here, above the buttons, when it
    // first has something to say (showFormProblem()).

    f.horizontalLayout_Buttons = new QHBoxLayout();
    f.horizontalLayout_Buttons->setObjectName(QStringLiteral("horizontalLayout_Buttons"));
    f.horizontalLayout_Buttons->setSpacing(10);
    // Cancel comes first in the row once editing needs it (showEditing()).
    f.m_btnAddDevice = new CPushButton(border);
    f.m_btnAddDevice->setObjectName(QStringLiteral("m_btnAddDevice"));
    f.m_btnAddDevice->setMinimumSize(QSize(0, 36));
    f.m_btnAddDevice->setFocusPolicy(Qt::StrongFocus);
    // From any field of the form, as a dialog's default button would be;
    // plain Enter stays with the field (a combo box opens on it).
    const QKeySequence addKeys(Qt::CTRL | Qt::Key_Return);
    // The shortcut belongs to the button, so Ctrl+Return clicks it from whatever field has focus.
    zodiz::addShortcut(f.m_btnAddDevice, addKeys);
    // The keypad's Enter as well.
    zodiz::addShortcut(f.m_btnAddDevice, QKeySequence(Qt::CTRL | Qt::Key_Enter));
    // The tool tip shows the shortcut as the platform writes it, for example Ctrl+Return or a
    // command symbol.
    f.m_btnAddDevice->setToolTip(addKeys.toString(QKeySequence::NativeText));
    // Stretch 2 against the Cancel button's 1 makes Add twice as wide once Cancel is inserted
    // before it.
    f.horizontalLayout_Buttons->addWidget(f.m_btnAddDevice, 2);
    f.verticalLayout_AddBorder->addLayout(f.horizontalLayout_Buttons);

    f.horizontalLayout_Editor->addWidget(f.m_verticalWidgetAddBorder, 1);

    // ------------------------------------------------ the collapsed strip
    // The strip goes between the form and the shadow when the form is first
    // collapsed (OnSpreadChanged()); collapsed is the checked state of the
    // (unchecked) spread box.

    f.m_widgetShadow = new QWidget(this);
    f.m_widgetShadow->setObjectName(QStringLiteral("m_widgetShadow"));
    f.m_widgetShadow->setAttribute(Qt::WA_StyledBackground, true);
    // The shadow is a fixed 10-pixel strip at the right of the editor; the spread box sits in it
    // once built.
    f.m_widgetShadow->setFixedWidth(10);
    f.verticalLayout_Shadow = new QVBoxLayout(f.m_widgetShadow);
    f.verticalLayout_Shadow->setObjectName(QStringLiteral("verticalLayout_Shadow"));
    f.verticalLayout_Shadow->setContentsMargins(0, 0, 0, 0);
    f.verticalLayout_Shadow->setSpacing(0);
    f.horizontalLayout_Editor->addWidget(f.m_widgetShadow);

    // Every drop-down fills the form's fixed width.
    for (CComboBox* combo : f.m_verticalWidgetAddBorder->findChildren<CComboBox*>())
        combo->setWidthFromLayout(true);

    // Runs before the complexity model and the hidden captions exist: retranslateComplexity()
    // returns early, and the hidden choices get their accessible names from caption text alone.
    retranslateUi();

    // Top to bottom as the form reads; the switch in the caption row first.
    chainTabOrder({f.PalNtscSwitch, f.m_lineEditChannelName, f.m_lineEditChannelCounts, f.m_comboBoxDeviceType,
                   f.m_radioButtonFixedRate, f.m_radioButtonVarRate, f.viewOrRecordingCmbx, f.m_scenceSelector,
                   f.m_comboxEncodingType, f.m_comboBoxResolution, f.m_comboxFrameRate, f.m_comboxSceneComplexity,
                   f.m_lineEditScenceRecommandRate, f.m_recordingSection->header(), f.m_powerSection->header(),
                   f.m_btnCancelEdit, f.m_btnAddDevice});
}

// Called when a section first builds its fields, so the new fields join the Tab chain right after
// that section's header and lead on to what follows it.
void DeviceEditor::chainSectionFields(const FormSection* section)
{
    Form& f = *m_pForm;
    // The recording's fields lead on to the power header; the power's to
    // the buttons.
    if (section == f.m_recordingSection)
        chainTabOrder({f.m_recordingSection->lastTabStop(), f.m_powerSection->header()});
    else
        chainTabOrder({f.m_powerSection->lastTabStop(), f.m_btnCancelEdit, f.m_btnAddDevice});
}

void DeviceEditor::scrollSectionIntoView(const FormSection* section)
{
    Form& f = *m_pForm;
    // A closed section has nothing to show, so the scroll position is left alone.
    if (!section->isOpen())
        return;
    QScrollBar* bar = f.m_scrollAreaFields->verticalScrollBar();
    // The section's rectangle in the scrolled widget's coordinates, which are the coordinates the
    // vertical bar's value measures.
    const QRect place(section->mapTo(f.m_widgetFields, QPoint(0, 0)), section->size());
    const int shown = f.m_scrollAreaFields->viewport()->height();
    // Down far enough for its end, never so far that its header leaves.
    const int wanted = std::min(place.top(), std::max(bar->value(), place.bottom() + 1 - shown));
    bar->setValue(wanted);
}

void DeviceEditor::buildHiddenControls()
{
    Form& f = *m_pForm;
    // The rate caption stands for all the hidden controls: once it exists they were all built, so
    // a second call does nothing.
    if (f.label)
        return;
    QWidget* border = f.m_verticalWidgetAddBorder;
    f.m_lableDeviceType = new QLabel(border);
    f.m_lableDeviceType->setObjectName(QStringLiteral("m_lableDeviceType"));
    // Each caption is hidden and put first in its layout, above the control it names.
    f.m_lableDeviceType->hide();
    f.verticalLayout_DeviceType->insertWidget(0, f.m_lableDeviceType);
    f.label = new QLabel(border);
    f.label->setObjectName(QStringLiteral("label"));
    f.label->hide();
    f.horizontalLayout_Rate->insertWidget(0, f.label);
    f.viewOrRecordingLabel = new QLabel(border);
    f.viewOrRecordingLabel->setObjectName(QStringLiteral("viewOrRecordingLabel"));
    f.viewOrRecordingLabel->hide();
    f.verticalLayout_ViewOrRecording->insertWidget(0, f.viewOrRecordingLabel);
    // A label holds the notes without a text editor's scroll bars and
    // document.
    f.hintEdit = new QLabel(border);
    f.hintEdit->setObjectName(QStringLiteral("hintEdit"));
    f.hintEdit->setTextFormat(Qt::PlainText);
    f.hintEdit->setWordWrap(true);
    f.hintEdit->setEnabled(false);
    f.hintEdit->setMaximumHeight(60);
    f.hintEdit->hide();
    // The notes go right after the complexity combo box, wherever it sits in its group.
    f.verticalLayout_SceneComplexity->insertWidget(
        f.verticalLayout_SceneComplexity->indexOf(f.m_comboxSceneComplexity) + 1, f.hintEdit);
    f.m_checkBoxSpread = new QCheckBox(f.m_widgetShadow);
    f.m_checkBoxSpread->setObjectName(QStringLiteral("m_checkBoxSpread"));
    f.m_checkBoxSpread->setChecked(false);
    f.m_checkBoxSpread->setFocusPolicy(Qt::NoFocus);
    f.m_checkBoxSpread->hide();
    f.verticalLayout_Shadow->addWidget(f.m_checkBoxSpread, 0, Qt::AlignCenter);
    // Collapsing and expanding the editor is driven from this box only; nothing else here calls
    // OnSpreadChanged().
    connect(f.m_checkBoxSpread, &QCheckBox::toggled, this, &DeviceEditor::OnSpreadChanged);
    // Gives the freshly built captions their text and moves the accessible names over to them.
    retranslateHiddenControls();
}

void DeviceEditor::retranslateHiddenControls()
{
    Form& f = *m_pForm;
    const QString typeCaption = tr("Device Type :");
    const QString usageCaption = tr("View/Recording");
    // Before buildHiddenControls() the caption labels are null; only the combo boxes' names can be
    // set.
    if (!f.label) {
        // The hidden choices are named by their captions' text until the
        // captions are built, and by the captions from then on.
        zodiz::nameAfterCaption(f.m_comboBoxDeviceType, typeCaption);
        zodiz::nameAfterCaption(f.viewOrRecordingCmbx, usageCaption);
        return;
    }
    f.m_lableDeviceType->setText(typeCaption);
    // The trailing spaces are part of the translatable text.
    f.label->setText(tr("Encode Section :        "));
    f.viewOrRecordingLabel->setText(usageCaption);
    //~ kind help
    f.hintEdit->setText(tr("Notes: For some extremely complex scenarios with lots of details and movements, "
                           "the bitrate is likely to be far higher than recommended value."));
    f.m_checkBoxSpread->setText(QString());
    zodiz::nameAfterCaption(f.m_comboBoxDeviceType, f.m_lableDeviceType);
    zodiz::nameAfterCaption(f.viewOrRecordingCmbx, f.viewOrRecordingLabel);
}

void DeviceEditor::retranslateUi()
{
    Form& f = *m_pForm;
    setWindowTitle(tr("DeviceEditor"));
    f.m_labelStrech->setText(QString());
    // The caption follows the editing state, so a language change while editing keeps saying Edit
    // rather than Add.
    f.m_label_AddDevice->setText(isEditing() ? tr("Edit Device") : tr("Add Device"));
    f.m_labelChannelName->setText(tr("Channel Name :"));
    f.m_labelChannelCounts->setText(tr("Channel Counts :"));
    f.m_radioButtonFixedRate->setText(tr("Fixed Rate"));
    f.m_radioButtonVarRate->setText(tr("VarRate"));
    {
        // Blocked so that clearing and refilling the usage choices does not send index changes to
        // anything connected.
        const QSignalBlocker quiet(f.viewOrRecordingCmbx);
        // On the first fill the combo is empty and its index is -1; max() turns that into the
        // first row. Afterwards the chosen usage keeps its row.
        const int usage = std::max(0, f.viewOrRecordingCmbx->currentIndex());
        f.viewOrRecordingCmbx->clear();
        f.viewOrRecordingCmbx->addItem(tr("Live view & Recording"));
        f.viewOrRecordingCmbx->addItem(tr("Live view"));
        f.viewOrRecordingCmbx->addItem(tr("Recording"));
        f.viewOrRecordingCmbx->setCurrentIndex(usage);
    }
    f.m_labelEncodeTypeLabel->setText(tr("Encoding Type :"));
    f.m_lableResolution->setText(tr("Device Resolution :"));
    f.m_labelFrameRate->setText(tr("Frame Rate :     "));
    f.m_labelSceneComplexityLabel->setText(tr("Scene Complexity :"));
    f.m_labelScenceRecommandRate->setText(tr("Recommend Rate :"));
    f.m_labelRecommandRateUnit->setText(tr("kbps"));
    // The same Add and Update texts as showEditing() sets, so both agree after a language change.
    f.m_btnAddDevice->setText(isEditing() ? tr("\u2713 Update") : tr("+ Add"));
    if (f.m_btnCancelEdit)
        f.m_btnCancelEdit->setText(tr("Cancel"));

    zodiz::nameAfterCaption(f.m_lineEditChannelName, f.m_labelChannelName);
    zodiz::nameAfterCaption(f.m_lineEditChannelCounts, f.m_labelChannelCounts);
    retranslateHiddenControls();
    zodiz::nameAfterCaption(f.m_comboxEncodingType, f.m_labelEncodeTypeLabel);
    zodiz::nameAfterCaption(f.m_comboBoxResolution, f.m_lableResolution);
    zodiz::nameAfterCaption(f.m_comboxFrameRate, f.m_labelFrameRate);
    zodiz::nameAfterCaption(f.m_comboxSceneComplexity, f.m_labelSceneComplexityLabel);
    zodiz::nameAfterCaption(f.m_lineEditScenceRecommandRate, f.m_labelScenceRecommandRate);
    f.m_lineEditScenceRecommandRate->setAccessibleDescription(tr("kbps"));
    f.PalNtscSwitch->setAccessibleName(tr("Video standard"));
    f.PalNtscSwitch->setOnText(tr("PAL"));
    f.PalNtscSwitch->setOffText(tr("NTSC"));
    retranslateComplexity();
}

void DeviceEditor::retranslateComplexity()
{
    auto* model = qobject_cast<QStandardItemModel*>(m_pForm->m_comboxSceneComplexity->model());
    // Only the model the constructor builds carries this name; during setupUi() the combo still
    // has its default model, and nothing is renamed.
    if (!model || model->objectName() != QLatin1String("m_modelSceneComplexity"))
        return; // not made yet
    const QString names[] = {tr("Low"), tr("Medium"), tr("High")};
    const QString tips[] = {
        //~ kind help
        tr("Low: scenarios with limited details, limited movement, e.g. stairway, warehouse, meeting room."),
        //~ kind help
        tr("Medium: scenarios with medium details, medium movements, e.g. reception, schoolyard parking lot."),
        //~ kind help
        tr("High: scenarios with lots of details, lots of movements, or low light, e.g. station, intersection, square."),
    };
    // The items keep their place, so the complexity chosen stays as it is.
    for (int i = 0; i < 3 && i < model->rowCount(); ++i) {
        model->item(i)->setText(names[i]);
        model->item(i)->setToolTip(tips[i]);
    }
}

void DeviceEditor::changeEvent(QEvent* event)
{
    // The translations are redone before the notice and problem text, which are rebuilt from
    // scratch in the new language.
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // What the form says of what it holds: the tables' notice and a
        // problem already pointed out. (The sections say their own.)
        updateTableNotice();
        const QLabel* message = m_pForm->m_labelFormMessage;
        // Only a problem already on show is redone; an empty or unbuilt message stays empty.
        if (message && !message->text().isEmpty())
            showFormProblem(formProblem());
    }
    QWidget::changeEvent(event);
}

void DeviceEditor::setLanguage(int language)
{
    // The same language changes nothing, not even the encoding list.
    if (language == m_iLanguage)
        return;
    m_iLanguage = language;
    // Only the fixed-rate choice offers the encodings by language; the
    // scenes offer their own.
    if (!isFixedRateMode())
        return;
    CComboBox* combo = m_pForm->m_comboxEncodingType;
    const QString chosen = combo->currentText();
    QStringList encodings = engine::offeredEncodings(m_pBitrateConfigReader->ipcEncodingNames(), language);
    // The form keeps what it holds: an encoding the new language names
    // otherwise stays offered until another is chosen.
    if (!chosen.isEmpty() && !encodings.contains(chosen))
        encodings.append(chosen);
    // The immediately called lambda lists the combo's current items; an unchanged list leaves the
    // combo and its selection untouched.
    if (encodings == [combo] {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            return items;
        }())
        return;
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItems(encodings);
    // An empty choice, or one not in the list, gives indexOf -1 and falls back to the first
    // encoding.
    combo->setCurrentIndex(std::max(0, int(encodings.indexOf(chosen))));
}

// ---------------------------------------------------------------- construction

DeviceEditor::DeviceEditor(QWidget* parent, int language, engine::Catalogue* catalogue)
    : QWidget(parent)
    , m_iLanguage(language)
{
    // Without a catalogue from the caller the editor makes and owns one, which lives as long as
    // the editor.
    if (!catalogue) {
        m_ownCatalogue = std::make_unique<engine::Catalogue>();
        catalogue = m_ownCatalogue.get();
    }
    m_pDeviceInfoManager = &catalogue->devices();
    m_pBitrateTable = &catalogue->table();
    m_pBitrateConfigReader = &catalogue->reader();
    m_pCatalogue = catalogue;
    // The form struct must exist before setupUi() fills it.
    m_pForm = std::make_unique<Form>();
    setupUi();

    // Device types and scenes come from the catalogue; initScences() hides the variable-rate
    // button when the catalogue lists no scenes.
    initForm();
    initScences();

    Form& f = *m_pForm;
    f.PalNtscSwitch->setFixedSize(84, 24);
    // Runs before the combo boxes are wired below, so the encoding refill does not reach
    // OnEncodingTypeChanged and the resolutions come from the device kind alone.
    enterFixedRateMode();
    OnSetFrameByStandard(0);
    // At this point the complexity combo has no rows yet, so its index is -1 and the
    // recommendation field is cleared.
    calculateFixedRateRecommendation();

    // Both rate buttons are hidden: the form stays in the fixed-rate mode unless a loaded group or
    // a direct call switches it.
    f.m_radioButtonFixedRate->hide();
    f.m_radioButtonVarRate->hide();

    auto* complexityModel = new QStandardItemModel(f.m_comboxSceneComplexity);
    complexityModel->setObjectName(QStringLiteral("m_modelSceneComplexity"));
    for (int i = 0; i < 3; ++i)
        complexityModel->appendRow(new QStandardItem);
    f.m_comboxSceneComplexity->setModel(complexityModel);
    retranslateComplexity();
    // Set after the model, so the first complexity change starts from Medium;
    // m_iPreviousComplexityIndex matches it for the first rescale.
    f.m_comboxSceneComplexity->setCurrentIndex(kComplexityMedium);
    m_iPreviousComplexityIndex = kComplexityMedium;
    // The usage choice starts on Live view & Recording and is hidden; loadGroup() still sets it
    // from a group.
    f.viewOrRecordingCmbx->setCurrentIndex(0);
    f.viewOrRecordingCmbx->hide();
    // The window opens ready for a group's name, though the switch above
    // it comes first for Tab.
    f.m_lineEditChannelName->setFocus();

    connect(f.m_btnAddDevice, &QPushButton::clicked, this, &DeviceEditor::OnBtnAddDeviceClicked);
    connect(f.m_radioButtonFixedRate, &QRadioButton::clicked, this, &DeviceEditor::OnRateSelected);
    connect(f.m_radioButtonVarRate, &QRadioButton::clicked, this, &DeviceEditor::OnRateSelected);
    connect(f.m_comboBoxDeviceType, &QComboBox::currentIndexChanged, this, &DeviceEditor::OnDeviceTypeChanged);
    // The resolution connection already exists from the reload above.
    connect(f.m_comboBoxResolution, &QComboBox::currentIndexChanged, this, &DeviceEditor::OnResolutionChanged,
            Qt::UniqueConnection);
    connect(f.m_comboxFrameRate, &QComboBox::currentIndexChanged, this, &DeviceEditor::OnFixedRateFrameRateChanged);
    // refillSilently() also connects this slot with UniqueConnection, so either path leaves a
    // single connection.
    connect(f.m_comboxEncodingType, &QComboBox::currentIndexChanged, this, &DeviceEditor::OnEncodingTypeChanged,
            Qt::UniqueConnection);
    connect(f.PalNtscSwitch, &zodiz::Switch::signalON, this, &DeviceEditor::OnFrametareStandardPAL);
    connect(f.PalNtscSwitch, &zodiz::Switch::signalOFF, this, &DeviceEditor::OnFrametareStandardNTSC);
    connect(f.m_comboxSceneComplexity, &QComboBox::currentIndexChanged, this,
            &DeviceEditor::OnCalRecommenderBitrateBySceneComplexity);

    // The editor's width is fixed at 400 until OnSpreadChanged() sets another.
    setFixedWidth(400);
    // The validators keep typed input within their ranges; formProblem() still checks the count,
    // since a field can hold text the validator only calls intermediate.
    f.m_lineEditChannelCounts->setValidator(new CIntValidator(engine::kMinGroupChannels, engine::kMaxGroupChannels, f.m_lineEditChannelCounts));
    f.m_lineEditScenceRecommandRate->setValidator(new CIntValidator(0, engine::kMaxFormBitrateKbps, f.m_lineEditScenceRecommandRate));
    // The typed-name limit; loadGroup() raises it for longer loaded names.
    f.m_lineEditChannelName->setMaxLength(kTypedNameLength);
    // Only the user's own edits make a rate typed; every value the editor
    // writes there itself is a recommendation.
    connect(f.m_lineEditScenceRecommandRate, &QLineEdit::textEdited, this, [this]() { m_bRateTyped = true; });

    // One section open at a time: with both, the Add button would leave a
    // 768-pixel screen. The folded one shows its summary.
    connect(f.m_recordingSection, &FormSection::openChanged, this, [this](bool open) {
        if (open && isPowerSectionOpen())
            setPowerSectionOpen(false);
    });
    connect(f.m_powerSection, &FormSection::openChanged, this, [this](bool open) {
        if (open && isRecordingSectionOpen())
            setRecordingSectionOpen(false);
    });
    for (FormSection* section : {static_cast<FormSection*>(f.m_recordingSection),
                                 static_cast<FormSection*>(f.m_powerSection)}) {
        // Each section's fields are chained into the Tab order when built, since they do not exist
        // at setupUi() time.
        connect(section, &FormSection::fieldsBuilt, this, [this, section]() { chainSectionFields(section); });
        // An opened section shows as much of itself as the form has room
        // for, its header first, once the fields have been laid out.
        connect(section, &FormSection::openChanged, this, [this, section](bool open) {
            // A zero-delay timer lets the layout place the opened fields before their size is
            // read; with the section as context the call is dropped if it is destroyed first.
            if (open)
                QTimer::singleShot(0, section, [this, section]() { scrollSectionIntoView(section); });
        });
    }
    // "By type" says what it means for the type shown.
    connect(f.m_comboBoxDeviceType, &QComboBox::currentIndexChanged, this,
            [this]() { m_pForm->m_powerSection->setDeviceType(m_pForm->m_comboBoxDeviceType->currentText()); });
    // Gives the power section the type shown now, since the connection above only reacts to later
    // changes.
    f.m_powerSection->setDeviceType(f.m_comboBoxDeviceType->currentText());

    // With the form now wired, the PAL frame-rate refill reaches OnFixedRateFrameRateChanged() and
    // recalculates the rate, and the standard is passed to the catalogue and announced.
    OnFrametareStandardPAL();
}

DeviceEditor::~DeviceEditor() = default;

void DeviceEditor::initForm()
{
    Form& f = *m_pForm;
    // The field starts with a translated default name, which formProblem() accepts as it is
    // non-empty.
    f.m_lineEditChannelName->setText(tr("Channel Name"));
    f.m_lineEditChannelCounts->setText(QStringLiteral("1"));

    QVector<StructDeviceType> deviceTypes;
    const QStringList names = m_pDeviceInfoManager->getDeviceTypeNames();
    for (int i = 0; i < names.size(); ++i) {
        StructDeviceType type;
        // Type numbers follow the catalogue's name order, starting at 1.
        type.iType = i + 1;   // 1 IPC, 2 DVR
        type.strName = names.at(i);
        deviceTypes.append(type);
    }
    setDeviceTypes(deviceTypes);
    // The device type combo is hidden but still filled; its index picks the resolution lists
    // through currentDeviceKind().
    f.m_comboBoxDeviceType->hide();

    f.m_radioButtonFixedRate->setChecked(true);
}

void DeviceEditor::initScences()
{
    const QStringList names = m_pDeviceInfoManager->getSceneNames();
    m_scences.clear();
    for (int i = 0; i < names.size(); ++i) {
        SCENCE_ITEM item;
        // A scene's type is its index in the catalogue's scene names, which is how
        // OnScenceChanged() and loadGroup() look it up again.
        item.iScenceType = i;
        item.strScenceName = names.at(i);
        m_scences.append(item);
    }
    if (m_scences.isEmpty())
        m_pForm->m_radioButtonVarRate->hide();
}

// Builds the selector on first use and returns the same one afterwards.
ScenceSelector* DeviceEditor::ensureScenceSelector()
{
    Form& f = *m_pForm;
    if (f.m_scenceSelector)
        return f.m_scenceSelector;
    f.m_scenceSelector = new ScenceSelector(f.m_verticalWidgetAddBorder);
    f.m_scenceSelector->setObjectName(QStringLiteral("m_scenceSelector"));
    f.m_scenceSelector->setMinimumSize(QSize(0, 200));
    // Built hidden; OnRateSelected() shows it for the variable-rate mode.
    f.m_scenceSelector->hide();
    // Between the usage choice and the encoding, as the form reads.
    f.verticalLayout->insertWidget(f.verticalLayout->indexOf(f.verticalLayout_ViewOrRecording) + 1,
                                   f.m_scenceSelector);
    // The selector gets the scenes read at construction; initScences() is not re-run here.
    f.m_scenceSelector->setScenceData(m_scences);
    connect(f.m_scenceSelector, &ScenceSelector::signalScenceChanged, this, &DeviceEditor::OnScenceChanged);
    return f.m_scenceSelector;
}

// ---------------------------------------------------------------- modes

void DeviceEditor::showRecommendation(const QString& rate)
{
    // The rate an installer typed for a planned group is their own figure:
    // changing its other choices does not replace it.
    if (isEditing() && m_bRateTyped)
        return;
    // Any recommendation written here marks the rate as not typed, so later choices may replace it
    // again.
    m_pForm->m_lineEditScenceRecommandRate->setText(rate);
    m_bRateTyped = false;
}


bool DeviceEditor::isFixedRateMode() const
{
    // The fixed-rate radio button is the only record of the mode.
    return m_pForm->m_radioButtonFixedRate->isChecked();
}

int DeviceEditor::currentDeviceKind() const
{
    // Row 0 is kind 1; any other row, including -1 for an empty combo, is kind 2.
    return m_pForm->m_comboBoxDeviceType->currentIndex() == 0 ? 1 : 2;
}

void DeviceEditor::reloadResolutions(const QStringList& resolutions)
{
    QComboBox* combo = m_pForm->m_comboBoxResolution;
    // Disconnected so that clear() setting the index to -1 does not run the slot; reconnected
    // before addItems(), so the first item becoming current runs it once and recalculates.
    disconnect(combo, &QComboBox::currentIndexChanged, this, &DeviceEditor::OnResolutionChanged);
    combo->clear();
    connect(combo, &QComboBox::currentIndexChanged, this, &DeviceEditor::OnResolutionChanged,
            Qt::UniqueConnection);
    combo->addItems(resolutions);
}

void DeviceEditor::refillSilently(QComboBox* combo, const QStringList& items)
{
    // Unlike reloadResolutions(), the slot is reconnected only after the items are in, so the
    // refill runs no slot at all; the caller recalculates itself. Combo boxes other than these two
    // are left as they are.
    if (combo == m_pForm->m_comboBoxResolution) {
        disconnect(combo, &QComboBox::currentIndexChanged, this, &DeviceEditor::OnResolutionChanged);
        combo->clear();
        combo->addItems(items);
        connect(combo, &QComboBox::currentIndexChanged, this, &DeviceEditor::OnResolutionChanged,
                Qt::UniqueConnection);
    } else if (combo == m_pForm->m_comboxEncodingType) {
        disconnect(combo, &QComboBox::currentIndexChanged, this, &DeviceEditor::OnEncodingTypeChanged);
        combo->clear();
        combo->addItems(items);
        connect(combo, &QComboBox::currentIndexChanged, this, &DeviceEditor::OnEncodingTypeChanged,
                Qt::UniqueConnection);
    }
}

void DeviceEditor::enterFixedRateMode()
{
    Form& f = *m_pForm;
    // Emitted before anything is refilled, for whatever is connected to answer with the frame
    // standard.
    emit signalGetFrameStandard();

    if (f.m_scenceSelector)
        f.m_scenceSelector->hide();
    f.m_labelFrameRate->show();
    f.m_comboxFrameRate->show();
    f.m_labelEncodeTypeLabel->show();
    f.m_comboxEncodingType->show();
    // The variable-rate mode shares this caption and field, so the fixed-rate caption is set back
    // here.
    f.m_labelScenceRecommandRate->setText(tr("Recommend Rate :"));

    const QStringList encodings = engine::offeredEncodings(m_pBitrateConfigReader->ipcEncodingNames(), m_iLanguage);
    // Left connected on purpose: once the form is wired, the refill runs the
    // encoding change, which follows the new encoding's resolutions.
    f.m_comboxEncodingType->clear();
    f.m_comboxEncodingType->addItems(encodings);

    // Offer the resolutions of the encoding now shown. Once the form is wired
    // the encoding change above has already made them current; before that
    // (at construction) the catalogue still holds its start-up encoding's.
    const QString encoding = f.m_comboxEncodingType->currentText();
    // An empty encoding (none offered) falls back to the resolutions of the device kind alone.
    const QStringList resolutions = encoding.isEmpty()
        ? m_pDeviceInfoManager->getResolutions(currentDeviceKind())
        : m_pDeviceInfoManager->getResolutions(encoding, currentDeviceKind());
    // Reloading makes the first resolution current, which recalculates the rate through
    // OnResolutionChanged().
    reloadResolutions(resolutions);
    updateTableNotice();
}

void DeviceEditor::updateTableNotice()
{
    Form& f = *m_pForm;
    // The skipped rows are copied here, since the same list is read again for the log below.
    const QList<engine::ReadError> skipped = m_pBitrateTable->skippedRows();
    QStringList parts;
    // An unusable table gets its own sentence ahead of any skipped rows.
    if (!m_pBitrateTable->isUsable())
        parts << tr("No usable bitrate tables were found, so no bitrate can be recommended. Enter it yourself.");
    if (skipped.size() == 1)
        parts << tr("A bitrate table row was skipped: %1.").arg(skipped.constFirst().toString());
    else if (skipped.size() > 1)
        parts << tr("%1 bitrate table rows were skipped. The first: %2.")
                     .arg(skipped.size())
                     .arg(skipped.constFirst().toString());
    // A broken Frame.xml leaves the frame rates empty: without this the
    // form would look as if the program had none to offer.
    const QList<engine::ReadError> unread = m_pCatalogue->problems();
    if (unread.size() == 1)
        parts << tr("A data file could not be read, so what it lists is missing: %1.")
                     .arg(unread.constFirst().toString());
    else if (unread.size() > 1)
        parts << tr("%1 data files could not be read, so what they list is missing. The first: %2.")
                     .arg(unread.size())
                     .arg(unread.constFirst().toString());
    // Sentences are joined with a space; with no problems the text is empty.
    const QString text = parts.join(QLatin1Char(' '));
    // An unchanged notice returns before logging, so each set of problems is logged once, not on
    // every mode switch or language change. No label is built for an empty notice.
    if (text == (f.m_labelTableNotice ? f.m_labelTableNotice->text() : QString()))
        return;
    // Every row for whoever looks into the log; the form has room for one.
    for (const engine::ReadError& row : skipped)
        qCWarning(lcData, "[DeviceEditor] bitrate table row skipped: %s", qPrintable(row.toString()));
    for (const engine::ReadError& file : unread)
        qCWarning(lcData, "[DeviceEditor] data file not read: %s", qPrintable(file.toString()));
    if (!f.m_labelTableNotice) {
        // Below the rate, built the first time the tables have something to
        // say: usually they have not.
        f.m_labelTableNotice = new QLabel(f.m_verticalWidgetAddBorder);
        f.m_labelTableNotice->setObjectName(QStringLiteral("m_labelTableNotice"));
        f.m_labelTableNotice->setWordWrap(true);
        f.m_labelTableNotice->hide();
        f.verticalLayout_RecommandRate->addWidget(f.m_labelTableNotice);
    }
    f.m_labelTableNotice->setText(text);
    // An emptied notice hides its label rather than leaving a blank line in the form.
    f.m_labelTableNotice->setVisible(!text.isEmpty());
}

void DeviceEditor::calculateFixedRateRecommendation()
{
    if (!isFixedRateMode())
        return;
    Form& f = *m_pForm;

    // A frame-rate choice without a selection only happens in the middle of
    // a refill, which ends with a recomputation; a value read from nothing
    // would just flash in the field.
    const int frameIndex = f.m_comboxFrameRate->currentIndex();
    // During a refill of frame rates the index is -1 and the field keeps what it had.
    if (frameIndex < 0)
        return;

    // Without a complexity chosen (in the middle of a refill too) there is
    // nothing to recommend yet.
    const int complexity = f.m_comboxSceneComplexity->currentIndex();
    // Complexity rows outside Low to High, such as -1 before the model exists, clear the field
    // instead of recommending.
    if (complexity < int(engine::Complexity::Low) || complexity > int(engine::Complexity::High)) {
        showRecommendation(QString());
        return;
    }
    // The engine's rule, as the plan's files, the camera lists and
    // velomar-calc recommend.
    const int value = engine::recommendBitrate(*m_pBitrateTable,
                                               m_bPal ? engine::FrameStandard::Pal : engine::FrameStandard::Ntsc,
                                               f.m_comboxEncodingType->currentText(),
                                               f.m_comboBoxResolution->currentText(), frameIndex,
                                               f.m_comboxFrameRate->currentText(), engine::Complexity(complexity));
    showRecommendation(QString::number(value));
}

void DeviceEditor::OnRateSelected()
{
    Form& f = *m_pForm;
    // sender() is null when the slot is called directly, as loadGroup() does after checking a
    // button itself.
    QObject* origin = sender();
    bool fixed;
    if (origin == f.m_radioButtonFixedRate)
        fixed = true;
    else if (origin == f.m_radioButtonVarRate)
        fixed = false;
    else
        fixed = f.m_radioButtonFixedRate->isChecked();   // called directly: follow the options

    if (fixed) {
        enterFixedRateMode();
        // enterFixedRateMode() refills the choices; the explicit recalculation covers the case
        // where the refill changed no index.
        calculateFixedRateRecommendation();
        return;
    }

    ensureScenceSelector()->show();
    f.m_labelFrameRate->hide();
    f.m_comboxFrameRate->hide();
    f.m_labelEncodeTypeLabel->show();
    f.m_comboxEncodingType->show();
    // Switching to the variable rate always starts from the first scene, which refills the
    // resolutions and encodings and shows its picture and rate.
    OnScenceChanged(0);
}

// ---------------------------------------------------------------- variable rate

void DeviceEditor::refillScenceEncodings(const QString& scence)
{
    QStringList encodings;
    // The encodings depend on the chosen resolution, which is why OnScenceChanged() refills the
    // resolutions first.
    m_pBitrateConfigReader->getSceneEncodings(scence, m_pForm->m_comboBoxResolution->currentText(), encodings);
    refillSilently(m_pForm->m_comboxEncodingType, encodings);
}

void DeviceEditor::showScencePictureAndBitrate(const QString& scence)
{
    Form& f = *m_pForm;
    const QString encoding = f.m_comboxEncodingType->currentText();
    const QString resolution = f.m_comboBoxResolution->currentText();
    // The picture and the rate come from the same scene, encoding and resolution, so both reflect
    // the current choices.
    ensureScenceSelector()->setScencePicture(m_pDeviceInfoManager->getScenePicture(scence, encoding, resolution));
    showRecommendation(
        QString::number(m_pDeviceInfoManager->getSceneBitrate(scence, encoding, resolution)));
}

void DeviceEditor::OnScenceChanged(int scenceType)
{
    // The scene type is turned into its name, which the reader and the catalogue work with.
    const QString scence = m_pDeviceInfoManager->getSceneName(scenceType);

    QStringList resolutions;
    m_pBitrateConfigReader->getSceneResolutions(scence, resolutions);
    // Refilled silently: the slots would read m_iCurrentScenceType, which still holds the previous
    // scene until the end of this method.
    refillSilently(m_pForm->m_comboBoxResolution, resolutions);

    refillScenceEncodings(scence);
    showScencePictureAndBitrate(scence);
    // Stored last, for later resolution and encoding changes to look the scene up again.
    m_iCurrentScenceType = scenceType;
}

// ---------------------------------------------------------------- other changes

void DeviceEditor::OnDeviceTypeChanged(int index)
{
    // In the variable-rate mode the scene, not the device type, decides the resolutions.
    if (!isFixedRateMode())
        return;
    // Only the first two rows map to device kinds; -1 from a clear() is ignored.
    if (index != 0 && index != 1)
        return;
    // Same mapping as currentDeviceKind(): row 0 is kind 1, row 1 kind 2.
    reloadResolutions(m_pDeviceInfoManager->getResolutions(index == 0 ? 1 : 2));
    calculateFixedRateRecommendation();
}

void DeviceEditor::OnResolutionChanged(int index)
{
    Q_UNUSED(index);
    if (isFixedRateMode()) {
        calculateFixedRateRecommendation();
        return;
    }
    // In the variable-rate mode a new resolution changes which encodings the current scene offers,
    // and so its picture and rate.
    const QString scence = m_pDeviceInfoManager->getSceneName(m_iCurrentScenceType);
    refillScenceEncodings(scence);
    showScencePictureAndBitrate(scence);
}

void DeviceEditor::OnFixedRateFrameRateChanged(int index)
{
    Q_UNUSED(index);
    calculateFixedRateRecommendation();
}

void DeviceEditor::OnEncodingTypeChanged(int index)
{
    Q_UNUSED(index);
    if (!isFixedRateMode()) {
        // The scene's encodings come from its table, so only the picture and rate follow.
        showScencePictureAndBitrate(m_pDeviceInfoManager->getSceneName(m_iCurrentScenceType));
        return;
    }
    // A resolution the new encoding also offers stays chosen; only one it
    // lacks falls back to the first row.
    CComboBox* resolution = m_pForm->m_comboBoxResolution;
    const QString chosen = resolution->currentText();
    const QStringList resolutions =
        m_pDeviceInfoManager->getResolutions(m_pForm->m_comboxEncodingType->currentText(), currentDeviceKind());
    reloadResolutions(resolutions);
    const int kept = chosen.isEmpty() ? -1 : resolutions.indexOf(chosen);
    // reloadResolutions() already made row 0 current, so only a later row needs setting; -1 (not
    // offered, or nothing chosen) keeps row 0. For example, 1080P at row 2 in the new list is
    // chosen again.
    if (kept > 0)
        resolution->setCurrentIndex(kept);
    // Recalculated whether or not the resolution changed, since the encoding alone changes the
    // rate.
    calculateFixedRateRecommendation();
}

void DeviceEditor::OnCalRecommenderBitrateBySceneComplexity(int index)
{
    // A typed rate is left as it is while editing, but the new index is still recorded so a later
    // rescale starts from the complexity now shown.
    if (isEditing() && m_bRateTyped) {
        m_iPreviousComplexityIndex = index;
        return;
    }
    CLineEdit* field = m_pForm->m_lineEditScenceRecommandRate;
    bool ok = false;
    // A field that does not parse as a number rescales from 0.
    double rate = field->text().toDouble(&ok);
    if (!ok)
        rate = 0.0;
    // The current rate is rescaled from the previous complexity to the new one; the previous index
    // is updated afterwards so the next change starts from this one.
    field->setText(QString::number(engine::rescaleForComplexity(rate, index, m_iPreviousComplexityIndex)));
    m_iPreviousComplexityIndex = index;
}

void DeviceEditor::OnSetFrameByStandard(int index)
{
    CComboBox* combo = m_pForm->m_comboxFrameRate;
    combo->clear();
    // Index 0 is PAL and 1 NTSC, as the handlers below pass.
    combo->addItems(m_pDeviceInfoManager->getFrameRates(index));
    // The second rate listed is chosen; with fewer than two rates the index is not valid, and
    // calculateFixedRateRecommendation() returns on a negative index.
    combo->setCurrentIndex(1);
}

void DeviceEditor::OnFrametareStandardPAL()
{
    m_bPal = true;
    // m_bPal is set before the refill, whose frame-rate change recalculates with the new standard.
    OnSetFrameByStandard(0);
    m_pDeviceInfoManager->setFrameStandard(0);
    emit signalCurrentFrameStandard(0);
}

engine::FrameStandard DeviceEditor::frameStandard() const
{
    return m_bPal ? engine::FrameStandard::Pal : engine::FrameStandard::Ntsc;
}

void DeviceEditor::setFrameStandard(engine::FrameStandard standard)
{
    // Only PAL turns the switch on; any other standard is NTSC.
    const bool pal = standard == engine::FrameStandard::Pal;
    {
        // Blocked so the switch does not fire its on/off handlers, which would emit
        // signalCurrentFrameStandard; this setter announces nothing.
        const QSignalBlocker quiet(m_pForm->PalNtscSwitch);
        m_pForm->PalNtscSwitch->setSwitch(pal);
    }
    m_bPal = pal;
    const int index = pal ? 0 : 1;
    OnSetFrameByStandard(index);
    m_pDeviceInfoManager->setFrameStandard(index);
}

void DeviceEditor::OnFrametareStandardNTSC()
{
    m_bPal = false;
    OnSetFrameByStandard(1);
    m_pDeviceInfoManager->setFrameStandard(1);
    emit signalCurrentFrameStandard(1);
}

// ---------------------------------------------------------------- adding

void DeviceEditor::OnBtnAddDeviceClicked()
{
    const QString problem = formProblem();
    // Shown before the check, so an empty problem clears a message left from an earlier attempt.
    showFormProblem(problem);
    if (!problem.isEmpty())
        return;
    if (isEditing()) {
        // The row and group are read before cancelEdit(), which resets the row and reloads the
        // held form.
        const int row = m_iEditRow;
        const engine::PlanGroup group = formGroup();
        // The form goes back to adding before the plan changes, so whatever
        // the change sets off sees the form as it will stay.
        cancelEdit();
        emit signalUpdateGroup(row, group);
        return;
    }
    // A new group is numbered as the form always numbered it; the list
    // takes the number off again and numbers the group by its place.
    const StructDeviceItem item =
        engine::toDeviceItem(formGroup(), m_pDeviceInfoManager->allocateChannelGroupNumber());

    // signalAppStart is sent once per editor, before its first added group.
    if (!m_bStarted) {
        m_bStarted = true;
        emit signalAppStart();
    }
    emit signalAddDevice(item);
}

// ---------------------------------------------------------------- sections

engine::GroupRecording DeviceEditor::recording() const
{
    return m_pForm->m_recordingSection->recording();
}

void DeviceEditor::setRecording(const engine::GroupRecording& recording)
{
    m_pForm->m_recordingSection->setRecording(recording);
}

int DeviceEditor::recorderPin() const
{
    return m_pForm->m_recordingSection->recorderPin();
}

void DeviceEditor::setRecorderPin(int pin)
{
    m_pForm->m_recordingSection->setRecorderPin(pin);
}

bool DeviceEditor::isRecordingSectionOpen() const
{
    return m_pForm->m_recordingSection->isOpen();
}

void DeviceEditor::setRecordingSectionOpen(bool open)
{
    m_pForm->m_recordingSection->setOpen(open);
}

int DeviceEditor::poeClass() const
{
    return m_pForm->m_powerSection->poeClass();
}

double DeviceEditor::poeWatts() const
{
    return m_pForm->m_powerSection->watts();
}

void DeviceEditor::setPoe(int poeClass, double watts)
{
    m_pForm->m_powerSection->setPoe(poeClass, watts);
}

bool DeviceEditor::isPowerSectionOpen() const
{
    return m_pForm->m_powerSection->isOpen();
}

void DeviceEditor::setPowerSectionOpen(bool open)
{
    m_pForm->m_powerSection->setOpen(open);
}

// ---------------------------------------------------------------- editing

engine::PlanGroup DeviceEditor::formGroup() const
{
    const Form& f = *m_pForm;
    engine::PlanGroup g;
    g.name = f.m_lineEditChannelName->text();
    bool ok = false;
    // Base 10, so text such as 010 reads as ten; text that does not parse counts as 0.
    g.count = f.m_lineEditChannelCounts->text().toInt(&ok, 10);
    if (!ok)
        g.count = 0;
    g.type = f.m_comboBoxDeviceType->currentText();
    g.encoding = f.m_comboxEncodingType->currentText();
    g.resolution = f.m_comboBoxResolution->currentText();
    const bool fixed = isFixedRateMode();
    // The scene is stored only in the variable-rate mode and the frame rate only in the fixed one;
    // loadGroup() relies on an empty scene to pick the fixed mode.
    g.scene = fixed ? QString() : m_pDeviceInfoManager->getSceneName(m_iCurrentScenceType);
    g.frameRate = fixed ? f.m_comboxFrameRate->currentText() : QString();
    const int complexity = f.m_comboxSceneComplexity->currentIndex();
    // Row 0 is Low, row 2 High; any other row, -1 included, counts as Medium.
    g.complexity = complexity == 0 ? engine::Complexity::Low
        : complexity == 2          ? engine::Complexity::High
                                   : engine::Complexity::Medium;
    g.bitrateKbps = f.m_lineEditScenceRecommandRate->text().toDouble(&ok);
    if (!ok)
        g.bitrateKbps = 0.0;
    g.bitrateTyped = m_bRateTyped;
    const int usage = f.viewOrRecordingCmbx->currentIndex();
    // Row 1 is live view, row 2 recording; row 0 or none is both.
    g.usage = usage == 1 ? engine::Usage::LiveView : usage == 2 ? engine::Usage::Recording : engine::Usage::Both;
    g.recording = recording();
    g.recorderPin = recorderPin();
    g.poeClass = poeClass();
    g.poeWatts = poeWatts();
    return g;
}

QString DeviceEditor::formProblem() const
{
    const Form& f = *m_pForm;
    // A name of spaces only counts as empty.
    if (f.m_lineEditChannelName->text().trimmed().isEmpty())
        return tr("Enter a name for the channel group.");
    bool ok = false;
    const int count = f.m_lineEditChannelCounts->text().toInt(&ok, 10);
    // Text that does not parse fails here as well as a count outside the range.
    if (!ok || count < engine::kMinFormGroupChannels || count > engine::kMaxGroupChannels)
        return tr("Enter a channel count from %1 to %2.").arg(engine::kMinFormGroupChannels).arg(engine::kMaxGroupChannels);
    // The power section's own problem text, empty when it has none, comes last.
    return f.m_powerSection->problem();
}

void DeviceEditor::showFormProblem(const QString& problem)
{
    Form& f = *m_pForm;
    // No message and no label yet: nothing is built for an empty message.
    if (problem.isEmpty() && !f.m_labelFormMessage)
        return;
    if (!f.m_labelFormMessage) {
        f.m_labelFormMessage = new QLabel(f.m_verticalWidgetAddBorder);
        f.m_labelFormMessage->setObjectName(QStringLiteral("m_labelFormMessage"));
        f.m_labelFormMessage->setWordWrap(true);
        f.m_labelFormMessage->hide();
        // Right above the buttons.
        f.verticalLayout_AddBorder->insertWidget(f.verticalLayout_AddBorder->indexOf(f.horizontalLayout_Buttons),
                                                 f.m_labelFormMessage);
    }
    QLabel* label = f.m_labelFormMessage;
    label->setText(problem);
    // A wrapped label asks for one line at least; the form asks for the
    // lines it takes in the form's fixed width, so nothing overlaps it.
    const QMargins margins = f.verticalLayout_AddBorder->contentsMargins();
    const int width = f.m_verticalWidgetAddBorder->width() - margins.left() - margins.right();
    // Before the form has a width, or with no message, no minimum height is asked for.
    label->setMinimumHeight(problem.isEmpty() || width <= 0 ? 0 : label->heightForWidth(width));
    label->setVisible(!problem.isEmpty());
}

void DeviceEditor::loadGroup(const engine::PlanGroup& g)
{
    Form& f = *m_pForm;
    // Choices first, each refilling the ones after it as a user's choice
    // would; the rate last, so what they recommend on the way is replaced
    // by the group's own.
    m_bRateTyped = false;
    // Recommendations must land while the form is filled, editing or not.
    const int editRow = m_iEditRow;
    // The row is put back at the end of loadGroup(), so callers keep their editing state.
    m_iEditRow = -1;
    // Plans and camera lists hold longer names than a person types here; the
    // field makes room for a loaded one, so an Update does not cut it short.
    f.m_lineEditChannelName->setMaxLength(std::max(kTypedNameLength, int(g.name.size())));
    f.m_lineEditChannelName->setText(g.name);
    f.m_lineEditChannelCounts->setText(QString::number(g.count));
    // A type the combo does not list leaves the current type chosen.
    const int type = f.m_comboBoxDeviceType->findText(g.type);
    if (type >= 0)
        f.m_comboBoxDeviceType->setCurrentIndex(type);
    f.viewOrRecordingCmbx->setCurrentIndex(g.usage == engine::Usage::LiveView    ? 1
                                           : g.usage == engine::Usage::Recording ? 2
                                                                                 : 0);
    // A text the combo does not offer leaves its current choice, rather than clearing it.
    auto choose = [](QComboBox* combo, const QString& text) {
        const int index = combo->findText(text);
        if (index >= 0)
            combo->setCurrentIndex(index);
    };
    if (g.scene.isEmpty()) {
        if (!isFixedRateMode()) {
            // The button is checked first, since OnRateSelected(), called directly, follows the
            // checked button.
            f.m_radioButtonFixedRate->setChecked(true);
            OnRateSelected();
        }
        // Encoding before resolution, because an encoding change reloads the resolutions; the
        // frame rate last.
        choose(f.m_comboxEncodingType, g.encoding);
        choose(f.m_comboBoxResolution, g.resolution);
        choose(f.m_comboxFrameRate, g.frameRate);
    } else {
        if (isFixedRateMode()) {
            f.m_radioButtonVarRate->setChecked(true);
            OnRateSelected();
        }
        // The scene's index in the catalogue's names is the scene type the selector uses.
        const int scene = m_pDeviceInfoManager->getSceneNames().indexOf(g.scene);
        if (scene >= 0)
            ensureScenceSelector()->OnScenceSelected(scene);
        // Resolution before encoding here, because in the variable-rate mode a resolution change
        // refills the encodings.
        choose(f.m_comboBoxResolution, g.resolution);
        choose(f.m_comboxEncodingType, g.encoding);
    }
    {
        // Blocked so the complexity change does not rescale the rate, which is set from the group
        // next.
        const QSignalBlocker quiet(f.m_comboxSceneComplexity);
        f.m_comboxSceneComplexity->setCurrentIndex(int(g.complexity));
    }
    m_iPreviousComplexityIndex = int(g.complexity);
    // Up to 17 significant digits, so a stored rate such as 1536.5 reads back unchanged; zero or
    // less leaves the field empty.
    f.m_lineEditScenceRecommandRate->setText(g.bitrateKbps > 0 ? QString::number(g.bitrateKbps, 'g', 17)
                                                               : QString());
    // The group's typed flag is restored after its rate is written, since the slots run on the way
    // reset it.
    m_bRateTyped = g.bitrateTyped;
    setRecording(g.recording);
    setRecorderPin(g.recorderPin);
    setPoe(g.poeClass, g.poeWatts);
    m_iEditRow = editRow;
}

void DeviceEditor::beginEdit(int row, const engine::PlanGroup& group)
{
    // A negative row starts no editing.
    if (row < 0)
        return;
    Form& f = *m_pForm;
    // The form is held only when editing starts; moving to another group while editing keeps the
    // form from before the first one.
    if (!isEditing()) {
        m_held.group = formGroup();
        m_held.rateText = f.m_lineEditScenceRecommandRate->text();
        m_held.rateTyped = m_bRateTyped;
        m_held.recordingOpen = isRecordingSectionOpen();
        m_held.poeWattsText = f.m_powerSection->wattsText();
        m_held.powerOpen = isPowerSectionOpen();
    }
    // Cleared so loadGroup() sees no editing while it fills the form; the row is set only after
    // it.
    m_iEditRow = -1;
    loadGroup(group);
    // Settings of its own are shown, not folded away.
    // Settings of its own are shown, the recording's first (one section is
    // open at a time; the other's summary says what it holds).
    if (!group.recording.isDefault() || group.recorderPin > 0)
        setRecordingSectionOpen(true);
    else if (group.poeClass != engine::kPoeByType || group.poeWatts > 0.0)
        setPowerSectionOpen(true);
    m_iEditRow = row;
    showFormProblem(QString());
    showEditing(true);
    // Both the row and -1 on cancel are sent, so listeners can mark or unmark the edited row.
    emit signalEditingChanged(row);
}

void DeviceEditor::cancelEdit()
{
    if (!isEditing())
        return;
    // Cleared first so that isEditing() reports false while the held form is reloaded.
    m_iEditRow = -1;
    Form& f = *m_pForm;
    loadGroup(m_held.group);
    // The held text replaces what loadGroup() formatted from the number, so the field reads
    // exactly as it was, even if it was not a number.
    f.m_lineEditScenceRecommandRate->setText(m_held.rateText);
    m_bRateTyped = m_held.rateTyped;
    setRecordingSectionOpen(m_held.recordingOpen);
    // As typed, even a draw the form would refuse.
    f.m_powerSection->setWattsText(m_held.poeWattsText);
    setPowerSectionOpen(m_held.powerOpen);
    showFormProblem(QString());
    showEditing(false);
    emit signalEditingChanged(-1);
}

void DeviceEditor::setEditingRow(int row)
{
    // Only moves the edited row's index, for example after rows above it are removed; the form is
    // not reloaded. A negative row ends editing.
    if (!isEditing() || row == m_iEditRow)
        return;
    if (row < 0) {
        cancelEdit();
        return;
    }
    m_iEditRow = row;
    emit signalEditingChanged(row);
}

void DeviceEditor::showEditing(bool editing)
{
    Form& f = *m_pForm;
    f.m_label_AddDevice->setText(editing ? tr("Edit Device") : tr("Add Device"));
    f.m_btnAddDevice->setText(editing ? tr("\u2713 Update") : tr("+ Add"));
    // The Cancel button is built the first time editing starts and only shown or hidden
    // afterwards.
    if (editing && !f.m_btnCancelEdit) {
        f.m_btnCancelEdit = new CPushButton(f.m_verticalWidgetAddBorder);
        f.m_btnCancelEdit->setObjectName(QStringLiteral("m_btnCancelEdit"));
        f.m_btnCancelEdit->setMinimumSize(QSize(0, 36));
        f.m_btnCancelEdit->setFocusPolicy(Qt::StrongFocus);
        f.m_btnCancelEdit->setText(tr("Cancel"));
        f.m_btnCancelEdit->hide();
        f.horizontalLayout_Buttons->insertWidget(0, f.m_btnCancelEdit, 1);
        // Right before Add, after the power fields if they are built.
        chainTabOrder({f.m_powerSection->lastTabStop(), f.m_btnCancelEdit, f.m_btnAddDevice});
        connect(f.m_btnCancelEdit, &QPushButton::clicked, this, &DeviceEditor::cancelEdit);
    }
    if (f.m_btnCancelEdit)
        f.m_btnCancelEdit->setVisible(editing);
    // The skin marks the form while it edits a planned group.
    f.m_verticalWidgetAddBorder->setProperty("editing", editing);
    // A changed dynamic property is not applied until the style is polished again; only the
    // caption is repolished here.
    zodiz::repolish(f.m_label_AddDevice);
}

void DeviceEditor::keyPressEvent(QKeyEvent* event)
{
    // Escape cancels only while editing; otherwise the key goes to QWidget as usual.
    if (event->key() == Qt::Key_Escape && isEditing()) {
        cancelEdit();
        // Accepted so the key does not go on to the parent.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DeviceEditor::OnDeleteChannelGroupNumber(int iChannelGroupNumber)
{
    // Returns a group number allocated by OnBtnAddDeviceClicked() to the catalogue.
    m_pDeviceInfoManager->releaseChannelGroupNumber(iChannelGroupNumber);
}

// ---------------------------------------------------------------- public slots

void DeviceEditor::setDeviceTypes(QVector<StructDeviceType> deviceTypes)
{
    CComboBox* combo = m_pForm->m_comboBoxDeviceType;
    combo->clear();
    for (const StructDeviceType& type : std::as_const(deviceTypes))
        combo->addItem(type.strName, type.iType);
}

void DeviceEditor::setDeviceResolutions(QMap<int, QString> deviceTypes)
{
    CComboBox* combo = m_pForm->m_comboBoxResolution;
    combo->clear();
    // A QMap is walked in key order, so the resolutions appear sorted by key, with the key as item
    // data.
    for (auto it = deviceTypes.constBegin(); it != deviceTypes.constEnd(); ++it)
        combo->addItem(it.value(), it.key());
}

void DeviceEditor::setScenceRecommandRateText(QString rate)
{
    // Goes through showRecommendation(), so a rate typed while editing is not replaced.
    showRecommendation(rate);
}

QObject* DeviceEditor::getScenceSelector()
{
    return ensureScenceSelector();
}

void DeviceEditor::OnSpreadChanged(bool spread)
{
    Form& f = *m_pForm;
    // The strip is built on the first collapse and only shown or hidden afterwards.
    if (spread && !f.verticalFrame) {
        f.verticalFrame = new QFrame(this);
        f.verticalFrame->setObjectName(QStringLiteral("verticalFrame"));
        f.verticalFrame->setMinimumSize(QSize(10, 0));
        f.verticalFrame->setFrameShape(QFrame::NoFrame);
        f.verticalFrame->setFrameShadow(QFrame::Plain);
        f.verticalFrame->hide();
        // Between the form and the shadow.
        f.horizontalLayout_Editor->insertWidget(f.horizontalLayout_Editor->indexOf(f.m_widgetShadow),
                                                f.verticalFrame, 1);
    }
    f.m_verticalWidgetAddBorder->setVisible(!spread);
    if (f.verticalFrame)
        f.verticalFrame->setVisible(spread);
    // 60 pixels collapsed; expanded, 390.
    setFixedWidth(spread ? 60 : 390);
}
