// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/BaseTitle.h"
#include "zodiz/Restyle.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace zodiz {

// The row is built left to right: app button, the expanding title label, the custom-button layout,
// then the option, minimise, maximise and close buttons. Buttons added later with addCustomButton
// therefore always sit between the title and the option button.
BaseTitle::BaseTitle(QWidget* parent)
    : CFancyTitle(parent)
{
    setObjectName(QStringLiteral("BaseTitle"));
    // A dialog title toggles nothing on a double click; maximising is the
    // max button's job, and most dialogs have a fixed size.
    SetOpenDoubleClickEnable(false);

    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(8, 0, 4, 0);
    layout->setSpacing(2);

    m_btnApp = zodiz::makeTitleButton(this, "btnApp");
    layout->addWidget(m_btnApp);

    m_labelTitle = new QLabel(this);
    m_labelTitle->setObjectName(QStringLiteral("m_labelTitle"));
    // The expanding horizontal policy gives the label all spare width, which pushes the buttons
    // after it to the right edge.
    m_labelTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_labelTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(m_labelTitle);

    // The layout is made without a parent; addLayout below makes the outer layout own it, so it is
    // destroyed with the title bar.
    m_hlayoutCustomButtons = new QHBoxLayout();
    m_hlayoutCustomButtons->setObjectName(QStringLiteral("m_hlayoutCustomButtons"));
    m_hlayoutCustomButtons->setContentsMargins(0, 0, 0, 0);
    m_hlayoutCustomButtons->setSpacing(2);
    layout->addLayout(m_hlayoutCustomButtons);

    m_btnOption = zodiz::makeTitleButton(this, "btnOption");
    m_btnMin = zodiz::makeTitleButton(this, "btnMin");
    m_btnMax = zodiz::makeTitleButton(this, "btnMax");
    m_btnClose = zodiz::makeTitleButton(this, "btnClose");
    // The list's order is the on-screen order, right of the custom buttons.
    for (QPushButton* button : {m_btnOption, m_btnMin, m_btnMax, m_btnClose})
        layout->addWidget(button);

    m_btnOption->setToolTip(tr("Options"));
    m_btnMin->setToolTip(tr("Minimize"));
    m_btnMax->setToolTip(tr("Maximize"));
    m_btnClose->setToolTip(tr("Close"));
    // The buttons show only artwork: a screen reader reads these names.
    m_btnApp->setAccessibleName(tr("Velomar"));
    m_btnOption->setAccessibleName(tr("Options"));
    m_btnMin->setAccessibleName(tr("Minimize"));
    m_btnMax->setAccessibleName(tr("Maximize"));
    m_btnClose->setAccessibleName(tr("Close"));

    // Each clicked signal is forwarded to a title-bar signal that takes no arguments, so the
    // checked flag is dropped.
    connect(m_btnApp, &QPushButton::clicked, this, &BaseTitle::signalAppButtonClicked);
    connect(m_btnOption, &QPushButton::clicked, this, &BaseTitle::signalOptionButtonClicked);
    connect(m_btnMin, &QPushButton::clicked, this, &BaseTitle::signalMinButtonClicked);
    connect(m_btnMax, &QPushButton::clicked, this, &BaseTitle::signalMaxButtonClicked);
    connect(m_btnClose, &QPushButton::clicked, this, &BaseTitle::signalCloseButtonClicked);
}

// The loop empties the custom-button layout, deleting only its QLayoutItem wrappers, until takeAt
// returns null. The buttons were reparented to the title bar by addWidget, so they go with it.
BaseTitle::~BaseTitle()
{
    while (QLayoutItem* item = m_hlayoutCustomButtons->takeAt(0))
        delete item;
}

QString BaseTitle::title() const
{
    // The text is read back from the label, so text set through titleLabel() is what this returns.
    return m_labelTitle->text();
}

QLabel* BaseTitle::titleLabel() const
{
    return m_labelTitle;
}

QPushButton* BaseTitle::optionButton() const
{
    return m_btnOption;
}

QPushButton* BaseTitle::minButton() const
{
    return m_btnMin;
}

QPushButton* BaseTitle::maxButton() const
{
    return m_btnMax;
}

QPushButton* BaseTitle::closeButton() const
{
    return m_btnClose;
}

QHBoxLayout* BaseTitle::customButtonLayout() const
{
    return m_hlayoutCustomButtons;
}

// Showing also re-enables the button, even if a caller disabled it elsewhere.
static void showAndEnable(QPushButton* button, bool show)
{
    button->setVisible(show);
    button->setEnabled(show);
}

void BaseTitle::setAppButtonShow(bool show)
{
    showAndEnable(m_btnApp, show);
}

void BaseTitle::setOptionButtonShow(bool show)
{
    showAndEnable(m_btnOption, show);
}

void BaseTitle::setMinButtonShow(bool show)
{
    showAndEnable(m_btnMin, show);
}

void BaseTitle::setMaxButtonShow(bool show)
{
    showAndEnable(m_btnMax, show);
}

void BaseTitle::setCloseButtonShow(bool show)
{
    showAndEnable(m_btnClose, show);
}

void BaseTitle::addCustomButton(QAbstractButton* button)
{
    // A null button is ignored. addWidget reparents a real one to the title bar.
    if (button)
        m_hlayoutCustomButtons->addWidget(button);
}

void BaseTitle::setTitle(const QString& text)
{
    m_labelTitle->setText(text);
}

void BaseTitle::setTitleIcon(const QIcon& icon)
{
    // The title icon is shown on the app button; the label carries text only.
    m_btnApp->setIcon(icon);
}

} // namespace zodiz
