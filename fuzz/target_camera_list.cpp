// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A camera list through the reader under both frame standards and two
// languages: either an error and no groups, or groups a plan file could
// hold, which an export gives back exactly.
#include "fuzz/FuzzTargets.h"

#include "engine/CameraList.h"
#include "engine/Catalogue.h"

#include <memory>

namespace velomar_fuzz {

namespace {

// The header every fixture table shares: a resolution column, then seven frame-rate columns from
// 30 down to 1; each row below gives one rate per column.
const QByteArray kTableHeader = "Resolution,30,25,20,15,10,5,1\n";

// A small fixed data folder: encodings that differ by language, a recorder
// format the camera tables lack (so a row can have no recommendation), and
// the shipped frame-rate lists with their fractions.
} // namespace

const engine::Catalogue& cameraListCatalogue()
{
    // The immediately invoked lambda writes the fixture and builds the catalogue once per process;
    // every later call, here and from planCameraList, gets the same instance.
    static const std::unique_ptr<engine::Catalogue> made = [] {
        // Must come before the writes and the Catalogue, so the catalogue reads from camera_list/
        // and nothing reaches the user's real folder.
        useAppFolder(QStringLiteral("camera_list"));
        // One list with a single 1080P entry, written as both the IPC and the DVR bitrate list.
        const QByteArray config = "<?xml version=\"1.0\"?>\n<ConfigList><ConfigItem><Resolution>1080P</Resolution>"
                                  "<Bitrate>4096</Bitrate></ConfigItem></ConfigList>\n";
        writeWorkFile(QStringLiteral("camera_list/IPCBitrateConfig.xml"), config);
        writeWorkFile(QStringLiteral("camera_list/DVRBitrateConfig.xml"), config);
        // NTSC offers 8 rates and PAL 9, both ending in fractions such as 1/2, so frame rates are
        // compared as text, not as numbers.
        writeWorkFile(QStringLiteral("camera_list/Frame.xml"),
                      "<?xml version=\"1.0\"?>\n<FrameRate><NTSC><Item>60</Item><Item>30</Item><Item>25</Item>"
                      "<Item>15</Item><Item>12</Item><Item>1</Item><Item>1/2</Item><Item>1/4</Item></NTSC>"
                      "<PAL><Item>50</Item><Item>25</Item><Item>20</Item><Item>12</Item><Item>1</Item>"
                      "<Item>1/2</Item><Item>1/4</Item><Item>1/8</Item><Item>1/16</Item></PAL></FrameRate>\n");
        writeWorkFile(QStringLiteral("camera_list/IPCBitrate/H.264.csv"),
                      kTableHeader + "720P,2048,2048,1728,1408,1152,704,256\n1080P,4096,4096,3456,2880,2240,1408,544\n");
        writeWorkFile(QStringLiteral("camera_list/IPCBitrate/H.265.csv"),
                      kTableHeader + "1080P,2048,2048,1728,1440,1120,704,272\n4MP,3072,3072,2624,2144,1696,1088,400\n");
        // Two more IPC tables whose names extend H.264; these are the encodings that differ by
        // language, per the fixture comment above.
        writeWorkFile(QStringLiteral("camera_list/IPCBitrate/Savra H.264.csv"),
                      kTableHeader + "1080P,1024,1024,864,720,560,352,136\n");
        writeWorkFile(QStringLiteral("camera_list/IPCBitrate/H.264 Vavev.csv"),
                      kTableHeader + "1080P,1536,1536,1296,1080,840,528,204\n");
        // The DVR table's 960H row appears in no IPC table, so resolutions offered depend on the
        // device kind.
        writeWorkFile(QStringLiteral("camera_list/DVRBitrate/H.264.csv"),
                      kTableHeader + "960H,1024,1024,864,704,576,352,128\n1080P,4096,4096,3456,2880,2240,1408,544\n");
        // Constructed only after every file is written, so the catalogue sees the whole fixture.
        return std::make_unique<engine::Catalogue>();
    }();
    return *made;
}

namespace {

const engine::Catalogue& catalogue()
{
    return cameraListCatalogue();
}

// Looking a group's choices up again costs a catalogue query each; the rows
// past these are read the same way.
const int kChecked = 32;

// Encodings and rates are looked up once per call; the row cap is checked over every group, the
// field checks only over the first kChecked.
void checkGroups(const engine::CameraListResult& result, engine::FrameStandard standard, int language)
{
    const engine::Catalogue& data = catalogue();
    const QStringList encodings = data.encodings(language);
    const QStringList rates = data.frameRates(standard);
    expect(result.groups.size() <= engine::kCameraListMaxRows, "a list stays under the row cap");
    for (int i = 0; i < result.groups.size() && i < kChecked; ++i) {
        const engine::PlanGroup& g = result.groups.at(i);
        expect(g.name == g.name.trimmed() && engine::textLength(g.name) <= 200,
               "a group has a trimmed name of at most 200 characters");
        expect(g.count >= 0 && g.count <= 1024, "a group's count is in range, as a plan's");
        // A code of 0 means neither type; a nonzero code is cast to DeviceKind for the resolution
        // lookup below.
        const int kind = engine::deviceKindCode(g.type);
        expect(kind != 0, "a group's type is IPC or DVR");
        expect(encodings.contains(g.encoding), "a group's encoding is offered in the language");
        expect(data.resolutions(g.encoding, engine::DeviceKind(kind)).contains(g.resolution),
               "a group's resolution is offered for its encoding and type");
        expect(rates.contains(g.frameRate), "a group's frame rate is listed for the standard");
        expect(int(g.complexity) >= 0 && int(g.complexity) <= 2, "a group's complexity is a choice");
        expect(int(g.usage) >= 1 && int(g.usage) <= 3, "a group's usage is a choice");
        expect(g.scene.isEmpty() && g.remark.isEmpty(), "a listed group has no scene or remark");
        const engine::GroupRecording& r = g.recording;
        expect(r.mode == engine::RecordingMode::Continuous || r.mode == engine::RecordingMode::Event,
               "a group's recording is a choice");
        expect(r.eventSharePercent >= 1 && r.eventSharePercent <= 100, "a group's event share is in range");
        // A continuous group must carry exactly 30, so only event groups may differ from it.
        expect(r.mode == engine::RecordingMode::Event || r.eventSharePercent == 30,
               "only an event group has a share of its own");
        // -1 is accepted besides the ranges, for hours here and days kept below.
        expect(r.hoursPerDay == -1 || (r.hoursPerDay >= 0 && r.hoursPerDay <= 24), "a group's hours are in range");
        expect(r.retentionDays == -1 || (r.retentionDays >= 1 && r.retentionDays <= 3650),
               "a group's days kept are in range");
        expect(r.substreamKbps == 0 || (r.substreamKbps >= 1 && r.substreamKbps <= 204800),
               "a group's sub-stream is in range");
        // A recommended rate the list gives is kept as written.
        expect(g.bitrateKbps >= 0 && g.bitrateKbps <= 2147483647.0, "a rate is in a plan's range");
    }
}

} // namespace

void cameraList(const QByteArray& input)
{
    const engine::Catalogue& data = catalogue();
    const QString path = writeWorkFile(QStringLiteral("camera_list_input/list.csv"), input);

    // Two readings cover both standards and both languages: PAL with language 0, NTSC with
    // language 1.
    const struct
    {
        engine::FrameStandard standard;
        int language;
    } readings[] = {{engine::FrameStandard::Pal, 0}, {engine::FrameStandard::Ntsc, 1}};
    for (const auto& reading : readings) {
        const engine::CameraListResult result =
            engine::readCameraListFile(path, data, reading.standard, reading.language);
        // A refused file gets no round trip; the next reading still runs.
        if (result.error.isError()) {
            expect(result.groups.isEmpty(), "an error imports nothing");
            expect(result.error.file == path, "an error names the file");
            continue;
        }
        checkGroups(result, reading.standard, reading.language);

        // Round trip: write the groups, read them back from memory under the same standard and
        // language, compare the groups, then compare a second export byte for byte.
        const QByteArray written = engine::writeCameraList(result.groups);
        const engine::CameraListResult back =
            engine::readCameraList(written, QStringLiteral("export.csv"), data, reading.standard, reading.language);
        expect(!back.error.isError(), "an exported list reads again");
        expect(back.groups == result.groups, "an exported list reads back to the same groups");
        expect(engine::writeCameraList(back.groups) == written, "a second export is the first");
    }
}

} // namespace velomar_fuzz
