// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/Report.h"
#include "report/ReportParts.h"

#include "toolkit/KestraGUIToolkit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextObjectInterface>

#include <algorithm>

// Draws the report's "Shares by group" chart as a custom object inside a QTextDocument. Its two
// bar panels show each recording group's share of the recording bandwidth and of the storage.
// Report::insertChart gathers the shares, folds the smallest into one bar and stores each panel as
// a QVariantMap in a character format on an object replacement character. ChartObject, registered
// on the document's layout by registerShareChart, later sizes and paints that object. Drawing
// works in 96-per-inch units: deviceScale converts between those and the paint device, so the same
// code serves screen and printer.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT int qt_defaultDpiY();
QT_END_NAMESPACE

namespace {

// The chart in the units the document is written in (96 per inch): as wide
// as the tables (90 % of the text width; on an A4 landscape page about 860),
// its caption above two panels side by side.
constexpr qreal kChartWidth = 860;
// The chart takes the same share of the text width as the report's tables, which are 90 % wide.
constexpr qreal kTableShare = 0.9;
constexpr qreal kCaptionHeight = 36;
constexpr qreal kPanelGap = 40;
constexpr qreal kTitleHeight = 26;
constexpr qreal kRowHeight = 18;
constexpr qreal kBarHeight = 12;
constexpr qreal kAxisHeight = 22;
constexpr qreal kNameWidth = 140;
constexpr qreal kPercentWidth = 56;

// The object type and property keys under which the chart travels in a character format.
// insertChart writes them and ChartObject reads them, so both must use the same values.
constexpr int kChartObjectType = QTextFormat::UserObject + 1;
constexpr int kChartPanels = QTextFormat::UserProperty + 1;
constexpr int kChartCaption = QTextFormat::UserProperty + 2;

const QColor kBarColour(45, 95, 139);
const QColor kGridColour(190, 190, 190);

// Uses the GUI locale's decimal separator with one decimal. A zero or negative whole gives "0.0 %"
// instead of dividing by it.
QString percentText(double part, double whole)
{
    const double p = whole > 0 ? part * 100.0 / whole : 0.0;
    return KestraGUIToolkit::GuiLocale().toString(p, 'f', 1) + QStringLiteral(" %");
}

// One panel of the chart as the document carries it.
QVariantMap panel(const QString& title, const QString& emptyText, const QVector<Report::Share>& bars, double total)
{
    // Names and values go into two parallel lists. drawPanel pairs them by index and reads the
    // same five keys back.
    QStringList labels;
    QVariantList values;
    for (const Report::Share& s : bars) {
        labels << s.name;
        values << s.value;
    }
    QVariantMap p;
    p.insert(QStringLiteral("title"), title);
    p.insert(QStringLiteral("empty"), emptyText);
    p.insert(QStringLiteral("labels"), labels);
    p.insert(QStringLiteral("values"), values);
    p.insert(QStringLiteral("total"), total);
    return p;
}

// Never less than one, so a panel with no bars still reserves a row for its empty text. Both
// panels use the larger count, so their grids line up.
int rowsOf(const QVariantList& panels)
{
    int rows = 1;
    for (const QVariant& p : panels)
        rows = qMax(rows, int(p.toMap().value(QStringLiteral("labels")).toStringList().size()));
    return rows;
}

// Two bar charts side by side under their caption, laid out and painted
// with the document: on paper the bars are vector shapes and the labels
// text. Every bar carries its name and percentage, and the two panels
// differ by fill (solid and hatched), so nothing depends on colour. The
// caption is drawn here rather than written before the object so that a
// page never ends between the two.
class ChartObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;

    // For five rows this is 36 + 26 + 5 × 18 + 22 = 174 units.
    static qreal logicalHeight(const QVariantList& panels)
    {
        return kCaptionHeight + kTitleHeight + rowsOf(panels) * kRowHeight + kAxisHeight;
    }

