// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One bitrate table file (IPCBitrate/ or DVRBitrate/) through its parser.
#include "fuzz/FuzzTargets.h"

#include "engine/BitrateTable.h"

namespace velomar_fuzz {

void tableFile(const QByteArray& input)
{
    const QString path = writeWorkFile(QStringLiteral("table_file/H.264.csv"), input);
    // A header left by an earlier file must be replaced, not appended to.
    QList<double> header = {30, 25, 20, 15, 10, 5, 1};
    QList<BitrateRow> rows;
    BitrateTable::parseTableFile(path, header, rows);
    for (const BitrateRow& row : std::as_const(rows)) {
        expect(!row.strResolution.isEmpty(), "a kept row names its resolution");
        expect(row.mapBitrate.size() <= header.size(), "a row holds no rate the header lacks");
    }
}

} // namespace velomar_fuzz
