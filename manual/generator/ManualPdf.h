// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

namespace manual {

struct Chapter
{
    QString fileName;   // named in errors
    QString markdown;
};

struct Options
{
    QString language;   // en, zh, ru
    QString version;
    QString images;     // the language's image folder
    QVector<Chapter> chapters;
};

bool knownLanguage(const QString& language);

// The finished PDF, or empty with the reason in `error`.
QByteArray writeManual(const Options& options, QString* error);

// Gives a PDF that QPdfWriter wrote its author and language, and takes out
// what differs from run to run (the creation date, the random file id), so
// the same sources give the same bytes.
QByteArray finishPdf(QByteArray pdf, const QString& title, const QString& author, const QString& creator,
                     const QString& language, QString* error);

// Qt tells a PDF reader that a glyph stands for the lowest character the
// font draws with it, which for many Chinese characters is a radical of the
// same shape (U+2F6C for 目): the text then cannot be found or copied as
// written. Each radical is mapped to the ideograph the font draws the same.
QHash<char16_t, char16_t> radicalIdeographs(const QString& family);
void fixTextOfRadicals(QByteArray& pdf, const QHash<char16_t, char16_t>& ideographs);

} // namespace manual
