// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/PlanFile.h"

#include "toolkit/SafeWrite.h"
#include "engine/Choices.h"
#include "engine/FileRead.h"
#include "engine/Placement.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLocale>
#include <QSaveFile>
#include <QSet>
#include <QStringList>

#include <climits>
#include <cmath>

namespace engine {

namespace {

// The value the root's "format" key must have when it is present; writePlan puts it into every
// file.
const QLatin1String kFormatName("velomar-plan");

// A reader's limits are the window's: a value it could not show is refused
// here rather than clamped, so a plan never changes by being opened.

template <typename E>
using Choice = EnumName<E>;

// The spellings only plan files use; the others are beside their enums.
const Choice<DiskUnit> kDiskUnits[] = {{"TB", DiskUnit::TB}, {"GB", DiskUnit::GB}};
// The file spellings of the calculator's tabs, read and written through the same table so the two
// always agree.
const Choice<CalculatorTab> kTabs[] = {{"recording_time", CalculatorTab::RecordingTime},
                                       {"disk_space", CalculatorTab::DiskSpace},
                                       {"bandwidth", CalculatorTab::Bandwidth},
                                       {"storage_system", CalculatorTab::StorageSystem},
                                       {"compare", CalculatorTab::Compare}};
// The group's type is kept as text in the plan; only these two are devices.
const char* const kDeviceTypes[] = {"IPC", "DVR"};

// The shortest text that reads back to the same double, so limits and found values appear in
// messages without trailing digits: 0.1 shows as "0.1", and 100.0 shows as "100".
QString number(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// The value as a message shows what was found instead.
// JSON's \u escapes can spell half of a surrogate pair, which no UTF-8 file
// can hold: written out it would come back as another character, and the
// plan and its camera list would no longer say the same. Such a half reads
// as the replacement character, as a broken UTF-8 byte would.
QString wellFormed(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar(QChar::ReplacementCharacter);
    }
    return text;
}

QString describe(const QJsonValue& value)
{
    // Texts are quoted and passed through shownValue, while lists and objects are named only by
    // kind and their contents are never shown. Undefined falls through to an empty string.
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return number(value.toDouble());
    case QJsonValue::String:
        return QLatin1Char('"') + shownValue(value.toString()) + QLatin1Char('"');
    case QJsonValue::Array:
        //~ kind part
        return QCoreApplication::translate("engine::PlanFile", "a list");
    case QJsonValue::Object:
        //~ kind part
        return QCoreApplication::translate("engine::PlanFile", "an object");
    case QJsonValue::Undefined:
        break;
    }
    return QString();
}

// Reads the values of one JSON object into the plan; the first fault stops
// it and names the value's path.
class Reader
{
public:
    // The dotted path of the value at fault, such as "groups[2].count"; it is empty for faults of
    // the whole file.
    QString faultField;
    QString faultMessage;

    // The message alone decides, because every fail() sets one; a reader that has met no fault has
    // an empty message.
    bool failed() const { return !faultMessage.isEmpty(); }

    // Always returns false, so callers can write "return fail(...)" and chain readers with &&. A
    // later call overwrites an earlier fault, and recorderPin relies on this to replace
    // wholeOrFollow's message.
    bool fail(const QString& field, const QString& message)
    {
        faultField = field;
        faultMessage = message;
        return false;
    }

    static QString path(const QString& prefix, const char* key)
    {
        // An empty prefix gives the key alone; "storage_system" with "bays" gives
        // "storage_system.bays".
        return prefix.isEmpty() ? QLatin1String(key) : prefix + QLatin1Char('.') + QLatin1String(key);
    }

    bool missing(const QString& field)
    {
        return fail(field, QCoreApplication::translate("engine::PlanFile", "%1 is missing").arg(field));
    }

    // An absent key leaves `out` as it is unless it is required.
    bool object(const QJsonObject& in, const QString& prefix, const char* key, bool required, QJsonObject& out,
                bool& present)
    {
        // An absent optional section leaves `out` as the empty object the caller made, so every
        // key looked up in it is undefined and keeps its default.
        const QJsonValue value = in.value(QLatin1String(key));
        const QString field = path(prefix, key);
        present = !value.isUndefined();
        if (!present)
            return required ? missing(field) : true;
        // Null, a list or a number where a section belongs is refused, not taken as empty.
        if (!value.isObject())
            return fail(field, QCoreApplication::translate("engine::PlanFile", "%1 must be an object ({ ... }), not %2")
                                   .arg(field, describe(value)));
        out = value.toObject();
        return true;
    }

    // `maxLength` characters at most, when it is 0 or more.
    bool text(const QJsonObject& in, const QString& prefix, const char* key, bool required, QString& out,
              int maxLength = -1)
    {
        const QJsonValue value = in.value(QLatin1String(key));
        const QString field = path(prefix, key);
        if (value.isUndefined())
            return required ? missing(field) : true;
        if (!value.isString())
            return fail(field,
                        QCoreApplication::translate("engine::PlanFile", "%1 must be text, not %2").arg(field, describe(value)));
        // Lone surrogates are replaced before the length is measured, so the stored text and the
        // length checked are the same text.
        const QString given = wellFormed(value.toString());
        // Length is measured as textLength counts it, so an emoji counts once against the limit.
        // On a fault `out` keeps its old value.
        if (maxLength >= 0 && textLength(given) > maxLength)
            return fail(field, QCoreApplication::translate("engine::PlanFile",
                                                           "%1 is %2 characters long; it may have at most %3")
                                   .arg(field, QString::number(textLength(given)), QString::number(maxLength)));
        out = given;
        return true;
    }

    bool whole(const QJsonObject& in, const QString& prefix, const char* key, bool required, int min, int max, int& out)
    {
        const QJsonValue value = in.value(QLatin1String(key));
        const QString field = path(prefix, key);
        if (value.isUndefined())
            return required ? missing(field) : true;
        const double d = value.toDouble();
        if (!value.isDouble() || !(d >= min && d <= max) || std::floor(d) != d)
            return fail(field, QCoreApplication::translate("engine::PlanFile", "%1 must be a whole number from %2 to %3, not %4")
                                   .arg(field, QString::number(min), QString::number(max), describe(value)));
        // The value is whole and within [min, max], so the conversion to int is exact.
        out = int(d);
        return true;
    }

