// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Output.h"
#include "cli/OutputShared.h"

#include "engine/Comparison.h"
#include "engine/Power.h"
#include "engine/Quote.h"

#include <QLocale>
#include <QVector>

#include <cmath>

namespace cli {

using namespace detail;

namespace {

// The widest a text column of the tables grows: a longer text is cut to
// it, ending in "…", so that a hostile name cannot make every row of the
// table as wide as itself.
constexpr int kNameColumnWidth = 40;
// The default limit of cell(), used for short text columns such as type, encoding, resolution and
// the comparison's headings.
constexpr int kTextColumnWidth = 24;

// A cell of the table, at most `width` columns wide: control characters
// would break the alignment.
QString cell(const QString& text, int width = kTextColumnWidth)
{
    // Taking at most four code units per column bounds the work on a very long name. Any text
    // longer than that is always cut with an ellipsis below. Control characters and DEL become
    // spaces. For example, 30 ASCII letters at width 24 are kept by left(), but their display
    // width of 30 exceeds 24, so they are cut.
    QString out = text.left(4 * width);
    for (QChar& c : out) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    }
    if (out.size() < text.size() || Output::displayWidth(out) > width) {
        // Whole characters only, a surrogate pair kept together.
        QString cut;
        int used = 0;
        for (qsizetype i = 0; i < out.size();) {
            const qsizetype length = out.at(i).isHighSurrogate() && i + 1 < out.size() ? 2 : 1;
            const QString character = out.mid(i, length);
            const int w = Output::displayWidth(character);
            // One column is kept back for the ellipsis. In the example above, 23 letters fit, and
            // with "…" the cell is exactly 24 columns wide.
            if (used + w > width - 1)
                break;
            cut += character;
            used += w;
            i += length;
        }
        out = cut + QChar(0x2026);
    }
    return out;
}

QString padded(const QString& text, int width, bool right)
{
    // Pads by display width, not by character count, so wide characters stay aligned. qMax leaves
    // a text wider than the column without fill.
    const QString fill(qMax(0, width - Output::displayWidth(text)), QLatin1Char(' '));
    return right ? fill + text : text + fill;
}

// Rows in aligned columns, the first row (the headings) underlined.
QString aligned(const QVector<QStringList>& rows, const QVector<bool>& right)
{
    // Column widths follow the `right` flags. A cell beyond right.size() is dropped, and a short
    // row simply ends early.
    QVector<int> widths(right.size(), 0);
    for (const QStringList& row : rows) {
        for (int c = 0; c < row.size() && c < widths.size(); ++c)
            widths[c] = qMax(widths[c], Output::displayWidth(row.at(c)));
    }
    QString out;
    for (int r = 0; r < rows.size(); ++r) {
        QString line;
        for (int c = 0; c < rows.at(r).size() && c < widths.size(); ++c) {
            if (c > 0)
                line += QLatin1String("  ");
            line += padded(rows.at(r).at(c), widths.at(c), right.at(c));
        }
        // No trailing blanks from the last column.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        out += line + QLatin1Char('\n');
        if (r == 0) {
            int total = 0;
            for (int w : widths)
                total += w;
            out += QString(total + 2 * (widths.size() - 1), QLatin1Char('-')) + QLatin1Char('\n');
        }
    }
    return out;
}

} // namespace