    // The tables' width where the page is known (the printed copy), else
    // what it is on A4 landscape.
    static qreal logicalWidth(QTextDocument* doc)
    {
        // A page width of zero or less means no page size is set, as on screen; then the A4
        // landscape width is used.
        const qreal page = doc->pageSize().width();
        if (page <= 0)
            return kChartWidth;
        const QTextFrameFormat frame = doc->rootFrame()->frameFormat();
        const qreal scale = reportdetail::deviceScale(doc);
        // The page width is in device units, so it is divided by the scale before the root frame's
        // margins are taken off. A text width of 955 gives a chart 859.5 wide.
        const qreal text = page / scale - frame.leftMargin() - frame.rightMargin();
        return text > 100 ? text * kTableShare : kChartWidth;
    }

    QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) override
    {
        const QVariantList panels = format.property(kChartPanels).toList();
        // The size is returned in device units. drawObject divides the width back by the same
        // scale, so the painting code can keep to logical units.
        return QSizeF(logicalWidth(doc), logicalHeight(panels)) * reportdetail::deviceScale(doc);
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int, const QTextFormat& format) override
    {
        const QVariantList panels = format.property(kChartPanels).toList();
        const qreal scale = reportdetail::deviceScale(doc);
        const qreal width = rect.width() / scale;
        painter->save();
        painter->translate(rect.topLeft());
        painter->scale(scale, scale);
        painter->setRenderHint(QPainter::Antialiasing, true);

        // As the sections' captions look: a pale strip, the text one and a
        // half times the body's size.
        QFont captionFont(doc->defaultFont());
        // pointSizeF() is not positive when the font was sized in pixels; 9 pt is then assumed. 9
        // pt × 1.5 × 96 / 72 gives 18 pixels.
        captionFont.setPixelSize(qRound((captionFont.pointSizeF() > 0 ? captionFont.pointSizeF() : 9) * 1.5 * 96 / 72));
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0xFB, 0xFB, 0xFB));
        painter->drawRect(QRectF(0, 0, width, kCaptionHeight - 10));
        painter->setPen(Qt::black);
        painter->setFont(captionFont);
        painter->drawText(QRectF(2, 0, width - 4, kCaptionHeight - 10), Qt::AlignLeft | Qt::AlignVCenter,
                          format.property(kChartCaption).toString());
        // Everything after this is drawn below the caption strip, so the panels start at y = 0.
        painter->translate(0, kCaptionHeight);

        // With 860 units and two panels this gives (860 − 40) / 2 = 410 per panel; qMax avoids
        // dividing by zero when there are no panels.
        const qreal panelWidth = (width - kPanelGap * (panels.size() - 1)) / qMax(1, int(panels.size()));
        for (int i = 0; i < panels.size(); ++i) {
            painter->save();
            painter->translate(i * (panelWidth + kPanelGap), 0);
            // All panels get the same row count. The second panel, index 1, is the hatched one.
            drawPanel(painter, doc->defaultFont(), panels.at(i).toMap(), panelWidth, rowsOf(panels), i == 1);
            painter->restore();
        }
        painter->restore();
    }

