// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright: The Velomar developers
#pragma once
#include "engine/Limits.h"
#include <QString>
#include <QStringList>
#include <QVector>

// What if? A variant is a named list of changes to a plan's groups or its
// system; the comparison puts the plan's figures beside each variant's. A
// variant never changes the plan it is applied to.
namespace engine {

struct Plan;
class Catalogue;
struct EquipmentCatalogue;


enum class VariantKey {
    // To the chosen groups (all when none are chosen).
    Encoding,
    Resolution,
    Fps,
    Complexity,
    Recording,
    EventShare,
    Hours,
    RetentionDays,
    SubstreamKbps,
    // To the system.
    DiskTB,
    Raid,
    Spares,
    Bays,
    Recorder,
    Clients,
    Headroom,
};

// "encoding", "event_share", "disk_tb", ... as files and the command line
// spell the keys.
QString variantKeyName(VariantKey key);
bool variantKeyFromName(const QString& name, VariantKey& key);
bool isGroupKey(VariantKey key);
// Every key's name, groups' first.
QStringList variantKeyNames();

struct VariantChange {
    VariantKey key = VariantKey::Encoding;
    QString value; // as the command line takes it

    bool operator==(const VariantChange& o) const { return key == o.key && value == o.value; }
    bool operator!=(const VariantChange& o) const { return !(*this == o); }
};

struct Variant {
    QString name;
    QVector<VariantChange> changes; // each key at most once
    // The groups the group changes apply to, by number (1-based) or name;
    // empty: every group.
    QStringList groups;

    bool operator==(const Variant& o) const
    {
        return name == o.name && changes == o.changes && groups == o.groups;
    }
    bool operator!=(const Variant& o) const { return !(*this == o); }
};

// Why the value cannot be taken for the key, by the rules the camera list
// and the command line use (e.g. "event_share must be a whole number from
// 1 to 100, not 0"); empty when it can. Values that depend on the data
// (an encoding, a resolution, a frame rate, a recorder model) are checked
// when the variant is applied. `translated` false gives English.
QString variantChangeProblem(const VariantChange& change, bool translated = true);
// Why the variant as a whole cannot be kept (no name, a name too long, a
// key twice, no change); empty when it can.
QString variantProblem(const Variant& variant, bool translated = true);

// Whether two variant names are the same name: without regard to case,
// as a plan's comparison tells its columns apart. One rule for the window,
// the plan file and the command line.
bool sameVariantName(const QString& a, const QString& b);

// Why a change names an encoding or a resolution that no bitrate table of
// the installation has at all: a slip in what was typed rather than a
// change some group cannot take (applyVariant() names those). Lists the
// values there are; empty when every such value is in some table.
QString variantTableProblem(const Variant& variant, const Catalogue& catalogue, bool translated = true);

struct VariantParse {
    Variant variant;
    QString error; // English, naming the key or value at fault; empty on success
};
// "NAME:key=value,key=value[,groups=1;3]".
VariantParse parseVariant(const QString& text);
// The same form back.
QString variantText(const Variant& variant);

struct VariantOutcome {
    QStringList problems;        // translated: a change a group or the system could not take, with the reason
    QStringList problemsEnglish; // the same in English, for scripts
};

// Applies the variant to a copy of `plan` (written to `out`). A group
// change is made where the group can take it: a resolution its encoding's
// tables lack, a frame rate the standard does not list, or a change of the
// picture on a group whose rate comes from a scene is named in the
// problems, and that group keeps what it had. A rate that followed the
// recommendation is recommended again from the tables; a typed rate stays.
VariantOutcome applyVariant(const Plan& plan, const Variant& variant, const Catalogue& catalogue, Plan& out);
// The variant's group selectors that name no group of the plan.
QStringList unmatchedGroups(const Plan& plan, const Variant& variant);

} // namespace engine
