// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/TipDialog.h"

#include "zodiz/Widget.h"

#include <QLabel>
#include <QVBoxLayout>

namespace NM_Velomar {

TipDialog::TipDialog(QWidget* parent)
    : zodiz::BaseDialog(parent)
{
    auto* form = new zodiz::Widget();
    form->setObjectName(QStringLiteral("TipDialog"));
    // This is the form's starting size. With 16-pixel side margins, a message wraps at about 291
    // pixels.
    form->resize(323, 150);
    auto* layout = new QVBoxLayout(form);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(16, 8, 16, 8);
    // The equal stretches above and below the label centre the message vertically in the form.
    layout->addStretch(1);
    m_labelTip = new QLabel(form);
    m_labelTip->setObjectName(QStringLiteral("m_labelTip"));
    m_labelTip->setAlignment(Qt::AlignCenter);
    // Word wrap lets a long message take more lines instead of widening the dialog.
    m_labelTip->setWordWrap(true);
    layout->addWidget(m_labelTip);
    layout->addStretch(1);
    addContentWidget(form);

    setEnableDefaultConnections(true, true, true, true, true);
}

void TipDialog::setTipText(const QString& text)
{
    m_labelTip->setText(text);
}

QString TipDialog::tipText() const
{
    // This is the label's current text, which is empty until setTipText is called.
    return m_labelTip->text();
}

} // namespace NM_Velomar
