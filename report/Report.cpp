// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/Report.h"

#include "engine/About.h"
#include "engine/Figures.h"
#include "engine/Power.h"
#include "engine/Quote.h"
#include "engine/Recording.h"
#include "report/CalculatorText.h"
#include "toolkit/KestraGUIToolkit.h"
#include "toolkit/Logging.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextObjectInterface>
#include <QTextTable>

#include <algorithm>
#include <cmath>

QT_BEGIN_NAMESPACE
Q_GUI_EXPORT int qt_defaultDpiX();
Q_GUI_EXPORT int qt_defaultDpiY();
QT_END_NAMESPACE

namespace reportdetail {
void registerComparisonChart(QTextDocument* document);
}

namespace {

// Names of typed-in or scene groups listed before the rest are counted.
constexpr int kMaxNamesListed = 12;

// The chart in the units the document is written in (96 per inch): as wide
// as the tables (90 % of the text width; on an A4 landscape page about 860),
// its caption above two panels side by side.
constexpr qreal kChartWidth = 860;
constexpr qreal kTableShare = 0.9;
constexpr qreal kCaptionHeight = 36;
constexpr qreal kPanelGap = 40;
constexpr qreal kTitleHeight = 26;
constexpr qreal kRowHeight = 18;
constexpr qreal kBarHeight = 12;
constexpr qreal kAxisHeight = 22;
constexpr qreal kNameWidth = 140;
constexpr qreal kPercentWidth = 56;
// At the sides of each cell of the sections' tables.
constexpr qreal kCellPadding = 2;

constexpr int kChartObjectType = QTextFormat::UserObject + 1;
constexpr int kChartPanels = QTextFormat::UserProperty + 1;
constexpr int kChartCaption = QTextFormat::UserProperty + 2;

constexpr int kLogoObjectType = QTextFormat::UserObject + 3;
constexpr int kLogoData = QTextFormat::UserProperty + 10;
constexpr int kLogoSvg = QTextFormat::UserProperty + 11;
constexpr int kLogoSize = QTextFormat::UserProperty + 12;
// The room the logo has on the first page, in the document's units (96 per
// inch): about 58 by 21 mm.
constexpr qreal kLogoWidth = 220;
constexpr qreal kLogoHeight = 80;

const QColor kBarColour(45, 95, 139);
const QColor kGridColour(190, 190, 190);

QString names(const QStringList& all)
{
    if (all.size() <= kMaxNamesListed)
        return all.join(QStringLiteral(", "));
    return Report::tr("%1 and %2 more")
        .arg(all.mid(0, kMaxNamesListed).join(QStringLiteral(", ")), QString::number(all.size() - kMaxNamesListed));
}

QString percentText(double part, double whole)
{
    const double p = whole > 0 ? part * 100.0 / whole : 0.0;
    return KestraGUIToolkit::GuiLocale().toString(p, 'f', 1) + QStringLiteral(" %");
}

bool records(const StructDeviceItem& g)
{
    return g.iUsage == int(engine::Usage::Recording) || g.iUsage == int(engine::Usage::Both);
}

bool watched(const StructDeviceItem& g)
{
    return g.iUsage == int(engine::Usage::LiveView) || g.iUsage == int(engine::Usage::Both);
}

// One panel of the chart as the document carries it.
QVariantMap panel(const QString& title, const QString& emptyText, const QVector<Report::Share>& bars, double total)
{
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

    static qreal deviceScale(QTextDocument* doc)
    {
        const QPaintDevice* device = doc->documentLayout()->paintDevice();
        return device ? qreal(device->logicalDpiY()) / qt_defaultDpiY() : 1.0;
    }

    static qreal logicalHeight(const QVariantList& panels)
    {
        return kCaptionHeight + kTitleHeight + rowsOf(panels) * kRowHeight + kAxisHeight;
    }

    // The tables' width where the page is known (the printed copy), else
    // what it is on A4 landscape.
    static qreal logicalWidth(QTextDocument* doc)
    {
        const qreal page = doc->pageSize().width();
        if (page <= 0)
            return kChartWidth;
        const QTextFrameFormat frame = doc->rootFrame()->frameFormat();
        const qreal scale = deviceScale(doc);
        const qreal text = page / scale - frame.leftMargin() - frame.rightMargin();
        return text > 100 ? text * kTableShare : kChartWidth;
    }

    QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) override
    {
        const QVariantList panels = format.property(kChartPanels).toList();
        return QSizeF(logicalWidth(doc), logicalHeight(panels)) * deviceScale(doc);
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int, const QTextFormat& format) override
    {
        const QVariantList panels = format.property(kChartPanels).toList();
        const qreal scale = deviceScale(doc);
        const qreal width = rect.width() / scale;
        painter->save();
        painter->translate(rect.topLeft());
        painter->scale(scale, scale);
        painter->setRenderHint(QPainter::Antialiasing, true);

        // As the sections' captions look: a pale strip, the text one and a
        // half times the body's size.
        QFont captionFont(doc->defaultFont());
        captionFont.setPixelSize(qRound((captionFont.pointSizeF() > 0 ? captionFont.pointSizeF() : 9) * 1.5 * 96 / 72));
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0xFB, 0xFB, 0xFB));
        painter->drawRect(QRectF(0, 0, width, kCaptionHeight - 10));
        painter->setPen(Qt::black);
        painter->setFont(captionFont);
        painter->drawText(QRectF(2, 0, width - 4, kCaptionHeight - 10), Qt::AlignLeft | Qt::AlignVCenter,
                          format.property(kChartCaption).toString());
        painter->translate(0, kCaptionHeight);

        const qreal panelWidth = (width - kPanelGap * (panels.size() - 1)) / qMax(1, int(panels.size()));
        for (int i = 0; i < panels.size(); ++i) {
            painter->save();
            painter->translate(i * (panelWidth + kPanelGap), 0);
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
        const qreal barWidth = width - barLeft - kPercentWidth;
        const qreal top = kTitleHeight;
        const qreal bottom = top + rows * kRowHeight;

        if (labels.isEmpty() || total <= 0) {
            painter->setFont(labelFont);
            painter->drawText(QRectF(4, top, width - 4, bottom - top), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                              p.value(QStringLiteral("empty")).toString());
            return;
        }

        // Grid at every quarter, so a bar's length can be read too.
        painter->setFont(axisFont);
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
            painter->drawText(QRectF(0, y, kNameWidth, kRowHeight), Qt::AlignRight | Qt::AlignVCenter,
                              metrics.elidedText(labels.at(r), Qt::ElideRight, kNameWidth));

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

QString hexString(const QString& text)
{
    QByteArray bytes("<FEFF");
    for (const QChar c : text)
        bytes += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return QString::fromLatin1(bytes + '>');
}

// The installer's logo on the first page, drawn with the document: an SVG
// stays vector lines on paper. Its bytes travel in the object's format, so
// the copy the printer lays out has them too.
class LogoObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;

    static BrandLogo logoOf(const QTextFormat& format)
    {
        BrandLogo logo;
        logo.data = format.property(kLogoData).toByteArray();
        logo.size = format.property(kLogoSize).toSizeF();
        logo.kind = format.property(kLogoSvg).toBool() ? BrandLogo::Kind::Svg : BrandLogo::Kind::Png;
        return logo;
    }

    QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) override
    {
        return logoOf(format).fittedInto(QSizeF(kLogoWidth, kLogoHeight)) * ChartObject::deviceScale(doc);
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        logoOf(format).paint(painter, rect);
        painter->restore();
    }
};

