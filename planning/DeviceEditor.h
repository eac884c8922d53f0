// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/Plan.h"
#include "engine/ScenceItem.h"
#include "engine/StructDeviceItem.h"
#include "engine/StructDeviceType.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>

class BitrateConfigReader;
class BitrateTable;
class DeviceInfoManager;
class FormSection;
namespace engine {
class Catalogue;
}
class QComboBox;
class ScenceSelector;

// The add-device form: the user describes one channel group, sees the
// recommended bitrate per channel follow every setting, and adds the group.
//
// Two recommendation modes: fixed rate (bitrate tables by encoding,
// resolution and frame rate, scaled by the scene complexity) and variable
// rate (the scene table, chosen through the embedded scene selector).
class DeviceEditor : public QWidget
{
    Q_OBJECT
public:
    // `language` is the interface language (0 English, 1 Chinese, 8
    // Russian): it decides which smart-codec name the encodings offer.
    // `catalogue` is the shared data the window read once; without one the
    // editor reads its own.
    explicit DeviceEditor(QWidget* parent = nullptr, int language = 0, engine::Catalogue* catalogue = nullptr);
    ~DeviceEditor() override;

    // The form's width is fixed: its wrapped notes take their height within
    // it. Passing their height-for-width on made the window's scroll area
    // size its contents by their preferred heights, scrolling Add out of a
    // 768-pixel window whenever a note showed.
    bool hasHeightForWidth() const override { return false; }

    // The controls this edition keeps hidden and never shows (the device
    // type's and usage's captions, the rate options' caption, the notes under
    // the scene complexity, the collapse box) are built only when asked for
    // here, hidden, in their places: each widget costs start-up time even
    // hidden. The hidden choices they caption are named after them either way.
    void buildHiddenControls();

    DeviceInfoManager* deviceInfoManager() const { return m_pDeviceInfoManager; }
    bool isPal() const { return m_bPal; }
    engine::FrameStandard frameStandard() const;
    // Shows `standard` on the switch and offers its frame rates, without
    // announcing a change: a plan that arrives with its standard already has
    // the rates that go with it, so nothing is to be re-targeted.
    void setFrameStandard(engine::FrameStandard standard);
    int currentScenceType() const { return m_iCurrentScenceType; }
    bool isStarted() const { return m_bStarted; }
    // Whether the rate field holds a value the user typed.
    bool isRateTyped() const { return m_bRateTyped; }

    // The recording settings the next group gets. Like every other field
    // they stay as set after adding, and so does whether their section is
    // open: an installer adding many similar groups sets them once.
    engine::GroupRecording recording() const;
    void setRecording(const engine::GroupRecording& recording);
    // The recorder the group is pinned to (1..kMaxRecorderPin); 0: placed
    // automatically.
    int recorderPin() const;
    void setRecorderPin(int pin);
    bool isRecordingSectionOpen() const;

    // The PoE class the next group gets (engine::kPoeByType, kPoeNone or
    // 0..8) and its measured draw per camera in W (0: not measured; what
    // the field holds even when out of range, which formProblem() names).
    int poeClass() const;
    double poeWatts() const;
    void setPoe(int poeClass, double watts);
    // The power section; opening it folds the recording section, and the
    // other way round.
    bool isPowerSectionOpen() const;

