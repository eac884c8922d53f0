// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/Report.h"

#include "engine/Figures.h"
#include "engine/Power.h"
#include "engine/Quote.h"
#include "report/CalculatorText.h"
#include "report/FigureText.h"
#include "report/RecordingText.h"
#include "toolkit/KestraGUIToolkit.h"

#include <QCoreApplication>

namespace {

// Q_DECLARE_TR_FUNCTIONS(Report) gives this class a tr() in the Report context, so these strings
// share their translations with Report's own.
class Sections
{
    Q_DECLARE_TR_FUNCTIONS(Report)
public:
    static QStringList build(const engine::Plan& plan, const engine::PlanFigures& figures);
};

QString joinRow(const QString& prefix, const QStringList& cells, const QString& separator, const QString& suffix)
{
    // The separator goes only between cells, so the suffix must close the last cell itself.
    return prefix + cells.join(separator) + suffix;
}

QStringList escaped(const QStringList& cells)
{
    QStringList out;
    out.reserve(cells.size());
    for (const QString& cell : cells)
        out << cell.toHtmlEscaped();
    return out;
}

// Figures of one column written with as many decimals as each needs
// ("4,096", "1,536.5"), padded so that their decimal points stand under
// each other. The layout drops trailing spaces of every kind from a
// right-aligned line but no-break spaces, and in the report's fonts a
// digit is as wide as two of them and the point as one.
QStringList decimalsAligned(QStringList figures)
{
    // The locale's decimal point is used, so the same code works where the point is a comma.
    const QChar point = KestraGUIToolkit::GuiLocale().decimalPoint().at(0);
    auto decimals = [point](const QString& figure) {
        const qsizetype at = figure.lastIndexOf(point);
        return at < 0 ? 0 : int(figure.size() - at - 1);
    };
    int most = 0;
    for (const QString& figure : figures)
        most = qMax(most, decimals(figure));
    for (QString& figure : figures) {
        const int has = decimals(figure);
        if (has == most)
            continue;
        // Worked case: "4,096" and "1,536.5" with "." as point give 0 and 1 decimals, so most is
        // 1. "4,096" gets 1 + 2 × 1 = 3 no-break spaces: one for the missing point and two for the
        // missing digit.
        figure += QString((has == 0 ? 1 : 0) + 2 * (most - has), QChar(0x00a0));
    }
    return figures;
}

} // namespace

QStringList Report::reportSections(const engine::Plan& plan, const engine::PlanFigures& figures)
{
    // Goes through Sections so that tr() has the Report context inside the long builder.
    return Sections::build(plan, figures);
}

