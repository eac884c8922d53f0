// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "zodiz/TipDialog.h"

class QPushButton;

namespace zodiz {

// A question with three answers: the message of a TipDialog, its Confirm
// and Cancel, and a third button between them for the other way forward
// ("Don't Save" beside "Save"). Confirm accepts (1), the third button ends
// the dialog with Alternative (2); Cancel and the close button reject (0).
class ChoiceDialog : public NM_Velomar::TipDialog
{
    Q_OBJECT
public:
    enum Answer { Alternative = 2 };

    explicit ChoiceDialog(QWidget* parent = nullptr);

    void setAlternativeButtonText(const QString& text);
    QPushButton* alternativeButton() const;

private:
    QPushButton* m_btnAlternative = nullptr;
};

} // namespace zodiz
