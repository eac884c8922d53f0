// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright: The Velomar developers
#include "engine/Power.h"

#include "engine/Choices.h"
#include "engine/Plan.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Gives the translated text for display, or the same source text untranslated so that scripts get
// a fixed English message.
QString text(const char* source, bool translated)
{
    return translated ? QCoreApplication::translate("engine::Power", source) : QString::fromLatin1(source);
}

// One decimal, then ".0" removed: 15.4 stays "15.4", 30.0 becomes "30", 296.0 becomes "296".
QString watts(double value)
{
    // 15.4 W, 30 W: no trailing zeros, as the classes are quoted.
    return QString::number(value, 'f', 1).remove(QLatin1String(".0"));
}

// IEEE 802.3af/at/bt: what a port reserves, and what reaches the camera.
constexpr double kReserved[9] = {15.4, 4.0, 7.0, 15.4, 30.0, 45.0, 60.0, 75.0, 90.0};
// Indexed by class 0..8; callers reach both tables only through the range checks in
// poeClassReservedWatts and poeClassAvailableWatts.
constexpr double kAvailable[9] = {12.95, 3.84, 6.49, 12.95, 25.5, 40.0, 51.0, 62.0, 71.3};
// As for recorders: beyond any site.
constexpr int kMaxSwitches = 1000000;
// Relative slack on every budget comparison, so that a budget filled exactly by a floating-point
// sum is not refused: eight 15.4 W cameras against 123.2 W must still fit.
constexpr double kTolerance = 1e-9;

// Only IPC groups with cameras want a port; DVR groups and empty groups are never counted, placed
// or checked.
bool needsPort(const PlanGroup& g)
{
    return deviceKindCode(g.type) == int(DeviceKind::Ipc) && g.count > 0;
}

// One group's cameras still without a port.
struct Need {
    // Index into plan.groups; pack reads the group's name from it for problems.
    int group = 0;
    int cameras = 0;
    int poeClass = kPoeNone;
    // 0 for a group whose class is not PoE: such cameras then take ports but no budget.
    double watts = 0.0; // per camera
    double mbps = 0.0;  // per camera
};

struct Ports {
    int ports = 0;
    // The model's budget times the kept share; figuresOf reports it beside the full budget.
    double budget = 0.0; // after the headroom
    int used = 0;
    double watts = 0.0;
    double mbps = 0.0;
    QVector<SwitchShare> shares;

    // How many of `wanted` cameras fit: capped by free ports and, for cameras that draw, by whole
    // cameras within the budget left. Budget 296 W, 30.8 W used, 15.4 W each: floor(265.2 / 15.4)
    // = 17; with 24 ports and 2 used, min(wanted, 22, 17). Never negative.
    int take(const Need& need, int wanted) const
    {
        int k = std::min(wanted, ports - used);
        if (need.watts > 0)
            k = std::min<double>(k, std::floor((budget * (1.0 + kTolerance) + 1e-9 - watts) / need.watts));
        return std::max(k, 0);
    }
    // Records a share per call, so one group may appear in `shares` more than once; figuresOf
    // merges them.
    void add(const Need& need, int k)
    {
        used += k;
        watts += k * need.watts;
        mbps += k * need.mbps;
        shares.append({need.group, k});
    }
};

// tooMany means packing stopped early and its switches are partial; the caller then reports every
// camera as unplaced.
struct Packing {
    QVector<Ports> switches;
    QVector<PowerProblem> problems;
    int unplaced = 0;
    bool tooMany = false;
};

// Each argument goes to the lowest-numbered placeholder left, so `args` must be in %1, %2, ...
// order; both texts get the same arguments.
PowerProblem problem(PowerProblemKind kind, int group, const char* source, const QStringList& args)
{
    PowerProblem p;
    p.kind = kind;
    p.group = group;
    p.text = text(source, true);
    p.english = text(source, false);
    for (const QString& a : args) {
        p.text = p.text.arg(a);
        p.english = p.english.arg(a);
    }
    return p;
}

