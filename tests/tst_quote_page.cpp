// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quote page over a plan document, wired as the window wires it: the
// bill of materials as shown, the user's lines, the currency and the user's
// price list as undoable edits of the plan, the price list dialog's checks
// and its writing, and the bill exported as CSV. Dialogs and file dialogs
// are answered through zodiz::DialogRunner.
#include "app/VelomarMainPage.h"
#include "document/PlanDocument.h"
#include "engine/Quote.h"
#include "results/PriceListDialog.h"
#include "results/QuoteLineDialog.h"
#include "results/QuotePage.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/BaseDialog.h"
#include "zodiz/DialogRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QUndoStack>
#include <QtTest>

namespace {

template <typename T>
T* child(QWidget& parent, const char* name)
{
    T* w = parent.findChild<T*>(QString::fromLatin1(name));
    Q_ASSERT(w);
    return w;
}

QString text(QWidget& page, const char* name)
{
    return child<QLabel>(page, name)->text();
}

// The page over a document of its own, connected as the window connects
// them.
class QuoteOverDocument
{
public:
    explicit QuoteOverDocument(QuotePage& page)
        : m_page(page)
    {
        QObject::connect(&page, &QuotePage::quoteEdited, &m_document, &PlanDocument::setQuote);
        QObject::connect(&m_document, &PlanDocument::planChanged, &page, [this] { show(); });
        show();
    }

    PlanDocument& document() { return m_document; }
    const engine::Plan& plan() const { return m_document.plan(); }
    QUndoStack* undo() const { return m_document.undoStack(); }
    void open(const engine::Plan& plan) { m_document.resetPlan(plan); }

private:
    void show() { m_page.showPlan(m_document.plan(), m_document.figures()); }

    QuotePage& m_page;
    PlanDocument m_document{nullptr};
};

// 12 channels of 20,000 kbps kept 30 days on custom recorders of 8 bays
// and one hot spare: 2 recorders, 14 data disks and 2 spares of 8 TB.
engine::Plan storagePlan()
{
    engine::Plan plan;
    for (int i = 0; i < 2; ++i) {
        engine::PlanGroup g;
        g.name = QStringLiteral("Group %1").arg(i + 1);
        g.count = 6;
        g.bitrateKbps = 20000;
        g.usage = engine::Usage::Recording;
        plan.groups << g;
    }
    plan.calculator.archivePeriods = 30;
    plan.calculator.archiveUnit = engine::Period::Day;
    plan.storage.configured = true;
    plan.storage.raid = engine::RaidLevel::None;
    plan.storage.bays = 8;
    plan.storage.hotSpares = 1;
    plan.storage.diskTB = 8;
    plan.storage.recorderMbps = 1000;
    return plan;
}

engine::PriceList prices(const QString& csv)
{
    if (csv.isEmpty())
        return engine::PriceList();
    const engine::PriceListReadResult read = engine::readPriceList(csv.toUtf8(), QStringLiteral("test.csv"));
    if (read.error.isError())
        qWarning("%s", qPrintable(read.error.toString()));
    return read.prices;
}

// The table as a user reads it: "item | quantity | unit price | total" per
// row, the hidden columns left out.
QStringList tableRows(QTableWidget* table)
{
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c) {
            if (!table->isColumnHidden(c))
                cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
        }
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

QString dialogText(QDialog* dialog)
{
    auto* base = qobject_cast<zodiz::BaseDialog*>(dialog);
    if (!base || !base->defaultTextLabel())
        return QString();
    return QTextDocumentFragment::fromHtml(base->defaultTextLabel()->text()).toPlainText().remove(QChar(0x200B));
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Fills the line dialog's fields as a user types them and presses OK;
// returns the dialog's answer (it stays open when the fields make no line).
int fillLine(QDialog* dialog, const QString& description, const QString& quantity, bool perChannel,
             const QString& unitPrice)
{
    dialog->findChild<QLineEdit*>(QStringLiteral("quoteLineDescription"))->setText(description);
    dialog->findChild<QLineEdit*>(QStringLiteral("quoteLineQuantity"))->setText(quantity);
    dialog->findChild<QCheckBox*>(QStringLiteral("quoteLinePerChannel"))->setChecked(perChannel);
    if (unitPrice.isNull()) {
        dialog->findChild<QRadioButton*>(QStringLiteral("quoteLineFromList"))->setChecked(true);
    } else {
        dialog->findChild<QRadioButton*>(QStringLiteral("quoteLineOwnPrice"))->setChecked(true);
        dialog->findChild<QLineEdit*>(QStringLiteral("quoteLineUnitPrice"))->setText(unitPrice);
    }
    dialog->setResult(QDialog::Rejected);
    dialog->findChild<QPushButton*>(QStringLiteral("btnConfirm"))->click();
    return dialog->result();
}

void setRow(PriceListDialog& dialog, int row, const QString& item, const QString& model, const QString& price)
{
    QTableWidget* table = dialog.table();
    auto* combo = qobject_cast<QComboBox*>(table->cellWidget(row, PriceListDialog::ItemColumn));
    QVERIFY(combo);
    const int index = combo->findData(item);
    QVERIFY2(index >= 0, qPrintable(item));
    combo->setCurrentIndex(index);
    table->item(row, PriceListDialog::ModelColumn)->setText(model);
    table->item(row, PriceListDialog::PriceColumn)->setText(price);
}

} // namespace

class TestQuotePage : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_home;
    QLocale m_locale;

