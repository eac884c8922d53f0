// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/QuotePage.h"

#include "report/Report.h"
#include "results/PageParts.h"
#include "results/PriceListDialog.h"
#include "results/QuoteLineDialog.h"
#include "results/QuoteText.h"
#include "zodiz/Accessible.h"
#include "zodiz/BaseDialog.h"
#include "zodiz/DialogPlacement.h"
#include "zodiz/DialogRunner.h"
#include "zodiz/FlowLayout.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using pageparts::makeLabel;

// With autoDefault off, a button never becomes the default that Enter presses when the page sits
// inside a dialog.
QPushButton* makeButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumHeight(28);
    button->setAutoDefault(false);
    return button;
}

// Qt style sheets read dynamic properties only when polishing, so a property such as "priced" or
// "error" takes effect only after this re-polish.
void restyle(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

// A long path breaks after its separators rather than widen the message.
QString wrappable(const QString& text)
{
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
    html.replace(QLatin1Char('\\'), QStringLiteral("\\\u200B"));
    return html.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
}

// A file name from the project's name, without the characters file
// systems refuse.
QString safeName(const QString& name)
{
    // Each reserved or control character becomes '_': " A/B: C " gives "A_B_ C". The result is
    // then cut to 80 characters.
    QString safe = name.trimmed();
    for (QChar& c : safe) {
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    return safe.left(80);
}

} // namespace

// No widgets are made here; ensureUi builds them later. Until then m_layout stays null, and the
// methods that touch widgets check it first.
QuotePage::QuotePage(QWidget* parent)
    : zodiz::BuiltOnShow(parent)
{
    setObjectName(QStringLiteral("QuotePage"));
}

QuotePage::~QuotePage()
{
    // Closing a window takes the focus from the currency field, whose
    // editingFinished would otherwise reach this page after it is gone.
    if (m_editCurrency)
        m_editCurrency->disconnect(this);
}

// Builds the page only once. The first fill shows whatever showPlan stored while there were no
// widgets.
void QuotePage::ensureUi()
{
    if (m_layout)
        return;
    setupUi();
    showQuote();
    showBill();

    // The handlers are connected only after the first fill.
    connect(m_editCurrency, &QLineEdit::editingFinished, this, &QuotePage::onCurrencyEdited);
    connect(m_tableBom, &QTableWidget::itemSelectionChanged, this, &QuotePage::showChoice);
    connect(m_tableBom, &QTableWidget::itemDoubleClicked, this, [this] { editChosenLine(); });
    // On a line of the user's own, Enter edits it and Delete removes it.
    auto* edit = new QShortcut(QKeySequence(Qt::Key_Return), m_tableBom, nullptr, nullptr, Qt::WidgetShortcut);
    connect(edit, &QShortcut::activated, this, &QuotePage::editChosenLine);
    auto* remove = new QShortcut(QKeySequence::Delete, m_tableBom, nullptr, nullptr, Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, &QuotePage::removeChosenLine);
    connect(m_btnAddLine, &QPushButton::clicked, this, &QuotePage::addLine);
    connect(m_btnEditLine, &QPushButton::clicked, this, &QuotePage::editChosenLine);
    connect(m_btnRemoveLine, &QPushButton::clicked, this, &QuotePage::removeChosenLine);
    connect(m_btnUsePrices, &QPushButton::clicked, this, &QuotePage::useMyPriceList);
    connect(m_btnPriceList, &QPushButton::clicked, this, &QuotePage::editPriceList);
    connect(m_btnExport, &QPushButton::clicked, this, &QuotePage::exportBillOfMaterials);
}

void QuotePage::setupUi()
{
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("verticalLayout_Quote"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(8);

    m_labelTitle = makeLabel(this, "m_labelQuoteTitle");
    m_layout->addWidget(m_labelTitle);

    auto* currency = new QHBoxLayout;
    currency->setObjectName(QStringLiteral("horizontalLayout_Currency"));
    currency->setSpacing(10);
    m_labelCurrency = makeLabel(this, "m_labelCurrency");
    currency->addWidget(m_labelCurrency);
    m_editCurrency = new QLineEdit(this);
    m_editCurrency->setObjectName(QStringLiteral("m_editCurrency"));
    m_editCurrency->setMaxLength(8);
    m_editCurrency->setFixedWidth(70);
    m_editCurrency->setMinimumHeight(28);
    currency->addWidget(m_editCurrency);
    m_labelCurrencyHint = makeLabel(this, "m_labelCurrencyHint");
    currency->addWidget(m_labelCurrencyHint, 1);
    m_layout->addLayout(currency);

    m_tableBom = new QTableWidget(0, ColumnCount, this);
    m_tableBom->setObjectName(QStringLiteral("m_tableBom"));
    m_tableBom->verticalHeader()->hide();
    m_tableBom->verticalHeader()->setDefaultSectionSize(28);
    QHeaderView* header = m_tableBom->horizontalHeader();
    header->setSectionResizeMode(ItemColumn, QHeaderView::Stretch);
    for (const int column : {int(QuantityColumn), int(UnitPriceColumn), int(TotalColumn)})
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    header->setHighlightSections(false);
    // Cells are never edited in place; a line of the user's own changes only through
    // QuoteLineDialog.
    m_tableBom->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableBom->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at most is selected, so chosenLine finds a single Item cell.
    m_tableBom->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableBom->setShowGrid(false);
    m_tableBom->setAlternatingRowColors(true);
    // The panel is narrow: a long model name wraps rather than be cut.
    m_tableBom->setWordWrap(true);
    // Rows grow to fit wrapped item text, but are never shorter than 28 pixels.
    m_tableBom->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tableBom->verticalHeader()->setMinimumSectionSize(28);
    m_tableBom->setMinimumHeight(150);
    m_layout->addWidget(m_tableBom, 1);

    m_labelEmpty = makeLabel(this, "m_labelBomEmpty");
    m_labelEmpty->setWordWrap(true);
    m_layout->addWidget(m_labelEmpty);

    auto* totals = new QHBoxLayout;
    totals->setObjectName(QStringLiteral("horizontalLayout_BomTotal"));
    totals->setSpacing(10);
    m_labelUnpriced = makeLabel(this, "m_labelBomUnpriced");
    m_labelUnpriced->setWordWrap(true);
    totals->addWidget(m_labelUnpriced, 1);
    m_labelTotal = makeLabel(this, "m_labelBomTotal");
    m_labelTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_labelTotal->setWordWrap(true);
    totals->addWidget(m_labelTotal, 1);
    m_layout->addLayout(totals);

    // The buttons go on to a second line where a language's captions are
    // too long for one.
    auto* lines = new zodiz::FlowLayout(nullptr, 8);
    lines->setObjectName(QStringLiteral("horizontalLayout_QuoteLines"));
    m_btnAddLine = makeButton(this, "m_btnAddQuoteLine");
    m_btnEditLine = makeButton(this, "m_btnEditQuoteLine");
    m_btnRemoveLine = makeButton(this, "m_btnRemoveQuoteLine");
    for (QPushButton* button : {m_btnAddLine, m_btnEditLine, m_btnRemoveLine})
        lines->addWidget(button);
    m_layout->addLayout(lines);

    auto* prices = new zodiz::FlowLayout(nullptr, 8);
    prices->setObjectName(QStringLiteral("horizontalLayout_QuotePrices"));
    m_btnUsePrices = makeButton(this, "m_btnUsePriceList");
    m_btnPriceList = makeButton(this, "m_btnPriceList");
    m_btnExport = makeButton(this, "m_btnExportBom");
    for (QPushButton* button : {m_btnUsePrices, m_btnPriceList, m_btnExport})
        prices->addWidget(button);
    m_layout->addLayout(prices);

    m_labelMessage = makeLabel(this, "m_labelQuoteMessage");
    m_labelMessage->setWordWrap(true);
    m_labelMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_labelMessage->hide();
    m_layout->addWidget(m_labelMessage);
    // Takes the room the table leaves while there is no bill to show.
    m_layout->addStretch(0);

    // Called again on each language change, so every caption is set in retranslateUi rather than
    // here.
    retranslateUi();
}

void QuotePage::retranslateUi()
{
    m_labelTitle->setText(tr("Bill of materials"));
    m_labelCurrency->setText(tr("Currency:"));
    //~ kind help
    m_editCurrency->setToolTip(tr("The quote's currency as an ISO code, such as EUR or USD; empty for the "
                                  "system's."));
    // Setting the labels makes new header items, so their tooltips and alignments must be set
    // after this, each time.
    m_tableBom->setHorizontalHeaderLabels({tr("Item"), tr("Qty"), tr("Price"), tr("Total")});
    m_tableBom->horizontalHeaderItem(QuantityColumn)->setToolTip(tr("Quantity"));
    m_tableBom->horizontalHeaderItem(UnitPriceColumn)->setToolTip(tr("Unit price"));
    m_tableBom->horizontalHeaderItem(ItemColumn)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (const int column : {int(QuantityColumn), int(UnitPriceColumn), int(TotalColumn)})
        m_tableBom->horizontalHeaderItem(column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_labelEmpty->setText(tr("Nothing to quote yet: set up the storage system or add lines of your own."));
    m_btnAddLine->setText(tr("Add Line…"));
    m_btnEditLine->setText(tr("Edit Line…"));
    m_btnRemoveLine->setText(tr("Remove Line"));
    m_btnUsePrices->setText(tr("Use My Price List"));
    //~ kind help
    m_btnUsePrices->setToolTip(tr("Brings your price list's prices into this plan; the plan keeps them."));
    m_btnPriceList->setText(tr("Price List…"));
    //~ kind help
    m_btnPriceList->setToolTip(tr("Your own prices, kept for every plan."));
    m_btnExport->setText(tr("Export BOM…"));
    //~ kind help
    m_btnExport->setToolTip(tr("Writes the bill of materials as a CSV file."));
    // The accessible names follow the captions, so they are renamed whenever the captions change.
    zodiz::nameAfterCaption(m_editCurrency, m_labelCurrency);
    zodiz::nameAfterCaption(m_tableBom, m_labelTitle);
}

void QuotePage::changeEvent(QEvent* event)
{
    // A language change before the page is built is skipped; ensureUi later fills the page in the
    // current language.
    if (event->type() == QEvent::LanguageChange && m_layout) {
        retranslateUi();
        showQuote();
        showBill();
    }
    zodiz::BuiltOnShow::changeEvent(event);
}

// The colour is stored in each "no price" cell, so a new colour means rebuilding the bill; the
// same colour does nothing.
void QuotePage::setNoPriceColor(const QColor& color)
{
    if (color == m_noPriceColor)
        return;
    m_noPriceColor = color;
    if (m_layout)
        showBill();
}

// The plan is stored even before the page is built, so ensureUi can show it later.
void QuotePage::showPlan(const engine::Plan& plan, const engine::PlanFigures& figures)
{
    m_quote = plan.quote;
    m_bom = figures.bom;
    m_details = plan.details;
    if (!m_layout)
        return;
    showQuote();
    showBill();
}

void QuotePage::showQuote()
{
    // Nothing the field emits while it is being updated reaches this page.
    const QSignalBlocker quiet(m_editCurrency);
    // Typing goes on undisturbed by other edits of the plan; a change of
    // the currency itself (undo) is shown.
    if (m_editCurrency->text() != m_quote.currency
        && (!m_editCurrency->hasFocus() || m_quote.currency != m_shownCurrency))
        m_editCurrency->setText(m_quote.currency);
    // Remembers the currency last shown, so the next call can tell a real change from the user's
    // typing.
    m_shownCurrency = m_quote.currency;
    m_editCurrency->setPlaceholderText(engine::systemCurrency());
    m_labelCurrencyHint->setText(m_quote.currency.isEmpty() ? tr("the system's currency") : QString());
    // At engine::kMaxQuoteLines lines of the user's own, Add is disabled and its tooltip gives the
    // limit; addLine checks the same limit.
    const bool room = m_quote.lines.size() < engine::kMaxQuoteLines;
    m_btnAddLine->setEnabled(room);
    //~ kind help
    m_btnAddLine->setToolTip(room ? tr("Licences, cabling, labour or anything else the quote needs.")
                                  : tr("A quote holds at most %1 lines of your own.").arg(engine::kMaxQuoteLines));
}

void QuotePage::showBill()
{
    // The chosen line is taken before the rows are cleared and found again by its quote index
    // rather than its row, since rows can move between rebuilds.
    const int chosen = chosenLine();
    // Keeps itemSelectionChanged quiet during the rebuild; showChoice is called once at the end
    // instead.
    const QSignalBlocker quiet(m_tableBom);
    m_tableBom->clearContents();
    m_tableBom->setRowCount(int(m_bom.lines.size()));
    const Qt::Alignment number = Qt::AlignRight | Qt::AlignVCenter;
    const auto cell = [this](int row, int column, const QString& text, Qt::Alignment alignment) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(alignment);
        m_tableBom->setItem(row, column, item);
        return item;
    };
    int chosenRow = -1;
    for (int row = 0; row < m_bom.lines.size(); ++row) {
        const engine::BomLine& line = m_bom.lines.at(row);
        QTableWidgetItem* item = cell(row, ItemColumn, engine::bomLineDescription(line), Qt::AlignLeft | Qt::AlignVCenter);
        // Holds the row's index into m_quote.lines, or a negative value for a line the plan made;
        // chosenLine reads it back from here.
        item->setData(UserLineRole, line.userLine);
        QString tip = item->text();
        // Only an index inside m_quote.lines gets the extra tooltip and can have its selection
        // restored.
        if (line.userLine >= 0 && line.userLine < m_quote.lines.size()) {
            const engine::QuoteLine& own = m_quote.lines.at(line.userLine);
            if (own.perChannel)
                tip += QLatin1Char('\n') + tr("%1 per camera channel").arg(QuoteText::quantity(own.quantity));
            // An own line left without a price, and with no unit price of its own, is looked up by
            // its description in the plan's prices.
            if (!line.priced && own.unitPrice < 0)
                tip += QLatin1Char('\n') + tr("Priced as an item “other” of the same name in the plan's prices.");
            if (line.userLine == chosen)
                chosenRow = row;
        }
        item->setToolTip(tip);
        cell(row, QuantityColumn, QuoteText::quantity(line.quantity), number);
        if (line.priced) {
            cell(row, UnitPriceColumn, QuoteText::money(line.unitPrice), number);
            cell(row, TotalColumn, QuoteText::money(line.total), number);
        } else {
            // An unpriced line shows "no price" in italics, in m_noPriceColor, with an empty
            // total.
            QTableWidgetItem* none = cell(row, UnitPriceColumn, tr("no price"), number);
            none->setForeground(m_noPriceColor);
            QFont italic = none->font();
            italic.setItalic(true);
            none->setFont(italic);
            // The advice differs: an own line can take its own price, while a line the plan made
            // needs an entry in the price list.
            none->setToolTip(line.userLine >= 0
                                 ? tr("Give the line its own price, or price an item “other” of this name in "
                                      "your price list and use it.")
                                 : tr("Enter its price in your price list (Price List…), then Use My Price "
                                      "List."));
            cell(row, TotalColumn, QString(), number);
        }
    }
    // Without any price the bill is a list of quantities.
    const bool priced = m_bom.anyPriced();
    // The price and total columns are shown only when at least one line has a price.
    m_tableBom->setColumnHidden(UnitPriceColumn, !priced);
    m_tableBom->setColumnHidden(TotalColumn, !priced);
    const bool empty = m_bom.lines.isEmpty();
    m_tableBom->setVisible(!empty);
    m_labelEmpty->setVisible(empty);
    m_btnExport->setEnabled(!empty);
    // Selecting here emits nothing, because the table is still blocked; showChoice below sets the
    // buttons for it.
    if (chosenRow >= 0)
        m_tableBom->selectRow(chosenRow);

    m_labelTotal->setVisible(!empty);
    m_labelUnpriced->setVisible(!empty);
    if (priced)
        m_labelTotal->setText(tr("Total: %1 %2").arg(QuoteText::money(m_bom.total), m_bom.currency));
    else
        m_labelTotal->setText(tr("Quantities only"));
    // The "priced" property drives the style sheet, and restyle makes the new value take effect.
    m_labelTotal->setProperty("priced", priced);
    restyle(m_labelTotal);
    if (!priced)
        m_labelUnpriced->setText(tr("No prices yet: “Use My Price List” brings your prices into the plan."));
    else if (!m_bom.complete())
        m_labelUnpriced->setText(tr("%n line(s) without a price, not in the total", nullptr, m_bom.unpriced));
    else
        m_labelUnpriced->clear();
    // "incomplete" is set only when some lines have prices and others do not; a bill with no
    // prices at all uses the hint above.
    m_labelUnpriced->setProperty("incomplete", priced && !m_bom.complete());
    restyle(m_labelUnpriced);
    showChoice();
}

// Returns the quote index from the selected row's Item cell. It gives -1 before the page is built
// or when nothing is selected, and a negative value for a line the plan made.
int QuotePage::chosenLine() const
{
    if (!m_tableBom)
        return -1;
    const QList<QTableWidgetItem*> items = m_tableBom->selectedItems();
    for (const QTableWidgetItem* item : items) {
        if (item->column() == ItemColumn)
            return item->data(UserLineRole).toInt();
    }
    return -1;
}

void QuotePage::showChoice()
{
    // Edit and Remove are enabled only for a line of the user's own.
    const bool own = chosenLine() >= 0;
    m_btnEditLine->setEnabled(own);
    m_btnRemoveLine->setEnabled(own);
}

// Before the page is built there is no label, and so no message.
QString QuotePage::message() const
{
    return m_labelMessage && m_labelMessage->isVisibleTo(this) ? m_labelMessage->text() : QString();
}

bool QuotePage::messageIsError() const
{
    return m_labelMessage && m_labelMessage->property("error").toBool();
}

// Builds the page first, so a message can be given before the page is ever shown. Empty text hides
// the label.
void QuotePage::showMessage(const QString& text, bool error)
{
    ensureUi();
    m_labelMessage->setText(text);
    m_labelMessage->setProperty("error", error);
    restyle(m_labelMessage);
    m_labelMessage->setVisible(!text.isEmpty());
}

// The lead is escaped and bold, and the detail is made wrappable. coverWindow is raised for as
// long as the modal dialog runs.
void QuotePage::tell(const QString& title, const QString& lead, const QString& detail)
{
    zodiz::BaseDialog dialog;
    QString html = QStringLiteral("<b>%1</b>").arg(lead.toHtmlEscaped());
    if (!detail.isEmpty())
        html += QStringLiteral("<br/><br/>") + wrappable(detail);
    dialog.prepareMessage(QStringLiteral("Hint"), title, html, QSize(460, 250), true);
    zodiz::centreOnWindow(this, &dialog);
    emit coverWindow(true);
    zodiz::DialogRunner::exec(&dialog);
    emit coverWindow(false);
}

// The typed text is trimmed and put in upper case first. " eur " with the currency already "EUR"
// only tidies the field; nothing is emitted.
void QuotePage::onCurrencyEdited()
{
    const QString typed = m_editCurrency->text().trimmed();
    const QString code = typed.toUpper();
    if (code == m_quote.currency) {
        const QSignalBlocker quiet(m_editCurrency);
        m_editCurrency->setText(code);
        return;
    }
    // An empty code is allowed and means the system's currency. An invalid code shows a fault and
    // puts the plan's currency back in the field.
    if (!code.isEmpty() && !engine::validCurrency(code)) {
        showMessage(tr("“%1” is not a currency code; give its three letters, such as EUR or USD, or leave the "
                       "field empty for the system's.")
                        .arg(typed),
                    true);
        const QSignalBlocker quiet(m_editCurrency);
        m_editCurrency->setText(m_quote.currency);
        return;
    }
    showMessage(QString(), false);
    // Sends a changed copy; m_quote itself stays as it was here.
    engine::Quote quote = m_quote;
    quote.currency = code;
    emit quoteEdited(quote, -1, tr("Change Currency"));
}

void QuotePage::addLine()
{
    if (m_quote.lines.size() >= engine::kMaxQuoteLines)
        return;
    QuoteLineDialog dialog(engine::QuoteLine(), true);
    zodiz::centreOnWindow(this, &dialog);
    emit coverWindow(true);
    const int answer = zodiz::DialogRunner::exec(&dialog);
    emit coverWindow(false);
    engine::QuoteLine line;
    // The dialog's line is read again here, because onConfirm keeps none.
    if (answer != QDialog::Accepted || !dialog.line(line))
        return;
    engine::Quote quote = m_quote;
    quote.lines.append(line);
    emit quoteEdited(quote, -1, tr("Add Quote Line"));
}

void QuotePage::editLine(int index)
{
    if (index < 0 || index >= m_quote.lines.size())
        return;
    QuoteLineDialog dialog(m_quote.lines.at(index), false);
    zodiz::centreOnWindow(this, &dialog);
    emit coverWindow(true);
    const int answer = zodiz::DialogRunner::exec(&dialog);
    emit coverWindow(false);
    engine::QuoteLine line;
    // A line left unchanged emits nothing.
    if (answer != QDialog::Accepted || !dialog.line(line) || line == m_quote.lines.at(index))
        return;
    engine::Quote quote = m_quote;
    quote.lines[index] = line;
    emit quoteEdited(quote, -1, tr("Edit Quote Line"));
}

void QuotePage::removeLine(int index)
{
    // Also catches the -1 that editChosenLine and removeChosenLine pass when no line of the user's
    // own is chosen.
    if (index < 0 || index >= m_quote.lines.size())
        return;
    engine::Quote quote = m_quote;
    quote.lines.removeAt(index);
    emit quoteEdited(quote, -1, tr("Remove Quote Line"));
}

void QuotePage::editChosenLine()
{
    editLine(chosenLine());
}

void QuotePage::removeChosenLine()
{
    removeLine(chosenLine());
}

void QuotePage::useMyPriceList()
{
    const engine::PriceListReadResult read = engine::loadUserPriceList();
    // A list that cannot be read leaves the plan's prices untouched and shows the reason as the
    // detail.
    if (read.error.isError()) {
        tell(tr("Use My Price List"), tr("Your price list could not be read; the plan's prices are as they were."),
             read.error.toString());
        return;
    }
    if (read.prices.isEmpty()) {
        tell(tr("Use My Price List"), tr("Your price list is empty."),
             tr("Enter your prices with “Price List…”; they are kept in %1.")
                 .arg(QDir::toNativeSeparators(engine::userPriceListFile())));
        return;
    }
    engine::Quote quote = m_quote;
    // The user's prices are merged into a copy of the plan's prices.
    quote.prices.merge(read.prices);
    // The prices are in the currency of the system they were entered on:
    // the plan keeps that currency, so it reads the same elsewhere.
    if (quote.currency.isEmpty())
        quote.currency = engine::quoteCurrency(m_quote);
    // Merging a list the plan already holds changes nothing, so only a note is shown and no edit
    // is emitted.
    if (quote == m_quote) {
        showMessage(tr("The plan has your prices already."), false);
        return;
    }
    showMessage(QString(), false);
    emit quoteEdited(quote, -1, tr("Update Prices"));
}

void QuotePage::editPriceList()
{
    // Opens the user's own list (the default path). Saving it changes the price list, not the
    // plan.
    PriceListDialog dialog;
    dialog.setStartFolder(m_startFolder);
    zodiz::centreOnWindow(this, &dialog);
    emit coverWindow(true);
    zodiz::DialogRunner::exec(&dialog);
    emit coverWindow(false);
    if (dialog.saved())
        showMessage(tr("Your price list was saved. “Use My Price List” brings it into this plan."), false);
}

void QuotePage::exportBillOfMaterials()
{
    if (m_bom.lines.isEmpty())
        return;
    // With no usable project name, the file is simply called "Bill of materials".
    const QString project = safeName(m_details.project);
    const QString name =
        project.isEmpty() ? tr("Bill of materials") : tr("%1 - bill of materials").arg(project);
    emit coverWindow(true);
    // Lowers the cover on every way out below, whether the user cancels, the save fails or the
    // export succeeds.
    auto uncover = qScopeGuard([this] { emit coverWindow(false); });
    const QString path = QuoteText::askCsvToSave(this, tr("Export Bill of Materials"),
                                                 QDir(Report::startFolder(m_startFolder)).filePath(name + QStringLiteral(".csv")));
    if (path.isEmpty())
        return;
    QString error;
    if (!engine::saveBomCsv(path, m_bom, &error)) {
        tell(tr("Export Bill of Materials"), tr("The bill of materials was not exported."), error);
        return;
    }
    // The folder of the file just written becomes the next start folder, and the window is told of
    // it.
    m_startFolder = QFileInfo(path).absolutePath();
    emit folderChosen(m_startFolder);
    showMessage(tr("Exported to %1.").arg(QDir::toNativeSeparators(path)), false);
}
