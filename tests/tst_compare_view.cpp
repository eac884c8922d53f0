// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The Compare view: the plan beside its variants, each figure with its
// difference to the plan and the row's best marked, the chart of the main
// rows, each variant's problems, and the variants added, edited, renamed,
// removed and made the plan through the view as steps of the plan's history.
#include "document/PlanDocument.h"
#include "engine/Catalogue.h"
#include "engine/Equipment.h"
#include "engine/PlanFile.h"
#include "results/ComparePage.h"
#include "results/DataCalculatorPage.h"
#include "results/VariantDialog.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/DialogRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

#include "tests/WindowDriver.h"

namespace {

const QString kMinus = QString(QChar(0x2212));

engine::PlanGroup camera(const QString& name, int count)
{
    engine::PlanGroup g;
    g.name = name;
    g.count = count;
    g.encoding = QStringLiteral("H.264");
    g.resolution = QStringLiteral("1080P");
    g.frameRate = QStringLiteral("25");
    g.bitrateKbps = 4096; // the H.264 table's 1080P at 25 fps, medium
    return g;
}

// Four cameras of H.264 1080P at 25 fps (4,096 kbps each, recommended),
// recorded around the clock and kept a week.
engine::Plan plainPlan()
{
    engine::Plan p;
    p.groups = {camera(QStringLiteral("Lobby"), 4)};
    return p;
}

// The same on recorders of two 1 TB bays without RAID: 1.27 TB is one
// recorder with its two disks.
engine::Plan storagePlan()
{
    engine::Plan p = plainPlan();
    p.storage.configured = true;
    p.storage.diskTB = 1;
    p.storage.bays = 2;
    p.storage.raid = engine::RaidLevel::None;
    return p;
}

// With a price for the 1 TB disk only: the disks are the whole known cost.
engine::Plan pricedPlan()
{
    engine::Plan p = storagePlan();
    p.quote.currency = QStringLiteral("EUR");
    engine::PriceEntry disk;
    disk.item = engine::BomItem::Disk;
    disk.model = QStringLiteral("1");
    disk.unitPrice = 100;
    p.quote.prices.set(disk);
    return p;
}

// The recorder priced as well: no line of the bill is left out.
engine::Plan fullyPricedPlan()
{
    engine::Plan p = pricedPlan();
    engine::PriceEntry recorder;
    recorder.item = engine::BomItem::Recorder;
    recorder.model = QStringLiteral("custom");
    recorder.unitPrice = 300;
    p.quote.prices.set(recorder);
    return p;
}

engine::Plan planNamed(const QString& setup)
{
    return setup == QLatin1String("storage")      ? storagePlan()
        : setup == QLatin1String("priced")        ? pricedPlan()
        : setup == QLatin1String("fully priced")  ? fullyPricedPlan()
                                                  : plainPlan();
}

engine::Variant variant(const QString& text)
{
    const engine::VariantParse parsed = engine::parseVariant(text);
    if (!parsed.error.isEmpty())
        qWarning("%s", qPrintable(parsed.error));
    return parsed.variant;
}

// The page over a plan document, wired as the window wires them.
class CompareOverDocument
{
public:
    CompareOverDocument(ComparePage& page, engine::Catalogue* catalogue)
        : m_page(page)
        , m_document(catalogue)
    {
        page.setCatalogue(catalogue);
        QObject::connect(&m_document, &PlanDocument::planChanged, &page, [this] { show(); });
        QObject::connect(&page, &ComparePage::variantsEdited, &m_document, &PlanDocument::setVariants);
        QObject::connect(&page, &ComparePage::makeVariantThePlan, &m_document,
                         [this](int index) { m_document.makeVariantThePlan(index); });
        show();
    }

    PlanDocument& document() { return m_document; }
    void open(const engine::Plan& plan) { m_document.resetPlan(plan); }

private:
    void show() { m_page.showComparison(m_document.plan(), m_document.comparison()); }