    // A whole number, or null (or no key) for `follow`: a group's own hours
    // and days, which otherwise follow the calculator.
    bool wholeOrFollow(const QJsonObject& in, const QString& prefix, const char* key, int min, int max, int follow,
                       int& out)
    {
        const QJsonValue value = in.value(QLatin1String(key));
        const QString field = path(prefix, key);
        // Unlike whole(), an absent key does not leave `out` alone: absent and null both write
        // `follow`, such as -1 for hours that follow the calculator, or 0 for no pin.
        if (value.isUndefined() || value.isNull()) {
            out = follow;
            return true;
        }
        const double d = value.toDouble();
        if (!value.isDouble() || !(d >= min && d <= max) || std::floor(d) != d)
            return fail(field, QCoreApplication::translate("engine::PlanFile",
                                                           "%1 must be a whole number from %2 to %3, or null to "
                                                           "follow the calculator, not %4")
                                   .arg(field, QString::number(min), QString::number(max), describe(value)));
        out = int(d);
        return true;
    }

    bool boolean(const QJsonObject& in, const QString& prefix, const char* key, bool& out)
    {
        const QJsonValue value = in.value(QLatin1String(key));
        const QString field = path(prefix, key);
        // No key can be required here; an absent one keeps the field's current value.
        if (value.isUndefined())
            return true;
        if (!value.isBool())
            return fail(field, QCoreApplication::translate("engine::PlanFile", "%1 must be true or false, not %2")
                                   .arg(field, describe(value)));
        out = value.toBool();
        return true;
    }

    bool real(const QJsonObject& in, const QString& prefix, const char* key, double min, double max, double& out)
    {
        const QJsonValue value = in.value(QLatin1String(key));
        const QString field = path(prefix, key);
        if (value.isUndefined())
            return true;
        // Unlike whole(), fractions are allowed.
        const double d = value.toDouble();
        // The comparison is false for NaN, so this also keeps out what is not finite.
        if (!value.isDouble() || !(d >= min && d <= max))
            return fail(field, QCoreApplication::translate("engine::PlanFile", "%1 must be a number from %2 to %3, not %4")
                                   .arg(field, number(min), number(max), describe(value)));
        out = d;
        return true;
    }

    template <typename E, size_t N>
    bool choice(const QJsonObject& in, const QString& prefix, const char* key, const Choice<E> (&choices)[N], E& out)
    {
        const QJsonValue value = in.value(QLatin1String(key));
        const QString field = path(prefix, key);
        if (value.isUndefined())
            return true;
        // A string that valueOf does not find falls through to the same fault as a number or null.
        if (value.isString()) {
            if (valueOf(choices, value.toString(), out))
                return true;
        }
        // The message lists every spelling in table order, for example "low", "medium", "high" for
        // complexity.
        QStringList names;
        for (const Choice<E>& c : choices)
            names << QLatin1Char('"') + QLatin1String(c.text) + QLatin1Char('"');
        return fail(field, QCoreApplication::translate("engine::PlanFile", "%1 must be one of %2, not %3")
                               .arg(field, names.join(QLatin1String(", ")), describe(value)));
    }

    bool deviceType(const QJsonObject& in, const QString& prefix, QString& out)
    {
        // Starting from `out` means an absent type keeps the group's default "IPC" and still
        // passes the check below.
        QString given = out;
        if (!text(in, prefix, "type", false, given))
            return false;
        // The type is compared exactly with the two device kinds; an empty text or "ipc" is
        // refused, and its text is quoted in the message.
        for (const char* type : kDeviceTypes) {
            if (given == QLatin1String(type)) {
                out = given;
                return true;
            }
        }
        const QString field = path(prefix, "type");
        return fail(field, QCoreApplication::translate("engine::PlanFile", "%1 must be one of %2, not %3")
                               .arg(field, QStringLiteral("\"IPC\", \"DVR\""), describe(QJsonValue(given))));
    }

    bool version(const QJsonObject& root)
    {
        const QJsonValue value = root.value(QLatin1String("format_version"));
        const QString field = QStringLiteral("format_version");
        // The only key every file must carry besides the groups; a file without it is refused
        // before anything else is read.
        if (value.isUndefined())
            return missing(field);
        const double d = value.toDouble();
        // Whole numbers from 1 are accepted. Older versions are read as they are, because the keys
        // they lack stay at their defaults.
        if (!value.isDouble() || !(d >= 1) || std::floor(d) != d)
            return fail(field, QCoreApplication::translate("engine::PlanFile", "%1 must be a whole number, 1 or more, not %2")
                                   .arg(field, describe(value)));
        // A version newer than this reader is refused outright rather than read in part, since it
        // may hold keys that change the meaning of others.
        if (d > kPlanFormatVersion)
            return fail(field, QCoreApplication::translate("engine::PlanFile",
                                                           "the file was written by a newer Velomar: it has plan format "
                                                           "version %1, and this Velomar reads format versions up to %2")
                                   .arg(number(d), QString::number(kPlanFormatVersion)));
        return true;
    }

    bool group(const QJsonValue& value, const QString& prefix, PlanGroup& group)
    {
        if (!value.isObject())
            return fail(prefix, QCoreApplication::translate("engine::PlanFile", "%1 must be an object ({ ... }), not %2")
                                    .arg(prefix, describe(value)));
        const QJsonObject in = value.toObject();
        // The && chain stops at the first fault, and its order fixes which one is reported: the
        // name (required) comes first, then the type and the required count. The remark has no
        // length limit. Absent optional keys keep PlanGroup's defaults. The pin and PoE values are
        // read separately by plan().
        return text(in, prefix, "name", true, group.name, kMaxGroupNameLength) && deviceType(in, prefix, group.type)
            && whole(in, prefix, "count", true, kMinGroupChannels, kMaxGroupChannels, group.count)
            && text(in, prefix, "encoding", false, group.encoding, kMaxChoiceTextLength)
            && text(in, prefix, "resolution", false, group.resolution, kMaxChoiceTextLength)
            && text(in, prefix, "fps", false, group.frameRate, kMaxChoiceTextLength)
            && text(in, prefix, "scene", false, group.scene, kMaxChoiceTextLength)
            && choice(in, prefix, "complexity", kComplexityNames, group.complexity)
            && real(in, prefix, "bitrate_kbps", 0.0, kMaxGroupBitrateKbps, group.bitrateKbps)
            && choice(in, prefix, "bitrate_source", kBitrateSourceNames, group.bitrateTyped)
            && choice(in, prefix, "usage", kUsageNames, group.usage) && text(in, prefix, "remark", false, group.remark)
            && recording(in, prefix, group.recording);
    }