// The shown group number is 1-based (index + 1); the same message serves switches and recorder
// ports.
PowerProblem classTooHigh(int index, const PlanGroup& g, int poeClass, const QString& model, int classMax)
{
    return problem(PowerProblemKind::ClassTooHigh, index,
        QT_TRANSLATE_NOOP("engine::Power", "Group %1 (%2): PoE class %3 is more than the ports of %4 give (class %5)."),
        {QString::number(index + 1), g.name, QString::number(poeClass), model, QString::number(classMax)});
}

// Packs the needs in plan order onto switches of one model: a group goes whole onto the first open
// switch that takes it all, otherwise fills the room left in open switches in order, then opens
// new switches. `keep` is the share of each budget left after the headroom.
Packing pack(const Plan& plan, const QVector<Need>& needs, const SwitchModel& model, double keep)
{
    Packing out;
    const double budget = model.poeBudgetW * keep;
    // The least a camera takes, so that a switch with less budget left is
    // passed over from then on.
    double least = std::numeric_limits<double>::max();
    // Taken over every need, including those later refused; with any zero-watt need `least` is 0
    // and a switch is full only by its ports.
    for (const Need& n : needs)
        least = std::min(least, n.watts);
    QVector<int> open;
    auto full = [&](int s) {
        const Ports& p = out.switches.at(s);
        // Full: no free port, or less budget left than the smallest camera needs, so no later need
        // can use it.
        return p.used >= p.ports || (least > 0 && p.budget - p.watts < least - 1e-9);
    };
    for (const Need& need : needs) {
        const PlanGroup& g = plan.groups.at(need.group);
        // A group whose class the model's ports do not give gets no port at all; its cameras all
        // count as unplaced.
        if (need.poeClass > model.poeClassMax) {
            out.unplaced += need.cameras;
            out.problems.append(classTooHigh(need.group, g, need.poeClass, model.model, model.poeClassMax));
            continue;
        }
        // A single camera over a whole empty switch's budget can never be placed, so the group is
        // refused before any switch is opened.
        if (need.watts > budget * (1.0 + kTolerance) + 1e-9) {
            out.unplaced += need.cameras;
            out.problems.append(problem(PowerProblemKind::DrawTooHigh, need.group,
                QT_TRANSLATE_NOOP("engine::Power",
                    "Group %1 (%2): one camera takes %3 W, more than %4 has to give after the headroom (%5 W)."),
                {QString::number(need.group + 1), g.name, watts(need.watts), model.model, watts(budget)}));
            continue;
        }
        int remaining = need.cameras;
        // Whole on the first switch with room for all of them.
        for (int s : std::as_const(open)) {
            // Only a switch that takes all remaining cameras is used here, which keeps a group
            // together where possible.
            if (out.switches.at(s).take(need, remaining) == remaining) {
                out.switches[s].add(need, remaining);
                remaining = 0;
                break;
            }
        }
        // Else into the room left, then on new switches.
        for (int i = 0; remaining > 0 && i < open.size(); ++i) {
            const int s = open.at(i);
            const int k = out.switches.at(s).take(need, remaining);
            if (k > 0) {
                out.switches[s].add(need, k);
                remaining -= k;
            }
        }
        // With a 16-port switch and 40 cameras that fit by power, this opens switches taking 16,
        // 16 and 8.
        while (remaining > 0) {
            // Stops before a millionth-plus switch; the partial packing is discarded by the
            // caller.
            if (out.switches.size() >= kMaxSwitches) {
                out.tooMany = true;
                return out;
            }
            Ports fresh;
            fresh.ports = model.poePorts;
            fresh.budget = budget;
            const int k = fresh.take(need, remaining);
            if (k <= 0) {
                // Cannot happen for a camera checked to fit an empty switch.
                out.tooMany = true;
                return out;
            }
            fresh.add(need, k);
            remaining -= k;
            out.switches.append(fresh);
            open.append(int(out.switches.size()) - 1);
        }
        // Dropping full switches after each need keeps later needs from scanning them.
        open.erase(std::remove_if(open.begin(), open.end(), full), open.end());
    }
    return out;
}

