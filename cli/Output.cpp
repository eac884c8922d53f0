// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Output.h"

#include "engine/CameraList.h"
#include "engine/Comparison.h"
#include "engine/Csv.h"
#include "engine/Power.h"
#include "engine/Quote.h"

#include <QLocale>
#include <QVector>

#include <cmath>
#include <optional>

namespace cli {

namespace {

// A JSON writer that keeps the keys in the order written (QJsonObject sorts
// them), indented two spaces.
class JsonWriter
{
public:
    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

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
    void null()
    {
        separate();
        m_out += "null";
    }
    void value(qint64 number)
    {
        separate();
        m_out += QByteArray::number(number);
    }

    QByteArray result() const { return m_out + '\n'; }

private:
    struct Level
    {
        int items = 0;
    };

    void separate()
    {
        if (m_afterKey) {
            m_afterKey = false;
            return;
        }
        if (m_levels.isEmpty())
            return;
        if (m_levels.last().items++ > 0)
            m_out += ',';
        m_out += '\n' + QByteArray(2 * m_levels.size(), ' ');
    }
    void open(char bracket)
    {
        separate();
        m_out += bracket;
        m_levels.append(Level());
    }
    void close(char bracket)
    {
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

const char* periodName(engine::Period period)
{
    switch (period) {
    case engine::Period::Day:
        return "day";
    case engine::Period::Month:
        return "month";
    case engine::Period::Week:
        break;
    }
    return "week";
}

// A need in whole GB, rounded up; 0 for nothing.
qint64 wholeGigabytes(double gigabytes)
{
    if (!(gigabytes > 0) || !std::isfinite(gigabytes) || gigabytes > 9e15)
        return 0;
    return static_cast<qint64>(std::ceil(gigabytes));
}

// The whole need in GB, as the JSON carries it: 0 when the window shows
// nothing (beyond its limits the figure is cleared).
qint64 requiredGigabytes(const engine::RequiredDisk& disk)
{
    return wholeGigabytes(disk.gigabytes);
}

const char* modeName(engine::RecordingMode mode)
{
    return mode == engine::RecordingMode::Event ? "event" : "continuous";
}

// Which recorder takes which channels, in the keys scripts read.
void writeRecorders(JsonWriter& w, const engine::Plan& plan, const engine::RecorderPlacement& placement)
{
    w.key("recorders");
    w.beginArray();
    for (const engine::RecorderFigures& r : placement.recorders) {
        w.beginObject();
        w.key("model");
        w.value(r.model);
        w.key("channels");
        w.value(r.channels);
        w.key("channel_limit");
        if (r.channelLimit > 0)
            w.value(r.channelLimit);
        else
            w.null();
        w.key("incoming_mbps");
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

// What is over on a switch, in English for the JSON or translated for the
// table. Placement keeps every port and budget within the switch; only the
// uplink can be over, since the cameras' streams do not decide placement.
QStringList switchProblems(const engine::SwitchFigures& s, bool translated)
{
    QStringList problems;
    if (s.uplinkOver()) {
        const char* text = QT_TRANSLATE_NOOP("cli::Output", "its cameras send %1 Mbps; its uplink takes %2 Mbps");
        problems << (translated ? QCoreApplication::translate("cli::Output", text) : QString::fromLatin1(text))
                        .arg(QString::number(s.uplinkMbps, 'f', 2), Output::number(s.uplinkLimitMbps));
    }
    return problems;
}

// The recorders' own PoE ports first, then the switches, as placed.
QVector<engine::SwitchFigures> allPorts(const engine::PowerPlacement& power)
{
    return power.recorderPorts + power.switches;
}

void writeSwitches(JsonWriter& w, const engine::Plan& plan, const engine::PowerPlacement& power)
{
    w.key("switches");
    w.beginArray();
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
        if (s.uplinkLimitMbps > 0)
            w.value(Output::rounded(s.uplinkLimitMbps, 3).toDouble());
        else
            w.null();
        w.key("recorder");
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
        if (problem.group >= 0)
            w.value(problem.group + 1);
        else
            w.null();
        w.key("text");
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
    if (bom.anyPriced())
        w.value(Output::rounded(bom.total, 2).toDouble());
    else
        w.null();
    w.key("currency");
    w.value(bom.currency);
}

// A column of the comparison as the JSON and the table give it: GB whole
// and rounded up, Mbps to three places, a cost to two; what a column does
// not size (no storage system, or one that cannot be built; no switches
// planned; no price) is unknown rather than 0.
struct ComparisonValues
{
    double recordingKbps = 0.0;
    double liveViewKbps = 0.0;
    qint64 requiredGB = 0;
    std::optional<int> disks;
    std::optional<int> recorders;
    double uplinkMbps = 0.0;
    std::optional<int> switches;
    std::optional<double> cost;
};

// Column `c` of `columns`; which figures it has is the comparison's rule.
ComparisonValues comparisonValues(const QVector<engine::ComparisonColumn>& columns,
                                  const engine::ComparisonTable& table, int c)
{
    const engine::ComparisonFigures& v = columns.at(c).values;
    auto has = [&table, c](engine::CompareRow row) { return table.row(row).cells.at(c).has; };
    ComparisonValues out;
    out.recordingKbps = v.recordingKbps;
    out.liveViewKbps = v.liveViewKbps;
    out.requiredGB = wholeGigabytes(v.requiredGB);
    if (has(engine::CompareRow::Disks))
        out.disks = v.disks;
    if (has(engine::CompareRow::Recorders))
        out.recorders = v.recorders;
    out.uplinkMbps = Output::rounded(v.uplinkMbps, 3).toDouble();
    if (has(engine::CompareRow::Switches))
        out.switches = v.switches;
    if (has(engine::CompareRow::Cost))
        out.cost = Output::rounded(v.cost, 2).toDouble();
    return out;
}

// The difference of what is printed, so that a script's own subtraction
// agrees with it; unknown where either side is.
ComparisonValues comparisonDelta(const ComparisonValues& a, const ComparisonValues& b)
{
    auto less = [](auto x, auto y) -> decltype(x) {
        if (x && y)
            return *x - *y;
        return {};
    };
    ComparisonValues d;
    d.recordingKbps = a.recordingKbps - b.recordingKbps;
    d.liveViewKbps = a.liveViewKbps - b.liveViewKbps;
    d.requiredGB = a.requiredGB - b.requiredGB;
    d.disks = less(a.disks, b.disks);
    d.recorders = less(a.recorders, b.recorders);
    d.uplinkMbps = Output::rounded(a.uplinkMbps - b.uplinkMbps, 3).toDouble();
    d.switches = less(a.switches, b.switches);
    d.cost = less(a.cost, b.cost);
    if (d.cost)
        d.cost = Output::rounded(*d.cost, 2).toDouble();
    return d;
}

void writeComparisonValues(JsonWriter& w, const ComparisonValues& v)
{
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
    if (comparison.isEmpty()) {
        w.endArray();
        return;
    }
    const engine::ComparisonTable table = engine::comparisonTable(comparison);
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
        writeComparisonValues(w, comparisonDelta(values, plan));
        w.endObject();
        w.endObject();
    }
    w.endArray();
}

// The widest a text column of the tables grows: a longer text is cut to
// it, ending in "…", so that a hostile name cannot make every row of the
// table as wide as itself.
constexpr int kNameColumnWidth = 40;
constexpr int kTextColumnWidth = 24;

// A cell of the table, at most `width` columns wide: control characters
// would break the alignment.
QString cell(const QString& text, int width = kTextColumnWidth)
{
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
    const QString fill(qMax(0, width - Output::displayWidth(text)), QLatin1Char(' '));
    return right ? fill + text : text + fill;
}

// Rows in aligned columns, the first row (the headings) underlined.
QString aligned(const QVector<QStringList>& rows, const QVector<bool>& right)
{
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

QString Output::number(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == std::trunc(value) && std::fabs(value) < 9007199254740992.0)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString Output::rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return number(std::round(value * scale) / scale);
}

QString Output::diskText(const engine::CalculatorInputs& inputs)
{
    return QString::number(inputs.diskSize)
        + (inputs.diskUnit == engine::DiskUnit::TB ? QStringLiteral("TB") : QStringLiteral("GB"));
}

QString Output::requiredText(const engine::RequiredDisk& disk)
{
    return QString::number(disk.value) + (disk.terabytes ? QStringLiteral(" TB") : QStringLiteral(" GB"));
}

QString Output::liveViewText(const engine::RateFigure& figure)
{
    return engine::formatRateValue(figure) + QLatin1Char(' ') + engine::rateUnitName(figure.unit);
}

int Output::displayWidth(const QString& text)
{
    int width = 0;
    for (const char32_t u : text.toUcs4()) {
        const QChar::Category category = QChar::category(u);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing || category == QChar::Other_Format)
            continue;
        // East Asian Wide and Fullwidth characters, as terminals draw them.
        const bool wide = (u >= 0x1100 && u <= 0x115F) || u == 0x2329 || u == 0x232A || (u >= 0x2E80 && u <= 0x303E)
                          || (u >= 0x3041 && u <= 0x33FF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF)
                          || (u >= 0xA000 && u <= 0xA4CF) || (u >= 0xA960 && u <= 0xA97F) || (u >= 0xAC00 && u <= 0xD7A3)
                          || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE10 && u <= 0xFE19) || (u >= 0xFE30 && u <= 0xFE6F)
                          || (u >= 0xFF00 && u <= 0xFF60) || (u >= 0xFFE0 && u <= 0xFFE6) || (u >= 0x1F300 && u <= 0x1F64F)
                          || (u >= 0x1F900 && u <= 0x1F9FF) || (u >= 0x20000 && u <= 0x3FFFD);
        width += wide ? 2 : 1;
    }
    return width;
}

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
        w.value(g.bitrateTyped ? "typed" : "recommended");
        w.key("usage");
        w.value(engine::usageName(g.usage));
        // As the plan file holds them: null follows the calculator.
        const engine::GroupRecording& r = g.recording;
        w.key("recording");
        w.beginObject();
        w.key("mode");
        w.value(modeName(r.mode));
        w.key("event_share");
        w.value(r.eventSharePercent);
        w.key("hours");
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
    w.value(periodName(in.archiveUnit));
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
    w.value(rounded(nf.utilisationPercent, 1).toDouble());
    w.endObject();

