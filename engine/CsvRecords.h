// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright: The Velomar developers
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QVector>

// The CSV the equipment catalogue and the price list are written in: comma
// separated, LF line ends (CR LF and a lone CR are made LF before), quotes
// as spreadsheets write them.
namespace engine {
namespace csv {

struct Field {
    QString text;
    int line = 0;
};

// Splits the text (LF line ends) into rows of fields, comma separated; a
// quoted field holds commas, line breaks and doubled quotes. False, with the
// line, for a quote that is never closed or text after a closing quote.
class Records {
public:
    explicit Records(const QString& text)
        : m_text(text)
    {
    }

    bool next(QVector<Field>& fields, int& line, bool& broken)
    {
        fields.clear();
        broken = false;
        line = m_line;
        if (m_pos >= m_text.size())
            return false;
        Field field;
        field.line = m_line;
        bool quoted = false;
        bool afterQuote = false;
        while (m_pos < m_text.size()) {
            const QChar c = m_text.at(m_pos++);
            if (quoted) {
                if (c == QLatin1Char('"')) {
                    if (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('"')) {
                        field.text += c;
                        ++m_pos;
                    } else {
                        quoted = false;
                        afterQuote = true;
                    }
                } else {
                    if (c == QLatin1Char('\n'))
                        ++m_line;
                    field.text += c;
                }
                continue;
            }
            if (c == QLatin1Char(',')) {
                fields.append(field);
                field = Field();
                field.line = m_line;
                afterQuote = false;
            } else if (c == QLatin1Char('\n')) {
                ++m_line;
                fields.append(field);
                return true;
            } else if (c == QLatin1Char('"') && field.text.trimmed().isEmpty() && !afterQuote) {
                field.text.clear();
                quoted = true;
            } else if (afterQuote) {
                if (c != QLatin1Char(' ') && c != QLatin1Char('\t')) {
                    broken = true;
                    line = m_line;
                    return true;
                }
            } else {
                field.text += c;
            }
        }
        if (quoted) {
            broken = true;
            line = field.line;
            return true;
        }
        fields.append(field);
        return true;
    }

private:
    const QString& m_text;
    qsizetype m_pos = 0;
    int m_line = 1;
};

inline bool blank(const QVector<Field>& fields)
{
    for (const Field& f : fields) {
        if (!f.text.trimmed().isEmpty())
            return false;
    }
    return true;
}

// The text of a list's bytes: UTF-8 after an optional byte order mark, CR LF
// and a lone CR (as old Mac spreadsheets save) made LF, and NUL made U+FFFD.
// False when a byte is not UTF-8, with `badLine` the line (from 1) that
// holds the first such byte.
inline bool decodeText(const QByteArray& input, QString& text, int& badLine)
{
    QByteArray bytes = input;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // Before decoding, so that a bad byte's line counts every kind of line end.
    bytes.replace("\r\n", "\n");
    bytes.replace('\r', '\n');
    QStringDecoder decoder(QStringDecoder::Utf8);
    text = decoder.decode(bytes);
    if (decoder.hasError()) {
        const QList<QByteArray> lines = bytes.split('\n');
        int line = 1;
        for (const QByteArray& bytesOfLine : lines) {
            QStringDecoder check(QStringDecoder::Utf8);
            const QString decoded = check.decode(bytesOfLine); // decoding happens on conversion
            if (check.hasError())
                break;
            ++line;
        }
        badLine = qMin(line, int(lines.size()));
        return false;
    }
    if (text.contains(QChar(0)))
        text.replace(QChar(0), QChar(0xFFFD));
    return true;
}

inline QString csvCell(const QString& text)
{
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n'))
        || text.contains(QLatin1Char('\r')) || text != text.trimmed()) {
        QString quoted = text;
        quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
        return QLatin1Char('"') + quoted + QLatin1Char('"');
    }
    return text;
}

} // namespace csv
} // namespace engine