    // ---- editing a planned group
    // The group the form describes now, as Add would add it.
    engine::PlanGroup formGroup() const;
    // Fills the form with `group` as it was planned: its choices, its rate
    // (a typed rate stays typed) and its recording settings.
    void loadGroup(const engine::PlanGroup& group);
    // Why the form's values make no group ("Enter a channel count…");
    // empty when they do.
    QString formProblem() const;
    // The form shows group `row` for editing: "Edit Device", "✓ Update" and
    // a Cancel button, until the update, Cancel or Esc.
    void beginEdit(int row, const engine::PlanGroup& group);
    // Leaves editing and brings the form back as it was before it began.
    void cancelEdit();
    bool isEditing() const { return m_iEditRow >= 0; }
    int editingRow() const { return m_iEditRow; }
    // The group being edited has moved to `row`.
    void setEditingRow(int row);

signals:
    void signalAddDevice(StructDeviceItem item);
    void signalGetFrameStandard();
    void signalAppStart();
    void signalCurrentFrameStandard(int index);
    // Update pressed with valid values while group `row` is edited.
    void signalUpdateGroup(int row, engine::PlanGroup group);
    // The group being edited is now `row`; -1 when editing ended.
    void signalEditingChanged(int row);

public slots:
    void setDeviceTypes(QVector<StructDeviceType> deviceTypes);
    void setDeviceResolutions(QMap<int, QString> deviceTypes);
    void setScenceRecommandRateText(QString rate);
    void OnRateSelected();
    QObject* getScenceSelector();
    void OnSpreadChanged(bool spread);
    void OnFrametareStandardPAL();
    void OnFrametareStandardNTSC();
    void setRecordingSectionOpen(bool open);
    void setPowerSectionOpen(bool open);

private slots:
    void OnDeviceTypeChanged(int index);
    void OnResolutionChanged(int index);
    void OnFixedRateFrameRateChanged(int index);
    void OnEncodingTypeChanged(int index);
    void OnScenceChanged(int scenceType);
    void OnBtnAddDeviceClicked();
    void OnDeleteChannelGroupNumber(int iChannelGroupNumber);
    void OnSetFrameByStandard(int index);
    void OnCalRecommenderBitrateBySceneComplexity(int index);

public:
    // The interface language changed to `language`: the encodings offered
    // follow its smart-codec name; the one chosen stays.
    void setLanguage(int language);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Form;
    // What the form held when editing began, to be brought back.
    struct Held
    {
        engine::PlanGroup group;
        QString rateText;
        bool rateTyped = false;
        bool recordingOpen = false;
        QString poeWattsText;
        bool powerOpen = false;
    };
    void showEditing(bool editing);
    void showFormProblem(const QString& problem);

    void setupUi();
    // The parts of the form hidden at start are built when first needed:
    // each widget costs start-up time even hidden. Until then the editor
    // holds what they would (`m_scences`), and each comes out in its place
    // in the layout and the Tab order. The Recording and Power sections
    // hold their own values and build their own fields.
    ScenceSelector* ensureScenceSelector();
    // The fields of `section` were just built: they take their place in
    // the form's Tab order.
    void chainSectionFields(const FormSection* section);
    void scrollSectionIntoView(const FormSection* section);
    void retranslateHiddenControls();
    void retranslateUi();
    void retranslateComplexity();
    void initForm();
    void initScences();
    void enterFixedRateMode();
    void calculateFixedRateRecommendation();
    bool isFixedRateMode() const;
    int currentDeviceKind() const;
    // Refills the resolution choice so that only the additions run
    // OnResolutionChanged (the clearing does not).
    void reloadResolutions(const QStringList& resolutions);
    // Refills a choice with its change slot silenced throughout.
    void refillSilently(QComboBox* combo, const QStringList& items);
    void refillScenceEncodings(const QString& scence);
    void showScencePictureAndBitrate(const QString& scence);
    // Shows a rate the editor worked out (not typed by the user).
    void showRecommendation(const QString& rate);
    // Says below the rate when the tables cannot recommend or left rows out.
    void updateTableNotice();

    std::unique_ptr<engine::Catalogue> m_ownCatalogue;
    const engine::Catalogue* m_pCatalogue = nullptr;
    DeviceInfoManager* m_pDeviceInfoManager = nullptr;
    BitrateTable* m_pBitrateTable = nullptr;
    const BitrateConfigReader* m_pBitrateConfigReader = nullptr;
    std::unique_ptr<Form> m_pForm;
    int m_iLanguage = 0;
    bool m_bRateTyped = false;
    QVector<SCENCE_ITEM> m_scences; // for the scene selector, once built
    int m_iCurrentScenceType = 0;
    bool m_bStarted = false;
    int m_iPreviousComplexityIndex = 1;
    bool m_bPal = true;
    int m_iEditRow = -1;
    Held m_held;
};
