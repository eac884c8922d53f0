// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Output.h"
#include "cli/OutputShared.h"

#include "engine/Comparison.h"
#include "engine/Power.h"
#include "engine/Quote.h"

#include <QVector>

#include <cmath>

namespace cli {

using namespace detail;

namespace {

// A JSON writer that keeps the keys in the order written (QJsonObject sorts
// them), indented two spaces.
class JsonWriter
{
public:
    // Each open pushes a level and each close pops one; the writer counts items per level but does
    // not record which bracket is open, so every beginObject must be ended by endObject and every
    // beginArray by endArray, in nesting order.
    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    // separate() writes the comma and the indentation before the key. m_afterKey then makes the
    // next value's separate() write nothing, so the value follows ": " on the same line. For
    // example, the second key at depth 2 writes ",\n    \"b\": ".
    void key(const char* name)
    {
        separate();
        m_out += quoted(QString::fromLatin1(name)).toUtf8() + ": ";
        m_afterKey = true;
    }
    void value(const QString& text)
    {
        separate();
        m_out += quoted(text).toUtf8();
    }
    void value(const char* text) { value(QString::fromLatin1(text)); }
    // Doubles go through Output::number, which the table also uses. The int overload routes here,
    // so both print the same text for the same figure.
    void value(double number)
    {
        separate();
        m_out += Output::number(number).toLatin1();
    }
    void value(int number) { value(double(number)); }
    void value(bool flag)
    {
        separate();
        m_out += flag ? "true" : "false";
    }
    // Written where a figure does not apply, such as no channel limit, no price or no group.
    // Scripts can then tell it apart from a real 0.
    void null()
    {
        separate();
        m_out += "null";
    }
    // qint64 values such as whole GB are printed with QByteArray::number, digit for digit, without
    // the double formatting path.
    void value(qint64 number)
    {
        separate();
        m_out += QByteArray::number(number);
    }

    // The trailing newline ends the document. The text is complete only once every begun object
    // and array has been closed.
    QByteArray result() const { return m_out + '\n'; }

private:
    // One entry per open object or array. items counts what has been written inside it so far,
    // which decides whether a comma is needed and whether the closing bracket gets a line of its
    // own.
    struct Level
    {
        int items = 0;
    };

    // Writes the separator before any item. After a key it writes nothing. At top level, with no
    // open level, it writes nothing. Otherwise it writes a comma unless this is the level's first
    // item, then a newline indented two spaces per open level.
    void separate()
    {
        if (m_afterKey) {
            m_afterKey = false;
            return;
        }
        if (m_levels.isEmpty())
            return;
        // The post-increment tests the count before this item: the first item sees 0 and gets no
        // comma, every later one does.
        if (m_levels.last().items++ > 0)
            m_out += ',';
        m_out += '\n' + QByteArray(2 * m_levels.size(), ' ');
    }
    // The bracket is itself an item of the enclosing level, so it is separated there first. Only
    // then does a new level start for its contents.
    void open(char bracket)
    {
        separate();
        m_out += bracket;
        m_levels.append(Level());
    }
    void close(char bracket)
    {
        // An empty container closes on the same line, as "[]" or "{}". Otherwise the bracket goes
        // on a new line at the parent's indent, since takeLast has already dropped this level. For
        // example, an array inside the root object closes with two spaces before "]".
        const bool empty = m_levels.takeLast().items == 0;
        if (!empty)
            m_out += '\n' + QByteArray(2 * m_levels.size(), ' ');
        m_out += bracket;
    }

    static QString quoted(const QString& text)
    {
        QString out = QStringLiteral("\"");
        for (const QChar c : text) {
            switch (c.unicode()) {
            case '"':
                out += QLatin1String("\\\"");
                break;
            case '\\':
                out += QLatin1String("\\\\");
                break;
            case '\n':
                out += QLatin1String("\\n");
                break;
            case '\r':
                out += QLatin1String("\\r");
                break;
            case '\t':
                out += QLatin1String("\\t");
                break;
            default:
                if (c.unicode() < 0x20)
                    out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                else
                    out += c;
            }
        }
        return out + QLatin1Char('"');
    }

