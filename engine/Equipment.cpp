// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Equipment.h"

#include "engine/Choices.h"
#include "engine/Csv.h"
#include "engine/FileRead.h"
#include "toolkit/KestraGUIToolkit.h"
#include "toolkit/SafeWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace engine {

namespace {

using csv::Field;
using csv::textCell;

// The column indices, in the order of kColumnNames; ColumnCount sizes the name table and the
// reader's column map, so a new column goes before it, with its name at the same place in the
// table.
enum Column {
    Kind,
    Model,
    Channels,
    IncomingMbps,
    Bays,
    MaxDiskTB,
    Raid,
    PoePorts,
    PoeBudgetW,
    PoeClassMax,
    UplinkGbps,
    DiskTB,
    ColumnCount
};

// The header names, also the order a file is written in.
const char* const kColumnNames[ColumnCount] = {"kind", "model", "channels", "incoming_mbps", "bays", "max_disk_tb",
    "raid", "poe_ports", "poe_budget_w", "poe_class_max", "uplink_gbps", "disk_tb"};

// The columns each kind fills; every other cell of its row stays empty.
const QVector<Column>& columnsOf(EquipmentKind kind)
{
    // Kind is in no list because every row has it; Raid holds a recorder's levels separated by
    // semicolons.
    static const QVector<Column> recorder
        = {Model, Channels, IncomingMbps, Bays, MaxDiskTB, Raid, PoePorts, PoeBudgetW};
    static const QVector<Column> switches = {Model, PoePorts, PoeBudgetW, PoeClassMax, UplinkGbps};
    static const QVector<Column> disk = {Model, DiskTB};
    switch (kind) {
    case EquipmentKind::Recorder:
        return recorder;
    case EquipmentKind::Switch:
        return switches;
    case EquipmentKind::Disk:
        // Disk, and any value outside the three cases, falls through to the disk list.
        break;
    }
    return disk;
}

QString columnName(int column)
{
    // column must be below ColumnCount, as it indexes the name table directly.
    return QString::fromLatin1(kColumnNames[column]);
}

// Names that velomar-calc's --recorder takes as words of its own.
bool reservedName(const QString& name)
{
    // True when typedChoice accepts the name as one of kRecorderChoiceNames; the parsed choice
    // itself is thrown away.
    RecorderChoice choice;
    return typedChoice(kRecorderChoiceNames, name, choice);
}

// The same for --switch and a plan's power.switch: a switch named "auto"
// would be saved as the automatic choice and read back as it.
bool reservedSwitchName(const QString& name)
{
    SwitchChoice choice;
    return typedChoice(kSwitchChoiceNames, name, choice);
}

// ---------------------------------------------------------------- records

// ---------------------------------------------------------------- reading

class Reader {
public:
    explicit Reader(const QString& fileName)
        : m_file(fileName)
    {
        // -1 marks a column the header has not named; cell() and cellLine() then treat it as
        // missing.
        for (int c = 0; c < ColumnCount; ++c)
            m_columnAt[c] = -1;
    }

    EquipmentReadResult read(const QByteArray& input);

private:
    // Always returns false so a check can end with return fail(...); read() stops at the first
    // failure, so the message kept is the first problem found.
    bool fail(int line, const QString& column, const QString& message)
    {
        m_result.error.file = m_file;
        m_result.error.line = line;
        m_result.error.column = column;
        m_result.error.message = message;
        return false;
    }
    bool header(const QVector<Field>& fields, int line);
    bool row(const QVector<Field>& fields, int line);
    QString cell(const QVector<Field>& fields, int column) const
    {
        const int index = m_columnAt[column];
        // Empty both when the header lacks the column and when a short row ends before it, so
        // missing trailing cells read as empty ones.
        return index >= 0 && index < fields.size() ? fields.at(index).text.trimmed() : QString();
    }
    int cellLine(const QVector<Field>& fields, int column, int line) const
    {
        const int index = m_columnAt[column];
        // A field's own start line, which differs from the record's when an earlier quoted field
        // in the row spans lines; the record's line when the cell is missing.
        return index >= 0 && index < fields.size() ? fields.at(index).line : line;
    }
    bool whole(const QVector<Field>& fields, int line, int column, int low, int high, bool optional, int& out);
    bool real(
        const QVector<Field>& fields, int line, int column, double high, bool zeroAllowed, bool optional, double& out);
    bool raid(const QVector<Field>& fields, int line, QVector<RaidLevel>& out);

