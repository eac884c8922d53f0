// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QComboBox>

namespace KestraGUIToolkit {

class CComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CComboBox(QWidget* parent = nullptr);

    // For a combo box whose width its layout decides (it fills the column it
    // stands in): the size hints then leave the width to the layout instead
    // of measuring every entry's text, which Qt does for each hint asked
    // for. The height is worked out exactly as Qt does.
    void setWidthFromLayout(bool fromLayout);
    bool widthFromLayout() const { return m_widthFromLayout; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QSize heightOnlyHint() const;

    bool m_widthFromLayout = false;
};

} // namespace KestraGUIToolkit
