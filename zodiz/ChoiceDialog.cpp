// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/ChoiceDialog.h"

#include <QBoxLayout>
#include <QPushButton>

namespace zodiz {

ChoiceDialog::ChoiceDialog(QWidget* parent)
    : NM_Velomar::TipDialog(parent)
{
    m_btnAlternative = new QPushButton(bottomBar());
    m_btnAlternative->setObjectName(QStringLiteral("btnAlternative"));
    m_btnAlternative->setMinimumSize(80, 28);
    // Between the two answers the bar already has, so the way forward and
    // the way back stay at the ends.
    if (auto* buttons = qobject_cast<QBoxLayout*>(bottomBar()->layout())) {
        const int at = buttons->indexOf(cancelButton());
        buttons->insertWidget(at < 0 ? buttons->count() : at, m_btnAlternative);
    }
    setTabOrder(confirmButton(), m_btnAlternative);
    setTabOrder(m_btnAlternative, cancelButton());
    connect(m_btnAlternative, &QPushButton::clicked, this, [this]() { done(Alternative); });
}

void ChoiceDialog::setAlternativeButtonText(const QString& text)
{
    m_btnAlternative->setText(text);
}

QPushButton* ChoiceDialog::alternativeButton() const
{
    return m_btnAlternative;
}

} // namespace zodiz
