// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
// recording and the clients watching live view need. Shows what it is
// given; an edit of the network is announced as the whole new setting.
class BandWidthPage : public zodiz::BuiltOnShow
{
    Q_OBJECT
public:
    // Which field an edit came from: consecutive edits of one field make
    // one step of the plan's history.
    enum Field { ClientsField = 0, HeadroomField = 1 };

    explicit BandWidthPage(QWidget* parent = nullptr);
    // The labels and fields are built the first time the page is shown;
    // until then the page keeps its texts, inputs and figures alone.
    void ensureUi() override;

    static QString channelTemplate();
    static QString ipcTemplate();
    static QString dvrTemplate();
    static QString bandWidthTemplate();

    // Shows the network `inputs` as they are, `configured` included, and
    // the uplink `figures` they come to. A value the fields cannot hold is
    // shown as they hold it.
    void showNetwork(const engine::NetworkInputs& inputs, const engine::NetworkFigures& figures);
    // What the page shows.
    engine::NetworkInputs networkInputs() const { return m_network; }
    engine::NetworkFigures networkFigures() const { return m_figures; }

signals:
    // The user changed the network to `network` (`configured` from then on)
    // in `field`.
    void networkEdited(const engine::NetworkInputs& network, int field);

public slots:
    void setChannelCount(QString value);
    void setIPCCount(QString value);
    void setDVRCount(QString value);
    void setBandWidthCount(QString value, QString unit);
    void onSetAllCount(QString channelCount, QString IPCCount, QString DVRCount, QString bandWidth, QString unit);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onNetworkInputChanged(int field);

private:
    void setupUi();
    void setupNetwork();
    void retranslateNetwork();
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
};
