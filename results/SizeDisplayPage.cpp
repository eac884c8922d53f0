// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/SizeDisplayPage.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

// The template is returned untranslated and only marked with QT_TR_NOOP, so translators find it
// while displaySize runs it through tr() each time, in whatever language is active then. %1 is the
// figure in 48pt and %2 the unit in 20pt, centred on one line.
const char* SizeDisplayPage::valueTemplateSource()
{
    return QT_TR_NOOP("<html><head/><body><p align=\"center\"><span style=\" font-size:48pt; color:#467dd3;\">%1</span>"
                      "<span style=\" font-size:16pt; color:#467dd3;\"/><span style=\" font-size:20pt; "
                      "color:#467dd3;\">%2</span></p></body></html>");
}

SizeDisplayPage::SizeDisplayPage(QWidget* parent)
    : QWidget(parent)
{
    setupUi();
    // Until a first figure arrives the tile reads 0 MB rather than staying blank.
    displaySize(QStringLiteral("0"), QStringLiteral("MB"));
}

void SizeDisplayPage::setupUi()
{
    // A name already given by whoever created the page is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SizeDisplayPage"));
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(0, 10, 0, 0);

    m_labelDisplaySizeTitle = new QLabel(tr("Calculate the required disk capacity :"), this);
    m_labelDisplaySizeTitle->setObjectName(QStringLiteral("m_labelDisplaySizeTitle"));
    verticalLayout->addWidget(m_labelDisplaySizeTitle);

    m_WidgetSizeBack = new QWidget(this);
    m_WidgetSizeBack->setObjectName(QStringLiteral("m_WidgetSizeBack"));
    // The tile keeps a fixed 320 by 320 size, and WA_StyledBackground lets a style sheet paint the
    // background of this plain QWidget.
    m_WidgetSizeBack->setFixedSize(320, 320);
    m_WidgetSizeBack->setAttribute(Qt::WA_StyledBackground, true);
    auto* backLayout = new QGridLayout(m_WidgetSizeBack);
    backLayout->setObjectName(QStringLiteral("gridLayout"));
    backLayout->setContentsMargins(0, 0, 0, 0);
    m_labelDisplaySize = new QLabel(m_WidgetSizeBack);
    m_labelDisplaySize->setObjectName(QStringLiteral("m_labelDisplaySize"));
    m_labelDisplaySize->setTextFormat(Qt::RichText);
    m_labelDisplaySize->setAlignment(Qt::AlignCenter);
    backLayout->addWidget(m_labelDisplaySize, 0, 0);
    verticalLayout->addWidget(m_WidgetSizeBack, 0, Qt::AlignHCenter);
    // The stretch takes the spare height, so the title and the tile stay at the top.
    verticalLayout->addStretch(1);
}

void SizeDisplayPage::changeEvent(QEvent* event)
{
    // The figure itself is given again in the new language's form.
    if (event->type() == QEvent::LanguageChange)
        m_labelDisplaySizeTitle->setText(tr("Calculate the required disk capacity :"));
    QWidget::changeEvent(event);
}

void SizeDisplayPage::displaySize(QString size, QString unit)
{
    // Field width 0 with a space fill pads nothing. The first arg() fills %1 with the size and the
    // second fills %2 with the unit, so ("80", "GB") shows 80 in large type followed by GB.
    m_labelDisplaySize->setText(tr(valueTemplateSource()).arg(size, 0, QLatin1Char(' ')).arg(unit, 0, QLatin1Char(' ')));
}