private:
    static void drawPanel(QPainter* painter, const QFont& base, const QVariantMap& p, qreal width, int rows,
                          bool hatched)
    {
        QFont titleFont(base);
        titleFont.setPixelSize(12);
        titleFont.setBold(true);
        QFont labelFont(base);
        labelFont.setPixelSize(11);
        QFont axisFont(base);
        axisFont.setPixelSize(9);

        painter->setPen(Qt::black);
        painter->setFont(titleFont);
        painter->drawText(QRectF(4, 0, width - 4, kTitleHeight - 6), Qt::AlignLeft | Qt::AlignBottom,
                          p.value(QStringLiteral("title")).toString());

        const QStringList labels = p.value(QStringLiteral("labels")).toStringList();
        const QVariantList values = p.value(QStringLiteral("values")).toList();
        const double total = p.value(QStringLiteral("total")).toDouble();
        const qreal barLeft = kNameWidth + 6;
        // With a 410-wide panel this leaves 410 − 146 − 56 = 208 units for the bars; the right
        // strip holds the percentages.
        const qreal barWidth = width - barLeft - kPercentWidth;
        const qreal top = kTitleHeight;
        const qreal bottom = top + rows * kRowHeight;

        // With no bars, or a total that is not positive, the panel shows only its wrapped empty
        // text, so no bar ever divides by a zero total.
        if (labels.isEmpty() || total <= 0) {
            painter->setFont(labelFont);
            painter->drawText(QRectF(4, top, width - 4, bottom - top), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                              p.value(QStringLiteral("empty")).toString());
            return;
        }

        // Grid at every quarter, so a bar's length can be read too.
        painter->setFont(axisFont);
        // Five lines at 0, 25, 50, 75 and 100 %. The line at zero is the solid black axis and the
        // others are dotted grey.
        for (int q = 0; q <= 4; ++q) {
            const qreal x = barLeft + barWidth * q / 4.0;
            painter->setPen(QPen(q == 0 ? Qt::black : kGridColour, q == 0 ? 0.8 : 0.5,
                                 q == 0 ? Qt::SolidLine : Qt::DotLine));
            painter->drawLine(QPointF(x, top), QPointF(x, bottom));
            painter->setPen(QColor(80, 80, 80));
            const QString tick = QString::number(q * 25) + (q == 4 ? QStringLiteral(" %") : QString());
            painter->drawText(QRectF(x - 30, bottom + 2, 60, kAxisHeight - 6), Qt::AlignHCenter | Qt::AlignTop, tick);
        }

        painter->setFont(labelFont);
        const QFontMetricsF metrics(labelFont);
        for (int r = 0; r < labels.size(); ++r) {
            const qreal y = top + r * kRowHeight;
            const double value = values.value(r).toDouble();
            painter->setPen(Qt::black);
            // Names longer than the name column are cut with an ellipsis so they never run into
            // the bars.
            painter->drawText(QRectF(0, y, kNameWidth, kRowHeight), Qt::AlignRight | Qt::AlignVCenter,
                              metrics.elidedText(labels.at(r), Qt::ElideRight, kNameWidth));

            // The ratio is clamped to 0..1, so a negative value draws no bar and none runs past
            // the 100 % line.
            const qreal length = barWidth * qBound(0.0, value / total, 1.0);
            const QRectF bar(barLeft, y + (kRowHeight - kBarHeight) / 2, length, kBarHeight);
            if (length > 0) {
                if (hatched) {
                    painter->save();
                    painter->setPen(Qt::NoPen);
                    painter->setBrush(Qt::white);
                    painter->drawRect(bar);
                    painter->setClipRect(bar);
                    painter->setPen(QPen(kBarColour, 1.2));
                    // The strokes start one bar height to the left, so the first diagonal already
                    // covers the left edge. The clip keeps all strokes inside the bar.
                    for (qreal x = bar.left() - kBarHeight; x < bar.right(); x += 4)
                        painter->drawLine(QPointF(x, bar.bottom()), QPointF(x + kBarHeight, bar.top()));
                    painter->restore();
                    painter->setPen(QPen(kBarColour, 0.8));
                    painter->setBrush(Qt::NoBrush);
                    painter->drawRect(bar);
                } else {
                    painter->setPen(Qt::NoPen);
                    painter->setBrush(kBarColour);
                    painter->drawRect(bar);
                }
            }
            // On a white ground, so the grid does not run through it.
            const QString percent = percentText(value, total);
            // The label starts 3 units after the bar's end; for a zero-length bar that is the
            // axis.
            const QRectF label(bar.right() + 3, y + 2, metrics.horizontalAdvance(percent) + 4, kRowHeight - 4);
            painter->setPen(Qt::NoPen);
            painter->setBrush(Qt::white);
            painter->drawRect(label);
            painter->setPen(Qt::black);
            painter->setBrush(Qt::NoBrush);
            painter->drawText(label.adjusted(2, -2, 0, 2), Qt::AlignLeft | Qt::AlignVCenter, percent);
        }
    }
};

} // namespace

