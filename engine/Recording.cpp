// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Recording.h"

#include "engine/Plan.h"

#include <QCoreApplication>

#include <cmath>

namespace engine {

namespace {
// Uses the same context as the QT_TRANSLATE_NOOP marks in storageProblemText(), so the marked
// strings find their translations.
QString tr(const char* text)
{
    return QCoreApplication::translate("engine::Recording", text);
}

// Only groups that record add storage; any other usage leaves gbPerDay at 0.
bool records(const PlanGroup& group)
{
    return group.usage == Usage::Recording || group.usage == Usage::Both;
}
} // namespace

// The sentinels mean "use the calculator's values": hoursPerDay below 0, retentionDays below 1,
// and no substream when substreamKbps is 0 or less.
bool GroupRecording::isDefault() const
{
    return mode == RecordingMode::Continuous && hoursPerDay < 0 && retentionDays < 1 && substreamKbps <= 0;
}

// Event mode records only its share of the time; for example 25 percent gives 0.25, and every
// other mode gives 1.0.
double GroupRecording::share() const
{
    return mode == RecordingMode::Event ? eventSharePercent / 100.0 : 1.0;
}

bool GroupRecording::operator==(const GroupRecording& o) const
{
    return mode == o.mode && eventSharePercent == o.eventSharePercent && hoursPerDay == o.hoursPerDay
        && retentionDays == o.retentionDays && substreamKbps == o.substreamKbps;
}

bool StorageSystem::operator==(const StorageSystem& o) const
{
    return configured == o.configured && diskTB == o.diskTB && bays == o.bays && raid == o.raid
        && hotSpares == o.hotSpares && recorderMbps == o.recorderMbps && recorderChoice == o.recorderChoice
        && recorderModel == o.recorderModel && reservePercent == o.reservePercent;
}

bool NetworkInputs::operator==(const NetworkInputs& o) const
{
    return configured == o.configured && clients == o.clients && headroomPercent == o.headroomPercent;
}

// Hours and retention fall back to the calculator's values per the sentinels in isDefault(), even
// for groups that do not record. gbPerDay is count × bitrate × kStorageGBPerKbpsHour × hours ×
// share, so an event group at 25 percent needs a quarter of its continuous storage.
GroupStorage groupStorage(const PlanGroup& group, int calculatorHours, int calculatorRetentionDays)
{
    GroupStorage s;
    const GroupRecording& r = group.recording;
    s.hoursPerDay = r.hoursPerDay >= 0 ? r.hoursPerDay : calculatorHours;
    s.retentionDays = r.retentionDays >= 1 ? r.retentionDays : calculatorRetentionDays;
    if (records(group))
        s.gbPerDay = group.count * group.bitrateKbps * kStorageGBPerKbpsHour * s.hoursPerDay * r.share();
    s.requiredGB = s.gbPerDay * s.retentionDays;
    return s;
}

// Range problems fill `low` and `high` for the two %1 and %2 placeholders; `translated` false
// returns the English source text.
QString storageProblemText(StorageProblem problem, bool translated)
{
    const char* text = nullptr;
    int low = 0;
    int high = 0;
    switch (problem) {
    case StorageProblem::None:
        return QString();
    case StorageProblem::BaysOutOfRange:
        text = QT_TRANSLATE_NOOP("engine::Recording", "A recorder has %1 to %2 disk bays.");
        low = kMinBays;
        high = kMaxBays;
        break;
    case StorageProblem::DiskOutOfRange:
        text = QT_TRANSLATE_NOOP("engine::Recording", "A disk holds %1 to %2 TB.");
        low = kMinDiskTB;
        high = kMaxDiskTB;
        break;
    case StorageProblem::RecorderOutOfRange:
        text = QT_TRANSLATE_NOOP("engine::Recording", "A recorder takes in %1 to %2 Mbps.");
        low = kMinRecorderMbps;
        high = kMaxRecorderMbps;
        break;
    case StorageProblem::NoDataDisk:
        text = QT_TRANSLATE_NOOP("engine::Recording", "The hot spares leave no disk for recordings.");
        break;
    case StorageProblem::Raid1:
        text = QT_TRANSLATE_NOOP("engine::Recording",
                                 "RAID 1 needs an even number of disks, at least two, besides the hot spares.");
        break;
    case StorageProblem::Raid10:
        text = QT_TRANSLATE_NOOP("engine::Recording",
                                 "RAID 10 needs an even number of disks, at least four, besides the hot spares.");
        break;
    case StorageProblem::Raid5:
        text = QT_TRANSLATE_NOOP("engine::Recording", "RAID 5 needs at least three disks besides the hot spares.");
        break;
    case StorageProblem::Raid6:
        text = QT_TRANSLATE_NOOP("engine::Recording", "RAID 6 needs at least four disks besides the hot spares.");
        break;
    case StorageProblem::TooManyRecorders:
        text = QT_TRANSLATE_NOOP("engine::Recording", "The site needs more than a million recorders.");
        break;
    // The placement words these with the model or group they concern
    // (engine/Placement.h); these are the general forms.
    case StorageProblem::UnknownModel:
        text = QT_TRANSLATE_NOOP("engine::Recording", "The recorder model is not in the equipment catalogue.");
        break;
    case StorageProblem::RaidNotSupported:
        text = QT_TRANSLATE_NOOP("engine::Recording", "The recorder model does not offer this RAID level.");
        break;
    case StorageProblem::DiskTooLarge:
        text = QT_TRANSLATE_NOOP("engine::Recording", "The disk is larger than the recorder model takes.");
        break;
    case StorageProblem::NoModelFits:
        text = QT_TRANSLATE_NOOP("engine::Recording", "No recorder in the equipment catalogue takes these groups.");
        break;
    case StorageProblem::GroupTooLarge:
        text = QT_TRANSLATE_NOOP("engine::Recording", "One channel of a group is more than a recorder takes.");
        break;
    case StorageProblem::ReserveOutOfRange:
        text = QT_TRANSLATE_NOOP("engine::Recording", "The bandwidth reserve is %1 to %2 percent.");
        low = 0;
        high = kMaxReservePercent;
        break;
    }
    // `text` stays null only for a value that matches no case.
    if (!text)
        return QString();
    QString out = translated ? tr(text) : QString::fromLatin1(text);
    // Only range messages set `high`, so messages without placeholders are never passed to arg().
    if (high > 0)
        out = out.arg(low).arg(high);
    return out;
}

// Checks run in a fixed order and the first failure returns; data disks follow the RAID level. For
// example 8 bays with 1 spare under RAID 5 leave 7 usable, 6 data disks and 48 TB with 8 TB disks;
// 100 TB needs ceil(100 / 48) = 3 recorders, and 700 Mbps at 300 Mbps per recorder needs 3 as
// well, so the result is 3 recorders and 24 disks.
StorageSystemFigures storageSystemFigures(const StorageSystem& system, double requiredTB, double recordingMbps)
{
    StorageSystemFigures f;
    const int usable = system.bays - system.hotSpares;
    // Resets every figure so that a refused system shows no partial numbers, and stores both the
    // translated and the English message.
    auto refuse = [&f](StorageProblem problem) {
        f = StorageSystemFigures();
        f.problemKind = problem;
        f.problem = storageProblemText(problem);
        f.problemEnglish = storageProblemText(problem, false);
        return f;
    };
    // Values beyond these ranges come from no editor or file; refusing them
    // keeps every product below within an int.
    if (system.bays < kMinBays || system.bays > kMaxBays)
        return refuse(StorageProblem::BaysOutOfRange);
    if (system.diskTB < kMinDiskTB || system.diskTB > kMaxDiskTB)
        return refuse(StorageProblem::DiskOutOfRange);
    if (system.recorderMbps < kMinRecorderMbps || system.recorderMbps > kMaxRecorderMbps)
        return refuse(StorageProblem::RecorderOutOfRange);
    if (system.hotSpares < 0 || usable < 1)
        return refuse(StorageProblem::NoDataDisk);
    switch (system.raid) {
    case RaidLevel::None:
        f.dataDisksPerRecorder = usable;
        break;
    case RaidLevel::Raid1:
        if (usable < 2 || usable % 2 != 0)
            return refuse(StorageProblem::Raid1);
        f.dataDisksPerRecorder = usable / 2;
        break;
    case RaidLevel::Raid10:
        if (usable < 4 || usable % 2 != 0)
            return refuse(StorageProblem::Raid10);
        f.dataDisksPerRecorder = usable / 2;
        break;
    case RaidLevel::Raid5:
        if (usable < 3)
            return refuse(StorageProblem::Raid5);
        f.dataDisksPerRecorder = usable - 1;
        break;
    case RaidLevel::Raid6:
        if (usable < 4)
            return refuse(StorageProblem::Raid6);
        f.dataDisksPerRecorder = usable - 2;
        break;
    }
    f.valid = true;
    f.usableTBPerRecorder = double(f.dataDisksPerRecorder) * system.diskTB;
    // TB are decimal and TiB binary; for example 48 TB is 48e12 / 2^40, about 43.66 TiB.
    f.usableTiBPerRecorder = f.usableTBPerRecorder * 1e12 / std::pow(2.0, 40);
    // A zero requirement gives no recorders rather than one; the larger of the two counts decides.
    const double byCapacity = requiredTB > 0 ? std::ceil(requiredTB / f.usableTBPerRecorder) : 0.0;
    const double byBandwidth = recordingMbps > 0 ? std::ceil(recordingMbps / system.recorderMbps) : 0.0;
    const double recorders = std::max(byCapacity, byBandwidth);
    // Beyond any site: shown as a problem rather than as a wrapped number.
    if (!(recorders <= 1e6))
        return refuse(StorageProblem::TooManyRecorders);
    f.recorders = int(recorders);
    // Counts every bay, hot spares included; billOfMaterials() subtracts the spares from this
    // total.
    f.disks = f.recorders * system.bays;
    return f;
}

// The uplink is (recording + live view × clients) kbps / 1024, raised by the headroom; for example
// 20000 + 4000 × 3 = 32000 kbps is 31.25 Mbps, and with 20 percent headroom 37.5 Mbps, which fits
// the 100 Mbps class at 37.5 percent.
NetworkFigures networkFigures(const NetworkInputs& inputs, double recordingKbps, double liveViewKbps)
{
    NetworkFigures f;
    f.uplinkMbps = (recordingKbps + liveViewKbps * inputs.clients) / 1024.0 * (1.0 + inputs.headroomPercent / 100.0);
    struct Link
    {
        LinkClass link;
        double mbps;
    };
    for (const Link& link : {Link{LinkClass::Mbps100, 100.0}, Link{LinkClass::Gbps1, 1000.0},
                             Link{LinkClass::Gbps10, 10000.0}}) {
        // The smallest link that holds the uplink wins, and exactly equal counts as fitting.
        if (f.uplinkMbps <= link.mbps) {
            f.link = link.link;
            f.linkMbps = link.mbps;
            f.utilisationPercent = f.uplinkMbps / link.mbps * 100.0;
            return f;
        }
    }
    // Above 10 Gbps no link class is chosen, so the link speed and utilisation are reported as 0.
    f.link = LinkClass::Beyond10Gbps;
    f.linkMbps = 0.0;
    f.utilisationPercent = 0.0;
    return f;
}

// Fixed English names; they do not pass through translation.
QString linkName(LinkClass link)
{
    switch (link) {
    case LinkClass::Mbps100:
        return QStringLiteral("100 Mbit/s");
    case LinkClass::Gbps1:
        return QStringLiteral("1 Gbit/s");
    case LinkClass::Gbps10:
        return QStringLiteral("10 Gbit/s");
    case LinkClass::Beyond10Gbps:
        break;
    }
    return QStringLiteral("more than 10 Gbit/s");
}

QString raidName(RaidLevel level)
{
    return nameOf(kRaidNames, level);
}

// The name is trimmed and lowercased before it is looked up in kRaidNames.
bool raidFromName(const QString& name, RaidLevel& level)
{
    return valueOf(kRaidNames, name.trimmed().toLower(), level);
}

} // namespace engine
