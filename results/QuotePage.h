// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/Figures.h"
#include "engine/Plan.h"
#include "zodiz/BuiltOnShow.h"

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

// The plan's quote: its currency, the bill of materials the engine worked
// out (recorders, disks, switches and the user's own lines, each with its
// quantity, unit price and total) and the grand total. The user adds,
// changes and removes lines of their own, brings their price list into the
// plan, edits that list and exports the bill as CSV.
//
// It computes nothing: showPlan() gives it the plan's quote and the
// engine's bill of materials. Every change is announced as the whole new
// quote with the name of the step (quoteEdited), for the plan document to
// take; the figures follow once the document shows the plan again.
class QuotePage : public zodiz::BuiltOnShow
{
    Q_OBJECT
    // The "no price" mark's colour, from the skin.
    Q_PROPERTY(QColor noPriceColor READ noPriceColor WRITE setNoPriceColor)
public:
    enum Column { ItemColumn, QuantityColumn, UnitPriceColumn, TotalColumn, ColumnCount };
    // The table's rows carry the user line they show (-1 for the others).
    static constexpr int UserLineRole = Qt::UserRole + 1;

    explicit QuotePage(QWidget* parent = nullptr);
    ~QuotePage() override;
    void ensureUi() override;

    // Shows the plan's quote and `figures`' bill of materials. Announces no
    // edit.
    void showPlan(const engine::Plan& plan, const engine::PlanFigures& figures);

    QColor noPriceColor() const { return m_noPriceColor; }
    void setNoPriceColor(const QColor& color);

    const engine::Quote& quote() const { return m_quote; }
    const engine::BillOfMaterials& billOfMaterials() const { return m_bom; }
    // The line under the table: a refused entry or what an action did
    // (empty when there is none), and whether it tells of a fault.
    QString message() const;
    bool messageIsError() const;
    // Where the bill of materials and the price list's files are offered
    // first: the folder the window keeps (see Report::startFolder).
    void setStartFolder(const QString& folder) { m_startFolder = folder; }

public slots:
    // Each asks what it needs through zodiz::DialogRunner.
    void addLine();
    // The user line at `index` of the plan's quote.
    void editLine(int index);
    void removeLine(int index);
    // The user line of the row chosen in the table, if it shows one.
    void editChosenLine();
    void removeChosenLine();
    // Brings the user's price list into the plan's prices (one step); the
    // plan's currency is fixed to the one it was quoted in.
    void useMyPriceList();
    void editPriceList();
    void exportBillOfMaterials();

signals:
    // The user changed the quote to `quote`; `text` names the step
    // ("Add Quote Line"), `mergeKey` is -1: each is a step of its own.
    void quoteEdited(const engine::Quote& quote, int mergeKey, const QString& text);
    // A dialog of the page opens (true) or closes (false), for the window
    // to cover itself meanwhile.
    void coverWindow(bool covered);
    // A file was written into `folder`: the next one starts there.
    void folderChosen(const QString& folder);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();
    void showQuote();
    void showBill();
    void onCurrencyEdited();
    int chosenLine() const;
    void showChoice();
    void showMessage(const QString& text, bool error);
    // A message to acknowledge, in the program's message dialog.
    void tell(const QString& title, const QString& lead, const QString& detail);

    QVBoxLayout* m_layout = nullptr;
    QLabel* m_labelTitle = nullptr;
    QLabel* m_labelCurrency = nullptr;
    QLineEdit* m_editCurrency = nullptr;
    QLabel* m_labelCurrencyHint = nullptr;
    QTableWidget* m_tableBom = nullptr;
    QLabel* m_labelEmpty = nullptr;
    QLabel* m_labelTotal = nullptr;
    QLabel* m_labelUnpriced = nullptr;
    QLabel* m_labelMessage = nullptr;
    QPushButton* m_btnAddLine = nullptr;
    QPushButton* m_btnEditLine = nullptr;
    QPushButton* m_btnRemoveLine = nullptr;
    QPushButton* m_btnUsePrices = nullptr;
    QPushButton* m_btnPriceList = nullptr;
    QPushButton* m_btnExport = nullptr;

    engine::Quote m_quote;
    engine::BillOfMaterials m_bom;
    engine::PlanDetails m_details;
    // The currency last shown, to tell the plan's change from the user's
    // typing.
    QString m_shownCurrency;
    QColor m_noPriceColor{0xc6, 0x28, 0x28};
    QString m_startFolder;
};
