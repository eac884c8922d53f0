// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/ColorLabel.h"

#include "zodiz/DialogRunner.h"

#include <QColorDialog>

namespace zodiz {

ColorLabel::ColorLabel(QWidget* parent)
    : Label(parent)
{
    setAlignment(Qt::AlignCenter);
    // Starts white, so the chip shows white framed in black until setColor is called.
    setColor(QColor(255, 255, 255));
    connect(this, &Label::SignalMouseClicked, this, &ColorLabel::OnLabelClicked);
}

QColor ColorLabel::color() const
{
    return m_color;
}

void ColorLabel::setColor(const QColor& color)
{
    m_color = color;
    setStyleSheet(styleSheetFor(color));
}

QColorDialog* ColorLabel::colorDialog() const
{
    return m_pColorDialog;
}

QString ColorLabel::styleSheetFor(const QColor& color)
{
    const int r = color.red();
    const int g = color.green();
    const int b = color.blue();
    // Each border channel is 255 minus the fill channel: a fill of rgb(200,30,0) gets a border of
    // rgb(55,225,255).
    return QStringLiteral("background-color:rgb(%1,%2,%3);border-width:1px;border-style: solid;"
                          "border-color: rgb(%4,%5,%6);")
        .arg(r).arg(g).arg(b)
        .arg(255 - r).arg(255 - g).arg(255 - b);
}

void ColorLabel::OnLabelClicked()
{
    // A disabled chip opens no dialog.
    if (!isEnabled())
        return;
    // The dialog is made on the first click as a child of the label and reused on later clicks.
    if (!m_pColorDialog)
        m_pColorDialog = new QColorDialog(this);
    m_pColorDialog->setCurrentColor(m_color);
    // Only an accepted dialog changes the colour; a cancel leaves m_color and the style sheet as
    // they were, and DialogRunner lets a test answer instead.
    if (DialogRunner::exec(m_pColorDialog) == QDialog::Accepted)
        setColor(m_pColorDialog->currentColor());
}

} // namespace zodiz