    QString m_file;
    int m_columnAt[ColumnCount];
    QStringList m_header;
    EquipmentReadResult m_result;
    EquipmentCatalogue m_equipment;
};

bool Reader::header(const QVector<Field>& fields, int line)
{
    // Names match case-insensitively after trimming. A header cell that names no known column is
    // still kept in m_header, so its values are accepted and ignored and its position counts
    // toward the width row() allows.
    for (int i = 0; i < fields.size(); ++i) {
        const QString name = fields.at(i).text.trimmed();
        m_header.append(name);
        for (int c = 0; c < ColumnCount; ++c) {
            if (name.compare(QLatin1String(kColumnNames[c]), Qt::CaseInsensitive) != 0)
                continue;
            // Columns in the message count from 1: "model" in the second and fifth header cells
            // reports columns 2 and 5.
            if (m_columnAt[c] >= 0)
                return fail(line, columnName(c),
                    QCoreApplication::translate(
                        "engine::Equipment", "the column appears twice in the header (columns %1 and %2)")
                        .arg(m_columnAt[c] + 1)
                        .arg(i + 1));
            m_columnAt[c] = i;
        }
    }
    // Only kind and model are required in the header; a kind's other columns are checked per row,
    // where a missing one reads as empty.
    for (int c : {Kind, Model}) {
        if (m_columnAt[c] < 0)
            return fail(line, columnName(c),
                QCoreApplication::translate(
                    "engine::Equipment", "the header has no such column; the first row names the columns: %1")
                    .arg(QStringList(std::begin(kColumnNames), std::end(kColumnNames)).join(QLatin1Char(','))));
    }
    return true;
}

bool Reader::whole(const QVector<Field>& fields, int line, int column, int low, int high, bool optional, int& out)
{
    const QString text = cell(fields, column);
    const int at = cellLine(fields, column, line);
    if (text.isEmpty()) {
        // An empty optional cell leaves out as it was, so the field keeps its earlier value.
        if (optional)
            return true;
        return fail(at, columnName(column),
            QCoreApplication::translate("engine::Equipment", "a value is needed here, a whole number from %1 to %2")
                .arg(low)
                .arg(high));
    }
    // At most nine digits and no sign, so toInt cannot overflow: 999999999 is below the int
    // maximum. "-1", "+3" and "1.0" fail; leading zeros pass, "007" reading as 7.
    bool digits = text.size() <= 9;
    for (const QChar c : text)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const int value = digits ? text.toInt() : 0;
    if (!digits || value < low || value > high)
        return fail(at, columnName(column),
            QCoreApplication::translate("engine::Equipment", "'%1' is not a whole number from %2 to %3")
                .arg(shownValue(text))
                .arg(low)
                .arg(high));
    out = value;
    return true;
}

bool Reader::real(
    const QVector<Field>& fields, int line, int column, double high, bool zeroAllowed, bool optional, double& out)
{
    const QString text = cell(fields, column);
    const int at = cellLine(fields, column, line);
    const QString range = zeroAllowed
        //~ kind part
        ? QCoreApplication::translate("engine::Equipment", "a number from 0 to %1, at most three decimals").arg(high)
        //~ kind part
        : QCoreApplication::translate("engine::Equipment", "a number above 0, up to %1, at most three decimals")
              .arg(high);
    if (text.isEmpty()) {
        if (optional)
            return true;
        return fail(at, columnName(column),
            QCoreApplication::translate("engine::Equipment", "a value is needed here, %1").arg(range));
    }
    // Plain decimals only: digits with one point, as a spreadsheet writes
    // them in English; no signs, exponents or thousands separators.
    // At most three decimals, so a value writes back exactly as read.
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    // Example: "12.5" has its point at 2, leaving 4 - 2 - 1 = 1 decimal, and passes; "1.2345" has
    // four decimals and fails. A lone "." is refused and the text is capped at twelve characters.
    bool plain = text.size() <= 12 && text.count(QLatin1Char('.')) <= 1 && text != QLatin1String(".")
        && (point < 0 || text.size() - point - 1 <= 3);
    for (const QChar c : text)
        plain = plain && ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.'));
    const double value = plain ? text.toDouble(&plain) : 0.0;
    // With zeroAllowed, 0 passes and only values above high fail; without it the value must also
    // be above 0.
    if (!plain || !(value <= high) || (zeroAllowed ? value < 0 : !(value > 0)))
        return fail(at, columnName(column),
            QCoreApplication::translate("engine::Equipment", "'%1' is not %2").arg(shownValue(text), range));
    out = value;
    return true;
}

bool Reader::raid(const QVector<Field>& fields, int line, QVector<RaidLevel>& out)
{
    const QString text = cell(fields, Raid);
    const int at = cellLine(fields, Raid, line);
    //~ kind part
    const QString hint = QCoreApplication::translate(
        "engine::Equipment", "list the levels offered separated by ';', from none, 1, 5, 6, 10");
    if (text.isEmpty())
        return fail(at, columnName(Raid),
            QCoreApplication::translate("engine::Equipment", "a value is needed here: %1").arg(hint));
    out.clear();
    // The levels keep the order written; each part goes to raidFromName untrimmed, while the
    // message shows it trimmed. "1;5;1" fails on the second 1.
    for (const QString& part : text.split(QLatin1Char(';'))) {
        RaidLevel level = RaidLevel::None;
        if (!raidFromName(part, level))
            return fail(at, columnName(Raid),
                QCoreApplication::translate("engine::Equipment", "'%1' is not a RAID level: %2")
                    .arg(shownValue(part.trimmed()), hint));
        if (out.contains(level))
            return fail(at, columnName(Raid),
                QCoreApplication::translate("engine::Equipment", "RAID %1 is listed twice").arg(raidName(level)));
        out.append(level);
    }
    return true;
}

bool Reader::row(const QVector<Field>& fields, int line)
{
    // An extra cell with text beyond the header's width means an unquoted comma split a value;
    // empty extras, as from trailing commas, pass. The column is reported by its number from 1.
    for (int i = m_header.size(); i < fields.size(); ++i) {
        if (!fields.at(i).text.trimmed().isEmpty())
            return fail(fields.at(i).line, QString::number(i + 1),
                QCoreApplication::translate("engine::Equipment",
                    "the row has more fields than the header has columns (%1); a comma inside a value "
                    "needs quotes")
                    .arg(m_header.size()));
    }
    // Lowercased before the lookup, so "Recorder" and "RECORDER" both match; the message shows the
    // cell as typed.
    const QString kindText = cell(fields, Kind).toLower();
    EquipmentKind kind;
    if (!valueOf(kEquipmentKindNames, kindText, kind))
        return fail(cellLine(fields, Kind, line), columnName(Kind),
            QCoreApplication::translate("engine::Equipment", "unknown kind '%1'; use recorder, switch or disk")
                .arg(shownValue(cell(fields, Kind))));

    // A value in a column the kind does not use most often means the row's
    // cells slipped by one.
    const QVector<Column>& used = columnsOf(kind);
    // Starts at Model, since Kind was read above; a non-empty cell outside the kind's list fails
    // at that cell's own line.
    for (int c = Model; c < ColumnCount; ++c) {
        if (!used.contains(Column(c)) && !cell(fields, c).isEmpty())
            return fail(cellLine(fields, c, line), columnName(c),
                QCoreApplication::translate("engine::Equipment", "a %1 has no such value; leave the cell empty")
                    .arg(equipmentKindName(kind)));
    }

    // The guard a writer put before a model that looks like a formula.
    const QString model = csv::unguardFormula(cell(fields, Model));
    const int modelLine = cellLine(fields, Model, line);
    // Only disks may go without a model name; they are told apart by size instead.
    if (model.isEmpty() && kind != EquipmentKind::Disk)
        return fail(modelLine, columnName(Model),
            QCoreApplication::translate("engine::Equipment", "every %1 needs a model name")
                .arg(equipmentKindName(kind)));
    // Length and control characters are checked on the unguarded name, the one the catalogue
    // keeps.
    if (model.size() > kEquipmentMaxNameLength)
        return fail(modelLine, columnName(Model),
            QCoreApplication::translate("engine::Equipment", "the name is %1 characters long; use at most %2")
                .arg(model.size())
                .arg(kEquipmentMaxNameLength));
    for (const QChar c : model) {
        if (c.category() == QChar::Other_Control)
            return fail(modelLine, columnName(Model),
                QCoreApplication::translate("engine::Equipment", "the name holds a control character"));
    }

    switch (kind) {
    case EquipmentKind::Recorder: {
        if (reservedName(model))
            return fail(modelLine, columnName(Model),
                QCoreApplication::translate(
                    "engine::Equipment", "'%1' is a word of its own for the recorder choice; name the model otherwise")
                    .arg(model));
        // The lookup ignores case, so "NVR-8" and "nvr-8" count as one recorder.
        if (m_equipment.recorder(model))
            return fail(modelLine, columnName(Model),
                QCoreApplication::translate("engine::Equipment", "the recorder '%1' is listed twice").arg(model));
        RecorderModel r;
        r.model = model;
        // The checks run left to right and stop at the first failure, so the error names the
        // leftmost bad cell. PoE ports and budget are optional for a recorder; an empty one keeps
        // RecorderModel's own value.
        if (!whole(fields, line, Channels, 1, kMaxRecorderChannels, false, r.channels)
            || !whole(fields, line, IncomingMbps, kMinRecorderMbps, kMaxRecorderMbps, false, r.incomingMbps)
            || !whole(fields, line, Bays, kMinBays, kMaxBays, false, r.bays)
            || !whole(fields, line, MaxDiskTB, kMinDiskTB, kMaxDiskTB, false, r.maxDiskTB)
            || !raid(fields, line, r.raid) || !whole(fields, line, PoePorts, 0, kMaxPoePorts, true, r.poePorts)
            || !real(fields, line, PoeBudgetW, kMaxPoeBudgetW, true, true, r.poeBudgetW))
            return false;
        // Checked after the cells themselves: 8 ports with an empty or 0 budget fails, while 0
        // ports pass with any budget.
        if (r.poePorts > 0 && !(r.poeBudgetW > 0))
            return fail(cellLine(fields, PoeBudgetW, line), columnName(PoeBudgetW),
                QCoreApplication::translate("engine::Equipment", "PoE ports need a PoE budget above 0 W"));
        m_equipment.recorders.append(r);
        break;
    }
    case EquipmentKind::Switch: {
        if (reservedSwitchName(model))
            return fail(modelLine, columnName(Model),
                QCoreApplication::translate(
                    "engine::Equipment", "'%1' is a word of its own for the switch choice; name the model otherwise")
                    .arg(model));
        if (m_equipment.switchModel(model))
            return fail(modelLine, columnName(Model),
                QCoreApplication::translate("engine::Equipment", "the switch '%1' is listed twice").arg(model));
        SwitchModel s;
        s.model = model;
        // A switch needs every cell: at least one PoE port, a budget that may be 0 W, a class from
        // 0, and an uplink above 0.
        if (!whole(fields, line, PoePorts, 1, kMaxPoePorts, false, s.poePorts)
            || !real(fields, line, PoeBudgetW, kMaxPoeBudgetW, true, false, s.poeBudgetW)
            || !whole(fields, line, PoeClassMax, 0, kMaxPoeClass, false, s.poeClassMax)
            || !real(fields, line, UplinkGbps, kMaxUplinkGbps, false, false, s.uplinkGbps))
            return false;
        m_equipment.switches.append(s);
        break;
    }
    case EquipmentKind::Disk: {
        DiskModel d;
        d.model = model;
        if (!whole(fields, line, DiskTB, kMinDiskTB, kMaxDiskTB, false, d.sizeTB))
            return false;
        // Disks are unique by size, not name: two 8 TB disks under different names still collide.
        for (const DiskModel& other : std::as_const(m_equipment.disks)) {
            if (other.sizeTB == d.sizeTB)
                return fail(cellLine(fields, DiskTB, line), columnName(DiskTB),
                    QCoreApplication::translate("engine::Equipment", "a %1 TB disk is listed twice").arg(d.sizeTB));
        }
        m_equipment.disks.append(d);
        break;
    }
    }
    return true;
}

EquipmentReadResult Reader::read(const QByteArray& input)
{
    // The size is checked before decoding, so an oversized file is never decoded; the message
    // gives the limit in whole MiB.
    if (input.size() > kEquipmentMaxBytes) {
        fail(0, QString(),
            QCoreApplication::translate(
                "engine::Equipment", "the file is larger than %1 MiB and is not read; an equipment list is far smaller")
                .arg(kEquipmentMaxBytes / (1024 * 1024)));
        return m_result;
    }
    QString text;
    int line = 1;
    // On failure line holds the line of the first byte that is not UTF-8.
    if (!csv::decodeText(input, text, line)) {
        fail(line, QString(),
            QCoreApplication::translate(
                "engine::Equipment", "the text is not valid UTF-8; save the list as \"CSV UTF-8\""));
        return m_result;
    }

    csv::Reader records(text);
    csv::Record record;
    bool haveHeader = false;
    int rows = 0;
    while (records.next(record)) {
        const QVector<Field>& fields = record.fields;
        line = record.line;
        // Checked before the blank test, since a record cut short by broken quoting could
        // otherwise be skipped as blank.
        if (records.quoting() != csv::Quoting::Fine) {
            fail(records.brokenLine(), QString(),
                QCoreApplication::translate("engine::Equipment",
                    "a quote is never closed, or text follows a closing quote; a quote inside a "
                    "quoted value is written twice (\"\")"));
            return m_result;
        }
        if (record.isBlank())
            continue;
        // The first non-blank record is the header, so blank lines above it are allowed.
        if (!haveHeader) {
            haveHeader = true;
            if (!header(fields, line))
                return m_result;
            continue;
        }
        // Counted before the row is read: with a limit of N, the (N + 1)th model row fails the
        // whole read.
        if (++rows > kEquipmentMaxRows) {
            fail(line, QString(),
                QCoreApplication::translate("engine::Equipment", "the list has more than %1 models")
                    .arg(kEquipmentMaxRows));
            return m_result;
        }
        if (!row(fields, line))
            return m_result;
    }
    if (!haveHeader) {
        fail(1, QString(),
            QCoreApplication::translate("engine::Equipment",
                "the file is empty; an equipment list starts with a header row naming its columns"));
        return m_result;
    }
    // Only a read that reaches the end stores the catalogue; every early return leaves
    // m_result.equipment empty.
    m_result.equipment = m_equipment;
    return m_result;
}

// ---------------------------------------------------------------- writing

QString decimal(double value)
{
    // Three decimals, then a trailing run of zeros and a bare point are cut: 12.5 gives "12.500"
    // and then "12.5", 30 gives "30.000" and then "30". With real() taking at most three decimals,
    // a value read writes back as the same number.
    return QString::number(value, 'f', 3).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString row(QStringList cells)
{
    // Pads every row to the full column count so each row has as many fields as the header; a
    // kind's unused trailing columns come out as empty cells.
    while (cells.size() < ColumnCount)
        cells.append(QString());
    return cells.join(QLatin1Char(',')) + QLatin1Char('\n');
}

QMutex& installedMutex()
{
    // Built on first use; the mutex guards the slot below in installedEquipment and
    // reloadInstalledEquipment.
    static QMutex mutex;
    return mutex;
}

EquipmentLoad*& installedSlot()
{
    // Null until the first installedEquipment or reloadInstalledEquipment call; the object it
    // points to is replaced on each reload.
    static EquipmentLoad* slot = nullptr;
    return slot;
}

} // namespace

bool RecorderModel::operator==(const RecorderModel& o) const
{
    // raid compares as an ordered list, so the same levels listed in another order count as
    // different.
    return model == o.model && channels == o.channels && incomingMbps == o.incomingMbps && bays == o.bays
        && maxDiskTB == o.maxDiskTB && raid == o.raid && poePorts == o.poePorts && poeBudgetW == o.poeBudgetW;
}

bool SwitchModel::operator==(const SwitchModel& o) const
{
    return model == o.model && poePorts == o.poePorts && poeBudgetW == o.poeBudgetW && poeClassMax == o.poeClassMax
        && uplinkGbps == o.uplinkGbps;
}

bool EquipmentCatalogue::operator==(const EquipmentCatalogue& o) const
{
    return recorders == o.recorders && switches == o.switches && disks == o.disks;
}

const RecorderModel* EquipmentCatalogue::recorder(const QString& model) const
{
    for (const RecorderModel& r : recorders) {
        // Case-insensitive, first match; the pointer points into recorders and goes stale once
        // that list changes.
        if (r.model.compare(model, Qt::CaseInsensitive) == 0)
            return &r;
    }
    return nullptr;
}

const SwitchModel* EquipmentCatalogue::switchModel(const QString& model) const
{
    for (const SwitchModel& s : switches) {
        if (s.model.compare(model, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

// Distinct sizes in ascending order: disks of 8, 4 and 8 TB give 4, 8.
QVector<int> EquipmentCatalogue::diskSizesTB() const
{
    QVector<int> sizes;
    for (const DiskModel& d : disks) {
        if (!sizes.contains(d.sizeTB))
            sizes.append(d.sizeTB);
    }
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

void EquipmentCatalogue::merge(const EquipmentCatalogue& other)
{
    // Models match case-insensitively: an entry of other replaces a same-named one in place,
    // keeping its position, and a new one is appended; disks match by size. The catalogue merged
    // in wins.
    for (const RecorderModel& r : other.recorders) {
        auto same = std::find_if(recorders.begin(), recorders.end(),
            [&](const RecorderModel& mine) { return mine.model.compare(r.model, Qt::CaseInsensitive) == 0; });
        if (same != recorders.end())
            *same = r;
        else
            recorders.append(r);
    }
    for (const SwitchModel& s : other.switches) {
        auto same = std::find_if(switches.begin(), switches.end(),
            [&](const SwitchModel& mine) { return mine.model.compare(s.model, Qt::CaseInsensitive) == 0; });
        if (same != switches.end())
            *same = s;
        else
            switches.append(s);
    }
    for (const DiskModel& d : other.disks) {
        auto same
            = std::find_if(disks.begin(), disks.end(), [&](const DiskModel& mine) { return mine.sizeTB == d.sizeTB; });
        if (same != disks.end())
            *same = d;
        else
            disks.append(d);
    }
}

QString equipmentKindName(EquipmentKind kind)
{
    return nameOf(kEquipmentKindNames, kind);
}

EquipmentReadResult readEquipment(const QByteArray& bytes, const QString& fileName)
{
    Reader reader(fileName);
    EquipmentReadResult result = reader.read(bytes);
    // Keeps the result to either a catalogue or an error, never both.
    if (result.error.isError())
        result.equipment = EquipmentCatalogue();
    return result;
}

EquipmentReadResult readEquipmentFile(const QString& path)
{
    EquipmentReadResult result;
    result.error.file = path;
    // The read stops at the same byte limit the parser enforces; on failure only the file and
    // message are set.
    const FileRead file = readFileAtMost(path, kEquipmentMaxBytes);
    if (file.ok())
        return readEquipment(file.bytes, path);
    result.error.message = fileReadProblem(file);
    return result;
}

QByteArray writeEquipment(const EquipmentCatalogue& equipment)
{
    QStringList header;
    for (int c = 0; c < ColumnCount; ++c)
        header.append(columnName(c));
    // The header lists all twelve columns in kColumnNames order; rows follow as recorders, then
    // switches, then disks.
    QString text = header.join(QLatin1Char(',')) + QLatin1Char('\n');
    for (const RecorderModel& r : equipment.recorders) {
        QStringList levels;
        for (RaidLevel level : r.raid)
            levels.append(raidName(level));
        // Model names go through textCell for trimming, the formula guard and quoting; numbers are
        // written bare, and the RAID levels joined with semicolons, which need no quotes.
        text += row({equipmentKindName(EquipmentKind::Recorder), textCell(r.model), QString::number(r.channels),
            QString::number(r.incomingMbps), QString::number(r.bays), QString::number(r.maxDiskTB),
            levels.join(QLatin1Char(';')), QString::number(r.poePorts), decimal(r.poeBudgetW)});
    }
    // Five empty cells skip Channels through Raid so the PoE ports land in their own column.
    for (const SwitchModel& s : equipment.switches)
        text += row({equipmentKindName(EquipmentKind::Switch), textCell(s.model), QString(), QString(), QString(), QString(), QString(),
            QString::number(s.poePorts), decimal(s.poeBudgetW), QString::number(s.poeClassMax), decimal(s.uplinkGbps)});
    for (const DiskModel& d : equipment.disks)
        text += row({equipmentKindName(EquipmentKind::Disk), textCell(d.model), QString(), QString(), QString(), QString(), QString(),
            QString(), QString(), QString(), QString(), QString::number(d.sizeTB)});
    return text.toUtf8();
}

bool saveEquipmentFile(const QString& path, const EquipmentCatalogue& equipment, QString* error)
{
    const QByteArray bytes = writeEquipment(equipment);
    auto failed = [&](const QString& reason) {
        if (error)
            *error = QCoreApplication::translate("engine::Equipment", "%1: cannot be written: %2").arg(path, reason);
        return false;
    };
    // A folder is caught up front to give a plain reason instead of whatever the write would
    // report.
    if (QFileInfo(path).isDir())
        return failed(QCoreApplication::translate("engine::Equipment", "it is a folder"));
    QString why;
    if (!KestraGUIToolkit::SaveFileAtomically(path, bytes, &why))
        return failed(why);
    // On success an earlier message in error is cleared, so a caller can reuse one string.
    if (error)
        error->clear();
    return true;
}

QString shippedEquipmentFile()
{
    return KestraGUIToolkit::DataFileForReading(QStringLiteral("Equipment.csv"));
}

QString userEquipmentFile()
{
    return KestraGUIToolkit::UserDataPath() + QStringLiteral("UserEquipment.csv");
}

EquipmentLoad loadEquipment()
{
    EquipmentLoad load;
    // A shipped file that fails leaves an empty catalogue and its error; the user's file is still
    // read and merged.
    const EquipmentReadResult shipped = readEquipmentFile(shippedEquipmentFile());
    if (shipped.error.isError())
        load.error = shipped.error;
    else
        load.equipment = shipped.equipment;
    const QString own = userEquipmentFile();
    if (QFileInfo::exists(own)) {
        const EquipmentReadResult user = readEquipmentFile(own);
        if (user.error.isError()) {
            // The shipped file's error takes precedence; a user error is kept only when the
            // shipped file read fine, and a bad user file adds no models.
            if (!load.error.isError())
                load.error = user.error;
        } else {
            load.userModels = user.equipment;
            // userModels holds the user's file alone, while equipment gets those models merged
            // over the shipped ones, so a user model replaces a shipped one of the same name.
            load.equipment.merge(user.equipment);
        }
    }
    return load;
}

EquipmentLoad installedEquipment()
{
    QMutexLocker lock(&installedMutex());
    EquipmentLoad*& slot = installedSlot();
    // Loaded once on first use; each call returns a copy made under the lock, so a later reload
    // does not change what a caller already holds.
    if (!slot)
        slot = new EquipmentLoad(loadEquipment());
    return *slot;
}

void reloadInstalledEquipment()
{
    QMutexLocker lock(&installedMutex());
    EquipmentLoad*& slot = installedSlot();
    // loadEquipment runs with the lock held, so a concurrent installedEquipment call waits for the
    // new catalogue instead of reaching the deleted one.
    delete slot;
    slot = new EquipmentLoad(loadEquipment());
}

EquipmentImportResult importEquipment(const QString& source)
{
    EquipmentImportResult result;
    // The source is read and checked fully before the user's file is touched, so a bad import
    // leaves that file as it was.
    const EquipmentReadResult imported = readEquipmentFile(source);
    if (imported.error.isError()) {
        result.error = imported.error;
        return result;
    }
    // The user's file as it is now; one that cannot be read is not silently
    // replaced by the import, which would lose the models it held.
    const QString target = userEquipmentFile();
    EquipmentCatalogue own;
    if (QFileInfo::exists(target)) {
        const EquipmentReadResult current = readEquipmentFile(target);
        if (current.error.isError()) {
            result.error = current.error;
            return result;
        }
        own = current.equipment;
    }
    // Imported models override the user's own of the same name or disk size.
    own.merge(imported.equipment);
    // An installed program's user folder may not exist yet; a failure here
    // shows as the write failing.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QString why;
    if (!saveEquipmentFile(target, own, &why)) {
        // The message names the file already.
        result.error.message = why;
        return result;
    }
    // Counts every entry the source held, those that replaced existing ones included, not only new
    // models.
    result.imported = int(
        imported.equipment.recorders.size() + imported.equipment.switches.size() + imported.equipment.disks.size());
    // Rebuilds the installed catalogue so later installedEquipment calls see the import.
    reloadInstalledEquipment();
    return result;
}

bool exportEquipment(const QString& path, QString* error)
{
    // Only the user's own models are exported, not the shipped ones; with no user file the export
    // is a header-only list.
    EquipmentCatalogue own;
    const QString source = userEquipmentFile();
    if (QFileInfo::exists(source)) {
        const EquipmentReadResult current = readEquipmentFile(source);
        if (current.error.isError()) {
            if (error)
                *error = current.error.toString();
            return false;
        }
        own = current.equipment;
    }
    return saveEquipmentFile(path, own, error);
}

} // namespace engine