// number is 1-based among switches, or the recorder's number; uplinkMbps 0 means no uplink limit
// is checked.
SwitchFigures figuresOf(const Ports& p, int number, const QString& model, double fullBudget, double uplinkMbps)
{
    SwitchFigures f;
    f.number = number;
    f.model = model;
    f.portsUsed = p.used;
    f.ports = p.ports;
    f.poeW = p.watts;
    f.poeBudgetW = p.budget;
    f.poeBudgetFullW = fullBudget;
    f.uplinkMbps = p.mbps;
    f.uplinkLimitMbps = uplinkMbps;
    f.groups = p.shares;
    // Stable sort by group index, then adjacent shares of one group are summed, so each group is
    // listed once in the plan's order.
    std::stable_sort(f.groups.begin(), f.groups.end(),
        [](const SwitchShare& a, const SwitchShare& b) { return a.group < b.group; });
    // A group split over the room left and a new switch appears once.
    QVector<SwitchShare> merged;
    for (const SwitchShare& s : std::as_const(f.groups)) {
        if (!merged.isEmpty() && merged.last().group == s.group)
            merged.last().cameras += s.cameras;
        else
            merged.append(s);
    }
    f.groups = merged;
    return f;
}

// A recorder's own ports power the cameras it records, by whole cameras,
// within its ports, its budget after the headroom and class 4; `remaining`
// (per group) loses the cameras placed. The watts placed.
double placeOnRecorders(const Plan& plan, const RecorderPlacement& recorders, PoeBudgetMode mode, double keep,
    QVector<int>& remaining, QVector<SwitchFigures>& placed)
{
    // The recorder model's catalogue figures apply to every recorder in the placement.
    const RecorderModel& nvr = recorders.catalogue;
    double total = 0.0;
    // A model without PoE ports or with no positive budget powers nothing; `remaining` is left as
    // it was.
    if (nvr.poePorts <= 0 || !(nvr.poeBudgetW > 0))
        return total;
    // Each recorder starts with empty ports and its own budget; it only takes cameras of groups it
    // records, in its share order.
    for (const RecorderFigures& r : recorders.recorders) {
        Ports ports;
        ports.ports = nvr.poePorts;
        ports.budget = nvr.poeBudgetW * keep;
        for (const RecorderShare& share : r.groups) {
            const PlanGroup& g = plan.groups.at(share.group);
            const int poeClass = effectivePoeClass(g);
            // Skips groups already fully powered, not PoE, or above class 4; those are left for
            // switches, or for problems without switches.
            if (remaining.value(share.group) <= 0 || poeClass < 0 || poeClass > kRecorderPoeClassMax)
                continue;
            Need need;
            need.group = share.group;
            need.poeClass = poeClass;
            need.watts = poeWattsPerCamera(g, mode);
            need.mbps = g.bitrateKbps / 1024.0;
            // At most the channels this recorder records for the group, and no more than the group
            // still lacks.
            const int k = ports.take(need, std::min(share.channels, remaining.at(share.group)));
            if (k > 0) {
                ports.add(need, k);
                remaining[share.group] -= k;
            }
        }
        if (ports.used > 0) {
            // The full budget reported is the model's; uplink limit 0 because recorder ports have
            // no uplink.
            SwitchFigures f = figuresOf(ports, r.number, recorders.model, nvr.poeBudgetW, 0.0);
            f.recorder = r.number;
            placed.append(f);
            total += f.poeW;
        }
    }
    return total;
}