void Output::appendRecorderModel(QVector<QPair<QString, QString>>& rows, const engine::StorageSystem& system,
                                 const engine::RecorderPlacement& placement)
{
    // The catalogue line is added only when the choice is not Custom and a catalogue model is
    // named; %n takes its plural from the model's channel count. The reserve line is added only
    // for a positive reserve, showing the usable Mbps to two places.
    if (system.recorderChoice != engine::RecorderChoice::Custom && !placement.catalogue.model.isEmpty()) {
        const engine::RecorderModel& m = placement.catalogue;
        const QString model = tr("%1: %n channel(s), %2 Mbps, %3 bays, disks up to %4 TB", nullptr, m.channels)
                                  .arg(m.model)
                                  .arg(m.incomingMbps)
                                  .arg(m.bays)
                                  .arg(m.maxDiskTB);
        rows.append({tr("Recorder model"), system.recorderChoice == engine::RecorderChoice::Automatic
                                               ? tr("%1 (chosen automatically)").arg(model)
                                               : model});
    }
    if (system.reservePercent > 0)
        rows.append({tr("Bandwidth reserve"), tr("%1 % of a recorder's incoming bandwidth kept free, %2 Mbps usable")
                                                  .arg(system.reservePercent)
                                                  .arg(QString::number(placement.incomingLimitMbps, 'f', 2))});
}

QString Output::recordersTable(const engine::Plan& plan, const engine::RecorderPlacement& placement)
{
    // An empty string, so table() adds no heading for a plan without recorders.
    if (placement.recorders.isEmpty())
        return QString();
    QVector<QStringList> rows;
    rows.append({tr("#"), tr("Channels"), tr("Incoming Mbps"), tr("Storage TB"), tr("Disks"), tr("Groups")});
    QStringList problems;
    for (const engine::RecorderFigures& r : placement.recorders) {
        QStringList groups;
        for (const engine::RecorderShare& share : r.groups)
            groups << tr("%1 %2 (%3)").arg(share.group + 1).arg(cell(plan.groups.value(share.group).name)).arg(share.channels);
        // "used/limit", such as 12/16, when a limit is known; otherwise only the count.
        const QString channels = r.channelLimit > 0 ? QStringLiteral("%1/%2").arg(r.channels).arg(r.channelLimit)
                                                    : QString::number(r.channels);
        QString mark;
        // A "!" after the recorder number, such as "2!", points to the problem lines printed under
        // the table.
        if (!r.problems.isEmpty())
            mark = QStringLiteral("!");
        rows.append({QString::number(r.number) + mark, channels,
                     QStringLiteral("%1/%2").arg(QString::number(r.incomingMbps, 'f', 2),
                                                 QString::number(r.incomingLimitMbps, 'f', 2)),
                     QStringLiteral("%1/%2").arg(QString::number(r.requiredTB, 'f', 2), QString::number(r.usableTB, 'f', 2)),
                     QString::number(r.disks), groups.join(QLatin1String(", "))});
        // Problems are collected and printed after the aligned rows, so long texts do not widen
        // the columns.
        for (engine::RecorderProblem problem : r.problems)
            problems << tr("! recorder %1: %2").arg(r.number).arg(engine::recorderProblemText(problem, r));
    }
    QString out = QLatin1Char('\n') + tr("Recorders (%1)").arg(placement.model) + QLatin1Char('\n');
    out += aligned(rows, {true, true, true, true, true, false});
    for (const QString& problem : std::as_const(problems))
        out += problem + QLatin1Char('\n');
    return out;
}

void Output::appendPower(QVector<QPair<QString, QString>>& rows, const engine::PowerPlacement& power)
{
    // The switches text has three cases: no model (none needed), a model with nothing placed, or
    // "N × model", with "chosen automatically" added when the choice was automatic.
    const QString mode = power.mode == engine::PoeBudgetMode::Measured ? tr("by measured draw") : tr("by class");
    const int count = int(power.switches.size());
    QString switches;
    if (power.model.isEmpty()) {
        switches = tr("none needed");
    } else if (count == 0) {
        switches = tr("%1, none placed").arg(power.model);
    } else {
        switches = tr("%n × %1", nullptr, count).arg(power.model);
        if (power.choice == engine::SwitchChoice::Automatic)
            switches = tr("%1 (chosen automatically)").arg(switches);
    }
    rows.append({tr("PoE switches"), switches});
    rows.append({tr("PoE budgets"), tr("counted %1, %2 % of each kept free").arg(mode).arg(power.headroomPercent)});
    // Counts only cameras that got a port. For example, 20 cameras with 2 unplaced give "... W for
    // 18 cameras; 2 cameras without a port".
    QString draw = tr("%1 W for %n camera(s)", nullptr, power.cameras - power.unplaced)
                       .arg(QString::number(power.totalW, 'f', 1));
    if (power.unplaced > 0)
        draw = tr("%1; %n camera(s) without a port", nullptr, power.unplaced).arg(draw);
    rows.append({tr("PoE power"), draw});
}