    // Version 2 on; a file without it records continuously, following the
    // calculator, without a sub-stream.
    bool recording(const QJsonObject& group, const QString& groupPrefix, GroupRecording& r)
    {
        QJsonObject in;
        bool present = false;
        // When "recording" is absent, `in` stays empty: the mode, share and sub-stream keep
        // GroupRecording's values, and hours and retention days become -1, which means they follow
        // the calculator.
        if (!object(group, groupPrefix, "recording", false, in, present))
            return false;
        const QString prefix = path(groupPrefix, "recording");
        return choice(in, prefix, "mode", kRecordingModeNames, r.mode)
            && whole(in, prefix, "event_share", false, kMinEventSharePercent, kMaxEventSharePercent,
                     r.eventSharePercent)
            && wholeOrFollow(in, prefix, "hours", 0, kMaxRecordingHours, -1, r.hoursPerDay)
            && wholeOrFollow(in, prefix, "retention_days", kMinRetentionDays, kMaxRetentionDays, -1, r.retentionDays)
            // 0 is no sub-stream, as an absent key.
            && whole(in, prefix, "substream_kbps", false, 0, kMaxSubstreamKbps, r.substreamKbps);
    }

    // The hot-spare limit is s.bays as just read, or its default when "bays" is absent: with 4
    // bays, 0..4 spares pass and 5 is refused.
    bool storage(const QJsonObject& root, StorageSystem& s)
    {
        QJsonObject in;
        bool present = false;
        if (!object(root, QString(), "storage_system", false, in, present))
            return false;
        const QString prefix = QStringLiteral("storage_system");
        // The spares are judged against the bays of the same file, so these
        // come first.
        return boolean(in, prefix, "configured", s.configured)
            && whole(in, prefix, "disk_tb", false, kMinDiskTB, kMaxDiskTB, s.diskTB)
            && whole(in, prefix, "bays", false, kMinBays, kMaxBays, s.bays)
            && choice(in, prefix, "raid", kRaidNames, s.raid)
            && whole(in, prefix, "hot_spares", false, 0, s.bays, s.hotSpares)
            && whole(in, prefix, "recorder_mbps", false, kMinRecorderMbps, kMaxRecorderMbps, s.recorderMbps)
            && recorder(in, prefix, s)
            && whole(in, prefix, "reserve_percent", false, 0, kMaxReservePercent, s.reservePercent);
    }

    // Version 3 on: "custom", "auto" or a model of the equipment catalogue.
    // A model is kept as named, as encodings are: catalogues differ between
    // installations, and the figures say when it is missing.
    bool recorder(const QJsonObject& in, const QString& prefix, StorageSystem& s)
    {
        QString given;
        // An absent key leaves both the choice and the model as they were; a value that is not a
        // string is then refused by text().
        if (!in.contains(QLatin1String("recorder")))
            return true;
        if (!text(in, prefix, "recorder", false, given))
            return false;
        const QString field = path(prefix, "recorder");
        // Blank text is refused, and the limit counts UTF-16 units, so an emoji counts two here.
        if (given.trimmed().isEmpty() || given.size() > 100)
            return fail(field, QCoreApplication::translate("engine::PlanFile",
                                                           "%1 must be \"custom\", \"auto\" or a recorder model "
                                                           "of at most 100 characters, not %2")
                                   .arg(field, describe(QJsonValue(given))));
        // The model is cleared first, so "custom" or "auto" leaves no old model behind. Any other
        // text becomes the Model choice, with the text kept exactly as given, untrimmed.
        s.recorderModel.clear();
        if (!valueOf(kRecorderChoiceNames, given, s.recorderChoice)) {
            s.recorderChoice = RecorderChoice::Model;
            s.recorderModel = given;
        }
        return true;
    }

    // Version 3 on: the recorder a group is pinned to, or null for none.
    bool recorderPin(const QJsonValue& group, const QString& prefix, int& pin)
    {
        // group() has already checked that the element is an object. Follow value 0 means absent
        // and null both leave the group unpinned.
        const QJsonObject in = group.toObject();
        if (wholeOrFollow(in, prefix, "recorder", 1, kMaxRecorderPin, 0, pin))
            return true;
        const QString field = path(prefix, "recorder");
        // This message replaces the one wholeOrFollow set, because fail() overwrites it.
        return fail(field, QCoreApplication::translate("engine::PlanFile",
                                                       "%1 must be a recorder's number from %2 to %3, or null for "
                                                       "none, not %4")
                               .arg(field, QString::number(1), QString::number(kMaxRecorderPin),
                                    describe(in.value(QLatin1String("recorder")))));
    }

    bool network(const QJsonObject& root, NetworkInputs& n)
    {
        QJsonObject in;
        bool present = false;
        if (!object(root, QString(), "network", false, in, present))
            return false;
        const QString prefix = QStringLiteral("network");
        // Every key is optional, and so is the section itself.
        return boolean(in, prefix, "configured", n.configured)
            && whole(in, prefix, "clients", false, kMinClients, kMaxClients, n.clients)
            && whole(in, prefix, "headroom_percent", false, 0, kMaxHeadroomPercent, n.headroomPercent);
    }

