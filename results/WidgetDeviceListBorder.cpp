// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/WidgetDeviceListBorder.h"

#include "zodiz/SpanLabel.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

WidgetDeviceListBorder::WidgetDeviceListBorder(QWidget* parent)
    : QWidget(parent)
{
    setupUi();
}

void WidgetDeviceListBorder::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WidgetDeviceListBorder"));
    setAttribute(Qt::WA_StyledBackground, true);
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    m_labelNullPic = new QLabel(this);
    m_labelNullPic->setObjectName(QStringLiteral("m_labelNullPic"));
    m_labelNullPic->setFixedSize(90, 90);
    gridLayout->addWidget(m_labelNullPic, 1, 1, Qt::AlignHCenter);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    // Drawn as one line of spans: the same pixels as a rich-text QLabel
    // without reading its HTML into a document (see zodiz::SpanLabel). It
    // holds no links, so the mouse has nothing to do in it.
    m_labeNullTip = new zodiz::SpanLabel(this);
    m_labeNullTip->setObjectName(QStringLiteral("m_labeNullTip"));
    m_labeNullTip->setTextFormat(Qt::RichText);
    m_labeNullTip->setTextInteractionFlags(Qt::NoTextInteraction);
    m_labeNullTip->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(m_labeNullTip, 2, 0, 1, 3);
    gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 1);
    retranslateUi();
}

void WidgetDeviceListBorder::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void WidgetDeviceListBorder::retranslateUi()
{
    m_labeNullTip->setText(
        tr("<html><head/><body><p><span style=\" font-size:18pt; color:#D9DaDb;\">NO DEVICE, </span><span style=\" "
           "font-size:18pt; font-weight:600; color:#D9dadb;\">Please Add Device!</span></p></body></html>"));
}
