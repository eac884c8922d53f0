// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QList>
#include <QString>

namespace KestraGUIToolkit {

// A small tree of named nodes with text values, stored as XML: one element
// per node, the tag is the name and the element's own text is the value.
// It is a value type; copies are independent.
class CGenericDS
{
public:
    CGenericDS() = default;
    explicit CGenericDS(const QString& name, const QString& value = QString());

    // Replaces the whole tree by the file's document element. False (and an
    // empty tree) when the file cannot be read or does not parse; `error`
    // then says "FILE:LINE: reason", the parser's reason for broken XML.
    bool LoadXML(const QString& path, QString* error = nullptr);
    // Writes the tree atomically: the old file stays intact if anything fails,
    // and `error` gets the system's reason.
    bool SaveXML(const QString& path, QString* error = nullptr) const;

    int GetChildrenCount() const;
    CGenericDS* GetChild(int index);
    const CGenericDS* GetChild(int index) const;
    CGenericDS* GetChildByName(const QString& name);
    const CGenericDS* GetChildByName(const QString& name) const;
    CGenericDS& AddChild(const QString& name, const QString& value = QString());

    QString GetName() const;
    void SetName(const QString& name);
    QString GetValue() const;
    bool SetValue(const QString& value);

    QString ToXml() const;
    // As LoadXML for text in memory; `error` says "LINE: reason".
    bool FromXml(const QByteArray& xml, QString* error = nullptr);

private:
    // Fills the tree from `xml`; false with the parser's line (0 when the
    // fault is on none) and the reason.
    bool parse(const QByteArray& xml, int* line, QString* reason);

    QString m_name;
    QString m_value;
    QList<CGenericDS> m_children;
};

} // namespace KestraGUIToolkit
