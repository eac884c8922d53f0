#include "results/BandWidthPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString countTemplate(const char* colour, int tabs)
{
    const QString t = QString(tabs, QLatin1Char('\t')) + QLatin1Char(' ');
    return QStringLiteral("<html><head/><body>") + t + QStringLiteral("<p align=\"center\">") + t
        + QStringLiteral("<span style=\" font-family:'Arial'; font-size:30px; font-weight:600; color:")
        + QLatin1String(colour) + QStringLiteral(";\">") + t + QStringLiteral("%1") + t + QStringLiteral("</span>") + t
        + QStringLiteral("<br></br>") + t
        + QStringLiteral("<span style=\" font-family:'Arial'; font-size:14px; color:#959595;\">") + t
        + QStringLiteral("%2") + t + QStringLiteral("</span></p>") + t + QStringLiteral("</body></html>");
}

QString fill(const QString& pattern, const QString& value, const QString& caption)
{
    return pattern.arg(value, 0, QLatin1Char(' ')).arg(caption, 0, QLatin1Char(' '));
}

QLabel* makeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

QString BandWidthPage::channelTemplate()
{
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
    const QString t = QStringLiteral("\t\t\t\t\t   ");
    return QStringLiteral("<html><head/><body>") + t + QStringLiteral("<p align=\"center\">") + t
        + QStringLiteral("<span style=\" font-family:'Arial'; font-size:72px; font-weight:600; color:#0098f8;\">%1</span>")
        + t + QStringLiteral("<br/>") + t
        + QStringLiteral("<span style=\" font-family:'Arial'; color:#dedede;\">----</span>") + t
        + QStringLiteral("<br/><br/>") + t
        + QStringLiteral("<span style=\" font-family:'Arial'; font-size:14px; color:#959595;\">%2</span>") + t
        + QStringLiteral("</p>") + t + QStringLiteral("</body></html>");
}

BandWidthPage::BandWidthPage(QWidget* parent)
    : QWidget(parent)
{
    setupUi();
    IPCLabel->hide();
    DVRLabel->hide();
    picLabel->hide();
    setChannelCount(QStringLiteral("0"));
    setBandWidthCount(QStringLiteral("0"), QStringLiteral("MB"));
}

void BandWidthPage::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BandWidthPage"));
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    channelLabel = makeLabel(this, "channelLabel");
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

    picLabel = makeLabel(this, "picLabel");
    picLabel->setMinimumHeight(189);
    verticalLayout->addWidget(picLabel);
    verticalLayout->addStretch(1);
}

void BandWidthPage::setChannelCount(QString value)
{
    channelLabel->setText(fill(channelTemplate(), value, tr("Channel Counts")));
}

// Nothing in the program calls these two; they fill their (hidden) labels
// the way the channel count is filled, so a caller gets what it expects.
void BandWidthPage::setIPCCount(QString value)
{
    IPCLabel->setText(fill(ipcTemplate(), value, tr("IPC Counts")));
}

void BandWidthPage::setDVRCount(QString value)
{
    DVRLabel->setText(fill(dvrTemplate(), value, tr("DVR Counts")));
}

void BandWidthPage::setBandWidthCount(QString value, QString unit)
{
    bandWidthLabel->setText(fill(bandWidthTemplate(), value, tr("Total Band Width(%1)").arg(unit)));
}

void BandWidthPage::onSetAllCount(QString channelCount, QString IPCCount, QString DVRCount, QString bandWidth,
                                  QString unit)
{
    setChannelCount(channelCount);
    setIPCCount(IPCCount);
    setDVRCount(DVRCount);
    setBandWidthCount(bandWidth, unit);
}
