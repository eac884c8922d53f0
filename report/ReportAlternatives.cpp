// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright: The Velomar developers
// The "Alternatives" page: the plan beside its variants, as the comparison
// of the engine gives them. Only formatting; every figure comes from
// engine::compareVariants.

#include "report/Report.h"

#include "engine/Comparison.h"
#include "engine/Plan.h"
#include "engine/Variants.h"
#include "report/FigureText.h"
#include "report/ReportParts.h"
#include "toolkit/KestraGUIToolkit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextObjectInterface>

#include <cmath>
#include <functional>

namespace {

// The object type under which registerComparisonChart registers the handler and with which
// insertComparisonChart marks the chart's character. It must differ from the other object types on
// the same layout; the logo uses UserObject + 3.
constexpr int kComparisonChartType = QTextFormat::UserObject + 2;
// Each panel is a QVariantMap with "title", "labels", "texts", "values", "best" and "unworkable".
// Both properties live in the character's format, so the chart's data stays with the document that
// holds it.
constexpr int kComparisonPanels = QTextFormat::UserProperty + 11;
constexpr int kComparisonCaption = QTextFormat::UserProperty + 12;

// In the document's units (96 per inch), as the share chart.
constexpr qreal kWidth = 860;
// The part of the page's text width the chart takes, e.g. 900 of a 1000-wide text area.
constexpr qreal kShare = 0.9;
// The caption band is drawn 10 shorter than this, which leaves 10 between the band and the first
// panels.
constexpr qreal kCaption = 36;
// The horizontal room between the left and the right panel of a line.
constexpr qreal kGap = 40;
constexpr qreal kTitle = 24;
// A panel's height is kTitle + bars × kRow + kBelow, e.g. 24 + 3 × 18 + 16 = 94 for the plan and
// two variants.
constexpr qreal kRow = 18;
// Each bar sits centred in its row: (18 − 12) / 2 = 3 above and below.
constexpr qreal kBar = 12;
constexpr qreal kBelow = 16;
// kName is the column for the bar labels left of the axis; kValue is the room right of the longest
// bar for its figure.
constexpr qreal kName = 130;
constexpr qreal kValue = 110;

// Bars are drawn in the plan's colour for column 0 and the variant colour for the rest; grey
// overrides both for columns that are not workable. kBestGround is the table's background for a
// row's best cell.
const QColor kPlanColour(45, 95, 139);
const QColor kVariantColour(138, 172, 204);
const QColor kBestGround(0xE2, 0xEF, 0xDA);
const QColor kUnworkableColour(0xC8, 0xC8, 0xC8);

// Differences use the typographic minus; the en dash stands for a cell without a figure.
const QString kMinus = QStringLiteral("\u2212");
const QString kDash = QStringLiteral("\u2013");

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// A figure in the report's locale, with its thousands separators.
QString localNumber(double value, int decimals)
{
    // -0 would read as a fall.
    const double shown = std::fabs(value) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : value;
    // E.g. −0.004 with 2 decimals is under 0.005, so it is written "0.00" and not "−0.00".
    return KestraGUIToolkit::GuiLocale().toString(shown, 'f', decimals);
}

// One row of the comparison as the report writes it; which rows there are,
// their figures, differences and marks are the engine's.
struct Row
{
    // Picks the engine's row in ComparisonTable::row; rowsFor sets every field, and its order of
    // rows is the print order.
    engine::CompareRow which = engine::CompareRow::Recording;
    QString label;
    int decimals = 0;
    double scale = 1.0; // from the engine's unit to the one written (GB to TB)
    // Money rows are written with FigureText::money, so `decimals` is ignored for their figures;
    // deltaText then rounds at 2 decimals.
    bool money = false;
    bool charted = false; // one of the chart's panels
    // The column's figure leaves something out (a bill's lines without a
    // price).
    std::function<bool(const engine::ComparisonColumn&)> partial = nullptr;
};

// The value must already be in the written unit, i.e. multiplied by `scale`.
QString valueText(const Row& row, double value)
{
    return row.money ? FigureText::money(value) : localNumber(value, row.decimals);
}

// "−8,192 (−50 %)": the variant less the plan, and that against the plan,
// both as the engine rounded them.
QString deltaText(const Row& row, const engine::CompareCell& cell)
{
    // E.g. a storage delta of −8192 GB × 0.001 gives −8.192, written "−8.19" at 2 decimals.
    const double delta = cell.delta * row.scale;
    // Half of the last shown decimal: anything smaller would round to zero, so it reads "±0" and
    // carries no sign or percentage. With 0 decimals a delta of 0.3 is "±0".
    const double unit = 0.5 * std::pow(10.0, -(row.money ? 2 : row.decimals));
    if (std::fabs(delta) < unit)
        return QStringLiteral("\u00B10");
    // The sign is taken apart and the amount formatted as a magnitude, so the money formatter only
    // sees non-negative values and the percentage can reuse the same sign.
    const QString sign = delta < 0 ? kMinus : QStringLiteral("+");
    QString text = sign + valueText(row, std::fabs(delta));
    if (cell.hasPercent) {
        const double percent = std::fabs(cell.percent);
        // Within 0.05 of a whole number the percentage drops its decimal: 50.02 reads "50 %",
        // 12.34 reads "12.3 %".
        const bool whole = std::fabs(percent - std::round(percent)) < 0.05;
        // In a narrow column the percentage goes under the difference,
        // whole.
        text += QStringLiteral(" (") + sign
            + Report::tr("%1 %").arg(localNumber(percent, whole ? 0 : 1)).replace(QLatin1Char(' '), QChar(0x00a0))
            + QLatin1Char(')');
    }
    return text;
}

// The rows the engine shows, with the report's labels and units.
QVector<Row> rowsFor(const QVector<engine::ComparisonColumn>& columns, const engine::ComparisonTable& table)
{
    // The currency of the first column that has one names the cost row; it stays empty when none
    // has.
    QString currency;
    for (const engine::ComparisonColumn& c : columns) {
        if (currency.isEmpty())
            currency = c.figures.bom.currency;
    }
    using engine::CompareRow;
    QVector<Row> rows;
    // Rows the engine does not show are skipped, so rows.last() after an add is only the row just
    // added when it was shown; the checks below rely on that.
    auto add = [&](CompareRow which, const QString& label, int decimals, bool charted) {
        if (!table.row(which).shown)
            return;
        Row row;
        row.which = which;
        row.label = label;
        row.decimals = decimals;
        row.charted = charted;
        rows.append(row);
    };
    // Recording, storage, disks and cost are charted: at most four panels, two lines of two.
    add(CompareRow::Recording, Report::tr("Recording bandwidth (kbps)"), 0, true);
    add(CompareRow::LiveView, Report::tr("Live-view bandwidth (kbps)"), 0, false);
    add(CompareRow::Storage, Report::tr("Storage needed (TB)"), 2, true);
    // Storage comes from the engine in GB and is written in TB.
    if (!rows.isEmpty() && rows.last().which == CompareRow::Storage)
        rows.last().scale = 0.001;
    add(CompareRow::Disks, Report::tr("Disks"), 0, true);
    add(CompareRow::Recorders, Report::tr("Recorders"), 0, false);
    add(CompareRow::Uplink, Report::tr("Network uplink (Mbps)"), 1, false);
    add(CompareRow::Link, Report::tr("Network link"), 0, false);
    add(CompareRow::Switches, Report::tr("Switches"), 0, false);
    add(CompareRow::Cost, currency.isEmpty() ? Report::tr("Total cost") : Report::tr("Total cost (%1)").arg(currency),
        2, true);
    // The cost row gets the money format and a column test for bills with unpriced lines, which
    // earns its figures an asterisk.
    if (!rows.isEmpty() && rows.last().which == CompareRow::Cost) {
        rows.last().money = true;
        rows.last().partial = [](const engine::ComparisonColumn& c) { return c.figures.bom.unpriced > 0; };
    }
    return rows;
}

// A column's figure of `row` as written.
QString figureText(const Row& row, const engine::ComparisonColumn& column, const engine::CompareCell& cell)
{
    // The link is a class, so its text comes from the column's network figures, not from the
    // cell's value.
    if (row.which == engine::CompareRow::Link)
        return FigureText::link(column.figures.network.link);
    return valueText(row, cell.value * row.scale);
}

QString columnName(const engine::ComparisonColumn& column, int index)
{
    // Column 0 is always the plan and is labelled "Plan" whatever its name.
    return index == 0 ? Report::tr("Plan") : column.name;
}

// Two panels a line, each with a bar for every column.
int panelLines(int panels)
{
    // E.g. 4 panels need 2 lines, 3 panels 2, 1 panel 1.
    return (panels + 1) / 2;
}

// Lays out and draws the comparison chart's object: intrinsicSize gives its size and drawObject
// paints it, both working in the document's units and scaled by reportdetail::deviceScale.
class ComparisonChart : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;

