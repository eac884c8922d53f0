// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/Report.h"
#include "toolkit/SafeWrite.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

QT_BEGIN_NAMESPACE
// The resolution QTextDocument::print() takes documents to be written for.
Q_GUI_EXPORT int qt_defaultDpiX();
Q_GUI_EXPORT int qt_defaultDpiY();
QT_END_NAMESPACE

namespace {

Report::ReportPrinter& reportPrinter()
{
    static Report::ReportPrinter printer;
    return printer;
}

// A section's caption that a page leaves at its foot, its table starting on
// the next page, goes over with the table. The sections put their tables
// inside their caption's one cell; the assumptions' caption stands before
// its table. Done in document order, each move settles the layout of what
// follows before the next caption is looked at. Only a caption in a page's
// lower half moves: higher up, its table's first row is itself most of a
// page, and moving the caption would only leave that space empty.
void keepCaptionsWithTables(QTextDocument& doc)
{
    const qreal pageHeight = doc.pageSize().height();
    if (pageHeight <= 0)
        return;
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    auto pageOf = [pageHeight](qreal y) { return int(y / pageHeight); };
    const QList<QTextFrame*> frames = doc.rootFrame()->childFrames();
    for (int i = 0; i < frames.size(); ++i) {
        auto* caption = qobject_cast<QTextTable*>(frames.at(i));
        if (!caption || caption->rows() != 1 || caption->columns() != 1 || caption->format().border() > 0)
            continue;
        const QList<QTextFrame*> inner = caption->childFrames();
        auto* table = qobject_cast<QTextTable*>(!inner.isEmpty() ? inner.first()
                                                                 : (i + 1 < frames.size() ? frames.at(i + 1) : nullptr));
        if (!table)
            continue;
        // Its first row below the captions a table repeats on every page.
        const int row = qMin(table->format().headerRowCount(), table->rows() - 1);
        const qreal top = layout->frameBoundingRect(caption).top();
        const qreal first = layout->blockBoundingRect(table->cellAt(row, 0).firstCursorPosition().block()).top();
        const bool lowerHalf = top - pageOf(top) * pageHeight > pageHeight / 2;
        if (pageOf(first) > pageOf(top) && lowerHalf) {
            QTextTableFormat format = caption->format();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            caption->setFormat(format);
        }
    }
}

// Prints `source` the way QTextDocument::print() prints a document that is
// not divided into pages: a copy laid out for the printer with 2 cm margins
// and black text. The difference is the order: print() gives the copy its
// page size after its content, which makes Qt lay the copy out in steps,
// and a step that ends behind a table taller than a page has that table
// laid out again from the start. The device table of a large plan is such
// a table; it was a third of the time a report of a thousand groups took.
// Here the copy has its page size before the content arrives and is laid
// out once. The side margins are left out of the layout and added when
// painting: Qt centres a table with a width in percent within the text
// width plus the right margin, which put the report's centred tables
// against the right edge. Each page gets the report's header and footer
// in the margins, lined up with the tables (90 % of the text width).
void printLaidOutOnce(const QTextDocument* source, QPdfWriter* printer)
{
    QMarginsF margins = printer->pageLayout().margins(QPageLayout::Millimeter);
    if (margins.left() == 0. && margins.right() == 0. && margins.top() == 0. && margins.bottom() == 0.)
        printer->setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);

    QPainter painter(printer);
    if (!painter.isActive())
        return;

    QTextDocument doc;
    doc.setDefaultFont(source->defaultFont());
    doc.setDefaultTextOption(source->defaultTextOption());
    doc.setIndentWidth(source->indentWidth());
    doc.setDefaultStyleSheet(source->defaultStyleSheet());
    doc.documentLayout()->setPaintDevice(painter.device());
    Report::registerChart(&doc);

    const qreal sourceDpiX = qt_defaultDpiX();
    const qreal sourceDpiY = qt_defaultDpiY();
    const qreal dpiScaleX = qreal(printer->logicalDpiX()) / sourceDpiX;
    const qreal dpiScaleY = qreal(printer->logicalDpiY()) / sourceDpiY;
    const int horizontalMargin = int((2 / 2.54) * sourceDpiX);
    const int verticalMargin = int((2 / 2.54) * sourceDpiY);
    QTextFrameFormat frame = source->rootFrame()->frameFormat();
    frame.setLeftMargin(0);
    frame.setRightMargin(0);
    frame.setTopMargin(verticalMargin);
    frame.setBottomMargin(verticalMargin);
    doc.rootFrame()->setFrameFormat(frame);

    const QRectF body(0, 0, printer->width(), printer->height());
    const qreal textLeft = horizontalMargin * dpiScaleX;
    const qreal textWidth = body.width() - 2 * textLeft;
    doc.setPageSize(QSizeF(textWidth, body.height()));
    QTextCursor(&doc).insertFragment(QTextDocumentFragment(source));
    keepCaptionsWithTables(doc);

    const int dpiY = painter.device()->logicalDpiY();
    const QFont frameFont(doc.defaultFont());
    const QFontMetricsF metrics(frameFont, painter.device());
    const qreal left = textLeft + textWidth * 0.05;
    const qreal right = textLeft + textWidth * 0.95;
    const qreal gap = 5 * dpiY / 72.0;
    const qreal headerBaseline = verticalMargin * dpiScaleY - gap - metrics.descent() - gap;
    const qreal headerRule = verticalMargin * dpiScaleY - gap;
    const qreal footerRule = body.height() - verticalMargin * dpiScaleY + gap;
    const qreal footerBaseline = footerRule + gap + metrics.ascent();

