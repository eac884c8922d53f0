// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QVector>

// The CSV of every list the engine reads and writes: the camera list, the
// equipment list, the price list and the bill of materials. One reading and
// one quoting rule, so that whatever one list writes another reads the same
// way, and a spreadsheet opening any of them runs no formula.
//
// The bitrate tables (engine/BitrateTable, the scene list) are not this CSV:
// they know no quotes and drop empty fields, so their columns move; they keep
// their own split.
namespace engine {
namespace csv {

struct Field
{
    QString text;
    int line = 0;   // where the field starts
};

struct Record
{
    QVector<Field> fields;
    int line = 0;

    bool isBlank() const;
};

enum class Quoting { Fine, Unterminated, TextAfterQuote };

// Splits text (LF line ends; decodeText makes them so) into records: quoted
// fields hold separators, doubled quotes and line breaks; blanks (space, tab)
// before an opening quote and after a closing one are allowed, anything else
// after a closing quote is broken quoting. A quote inside an unquoted field
// is an ordinary character.
class Reader
{
public:
    explicit Reader(const QString& text, QChar separator = QLatin1Char(','));

    // The next record; false at the end of the text. On broken quoting the
    // record holds what was read up to it (the field that broke is its last),
    // quoting() says what broke and brokenLine() where, and the reader stops.
    bool next(Record& record);

    Quoting quoting() const { return m_quoting; }
    int brokenLine() const { return m_brokenLine; }

private:
    const QString& m_text;
    QChar m_separator;
    qsizetype m_pos = 0;
    int m_line = 1;
    Quoting m_quoting = Quoting::Fine;
    int m_brokenLine = 0;
};

// The header decides the separator: whichever of comma and semicolon it holds
// more of outside quotes (a comma when neither), as spreadsheets set to a
// decimal comma save semicolons. Lines before it that hold nothing but blanks
// and separators are passed over, as the reader skips them.
QChar detectSeparator(const QString& text);

// How decodeText treats a NUL character.
enum class Nul { Keep, Replace };

// The text of a list's bytes: UTF-8 after an optional byte-order mark, CR LF
// and a lone CR (as old Mac spreadsheets save) made LF, also inside quoted
// values. With Nul::Replace a NUL becomes U+FFFD, for readers that would
// otherwise cut a value at it. False when a byte is not UTF-8, with
// `badOffset` its offset after the byte-order mark and `badLine` its line
// (from 1), counting every kind of line end.
bool decodeText(const QByteArray& bytes, QString& text, int& badLine, Nul nul = Nul::Replace,
                qsizetype* badOffset = nullptr);

// A cell as written: quoted when it holds a comma, a quote or a line break or
// begins or ends with a blank, a quote doubled inside. A semicolon needs no
// quotes: the header, always written with commas, decides the separator.
QString cell(const QString& text);

// A cell of text a user typed: trimmed (a reader drops the blanks anyway),
// guarded against being run as a formula, then quoted as cell() does. Every
// writer of user text writes it through this.
QString textCell(const QString& text);

// The formula guard: an apostrophe before a cell that starts, after any
// apostrophes, with = + - or @. Counting every leading apostrophe makes the
// two exact inverses, so a name that itself starts with "'=" survives.
QString guardFormula(const QString& text);
QString unguardFormula(const QString& text);

// The records of CSV as written, each with its line end, a quoted field's
// line breaks kept inside its record; for appending columns to what a
// writer wrote.
QVector<QByteArray> rawRecords(const QByteArray& text);

} // namespace csv
} // namespace engine
