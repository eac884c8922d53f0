// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/CameraList.h"

#include "engine/BitrateTable.h"
#include "engine/Catalogue.h"
#include "engine/Csv.h"
#include "engine/FileRead.h"
#include "engine/Rules.h"
#include "toolkit/SafeWrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSaveFile>

#include <climits>
#include <cmath>

namespace engine {

namespace {

// The position of each column in kColumnNames and the index into m_columnAt. ColumnCount sizes
// both arrays, so a new column needs its name added to kColumnNames at the same position.
enum Column {
    Name,
    Count,
    Type,
    Encoding,
    Resolution,
    Fps,
    ComplexityColumn,
    Bitrate,
    BitrateSource,
    UsageColumn,
    RecordingColumn,
    EventShare,
    Hours,
    Retention,
    Substream,
    RecorderColumn,
    PoeClassColumn,
    PoeWattsColumn,
    ColumnCount
};

// The header names, also the order an export writes.
const char* const kColumnNames[ColumnCount] = {
    "name",         "count",          "type",  "encoding",  "resolution",  "fps",   "complexity",     "bitrate_kbps",
    "bitrate_source", "usage", "recording", "event_share", "hours", "retention_days", "substream_kbps", "recorder",
    "poe_class", "poe_watts"};

// A group is valid in a list exactly when it is in a plan file (both read
// engine/Limits.h), so that every plan can go out as a list and come back.
// A header of thousands of unknown columns would otherwise bury the one
// message that matters under as many warnings.
constexpr int kMaxWarnings = 20;

// column must lie in 0..ColumnCount-1, since kColumnNames is indexed without a check.
QString columnName(int column)
{
    return QString::fromLatin1(kColumnNames[column]);
}

using csv::Field;
using csv::Quoting;
using csv::Record;
using csv::detectSeparator;
using csv::textCell;
using csv::unguardFormula;
using RecordReader = csv::Reader;

// ---------------------------------------------------------------- values

// A whole number in ASCII digits; `tooLarge` when it has more digits than any
// value in range could.
bool parseWholeNumber(const QString& text, int& value, bool& tooLarge)
{
    // Cleared first, so a caller never sees a flag left over from an earlier call when this
    // returns false.
    tooLarge = false;
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    // Leading zeros are dropped before the digits are counted, keeping at least one digit. For
    // example "000123" becomes "123" and gives 123, and "000" becomes "0".
    QString digits = text;
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    // Nine digits reach at most 999999999, which fits an int. Ten or more are reported as tooLarge
    // instead of being converted, and `value` is left untouched in that case.
    if (digits.size() > 9) {
        tooLarge = true;
        return true;
    }
    value = digits.toInt();
    return true;
}

// A rate in kbps: digits with an optional fraction and exponent, as
// "2048", "1536.75" or "5e-324"; never negative. The value nearest the
// text, so the shortest text that reads back to a value gives that value.
bool parseRate(const QString& text, double& value)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto digits = [&]() {
        const qsizetype start = i;
        while (i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'))
            ++i;
        return i - start;
    };
    qsizetype mantissa = digits();
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        mantissa += digits();
    }
    // At least one digit is needed before or after the point: ".5" and "5." pass, but "." and ""
    // do not.
    if (mantissa == 0)
        return false;
    // An exponent marker must be followed by at least one digit after its optional sign. For
    // example "2e" and "2e+" are rejected.
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        ++i;
        if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
            ++i;
        if (digits() == 0)
            return false;
    }
    // Anything left after the pattern, such as a unit "2048k" or a space inside, makes the whole
    // cell malformed.
    if (i != n)
        return false;
    bool ok = false;
    value = text.toDouble(&ok);
    // Well formed, so only a value beyond what a double holds fails here:
    // out of range rather than malformed.
    if (!ok || !std::isfinite(value))
        value = HUGE_VAL;
    return true;
}