    bool plan(const QJsonObject& root, Plan& plan)
    {
        // The format first: a newer file may hold anything else, and a file
        // of another program should not be read as a plan at all.
        const QJsonValue format = root.value(QLatin1String("format"));
        // An absent format is accepted; any other value, a non-string included, is refused.
        if (!format.isUndefined() && format != QJsonValue(kFormatName))
            return fail(QStringLiteral("format"),
                        QCoreApplication::translate("engine::PlanFile", "%1 must be %2, not %3: this is not a Velomar plan")
                            .arg(QStringLiteral("format"), QLatin1Char('"') + kFormatName + QLatin1Char('"'),
                                 describe(format)));
        if (!version(root))
            return false;

        // Details are optional, and each of the three texts keeps its default when absent.
        QJsonObject details;
        bool present = false;
        if (!object(root, QString(), "details", false, details, present))
            return false;
        const QString d = QStringLiteral("details");
        if (!text(details, d, "project", false, plan.details.project) || !text(details, d, "site", false, plan.details.site)
            || !text(details, d, "prepared_by", false, plan.details.preparedBy))
            return false;

        if (!choice(root, QString(), "frame_standard", kFrameStandardNames, plan.standard))
            return false;

        const QJsonValue groups = root.value(QLatin1String("groups"));
        const QString g = QStringLiteral("groups");
        // The groups are required, although an empty list is accepted.
        if (groups.isUndefined())
            return missing(g);
        if (!groups.isArray())
            return fail(g, QCoreApplication::translate("engine::PlanFile", "%1 must be a list ([ ... ]), not %2")
                               .arg(g, describe(groups)));
        const QJsonArray list = groups.toArray();
        // The count is checked before any group is read, so an oversized list is refused without
        // reading its elements.
        if (list.size() > kPlanMaxGroups)
            return fail(g, QCoreApplication::translate("engine::PlanFile", "%1 holds %2 groups; a plan has at most %3")
                               .arg(g, QString::number(list.size()), QString::number(kPlanMaxGroups)));
        plan.groups.reserve(list.size());
        // Each element starts from a default PlanGroup; its pin and PoE values come from the same
        // object after group() has checked that it is one. The first bad group stops the read, and
        // nothing is appended for it.
        for (qsizetype i = 0; i < list.size(); ++i) {
            PlanGroup group;
            if (!this->group(list.at(i), QStringLiteral("groups[%1]").arg(i), group))
                return false;
            if (!recorderPin(list.at(i), QStringLiteral("groups[%1]").arg(i), group.recorderPin))
                return false;
            if (!poe(list.at(i).toObject(), QStringLiteral("groups[%1]").arg(i), group))
                return false;
            plan.groups.append(group);
        }

        QJsonObject calculator;
        // `present` is reused only to satisfy the signature; its value is never read.
        if (!object(root, QString(), "calculator", false, calculator, present))
            return false;
        const QString c = QStringLiteral("calculator");
        CalculatorInputs& in = plan.calculator;
        // The remaining sections are read in this order (the calculator keys, then storage,
        // network, power, quote and variants), so a file with faults in several of them reports
        // the earliest.
        return whole(calculator, c, "disk_size", false, 0, kMaxCalculatorDiskSize, in.diskSize)
            && choice(calculator, c, "disk_unit", kDiskUnits, in.diskUnit)
            && whole(calculator, c, "time_hours_per_day", false, 0, kMaxRecordingHours, in.timeHoursPerDay)
            && whole(calculator, c, "archive_period", false, 0, kMaxArchivePeriods, in.archivePeriods)
            && choice(calculator, c, "archive_unit", kPeriodNames, in.archiveUnit)
            && whole(calculator, c, "archive_hours_per_day", false, 0, kMaxRecordingHours, in.archiveHoursPerDay)
            && choice(calculator, c, "tab", kTabs, in.tab) && storage(root, plan.storage)
            && network(root, plan.network) && power(root, plan.power) && quote(root, plan.quote)
            && variants(root, plan.variants);
    }

    // Version 4 on: the variants the plan is compared with.
    bool variants(const QJsonObject& root, QVector<Variant>& out)
    {
        const QJsonValue value = root.value(QLatin1String("variants"));
        const QString field = QStringLiteral("variants");
        if (value.isUndefined())
            return true;
        // Anything that is not a list, or a list longer than kMaxVariants, gets the same message.
        if (!value.isArray() || value.toArray().size() > kMaxVariants)
            return fail(field, QCoreApplication::translate("engine::PlanFile", "%1 must be a list of at most %2 variants, not %3")
                                   .arg(field, QString::number(kMaxVariants), describe(value)));
        const QJsonArray list = value.toArray();
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString at = field + QStringLiteral("[%1]").arg(i);
            if (!list.at(i).isObject())
                return fail(at, QCoreApplication::translate("engine::PlanFile", "%1 must be an object ({ ... }), not %2")
                                    .arg(at, describe(list.at(i))));
            const QJsonObject o = list.at(i).toObject();
            Variant v;
            // Each variant must have a name.
            if (!text(o, at, "name", true, v.name, kMaxVariantNameLength))
                return false;
            const QJsonValue groups = o.value(QLatin1String("groups"));
            if (!groups.isUndefined()) {
                if (!groups.isArray())
                    return fail(path(at, "groups"), QCoreApplication::translate("engine::PlanFile",
                                                                                "%1 must be a list of group numbers or names, not %2")
                                                         .arg(path(at, "groups"), describe(groups)));
                const QJsonArray selectors = groups.toArray();
                for (qsizetype k = 0; k < selectors.size(); ++k) {
                    const QJsonValue g = selectors.at(k);
                    // Strings are kept as written. Numbers from 1 to kPlanMaxGroups are stored as
                    // their decimal text, so 3 and "3" end up alike and are written back as "3".
                    if (g.isString()) {
                        v.groups << g.toString();
                    } else if (g.isDouble() && g.toDouble() >= 1 && g.toDouble() <= kPlanMaxGroups
                               && std::floor(g.toDouble()) == g.toDouble()) {
                        v.groups << QString::number(int(g.toDouble()));
                    } else {
                        // The element at fault, not the list, which is a list.
                        const QString element = path(at, "groups") + QStringLiteral("[%1]").arg(k);
                        return fail(element, QCoreApplication::translate("engine::PlanFile",
                                                                         "%1 must be a group number from 1 to %2 or a "
                                                                         "group name, not %3")
                                                 .arg(element, QString::number(kPlanMaxGroups), describe(g)));
                    }
                }
            }
            const QJsonValue changes = o.value(QLatin1String("changes"));
            // Unlike "groups", "changes" is required, and an absent key fails here.
            if (!changes.isArray())
                return fail(path(at, "changes"), QCoreApplication::translate("engine::PlanFile",
                                                                             "%1 must be a list of changes ({\"key\": ..., \"value\": ...}), not %2")
                                                      .arg(path(at, "changes"), describe(changes)));
            const QJsonArray changeList = changes.toArray();
            for (qsizetype k = 0; k < changeList.size(); ++k) {
                const QString c = path(at, "changes") + QStringLiteral("[%1]").arg(k);
                const QJsonObject co = changeList.at(k).toObject();
                QString key, given;
                if (!changeList.at(k).isObject())
                    return fail(c, QCoreApplication::translate("engine::PlanFile", "%1 must be an object ({ ... }), not %2")
                                       .arg(c, describe(changeList.at(k))));
                // Both texts are required; only the value has a length limit.
                if (!text(co, c, "key", true, key) || !text(co, c, "value", true, given, kMaxChoiceTextLength))
                    return false;
                VariantChange change;
                if (!variantKeyFromName(key, change.key))
                    return fail(path(c, "key"), QCoreApplication::translate("engine::PlanFile", "%1 must be one of %2, not %3")
                                                    .arg(path(c, "key"), variantKeyNames().join(QLatin1String(", ")),
                                                         describe(QJsonValue(key))));
                change.value = given;
                v.changes.append(change);
            }
            // The variant as a whole is judged by variantProblem only after all its changes are
            // read, and its text becomes the message at the variant's path.
            const QString problem = variantProblem(v);
            if (!problem.isEmpty())
                return fail(at, problem);
            // Each name is checked against the variants already read with sameVariantName; the
            // fault is reported at the later variant, and the message names the earlier one's
            // spelling.
            for (const Variant& earlier : std::as_const(out)) {
                if (sameVariantName(earlier.name, v.name))
                    return fail(path(at, "name"), QCoreApplication::translate("engine::PlanFile",
                                                                              "%1: another variant is named \"%2\"")
                                                      .arg(path(at, "name"), earlier.name));
            }
            out.append(v);
        }
        return true;
    }

