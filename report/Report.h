// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/Comparison.h"
#include "engine/Figures.h"
#include "engine/Plan.h"
#include "report/Branding.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QTextCursor;
class QIODevice;
class QTextDocument;

// The PDF report of a plan, made of the plan and the engine's figures of it
// (engine::computeFigures) alone: who and what it is for, the calculator's
// sections, a chart of each group's share, the assumptions behind the
// figures, and the file's own details. It only formats; every number comes
// from the figures. Nothing here needs a widget, so a report can be written
// off the GUI thread and without a window.
class Report
{
    Q_DECLARE_TR_FUNCTIONS(Report)
public:
    // Who the report is for and the day it was made.
    struct Details
    {
        engine::PlanDetails plan;
        QDate date = QDate::currentDate();
        // The plan beside its variants (engine::compareVariants), the plan
        // first; with more than the plan's own column the report ends with
        // an "Alternatives" page. The report only formats them.
        QVector<engine::ComparisonColumn> comparison;
        // The installer's company (BrandingSettings::load()), on the first
        // page and in every page's header; none when empty.
        Branding branding;
    };

    static QString version();   // "3.0.0"
    static QString creator();   // "Velomar 3.0.0"
    // The project's name, or "Velomar report" for a plan without one.
    static QString documentTitle(const engine::PlanDetails& plan);
    // The date in the interface language's long form.
    static QString formatDate(const QDate& date);

    // The first lines of the report: the title, site, author, the
    // installer's company with its address and contact lines, date and the
    // program that wrote it, and with a logo a column for it at the right
    // (buildDocument draws it there). Values are HTML-escaped.
    static QString titleBlock(const Details& details);
    // A section caption in the look of the calculator sections' captions.
    static QString caption(const QString& text);

    // The calculator's sections, in print order; each entry is the caption
    // table followed directly by the data table. Cell values are
    // HTML-escaped.
    static QStringList reportSections(const engine::Plan& plan, const engine::PlanFigures& figures);
    // What is inserted after each section.
    static QString reportSectionGap();

    // The assumptions section: where each bitrate came from, the storage
    // rule, the units, the hours, which groups count for what, and the
    // groups that record with settings of their own.
    static QString assumptions(const engine::Plan& plan);
    // The same, and with a storage system set, the recorders: the model or
    // the automatic choice, the reserve and how groups are placed.
    static QString assumptions(const engine::Plan& plan, const engine::PlanFigures& figures);

    // One bar of a share chart: a group, or the groups left over.
    struct Share
    {
        QString name;
        double value = 0.0;
    };
    // The recording groups' parts of the recording bandwidth (kbps) and of
    // the storage (GB kept for the archive period, each group with its own
    // recording settings), in plan order. Groups that do not record have
    // no part.
    static QVector<Share> bandwidthShares(const engine::Plan& plan);
    static QVector<Share> storageShares(const engine::Plan& plan, const engine::PlanFigures& figures);
    // The bars a chart shows: the largest shares first, at most
    // `maxBars`; beyond that the smallest are summed into one bar.
    static QVector<Share> chartBars(QVector<Share> shares, int maxBars = 10);

    // Puts the "Shares by group" section at `cursor`: its caption and the
    // two share charts as one object drawn with the document (vector lines
    // and text in the PDF), which a page break never divides. The document
    // must have the chart registered.
    static void insertChart(QTextCursor& cursor, const engine::Plan& plan, const engine::PlanFigures& figures);
    // Lets `document` lay out and draw charts; a copy of a document needs
    // it again.
    static void registerChart(QTextDocument* document);

    // The report in one document, in print order: title block, the
    // calculator's sections, the chart, the assumptions. The document's
    // DocumentTitle is the report's title, its "reportDate" property the
    // date as the page header shows it.
    static void buildDocument(QTextDocument* document, const engine::Plan& plan, const engine::PlanFigures& figures,
                              const Details& details);

    // The "Alternatives" page: its caption, the table of the plan and each
    // variant (each variant's difference to the plan, the lowest of each
    // row marked) and each variant's changes and problems. The variants'
    // changes are read from `plan`'s variants, in the columns' order.
    static QString alternatives(const engine::Plan& plan, const QVector<engine::ComparisonColumn>& columns);
    // A variant's changes in words: "Encoding H.265; retention 14 days;
    // groups 1, 3".
    static QString variantChanges(const engine::Variant& variant);
    // The bar chart of the comparison's main rows, drawn as the share chart
    // is. The document must have the chart registered.
    static void insertComparisonChart(QTextCursor& cursor, const QVector<engine::ComparisonColumn>& columns);

    // Writes the report of `plan` and its `figures` to `fileName`: the
    // title block of `details`, the sections, the chart and the
    // assumptions, with the PDF's title, author and creator set. The PDF
    // is printed beside the target first and only replaces it once it is
    // complete; on failure an existing file stays as it was. `error` gets
    // a short reason on failure. Any thread may call it.
    static bool writeReport(const engine::Plan& plan, const engine::PlanFigures& figures, const Details& details,
                            const QString& fileName, QString* error = nullptr);
    // The same with the engine's figures of `plan` and its own details,
    // dated today.
    static bool writeReport(const engine::Plan& plan, const QString& fileName, QString* error = nullptr);

    // What turns the report document into a PDF file; by default a
    // 1200 dpi PDF writer on A4 landscape. Tests put a failing printer in
    // its place; an empty function restores the default. It is called on
    // the thread that writes the report.
    using ReportPrinter = std::function<void(QTextDocument* document, QIODevice* device)>;
    static void setReportPrinter(ReportPrinter printer);
    // Every page gets a header (the document's DocumentTitle, its
    // "reportDate" property) and a footer (the program and version,
    // "Page x of y").
    static void printReport(QTextDocument* document, QIODevice* device);

    // `pdf` with a new document information dictionary (title, author,
    // creator, Qt as producer, the creation date kept) added as an
    // incremental update, the standard way to change a finished PDF.
    // Qt cannot set a PDF's author itself before 6.8. Empty, with
    // `error` set, when `pdf` has no classic trailer to update.
    static QByteArray withDocumentInfo(const QByteArray& pdf, const QString& title, const QString& author,
                                       const QString& creator, QString* error = nullptr);

    // `fileName` with ".pdf" added unless it already ends so (in any case).
    static QString withPdfSuffix(const QString& fileName);
    // A file name for the report of `plan`: the project's name with the
    // characters file systems refuse replaced, or "Velomar report".
    static QString suggestedFileName(const engine::PlanDetails& plan);
    // Where a save dialog for a report or the quote's files starts:
    // `remembered` (the folder the window keeps) while it exists, else the
    // user's documents folder, else home.
    static QString startFolder(const QString& remembered);

    // A group's name as the report lists it, with its number, its place
    // in the plan (from 1): "Lobby(3)", as its card shows it.
    static QString groupName(const engine::Plan& plan, int index);
};
