#pragma once
#include "zodiz/BuiltOnShow.h"
#include "engine/Figures.h"
#include "engine/Plan.h"
#include "results/Result.h"

#include <QString>
#include <QVector>
#include <QWidget>

class BandWidthPage;
class DataDisplayPage;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class SizeDisplayPage;
class StorageSystemPage;

namespace KestraGUIToolkit {
class CLineEdit;
class CRadioButton;
class CSlider;
}
namespace zodiz {
class LineEditInterger;
}

// The storage and time calculator beside the device list: how long a disk
// holds the recordings, how much disk an archive period needs, the
// live-view and network figures, and the storage system the required
// capacity comes to. Keeps the complete set of results for the report,
// whichever tab is shown.
class DataCalculatorPage : public zodiz::BuiltOnShow
{
    Q_OBJECT
public:
    using Period = engine::Period;

    // The time calculation's figures for one set of inputs.
    struct TimeFigures
    {
        QString diskSpace;        // the entered text + "TB"/"GB"
        int recordTimePerDay = 0;
        QString timeByDay;
        QString timeByWeek;
        QString timeByMonth;
        QString day = QStringLiteral("0");   // what the time display shows
        QString week = QStringLiteral("0");
        QString month = QStringLiteral("0");
    };
    // The disk calculation's figures for one set of inputs.
    struct DiskFigures
    {
        QString saveTime;
        int dailyRecordTime = 0;
        QString requiredDiskSpace;
        QString size;             // what the size display shows
        QString unit;
        int archiveDays = 0;      // the period in days, at most 3650
        double requiredGB = 0.0;  // the unrounded need
    };

    static TimeFigures calculateTime(const QString& diskText, bool terabytes, int hoursPerDay, double totalKbps);
    static DiskFigures calculateDisk(int periods, Period period, int hoursPerDay, double totalKbps);
    // The same with each group's own recording settings; groups that have
    // none give the figures of their recording total.
    static TimeFigures calculateTime(const QString& diskText, bool terabytes, int hoursPerDay,
                                     const QVector<engine::PlanGroup>& groups);
    static DiskFigures calculateDisk(int periods, Period period, int hoursPerDay,
                                     const QVector<engine::PlanGroup>& groups);

    explicit DataCalculatorPage(QWidget* parent = nullptr);
    ~DataCalculatorPage() override;

    // The tabs and their fields are built the first time the page is shown
    // (or a display page is asked for); until then the page keeps its
    // inputs, figures and the tab in front alone.
    void ensureUi() override;

    Result getResult() const;
    int currentIndex() const;
    // The inputs of the three tabs and the tab shown, as a plan keeps them.
    engine::CalculatorInputs inputs() const;
    // Shows `inputs` and their figures, without the jump to a tab that
    // typing into it makes.
    void setInputs(const engine::CalculatorInputs& inputs);
    BandWidthPage* getBandWidthPage() const { return m_bandWidthPage; }
    StorageSystemPage* getStorageSystemPage() const { return m_storageSystemPage; }

    // The storage-system tab's and the network inputs, for plan files.
    engine::StorageSystem storageSystem() const;
    void setStorageSystem(const engine::StorageSystem& system);
    engine::NetworkInputs networkInputs() const;
    void setNetworkInputs(const engine::NetworkInputs& inputs);

signals:
    void setDiskSize(const QString& size, const QString& unit);
    void setTime(const QString& day, const QString& week, const QString& month);
    // The user changed one of the inputs (not the tab shown).
    void signalInputsChanged();

public slots:
    QObject* getDataDisplayPageSize();
    QObject* getDataDisplayPageTime();
    void OnDeviceChanged(double dTotalBitrate);
    // The plan's groups, announced just before their recording total.
    void OnGroupsChanged(const QVector<engine::PlanGroup>& groups);
    void onDeviceChangedToBandWidth(QString& channelCount, QString& IPCCount, QString& DVRCount, QString& bandWidth,
                                    QString& unit);
    void OnSwitchBarChanged(bool state);
    void onSwitchBtnChanged();

private slots:
    void OnCalculateTypeSelectedChanged(int index);
    void OnCalculateTimeDataChanged();
    void OnCalculateDiskSizeDataChanged();

private:
    // What the two calculation tabs' fields hold.
    struct Entered
    {
        QString diskText = QStringLiteral("4");
        bool terabytes = true;
        int timeHours = 24;
        QString saveText = QStringLiteral("1");
        Period period = Period::Week;
        int dailyHours = 24;
    };

