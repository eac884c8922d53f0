// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Plan.h"

#include "engine/StructDeviceItem.h"

namespace engine {

// Counts UTF-16 code units but skips every low surrogate, so a surrogate pair counts once: "a"
// followed by one emoji is three code units and gives 2, and an empty text gives 0. A lone high
// surrogate still counts as one.
int textLength(const QString& text)
{
    int length = 0;
    for (const QChar c : text) {
        if (!c.isLowSurrogate())
            ++length;
    }
    return length;
}

// Any kind other than Dvr gives "IPC", including a value outside the enum.
QString deviceTypeName(DeviceKind kind)
{
    return kind == DeviceKind::Dvr ? QStringLiteral("DVR") : QStringLiteral("IPC");
}

QString complexityName(Complexity complexity)
{
    return nameOf(kComplexityNames, complexity);
}

QString usageName(Usage usage)
{
    return nameOf(kUsageNames, usage);
}

// Gives DeviceKind's own number (1 for "IPC", 2 for "DVR"), so 0 can mark anything else; "ipc" or
// " IPC" also give 0.
int deviceKindCode(const QString& type)
{
    if (type == QLatin1String("IPC"))
        return int(DeviceKind::Ipc);
    if (type == QLatin1String("DVR"))
        return int(DeviceKind::Dvr);
    return 0;
}

// Compares all sixteen fields, the rate as an exact double; a field added to PlanGroup but left
// out here would let two groups that differ only in it compare equal.
bool PlanGroup::operator==(const PlanGroup& o) const
{
    return name == o.name && type == o.type && count == o.count && encoding == o.encoding
        && resolution == o.resolution && frameRate == o.frameRate && scene == o.scene && complexity == o.complexity
        && bitrateKbps == o.bitrateKbps && bitrateTyped == o.bitrateTyped && usage == o.usage && remark == o.remark
        && recording == o.recording && recorderPin == o.recorderPin && poeClass == o.poeClass
        && poeWatts == o.poeWatts;
}

double CalculatorInputs::diskGigabytes() const
{
    // Decimal units: a diskSize of 4 with DiskUnit::TB gives 4000.0, and with GB gives 4.0.
    return diskUnit == DiskUnit::TB ? double(diskSize) * 1000 : double(diskSize);
}

qint64 CalculatorInputs::archiveDays() const
{
    // Weeks and months are multiplied in 64 bits; 3 months gives 90 days. The return after the
    // switch covers a Period value outside the three named ones.
    switch (archiveUnit) {
    case Period::Day:
        return archivePeriods;
    case Period::Week:
        return qint64(archivePeriods) * 7;
    case Period::Month:
        return qint64(archivePeriods) * 30;
    }
    return archivePeriods;
}

bool CalculatorInputs::operator==(const CalculatorInputs& o) const
{
    // Every input is compared, the current tab included, so switching tabs alone makes two sets of
    // inputs differ.
    return diskSize == o.diskSize && diskUnit == o.diskUnit && timeHoursPerDay == o.timeHoursPerDay
        && archivePeriods == o.archivePeriods && archiveUnit == o.archiveUnit
        && archiveHoursPerDay == o.archiveHoursPerDay && tab == o.tab;
}

bool PlanDetails::operator==(const PlanDetails& o) const
{
    return project == o.project && site == o.site && preparedBy == o.preparedBy;
}

bool Plan::operator==(const Plan& o) const
{
    // Groups and variants compare as vectors, so the same groups in another order make the plans
    // differ.
    return standard == o.standard && groups == o.groups && calculator == o.calculator && details == o.details
        && storage == o.storage && network == o.network && power == o.power && quote == o.quote
        && variants == o.variants;
}

QString numberedName(const QString& name, int number)
{
    // There is no space before the bracket; an empty name gives just "(3)", which fromDeviceItem
    // uses as the suffix to take off.
    return name + QLatin1Char('(') + QString::number(number) + QLatin1Char(')');
}

StructDeviceItem toDeviceItem(const PlanGroup& group, int groupNumber)
{
    // The number goes both into the channel name and into iChannelGroupNumber, and the enums
    // travel as their int values (Usage 1..3, Complexity 0..2).
    StructDeviceItem item;
    item.strDeviceType = group.type;
    item.strChannelName = numberedName(group.name, groupNumber);
    item.strRemark = group.remark;
    item.strScence = group.scene;
    item.strEncodingType = group.encoding;
    item.iChannelCount = group.count;
    item.strResolution = group.resolution;
    item.strFrameRate = group.frameRate;
    item.dBitrate = group.bitrateKbps;
    item.iChannelGroupNumber = groupNumber;
    item.iUsage = int(group.usage);
    item.iComplexity = int(group.complexity);
    item.bBitrateTyped = group.bitrateTyped;
    item.recording = group.recording;
    item.iRecorderPin = group.recorderPin;
    item.iPoeClass = group.poeClass;
    item.dPoeWatts = group.poeWatts;
    return item;
}

PlanGroup fromDeviceItem(const StructDeviceItem& item)
{
    PlanGroup group;
    group.name = item.strChannelName;
    // The suffix is built from the record's own number, so "Lobby(3)" with number 3 comes back as
    // "Lobby", while with number 4 the name is kept whole.
    const QString suffix = numberedName(QString(), item.iChannelGroupNumber);
    if (group.name.endsWith(suffix))
        group.name.chop(suffix.size());
    group.type = item.strDeviceType;
    group.count = item.iChannelCount;
    group.encoding = item.strEncodingType;
    group.resolution = item.strResolution;
    group.frameRate = item.strFrameRate;
    group.scene = item.strScence;
    // 0 is Low and 2 is High; any other number, not only 1, becomes Medium.
    group.complexity = item.iComplexity == 0 ? Complexity::Low
        : item.iComplexity == 2              ? Complexity::High
                                             : Complexity::Medium;
    group.bitrateKbps = item.dBitrate;
    group.bitrateTyped = item.bBitrateTyped;
    // 1 and 2 map to live view and recording; 3 and every other number become Both.
    group.usage = item.iUsage == 1 ? Usage::LiveView : item.iUsage == 2 ? Usage::Recording : Usage::Both;
    group.remark = item.strRemark;
    group.recording = item.recording;
    group.recorderPin = item.iRecorderPin;
    group.poeClass = item.iPoeClass;
    group.poeWatts = item.dPoeWatts;
    return group;
}

} // namespace engine