    const QString title = source->metaInformation(QTextDocument::DocumentTitle);
    const QString date = source->property("reportDate").toString();
    const QString creator = Report::creator();

    // The installer's logo and company at the header's left, the title
    // moved beside the date; without them the header is as it always was.
    const QString company = source->property("brandingCompany").toString();
    const BrandLogo logo =
        BrandingSettings::logoFromData(source->property("brandingLogo").toByteArray(), QString());
    const qreal logoHeight = 2 * metrics.height();
    const QSizeF logoSize = logo.fittedInto(QSizeF(5 * logoHeight, logoHeight));
    const qreal brandRoom = (right - left) / 2;
    qreal brandWidth = logoSize.width();
    QString shownCompany;
    if (!company.isEmpty()) {
        const qreal before = logoSize.isEmpty() ? 0 : 2 * gap;
        shownCompany = metrics.elidedText(company, Qt::ElideRight, qMax<qreal>(0, brandRoom - brandWidth - before));
        brandWidth += before + metrics.horizontalAdvance(shownCompany);
    }
    const bool branded = brandWidth > 0;
    const qreal titleRoom =
        (right - left) - metrics.horizontalAdvance(date) - 4 * gap - (branded ? brandWidth + 4 * gap : 0);
    const QString shownTitle = metrics.elidedText(title, Qt::ElideRight, qMax<qreal>(0, titleRoom));

    const int pages = doc.pageCount();
    for (int page = 1; page <= pages; ++page) {
        painter.save();
        painter.translate(body.left() + textLeft, body.top() - (page - 1) * body.height());
        const QRectF sheet(-textLeft, (page - 1) * body.height(), body.width(), body.height());
        QAbstractTextDocumentLayout::PaintContext context;
        painter.setClipRect(sheet);
        context.clip = sheet;
        context.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();

        painter.save();
        painter.translate(body.left(), body.top());
        const QRectF view(0, 0, body.width(), body.height());
        painter.setFont(frameFont);
        painter.setPen(QPen(QColor(150, 150, 150), 0.5 * dpiY / 72.0));
        painter.drawLine(QPointF(left, view.top() + headerRule), QPointF(right, view.top() + headerRule));
        painter.drawLine(QPointF(left, view.top() + footerRule), QPointF(right, view.top() + footerRule));
        painter.setPen(QColor(60, 60, 60));
        auto drawRight = [&](const QString& text, qreal baseline) {
            painter.drawText(QPointF(right - metrics.horizontalAdvance(text), view.top() + baseline), text);
        };
        if (branded) {
            qreal x = left;
            if (!logoSize.isEmpty()) {
                painter.save();
                painter.setRenderHint(QPainter::Antialiasing, true);
                logo.paint(&painter, QRectF(QPointF(x, view.top() + headerRule - gap / 2 - logoSize.height()),
                                            logoSize));
                painter.restore();
                x += logoSize.width() + 2 * gap;
            }
            painter.drawText(QPointF(x, view.top() + headerBaseline), shownCompany);
            const qreal dateLeft = right - metrics.horizontalAdvance(date);
            painter.drawText(QPointF(dateLeft - 4 * gap - metrics.horizontalAdvance(shownTitle),
                                     view.top() + headerBaseline),
                             shownTitle);
        } else {
            painter.drawText(QPointF(left, view.top() + headerBaseline), shownTitle);
        }
        drawRight(date, headerBaseline);
        painter.drawText(QPointF(left, view.top() + footerBaseline), creator);
        drawRight(Report::tr("Page %1 of %2").arg(page).arg(pages), footerBaseline);
        painter.restore();

        if (page < pages && !printer->newPage())
            return;
    }
}

} // namespace

bool Report::writeReport(const engine::Plan& plan, const QString& fileName, QString* error)
{
    Details details;
    details.plan = plan.details;
    return writeReport(plan, engine::computeFigures(plan), details, fileName, error);
}

bool Report::writeReport(const engine::Plan& plan, const engine::PlanFigures& figures, const Details& details,
                         const QString& fileName, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };

    if (fileName.isEmpty())
        return fail(QStringLiteral("no file name"));

    QTextDocument document;
    buildDocument(&document, plan, figures, details);

    // The printer reports nothing when it cannot write, so it prints into
    // memory; only the file written from there can fail, and it says why.
    QBuffer printed;
    printed.open(QIODevice::WriteOnly);
    if (reportPrinter())
        reportPrinter()(&document, &printed);
    else
        printReport(&document, &printed);
    printed.close();
    QByteArray pdf = printed.data();
    if (pdf.isEmpty() || !pdf.startsWith("%PDF"))
        return fail(QStringLiteral("the printer produced no PDF"));

    QString why;
    pdf = Report::withDocumentInfo(pdf, Report::documentTitle(details.plan), details.plan.preparedBy.trimmed(),
                                   Report::creator(), &why);
    if (pdf.isEmpty())
        return fail(why);

    if (!KestraGUIToolkit::SaveFileAtomically(fileName, pdf, &why))
        return fail(why);
    return true;
}

void Report::setReportPrinter(ReportPrinter printer)
{
    reportPrinter() = std::move(printer);
}

void Report::printReport(QTextDocument* document, QIODevice* device)
{
    QPdfWriter writer(device);
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QSizeF(297, 210), QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    writer.setTitle(document->metaInformation(QTextDocument::DocumentTitle));
    writer.setCreator(Report::creator());
    printLaidOutOnce(document, &writer);
}