QString tableRow(const QString& label, const QString& value)
{
    return QStringLiteral("<tr><td width=\"22%\" valign=\"top\"><b>") + label.toHtmlEscaped()
        + QStringLiteral("</b></td><td valign=\"top\">") + value + QStringLiteral("</td></tr>");
}

} // namespace

QString Report::version()
{
    return engine::About::version();
}

QString Report::creator()
{
    return QStringLiteral("Velomar ") + version();
}

QString Report::documentTitle(const engine::PlanDetails& plan)
{
    const QString project = plan.project.trimmed();
    return project.isEmpty() ? tr("Velomar report") : project;
}

QString Report::formatDate(const QDate& date)
{
    return KestraGUIToolkit::GuiLocale().toString(date, QLocale::LongFormat);
}

QString Report::titleBlock(const Details& details)
{
    QString rows;
    if (!details.plan.site.trimmed().isEmpty())
        rows += tableRow(tr("Site"), details.plan.site.trimmed().toHtmlEscaped());
    if (!details.plan.preparedBy.trimmed().isEmpty())
        rows += tableRow(tr("Prepared by"), details.plan.preparedBy.trimmed().toHtmlEscaped());
    const Branding& brand = details.branding;
    auto htmlLines = [](const QStringList& lines) {
        QStringList escaped;
        for (const QString& l : lines)
            escaped << l.toHtmlEscaped();
        return escaped.join(QStringLiteral("<br/>"));
    };
    if (!brand.company.isEmpty())
        rows += tableRow(tr("Installer"), QStringLiteral("<b>") + brand.company.toHtmlEscaped() + QStringLiteral("</b>"));
    if (!brand.address.isEmpty())
        rows += tableRow(tr("Address"), htmlLines(brand.address));
    if (!brand.contact.isEmpty())
        rows += tableRow(tr("Contact"), htmlLines(brand.contact));
    rows += tableRow(tr("Date"), formatDate(details.date).toHtmlEscaped());
    rows += tableRow(tr("Prepared with"), creator().toHtmlEscaped());
    // The logo's column spans the whole block; buildDocument puts the logo
    // in its cell.
    const QString logoColumn = brand.logo.isNull()
        ? QString()
        : QStringLiteral("<td rowspan=\"%1\" width=\"30%\" align=\"right\" valign=\"top\"></td>")
              .arg(2 + rows.count(QLatin1String("<tr>")));
    return QStringLiteral("<div align='center'><table width=\"90%\" border=\"0\" cellspacing=\"0\" cellpadding=\"3\">"
                          "<tr><td colspan=\"2\"><font size='+4'><b>")
        + documentTitle(details.plan).toHtmlEscaped() + QStringLiteral("</b></font></td>") + logoColumn
        + QStringLiteral("</tr><tr><td colspan=\"2\"><font color='#444444'>")
        + tr("Video surveillance plan: recording time, storage and bandwidth").toHtmlEscaped()
        + QStringLiteral("</font></td></tr>") + rows + QStringLiteral("</table></div>");
}

