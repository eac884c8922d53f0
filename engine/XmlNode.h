// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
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

    // Opens the file and parses it; true when the file could be opened,
    // whatever the parse gave (an unparsable file simply has no elements).
    bool load(const QString& path);
    // Writes the document (indent 0, GB2312) atomically over `path`.
    bool save(const QString& path) const;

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
