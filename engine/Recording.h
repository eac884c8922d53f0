// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/Limits.h"
#include "engine/Names.h"
#include <QString>
#include <QVector>

// The recording model: how each group records, the storage system that
// holds the recordings and the network that carries the streams. Every
// setting left at its default leaves every figure exactly as the calculator
// has always computed it.
namespace engine {

struct Plan;
struct PlanGroup;

// What the recording files carry on top of the video stream (about 0.3 %).
constexpr double kContainerOverhead = 1.0 / 0.997;
// The allowance for binary units the program makes between the stream and
// the disk.
constexpr double kBinaryBlocks = 1.024;
// GB written per kbps and hour: 3600 s / 8,000,000 bits per MB, the
// container overhead and the binary blocks (the manual's "k", 0.000462186560).
constexpr double kStorageGBPerKbpsHour = 3600.0 / 8000000.0 * kContainerOverhead * kBinaryBlocks;

enum class RecordingMode { Continuous, Event };
inline constexpr EnumName<RecordingMode> kRecordingModeNames[] = {{"continuous", RecordingMode::Continuous},
                                                                   {"event", RecordingMode::Event}};

// The ranges of every recording setting are in engine/Limits.h.

// One group's recording settings.
struct GroupRecording
{
    RecordingMode mode = RecordingMode::Continuous;
    int eventSharePercent = 30;   // 1..100: the share of the time an event mode records
    int hoursPerDay = -1;         // 0..24; -1 follows the calculator's hours
    int retentionDays = -1;       // 1..3650; -1 follows the calculator's archive period
    int substreamKbps = 0;        // 1..204800; 0: no sub-stream, live view uses the main stream

    // Continuous, following the calculator, no sub-stream.
    bool isDefault() const;
    // The recorded share of the time: 1.0 continuous, p / 100 for events.
    double share() const;
    bool operator==(const GroupRecording& other) const;
    bool operator!=(const GroupRecording& other) const { return !(*this == other); }
};

enum class RaidLevel { None, Raid1, Raid5, Raid6, Raid10 };
inline constexpr EnumName<RaidLevel> kRaidNames[] = {{"none", RaidLevel::None},
                                                     {"1", RaidLevel::Raid1},
                                                     {"5", RaidLevel::Raid5},
                                                     {"6", RaidLevel::Raid6},
                                                     {"10", RaidLevel::Raid10}};

// Which recorder takes the recordings: the bays and bandwidth typed in the
// storage system (no channel limit), one model of the equipment catalogue,
// or the catalogue model that needs the fewest recorders.
enum class RecorderChoice { Custom, Model, Automatic };

// The recorders' disks. Only shown on the report once the user set it.
struct StorageSystem
{
    bool configured = false;
    int diskTB = 8;               // size of one disk as sold (decimal TB), 1..100
    int bays = 8;                 // disk bays per recorder, 1..128
    RaidLevel raid = RaidLevel::Raid5;
    int hotSpares = 0;            // per recorder, 0..bays
    int recorderMbps = 320;       // a recorder's maximum incoming bandwidth, 1..100000
    RecorderChoice recorderChoice = RecorderChoice::Custom;
    QString recorderModel;        // the catalogue model, with RecorderChoice::Model
    int reservePercent = 0;       // of the incoming bandwidth kept free, 0..90

    bool operator==(const StorageSystem& other) const;
    bool operator!=(const StorageSystem& other) const { return !(*this == other); }
};

// Who watches live view and how much room the uplink keeps.
struct NetworkInputs
{
    bool configured = false;
    int clients = 1;              // clients watching live view at once, 1..1000
    int headroomPercent = 30;     // 0..400

    bool operator==(const NetworkInputs& other) const;
    bool operator!=(const NetworkInputs& other) const { return !(*this == other); }
};

// One group's storage figures.
struct GroupStorage
{
    double gbPerDay = 0.0;        // count × bitrate × k × hours × share
    int hoursPerDay = 0;          // the hours used (own or the calculator's)
    int retentionDays = 0;        // the days kept (own or the calculator's archive period)
    double requiredGB = 0.0;      // gbPerDay × retentionDays
};

// Recording hours a group uses on each calculator tab.
GroupStorage groupStorage(const PlanGroup& group, int calculatorHours, int calculatorRetentionDays);

// The storage system worked out for a required capacity and recording
// bandwidth. `problem` says in words why a combination cannot work (e.g.
// RAID 5 needs at least three disks that are not spares); the figures are
// then zero.
enum class StorageProblem {
    None,
    BaysOutOfRange,
    DiskOutOfRange,
    RecorderOutOfRange,
    NoDataDisk,         // the hot spares take every bay
    Raid1,              // fewer than two data-carrying disks, or an odd number
    Raid10,             // fewer than four, or an odd number
    Raid5,              // fewer than three
    Raid6,              // fewer than four
    TooManyRecorders,   // more than a million
    UnknownModel,       // the recorder model is not in the equipment catalogue
    RaidNotSupported,   // the model does not offer the RAID level
    DiskTooLarge,       // the disk is larger than the model takes
    NoModelFits,        // automatic: no catalogue recorder takes the plan
    GroupTooLarge,      // one channel of a group is more than a recorder takes
    ReserveOutOfRange,
};
// The problem in words, translated; `translated` false gives the English
// text, for scripts.
QString storageProblemText(StorageProblem problem, bool translated = true);

struct StorageSystemFigures
{
    bool valid = false;
    StorageProblem problemKind = StorageProblem::None;
    QString problem;            // storageProblemText(problemKind), empty when valid
    int dataDisksPerRecorder = 0;
    double usableTBPerRecorder = 0.0;
    double usableTiBPerRecorder = 0.0;
    int recorders = 0;
    int disks = 0;
    // The problem in English, for scripts; with the model or group it names.
    QString problemEnglish;
};
// requiredTB in decimal TB; recordingMbps is the recording total in kbps / 1024.
StorageSystemFigures storageSystemFigures(const StorageSystem& system, double requiredTB, double recordingMbps);

enum class LinkClass { Mbps100, Gbps1, Gbps10, Beyond10Gbps };
struct NetworkFigures
{
    double uplinkMbps = 0.0;
    LinkClass link = LinkClass::Mbps100;
    double linkMbps = 100.0;       // 0 beyond 10 Gbit/s
    double utilisationPercent = 0.0;   // 0 beyond 10 Gbit/s
};
// (recording kbps + live-view kbps × clients) / 1024 × (1 + headroom / 100).
NetworkFigures networkFigures(const NetworkInputs& inputs, double recordingKbps, double liveViewKbps);
// "100 Mbit/s", "1 Gbit/s", "10 Gbit/s", "more than 10 Gbit/s" (untranslated).
QString linkName(LinkClass link);
// "none", "1", "5", "6", "10" as files and the command line spell them.
QString raidName(RaidLevel level);
bool raidFromName(const QString& name, RaidLevel& level);

} // namespace engine
