// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/XmlDepthGuard.h"

#include <QXmlStreamReader>

namespace KestraGUIToolkit {
namespace {
bool streamNestsTooDeep(QXmlStreamReader&& reader)
{
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > XmlDepthGuard::kMaxDepth)
                return true;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return false;
}
} // namespace

// Every level opens with a '<', so a text with no more of them than the limit
// cannot go deeper; the shipped files are all such texts, and this count is
// far cheaper than the stream.
bool XmlDepthGuard::nestsTooDeep(const QByteArray& xml)
{
    return xml.count('<') > kMaxDepth && streamNestsTooDeep(QXmlStreamReader(xml));
}

bool XmlDepthGuard::nestsTooDeep(const QString& xml)
{
    return xml.count(QLatin1Char('<')) > kMaxDepth && streamNestsTooDeep(QXmlStreamReader(xml));
}

} // namespace KestraGUIToolkit
