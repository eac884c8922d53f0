// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/CGenericDS.h"

#include "toolkit/SafeWrite.h"
#include "toolkit/XmlDepthGuard.h"

#include <QDomDocument>
#include <QFile>

namespace KestraGUIToolkit {
namespace {
// Text and CDATA pieces are joined in order into the value, even when child elements sit between
// them; other node kinds are skipped. For example, <a>x<b/>y</a> gives a with value "xy" and one
// child b.
void fromElement(CGenericDS& node, const QDomElement& element)
{
    node.SetName(element.tagName());
    QString text;
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement())
            fromElement(node.AddChild(QString()), child.toElement());
        else if (child.isText() || child.isCDATASection())
            text += child.toCharacterData().data();
    }
    node.SetValue(text);
}

// The value is written as a text node before the children, and only when it is not empty.
QDomElement toElement(QDomDocument& doc, const CGenericDS& node)
{
    QDomElement element = doc.createElement(node.GetName());
    if (!node.GetValue().isEmpty())
        element.appendChild(doc.createTextNode(node.GetValue()));
    for (int i = 0; i < node.GetChildrenCount(); ++i)
        element.appendChild(toElement(doc, *node.GetChild(i)));
    return element;
}
} // namespace

CGenericDS::CGenericDS(const QString& name, const QString& value)
    : m_name(name), m_value(value)
{
}

// The toolkit's reasons go to the log and after a file name, so they are
// kept in English, as the system's and the parser's own are.
bool CGenericDS::LoadXML(const QString& path, QString* error)
{
    *this = CGenericDS();
    // The tree has already been reset, so a failed open leaves it empty.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: cannot be opened: %2").arg(path, file.errorString());
        return false;
    }
    int line = 0;
    QString reason;
    if (parse(file.readAll(), &line, &reason))
        return true;
    if (error)
        *error = line > 0 ? QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(reason)
                          : QStringLiteral("%1: %2").arg(path, reason);
    return false;
}

bool CGenericDS::FromXml(const QByteArray& xml, QString* error)
{
    int line = 0;
    QString reason;
    if (parse(xml, &line, &reason))
        return true;
    if (error)
        *error = line > 0 ? QStringLiteral("%1: %2").arg(line).arg(reason) : reason;
    return false;
}

bool CGenericDS::parse(const QByteArray& xml, int* line, QString* reason)
{
    *this = CGenericDS();
    *line = 0;
    // Returns false, so each check below ends in a single return.
    auto failed = [reason](const QString& why) {
        *reason = why;
        return false;
    };
    // Whitespace-only input counts as empty.
    if (xml.trimmed().isEmpty())
        return failed(QStringLiteral("the file is empty"));
    // Checked before the DOM parser and the recursive fromElement ever see the text.
    if (XmlDepthGuard::nestsTooDeep(xml))
        return failed(QStringLiteral("the elements nest deeper than %1 levels").arg(XmlDepthGuard::kMaxDepth));
    QDomDocument doc;
    QString parser;
    int column = 0;
    // The parser fills in the line itself; it is passed out to the caller unchanged.
    if (!doc.setContent(xml, &parser, line, &column))
        return failed(QStringLiteral("not valid XML (column %1): %2").arg(column).arg(parser));
    const QDomElement root = doc.documentElement();
    if (root.isNull()) {
        *line = 0;
        return failed(QStringLiteral("the file holds no XML element"));
    }
    fromElement(*this, root);
    return true;
}

QString CGenericDS::ToXml() const
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    doc.appendChild(toElement(doc, *this));
    // The processing instruction comes first, so the declaration leads the text; children are
    // indented by 4 spaces.
    return doc.toString(4);
}

bool CGenericDS::SaveXML(const QString& path, QString* error) const
{
    // An empty name cannot be an element tag, so nothing is written.
    if (m_name.isEmpty())
        return false;
    return SaveFileAtomically(path, ToXml().toUtf8(), error);
}

int CGenericDS::GetChildrenCount() const { return m_children.size(); }

CGenericDS* CGenericDS::GetChild(int index)
{
    // An index out of range gives null rather than asserting.
    return (index >= 0 && index < m_children.size()) ? &m_children[index] : nullptr;
}

const CGenericDS* CGenericDS::GetChild(int index) const
{
    return (index >= 0 && index < m_children.size()) ? &m_children[index] : nullptr;
}

CGenericDS* CGenericDS::GetChildByName(const QString& name)
{
    // With duplicate names, the first match wins.
    for (CGenericDS& child : m_children)
        if (child.m_name == name)
            return &child;
    return nullptr;
}

const CGenericDS* CGenericDS::GetChildByName(const QString& name) const
{
    for (const CGenericDS& child : m_children)
        if (child.m_name == name)
            return &child;
    return nullptr;
}

CGenericDS& CGenericDS::AddChild(const QString& name, const QString& value)
{
    m_children.append(CGenericDS(name, value));
    // Returns the new last child so the caller can fill it in; fromElement recurses into it this
    // way.
    return m_children.last();
}

QString CGenericDS::GetName() const { return m_name; }
void CGenericDS::SetName(const QString& name) { m_name = name; }
QString CGenericDS::GetValue() const { return m_value; }

bool CGenericDS::SetValue(const QString& value)
{
    m_value = value;
    // Always true; every value is accepted.
    return true;
}

} // namespace KestraGUIToolkit
