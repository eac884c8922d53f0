// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright: The Velomar developers
#pragma once
#include "engine/Limits.h"
#include "engine/Names.h"
#include "engine/Equipment.h"
#include "engine/Placement.h"

#include <QString>
#include <QVector>

// Power over Ethernet for the cameras: each group's class or measured
// draw, and which PoE ports power which cameras. Nothing here is worked out
// until the plan chooses a switch model (or the automatic choice): with the
// default settings every figure stays as it was without switches; only a
// recorder model's own PoE ports are checked, for their problems.
namespace engine {

struct Plan;
struct PlanGroup;

// A group's class: -2 follows its type (class 3 for an IPC group, not PoE
// for a DVR group), -1 is "not PoE", 0..8 the IEEE 802.3af/at/bt classes.
constexpr int kPoeByType = -2;
constexpr int kPoeNone = -1;
constexpr int kDefaultIpcPoeClass = 3;
constexpr int kDefaultPoeHeadroomPercent = 20;
// The catalogue does not say which class a recorder's own PoE ports give;
// recorders sold with PoE ports give 802.3at (class 4) at most.
constexpr int kRecorderPoeClassMax = 4;

// The class a group's cameras use: its own, or its type's.
int effectivePoeClass(const PlanGroup& group);
int defaultPoeClass(const QString& type);
// What a port reserves for the class (15.4 W for class 0 and 3, 4 W for
// class 1 ... 90 W for class 8); 0 for not PoE.
double poeClassReservedWatts(int poeClass);
// What the camera may draw at most at its end of the cable.
double poeClassAvailableWatts(int poeClass);
// "none" or "0".."8", as files and the command line spell a class; an
// empty text for kPoeByType.
QString poeClassName(int poeClass);
// Reads "none", "not-poe" or "0".."8" (an empty text gives kPoeByType);
// false for anything else.
bool poeClassFromName(const QString& name, int& poeClass);

enum class SwitchChoice { None, Model, Automatic };
// How a PoE budget is counted: what each port reserves for its class (the
// safe way, the default), or what the cameras are measured to draw.
enum class PoeBudgetMode { Class, Measured };
inline constexpr EnumName<PoeBudgetMode> kPoeBudgetModeNames[] = {{"class", PoeBudgetMode::Class},
                                                                   {"measured", PoeBudgetMode::Measured}};

struct PowerSystem {
    SwitchChoice choice = SwitchChoice::None;
    QString switchModel; // with SwitchChoice::Model
    PoeBudgetMode mode = PoeBudgetMode::Class;
    int headroomPercent = kDefaultPoeHeadroomPercent; // of each PoE budget kept free, 0..90

    bool planned() const { return choice != SwitchChoice::None; }
    bool operator==(const PowerSystem& other) const;
    bool operator!=(const PowerSystem& other) const { return !(*this == other); }
};

// "none", "auto" or the model, as plan files and the command line spell
// the choice.
QString switchChoiceName(const PowerSystem& power);
// "class" or "measured".
QString poeBudgetModeName(PoeBudgetMode mode);
bool poeBudgetModeFromName(const QString& name, PoeBudgetMode& mode);

// What one camera of the group takes from a budget: its class's
// reservation, or with measured budgets its measured draw where it has one
// (the reservation where it has none).
double poeWattsPerCamera(const PlanGroup& group, PoeBudgetMode mode);

// Some of a group's cameras on one set of PoE ports.
struct SwitchShare {
    int group = 0; // the group's index in the plan (0-based)
    int cameras = 0;
    bool operator==(const SwitchShare& o) const { return group == o.group && cameras == o.cameras; }
};

// One switch, or one recorder's own PoE ports.
struct SwitchFigures {
    int number = 0;   // 1-based among the switches, or the recorder's number
    int recorder = 0; // > 0: these are the PoE ports of that recorder
    QString model;
    int portsUsed = 0;
    int ports = 0;
    double poeW = 0.0;
    double poeBudgetW = 0.0;     // after the headroom
    double poeBudgetFullW = 0.0; // as the model gives it
    // The cameras' main streams (kbps / 1024) and the uplink (Gbit/s ×
    // 1000); a recorder's own ports have no uplink (0).
    double uplinkMbps = 0.0;
    double uplinkLimitMbps = 0.0;
    QVector<SwitchShare> groups; // in the plan's order

    bool uplinkOver() const { return uplinkLimitMbps > 0 && uplinkMbps > uplinkLimitMbps * (1.0 + 1e-9); }
};

enum class PowerProblemKind {
    UnknownModel,   // the switch model is not in the equipment catalogue
    NoSwitches,     // the catalogue has no switch at all (automatic)
    ClassTooHigh,   // a group's class is above what the switch's ports give
    DrawTooHigh,    // one camera takes more than a switch's budget after the headroom
    TooManySwitches, // beyond any site
    // No switch is planned, and the recorders' own PoE ports cannot power
    // all the cameras they record.
    NoRecorderPort
};

struct PowerProblem {
    PowerProblemKind kind = PowerProblemKind::UnknownModel;
    int group = -1;  // the group it names, or -1
    QString text;    // translated
    QString english; // for scripts
};

struct PowerPlacement {
    bool planned = false;
    // Without switches: a recorder model's own PoE ports were checked, so
    // the budget mode and the headroom count.
    bool recorderPortsChecked = false;
    SwitchChoice choice = SwitchChoice::None;
    QString model;        // the switch model placed on (also the automatic choice)
    SwitchModel catalogue; // its figures
    PoeBudgetMode mode = PoeBudgetMode::Class;
    int headroomPercent = kDefaultPoeHeadroomPercent;
    QVector<SwitchFigures> recorderPorts; // recorders' own ports that power cameras
    QVector<SwitchFigures> switches;
    QVector<PowerProblem> problems;
    int cameras = 0;  // IPC cameras that need a port
    int unplaced = 0; // of them, those no port takes (their group has a problem)
    double totalW = 0.0;

    // Whether some switch carries more than its uplink.
    bool uplinkOver() const;
};

// The PoE ports for a plan: recorders' own ports first (each recorder takes
// the cameras it records, by whole cameras, within its ports, its budget
// after the headroom and class 4), then switches of the chosen model, or of
// the catalogue model that needs the fewest switches, then the fewest
// ports. Cameras of a group stay together where a switch takes them all.
// Without switches nothing is placed, but a recorder model with PoE ports
// is checked the same way: the cameras it records and cannot power are
// named in the problems. The same plan always gives the same placement.
PowerPlacement placeSwitches(const Plan& plan, const RecorderPlacement& recorders, const EquipmentCatalogue& equipment);

} // namespace engine
