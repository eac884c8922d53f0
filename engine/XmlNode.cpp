// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/XmlNode.h"

#include "toolkit/XmlDepthGuard.h"

#include <QByteArray>
#include <QDomNode>
#include <QDomProcessingInstruction>
#include <QDomText>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextCodec>
#include <QTextStream>
#include <QXmlStreamReader>

#include <optional>

namespace {
// Decides who decodes a file: true and its text when it is decoded here,
// false to leave it to the XML reader, which follows the declaration.
bool decodeHere(const QByteArray& bytes, QString& text)
{
    // A byte-order mark says more than the label: an editor that saved the
    // file as Unicode keeps the old declaration.
    if (const std::optional<QStringConverter::Encoding> unicode = QStringConverter::encodingForData(bytes)) {
        text = QStringDecoder(*unicode).decode(bytes);
        return true;
    }
    // Files labelled GB2312 are really written in its superset GBK: Windows
    // code page 936 is GBK, and so is the codec save() writes with. The XML
    // reader's strict GB2312 turns every character outside it into a control
    // character and rejects the whole file.
    QXmlStreamReader reader(bytes);
    if (reader.readNext() != QXmlStreamReader::StartDocument
        || reader.documentEncoding().compare(QLatin1String("GB2312"), Qt::CaseInsensitive) != 0)
        return false;
    QTextCodec* gbk = QTextCodec::codecForName("GB2312");
    if (!gbk)
        return false;
    text = gbk->toUnicode(bytes);
    return true;
}
} // namespace

XmlNode::XmlNode(const QDomDocument& document, const QDomElement& element)
    : m_document(document)
    , m_element(element)
{
}

bool XmlNode::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // A file that opens but does not parse still counts as read; it simply
    // leaves an empty document behind.
    const QByteArray bytes = file.readAll();
    QDomDocument document;
    bool parsed = false;
    QString text;
    if (decodeHere(bytes, text)) {
        parsed = !KestraGUIToolkit::XmlDepthGuard::nestsTooDeep(text) && document.setContent(text);
    } else {
        parsed = !KestraGUIToolkit::XmlDepthGuard::nestsTooDeep(bytes) && document.setContent(bytes);
    }
    if (!parsed)
        document = QDomDocument();
    m_document = document;
    m_element = m_document.documentElement();
    return true;
}

bool XmlNode::save(const QString& path) const
{
    // The declaration is written by hand: the DOM writer only knows the
    // Unicode encodings and would complain about the GB2312 it names.
    QString text;
    QTextStream stream(&text);
    for (QDomNode n = m_document.firstChild(); !n.isNull(); n = n.nextSibling()) {
        const QDomProcessingInstruction pi = n.toProcessingInstruction();
        if (!pi.isNull() && pi.target() == QLatin1String("xml"))
            stream << "<?xml " << pi.data() << "?>\n";
        else
            n.save(stream, 0);
    }
    stream.flush();
    QByteArray bytes;
    if (QTextCodec* codec = QTextCodec::codecForName("GB2312"))
        bytes = codec->fromUnicode(text);
    else
        bytes = text.toLocal8Bit();

    // Written beside the target and renamed over it, so an interrupted save
    // never leaves a truncated list behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool XmlNode::isNull() const
{
    return m_element.isNull();
}

int XmlNode::childCount() const
{
    int count = 0;
    for (QDomElement e = m_element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        ++count;
    return count;
}

XmlNode XmlNode::child(int index) const
{
    if (index < 0)
        return XmlNode(m_document, QDomElement());
    int i = 0;
    for (QDomElement e = m_element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (i++ == index)
            return XmlNode(m_document, e);
    }
    return XmlNode(m_document, QDomElement());
}

XmlNode XmlNode::firstDescendant(const QString& tagName) const
{
    if (m_element.isNull())
        return XmlNode(m_document, QDomElement());
    return XmlNode(m_document, m_element.elementsByTagName(tagName).item(0).toElement());
}

XmlNode XmlNode::createRoot(const QString& tagName)
{
    m_document = QDomDocument();
    m_document.appendChild(m_document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"GB2312\"")));
    m_element = m_document.createElement(tagName);
    m_document.appendChild(m_element);
    return *this;
}

XmlNode XmlNode::appendChild(const QString& tagName)
{
    if (m_element.isNull())
        return XmlNode(m_document, QDomElement());
    QDomElement child = m_document.createElement(tagName);
    m_element.appendChild(child);
    return XmlNode(m_document, child);
}

void XmlNode::setText(const QString& text)
{
    if (m_element.isNull())
        return;
    for (QDomNode n = m_element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isText()) {
            n.toText().setData(text);
            return;
        }
    }
    m_element.appendChild(m_document.createTextNode(text));
}

QString XmlNode::text() const
{
    for (QDomNode n = m_element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isText())
            return n.toText().data();
    }
    return QString();
}

QString XmlNode::tagName() const
{
    return m_element.tagName();
}