QString Output::switchesTable(const engine::Plan& plan, const engine::PowerPlacement& power)
{
    // Returns empty only when there are neither ports nor power problems. Power problems alone
    // still produce the heading and their lines.
    const QVector<engine::SwitchFigures> ports = allPorts(power);
    if (ports.isEmpty() && power.problems.isEmpty())
        return QString();
    QString out = QLatin1Char('\n')
        + (power.model.isEmpty() ? tr("PoE ports") : tr("PoE ports (%1)").arg(power.model)) + QLatin1Char('\n');
    QStringList problems;
    if (!ports.isEmpty()) {
        QVector<QStringList> rows;
        rows.append({tr("Switch"), tr("Ports"), tr("PoE W"), tr("Uplink Mbps"), tr("Groups")});
        for (const engine::SwitchFigures& s : ports) {
            QStringList groups;
            for (const engine::SwitchShare& share : s.groups)
                groups << tr("%1 %2 (%3)").arg(share.group + 1).arg(cell(plan.groups.value(share.group).name)).arg(share.cameras);
            const QStringList over = switchProblems(s, true);
            // A recorder's own ports are labelled by the recorder's number, a switch by its own
            // number.
            QString name = s.recorder > 0 ? tr("recorder %1").arg(s.recorder) : QString::number(s.number);
            if (!over.isEmpty())
                name += QStringLiteral("!");
            // The limit is printed only when positive. The used figure has two fixed places, while
            // the limit uses number().
            const QString uplink = s.uplinkLimitMbps > 0
                ? QStringLiteral("%1/%2").arg(QString::number(s.uplinkMbps, 'f', 2), number(s.uplinkLimitMbps))
                : QString::number(s.uplinkMbps, 'f', 2);
            rows.append({name, QStringLiteral("%1/%2").arg(s.portsUsed).arg(s.ports),
                         QStringLiteral("%1/%2").arg(QString::number(s.poeW, 'f', 1), QString::number(s.poeBudgetW, 'f', 1)),
                         uplink, groups.join(QLatin1String(", "))});
            for (const QString& problem : over)
                problems << tr("! switch %1: %2").arg(s.number).arg(problem);
        }
        out += aligned(rows, {true, true, true, true, false});
    }
    for (const QString& problem : std::as_const(problems))
        out += problem + QLatin1Char('\n');
    // After the per-port problems come the placement-wide ones, in the translated text (the JSON
    // uses the English one).
    for (const engine::PowerProblem& problem : power.problems)
        out += QStringLiteral("! ") + problem.text + QLatin1Char('\n');
    return out;
}

