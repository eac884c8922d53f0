// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright: The Velomar developers
#include "engine/Quote.h"

#include "engine/Csv.h"
#include "engine/FileRead.h"
#include "engine/Placement.h"
#include "engine/Plan.h"
#include "engine/Power.h"
#include "toolkit/KestraGUIToolkit.h"
#include "toolkit/SafeWrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMap>
#include <QSet>

#include <cmath>

namespace engine {

namespace {

using csv::Field;

// Each value indexes both kColumnNames and Reader::m_columnAt, and ColumnCount sizes both arrays,
// so a new column needs a name here and a -1 in m_columnAt's initialiser.
enum Column { Item, Model, UnitPrice, ColumnCount };
const char* const kColumnNames[ColumnCount] = {"item", "model", "unit_price"};

// Always two decimals, as the price list and bill files are written; for example 49.9 becomes
// "49.90", which plainAmount() accepts again because it has at most two decimal places.
QString money(double value)
{
    return QString::number(value, 'f', 2);
}

// Plain decimals with at most two places, as a spreadsheet writes them in
// English: no sign, exponent or thousands separator.
bool plainAmount(const QString& text, double high, double& out)
{
    // The checks together allow up to 16 characters, at most one point, not a lone point, and at
    // most two digits after the point; for example "12.345" has point 2 and size 6, so 6 - 2 - 1 =
    // 3 places are refused, and "1,000" or "-5" fail on their characters.
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    bool plain = !text.isEmpty() && text.size() <= 16 && text.count(QLatin1Char('.')) <= 1
        && text != QLatin1String(".") && (point < 0 || text.size() - point - 1 <= 2);
    for (const QChar c : text)
        plain = plain && ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.'));
    const double value = plain ? text.toDouble(&plain) : 0.0;
    // Written as negations so that a NaN also fails; `high` is inclusive, and `out` is left
    // untouched on any failure.
    if (!plain || !(value >= 0) || !(value <= high))
        return false;
    out = value;
    return true;
}

// Parses one price list and keeps the first error in m_result; m_prices reaches the result only
// after the whole input is read, so a failed read returns no prices. Its state is never reset, so
// each Reader serves a single read().
class Reader {
public:
    explicit Reader(const QString& fileName)
        : m_file(fileName)
    {
    }

    PriceListReadResult read(const QByteArray& input);

private:
    bool fail(int line, const QString& column, const QString& message)
    {
        m_result.error.file = m_file;
        m_result.error.line = line;
        m_result.error.column = column;
        m_result.error.message = message;
        return false;
    }
    // m_columnAt maps a Column to its field position; a row shorter than the header yields an
    // empty string here, which the item, model and price checks in row() then refuse.
    QString cell(const QVector<Field>& fields, int column) const
    {
        const int index = m_columnAt[column];
        return index >= 0 && index < fields.size() ? fields.at(index).text.trimmed() : QString();
    }
    // The field keeps its own line, which can differ from the record's line when a quoted value
    // spans lines; a missing field falls back to the record's line.
    int cellLine(const QVector<Field>& fields, int column, int line) const
    {
        const int index = m_columnAt[column];
        return index >= 0 && index < fields.size() ? fields.at(index).line : line;
    }
    bool header(const QVector<Field>& fields, int line);
    bool row(const QVector<Field>& fields, int line);

