// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/Switch.h"
#include "zodiz/Restyle.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOption>

namespace zodiz {

Switch::Switch(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_btnON = new QPushButton(QStringLiteral("ON"), this);
    m_btnON->setObjectName(QStringLiteral("m_btnON"));
    m_btnON->setCheckable(true);
    m_btnOFF = new QPushButton(QStringLiteral("OFF"), this);
    m_btnOFF->setObjectName(QStringLiteral("m_btnOFF"));
    m_btnOFF->setCheckable(true);
    for (QPushButton* button : {m_btnON, m_btnOFF}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(button);
        connect(button, &QPushButton::toggled, this, &Switch::onBtnsToggled);
    }

    // The buttons stay out of the Tab chain: the switch is the one stop.
    setFocusPolicy(Qt::StrongFocus);
    applyState(false);
    m_bInitialised = true;
}

QString Switch::checked() const
{
    return m_bOn ? QStringLiteral("ON") : QStringLiteral("OFF");
}

void Switch::setChecked(const QString& state)
{
    const bool on = state.toUpper() == QLatin1String("ON");
    const bool changed = on != m_bOn;
    m_bOn = on;
    // The buttons are put back even without a change: clicking the checked
    // button has just unchecked it.
    applyState(on);
    if (!changed)
        return;
    emit checkedChanged(checked());
    emit signalSwitch(on);
    if (on)
        emit signalON();
    else
        emit signalOFF();
}

bool Switch::isOn() const
{
    return m_bOn;
}

void Switch::setOnText(const QString& text)
{
    m_btnON->setText(text);
    if (m_bOn)
        setAccessibleDescription(text);
}

void Switch::setOffText(const QString& text)
{
    m_btnOFF->setText(text);
    if (!m_bOn)
        setAccessibleDescription(text);
}

QPushButton* Switch::onButton() const
{
    return m_btnON;
}

QPushButton* Switch::offButton() const
{
    return m_btnOFF;
}

void Switch::setSwitch(bool on)
{
    setChecked(on ? QStringLiteral("ON") : QStringLiteral("OFF"));
}

void Switch::switchOn()
{
    setSwitch(true);
}

void Switch::switchOff()
{
    setSwitch(false);
}

void Switch::onBtnsToggled(bool /*check*/)
{
    if (sender() == m_btnON)
        switchOn();
    else if (sender() == m_btnOFF)
        switchOff();
}

void Switch::applyState(bool on)
{
    const QSignalBlocker blockOn(m_btnON);
    const QSignalBlocker blockOff(m_btnOFF);
    m_btnON->setChecked(on);
    m_btnOFF->setChecked(!on);
    setAccessibleDescription((on ? m_btnON : m_btnOFF)->text());
    // `checked` is read by the style sheets' [checked="ON"] selectors, which
    // are only re-evaluated on a polish: needed when the value changed, and
    // only by a widget polished already (the others read it when they are).
    // The buttons' own :checked is read as they paint.
    const bool restyle = m_styledOn != int(on);
    m_styledOn = int(on);
    if (!restyle)
        return;
    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_btnON),
                            static_cast<QWidget*>(m_btnOFF)}) {
        if (widget->testAttribute(Qt::WA_WState_Polished))
            zodiz::repolish(widget);
    }
}

void Switch::resizeEvent(QResizeEvent* event)
{
    const int h = event->size().height();
    m_btnON->setFixedHeight(h);
    m_btnOFF->setFixedHeight(h);
    QWidget::resizeEvent(event);
}

void Switch::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        setSwitch(!m_bOn);
        break;
    // The ON side is drawn on the left.
    case Qt::Key_Left:
    case Qt::Key_Up:
        setSwitch(true);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        setSwitch(false);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void Switch::focusInEvent(QFocusEvent* event)
{
    showFocus(true);
    QWidget::focusInEvent(event);
}

void Switch::focusOutEvent(QFocusEvent* event)
{
    showFocus(false);
    QWidget::focusOutEvent(event);
}

void Switch::showFocus(bool focused)
{
    setProperty("keyFocus", focused);
    for (QWidget* widget : {static_cast<QWidget*>(m_btnON), static_cast<QWidget*>(m_btnOFF)})
        zodiz::repolish(widget);
}

void Switch::paintEvent(QPaintEvent* event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

} // namespace zodiz