QString Output::bomTable(const engine::BillOfMaterials& bom)
{
    if (bom.lines.isEmpty())
        return QString();
    // Amounts always show two places. Quantities drop ".00", so 3.00 prints as "3" while 2.50
    // stays "2.50".
    auto amount = [](double value) { return QString::number(value, 'f', 2); };
    auto quantity = [](double value) {
        QString q = QString::number(value, 'f', 2);
        if (q.endsWith(QLatin1String(".00")))
            q.chop(3);
        return q;
    };
    // Without any price the quantities alone, as the window shows them.
    const bool priced = bom.anyPriced();
    QVector<QStringList> rows;
    if (priced)
        rows.append({tr("Item"), tr("Quantity"), tr("Unit price"), tr("Total")});
    else
        rows.append({tr("Item"), tr("Quantity")});
    for (const engine::BomLine& line : bom.lines) {
        QStringList row = {cell(engine::bomLineDescription(line), kNameColumnWidth), quantity(line.quantity)};
        if (priced) {
            // In a priced table, a line without a price shows "-" for both money cells.
            row << (line.priced ? amount(line.unitPrice) : QStringLiteral("-"))
                << (line.priced ? amount(line.total) : QStringLiteral("-"));
        }
        rows.append(row);
    }
    QString out = QLatin1Char('\n') + tr("Bill of materials") + QLatin1Char('\n');
    out += aligned(rows, {false, true, true, true});
    if (priced) {
        // The total covers priced lines only. When the bill is not complete, a line counts those
        // left out, such as "2 lines without a price, not in the total".
        out += tr("Total: %1 %2").arg(amount(bom.total), bom.currency) + QLatin1Char('\n');
        if (!bom.complete())
            out += tr("%n line(s) without a price, not in the total", nullptr, bom.unpriced) + QLatin1Char('\n');
    } else {
        out += tr("Quantities only: no price is known for any of these items.") + QLatin1Char('\n');
    }
    return out;
}

