// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/Limits.h"
#include "engine/Names.h"
#include "engine/Power.h"
#include "engine/Quote.h"
#include "engine/Recording.h"
#include "engine/Variants.h"

#include <QMetaType>
#include <QString>
#include <QVector>

// The record the program's named interfaces (the form's signal, the device
// list's slots) pass groups in; it is met only through the conversions below.
struct StructDeviceItem;

// The plan as a value: what an installer describes and what the calculator
// is asked. Pages, files and the command line all read and write this one
// model; nothing here knows of a widget.
namespace engine {

enum class FrameStandard { Pal = 0, Ntsc = 1 };
inline constexpr EnumName<FrameStandard> kFrameStandardNames[] = {{"pal", FrameStandard::Pal},
                                                                   {"ntsc", FrameStandard::Ntsc}};
enum class DeviceKind { Ipc = 1, Dvr = 2 };
// What a group's streams are used for; the numbers are the ones the form's
// list and the old interfaces use.
enum class Usage { LiveView = 1, Recording = 2, Both = 3 };
inline constexpr EnumName<Usage> kUsageNames[] = {
    {"live", Usage::LiveView}, {"record", Usage::Recording}, {"both", Usage::Both}};
// The editor's scene-complexity choice; the numbers are its positions.
enum class Complexity { Low = 0, Medium = 1, High = 2 };
inline constexpr EnumName<Complexity> kComplexityNames[] = {
    {"low", Complexity::Low}, {"medium", Complexity::Medium}, {"high", Complexity::High}};
// Where a group's rate came from: typed by the user, or recommended.
inline constexpr EnumName<bool> kBitrateSourceNames[] = {{"typed", true}, {"recommended", false}};
enum class DiskUnit { TB, GB };
enum class Period { Day, Week, Month };
inline constexpr EnumName<Period> kPeriodNames[] = {
    {"day", Period::Day}, {"week", Period::Week}, {"month", Period::Month}};
// The calculator's tabs, in the order shown.
enum class CalculatorTab { RecordingTime = 0, DiskSpace = 1, Bandwidth = 2, StorageSystem = 3, Compare = 4 };

// How files and the command line spell a complexity ("low", "medium",
// "high") and a usage ("live", "record", "both").
QString complexityName(Complexity complexity);
QString usageName(Usage usage);

// Characters as a person counts them: a character outside the Basic
// Multilingual Plane (an emoji) is one, not two.
int textLength(const QString& text);

// The device-kind texts as groups carry them.
QString deviceTypeName(DeviceKind kind);
// 0 for a text that is neither "IPC" nor "DVR" (compared exactly).
int deviceKindCode(const QString& type);

// One channel group.
struct PlanGroup
{
    QString name;                 // as typed, without the group number
    QString type = QStringLiteral("IPC");   // "IPC" or "DVR"
    int count = 1;
    QString encoding;
    QString resolution;
    QString frameRate;            // as the frame-rate list shows it; empty for a scene group
    QString scene;                // the scene of a variable-rate group, else empty
    Complexity complexity = Complexity::Medium;
    double bitrateKbps = 0.0;     // per channel
    bool bitrateTyped = false;    // typed by hand rather than recommended
    Usage usage = Usage::Both;
    QString remark;
    GroupRecording recording;
    int recorderPin = 0;          // the recorder (1..1000) the group is pinned to; 0: placed freely
    int poeClass = kPoeByType;    // kPoeByType, kPoeNone or 0..8
    double poeWatts = 0.0;        // measured draw per camera in W, 0..100; 0: not measured

    bool operator==(const PlanGroup& other) const;
    bool operator!=(const PlanGroup& other) const { return !(*this == other); }
};

} // namespace engine

// Only values that do not point into themselves: a plan of many groups
// moves them as bytes when a group is put in or taken out in the middle.
Q_DECLARE_TYPEINFO(engine::PlanGroup, Q_RELOCATABLE_TYPE);

namespace engine {

// The calculator's inputs, as the three tabs hold them.
struct CalculatorInputs
{
    int diskSize = 4;                         // 0..50000
    DiskUnit diskUnit = DiskUnit::TB;
    int timeHoursPerDay = 24;                 // recording-time tab, 0..24
    int archivePeriods = 1;                   // 0..365
    Period archiveUnit = Period::Week;
    int archiveHoursPerDay = 24;              // disk-space tab, 0..24
    CalculatorTab tab = CalculatorTab::Bandwidth;

    // The disk in GB (a TB is 1000 GB).
    double diskGigabytes() const;
    // The archive period in days (a week is 7, a month 30 days).
    qint64 archiveDays() const;
    bool operator==(const CalculatorInputs& other) const;
    bool operator!=(const CalculatorInputs& other) const { return !(*this == other); }
};

// Who the plan is for; shown on the report.
struct PlanDetails
{
    QString project;
    QString site;
    QString preparedBy;
    bool operator==(const PlanDetails& other) const;
    bool operator!=(const PlanDetails& other) const { return !(*this == other); }
};

struct Plan
{
    FrameStandard standard = FrameStandard::Pal;
    QVector<PlanGroup> groups;
    CalculatorInputs calculator;
    PlanDetails details;
    StorageSystem storage;
    NetworkInputs network;
    PowerSystem power;
    Quote quote;
    QVector<Variant> variants; // at most kMaxVariants

    bool operator==(const Plan& other) const;
    bool operator!=(const Plan& other) const { return !(*this == other); }
};

// A group's name as the card and the report show it, with the group's
// number (its place in the plan, from 1): "Lobby" and 3 give "Lobby(3)".
QString numberedName(const QString& name, int number);

// The only way between a group and the record the named interfaces pass:
// the record's name carries the number (numberedName), which is taken off
// again on the way back when it is the record's own number.
StructDeviceItem toDeviceItem(const PlanGroup& group, int groupNumber);
PlanGroup fromDeviceItem(const StructDeviceItem& item);

} // namespace engine

// Groups travel in signals between the form, the list and the plan document.
Q_DECLARE_METATYPE(engine::PlanGroup)
