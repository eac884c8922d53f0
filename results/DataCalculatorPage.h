#pragma once
#include "engine/Plan.h"
#include "results/Result.h"

#include <QString>
#include <QWidget>

class BandWidthPage;
class DataDisplayPage;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class SizeDisplayPage;

namespace KestraGUIToolkit {
class CLineEdit;
class CRadioButton;
class CSlider;
}
namespace zodiz {
class LineEditInterger;
}

// The storage and time calculator beside the device list: how long a disk
// holds the recordings, how much disk an archive period needs, and the
// live-view figures. Keeps the complete set of results for the report,
// whichever tab is shown.
class DataCalculatorPage : public QWidget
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
        int archiveDays = 0;      // the period in days, up to 3650
        QString size;             // what the size display shows
        QString unit;
    };

    static TimeFigures calculateTime(const QString& diskText, bool terabytes, int hoursPerDay, double totalKbps);
    static DiskFigures calculateDisk(int periods, Period period, int hoursPerDay, double totalKbps);

    explicit DataCalculatorPage(QWidget* parent = nullptr);
    ~DataCalculatorPage() override;

    Result getResult() const;
    int currentIndex() const;
    BandWidthPage* getBandWidthPage() const { return m_bandWidthPage; }

signals:
    void setDiskSize(const QString& size, const QString& unit);
    void setTime(const QString& day, const QString& week, const QString& month);

public slots:
    QObject* getDataDisplayPageSize();
    QObject* getDataDisplayPageTime();
    void OnDeviceChanged(double dTotalBitrate);
    void onDeviceChangedToBandWidth(QString& channelCount, QString& IPCCount, QString& DVRCount, QString& bandWidth,
                                    QString& unit);
    void OnSwitchBarChanged(bool state);
    void onSwitchBtnChanged();

private slots:
    void OnCalculateTypeSelectedChanged(int index);
    void OnCalculateTimeDataChanged();
    void OnCalculateDiskSizeDataChanged();

private:
    void setupUi();
    void retranslateUi();
    void styleTabs(int chosen);
    void setResults();
    TimeFigures currentTimeFigures() const;
    DiskFigures currentDiskFigures() const;
    Period currentPeriod() const;
    void storeTime(const TimeFigures& figures);
    void storeDisk(const DiskFigures& figures);

    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* m_hlayoutTabs = nullptr;
    QPushButton* calTimeBtn = nullptr;
    QPushButton* calDiskBtn = nullptr;
    QPushButton* calBandWithBtn = nullptr;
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

    double m_dTotalBitrate = 0.0;
    Result m_result;
};