    // Without a page size the width is fixed at 860. Otherwise the page width in document units,
    // less the root frame's margins, times kShare. A text width of 100 or less also falls back to
    // 860.
    static qreal width(QTextDocument* doc)
    {
        const qreal page = doc->pageSize().width();
        if (page <= 0)
            return kWidth;
        const QTextFrameFormat frame = doc->rootFrame()->frameFormat();
        const qreal text = page / reportdetail::deviceScale(doc) - frame.leftMargin() - frame.rightMargin();
        return text > 100 ? text * kShare : kWidth;
    }

    static qreal panelHeight(int bars) { return kTitle + bars * kRow + kBelow; }

    // Every panel has one label per column, so the first panel's count holds for all. E.g. 3
    // columns and 4 panels: 36 + 2 × 94 = 224; no panels gives the caption's 36 alone.
    static qreal height(const QVariantList& panels)
    {
        const int bars = panels.isEmpty() ? 0 : panels.first().toMap().value(QStringLiteral("labels")).toStringList().size();
        return kCaption + panelLines(int(panels.size())) * panelHeight(bars);
    }

    QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) override
    {
        // Multiplied by the device scale for the layout; drawObject divides the rect by the same
        // scale to draw in document units again.
        return QSizeF(width(doc), height(format.property(kComparisonPanels).toList())) * reportdetail::deviceScale(doc);
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int, const QTextFormat& format) override
    {
        const QVariantList panels = format.property(kComparisonPanels).toList();
        const qreal s = reportdetail::deviceScale(doc);
        const qreal w = rect.width() / s;
        painter->save();
        painter->translate(rect.topLeft());
        painter->scale(s, s);
        painter->setRenderHint(QPainter::Antialiasing, true);

        QFont captionFont(doc->defaultFont());
        // The font's point size × 1.5, turned into pixels at 96 per inch: 9 pt gives 9 × 1.5 × 96
        // / 72 = 18 px. A font sized in pixels has no point size and counts as 9.
        captionFont.setPixelSize(qRound((captionFont.pointSizeF() > 0 ? captionFont.pointSizeF() : 9) * 1.5 * 96 / 72));
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0xFB, 0xFB, 0xFB));
        // The band has the same #FBFBFB ground as Report::caption's tables.
        painter->drawRect(QRectF(0, 0, w, kCaption - 10));
        painter->setPen(Qt::black);
        painter->setFont(captionFont);
        painter->drawText(QRectF(2, 0, w - 4, kCaption - 10), Qt::AlignLeft | Qt::AlignVCenter,
                          format.property(kComparisonCaption).toString());
        painter->translate(0, kCaption);

        // E.g. at the width of 860: (860 − 40) / 2 = 410 for each panel.
        const qreal panelWidth = (w - kGap) / 2;
        for (int i = 0; i < panels.size(); ++i) {
            const QVariantMap p = panels.at(i).toMap();
            painter->save();
            // Even panels go left and odd ones right, two per line: with 3 bars, panel 3 starts at
            // (450, 94).
            painter->translate((i % 2) * (panelWidth + kGap),
                               (i / 2) * panelHeight(int(p.value(QStringLiteral("labels")).toStringList().size())));
            drawPanel(painter, doc->defaultFont(), p, panelWidth);
            painter->restore();
        }
        painter->restore();
    }