// Without switches a recorder with PoE ports is what powers the cameras it
// records: those its ports cannot take have no power. Cameras no recorder
// records, or not powered by PoE, are not its to power.
QVector<PowerProblem> recorderPortProblems(
    const Plan& plan, const RecorderPlacement& recorders, PoeBudgetMode mode, double keep)
{
    QVector<PowerProblem> problems;
    const RecorderModel& nvr = recorders.catalogue;
    if (nvr.poePorts <= 0 || !(nvr.poeBudgetW > 0))
        return problems;
    // Channels recorded per group, summed over recorders, for IPC groups with cameras only;
    // out-of-range indices are ignored.
    QVector<int> recorded(plan.groups.size(), 0);
    for (const RecorderFigures& r : recorders.recorders) {
        for (const RecorderShare& share : r.groups) {
            if (share.group >= 0 && share.group < plan.groups.size() && needsPort(plan.groups.at(share.group)))
                recorded[share.group] += share.channels;
        }
    }
    QVector<int> remaining(plan.groups.size(), 0);
    for (int i = 0; i < plan.groups.size(); ++i)
        remaining[i] = std::min(recorded.at(i), plan.groups.at(i).count);
    // Kept before placement so the message can give both figures: 10 wanted, 3 left gives "3 of
    // its 10".
    const QVector<int> wanted = remaining;
    QVector<SwitchFigures> placed;
    placeOnRecorders(plan, recorders, mode, keep, remaining, placed);
    for (int i = 0; i < plan.groups.size(); ++i) {
        const PlanGroup& g = plan.groups.at(i);
        const int poeClass = effectivePoeClass(g);
        // Groups fully powered, never recorded, or not PoE raise no problem.
        if (remaining.at(i) <= 0 || poeClass < 0)
            continue;
        // Above class 4 the recorder cannot power them at all, which is reported instead of the
        // port shortage.
        if (poeClass > kRecorderPoeClassMax) {
            problems.append(classTooHigh(i, g, poeClass, nvr.model, kRecorderPoeClassMax));
            continue;
        }
        problems.append(problem(PowerProblemKind::NoRecorderPort, i,
            QT_TRANSLATE_NOOP("engine::Power",
                "Group %1 (%2): %3 of its %4 recorded cameras get no power: the PoE ports of %5 (%6 ports, "
                "%7 W after the headroom) cannot take them, and no PoE switch is planned."),
            {QString::number(i + 1), g.name, QString::number(remaining.at(i)), QString::number(wanted.at(i)),
                nvr.model, QString::number(nvr.poePorts), watts(nvr.poeBudgetW * keep)}));
    }
    return problems;
}

} // namespace

int defaultPoeClass(const QString& type)
{
    // Class 3 for IPC types; anything else is not PoE.
    return deviceKindCode(type) == int(DeviceKind::Ipc) ? kDefaultIpcPoeClass : kPoeNone;
}

int effectivePoeClass(const PlanGroup& group)
{
    // Only kPoeByType defers to the type; any other value, in range or not, is returned as stored.
    return group.poeClass == kPoeByType ? defaultPoeClass(group.type) : group.poeClass;
}

double poeClassReservedWatts(int poeClass)
{
    // Out-of-range classes, including kPoeNone and kPoeByType, reserve 0 W.
    return poeClass >= 0 && poeClass <= kMaxPoeClass ? kReserved[poeClass] : 0.0;
}

double poeClassAvailableWatts(int poeClass)
{
    return poeClass >= 0 && poeClass <= kMaxPoeClass ? kAvailable[poeClass] : 0.0;
}

QString poeClassName(int poeClass)
{
    // Empty text and kPoeByType map to each other, so poeClassFromName reads this back.
    if (poeClass == kPoeByType)
        return QString();
    // Every other out-of-range value, not only kPoeNone, is spelled "none".
    if (poeClass < 0 || poeClass > kMaxPoeClass)
        return QStringLiteral("none");
    return QString::number(poeClass);
}

