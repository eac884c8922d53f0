// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Frame.xml read by a whole BitrateConfigReader in a fixture folder that holds
// the two bitrate lists it must get through first.
#include "fuzz/FuzzTargets.h"

#include "engine/BitrateConfigReader.h"

namespace velomar_fuzz {

namespace {
const QByteArray kList = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<ConfigList>\n"
                         "<ConfigItem><Resolution>1080P</Resolution><Bitrate>4096</Bitrate></ConfigItem>\n"
                         "</ConfigList>\n";
const QByteArray kTable = "Resolution,30,25,20,15,10,5,1\n1080P,4096,4096,3072,2048,1536,1024,512\n";
} // namespace

void frameXml(const QByteArray& input)
{
    static const bool fixture = [] {
        writeWorkFile(QStringLiteral("frame_xml/IPCBitrateConfig.xml"), kList);
        writeWorkFile(QStringLiteral("frame_xml/DVRBitrateConfig.xml"), kList);
        writeWorkFile(QStringLiteral("frame_xml/IPCBitrate/H.264.csv"), kTable);
        writeWorkFile(QStringLiteral("frame_xml/DVRBitrate/H.264.csv"), kTable);
        return true;
    }();
    Q_UNUSED(fixture);
    useAppFolder(QStringLiteral("frame_xml"));
    writeWorkFile(QStringLiteral("frame_xml/Frame.xml"), input);

    const BitrateConfigReader reader;
    expect(reader.isLoaded() && reader.ipcXmlEntries().size() == 1 && reader.dvrXmlEntries().size() == 1,
           "the fixture's lists are read before Frame.xml");
    expect(reader.ipcEncodingNames() == QStringList{QStringLiteral("H.264")}, "the fixture's tables are read");
    for (const QStringList& choices : {reader.ntscFrameRates(), reader.palFrameRates()}) {
        for (const QString& choice : choices)
            choice.toDouble();
    }
    // A Frame.xml that does not read is named, and none of it is used.
    for (const engine::ReadError& problem : reader.problems())
        expect(problem.file.endsWith(QStringLiteral("/Frame.xml")) && problem.isError()
                   && reader.ntscFrameRates().isEmpty() && reader.palFrameRates().isEmpty(),
               "a Frame.xml that does not read is named and left out");
}

} // namespace velomar_fuzz