private:
    // Draws one panel at the painter's origin: its title, an axis line, then for each column a
    // label, a bar scaled to the panel's largest value, and the figure's text.
    static void drawPanel(QPainter* painter, const QFont& base, const QVariantMap& p, qreal width)
    {
        QFont titleFont(base);
        titleFont.setPixelSize(12);
        titleFont.setBold(true);
        QFont labelFont(base);
        labelFont.setPixelSize(11);
        QFont bestFont(labelFont);
        bestFont.setBold(true);

        painter->setPen(Qt::black);
        painter->setFont(titleFont);
        painter->drawText(QRectF(4, 0, width - 4, kTitle - 6), Qt::AlignLeft | Qt::AlignBottom,
                          p.value(QStringLiteral("title")).toString());

        const QStringList labels = p.value(QStringLiteral("labels")).toStringList();
        const QStringList texts = p.value(QStringLiteral("texts")).toStringList();
        const QVariantList values = p.value(QStringLiteral("values")).toList();
        const QVariantList best = p.value(QStringLiteral("best")).toList();
        const QVariantList unworkable = p.value(QStringLiteral("unworkable")).toList();
        // Bars are measured against the panel's largest value; with no positive value no bar is
        // drawn.
        double most = 0;
        for (const QVariant& v : values)
            most = qMax(most, v.toDouble());
        const qreal barLeft = kName + 6;
        // E.g. 410 − 136 − 110 = 164 for the longest bar; never under 10.
        const qreal barWidth = qMax<qreal>(10, width - barLeft - kValue);
        const QFontMetricsF metrics(labelFont);

        painter->setPen(QPen(Qt::black, 0.8));
        painter->drawLine(QPointF(barLeft, kTitle), QPointF(barLeft, kTitle + labels.size() * kRow));
        for (int r = 0; r < labels.size(); ++r) {
            const qreal y = kTitle + r * kRow;
            const bool isBest = best.value(r).toBool();
            painter->setPen(Qt::black);
            painter->setFont(labelFont);
            // Long column names are cut with an ellipsis to kName, so they never reach the axis.
            painter->drawText(QRectF(0, y, kName, kRow), Qt::AlignRight | Qt::AlignVCenter,
                              metrics.elidedText(labels.at(r), Qt::ElideRight, kName));
            const double value = values.value(r).toDouble();
            // E.g. value 5 against a largest 10 gives half of barWidth; qBound keeps negative
            // values at zero length.
            const qreal length = most > 0 ? barWidth * qBound(0.0, value / most, 1.0) : 0;
            const QRectF bar(barLeft, y + (kRow - kBar) / 2, length, kBar);
            // A zero-length bar is not painted, but its text is still drawn just right of the
            // axis.
            if (length > 0) {
                painter->setPen(Qt::NoPen);
                painter->setBrush(unworkable.value(r).toBool() ? kUnworkableColour
                                  : r == 0                        ? kPlanColour
                                                                  : kVariantColour);
                painter->drawRect(bar);
            }
            // Bold for the row's best and struck through for an unworkable system, as the table
            // marks them.
            QFont valueFont = isBest ? bestFont : labelFont;
            valueFont.setStrikeOut(unworkable.value(r).toBool());
            painter->setFont(valueFont);
            painter->setPen(Qt::black);
            painter->drawText(QRectF(bar.right() + 4, y, kValue - 4, kRow), Qt::AlignLeft | Qt::AlignVCenter,
                              texts.value(r));
        }
    }
};

} // namespace

