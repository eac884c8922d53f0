// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright: The Velomar developers
#include "engine/Variants.h"

#include "engine/Catalogue.h"
#include "engine/Comparison.h"
#include "engine/BitrateTable.h"
#include "engine/Choices.h"
#include "engine/Plan.h"
#include "engine/ReadError.h"

#include <QCoreApplication>

#include <cmath>

namespace engine {

namespace {

// Pairs a variant key with the spelling that variant text and the command line use for it.
struct KeyInfo {
    VariantKey key;
    const char* name;
};

// The one table of key spellings. variantKeyName, variantKeyFromName and variantKeyNames all read
// it, so its order is the order in which the unknown-key message lists the keys.
const KeyInfo kKeys[] = {{VariantKey::Encoding, "encoding"}, {VariantKey::Resolution, "resolution"},
    {VariantKey::Fps, "fps"}, {VariantKey::Complexity, "complexity"}, {VariantKey::Recording, "recording"},
    {VariantKey::EventShare, "event_share"}, {VariantKey::Hours, "hours"},
    {VariantKey::RetentionDays, "retention_days"}, {VariantKey::SubstreamKbps, "substream_kbps"},
    {VariantKey::DiskTB, "disk_tb"}, {VariantKey::Raid, "raid"}, {VariantKey::Spares, "spares"},
    {VariantKey::Bays, "bays"}, {VariantKey::Recorder, "recorder"}, {VariantKey::Clients, "clients"},
    {VariantKey::Headroom, "headroom"}};

// The context string matches the one given to QT_TRANSLATE_NOOP at every call site, so the marked
// texts are found for translation; untranslated, the source text is returned as it stands.
QString text(const char* source, bool translated)
{
    return translated ? QCoreApplication::translate("engine::Variants", source) : QString::fromLatin1(source);
}

// A whole number written plainly: digits only, no sign or spaces.
bool wholeNumber(const QString& value, int low, int high, int& out)
{
    // Nine digits at most keeps toInt inside int (999999999 fits), and an empty value is no
    // number. "007" passes as 7, while "+5", " 5", "-1" and "12.5" all fail.
    if (value.isEmpty() || value.size() > 9)
        return false;
    for (const QChar c : value) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    // Every character is a digit and there are at most nine, so this conversion cannot fail. Only
    // the range is left to check.
    out = value.toInt();
    return out >= low && out <= high;
}

struct Range {
    int low;
    int high;
};

// The keys whose values are whole numbers, with their bounds; false for the keys whose values are
// names. Hours and substream kbps accept 0, retention does not. Spares are bounded only by the
// largest bay count here, not by the plan's own bays.
bool rangeOf(VariantKey key, Range& range)
{
    switch (key) {
    case VariantKey::EventShare:
        range = {kMinEventSharePercent, kMaxEventSharePercent};
        return true;
    case VariantKey::Hours:
        range = {0, kMaxRecordingHours};
        return true;
    case VariantKey::RetentionDays:
        range = {kMinRetentionDays, kMaxRetentionDays};
        return true;
    case VariantKey::SubstreamKbps:
        range = {0, kMaxSubstreamKbps};
        return true;
    case VariantKey::DiskTB:
        range = {kMinDiskTB, kMaxDiskTB};
        return true;
    case VariantKey::Spares:
        range = {0, kMaxBays};
        return true;
    case VariantKey::Bays:
        range = {kMinBays, kMaxBays};
        return true;
    case VariantKey::Clients:
        range = {kMinClients, kMaxClients};
        return true;
    case VariantKey::Headroom:
        range = {0, kMaxHeadroomPercent};
        return true;
    default:
        return false;
    }
}

// Accepts only the spellings of kComplexityNames; the complexity message names them as low, medium
// and high.
bool complexityFromName(const QString& name, Complexity& out)
{
    return valueOf(kComplexityNames, name, out);
}

// The four keys that together decide a group's picture and its recommended rate. applyVariant
// changes them as one: all of them or none.
bool isPictureKey(VariantKey key)
{
    return key == VariantKey::Encoding || key == VariantKey::Resolution || key == VariantKey::Fps
        || key == VariantKey::Complexity;
}

// Groups are chosen by their 1-based number, so the label shows that number; index 0 named "Gate"
// gives "1 (Gate)".
QString groupLabel(int index, const PlanGroup& g)
{
    return QStringLiteral("%1 (%2)").arg(index + 1).arg(g.name);
}

} // namespace

// An empty string for a key that has no entry in the table.
QString variantKeyName(VariantKey key)
{
    for (const KeyInfo& k : kKeys) {
        if (k.key == key)
            return QLatin1String(k.name);
    }
    return QString();
}

// The match is exact and case-sensitive: "Hours" is an unknown key.
bool variantKeyFromName(const QString& name, VariantKey& key)
{
    for (const KeyInfo& k : kKeys) {
        if (name == QLatin1String(k.name)) {
            key = k.key;
            return true;
        }
    }
    return false;
}

bool isGroupKey(VariantKey key)
{
    // Relies on VariantKey declaring its per-group keys first, up to SubstreamKbps. Every later
    // key changes the storage system or the network once for the whole plan.
    return int(key) <= int(VariantKey::SubstreamKbps);
}

QStringList variantKeyNames()
{
    // In table order; parseVariant joins these into its unknown-key message.
    QStringList names;
    for (const KeyInfo& k : kKeys)
        names << QLatin1String(k.name);
    return names;
}

// Empty when the change is acceptable; otherwise the reason, translated or in English. Numeric
// keys are checked first through rangeOf. Because wholeNumber takes digits only, a variant cannot
// set hours or retention back to -1 (follow the calculator).
QString variantChangeProblem(const VariantChange& change, bool translated)
{
    const QString key = variantKeyName(change.key);
    const QString& value = change.value;
    Range range{0, 0};
    if (rangeOf(change.key, range)) {
        int n = 0;
        if (wholeNumber(value, range.low, range.high, n))
            return QString();
        return text(QT_TRANSLATE_NOOP("engine::Variants", "%1 must be a whole number from %2 to %3, not \"%4\""),
            translated)
            .arg(key)
            .arg(range.low)
            .arg(range.high)
            .arg(shownValue(value));
    }
    switch (change.key) {
    case VariantKey::Encoding:
    case VariantKey::Resolution:
    case VariantKey::Fps:
        // Only the shape of the text is checked here. Whether the tables know the choice is left
        // to variantTableProblem and to applyVariant, which checks it against each group's own
        // tables.
        if (!value.trimmed().isEmpty() && textLength(value) <= kMaxChoiceTextLength && value == value.trimmed())
            return QString();
        return text(QT_TRANSLATE_NOOP("engine::Variants", "%1 must name a choice of the tables, not \"%2\""),
            translated)
            .arg(key, shownValue(value));
    case VariantKey::Complexity: {
        Complexity c;
        if (complexityFromName(value, c))
            return QString();
        return text(QT_TRANSLATE_NOOP("engine::Variants", "%1 must be low, medium or high, not \"%2\""), translated)
            .arg(key, shownValue(value));
    }
    case VariantKey::Recording: {
        RecordingMode mode;
        if (valueOf(kRecordingModeNames, value, mode))
            return QString();
        return text(QT_TRANSLATE_NOOP("engine::Variants", "%1 must be continuous or event, not \"%2\""), translated)
            .arg(key, shownValue(value));
    }
    case VariantKey::Raid: {
        RaidLevel level;
        // The value must also be exactly the name raidName gives back. Only the spellings of
        // kRaidNames pass, whatever else raidFromName may accept.
        if (raidFromName(value, level) && raidName(level) == value)
            return QString();
        return text(QT_TRANSLATE_NOOP("engine::Variants", "%1 must be none, 1, 5, 6 or 10, not \"%2\""), translated)
            .arg(key, shownValue(value));
    }
    case VariantKey::Recorder:
        // Any name of the right shape passes here. custom, auto or a catalogue model is sorted out
        // when the change is applied, and an unknown model then shows up as a storage problem.
        if (!value.trimmed().isEmpty() && value.size() <= kEquipmentMaxNameLength && value == value.trimmed())
            return QString();
        return text(QT_TRANSLATE_NOOP("engine::Variants", "%1 must be custom, auto or a recorder model, not \"%2\""),
            translated)
            .arg(key, shownValue(value));
    default:
        break;
    }
    // A key with no rule of its own has nothing to check.
    return QString();
}

QString variantProblem(const Variant& variant, bool translated)
{
    // The checks run in a fixed order (name, reserved name, changes, duplicate keys, each change,
    // groups), and the first problem found is the one returned.
    const QString name = variant.name.trimmed();
    if (name.isEmpty())
        return text(QT_TRANSLATE_NOOP("engine::Variants", "a variant needs a name"), translated);
    // A colon is forbidden because parseVariant separates the name from the changes at the first
    // colon; a name with one could not be read back from variantText.
    if (textLength(variant.name) > kMaxVariantNameLength || name != variant.name || variant.name.contains(QLatin1Char(':')))
        return text(QT_TRANSLATE_NOOP("engine::Variants",
                        "the variant name \"%1\" must have 1 to %2 characters, no colon and no spaces at its ends"),
            translated)
            .arg(shownValue(variant.name))
            .arg(kMaxVariantNameLength);
    // planColumn names the base column "Plan", so a variant of that name, in any case, could not
    // be told apart from the plan.
    if (name.compare(QLatin1String("Plan"), Qt::CaseInsensitive) == 0)
        return text(QT_TRANSLATE_NOOP("engine::Variants", "\"Plan\" names the plan itself; name the variant otherwise"),
            translated);
    if (variant.changes.isEmpty())
        return text(QT_TRANSLATE_NOOP("engine::Variants", "the variant \"%1\" changes nothing"), translated)
            .arg(variant.name);
    // For each change, every earlier change is compared with it. A repeated key is therefore
    // reported before that change's own value problem.
    for (int i = 0; i < variant.changes.size(); ++i) {
        for (int j = 0; j < i; ++j) {
            if (variant.changes.at(j).key == variant.changes.at(i).key)
                return text(QT_TRANSLATE_NOOP("engine::Variants", "the variant \"%1\" changes %2 twice"), translated)
                    .arg(variant.name, variantKeyName(variant.changes.at(i).key));
        }
        const QString problem = variantChangeProblem(variant.changes.at(i), translated);
        if (!problem.isEmpty())
            return problem;
    }
    // parseVariant splits parts at commas and selectors at semicolons, and variantText joins them
    // the same way. A selector holding either character would not survive the round trip.
    for (const QString& g : variant.groups) {
        if (g.trimmed().isEmpty() || g != g.trimmed() || g.contains(QLatin1Char(';')) || g.contains(QLatin1Char(',')))
            return text(QT_TRANSLATE_NOOP("engine::Variants", "a group is chosen by its number or its name, not \"%1\""),
                translated)
                .arg(g);
    }
    return QString();
}

VariantParse parseVariant(const QString& input)
{
    // Reads NAME:key=value,...,groups=a;b. "Night:hours=12,groups=1;Gate" gives the name Night,
    // the change hours=12 and the selectors "1" and "Gate". Every error is untranslated, for
    // scripts.
    VariantParse out;
    const qsizetype colon = input.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        out.error = QStringLiteral("\"%1\" is not NAME:key=value,...").arg(shownValue(input));
        return out;
    }
    Variant& v = out.variant;
    v.name = input.left(colon).trimmed();
    const QString rest = input.mid(colon + 1);
    bool groupsGiven = false;
    // A value cannot contain a comma, since the text is split at commas first. A value may contain
    // '=', because only the first '=' of a part separates the key. Empty parts, as after a
    // trailing comma, are skipped.
    for (const QString& rawPart : rest.split(QLatin1Char(','))) {
        const QString part = rawPart.trimmed();
        if (part.isEmpty())
            continue;
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq < 0) {
            out.error = QStringLiteral("variant \"%1\": \"%2\" is not key=value").arg(shownValue(v.name), shownValue(part));
            return out;
        }
        const QString key = part.left(eq).trimmed();
        const QString value = part.mid(eq + 1).trimmed();
        // groups is not a VariantKey: it chooses the groups the group changes go to rather than
        // changing anything.
        if (key == QLatin1String("groups")) {
            // Two lists would be one list or the last one; neither is sure
            // to be what was meant.
            if (groupsGiven) {
                out.error = QStringLiteral("variant \"%1\": groups is given twice").arg(shownValue(v.name));
                return out;
            }
            groupsGiven = true;
            // Empty selectors are dropped, so "groups=" leaves the list empty, and applyVariant
            // then applies the group changes to every group.
            for (const QString& g : value.split(QLatin1Char(';'))) {
                if (!g.trimmed().isEmpty())
                    v.groups << g.trimmed();
            }
            continue;
        }
        VariantChange change;
        if (!variantKeyFromName(key, change.key)) {
            out.error = QStringLiteral("variant \"%1\": unknown key \"%2\"; the keys are %3, groups")
                            .arg(shownValue(v.name), shownValue(key), variantKeyNames().join(QLatin1String(", ")));
            return out;
        }
        change.value = value;
        v.changes.append(change);
    }
    // The same validation the editor uses, in English. The name is prefixed unless it is empty,
    // because that message already says the variant needs a name.
    const QString problem = variantProblem(v, false);
    if (!problem.isEmpty())
        out.error = v.name.isEmpty() ? problem : QStringLiteral("variant \"%1\": %2").arg(shownValue(v.name), problem);
    return out;
}

