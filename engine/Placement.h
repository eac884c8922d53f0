// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/Equipment.h"
#include "engine/Recording.h"

#include <QString>
#include <QVector>

// Which recorder takes which channels. The recording groups (live view only
// is not placed) go on recorders of one kind, every channel on exactly one,
// none beyond its channels, its incoming bandwidth less the reserve or its
// usable storage, on as few recorders as the limits allow; a group is split,
// by whole channels, only where keeping it whole would need another
// recorder. The same plan always gives the same placement.
namespace engine {

struct Plan;

// Some of a group's channels on one recorder.
struct RecorderShare {
    int group = 0; // the group's index in the plan (0-based)
    int channels = 0;
    bool operator==(const RecorderShare& o) const { return group == o.group && channels == o.channels; }
};

// Only groups pinned to a recorder can take it beyond a limit: they are
// never moved.
enum class RecorderProblem { Channels, Incoming, Storage };

struct RecorderFigures {
    int number = 0; // 1-based
    QString model;  // "custom" or the catalogue model
    int channels = 0;
    int channelLimit = 0;           // 0: no limit (custom)
    double incomingMbps = 0.0;      // recording kbps / 1024
    double incomingLimitMbps = 0.0; // after the reserve
    double requiredTB = 0.0;        // each group with its own hours and days kept
    double usableTB = 0.0;
    int disks = 0;                     // the recorder's bays, all filled
    QVector<RecorderShare> groups;     // in the plan's order
    QVector<RecorderProblem> problems; // empty when within every limit
};

// "24 channels, more than its 16" and the like; `translated` false gives
// the English text, for scripts.
QString recorderProblemText(RecorderProblem problem, const RecorderFigures& recorder, bool translated = true);

struct RecorderPlacement {
    RecorderChoice choice = RecorderChoice::Custom;
    QString model;        // what was placed on: "custom" or a catalogue model (also the automatic choice)
    int channelLimit = 0; // 0: none
    int bays = 0;
    double incomingMbps = 0.0;      // a recorder's, before the reserve
    double incomingLimitMbps = 0.0; // after it
    double usableTB = 0.0;          // a recorder's
    int reservePercent = 0;
    RecorderModel catalogue; // the catalogue model's figures; an empty model for custom
    QVector<RecorderFigures> recorders;
    int tooLargeGroup = -1; // with StorageProblem::GroupTooLarge: the group no recorder takes

    // Whether a pinned group takes some recorder beyond a limit.
    bool overloaded() const;
};

// The recorders for a plan. `groupStorage` is each group's storage with the
// disk-space tab's hours and period (PlanFigures::groups), `requiredTB` and
// `recordingMbps` the plan's whole need; `storage` comes in as
// storageSystemFigures() gave it for the custom recorder and goes out
// agreeing with the placement (its recorders and disks, or the problem that
// prevents a placement). With the custom recorder, no reserve and no pin the
// count is the one storageSystemFigures() gives wherever whole channels fit
// in it.
RecorderPlacement placeRecorders(const Plan& plan, const QVector<GroupStorage>& groupStorage, double requiredTB,
    double recordingMbps, const EquipmentCatalogue& equipment, StorageSystemFigures& storage);

// "custom", "auto" or the model, as plan files and the command line spell
// the choice.
QString recorderChoiceName(const StorageSystem& system);

} // namespace engine
