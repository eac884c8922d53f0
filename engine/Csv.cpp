// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Csv.h"

#include "engine/FileRead.h"

namespace engine {
namespace csv {

// A record with no fields, or with only whitespace in its fields, is blank.
bool Record::isBlank() const
{
    for (const Field& field : fields) {
        if (!field.text.trimmed().isEmpty())
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- reading

Reader::Reader(const QString& text, QChar separator)
    : m_text(text)
    , m_separator(separator)
{
}

// Reads one record starting at m_pos. `record.line` is the line the record starts on. The call
// returns false only once the text is used up.
bool Reader::next(Record& record)
{
    record.fields.clear();
    record.line = m_line;
    if (m_pos >= m_text.size())
        return false;
    enum class State { Start, Unquoted, Quoted, AfterQuote } state = State::Start;
    Field field;
    // Each field remembers the line it starts on. A quoted field may span several lines.
    field.line = m_line;
    auto finishField = [&]() {
        record.fields.append(field);
        field = Field();
        field.line = m_line;
        state = State::Start;
    };
    const qsizetype n = m_text.size();
    while (m_pos < n) {
        const QChar c = m_text.at(m_pos++);
        switch (state) {
        // Leading spaces and tabs are kept in the field. A quote after them clears them, so `
        // "a"` reads as a.
        case State::Start:
            if (c == QLatin1Char('"')) {
                field.text.clear();
                state = State::Quoted;
                break;
            }
            if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
                field.text += c;
                break;
            }
            state = State::Unquoted;
            // The first other character is handled as unquoted text, so a separator or newline
            // right away ends an empty field.
            [[fallthrough]];
        case State::Unquoted:
            if (c == m_separator) {
                finishField();
            } else if (c == QLatin1Char('\n')) {
                ++m_line;
                record.fields.append(field);
                return true;
            } else {
                field.text += c;
            }
            break;
        case State::Quoted:
            if (c == QLatin1Char('"')) {
                // A doubled quote inside quotes is one literal quote: "a""b" reads as a"b.
                if (m_pos < n && m_text.at(m_pos) == QLatin1Char('"')) {
                    field.text += c;
                    ++m_pos;
                } else {
                    state = State::AfterQuote;
                }
                break;
            }
            // A newline inside quotes stays in the text but still counts as a line.
            if (c == QLatin1Char('\n'))
                ++m_line;
            field.text += c;
            break;
        case State::AfterQuote:
            if (c == m_separator) {
                finishField();
            } else if (c == QLatin1Char('\n')) {
                ++m_line;
                record.fields.append(field);
                return true;
            } else if (c != QLatin1Char(' ') && c != QLatin1Char('\t')) {
                m_quoting = Quoting::TextAfterQuote;
                m_brokenLine = m_line;
                record.fields.append(field);
                m_pos = n;
                return true;
            }
            break;
        }
    }
    // Text that ends inside quotes is marked unterminated, at the line where that field began.
    if (state == State::Quoted) {
        m_quoting = Quoting::Unterminated;
        m_brokenLine = field.line;
    }
    // The last record is returned even without a final newline. Text ending in "\n" yields no
    // empty trailing record, because m_pos is already at the end.
    record.fields.append(field);
    return true;
}

// Counts commas and semicolons outside quotes on the first line with content; blank lines before
// it reset the counts. A semicolon wins only when there are strictly more of them: "a;b;c,d" gives
// ';', and a tie gives ','.
QChar detectSeparator(const QString& text)
{
    int commas = 0;
    int semicolons = 0;
    bool content = false;
    bool quoted = false;
    for (const QChar c : text) {
        if (quoted) {
            if (c == QLatin1Char('"'))
                quoted = false;
            continue;
        }
        if (c == QLatin1Char('"')) {
            quoted = true;
            content = true;
        } else if (c == QLatin1Char(',')) {
            ++commas;
        } else if (c == QLatin1Char(';')) {
            ++semicolons;
        } else if (c == QLatin1Char('\n')) {
            if (content)
                break;
            commas = semicolons = 0;
        } else if (!c.isSpace()) {
            content = true;
        }
    }
    return semicolons > commas ? QLatin1Char(';') : QLatin1Char(',');
}

// ---------------------------------------------------------------- bytes

bool decodeText(const QByteArray& input, QString& text, int& badLine, Nul nul, qsizetype* badOffset)
{
    QByteArray bytes = input;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // The offset of the first bad byte is counted after the byte-order mark has been removed.
    const qsizetype bad = firstInvalidUtf8(bytes);
    if (bad >= 0) {
        text.clear();
        badLine = lineEnds(bytes.left(bad)) + 1;
        if (badOffset)
            *badOffset = bad;
        return false;
    }
    text = QString::fromUtf8(bytes);
    // CRLF is replaced before a lone CR, so CRLF becomes one newline, not two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (nul == Nul::Replace && text.contains(QChar(0)))
        text.replace(QChar(0), QChar(0xFFFD));
    return true;
}

// ---------------------------------------------------------------- writing

QString cell(const QString& text)
{
    // Quotes a field that holds a comma, quote, CR or LF, or that has whitespace at either end.
    // Embedded quotes are doubled: a"b becomes "a""b".
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n'))
        || text.contains(QLatin1Char('\r')) || text != text.trimmed()) {
        QString quoted = text;
        quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
        return QLatin1Char('"') + quoted + QLatin1Char('"');
    }
    return text;
}

namespace {

// Spreadsheets run a cell starting with one of these as a formula.
bool startsFormula(QChar c)
{
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@');
}

bool needsFormulaGuard(const QString& text)
{
    // Leading apostrophes are skipped, so "'=x" also needs a guard. It becomes "''=x", and
    // unguarding gives back "'=x".
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char('\''))
        ++i;
    return i < text.size() && startsFormula(text.at(i));
}

} // namespace

QString guardFormula(const QString& text)
{
    return needsFormulaGuard(text) ? QLatin1Char('\'') + text : text;
}

QString unguardFormula(const QString& text)
{
    // Strips one apostrophe only when a formula character follows the apostrophes. "'abc" is kept
    // as it stands.
    if (text.startsWith(QLatin1Char('\'')) && needsFormulaGuard(text))
        return text.mid(1);
    return text;
}

QString textCell(const QString& text)
{
    // Trimmed first, so the guard goes where the reader looks for it.
    return cell(guardFormula(text.trimmed()));
}

// Splits raw bytes at newlines outside quotes, and each record keeps its '\n'. A doubled quote
// toggles twice, so it leaves the quoting unchanged. Empty input gives no records.
QVector<QByteArray> rawRecords(const QByteArray& text)
{
    QVector<QByteArray> records;
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '"')
            quoted = !quoted;
        else if (c == '\n' && !quoted) {
            records.append(text.mid(start, i + 1 - start));
            start = i + 1;
        }
    }
    // A last record without a final newline is still kept.
    if (start < text.size())
        records.append(text.mid(start));
    return records;
}

} // namespace csv
} // namespace engine