    ComparePage& m_page;
    PlanDocument m_document;
};

// "value|delta" for each column of a row, as the page shows it.
QStringList shownRow(QWidget& page, ComparePage::Row row)
{
    auto* compare = qobject_cast<ComparePage*>(&page);
    QStringList cells;
    for (int i = 0; i < compare->columnCount(); ++i) {
        const ComparePage::Cell c = compare->cell(row, i);
        // Read with plain spaces: the cell keeps a figure and its unit
        // together with no-break spaces.
        QString shown = c.value + QLatin1Char('|') + c.delta;
        cells << shown.replace(QChar(0x00A0), QLatin1Char(' '));
    }
    return cells;
}

// The best marks of a row, one character a column: "1" marked.
QString bestMarks(const ComparePage& page, ComparePage::Row row)
{
    QString marks;
    for (int i = 0; i < page.columnCount(); ++i)
        marks += page.cell(row, i).best ? QLatin1Char('1') : QLatin1Char('0');
    return marks;
}

// The cell widgets of the grid, as a user sees them: the value and delta
// labels of every cell frame, in the grid's order.
QStringList cellTexts(ComparePage& page)
{
    QStringList texts;
    for (QFrame* cell : page.findChildren<QFrame*>(QStringLiteral("compareCell"))) {
        QString text = cell->findChild<QLabel*>(QStringLiteral("compareValue"))->text();
        if (auto* delta = cell->findChild<QLabel*>(QStringLiteral("compareDelta")))
            text += QLatin1Char('|') + delta->text();
        if (cell->property("best").toBool())
            text += QStringLiteral(" *");
        texts << text.replace(QChar(0x00A0), QLatin1Char(' '));
    }
    return texts;
}

QAction* menuAction(ComparePage& page, int column, const char* name)
{
    auto* header = page.findChild<QToolButton*>(QStringLiteral("compareHeader%1").arg(column));
    if (!header || !header->menu())
        return nullptr;
    return header->menu()->findChild<QAction*>(QString::fromLatin1(name));
}

// Answers the next dialog with `answer`, which gets the dialog to fill in
// and returns the result code.
void answerWith(std::function<int(QDialog*)> answer)
{
    zodiz::DialogRunner::setExecHandler([answer](QDialog* dialog) {
        // Clearing the handler ends this closure: the answer is kept first.
        const std::function<int(QDialog*)> once = answer;
        zodiz::DialogRunner::clearHandlers();
        return once(dialog);
    });
}

// Fills the variant dialog's name and its first change, then presses Add/Save.
int fillVariant(QDialog* dialog, const QString& name, const QString& key, const QString& value)
{
    auto* d = qobject_cast<VariantDialog*>(dialog);
    if (!d)
        return QDialog::Rejected;
    d->nameEdit()->setText(name);
    QComboBox* keys = d->keyBox(0);
    keys->setCurrentIndex(keys->findData(key));
    QWidget* field = d->valueField(0);
    if (auto* spin = qobject_cast<QSpinBox*>(field))
        spin->setValue(value.toInt());
    else if (auto* combo = qobject_cast<QComboBox*>(field)) {
        if (combo->isEditable())
            combo->setCurrentText(value);
        else
            combo->setCurrentIndex(combo->findData(value));
    }
    d->confirmButton()->click();
    return d->result();
}

} // namespace

