// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// The messages of a translation source (.ts), as the tests read them.
struct TsMessage
{
    QString context;
    QString source;
    QString comment;       // disambiguation, usually empty
    QString translation;   // for a plural, its first form
    QString type;          // "", "unfinished", "vanished" or "obsolete"
    QStringList forms;     // a plural's forms, in order; empty otherwise
    QString kind;          // lupdate's "//~ kind" meta-data: "help", "part" or ""

    bool live() const { return type != QLatin1String("vanished") && type != QLatin1String("obsolete"); }
    QString key() const { return context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment; }
};

// Reads one translation source; an unreadable or malformed file fails the
// calling test through `error`.
inline QList<TsMessage> readTs(const QString& path, QString* error)
{
    QList<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            TsMessage m;
            m.context = context;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    m.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    m.comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("extra-kind")) {
                    m.kind = xml.readElementText().trimmed();
                } else if (xml.name() == QLatin1String("translation")) {
                    m.type = xml.attributes().value(QLatin1String("type")).toString();
                    // A message with plural forms holds them as children:
                    // the first form stands for it, as it does for a lookup
                    // without a count.
                    QString text;
                    while (!xml.atEnd()) {
                        xml.readNext();
                        if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                            break;
                        if (xml.isCharacters())
                            text += xml.text();
                        else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                            m.forms << xml.readElementText();
                    }
                    m.translation = m.forms.isEmpty() ? text : m.forms.first();
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages.append(m);
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}