    writeSwitches(w, plan, figures.power);
    writeBom(w, figures.bom);
    writeComparison(w, comparison);

    w.endObject();
    return w.result();
}

QByteArray Output::csv(const engine::Plan& plan, const engine::PlanFigures& figures)
{
    const QVector<QByteArray> records = engine::csv::rawRecords(engine::writeCameraList(plan.groups));
    QByteArray out;
    // The writer's header first, then one record per group; a record that
    // is neither (a preamble, should the writer ever add one) passes as it is.
    const int header = records.size() - plan.groups.size() - 1;
    for (int i = 0; i < records.size(); ++i) {
        QByteArray record = records.at(i);
        const bool endsLine = record.endsWith('\n');
        if (endsLine)
            record.chop(record.endsWith("\r\n") ? 2 : 1);
        if (i == header) {
            record += ",total_kbps,gb_per_day,required_gb";
        } else if (i > header && header >= 0) {
            const int index = i - header - 1;
            const engine::PlanGroup& g = plan.groups.at(index);
            const engine::GroupStorage storage = figures.groups.value(index);
            record += ',' + number(g.count * g.bitrateKbps).toLatin1() + ','
                + rounded(storage.gbPerDay, 3).toLatin1() + ',' + QByteArray::number(wholeGigabytes(storage.requiredGB));
        }
        out += record + '\n';
    }
    return out;
}

void Output::appendRecorderModel(QVector<QPair<QString, QString>>& rows, const engine::StorageSystem& system,
                                 const engine::RecorderPlacement& placement)
{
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
    if (placement.recorders.isEmpty())
        return QString();
    QVector<QStringList> rows;
    rows.append({tr("#"), tr("Channels"), tr("Incoming Mbps"), tr("Storage TB"), tr("Disks"), tr("Groups")});
    QStringList problems;
    for (const engine::RecorderFigures& r : placement.recorders) {
        QStringList groups;
        for (const engine::RecorderShare& share : r.groups)
            groups << tr("%1 %2 (%3)").arg(share.group + 1).arg(cell(plan.groups.value(share.group).name)).arg(share.channels);
        const QString channels = r.channelLimit > 0 ? QStringLiteral("%1/%2").arg(r.channels).arg(r.channelLimit)
                                                    : QString::number(r.channels);
        QString mark;
        if (!r.problems.isEmpty())
            mark = QStringLiteral("!");
        rows.append({QString::number(r.number) + mark, channels,
                     QStringLiteral("%1/%2").arg(QString::number(r.incomingMbps, 'f', 2),
                                                 QString::number(r.incomingLimitMbps, 'f', 2)),
                     QStringLiteral("%1/%2").arg(QString::number(r.requiredTB, 'f', 2), QString::number(r.usableTB, 'f', 2)),
                     QString::number(r.disks), groups.join(QLatin1String(", "))});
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
    QString draw = tr("%1 W for %n camera(s)", nullptr, power.cameras - power.unplaced)
                       .arg(QString::number(power.totalW, 'f', 1));
    if (power.unplaced > 0)
        draw = tr("%1; %n camera(s) without a port", nullptr, power.unplaced).arg(draw);
    rows.append({tr("PoE power"), draw});
}

QString Output::switchesTable(const engine::Plan& plan, const engine::PowerPlacement& power)
{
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
            QString name = s.recorder > 0 ? tr("recorder %1").arg(s.recorder) : QString::number(s.number);
            if (!over.isEmpty())
                name += QStringLiteral("!");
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
    for (const engine::PowerProblem& problem : power.problems)
        out += QStringLiteral("! ") + problem.text + QLatin1Char('\n');
    return out;
}

QString Output::bomTable(const engine::BillOfMaterials& bom)
{
    if (bom.lines.isEmpty())
        return QString();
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
            row << (line.priced ? amount(line.unitPrice) : QStringLiteral("-"))
                << (line.priced ? amount(line.total) : QStringLiteral("-"));
        }
        rows.append(row);
    }
    QString out = QLatin1Char('\n') + tr("Bill of materials") + QLatin1Char('\n');
    out += aligned(rows, {false, true, true, true});
    if (priced) {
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
    const QVector<bool> right = {true, false, false, true, false, false, false, false, true, false, true};
    QVector<QStringList> rows;
    rows.append(headings);
    for (int i = 0; i < plan.groups.size(); ++i) {
        const engine::PlanGroup& g = plan.groups.at(i);
        QString bitrate = number(g.bitrateKbps);
        if (g.bitrateTyped)
            bitrate += QLatin1Char('*');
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
        const QString substream = r.substreamKbps > 0 ? QString::number(r.substreamKbps) : QStringLiteral("-");
        if (g.usage == engine::Usage::LiveView) {
            storageRows.append({QString::number(i + 1), cell(g.name, kNameColumnWidth), tr("live view only"), QStringLiteral("-"),
                                QStringLiteral("-"), substream, QStringLiteral("-"), QStringLiteral("-")});
            continue;
        }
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

    QVector<QPair<QString, QString>> figuresRows = {
        {tr("Channels (live view)"), tr("%1 (IPC %2, DVR %3)").arg(t.channelCount).arg(t.ipcCount).arg(t.dvrCount)},
        {tr("Recording bandwidth"), number(t.recordingKbps) + QStringLiteral(" kbps")},
        {tr("Live-view bandwidth"), liveViewText(figures.liveView)},
        {tr("Recording time on %1 at %2 h a day").arg(diskText(in)).arg(in.timeHoursPerDay),
         tr("%1, %2, %3")
             .arg(tr("%n day(s)", nullptr, int(qMin<qint64>(figures.time.days, 1 << 30))),
                  tr("%n week(s)", nullptr, figures.time.weeks), tr("%n month(s)", nullptr, figures.time.months))},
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
        if (nf.link != engine::LinkClass::Beyond10Gbps)
            link = tr("%1, %2 % used").arg(link, QString::number(nf.utilisationPercent, 'f', 1));
        figuresRows.append({tr("Network link"), link});
    }
    if (figures.power.planned)
        appendPower(figuresRows, figures.power);
    int labelWidth = 0;
    for (const auto& row : figuresRows)
        labelWidth = qMax(labelWidth, displayWidth(row.first));
    out += QLatin1Char('\n');
    for (const auto& row : figuresRows)
        out += padded(row.first + QLatin1Char(':'), labelWidth + 1, false) + QLatin1String("  ") + row.second
             + QLatin1Char('\n');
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
        rows.append(QStringList{link.constFirst()} + starred(CompareRow::Link, link.mid(1)));
    }
    const QStringList switches = count([](const ComparisonValues& v) { return v.switches; });
    if (shown(CompareRow::Switches))
        rows.append(QStringList{tr("PoE switches")} + starred(CompareRow::Switches, switches));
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

    QVector<bool> right(rows.constFirst().size(), true);
    right[0] = false;
    QString out = QLatin1Char('\n') + tr("Comparison with the variants (difference to the plan)") + QLatin1Char('\n');
    out += aligned(rows, right);
    bool anyBest = false;
    for (int c = 0; c < comparison.size(); ++c) {
        const QString name = c == 0 ? tr("Plan") : cell(comparison.at(c).name);
        for (const QString& problem : comparison.at(c).problems)
            out += tr("! %1: %2").arg(name, problem) + QLatin1Char('\n');
        anyBest = anyBest || !table.bestKeys(c).isEmpty();
    }
    if (anyBest)
        out += tr("* the lowest of the workable columns") + QLatin1Char('\n');
    return out;
}

} // namespace cli