class TestCompareView : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_home;
    std::unique_ptr<engine::Catalogue> m_catalogue;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path()));
        KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
        engine::reloadInstalledEquipment();
        m_catalogue = std::make_unique<engine::Catalogue>();
        QVERIFY(m_catalogue->isLoaded());
    }
    void cleanup() { zodiz::DialogRunner::clearHandlers(); }

    // Figures worked by hand. The plan: 4 × 4,096 kbps = 16,384 kbps, kept
    // a week around the clock: 16,384 × 168 h × 0.000462 GB/kbps·h =
    // 1,272.2 GB: 1.27 TB. The live view is the main
    // stream, so the uplink is (16,384 + 16,384) / 1,024 × 1.3 = 41.6 Mbps.
    void cells_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("variants");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("best");

        // H.265's table halves the recommended rate: 2,048 kbps each.
        QTest::newRow("codec: recording")
            << "plain" << QStringList{"H.265:encoding=H.265"} << int(ComparePage::Recording)
            << QStringList{"16384 kbps|", "8192 kbps|" + kMinus + "8192 kbps (" + kMinus + "50 %)"} << "01";
        QTest::newRow("codec: live view")
            << "plain" << QStringList{"H.265:encoding=H.265"} << int(ComparePage::LiveView)
            << QStringList{"16384 kbps|", "8192 kbps|" + kMinus + "8192 kbps (" + kMinus + "50 %)"} << "01";
        QTest::newRow("codec: uplink")
            << "plain" << QStringList{"H.265:encoding=H.265"} << int(ComparePage::Uplink)
            << QStringList{"41.6 Mbps|", "20.8 Mbps|" + kMinus + "20.8 Mbps (" + kMinus + "50 %)"} << "01";
        // Twelve hours a day: 636.1 GB.
        QTest::newRow("hours: storage")
            << "plain" << QStringList{"Daytime:hours=12"} << int(ComparePage::Storage)
            << QStringList{"1.27 TB|", "0.64 TB|" + kMinus + "0.64 TB (" + kMinus + "50 %)"} << "01";
        // Busier scenes double the rate; the plan is best, and a second
        // variant that changes nothing ties with it. (Where every column
        // has the same value, as below, nothing is marked.)
        QTest::newRow("two variants, a tie")
            << "plain" << QStringList{"Busy:complexity=high", "Same:complexity=medium"} << int(ComparePage::Recording)
            << QStringList{"16384 kbps|", "32768 kbps|+16384 kbps (+100 %)", "16384 kbps|±0 kbps"} << "101";
        // A fortnight doubles what is kept: 2,544.3 GB.
        QTest::newRow("retention: storage")
            << "plain" << QStringList{"Fortnight:retention_days=14"} << int(ComparePage::Storage)
            << QStringList{"1.27 TB|", "2.54 TB|+1.27 TB (+100 %)"} << "10";
        // RAID 1 on two 1 TB bays keeps 1 TB a recorder: two recorders.
        QTest::newRow("raid: recorders")
            << "storage" << QStringList{"Mirrored:raid=1"} << int(ComparePage::Recorders)
            << QStringList{"1|", "2|+1 (+100 %)"} << "10";
        QTest::newRow("raid: disks")
            << "storage" << QStringList{"Mirrored:raid=1"} << int(ComparePage::Disks)
            << QStringList{"2|", "4|+2 (+100 %)"} << "10";
        // No storage system in the plan: its disks are not counted; the
        // variant that sets one has them, with nothing to compare.
        QTest::newRow("disks without a storage system")
            << "plain" << QStringList{"Sized:disk_tb=1,bays=2,raid=none"} << int(ComparePage::Disks)
            << QStringList{"—|", "2|"} << "00";
        QTest::newRow("the link stays")
            << "plain" << QStringList{"H.265:encoding=H.265"} << int(ComparePage::Link)
            << QStringList{"100 Mbit/s|", "100 Mbit/s|as the plan"} << "00";
        // Two more disks at 100 EUR; the recorders have no price, so every
        // total carries the mark that lines are left out.
        const QString unpriced = QStringLiteral("\u2020");
        QTest::newRow("cost")
            << "priced" << QStringList{"Mirrored:raid=1"} << int(ComparePage::Cost)
            << QStringList{"200.00 EUR" + unpriced + "|", "400.00 EUR" + unpriced + "|+200.00 EUR (+100 %)"} << "10";
        QTest::newRow("cost, cheaper")
            << "priced" << QStringList{"Smaller:encoding=H.265,hours=12"} << int(ComparePage::Cost)
            << QStringList{"200.00 EUR" + unpriced + "|", "200.00 EUR" + unpriced + "|±0.00 EUR"} << "00";
        // With the recorder at 300 EUR nothing is left out: a second
        // recorder and two more disks.
        QTest::newRow("cost, all priced")
            << "fully priced" << QStringList{"Mirrored:raid=1"} << int(ComparePage::Cost)
            << QStringList{"500.00 EUR|", "1,000.00 EUR|+500.00 EUR (+100 %)"} << "10";
    }

    void cells()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, variants);
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        QFETCH(QString, best);

        ComparePage page;
        CompareOverDocument shown(page, m_catalogue.get());
        engine::Plan plan = planNamed(setup);
        for (const QString& v : variants)
            plan.variants << variant(v);
        shown.open(plan);

        QCOMPARE(page.columnCount(), 1 + variants.size());
        QVERIFY(page.isRowShown(ComparePage::Row(row)));
        QCOMPARE(shownRow(page, ComparePage::Row(row)), cells);
        QCOMPARE(bestMarks(page, ComparePage::Row(row)), best);
        // The widgets show what the cells hold.
        const QStringList texts = cellTexts(page);
        for (int i = 0; i < cells.size(); ++i) {
            QString expected = i == 0 ? cells.at(i).section(QLatin1Char('|'), 0, 0) : cells.at(i);
            if (best.at(i) == QLatin1Char('1'))
                expected += QStringLiteral(" *");
            QVERIFY2(texts.contains(expected), qPrintable(expected + " not in " + texts.join(", ")));
        }
    }

    // Switches and cost only where some column has them; the chart takes
    // the main rows with the cells' texts and best marks.
    void rowsAndChart()
    {
        ComparePage page;
        CompareOverDocument shown(page, m_catalogue.get());
        engine::Plan plan = storagePlan();
        plan.variants << variant(QStringLiteral("H.265:encoding=H.265"));
        shown.open(plan);
        QVERIFY(!page.isRowShown(ComparePage::Switches));
        QVERIFY(!page.isRowShown(ComparePage::Cost));
        QVERIFY(page.findChildren<QLabel*>(QStringLiteral("compareRowTitle")).size() == 7);
        QVERIFY(page.chart()->isVisibleTo(&page));
        const QVector<CompareChart::Row>& rows = page.chart()->rows();
        QCOMPARE(rows.size(), 3); // recording, storage, recorders
        QCOMPARE(page.chart()->columns(), QStringList({"Plan", "H.265"}));
        QCOMPARE(rows.at(0).bars.at(1).text, QString("8192 kbps"));
        QVERIFY(rows.at(0).bars.at(1).best && !rows.at(0).bars.at(0).best);
        QCOMPARE(rows.at(0).bars.at(0).value, 16384.0);

        plan = pricedPlan();
        plan.variants << variant(QStringLiteral("Mirrored:raid=1"));
        shown.open(plan);
        QVERIFY(page.isRowShown(ComparePage::Cost));
        QCOMPARE(page.chart()->rows().size(), 4);
        QCOMPARE(page.chart()->rows().at(3).bars.at(1).text, QString("400.00 EUR\u2020"));
        auto* note = page.findChild<QLabel*>(QStringLiteral("compareUnpricedNote"));
        QVERIFY(note && note->isVisibleTo(&page));
        QVERIFY(note->text().startsWith(QStringLiteral("\u2020: ")));
        shown.open(fullyPricedPlan());
        QVERIFY(!page.findChild<QLabel*>(QStringLiteral("compareUnpricedNote")));

        // The plan alone: one column, nothing marked, no chart.
        shown.open(plainPlan());
        QCOMPARE(page.columnCount(), 1);
        QCOMPARE(bestMarks(page, ComparePage::Recording), QString("0"));
        QVERIFY(!page.chart()->isVisibleTo(&page));
    }

    // What a variant could not change is named under its column; the rest
    // of it still counts.
    void problemsUnderTheirColumn()
    {
        ComparePage page;
        CompareOverDocument shown(page, m_catalogue.get());
        engine::Plan plan = plainPlan();
        plan.variants << variant(QStringLiteral("Huge:resolution=32MP,hours=12"))
                      << variant(QStringLiteral("Fine:hours=12"));
        shown.open(plan);
        QVERIFY(page.problemsShown(0).isEmpty());
        QCOMPARE(page.problemsShown(1).size(), 1);
        QVERIFY(page.problemsShown(2).isEmpty());
        auto* label = page.findChild<QLabel*>(QStringLiteral("compareProblems1"));
        QVERIFY(label);
        QVERIFY2(label->text().contains(QLatin1String("32MP")), qPrintable(label->text()));
        QVERIFY(!page.findChild<QLabel*>(QStringLiteral("compareProblems2")));
        // The hours still halve what is kept.
        QCOMPARE(page.cell(ComparePage::Storage, 1).value, QString("0.64 TB"));
    }

    // Add Variant opens the dialog; what it holds becomes one step of the
    // plan's history.
    void addThroughTheDialog()
    {
        ComparePage page;
        CompareOverDocument shown(page, m_catalogue.get());
        shown.open(plainPlan());
        QString title;
        answerWith([&](QDialog* dialog) {
            title = dialog->windowTitle();
            return fillVariant(dialog, QStringLiteral("H.265"), QStringLiteral("encoding"), QStringLiteral("H.265"));
        });
        page.findChild<QPushButton*>(QStringLiteral("compareAddVariant"))->click();
        QCOMPARE(title, QString("Add Variant"));
        QCOMPARE(shown.document().plan().variants.size(), 1);
        QCOMPARE(engine::variantText(shown.document().plan().variants.first()), QString("H.265:encoding=H.265"));
        QCOMPARE(shown.document().undoStack()->undoText(), QString("Add Variant"));
        QCOMPARE(page.cell(ComparePage::Recording, 1).value, QString("8192 kbps"));

        shown.document().undoStack()->undo();
        QVERIFY(shown.document().plan().variants.isEmpty());
        QCOMPARE(page.columnCount(), 1);
    }

    // A group change to the groups ticked, a number from the spin box.
    void dialogGroupsAndNumbers()
    {
        ComparePage page;
        CompareOverDocument shown(page, m_catalogue.get());
        engine::Plan plan = plainPlan();
        plan.groups << camera(QStringLiteral("Gate"), 2);
        shown.open(plan);
        QStringList listed;
        answerWith([&](QDialog* dialog) -> int {
            auto* d = qobject_cast<VariantDialog*>(dialog);
            d->allGroupsBox()->setChecked(false);
            for (int i = 0; i < d->groupList()->count(); ++i)
                listed << d->groupList()->item(i)->text();
            d->groupList()->item(1)->setCheckState(Qt::Checked);
            return fillVariant(dialog, QStringLiteral("Gate fortnight"), QStringLiteral("retention_days"),
                               QStringLiteral("14"));
        });
        page.addVariant();
        QCOMPARE(listed, QStringList({"1 Lobby", "2 Gate"}));
        QCOMPARE(shown.document().plan().variants.size(), 1);
        QCOMPARE(engine::variantText(shown.document().plan().variants.first()),
                 QString("Gate fortnight:retention_days=14,groups=2"));
    }

    // Each key gets a field that fits it: the tables' choices, the modes and
    // levels and models by name, a number within the key's range.
    void valueFieldFitsTheKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("field"); // "choice", "typed" (an editable choice) or "number"
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("label"); // what the choice shows
        QTest::newRow("encoding") << "encoding" << "typed" << "H.265" << "H.265";
        QTest::newRow("resolution") << "resolution" << "typed" << "4MP" << "4MP";
        QTest::newRow("frame rate") << "fps" << "typed" << "15" << "15";
        QTest::newRow("complexity") << "complexity" << "choice" << "high" << "High";
        QTest::newRow("recording") << "recording" << "choice" << "event" << "Event";
        QTest::newRow("raid") << "raid" << "choice" << "none" << "No RAID";
        QTest::newRow("automatic recorder") << "recorder" << "choice" << "auto" << "Automatic";
        QTest::newRow("recorder model") << "recorder" << "choice" << "NVR 16ch 2-bay" << "NVR 16ch 2-bay";
        QTest::newRow("days kept") << "retention_days" << "number" << "3650" << "";
        QTest::newRow("headroom") << "headroom" << "number" << "0" << "";
    }

    void valueFieldFitsTheKey()
    {
        QFETCH(QString, key);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, label);
        VariantDialog dialog(plainPlan(), engine::Variant(), {}, m_catalogue.get());
        QCOMPARE(dialog.changeCount(), 1);
        dialog.nameEdit()->setText(QStringLiteral("V"));
        QComboBox* keys = dialog.keyBox(0);
        keys->setCurrentIndex(keys->findData(key));
        QWidget* w = dialog.valueField(0);
        if (field == QLatin1String("number")) {
            auto* spin = qobject_cast<QSpinBox*>(w);
            QVERIFY(spin);
            spin->setValue(value.toInt() + 1); // held to the range
            spin->setValue(value.toInt());
        } else {
            auto* combo = qobject_cast<QComboBox*>(w);
            QVERIFY(combo);
            QCOMPARE(combo->isEditable(), field == QLatin1String("typed"));
            const int at = combo->isEditable() ? combo->findText(value) : combo->findData(value);
            QVERIFY2(at >= 0, qPrintable(value + " not offered"));
            QCOMPARE(combo->itemText(at), label);
            combo->setCurrentIndex(at);
        }
        QCOMPARE(engine::variantText(dialog.variant()), QStringLiteral("V:%1=%2").arg(key, value));
        QCOMPARE(dialog.problem(), QString());
    }

    // The dialog keeps what cannot be a variant from the plan: it says why
    // and stays open.
    void dialogRefuses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no name") << "" << "hours" << "12" << "a variant needs a name";
        QTest::newRow("the plan's name") << "plan" << "hours" << "12" << "\"Plan\" names the plan itself";
        QTest::newRow("a name taken") << "daytime" << "hours" << "12" << "Another variant is already called “Daytime”.";
        QTest::newRow("a colon") << "a:b" << "hours" << "12" << "no colon";
        QTest::newRow("an empty encoding") << "Codec" << "encoding" << "" << "encoding must name a choice";
    }

    void dialogRefuses()
    {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, problem);
        ComparePage page;
        CompareOverDocument shown(page, m_catalogue.get());
        engine::Plan plan = plainPlan();
        plan.variants << variant(QStringLiteral("Daytime:hours=12"));
        shown.open(plan);
        QString said;
        answerWith([&](QDialog* dialog) {
            const int result = fillVariant(dialog, name, key, value);
            said = qobject_cast<VariantDialog*>(dialog)->problemLabel()->text();
            return result;
        });
        page.addVariant();
        QVERIFY2(said.contains(problem), qPrintable(said));
        QCOMPARE(shown.document().plan().variants.size(), 1);
        QCOMPARE(shown.document().undoStack()->count(), 0);
    }

    // Six variants at most: the button is off, and the action says why.
    void atMostSix()
    {
        ComparePage page;
        CompareOverDocument shown(page, m_catalogue.get());
        engine::Plan plan = plainPlan();
        for (int i = 1; i <= engine::kMaxVariants; ++i)
            plan.variants << variant(QStringLiteral("V%1:hours=%1").arg(i));
        shown.open(plan);
        QCOMPARE(page.columnCount(), 7);
        QVERIFY(!page.findChild<QPushButton*>(QStringLiteral("compareAddVariant"))->isEnabled());
        QString asked;
        answerWith([&](QDialog* dialog) {
            asked = dialog->objectName();
            return int(QDialog::Accepted);
        });
        page.addVariant();
        QCOMPARE(asked, QString("CompareMessage"));
        QCOMPARE(shown.document().plan().variants.size(), engine::kMaxVariants);
    }

    // Edit, Rename and Remove from a column's menu: a step each, named.
    void columnMenu()
    {
        ComparePage page;
        CompareOverDocument shown(page, m_catalogue.get());
        engine::Plan plan = plainPlan();
        plan.variants << variant(QStringLiteral("Daytime:hours=12")) << variant(QStringLiteral("H.265:encoding=H.265"));
        shown.open(plan);
        QUndoStack* undo = shown.document().undoStack();

        answerWith([](QDialog* dialog) {
            auto* d = qobject_cast<VariantDialog*>(dialog);
            // The dialog opens on the variant as it is.
            if (d->nameEdit()->text() != QLatin1String("Daytime") || d->changeCount() != 1
                || qobject_cast<QSpinBox*>(d->valueField(0))->value() != 12)
                return int(QDialog::Rejected);
            qobject_cast<QSpinBox*>(d->valueField(0))->setValue(8);
            d->confirmButton()->click();
            return d->result();
        });
        QAction* edit = menuAction(page, 1, "compareEditVariant");
        QVERIFY(edit);
        edit->trigger();
        QCOMPARE(engine::variantText(shown.document().plan().variants.at(0)), QString("Daytime:hours=8"));
        QCOMPARE(undo->undoText(), QString("Edit Variant"));

        answerWith([](QDialog* dialog) {
            auto* d = qobject_cast<VariantNameDialog*>(dialog);
            d->nameEdit()->setText(QStringLiteral("Smaller"));
            d->confirmButton()->click();
            return d->result();
        });
        menuAction(page, 2, "compareRenameVariant")->trigger();
        QCOMPARE(shown.document().plan().variants.at(1).name, QString("Smaller"));
        QCOMPARE(undo->undoText(), QString("Rename Variant"));
        QCOMPARE(page.findChild<QToolButton*>(QStringLiteral("compareHeader2"))->text(), QString("Smaller  ▾"));

        // A name another variant has is refused.
        answerWith([](QDialog* dialog) {
            auto* d = qobject_cast<VariantNameDialog*>(dialog);
            d->nameEdit()->setText(QStringLiteral("daytime"));
            d->confirmButton()->click();
            return d->result();
        });
        menuAction(page, 2, "compareRenameVariant")->trigger();
        QCOMPARE(shown.document().plan().variants.at(1).name, QString("Smaller"));

        menuAction(page, 1, "compareRemoveVariant")->trigger();
        QCOMPARE(shown.document().plan().variants.size(), 1);
        QCOMPARE(shown.document().plan().variants.at(0).name, QString("Smaller"));
        QCOMPARE(undo->undoText(), QString("Remove Variant"));
        undo->undo();
        QCOMPARE(shown.document().plan().variants.size(), 2);
        QCOMPARE(page.columnCount(), 3);
    }

    // Make This the Plan: the variant's figures become the plan's, and undo
    // brings the plan and its variants back.
    void makeThisThePlan()
    {
        ComparePage page;
        CompareOverDocument shown(page, m_catalogue.get());
        engine::Plan plan = plainPlan();
        plan.variants << variant(QStringLiteral("Daytime:hours=12")) << variant(QStringLiteral("H.265:encoding=H.265"));
        shown.open(plan);
        menuAction(page, 2, "compareMakePlan")->trigger();
        const engine::Plan& now = shown.document().plan();
        QCOMPARE(now.groups.at(0).encoding, QString("H.265"));
        QCOMPARE(now.groups.at(0).bitrateKbps, 2048.0);
        QCOMPARE(now.variants.size(), 1);
        QCOMPARE(page.columnCount(), 2);
        QCOMPARE(page.cell(ComparePage::Recording, 0).value, QString("8192 kbps"));
        QCOMPARE(shown.document().undoStack()->undoText(), QString("Make “H.265” the Plan"));

        shown.document().undoStack()->undo();
        QCOMPARE(shown.document().plan().groups.at(0).encoding, QString("H.264"));
        QCOMPARE(shown.document().plan().variants.size(), 2);
        QCOMPARE(page.cell(ComparePage::Recording, 0).value, QString("16384 kbps"));
    }

    // A variant whose recorder cannot take the plan's RAID level records
    // nothing: it is cheaper only because it is empty. Never marked best,
    // struck through, and made the plan only once the user has been told
    // what the plan would lose.
    void unworkableVariant()
    {
        ComparePage page;
        CompareOverDocument shown(page, m_catalogue.get());
        engine::Plan plan = fullyPricedPlan();
        plan.storage.bays = 4;
        plan.storage.raid = engine::RaidLevel::Raid5;
        plan.variants << variant(QStringLiteral("Small:recorder=NVR 16ch 2-bay"));
        shown.open(plan);
        QCOMPARE(page.columnCount(), 2);
        QVERIFY(page.isWorkable(0));
        QVERIFY(!page.isWorkable(1));
        for (int row = 0; row < ComparePage::RowCount; ++row)
            QVERIFY(!page.cell(ComparePage::Row(row), 1).best);
        int struck = 0;
        for (QFrame* cell : page.findChildren<QFrame*>(QStringLiteral("compareCell")))
            struck += cell->property("unworkable").toBool();
        QVERIFY(struck > 0);

        QString asked;
        auto answer = [&asked](int result) {
            return [&asked, result](QDialog* dialog) {
                auto* base = qobject_cast<zodiz::BaseDialog*>(dialog);
                asked = base && base->defaultTextLabel() ? base->defaultTextLabel()->text() : QStringLiteral("?");
                return result;
            };
        };
        answerWith(answer(QDialog::Rejected));
        menuAction(page, 1, "compareMakePlan")->trigger();
        QVERIFY2(asked.contains(QStringLiteral("not workable")), qPrintable(asked));
        QVERIFY2(asked.contains(QStringLiteral("1 recorder")) && asked.contains(QStringLiteral("4 disk")),
                 qPrintable(asked));
        QVERIFY(shown.document().plan() == plan);

        asked.clear();
        answerWith(answer(QDialog::Accepted));
        menuAction(page, 1, "compareMakePlan")->trigger();
        QVERIFY(!asked.isEmpty());
        QCOMPARE(shown.document().plan().storage.recorderModel, QStringLiteral("NVR 16ch 2-bay"));
        QVERIFY(shown.document().plan().variants.isEmpty());
    }

    // In the window: the fifth tab shows the comparison, follows the plan
    // and is kept as the tab in front; the other tabs keep their narrow
    // column.
    void inTheWindow()
    {
        auto window = buildLikeStartUp();
        PlanDocument* document = window->planDocument();
        engine::Plan plan = plainPlan();
        plan.variants << variant(QStringLiteral("H.265:encoding=H.265"));
        const QString path = m_home.filePath(QStringLiteral("variants.velomar"));
        QString error;
        QVERIFY2(engine::savePlanFile(path, plan, &error), qPrintable(error));
        QVERIFY(window->openPlanFile(path));
        // Room for the comparison to widen into.
        window->resize(1400, 900);
        QCoreApplication::processEvents();
        auto* calculator = child<DataCalculatorPage>(window.get(), "m_dataCalculatorPage");
        const int narrow = calculator->width();
        click(child<QPushButton>(window.get(), "calCompareBtn"));
        QCOMPARE(document->plan().calculator.tab, engine::CalculatorTab::Compare);
        ComparePage* page = calculator->getComparePage();
        QVERIFY(page->isVisible());
        QCOMPARE(page->cell(ComparePage::Recording, 1).value, QString("8192 kbps"));
        QCoreApplication::processEvents();
        QVERIFY2(calculator->width() > narrow, qPrintable(QStringLiteral("%1 %2").arg(calculator->width()).arg(narrow)));

        // A change to the plan shows at once.
        engine::PlanGroup more = camera(QStringLiteral("Gate"), 4);
        document->addGroup(more);
        QCOMPARE(page->cell(ComparePage::Recording, 0).value, QString("32768 kbps"));
        QCOMPARE(page->cell(ComparePage::Recording, 1).value, QString("16384 kbps"));
        // Made again in view, the table still has its whole height.
        QCoreApplication::processEvents();
        auto* table = child<QWidget>(page, "compareTable");
        QVERIFY(table->isVisible());
        QVERIFY2(child<QWidget>(page, "compareTableScroll")->height() >= table->minimumSizeHint().height(),
                 qPrintable(QString::number(child<QWidget>(page, "compareTableScroll")->height())));
        for (QFrame* cell : page->findChildren<QFrame*>(QStringLiteral("compareCell")))
            QVERIFY(cell->isVisible());

        click(child<QPushButton>(window.get(), "calBandWithBtn"));
        QCoreApplication::processEvents();
        QCOMPARE(calculator->width(), narrow);
        // Behind another tab the comparison waits, and catches up when shown.
        document->setVariants({}, QStringLiteral("Remove Variant"));
        QVERIFY(page->isStale());
        click(child<QPushButton>(window.get(), "calCompareBtn"));
        QCOMPARE(page->columnCount(), 1);
    }

    // A plan opened with the comparison in front shows it there, and the
    // narrow column the other tabs go back to still holds their captions.
    void openedInFront()
    {
        auto window = buildLikeStartUp();
        engine::Plan plan = plainPlan();
        plan.variants << variant(QStringLiteral("Daytime:hours=12"));
        plan.calculator.tab = engine::CalculatorTab::Compare;
        const QString path = m_home.filePath(QStringLiteral("in-front.velomar"));
        QVERIFY(engine::savePlanFile(path, plan));
        QVERIFY(window->openPlanFile(path));
        window->resize(1400, 900);
        QCoreApplication::processEvents();
        auto* calculator = child<DataCalculatorPage>(window.get(), "m_dataCalculatorPage");
        QVERIFY(calculator->getComparePage()->isVisible());
        QCOMPARE(calculator->getComparePage()->cell(ComparePage::Storage, 1).value, QString("0.64 TB"));
        click(child<QPushButton>(window.get(), "calBandWithBtn"));
        QCoreApplication::processEvents();
        for (const char* name : {"calTimeBtn", "calDiskBtn", "calBandWithBtn", "calStorageBtn", "calCompareBtn"}) {
            QPushButton* tab = child<QPushButton>(window.get(), name);
            QVERIFY2(tab->width() >= tab->sizeHint().width(), name);
        }
    }

    // A plan that comes with the comparison in front shows it there.
    void tabShownFromThePlan()
    {
        DataCalculatorPage page;
        page.ensureUi();
        engine::Plan plan = plainPlan();
        plan.calculator.tab = engine::CalculatorTab::Compare;
        page.showPlan(plan, engine::computeFigures(plan));
        QCOMPARE(page.currentIndex(), 4);
        QCOMPARE(child<QPushButton>(&page, "calCompareBtn")->styleSheet(),
                 QString("border-bottom: 2px solid red; color:#666666;"));
    }
};

QTEST_MAIN(TestCompareView)
#include "tst_compare_view.moc"