QString Report::caption(const QString& text)
{
    return QStringLiteral("<div align='center'><table width=\"90%\" border=\"0\" bordercolor=\"#FBFBFB\" "
                          "cellspacing=\"0\" cellpadding=\"0\" style=\"border-collapse:collapse\">"
                          "<tr align=\"center\" style=\"background:#FBFBFB\"><td><font size='+2' color='black'>")
        + text.toHtmlEscaped() + QStringLiteral("</font></td></tr></table></div>");
}

QString Report::assumptions(const engine::Plan& plan, const QVector<int>& groupNumbers)
{
    return assumptions(plan, engine::computeFigures(plan), groupNumbers);
}

QString Report::assumptions(const engine::Plan& plan, const engine::PlanFigures& figures,
                            const QVector<int>& groupNumbers)
{
    const QVector<StructDeviceItem> groups = listedGroups(plan, groupNumbers);
    const engine::CalculatorInputs& in = plan.calculator;
    // Where each bitrate came from.
    QStringList byComplexity[3];
    QStringList byScene;
    QStringList typed;
    for (const StructDeviceItem& g : groups) {
        if (g.bBitrateTyped)
            typed << g.strChannelName;
        else if (!g.strScence.isEmpty())
            byScene << g.strChannelName + QStringLiteral(" (") + g.strScence + QLatin1Char(')');
        else
            byComplexity[qBound(0, g.iComplexity, 2)] << g.strChannelName;
    }
    QStringList sources;
    const QString complexityLines[3] = {
        tr("Recommended from the shipped bitrate tables for low scene complexity: %1."),
        tr("Recommended from the shipped bitrate tables for medium scene complexity: %1."),
        tr("Recommended from the shipped bitrate tables for high scene complexity: %1."),
    };
    for (int c = 0; c < 3; ++c) {
        if (!byComplexity[c].isEmpty())
            sources << complexityLines[c].arg(names(byComplexity[c]));
    }
    if (!byScene.isEmpty())
        sources << tr("Recommended from the shipped scene list for the scene chosen: %1.").arg(names(byScene));
    if (!typed.isEmpty())
        sources << tr("Typed in by hand: %1.").arg(names(typed));

    auto list = [](const QStringList& items) {
        QString html = QStringLiteral("<ul style=\"margin-top:0px; margin-bottom:0px; -qt-list-indent:1\">");
        for (const QString& item : items)
            html += QStringLiteral("<li>") + item.toHtmlEscaped() + QStringLiteral("</li>");
        return html + QStringLiteral("</ul>");
    };

    QString rows;
    rows += tableRow(tr("Bitrates"),
                     tr("The bitrate per channel of each group, as the Devices table shows it.").toHtmlEscaped()
                         + list(sources));

    const QString factor = QString::number(engine::kStorageGBPerKbpsHour, 'f', 6);
    rows += tableRow(tr("Storage"),
                     tr("A channel writes its bitrate for every hour it records. One kbps recorded for one hour "
                        "takes 3600 / 8,000,000 GB, divided by 0.997 for the recording's container and multiplied "
                        "by 1.024 for the disk's blocks: about %1 GB. A group needs channels × bitrate (kbps) × "
                        "hours × %1 GB.")
                         .arg(factor)
                         .toHtmlEscaped());
    rows += tableRow(tr("Units"), tr("A TB is 1000 GB. A week is 7 days and a month 30 days. The bandwidth counts "
                                     "1024 kbps to the Mbps and 1024 Mbps to the Gbps.")
                                      .toHtmlEscaped());
    const QString spaceGiven = QCoreApplication::translate("DeviceAddPage", "Space Given");
    const QString timeGiven = QCoreApplication::translate("DeviceAddPage", "Time Given");
    rows += tableRow(tr("Hours per day"),
                     tr("“%1” assumes %2 h of recording a day. “%3” assumes %4 h a day, for %5.")
                         .arg(spaceGiven, QString::number(in.timeHoursPerDay), timeGiven,
                              QString::number(in.archiveHoursPerDay),
                              CalculatorText::archivePeriod(in.archivePeriods, in.archiveUnit))
                         .toHtmlEscaped());
    rows += tableRow(tr("Groups counted"),
                     tr("Recording time and disk space count the groups that record (recording, or recording and "
                        "live view); the bandwidth counts the groups that are watched live (live view, or "
                        "recording and live view).")
                         .toHtmlEscaped());

    QStringList own;
    for (const StructDeviceItem& g : groups) {
        const engine::GroupRecording& r = g.recording;
        if (r.isDefault())
            continue;
        // Only what the group's use makes count: how a group that is only
        // watched would record changes no figure.
        QStringList parts;
        if (records(g) && r.mode == engine::RecordingMode::Event)
            parts << tr("on events, %1 % of the time").arg(r.eventSharePercent);
        if (records(g) && r.hoursPerDay >= 0)
            parts << tr("%1 h a day").arg(r.hoursPerDay);
        if (records(g) && r.retentionDays >= 1)
            parts << tr("kept %1 days").arg(r.retentionDays);
        if (watched(g) && r.substreamKbps > 0)
            parts << tr("live view on a %1 kbps sub-stream").arg(r.substreamKbps);
        if (!parts.isEmpty())
            own << tr("%1: %2.").arg(g.strChannelName, parts.join(QStringLiteral("; ")));
    }
    if (!own.isEmpty()) {
        QStringList shown = own.mid(0, kMaxNamesListed * 2);
        if (own.size() > shown.size())
            shown << tr("%1 more groups have settings of their own.").arg(own.size() - shown.size());
        rows += tableRow(tr("Recording per group"),
                         tr("Groups not listed record continuously, for the hours and the archive period above.")
                                 .toHtmlEscaped()
                             + list(shown));
    }

    if (plan.storage.configured) {
        const engine::StorageSystem& system = plan.storage;
        const engine::RecorderPlacement& placement = figures.recorders;
        const engine::RecorderModel& model = placement.catalogue;
        QStringList lines;
        switch (system.recorderChoice) {
        case engine::RecorderChoice::Custom:
            lines << tr("Custom recorders: %1 disk bays and %2 Mbps of incoming bandwidth each, as typed, and no "
                        "channel limit.")
                         .arg(system.bays)
                         .arg(system.recorderMbps);
            break;
        case engine::RecorderChoice::Model:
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
        rows += tableRow(tr("Recorders"), list(lines));
    }

    // The report's table of the ports, as its caption reads.
    const QString portsTable = QCoreApplication::translate("DeviceAddPage", "PoE Ports");
    if (figures.power.planned) {
        const engine::PowerPlacement& power = figures.power;
        const engine::SwitchModel& model = power.catalogue;
        auto modelFigures = [&model](const QString& text) {
            return text.arg(model.model)
                .arg(model.poePorts)
                .arg(model.poeBudgetW)
                .arg(model.poeClassMax)
                .arg(model.uplinkGbps);
        };
        QStringList lines;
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
        if (plan.storage.configured)
            lines << tr("Recorders with PoE ports of their own power the cameras they record first, by whole "
                        "cameras, within their ports and their budget less the headroom, and up to class %1; the "
                        "other cameras go on switches.")
                         .arg(engine::kRecorderPoeClassMax);
        lines << tr("The cameras of a group stay on one switch where one switch takes them all; otherwise they fill "
                    "the room left, then new switches.");
        lines << tr("A switch's uplink carries the main streams of its cameras (kbps / 1024 to the Mbps), against an "
                    "uplink of 1000 Mbps to the Gbit/s; a switch whose traffic exceeds its uplink is marked.");
        rows += tableRow(tr("Network and power"), list(lines));
    }

    const engine::BillOfMaterials& bom = figures.bom;
    if (!bom.lines.isEmpty()) {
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
        if (figures.power.planned)
            lines << tr("Switches are counted as the “%1” table places them.").arg(portsTable);
        if (perChannel)
            lines << tr("A line per channel is multiplied by the plan's camera channels, whatever they are used "
                        "for.");
        lines << tr("A line's total is its quantity times its unit price; the grand total adds up the lines with a "
                    "price.");
        if (!bom.anyPriced())
            lines << tr("No price is set, so the bill shows quantities only.");
        else if (bom.unpriced > 0)
            lines << tr("Lines without a price (%1) are left out of the total.").arg(bom.unpriced);
        rows += tableRow(tr("Bill of materials"), list(lines));
    }

    return caption(tr("Assumptions"))
        + QStringLiteral("<div align='center'><table width=\"90%\" border=\"0\" cellspacing=\"0\" cellpadding=\"3\">")
        + rows + QStringLiteral("</table></div>");
}

QVector<Report::Share> Report::bandwidthShares(const engine::Plan& plan, const QVector<int>& groupNumbers)
{
    QVector<Share> shares;
    for (int i = 0; i < plan.groups.size(); ++i) {
        const engine::PlanGroup& g = plan.groups.at(i);
        if (g.usage == engine::Usage::Recording || g.usage == engine::Usage::Both)
            shares.append({groupName(plan, i, groupNumbers), g.count * g.bitrateKbps});
    }
    return shares;
}

QVector<Report::Share> Report::storageShares(const engine::Plan& plan, const engine::PlanFigures& figures,
                                             const QVector<int>& groupNumbers)
{
    QVector<Share> shares;
    for (int i = 0; i < plan.groups.size() && i < figures.groups.size(); ++i) {
        const engine::PlanGroup& g = plan.groups.at(i);
        if (g.usage == engine::Usage::Recording || g.usage == engine::Usage::Both)
            shares.append({groupName(plan, i, groupNumbers), figures.groups.at(i).requiredGB});
    }
    return shares;
}

QVector<Report::Share> Report::chartBars(QVector<Share> shares, int maxBars)
{
    std::stable_sort(shares.begin(), shares.end(), [](const Share& a, const Share& b) { return a.value > b.value; });
    if (maxBars < 2 || shares.size() <= maxBars)
        return shares;
    Share rest{tr("Other groups (%1)").arg(shares.size() - (maxBars - 1)), 0.0};
    for (int i = maxBars - 1; i < shares.size(); ++i)
        rest.value += shares.at(i).value;
    shares.resize(maxBars - 1);
    shares.append(rest);
    return shares;
}

void Report::insertChart(QTextCursor& cursor, const engine::Plan& plan, const engine::PlanFigures& figures,
                         const QVector<int>& groupNumbers)
{
    auto sum = [](const QVector<Share>& shares) {
        double total = 0;
        for (const Share& s : shares)
            total += s.value;
        return total;
    };
    const QVector<Share> bandwidth = bandwidthShares(plan, groupNumbers);
    const QVector<Share> storage = storageShares(plan, figures, groupNumbers);
    const QVariantList panels{
        panel(tr("Share of the recording bandwidth"), tr("No group records."), chartBars(bandwidth), sum(bandwidth)),
        panel(tr("Share of the storage"), tr("Nothing is kept with these settings."), chartBars(storage),
              sum(storage)),
    };

    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.insertBlock(centred);
    QTextCharFormat chart;
    chart.setObjectType(kChartObjectType);
    chart.setProperty(kChartPanels, panels);
    chart.setProperty(kChartCaption, tr("Shares by group"));
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), chart);
}