    // Version 4 on: "none" or "0".."8", or null (or no key) for the class
    // the group's type gives; the measured draw, or null for none.
    bool poe(const QJsonObject& in, const QString& prefix, PlanGroup& g)
    {
        const QJsonValue value = in.value(QLatin1String("poe_class"));
        const QString field = path(prefix, "poe_class");
        // Absent and null leave poeClass as it was, kPoeByType for a new group. A bool, list or
        // object leaves `ok` false and is refused.
        if (!value.isUndefined() && !value.isNull()) {
            bool ok = false;
            if (value.isString()) {
                // Blank text is refused before poeClassFromName is asked.
                ok = !value.toString().trimmed().isEmpty() && poeClassFromName(value.toString(), g.poeClass);
            } else if (value.isDouble()) {
                const double d = value.toDouble();
                // A number must be a whole class from 0 to kMaxPoeClass; 2.5 or 9 is refused.
                ok = d >= 0 && d <= kMaxPoeClass && std::floor(d) == d;
                if (ok)
                    g.poeClass = int(d);
            }
            if (!ok)
                return fail(field, QCoreApplication::translate("engine::PlanFile",
                                                               "%1 must be a PoE class from 0 to 8, \"none\", or null "
                                                               "for the class of the group's type, not %2")
                                       .arg(field, describe(value)));
        }
        const QJsonValue draw = in.value(QLatin1String("poe_watts"));
        if (draw.isUndefined() || draw.isNull())
            return true;
        const double d = draw.toDouble();
        // The draw must be above 0. A zero draw means none, and writePlan writes it as null, so it
        // never appears as a number in a file written here.
        if (!draw.isDouble() || !(d > 0 && d <= kMaxPoeWatts))
            return fail(path(prefix, "poe_watts"),
                        QCoreApplication::translate("engine::PlanFile",
                                                    "%1 must be a draw in W above 0, up to %2, or null for none, not %3")
                            .arg(path(prefix, "poe_watts"), number(kMaxPoeWatts), describe(draw)));
        g.poeWatts = d;
        return true;
    }

    bool power(const QJsonObject& root, PowerSystem& p)
    {
        QJsonObject in;
        bool present = false;
        if (!object(root, QString(), "power", false, in, present))
            return false;
        const QString prefix = QStringLiteral("power");
        // The same rules as the recorder choice, except the length limit is
        // kEquipmentMaxNameLength; "none", "auto" and any text not in kSwitchChoiceNames become a
        // named model.
        if (in.contains(QLatin1String("switch"))) {
            QString given;
            if (!text(in, prefix, "switch", false, given))
                return false;
            if (given.trimmed().isEmpty() || given.size() > kEquipmentMaxNameLength)
                return fail(path(prefix, "switch"),
                            QCoreApplication::translate("engine::PlanFile",
                                                        "%1 must be \"none\", \"auto\" or a switch model of at most "
                                                        "%2 characters, not %3")
                                .arg(path(prefix, "switch"), QString::number(kEquipmentMaxNameLength),
                                     describe(QJsonValue(given))));
            p.switchModel.clear();
            if (!valueOf(kSwitchChoiceNames, given, p.choice)) {
                p.choice = SwitchChoice::Model;
                p.switchModel = given;
            }
        }
        // The budget mode and headroom are optional, as is the whole section.
        return choice(in, prefix, "budget", kPoeBudgetModeNames, p.mode)
            && whole(in, prefix, "headroom_percent", false, 0, kMaxPoeHeadroomPercent, p.headroomPercent);
    }

    // A price or quantity as the price list takes it: at most two decimals,
    // so it writes back as read. Whole cents divided by 100 give exactly the
    // number a file's two decimals read as; a tolerance would let a value
    // such as 1e-320 pass as 0.00 and be written back as itself.
    bool amount(const QJsonObject& in, const QString& prefix, const char* key, double max, double& out)
    {
        const QJsonValue value = in.value(QLatin1String(key));
        const QString field = path(prefix, key);
        // An absent key is not a double, so every amount is required. For example, 12.34 passes
        // the cent test, while 12.345 rounds to another number and is refused.
        const double d = value.toDouble();
        if (!value.isDouble() || !(d >= 0 && d <= max) || std::round(d * 100) / 100 != d)
            return fail(field, QCoreApplication::translate("engine::PlanFile",
                                                           "%1 must be a number from 0 to %2 with at most two decimals, not %3")
                                   .arg(field, number(max), describe(value)));
        out = d;
        return true;
    }

