// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/Quote.h"
#include "zodiz/BaseDialog.h"

class QLabel;
class QPushButton;
class QTableWidget;

// The user's own price list (Prices.csv in the user's data folder) in a
// table: item, model (a disk's size in TB) and unit price, one row each.
// Rows can be added and removed, and the table filled from a CSV file or
// written to one. Save checks every row and writes the list at once; a row
// that is no price, or a list that could not be written, keeps the dialog
// open and says why. Run it through zodiz::DialogRunner.
class PriceListDialog : public zodiz::BaseDialog
{
    Q_OBJECT
public:
    enum Column { ItemColumn, ModelColumn, PriceColumn, ColumnCount };

    // Shows the list kept in `path`, the user's list when empty.
    explicit PriceListDialog(const QString& path = QString(), QWidget* parent = nullptr);

    QString path() const { return m_path; }
    QTableWidget* table() const { return m_table; }
    // The rows as they are, in place of what the table holds.
    void setPrices(const engine::PriceList& prices);
    // The prices the rows make (rows left empty are no price); false, with
    // `why` naming the row, when a row is no price; `row` and `column` are
    // then the cell at fault.
    bool prices(engine::PriceList& prices, QString* why = nullptr, int* row = nullptr, int* column = nullptr) const;
    // The message shown under the table (empty when none), and whether it
    // tells of a fault.
    QString message() const;
    bool messageIsError() const;
    // True once Save wrote the list.
    bool saved() const { return m_saved; }
    // Where importing and exporting a CSV file start: the folder the
    // window keeps for the files it writes (see Report::startFolder).
    void setStartFolder(const QString& folder) { m_startFolder = folder; }

public slots:
    void addRow();
    void removeSelectedRows();
    // Replaces the rows with a CSV file's, once it reads without a fault.
    void importCsv();
    void exportCsv();
    // Writes the rows to the list's file; false (and the dialog stays) on
    // a fault.
    bool save();

private:
    void appendRow(const engine::PriceEntry& entry);
    void showMessage(const QString& text, bool error);
    // The rows' prices; false, with the fault shown and its cell chosen,
    // when a row is no price.
    bool checkedPrices(engine::PriceList& prices);

    QString m_path;
    QTableWidget* m_table = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_export = nullptr;
    QLabel* m_message = nullptr;
    bool m_saved = false;
    QString m_startFolder;
};