    QString m_file;
    // -1 means the header has not named that column yet; header() fills the positions, and read()
    // calls header() before any row().
    int m_columnAt[ColumnCount] = {-1, -1, -1};
    // Field count of the header row; row() refuses any non-blank field at or past this position.
    int m_headerSize = 0;
    PriceListReadResult m_result;
    PriceList m_prices;
    QSet<QString> m_keys; // priceKey() of each price read
};

// Names are trimmed and compared without regard to case, and unknown columns are skipped but keep
// their position; for example "Item,model,notes,unit_price" gives m_columnAt {0, 1, 3} and
// m_headerSize 4. A repeated name is reported with 1-based column numbers.
bool Reader::header(const QVector<Field>& fields, int line)
{
    m_headerSize = int(fields.size());
    for (int i = 0; i < fields.size(); ++i) {
        const QString name = fields.at(i).text.trimmed();
        for (int c = 0; c < ColumnCount; ++c) {
            if (name.compare(QLatin1String(kColumnNames[c]), Qt::CaseInsensitive) != 0)
                continue;
            if (m_columnAt[c] >= 0)
                return fail(line, QLatin1String(kColumnNames[c]),
                    QCoreApplication::translate("engine::Quote", "the column appears twice in the header (columns %1 and %2)").arg(m_columnAt[c] + 1).arg(i + 1));
            m_columnAt[c] = i;
        }
    }
    // All three columns are required; the first missing one, in Column order, is the one reported.
    for (int c = 0; c < ColumnCount; ++c) {
        if (m_columnAt[c] < 0)
            return fail(line, QLatin1String(kColumnNames[c]),
                QCoreApplication::translate("engine::Quote", "the header has no such column; the first row names the columns: item,model,unit_price"));
    }
    return true;
}

bool Reader::row(const QVector<Field>& fields, int line)
{
    // Extra fields only fail when they hold text, so a row with a trailing comma is accepted; the
    // column is reported as its 1-based number.
    for (int i = m_headerSize; i < fields.size(); ++i) {
        if (!fields.at(i).text.trimmed().isEmpty())
            return fail(fields.at(i).line, QString::number(i + 1),
                QCoreApplication::translate("engine::Quote", "the row has more fields than the header has columns (%1); a comma inside a value needs quotes")
                    .arg(m_headerSize));
    }
    PriceEntry entry;
    const QString itemText = cell(fields, Item);
    // bomItemFromName() trims and lowercases, so "Disk" or " switch " are accepted.
    if (!bomItemFromName(itemText, entry.item))
        return fail(cellLine(fields, Item, line), QStringLiteral("item"),
            QCoreApplication::translate("engine::Quote", "unknown item '%1'; use recorder, disk, switch or other").arg(shownValue(itemText)));
    // The guard a writer put before a model that looks like a formula.
    entry.model = csv::unguardFormula(cell(fields, Model));
    const int modelLine = cellLine(fields, Model, line);
    // Checked after unguardFormula(), so a model that is only the guard counts as empty.
    if (entry.model.isEmpty())
        return fail(modelLine, QStringLiteral("model"), QCoreApplication::translate("engine::Quote", "every price needs a model (a disk: its size in TB)"));
    if (entry.model.size() > kPriceModelMaxLength)
        return fail(modelLine, QStringLiteral("model"),
            QCoreApplication::translate("engine::Quote", "the name is %1 characters long; use at most %2").arg(entry.model.size()).arg(kPriceModelMaxLength));
    // Other_Control includes the tab, so a tab inside a model is refused as well.
    for (const QChar c : entry.model) {
        if (c.category() == QChar::Other_Control)
            return fail(modelLine, QStringLiteral("model"), QCoreApplication::translate("engine::Quote", "the name holds a control character"));
    }
    // A disk's model must be its size written canonically: "08" parses as 8, but 8 printed is "8",
    // so "08" is refused; this keeps one key per disk size.
    if (entry.item == BomItem::Disk) {
        bool ok = false;
        const int size = entry.model.toInt(&ok);
        if (!ok || size < kMinDiskTB || size > kMaxDiskTB || entry.model != QString::number(size))
            return fail(modelLine, QStringLiteral("model"),
                QCoreApplication::translate("engine::Quote", "'%1' is not a disk size; give the size in TB as a whole number from %2 to %3")
                    .arg(entry.model)
                    .arg(kMinDiskTB)
                    .arg(kMaxDiskTB));
    }
    const QString price = cell(fields, UnitPrice);
    if (!plainAmount(price, kMaxUnitPrice, entry.unitPrice))
        return fail(cellLine(fields, UnitPrice, line), QStringLiteral("unit_price"),
            QCoreApplication::translate("engine::Quote", "'%1' is not a price; give a number from 0 to %2 with at most two decimals, such as 180 or 49.90")
                .arg(shownValue(price), QString::number(kMaxUnitPrice, 'f', 0)));
    // priceKey() folds case, so "NVR-A" after "nvr-a" counts as a repeat, matching how
    // PriceList::find() ignores case.
    const QString key = priceKey(entry.item, entry.model);
    if (m_keys.contains(key))
        return fail(modelLine, QStringLiteral("model"),
            QCoreApplication::translate("engine::Quote", "the %1 '%2' has a price already").arg(bomItemName(entry.item), entry.model));
    m_keys.insert(key);
    m_prices.entries.append(entry);
    return true;
}

// The steps run in order: a size cap before decoding, a UTF-8 check, then records. The first
// non-blank record is the header, every later non-blank record is a price, and the first failure
// ends the read.
PriceListReadResult Reader::read(const QByteArray& input)
{
    if (input.size() > kPriceListMaxBytes) {
        fail(0, QString(),
            QCoreApplication::translate("engine::Quote", "the file is larger than %1 MiB and is not read; a price list is far smaller")
                .arg(kPriceListMaxBytes / (1024 * 1024)));
        return m_result;
    }
    QString text;
    int badLine = 0;
    if (!csv::decodeText(input, text, badLine)) {
        fail(badLine, QString(), QCoreApplication::translate("engine::Quote", "the text is not valid UTF-8; save the list as \"CSV UTF-8\""));
        return m_result;
    }

    csv::Reader records(text);
    csv::Record record;
    bool haveHeader = false;
    int rows = 0;
    while (records.next(record)) {
        const QVector<Field>& fields = record.fields;
        const int line = record.line;
        // Checked before the blank test, so a broken quote is reported even on a record that would
        // otherwise be skipped.
        if (records.quoting() != csv::Quoting::Fine) {
            fail(records.brokenLine(), QString(),
                QCoreApplication::translate("engine::Quote", "a quote is never closed, or text follows a closing quote; a quote inside a quoted value is "
                   "written twice (\"\")"));
            return m_result;
        }
        if (record.isBlank())
            continue;
        if (!haveHeader) {
            haveHeader = true;
            if (!header(fields, line))
                return m_result;
            continue;
        }
        // rows counts only non-blank data rows, so the error falls on row kPriceListMaxRows + 1.
        if (++rows > kPriceListMaxRows) {
            fail(line, QString(), QCoreApplication::translate("engine::Quote", "the list has more than %1 prices").arg(kPriceListMaxRows));
            return m_result;
        }
        if (!row(fields, line))
            return m_result;
    }
    if (!haveHeader) {
        fail(1, QString(), QCoreApplication::translate("engine::Quote", "the file is empty; a price list starts with the header row item,model,unit_price"));
        return m_result;
    }
    // The only place prices enter the result, which keeps a failed read free of half a list.
    m_result.prices = m_prices;
    return m_result;
}

// `error` may be null; on success it is cleared, and any failure message is prefixed with the
// path. A folder is refused by name before the atomic save is tried.
bool commit(const QString& path, const QByteArray& bytes, QString* error)
{
    const auto failed = [&](const QString& why) {
        if (error)
            *error = QCoreApplication::translate("engine::Quote", "%1: cannot be written: %2").arg(path, why);
        return false;
    };
    if (QFileInfo(path).isDir())
        return failed(QCoreApplication::translate("engine::Quote", "it is a folder"));
    QString why;
    if (!KestraGUIToolkit::SaveFileAtomically(path, bytes, &why))
        return failed(why);
    if (error)
        error->clear();
    return true;
}

// For example 1.5 × 0.25 = 0.375 gives 37.5 cents, which std::round takes away from zero to 38, so
// the total is 0.38.
double lineTotal(double quantity, double unitPrice)
{
    // Whole cents, as an invoice shows them.
    return std::round(quantity * unitPrice * 100.0) / 100.0;
}

} // namespace

QString bomItemName(BomItem item)
{
    return nameOf(kBomItemNames, item);
}

// The name is trimmed and lowercased before lookup, so " Recorder " matches the "recorder" entry.
bool bomItemFromName(const QString& name, BomItem& item)
{
    return valueOf(kBomItemNames, name.trimmed().toLower(), item);
}

// A linear scan that returns the first match; the pointer points into `entries` and is only good
// until the list is changed.
const PriceEntry* PriceList::find(BomItem item, const QString& model) const
{
    for (const PriceEntry& e : entries) {
        if (e.item == item && e.model.compare(model, Qt::CaseInsensitive) == 0)
            return &e;
    }
    return nullptr;
}

// Replaces the whole entry in its place, including the model's spelling, so a case change is kept;
// otherwise the entry goes to the end.
void PriceList::set(const PriceEntry& entry)
{
    for (PriceEntry& e : entries) {
        if (e.item == entry.item && e.model.compare(entry.model, Qt::CaseInsensitive) == 0) {
            e = entry;
            return;
        }
    }
    entries.append(entry);
}

// The hash maps each priceKey() to its index, and appended entries are added to it, so a key
// repeated within `other` replaces its own earlier copy; for example merging {"8": 100, "8": 90}
// into an empty list leaves one disk at 90.
void PriceList::merge(const PriceList& other)
{
    // As set() for each, without a search through the list for each.
    QHash<QString, qsizetype> at;
    for (qsizetype i = 0; i < entries.size(); ++i)
        at.insert(priceKey(entries.at(i).item, entries.at(i).model), i);
    for (const PriceEntry& e : other.entries) {
        const QString key = priceKey(e.item, e.model);
        const auto found = at.constFind(key);
        if (found != at.constEnd()) {
            entries[found.value()] = e;
        } else {
            entries.append(e);
            at.insert(key, entries.size() - 1);
        }
    }
}

// The item's number comes first, so a disk "8" and an "other" line "8" get different keys.
QString priceKey(BomItem item, const QString& model)
{
    return QString::number(int(item)) + QLatin1Char(':') + model.toCaseFolded();
}

// A fresh Reader for each call, so no column positions or keys carry over from an earlier read.
PriceListReadResult readPriceList(const QByteArray& bytes, const QString& fileName)
{
    return Reader(fileName).read(bytes);
}

// The same byte cap as Reader::read() is applied while reading the file. `file` is set before
// reading so that an I/O error names the path; on success Reader sets it from `path` itself.
PriceListReadResult readPriceListFile(const QString& path)
{
    PriceListReadResult result;
    result.error.file = path;
    const FileRead file = readFileAtMost(path, kPriceListMaxBytes);
    if (file.ok())
        return readPriceList(file.bytes, path);
    result.error.message = fileReadProblem(file);
    return result;
}

// Writes the header readPriceList() requires, item names in lower case, the model through
// csv::textCell() and prices through money().
QByteArray writePriceList(const PriceList& prices)
{
    QString out = QStringLiteral("item,model,unit_price\n");
    for (const PriceEntry& e : prices.entries)
        out += bomItemName(e.item) + QLatin1Char(',') + csv::textCell(e.model) + QLatin1Char(',') + money(e.unitPrice)
            + QLatin1Char('\n');
    return out.toUtf8();
}

bool savePriceListFile(const QString& path, const PriceList& prices, QString* error)
{
    return commit(path, writePriceList(prices), error);
}

QString userPriceListFile()
{
    return KestraGUIToolkit::UserDataPath() + QStringLiteral("Prices.csv");
}

// A missing file gives an empty result without an error; a file that exists but cannot be read or
// parsed returns its error.
PriceListReadResult loadUserPriceList()
{
    const QString path = userPriceListFile();
    if (!QFileInfo::exists(path))
        return PriceListReadResult();
    return readPriceListFile(path);
}

// Only uppercase ASCII letters count, so "eur" or "EU" are refused.
bool validCurrency(const QString& code)
{
    if (code.size() != 3)
        return false;
    for (const QChar c : code) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return false;
    }
    return true;
}