    bool quote(const QJsonObject& root, Quote& q)
    {
        QJsonObject in;
        bool present = false;
        if (!object(root, QString(), "quote", false, in, present))
            return false;
        const QString prefix = QStringLiteral("quote");
        const QJsonValue currency = in.value(QLatin1String("currency"));
        // Absent and null leave the currency as it was, and any string validCurrency refuses
        // fails.
        if (!currency.isUndefined() && !currency.isNull()) {
            if (!currency.isString() || !validCurrency(currency.toString()))
                return fail(path(prefix, "currency"),
                            QCoreApplication::translate("engine::PlanFile",
                                                        "%1 must be a currency code of three capital letters, such as "
                                                        "\"EUR\", or null, not %2")
                                .arg(path(prefix, "currency"), describe(currency)));
            q.currency = currency.toString();
        }
        const QJsonValue prices = in.value(QLatin1String("prices"));
        if (!prices.isUndefined()) {
            const QString field = path(prefix, "prices");
            // The price list is optional, but when it is present it must be a list within
            // kPriceListMaxRows.
            if (!prices.isArray() || prices.toArray().size() > kPriceListMaxRows)
                return fail(field, QCoreApplication::translate("engine::PlanFile",
                                                               "%1 must be a list of at most %2 prices, not %3")
                                       .arg(field, QString::number(kPriceListMaxRows), describe(prices)));
            const QJsonArray list = prices.toArray();
            QSet<QString> keys; // priceKey() of each price read
            for (qsizetype i = 0; i < list.size(); ++i) {
                const QString at = field + QStringLiteral("[%1]").arg(i);
                if (!list.at(i).isObject())
                    return fail(at, QCoreApplication::translate("engine::PlanFile", "%1 must be an object ({ ... }), not %2")
                                        .arg(at, describe(list.at(i))));
                const QJsonObject o = list.at(i).toObject();
                PriceEntry e;
                QString item;
                if (!text(o, at, "item", true, item))
                    return false;
                // The item must also be spelled exactly as bomItemName writes it back, so any
                // other spelling that bomItemFromName might accept is still refused.
                if (!bomItemFromName(item, e.item) || item != bomItemName(e.item))
                    return fail(path(at, "item"), QCoreApplication::translate("engine::PlanFile", "%1 must be one of %2, not %3")
                                                      .arg(path(at, "item"),
                                                           QStringLiteral("\"recorder\", \"disk\", \"switch\", \"other\""),
                                                           describe(QJsonValue(item))));
                if (!text(o, at, "model", true, e.model, kPriceModelMaxLength))
                    return false;
                // A model of only spaces is refused, although it passed text().
                if (e.model.trimmed().isEmpty())
                    return fail(path(at, "model"), QCoreApplication::translate("engine::PlanFile", "%1 must not be empty")
                                                       .arg(path(at, "model")));
                if (!amount(o, at, "unit_price", kMaxUnitPrice, e.unitPrice))
                    return false;
                // Two prices for the same item and model are refused at the second one, with
                // priceKey deciding what counts as the same.
                const QString key = priceKey(e.item, e.model);
                if (keys.contains(key))
                    return fail(path(at, "model"), QCoreApplication::translate("engine::PlanFile",
                                                                               "%1: the %2 \"%3\" has a price already")
                                                       .arg(path(at, "model"), item, e.model));
                keys.insert(key);
                q.prices.entries.append(e);
            }
        }
        const QJsonValue lines = in.value(QLatin1String("lines"));
        if (!lines.isUndefined()) {
            const QString field = path(prefix, "lines");
            if (!lines.isArray() || lines.toArray().size() > kMaxQuoteLines)
                return fail(field, QCoreApplication::translate("engine::PlanFile",
                                                               "%1 must be a list of at most %2 lines, not %3")
                                       .arg(field, QString::number(kMaxQuoteLines), describe(lines)));
            const QJsonArray list = lines.toArray();
            for (qsizetype i = 0; i < list.size(); ++i) {
                const QString at = field + QStringLiteral("[%1]").arg(i);
                if (!list.at(i).isObject())
                    return fail(at, QCoreApplication::translate("engine::PlanFile", "%1 must be an object ({ ... }), not %2")
                                        .arg(at, describe(list.at(i))));
                const QJsonObject o = list.at(i).toObject();
                QuoteLine line;
                // The description and quantity are required, and per_channel is optional.
                if (!text(o, at, "description", true, line.description, kPriceModelMaxLength)
                    || !amount(o, at, "quantity", kMaxQuoteQuantity, line.quantity)
                    || !boolean(o, at, "per_channel", line.perChannel))
                    return false;
                if (line.description.trimmed().isEmpty())
                    return fail(path(at, "description"), QCoreApplication::translate("engine::PlanFile", "%1 must not be empty")
                                                             .arg(path(at, "description")));
                const QJsonValue price = o.value(QLatin1String("unit_price"));
                // An absent or null unit price leaves the line's default, which writePlan writes
                // as null when it is below 0.
                if (!price.isUndefined() && !price.isNull() && !amount(o, at, "unit_price", kMaxUnitPrice, line.unitPrice))
                    return false;
                q.lines.append(line);
            }
        }
        return true;
    }
};

// Where `offset` lies in the text, 1-based; columns count characters, not
// bytes, so they match what an editor shows.
void locate(const QByteArray& bytes, qsizetype offset, int& line, int& column)
{
    // The offset is clamped to [0, size], so an offset past the end is placed just after the last
    // byte.
    offset = qBound<qsizetype>(0, offset, bytes.size());
    line = 1;
    column = 1;
    // A byte order mark is no character an editor shows.
    const qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    for (qsizetype i = start; i < offset; ++i) {
        const uchar c = uchar(bytes.at(i));
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++column;
        }
    }
}

PlanReadResult failure(const QString& fileName, const QString& message)
{
    // Only the file and message are set; the line and column keep their defaults, for faults that
    // have no place in the text.
    PlanReadResult result;
    result.error.file = fileName;
    result.error.message = message;
    return result;
}

PlanReadResult failureAt(const QByteArray& bytes, qsizetype offset, const QString& fileName, const QString& what)
{
    PlanReadResult result;
    int line = 0, column = 0;
    // The line goes into the error and the column into the result, and the column is also put at
    // the front of the message, as in "column 5: ...".
    locate(bytes, offset, line, column);
    result.error.file = fileName;
    result.error.line = line;
    result.column = column;
    result.error.message = QCoreApplication::translate("engine::PlanFile", "column %1: %2").arg(column).arg(what);
    return result;
}

} // namespace

