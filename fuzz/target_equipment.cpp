// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An equipment list through the reader: either an error and no models, or
// models within their ranges that write back to the same list; and the
// automatic recorder choice over them never places a channel twice.
#include "fuzz/FuzzTargets.h"

#include "engine/Equipment.h"
#include "engine/Figures.h"

namespace velomar_fuzz {

namespace {

// Holds each field to the engine's limits. Looking a name up must return the very entry being
// checked, so a duplicated name fails when the lookup yields the other entry.
void checkModels(const engine::EquipmentCatalogue& c)
{
    for (const engine::RecorderModel& r : c.recorders) {
        expect(
            !r.model.trimmed().isEmpty() && r.model.size() <= engine::kEquipmentMaxNameLength, "a recorder has a name");
        expect(r.channels >= 1 && r.channels <= engine::kMaxRecorderChannels, "a recorder's channels are in range");
        expect(r.incomingMbps >= engine::kMinRecorderMbps && r.incomingMbps <= engine::kMaxRecorderMbps,
            "a recorder's bandwidth is in range");
        expect(r.bays >= engine::kMinBays && r.bays <= engine::kMaxBays, "a recorder's bays are in range");
        expect(r.maxDiskTB >= engine::kMinDiskTB && r.maxDiskTB <= engine::kMaxDiskTB, "a recorder's disk is in range");
        expect(!r.raid.isEmpty(), "a recorder offers a RAID level");
        expect(r.poeBudgetW >= 0 && r.poeBudgetW <= engine::kMaxPoeBudgetW, "a recorder's PoE budget is in range");
        expect(c.recorder(r.model) == &r, "a recorder's name is listed once");
    }
    for (const engine::SwitchModel& s : c.switches) {
        expect(!s.model.trimmed().isEmpty(), "a switch has a name");
        expect(s.poePorts >= 1 && s.poePorts <= engine::kMaxPoePorts, "a switch's ports are in range");
        expect(s.poeClassMax >= 0 && s.poeClassMax <= engine::kMaxPoeClass, "a switch's PoE class is in range");
        expect(s.uplinkGbps > 0 && s.uplinkGbps <= engine::kMaxUplinkGbps, "a switch's uplink is in range");
        expect(c.switchModel(s.model) == &s, "a switch's name is listed once");
    }
    // Disks are checked only for their size.
    for (const engine::DiskModel& d : c.disks)
        expect(d.sizeTB >= engine::kMinDiskTB && d.sizeTB <= engine::kMaxDiskTB, "a disk's size is in range");
}

// A small plan with a pin, placed on the listed models by the automatic
// choice and on each of the first few models.
void place(const engine::EquipmentCatalogue& c)
{
    // The plan is the same for every input, so only the read models vary what placement meets.
    engine::Plan plan;
    for (int i = 0; i < 6; ++i) {
        engine::PlanGroup g;
        g.name = QStringLiteral("G%1").arg(i);
        // Counts run 1, 8, 15, 22, 29, 36 (111 channels in all), and rates run 512 to 3072 kbps.
        g.count = 1 + 7 * i;
        g.bitrateKbps = 512.0 * (i + 1);
        g.usage = engine::Usage::Recording;
        // Only the third group gets a pin value, 2; the others have 0.
        g.recorderPin = i == 2 ? 2 : 0;
        plan.groups.append(g);
    }
    plan.storage.raid = engine::RaidLevel::None;
    plan.storage.diskTB = 1;
    plan.storage.reservePercent = 20;
    // The empty first entry runs the automatic choice; up to three model names follow, each tried
    // as a fixed model.
    QStringList choices = {QString()};
    for (int i = 0; i < c.recorders.size() && i < 3; ++i)
        choices << c.recorders.at(i).model;
    for (const QString& choice : choices) {
        plan.storage.recorderChoice
            = choice.isEmpty() ? engine::RecorderChoice::Automatic : engine::RecorderChoice::Model;
        plan.storage.recorderModel = choice;
        const engine::PlanFigures f = engine::computeFigures(plan, c);
        // Holds for refused systems too: none placed must also be counted as none.
        expect(f.storage.recorders == f.recorders.recorders.size(), "the count is the recorders placed");
        if (!f.storage.valid) {
            expect(f.recorders.recorders.isEmpty(), "a refused system places nothing");
            continue;
        }
        // One tally per group index; each recorder's shares add their channels to the group they
        // name.
        QVector<int> placed(plan.groups.size(), 0);
        for (const engine::RecorderFigures& r : f.recorders.recorders) {
            for (const engine::RecorderShare& s : r.groups)
                placed[s.group] += s.channels;
        }
        // Each group's tally must equal its count, so no channel is dropped or placed twice.
        for (int i = 0; i < plan.groups.size(); ++i)
            expect(placed.at(i) == plan.groups.at(i).count, "every channel is on one recorder");
    }
}

} // namespace

void equipment(const QByteArray& input)
{
    const QString path = writeWorkFile(QStringLiteral("equipment/list.csv"), input);
    const engine::EquipmentReadResult read = engine::readEquipmentFile(path);
    // A refused file stops here; placement runs only on lists that read.
    if (read.error.isError()) {
        expect(read.equipment.isEmpty(), "an error reads no models");
        expect(read.error.file == path, "an error names the file");
        return;
    }
    checkModels(read.equipment);
    // Round trip: write the models, read them from memory, compare the models, then compare a
    // second write byte for byte.
    const QByteArray written = engine::writeEquipment(read.equipment);
    const engine::EquipmentReadResult back = engine::readEquipment(written, QStringLiteral("export.csv"));
    expect(!back.error.isError(), "a written list reads again");
    expect(back.equipment == read.equipment, "a written list reads back to the same models");
    expect(engine::writeEquipment(back.equipment) == written, "a second write is the first");
    // Placement runs last, on models already held to their ranges by checkModels.
    place(read.equipment);
}

} // namespace velomar_fuzz
