// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/CComboBox.h"

#include <QStyle>
#include <QStyleOptionComboBox>

#include <cmath>

namespace KestraGUIToolkit {

CComboBox::CComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void CComboBox::setWidthFromLayout(bool fromLayout)
{
    if (fromLayout == m_widthFromLayout)
        return;
    m_widthFromLayout = fromLayout;
    updateGeometry();
}

QSize CComboBox::heightOnlyHint() const
{
    // QComboBox's own hint without the entries' widths: the text line, an
    // entry's icon when one has it, then what the style adds around them.
    int height = qMax(int(std::ceil(QFontMetricsF(fontMetrics()).height())), 14) + 2;
    for (int i = 0; i < count(); ++i) {
        if (!itemIcon(i).isNull()) {
            height = qMax(height, iconSize().height() + 2);
            break;
        }
    }
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(0, height), this);
}

QSize CComboBox::sizeHint() const
{
    return m_widthFromLayout ? heightOnlyHint() : QComboBox::sizeHint();
}

QSize CComboBox::minimumSizeHint() const
{
    return m_widthFromLayout ? heightOnlyHint() : QComboBox::minimumSizeHint();
}

} // namespace KestraGUIToolkit
