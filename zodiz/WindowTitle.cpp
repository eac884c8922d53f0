// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/WindowTitle.h"

#include "zodiz/CWidgetSizeFactory.h"
#include "zodiz/IndependentWindow.h"
#include "zodiz/Restyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

namespace zodiz {

using KestraGUIToolkit::CWidgetSizeFactory;

WindowTitle::WindowTitle(QWidget* parent)
    : CFancyTitle(parent)
{
    setObjectName(QStringLiteral("WindowTitle"));
    // Double clicks are handled here so the maximise button's name follows.
    SetOpenDoubleClickEnable(false);

    // Left margin 8 and right margin 4 with 2 pixels between items; there is no top or bottom
    // margin, so the children fill the bar's height.
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(8, 0, 4, 0);
    layout->setSpacing(2);

    m_btnIcon = zodiz::makeTitleButton(this, "m_btnIcon");
    layout->addWidget(m_btnIcon);
    m_labelTitle = new QLabel(this);
    m_labelTitle->setObjectName(QStringLiteral("m_labelTitle"));
    // The expanding label takes all free width, which pushes the four control buttons against the
    // right edge.
    m_labelTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_labelTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(m_labelTitle);

    m_btnSystemMenu = zodiz::makeTitleButton(this, "m_btnSystemMenu");
    m_btnMinimize = zodiz::makeTitleButton(this, "m_btnMinimize");
    m_btnMaximize = zodiz::makeTitleButton(this, "m_btnMaximize");
    m_btnClose = zodiz::makeTitleButton(this, "m_btnClose");
    // The order of insertion sets the order on screen, left to right: menu, minimise, maximise,
    // close.
    for (QPushButton* button : {m_btnSystemMenu, m_btnMinimize, m_btnMaximize, m_btnClose})
        layout->addWidget(button);

    // This must run after every button exists, because retranslateUi dereferences each of them.
    retranslateUi();

    connect(m_btnMinimize, &QPushButton::clicked, this, &WindowTitle::minimizeWindow);
    connect(m_btnMaximize, &QPushButton::clicked, this, &WindowTitle::maxOrRestoreWindow);
    connect(m_btnClose, &QPushButton::clicked, this, &WindowTitle::closeWindow);
    connect(m_btnSystemMenu, &QPushButton::clicked, this, &WindowTitle::displaySyetemMenu);
}

void WindowTitle::retranslateUi()
{
    m_btnSystemMenu->setToolTip(tr("Menu"));
    m_btnMinimize->setToolTip(tr("Minimize"));
    m_btnClose->setToolTip(tr("Close"));
    // The buttons show only artwork: a screen reader reads these names.
    m_btnIcon->setAccessibleName(tr("Velomar"));
    m_btnSystemMenu->setAccessibleName(tr("Menu"));
    m_btnSystemMenu->setAccessibleDescription(tr("Plans, undo, language, the manual and the about card (F10)"));
    m_btnMinimize->setAccessibleName(tr("Minimize"));
    m_btnClose->setAccessibleName(tr("Close"));
    // The maximise button's text depends on the window state, so it comes from showMaximizeText
    // rather than a fixed string.
    showMaximizeText();
}

void WindowTitle::showMaximizeText()
{
    // What the button does next, which its object name (and so its
    // artwork) says.
    const bool restores = m_btnMaximize->objectName() == QLatin1String("m_btnResore");
    m_btnMaximize->setToolTip(restores ? tr("Restore") : tr("Maximize"));
    m_btnMaximize->setAccessibleName(restores ? tr("Restore") : tr("Maximize"));
}

void WindowTitle::changeEvent(QEvent* event)
{
    // The texts are set again on a language switch; the base class still receives every event
    // afterwards.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    KestraGUIToolkit::CFancyTitle::changeEvent(event);
}

void WindowTitle::setTitle(const QString& text)
{
    m_labelTitle->setText(text);
}

QString WindowTitle::title() const
{
    return m_labelTitle->text();
}

void WindowTitle::setTitleIcon(const QIcon& icon)
{
    m_btnIcon->setIcon(icon);
}

QLabel* WindowTitle::titleLabel() const
{
    return m_labelTitle;
}

QPushButton* WindowTitle::iconButton() const
{
    return m_btnIcon;
}

QPushButton* WindowTitle::minimizeButton() const
{
    return m_btnMinimize;
}

QPushButton* WindowTitle::maximizeButton() const
{
    return m_btnMaximize;
}

QPushButton* WindowTitle::closeButton() const
{
    return m_btnClose;
}

QPushButton* WindowTitle::systemMenuButton() const
{
    return m_btnSystemMenu;
}

void WindowTitle::minimizeWindow()
{
    // When no top-level window is found, nothing happens.
    if (QWidget* top = KestraGUIToolkit::GetIndependentWindow(this))
        top->showMinimized();
}

void WindowTitle::maxOrRestoreWindow()
{
    QWidget* top = KestraGUIToolkit::GetIndependentWindow(this);
    if (!top)
        return;
    // The current state comes from the window, not from the button's name; the name is then set to
    // describe the next action. For example, a maximised window is restored and the button is
    // renamed "m_btnMaximize", so its tooltip reads "Maximize".
    if (CWidgetSizeFactory::IsMaximized(top)) {
        CWidgetSizeFactory::ShowNormal(top);
        m_btnMaximize->setObjectName(QStringLiteral("m_btnMaximize"));
    } else {
        CWidgetSizeFactory::ShowMaximized(top);
        m_btnMaximize->setObjectName(QStringLiteral("m_btnResore"));
    }
    // This runs after the rename, because it reads the new object name.
    showMaximizeText();
    // The style sheet picks the button's image by object name.
    zodiz::repolish(m_btnMaximize);
}

void WindowTitle::closeWindow()
{
    if (QWidget* top = KestraGUIToolkit::GetIndependentWindow(this))
        top->close();
    // The signal is emitted even when no top-level window was found to close.
    emit signalCloseApp();
}

void WindowTitle::displaySyetemMenu()
{
    emit signalSystemMenu();
}

void WindowTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only a left double click toggles the size; the size-change signal follows the toggle, so
    // receivers see the new state.
    if (event->button() == Qt::LeftButton) {
        maxOrRestoreWindow();
        emit SignalWndSizeStatusChanged();
    }
    // The base handler still runs; its own double-click toggle was switched off in the
    // constructor, so the window toggles only once.
    CFancyTitle::mouseDoubleClickEvent(event);
}

} // namespace zodiz
