// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "planning/DeviceItemWidget.h"

#include "planning/RecordingText.h"
#include "zodiz/Label.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace NM_Velomar {

namespace {

QFrame* makeLine(QWidget* parent, const char* name, QFrame::Shape shape)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Plain);
    if (shape == QFrame::VLine)
        line->setMaximumWidth(16);
    return line;
}

zodiz::Label* makeValueLabel(QWidget* parent, const char* name)
{
    auto* label = new zodiz::Label(parent);
    label->setObjectName(QString::fromLatin1(name));
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    label->setSizePolicy(policy);
    return label;
}

} // namespace

// setupUi must run before the connect, because it is what creates m_btnDelete; setTitle then picks
// which type icon shows.
DeviceItemWidget::DeviceItemWidget(QWidget* parent, const QString& deviceType,
                                   const QString& channelGroupName, const QString& remark)
    : QWidget(parent)
    , m_strDeviceType(deviceType)
    , m_strChannelGroupName(channelGroupName)
    , m_strRemark(remark)
{
    setupUi();
    connect(m_btnDelete, &QToolButton::clicked, this, &DeviceItemWidget::OnDeleteButtonClicked);

    setTitle(deviceType, channelGroupName, remark);

    // These 120-pixel widths hold only until the first adjustLayout, which setItemInfo,
    // updateFixedRate and every resize call with the real width.
    for (QLabel* label : {static_cast<QLabel*>(m_labelDeviceCounts), static_cast<QLabel*>(m_labelDeviceBitRate),
                          static_cast<QLabel*>(m_labelDeviceResolution), static_cast<QLabel*>(m_labelEncodeType),
                          static_cast<QLabel*>(m_labelScenceName)})
        label->setFixedWidth(120);
}

DeviceItemWidget::~DeviceItemWidget() = default;

// The remark is stored for remark() but not shown anywhere on the card.
void DeviceItemWidget::setTitle(const QString& deviceType, const QString& channelGroupName, const QString& remark)
{
    m_strDeviceType = deviceType;
    m_strChannelGroupName = channelGroupName;
    m_strRemark = remark;
    const bool dvr = isDvrCard();
    // Exactly one of the two type icons is visible at a time; any type other than DVR gets the IPC
    // icon.
    m_labelDeviceTypeIconDVR->setVisible(dvr);
    m_labelDeviceTypeIconIPC->setVisible(!dvr);
    m_labelChannelGroupName->setText(m_strChannelGroupName);
}

QRect DeviceItemWidget::deleteButtonGeometry() const
{
    return m_btnDelete->geometry();
}

void DeviceItemWidget::setDeleteButtonHovered(bool hovered)
{
    // Only changes the attribute when the state differs, so repeated calls with the same value
    // leave the button alone.
    if (m_btnDelete->testAttribute(Qt::WA_UnderMouse) == hovered)
        return;
    m_btnDelete->setAttribute(Qt::WA_UnderMouse, hovered);
}

bool DeviceItemWidget::isDvrCard() const
{
    // The comparison ignores case: "dvr" and "Dvr" both count as a DVR card.
    return m_strDeviceType.toUpper() == QLatin1String("DVR");
}

void DeviceItemWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DeviceItemWidget"));
    // This is only a starting size; the owning list and adjustLayout decide the real geometry.
    resize(325, 122);

    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(4);
    // The -1 margins keep the style's default top and bottom spacing.
    verticalLayout->setContentsMargins(0, -1, 0, -1);
    verticalLayout->addItem(new QSpacerItem(20, 4, QSizePolicy::Minimum, QSizePolicy::Fixed));

    // title row
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(5, 0, -1, -1);
    m_hlayoutTitle = new QHBoxLayout();
    m_hlayoutTitle->setObjectName(QStringLiteral("m_hlayoutTitle"));
    m_hlayoutTitle->setSpacing(6);
    m_labelDeviceTypeIconDVR = new QLabel(this);
    m_labelDeviceTypeIconDVR->setObjectName(QStringLiteral("m_labelDeviceTypeIconDVR"));
    m_labelDeviceTypeIconDVR->setFixedSize(26, 26);
    m_hlayoutTitle->addWidget(m_labelDeviceTypeIconDVR);
    m_labelDeviceTypeIconIPC = new QLabel(this);
    m_labelDeviceTypeIconIPC->setObjectName(QStringLiteral("m_labelDeviceTypeIconIPC"));
    m_labelDeviceTypeIconIPC->setFixedSize(28, 28);
    m_hlayoutTitle->addWidget(m_labelDeviceTypeIconIPC);
    m_labelChannelGroupName = new QLabel(this);
    m_labelChannelGroupName->setObjectName(QStringLiteral("m_labelChannelGroupName"));
    m_labelChannelGroupName->setMinimumHeight(28);
    m_hlayoutTitle->addWidget(m_labelChannelGroupName);
    horizontalLayout->addLayout(m_hlayoutTitle);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnDelete = new QToolButton(this);
    m_btnDelete->setObjectName(QStringLiteral("m_btnDelete"));
    m_btnDelete->setFixedSize(24, 24);
    m_btnDelete->setText(QString());
    m_btnDelete->setAccessibleName(tr("Delete"));
    horizontalLayout->addWidget(m_btnDelete);
    verticalLayout->addLayout(horizontalLayout);

    // first value row (used only when the card is narrow)
    m_hlayoutxx = new QHBoxLayout();
    m_hlayoutxx->setObjectName(QStringLiteral("m_hlayoutxx"));
    m_hlayoutxx->setSpacing(0);
    m_hlayoutxx->setContentsMargins(10, -1, -1, -1);
    m_hlayout2 = new QHBoxLayout();
    m_hlayout2->setObjectName(QStringLiteral("m_hlayout2"));
    m_hlayout2->setSpacing(6);
    // SetMinimumSize keeps the first row from being squeezed below the fixed widths its labels are
    // given.
    m_hlayout2->setSizeConstraint(QLayout::SetMinimumSize);
    m_hlayoutxx->addLayout(m_hlayout2);
    m_hlayoutxx->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(m_hlayoutxx);

    // second value row
    m_itemContainer = new QHBoxLayout();
    m_itemContainer->setObjectName(QStringLiteral("m_itemContainer"));
    m_itemContainer->setSpacing(0);
    m_itemContainer->setContentsMargins(10, -1, -1, -1);
    m_hlayout3 = new QHBoxLayout();
    m_hlayout3->setObjectName(QStringLiteral("m_hlayout3"));
    m_hlayout3->setSpacing(6);
    m_labelDeviceCounts = makeValueLabel(this, "m_labelDeviceCounts");
    line1 = makeLine(this, "line1", QFrame::VLine);
    m_labelDeviceBitRate = makeValueLabel(this, "m_labelDeviceBitRate");
    line2 = makeLine(this, "line2", QFrame::VLine);
    m_labelDeviceResolution = makeValueLabel(this, "m_labelDeviceResolution");
    line3 = makeLine(this, "line3", QFrame::VLine);
    m_labelEncodeType = makeValueLabel(this, "m_labelEncodeType");
    line4 = makeLine(this, "line4", QFrame::VLine);
    m_labelScenceName = makeValueLabel(this, "m_labelScenceName");
    // This order must match the `all` array in adjustLayout, which re-adds the widgets in that
    // order when switching to one row.
    for (QWidget* w : {static_cast<QWidget*>(m_labelDeviceCounts), static_cast<QWidget*>(line1),
                       static_cast<QWidget*>(m_labelDeviceBitRate), static_cast<QWidget*>(line2),
                       static_cast<QWidget*>(m_labelDeviceResolution), static_cast<QWidget*>(line3),
                       static_cast<QWidget*>(m_labelEncodeType), static_cast<QWidget*>(line4),
                       static_cast<QWidget*>(m_labelScenceName)})
        m_hlayout3->addWidget(w);
    m_itemContainer->addLayout(m_hlayout3);
    m_itemContainer->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(m_itemContainer);

    m_hlayoutRecording = new QHBoxLayout();
    m_hlayoutRecording->setObjectName(QStringLiteral("m_hlayoutRecording"));
    m_hlayoutRecording->setContentsMargins(10, 0, 10, 0);
    m_labelRecording = new QLabel(this);
    m_labelRecording->setObjectName(QStringLiteral("m_labelRecording"));
    // The label takes the recording line's height less 4 pixels, which is left for spacing. The
    // Ignored horizontal policy stops long text from widening the card. It stays hidden until
    // setRecording gives it text.
    m_labelRecording->setFixedHeight(kRecordingLineHeight - 4);
    m_labelRecording->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_labelRecording->hide();
    m_hlayoutRecording->addWidget(m_labelRecording, 1);
    verticalLayout->addLayout(m_hlayoutRecording);

    verticalLayout->addItem(new QSpacerItem(20, 4, QSizePolicy::Minimum, QSizePolicy::Fixed));
    gridLayout->addLayout(verticalLayout, 0, 0, 1, 1);

    // Grid row 0 holds the card's content and row 1 a horizontal rule that separates it from the
    // next card.
    line5 = makeLine(this, "line5", QFrame::HLine);
    gridLayout->addWidget(line5, 1, 0, 1, 1);

    // These captions are placeholders; setItemInfo overwrites every one of them with a value.
    retranslateUi();
}