PlanReadResult readPlan(const QByteArray& bytes, const QString& fileName)
{
    // The checks run from cheapest to costliest, so an oversized file is refused before any scan
    // or parse.
    if (bytes.size() > kPlanFileMaxBytes)
        return failure(fileName, QCoreApplication::translate("engine::PlanFile",
                                                             "the file is larger than %1 MiB, the limit for plan files")
                                     .arg(kPlanFileMaxBytes / (1024 * 1024)));
    // A file holding only whitespace counts as empty.
    if (bytes.trimmed().isEmpty())
        return failure(fileName, QCoreApplication::translate("engine::PlanFile", "the file is empty"));
    // The UTF-16 byte order marks in either byte order are named directly, rather than reported as
    // the first invalid UTF-8 byte.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return failure(fileName, QCoreApplication::translate("engine::PlanFile",
                                                             "the file is UTF-16 text; plan files are UTF-8"));
    const qsizetype bad = firstInvalidUtf8(bytes);
    // The byte is shown as two upper-case hex digits, such as 0xFF, at the line and column where
    // it starts.
    if (bad >= 0)
        return failureAt(bytes, bad, fileName,
                         QCoreApplication::translate("engine::PlanFile",
                                                     "the file is not UTF-8 text (byte 0x%1); plan files are UTF-8")
                             .arg(QString::number(uchar(bytes.at(bad)), 16).toUpper().rightJustified(2, QLatin1Char('0'))));

    QJsonParseError parseError;
    // JSON is parsed only once the bytes are known to be UTF-8, so Qt's offsets can be placed with
    // locate().
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // Qt's offset is just past the character at fault, except for text
        // after the end, which it names where it starts. A file that ends
        // early is shown at its last character.
        qsizetype offset = parseError.offset;
        if (offset > 0 && parseError.error != QJsonParseError::GarbageAtEnd)
            --offset;
        return failureAt(bytes, offset, fileName,
                         QCoreApplication::translate("engine::PlanFile", "not valid JSON: %1").arg(parseError.errorString()));
    }
    // Any valid JSON that is not an object is refused with this one message.
    if (!document.isObject())
        return failure(fileName, QCoreApplication::translate("engine::PlanFile",
                                                             "the file holds a list, not a plan: a plan file is one "
                                                             "JSON object ({ ... })"));

    Reader reader;
    Plan plan;
    // The Reader fills a fresh Plan, so keys absent from the file keep Plan's defaults. On a fault
    // the path goes into result.field, and the partly filled plan is dropped.
    if (!reader.plan(document.object(), plan)) {
        PlanReadResult result = failure(fileName, reader.faultMessage);
        result.field = reader.faultField;
        return result;
    }
    PlanReadResult result;
    result.plan = std::move(plan);
    return result;
}

PlanReadResult readPlanFile(const QString& path)
{
    // The read stops at kPlanFileMaxBytes; whatever stops it is reported by fileReadProblem with
    // the path as the file, and the bytes are then judged by readPlan.
    const FileRead file = readFileAtMost(path, kPlanFileMaxBytes);
    if (!file.ok())
        return failure(path, fileReadProblem(file));
    return readPlan(file.bytes, path);
}