// The entry of `list` matching `text` without regard to case, preferring an
// exact match; empty when none does.
QString findIgnoringCase(const QStringList& list, const QString& text)
{
    // An exact match wins, so when the list holds two entries that differ only in case, the one
    // typed exactly is the one chosen.
    if (list.contains(text))
        return text;
    // Otherwise the first entry in list order that matches without case is returned, in the list's
    // own spelling. That spelling is what ends up in the group.
    for (const QString& entry : list) {
        if (entry.compare(text, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return QString();
}

// Any standard other than Ntsc is shown as PAL. This is used only in the frame rate error message.
QString standardName(FrameStandard standard)
{
    return standard == FrameStandard::Ntsc ? QStringLiteral("NTSC") : QStringLiteral("PAL");
}

QString listed(const QStringList& values)
{
    return values.join(QLatin1String(", "));
}

// Reading a list asks the catalogue about many encodings, which moves the
// shared table's current encoding and standard; the editor sharing the
// catalogue finds them as it left them.
class CatalogueStateKeeper
{
public:
    // Snapshots the table's current encoding and frame standard when the reader is built, before
    // any lookup moves them.
    explicit CatalogueStateKeeper(const Catalogue& catalogue)
        : m_catalogue(catalogue)
        , m_encoding(catalogue.table().encoding())
        , m_standard(catalogue.table().frameStandard())
    {
    }
    // Restores only when some lookup was made. A list that failed before touching the catalogue
    // leaves the table exactly as it was.
    ~CatalogueStateKeeper()
    {
        if (!m_touched)
            return;
        // The saved encoding's IPC resolutions are asked for first, and only then are encoding and
        // standard set directly. Keep this order when changing the restore.
        m_catalogue.resolutions(m_encoding, DeviceKind::Ipc);
        m_catalogue.table().setEncoding(m_encoding);
        m_catalogue.table().setFrameStandard(m_standard);
    }
    // Must be called before any catalogue call that can move the table's state. resolutionsFor and
    // the recommendation in readRow both do this.
    void touch() { m_touched = true; }

private:
    const Catalogue& m_catalogue;
    QString m_encoding;
    int m_standard;
    bool m_touched = false;
};

// ---------------------------------------------------------------- reading

class ListReader
{
public:
    // Every column starts absent (-1), so cell() returns empty for any column until a header is
    // read.
    ListReader(const QString& fileName, const Catalogue& catalogue, FrameStandard standard, int language)
        : m_file(fileName)
        , m_catalogue(catalogue)
        , m_standard(standard)
        , m_language(language)
        , m_state(catalogue)
    {
        for (int c = 0; c < ColumnCount; ++c)
            m_columnAt[c] = -1;
    }

    CameraListResult read(const QByteArray& input);

private:
    // Records one error, overwriting any earlier one, and returns false so callers can write
    // `return fail(...)`. The first failure ends reading, so only one error is ever reported.
    bool fail(int line, const QString& column, const QString& message)
    {
        m_result.error.file = m_file;
        m_result.error.line = line;
        m_result.error.column = column;
        m_result.error.message = message;
        return false;
    }
    void warn(int line, const QString& column, const QString& message)
    {
        // Caps the list at kMaxWarnings real warnings plus one closing note. With a limit of 20,
        // warnings 1 to 20 are kept, the 21st call adds "further warnings left out", and every
        // later call is dropped.
        if (m_result.warnings.size() > kMaxWarnings)
            return;
        if (m_result.warnings.size() == kMaxWarnings) {
            m_result.warnings.append(
                QCoreApplication::translate("engine::CameraList", "%1: further warnings left out").arg(m_file));
            return;
        }
        ReadError warning;
        warning.file = m_file;
        warning.line = line;
        warning.column = column;
        warning.message = message;
        m_result.warnings.append(warning.toString());
    }

    bool readHeader(const Record& record);
    bool readRow(const Record& record, PlanGroup& group);
    bool readRecording(const Record& record, GroupRecording& recording);
    // An optional whole number in low..high; `out` stays as it is for an
    // empty cell. `notWhole` and `outOfRange` are the messages, with the
    // cell as %1 (and the range as %2, %3).
    bool readPoe(const Record& record, PlanGroup& group);
    bool readWhole(const Record& record, int column, int low, int high, const QString& notWhole,
                   const QString& outOfRange, int& out);
    // A cell of the row: trimmed, the formula guard taken off; empty when the
    // column is not in the header or the row is short.
    QString cell(const Record& record, int column) const;
    int cellLine(const Record& record, int column) const;
    // The column name an error at field `index` of a row shows.
    QString nameOfField(int index) const;
    // Sets the error for undecodable bytes, working out which column the bad byte fell in from the
    // text that decoded before it.
    void reportBrokenUtf8(const QByteArray& bytes, qsizetype offset, int line);
    // Cached per encoding and kind for the whole read, so a list of many rows asks the catalogue
    // once per pair. The returned reference stays valid only until the next insert into
    // m_resolutions.
    const QStringList& resolutionsFor(const QString& encoding, DeviceKind kind);

    QString m_file;
    const Catalogue& m_catalogue;
    FrameStandard m_standard;
    int m_language;
    CatalogueStateKeeper m_state;
    CameraListResult m_result;

    QStringList m_header;               // as written, trimmed
    int m_columnAt[ColumnCount];        // field index of each column, -1 when absent
    // One flag per header position, so each unnamed column with values is warned about once, not
    // once per row.
    QVector<bool> m_unnamedWarned;
    // Fetched once per read from the catalogue, in the catalogue's spelling. Row cells are matched
    // against these.
    QStringList m_encodings;
    // The frame rates offered under m_standard, compared as exact text.
    QStringList m_frameRates;
    // Keyed by encoding, a newline, then the kind number, so no encoding name can collide with
    // another pair.
    QHash<QString, QStringList> m_resolutions;
};

// A row shorter than the header simply has empty trailing cells, which read as "not given" and
// take their defaults.
QString ListReader::cell(const Record& record, int column) const
{
    const int index = m_columnAt[column];
    if (index < 0 || index >= record.fields.size())
        return QString();
    return unguardFormula(record.fields.at(index).text.trimmed());
}

// Falls back to the record's own line when the cell is absent. This keeps the error's line
// meaningful for a quoted field that spans lines, or a cell that is missing.
int ListReader::cellLine(const Record& record, int column) const
{
    const int index = m_columnAt[column];
    if (index < 0 || index >= record.fields.size())
        return record.line;
    return record.fields.at(index).line;
}

// Header positions are shown 1-based when they have no name. For example an unnamed third column
// is shown as "3".
QString ListReader::nameOfField(int index) const
{
    const QString name = m_header.value(index);
    return name.isEmpty() ? QString::number(index + 1) : name;
}

const QStringList& ListReader::resolutionsFor(const QString& encoding, DeviceKind kind)
{
    // The kind is keyed as its integer so IPC and DVR lookups for the same encoding are cached
    // apart.
    const QString key = encoding + QLatin1Char('\n') + QString::number(int(kind));
    auto found = m_resolutions.find(key);
    if (found == m_resolutions.end()) {
        // Marked before the call, since asking the catalogue for resolutions is what moves the
        // shared table's encoding.
        m_state.touch();
        found = m_resolutions.insert(key, m_catalogue.resolutions(encoding, kind));
    }
    return *found;
}

void ListReader::reportBrokenUtf8(const QByteArray& bytes, qsizetype offset, int line)
{
    // The text up to the bad byte tells which field it is in; a marker stands
    // for the byte so that a field just begun is counted.
    QString before;
    int unused = 0;
    csv::decodeText(bytes.left(offset), before, unused, csv::Nul::Keep);
    before += QLatin1Char('x');
    // The prefix is parsed again as CSV only to find the header and the last record. Its field
    // texts are otherwise unused.
    RecordReader records(before, detectSeparator(before));
    Record record;
    QStringList header;
    bool haveHeader = false;
    bool inHeader = false;
    int index = -1;
    // After the loop, index and inHeader describe the last record, which always holds the marker
    // and so is never blank.
    while (records.next(record)) {
        index = int(record.fields.size()) - 1;
        inHeader = false;
        if (!haveHeader && !record.isBlank()) {
            haveHeader = true;
            inHeader = true;
            for (const Field& field : std::as_const(record.fields))
                header.append(field.text.trimmed());
        }
    }
    QString column;
    // When the bad byte is in the header row itself, or no header came before it, the column is
    // left empty, since there is no column name to give.
    if (haveHeader && !inHeader && index >= 0)
        column = header.value(index).isEmpty() ? QString::number(index + 1) : header.value(index);
    fail(line, column,
         QCoreApplication::translate("engine::CameraList",
                                     "the text is not valid UTF-8; save the list as \"CSV UTF-8\""));
}

bool ListReader::readHeader(const Record& record)
{
    // The mapping is reset so that readHeader leaves no position from a previous state behind.
    for (int c = 0; c < ColumnCount; ++c)
        m_columnAt[c] = -1;
    m_header.clear();
    for (const Field& field : record.fields)
        m_header.append(unguardFormula(field.text.trimmed()));
    // Sized to the header, so readRow can index it for every field inside the header's width.
    m_unnamedWarned = QVector<bool>(m_header.size(), false);

    for (int i = 0; i < m_header.size(); ++i) {
        const QString& name = m_header.at(i);
        if (name.isEmpty())
            continue;
        int column = -1;
        // Names match kColumnNames without regard to case, so "Count" and "COUNT" both map to the
        // count column.
        for (int c = 0; c < ColumnCount; ++c) {
            if (name.compare(QLatin1String(kColumnNames[c]), Qt::CaseInsensitive) == 0)
                column = c;
        }
        // An unknown name is only a warning, and its values are never read. A misspelt optional
        // column therefore falls back silently to its default.
        if (column < 0) {
            warn(record.line, name,
                 QCoreApplication::translate("engine::CameraList", "unknown column, ignored"));
            continue;
        }
        // Duplicate known columns are an error, shown 1-based. For example "name,count,Name" fails
        // with "columns 1 and 3", because it cannot be told which one to read.
        if (m_columnAt[column] >= 0)
            return fail(record.line, columnName(column),
                        QCoreApplication::translate("engine::CameraList",
                                                    "the column appears twice in the header (columns %1 and %2)")
                            .arg(m_columnAt[column] + 1)
                            .arg(i + 1));
        m_columnAt[column] = i;
    }
    // Name and count are the only required columns. Every other column has a default in readRow.
    for (int column : {Name, Count}) {
        if (m_columnAt[column] < 0)
            return fail(record.line, columnName(column),
                        QCoreApplication::translate("engine::CameraList",
                                                    "the header has no such column, and every list needs it; "
                                                    "the first row must name the columns"));
    }
    return true;
}

bool ListReader::readRow(const Record& record, PlanGroup& group)
{
    // Only fields with text are checked, so trailing empty fields from extra separators, such as
    // "a,2,," under "name,count", are accepted.
    for (int i = 0; i < record.fields.size(); ++i) {
        const Field& field = record.fields.at(i);
        if (field.text.trimmed().isEmpty())
            continue;
        // Under "name,count", the row "a,2,x" fails here at column 3. This usually means an
        // unquoted separator split a value.
        if (i >= m_header.size())
            return fail(field.line, QString::number(i + 1),
                        QCoreApplication::translate("engine::CameraList",
                                                    "the row has more fields than the header has columns (%1); "
                                                    "a separator inside a value needs quotes")
                            .arg(m_header.size()));
        // Values under an unnamed header column are ignored, with a single warning per column.
        if (m_header.at(i).isEmpty() && !m_unnamedWarned.at(i)) {
            m_unnamedWarned[i] = true;
            warn(field.line, QString::number(i + 1),
                 QCoreApplication::translate("engine::CameraList", "the column has no name; its values are ignored"));
        }
    }

    // name: may be empty, as in a plan
    group.name = cell(record, Name);
    // textLength, not size(), is compared to the limit, so the length counted is the one the error
    // message states.
    if (textLength(group.name) > kMaxGroupNameLength)
        return fail(cellLine(record, Name), columnName(Name),
                    QCoreApplication::translate("engine::CameraList",
                                                "the name is %1 characters long; a name has at most %2")
                        .arg(textLength(group.name))
                        .arg(kMaxGroupNameLength));

    // count
    const QString count = cell(record, Count);
    if (count.isEmpty())
        return fail(cellLine(record, Count), columnName(Count),
                    QCoreApplication::translate("engine::CameraList", "every group needs a channel count"));
    bool tooLarge = false;
    // An empty cell was rejected just above, so parseWholeNumber fails here only on a non-digit,
    // such as "-3" or "2.0".
    if (!parseWholeNumber(count, group.count, tooLarge))
        return fail(cellLine(record, Count), columnName(Count),
                    QCoreApplication::translate("engine::CameraList", "'%1' is not a whole number").arg(shownValue(count)));
    // tooLarge is checked first, since group.count is left unset when it is true.
    if (tooLarge || group.count < kMinGroupChannels || group.count > kMaxGroupChannels)
        return fail(cellLine(record, Count), columnName(Count),
                    QCoreApplication::translate("engine::CameraList", "%1 channels is out of range; use %2 to %3")
                        .arg(shownValue(count))
                        .arg(kMinGroupChannels)
                        .arg(kMaxGroupChannels));

    // type
    const QString type = cell(record, Type);
    // An empty type means IPC. "ipc" and "dvr" are accepted in any case, and any other text fails.
    DeviceKind kind = DeviceKind::Ipc;
    if (type.compare(QLatin1String("DVR"), Qt::CaseInsensitive) == 0)
        kind = DeviceKind::Dvr;
    else if (!type.isEmpty() && type.compare(QLatin1String("IPC"), Qt::CaseInsensitive) != 0)
        return fail(cellLine(record, Type), columnName(Type),
                    QCoreApplication::translate("engine::CameraList", "unknown type '%1'; use IPC or DVR").arg(shownValue(type)));
    // Stored in the canonical spelling from deviceTypeName, not as typed.
    group.type = deviceTypeName(kind);

    // encoding
    const QString encoding = cell(record, Encoding);
    if (encoding.isEmpty()) {
        if (m_encodings.isEmpty())
            return fail(cellLine(record, Encoding), columnName(Encoding),
                        QCoreApplication::translate("engine::CameraList",
                                                    "the program's data offers no encoding to default to"));
        // With the cell empty, the first encoding the catalogue offers is used.
        group.encoding = m_encodings.constFirst();
    } else {
        // A matched encoding takes the catalogue's spelling, so resolution lookups and the export
        // use it.
        group.encoding = findIgnoringCase(m_encodings, encoding);
        if (group.encoding.isEmpty())
            return fail(cellLine(record, Encoding), columnName(Encoding),
                        QCoreApplication::translate("engine::CameraList", "unknown encoding '%1'; use one of: %2")
                            .arg(shownValue(encoding), listed(m_encodings)));
    }

    // resolution
    const QStringList& resolutions = resolutionsFor(group.encoding, kind);
    const QString resolution = cell(record, Resolution);
    // Checked before the cell, so a pair with no resolutions fails even when the cell is empty and
    // a default would have been taken.
    if (resolutions.isEmpty())
        return fail(cellLine(record, Resolution), columnName(Resolution),
                    QCoreApplication::translate("engine::CameraList", "the encoding %1 offers no resolution for %2")
                        .arg(group.encoding, group.type));
    if (resolution.isEmpty()) {
        group.resolution = resolutions.constFirst();
    } else {
        group.resolution = findIgnoringCase(resolutions, resolution);
        if (group.resolution.isEmpty())
            return fail(cellLine(record, Resolution), columnName(Resolution),
                        QCoreApplication::translate("engine::CameraList",
                                                    "unknown resolution '%1' for %2 %3; use one of: %4")
                            .arg(shownValue(resolution), group.type, group.encoding, listed(resolutions)));
    }

    // fps
    const QString fps = cell(record, Fps);
    if (fps.isEmpty()) {
        // The default is the rate at position kDefaultFrameRatePosition, so the offered list must
        // be longer than that position.
        if (m_frameRates.size() <= kDefaultFrameRatePosition)
            return fail(cellLine(record, Fps), columnName(Fps),
                        QCoreApplication::translate("engine::CameraList",
                                                    "the program's data offers no frame rate to default to"));
        group.frameRate = m_frameRates.at(kDefaultFrameRatePosition);
    } else {
        // Matched as exact text, not as a number, so only the spellings listed in the message are
        // accepted.
        if (!m_frameRates.contains(fps))
            return fail(cellLine(record, Fps), columnName(Fps),
                        QCoreApplication::translate("engine::CameraList",
                                                    "frame rate '%1' is not offered under %2; use one of: %3")
                            .arg(shownValue(fps), standardName(m_standard), listed(m_frameRates)));
        group.frameRate = fps;
    }

    // complexity
    const QString complexity = cell(record, ComplexityColumn).toLower();
    // Defaults to medium. The cell is lowered before lookup, but the error shows the cell as
    // written.
    group.complexity = Complexity::Medium;
    if (!complexity.isEmpty() && !valueOf(kComplexityNames, complexity, group.complexity))
        return fail(cellLine(record, ComplexityColumn), columnName(ComplexityColumn),
                    QCoreApplication::translate("engine::CameraList",
                                                "unknown complexity '%1'; use low, medium or high")
                        .arg(shownValue(cell(record, ComplexityColumn))));

    // usage
    const QString usage = cell(record, UsageColumn).toLower();
    // Defaults to both, read the same way as complexity.
    group.usage = Usage::Both;
    if (!usage.isEmpty() && !valueOf(kUsageNames, usage, group.usage))
        return fail(cellLine(record, UsageColumn), columnName(UsageColumn),
                    QCoreApplication::translate("engine::CameraList", "unknown usage '%1'; use live, record or both")
                        .arg(shownValue(cell(record, UsageColumn))));

    // bitrate_kbps, and where it came from: a list that says so keeps a
    // recommended rate as written, so its totals do not depend on this
    // installation's tables; without the column, an empty cell is
    // recommended here and a rate given is typed.
    const QString sourceCell = cell(record, BitrateSource);
    // An empty source leaves typedSource true: a rate given without a bitrate_source column counts
    // as typed.
    const QString source = sourceCell.toLower();
    bool typedSource = true;
    // valueOf maps the source name to the bool that bitrateTyped stores: "typed" or "recommended".
    if (!source.isEmpty() && !valueOf(kBitrateSourceNames, source, typedSource))
        return fail(cellLine(record, BitrateSource), columnName(BitrateSource),
                    QCoreApplication::translate("engine::CameraList",
                                                "unknown bitrate source '%1'; use typed or recommended")
                        .arg(shownValue(sourceCell)));
    const QString bitrate = cell(record, Bitrate);
    if (bitrate.isEmpty()) {
        // Only an explicit "typed" source with no rate is an error. An empty or "recommended"
        // source with no rate falls through to the recommendation.
        if (!source.isEmpty() && typedSource)
            return fail(cellLine(record, Bitrate), columnName(Bitrate),
                        QCoreApplication::translate("engine::CameraList",
                                                    "a typed bitrate needs its value; give it, or leave "
                                                    "bitrate_source empty for the recommendation"));
        int kbps = 0;
        // Touched before the recommendation, because looking it up moves the shared table's
        // encoding and standard.
        m_state.touch();
        // A recommendation of 0 or less counts as none. This also covers the table's lookup, which
        // returns 0 when it has no answer.
        if (!m_catalogue.recommend(group, m_standard, kbps) || kbps <= 0)
            return fail(cellLine(record, Bitrate), columnName(Bitrate),
                        QCoreApplication::translate("engine::CameraList",
                                                    "no bitrate is recommended for %1 %2 at %3 fps; "
                                                    "give one in bitrate_kbps")
                            .arg(group.encoding, group.resolution, group.frameRate));
        group.bitrateKbps = kbps;
        group.bitrateTyped = false;
    } else {
        // A rate given in the cell may be fractional, such as 1536.75.
        double kbps = 0;
        if (!parseRate(bitrate, kbps))
            return fail(cellLine(record, Bitrate), columnName(Bitrate),
                        QCoreApplication::translate("engine::CameraList", "'%1' is not a number of kbps")
                            .arg(shownValue(bitrate)));
        // Written as a negated <= so that any value that does not compare as in range fails. This
        // includes the HUGE_VAL that parseRate gives on overflow. Zero is allowed, and parseRate
        // already excludes negatives.
        if (!(kbps <= kMaxGroupBitrateKbps))
            return fail(cellLine(record, Bitrate), columnName(Bitrate),
                        QCoreApplication::translate("engine::CameraList", "%1 kbps is out of range; use %2 to %3")
                            .arg(shownValue(bitrate))
                            .arg(0)
                            .arg(qint64(kMaxGroupBitrateKbps)));
        group.bitrateKbps = kbps;
        // A "recommended" source with a rate given keeps that rate as written but still marks it
        // recommended. This keeps totals the same across installations.
        group.bitrateTyped = typedSource;
    }

    if (!readRecording(record, group.recording))
        return false;
    // Reset before readWhole, which leaves its output untouched on an empty cell. 0 stands for not
    // pinned, and the writer treats only values above 0 as pins.
    group.recorderPin = 0;
    if (!readWhole(record, RecorderColumn, 1, kMaxRecorderPin,
                   QCoreApplication::translate("engine::CameraList", "'%1' is not a recorder's number"),
                   QCoreApplication::translate("engine::CameraList", "recorder %1 is out of range; use %2 to %3"),
                   group.recorderPin))
        return false;
    if (!readPoe(record, group))
        return false;

    // The list has no columns for scene or remark, so a group read from a list always has both
    // empty.
    group.scene.clear();
    group.remark.clear();
    return true;
}

bool ListReader::readPoe(const Record& record, PlanGroup& group)
{
    // Starts at kPoeByType. The empty cell is handed to poeClassFromName like any other, and the
    // error text tells the user that empty means the type's class.
    group.poeClass = kPoeByType;
    const QString poeClass = cell(record, PoeClassColumn);
    // Reset to 0, which the writer reads as "no draw of its own".
    if (!poeClassFromName(poeClass, group.poeClass))
        return fail(cellLine(record, PoeClassColumn), columnName(PoeClassColumn),
                    QCoreApplication::translate("engine::CameraList",
                                                "'%1' is not a PoE class; use 0 to 8, none, or leave it empty for "
                                                "the class of the group's type")
                        .arg(shownValue(poeClass)));
    group.poeWatts = 0.0;
    const QString draw = cell(record, PoeWattsColumn);
    if (draw.isEmpty())
        return true;
    double watts = 0.0;
    // The draw is read with parseRate, so it may be fractional. It must be above 0 and at most
    // kMaxPoeWatts, so "0" fails, and so does an overflow that becomes HUGE_VAL.
    if (!parseRate(draw, watts) || !(watts > 0 && watts <= kMaxPoeWatts))
        return fail(cellLine(record, PoeWattsColumn), columnName(PoeWattsColumn),
                    QCoreApplication::translate("engine::CameraList",
                                                "'%1' is not a draw in W; use a number above 0, up to %2, or leave "
                                                "it empty")
                        .arg(shownValue(draw))
                        .arg(kMaxPoeWatts));
    group.poeWatts = watts;
    return true;
}

bool ListReader::readWhole(const Record& record, int column, int low, int high, const QString& notWhole,
                           const QString& outOfRange, int& out)
{
    // An empty or absent cell keeps the caller's preset value, which is how the defaults survive.
    const QString text = cell(record, column);
    if (text.isEmpty())
        return true;
    int value = 0;
    bool tooLarge = false;
    if (!parseWholeNumber(text, value, tooLarge))
        return fail(cellLine(record, column), columnName(column), notWhole.arg(shownValue(text)));
    // The out-of-range message is filled with the cell as %1 and the bounds as %2 and %3, in that
    // order.
    if (tooLarge || value < low || value > high)
        return fail(cellLine(record, column), columnName(column), outOfRange.arg(shownValue(text)).arg(low).arg(high));
    out = value;
    return true;
}

bool ListReader::readRecording(const Record& record, GroupRecording& r)
{
    // Reset to the GroupRecording defaults, so any field whose cell is empty keeps its default
    // value.
    r = GroupRecording();
    const QString mode = cell(record, RecordingColumn).toLower();
    r.mode = RecordingMode::Continuous;
    if (!mode.isEmpty() && !valueOf(kRecordingModeNames, mode, r.mode))
        return fail(cellLine(record, RecordingColumn), columnName(RecordingColumn),
                    QCoreApplication::translate("engine::CameraList",
                                                "unknown recording '%1'; use continuous or event")
                        .arg(shownValue(cell(record, RecordingColumn))));

    // A share on a continuous row would be silently meaningless: the row
    // surely meant to record on events.
    if (r.mode != RecordingMode::Event && !cell(record, EventShare).isEmpty())
        return fail(cellLine(record, EventShare), columnName(EventShare),
                    QCoreApplication::translate("engine::CameraList",
                                                "a share of the time is only for event recording; set recording "
                                                "to event or leave event_share empty"));
    // The four checks run in column order and stop at the first failure, so only that cell's error
    // is reported.
    return readWhole(record, EventShare, kMinEventSharePercent, kMaxEventSharePercent,
                     QCoreApplication::translate("engine::CameraList", "'%1' is not a whole number of percent"),
                     QCoreApplication::translate("engine::CameraList", "%1 % is out of range; use %2 to %3"),
                     r.eventSharePercent)
        && readWhole(record, Hours, 0, kMaxRecordingHours,
                     QCoreApplication::translate("engine::CameraList", "'%1' is not a whole number of hours"),
                     QCoreApplication::translate("engine::CameraList", "%1 hours a day is out of range; use %2 to %3"),
                     r.hoursPerDay)
        && readWhole(record, Retention, kMinRetentionDays, kMaxRetentionDays,
                     QCoreApplication::translate("engine::CameraList", "'%1' is not a whole number of days"),
                     QCoreApplication::translate("engine::CameraList", "%1 days is out of range; use %2 to %3"),
                     r.retentionDays)
        && readWhole(record, Substream, kMinSubstreamKbps, kMaxSubstreamKbps,
                     QCoreApplication::translate("engine::CameraList", "'%1' is not a whole number of kbps"),
                     QCoreApplication::translate("engine::CameraList", "%1 kbps is out of range; use %2 to %3"),
                     r.substreamKbps);
}

CameraListResult ListReader::read(const QByteArray& input)
{
    // Oversized input is refused before any decoding. The MiB figure uses integer division.
    if (input.size() > kCameraListMaxBytes) {
        fail(0, QString(),
             QCoreApplication::translate("engine::CameraList",
                                         "the file is larger than %1 MiB and is not read; "
                                         "a camera list is far smaller")
                 .arg(kCameraListMaxBytes / (1024 * 1024)));
        return m_result;
    }

    QString text;
    int brokenLine = 0;
    qsizetype broken = -1;
    // Nul::Keep keeps NUL characters in the text. On failure, broken and brokenLine give the bad
    // byte's offset and line.
    if (!csv::decodeText(input, text, brokenLine, csv::Nul::Keep, &broken)) {
        // The UTF-8 byte order mark, when present, is taken off the bytes handed on, while the
        // offset is passed as it came.
        reportBrokenUtf8(input.startsWith("\xEF\xBB\xBF") ? input.mid(3) : input, broken, brokenLine);
        return m_result;
    }
    // Asked only after decoding succeeds, so a file that cannot be decoded never queries the
    // catalogue.
    m_encodings = m_catalogue.encodings(m_language);
    m_frameRates = m_catalogue.frameRates(m_standard);

    RecordReader records(text, detectSeparator(text));
    Record record;
    bool haveHeader = false;
    int headerLine = 0;
    int rows = 0;
    QVector<PlanGroup> groups;
    while (records.next(record)) {
        // Checked before the blank test, so a broken quote fails even in a record that would
        // otherwise be skipped.
        if (records.quoting() != Quoting::Fine) {
            // The field that broke is the record's last.
            const int index = int(record.fields.size()) - 1;
            // Before the header is read there are no column names, so the error names no column.
            const QString column = haveHeader ? nameOfField(index) : QString();
            fail(records.brokenLine(), column,
                 records.quoting() == Quoting::Unterminated
                     ? QCoreApplication::translate("engine::CameraList",
                                                   "a quote opened here is never closed")
                     : QCoreApplication::translate("engine::CameraList",
                                                   "text follows a closing quote; a quote inside a quoted "
                                                   "value is written twice (\"\")"));
            return m_result;
        }
        // Blank records are skipped everywhere, including above the header, which is the first
        // non-blank record.
        if (record.isBlank())
            continue;
        if (!haveHeader) {
            haveHeader = true;
            headerLine = record.line;
            if (!readHeader(record)) {
                // A header that fails drops its unknown-column warnings, leaving the error as the
                // single message.
                m_result.warnings.clear();
                return m_result;
            }
            continue;
        }
        // Counted before the row is read, so the error comes on the first row past
        // kCameraListMaxRows, at that row's line.
        if (++rows > kCameraListMaxRows) {
            fail(record.line, QString(),
                 QCoreApplication::translate("engine::CameraList", "the list has more than %1 groups")
                     .arg(kCameraListMaxRows));
            return m_result;
        }
        PlanGroup group;
        // Groups read so far are held in a local list and reach m_result only at the end, so a
        // failing row leaves no partial list.
        if (!readRow(record, group))
            return m_result;
        groups.append(group);
    }

    if (!haveHeader) {
        fail(1, QString(),
             QCoreApplication::translate("engine::CameraList",
                                         "the file is empty; a camera list starts with a header row "
                                         "naming its columns, such as name,count"));
        return m_result;
    }
    // A header with no rows is valid and only gives a warning at the header's line.
    if (groups.isEmpty())
        warn(headerLine, QString(), QCoreApplication::translate("engine::CameraList", "the list has no groups"));
    m_result.groups = groups;
    return m_result;
}

// ---------------------------------------------------------------- writing

QString numberCell(double value)
{
    // Whole rates as whole numbers; any other in the shortest form that
    // reads back to the same value ("1536.75", not "1536.7500000000000").
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    // Example: 2048.0 is written "2048" and 1536.75 is written "1536.75". The 1e15 bound keeps the
    // qint64 cast exact, and 1e20 falls to this branch as "1e+20".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

CameraListResult readCameraList(const QByteArray& bytes, const QString& fileName, const Catalogue& catalogue,
                                FrameStandard standard, int language)
{
    ListReader reader(fileName, catalogue, standard, language);
    CameraListResult result = reader.read(bytes);
    // Groups are cleared on error, while warnings are kept, so a failed read never hands back a
    // partial list.
    if (result.error.isError())
        result.groups.clear();
    return result;
}

CameraListResult readCameraListFile(const QString& path, const Catalogue& catalogue, FrameStandard standard,
                                    int language)
{
    CameraListResult result;
    result.error.file = path;
    // The read is capped at kCameraListMaxBytes, so a huge file is not loaded whole into memory.
    const FileRead file = readFileAtMost(path, kCameraListMaxBytes);
    if (file.ok())
        return readCameraList(file.bytes, path, catalogue, standard, language);
    // Only file and message are set for a failure to read the file. The line and column stay at
    // their defaults.
    result.error.message = fileReadProblem(file);
    return result;
}

QByteArray writeCameraList(const QVector<PlanGroup>& groups)
{
    // The recorder column only where a group is pinned, so a list without
    // pins is written as it always was.
    bool pinned = false;
    // The PoE columns likewise only where a group has its own class or draw.
    bool powered = false;
    // Scans every group first, because the header decides which columns each row carries.
    for (const PlanGroup& group : groups) {
        pinned = pinned || group.recorderPin > 0;
        powered = powered || group.poeClass != kPoeByType || group.poeWatts > 0;
    }
    QStringList header;
    for (int c = 0; c < ColumnCount; ++c) {
        // The recorder column is kept only when some group is pinned, and the two PoE columns only
        // when some group has its own class or draw. The remaining columns are always written in
        // enum order, so each row below must append cells in that same order.
        if ((c != RecorderColumn || pinned) && ((c != PoeClassColumn && c != PoeWattsColumn) || powered))
            header.append(columnName(c));
    }
    // Always comma-separated with '\n' line ends, whatever separator the list was read with.
    // detectSeparator finds it again when the list is read back.
    QString text = header.join(QLatin1Char(',')) + QLatin1Char('\n');
    for (const PlanGroup& group : groups) {
        // The rate is always written, and where it came from: recommended
        // again on another installation, it could change the totals.
        QStringList cells = {
            textCell(group.name),
            QString::number(group.count),
            textCell(group.type),
            textCell(group.encoding),
            textCell(group.resolution),
            textCell(group.frameRate),
            complexityName(group.complexity),
            numberCell(group.bitrateKbps),
            nameOf(kBitrateSourceNames, group.bitrateTyped),
            usageName(group.usage),
        };
        // The recording columns stay empty where the group keeps the default,
        // as a list typed by hand leaves them; a continuous group's share
        // has no meaning and is not written.
        const GroupRecording& r = group.recording;
        // Only event groups write a mode, so a continuous group leaves the recording cell empty.
        // The reader takes an empty cell as continuous.
        const bool event = r.mode == RecordingMode::Event;
        // A default-built GroupRecording gives the share that counts as "not changed".
        const GroupRecording defaults;
        // Unset values are written as empty cells, as readWhole leaves defaults on empty: hours
        // below 0, retention below 1 and substream of 0 or less. The share is written only for an
        // event group whose share differs from the default, matching the reader's rule that a
        // share needs event recording.
        cells << (event ? nameOf(kRecordingModeNames, r.mode) : QString())
              << (event && r.eventSharePercent != defaults.eventSharePercent ? QString::number(r.eventSharePercent)
                                                                             : QString())
              << (r.hoursPerDay >= 0 ? QString::number(r.hoursPerDay) : QString())
              << (r.retentionDays >= 1 ? QString::number(r.retentionDays) : QString())
              << (r.substreamKbps > 0 ? QString::number(r.substreamKbps) : QString());
        // Unpinned groups get an empty recorder cell when the column is present, so the reader
        // leaves their pin at 0.
        if (pinned)
            cells << (group.recorderPin > 0 ? QString::number(group.recorderPin) : QString());
        if (powered)
            cells << poeClassName(group.poeClass) << (group.poeWatts > 0 ? numberCell(group.poeWatts) : QString());
        // Every row has exactly as many cells as the header has columns, so the reader never meets
        // a row wider than its header.
        text += cells.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    // Encoded as UTF-8 without a byte order mark.
    return text.toUtf8();
}

bool saveCameraList(const QString& path, const QVector<PlanGroup>& groups, QString* error)
{
    const QByteArray bytes = writeCameraList(groups);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves any earlier list in place.
    QSaveFile file(path);
    auto failed = [&](const QString& reason) {
        if (error)
            *error = QCoreApplication::translate("engine::CameraList", "%1: cannot be written: %2").arg(path, reason);
        return false;
    };
    // Unbuffered, so a full disk fails a write with its reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(file.errorString());
    QString reason;
    if (!KestraGUIToolkit::WriteAndCommit(file, bytes, &reason))
        return failed(reason);
    // error is optional. When given, it is cleared on success so a caller cannot mistake an
    // earlier message for a new failure.
    if (error)
        error->clear();
    return true;
}

} // namespace engine