void Report::registerChart(QTextDocument* document)
{
    document->documentLayout()->registerHandler(kChartObjectType, new ChartObject(document));
    document->documentLayout()->registerHandler(kLogoObjectType, new LogoObject(document));
    reportdetail::registerComparisonChart(document);
}

void Report::buildDocument(QTextDocument* document, const engine::Plan& plan, const engine::PlanFigures& figures,
                           const Details& details)
{
    QFont font = QGuiApplication::font();
    font.setPointSize(9);
    document->setDefaultFont(font);
    // Captions break between words, never inside one: the table layout
    // then gives each column at least its longest word.
    QTextOption wrap = document->defaultTextOption();
    wrap.setWrapMode(QTextOption::WordWrap);
    document->setDefaultTextOption(wrap);
    document->setMetaInformation(QTextDocument::DocumentTitle, documentTitle(details.plan));
    document->setProperty("reportDate", formatDate(details.date));
    registerChart(document);

    const Branding& brand = details.branding;
    if (!brand.company.isEmpty())
        document->setProperty("brandingCompany", brand.company);
    if (!brand.logo.isNull())
        document->setProperty("brandingLogo", brand.logo.data);

    QTextCursor cursor(document);
    const QString gap = reportSectionGap();
    cursor.insertHtml(titleBlock(details));
    if (!brand.logo.isNull()) {
        // The title block's last column, beside its first row.
        auto* block = qobject_cast<QTextTable*>(document->rootFrame()->childFrames().value(0));
        if (block && block->columns() == 3) {
            QTextCursor at = block->cellAt(0, 2).firstCursorPosition();
            QTextBlockFormat right = at.blockFormat();
            right.setAlignment(Qt::AlignRight);
            at.setBlockFormat(right);
            QTextCharFormat logo;
            logo.setObjectType(kLogoObjectType);
            logo.setProperty(kLogoData, brand.logo.data);
            logo.setProperty(kLogoSvg, brand.logo.kind == BrandLogo::Kind::Svg);
            logo.setProperty(kLogoSize, brand.logo.size);
            at.insertText(QString(QChar::ObjectReplacementCharacter), logo);
        }
    }
    cursor.insertHtml(gap);
    for (const QString& section : reportSections(plan, figures, details.groupNumbers)) {
        cursor.insertHtml(section);
        cursor.insertHtml(gap);
    }
    insertChart(cursor, plan, figures, details.groupNumbers);
    cursor.insertHtml(gap);
    cursor.insertHtml(assumptions(plan, figures, details.groupNumbers));

    // The variants on a page of their own, after all that is the plan's.
    if (details.comparison.size() > 1) {
        QTextBlockFormat pageBreak;
        pageBreak.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.insertBlock(pageBreak);
        cursor.insertHtml(alternatives(plan, details.comparison));
        cursor.insertHtml(gap);
        insertComparisonChart(cursor, details.comparison);
    }

    // A table that runs over a page shows its column captions again on the
    // next: the sections' data tables are the ones with a border, their
    // first row the captions. Their cells get a little room at the sides,
    // so that the figures of neighbouring columns never run into each
    // other where a wide column (groups, problems) leaves the others only
    // their text's width; none above and below, so the pages break where
    // they did. Captions break only between words, so even the widest
    // tables (the storage system's eleven columns and more) have the room.
    // One edit: the layout takes the formats in once, not cell by cell.
    cursor.beginEditBlock();
    QList<QTextFrame*> frames = document->rootFrame()->childFrames();
    while (!frames.isEmpty()) {
        QTextFrame* frame = frames.takeFirst();
        frames += frame->childFrames();
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table || table->rows() < 2 || table->format().border() <= 0)
            continue;
        QTextTableFormat format = table->format();
        format.setHeaderRowCount(1);
        table->setFormat(format);
        for (int r = 0; r < table->rows(); ++r) {
            for (int c = 0; c < table->columns(); ++c) {
                QTextTableCell cell = table->cellAt(r, c);
                QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
                cellFormat.setLeftPadding(kCellPadding);
                cellFormat.setRightPadding(kCellPadding);
                cell.setFormat(cellFormat);
            }
        }
    }
    cursor.endEditBlock();
}

