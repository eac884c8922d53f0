// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/PriceListDialog.h"

#include "engine/Csv.h"
#include "report/Report.h"
#include "results/QuoteText.h"
#include "zodiz/Widget.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The order here is the order of each row's item drop-down. appendRow turns an entry's position in
// this array into the combo index.
const engine::BomItem kItems[] = {engine::BomItem::Recorder, engine::BomItem::Disk, engine::BomItem::Switch,
                                  engine::BomItem::Other};

// Other breaks out of the switch to the shared return below, so it is shown as "Other".
QString itemText(engine::BomItem item)
{
    switch (item) {
    case engine::BomItem::Recorder:
        return PriceListDialog::tr("Recorder");
    case engine::BomItem::Disk:
        return PriceListDialog::tr("Disk (TB)");
    case engine::BomItem::Switch:
        return PriceListDialog::tr("Switch");
    case engine::BomItem::Other:
        break;
    }
    return PriceListDialog::tr("Other");
}

// A cell that never got an item gives an empty string. Trimming makes a cell holding only spaces
// count as blank in prices().
QString cellText(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text().trimmed() : QString();
}

} // namespace

// An empty path falls back to the user's own price list file, which is also where save writes.
PriceListDialog::PriceListDialog(const QString& path, QWidget* parent)
    : zodiz::BaseDialog(parent)
    , m_path(path.isEmpty() ? engine::userPriceListFile() : path)
{
    setObjectName(QStringLiteral("PriceListDialog"));
    setTitle(tr("Price List"));

    auto* form = new zodiz::Widget();
    form->setObjectName(QStringLiteral("PriceListForm"));
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(16, 12, 16, 6);
    layout->setSpacing(8);

    //~ kind help
    auto* intro = new QLabel(tr("Your prices, kept for every plan. A plan takes them with “Use My Price List”; "
                                "a disk is priced by its size in TB."),
                             form);
    intro->setObjectName(QStringLiteral("priceListIntro"));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    m_table = new QTableWidget(0, ColumnCount, form);
    m_table->setObjectName(QStringLiteral("priceListTable"));
    m_table->setAccessibleName(tr("Your prices"));
    m_table->setHorizontalHeaderLabels({tr("Item"), tr("Model"), tr("Unit price")});
    m_table->horizontalHeaderItem(ItemColumn)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_table->horizontalHeaderItem(ModelColumn)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_table->horizontalHeaderItem(PriceColumn)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(30);
    m_table->horizontalHeader()->setSectionResizeMode(ItemColumn, QHeaderView::Fixed);
    m_table->horizontalHeader()->setSectionResizeMode(ModelColumn, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(PriceColumn, QHeaderView::Fixed);
    m_table->setColumnWidth(ItemColumn, 130);
    m_table->setColumnWidth(PriceColumn, 120);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setShowGrid(false);
    m_table->setAlternatingRowColors(true);
    layout->addWidget(m_table, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    // autoDefault is off so that pressing Enter, for example while editing a cell, doesn't click
    // Add Row or any other of these buttons.
    const auto button = [form, buttons](const char* name, const QString& text) {
        auto* b = new QPushButton(text, form);
        b->setObjectName(QLatin1String(name));
        b->setMinimumHeight(28);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    m_add = button("priceListAdd", tr("Add Row"));
    m_remove = button("priceListRemove", tr("Remove Row"));
    buttons->addStretch(1);
    m_import = button("priceListImport", tr("Import CSV…"));
    m_export = button("priceListExport", tr("Export CSV…"));
    //~ kind help
    m_import->setToolTip(tr("Replaces the rows with a CSV file's (columns item, model, unit_price); Save keeps "
                            "them."));
    //~ kind help
    m_export->setToolTip(tr("Writes the rows to a CSV file."));
    layout->addLayout(buttons);

    m_message = new QLabel(form);
    m_message->setObjectName(QStringLiteral("priceListMessage"));
    m_message->setWordWrap(true);
    // The message can be selected so an error's text, such as a file path, can be copied.
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message->hide();
    layout->addWidget(m_message);
    addContentWidget(form);

    setConfirmButtonText(tr("Save"));
    setEnableDefaultConnections(false, false, true, false, true);
    // Confirm runs save, which calls accept only after the file is written. On a failure the
    // dialog stays open showing why.
    connect(this, &zodiz::BaseDialog::signalConfirmButtonClicked, this, &PriceListDialog::save);
    connect(m_add, &QPushButton::clicked, this, &PriceListDialog::addRow);
    connect(m_remove, &QPushButton::clicked, this, &PriceListDialog::removeSelectedRows);
    connect(m_import, &QPushButton::clicked, this, &PriceListDialog::importCsv);
    connect(m_export, &QPushButton::clicked, this, &PriceListDialog::exportCsv);
    // Remove Row is enabled only while at least one whole row is selected.
    connect(m_table, &QTableWidget::itemSelectionChanged, this,
            [this] { m_remove->setEnabled(!m_table->selectionModel()->selectedRows().isEmpty()); });
    m_remove->setEnabled(false);
    setDialogFixedSize(600, 480);

    // A missing file leaves the table empty. An unreadable one also leaves it empty and shows why,
    // so Save then overwrites that file with the table.
    if (QFileInfo::exists(m_path)) {
        const engine::PriceListReadResult read = engine::readPriceListFile(m_path);
        if (read.error.isError())
            showMessage(tr("Your price list could not be read; saving replaces it.\n%1")
                            .arg(QDir::toNativeSeparators(read.error.toString())),
                        true);
        else
            setPrices(read.prices);
    }
}

// Each row gets its own item combo as a cell widget, with the bomItemName spelling as item data;
// prices() reads it back from there. An entry with an empty model, as addRow makes, starts with a
// blank price cell instead of a formatted zero.
void PriceListDialog::appendRow(const engine::PriceEntry& entry)
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    auto* item = new QComboBox(m_table);
    item->setObjectName(QStringLiteral("priceListItem"));
    for (const engine::BomItem kind : kItems)
        item->addItem(itemText(kind), engine::bomItemName(kind));
    item->setCurrentIndex(int(std::find(std::begin(kItems), std::end(kItems), entry.item) - std::begin(kItems)));
    m_table->setCellWidget(row, ItemColumn, item);
    m_table->setItem(row, ModelColumn, new QTableWidgetItem(entry.model));
    auto* price = new QTableWidgetItem(entry.model.isEmpty() ? QString() : QuoteText::editableMoney(entry.unitPrice));
    price->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_table->setItem(row, PriceColumn, price);
}

void PriceListDialog::setPrices(const engine::PriceList& prices)
{
    // Setting the row count to 0 drops every row and its cell widgets before the entries are
    // appended in their list order.
    m_table->setRowCount(0);
    for (const engine::PriceEntry& entry : prices.entries)
        appendRow(entry);
}

// The first row of an empty table starts as Recorder. Otherwise the item comes from the name in
// the combo of the row above. The new row is at last + 1, and its model cell is opened for typing
// at once.
void PriceListDialog::addRow()
{
    engine::PriceEntry entry;
    // A new row takes the item of the row above: lists come in runs.
    const int last = m_table->rowCount() - 1;
    entry.item = engine::BomItem::Recorder;
    if (last >= 0) {
        if (auto* above = qobject_cast<QComboBox*>(m_table->cellWidget(last, ItemColumn)))
            engine::bomItemFromName(above->currentData().toString(), entry.item);
    }
    appendRow(entry);
    m_table->setCurrentCell(last + 1, ModelColumn);
    m_table->editItem(m_table->item(last + 1, ModelColumn));
}

void PriceListDialog::removeSelectedRows()
{
    QList<int> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        rows << index.row();
    // Rows are removed from the highest index down, so each removal leaves the indices still to
    // remove unchanged. For selected rows 1 and 3, row 3 goes first and row 1 is still row 1.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (const int row : std::as_const(rows))
        m_table->removeRow(row);
}

// Rows with both model and price blank are skipped. Each other row is refused at its first error,
// with the row and the column to point at. refuse captures row by reference, so it reports the row
// the loop stopped on. The caller's list is assigned only when every row passed and is left as it
// was otherwise.
bool PriceListDialog::prices(engine::PriceList& prices, QString* why, int* badRow, int* badColumn) const
{
    int row = 0;
    const auto refuse = [&](const QString& message, int column = ModelColumn) {
        if (why)
            *why = message;
        if (badRow)
            *badRow = row;
        if (badColumn)
            *badColumn = column;
        return false;
    };
    engine::PriceList made;
    QVector<int> rowOf; // the table row of each price made
    for (; row < m_table->rowCount(); ++row) {
        const QString model = cellText(m_table, row, ModelColumn);
        const QString typed = cellText(m_table, row, PriceColumn);
        if (model.isEmpty() && typed.isEmpty())
            continue;
        const auto* item = qobject_cast<QComboBox*>(m_table->cellWidget(row, ItemColumn));
        const QString itemName = item ? item->currentData().toString() : QString();
        double price = 0.0;
        QString wrong;
        // parseAmount checks the typed price against kMaxUnitPrice before the row is built. Its
        // error goes to the price column.
        if (!QuoteText::parseAmount(typed, engine::kMaxUnitPrice, price, &wrong))
            return refuse(tr("Row %1, unit price: %2.").arg(row + 1).arg(wrong), PriceColumn);
        // The same rules as a price list file: one row read as the file
        // would be.
        const QByteArray csv = "item,model,unit_price\n"
            + (itemName + QLatin1Char(',') + engine::csv::textCell(model) + QLatin1Char(',')
               + QString::number(price, 'f', 2) + QLatin1Char('\n'))
                  .toUtf8();
        // A one-row file must come back as exactly one entry. A read error in the item column
        // points at the item cell; any other error points at the model cell.
        const engine::PriceListReadResult read = engine::readPriceList(csv, QString());
        if (read.error.isError() || read.prices.entries.size() != 1)
            return refuse(tr("Row %1: %2.").arg(row + 1).arg(read.error.message),
                          read.error.column == QLatin1String("item") ? int(ItemColumn) : int(ModelColumn));
        const engine::PriceEntry& entry = read.prices.entries.first();
        // twin points into made.entries, so its distance from the array start indexes rowOf. For
        // example, if rows 0 and 2 match and row 1 is blank, rowOf is {0} and row 2 is refused as
        // "Row 3: … in row 1 already".
        if (const engine::PriceEntry* twin = made.find(entry.item, entry.model))
            return refuse(tr("Row %1: “%2” has a price in row %3 already.")
                              .arg(row + 1)
                              .arg(entry.model)
                              .arg(rowOf.at(int(twin - made.entries.constData())) + 1));
        made.entries.append(entry);
        rowOf.append(row);
    }
    prices = made;
    return true;
}

QString PriceListDialog::message() const
{
    // isVisibleTo(this) checks the label's own visibility within the dialog. The last message is
    // reported even before the dialog is shown, and an empty string is returned once it has been
    // hidden.
    return m_message->isVisibleTo(this) ? m_message->text() : QString();
}

bool PriceListDialog::messageIsError() const
{
    return m_message->property("error").toBool();
}

void PriceListDialog::showMessage(const QString& text, bool error)
{
    m_message->setText(text);
    // Qt doesn't restyle a widget when a dynamic property changes. Unpolishing and polishing
    // reapply any style sheet rule keyed on the error property.
    m_message->setProperty("error", error);
    m_message->style()->unpolish(m_message);
    m_message->style()->polish(m_message);
    m_message->setVisible(!text.isEmpty());
}

// On failure the bad cell is made current and the table takes focus, so the user lands on what to
// correct.
bool PriceListDialog::checkedPrices(engine::PriceList& list)
{
    QString why;
    int row = -1;
    int column = -1;
    if (prices(list, &why, &row, &column))
        return true;
    showMessage(why, true);
    m_table->setCurrentCell(row, column);
    m_table->setFocus();
    return false;
}

void PriceListDialog::importCsv()
{
    const QString path = QuoteText::askCsvToOpen(this, tr("Import Price List"), Report::startFolder(m_startFolder));
    if (path.isEmpty())
        return;
    // A failed read leaves the table untouched. A good one replaces every row, but nothing reaches
    // the user's file until Save.
    const engine::PriceListReadResult read = engine::readPriceListFile(path);
    if (read.error.isError()) {
        showMessage(tr("The price list was not imported; the table is as it was.\n%1")
                        .arg(QDir::toNativeSeparators(read.error.toString())),
                    true);
        return;
    }
    setPrices(read.prices);
    showMessage(tr("%n price(s) imported from %1. Save keeps them.", nullptr, int(read.prices.entries.size()))
                    .arg(QFileInfo(path).fileName()),
                false);
}

void PriceListDialog::exportCsv()
{
    engine::PriceList list;
    // The rows are checked before asking for a path, so a table that fails the checks is never
    // exported.
    if (!checkedPrices(list))
        return;
    const QString path = QuoteText::askCsvToSave(this, tr("Export Price List"),
                                                 QDir(Report::startFolder(m_startFolder)).filePath(QStringLiteral("Prices.csv")));
    if (path.isEmpty())
        return;
    QString error;
    if (!engine::savePriceListFile(path, list, &error)) {
        showMessage(tr("The price list was not exported.\n%1").arg(error), true);
        return;
    }
    showMessage(tr("Exported to %1.").arg(QDir::toNativeSeparators(path)), false);
}

// The folder is made before writing because the user's data folder may not exist yet. m_saved is
// set only once the file is written, and before accept closes the dialog.
bool PriceListDialog::save()
{
    engine::PriceList list;
    if (!checkedPrices(list))
        return false;
    // The user's data folder is made on the first save.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QString error;
    if (!engine::savePriceListFile(m_path, list, &error)) {
        showMessage(tr("The price list was not saved.\n%1").arg(error), true);
        return false;
    }
    m_saved = true;
    accept();
    return true;
}