bool poeClassFromName(const QString& name, int& poeClass)
{
    // Case and surrounding spaces are ignored: " None " reads as not PoE.
    const QString t = name.trimmed().toLower();
    if (t.isEmpty()) {
        poeClass = kPoeByType;
        return true;
    }
    if (t == QLatin1String("none") || t == QLatin1String("not-poe")) {
        poeClass = kPoeNone;
        return true;
    }
    // Only one digit 0..8; "9" and "10" are refused and `poeClass` is then left unchanged.
    if (t.size() == 1 && t.at(0) >= QLatin1Char('0') && t.at(0) <= QLatin1Char('8')) {
        poeClass = t.at(0).unicode() - '0';
        return true;
    }
    return false;
}

bool PowerSystem::operator==(const PowerSystem& o) const
{
    // switchModel is compared even when the choice is not Model, so two systems differing only in
    // an unused model name are unequal.
    return choice == o.choice && switchModel == o.switchModel && mode == o.mode && headroomPercent == o.headroomPercent;
}

QString switchChoiceName(const PowerSystem& power)
{
    // A model without a name is the table's first name, "none".
    if (power.choice == SwitchChoice::Model && !power.switchModel.trimmed().isEmpty())
        return power.switchModel;
    return nameOf(kSwitchChoiceNames, power.choice);
}

QString poeBudgetModeName(PoeBudgetMode mode)
{
    return nameOf(kPoeBudgetModeNames, mode);
}

bool poeBudgetModeFromName(const QString& name, PoeBudgetMode& mode)
{
    // Matched against the table after trimming and lowering, so "Measured " is read.
    return valueOf(kPoeBudgetModeNames, name.trimmed().toLower(), mode);
}

// Class 3 at 6.5 W measured gives 6.5 W in measured mode and 15.4 W in class mode; a group without
// a measured draw always gets its class's reservation.
double poeWattsPerCamera(const PlanGroup& group, PoeBudgetMode mode)
{
    const int poeClass = effectivePoeClass(group);
    if (poeClass < 0)
        return 0.0;
    if (mode == PoeBudgetMode::Measured && group.poeWatts > 0)
        return group.poeWatts;
    return poeClassReservedWatts(poeClass);
}

bool PowerPlacement::uplinkOver() const
{
    // Only the switches are checked; recorder ports have uplink limit 0 and never count as over.
    for (const SwitchFigures& s : switches) {
        if (s.uplinkOver())
            return true;
    }
    return false;
}

