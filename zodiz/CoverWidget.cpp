// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/CoverWidget.h"

#include <QHBoxLayout>

namespace zodiz {

CoverWidget::CoverWidget(QWidget* parent)
    : Widget(parent)
{
    // The outer widget paints nothing of its own; only the inner cover's style-sheet colour shows.
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    // No margins or spacing, so the inner cover fills the whole sheet.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_cover = new Widget(this);
    m_cover->setObjectName(QStringLiteral("m_cover"));
    layout->addWidget(m_cover);
}

QWidget* CoverWidget::cover() const
{
    return m_cover;
}

} // namespace zodiz