void DeviceItemWidget::retranslateUi()
{
    m_labelDeviceCounts->setText(QCoreApplication::translate("DeviceItemWidget", "Counts :"));
    m_labelDeviceBitRate->setText(QCoreApplication::translate("DeviceItemWidget", "Bit Rate :"));
    m_labelDeviceResolution->setText(QCoreApplication::translate("DeviceItemWidget", "Resolution :"));
    m_labelEncodeType->setText(QCoreApplication::translate("DeviceItemWidget", "Encode Type:"));
    m_labelScenceName->setText(QCoreApplication::translate("DeviceItemWidget", "Scence Name:"));
}

void DeviceItemWidget::changeEvent(QEvent* event)
{
    // The values' lines are set for each card as it is painted; the button
    // keeps its name.
    if (event->type() == QEvent::LanguageChange)
        m_btnDelete->setAccessibleName(tr("Delete"));
    QWidget::changeEvent(event);
}

void DeviceItemWidget::setItemInfo(int channelCount, QString resolution, QString frameRate, double bitrate, int key,
                                   int channelGroupNumber, QString encodingType, QString scence, bool bitrateTyped)
{
    const QString count = QString::number(channelCount);
    // 'g' with 6 significant digits drops trailing zeros: 3072.0 shows as "3072" and 1234.5678 as
    // "1234.57".
    const QString rate = QString::number(bitrate, 'g', 6);

    auto show = [](QLabel* label, const QString& text) {
        label->setText(text);
        label->setToolTip(text);
    };

    show(m_labelDeviceCounts, tr("Counts : %1").arg(count));
    // An empty scene marks a fixed-rate group. Its labels are reused out of order: the resolution
    // label shows the frame rate, the encode-type label the resolution, and the scene label the
    // encoding. updateFixedRate relies on this layout.
    if (scence.isEmpty()) {
        // A rate the user typed is not the tables' recommendation: the card
        // says so, or a reader takes it for one.
        show(m_labelDeviceBitRate, bitrateTyped ? tr("Bitrate: %1 kbps (typed)").arg(rate)
                                                : tr("Fixted Rate : %1 kbps").arg(rate));
        show(m_labelDeviceResolution, tr("Frame Rate : %1").arg(frameRate));
        show(m_labelEncodeType, tr("Resolution : %1").arg(resolution));
        show(m_labelScenceName, tr("Encode Type : %1").arg(encodingType));
    } else {
        show(m_labelDeviceBitRate, bitrateTyped ? tr("Variable Rate: %1 kbps (typed)").arg(rate)
                                                : tr("Variable Rate : %1 kbps").arg(rate));
        // The cleared tooltip removes any frame-rate tooltip left on this label from an earlier
        // fixed-rate display.
        m_labelDeviceResolution->setText(tr("Resolution : %1").arg(resolution));
        m_labelDeviceResolution->setToolTip(QString());
        show(m_labelEncodeType, tr("Encode Type : %1").arg(encodingType));
        show(m_labelScenceName, tr("Scene Type : %1").arg(scence));
    }

    m_labelScenceName->setVisible(true);
    line4->setVisible(true);
    m_iKey = key;
    m_iChannelGroupNumber = channelGroupNumber;
    // The texts just changed length, and fit measures text, so the layout is redone at the current
    // width.
    adjustLayout(width());
}

void DeviceItemWidget::updateFixedRate(QString frameRate, double bitrate)
{
    // Writes the frame rate into the resolution label, matching the fixed-rate arrangement that
    // setItemInfo uses.
    m_labelDeviceResolution->setText(tr("Frame Rate : %1").arg(frameRate));
    // The recommendation is whole kbps; a fractional rate is shown cut, not rounded.
    const qint64 whole = static_cast<qint64>(bitrate);
    m_labelDeviceBitRate->setText(tr("Fixted Rate : %1 kbps").arg(whole));
    adjustLayout(width());
}

void DeviceItemWidget::setRecording(const engine::GroupRecording& recording, int recorderPin)
{
    m_recording = recording;
    m_recorderPin = recorderPin;
    QStringList parts = RecordingText::parts(recording);
    // A pinned recorder is added as one more part; for example, pin 2 appends "recorder 2". Pin 0
    // adds nothing.
    if (recorderPin > 0)
        parts << tr("recorder %1").arg(recorderPin);
    const QString text = parts.join(QStringLiteral(" \u00b7 "));
    m_labelRecording->setText(text);
    m_labelRecording->setToolTip(text);
    // With no parts and no pin, the text is empty and the line stays hidden, matching
    // hasRecordingLine.
    m_labelRecording->setVisible(!text.isEmpty());
}

