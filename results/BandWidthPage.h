#pragma once
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// Live-view figures of the plan: channel count and bandwidth (the IPC and
// DVR counts are kept up to date but not shown).
class BandWidthPage : public QWidget
{
    Q_OBJECT
public:
    explicit BandWidthPage(QWidget* parent = nullptr);

    static QString channelTemplate();
    static QString ipcTemplate();
    static QString dvrTemplate();
    static QString bandWidthTemplate();

public slots:
    void setChannelCount(QString value);
    void setIPCCount(QString value);
    void setDVRCount(QString value);
    void setBandWidthCount(QString value, QString unit);
    void onSetAllCount(QString channelCount, QString IPCCount, QString DVRCount, QString bandWidth, QString unit);

private:
    void setupUi();

    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* channelLabel = nullptr;
    QLabel* IPCLabel = nullptr;
    QLabel* DVRLabel = nullptr;
    QLabel* bandWidthLabel = nullptr;
    QLabel* picLabel = nullptr;
};
