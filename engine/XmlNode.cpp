// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/XmlNode.h"

#include "toolkit/SafeWrite.h"
#include "toolkit/XmlDepthGuard.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDomNode>
#include <QDomProcessingInstruction>
#include <QDomText>
#include <QFile>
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

bool XmlNode::load(const QString& path, engine::ReadError* error)
{
    m_document = QDomDocument();
    m_element = QDomElement();
    // What was read stays out of the node until it is whole: a caller that
    // goes on with its defaults must not find half a document.
    auto failed = [&](int line, const QString& message) {
        if (error)
            *error = engine::ReadError{path, line, QString(), message};
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return failed(0, QCoreApplication::translate("engine::XmlNode", "cannot be opened: %1").arg(file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failed(0, QCoreApplication::translate("engine::XmlNode", "cannot be read: %1").arg(file.errorString()));
    if (bytes.trimmed().isEmpty())
        return failed(0, QCoreApplication::translate("engine::XmlNode", "the file is empty"));

    QDomDocument document;
    QString text;
    QString reason;
    int line = 0;
    int column = 0;
    const bool here = decodeHere(bytes, text);
    if (here ? KestraGUIToolkit::XmlDepthGuard::nestsTooDeep(text)
             : KestraGUIToolkit::XmlDepthGuard::nestsTooDeep(bytes))
        return failed(0, QCoreApplication::translate("engine::XmlNode", "the elements nest deeper than %1 levels")
                             .arg(KestraGUIToolkit::XmlDepthGuard::kMaxDepth));
    const bool parsed = here ? document.setContent(text, &reason, &line, &column)
                             : document.setContent(bytes, &reason, &line, &column);
    if (!parsed)
        return failed(line, QCoreApplication::translate("engine::XmlNode", "not valid XML (column %1): %2")
                                .arg(column)
                                .arg(reason));
    const QDomElement root = document.documentElement();
    if (root.isNull())
        return failed(0, QCoreApplication::translate("engine::XmlNode", "the file holds no XML element"));
    m_document = document;
    m_element = root;
    return true;
}

bool XmlNode::save(const QString& path, QString* error) const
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
    QString why;
    if (KestraGUIToolkit::SaveFileAtomically(path, bytes, &why))
        return true;
    if (error)
        *error = QCoreApplication::translate("engine::XmlNode", "%1: cannot be written: %2").arg(path, why);
    return false;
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
