// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "zodiz/BuiltOnShow.h"
#include "engine/Placement.h"
#include "engine/Power.h"
#include "engine/Recording.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class PowerPage;
class QButtonGroup;
class QComboBox;
class QPushButton;
class QStackedWidget;
class RecorderListModel;
class RecorderListView;
class QGridLayout;
class QLabel;
class QSpinBox;
class QVBoxLayout;

// The calculator's storage-system tab, in three pages chosen by a segmented
// control: the recorders, the power (PoE switches, see PowerPage) and the
// quote (a page given by setQuotePage()). The recorders page: the recorder
// model (custom, a catalogue model or the automatic choice), the recorders' disks (size,
// bays, RAID, hot spares), a custom recorder's incoming bandwidth and the
// share of it kept free, how many recorders and disks the plan's required
// capacity and recording bandwidth come to, and the recorders the groups are
// placed on, each against its limits. A combination that cannot work shows
// why instead of figures.
// Shows what it is given; an edit is announced as the whole new setting.
class StorageSystemPage : public zodiz::BuiltOnShow
{
    Q_OBJECT
public:
    // Which field an edit came from (consecutive edits of one field make
    // one step of the plan's history; a choice from a list is a step of its
    // own).
    enum Field {
        RaidField = -1,
        ModelField = -1,
        DiskField = 0,
        BaysField = 1,
        HotSparesField = 2,
        RecorderField = 3,
        ReserveField = 4
    };

    // The tab's pages, in the order of the control above them.
    enum Section { RecordersSection = 0, PowerSection = 1, QuoteSection = 2 };

    explicit StorageSystemPage(QWidget* parent = nullptr);
    // The fields and figures are built the first time the page is shown;
    // until then the page keeps its inputs and figures alone.
    void ensureUi() override;

    // Shows `system` as it is, `configured` included, and its figures:
    // `requiredTB` and `recordingMbps` are what they are worked out for.
    // A value the fields cannot hold is shown as they hold it. `placement`
    // is the recorders the groups are placed on, `groupNames` the plan's
    // group names in order (the recorders list their groups by them).
    void showStorage(const engine::StorageSystem& system, const engine::StorageSystemFigures& figures,
                     double requiredTB, double recordingMbps, const engine::RecorderPlacement& placement = {},
                     const QStringList& groupNames = {});

    // The switch choice and how budgets are counted, with `placement` (the
    // engine's figures of them), for the power page.
    void showPower(const engine::PowerSystem& power, const engine::PowerPlacement& placement,
                   const QStringList& groupNames = {});
    // Puts `page` (the quote) under the tab's third segment, which stays
    // hidden until a page is set. The page becomes a child of the tab; one
    // set before is taken out and hidden, never deleted here.
    void setQuotePage(QWidget* page);
    QWidget* quotePage() const { return m_quoteContent; }
    // Brings a page to the front (the recorders for the quote while there is
    // none).
    void showSection(Section section);
    Section section() const { return m_section; }
    PowerPage* powerPage() const { return m_powerPage; }

    // What the page shows.
    engine::StorageSystem storageSystem() const { return m_system; }
    double requiredTB() const { return m_requiredTB; }
    double recordingMbps() const { return m_recordingMbps; }
    engine::StorageSystemFigures figures() const { return m_figures; }
    const engine::RecorderPlacement& placement() const { return m_placement; }

signals:
    // The user changed the setting to `system` (`configured` from then on)
    // in `field`.
    void storageEdited(const engine::StorageSystem& system, int field);
    // The user changed the switches to `power` in `field` (a
    // PowerPage::Field).
    void powerEdited(const engine::PowerSystem& power, int field);

private slots:
    void onInputChanged(int field);

protected:
    // Left and Right on a section button choose the section beside it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();
    void showInputs();
    void showFigures();
    void showPoeProblems();
    void fillModelChoice();
    void placeQuotePage();

    QVBoxLayout* verticalLayout = nullptr;
    QWidget* m_widgetSystemSections = nullptr;
    QButtonGroup* m_sectionButtons = nullptr;
    QPushButton* m_btnSystemRecorders = nullptr;
    QPushButton* m_btnSystemPower = nullptr;
    QPushButton* m_btnSystemQuote = nullptr;
    QStackedWidget* m_stackSystem = nullptr;
    QWidget* m_pageRecorders = nullptr;
    PowerPage* m_powerPage = nullptr;
    QWidget* m_pageQuote = nullptr;
    QPointer<QWidget> m_quoteContent;
    Section m_section = RecordersSection;
    QLabel* m_labelStorageInputsTitle = nullptr;
    QGridLayout* gridLayout_StorageInputs = nullptr;
    QLabel* m_labelDiskTB = nullptr;
    QSpinBox* m_spinDiskTB = nullptr;
    QLabel* m_labelBays = nullptr;
    QSpinBox* m_spinBays = nullptr;
    QLabel* m_labelRaid = nullptr;
    QComboBox* m_comboRaid = nullptr;
    QLabel* m_labelHotSpares = nullptr;
    QSpinBox* m_spinHotSpares = nullptr;
    QLabel* m_labelRecorderMbps = nullptr;
    QSpinBox* m_spinRecorderMbps = nullptr;
    QLabel* m_labelRecorderModel = nullptr;
    QComboBox* m_comboRecorderModel = nullptr;
    QLabel* m_labelReserve = nullptr;
    QSpinBox* m_spinReserve = nullptr;

    QLabel* m_labelStorageFiguresTitle = nullptr;
    QWidget* m_widgetStorageBasis = nullptr;
    QLabel* m_labelRequiredCaption = nullptr;
    QLabel* m_labelRequiredTB = nullptr;
    QLabel* m_labelRecordingCaption = nullptr;
    QLabel* m_labelRecordingMbps = nullptr;
    QWidget* m_widgetStorageFigures = nullptr;
    QLabel* m_labelDataDisksCaption = nullptr;
    QLabel* m_labelDataDisks = nullptr;
    QLabel* m_labelUsableCaption = nullptr;
    QLabel* m_labelUsable = nullptr;
    QLabel* m_labelModelCaption = nullptr;
    QLabel* m_labelModel = nullptr;
    QLabel* m_labelIncomingCaption = nullptr;
    QLabel* m_labelIncoming = nullptr;
    QWidget* m_widgetRecorders = nullptr;
    QLabel* m_labelRecorders = nullptr;
    QLabel* m_labelRecordersCaption = nullptr;
    QWidget* m_widgetDisks = nullptr;
    QLabel* m_labelDisks = nullptr;
    QLabel* m_labelDisksCaption = nullptr;
    QLabel* m_labelStorageProblem = nullptr;
    QLabel* m_labelRecorderListTitle = nullptr;
    RecorderListView* m_listRecorders = nullptr;
    RecorderListModel* m_recorderModel = nullptr;
    QStringList m_modelChoices; // the catalogue models the choice offers

    engine::StorageSystem m_system;
    engine::StorageSystemFigures m_figures;
    double m_requiredTB = 0.0;
    double m_recordingMbps = 0.0;
    engine::RecorderPlacement m_placement;
    QStringList m_groupNames;
    engine::PowerSystem m_power;
    engine::PowerPlacement m_powerPlacement;
};
