// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/BandWidthPage.h"

#include "report/FigureText.h"
#include "zodiz/Accessible.h"
#include "zodiz/LineEditInterger.h"
#include "zodiz/Restyle.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QString countTemplate(const char* colour, int tabs)
{
    // With tabs = 6 the separator is six tab characters followed by one space, and it is placed
    // between every tag of the template.
    const QString t = QString(tabs, QLatin1Char('\t')) + QLatin1Char(' ');
    // The result holds two markers: %1 becomes the large, bold, coloured value and %2 becomes the
    // smaller grey caption below it. fill() relies on these two markers.
    return QStringLiteral("<html><head/><body>") + t + QStringLiteral("<p align=\"center\">") + t
        + QStringLiteral("<span style=\" font-family:'Arial'; font-size:30px; font-weight:600; color:")
        + QLatin1String(colour) + QStringLiteral(";\">") + t + QStringLiteral("%1") + t + QStringLiteral("</span>") + t
        + QStringLiteral("<br></br>") + t
        + QStringLiteral("<span style=\" font-family:'Arial'; font-size:14px; color:#959595;\">") + t
        + QStringLiteral("%2") + t + QStringLiteral("</span></p>") + t + QStringLiteral("</body></html>");
}

QString fill(const QString& pattern, const QString& value, const QString& caption)
{
    // The first arg() replaces the lowest-numbered marker (%1) with the value, and the second
    // replaces the one that is left (%2) with the caption. Field width 0 means nothing is padded.
    return pattern.arg(value, 0, QLatin1Char(' ')).arg(caption, 0, QLatin1Char(' '));
}