bool sameVariantName(const QString& a, const QString& b)
{
    // Names compare trimmed and case-insensitively, so "night " and "Night" are the same variant.
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

QString variantTableProblem(const Variant& variant, const Catalogue& catalogue, bool translated)
{
    // Only encoding and resolution are checked, each against the union of all tables, and the
    // first unknown value is reported. Whether the pair fits a group's device kind is left to
    // applyVariant.
    for (const VariantChange& c : variant.changes) {
        if (c.key == VariantKey::Encoding) {
            const QStringList known = catalogue.table().allEncodingNames();
            if (!known.contains(c.value))
                return text(QT_TRANSLATE_NOOP("engine::Variants",
                                "encoding \"%1\" is in no bitrate table; the encodings are: %2"),
                    translated)
                    .arg(shownValue(c.value), known.join(QLatin1String(", ")));
        } else if (c.key == VariantKey::Resolution) {
            const QStringList known = catalogue.table().allResolutions();
            if (!known.contains(c.value))
                return text(QT_TRANSLATE_NOOP("engine::Variants",
                                "resolution \"%1\" is in no bitrate table; the resolutions are: %2"),
                    translated)
                    .arg(shownValue(c.value), known.join(QLatin1String(", ")));
        }
    }
    return QString();
}

QString variantText(const Variant& variant)
{
    // The text parseVariant reads: changes in stored order, then groups last. The example above
    // gives back "Night:hours=12,groups=1;Gate".
    QStringList parts;
    for (const VariantChange& c : variant.changes)
        parts << variantKeyName(c.key) + QLatin1Char('=') + c.value;
    if (!variant.groups.isEmpty())
        parts << QStringLiteral("groups=") + variant.groups.join(QLatin1Char(';'));
    return variant.name + QLatin1Char(':') + parts.join(QLatin1Char(','));
}

QStringList unmatchedGroups(const Plan& plan, const Variant& variant)
{
    QStringList missing;
    for (const QString& selector : variant.groups) {
        bool found = false;
        int number = 0;
        // A selector matches either a number from 1 to the group count or a group name in any
        // case. "7" in a five-group plan is then tried as a name and is missing unless some group
        // is named "7".
        if (wholeNumber(selector, 1, int(plan.groups.size()), number))
            found = true;
        for (int i = 0; !found && i < plan.groups.size(); ++i)
            found = plan.groups.at(i).name.compare(selector, Qt::CaseInsensitive) == 0;
        if (!found)
            missing << selector;
    }
    return missing;
}

VariantOutcome applyVariant(const Plan& plan, const Variant& variant, const Catalogue& catalogue, Plan& out)
{
    // out always starts as a copy of plan with its variants removed, even when nothing can be
    // applied. An invalid variant returns that copy with its one problem.
    VariantOutcome outcome;
    out = plan;
    out.variants.clear();
    // Builds the translated text and the English text from the same source, substituting the
    // arguments in order, so both problem lists stay the same length.
    auto problem = [&](const char* source, const QStringList& args) {
        QString t = text(source, true);
        QString e = text(source, false);
        for (const QString& a : args) {
            t = t.arg(a);
            e = e.arg(a);
        }
        outcome.problems << t;
        outcome.problemsEnglish << e;
    };
    // The English text decides; the translated one is produced only when there is a problem to
    // show.
    const QString invalid = variantProblem(variant, false);
    if (!invalid.isEmpty()) {
        outcome.problems << variantProblem(variant, true);
        outcome.problemsEnglish << invalid;
        return outcome;
    }
    // Selectors that match nothing are reported, but the rest of the variant still applies.
    for (const QString& selector : unmatchedGroups(plan, variant))
        problem(QT_TRANSLATE_NOOP("engine::Variants", "no group is numbered or named \"%1\""), {selector});

    // Which groups take the group changes.
    QVector<bool> chosen(plan.groups.size(), variant.groups.isEmpty());
    // A number picks exactly one group. A name picks every group so named, since names may repeat.
    for (const QString& selector : variant.groups) {
        int number = 0;
        if (wholeNumber(selector, 1, int(plan.groups.size()), number)) {
            chosen[number - 1] = true;
            continue;
        }
        for (int i = 0; i < plan.groups.size(); ++i) {
            if (plan.groups.at(i).name.compare(selector, Qt::CaseInsensitive) == 0)
                chosen[i] = true;
        }
    }

    // A single picture key sends every chosen group through the picture step below.
    bool picture = false;
    for (const VariantChange& c : variant.changes)
        picture = picture || isPictureKey(c.key);

    for (int i = 0; i < out.groups.size(); ++i) {
        if (!chosen.at(i))
            continue;
        PlanGroup& g = out.groups[i];
        const PlanGroup before = g;
        // Recording changes go straight into g. wholeNumber cannot fail here, because
        // variantProblem already passed every value.
        for (const VariantChange& c : variant.changes) {
            if (!isGroupKey(c.key) || isPictureKey(c.key))
                continue;
            int n = 0;
            switch (c.key) {
            case VariantKey::Recording:
                // Reset first so the mode has a defined value even if the lookup fails.
                g.recording.mode = RecordingMode::Continuous;
                valueOf(kRecordingModeNames, c.value, g.recording.mode);
                break;
            case VariantKey::EventShare:
                wholeNumber(c.value, kMinEventSharePercent, kMaxEventSharePercent, n);
                g.recording.eventSharePercent = n;
                break;
            case VariantKey::Hours:
                wholeNumber(c.value, 0, kMaxRecordingHours, n);
                g.recording.hoursPerDay = n;
                break;
            case VariantKey::RetentionDays:
                wholeNumber(c.value, kMinRetentionDays, kMaxRetentionDays, n);
                g.recording.retentionDays = n;
                break;
            case VariantKey::SubstreamKbps:
                wholeNumber(c.value, 0, kMaxSubstreamKbps, n);
                g.recording.substreamKbps = n;
                break;
            default:
                break;
            }
        }
        // Without a picture change the group is complete.
        if (!picture)
            continue;
        // The picture: all of its changes or none, so a group never ends
        // with an encoding its resolution does not belong to.
        if (!before.scene.isEmpty()) {
            // A group whose rate comes from a scene keeps its picture. Its recording changes,
            // already written into g above, stay.
            problem(QT_TRANSLATE_NOOP("engine::Variants",
                        "Group %1: its rate comes from the scene \"%2\"; the picture is not changed"),
                {groupLabel(i, before), before.scene});
            continue;
        }
        // next starts from g, so committing it keeps the recording changes. Any failure below
        // leaves g with the recording changes only.
        PlanGroup next = g;
        for (const VariantChange& c : variant.changes) {
            switch (c.key) {
            case VariantKey::Encoding:
                next.encoding = c.value;
                break;
            case VariantKey::Resolution:
                next.resolution = c.value;
                break;
            case VariantKey::Fps:
                next.frameRate = c.value;
                break;
            case VariantKey::Complexity:
                complexityFromName(c.value, next.complexity);
                break;
            default:
                break;
            }
        }
        // A DVR code selects the DVR tables; every other type uses the camera tables.
        const DeviceKind kind = deviceKindCode(next.type) == int(DeviceKind::Dvr) ? DeviceKind::Dvr : DeviceKind::Ipc;
        const QStringList resolutions = catalogue.resolutions(next.encoding, kind);
        if (resolutions.isEmpty()) {
            problem(QT_TRANSLATE_NOOP("engine::Variants", "Group %1: the tables have no encoding \"%2\""),
                {groupLabel(i, before), next.encoding});
            continue;
        }
        if (!resolutions.contains(next.resolution)) {
            problem(QT_TRANSLATE_NOOP("engine::Variants", "Group %1: the %2 tables have no resolution \"%3\""),
                {groupLabel(i, before), next.encoding, next.resolution});
            continue;
        }
        // The frame rate must belong to the plan's own standard, PAL or NTSC.
        if (!catalogue.frameRates(plan.standard).contains(next.frameRate)) {
            problem(QT_TRANSLATE_NOOP("engine::Variants", "Group %1: %2 fps is not a frame rate of the standard"),
                {groupLabel(i, before), next.frameRate});
            continue;
        }
        // A typed rate is kept as typed; only a recommended rate follows the new picture.
        if (!next.bitrateTyped) {
            int kbps = 0;
            // With no positive recommendation, the whole picture change is dropped for this group.
            if (!catalogue.recommend(next, plan.standard, kbps) || kbps <= 0) {
                problem(QT_TRANSLATE_NOOP("engine::Variants", "Group %1: the tables have no rate for %2 %3 at %4 fps"),
                    {groupLabel(i, before), next.encoding, next.resolution, next.frameRate});
                continue;
            }
            next.bitrateKbps = kbps;
        }
        g = next;
    }

    // Storage and network changes apply once to the plan, whichever groups were chosen. Each marks
    // its section configured so that the figures and the report take it.
    StorageSystem& s = out.storage;
    NetworkInputs& net = out.network;
    for (const VariantChange& c : variant.changes) {
        int n = 0;
        switch (c.key) {
        case VariantKey::DiskTB:
            wholeNumber(c.value, kMinDiskTB, kMaxDiskTB, n);
            s.diskTB = n;
            s.configured = true;
            break;
        case VariantKey::Raid:
            raidFromName(c.value, s.raid);
            s.configured = true;
            break;
        case VariantKey::Spares:
            wholeNumber(c.value, 0, kMaxBays, n);
            s.hotSpares = n;
            s.configured = true;
            break;
        case VariantKey::Bays:
            wholeNumber(c.value, kMinBays, kMaxBays, n);
            s.bays = n;
            s.configured = true;
            break;
        case VariantKey::Recorder:
            // The model is cleared first so that a custom or automatic choice does not keep an
            // earlier model name. Any text that is not a choice name is taken as a model.
            s.configured = true;
            s.recorderModel.clear();
            if (!valueOf(kRecorderChoiceNames, c.value, s.recorderChoice)) {
                s.recorderChoice = RecorderChoice::Model;
                s.recorderModel = c.value;
            }
            break;
        case VariantKey::Clients:
            wholeNumber(c.value, kMinClients, kMaxClients, n);
            net.clients = n;
            net.configured = true;
            break;
        case VariantKey::Headroom:
            wholeNumber(c.value, 0, kMaxHeadroomPercent, n);
            net.headroomPercent = n;
            net.configured = true;
            break;
        default:
            break;
        }
    }
    return outcome;
}

ComparisonFigures comparisonFigures(const Plan& plan, const PlanFigures& f)
{
    // The figures a comparison shows. requiredTB times 1000 gives GB: 12.5 TB is 12500 GB. Disks
    // and recorders count only for a configured, valid storage system and stay 0 otherwise;
    // switches count only when power was planned.
    ComparisonFigures c;
    c.recordingKbps = f.totals.recordingKbps;
    c.liveViewKbps = f.totals.liveViewKbps;
    c.requiredGB = f.requiredTB * 1000.0;
    if (plan.storage.configured && f.storage.valid) {
        c.disks = f.storage.disks;
        c.recorders = f.storage.recorders;
    }
    c.uplinkMbps = f.network.uplinkMbps;
    c.linkMbps = f.network.linkMbps;
    c.switches = f.power.planned ? int(f.power.switches.size()) : 0;
    // Cost is known only when the bill of materials has lines and at least one of them is priced;
    // otherwise the cost stays 0.
    c.costKnown = !f.bom.lines.isEmpty() && f.bom.anyPriced();
    c.cost = c.costKnown ? f.bom.total : 0.0;
    return c;
}

namespace {

void addFigureProblems(const Plan& p, const PlanFigures& f, ComparisonColumn& column)
{
    // A storage problem counts only once the user configured storage; power problems are always
    // added.
    if (p.storage.configured && !f.storage.valid && !f.storage.problem.isEmpty()) {
        column.problems << f.storage.problem;
        column.problemsEnglish << f.storage.problemEnglish;
    }
    for (const PowerProblem& problem : f.power.problems) {
        column.problems << problem.text;
        column.problemsEnglish << problem.english;
    }
}

} // namespace

ComparisonColumn planColumn(const Plan& plan, const PlanFigures& figures)
{
    // The base column carries no variants, under the name that variantProblem reserves.
    ComparisonColumn base;
    base.name = QStringLiteral("Plan");
    base.plan = plan;
    base.plan.variants.clear();
    base.figures = figures;
    base.values = comparisonFigures(base.plan, base.figures);
    addFigureProblems(base.plan, base.figures, base);
    return base;
}

QVector<ComparisonColumn> compareVariants(const Plan& plan, const QVector<Variant>& extra,
    const EquipmentCatalogue& equipment, const Catalogue& catalogue)
{
    QVector<ComparisonColumn> columns;
    // The base column comes first. Each variant, those of the plan followed by extra, is applied
    // to the original plan on its own, never on top of another variant.
    const ComparisonColumn base = planColumn(plan, computeFigures(plan, equipment));
    columns.append(base);
    const QVector<Variant> all = plan.variants + extra;
    for (const Variant& v : all) {
        ComparisonColumn column;
        column.name = v.name;
        const VariantOutcome outcome = applyVariant(plan, v, catalogue, column.plan);
        column.problems = outcome.problems;
        column.problemsEnglish = outcome.problemsEnglish;
        column.figures = computeFigures(column.plan, equipment);
        column.values = comparisonFigures(column.plan, column.figures);
        addFigureProblems(column.plan, column.figures, column);
        const ComparisonFigures& a = column.values;
        const ComparisonFigures& b = base.values;
        ComparisonFigures& d = column.delta;
        // Each delta is the variant minus the base. Disks and recorders are 0 on a side whose
        // storage is invalid, so the delta then shows that side's 0.
        d.recordingKbps = a.recordingKbps - b.recordingKbps;
        d.liveViewKbps = a.liveViewKbps - b.liveViewKbps;
        d.requiredGB = a.requiredGB - b.requiredGB;
        d.disks = a.disks - b.disks;
        d.recorders = a.recorders - b.recorders;
        d.uplinkMbps = a.uplinkMbps - b.uplinkMbps;
        d.linkMbps = a.linkMbps - b.linkMbps;
        d.switches = a.switches - b.switches;
        // A cost difference is given only when both sides know their cost.
        d.costKnown = a.costKnown && b.costKnown;
        d.cost = d.costKnown ? a.cost - b.cost : 0.0;
        columns.append(column);
    }
    return columns;
}

} // namespace engine
