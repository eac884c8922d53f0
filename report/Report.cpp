// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/Report.h"

#include "engine/About.h"
#include "report/ReportParts.h"
#include "toolkit/KestraGUIToolkit.h"
#include "toolkit/Logging.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextObjectInterface>
#include <QTextTable>

namespace {

// At the sides of each cell of the sections' tables.
constexpr qreal kCellPadding = 2;

constexpr int kLogoObjectType = QTextFormat::UserObject + 3;
constexpr int kLogoData = QTextFormat::UserProperty + 10;
constexpr int kLogoSvg = QTextFormat::UserProperty + 11;
constexpr int kLogoSize = QTextFormat::UserProperty + 12;
// The room the logo has on the first page, in the document's units (96 per
// inch): about 58 by 21 mm.
constexpr qreal kLogoWidth = 220;
constexpr qreal kLogoHeight = 80;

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
        return logoOf(format).fittedInto(QSizeF(kLogoWidth, kLogoHeight)) * reportdetail::deviceScale(doc);
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        logoOf(format).paint(painter, rect);
        painter->restore();
    }
};

} // namespace

namespace reportdetail {

QString tableRow(const QString& label, const QString& value)
{
    return QStringLiteral("<tr><td width=\"22%\" valign=\"top\"><b>") + label.toHtmlEscaped()
        + QStringLiteral("</b></td><td valign=\"top\">") + value + QStringLiteral("</td></tr>");
}

} // namespace reportdetail

using reportdetail::tableRow;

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

void Report::registerChart(QTextDocument* document)
{
    reportdetail::registerShareChart(document);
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
    for (const QString& section : reportSections(plan, figures)) {
        cursor.insertHtml(section);
        cursor.insertHtml(gap);
    }
    insertChart(cursor, plan, figures);
    cursor.insertHtml(gap);
    cursor.insertHtml(assumptions(plan, figures));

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

QString Report::groupName(const engine::Plan& plan, int index)
{
    return engine::numberedName(plan.groups.at(index).name, index + 1);
}

#include "Report.moc"