QByteArray Report::withDocumentInfo(const QByteArray& pdf, const QString& title, const QString& author,
                                    const QString& creator, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return QByteArray();
    };
    const qsizetype startXref = pdf.lastIndexOf("startxref");
    const qsizetype trailer = startXref < 0 ? -1 : pdf.lastIndexOf("trailer", startXref);
    if (trailer < 0)
        return fail(QStringLiteral("the PDF has no trailer to add its details to"));
    const QString tail = QString::fromLatin1(pdf.mid(trailer, pdf.size() - trailer));
    static const QRegularExpression xrefAt(QStringLiteral("startxref\\s+(\\d+)"));
    static const QRegularExpression sizeIs(QStringLiteral("/Size\\s+(\\d+)"));
    static const QRegularExpression rootIs(QStringLiteral("/Root\\s+(\\d+\\s+\\d+)\\s+R"));
    static const QRegularExpression infoIs(QStringLiteral("/Info\\s+(\\d+)\\s+(\\d+)\\s+R"));
    const QRegularExpressionMatch xref = xrefAt.match(tail);
    const QRegularExpressionMatch size = sizeIs.match(tail);
    const QRegularExpressionMatch root = rootIs.match(tail);
    if (!xref.hasMatch() || !size.hasMatch() || !root.hasMatch())
        return fail(QStringLiteral("the PDF's trailer is incomplete"));

    // The dictionary keeps its number when there is one, so nothing else
    // in the file needs to change.
    qint64 objectCount = size.captured(1).toLongLong();
    qint64 number = objectCount;
    qint64 generation = 0;
    const QRegularExpressionMatch info = infoIs.match(tail);
    if (info.hasMatch()) {
        number = info.captured(1).toLongLong();
        generation = info.captured(2).toLongLong();
    } else {
        ++objectCount;
    }

    static const QRegularExpression createdIs(QStringLiteral("/CreationDate\\s*\\((D:[0-9Z+\\-']*)\\)"));
    const QRegularExpressionMatch created = createdIs.match(QString::fromLatin1(pdf.left(4096)));
    const QString creationDate = created.hasMatch()
        ? created.captured(1)
        : QStringLiteral("D:") + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")) + 'Z';

    QByteArray out = pdf;
    if (!out.endsWith('\n'))
        out += '\n';
    const qint64 objectAt = out.size();
    QString dictionary = QStringLiteral("%1 %2 obj\n<<\n/Title %3\n").arg(number).arg(generation).arg(hexString(title));
    if (!author.isEmpty())
        dictionary += QStringLiteral("/Author %1\n").arg(hexString(author));
    dictionary += QStringLiteral("/Creator %1\n/Producer %2\n/CreationDate (%3)\n>>\nendobj\n")
                      .arg(hexString(creator), hexString(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())),
                           creationDate);
    out += dictionary.toLatin1();
    const qint64 xrefAtNow = out.size();
    out += QStringLiteral("xref\n%1 1\n%2 %3 n \ntrailer\n<<\n/Size %4\n/Info %1 %5 R\n/Root %6 R\n/Prev %7\n>>\n"
                          "startxref\n%8\n%%EOF\n")
               .arg(number)
               .arg(QString::number(objectAt).rightJustified(10, QLatin1Char('0')))
               .arg(QString::number(generation).rightJustified(5, QLatin1Char('0')))
               .arg(objectCount)
               .arg(generation)
               .arg(root.captured(1))
               .arg(xref.captured(1))
               .arg(xrefAtNow)
               .toLatin1();
    return out;
}

