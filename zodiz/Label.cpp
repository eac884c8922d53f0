// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/Label.h"

namespace zodiz {

Label::Label(QWidget* parent)
    : QLabel(parent)
{
}

Label::Label(const QString& text, QWidget* parent)
    : QLabel(parent)
    , m_strText(text)
{
    // Punctuation is still empty here, so the shown text equals strText.
    setText(m_strText);
}

QString Label::strText() const
{
    return m_strText;
}

void Label::setStrText(const QString& text)
{
    m_strText = text;
    // Both setters rebuild the text from the two parts, so setting one keeps the other: strText
    // "Name" with punctuation ":" shows "Name:".
    setText(m_strText + m_strPunctuation);
}

QString Label::strPunctuation() const
{
    return m_strPunctuation;
}

void Label::setStrPunctuation(const QString& punctuation)
{
    m_strPunctuation = punctuation;
    setText(m_strText + m_strPunctuation);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    // Emitted on a press of any button, before QLabel handles it; a double click also delivers its
    // first press here.
    emit SignalMouseClicked();
    QLabel::mousePressEvent(event);
}

void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit SignalDoubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

void Label::enterEvent(QEnterEvent* event)
{
    emit SignalMouseEnter();
    // Each signal is emitted before the base handler runs.
    QLabel::enterEvent(event);
}

void Label::leaveEvent(QEvent* event)
{
    emit SignalMouseLeave();
    QLabel::leaveEvent(event);
}

} // namespace zodiz
