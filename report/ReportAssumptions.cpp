// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/Report.h"

#include "engine/Figures.h"
#include "engine/Power.h"
#include "engine/Quote.h"
#include "engine/Recording.h"
#include "report/CalculatorText.h"
#include "report/ReportParts.h"

#include <QCoreApplication>

namespace {

using reportdetail::tableRow;

// Names of typed-in or scene groups listed before the rest are counted.
constexpr int kMaxNamesListed = 12;

// Builds the report's Assumptions section as HTML: a caption over a centred table with one row per
// topic. Report::assumptions calls one static member of Assumptions per topic in a fixed order and
// joins the rows; a member that returns an empty string drops its row, so topics the plan does not
// use leave no trace. Rows that depend on computed results read a PlanFigures, which the
// one-argument overload computes from the plan first. Group names go through a list capped at
// twelve, so fifteen names read as the first twelve "and 3 more", and row items become an escaped
// bullet list.
QString names(const QStringList& all)
{
    if (all.size() <= kMaxNamesListed)
        return all.join(QStringLiteral(", "));
    return Report::tr("%1 and %2 more")
        .arg(all.mid(0, kMaxNamesListed).join(QStringLiteral(", ")), QString::number(all.size() - kMaxNamesListed));
}

// A group of usage Both counts as recording here and as watched below, so it appears under both
// topics.
bool records(const engine::PlanGroup& g)
{
    return g.usage == engine::Usage::Recording || g.usage == engine::Usage::Both;
}

bool watched(const engine::PlanGroup& g)
{
    return g.usage == engine::Usage::LiveView || g.usage == engine::Usage::Both;
}

// Escapes every item itself, so callers pass plain translated text and never HTML; an empty list
// still yields an empty ul element.
QString bulleted(const QStringList& items)
{
    QString html = QStringLiteral("<ul style=\"margin-top:0px; margin-bottom:0px; -qt-list-indent:1\">");
    for (const QString& item : items)
        html += QStringLiteral("<li>") + item.toHtmlEscaped() + QStringLiteral("</li>");
    return html + QStringLiteral("</ul>");
}

// The rows of the assumptions table, each a topic; a row whose topic the
// plan does not use is empty.
class Assumptions
{
    Q_DECLARE_TR_FUNCTIONS(Report)
public:
    static QString bitrates(const engine::Plan& plan);
    static QString storageAndUnits();
    static QString hours(const engine::CalculatorInputs& in);
    static QString groupsCounted();
    static QString ownRecording(const engine::Plan& plan);
    static QString recorders(const engine::Plan& plan, const engine::PlanFigures& figures);
    static QString networkAndPower(const engine::Plan& plan, const engine::PlanFigures& figures);
    static QString billOfMaterials(const engine::Plan& plan, const engine::PlanFigures& figures);
};

// Where each bitrate came from: the tables by scene complexity, the scene
// list, or the installer's hand.
QString Assumptions::bitrates(const engine::Plan& plan)
{
    // Each group lands in exactly one bucket. A typed bitrate wins over a scene, and a scene wins
    // over complexity.
    QStringList byComplexity[3];
    QStringList byScene;
    QStringList typed;
    for (int i = 0; i < plan.groups.size(); ++i) {
        const engine::PlanGroup& g = plan.groups.at(i);
        const QString name = Report::groupName(plan, i);
        if (g.bitrateTyped)
            typed << name;
        else if (!g.scene.isEmpty())
            byScene << name + QStringLiteral(" (") + g.scene + QLatin1Char(')');
        else
            byComplexity[qBound(0, int(g.complexity), 2)] << name;
    }
    QStringList sources;
    const QString complexityLines[3] = {
        tr("Recommended from the shipped bitrate tables for low scene complexity: %1."),
        tr("Recommended from the shipped bitrate tables for medium scene complexity: %1."),
        tr("Recommended from the shipped bitrate tables for high scene complexity: %1."),
    };
    // Lines come out in the order low, medium and high complexity, then scene, then typed; buckets
    // with no groups add no line.
    for (int c = 0; c < 3; ++c) {
        if (!byComplexity[c].isEmpty())
            sources << complexityLines[c].arg(names(byComplexity[c]));
    }
    if (!byScene.isEmpty())
        sources << tr("Recommended from the shipped scene list for the scene chosen: %1.").arg(names(byScene));
    if (!typed.isEmpty())
        sources << tr("Typed in by hand: %1.").arg(names(typed));
    // Only the lead sentence is escaped here, because bulleted() escapes its own items and returns
    // markup that must not be escaped again.
    return tableRow(tr("Bitrates"),
                    tr("The bitrate per channel of each group, as the Devices table shows it.").toHtmlEscaped()
                        + bulleted(sources));
}

QString Assumptions::storageAndUnits()
{
    // Six decimals, because the factor is well below one thousandth of a GB. If the constant
    // follows the text, 3600 / 8,000,000 = 0.00045, divided by 0.997 and times 1.024 gives about
    // 0.000462.
    const QString factor = QString::number(engine::kStorageGBPerKbpsHour, 'f', 6);
    // Both %1 placeholders take the same factor. Escaping runs after arg(), so the substituted
    // number is escaped with the rest. For example, 16 channels × 4096 kbps × 24 h × 0.000462 is
    // about 727 GB.
    return tableRow(tr("Storage"),
                    tr("A channel writes its bitrate for every hour it records. One kbps recorded for one hour "
                       "takes 3600 / 8,000,000 GB, divided by 0.997 for the recording's container and multiplied "
                       "by 1.024 for the disk's blocks: about %1 GB. A group needs channels × bitrate (kbps) × "
                       "hours × %1 GB.")
                        .arg(factor)
                        .toHtmlEscaped())
        + tableRow(tr("Units"), tr("A TB is 1000 GB. A week is 7 days and a month 30 days. The bandwidth counts "
                                   "1024 kbps to the Mbps and 1024 Mbps to the Gbps.")
                                    .toHtmlEscaped());
}

// The hours of the two calculator sections, named by their captions.
QString Assumptions::hours(const engine::CalculatorInputs& in)
{
    // The captions are translated on their own so that they read exactly like the calculator's
    // section captions. The hours are formatted with QString::number, not with a locale.
    return tableRow(tr("Hours per day"),
                    tr("“%1” assumes %2 h of recording a day. “%3” assumes %4 h a day, for %5.")
                        .arg(tr("Space Given"), QString::number(in.timeHoursPerDay), tr("Time Given"),
                             QString::number(in.archiveHoursPerDay),
                             CalculatorText::archivePeriod(in.archivePeriods, in.archiveUnit))
                        .toHtmlEscaped());
}

QString Assumptions::groupsCounted()
{
    return tableRow(tr("Groups counted"),
                    tr("Recording time and disk space count the groups that record (recording, or recording and "
                       "live view); the bandwidth counts the groups that are watched live (live view, or "
                       "recording and live view).")
                        .toHtmlEscaped());
}

// The groups that record with settings of their own, and how.
QString Assumptions::ownRecording(const engine::Plan& plan)
{
    QStringList own;
    for (int i = 0; i < plan.groups.size(); ++i) {
        const engine::PlanGroup& g = plan.groups.at(i);
        const engine::GroupRecording& r = g.recording;
        // A group with default recording settings gets no line at all, even if its usage would let
        // some setting count.
        if (r.isDefault())
            continue;
        // Only what the group's use makes count: how a group that is only
        // watched would record changes no figure.
        QStringList parts;
        if (records(g) && r.mode == engine::RecordingMode::Event)
            parts << tr("on events, %1 % of the time").arg(r.eventSharePercent);
        // A negative hoursPerDay and a retentionDays below 1 are not listed. Only the values that
        // are set appear in the group's line.
        if (records(g) && r.hoursPerDay >= 0)
            parts << tr("%1 h a day").arg(r.hoursPerDay);
        if (records(g) && r.retentionDays >= 1)
            parts << tr("kept %1 days").arg(r.retentionDays);
        if (watched(g) && r.substreamKbps > 0)
            parts << tr("live view on a %1 kbps sub-stream").arg(r.substreamKbps);
        // A group whose non-default settings all fall outside its usage, such as a sub-stream on a
        // recording-only group, gets no line.
        if (!parts.isEmpty())
            own << tr("%1: %2.").arg(Report::groupName(plan, i), parts.join(QStringLiteral("; ")));
    }
    if (own.isEmpty())
        return QString();
    // The list is capped at twice the name limit, 24 lines. With 30 groups, 24 are shown and a
    // last line says 6 more groups have settings of their own.
    QStringList shown = own.mid(0, kMaxNamesListed * 2);
    if (own.size() > shown.size())
        shown << tr("%1 more groups have settings of their own.").arg(own.size() - shown.size());
    return tableRow(tr("Recording per group"),
                    tr("Groups not listed record continuously, for the hours and the archive period above.")
                            .toHtmlEscaped()
                        + bulleted(shown));
}

// The recorders: the model or the automatic choice, the reserve and how
// groups are placed.
QString Assumptions::recorders(const engine::Plan& plan, const engine::PlanFigures& figures)
{
    // Without a configured storage system no recorders are planned, so the row is dropped.
    if (!plan.storage.configured)
        return QString();
    const engine::StorageSystem& system = plan.storage;
    const engine::RecorderPlacement& placement = figures.recorders;
    const engine::RecorderModel& model = placement.catalogue;
    QStringList lines;
    switch (system.recorderChoice) {
    // A custom recorder has no catalogue entry, so the typed bays and bandwidth are quoted as they
    // were entered.
    case engine::RecorderChoice::Custom:
        lines << tr("Custom recorders: %1 disk bays and %2 Mbps of incoming bandwidth each, as typed, and no "
                    "channel limit.")
                     .arg(system.bays)
                     .arg(system.recorderMbps);
        break;
    case engine::RecorderChoice::Model:
        // An empty model name in the placement means the catalogue lookup found nothing; the name
        // the user chose is quoted instead.
        if (model.model.isEmpty())
            lines << tr("The recorder model %1 is not in the equipment catalogue.").arg(system.recorderModel);
        else
            lines << tr("The recorder model %1 of the equipment catalogue: %2 channels, %3 Mbps of incoming "
                        "bandwidth, %4 disk bays, disks of up to %5 TB.")
                         .arg(model.model)
                         .arg(model.channels)
                         .arg(model.incomingMbps)
                         .arg(model.bays)
                         .arg(model.maxDiskTB);
        break;
    case engine::RecorderChoice::Automatic:
        lines << tr("The recorder model is chosen automatically: of the catalogue models that offer the RAID "
                    "level and take the disk, the one that needs the fewest recorders, and of those the one "
                    "with the fewest channels.");
        // The chosen model is quoted only when the placement carries one. Otherwise only the rule
        // for the choice is stated.
        if (!model.model.isEmpty())
            lines << tr("Chosen: %1, with %2 channels, %3 Mbps of incoming bandwidth, %4 disk bays, disks of "
                        "up to %5 TB.")
                         .arg(model.model)
                         .arg(model.channels)
                         .arg(model.incomingMbps)
                         .arg(model.bays)
                         .arg(model.maxDiskTB);
        break;
    }
    // The limit after the reserve fills %2 and the full incoming bandwidth fills %3, both with two
    // decimals.
    if (system.reservePercent > 0)
        lines << tr("%1 % of each recorder's incoming bandwidth is kept free: %2 Mbps of %3 Mbps are used.")
                     .arg(system.reservePercent)
                     .arg(QString::number(placement.incomingLimitMbps, 'f', 2),
                          QString::number(placement.incomingMbps, 'f', 2));
    else
        lines << tr("No share of the incoming bandwidth is kept in reserve.");
    lines << tr("The recording groups are placed on recorders of one model (live view only is not placed): "
                "every channel on one recorder, none beyond its channels, its incoming bandwidth less the "
                "reserve or its usable storage, on as few recorders as these limits allow. A group is split, "
                "by whole channels, only where keeping it whole would need another recorder. A group pinned "
                "to a recorder stays on it, even beyond a limit; the Recorders table names the problem.");
    return tableRow(tr("Recorders"), bulleted(lines));
}

// The switches, the PoE classes and budgets, and the uplinks.
QString Assumptions::networkAndPower(const engine::Plan& plan, const engine::PlanFigures& figures)
{
    // Switches and PoE are described only when the figures say power was planned.
    if (!figures.power.planned)
        return QString();
    // The report's table of the ports, as its caption reads.
    const QString portsTable = tr("PoE Ports");
    const engine::PowerPlacement& power = figures.power;
    const engine::SwitchModel& model = power.catalogue;
    // The lambda fills the five placeholders in the order model, PoE ports, budget, highest class
    // and uplink. Both model sentences below are written with that order.
    auto modelFigures = [&model](const QString& text) {
        return text.arg(model.model)
            .arg(model.poePorts)
            .arg(model.poeBudgetW)
            .arg(model.poeClassMax)
            .arg(model.uplinkGbps);
    };
    QStringList lines;
    // The choice is read from the computed placement. A model missing from the catalogue is named
    // from the plan's own switch setting, because the placement then has no name to give.
    if (power.choice == engine::SwitchChoice::Model) {
        if (model.model.isEmpty())
            lines << tr("The switch model %1 is not in the equipment catalogue.").arg(plan.power.switchModel);
        else
            lines << modelFigures(tr("Switches of the model %1 of the equipment catalogue: %2 PoE ports, a PoE "
                                     "budget of %3 W, ports of up to PoE class %4 and a %5 Gbit/s uplink."));
    } else {
        lines << tr("The switch model is chosen automatically: of the catalogue models, the one that leaves the "
                    "fewest cameras without a port, then the one that needs the fewest switches, then the one "
                    "with the fewest ports.");
        if (!model.model.isEmpty())
            lines << modelFigures(tr("Chosen: %1, with %2 PoE ports, a PoE budget of %3 W, ports of up to PoE "
                                     "class %4 and a %5 Gbit/s uplink."));
    }
    QStringList reservations;
    // Classes 0 up to kMaxPoeClass inclusive are listed, each with the watts poeClassReservedWatts
    // returns for it.
    for (int c = 0; c <= engine::kMaxPoeClass; ++c)
        reservations << tr("class %1: %2 W").arg(c).arg(engine::poeClassReservedWatts(c));
    lines << tr("A port reserves what the camera's PoE class asks of it under IEEE 802.3af/at/bt: %1.")
                 .arg(reservations.join(QStringLiteral(", ")));
    lines << tr("An IP camera group without a class of its own is class %1; DVR channels take no PoE port.")
                 .arg(engine::kDefaultIpcPoeClass);
    if (power.mode == engine::PoeBudgetMode::Measured)
        lines << tr("The PoE budgets are counted by measured draw: each camera takes what it was measured to "
                    "draw, and a camera without a measured draw is counted at its class's reservation.");
    else
        lines << tr("The PoE budgets are counted by class reservation: each camera takes its class's "
                    "reservation, whatever it draws.");
    if (power.headroomPercent > 0)
        lines << tr("%1 % of each PoE budget is kept free as headroom; the “%2” table gives each budget "
                    "after it.")
                     .arg(power.headroomPercent)
                     .arg(portsTable);
    else
        lines << tr("No share of the PoE budgets is kept free.");
    // Recorders that power cameras are described only when recorders are planned at all.
    if (plan.storage.configured)
        lines << tr("Recorders with PoE ports of their own power the cameras they record first, by whole "
                    "cameras, within their ports and their budget less the headroom, and up to class %1; the "
                    "other cameras go on switches.")
                     .arg(engine::kRecorderPoeClassMax);
    lines << tr("The cameras of a group stay on one switch where one switch takes them all; otherwise they fill "
                "the room left, then new switches.");
    lines << tr("A switch's uplink carries the main streams of its cameras (kbps / 1024 to the Mbps), against an "
                "uplink of 1000 Mbps to the Gbit/s; a switch whose traffic exceeds its uplink is marked.");
    return tableRow(tr("Network and power"), bulleted(lines));
}

// Where the bill's prices and quantities come from.
QString Assumptions::billOfMaterials(const engine::Plan& plan, const engine::PlanFigures& figures)
{
    const engine::BillOfMaterials& bom = figures.bom;
    if (bom.lines.isEmpty())
        return QString();
    // The loop is true if any quoted line is priced per channel. That decides whether the
    // per-channel sentence is added.
    bool perChannel = false;
    for (const engine::QuoteLine& line : plan.quote.lines)
        perChannel = perChannel || line.perChannel;
    QStringList lines;
    lines << tr("The unit prices are those the plan was quoted with and keeps, in %1, so the plan gives the "
                "same quote wherever it is opened.")
                 .arg(bom.currency);
    if (plan.storage.configured)
        lines << tr("Recorders are counted by model, and disks as every bay of every recorder filled: the data "
                    "disks and the hot spares on lines of their own, by size.");
    // The table caption is translated with the same source text as the one networkAndPower uses,
    // so both name the same table.
    if (figures.power.planned)
        lines << tr("Switches are counted as the “%1” table places them.").arg(tr("PoE Ports"));
    if (perChannel)
        lines << tr("A line per channel is multiplied by the plan's camera channels, whatever they are used "
                    "for.");
    lines << tr("A line's total is its quantity times its unit price; the grand total adds up the lines with a "
                "price.");
    // When no line has a price, the quantities-only note replaces the count of unpriced lines. The
    // count is shown only when some lines are priced and others are not.
    if (!bom.anyPriced())
        lines << tr("No price is set, so the bill shows quantities only.");
    else if (bom.unpriced > 0)
        lines << tr("Lines without a price (%1) are left out of the total.").arg(bom.unpriced);
    return tableRow(tr("Bill of materials"), bulleted(lines));
}

} // namespace

// Computes the figures from the plan and then builds the same section as the two-argument
// overload.
QString Report::assumptions(const engine::Plan& plan)
{
    return assumptions(plan, engine::computeFigures(plan));
}

QString Report::assumptions(const engine::Plan& plan, const engine::PlanFigures& figures)
{
    // The rows are added in a fixed order, so this order is the order of the table; empty rows
    // vanish from the concatenation.
    const QString rows = Assumptions::bitrates(plan) + Assumptions::storageAndUnits()
        + Assumptions::hours(plan.calculator) + Assumptions::groupsCounted() + Assumptions::ownRecording(plan)
        + Assumptions::recorders(plan, figures) + Assumptions::networkAndPower(plan, figures)
        + Assumptions::billOfMaterials(plan, figures);
    // The table's 90 % width matches the share of the text width that the share chart takes.
    return caption(tr("Assumptions"))
        + QStringLiteral("<div align='center'><table width=\"90%\" border=\"0\" cellspacing=\"0\" cellpadding=\"3\">")
        + rows + QStringLiteral("</table></div>");
}
