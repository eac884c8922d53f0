// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/QuoteLineDialog.h"

#include "results/QuoteText.h"
#include "zodiz/Accessible.h"
#include "zodiz/Widget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Fills the form from `line`. A negative unit price means the price comes from the plan's prices,
// so "From the plan's prices" starts checked and the unit price field starts empty.
QuoteLineDialog::QuoteLineDialog(const engine::QuoteLine& line, bool adding, QWidget* parent)
    : zodiz::BaseDialog(parent)
{
    setObjectName(QStringLiteral("QuoteLineDialog"));
    setTitle(adding ? tr("Add Quote Line") : tr("Edit Quote Line"));

    auto* form = new zodiz::Widget();
    form->setObjectName(QStringLiteral("QuoteLineForm"));
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(16, 12, 16, 6);
    layout->setSpacing(10);

    auto* fields = new QFormLayout;
    fields->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fields->setHorizontalSpacing(10);
    fields->setVerticalSpacing(8);

    m_description = new QLineEdit(line.description, form);
    m_description->setObjectName(QStringLiteral("quoteLineDescription"));
    m_description->setMaxLength(engine::kPriceModelMaxLength);
    m_description->setPlaceholderText(tr("Licences, cabling, labour…"));
    m_description->setMinimumHeight(28);
    fields->addRow(tr("Description:"), m_description);

    auto* quantityRow = new QHBoxLayout;
    quantityRow->setSpacing(10);
    // The quantity is shown in the editable form QuoteText gives, which line() reads back through
    // QuoteText::parseAmount.
    m_quantity = new QLineEdit(QuoteText::editable(line.quantity), form);
    m_quantity->setObjectName(QStringLiteral("quoteLineQuantity"));
    m_quantity->setMinimumHeight(28);
    m_quantity->setFixedWidth(110);
    m_quantity->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    quantityRow->addWidget(m_quantity);
    m_perChannel = new QCheckBox(tr("per camera channel"), form);
    m_perChannel->setObjectName(QStringLiteral("quoteLinePerChannel"));
    m_perChannel->setChecked(line.perChannel);
    //~ kind help
    m_perChannel->setToolTip(tr("The quantity is multiplied by the plan's camera channels."));
    quantityRow->addWidget(m_perChannel);
    quantityRow->addStretch(1);
    fields->addRow(tr("Quantity:"), quantityRow);
    // The caption is the row's, not the field's: named here.
    if (auto* caption = qobject_cast<QLabel*>(fields->labelForField(quantityRow)))
        zodiz::nameAfterCaption(m_quantity, caption);

    m_fromList = new QRadioButton(tr("From the plan's prices"), form);
    m_fromList->setObjectName(QStringLiteral("quoteLineFromList"));
    //~ kind help
    m_fromList->setToolTip(tr("The price of an item “other” of the same name, once the plan has one."));
    m_ownPrice = new QRadioButton(tr("Unit price:"), form);
    m_ownPrice->setObjectName(QStringLiteral("quoteLineOwnPrice"));
    // The group ties the two radio buttons into one exclusive choice, even though they sit in
    // different layouts.
    auto* choice = new QButtonGroup(form);
    choice->addButton(m_fromList);
    choice->addButton(m_ownPrice);
    m_unitPrice = new QLineEdit(line.unitPrice >= 0 ? QuoteText::editableMoney(line.unitPrice) : QString(), form);
    m_unitPrice->setObjectName(QStringLiteral("quoteLineUnitPrice"));
    m_unitPrice->setMinimumHeight(28);
    m_unitPrice->setFixedWidth(110);
    m_unitPrice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* priceRow = new QHBoxLayout;
    priceRow->setSpacing(10);
    priceRow->addWidget(m_ownPrice);
    priceRow->addWidget(m_unitPrice);
    priceRow->addStretch(1);
    auto* priceChoice = new QVBoxLayout;
    priceChoice->setSpacing(6);
    priceChoice->addWidget(m_fromList);
    priceChoice->addLayout(priceRow);
    fields->addRow(tr("Price:"), priceChoice);
    (line.unitPrice >= 0 ? m_ownPrice : m_fromList)->setChecked(true);
    layout->addLayout(fields);

    m_message = new QLabel(form);
    m_message->setObjectName(QStringLiteral("quoteLineMessage"));
    m_message->setWordWrap(true);
    // Stays hidden until onConfirm refuses the fields; message() returns text only while this
    // label would be shown.
    m_message->hide();
    layout->addWidget(m_message);
    layout->addStretch(1);
    addContentWidget(form);

    setConfirmButtonText(tr("OK"));
    setEnableDefaultConnections(false, false, true, false, true);
    connect(this, &zodiz::BaseDialog::signalConfirmButtonClicked, this, &QuoteLineDialog::onConfirm);
    // The toggle was set above, before this connection existed, so the call below sets the field's
    // first enabled state by hand.
    connect(m_ownPrice, &QRadioButton::toggled, this, &QuoteLineDialog::showPriceChoice);
    showPriceChoice();
    setDialogFixedSize(460, 300);
    // Focus is given before the dialog is shown; showPriceChoice checks isVisible so its first
    // call does not take focus away from here.
    m_description->setFocus();
}

void QuoteLineDialog::showPriceChoice()
{
    // A disabled field keeps its text, so switching back to an own price brings the typed price
    // back; line() ignores it while the plan's price is chosen.
    m_unitPrice->setEnabled(m_ownPrice->isChecked());
    if (m_ownPrice->isChecked() && isVisible())
        m_unitPrice->setFocus();
}

// Builds into a local line, so `line` is left untouched whenever the fields are refused.
bool QuoteLineDialog::line(engine::QuoteLine& line, QString* why) const
{
    const auto refuse = [why](const QString& message) {
        if (why)
            *why = message;
        return false;
    };
    engine::QuoteLine made;
    made.description = m_description->text().trimmed();
    if (made.description.isEmpty())
        return refuse(tr("Give the line a description."));
    // Trimming removes only the ends, so an inner tab or line break is still found here and
    // refused.
    for (const QChar c : std::as_const(made.description)) {
        if (c.category() == QChar::Other_Control)
            return refuse(tr("The description holds a control character."));
    }
    QString wrong;
    // `wrong` receives parseAmount's reason, which is shown as "Quantity: <reason>."; values above
    // engine::kMaxQuoteQuantity are refused there.
    if (!QuoteText::parseAmount(m_quantity->text(), engine::kMaxQuoteQuantity, made.quantity, &wrong))
        return refuse(tr("Quantity: %1.").arg(wrong));
    made.perChannel = m_perChannel->isChecked();
    if (m_ownPrice->isChecked()) {
        if (!QuoteText::parseAmount(m_unitPrice->text(), engine::kMaxUnitPrice, made.unitPrice, &wrong))
            return refuse(tr("Unit price: %1.").arg(wrong));
    } else {
        // -1 marks a line priced from the plan's prices by its description.
        made.unitPrice = -1.0;
    }
    line = made;
    return true;
}

QString QuoteLineDialog::message() const
{
    // isVisibleTo(this) works whether or not the dialog itself is on screen.
    return m_message->isVisibleTo(this) ? m_message->text() : QString();
}

void QuoteLineDialog::onConfirm()
{
    // The line made here is dropped; callers read it again through line() once the dialog is
    // accepted.
    engine::QuoteLine made;
    QString why;
    if (line(made, &why)) {
        accept();
        return;
    }
    // A refusal keeps the dialog open and replaces whatever the previous refusal said.
    m_message->setText(why);
    m_message->show();
}
