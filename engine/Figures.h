// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/Placement.h"
#include "engine/Plan.h"

#include <QtGlobal>

// Every figure the calculator and the result pages show, as numbers: the
// pages translate the units and format the text.
namespace engine {

// The plan's totals, always with the same filters: recording over usage
// Recording and Both, live view (and the channel counts) over LiveView and
// Both.
struct Totals
{
    double recordingKbps = 0.0;
    double liveViewKbps = 0.0;
    int channelCount = 0;
    int ipcCount = 0;
    int dvrCount = 0;
};

// Adds one group's streams to `totals`; `usage` is the stored number (1, 2,
// 3). Live view carries the sub-stream when the group has one
// (`substreamKbps` > 0), recording always the main stream.
void addToTotals(Totals& totals, const QString& type, int count, double kbps, int usage, int substreamKbps = 0);
Totals computeTotals(const QVector<PlanGroup>& groups);

enum class RateUnit { Kbps, Mbps, Gbps };
// A bandwidth as the window shows it: kbps rounded up to whole numbers, then
// factors of 1024 rounded up to one decimal; above 999.9 Gbps the value
// stays 999.9.
struct RateFigure
{
    double value = 0.0;
    RateUnit unit = RateUnit::Kbps;
};
RateFigure bandwidthFigure(double totalKbps);
// The value with one decimal, as shown ("12.5").
QString formatRateValue(const RateFigure& figure);
// The unit's plain name: "kbps", "Mbps", "Gbps".
QString rateUnitName(RateUnit unit);

// How long a disk holds the recordings. Nothing (all zero, shown false)
// when there is no recording total, no recording hours or more than 3650
// days.
struct RecordingTime
{
    bool shown = false;
    qint64 days = 0;
    int weeks = 0;
    int months = 0;
};
RecordingTime recordingTime(double diskGB, int hoursPerDay, double totalKbps);

// The disk an archive period needs: whole GB rounded up up to 1000 GB, then
// whole TB rounded up (a TB is 1000 GB); nothing (0 GB) beyond 50000 TB or
// when the period overflows.
struct RequiredDisk
{
    int value = 0;
    bool terabytes = false;
    double gigabytes = 0.0;     // the unrounded need
};
// Recording hours of `periods` days, weeks (7 days) or months (30 days).
qint64 periodHours(int periods, Period unit, int hoursPerDay);
RequiredDisk requiredDisk(int periods, Period unit, int hoursPerDay, double totalKbps);

// How long a disk holds the recordings of these groups, and the disk their
// retention needs, with each group's own recording settings. Groups whose
// settings are all defaults give exactly recordingTime() and requiredDisk()
// over the recording total.
RecordingTime recordingTimeFor(const QVector<PlanGroup>& groups, double diskGB, int hoursPerDay);
RequiredDisk requiredDiskFor(const QVector<PlanGroup>& groups, const CalculatorInputs& inputs);
// The need behind requiredDiskFor() in GB, unrounded and also beyond the
// limits where that figure shows nothing.
double requiredGigabytesFor(const QVector<PlanGroup>& groups, const CalculatorInputs& inputs);
// GB the groups store a day, each with its own hours or `hoursPerDay`.
double dailyStorageGB(const QVector<PlanGroup>& groups, int hoursPerDay);
// Whether any recording group records differently from the calculator's
// settings (a sub-stream does not count: it changes live view only).
bool hasGroupRecordingSettings(const QVector<PlanGroup>& groups);

// Every figure of a plan at once.
struct PlanFigures
{
    Totals totals;
    RateFigure liveView;
    RecordingTime time;
    RequiredDisk disk;
    QVector<GroupStorage> groups;       // per group, with the disk-space tab's hours and period
    // What the storage system is sized for: the archive's need in decimal
    // TB, unrounded and also beyond the 50000 TB where `disk` shows
    // nothing, and the recording total in Mbps (kbps / 1024).
    double requiredTB = 0.0;
    double recordingMbps = 0.0;
    StorageSystemFigures storage;
    NetworkFigures network;
    // Which recorder takes which channels; storage.recorders is always
    // recorders.recorders.size().
    RecorderPlacement recorders;
    // Which PoE ports power which cameras, once the plan chooses switches.
    PowerPlacement power;
    // What it takes and costs.
    BillOfMaterials bom;
};
// With a catalogue recorder model (or the automatic choice), or switches,
// the models come from installedEquipment(); otherwise no file is read.
PlanFigures computeFigures(const Plan& plan);
// The same, with the models of `equipment` (velomar-calc's --equipment).
PlanFigures computeFigures(const Plan& plan, const EquipmentCatalogue& equipment);

} // namespace engine