PowerPlacement placeSwitches(const Plan& plan, const RecorderPlacement& recorders, const EquipmentCatalogue& equipment)
{
    const PowerSystem& power = plan.power;
    PowerPlacement out;
    out.planned = power.planned();
    out.choice = power.choice;
    out.mode = power.mode;
    // Headroom clamped to 0..kMaxPoeHeadroomPercent; 20% gives keep 0.8, so a 370 W budget counts
    // as 296 W.
    out.headroomPercent = qBound(0, power.headroomPercent, kMaxPoeHeadroomPercent);
    const double keep = 1.0 - out.headroomPercent / 100.0;
    // Without switches only the recorder ports are checked; cameras, totals and placements stay
    // zero.
    if (!out.planned) {
        out.recorderPortsChecked = recorders.catalogue.poePorts > 0 && recorders.catalogue.poeBudgetW > 0;
        out.problems = recorderPortProblems(plan, recorders, power.mode, keep);
        return out;
    }

    // Every IPC camera starts unpowered; recorder ports take theirs first and switches get the
    // rest.
    QVector<int> remaining(plan.groups.size(), 0);
    for (int i = 0; i < plan.groups.size(); ++i) {
        const PlanGroup& g = plan.groups.at(i);
        if (needsPort(g)) {
            remaining[i] = g.count;
            out.cameras += g.count;
        }
    }

    // Recorder ports' watts count in the total with the switches' watts added below.
    out.totalW += placeOnRecorders(plan, recorders, power.mode, keep, remaining, out.recorderPorts);

    QVector<Need> needs;
    for (int i = 0; i < plan.groups.size(); ++i) {
        if (remaining.at(i) <= 0)
            continue;
        const PlanGroup& g = plan.groups.at(i);
        Need need;
        need.group = i;
        need.cameras = remaining.at(i);
        need.poeClass = effectivePoeClass(g);
        need.watts = poeWattsPerCamera(g, power.mode);
        need.mbps = g.bitrateKbps / 1024.0;
        needs.append(need);
    }
    // Recorders powered every camera, or there are none: no switch is placed, but the chosen
    // model's name and figures are still reported.
    if (needs.isEmpty()) {
        if (power.choice == SwitchChoice::Model) {
            if (const SwitchModel* model = equipment.switchModel(power.switchModel)) {
                out.model = model->model;
                out.catalogue = *model;
            } else {
                out.model = power.switchModel;
            }
        }
        return out;
    }

    // Used when nothing can be packed: every camera still needing a port counts as unplaced.
    auto unplacedAll = [&](const PowerProblem& p) {
        out.problems.append(p);
        for (const Need& n : std::as_const(needs))
            out.unplaced += n.cameras;
    };

    const SwitchModel* chosen = nullptr;
    Packing packing;
    if (power.choice == SwitchChoice::Model) {
        out.model = power.switchModel;
        chosen = equipment.switchModel(power.switchModel);
        if (!chosen) {
            unplacedAll(problem(PowerProblemKind::UnknownModel, -1,
                QT_TRANSLATE_NOOP("engine::Power", "The switch model \"%1\" is not in the equipment catalogue."),
                {power.switchModel}));
            return out;
        }
        packing = pack(plan, needs, *chosen, keep);
    } else {
        if (equipment.switches.isEmpty()) {
            unplacedAll(problem(PowerProblemKind::NoSwitches, -1,
                QT_TRANSLATE_NOOP("engine::Power", "The equipment catalogue has no PoE switch."), {}));
            return out;
        }
        // Fewest cameras left without a port, then fewest switches, then
        // fewest ports; the catalogue's order breaks ties.
        for (const SwitchModel& model : equipment.switches) {
            Packing candidate = pack(plan, needs, model, keep);
            // A model that needs too many switches is kept only as a fallback while nothing else
            // is chosen; any model that packs fully replaces it.
            if (candidate.tooMany && !chosen) {
                chosen = &model;
                packing = candidate;
                continue;
            }
            if (candidate.tooMany)
                continue;
            bool better = !chosen || packing.tooMany;
            if (!better) {
                // 64-bit, since switch count times ports can exceed an int near the switch limit.
                const qint64 ports = qint64(candidate.switches.size()) * model.poePorts;
                const qint64 bestPorts = qint64(packing.switches.size()) * chosen->poePorts;
                // Strict comparisons keep the earlier model on a tie, so the catalogue's order
                // decides.
                better = candidate.unplaced < packing.unplaced
                    || (candidate.unplaced == packing.unplaced
                        && (candidate.switches.size() < packing.switches.size()
                            || (candidate.switches.size() == packing.switches.size() && ports < bestPorts)));
            }
            if (better) {
                chosen = &model;
                packing = candidate;
            }
        }
        out.model = chosen->model;
    }
    out.catalogue = *chosen;
    // Also reached when every catalogue model needed too many switches: the first model is then
    // named.
    if (packing.tooMany) {
        unplacedAll(problem(PowerProblemKind::TooManySwitches, -1,
            QT_TRANSLATE_NOOP("engine::Power", "The cameras would need more than a million switches."), {}));
        return out;
    }
    out.problems = packing.problems;
    out.unplaced = packing.unplaced;
    out.switches.reserve(packing.switches.size());
    for (int s = 0; s < packing.switches.size(); ++s) {
        // The uplink is given in Gbit/s and compared in Mbit/s, so 1 Gbit/s becomes 1000.
        SwitchFigures f = figuresOf(packing.switches.at(s), s + 1, chosen->model, chosen->poeBudgetW,
            chosen->uplinkGbps * 1000.0);
        out.totalW += f.poeW;
        out.switches.append(f);
    }
    return out;
}

} // namespace engine