    QByteArray m_out;
    QVector<Level> m_levels;
    bool m_afterKey = false;
};

// The whole need in GB, as the JSON carries it: 0 when the window shows
// nothing (beyond its limits the figure is cleared).
qint64 requiredGigabytes(const engine::RequiredDisk& disk)
{
    // Same rounding as the table and the CSV, through the shared helper, which rounds up to whole
    // GB.
    return wholeGigabytes(disk.gigabytes);
}

// Which recorder takes which channels, in the keys scripts read.
void writeRecorders(JsonWriter& w, const engine::Plan& plan, const engine::RecorderPlacement& placement)
{
    // One object per placed recorder, in placement order, each listing the groups whose channels
    // it takes and what is over on it.
    w.key("recorders");
    w.beginArray();
    for (const engine::RecorderFigures& r : placement.recorders) {
        w.beginObject();
        w.key("model");
        w.value(r.model);
        w.key("channels");
        w.value(r.channels);
        w.key("channel_limit");
        // A non-positive limit means no limit is known, so the key is null rather than 0.
        if (r.channelLimit > 0)
            w.value(r.channelLimit);
        else
            w.null();
        w.key("incoming_mbps");
        // Rounded through text to three places and read back, so the JSON carries the same figure
        // a three-place display would show.
        w.value(Output::rounded(r.incomingMbps, 3).toDouble());
        w.key("incoming_limit_mbps");
        w.value(Output::rounded(r.incomingLimitMbps, 3).toDouble());
        w.key("required_tb");
        w.value(Output::rounded(r.requiredTB, 3).toDouble());
        w.key("usable_tb");
        w.value(Output::rounded(r.usableTB, 3).toDouble());
        w.key("disks");
        w.value(r.disks);
        w.key("groups");
        w.beginArray();
        for (const engine::RecorderShare& share : r.groups) {
            w.beginObject();
            w.key("index");
            // Group indices are zero-based in the placement but printed one-based, matching the
            // table's # column. QVector::value yields a default group, with an empty name, for an
            // index out of range.
            w.value(share.group + 1);
            w.key("name");
            w.value(plan.groups.value(share.group).name);
            w.key("channels");
            w.value(share.channels);
            w.endObject();
        }
        w.endArray();
        w.key("problems");
        w.beginArray();
        for (engine::RecorderProblem problem : r.problems)
            w.value(engine::recorderProblemText(problem, r, false));
        w.endArray();
        w.endObject();
    }
    w.endArray();
}

void writeSwitches(JsonWriter& w, const engine::Plan& plan, const engine::PowerPlacement& power)
{
    w.key("switches");
    w.beginArray();
    // The list from allPorts: the recorders' own PoE ports first, then the switches, as placed.
    for (const engine::SwitchFigures& s : allPorts(power)) {
        w.beginObject();
        w.key("model");
        w.value(s.model);
        w.key("ports_used");
        w.value(s.portsUsed);
        w.key("ports");
        w.value(s.ports);
        w.key("poe_w");
        w.value(Output::rounded(s.poeW, 2).toDouble());
        w.key("poe_budget_w");
        w.value(Output::rounded(s.poeBudgetW, 2).toDouble());
        w.key("uplink_mbps");
        w.value(Output::rounded(s.uplinkMbps, 3).toDouble());
        // A recorder's own ports have no uplink of their own.
        w.key("uplink_limit_mbps");
        // Only a switch with a positive uplink limit gets a number here; otherwise the key is
        // null.
        if (s.uplinkLimitMbps > 0)
            w.value(Output::rounded(s.uplinkLimitMbps, 3).toDouble());
        else
            w.null();
        w.key("recorder");
        // A positive recorder number marks an entry as a recorder's own ports; a switch carries
        // null.
        if (s.recorder > 0)
            w.value(s.recorder);
        else
            w.null();
        w.key("groups");
        w.beginArray();
        for (const engine::SwitchShare& share : s.groups) {
            w.beginObject();
            w.key("index");
            w.value(share.group + 1);
            w.key("name");
            w.value(plan.groups.value(share.group).name);
            w.key("cameras");
            w.value(share.cameras);
            w.endObject();
        }
        w.endArray();
        w.key("problems");
        w.beginArray();
        for (const QString& problem : switchProblems(s, false))
            w.value(problem);
        w.endArray();
        w.endObject();
    }
    w.endArray();

    w.key("power_problems");
    w.beginArray();
    for (const engine::PowerProblem& problem : power.problems) {
        w.beginObject();
        w.key("index");
        // A negative group means the problem belongs to no group, so its index is null; the others
        // are printed one-based.
        if (problem.group >= 0)
            w.value(problem.group + 1);
        else
            w.null();
        w.key("text");
        // The English text; the table prints problem.text instead.
        w.value(problem.english);
        w.endObject();
    }
    w.endArray();
}

void writeBom(JsonWriter& w, const engine::BillOfMaterials& bom)
{
    w.key("bom");
    w.beginArray();
    for (const engine::BomLine& line : bom.lines) {
        w.beginObject();
        w.key("item");
        w.value(engine::bomItemName(line.item));
        w.key("model");
        w.value(line.model);
        w.key("description");
        w.value(engine::bomLineDescription(line, false));
        w.key("quantity");
        w.value(Output::rounded(line.quantity, 2).toDouble());
        w.key("unit_price");
        // An unpriced line gets null for both unit price and total, so a script can tell "no
        // price" from a price of 0.
        if (line.priced)
            w.value(Output::rounded(line.unitPrice, 2).toDouble());
        else
            w.null();
        w.key("total");
        if (line.priced)
            w.value(Output::rounded(line.total, 2).toDouble());
        else
            w.null();
        w.endObject();
    }
    w.endArray();
    w.key("bom_total");
    // Null when no line has a price at all; otherwise the total as the BillOfMaterials holds it.
    if (bom.anyPriced())
        w.value(Output::rounded(bom.total, 2).toDouble());
    else
        w.null();
    w.key("currency");
    w.value(bom.currency);
}

void writeComparisonValues(JsonWriter& w, const ComparisonValues& v)
{
    // A generic lambda, so the same code serves optional<int> and optional<double> and picks the
    // matching value overload. An empty optional becomes null.
    auto optional = [&w](const auto& value) {
        if (value)
            w.value(*value);
        else
            w.null();
    };
    w.key("recording_kbps");
    w.value(v.recordingKbps);
    w.key("live_view_kbps");
    w.value(v.liveViewKbps);
    w.key("required_gb");
    // requiredGB is a qint64, so it takes the exact integer overload.
    w.value(v.requiredGB);
    w.key("disks");
    optional(v.disks);
    w.key("recorders");
    optional(v.recorders);
    w.key("uplink_mbps");
    w.value(v.uplinkMbps);
    w.key("switches");
    optional(v.switches);
    w.key("cost");
    optional(v.cost);
}

void writeComparison(JsonWriter& w, const QVector<engine::ComparisonColumn>& comparison)
{
    w.key("comparison");
    w.beginArray();
    // Even with no columns the key is written, as an empty array, so "comparison" is always
    // present.
    if (comparison.isEmpty()) {
        w.endArray();
        return;
    }
    const engine::ComparisonTable table = engine::comparisonTable(comparison);
    // Column 0 is the plan and the base of every delta. Its own delta is against itself.
    const ComparisonValues plan = comparisonValues(comparison, table, 0);
    for (int c = 0; c < comparison.size(); ++c) {
        const engine::ComparisonColumn& column = comparison.at(c);
        const ComparisonValues values = comparisonValues(comparison, table, c);
        w.beginObject();
        w.key("name");
        w.value(column.name);
        writeComparisonValues(w, values);
        w.key("problems");
        w.beginArray();
        for (const QString& problem : column.problemsEnglish)
            w.value(problem);
        w.endArray();
        w.key("workable");
        w.value(table.workable.at(c));
        w.key("best");
        w.beginArray();
        for (const QString& key : table.bestKeys(c))
            w.value(key);
        w.endArray();
        w.key("delta");
        w.beginObject();
        // Same keys as the column's own values. Each is null where either side is unknown, as
        // comparisonDelta decides.
        writeComparisonValues(w, comparisonDelta(values, plan));
        w.endObject();
        w.endObject();
    }
    w.endArray();
}

} // namespace

// Writes the root object in a fixed key order: groups, totals, time, disk, storage_system,
// recorders, network, switches with power_problems, bom with bom_total and currency, then
// comparison. Scripts see the same order on every run.
QByteArray Output::json(const engine::Plan& plan, const engine::PlanFigures& figures,
                        const QVector<engine::ComparisonColumn>& comparison)
{
    JsonWriter w;
    w.beginObject();

    w.key("groups");
    w.beginArray();
    for (int i = 0; i < plan.groups.size(); ++i) {
        const engine::PlanGroup& g = plan.groups.at(i);
        w.beginObject();
        w.key("name");
        w.value(g.name);
        w.key("type");
        w.value(g.type);
        w.key("count");
        w.value(g.count);
        w.key("encoding");
        w.value(g.encoding);
        w.key("resolution");
        w.value(g.resolution);
        w.key("fps");
        w.value(g.frameRate);
        w.key("scene");
        w.value(g.scene);
        w.key("complexity");
        w.value(engine::complexityName(g.complexity));
        w.key("bitrate_kbps");
        w.value(g.bitrateKbps);
        w.key("bitrate_source");
        w.value(engine::nameOf(engine::kBitrateSourceNames, g.bitrateTyped));
        w.key("usage");
        w.value(engine::usageName(g.usage));
        // As the plan file holds them: null follows the calculator.
        const engine::GroupRecording& r = g.recording;
        w.key("recording");
        w.beginObject();
        w.key("mode");
        w.value(engine::nameOf(engine::kRecordingModeNames, r.mode));
        w.key("event_share");
        w.value(r.eventSharePercent);
        w.key("hours");
        // A negative hours figure and a retention below 1 day mean the group follows the
        // calculator; both are written as null. The substream is clamped so a negative value
        // prints as 0.
        if (r.hoursPerDay >= 0)
            w.value(r.hoursPerDay);
        else
            w.null();
        w.key("retention_days");
        if (r.retentionDays >= 1)
            w.value(r.retentionDays);
        else
            w.null();
        w.key("substream_kbps");
        w.value(qMax(0, r.substreamKbps));
        w.endObject();
        // value(i) returns a default GroupStorage if the figures hold fewer groups than the plan.
        const engine::GroupStorage storage = figures.groups.value(i);
        w.key("gb_per_day");
        w.value(rounded(storage.gbPerDay, 3).toDouble());
        w.key("required_gb");
        w.value(wholeGigabytes(storage.requiredGB));
        w.endObject();
    }
    w.endArray();

    const engine::Totals& t = figures.totals;
    w.key("totals");
    w.beginObject();
    w.key("channels");
    w.value(t.channelCount);
    w.key("ipc");
    w.value(t.ipcCount);
    w.key("dvr");
    w.value(t.dvrCount);
    w.key("recording_kbps");
    w.value(t.recordingKbps);
    w.key("live_view_kbps");
    w.value(t.liveViewKbps);
    w.key("live_view_text");
    w.value(liveViewText(figures.liveView));
    w.endObject();

    const engine::CalculatorInputs& in = plan.calculator;
    w.key("time");
    w.beginObject();
    w.key("disk");
    w.value(diskText(in));
    w.key("hours_per_day");
    w.value(in.timeHoursPerDay);
    w.key("days");
    // The bare counts: 0 weeks stays 0 here, where the table says "less than a week".
    w.value(figures.time.days);
    w.key("weeks");
    w.value(figures.time.weeks);
    w.key("months");
    w.value(figures.time.months);
    w.endObject();

    w.key("disk");
    w.beginObject();
    w.key("period");
    w.beginObject();
    w.key("count");
    w.value(in.archivePeriods);
    w.key("unit");
    w.value(engine::nameOf(engine::kPeriodNames, in.archiveUnit));
    w.endObject();
    w.key("hours_per_day");
    w.value(in.archiveHoursPerDay);
    w.key("required_gb");
    w.value(requiredGigabytes(figures.disk));
    w.key("required_text");
    w.value(requiredText(figures.disk));
    w.endObject();

    const engine::StorageSystem& s = plan.storage;
    const engine::StorageSystemFigures& sf = figures.storage;
    w.key("storage_system");
    w.beginObject();
    w.key("configured");
    w.value(s.configured);
    w.key("disk_tb");
    w.value(s.diskTB);
    w.key("bays");
    w.value(s.bays);
    w.key("raid");
    w.value(engine::raidName(s.raid));
    w.key("hot_spares");
    w.value(s.hotSpares);
    w.key("recorder_mbps");
    w.value(s.recorderMbps);
    w.key("recorder");
    w.value(engine::recorderChoiceName(s));
    w.key("reserve_percent");
    w.value(s.reservePercent);
    // With valid figures, the recorder sizing is written. Otherwise there is a single "problem"
    // key: the engine's English text when it has one, else the text derived from the problem kind.
    if (sf.valid) {
        // The model placed on: the catalogue's, the automatic choice or
        // "custom".
        w.key("recorder_model");
        w.value(figures.recorders.model);
        w.key("data_disks_per_recorder");
        w.value(sf.dataDisksPerRecorder);
        w.key("usable_tb_per_recorder");
        w.value(sf.usableTBPerRecorder);
        w.key("usable_tib_per_recorder");
        w.value(rounded(sf.usableTiBPerRecorder, 2).toDouble());
        w.key("recorders");
        w.value(sf.recorders);
        w.key("disks");
        w.value(sf.disks);
    } else {
        w.key("problem");
        w.value(sf.problemEnglish.isEmpty() ? engine::storageProblemText(sf.problemKind, false) : sf.problemEnglish);
    }
    w.endObject();

    writeRecorders(w, plan, figures.recorders);

    const engine::NetworkInputs& n = plan.network;
    const engine::NetworkFigures& nf = figures.network;
    w.key("network");
    w.beginObject();
    w.key("configured");
    w.value(n.configured);
    w.key("clients");
    w.value(n.clients);
    w.key("headroom_percent");
    w.value(n.headroomPercent);
    w.key("uplink_mbps");
    w.value(rounded(nf.uplinkMbps, 3).toDouble());
    w.key("link");
    w.value(engine::linkName(nf.link));
    w.key("utilisation_percent");
    // Utilisation to one place, as the table shows it.
    w.value(rounded(nf.utilisationPercent, 1).toDouble());
    w.endObject();

    writeSwitches(w, plan, figures.power);
    writeBom(w, figures.bom);
    writeComparison(w, comparison);

    // Closes the root object so the level stack is empty before result() adds the final newline.
    w.endObject();
    return w.result();
}

} // namespace cli
