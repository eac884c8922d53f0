// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "zodiz/BaseDialog.h"

class QLabel;

namespace NM_Velomar {

// Confirmation dialog: one centred message with Confirm and Cancel.
// Confirm accepts (result 1); Cancel and the close button reject.
class TipDialog : public zodiz::BaseDialog
{
    Q_OBJECT
public:
    explicit TipDialog(QWidget* parent = nullptr);
    void setTipText(const QString& text);
    QString tipText() const;

private:
    QLabel* m_labelTip = nullptr;
};

} // namespace NM_Velomar