QString Output::table(const engine::Plan& plan, const engine::PlanFigures& figures,
                      const QVector<engine::ComparisonColumn>& comparison)
{
    // Medium breaks out of the switch to the final return, which also covers any value no case
    // names; the same pattern is used in usageText.
    auto complexityText = [](engine::Complexity c) {
        switch (c) {
        case engine::Complexity::Low:
            return tr("low");
        case engine::Complexity::High:
            return tr("high");
        case engine::Complexity::Medium:
            break;
        }
        return tr("medium");
    };
    auto usageText = [](engine::Usage u) {
        switch (u) {
        case engine::Usage::LiveView:
            return tr("live view");
        case engine::Usage::Recording:
            return tr("recording");
        case engine::Usage::Both:
            break;
        }
        return tr("both");
    };

    // The groups, one row each; numbers right-aligned.
    const QStringList headings = {tr("#"),          tr("Name"),       tr("Type"),    tr("Count"),
                                  tr("Encoding"),   tr("Resolution"), tr("FPS / scene"), tr("Complexity"),
                                  tr("kbps each"),  tr("Usage"),      tr("Total kbps")};
    // One flag per heading, 11 in all; aligned() drops any column beyond this count.
    const QVector<bool> right = {true, false, false, true, false, false, false, false, true, false, true};
    QVector<QStringList> rows;
    rows.append(headings);
    for (int i = 0; i < plan.groups.size(); ++i) {
        const engine::PlanGroup& g = plan.groups.at(i);
        // A star marks a typed bitrate; the footnote is added once if any group has one.
        QString bitrate = number(g.bitrateKbps);
        if (g.bitrateTyped)
            bitrate += QLatin1Char('*');
        // The FPS / scene column shows the scene when one is set, else the frame rate.
        rows.append({QString::number(i + 1), cell(g.name, kNameColumnWidth), cell(g.type), QString::number(g.count), cell(g.encoding),
                     cell(g.resolution), cell(g.scene.isEmpty() ? g.frameRate : g.scene),
                     complexityText(g.complexity), bitrate, usageText(g.usage), number(g.count * g.bitrateKbps)});
    }
    QString out;
    out += (plan.standard == engine::FrameStandard::Ntsc ? tr("Channel groups (NTSC)") : tr("Channel groups (PAL)"))
         + QLatin1Char('\n');
    out += aligned(rows, right);
    bool anyTyped = false;
    for (const engine::PlanGroup& g : plan.groups)
        anyTyped = anyTyped || g.bitrateTyped;
    if (anyTyped)
        out += tr("* typed rather than recommended") + QLatin1Char('\n');

    // The figures as label and value.
    const engine::Totals& t = figures.totals;
    const engine::CalculatorInputs& in = plan.calculator;
    QString period;
    // The archive period as text, pluralised by the period count. If the unit matches no case, the
    // text stays empty.
    switch (in.archiveUnit) {
    case engine::Period::Day:
        period = tr("%n day(s)", nullptr, in.archivePeriods);
        break;
    case engine::Period::Week:
        period = tr("%n week(s)", nullptr, in.archivePeriods);
        break;
    case engine::Period::Month:
        period = tr("%n month(s)", nullptr, in.archivePeriods);
        break;
    }
    // What each group stores, with the disk-space figure's hours and period.
    QVector<QStringList> storageRows;
    storageRows.append({tr("#"), tr("Name"), tr("Recording"), tr("Hours a day"), tr("Days kept"),
                        tr("Sub-stream kbps"), tr("GB a day"), tr("Required GB")});
    bool anyOwn = false;
    for (int i = 0; i < plan.groups.size(); ++i) {
        const engine::PlanGroup& g = plan.groups.at(i);
        const engine::GroupRecording& r = g.recording;
        const engine::GroupStorage storage = figures.groups.value(i);
        // A non-positive substream shows as "-".
        const QString substream = r.substreamKbps > 0 ? QString::number(r.substreamKbps) : QStringLiteral("-");
        // A live-view-only group has no storage figures, so every storage cell except the
        // substream is "-".
        if (g.usage == engine::Usage::LiveView) {
            storageRows.append({QString::number(i + 1), cell(g.name, kNameColumnWidth), tr("live view only"), QStringLiteral("-"),
                                QStringLiteral("-"), substream, QStringLiteral("-"), QStringLiteral("-")});
            continue;
        }
        // The effective figures from the calculation. A star marks a group's own setting, using
        // the same thresholds (hours ≥ 0, retention ≥ 1) that decide null in the JSON.
        QString hours = QString::number(storage.hoursPerDay);
        QString days = QString::number(storage.retentionDays);
        if (r.hoursPerDay >= 0) {
            hours += QLatin1Char('*');
            anyOwn = true;
        }
        if (r.retentionDays >= 1) {
            days += QLatin1Char('*');
            anyOwn = true;
        }
        storageRows.append({QString::number(i + 1), cell(g.name, kNameColumnWidth),
                            r.mode == engine::RecordingMode::Event ? tr("event, %1 %").arg(r.eventSharePercent)
                                                                   : tr("continuous"),
                            hours, days, substream, QString::number(storage.gbPerDay, 'f', 2),
                            QString::number(wholeGigabytes(storage.requiredGB))});
    }
    out += QLatin1Char('\n') + tr("Storage per group for %1 at %2 h a day").arg(period).arg(in.archiveHoursPerDay)
         + QLatin1Char('\n');
    out += aligned(storageRows, {true, false, false, true, true, true, true, true});
    if (anyOwn)
        out += tr("* the group's own setting; the others follow the calculator") + QLatin1Char('\n');

    // Whole weeks and months are counted down: a disk that holds a few days
    // is "less than a week", not "0 weeks", as in the report. The JSON
    // keeps the bare counts.
    auto shortPeriod = [&figures](int whole, const QString& counted, const QString& less) {
        // When the disk holds at least a day but fewer than a whole week or month, the text
        // switches to "less than...". For example, 4 days with 0 weeks gives "less than a week"; 0
        // days still gives "0 weeks".
        return figures.time.days > 0 && whole == 0 ? less : counted;
    };
    QVector<QPair<QString, QString>> figuresRows = {
        {tr("Channels (live view)"), tr("%1 (IPC %2, DVR %3)").arg(t.channelCount).arg(t.ipcCount).arg(t.dvrCount)},
        {tr("Recording bandwidth"), number(t.recordingKbps) + QStringLiteral(" kbps")},
        {tr("Live-view bandwidth"), liveViewText(figures.liveView)},
        {tr("Recording time on %1 at %2 h a day").arg(diskText(in)).arg(in.timeHoursPerDay),
         tr("%1, %2, %3")
             .arg(tr("%n day(s)", nullptr, int(qMin<qint64>(figures.time.days, 1 << 30))),
                  shortPeriod(figures.time.weeks, tr("%n week(s)", nullptr, figures.time.weeks),
                              tr("less than a week")),
                  shortPeriod(figures.time.months, tr("%n month(s)", nullptr, figures.time.months),
                              tr("less than a month")))},
        {tr("Disk for %1 at %2 h a day").arg(period).arg(in.archiveHoursPerDay), requiredText(figures.disk)},
    };
    // The storage system and the network only once they were set, as on the
    // report.
    const engine::StorageSystem& system = plan.storage;
    if (system.configured) {
        const engine::StorageSystemFigures& sf = figures.storage;
        const QString raid = system.raid == engine::RaidLevel::None ? tr("no RAID")
                                                                    : tr("RAID %1").arg(engine::raidName(system.raid));
        figuresRows.append({tr("Storage system"),
                            tr("%1 TB disks, %2 bays, %3, %n hot spare(s), %4 Mbps a recorder", nullptr,
                               system.hotSpares)
                                .arg(system.diskTB)
                                .arg(figures.recorders.bays > 0 ? figures.recorders.bays : system.bays)
                                .arg(raid)
                                .arg(figures.recorders.incomingMbps > 0 ? int(figures.recorders.incomingMbps)
                                                                        : system.recorderMbps)});
        appendRecorderModel(figuresRows, system, figures.recorders);
        // Valid figures give the per-recorder and total rows. Otherwise the Recorders row carries
        // the translated problem, where the JSON uses the English text.
        if (sf.valid) {
            figuresRows.append({tr("Each recorder"),
                                tr("%n data disk(s), %1 TB (%2 TiB) usable", nullptr, sf.dataDisksPerRecorder)
                                    .arg(number(sf.usableTBPerRecorder))
                                    .arg(QString::number(sf.usableTiBPerRecorder, 'f', 2))});
            figuresRows.append(
                {tr("Recorders"), tr("%1, with %n disk(s) in all", nullptr, sf.disks).arg(sf.recorders)});
        } else {
            figuresRows.append({tr("Recorders"), sf.problem});
        }
    }
    if (plan.network.configured) {
        const engine::NetworkFigures& nf = figures.network;
        figuresRows.append({tr("Network uplink"),
                            tr("%1 Mbps for %n live-view client(s) with %2 % headroom", nullptr, plan.network.clients)
                                .arg(QString::number(nf.uplinkMbps, 'f', 2))
                                .arg(plan.network.headroomPercent)});
        QString link;
        switch (nf.link) {
        case engine::LinkClass::Mbps100:
            link = tr("100 Mbit/s");
            break;
        case engine::LinkClass::Gbps1:
            link = tr("1 Gbit/s");
            break;
        case engine::LinkClass::Gbps10:
            link = tr("10 Gbit/s");
            break;
        case engine::LinkClass::Beyond10Gbps:
            link = tr("more than 10 Gbit/s");
            break;
        }
        // Utilisation is added for every link class but the last, which shows without a
        // percentage.
        if (nf.link != engine::LinkClass::Beyond10Gbps)
            link = tr("%1, %2 % used").arg(link, QString::number(nf.utilisationPercent, 'f', 1));
        figuresRows.append({tr("Network link"), link});
    }
    if (figures.power.planned)
        appendPower(figuresRows, figures.power);
    // Labels are padded to the widest display width plus one for the colon, then two spaces. With
    // labels 8 and 20 wide, every label and its colon take 21 columns.
    int labelWidth = 0;
    for (const auto& row : figuresRows)
        labelWidth = qMax(labelWidth, displayWidth(row.first));
    out += QLatin1Char('\n');
    for (const auto& row : figuresRows)
        out += padded(row.first + QLatin1Char(':'), labelWidth + 1, false) + QLatin1String("  ") + row.second
             + QLatin1Char('\n');
    // The recorders table only for a configured storage system. The switches table also appears
    // when power was not planned but problems exist.
    if (system.configured)
        out += recordersTable(plan, figures.recorders);
    // Without switches, a recorder's own PoE ports may still fall short.
    if (figures.power.planned || !figures.power.problems.isEmpty())
        out += switchesTable(plan, figures.power);
    out += bomTable(figures.bom);
    out += comparisonTable(comparison, figures.bom.currency);
    return out;
}

