// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/Quote.h"
#include "zodiz/BaseDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// One line of the user's own in the quote: what it is, how many (in all,
// or per camera channel of the plan) and its unit price, typed or looked
// up in the plan's prices by its description. Run it through
// zodiz::DialogRunner; OK closes it only once the fields make a line.
class QuoteLineDialog : public zodiz::BaseDialog
{
    Q_OBJECT
public:
    // `adding` names the dialog for a new line, else for a change.
    QuoteLineDialog(const engine::QuoteLine& line, bool adding, QWidget* parent = nullptr);

    // The line the fields make; false, with `why`, when they make none.
    bool line(engine::QuoteLine& line, QString* why = nullptr) const;
    // What the dialog last refused, as it shows it.
    QString message() const;

private:
    void onConfirm();
    void showPriceChoice();

    QLineEdit* m_description = nullptr;
    QLineEdit* m_quantity = nullptr;
    QCheckBox* m_perChannel = nullptr;
    QRadioButton* m_fromList = nullptr;
    QRadioButton* m_ownPrice = nullptr;
    QLineEdit* m_unitPrice = nullptr;
    QLabel* m_message = nullptr;
};