namespace reportdetail {

// Divides the paint device's logical DPI by Qt's default DPI, or returns 1.0 when the layout has
// no paint device. If the default is 96, a 1200 dpi printer gives 12.5.
qreal deviceScale(QTextDocument* doc)
{
    const QPaintDevice* device = doc->documentLayout()->paintDevice();
    return device ? qreal(device->logicalDpiY()) / qt_defaultDpiY() : 1.0;
}

void registerShareChart(QTextDocument* document)
{
    // The handler is parented to the document, so it lives as long as the document does.
    // insertChart's objects are drawn only once this has run on the document's layout.
    document->documentLayout()->registerHandler(kChartObjectType, new ChartObject(document));
}

} // namespace reportdetail

// Only groups that record are counted, each at channels times bitrate per channel; watched-only
// groups add nothing.
QVector<Report::Share> Report::bandwidthShares(const engine::Plan& plan)
{
    QVector<Share> shares;
    for (int i = 0; i < plan.groups.size(); ++i) {
        const engine::PlanGroup& g = plan.groups.at(i);
        if (g.usage == engine::Usage::Recording || g.usage == engine::Usage::Both)
            shares.append({groupName(plan, i), g.count * g.bitrateKbps});
    }
    return shares;
}

QVector<Report::Share> Report::storageShares(const engine::Plan& plan, const engine::PlanFigures& figures)
{
    QVector<Share> shares;
    // Groups and their figures are paired by index. The loop stops at the shorter list, so a group
    // without figures is left out.
    for (int i = 0; i < plan.groups.size() && i < figures.groups.size(); ++i) {
        const engine::PlanGroup& g = plan.groups.at(i);
        if (g.usage == engine::Usage::Recording || g.usage == engine::Usage::Both)
            shares.append({groupName(plan, i), figures.groups.at(i).requiredGB});
    }
    return shares;
}

QVector<Report::Share> Report::chartBars(QVector<Share> shares, int maxBars)
{
    // The sort is stable and descending, so groups with equal values keep the plan's order.
    std::stable_sort(shares.begin(), shares.end(), [](const Share& a, const Share& b) { return a.value > b.value; });
    // A maxBars below 2 would leave no room for a named bar beside "Other groups", so the list is
    // then kept whole.
    if (maxBars < 2 || shares.size() <= maxBars)
        return shares;
    // The last bar sums every group from index maxBars − 1 on. With ten shares and maxBars 6, five
    // bars keep their names and the sixth, "Other groups (5)", adds up the other five.
    Share rest{tr("Other groups (%1)").arg(shares.size() - (maxBars - 1)), 0.0};
    for (int i = maxBars - 1; i < shares.size(); ++i)
        rest.value += shares.at(i).value;
    shares.resize(maxBars - 1);
    shares.append(rest);
    return shares;
}

void Report::insertChart(QTextCursor& cursor, const engine::Plan& plan, const engine::PlanFigures& figures)
{
    // The totals are taken over all shares before chartBars folds them, so the folded bar's
    // percentage still reads against the full total.
    auto sum = [](const QVector<Share>& shares) {
        double total = 0;
        for (const Share& s : shares)
            total += s.value;
        return total;
    };
    const QVector<Share> bandwidth = bandwidthShares(plan);
    const QVector<Share> storage = storageShares(plan, figures);
    const QVariantList panels{
        panel(tr("Share of the recording bandwidth"), tr("No group records."), chartBars(bandwidth), sum(bandwidth)),
        panel(tr("Share of the storage"), tr("Nothing is kept with these settings."), chartBars(storage),
              sum(storage)),
    };

    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // A new centred block holds the chart alone, so it is centred on its own line like the tables.
    cursor.insertBlock(centred);
    QTextCharFormat chart;
    chart.setObjectType(kChartObjectType);
    chart.setProperty(kChartPanels, panels);
    chart.setProperty(kChartCaption, tr("Shares by group"));
    // The object replacement character is the text the layout replaces with the object; the format
    // tells it which handler to use and what to draw.
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), chart);
}

#include "ReportCharts.moc"