QByteArray writePlan(const Plan& plan)
{
    // Every key the reader knows is written, optional ones included, so a file written here names
    // all of a plan's values.
    QJsonObject details;
    details.insert(QLatin1String("project"), plan.details.project);
    details.insert(QLatin1String("site"), plan.details.site);
    details.insert(QLatin1String("prepared_by"), plan.details.preparedBy);

    QJsonArray groups;
    for (const PlanGroup& g : plan.groups) {
        QJsonObject group;
        group.insert(QLatin1String("name"), g.name);
        group.insert(QLatin1String("type"), g.type);
        group.insert(QLatin1String("count"), g.count);
        group.insert(QLatin1String("encoding"), g.encoding);
        group.insert(QLatin1String("resolution"), g.resolution);
        group.insert(QLatin1String("fps"), g.frameRate);
        group.insert(QLatin1String("scene"), g.scene);
        group.insert(QLatin1String("complexity"), nameOf(kComplexityNames, g.complexity));
        // Qt writes doubles in their shortest exact form, so a fractional
        // rate reads back to the same bits.
        group.insert(QLatin1String("bitrate_kbps"), g.bitrateKbps);
        group.insert(QLatin1String("bitrate_source"), nameOf(kBitrateSourceNames, g.bitrateTyped));
        group.insert(QLatin1String("usage"), nameOf(kUsageNames, g.usage));
        group.insert(QLatin1String("remark"), g.remark);
        const GroupRecording& r = g.recording;
        QJsonObject recording;
        recording.insert(QLatin1String("mode"), nameOf(kRecordingModeNames, r.mode));
        // Kept while the mode is continuous, so switching back to events
        // finds the share the user had.
        recording.insert(QLatin1String("event_share"), r.eventSharePercent);
        // Hours below 0 mean following the calculator; they are written as null, which
        // wholeOrFollow reads back as -1.
        recording.insert(QLatin1String("hours"), r.hoursPerDay >= 0 ? QJsonValue(r.hoursPerDay) : QJsonValue());
        // Retention days below 1 are written as null, which wholeOrFollow reads back as -1.
        recording.insert(QLatin1String("retention_days"),
                         r.retentionDays >= 1 ? QJsonValue(r.retentionDays) : QJsonValue());
        // A negative sub-stream rate is written as 0, which means no sub-stream and is within the
        // reader's range.
        recording.insert(QLatin1String("substream_kbps"), qMax(0, r.substreamKbps));
        group.insert(QLatin1String("recording"), recording);
        // An unpinned group (0) is written as null, which recorderPin reads back as 0.
        group.insert(QLatin1String("recorder"), g.recorderPin > 0 ? QJsonValue(g.recorderPin) : QJsonValue());
        // The class that follows the type is written as null, and any other class by name, which
        // poe() accepts as a string.
        group.insert(QLatin1String("poe_class"),
                     g.poeClass == kPoeByType ? QJsonValue() : QJsonValue(poeClassName(g.poeClass)));
        // A draw of 0 or less is written as null, because the reader refuses 0.
        group.insert(QLatin1String("poe_watts"), g.poeWatts > 0 ? QJsonValue(g.poeWatts) : QJsonValue());
        groups.append(group);
    }

    const CalculatorInputs& c = plan.calculator;
    QJsonObject calculator;
    calculator.insert(QLatin1String("disk_size"), c.diskSize);
    calculator.insert(QLatin1String("disk_unit"), nameOf(kDiskUnits, c.diskUnit));
    calculator.insert(QLatin1String("time_hours_per_day"), c.timeHoursPerDay);
    calculator.insert(QLatin1String("archive_period"), c.archivePeriods);
    calculator.insert(QLatin1String("archive_unit"), nameOf(kPeriodNames, c.archiveUnit));
    calculator.insert(QLatin1String("archive_hours_per_day"), c.archiveHoursPerDay);
    calculator.insert(QLatin1String("tab"), nameOf(kTabs, c.tab));

    const StorageSystem& s = plan.storage;
    QJsonObject storage;
    storage.insert(QLatin1String("configured"), s.configured);
    storage.insert(QLatin1String("disk_tb"), s.diskTB);
    storage.insert(QLatin1String("bays"), s.bays);
    storage.insert(QLatin1String("raid"), nameOf(kRaidNames, s.raid));
    storage.insert(QLatin1String("hot_spares"), s.hotSpares);
    storage.insert(QLatin1String("recorder_mbps"), s.recorderMbps);
    // "custom", "auto" or the model's text, which recorder() reads back into the same choice.
    storage.insert(QLatin1String("recorder"), recorderChoiceName(s));
    storage.insert(QLatin1String("reserve_percent"), s.reservePercent);

    QJsonObject network;
    network.insert(QLatin1String("configured"), plan.network.configured);
    network.insert(QLatin1String("clients"), plan.network.clients);
    network.insert(QLatin1String("headroom_percent"), plan.network.headroomPercent);

    QJsonObject power;
    power.insert(QLatin1String("switch"), switchChoiceName(plan.power));
    power.insert(QLatin1String("budget"), nameOf(kPoeBudgetModeNames, plan.power.mode));
    power.insert(QLatin1String("headroom_percent"), plan.power.headroomPercent);

    QJsonObject quote;
    // A currency validCurrency refuses is written as null, so the reader never meets a currency it
    // would reject.
    quote.insert(QLatin1String("currency"),
                 validCurrency(plan.quote.currency) ? QJsonValue(plan.quote.currency) : QJsonValue());
    QJsonArray prices;
    for (const PriceEntry& e : plan.quote.prices.entries) {
        QJsonObject price;
        price.insert(QLatin1String("item"), bomItemName(e.item));
        price.insert(QLatin1String("model"), e.model);
        price.insert(QLatin1String("unit_price"), e.unitPrice);
        prices.append(price);
    }
    quote.insert(QLatin1String("prices"), prices);
    QJsonArray lines;
    for (const QuoteLine& l : plan.quote.lines) {
        QJsonObject line;
        line.insert(QLatin1String("description"), l.description);
        line.insert(QLatin1String("quantity"), l.quantity);
        line.insert(QLatin1String("per_channel"), l.perChannel);
        // A unit price below 0 is written as null, and the reader then keeps the line's default.
        line.insert(QLatin1String("unit_price"), l.unitPrice >= 0 ? QJsonValue(l.unitPrice) : QJsonValue());
        lines.append(line);
    }
    quote.insert(QLatin1String("lines"), lines);

    QJsonArray variants;
    for (const Variant& v : plan.variants) {
        QJsonObject variant;
        variant.insert(QLatin1String("name"), v.name);
        // Selectors are always written as strings, numbers included, since they were stored as
        // text when read.
        variant.insert(QLatin1String("groups"), QJsonArray::fromStringList(v.groups));
        QJsonArray changes;
        for (const VariantChange& c : v.changes) {
            QJsonObject change;
            change.insert(QLatin1String("key"), variantKeyName(c.key));
            change.insert(QLatin1String("value"), c.value);
            changes.append(change);
        }
        variant.insert(QLatin1String("changes"), changes);
        variants.append(variant);
    }

    // QJsonObject keeps its keys sorted, so the file lists them alphabetically whatever the order
    // of these inserts.
    QJsonObject root;
    root.insert(QLatin1String("format"), kFormatName);
    // Always the current format version, whatever version the plan was read from.
    root.insert(QLatin1String("format_version"), kPlanFormatVersion);
    root.insert(QLatin1String("details"), details);
    root.insert(QLatin1String("frame_standard"), nameOf(kFrameStandardNames, plan.standard));
    root.insert(QLatin1String("groups"), groups);
    root.insert(QLatin1String("calculator"), calculator);
    root.insert(QLatin1String("storage_system"), storage);
    root.insert(QLatin1String("network"), network);
    root.insert(QLatin1String("power"), power);
    root.insert(QLatin1String("quote"), quote);
    root.insert(QLatin1String("variants"), variants);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool savePlanFile(const QString& path, const Plan& plan, QString* error)
{
    // *error is set only when a pointer is given, and the call always returns false. The message
    // starts with the path, as in "<path> could not be saved: <reason>".
    const auto failed = [&](const QString& why) {
        if (error)
            *error = QCoreApplication::translate("engine::PlanFile", "%1 could not be saved: %2").arg(path, why);
        return false;
    };
    const QFileInfo info(path);
    // A folder at the path is refused before QSaveFile is tried.
    if (info.isDir())
        return failed(QCoreApplication::translate("engine::PlanFile", "it is a folder"));
    // QSaveFile's own message for these is about a temporary file the user
    // never named.
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return failed(QCoreApplication::translate("engine::PlanFile", "the folder %1 does not exist")
                          .arg(folder.filePath()));
    if (!folder.isDir())
        return failed(QCoreApplication::translate("engine::PlanFile", "%1 is not a folder").arg(folder.filePath()));

    // QSaveFile writes a temporary file and replaces the target only on commit, so a save that
    // fails leaves any existing file as it was.
    QSaveFile file(path);
    // Unbuffered, so a full disk fails a write with its reason; a buffered
    // write only fails in commit(), which then gives none.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // QSaveFile names no folder when it cannot make its temporary file.
        if (!folder.isWritable())
            return failed(QCoreApplication::translate("engine::PlanFile", "the folder %1 is not writable")
                              .arg(folder.filePath()));
        return failed(file.errorString());
    }
    QString why;
    // WriteAndCommit's reason goes into the message; nothing is reported on success.
    if (!KestraGUIToolkit::WriteAndCommit(file, writePlan(plan), &why))
        return failed(why);
    return true;
}

} // namespace engine