QLabel* makeLabel(QWidget* parent, const char* name)
{
    // Parented to the page, so the page deletes it.
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Rich text is forced so the HTML templates show as markup rather than as literal tags.
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

QString BandWidthPage::channelTemplate()
{
    // The channel, IPC and DVR templates differ only in value colour and tab count. Channel uses
    // six tabs, the other two use five.
    return countTemplate("#5e6fec", 6);
}

QString BandWidthPage::ipcTemplate()
{
    return countTemplate("#00c8ec", 5);
}

QString BandWidthPage::dvrTemplate()
{
    return countTemplate("#a2e4c4", 5);
}

QString BandWidthPage::bandWidthTemplate()
{
    // Unlike countTemplate, the separator is fixed at five tabs and three spaces. The value is
    // 72px, with a dashed line before the caption. It keeps the same %1/%2 markers, so fill()
    // works with it.
    const QString t = QStringLiteral("\t\t\t\t\t   ");
    return QStringLiteral("<html><head/><body>") + t + QStringLiteral("<p align=\"center\">") + t
        + QStringLiteral("<span style=\" font-family:'Arial'; font-size:72px; font-weight:600; color:#0098f8;\">%1</span>")
        + t + QStringLiteral("<br/>") + t
        + QStringLiteral("<span style=\" font-family:'Arial'; color:#dedede;\">----</span>") + t
        + QStringLiteral("<br/><br/>") + t
        + QStringLiteral("<span style=\" font-family:'Arial'; font-size:14px; color:#959595;\">%2</span>") + t
        + QStringLiteral("</p>") + t + QStringLiteral("</body></html>");
}

namespace {

// What the network fields can hold; inputs set from outside are held to the same.
constexpr int kClientsMinimum = 1;
constexpr int kClientsMaximum = 1000;
constexpr int kHeadroomMinimum = 0;
constexpr int kHeadroomMaximum = 400;

} // namespace

BandWidthPage::BandWidthPage(QWidget* parent)
    : zodiz::BuiltOnShow(parent)
{
    // No labels exist yet, so these two calls only store their texts. The IPC and DVR texts stay
    // empty until their setters are called.
    setObjectName(QStringLiteral("BandWidthPage"));
    setChannelCount(QStringLiteral("0"));
    setBandWidthCount(QStringLiteral("0"), QStringLiteral("MB"));
}

void BandWidthPage::ensureUi()
{
    // verticalLayout is the first thing setupUi creates, so it doubles as the "already built"
    // flag, and any later call returns here.
    if (verticalLayout)
        return;
    setupUi();
    // The IPC, DVR and picture labels are built but kept hidden. Their setters still fill them.
    IPCLabel->hide();
    DVRLabel->hide();
    picLabel->hide();
    // Texts stored while the page was unbuilt are applied now.
    channelLabel->setText(m_channelText);
    IPCLabel->setText(m_ipcText);
    DVRLabel->setText(m_dvrText);
    bandWidthLabel->setText(m_bandWidthText);
    // The spin boxes get their first values before the connections below exist, so these values
    // never reach onNetworkInputChanged.
    showNetworkInputs();
    showNetworkFigures();
    // Each box tags its change with its own Field value. valueChanged fires on every step, and
    // onNetworkInputChanged drops changes that leave the inputs equal.
    connect(m_spinClients, &QSpinBox::valueChanged, this, [this] { onNetworkInputChanged(ClientsField); });
    connect(m_spinHeadroom, &QSpinBox::valueChanged, this, [this] { onNetworkInputChanged(HeadroomField); });
}

void BandWidthPage::setupUi()
{
    // Created with the page as parent, so it becomes the page's layout.
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    channelLabel = makeLabel(this, "channelLabel");
    // Fixed heights: channel 120, IPC/DVR 100, bandwidth 140. The picture label only gets a
    // minimum of 189, and the final stretch takes any remaining height.
    channelLabel->setFixedHeight(120);
    verticalLayout->addWidget(channelLabel);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    IPCLabel = makeLabel(this, "IPCLabel");
    IPCLabel->setFixedHeight(100);
    horizontalLayout->addWidget(IPCLabel);
    DVRLabel = makeLabel(this, "DVRLabel");
    DVRLabel->setFixedHeight(100);
    horizontalLayout->addWidget(DVRLabel);
    verticalLayout->addLayout(horizontalLayout);

    bandWidthLabel = makeLabel(this, "bandWidthLabel");
    bandWidthLabel->setFixedHeight(140);
    verticalLayout->addWidget(bandWidthLabel);

    // The network section sits between the bandwidth label and the picture label in the column.
    setupNetwork();

    picLabel = makeLabel(this, "picLabel");
    picLabel->setMinimumHeight(189);
    verticalLayout->addWidget(picLabel);
    verticalLayout->addStretch(1);
}

void BandWidthPage::setupNetwork()
{
    m_widgetNetwork = new QWidget(this);
    m_widgetNetwork->setObjectName(QStringLiteral("m_widgetNetwork"));
    auto* network = new QVBoxLayout(m_widgetNetwork);
    network->setObjectName(QStringLiteral("verticalLayout_Network"));
    network->setContentsMargins(0, 12, 0, 0);
    network->setSpacing(8);

    m_labelNetworkTitle = new QLabel(m_widgetNetwork);
    m_labelNetworkTitle->setObjectName(QStringLiteral("m_labelNetworkTitle"));
    network->addWidget(m_labelNetworkTitle);

    auto* inputs = new QGridLayout();
    inputs->setObjectName(QStringLiteral("gridLayout_NetworkInputs"));
    inputs->setHorizontalSpacing(10);
    inputs->setVerticalSpacing(6);
    inputs->setColumnStretch(0, 1);
    // The pointers are taken by reference, so each call fills the page's own members. A
    // LineEditInterger is stored in a QSpinBox pointer.
    auto input = [this, inputs](QLabel*& caption, const char* captionName, QSpinBox*& spin, const char* spinName,
                                int minimum, int maximum, int row) {
        caption = new QLabel(m_widgetNetwork);
        caption->setObjectName(QLatin1String(captionName));
        caption->setWordWrap(true);
        spin = new zodiz::LineEditInterger(m_widgetNetwork);
        spin->setObjectName(QLatin1String(spinName));
        // The range stops the user from entering values outside the bounds that showNetwork also
        // clamps to.
        spin->setRange(minimum, maximum);
        spin->setMinimumHeight(28);
        spin->setFixedWidth(118);
        inputs->addWidget(caption, row, 0);
        inputs->addWidget(spin, row, 1);
    };
    // Row 0 is the client count and row 1 the headroom. Column 0 stretches, so the captions take
    // the spare width beside the fixed 118px boxes.
    input(m_labelClients, "m_labelClients", m_spinClients, "m_spinClients", kClientsMinimum, kClientsMaximum, 0);
    input(m_labelHeadroom, "m_labelHeadroom", m_spinHeadroom, "m_spinHeadroom", kHeadroomMinimum, kHeadroomMaximum,
          1);
    network->addLayout(inputs);

    m_widgetNetworkFigures = new QWidget(m_widgetNetwork);
    m_widgetNetworkFigures->setObjectName(QStringLiteral("m_widgetNetworkFigures"));
    // Lets a stylesheet paint the background of this plain QWidget.
    m_widgetNetworkFigures->setAttribute(Qt::WA_StyledBackground, true);
    auto* figures = new QGridLayout(m_widgetNetworkFigures);
    figures->setObjectName(QStringLiteral("gridLayout_NetworkFigures"));
    figures->setContentsMargins(8, 6, 8, 6);
    figures->setVerticalSpacing(4);
    figures->setColumnStretch(0, 1);
    auto figure = [this, figures](QLabel*& caption, const char* captionName, QLabel*& value, const char* valueName,
                                  int row) {
        caption = new QLabel(m_widgetNetworkFigures);
        caption->setObjectName(QLatin1String(captionName));
        caption->setWordWrap(true);
        value = new QLabel(m_widgetNetworkFigures);
        value->setObjectName(QLatin1String(valueName));
        // Values are right-aligned against the captions in the stretched column 0.
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        figures->addWidget(caption, row, 0);
        figures->addWidget(value, row, 1);
    };
    figure(m_labelUplinkCaption, "m_labelUplinkCaption", m_labelUplink, "m_labelUplink", 0);
    figure(m_labelLinkCaption, "m_labelLinkCaption", m_labelLink, "m_labelLink", 1);
    figure(m_labelUtilisationCaption, "m_labelUtilisationCaption", m_labelUtilisation, "m_labelUtilisation", 2);
    network->addWidget(m_widgetNetworkFigures);

    verticalLayout->addWidget(m_widgetNetwork);
    // Every caption set in retranslateNetwork is empty until this call.
    retranslateNetwork();
}

void BandWidthPage::changeEvent(QEvent* event)
{
    // The figures and their captions above are given again in the new
    // language by whoever shows the plan.
    if (event->type() == QEvent::LanguageChange && verticalLayout)
        retranslateNetwork();
    zodiz::BuiltOnShow::changeEvent(event);
}

void BandWidthPage::retranslateNetwork()
{
    m_labelNetworkTitle->setText(tr("Network"));
    m_labelClients->setText(tr("Clients watching live view:"));
    m_labelHeadroom->setText(tr("Uplink headroom:"));
    // These run after the captions have their new text.
    zodiz::nameAfterCaption(m_spinClients, m_labelClients);
    zodiz::nameAfterCaption(m_spinHeadroom, m_labelHeadroom);
    // The suffix is translated too, so the headroom shows as, for example, "20 %".
    m_spinHeadroom->setSuffix(tr(" %"));
    m_labelUplinkCaption->setText(tr("Uplink"));
    m_labelLinkCaption->setText(tr("Link"));
    m_labelUtilisationCaption->setText(tr("Utilisation"));
}

void BandWidthPage::showNetwork(const engine::NetworkInputs& inputs, const engine::NetworkFigures& figures)
{
    // The struct is copied whole first, so fields other than the two clamped below, `configured`
    // included, pass through unchanged.
    m_network = inputs;
    // Values are stored clamped to the ranges the spin boxes accept, so m_network matches what the
    // fields show. For example, clients 0 becomes 1 and headroom 500 becomes 400.
    m_network.clients = qBound(kClientsMinimum, inputs.clients, kClientsMaximum);
    m_network.headroomPercent = qBound(kHeadroomMinimum, inputs.headroomPercent, kHeadroomMaximum);
    m_figures = figures;
    // Before the page is built, the values are only stored, and ensureUi shows them later.
    if (verticalLayout) {
        showNetworkInputs();
        showNetworkFigures();
    }
}

void BandWidthPage::showNetworkInputs()
{
    // Without these blockers, setValue would emit valueChanged and onNetworkInputChanged would
    // report an edit the user never made, marking the network configured.
    const QSignalBlocker clients(m_spinClients);
    const QSignalBlocker headroom(m_spinHeadroom);
    m_spinClients->setValue(m_network.clients);
    m_spinHeadroom->setValue(m_network.headroomPercent);
}

void BandWidthPage::onNetworkInputChanged(int field)
{
    // Starts from the stored inputs so the fields this page does not edit are carried over.
    engine::NetworkInputs network = m_network;
    network.configured = true;
    network.clients = m_spinClients->value();
    network.headroomPercent = m_spinHeadroom->value();
    // Returns early when nothing differs from the stored inputs, so no networkEdited is emitted
    // for a change that leaves them equal.
    if (network == m_network)
        return;
    // Stored before the emit, so a slot reading networkInputs() already sees the new setting.
    m_network = network;
    emit networkEdited(network, field);
}

void BandWidthPage::showNetworkFigures()
{
    m_labelUplink->setText(FigureText::mbps(m_figures.uplinkMbps));
    m_labelLink->setText(FigureText::link(m_figures.link));
    // Beyond 10 Gbit/s there is no single link to be a share of.
    const bool beyond = m_figures.link == engine::LinkClass::Beyond10Gbps;
    // With no single link, an en dash is shown instead of a percentage.
    m_labelUtilisation->setText(beyond ? QStringLiteral("\u2013") : FigureText::percent(m_figures.utilisationPercent));
    // A link near its capacity leaves no room for what the plan missed.
    const bool high = !beyond && m_figures.utilisationPercent > 80.0;
    // The property is only written, and the label restyled, when it flips, so routine figure
    // updates cause no restyle.
    if (m_labelUtilisation->property("high").toBool() != high) {
        m_labelUtilisation->setProperty("high", high);
        zodiz::repolish(m_labelUtilisation);
    }
}

void BandWidthPage::setChannelCount(QString value)
{
    // The caption is inserted at fill time, so a stored text keeps the language that was active
    // when it was set.
    m_channelText = fill(channelTemplate(), value, tr("Channel Counts"));
    if (channelLabel)
        channelLabel->setText(m_channelText);
}

// Nothing in the program calls these two; they fill their (hidden) labels
// the way the channel count is filled, so a caller gets what it expects.
void BandWidthPage::setIPCCount(QString value)
{
    m_ipcText = fill(ipcTemplate(), value, tr("IPC Counts"));
    if (IPCLabel)
        IPCLabel->setText(m_ipcText);
}

void BandWidthPage::setDVRCount(QString value)
{
    m_dvrText = fill(dvrTemplate(), value, tr("DVR Counts"));
    if (DVRLabel)
        DVRLabel->setText(m_dvrText);
}

void BandWidthPage::setBandWidthCount(QString value, QString unit)
{
    // The unit goes into the caption first, e.g. "MB" gives "Total Band Width(MB)", and that
    // caption then fills %2.
    m_bandWidthText = fill(bandWidthTemplate(), value, tr("Total Band Width(%1)").arg(unit));
    if (bandWidthLabel)
        bandWidthLabel->setText(m_bandWidthText);
}

void BandWidthPage::onSetAllCount(QString channelCount, QString IPCCount, QString DVRCount, QString bandWidth,
                                  QString unit)
{
    // Updates all four texts in turn. The IPC and DVR labels are hidden but still receive their
    // texts.
    setChannelCount(channelCount);
    setIPCCount(IPCCount);
    setDVRCount(DVRCount);
    setBandWidthCount(bandWidth, unit);
}
