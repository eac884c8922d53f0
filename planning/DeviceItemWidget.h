// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/Recording.h"

#include <QRect>
#include <QString>
#include <QWidget>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace zodiz {
class Label;
}

namespace NM_Velomar {

// The card the device list shows for one channel group: device-type icon,
// group name, delete button and the group's values in one or two rows,
// depending on the width it is given. The list owns the card and does the
// deleting; the card only reports the click.
class DeviceItemWidget : public QWidget
{
    Q_OBJECT
public:
    DeviceItemWidget(QWidget* parent, const QString& deviceType, const QString& channelGroupName,
                     const QString& remark);
    ~DeviceItemWidget() override;

    // The type icon and the title, for a card shown for another group.
    void setTitle(const QString& deviceType, const QString& channelGroupName, const QString& remark);
    void setItemInfo(int channelCount, QString resolution, QString frameRate, double bitrate, int key,
                     int channelGroupNumber, QString encodingType, QString scence, bool bitrateTyped = false);
    void updateFixedRate(QString frameRate, double bitrate);
    void adjustLayout(int width);
    // One more line under the values when the group records differently
    // from the calculator's settings or has a sub-stream; none otherwise.
    // `recorderPin` 0: placed automatically, not shown.
    void setRecording(const engine::GroupRecording& recording, int recorderPin = 0);
    bool hasRecordingLine() const { return !m_recording.isDefault() || m_recorderPin > 0; }

    int key() const { return m_iKey; }
    int channelGroupNumber() const { return m_iChannelGroupNumber; }
    QString deviceType() const { return m_strDeviceType; }
    QString channelGroupName() const { return m_strChannelGroupName; }
    QString remark() const { return m_strRemark; }
    bool isDvrCard() const;
    // Where the delete button sits on the card, and its look as if the
    // pointer were on it (a painted card has no pointer of its own).
    QRect deleteButtonGeometry() const;
    void setDeleteButtonHovered(bool hovered);

    // Below this width the values take two rows.
    static constexpr int kOneRowWidth = 640;
    // What the recording line adds to the card's height.
    static constexpr int kRecordingLineHeight = 22;

signals:
    void signalDeleteClicked(long long key, int channelGroupNumber);

private slots:
    void OnDeleteButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();
    void takeOutOfRows(QWidget* widget);

    // form
    QGridLayout* gridLayout = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QHBoxLayout* m_hlayoutTitle = nullptr;
    QLabel* m_labelDeviceTypeIconDVR = nullptr;
    QLabel* m_labelDeviceTypeIconIPC = nullptr;
    QLabel* m_labelChannelGroupName = nullptr;
    QToolButton* m_btnDelete = nullptr;
    QHBoxLayout* m_hlayoutxx = nullptr;
    QHBoxLayout* m_hlayout2 = nullptr;
    QHBoxLayout* m_itemContainer = nullptr;
    QHBoxLayout* m_hlayout3 = nullptr;
    QHBoxLayout* m_hlayoutRecording = nullptr;
    QLabel* m_labelRecording = nullptr;
    zodiz::Label* m_labelDeviceCounts = nullptr;
    zodiz::Label* m_labelDeviceBitRate = nullptr;
    zodiz::Label* m_labelDeviceResolution = nullptr;
    zodiz::Label* m_labelEncodeType = nullptr;
    zodiz::Label* m_labelScenceName = nullptr;
    QFrame* line1 = nullptr;
    QFrame* line2 = nullptr;
    QFrame* line3 = nullptr;
    QFrame* line4 = nullptr;
    QFrame* line5 = nullptr;

    QString m_strDeviceType;
    QString m_strChannelGroupName;
    QString m_strRemark;
    int m_iKey = 0;
    int m_iChannelGroupNumber = 0;
    engine::GroupRecording m_recording;
    int m_recorderPin = 0;
};

} // namespace NM_Velomar