namespace reportdetail {
// The handler is a child of `document` and serves only that document's layout, so a copied
// document has to register it again.
void registerComparisonChart(QTextDocument* document)
{
    document->documentLayout()->registerHandler(kComparisonChartType, new ComparisonChart(document));
}
} // namespace reportdetail

// Each change is written in the variant's order, then the groups it touches, joined with "; " and
// the first letter raised. E.g. encoding H.265, retention 14 and groups 1 and 3 give "Encoding
// H.265; retention 14 days; groups 1, 3". Values are written as given.
QString Report::variantChanges(const engine::Variant& variant)
{
    QStringList parts;
    for (const engine::VariantChange& c : variant.changes) {
        const QString v = c.value;
        switch (c.key) {
        case engine::VariantKey::Encoding:
            parts << tr("encoding %1").arg(v);
            break;
        case engine::VariantKey::Resolution:
            parts << tr("resolution %1").arg(v);
            break;
        case engine::VariantKey::Fps:
            parts << tr("%1 fps").arg(v);
            break;
        case engine::VariantKey::Complexity:
            // Any complexity but "low" or "high" reads as medium, and any recording value but
            // "event" reads as continuous.
            parts << (v == QLatin1String("low")    ? tr("low scene complexity")
                      : v == QLatin1String("high") ? tr("high scene complexity")
                                                   : tr("medium scene complexity"));
            break;
        case engine::VariantKey::Recording:
            parts << (v == QLatin1String("event") ? tr("recording on events") : tr("recording continuously"));
            break;
        case engine::VariantKey::EventShare:
            parts << tr("events %1 % of the time").arg(v);
            break;
        case engine::VariantKey::Hours:
            parts << tr("%1 h a day").arg(v);
            break;
        case engine::VariantKey::RetentionDays:
            // The singular is chosen only when the value is exactly the text "1".
            parts << (v == QLatin1String("1") ? tr("retention 1 day") : tr("retention %1 days").arg(v));
            break;
        case engine::VariantKey::SubstreamKbps:
            parts << tr("sub-stream %1 kbps").arg(v);
            break;
        case engine::VariantKey::DiskTB:
            parts << tr("%1 TB disks").arg(v);
            break;
        case engine::VariantKey::Raid:
            parts << (v == QLatin1String("none") ? tr("no RAID") : tr("RAID %1").arg(v));
            break;
        case engine::VariantKey::Spares:
            parts << tr("hot spares %1").arg(v);
            break;
        case engine::VariantKey::Bays:
            parts << (v == QLatin1String("1") ? tr("1 disk bay") : tr("%1 disk bays").arg(v));
            break;
        case engine::VariantKey::Recorder:
            parts << (v == QLatin1String("auto")     ? tr("recorder chosen automatically")
                      : v == QLatin1String("custom") ? tr("custom recorder")
                                                     : tr("recorder %1").arg(v));
            break;
        case engine::VariantKey::Clients:
            parts << (v == QLatin1String("1") ? tr("1 live-view client") : tr("%1 live-view clients").arg(v));
            break;
        case engine::VariantKey::Headroom:
            parts << tr("network headroom %1 %").arg(v);
            break;
        }
    }
    if (variant.groups.size() == 1)
        parts << tr("group %1").arg(variant.groups.first());
    else if (!variant.groups.isEmpty())
        parts << tr("groups %1").arg(variant.groups.join(QStringLiteral(", ")));
    QString text = parts.join(QStringLiteral("; "));
    // Empty when the variant has neither changes nor groups.
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

// Returns nothing for fewer than two columns, i.e. the plan alone. Otherwise: the caption, one
// table with a column per plan and variant and a row per shown figure, then the notes on each
// variant.
QString Report::alternatives(const engine::Plan& plan, const QVector<engine::ComparisonColumn>& columns)
{
    if (columns.size() < 2)
        return QString();
    // `workable` and each row's `cells` are indexed as `columns`.
    const engine::ComparisonTable compared = engine::comparisonTable(columns);
    const QVector<Row> rows = rowsFor(columns, compared);
    const QString cellStart = QStringLiteral("<td align=\"right\" valign=\"top\"");
    QString table = QStringLiteral("<div align='center'><table width=\"90%\" border=\"1\" bordercolor=\"#ABBDD1\" "
                                   "cellspacing=\"0\" cellpadding=\"0\" style=\"border-collapse:collapse\">"
                                   "<tr style=\"background:#D9D9D9\"><td align=\"left\"><label>")
        + escaped(tr("Figure")) + QStringLiteral("</label></td>");
    for (int i = 0; i < columns.size(); ++i) {
        table += QStringLiteral("<td align=\"right\"><label><b>") + escaped(columnName(columns.at(i), i))
            + QStringLiteral("</b>");
        if (!compared.workable.at(i))
            table += QStringLiteral("<br/><font color=\"#A33A3A\">") + escaped(tr("not workable"))
                + QStringLiteral("</font>");
        // The cells have no padding here, so the trailing non-breaking space keeps the
        // right-aligned text off the border.
        table += QStringLiteral("&nbsp;</label></td>");
    }
    table += QStringLiteral("</tr>");

    // Set when any cost cell got an asterisk; only then does the note explain it.
    bool anyPartial = false;
    for (const Row& row : rows) {
        const engine::CompareTableRow& figures = compared.row(row.which);
        // A row's name on one line, its figures' two lines beside it.
        table += QStringLiteral("<tr><td align=\"left\" valign=\"top\"><label>")
            + escaped(row.label).replace(QLatin1Char(' '), QStringLiteral("&nbsp;"))
            + QStringLiteral("</label></td>");
        for (int i = 0; i < columns.size(); ++i) {
            const engine::ComparisonColumn& c = columns.at(i);
            const engine::CompareCell& cell = figures.cells.at(i);
            // The best cell of a row gets the green ground whether or not it has a figure.
            table += cellStart
                + (cell.best ? QStringLiteral(" style=\"background:%1\"").arg(kBestGround.name()) : QString())
                + QStringLiteral("><label>");
            // A column without this figure gets a dash and no difference.
            if (!cell.has) {
                table += kDash + QStringLiteral("&nbsp;</label></td>");
                continue;
            }
            QString value = escaped(figureText(row, c, cell));
            // The asterisk goes on before the bold and the strike-through, so it takes their look.
            if (row.partial && row.partial(c)) {
                value += QLatin1Char('*');
                anyPartial = true;
            }
            if (cell.best)
                value = QStringLiteral("<b>") + value + QStringLiteral("</b>");
            // A system that cannot be built offers nothing: its figures are
            // struck through, in grey.
            if (!compared.workable.at(i))
                value = QStringLiteral("<font color=\"#888888\"><s>") + value + QStringLiteral("</s></font>");
            table += value + QStringLiteral("&nbsp;");
            // The plan's own figure has nothing to differ from; a link is a
            // class, not an amount.
            if (cell.hasDelta && row.which != engine::CompareRow::Link)
                table += QStringLiteral("<br/><font color=\"#555555\">") + escaped(deltaText(row, cell))
                    + QStringLiteral("</font>&nbsp;");
            table += QStringLiteral("</label></td>");
        }
        table += QStringLiteral("</tr>");
    }
    table += QStringLiteral("</table></div>");

    QString notes = QStringLiteral("<div align='center'><table width=\"90%\" border=\"0\" cellspacing=\"0\" "
                                   "cellpadding=\"3\"><tr><td colspan=\"2\"><font color=\"#444444\">")
        + escaped(tr("Under each variant's figure: its difference to the plan, and that in percent of the plan's. "
                     "The lowest figure of each row is in bold on a green ground."))
        + (anyPartial ? QStringLiteral(" ")
                   + escaped(tr("*: some lines of the bill have no price and are left out of the total."))
                      : QString())
        + QStringLiteral("</font></td></tr>");
    // Index 0 is the plan, which has no changes to list.
    for (int i = 1; i < columns.size(); ++i) {
        const engine::ComparisonColumn& c = columns.at(i);
        // The plan's variants come first, in order.
        const engine::Variant* variant = i - 1 < plan.variants.size() && plan.variants.at(i - 1).name == c.name
            ? &plan.variants.at(i - 1)
            : nullptr;
        for (int v = 0; !variant && v < plan.variants.size(); ++v) {
            if (plan.variants.at(v).name == c.name)
                variant = &plan.variants.at(v);
        }
        QString text = variant ? escaped(variantChanges(*variant)) : QString();
        if (!compared.workable.at(i))
            text += (text.isEmpty() ? QString() : QStringLiteral("<br/>")) + QStringLiteral("<b>")
                + escaped(tr("Not workable: its figures are not an offer.")) + QStringLiteral("</b>");
        // Each problem goes on its own line; with none the column reads "All changes apply."
        if (c.problems.isEmpty()) {
            text += (text.isEmpty() ? QString() : QStringLiteral("<br/>")) + escaped(tr("All changes apply."));
        } else {
            for (const QString& problem : c.problems)
                text += (text.isEmpty() ? QString() : QStringLiteral("<br/>"))
                    + escaped(tr("Problem: %1").arg(problem));
        }
        notes += QStringLiteral("<tr><td width=\"22%\" valign=\"top\"><b>") + escaped(c.name)
            + QStringLiteral("</b></td><td valign=\"top\">") + text + QStringLiteral("</td></tr>");
    }
    notes += QStringLiteral("</table></div>");

    // buildDocument puts this after a page break and follows it with insertComparisonChart.
    return caption(tr("Alternatives")) + table + reportSectionGap() + notes;
}

// Builds one panel per charted row from the same engine table as alternatives and inserts the
// chart at `cursor` as a single object character; nothing for fewer than two columns.
void Report::insertComparisonChart(QTextCursor& cursor, const QVector<engine::ComparisonColumn>& columns)
{
    if (columns.size() < 2)
        return;
    const engine::ComparisonTable compared = engine::comparisonTable(columns);
    const QVector<Row> rows = rowsFor(columns, compared);
    QVariantList panels;
    // The rows a choice is usually made on: what the network carries, what
    // the recorders keep, what is bought.
    for (const Row& row : rows) {
        if (!row.charted)
            continue;
        const engine::CompareTableRow& figures = compared.row(row.which);
        QStringList labels;
        QStringList texts;
        QVariantList values;
        QVariantList marks;
        QVariantList unworkable;
        for (int i = 0; i < columns.size(); ++i) {
            const engine::ComparisonColumn& c = columns.at(i);
            const engine::CompareCell& cell = figures.cells.at(i);
            labels << columnName(c, i);
            // Values are in the written unit, as the table's; a missing figure gets no bar and a
            // dash as its text.
            values << (cell.has ? cell.value * row.scale : 0.0);
            texts << (cell.has ? figureText(row, c, cell)
                          + (row.partial && row.partial(c) ? QStringLiteral("*") : QString())
                               : kDash);
            marks << cell.best;
            unworkable << !compared.workable.at(i);
        }
        QVariantMap p;
        p.insert(QStringLiteral("title"), row.label);
        p.insert(QStringLiteral("labels"), labels);
        p.insert(QStringLiteral("texts"), texts);
        p.insert(QStringLiteral("values"), values);
        p.insert(QStringLiteral("best"), marks);
        p.insert(QStringLiteral("unworkable"), unworkable);
        panels << p;
    }

    // The chart gets a centred block of its own, after whatever the cursor was in.
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.insertBlock(centred);
    QTextCharFormat chart;
    chart.setObjectType(kComparisonChartType);
    chart.setProperty(kComparisonPanels, panels);
    chart.setProperty(kComparisonCaption, tr("The plan and its variants"));
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), chart);
}

#include "ReportAlternatives.moc"
