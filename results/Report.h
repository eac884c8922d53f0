#pragma once
#include "engine/Plan.h"
#include "engine/StructDeviceItem.h"
#include "results/Result.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

class QTextCursor;
class QTextDocument;

// What the PDF report says around the calculator's tables
// (DeviceAddPage::reportSections): who and what it is for, a chart of each
// group's share, the assumptions behind the figures, and the file's own
// details. Nothing here needs a widget, so a report can be written off the
// GUI thread and without a window.
class Report
{
    Q_DECLARE_TR_FUNCTIONS(Report)
public:
    // Who the report is for and the day it was made.
    struct Details
    {
        engine::PlanDetails plan;
        QDate date = QDate::currentDate();
    };

    static QString version();   // "3.0.0"
    static QString creator();   // "Velomar 3.0.0"
    // The project's name, or "Velomar report" for a plan without one.
    static QString documentTitle(const engine::PlanDetails& plan);
    // The date in the interface language's long form.
    static QString formatDate(const QDate& date);

    // The first lines of the report: the title, site, author, date and the
    // program that wrote it. Values are HTML-escaped.
    static QString titleBlock(const Details& details);
    // A section caption in the look of the calculator sections' captions.
    static QString caption(const QString& text);
    // The assumptions section: where each bitrate came from, the storage
    // rule, the units, the hours, which groups count for what, and the
    // groups that record with settings of their own.
    static QString assumptions(const QMap<long long, StructDeviceItem>& groups, const Result& result);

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
    static QVector<Share> bandwidthShares(const QMap<long long, StructDeviceItem>& groups);
    static QVector<Share> storageShares(const QMap<long long, StructDeviceItem>& groups, const Result& result);
    // The bars a chart shows: the largest shares first, at most
    // `maxBars`; beyond that the smallest are summed into one bar.
    static QVector<Share> chartBars(QVector<Share> shares, int maxBars = 10);

    // Puts the "Shares by group" section at `cursor`: its caption and the
    // two share charts as one object drawn with the document (vector lines
    // and text in the PDF), which a page break never divides. The document
    // must have the chart registered.
    static void insertChart(QTextCursor& cursor, const QMap<long long, StructDeviceItem>& groups,
                            const Result& result);
    // Lets `document` lay out and draw charts; a copy of a document needs
    // it again.
    static void registerChart(QTextDocument* document);

    // The report in one document, in print order: title block, the
    // calculator's sections, the chart, the assumptions. The document's
    // DocumentTitle is the report's title, its "reportDate" property the
    // date as the page header shows it.
    static void buildDocument(QTextDocument* document, const QMap<long long, StructDeviceItem>& groups,
                              const Result& result, const Details& details);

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
    // Where the save dialog starts: the folder a report was last saved
    // to, while it exists, else the user's documents folder. Kept per
    // user in report.json of the configuration folder.
    static QString startFolder();
    static void rememberFolder(const QString& folder);
    static QString settingsFilePath();

    // The groups and the calculator's figures of `plan`, worked out as the
    // window works them out: the groups numbered from 1, the texts from
    // DataCalculatorPage's calculations over the plan's inputs, the storage
    // system and the network as its tabs give them.
    static QMap<long long, StructDeviceItem> planGroups(const engine::Plan& plan);
    static Result planResult(const engine::Plan& plan);
};
