// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/CGenericDS.h"

#include "toolkit/SafeWrite.h"
#include "toolkit/XmlDepthGuard.h"

#include <QDomDocument>
#include <QFile>

namespace KestraGUIToolkit {
namespace {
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

bool CGenericDS::LoadXML(const QString& path)
{
    *this = CGenericDS();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return FromXml(file.readAll());
}

bool CGenericDS::FromXml(const QByteArray& xml)
{
    *this = CGenericDS();
    if (XmlDepthGuard::nestsTooDeep(xml))
        return false;
    QDomDocument doc;
    if (!doc.setContent(xml))
        return false;
    const QDomElement root = doc.documentElement();
    if (root.isNull())
        return false;
    fromElement(*this, root);
    return true;
}

QString CGenericDS::ToXml() const
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    doc.appendChild(toElement(doc, *this));
    return doc.toString(4);
}

bool CGenericDS::SaveXML(const QString& path, QString* error) const
{
    if (m_name.isEmpty())
        return false;
    return SaveFileAtomically(path, ToXml().toUtf8(), error);
}

int CGenericDS::GetChildrenCount() const { return m_children.size(); }

CGenericDS* CGenericDS::GetChild(int index)
{
    return (index >= 0 && index < m_children.size()) ? &m_children[index] : nullptr;
}

const CGenericDS* CGenericDS::GetChild(int index) const
{
    return (index >= 0 && index < m_children.size()) ? &m_children[index] : nullptr;
}

CGenericDS* CGenericDS::GetChildByName(const QString& name)
{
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
    return m_children.last();
}

QString CGenericDS::GetName() const { return m_name; }
void CGenericDS::SetName(const QString& name) { m_name = name; }
QString CGenericDS::GetValue() const { return m_value; }

bool CGenericDS::SetValue(const QString& value)
{
    m_value = value;
    return true;
}

} // namespace KestraGUIToolkit