// Returns one HTML string per section in a fixed order: devices, space given, time given and
// bandwidth always, then recording, storage, recorders, network, power, PoE ports and bill of
// materials when the plan has them. The caller joins them.
QStringList Sections::build(const engine::Plan& plan, const engine::PlanFigures& figures)
{
    const QVector<engine::PlanGroup>& groups = plan.groups;
    const engine::CalculatorInputs& in = plan.calculator;
    // Runs of tabs put between tags to indent the generated markup. The depth chosen varies from
    // section to section.
    const QString t6 = QStringLiteral("\t\t\t\t\t\t");
    const QString t5 = QStringLiteral("\t\t\t\t\t");
    const QString t4 = QStringLiteral("\t\t\t\t");
    const QString t3 = QStringLiteral("\t\t\t");

    // Opens a borderless one-row, one-column table and leaves it and its div open, so the data
    // table that follows is parsed into the caption's single cell. keepCaptionsWithTables in the
    // PDF printing looks for exactly this shape when it moves a caption to the next page.
    auto captionTable = [](const QString& tabs, const QString& caption) {
        return QStringLiteral("<div align='center'>") + tabs
            + QStringLiteral("<table width=\"90%\" border=\"0\" bordercolor=\"#FBFBFB\" cellspacing=\"0\" ") + tabs
            + QStringLiteral("cellpadding=\"0\" id=\"FileTabletoo\" style=\"border-collapse:collapse\">") + tabs
            + QStringLiteral("<tr  align=\"center\" style=\"background:#FBFBFB\">") + tabs
            + QStringLiteral("<td><label><font size='+2' color='black'>") + caption
            + QStringLiteral("</font></label></td>") + tabs + QStringLiteral("</tr>");
    };
    auto dataTable = [](const QString& tabs) {
        // Only opens the bordered data table. Every section ends with close.
        return QStringLiteral("<div align='center'>") + tabs
            + QStringLiteral("<table width=\"90%\" border=\"1\" bordercolor=\"#ABBDD1\" cellspacing=\"0\" ") + tabs
            + QStringLiteral("cellpadding=\"0\" id=\"FileTabletoo\" style=\"border-collapse:collapse\">");
    };
    // The captions of the columns of figures in `right` stand over their
    // figures, on the right.
    auto header = [&dataTable](const QString& tabs, const QStringList& captions, const QVector<int>& right = {}) {
        // With right-aligned columns, each caption cell is built on its own, with the same right
        // alignment and trailing &nbsp; that markupRow gives the figures, so a caption stands over
        // its digits.
        if (!right.isEmpty()) {
            QString html = dataTable(tabs) + tabs
                + QStringLiteral("<tr  align=\"center\" style=\"background:#D9D9D9\">");
            for (int c = 0; c < captions.size(); ++c)
                html += tabs
                    + (right.contains(c) ? QStringLiteral("<td align=\"right\"><label>") + captions.at(c)
                               + QStringLiteral("&nbsp;")
                                         : QStringLiteral("<td><label>") + captions.at(c))
                    + QStringLiteral("</label></td>");
            return html + tabs + QStringLiteral("</tr>");
        }
        // Without right-aligned columns, every caption cell is alike and joinRow is enough.
        const QString prefix = dataTable(tabs) + tabs
            + QStringLiteral("<tr  align=\"center\" style=\"background:#D9D9D9\">") + tabs
            + QStringLiteral("<td><label>");
        const QString separator = QStringLiteral("</label></td>") + tabs + QStringLiteral("<td><label>");
        const QString suffix = QStringLiteral("</label></td>") + tabs + QStringLiteral("</tr>");
        return joinRow(prefix, captions, separator, suffix);
    };
    // Cells given as markup, already escaped. The columns of figures in
    // `right` line up on the right, a space off the border, so that their
    // digits stand under each other down the table and over its pages.
    auto markupRow = [](const QString& tabs, const QStringList& cells, const QVector<int>& right = {}) {
        // Rows are indented three spaces deeper than the tabs given.
        const QString indent = tabs + QStringLiteral("   ");
        if (right.isEmpty()) {
            const QString prefix = QStringLiteral("<tr  align=\"center\">") + indent + QStringLiteral("<td><label>");
            const QString separator = QStringLiteral("</label></td>") + indent + QStringLiteral("<td><label>");
            const QString suffix = QStringLiteral("</label></td>") + indent;
            return joinRow(prefix, cells, separator, suffix) + QStringLiteral("</tr>");
        }
        QString html = QStringLiteral("<tr  align=\"center\">");
        // A column index in right that is past the end of cells is simply never reached.
        for (int c = 0; c < cells.size(); ++c)
            html += indent
                + (right.contains(c) ? QStringLiteral("<td align=\"right\"><label>") + cells.at(c)
                           + QStringLiteral("&nbsp;")
                                     : QStringLiteral("<td><label>") + cells.at(c))
                + QStringLiteral("</label></td>");
        return html + indent + QStringLiteral("</tr>");
    };
    auto row = [&markupRow](const QString& tabs, const QStringList& cells, const QVector<int>& right = {}) {
        // For plain text. The cells are escaped before they become markup.
        return markupRow(tabs, escaped(cells), right);
    };
    auto bold = [](QStringList cells) {
        for (QString& cell : cells) {
            // Empty cells stay empty, so a totals row gets no empty bold tags.
            if (!cell.isEmpty())
                cell = QStringLiteral("<b>") + cell + QStringLiteral("</b>");
        }
        return cells;
    };
    const QString close = QStringLiteral("</table></div>");

    const CalculatorText::RecordingTimeTexts time = CalculatorText::recordingTime(figures.time);
    // Both texts are derived once from the figures and used in the sections below.
    const CalculatorText::BandwidthTexts bandwidth = CalculatorText::bandwidth(figures.liveView);
    QStringList sections;

    QString devices = captionTable(t6, tr("Devices"))
        + header(t5, {tr("Device Name"), tr("Device Quantity"), tr("Resolution"), tr("Frame Rate(fps)"),
                      tr("Encoding"), tr("Recommended Bitrate(kbps)")},
                  {1, 3, 5});
    qint64 channels = 0;
    // The bitrates are all formatted first so that decimalsAligned sees the whole column.
    // bitrates.at(i) then belongs to groups.at(i).
    QStringList bitrates;
    for (const engine::PlanGroup& g : groups)
        bitrates << FigureText::quantity(g.bitrateKbps);
    bitrates = decimalsAligned(bitrates);
    for (int i = 0; i < groups.size(); ++i) {
        const engine::PlanGroup& g = groups.at(i);
        // Summed in a qint64 for the Total row.
        channels += g.count;
        devices += row(t6,
                       {Report::groupName(plan, i), FigureText::figure(g.count), g.resolution, g.frameRate,
                        g.encoding, bitrates.at(i)},
                       {1, 3, 5});
    }
    // The Total row is escaped first and then made bold. Only column 1 holds a figure, so only it
    // is right-aligned.
    devices += markupRow(t6, bold(escaped({tr("Total"), FigureText::figure(double(channels)), QString(), QString(),
                                           QString(), QString()})),
                         {1});
    sections << devices + close;

    // Built from the calculator inputs and the time figures, with no per-group rows.
    sections << captionTable(t6, tr("Space Given"))
            + header(t5, {tr("Disk Space"), tr("Recording Time/day"), tr("Recording Time By Day"),
                          tr("Recording Time By Week"), tr("Recording Time By Month")})
            + row(t5, {CalculatorText::diskSpace(in), QString::number(in.timeHoursPerDay, 10) + tr("h"),
                       time.byDay, time.byWeek, time.byMonth})
            + close;

    sections << captionTable(t4, tr("Time Given"))
            + header(t3, {tr("Recording Time"), tr("Recording Time/day"), tr("Required Disk Space")})
            + row(t5, {CalculatorText::archivePeriod(in.archivePeriods, in.archiveUnit),
                       QString::number(in.archiveHoursPerDay, 10) + tr("h"),
                       CalculatorText::requiredDisk(figures.disk).text})
            + close;

    // The device total here comes from figures.totals, not from the count summed over the groups
    // above.
    sections << captionTable(t4, tr("Bandwidth"))
            + header(t3, {tr("Total device number"), tr("Total Band Width")})
            + row(t5, {QString::number(figures.totals.channelCount), bandwidth.value + QLatin1Char(' ') + bandwidth.unit})
            + close;

    // Groups recording their own way: how each records and what it stores,
    // with the calculator's hours and period where a group follows them.
    bool ownSettings = false;
    // One group with non-default recording settings is enough to show the table for every group.
    for (const engine::PlanGroup& g : groups)
        ownSettings = ownSettings || !g.recording.isDefault();
    if (ownSettings) {
        QString recording = captionTable(t6, tr("Recording"))
            + header(t5, {tr("Device Name"), tr("Recording Mode"), tr("Hours per Day"), tr("Retention"),
                          tr("Sub-stream (kbps)"), tr("Storage per Day (GB)"), tr("Required Storage (GB)")},
                          {4, 5, 6});
        double perDay = 0.0;
        double required = 0.0;
        // Bounded by both lists, so a shorter figures.groups never gets read past its end.
        for (int i = 0; i < groups.size() && i < figures.groups.size(); ++i) {
            const engine::PlanGroup& g = groups.at(i);
            const engine::GroupStorage& storage = figures.groups.at(i);
            perDay += storage.gbPerDay;
            required += storage.requiredGB;
            // A group with no sub-stream shows a dash instead of 0.
            recording += row(t6, {Report::groupName(plan, i), RecordingText::mode(g.recording),
                                  RecordingText::hours(storage.hoursPerDay), RecordingText::days(storage.retentionDays),
                                  g.recording.substreamKbps > 0 ? FigureText::figure(g.recording.substreamKbps)
                                                                : QStringLiteral("\u2013"),
                                  FigureText::figure(storage.gbPerDay, 1), FigureText::figure(storage.requiredGB, 1)},
                              {4, 5, 6});
        }
        // The totals fill only the per-day and required columns, so only those two are
        // right-aligned.
        recording += markupRow(t6, bold(escaped({tr("Total"), QString(), QString(), QString(), QString(),
                                                 FigureText::figure(perDay, 1), FigureText::figure(required, 1)})),
                               {5, 6});
        sections << recording + close;
    }

    if (plan.storage.configured) {
        const engine::StorageSystem& system = plan.storage;
        const engine::StorageSystemFigures& f = figures.storage;
        const engine::RecorderPlacement& placement = figures.recorders;
        // A catalogue model brings its own bays and bandwidth; the user's
        // typed ones do not apply then.
        const bool fromModel = system.recorderChoice != engine::RecorderChoice::Custom && placement.bays > 0;
        // The units stand in the captions, the cells hold the figures.
        QStringList inputs{tr("Disk Size (TB)"), tr("Disk Bays"), tr("RAID"), tr("Hot Spares"),
                           tr("Recorder Bandwidth (Mbps)")};
        // values stays index for index with inputs, and every prepend or append below changes both
        // lists together.
        QStringList values{FigureText::figure(system.diskTB, 2, true),
                           FigureText::figure(fromModel ? placement.bays : system.bays),
                           // Kept on one line in the narrow column.
                           FigureText::raid(system.raid).replace(QLatin1Char(' '), QChar(0x00A0)),
                           FigureText::figure(system.hotSpares),
                           FigureText::figure(fromModel ? placement.incomingMbps : system.recorderMbps, 1, true)};
        // Any non-custom choice puts the model column first, before the figures.
        if (system.recorderChoice != engine::RecorderChoice::Custom) {
            inputs.prepend(tr("Recorder Model"));
            QString model = placement.model.isEmpty() ? system.recorderModel : placement.model;
            // For an automatic choice, the model the catalogue picked is shown, or just
            // "Automatic" when it picked none.
            if (system.recorderChoice == engine::RecorderChoice::Automatic)
                model = placement.catalogue.model.isEmpty() ? tr("Automatic")
                                                            : tr("%1 (automatic)").arg(placement.catalogue.model);
            values.prepend(model);
        }
        // The reserve column appears only when a reserve is set.
        if (system.reservePercent > 0) {
            inputs << tr("Reserve (%)");
            values << FigureText::figure(system.reservePercent, 1, true);
        }
        // All but the model and the RAID level are figures.
        auto figureColumns = [&inputs](int count) {
            QVector<int> right;
            for (int c = 0; c < count; ++c) {
                if (c >= inputs.size()
                    || (inputs.at(c) != tr("Recorder Model") && inputs.at(c) != tr("RAID")))
                    right << c;
            }
            return right;
        };
        QString storage = captionTable(t6, tr("Storage System"));
        // Valid figures add five result columns. Otherwise one Problem column is added, and since
        // figureColumns gets only the input count, the problem text reads from the left.
        if (f.valid) {
            storage += header(t5, inputs + QStringList{tr("Data Disks per Recorder"), tr("Usable per Recorder (TB / TiB)"),
                                                       tr("Required Capacity (TB)"), tr("Recorders", "storage tables"),
                                                       tr("Disks", "storage tables")},
                              figureColumns(inputs.size() + 5))
                + row(t6, values + QStringList{FigureText::figure(f.dataDisksPerRecorder),
                                               FigureText::figure(f.usableTBPerRecorder, 2, true) + QStringLiteral("\u00a0/\u00a0")
                                                   + FigureText::figure(f.usableTiBPerRecorder, 2, true),
                                               FigureText::figure(figures.requiredTB, 2, true),
                                               FigureText::figure(f.recorders), FigureText::figure(f.disks)},
                      figureColumns(inputs.size() + 5));
        } else {
            storage += header(t5, inputs + QStringList{tr("Problem")}, figureColumns(inputs.size()))
                + row(t6, values + QStringList{f.problem}, figureColumns(inputs.size()));
        }
        sections << storage + close;

        // Which recorder takes which groups, each against its limits.
        if (f.valid && !placement.recorders.isEmpty()) {
            // Columns 0, 2, 3, 4 and 5 hold numbers and used/limit pairs, so they line up on the
            // right. Groups and Problems read from the left.
            QString recorders = captionTable(t6, tr("Recorders", "recorder table caption"))
                + header(t5, {tr("Recorder"), tr("Model"), tr("Channels"), tr("Incoming (Mbps)"), tr("Storage (TB)"),
                              tr("Disks", "storage tables"), tr("Groups"), tr("Problems")},
                         {0, 2, 3, 4, 5});
            // Each row shows used against limit, for example "12/16" channels.
            for (const engine::RecorderFigures& r : placement.recorders) {
                QStringList groupsHeld;
                for (const engine::RecorderShare& share : r.groups)
                    groupsHeld << tr("%1: %2 ch").arg(Report::groupName(plan, share.group))
                                      .arg(share.channels);
                QStringList problems;
                for (const engine::RecorderProblem problem : r.problems)
                    problems << engine::recorderProblemText(problem, r);
                recorders += row(
                    t6, {QString::number(r.number),
                         r.model == QLatin1String("custom") ? tr("Custom") : r.model,
                         r.channelLimit > 0 ? FigureText::figure(r.channels) + QLatin1Char('/')
                                 + FigureText::figure(r.channelLimit)
                                            : FigureText::figure(r.channels),
                         FigureText::figure(r.incomingMbps, 2) + QLatin1Char('/')
                             + FigureText::figure(r.incomingLimitMbps, 2),
                         FigureText::figure(r.requiredTB, 2) + QLatin1Char('/') + FigureText::figure(r.usableTB, 2),
                         FigureText::figure(r.disks), groupsHeld.join(QStringLiteral(", ")),
                         problems.isEmpty() ? QStringLiteral("\u2013") : problems.join(QStringLiteral("; "))},
                    {0, 2, 3, 4, 5});
            }
            // Without switches the recorders' own PoE ports power their
            // cameras; what they cannot power is named under them.
            if (!figures.power.planned) {
                // Each power problem takes a full-width row: colspan 8 matches the eight header
                // columns.
                for (const engine::PowerProblem& problem : figures.power.problems)
                    recorders += QStringLiteral("<tr>") + t6
                        + QStringLiteral("<td colspan=\"8\" align=\"left\"><label>")
                        + tr("Problem: %1").arg(problem.text).toHtmlEscaped() + QStringLiteral("</label></td>") + t6
                        + QStringLiteral("</tr>");
            }
            sections << recorders + close;
        }
    }

    // The network table is built only when the plan configures a network.
    if (plan.network.configured) {
        const engine::NetworkFigures& f = figures.network;
        // Beyond 10 Gbps there is no link to measure against, so the utilisation shows a dash.
        const bool beyond = f.link == engine::LinkClass::Beyond10Gbps;
        sections << captionTable(t6, tr("Network"))
                + header(t5, {tr("Live-view Clients"), tr("Headroom (%)"), tr("Uplink (Mbps)"), tr("Link"),
                              tr("Utilisation (%)")},
                         {0, 1, 2, 4})
                + row(t6, {FigureText::figure(plan.network.clients),
                           FigureText::figure(plan.network.headroomPercent, 1, true),
                           FigureText::figure(f.uplinkMbps, 1, true), FigureText::link(f.link),
                           beyond ? QStringLiteral("\u2013") : FigureText::figure(f.utilisationPercent, 1, true)},
                      {0, 1, 2, 4})
                + close;
    }

    // The PoE ports that power the cameras, once the plan places switches.
    if (figures.power.planned) {
        const engine::PowerPlacement& power = figures.power;
        // The placement's model wins over the one typed into the plan, and for an automatic choice
        // the catalogue's pick is named as in the storage table.
        QString model = power.model.isEmpty() ? plan.power.switchModel : power.model;
        if (power.choice == engine::SwitchChoice::Automatic)
            model = power.catalogue.model.isEmpty() ? tr("Automatic") : tr("%1 (automatic)").arg(power.catalogue.model);
        QStringList captions{tr("Switch Model"), tr("PoE Budget"), tr("Headroom (%)"), tr("Cameras"), tr("Switches"),
                             tr("PoE Total (W)")};
        QStringList values{model,
                           power.mode == engine::PoeBudgetMode::Measured ? tr("By measured draw")
                                                                          : tr("By PoE class reservation"),
                           FigureText::figure(power.headroomPercent, 1, true), FigureText::figure(power.cameras),
                           FigureText::figure(double(power.switches.size())), FigureText::figure(power.totalW, 1)};
        if (power.unplaced > 0) {
            captions << tr("Cameras without a Port");
            values << FigureText::figure(power.unplaced);
        }
        // The model and budget mode read from the left. An unplaced-cameras column, when added, is
        // a figure too.
        QVector<int> figureColumns{2, 3, 4, 5};
        if (power.unplaced > 0)
            figureColumns << 6;
        QString summary = captionTable(t6, tr("Network and Power")) + header(t5, captions, figureColumns)
            + row(t6, values, figureColumns);
        // Each problem on a line of its own, under the figures.
        for (const engine::PowerProblem& problem : power.problems)
            summary += QStringLiteral("<tr>") + t6 + QStringLiteral("<td colspan=\"%1\" align=\"left\"><label>")
                           .arg(captions.size())
                + tr("Problem: %1").arg(problem.text).toHtmlEscaped() + QStringLiteral("</label></td>") + t6
                + QStringLiteral("</tr>");
        sections << summary + close;

        // Shown when there is anything to list: recorder ports, switches, or both.
        if (!power.recorderPorts.isEmpty() || !power.switches.isEmpty()) {
            QString ports = captionTable(t6, tr("PoE Ports"))
                + header(t5, {tr("Switch"), tr("Model"), tr("Ports Used"), tr("PoE (W)"), tr("Uplink (Mbps)"),
                              tr("Groups: Cameras"), tr("Problems")},
                         {2, 3, 4});
            // A row with recorder > 0 stands for a recorder's own PoE ports and is named after it
            // rather than by switch number.
            auto portsRow = [&](const engine::SwitchFigures& s) {
                QStringList groupsHeld;
                for (const engine::SwitchShare& share : s.groups)
                    groupsHeld << tr("%1: %2").arg(Report::groupName(plan, share.group))
                                      .arg(share.cameras);
                // A recorder's own ports have no uplink of their own.
                const QString uplink = s.recorder > 0 ? QStringLiteral("\u2013")
                                                      : FigureText::figure(s.uplinkMbps, 2) + QLatin1Char('/')
                                                            + FigureText::figure(s.uplinkLimitMbps, 2);
                // The cells are escaped before the bold tags go in, and the row is then given to
                // markupRow, not row, so the tags are not escaped a second time.
                QStringList cells = escaped(
                    {s.recorder > 0 ? tr("Recorder %1").arg(s.recorder) : QString::number(s.number), s.model,
                     FigureText::figure(s.portsUsed) + QLatin1Char('/') + FigureText::figure(s.ports),
                     FigureText::figure(s.poeW, 1) + QLatin1Char('/') + FigureText::figure(s.poeBudgetW, 1),
                     uplink, groupsHeld.join(QStringLiteral(", ")),
                     s.uplinkOver() ? tr("Uplink exceeded") : QStringLiteral("\u2013")});
                // The traffic and the mark in bold, so the row stands out.
                if (s.uplinkOver()) {
                    // Columns 4 and 6 are the uplink and the problem mark.
                    for (const int c : {4, 6})
                        cells[c] = QStringLiteral("<b>") + cells.at(c) + QStringLiteral("</b>");
                }
                return markupRow(t6, cells, {2, 3, 4});
            };
            // Recorder ports come first, then the switches.
            for (const engine::SwitchFigures& s : power.recorderPorts)
                ports += portsRow(s);
            for (const engine::SwitchFigures& s : power.switches)
                ports += portsRow(s);
            sections << ports + close;
        }
    }

    // What the plan takes and costs; amounts in the report's locale.
    const engine::BillOfMaterials& bom = figures.bom;
    if (!bom.lines.isEmpty()) {
        // Unit-price and total columns are shown only when some line is priced: 2 columns or 4.
        const bool priced = bom.anyPriced();
        QStringList captions{tr("Item"), tr("Quantity")};
        if (priced)
            captions << tr("Unit Price (%1)").arg(bom.currency) << tr("Total (%1)").arg(bom.currency);
        // Descriptions read from the left, quantities and amounts line up on
        // the right, a space off the border.
        auto bomRow = [&](const QStringList& cells, bool bold, const QString& style) {
            const QString indent = t6 + QStringLiteral("   ");
            QString html = QStringLiteral("<tr") + style + QLatin1Char('>');
            for (int c = 0; c < cells.size(); ++c) {
                QString text = cells.at(c).toHtmlEscaped();
                if (bold && !text.isEmpty())
                    text = QStringLiteral("<b>") + text + QStringLiteral("</b>");
                html += indent
                    + (c == 0 ? QStringLiteral("<td align=\"left\"><label>") + text
                              : QStringLiteral("<td align=\"right\"><label>") + text + QStringLiteral("&nbsp;"))
                    + QStringLiteral("</label></td>");
            }
            return html + indent + QStringLiteral("</tr>");
        };
        // The caption row goes through bomRow with the grey background, so the captions line up
        // like the amounts beneath them.
        QString table = captionTable(t6, tr("Bill of Materials")) + dataTable(t5)
            + bomRow(captions, false, QStringLiteral(" style=\"background:#D9D9D9\""));
        QStringList quantities;
        for (const engine::BomLine& line : bom.lines)
            quantities << FigureText::quantity(line.quantity);
        // The quantities are aligned as one column, as with the bitrates.
        quantities = decimalsAligned(quantities);
        for (int i = 0; i < bom.lines.size(); ++i) {
            const engine::BomLine& line = bom.lines.at(i);
            QStringList cells{engine::bomLineDescription(line), quantities.at(i)};
            if (priced) {
                // In a priced bill, an unpriced line shows dashes in both amount columns.
                if (line.priced)
                    cells << FigureText::money(line.unitPrice) << FigureText::money(line.total);
                else
                    cells << QStringLiteral("\u2013") << QStringLiteral("\u2013");
            }
            table += bomRow(cells, false, QString());
        }
        QString note;
        if (!priced) {
            //~ kind help
            note = tr("Prices are not set: the bill shows quantities only.");
        } else {
            // The currency named beside the word, so the amount lines up.
            table += bomRow({tr("Grand Total (%1)").arg(bom.currency), QString(), QString(),
                             FigureText::money(bom.total)},
                            true, QString());
            // The note counts the lines the total leaves out, for example "3 of 12".
            if (bom.unpriced > 0)
                //~ kind help
                note = tr("Lines without a price: %1 of %2; the total leaves them out.")
                           .arg(bom.unpriced)
                           .arg(bom.lines.size());
        }
        // The note spans every column and is escaped like the other text.
        if (!note.isEmpty())
            table += QStringLiteral("<tr>") + t6 + QStringLiteral("<td colspan=\"%1\" align=\"left\"><label>")
                         .arg(captions.size())
                + note.toHtmlEscaped() + QStringLiteral("</label></td>") + t6 + QStringLiteral("</tr>");
        sections << table + close;
    }

    return sections;
}

QString Report::reportSectionGap()
{
    // Two empty lines that the caller places between sections.
    return QStringLiteral("<div><br/></div><div><br/></div>");
}