QString Output::comparisonTable(const QVector<engine::ComparisonColumn>& comparison, const QString& currency)
{
    // A comparison table needs the plan and at least one variant. The JSON writes its comparison
    // for any non-empty list.
    if (comparison.size() < 2)
        return QString();
    const engine::ComparisonTable table = engine::comparisonTable(comparison);
    QVector<ComparisonValues> values;
    for (int c = 0; c < comparison.size(); ++c)
        values.append(comparisonValues(comparison, table, c));
    const ComparisonValues& plan = values.constFirst();
    auto shown = [&table](engine::CompareRow row) { return table.row(row).shown; };
    // The best of a row carries a star, explained under the table.
    auto starred = [&table](engine::CompareRow row, QStringList cells) {
        for (int c = 0; c < cells.size(); ++c) {
            if (table.row(row).cells.at(c).best)
                cells[c] += QLatin1Char('*');
        }
        return cells;
    };

    // A value, then for a variant its difference to the plan: with the
    // percent where the plan's value is a measure, not a count.
    auto signedText = [](double d, const QString& text) { return d > 0 ? QLatin1Char('+') + text : text; };
    // Column 0 and equal values show the value alone. For example, a plan at 4000 kbps and a
    // variant at 5000 give "5000 (+1000, +25.0 %)". The percent is skipped when the base is 0,
    // which avoids a division by zero.
    auto withDelta = [&](int c, double value, double base, const QString& text, const QString& deltaText,
                         bool percent) {
        const double d = value - base;
        if (c == 0 || d == 0)
            return text;
        QString difference = signedText(d, deltaText);
        if (percent && base != 0) {
            difference = tr("%1, %2 %").arg(difference,
                                            signedText(d, QString::number(100.0 * d / base, 'f', 1)));
        }
        return tr("%1 (%2)").arg(text, difference);
    };
    auto measure = [&](double (*get)(const ComparisonValues&), int decimals) {
        QStringList row;
        for (int c = 0; c < values.size(); ++c) {
            const double v = get(values.at(c));
            const double b = get(plan);
            row << withDelta(c, v, b, QString::number(v, 'f', decimals), QString::number(v - b, 'f', decimals), true);
        }
        return row;
    };
    // An unknown value shows "-". A known value against an unknown plan shows without a
    // difference. Counts never get a percent.
    auto count = [&](std::optional<int> (*get)(const ComparisonValues&)) {
        QStringList row;
        for (int c = 0; c < values.size(); ++c) {
            const std::optional<int> v = get(values.at(c));
            const std::optional<int> b = get(plan);
            if (!v)
                row << QStringLiteral("-");
            else if (!b)
                row << QString::number(*v);
            else
                row << withDelta(c, *v, *b, QString::number(*v), QString::number(*v - *b), false);
        }
        return row;
    };

    QVector<QStringList> rows;
    QStringList headings = {QString()};
    for (int c = 0; c < comparison.size(); ++c) {
        // Column 0 is headed "Plan"; variants use their name, cut to the text width. Both are
        // marked when not workable.
        QString heading = c == 0 ? tr("Plan") : cell(comparison.at(c).name);
        if (!table.workable.at(c))
            heading = tr("%1 (not workable)").arg(heading);
        headings << heading;
    }
    rows.append(headings);
    using engine::CompareRow;
    rows.append(QStringList{tr("Recording kbps")}
                + starred(CompareRow::Recording, measure([](const ComparisonValues& v) { return v.recordingKbps; }, 0)));
    rows.append(QStringList{tr("Live-view kbps")}
                + starred(CompareRow::LiveView, measure([](const ComparisonValues& v) { return v.liveViewKbps; }, 0)));
    rows.append(QStringList{tr("Storage needed GB")}
                + starred(CompareRow::Storage,
                          measure([](const ComparisonValues& v) { return double(v.requiredGB); }, 0)));
    const QStringList disks = count([](const ComparisonValues& v) { return v.disks; });
    const QStringList recorders = count([](const ComparisonValues& v) { return v.recorders; });
    // The Disks and Recorders rows both follow the Disks row's shown flag.
    if (shown(CompareRow::Disks)) {
        rows.append(QStringList{tr("Disks")} + starred(CompareRow::Disks, disks));
        rows.append(QStringList{tr("Recorders")} + starred(CompareRow::Recorders, recorders));
    }
    {
        rows.append(QStringList{tr("Uplink Mbps")}
                    + starred(CompareRow::Uplink, measure([](const ComparisonValues& v) { return v.uplinkMbps; }, 2)));
        QStringList link = {tr("Link")};
        for (const engine::ComparisonColumn& column : comparison) {
            switch (column.figures.network.link) {
            case engine::LinkClass::Mbps100:
                link << tr("100 Mbit/s");
                break;
            case engine::LinkClass::Gbps1:
                link << tr("1 Gbit/s");
                break;
            case engine::LinkClass::Gbps10:
                link << tr("10 Gbit/s");
                break;
            case engine::LinkClass::Beyond10Gbps:
                link << tr("more than 10 Gbit/s");
                break;
            }
        }
        // The label is split off before starring, so the cell indices match the columns. The link
        // row has no difference.
        rows.append(QStringList{link.constFirst()} + starred(CompareRow::Link, link.mid(1)));
    }
    const QStringList switches = count([](const ComparisonValues& v) { return v.switches; });
    if (shown(CompareRow::Switches))
        rows.append(QStringList{tr("PoE switches")} + starred(CompareRow::Switches, switches));
    // Built like a count row, but with two-place money and a percent against the plan's cost.
    QStringList cost = {tr("Cost %1").arg(currency)};
    for (int c = 0; c < values.size(); ++c) {
        const std::optional<double>& v = values.at(c).cost;
        if (!v)
            cost << QStringLiteral("-");
        else if (!plan.cost)
            cost << QString::number(*v, 'f', 2);
        else
            cost << withDelta(c, *v, *plan.cost, QString::number(*v, 'f', 2), QString::number(*v - *plan.cost, 'f', 2),
                              true);
    }
    if (shown(CompareRow::Cost))
        rows.append(QStringList{cost.constFirst()} + starred(CompareRow::Cost, cost.mid(1)));

    // The label column is left-aligned and every column of figures is right-aligned.
    QVector<bool> right(rows.constFirst().size(), true);
    right[0] = false;
    QString out = QLatin1Char('\n') + tr("Comparison with the variants (difference to the plan)") + QLatin1Char('\n');
    out += aligned(rows, right);
    bool anyBest = false;
    // Each column's problems follow the table, named "Plan" for column 0.
    for (int c = 0; c < comparison.size(); ++c) {
        const QString name = c == 0 ? tr("Plan") : cell(comparison.at(c).name);
        for (const QString& problem : comparison.at(c).problems)
            out += tr("! %1: %2").arg(name, problem) + QLatin1Char('\n');
        anyBest = anyBest || !table.bestKeys(c).isEmpty();
    }
    // The star footnote appears only if some column is best in some row.
    if (anyBest)
        out += tr("* the lowest of the workable columns") + QLatin1Char('\n');
    return out;
}

} // namespace cli
