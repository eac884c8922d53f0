// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An XML bitrate list (IPCBitrateConfig.xml, DVRBitrateConfig.xml).
#include "fuzz/FuzzTargets.h"

#include "engine/BitrateConfigReader.h"

namespace velomar_fuzz {

void bitrateXml(const QByteArray& input)
{
    const QString path = writeWorkFile(QStringLiteral("bitrate_xml/IPCBitrateConfig.xml"), input);
    // Entries of an earlier list must not survive a new read; U+0001 cannot
    // stand in an XML document, so no file can produce this one.
    const QString stale = QStringLiteral("\u0001stale");
    QList<BitrateEntry> entries = {BitrateEntry{stale, -1}};
    engine::ReadError error;
    const bool read = BitrateConfigReader::readBitrateXml(path, entries, &error);
    for (const BitrateEntry& entry : std::as_const(entries))
        expect(entry.strResolution != stale, "the list starts empty");
    // A file that does not parse is refused whole, with where and why.
    if (!read) {
        expect(entries.isEmpty(), "a refused list gives no entries");
        expect(error.file == path && error.isError(), "a refusal names the file and a reason");
    }
}

} // namespace velomar_fuzz
