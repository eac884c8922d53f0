#pragma once
#include "zodiz/BuiltOnShow.h"
#include "engine/Recording.h"

#include <QString>
#include <QWidget>

class QHBoxLayout;
class QGridLayout;
class QLabel;
class QSpinBox;
class QVBoxLayout;

// Live-view figures of the plan: channel count and bandwidth (the IPC and
// DVR counts are kept up to date but not shown), and the uplink the
// recording and the clients watching live view need.
class BandWidthPage : public zodiz::BuiltOnShow
{
    Q_OBJECT
public:
    explicit BandWidthPage(QWidget* parent = nullptr);
    // The labels and fields are built the first time the page is shown;
    // until then the page keeps its texts, inputs and figures alone.
    void ensureUi() override;

    static QString channelTemplate();
    static QString ipcTemplate();
    static QString dvrTemplate();
    static QString bandWidthTemplate();

    // The clients watching live view and the uplink's headroom as set;
    // `configured` once the user changed one of them.
    engine::NetworkInputs networkInputs() const { return m_network; }
    // Shows `inputs` as they are, `configured` included.
    void setNetworkInputs(const engine::NetworkInputs& inputs);
    // The streams the uplink carries, in kbps.
    void setStreamTotals(double recordingKbps, double liveViewKbps);
    engine::NetworkFigures networkFigures() const { return m_figures; }

signals:
    void networkInputsChanged();

public slots:
    void setChannelCount(QString value);
    void setIPCCount(QString value);
    void setDVRCount(QString value);
    void setBandWidthCount(QString value, QString unit);
    void onSetAllCount(QString channelCount, QString IPCCount, QString DVRCount, QString bandWidth, QString unit);

private slots:
    void onNetworkInputChanged();

private:
    void setupUi();
    void setupNetwork();
    void updateNetwork();
    void showNetworkInputs();
    void showNetworkFigures();

    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* channelLabel = nullptr;
    QLabel* IPCLabel = nullptr;
    QLabel* DVRLabel = nullptr;
    QLabel* bandWidthLabel = nullptr;
    QLabel* picLabel = nullptr;

    QWidget* m_widgetNetwork = nullptr;
    QLabel* m_labelNetworkTitle = nullptr;
    QLabel* m_labelClients = nullptr;
    QSpinBox* m_spinClients = nullptr;
    QLabel* m_labelHeadroom = nullptr;
    QSpinBox* m_spinHeadroom = nullptr;
    QWidget* m_widgetNetworkFigures = nullptr;
    QLabel* m_labelUplinkCaption = nullptr;
    QLabel* m_labelUplink = nullptr;
    QLabel* m_labelLinkCaption = nullptr;
    QLabel* m_labelLink = nullptr;
    QLabel* m_labelUtilisationCaption = nullptr;
    QLabel* m_labelUtilisation = nullptr;

    QString m_channelText;
    QString m_ipcText;
    QString m_dvrText;
    QString m_bandWidthText;
    engine::NetworkInputs m_network;
    engine::NetworkFigures m_figures;
    double m_recordingKbps = 0.0;
    double m_liveViewKbps = 0.0;
};
