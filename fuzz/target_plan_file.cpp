// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A plan file (".velomar") through the reader, and what it accepts through
// the writer and back.
#include "fuzz/FuzzTargets.h"

#include "engine/Figures.h"
#include "engine/PlanFile.h"

#include <cmath>

namespace velomar_fuzz {

namespace {

// Both ends are inclusive: within(24, 0, 24) holds and within(25, 0, 24) does not; if low is above
// high, no value passes.
bool within(int value, int low, int high)
{
    return value >= low && value <= high;
}

// The ranges the window can produce, restated here rather than taken from the
// reader, so a reader that lets more through is caught.
bool planInRange(const engine::Plan& plan)
{
    using namespace engine;
    // Any other value stored in the enum, such as one cast in from a number in the file, is
    // refused.
    if (plan.standard != FrameStandard::Pal && plan.standard != FrameStandard::Ntsc)
        return false;
    // The group count is capped, so a file cannot ask the figures for an unbounded number of
    // groups.
    if (plan.groups.size() > 100000)
        return false;
    for (const PlanGroup& g : plan.groups) {
        // A type whose device-kind code is 0 counts as unknown; the camera count may be 0 but no
        // more than 1024.
        if (deviceKindCode(g.type) == 0 || !within(g.count, 0, 1024))
            return false;
        // NaN and infinity are refused first, so the range test below only ever sees finite
        // numbers; the top is the largest 32-bit int.
        if (!std::isfinite(g.bitrateKbps) || g.bitrateKbps < 0 || g.bitrateKbps > 2147483647.0)
            return false;
        // The enums are compared as their stored ints, so a value outside the declared ones is
        // caught even when the type would accept it.
        if (!within(int(g.complexity), 0, 2) || !within(int(g.usage), 1, 3))
            return false;
        // -1 follows the calculator; 0 is no sub-stream.
        const GroupRecording& r = g.recording;
        // The event share must be 1 to 100 even in continuous mode, and retention runs to 3650
        // days.
        if ((r.mode != RecordingMode::Continuous && r.mode != RecordingMode::Event)
            || !within(r.eventSharePercent, 1, 100) || !(r.hoursPerDay == -1 || within(r.hoursPerDay, 0, 24))
            || !(r.retentionDays == -1 || within(r.retentionDays, 1, 3650)) || !within(r.substreamKbps, 0, 204800))
            return false;
        if (!within(g.recorderPin, 0, engine::kMaxRecorderPin))
            return false;
    }
    const StorageSystem& s = plan.storage;
    // The spare count is bounded by the same plan's bays: with 4 bays, 0 to 4 spares pass and 5
    // does not.
    if (!within(s.diskTB, 1, 100) || !within(s.bays, 1, 128) || !within(int(s.raid), 0, 4)
        || !within(s.hotSpares, 0, s.bays) || !within(s.recorderMbps, 1, 100000))
        return false;
    // The two booleans must differ: a Model choice needs a model name that is not blank after
    // trimming, and any other choice needs a blank one. Model with "  " gives true == true and is
    // refused.
    if (!within(s.reservePercent, 0, engine::kMaxReservePercent)
        || (s.recorderChoice == RecorderChoice::Model) == s.recorderModel.trimmed().isEmpty())
        return false;
    if (!within(plan.network.clients, 1, 1000) || !within(plan.network.headroomPercent, 0, 400))
        return false;
    const CalculatorInputs& c = plan.calculator;
    // The archive unit is tested as an int between Day and Month, so the test relies on those
    // enumerators bounding the allowed ones.
    return within(c.diskSize, 0, 50000) && (c.diskUnit == DiskUnit::TB || c.diskUnit == DiskUnit::GB)
        && within(c.timeHoursPerDay, 0, 24) && within(c.archivePeriods, 0, 365)
        && within(int(c.archiveUnit), int(Period::Day), int(Period::Month)) && within(c.archiveHoursPerDay, 0, 24)
        && within(int(c.tab), 0, 2);
}

// Every figure of an accepted plan can be computed; the storage system is
// either figures or a reason, never both.
void figuresHold(const engine::Plan& plan)
{
    // The figures are computed from the accepted plan alone; each check below must hold for
    // whatever the reader let through.
    const engine::PlanFigures f = engine::computeFigures(plan);
    expect(f.groups.size() == plan.groups.size(), "one storage figure per group");
    for (const engine::GroupStorage& g : f.groups)
        expect(std::isfinite(g.gbPerDay) && g.gbPerDay >= 0 && std::isfinite(g.requiredGB) && g.requiredGB >= 0,
               "a group's storage is a finite amount");
    expect(f.storage.valid == f.storage.problem.isEmpty(), "a storage system has figures or a reason");
    // This applies only when the storage is valid: 3 recorders of 16 bays must give 48 disks.
    expect(!f.storage.valid || (f.storage.recorders >= 0 && f.storage.disks == f.storage.recorders * f.recorders.bays),
           "every recorder has its bays filled");
    // This holds for invalid storage too: the count always equals the size of the list of
    // recorders placed.
    expect(f.storage.recorders == f.recorders.recorders.size(), "the count is the recorders placed");
    expect(std::isfinite(f.network.uplinkMbps) && f.network.uplinkMbps >= 0, "the uplink is a finite rate");
}

} // namespace

void planFile(const QByteArray& input)
{
    // A fixed name lets a refusal be checked for naming the same file it was given.
    const QString name = QStringLiteral("fuzz.velomar");
    const engine::PlanReadResult read = engine::readPlan(input, name);
    if (read.error.isError()) {
        // A refusal must compare equal to a default-built plan, so nothing read before the fault
        // survives.
        expect(read.plan == engine::Plan(), "a refused file gives a default plan");
        expect(read.error.file == name, "the error names the file");
        // Line and column are both positive or both zero.
        expect((read.error.line > 0) == (read.column > 0), "a line comes with its column");
        expect(read.error.line == 0 || read.field.isEmpty(), "a fault is either in the text or in a value");
        return;
    }
    // On acceptance, both kinds of fault position must be empty.
    expect(read.field.isEmpty() && read.error.line == 0, "no fault without an error");
    expect(planInRange(read.plan), "an accepted plan is within the window's ranges");
    figuresHold(read.plan);

    // A round trip: write the plan, read it back to an equal plan, then write again. The second
    // write must give the same bytes as the first.
    const QByteArray written = engine::writePlan(read.plan);
    const engine::PlanReadResult back = engine::readPlan(written, name);
    expect(!back.error.isError(), "a written plan reads back");
    expect(back.plan == read.plan, "a written plan reads back equal");
    expect(engine::writePlan(back.plan) == written, "writing what was read back gives the same file");
}

} // namespace velomar_fuzz