    QString userList() const { return m_home.filePath(QStringLiteral("Velomar/Prices.csv")); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // The user's data folder, where the price list is kept (the export
        // remembers its folder in the test's own configuration folder).
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path()));
        KestraGUIToolkit::SetTargetPath(m_home.path());
        QCOMPARE(engine::userPriceListFile(), userList());
        QVERIFY(QDir().mkpath(QFileInfo(userList()).absolutePath()));
        m_locale = KestraGUIToolkit::GuiLocale();
        KestraGUIToolkit::InitGuiLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void cleanupTestCase()
    {
        KestraGUIToolkit::InitGuiLocale(m_locale);
        KestraGUIToolkit::SetTargetPath(QString());
    }
    void cleanup()
    {
        zodiz::DialogRunner::clearHandlers();
        KestraGUIToolkit::InitGuiLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        QFile::remove(userList());
    }

    // What the table, the total and the count of lines without a price
    // read for bills with no, all and some prices.
    void billAsShown_data()
    {
        QTest::addColumn<bool>("storage");
        QTest::addColumn<QString>("prices");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("unpriced");

        const QString labour = QStringLiteral("Labour | 6.5 | 60.00 | 390.00");
        QTest::newRow("no prices: quantities only")
            << true << QString() << QStringLiteral("en_US")
            << QStringList{QStringLiteral("Recorder (as set in the storage system) | 2"), QStringLiteral("Disk 8 TB | 14"),
                           QStringLiteral("Hot spare 8 TB | 2"), QStringLiteral("Licence | 12")}
            << QStringLiteral("Quantities only")
            << QStringLiteral("No prices yet: “Use My Price List” brings your prices into the plan.");
        const QString all = QStringLiteral("item,model,unit_price\nrecorder,custom,1200\ndisk,8,180.50\n"
                                           "other,licence,15\n");
        QTest::newRow("every price")
            << true << all << QStringLiteral("en_US")
            << QStringList{QStringLiteral("Recorder (as set in the storage system) | 2 | 1,200.00 | 2,400.00"),
                           QStringLiteral("Disk 8 TB | 14 | 180.50 | 2,527.00"),
                           QStringLiteral("Hot spare 8 TB | 2 | 180.50 | 361.00"),
                           QStringLiteral("Licence | 12 | 15.00 | 180.00")}
            << QStringLiteral("Total: 5,468.00 CHF") << QString();
        QTest::newRow("the locale's separators")
            << true << all << QStringLiteral("de_DE")
            << QStringList{QStringLiteral("Recorder (as set in the storage system) | 2 | 1.200,00 | 2.400,00"),
                           QStringLiteral("Disk 8 TB | 14 | 180,50 | 2.527,00"),
                           QStringLiteral("Hot spare 8 TB | 2 | 180,50 | 361,00"),
                           QStringLiteral("Licence | 12 | 15,00 | 180,00")}
            << QStringLiteral("Total: 5.468,00 CHF") << QString();
        QTest::newRow("some without a price")
            << true << QStringLiteral("item,model,unit_price\ndisk,8,100\n") << QStringLiteral("en_US")
            << QStringList{QStringLiteral("Recorder (as set in the storage system) | 2 | no price | "),
                           QStringLiteral("Disk 8 TB | 14 | 100.00 | 1,400.00"),
                           QStringLiteral("Hot spare 8 TB | 2 | 100.00 | 200.00"),
                           QStringLiteral("Licence | 12 | no price | ")}
            << QStringLiteral("Total: 1,600.00 CHF") << QStringLiteral("2 line(s) without a price, not in the total");
        // A line of the user's own price prices the bill; a part of a unit
        // keeps its decimals.
        QTest::newRow("own lines only")
            << false << QString() << QStringLiteral("en_US")
            << QStringList{QStringLiteral("Licence | 12 | no price | "), labour}
            << QStringLiteral("Total: 390.00 CHF") << QStringLiteral("1 line(s) without a price, not in the total");
    }
    void billAsShown()
    {
        QFETCH(bool, storage);
        QFETCH(QString, prices);
        QFETCH(QString, locale);
        QFETCH(QStringList, rows);
        QFETCH(QString, total);
        QFETCH(QString, unpriced);

        KestraGUIToolkit::InitGuiLocale(QLocale(locale));
        QuotePage page;
        page.ensureUi();
        page.resize(460, 600);
        QuoteOverDocument shown(page);
        engine::Plan plan = storagePlan();
        plan.storage.configured = storage;
        plan.quote.currency = QStringLiteral("CHF");
        plan.quote.prices = ::prices(prices);
        plan.quote.lines = {{QStringLiteral("Licence"), 1, true, -1}};
        if (!storage)
            plan.quote.lines << engine::QuoteLine{QStringLiteral("Labour"), 6.5, false, 60};
        shown.open(plan);

        auto* table = child<QTableWidget>(page, "m_tableBom");
        QCOMPARE(tableRows(table), rows);
        QCOMPARE(text(page, "m_labelBomTotal"), total);
        QCOMPARE(text(page, "m_labelBomUnpriced"), unpriced);
        // Numbers stand right-aligned under their headings.
        for (int c = QuotePage::QuantityColumn; c < QuotePage::ColumnCount; ++c)
            QVERIFY(table->item(0, c)->textAlignment() & Qt::AlignRight);
        QCOMPARE(child<QLineEdit>(page, "m_editCurrency")->text(), QString("CHF"));
    }

    // A plan without a storage system or lines has nothing to quote: a
    // note in place of an empty table, nothing to export.
    void nothingToQuote()
    {
        QuotePage page;
        page.ensureUi();
        QuoteOverDocument shown(page);
        QVERIFY(child<QTableWidget>(page, "m_tableBom")->isHidden());
        QVERIFY(!child<QLabel>(page, "m_labelBomEmpty")->isHidden());
        QVERIFY(!child<QPushButton>(page, "m_btnExportBom")->isEnabled());
        // The currency is the system's until the plan names one.
        auto* currency = child<QLineEdit>(page, "m_editCurrency");
        QVERIFY(currency->text().isEmpty());
        QCOMPARE(currency->placeholderText(), engine::systemCurrency());
    }

    // Adding, changing and removing a line of the user's own: each is one
    // step of the plan's history, named, and undoing it brings the line
    // back. A line the fields do not make is refused and changes nothing.
    void ownLines()
    {
        QuotePage page;
        page.ensureUi();
        page.resize(460, 600);
        QuoteOverDocument shown(page);
        shown.open(storagePlan());
        auto* table = child<QTableWidget>(page, "m_tableBom");

        QString refused;
        zodiz::DialogRunner::setExecHandler([&](QDialog* dialog) {
            // A negative quantity keeps the dialog open and says why.
            if (fillLine(dialog, QStringLiteral("Cabling"), QStringLiteral("-40"), false, QStringLiteral("2.5"))
                == QDialog::Accepted)
                return int(QDialog::Accepted);
            refused = qobject_cast<QuoteLineDialog*>(dialog)->message();
            return fillLine(dialog, QStringLiteral("  Cabling "), QStringLiteral("40"), false, QStringLiteral("2.5"));
        });
        child<QPushButton>(page, "m_btnAddQuoteLine")->click();
        QCOMPARE(refused, QString("Quantity: “-40” is negative; give a number from 0."));
        QCOMPARE(shown.plan().quote.lines, (QVector<engine::QuoteLine>{{QStringLiteral("Cabling"), 40, false, 2.5}}));
        QCOMPARE(shown.undo()->undoText(), QString("Add Quote Line"));
        QCOMPARE(tableRows(table).last(), QString("Cabling | 40 | 2.50 | 100.00"));

        // Chosen in the table, the line opens as it is; per channel from
        // the plan's prices now.
        QVERIFY(!child<QPushButton>(page, "m_btnEditQuoteLine")->isEnabled());
        table->selectRow(table->rowCount() - 1);
        QVERIFY(child<QPushButton>(page, "m_btnEditQuoteLine")->isEnabled());
        QString shownQuantity;
        zodiz::DialogRunner::setExecHandler([&](QDialog* dialog) {
            shownQuantity = dialog->findChild<QLineEdit*>(QStringLiteral("quoteLineQuantity"))->text();
            return fillLine(dialog, QStringLiteral("Cabling"), QStringLiteral("3"), true, QString());
        });
        child<QPushButton>(page, "m_btnEditQuoteLine")->click();
        QCOMPARE(shownQuantity, QString("40"));
        QCOMPARE(shown.plan().quote.lines, (QVector<engine::QuoteLine>{{QStringLiteral("Cabling"), 3, true, -1}}));
        QCOMPARE(shown.undo()->undoText(), QString("Edit Quote Line"));
        QCOMPARE(tableRows(table).last(), QString("Cabling | 36"));
        // The same line still chosen after the bill was shown again.
        QVERIFY(child<QPushButton>(page, "m_btnRemoveQuoteLine")->isEnabled());

        // Cancelled: nothing changes.
        const int steps = shown.undo()->count();
        zodiz::DialogRunner::setExecHandler([](QDialog*) { return int(QDialog::Rejected); });
        page.editLine(0);
        QCOMPARE(shown.undo()->count(), steps);

        child<QPushButton>(page, "m_btnRemoveQuoteLine")->click();
        QVERIFY(shown.plan().quote.lines.isEmpty());
        QCOMPARE(shown.undo()->undoText(), QString("Remove Quote Line"));
        QCOMPARE(table->rowCount(), 3);

        shown.undo()->undo();
        QCOMPARE(shown.plan().quote.lines, (QVector<engine::QuoteLine>{{QStringLiteral("Cabling"), 3, true, -1}}));
        shown.undo()->undo();
        QCOMPARE(shown.plan().quote.lines, (QVector<engine::QuoteLine>{{QStringLiteral("Cabling"), 40, false, 2.5}}));
        QCOMPARE(tableRows(table).last(), QString("Cabling | 40 | 2.50 | 100.00"));
        shown.undo()->undo();
        QVERIFY(shown.plan().quote.lines.isEmpty());
    }

    // A plan file holds at most so many lines of the user's: the page adds
    // none beyond, so every plan it makes opens again.
    void lineLimit()
    {
        QuotePage page;
        page.ensureUi();
        QuoteOverDocument shown(page);
        engine::Plan plan;
        for (int i = 0; i < engine::kMaxQuoteLines; ++i)
            plan.quote.lines << engine::QuoteLine{QStringLiteral("Line %1").arg(i), 1, false, 1};
        shown.open(plan);
        QVERIFY(!child<QPushButton>(page, "m_btnAddQuoteLine")->isEnabled());
        int asked = 0;
        zodiz::DialogRunner::setExecHandler([&](QDialog*) { return ++asked, int(QDialog::Accepted); });
        page.addLine();
        QCOMPARE(asked, 0);
        QCOMPARE(shown.plan().quote.lines.size(), engine::kMaxQuoteLines);
        page.removeLine(0);
        QVERIFY(child<QPushButton>(page, "m_btnAddQuoteLine")->isEnabled());
    }

    // The currency as an ISO code: typed in any case, refused with a
    // message when it is none, empty for the system's.
    void currency()
    {
        QuotePage page;
        page.ensureUi();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QuoteOverDocument shown(page);
        shown.open(storagePlan());
        auto* field = child<QLineEdit>(page, "m_editCurrency");
        const auto type = [field](const QString& text) {
            field->setFocus();
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClicks(field, text);
            QTest::keyClick(field, Qt::Key_Return);
        };

        type(QStringLiteral("usd"));
        QCOMPARE(shown.plan().quote.currency, QString("USD"));
        QCOMPARE(shown.undo()->undoText(), QString("Change Currency"));
        QCOMPARE(field->text(), QString("USD"));
        QVERIFY(page.message().isEmpty());

        const int steps = shown.undo()->count();
        type(QStringLiteral("E1R"));
        QCOMPARE(shown.plan().quote.currency, QString("USD"));
        QCOMPARE(shown.undo()->count(), steps);
        QVERIFY(page.messageIsError());
        QVERIFY2(page.message().startsWith(QStringLiteral("“E1R” is not a currency code")), qPrintable(page.message()));
        QCOMPARE(field->text(), QString("USD"));

        type(QString());
        QVERIFY(shown.plan().quote.currency.isEmpty());
        QCOMPARE(child<QLabel>(page, "m_labelBomTotal")->text(), QString("Quantities only"));
        shown.undo()->undo();
        QCOMPARE(field->text(), QString("USD"));
    }

    // The user's list brought into the plan as one step, the currency
    // fixed with it; a list with a fault is reported with its file and
    // line and the plan stays as it was.
    void useMyPriceList_data()
    {
        QTest::addColumn<QByteArray>("file"); // the user's list; empty: none
        QTest::addColumn<QString>("currency");  // the plan's
        QTest::addColumn<QString>("told");      // the message shown, empty for none
        QTest::addColumn<QString>("newCurrency");

        const QString system = engine::systemCurrency();
        QTest::newRow("good list, the system's currency fixed")
            << QByteArray("item,model,unit_price\ndisk,8,99.5\nrecorder,custom,1000\n") << QString() << QString()
            << system;
        QTest::newRow("good list, the plan's currency kept")
            << QByteArray("item,model,unit_price\ndisk,8,99.5\n") << QStringLiteral("JPY") << QString()
            << QStringLiteral("JPY");
        QTest::newRow("negative price")
            << QByteArray("item,model,unit_price\ndisk,8,99.5\nswitch,8-port,-12\n") << QString()
            << QStringLiteral("Your price list could not be read; the plan's prices are as they were.\n\n%1:3: "
                              "column 'unit_price': '-12' is not a price")
                   .arg(QDir::toNativeSeparators(userList()))
            << QString();
        QTest::newRow("no list") << QByteArray() << QString() << QStringLiteral("Your price list is empty.")
                                 << QString();
    }
    void useMyPriceList()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, currency);
        QFETCH(QString, told);
        QFETCH(QString, newCurrency);

        if (!file.isEmpty())
            QVERIFY(writeAll(userList(), file));
        QuotePage page;
        page.ensureUi();
        QuoteOverDocument shown(page);
        engine::Plan plan = storagePlan();
        plan.quote.currency = currency;
        // A price of the plan's own stays unless the list has the item.
        plan.quote.prices = ::prices(QStringLiteral("item,model,unit_price\ndisk,8,120\nswitch,core,500\n"));
        shown.open(plan);
        const engine::Quote before = shown.plan().quote;

        QStringList messages;
        zodiz::DialogRunner::setExecHandler([&](QDialog* dialog) {
            messages << dialogText(dialog);
            return int(QDialog::Accepted);
        });
        child<QPushButton>(page, "m_btnUsePriceList")->click();

        if (!told.isEmpty()) {
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages.first().startsWith(told), qPrintable(messages.first()));
            QCOMPARE(shown.plan().quote, before);
            QCOMPARE(shown.undo()->count(), 0);
            return;
        }
        QVERIFY(messages.isEmpty());
        QCOMPARE(shown.undo()->count(), 1);
        QCOMPARE(shown.undo()->undoText(), QString("Update Prices"));
        const engine::Quote& after = shown.plan().quote;
        QCOMPARE(after.currency, newCurrency);
        QCOMPARE(after.prices.find(engine::BomItem::Disk, QStringLiteral("8"))->unitPrice, 99.5);
        QCOMPARE(after.prices.find(engine::BomItem::Switch, QStringLiteral("core"))->unitPrice, 500.0);
        QVERIFY(text(page, "m_labelBomTotal").endsWith(newCurrency));
        shown.undo()->undo();
        QCOMPARE(shown.plan().quote, before);
    }

    // The price list dialog refuses a row that is no price, naming the
    // row and why; rows left empty are no price at all.
    void priceListChecks_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("rows"); // "item;model;price"
        QTest::addColumn<QString>("why");      // empty: accepted
        QTest::addColumn<QString>("written");  // the list as written, when accepted
        QTest::addColumn<QPoint>("cell");      // the cell at fault (column, row)

        QTest::newRow("good, an empty row dropped")
            << QStringLiteral("en_US")
            << QStringList{QStringLiteral("recorder;NVR 16ch;1200"), QStringLiteral("disk;;"),
                           QStringLiteral("disk;8;180.5"), QStringLiteral("other;Cable, m;0.99")}
            << QString()
            << QStringLiteral("item,model,unit_price\nrecorder,NVR 16ch,1200.00\ndisk,8,180.50\nother,\"Cable, m\",0.99\n") << QPoint(-1, -1);
        QTest::newRow("the locale's decimal comma")
            << QStringLiteral("de_DE") << QStringList{QStringLiteral("switch;8-port;49,90")} << QString()
            << QStringLiteral("item,model,unit_price\nswitch,8-port,49.90\n") << QPoint(-1, -1);
        QTest::newRow("negative") << QStringLiteral("en_US")
                                  << QStringList{QStringLiteral("disk;8;180"), QStringLiteral("disk;12;-240")}
                                  << QStringLiteral("Row 2, unit price: “-240” is negative; give a number from 0.")
                                  << QString() << QPoint(2, 1);
        QTest::newRow("not a number") << QStringLiteral("en_US") << QStringList{QStringLiteral("recorder;NVR;12O")}
                                      << QStringLiteral("Row 1, unit price: “12O” is not a number; give a number "
                                                        "such as 180 or 49.90.")
                                      << QString() << QPoint(2, 0);
        QTest::newRow("no price") << QStringLiteral("en_US") << QStringList{QStringLiteral("recorder;NVR;")}
                                  << QStringLiteral("Row 1, unit price: a number is needed, such as 180 or 49.90.")
                                  << QString() << QPoint(2, 0);
        QTest::newRow("three decimals") << QStringLiteral("en_US") << QStringList{QStringLiteral("other;Labour;1.005")}
                                        << QStringLiteral("Row 1, unit price: “1.005” has more than two decimals.")
                                        << QString() << QPoint(2, 0);
        QTest::newRow("no model") << QStringLiteral("en_US") << QStringList{QStringLiteral("switch;;80")}
                                  << QStringLiteral("Row 1: every price needs a model (a disk: its size in TB).")
                                  << QString() << QPoint(1, 0);
        QTest::newRow("disk size") << QStringLiteral("en_US") << QStringList{QStringLiteral("disk;8 TB;80")}
                                   << QStringLiteral("Row 1: '8 TB' is not a disk size; give the size in TB as a "
                                                     "whole number from 1 to 100.")
                                   << QString() << QPoint(1, 0);
        // What the user typed is the model, also when a spreadsheet would
        // run it: the file guards it, and reads it back as typed.
        QTest::newRow("models that look like formulas")
            << QStringLiteral("en_US")
            << QStringList{QStringLiteral("other;=SUM(A1);1"), QStringLiteral("other;'=typed apostrophe;2")}
            << QString()
            << QStringLiteral("item,model,unit_price\nother,'=SUM(A1),1.00\nother,''=typed apostrophe,2.00\n")
            << QPoint(-1, -1);
        QTest::newRow("twice") << QStringLiteral("en_US")
                               << QStringList{QStringLiteral("recorder;NVR;1"), QStringLiteral("switch;NVR;2"),
                                              QStringLiteral("recorder;nvr;3")}
                               << QStringLiteral("Row 3: “nvr” has a price in row 1 already.") << QString() << QPoint(1, 2);
    }
    void priceListChecks()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, rows);
        QFETCH(QString, why);
        QFETCH(QString, written);
        QFETCH(QPoint, cell);

        KestraGUIToolkit::InitGuiLocale(QLocale(locale));
        const QByteArray old("item,model,unit_price\ndisk,4,70.00\n");
        QVERIFY(writeAll(userList(), old));
        PriceListDialog dialog;
        QCOMPARE(dialog.table()->rowCount(), 1);
        dialog.table()->setRowCount(0);
        for (int r = 0; r < rows.size(); ++r) {
            const QStringList cells = rows.at(r).split(QLatin1Char(';'));
            dialog.addRow();
            setRow(dialog, r, cells.at(0), cells.at(1), cells.at(2));
        }
        child<QPushButton>(dialog, "btnConfirm")->click();
        if (!why.isEmpty()) {
            QVERIFY(!dialog.saved());
            QVERIFY(dialog.messageIsError());
            QCOMPARE(dialog.message(), why);
            QCOMPARE(QPoint(dialog.table()->currentColumn(), dialog.table()->currentRow()), cell);
            QCOMPARE(readAll(userList()), old);
            return;
        }
        QVERIFY2(dialog.saved(), qPrintable(dialog.message()));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(QString::fromUtf8(readAll(userList())), written);
    }

    // Save never reports success it did not have: a list that cannot be
    // written keeps the dialog open with the reason, the old file intact.
    void priceListSaveFails()
    {
        // The place of the list is a folder: nothing can be written there.
        const QString folder = m_home.filePath(QStringLiteral("taken"));
        QVERIFY(QDir().mkpath(folder));
        PriceListDialog dialog(folder);
        dialog.addRow();
        setRow(dialog, 0, QStringLiteral("disk"), QStringLiteral("8"), QStringLiteral("180"));
        QVERIFY(!dialog.save());
        QVERIFY(!dialog.saved());
        QVERIFY(dialog.messageIsError());
        QVERIFY2(dialog.message().startsWith(QStringLiteral("The price list was not saved.\n%1: cannot be written")
                                                 .arg(folder)),
                 qPrintable(dialog.message()));
        QVERIFY(QFileInfo(folder).isDir());
    }

    // A list of the user's that cannot be read is said so when the
    // dialog opens, not shown as an empty list without a word.
    void priceListUnreadable()
    {
        QVERIFY(writeAll(userList(), "item,model,unit_price\nlamp,1,2\n"));
        PriceListDialog dialog;
        QCOMPARE(dialog.table()->rowCount(), 0);
        QVERIFY(dialog.messageIsError());
        QVERIFY2(dialog.message().contains(QStringLiteral("Prices.csv:2: column 'item': unknown item 'lamp'")),
                 qPrintable(dialog.message()));
    }

    // Import fills the table from a CSV file (a file with a fault leaves it
    // as it was and names file and line); Export writes the rows.
    void priceListImportExport()
    {
        const QString good = m_home.filePath(QStringLiteral("supplier.csv"));
        const QString bad = m_home.filePath(QStringLiteral("broken.csv"));
        const QString out = m_home.filePath(QStringLiteral("exported"));
        QVERIFY(writeAll(good, "item,model,unit_price\nswitch,8-port,99\ndisk,8,180\n"));
        QVERIFY(writeAll(bad, "item,model,unit_price\ndisk,8,abc\n"));
        QString open;
        QStringList captions;
        zodiz::DialogRunner::setFileHandler(
            [&](zodiz::DialogRunner::FileMode mode, const QString& caption, const QString&, const QString& filter) {
                captions << caption;
                if (!filter.contains(QStringLiteral("*.csv")))
                    return QString();
                return mode == zodiz::DialogRunner::FileMode::Open ? open : out;
            });

        PriceListDialog dialog;
        open = good;
        child<QPushButton>(dialog, "priceListImport")->click();
        QCOMPARE(dialog.table()->rowCount(), 2);
        QVERIFY(!dialog.messageIsError());
        engine::PriceList list;
        QVERIFY(dialog.prices(list));
        QCOMPARE(list, prices(QStringLiteral("item,model,unit_price\nswitch,8-port,99\ndisk,8,180\n")));

        open = bad;
        child<QPushButton>(dialog, "priceListImport")->click();
        QVERIFY(dialog.messageIsError());
        QVERIFY2(dialog.message().contains(QStringLiteral("broken.csv:2: column 'unit_price': 'abc' is not a price")),
                 qPrintable(dialog.message()));
        engine::PriceList still;
        QVERIFY(dialog.prices(still));
        QCOMPARE(still, list);

        // No suffix typed: ".csv" is added.
        child<QPushButton>(dialog, "priceListExport")->click();
        QCOMPARE(readAll(out + QStringLiteral(".csv")), engine::writePriceList(list));
        QVERIFY(!dialog.messageIsError());
        QCOMPARE(captions, (QStringList{"Import Price List", "Import Price List", "Export Price List"}));
        // Nothing was saved to the user's list by importing or exporting.
        QVERIFY(!QFile::exists(userList()));
    }

    // The bill as CSV through the file dialog; a failure is told, never
    // reported as done.
    void exportBill()
    {
        QuotePage page;
        page.ensureUi();
        QuoteOverDocument shown(page);
        engine::Plan plan = storagePlan();
        plan.quote.prices = prices(QStringLiteral("item,model,unit_price\ndisk,8,100\n"));
        shown.open(plan);

        QString target = m_home.filePath(QStringLiteral("bill.csv"));
        QString suggested;
        zodiz::DialogRunner::setFileHandler(
            [&](zodiz::DialogRunner::FileMode, const QString&, const QString& directory, const QString&) {
                suggested = directory;
                return target;
            });
        QStringList told;
        zodiz::DialogRunner::setExecHandler([&](QDialog* dialog) {
            told << dialogText(dialog);
            return int(QDialog::Accepted);
        });
        child<QPushButton>(page, "m_btnExportBom")->click();
        QVERIFY(suggested.endsWith(QStringLiteral("/Bill of materials.csv")));
        QCOMPARE(readAll(target), engine::writeBomCsv(page.billOfMaterials()));
        QVERIFY(readAll(target).contains("disk,8,Disk 8 TB,14,100.00,1400.00,"));
        QVERIFY(told.isEmpty());
        QCOMPARE(page.message(), QStringLiteral("Exported to %1.").arg(QDir::toNativeSeparators(target)));

        // A folder of that name: nothing can be written there.
        target = m_home.filePath(QStringLiteral("taken.csv"));
        QVERIFY(QDir().mkpath(target));
        child<QPushButton>(page, "m_btnExportBom")->click();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith(QStringLiteral("The bill of materials was not exported.")),
                 qPrintable(told.first()));
    }

    // The window keeps a quote page that shows the document's quote and
    // edits it.
    void windowWiring()
    {
        KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
        const auto restore = qScopeGuard([this] { KestraGUIToolkit::SetTargetPath(m_home.path()); });
        VelomarMainPage window;
        window.connectPages();
        QuotePage* page = window.quotePage();
        QVERIFY(page);
        page->ensureUi();
        PlanDocument* document = window.planDocument();
        engine::Quote quote;
        quote.lines = {{QStringLiteral("Survey"), 1, false, 250}};
        document->setQuote(quote, -1, QStringLiteral("Add Quote Line"));
        QCOMPARE(tableRows(child<QTableWidget>(*page, "m_tableBom")), QStringList{"Survey | 1 | 250.00 | 250.00"});
        page->removeLine(0);
        QVERIFY(document->plan().quote.lines.isEmpty());
        QCOMPARE(document->undoStack()->undoText(), QString("Remove Quote Line"));

        // The window lies covered while a dialog of the page is open.
        bool covered = false;
        zodiz::DialogRunner::setExecHandler([&](QDialog*) {
            covered = window.isCovered();
            return int(QDialog::Rejected);
        });
        page->editPriceList();
        QVERIFY(covered);
        QVERIFY(!window.isCovered());
    }
};

QTEST_MAIN(TestQuotePage)
#include "tst_quote_page.moc"
