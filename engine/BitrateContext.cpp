// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/BitrateContext.h"

#include "engine/BitrateConfigReader.h"
#include "engine/BitrateTable.h"
#include "engine/Recording.h"
#include "toolkit/KestraGUIToolkit.h"

#include <QFileInfo>

// The calculator's two figures keep their own order of operations, which
// the shipped figures were worked out with to the last digit; the factors
// are the storage system's.
double recordHoursForDisk(double diskGB, double totalKbps)
{
    return diskGB / (totalKbps * 3600 / 8000000 * engine::kContainerOverhead * engine::kBinaryBlocks);
}

double diskGBForHours(int hours, double totalKbps)
{
    return hours * (totalKbps * 3600) * engine::kContainerOverhead / 8000000 * engine::kBinaryBlocks;
}

BitrateContext::BitrateContext()
{
    // The DVR list is regenerated before any table is read, so a source
    // dropped in place takes effect with this start. The conversion needs
    // nothing a reader object holds; building one for it read every data
    // file once more per page, a twelfth of the start-up.
    // Asking for the target only with a source at hand keeps an install
    // from creating the user's data folder on every start.
    const QString dvrSource = BitrateConfigReader::dvrConversionSource();
    if (QFileInfo::exists(dvrSource))
        BitrateConfigReader::convertDvrList(dvrSource,
                                            KestraGUIToolkit::DataFileForWriting(QStringLiteral("DVRBitrateConfig.xml")));
    m_pTable = std::make_unique<BitrateTable>();
}

BitrateContext::~BitrateContext() = default;

int BitrateContext::frameStandard() const { return m_iFrameStandard; }

void BitrateContext::setFrameStandard(int standard)
{
    m_iFrameStandard = standard;
    m_pTable->setFrameStandard(standard);
}

QString BitrateContext::encoding() const { return m_strEncoding; }

void BitrateContext::setEncoding(const QString& encoding)
{
    m_strEncoding = encoding;
    m_pTable->setEncoding(encoding);
}

BitrateTable* BitrateContext::table() const { return m_pTable.get(); }

double BitrateContext::recordHours(double diskGB, double totalKbps) const
{
    return recordHoursForDisk(diskGB, totalKbps);
}

double BitrateContext::requiredDiskGB(int hours, double totalKbps) const
{
    return diskGBForHours(hours, totalKbps);
}