// Any locale code that fails validCurrency(), an empty one included, falls back to "EUR".
QString systemCurrency()
{
    const QString code = QLocale::system().currencySymbol(QLocale::CurrencyIsoCode);
    return validCurrency(code) ? code : QStringLiteral("EUR");
}

QString quoteCurrency(const Quote& quote)
{
    return validCurrency(quote.currency) ? quote.currency : systemCurrency();
}

// Lines come in this order: recorder, data disks, hot spares, switches, then the user's lines.
// `add` returns the new line's index, and it adds rounded line totals to bom.total or counts the
// line as unpriced.
BillOfMaterials billOfMaterials(const Plan& plan, const StorageSystemFigures& storage,
    const RecorderPlacement& recorders, const PowerPlacement& power, int channels)
{
    BillOfMaterials bom;
    bom.currency = quoteCurrency(plan.quote);
    const PriceList& prices = plan.quote.prices;
    auto add = [&](BomItem item, BomRole role, const QString& model, double quantity, const PriceEntry* price) {
        BomLine line;
        line.item = item;
        line.role = role;
        line.model = model;
        line.quantity = quantity;
        if (price) {
            line.priced = true;
            line.unitPrice = price->unitPrice;
            line.total = lineTotal(quantity, price->unitPrice);
            bom.total += line.total;
        } else {
            ++bom.unpriced;
        }
        bom.lines.append(line);
        return bom.lines.size() - 1;
    };

    // Storage lines appear only for a configured storage system whose figures are valid and that
    // needs at least one recorder.
    if (plan.storage.configured && storage.valid && storage.recorders > 0) {
        // bomLineDescription() recognises "custom" and words it as the storage system's own
        // recorder.
        const QString model = recorders.model.isEmpty() ? QStringLiteral("custom") : recorders.model;
        add(BomItem::Recorder, BomRole::Equipment, model, storage.recorders, prices.find(BomItem::Recorder, model));
        const QString size = QString::number(plan.storage.diskTB);
        const PriceEntry* disk = prices.find(BomItem::Disk, size);
        // Spares per recorder are clamped to 0..bays before multiplying; for example 3 recorders
        // with 2 spares and 8 bays give 6 spares, and storage.disks 24 leaves 18 data disks.
        // qint64 keeps the products from overflowing.
        const qint64 spares = qint64(storage.recorders) * qBound(0, plan.storage.hotSpares, recorders.bays);
        const qint64 data = qint64(storage.disks) - spares;
        // A zero quantity adds no line, so a system without spares has no hot-spare line.
        if (data > 0)
            add(BomItem::Disk, BomRole::DataDisk, size, double(data), disk);
        if (spares > 0)
            add(BomItem::Disk, BomRole::HotSpare, size, double(spares), disk);
    }
    if (power.planned && !power.switches.isEmpty())
        add(BomItem::Switch, BomRole::Equipment, power.model, power.switches.size(),
            prices.find(BomItem::Switch, power.model));
    for (int i = 0; i < plan.quote.lines.size(); ++i) {
        const QuoteLine& q = plan.quote.lines.at(i);
        // For example 2 per channel in a 16-channel plan gives 32.
        const double quantity = q.perChannel ? q.quantity * channels : q.quantity;
        PriceEntry own;
        const PriceEntry* price = nullptr;
        // The line's own price, 0 included, takes precedence over the price list; `own` lives
        // until the end of the loop body, which outlasts its use inside `add`.
        if (q.unitPrice >= 0) {
            own.unitPrice = q.unitPrice;
            price = &own;
        } else {
            price = prices.find(BomItem::Other, q.description);
        }
        const int at = add(BomItem::Other, BomRole::UserLine, q.description, quantity, price);
        // Links the bill's line back to its quote line, so the caller can find the user's line
        // again.
        bom.lines[at].userLine = i;
    }
    // The sum of per-line cent amounts is rounded again to cents, removing floating drift from the
    // addition.
    bom.total = std::round(bom.total * 100.0) / 100.0;
    return bom;
}

