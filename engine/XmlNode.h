// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/ReadError.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// A DOM element together with the document it belongs to. Copies share the
// same DOM (Qt's DOM handles are shared references).
class XmlNode
{
public:
    XmlNode() = default;
    XmlNode(const QDomDocument& document, const QDomElement& element);

    // Opens the file and parses it. False, with an empty document, when the
    // file cannot be read, is empty or does not parse into a document with
    // an element; `error` then names the file, the line and the reason (the
    // parser's own words for broken XML).
    bool load(const QString& path, engine::ReadError* error = nullptr);
    // Writes the document (indent 0, GB2312) atomically over `path`; false
    // with the system's reason in `error` when it could not.
    bool save(const QString& path, QString* error = nullptr) const;

    bool isNull() const;
    int childCount() const;                       // element children only
    XmlNode child(int index) const;               // n-th element child
    XmlNode firstDescendant(const QString& tagName) const;

    // Starts a new document with the xml declaration and a root element.
    XmlNode createRoot(const QString& tagName);
    XmlNode appendChild(const QString& tagName);
    void setText(const QString& text);
    QString text() const;
    QString tagName() const;

    QDomDocument document() const { return m_document; }
    QDomElement element() const { return m_element; }

private:
    QDomDocument m_document;
    QDomElement m_element;
};
