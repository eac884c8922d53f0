#pragma once
#include "zodiz/BuiltOnShow.h"
#include "engine/Recording.h"

#include <QWidget>

class QComboBox;
class QGridLayout;
class QLabel;
class QSpinBox;
class QVBoxLayout;

// The calculator's storage-system tab: the recorders' disks (size, bays,
// RAID, hot spares) and a recorder's incoming bandwidth, and how many
// recorders and disks the plan's required capacity and recording bandwidth
// come to. A combination that cannot work shows why instead of figures.
// Shows what it is given; an edit is announced as the whole new setting.
class StorageSystemPage : public zodiz::BuiltOnShow
{
    Q_OBJECT
public:
    // Which field an edit came from (consecutive edits of one field make
    // one step of the plan's history; the RAID choice is a step of its own).
    enum Field { RaidField = -1, DiskField = 0, BaysField = 1, HotSparesField = 2, RecorderField = 3 };

    explicit StorageSystemPage(QWidget* parent = nullptr);
    // The fields and figures are built the first time the page is shown;
    // until then the page keeps its inputs and figures alone.
    void ensureUi() override;

    // Shows `system` as it is, `configured` included, and its figures:
    // `requiredTB` and `recordingMbps` are what they are worked out for.
    // A value the fields cannot hold is shown as they hold it.
    void showStorage(const engine::StorageSystem& system, const engine::StorageSystemFigures& figures,
                     double requiredTB, double recordingMbps);

    // What the page shows.
    engine::StorageSystem storageSystem() const { return m_system; }
    double requiredTB() const { return m_requiredTB; }
    double recordingMbps() const { return m_recordingMbps; }
    engine::StorageSystemFigures figures() const { return m_figures; }

signals:
    // The user changed the setting to `system` (`configured` from then on)
    // in `field`.
    void storageEdited(const engine::StorageSystem& system, int field);

private slots:
    void onInputChanged(int field);

private:
    void setupUi();
    void retranslateUi();
    void showInputs();
    void showFigures();

    QVBoxLayout* verticalLayout = nullptr;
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
    QWidget* m_widgetRecorders = nullptr;
    QLabel* m_labelRecorders = nullptr;
    QLabel* m_labelRecordersCaption = nullptr;
    QWidget* m_widgetDisks = nullptr;
    QLabel* m_labelDisks = nullptr;
    QLabel* m_labelDisksCaption = nullptr;
    QLabel* m_labelStorageProblem = nullptr;

    engine::StorageSystem m_system;
    engine::StorageSystemFigures m_figures;
    double m_requiredTB = 0.0;
    double m_recordingMbps = 0.0;
};