// `t` either translates or returns the English source text; QT_TRANSLATE_NOOP only marks the
// strings so that the translation tools find them.
QString bomLineDescription(const BomLine& line, bool translated)
{
    auto t = [translated](const char* source) {
        return translated ? QCoreApplication::translate("engine::Quote", source) : QString::fromLatin1(source);
    };
    switch (line.role) {
    case BomRole::DataDisk:
        //~ kind part
        return t(QT_TRANSLATE_NOOP("engine::Quote", "Disk %1 TB")).arg(line.model);
    case BomRole::HotSpare:
        //~ kind part
        return t(QT_TRANSLATE_NOOP("engine::Quote", "Hot spare %1 TB")).arg(line.model);
    case BomRole::UserLine:
        return line.model;
    case BomRole::Equipment:
        break;
    }
    // Tested before the general recorder case; any other Equipment line is worded as a switch.
    if (line.item == BomItem::Recorder && line.model == QLatin1String("custom"))
        //~ kind part
        return t(QT_TRANSLATE_NOOP("engine::Quote", "Recorder (as set in the storage system)"));
    if (line.item == BomItem::Recorder)
        //~ kind part
        return t(QT_TRANSLATE_NOOP("engine::Quote", "Recorder %1")).arg(line.model);
    //~ kind part
    return t(QT_TRANSLATE_NOOP("engine::Quote", "Switch %1")).arg(line.model);
}