void DeviceItemWidget::takeOutOfRows(QWidget* widget)
{
    // The widget may sit in either row, so it is removed from both; it stays a child of the card
    // and keeps its visibility.
    m_hlayout2->removeWidget(widget);
    m_hlayout3->removeWidget(widget);
}

void DeviceItemWidget::adjustLayout(int width)
{
    QWidget* const all[] = {m_labelDeviceCounts, line1, m_labelDeviceBitRate, line2, m_labelDeviceResolution,
                            line3, m_labelEncodeType, line4, m_labelScenceName};

    // Widths below zero would only produce warnings; a label cannot be narrower than nothing.
    // `grown` is what the labels before the last took beyond their column
    // to show their whole text (a long caption in some languages): the
    // last label, which has the whole text as its tooltip, gives it up.
    int grown = 0;
    // `used` is the fixed allowance each branch gives the other columns. The last label gets what
    // remains after that allowance and after any growth of the labels in its row.
    auto rest = [width, &grown](int used) { return qMax(0, width - used - grown); };
    // `inLastRow` is false for labels in the first of two rows: their growth does not take space
    // from the scene label, which sits in the second row.
    auto fit = [&grown](QLabel* label, int column, bool inLastRow) {
        // Measured from the text: a label's own hint is never below the
        // width it was last given.
        const QMargins margins = label->contentsMargins();
        const int text = label->fontMetrics().horizontalAdvance(label->text()) + margins.left() + margins.right()
            + 2 * label->margin();
        const int needed = qMax(column, text);
        label->setFixedWidth(needed);
        if (inLastRow)
            grown += needed - column;
    };

    // For example, at width 500 the narrow branch with the 200-pixel encode column runs. If the
    // encode label needs 230 pixels, `grown` becomes 30 and the scene label gets 500 - 346 - 30 =
    // 124.
    if (width < kOneRowWidth) {
        // Counts, line1, bitrate and line2 move to the first row. The other five keep their order
        // in the second row, where setupUi or the wide branch put them.
        for (QWidget* w : {all[0], all[1], all[2], all[3]}) {
            takeOutOfRows(w);
            m_hlayout2->addWidget(w);
        }
        line1->setVisible(true);
        // line2 would trail the first row's last label, so it is hidden here.
        line2->setVisible(false);
        fit(m_labelDeviceCounts, 120, false);
        fit(m_labelDeviceBitRate, 200, false);
        fit(m_labelDeviceResolution, 120, true);
        if (width >= 460) {
            fit(m_labelEncodeType, 200, true);
            m_labelScenceName->setFixedWidth(rest(346));
        } else {
            fit(m_labelEncodeType, 120, true);
            m_labelScenceName->setFixedWidth(rest(266));
        }
    } else {
        // All nine are taken out before any is re-added, so they come back in array order
        // whichever row each was in before.
        for (QWidget* w : all)
            takeOutOfRows(w);
        for (QWidget* w : all)
            m_hlayout3->addWidget(w);
        line1->setVisible(true);
        // line2 now sits between the bitrate and resolution labels, so it is shown again.
        line2->setVisible(true);
        fit(m_labelDeviceCounts, 120, true);
        fit(m_labelDeviceResolution, 120, true);
        // Above 740 pixels, the bitrate and encode columns widen to 200 and the scene label's
        // allowance rises to 426.
        if (width > 740) {
            fit(m_labelDeviceBitRate, 200, true);
            fit(m_labelEncodeType, 200, true);
            m_labelScenceName->setFixedWidth(rest(426));
        } else {
            fit(m_labelDeviceBitRate, 120, true);
            fit(m_labelEncodeType, 120, true);
            m_labelScenceName->setFixedWidth(rest(266));
        }
    }
}

void DeviceItemWidget::resizeEvent(QResizeEvent* event)
{
    // Every width change re-runs the row split and column widths before the base handler runs.
    adjustLayout(event->size().width());
    QWidget::resizeEvent(event);
}

void DeviceItemWidget::OnDeleteButtonClicked()
{
    setFocus(Qt::ActiveWindowFocusReason);
    // The key is widened to long long for the signal. The card does not delete itself: whoever
    // receives the signal does that.
    emit signalDeleteClicked(static_cast<long long>(m_iKey), m_iChannelGroupNumber);
}

} // namespace NM_Velomar