QString Report::withPdfSuffix(const QString& fileName)
{
    if (fileName.isEmpty() || fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return fileName;
    // "plan." gets "pdf", not a second dot.
    return fileName + (fileName.endsWith(QLatin1Char('.')) ? QStringLiteral("pdf") : QStringLiteral(".pdf"));
}

QString Report::suggestedFileName(const engine::PlanDetails& plan)
{
    static const QRegularExpression refused(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QString name = plan.project.trimmed();
    name.replace(refused, QStringLiteral("_"));
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    if (name.trimmed().isEmpty())
        name = tr("Velomar report");
    return name.left(120) + QStringLiteral(".pdf");
}

QString Report::startFolder(const QString& remembered)
{
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString Report::groupName(const engine::Plan& plan, int index, const QVector<int>& groupNumbers)
{
    const int number = index < groupNumbers.size() ? groupNumbers.at(index) : index + 1;
    return engine::toDeviceItem(plan.groups.at(index), number).strChannelName;
}

QVector<StructDeviceItem> Report::listedGroups(const engine::Plan& plan, const QVector<int>& groupNumbers)
{
    QVector<StructDeviceItem> items;
    items.reserve(plan.groups.size());
    for (int i = 0; i < plan.groups.size(); ++i)
        items.append(engine::toDeviceItem(plan.groups.at(i), i < groupNumbers.size() ? groupNumbers.at(i) : i + 1));
    return items;
}

#include "Report.moc"
