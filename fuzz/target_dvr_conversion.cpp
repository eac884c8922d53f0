// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The DVR list conversion source: a two-column CSV turned into
// DVRBitrateConfig.xml, which is then read back as the program would.
#include "fuzz/FuzzTargets.h"

#include "engine/BitrateConfigReader.h"

#include <QFile>

namespace velomar_fuzz {

void dvrConversion(const QByteArray& input)
{
    const QString source = writeWorkFile(QStringLiteral("dvr_conversion/DVRBitrateConfig.csv"), input);
    const QString target = writeWorkFile(QStringLiteral("dvr_conversion/DVRBitrateConfig.xml"), QByteArray("<ConfigList/>"));

    const bool written = BitrateConfigReader::convertDvrList(source, target);
    QList<BitrateEntry> entries;
    expect(BitrateConfigReader::readBitrateXml(target, entries), "the target stays readable");
    // What the conversion writes must read back: a list that no longer
    // parses would cost every DVR entry, not just a bad one.
    if (written)
        expect(!entries.isEmpty(), "a written list reads back");
    else
        expect(entries.isEmpty(), "a conversion that wrote nothing leaves the target as it was");
    QFile::remove(target);
}

} // namespace velomar_fuzz
