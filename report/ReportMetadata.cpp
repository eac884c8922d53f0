// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/Report.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

// A PDF text string in UTF-16, which any reader takes whatever the script.
QString hexString(const QString& text)
{
    // The FEFF prefix is the UTF-16 byte-order mark a PDF text string needs. Each QChar is one
    // UTF-16 code unit written as four upper-case hex digits, so "Ab" becomes <FEFF00410062>; a
    // character outside the basic plane comes out as its two surrogate units.
    QByteArray bytes("<FEFF");
    for (const QChar c : text)
        bytes += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return QString::fromLatin1(bytes + '>');
}

} // namespace

// Adds an incremental update. The original bytes stay as they are, and after them come a new Info
// dictionary, a one-entry cross-reference section and a trailer whose /Prev points back at the old
// cross-reference. On any failure it returns an empty array and sets *error when given.
QByteArray Report::withDocumentInfo(const QByteArray& pdf, const QString& title, const QString& author,
                                    const QString& creator, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return QByteArray();
    };
    const qsizetype startXref = pdf.lastIndexOf("startxref");
    // The trailer sought is the last one before the final startxref, so for a file already updated
    // the newest trailer is read. A file with no literal trailer keyword fails here.
    const qsizetype trailer = startXref < 0 ? -1 : pdf.lastIndexOf("trailer", startXref);
    if (trailer < 0)
        return fail(QStringLiteral("the PDF has no trailer to add its details to"));
    const QString tail = QString::fromLatin1(pdf.mid(trailer, pdf.size() - trailer));
    static const QRegularExpression xrefAt(QStringLiteral("startxref\\s+(\\d+)"));
    static const QRegularExpression sizeIs(QStringLiteral("/Size\\s+(\\d+)"));
    static const QRegularExpression rootIs(QStringLiteral("/Root\\s+(\\d+\\s+\\d+)\\s+R"));
    static const QRegularExpression infoIs(QStringLiteral("/Info\\s+(\\d+)\\s+(\\d+)\\s+R"));
    const QRegularExpressionMatch xref = xrefAt.match(tail);
    const QRegularExpressionMatch size = sizeIs.match(tail);
    const QRegularExpressionMatch root = rootIs.match(tail);
    if (!xref.hasMatch() || !size.hasMatch() || !root.hasMatch())
        return fail(QStringLiteral("the PDF's trailer is incomplete"));

    // The dictionary keeps its number when there is one, so nothing else
    // in the file needs to change.
    qint64 objectCount = size.captured(1).toLongLong();
    // With no /Info yet, the new object takes the old /Size as its number, one past the highest,
    // and /Size grows by one: /Size 12 gives object 12 and /Size 13.
    qint64 number = objectCount;
    qint64 generation = 0;
    const QRegularExpressionMatch info = infoIs.match(tail);
    if (info.hasMatch()) {
        number = info.captured(1).toLongLong();
        generation = info.captured(2).toLongLong();
    } else {
        ++objectCount;
    }

    static const QRegularExpression createdIs(QStringLiteral("/CreationDate\\s*\\((D:[0-9Z+\\-']*)\\)"));
    // A creation date written in the first 4096 bytes is kept, so the printed date stays;
    // otherwise the current UTC time is used.
    const QRegularExpressionMatch created = createdIs.match(QString::fromLatin1(pdf.left(4096)));
    const QString creationDate = created.hasMatch()
        ? created.captured(1)
        : QStringLiteral("D:") + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")) + 'Z';

    QByteArray out = pdf;
    // The new object must start on a line of its own.
    if (!out.endsWith('\n'))
        out += '\n';
    // Byte offset of the new object, which its cross-reference entry records.
    const qint64 objectAt = out.size();
    QString dictionary = QStringLiteral("%1 %2 obj\n<<\n/Title %3\n").arg(number).arg(generation).arg(hexString(title));
    if (!author.isEmpty())
        dictionary += QStringLiteral("/Author %1\n").arg(hexString(author));
    dictionary += QStringLiteral("/Creator %1\n/Producer %2\n/CreationDate (%3)\n>>\nendobj\n")
                      .arg(hexString(creator), hexString(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())),
                           creationDate);
    out += dictionary.toLatin1();
    const qint64 xrefAtNow = out.size();
    // Each entry is a 10-digit offset, a 5-digit generation, "n" and a two-byte " \n" end, which
    // makes the 20 bytes an entry must have. /Prev carries the old startxref value, so readers
    // still find every earlier object.
    out += QStringLiteral("xref\n%1 1\n%2 %3 n \ntrailer\n<<\n/Size %4\n/Info %1 %5 R\n/Root %6 R\n/Prev %7\n>>\n"
                          "startxref\n%8\n%%EOF\n")
               .arg(number)
               .arg(QString::number(objectAt).rightJustified(10, QLatin1Char('0')))
               .arg(QString::number(generation).rightJustified(5, QLatin1Char('0')))
               .arg(objectCount)
               .arg(generation)
               .arg(root.captured(1))
               .arg(xref.captured(1))
               .arg(xrefAtNow)
               .toLatin1();
    return out;
}