// Quantities drop a ".00", so 2.00 is written as "2" while 2.50 stays "2.50"; unpriced lines leave
// both price cells empty, and descriptions are English so that scripts can read them.
QByteArray writeBomCsv(const BillOfMaterials& bom)
{
    QString out = QStringLiteral("item,model,description,quantity,unit_price,total,currency\n");
    for (const BomLine& l : bom.lines) {
        QString q = QString::number(l.quantity, 'f', 2);
        if (q.endsWith(QLatin1String(".00")))
            q.chop(3);
        out += bomItemName(l.item) + QLatin1Char(',') + csv::textCell(l.model) + QLatin1Char(',')
            + csv::textCell(bomLineDescription(l, false)) + QLatin1Char(',') + q + QLatin1Char(',')
            + (l.priced ? money(l.unitPrice) : QString()) + QLatin1Char(',') + (l.priced ? money(l.total) : QString())
            + QLatin1Char(',') + bom.currency + QLatin1Char('\n');
    }
    // "total" and five commas put the amount in the total column; it stays empty when no line is
    // priced, which includes a bill with no lines (0 < 0 is false).
    out += QStringLiteral("total,,,,,") + (bom.anyPriced() ? money(bom.total) : QString()) + QLatin1Char(',')
        + bom.currency + QLatin1Char('\n');
    return out.toUtf8();
}

bool saveBomCsv(const QString& path, const BillOfMaterials& bom, QString* error)
{
    return commit(path, writeBomCsv(bom), error);
}

} // namespace engine