    void setupUi();
    void retranslateUi();
    void connectFields();
    void styleTabs(int chosen);
    void setTabStyles(const char* time, const char* disk, const char* bandwidth, const char* storage);
    void applyTabStyles();
    // Puts what the fields are to hold into them, without the reactions of
    // a user's edit.
    void showEntered();
    // Brings tab `index` to the front; the calculation of the tab shown
    // runs as it does when the user switches.
    void setTab(int index);
    QString diskText() const;
    bool terabytes() const;
    int timeHours() const;
    QString saveText() const;
    int dailyHours() const;
    void setResults();
    TimeFigures currentTimeFigures() const;
    DiskFigures currentDiskFigures() const;
    Period currentPeriod() const;
    static void fillTime(TimeFigures& f, const engine::RecordingTime& time);
    static void fillDisk(DiskFigures& f, int periods, Period period, int hoursPerDay, const engine::RequiredDisk& disk);
    void storeTime(const TimeFigures& figures);
    void storeDisk(const DiskFigures& figures);
    // The storage system and the network follow the required capacity and
    // the streams.
    void updateStorageAndNetwork();
    bool groupsRecordTheirOwnWay() const;

    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* m_hlayoutTabs = nullptr;
    QPushButton* calTimeBtn = nullptr;
    QPushButton* calDiskBtn = nullptr;
    QPushButton* calBandWithBtn = nullptr;
    QPushButton* calStorageBtn = nullptr;
    QStackedWidget* m_tabWidgetSections = nullptr;

    QWidget* m_tabWidgetSectionsPage1 = nullptr;
    QLabel* m_labelDiskSize = nullptr;
    QWidget* m_widgetDiskSize = nullptr;
    KestraGUIToolkit::CLineEdit* m_lineEditGT = nullptr;
    KestraGUIToolkit::CRadioButton* m_radioBtnTB = nullptr;
    KestraGUIToolkit::CRadioButton* m_radioBtnGB = nullptr;
    QLabel* m_labelRecordTim = nullptr;
    QWidget* m_widgetRecordTime = nullptr;
    KestraGUIToolkit::CSlider* m_horizontalSliderTime = nullptr;
    zodiz::LineEditInterger* m_spinBoxTime = nullptr;
    QLabel* m_labelHour = nullptr;
    DataDisplayPage* m_displayPageTime = nullptr;

    QWidget* m_tabWidgetSectionsPage2 = nullptr;
    QLabel* m_labelSaveTime = nullptr;
    QWidget* m_widgetSaveTime = nullptr;
    KestraGUIToolkit::CLineEdit* m_lineEditSaveTime = nullptr;
    KestraGUIToolkit::CRadioButton* m_radioBtnDay = nullptr;
    KestraGUIToolkit::CRadioButton* m_radioBtnWeek = nullptr;
    KestraGUIToolkit::CRadioButton* m_radioMonth = nullptr;
    QLabel* m_labelDailyRecordTime = nullptr;
    QWidget* m_widgetDailyRecordTime = nullptr;
    KestraGUIToolkit::CSlider* m_hSliderDailyTime = nullptr;
    zodiz::LineEditInterger* m_spinBoxDailyTime = nullptr;
    QLabel* m_labelDailyHour = nullptr;
    SizeDisplayPage* m_displayPageSize = nullptr;

    QWidget* m_tabWidgetSectionsPage3 = nullptr;
    BandWidthPage* m_bandWidthPage = nullptr;

    QWidget* m_tabWidgetSectionsPage4 = nullptr;
    StorageSystemPage* m_storageSystemPage = nullptr;

    Entered m_entered;
    int m_tab = 2;
    QString m_tabStyles[4];
    // What the displays were last given, for a display built later.
    bool m_timeShown = false;
    QString m_shownDay, m_shownWeek, m_shownMonth;
    bool m_sizeShown = false;
    QString m_shownSize, m_shownUnit;

    double m_dTotalBitrate = 0.0;
    QVector<engine::PlanGroup> m_groups;
    double m_dLiveViewKbps = 0.0;
    Result m_result;
};
