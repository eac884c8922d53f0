// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/CalculatorDriver.h"
#include "engine/Catalogue.h"
#include "engine/Comparison.h"
#include "engine/Equipment.h"
#include "engine/Figures.h"
#include "engine/Power.h"
#include "engine/Quote.h"
#include "engine/Variants.h"
#include "report/Report.h"
#include "results/BandWidthPage.h"
#include "results/DataCalculatorPage.h"
#include "document/PlanDocument.h"
#include "results/DeviceAddPage.h"
#include "results/StorageSystemPage.h"
#include "results/ReportDetailsDialog.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/BaseDialog.h"
#include "zodiz/DesktopOpener.h"
#include "zodiz/DialogRunner.h"
#include "zodiz/TipDialog.h"

#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QThread>
#include <QTranslator>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <optional>
#include <thread>

// Registers both types with QMetaType so QTest::addColumn and QFETCH can carry them in data rows:
// PlanDetails in documentInformation_data, PoeBudgetMode in networkAndPowerSection_data.
Q_DECLARE_METATYPE(engine::PlanDetails)
Q_DECLARE_METATYPE(engine::PoeBudgetMode)

namespace {

// A group as typed; the report numbers it by its place in the plan.
engine::PlanGroup group(const QString& name, int channels, double kbps, const QString& resolution,
                        const QString& frameRate, const QString& encoding)
{
    // The channel count goes into count. bitrateKbps keeps a fractional value as given, such as
    // 1536.5, so the report's decimal formatting can be checked. Every other field keeps
    // PlanGroup's default until a test sets recording, PoE, usage or scene itself.
    engine::PlanGroup g;
    g.name = name;
    g.encoding = encoding;
    g.count = channels;
    g.resolution = resolution;
    g.frameRate = frameRate;
    g.bitrateKbps = kbps;
    return g;
}

engine::Plan planOf(const QVector<engine::PlanGroup>& groups)
{
    // Only the groups are set. Calculator, storage, network, power and quote keep engine::Plan's
    // defaults, which is what the tests mean by the calculator's default inputs.
    engine::Plan plan;
    plan.groups = groups;
    return plan;
}

// One shown message as the Dialogs handler recorded it: object name, window title, plain text
// without zero-width spaces, and the dialog's size when exec was called.
struct Hint
{
    QString objectName, title, text;
    QSize size;
};

// Answers every dialog the page opens and remembers what it was shown.
// The report's details dialog is kept apart from the hints: it shows no
// message.
struct Dialogs
{
    // Every dialog except the details dialog, in the order exec was called. This includes a
    // message opened by a button clicked inside another message.
    QList<Hint> hints;
    // The first element is "save" or "open", so index 2 is the directory. Tests read that index to
    // find the suggested folder and file name.
    QList<QStringList> fileRequests; // caption, directory, filter
    // Returned by the file handler as the chosen path. An empty string stands for a cancelled file
    // dialog; the page then shows "You didn't select any files."
    QString answer;
    QList<engine::PlanDetails> detailsShown;   // what the details dialog was filled with
    // When set, its three fields are typed into the details dialog after the offered values are
    // recorded. When empty, the dialog is left as the page filled it, so the page keeps what it
    // offered.
    std::optional<engine::PlanDetails> detailsTyped;
    // What the details dialog's exec returns. QDialog::Rejected ends the whole export before the
    // file dialog, as cancellingTheDetailsCancelsTheExport checks.
    int detailsAnswer = QDialog::Accepted;
    // Returned only for the message named "ReportReplace". Every other message gets 1, the value
    // of QDialog::Accepted.
    int replaceAnswer = QDialog::Accepted;
    QStringList clickButtons;   // object names of a message's own buttons to click, where it has them
    QString clipboard;          // what the clipboard held once they were clicked

    Dialogs()
    {
        // The handler stands in for the dialogs' own exec, so nothing waits for a person. It
        // captures this, which is why the destructor must clear it before the object goes away.
        zodiz::DialogRunner::setExecHandler([this](QDialog* d) {
            // The details dialog is checked first and returns early. It never enters hints and
            // never gets buttons clicked.
            if (auto* details = qobject_cast<ReportDetailsDialog*>(d)) {
                // The fields are read before detailsTyped overwrites them, so detailsShown holds
                // what the page offered, not what the test typed.
                detailsShown << engine::PlanDetails{details->projectEdit()->text(), details->siteEdit()->text(),
                                                    details->preparedByEdit()->text()};
                if (detailsTyped) {
                    details->projectEdit()->setText(detailsTyped->project);
                    details->siteEdit()->setText(detailsTyped->site);
                    details->preparedByEdit()->setText(detailsTyped->preparedBy);
                }
                return detailsAnswer;
            }
            // BaseDialog and TipDialog expose their text in different ways. A dialog of neither
            // kind is recorded with an empty text.
            auto* dialog = qobject_cast<zodiz::BaseDialog*>(d);
            Hint h;
            h.objectName = d->objectName();
            h.title = d->windowTitle();
            h.size = d->size();
            if (dialog && dialog->defaultTextLabel()) {
                // The label holds rich text, so it is parsed as HTML and flattened. Tags and
                // entities then never reach the comparisons.
                QTextDocument doc;
                doc.setHtml(dialog->defaultTextLabel()->text());
                h.text = doc.toPlainText();
            } else if (auto* tip = qobject_cast<NM_Velomar::TipDialog*>(d)) {
                h.text = tip->tipText();
            }
            // U+200B, the zero-width space, is removed so that a path shown in a message compares
            // equal to QDir::toNativeSeparators of the same path.
            h.text.remove(QChar(0x200B));
            // The hint is stored before any button is clicked. A message opened by a click, such
            // as OpenFailedDialog, runs this same handler again inside this call, and is therefore
            // appended after its parent.
            hints << h;
            // A name with no matching button in this dialog is skipped. savedReportOffersItsFolder
            // lists both an open button and btnCopyPath, and each is clicked in whichever dialog
            // has it.
            for (const QString& name : std::as_const(clickButtons)) {
                if (auto* button = d->findChild<QPushButton*>(name))
                    button->click();
            }
            // Read after all clicks, so it holds what btnCopyPath put there. Tests that click
            // nothing leave clipboard empty.
            if (!clickButtons.isEmpty())
                clipboard = QGuiApplication::clipboard()->text();
            return h.objectName == QLatin1String("ReportReplace") ? replaceAnswer : 1;
        });
        // The mode is stored as a word so that fileRequests compare with plain string lists.
        zodiz::DialogRunner::setFileHandler([this](zodiz::DialogRunner::FileMode mode, const QString& caption,
                                                   const QString& directory, const QString& filter) {
            fileRequests << QStringList{mode == zodiz::DialogRunner::FileMode::Save ? "save" : "open", caption,
                                        directory, filter};
            return answer;
        });
    }
    // Clears the static handlers that capture this. Without it, a later test's dialog would call
    // into a destroyed Dialogs object.
    ~Dialogs() { zodiz::DialogRunner::clearHandlers(); }
    // Only the texts, in order, for whole-list comparisons such as QStringList({saved(path)}).
    QStringList hintTexts() const
    {
        QStringList out;
        for (const Hint& h : hints)
            out << h.text;
        return out;
    }
};

// The hint after a written report: its words, then where the file is.
QString saved(const QString& path)
{
    // The path is shown with native separators, as the message shows it. For example,
    // "/tmp/x/plan.pdf" on a system using slashes gives "Saved.\n\n/tmp/x/plan.pdf".
    return QStringLiteral("Saved.\n\n") + QDir::toNativeSeparators(path);
}

QString pdfText(const QString& path)
{
    // The -layout option keeps table cells side by side on one line, and "-" sends the text to
    // standard output, read here as UTF-8. A run that does not finish within 60 seconds gives an
    // empty string, which makes the later contains checks fail.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfInfo(const QString& path)
{
    // Same pattern as pdfText. The output's "Page size:" and "Pages:" lines are matched by the
    // tests with regular expressions.
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    if (!p.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // An unreadable file gives a marker that neither starts with "%PDF" nor equals any old
    // content. Such a file therefore fails the checks instead of passing as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString& path, const QByteArray& data)
{
    // QVERIFY returns from this helper only. A failed open is recorded as a test failure and the
    // write is skipped.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A section or the assumptions as the reader sees them, on one line.
QString plainText(const QString& html)
{
    // QTextDocument resolves entities and drops tags. simplified() then turns cell and line breaks
    // into single spaces, so a table reads as one line of words in row order.
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText().simplified();
}

// The section under `caption`, as plain text; empty when there is none.
QString sectionText(const QStringList& sections, const QString& caption)
{
    // Sections are tried in report order, and the first whose plain text begins with the caption
    // and a space is returned. The text keeps the caption, which is why the tests' expected
    // strings start with it.
    for (const QString& section : sections) {
        const QString text = plainText(section);
        if (text.startsWith(caption + QLatin1Char(' ')))
            return text;
    }
    // An empty result lets a test assert that a section is absent, for example
    // sectionText(sections, "Network and Power") == QString().
    return QString();
}

// The report's locale for one test, the one before restored after it.
struct ReportLocale
{
    // Member initialisers run before the constructor body, so before holds the locale in force
    // before InitGuiLocale installs the new one.
    QLocale before = KestraGUIToolkit::GuiLocale();
    explicit ReportLocale(const QLocale& locale) { KestraGUIToolkit::InitGuiLocale(locale); }
    // Restoring in the destructor keeps one test's locale from reaching later tests, even when a
    // failed QCOMPARE returns early.
    ~ReportLocale() { KestraGUIToolkit::InitGuiLocale(before); }
};

QStringList entries(const QString& dir)
{
    // Hidden entries are listed, so a leftover temporary file whose name starts with a dot would
    // still show. Sorting by name makes the list comparable with a fixed QStringList.
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// The report's printer for one test: a quick one that writes just enough
// of a PDF, or the real one held until the test lets it go.
class HeldPrinter
{
public:
    // Quick writes a fixed small PDF at once. Hold first signals that printing has begun, then
    // blocks until released and prints the real report.
    enum Mode { Quick, Hold };
    explicit HeldPrinter(Mode mode)
    {
        // The lambda captures the two semaphores' shared pointers by value, not this. They stay
        // alive while a writer still runs, even after the HeldPrinter is gone.
        Report::setReportPrinter([mode, go = m_go, printing = m_printing](QTextDocument* document, QIODevice* device) {
            if (mode == Quick) {
                // The bytes start with "%PDF" and end with "%%EOF", with a trailer that names a
                // /Root object. They therefore pass as a PDF without a document being laid out.
                device->write("%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\ntrailer\n<< /Size 2 /Root 1 0 R >>\n"
                              "startxref\n9\n%%EOF\n");
                return;
            }
            // printing is released first, so waitUntilPrinting returns while the writer is still
            // held on go. The report's text document is already built by then.
            printing->release();
            go->acquire();
            // After the release the real printer writes the document the export prepared. The file
            // thus holds the plan as it was when the export began.
            Report::printReport(document, device);
        });
    }
    // Lets a writer still held go, so that the page's end can wait for it.
    ~HeldPrinter()
    {
        // Releasing before clearing the printer lets a held writer finish, so a page ending after
        // this object does not wait forever.
        release();
        // nullptr puts the report's own printer back for later tests.
        Report::setReportPrinter(nullptr);
    }
    // True once the writer is in the printer (the report's text is made).
    bool waitUntilPrinting() { return m_printing->tryAcquire(1, 120000); }
    // A thousand permits let every later acquire pass at once. A single call frees a held writer,
    // however often release and the destructor run.
    void release() { m_go->release(1000); }

private:
    // Shared by this object and the printer lambda. go starts with no permits, so a held writer
    // blocks until release; printing counts writers that reached the printer.
    std::shared_ptr<QSemaphore> m_go = std::make_shared<QSemaphore>();
    std::shared_ptr<QSemaphore> m_printing = std::make_shared<QSemaphore>();
};

} // namespace

// Each private slot is one QtTest case, run in declaration order. A slot with a _data twin runs
// once per row, and its QFETCH calls read that row's columns.
class TestReport : public QObject
{
    Q_OBJECT
private:
    // A plan of two groups, B then A, with the calculator's default
    // inputs; the page lists them, as the window's list would.
    engine::Plan makePlan(DeviceAddPage& page)
    {
        // Bay B comes first, so the report's numbering by position gives Bay B(1) and Aisle A(2),
        // against alphabetical order. The 1536.5 kbps rate exercises a decimal figure.
        const engine::Plan plan =
            planOf({group("Bay B", 4, 4096, "1080P", "25", "H.264"), group("Aisle A", 2, 1536.5, "D1", "12", "H.265")});
        // The page's document gets the plan, so export paths that read document()->plan() see the
        // same groups as the plan returned here.
        listPlan(page, plan);
        return plan;
    }
    static void listPlan(DeviceAddPage& page, const engine::Plan& plan)
    {
        // resetPlan replaces the document's whole plan, after which the document also offers
        // figures() for it.
        page.document()->resetPlan(plan);
    }
    static void exportPlan(DeviceAddPage& page, const engine::Plan& plan)
    {
        // The figures are computed here from the same plan, since the window passes the two
        // together.
        exportAndWait(page, plan, engine::computeFigures(plan));
    }
    // Exports as the window does and, when the export got as far as
    // writing, waits until it has ended.
    static void exportAndWait(DeviceAddPage& page, const engine::Plan& plan, const engine::PlanFigures& figures)
    {
        // The spy is connected before the call, so an end signalled during the call is not missed.
        QSignalSpy ended(&page, &DeviceAddPage::reportExported);
        page.onExportDeviceItems(plan, figures);
        // An export that stops early, on a cancelled dialog or an empty plan, is already over when
        // the call returns, so nothing is awaited. A running export gets up to two minutes.
        if (page.isExporting())
            QVERIFY(ended.wait(120000));
        QVERIFY(!page.isExporting());
    }

private slots:
    void initTestCase()
    {
        // Points the toolkit at the build directory the build passes in. cleanupTestCase sets it
        // back to empty.
        KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
        // The remembered folder goes to a test configuration, not the user's.
        QStandardPaths::setTestModeEnabled(true);
    }
    void cleanupTestCase()
    {
        KestraGUIToolkit::SetTargetPath(QString());
    }

    void sectionMarkup()
    {
        // 4 x 1024 kbps on the default inputs: 4 TB at 24 h a day lasts
        // 2112.9 h, 88 days; a week at 24 h a day needs 318.6 GB.
        const engine::Plan plan = planOf({group("Gate", 4, 1024, "1080P", "25", "H.264")});
        // A plan with nothing set beyond the calculator gives exactly four sections: devices,
        // space given, time given and bandwidth.
        const QStringList sections = Report::reportSections(plan, engine::computeFigures(plan));
        QCOMPARE(sections.size(), 4);

        // The markup is compared byte for byte, tabs and doubled spaces included, so any change to
        // the generated HTML shows here.
        const QString devices = QStringLiteral(
            "<div align='center'>\t\t\t\t\t\t<table width=\"90%\" border=\"0\" bordercolor=\"#FBFBFB\" cellspacing=\"0\" "
            "\t\t\t\t\t\tcellpadding=\"0\" id=\"FileTabletoo\" style=\"border-collapse:collapse\">\t\t\t\t\t\t<tr  "
            "align=\"center\" style=\"background:#FBFBFB\">\t\t\t\t\t\t<td><label><font size='+2' "
            "color='black'>Devices</font></label></td>\t\t\t\t\t\t</tr>"
            "<div align='center'>\t\t\t\t\t<table width=\"90%\" border=\"1\" bordercolor=\"#ABBDD1\" cellspacing=\"0\" "
            "\t\t\t\t\tcellpadding=\"0\" id=\"FileTabletoo\" style=\"border-collapse:collapse\">\t\t\t\t\t<tr  "
            "align=\"center\" style=\"background:#D9D9D9\">\t\t\t\t\t<td><label>Device Name</label></td>\t\t\t\t\t"
            "<td align=\"right\"><label>Device Quantity&nbsp;</label></td>\t\t\t\t\t<td><label>Resolution</label></td>"
            "\t\t\t\t\t<td align=\"right\"><label>Frame Rate(fps)&nbsp;</label></td>\t\t\t\t\t<td><label>Encoding</label>"
            "</td>\t\t\t\t\t<td align=\"right\"><label>Recommended Bitrate(kbps)&nbsp;</label></td>\t\t\t\t\t</tr>"
            "<tr  align=\"center\">\t\t\t\t\t\t   <td><label>Gate(1)</label></td>\t\t\t\t\t\t   "
            "<td align=\"right\"><label>4&nbsp;</label>"
            "</td>\t\t\t\t\t\t   <td><label>1080P</label></td>\t\t\t\t\t\t   <td align=\"right\"><label>25&nbsp;</label></td>"
            "\t\t\t\t\t\t   <td><label>H.264</label></td>\t\t\t\t\t\t   <td align=\"right\"><label>1,024&nbsp;</label></td>"
            "\t\t\t\t\t\t   </tr>"
            "<tr  align=\"center\">\t\t\t\t\t\t   <td><label><b>Total</b></label></td>\t\t\t\t\t\t   "
            "<td align=\"right\"><label><b>4</b>&nbsp;</label></td>\t\t\t\t\t\t   <td><label></label></td>\t\t\t\t\t\t   "
            "<td><label></label></td>\t\t\t\t\t\t   <td><label></label></td>\t\t\t\t\t\t   <td><label></label></td>"
            "\t\t\t\t\t\t   </tr>"
            "</table></div>");
        // Gate is numbered 1 by its place in the plan. 1024 is written "1,024" in the report's
        // locale, and every figure cell is right-aligned with a trailing &nbsp;.
        QCOMPARE(sections[0], devices);

        const QString space = QStringLiteral(
            "<div align='center'>\t\t\t\t\t\t<table width=\"90%\" border=\"0\" bordercolor=\"#FBFBFB\" cellspacing=\"0\" "
            "\t\t\t\t\t\tcellpadding=\"0\" id=\"FileTabletoo\" style=\"border-collapse:collapse\">\t\t\t\t\t\t<tr  "
            "align=\"center\" style=\"background:#FBFBFB\">\t\t\t\t\t\t<td><label><font size='+2' "
            "color='black'>Space Given</font></label></td>\t\t\t\t\t\t</tr>"
            "<div align='center'>\t\t\t\t\t<table width=\"90%\" border=\"1\" bordercolor=\"#ABBDD1\" cellspacing=\"0\" "
            "\t\t\t\t\tcellpadding=\"0\" id=\"FileTabletoo\" style=\"border-collapse:collapse\">\t\t\t\t\t<tr  "
            "align=\"center\" style=\"background:#D9D9D9\">\t\t\t\t\t<td><label>Disk Space</label></td>\t\t\t\t\t"
            "<td><label>Recording Time/day</label></td>\t\t\t\t\t<td><label>Recording Time By Day</label></td>"
            "\t\t\t\t\t<td><label>Recording Time By Week</label></td>\t\t\t\t\t<td><label>Recording Time By Month"
            "</label></td>\t\t\t\t\t</tr>"
            "<tr  align=\"center\">\t\t\t\t\t   <td><label>4 TB</label></td>\t\t\t\t\t   <td><label>24h</label></td>"
            "\t\t\t\t\t   <td><label>88 day(s)</label></td>\t\t\t\t\t   <td><label>12 week(s)</label></td>\t\t\t\t\t"
            "   <td><label>2 month(s)</label></td>\t\t\t\t\t   </tr>"
            "</table></div>");
        // Only whole periods are shown: 88 days make 12 full weeks (84 days) and 2 full months, so
        // a partial period is dropped, not rounded up.
        QCOMPARE(sections[1], space);

        const QString time = QStringLiteral(
            "<div align='center'>\t\t\t\t<table width=\"90%\" border=\"0\" bordercolor=\"#FBFBFB\" cellspacing=\"0\" "
            "\t\t\t\tcellpadding=\"0\" id=\"FileTabletoo\" style=\"border-collapse:collapse\">\t\t\t\t<tr  "
            "align=\"center\" style=\"background:#FBFBFB\">\t\t\t\t<td><label><font size='+2' "
            "color='black'>Time Given</font></label></td>\t\t\t\t</tr>"
            "<div align='center'>\t\t\t<table width=\"90%\" border=\"1\" bordercolor=\"#ABBDD1\" cellspacing=\"0\" "
            "\t\t\tcellpadding=\"0\" id=\"FileTabletoo\" style=\"border-collapse:collapse\">\t\t\t<tr  "
            "align=\"center\" style=\"background:#D9D9D9\">\t\t\t<td><label>Recording Time</label></td>\t\t\t"
            "<td><label>Recording Time/day</label></td>\t\t\t<td><label>Required Disk Space</label></td>\t\t\t</tr>"
            "<tr  align=\"center\">\t\t\t\t\t   <td><label>1 week(s)</label></td>\t\t\t\t\t   <td><label>24h</label>"
            "</td>\t\t\t\t\t   <td><label>319 GB</label></td>\t\t\t\t\t   </tr>"
            "</table></div>");
        // The 318.6 GB needed for the week appears as a whole number, 319 GB.
        QCOMPARE(sections[2], time);

        const QString bandwidth = QStringLiteral(
            "<div align='center'>\t\t\t\t<table width=\"90%\" border=\"0\" bordercolor=\"#FBFBFB\" cellspacing=\"0\" "
            "\t\t\t\tcellpadding=\"0\" id=\"FileTabletoo\" style=\"border-collapse:collapse\">\t\t\t\t<tr  "
            "align=\"center\" style=\"background:#FBFBFB\">\t\t\t\t<td><label><font size='+2' "
            "color='black'>Bandwidth</font></label></td>\t\t\t\t</tr>"
            "<div align='center'>\t\t\t<table width=\"90%\" border=\"1\" bordercolor=\"#ABBDD1\" cellspacing=\"0\" "
            "\t\t\tcellpadding=\"0\" id=\"FileTabletoo\" style=\"border-collapse:collapse\">\t\t\t<tr  "
            "align=\"center\" style=\"background:#D9D9D9\">\t\t\t<td><label>Total device number</label></td>\t\t\t"
            "<td><label>Total Band Width</label></td>\t\t\t</tr>"
            "<tr  align=\"center\">\t\t\t\t\t   <td><label>4</label></td>\t\t\t\t\t   <td><label>4.0 Mpbs</label>"
            "</td>\t\t\t\t\t   </tr>"
            "</table></div>");
        // 4 × 1024 kbps is 4096 kbps, shown as 4.0 with 1024 kbps to the unit.
        QCOMPARE(sections[3], bandwidth);

        // The gap placed between sections is two empty divs, each holding a line break.
        QCOMPARE(Report::reportSectionGap(), QString("<div><br/></div><div><br/></div>"));
    }

    // The sections that follow the four, each only when there is something
    // to say: groups recording their own way, a storage system and a
    // network the user set.
    void recordingStorageAndNetworkSections()
    {
        // Only Gate gets recording settings of its own; Yard keeps the defaults and follows the
        // calculator's continuous week.
        engine::PlanGroup gate = group("Gate", 1, 4096, "1080P", "25", "H.264");
        gate.recording.mode = engine::RecordingMode::Event;
        gate.recording.eventSharePercent = 50;
        gate.recording.hoursPerDay = 12;
        gate.recording.retentionDays = 14;
        gate.recording.substreamKbps = 256;
        // The calculator's default week at 24 h a day.
        engine::Plan plan = planOf({gate, group("Yard", 1, 4096, "1080P", "25", "H.264")});
        // Recomputes the figures for each call, so later edits to plan are seen.
        auto sectionsOf = [](const engine::Plan& plan) {
            return Report::reportSections(plan, engine::computeFigures(plan));
        };

        // The same flattening as plainText: entities resolved, tags dropped, whitespace collapsed.
        auto plain = [](const QString& html) {
            QTextDocument doc;
            doc.setHtml(html);
            return doc.toPlainText().simplified();
        };

        QStringList sections = sectionsOf(plan);
        // A fifth section appears only because a group has recording settings of its own; storage
        // and network are still unset.
        QCOMPARE(sections.size(), 5);
        // 4096 kbps for 12 h at half the time: 11.36 GB a day, 14 days of it;
        // the other group 24 h a day for the calculator's week.
        QCOMPARE(plain(sections[4]),
                 QString::fromUtf8("Recording Device Name Recording Mode Hours per Day Retention Sub-stream (kbps) "
                                   "Storage per Day (GB) Required Storage (GB) "
                                   "Gate(1) Event 50 % 12 h/day 14 days 256 11.4 159.0 "
                                   "Yard(2) Continuous 24 h/day 7 days \u2013 45.4 318.0 "
                                   "Total 56.8 477.1"));

        // Setting configured is what brings in the storage, recorders, network and bill sections.
        // The storage fields keep their defaults, which give the 8 TB disks, 8 bays and RAID 5 in
        // the expected row.
        plan.storage.configured = true;
        plan.network.configured = true;
        plan.network.clients = 2;
        // Storage configured adds a storage system, a recorders table and a bill; network
        // configured adds the network table.
        sections = sectionsOf(plan);
        // The recorder and its disks make a bill, with quantities only.
        QCOMPARE(sections.size(), 9);
        // Eight bays in RAID 5 leave 7 data disks: 7 × 8 TB = 56 TB, which is 50.93 TiB at 2^40
        // bytes to the TiB. The 477.1 GB needed is 0.48 TB. The recorder receives 2 × 4096 kbps =
        // 8.00 Mbps.
        QCOMPARE(plain(sections[5]),
                 QString("Storage System Disk Size (TB) Disk Bays RAID Hot Spares Recorder Bandwidth (Mbps) "
                         "Data Disks per Recorder Usable per Recorder (TB / TiB) Required Capacity (TB) Recorders Disks "
                         "8 8 RAID 5 0 320 7 56 / 50.93 0.48 1 8"));
        // (8192 + 2 x (256 + 4096) kbps) / 1024 x 1.3: the gate is watched on
        // its sub-stream
        QCOMPARE(plain(sections[6]),
                 QString("Recorders Recorder Model Channels Incoming (Mbps) Storage (TB) Disks Groups Problems "
                         "1 Custom 2 8.00/320.00 0.48/56.00 8 Gate(1): 1 ch, Yard(2): 1 ch \u2013"));
        // 21.4 Mbps on the 100 Mbit/s link is 21.4 % utilisation.
        QCOMPARE(plain(sections[7]),
                 QString("Network Live-view Clients Headroom (%) Uplink (Mbps) Link Utilisation (%) 2 30 21.4 100 Mbit/s "
                         "21.4"));
        // The bill repeats the recorder and the eight disks of the storage row. With no currency
        // and no prices it lists quantities only.
        QCOMPARE(plain(sections[8]),
                 QString("Bill of Materials Item Quantity Recorder (as set in the storage system) 1 Disk 8 TB 8 "
                         "Prices are not set: the bill shows quantities only."));

        // A combination that cannot work is reported as such.
        plan.storage.raid = engine::RaidLevel::Raid6;
        // RAID 6 needs four disks besides the spares, and three bays cannot hold them. The storage
        // row swaps its figures for a Problem column.
        plan.storage.bays = 3;
        QCOMPARE(plain(sectionsOf(plan)[5]),
                 QString("Storage System Disk Size (TB) Disk Bays RAID Hot Spares Recorder Bandwidth (Mbps) Problem "
                         "8 3 RAID 6 0 320 RAID 6 needs at least four disks besides the hot spares."));

        // Without group settings, only what the user set is added.
        plan.groups[0].recording = engine::GroupRecording();
        // With Gate's own recording reset and the network unset, the recording and network
        // sections go away; storage is still configured but cannot work.
        plan.network.configured = false;
        sections = sectionsOf(plan);
        // A storage system that cannot work places no recorder.
        QCOMPARE(sections.size(), 5);
        // With no recorder placed, the recorders section and the bill are absent too, leaving the
        // storage system as the fifth section.
        QVERIFY(plain(sections[4]).startsWith("Storage System "));
    }

    // A catalogue model: its bays and bandwidth in the storage system, each
    // recorder against its limits, the problem of a pinned overload, and
    // the assumptions behind them.
    void recordersSectionAndAssumptions()
    {
        // Reloads the installed equipment catalogue, so models such as "NVR 16ch 2-bay" are found
        // whatever an earlier test loaded.
        engine::reloadInstalledEquipment();
        engine::PlanGroup mast = group("Mast", 20, 1024, "1080P", "25", "H.264");
        // Pins Mast to recorder 1, so its 20 channels stay there although the model takes 16.
        mast.recorderPin = 1;
        engine::Plan plan = planOf({mast, group("Gate", 10, 2048, "1080P", "25", "H.264")});
        plan.storage.configured = true;
        plan.storage.diskTB = 8;
        plan.storage.raid = engine::RaidLevel::Raid1;
        plan.storage.recorderChoice = engine::RecorderChoice::Model;
        plan.storage.recorderModel = QStringLiteral("NVR 16ch 2-bay");
        plan.storage.reservePercent = 25;
        const engine::PlanFigures figures = engine::computeFigures(plan);
        // Sections for a storage system are only meaningful when its figures are valid, so this is
        // checked first.
        QVERIFY(figures.storage.valid);
        auto plain = [](const QString& html) {
            QTextDocument doc;
            doc.setHtml(html);
            return doc.toPlainText().simplified();
        };
        const QStringList sections = Report::reportSections(plan, figures);
        // The sixth, the bill, is billOfMaterialsSection's.
        QCOMPARE(sections.size(), 7);
        // Two bays in RAID 1 give one data disk: 8 TB, 7.28 TiB. The 80 Mbps is the model's
        // incoming bandwidth, with 25 % of it kept in reserve.
        QVERIFY2(plain(sections[4]).startsWith(
                     "Storage System Recorder Model Disk Size (TB) Disk Bays RAID Hot Spares Recorder Bandwidth (Mbps) "
                     "Reserve (%) Data Disks per Recorder Usable per Recorder (TB / TiB) Required Capacity (TB) Recorders "
                     "Disks NVR 16ch 2-bay 8 2 RAID 1 0 80 25 1 8 / 7.28"),
                 qPrintable(plain(sections[4])));
        // Mast's 20 × 1024 kbps = 20.00 Mbps against the 60.00 Mbps left after reserving 25 % of
        // 80. The pinned 20 channels exceed the model's 16, and that is named as the recorder's
        // problem. Gate's 10 × 2048 kbps also make 20.00 Mbps, on recorder 2.
        const QString recorders = plain(sections[5]);
        QVERIFY2(recorders.startsWith("Recorders Recorder Model Channels Incoming (Mbps) Storage (TB) Disks Groups "
                                      "Problems 1 NVR 16ch 2-bay 20/16 20.00/60.00 "),
                 qPrintable(recorders));
        QVERIFY(recorders.contains("Mast(1): 20 ch pinned groups put 20 channels on it; it takes 16"));
        QVERIFY(recorders.contains("2 NVR 16ch 2-bay 10/16 20.00/60.00 "));
        QVERIFY(recorders.contains("Gate(2): 10 ch \u2013"));

        const QString assumed = plain(Report::assumptions(plan, figures));
        // The model's catalogue figures and the reserve arithmetic (80 × 0.75 = 60) are spelled
        // out in the assumptions.
        QVERIFY(assumed.contains("The recorder model NVR 16ch 2-bay of the equipment catalogue: 16 channels, 80 Mbps "
                                 "of incoming bandwidth, 2 disk bays, disks of up to 16 TB."));
        QVERIFY(assumed.contains("25 % of each recorder's incoming bandwidth is kept free: 60.00 Mbps of 80.00 Mbps "
                                 "are used."));
        QVERIFY(assumed.contains("A group pinned to a recorder stays on it, even beyond a limit"));

        // With an automatic choice the catalogue picks a model, and its name is expected with
        // "(automatic)" in the storage row and in the assumptions. With the reserve at 0 the
        // wording changes to no reserve.
        plan.storage.recorderChoice = engine::RecorderChoice::Automatic;
        plan.storage.reservePercent = 0;
        const engine::PlanFigures automatic = engine::computeFigures(plan);
        const QString chosen = automatic.recorders.catalogue.model;
        QVERIFY(!chosen.isEmpty());
        QVERIFY(plain(Report::reportSections(plan, automatic)[4]).contains(chosen + " (automatic)"));
        const QString assumedAuto = plain(Report::assumptions(plan, automatic));
        QVERIFY(assumedAuto.contains("The recorder model is chosen automatically"));
        QVERIFY(assumedAuto.contains("Chosen: " + chosen + ", with"));
        QVERIFY(assumedAuto.contains("No share of the incoming bandwidth is kept in reserve."));

        // No storage system set: neither the section nor its assumptions.
        plan.storage.configured = false;
        // Without a configured storage system, the assumptions say nothing about recorders.
        QVERIFY(!plain(Report::assumptions(plan, engine::computeFigures(plan))).contains("Recorders"));
    }

    // ---------------------------------------------------------------- network, power and price

    // The switches of the shipped catalogue: the 8-port 120 W gives 96 W
    // after a 20 % headroom, six class-3 cameras at 15.4 W; its uplink is
    // 1 Gbit/s (1000 Mbps).
    void networkAndPowerSection_data()
    {
        QTest::addColumn<int>("cameras");        // of the group "Gate", IP cameras
        QTest::addColumn<int>("poeClass");
        QTest::addColumn<double>("watts");       // measured per camera, 0: not measured
        QTest::addColumn<double>("kbps");
        QTest::addColumn<bool>("mast");          // and two class-6 cameras "Mast"
        QTest::addColumn<QString>("choice");     // a switch model, or "auto"
        QTest::addColumn<engine::PoeBudgetMode>("mode");
        QTest::addColumn<int>("headroom");
        QTest::addColumn<bool>("recorder");      // on an 8-channel recorder with 8 PoE ports, 120 W
        QTest::addColumn<QString>("summary");    // after the captions
        QTest::addColumn<QString>("ports");      // after the captions; empty: no table

        // Names used across rows: C and M are the two budget modes, and dash is the en dash the
        // tables use for "none".
        const QString small = "PoE switch 8-port 120 W";
        const auto C = engine::PoeBudgetMode::Class;
        const auto M = engine::PoeBudgetMode::Measured;
        const QString dash = QString::fromUtf8("\u2013");
        // 120 W less 20 % is 96 W. At 15.4 W per class-3 camera, 96 / 15.4 = 6.2, so six fit on
        // the first switch (92.4 W) and four on the second (61.6 W). 6 × 4096 kbps is 24.00 Mbps
        // of uplink at 1024 kbps to the Mbps, and the total is 10 × 15.4 = 154.0 W.
        QTest::newRow("by class: 6 + 4")
            << 10 << 3 << 0.0 << 4096.0 << false << small << C << 20 << false
            << small + " By PoE class reservation 20 10 2 154.0"
            << "1 " + small + " 6/8 92.4/96.0 24.00/1,000.00 Gate(1): 6 " + dash + " 2 " + small
                   + " 4/8 61.6/96.0 16.00/1,000.00 Gate(1): 4 " + dash;
        // 7 W each: the ports run out before the budget.
        QTest::newRow("by measured draw: 8 + 2")
            << 10 << 3 << 7.0 << 4096.0 << false << small << M << 20 << false
            << small + " By measured draw 20 10 2 70.0"
            << "1 " + small + " 8/8 56.0/96.0 32.00/1,000.00 Gate(1): 8 " + dash + " 2 " + small
                   + " 2/8 14.0/96.0 8.00/1,000.00 Gate(1): 2 " + dash;
        // One 16-port switch (200 W after the headroom) takes all ten;
        // every 8-port model needs two, the 24-port ones more ports.
        QTest::newRow("automatic")
            << 10 << 3 << 0.0 << 4096.0 << false << "auto" << C << 20 << false
            << "PoE switch 16-port (automatic) By PoE class reservation 20 10 1 154.0"
            << "1 PoE switch 16-port 10/16 154.0/200.0 40.00/1,000.00 Gate(1): 10 " + dash;
        // Mast's two class-6 cameras exceed the ports' class 4 and get no port. Twelve cameras are
        // counted, two without a port, while the 154.0 W total and the port table hold only Gate's
        // ten.
        QTest::newRow("class too high")
            << 10 << 3 << 0.0 << 4096.0 << true << small << C << 20 << false
            << small + " By PoE class reservation 20 12 2 154.0 2 Problem: Group 2 (Mast): PoE class 6 is more "
                       "than the ports of PoE switch 8-port 120 W give (class 4)."
            << "1 " + small + " 6/8 92.4/96.0 24.00/1,000.00 Gate(1): 6 " + dash + " 2 " + small
                   + " 4/8 61.6/96.0 16.00/1,000.00 Gate(1): 4 " + dash;
        // 8 x 160,000 kbps is 1250 Mbps through 1000.
        QTest::newRow("uplink exceeded")
            << 8 << 1 << 0.0 << 160000.0 << false << small << C << 0 << false
            << small + " By PoE class reservation 0 8 1 32.0"
            << "1 " + small + " 8/8 32.0/120.0 1,250.00/1,000.00 Gate(1): 8 Uplink exceeded";
        // The recorder's own 96 W take six; a switch the other two.
        QTest::newRow("recorder's ports first")
            << 8 << 3 << 0.0 << 4096.0 << false << small << C << 20 << true
            << small + " By PoE class reservation 20 8 1 123.2"
            << "Recorder 1 NVR 8ch 2-bay PoE 6/8 92.4/96.0 " + dash + " Gate(1): 6 " + dash + " 1 " + small
                   + " 2/8 30.8/96.0 8.00/1,000.00 Gate(1): 2 " + dash;
        // A model not in the catalogue places nothing: no switch, 0.0 W, all three cameras without
        // a port, and no port table at all.
        QTest::newRow("unknown model")
            << 3 << 3 << 0.0 << 4096.0 << false << "Switch from elsewhere" << C << 20 << false
            << "Switch from elsewhere By PoE class reservation 20 3 0 0.0 3 Problem: The switch model "
               "\"Switch from elsewhere\" is not in the equipment catalogue."
            << QString();
    }

    void networkAndPowerSection()
    {
        QFETCH(int, cameras);
        QFETCH(int, poeClass);
        QFETCH(double, watts);
        QFETCH(double, kbps);
        QFETCH(bool, mast);
        QFETCH(QString, choice);
        QFETCH(engine::PoeBudgetMode, mode);
        QFETCH(int, headroom);
        QFETCH(bool, recorder);
        QFETCH(QString, summary);
        QFETCH(QString, ports);

        // Reloaded so the shipped switch and recorder models are present for every row.
        engine::reloadInstalledEquipment();
        engine::PlanGroup gate = group("Gate", cameras, kbps, "1080P", "25", "H.264");
        gate.poeClass = poeClass;
        // 0 W means not measured. In the measured row, at 7 W each, eight cameras take 56 W of the
        // 96 W, so the eight ports run out first; the second switch takes 2 × 7 = 14 W, 70.0 W in
        // all.
        gate.poeWatts = watts;
        engine::Plan plan = planOf({gate});
        // Mast is added as group 2, with PoE class 6.
        if (mast) {
            engine::PlanGroup m = group("Mast", 2, 4096, "1080P", "25", "H.264");
            m.poeClass = 6;
            plan.groups << m;
        }
        // "auto" picks the 16-port model: its 250 W less 20 % is 200 W, enough for all ten
        // cameras' 154.0 W on one switch.
        plan.power.choice = choice == "auto" ? engine::SwitchChoice::Automatic : engine::SwitchChoice::Model;
        plan.power.switchModel = choice == "auto" ? QString() : choice;
        plan.power.mode = mode;
        plan.power.headroomPercent = headroom;
        // The 8-channel recorder's own 120 W less 20 % is 96 W, which powers six class-3 cameras
        // (92.4 W) first. One switch takes the other two (30.8 W). The summary counts 8 × 15.4 =
        // 123.2 W and one switch, and the recorder row has a dash for uplink.
        if (recorder) {
            plan.storage.configured = true;
            plan.storage.diskTB = 8;
            plan.storage.raid = engine::RaidLevel::Raid1;
            plan.storage.recorderChoice = engine::RecorderChoice::Model;
            plan.storage.recorderModel = "NVR 8ch 2-bay PoE";
        }
        // In the uplink row, 8 × 160,000 kbps / 1024 = 1250 Mbps against a 1000 Mbps uplink. With
        // 0 % headroom the whole 120 W is the budget, and class 1 reserves 4 W, so 8 × 4 = 32.0 W.
        const engine::PlanFigures figures = engine::computeFigures(plan);
        const QStringList sections = Report::reportSections(plan, figures);

        // The "Cameras without a Port" caption is expected only in rows whose summary reports a
        // problem, which are the rows where cameras got no port.
        QCOMPARE(sectionText(sections, "Network and Power"),
                 "Network and Power Switch Model PoE Budget Headroom (%) Cameras Switches PoE Total (W) "
                     + QString(summary.contains("Problem:") ? "Cameras without a Port " : "") + summary);
        QCOMPARE(sectionText(sections, "PoE Ports"),
                 ports.isEmpty() ? QString()
                                 : "PoE Ports Switch Model Ports Used PoE (W) Uplink (Mbps) Groups: Cameras Problems "
                                       + ports);
        // The mark stands out on paper too.
        QCOMPARE(sections.join("").contains("<b>Uplink exceeded</b>"), ports.contains("Uplink exceeded"));
        // Nothing priced and nothing bought: no bill.
        QCOMPARE(sectionText(sections, "Bill of Materials").isEmpty(), figures.bom.lines.isEmpty());

        // plainText flattens the assumptions so they can be searched as one line.
        const QString assumed = plainText(Report::assumptions(plan, figures));
        QVERIFY2(assumed.contains("Network and power "), qPrintable(assumed));
        // The same reservation table is printed in every row, whatever the mode.
        QVERIFY(assumed.contains("under IEEE 802.3af/at/bt: class 0: 15.4 W, class 1: 4 W, class 2: 7 W, class 3: "
                                 "15.4 W, class 4: 30 W, class 5: 45 W, class 6: 60 W, class 7: 75 W, class 8: 90 W."));
        // Exactly one of the two budget wordings appears, chosen by the mode. The headroom wording
        // appears only above 0 % and the no-share wording only at 0 %.
        QCOMPARE(assumed.contains("a camera without a measured draw is counted at its class's reservation"),
                 mode == engine::PoeBudgetMode::Measured);
        QCOMPARE(assumed.contains("counted by class reservation: each camera takes its class's reservation"),
                 mode == engine::PoeBudgetMode::Class);
        QCOMPARE(assumed.contains(QString("%1 % of each PoE budget is kept free as headroom").arg(headroom)),
                 headroom > 0);
        QCOMPARE(assumed.contains("No share of the PoE budgets is kept free."), headroom == 0);
        QCOMPARE(assumed.contains("Recorders with PoE ports of their own power the cameras they record first"),
                 recorder);
        QCOMPARE(assumed.contains("The switch model is chosen automatically"), choice == "auto");
        // An automatic choice names the model it chose with its catalogue figures, and a model
        // found in the catalogue is described the same way. An unknown one is named as missing.
        if (choice == "auto")
            QVERIFY(assumed.contains("Chosen: PoE switch 16-port, with 16 PoE ports, a PoE budget of 250 W, ports of "
                                     "up to PoE class 4 and a 1 Gbit/s uplink."));
        else if (choice == "PoE switch 8-port 120 W")
            QVERIFY(assumed.contains("Switches of the model PoE switch 8-port 120 W of the equipment catalogue: 8 PoE "
                                     "ports, a PoE budget of 120 W, ports of up to PoE class 4 and a 1 Gbit/s uplink."));
        else
            QVERIFY(assumed.contains("The switch model Switch from elsewhere is not in the equipment catalogue."));
        QVERIFY(assumed.contains("A switch's uplink carries the main streams of its cameras"));
    }

    // The disks of two custom recorders of 8 bays with a hot spare each
    // (12 channels of 20,000 kbps kept 30 days: 14 data disks), two 8-port
    // switches for the 12 cameras, a licence per channel and 6.5 hours of
    // labour, priced from the plan's list.
    void billOfMaterialsSection_data()
    {
        QTest::addColumn<QString>("prices");    // the plan's price list, as a file gives it
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("bill");      // after the caption
        QTest::addColumn<QString>("assumption");

        // Fixed so that grouping and decimal marks are known: "1,234.50".
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        // A price list as a CSV file gives it: a header, then item, model and unit price. A disk's
        // model is its size in TB ("8"), and "other" rows price the plan's own lines by name.
        const QString all = "item,model,unit_price\nrecorder,custom,1234.5\ndisk,8,180.50\n"
                            "switch,PoE switch 8-port 120 W,99.99\nother,Licence,15\nother,Labour,60\n";
        QTest::newRow("without prices")
            << QString() << english
            << "Item Quantity Recorder (as set in the storage system) 2 Disk 8 TB 14 Hot spare 8 TB 2 Switch PoE "
               "switch 8-port 120 W 2 Licence 12 Labour 6.5 Prices are not set: the bill shows quantities only."
            << "No price is set, so the bill shows quantities only.";
        // 2,469.00 + 2,527.00 + 361.00 + 199.98 + 180.00 + 390.00
        QTest::newRow("with prices")
            << all << english
            << "Item Quantity Unit Price (CHF) Total (CHF) Recorder (as set in the storage system) 2 1,234.50 "
               "2,469.00 Disk 8 TB 14 180.50 2,527.00 Hot spare 8 TB 2 180.50 361.00 Switch PoE switch 8-port 120 W "
               "2 99.99 199.98 Licence 12 15.00 180.00 Labour 6.5 60.00 390.00 Grand Total (CHF) 6,126.98"
            << "the grand total adds up the lines with a price.";
        // Russian groups digits with a space-like separator and uses a decimal comma. The currency
        // code is left as set.
        QTest::newRow("with prices, in Russian")
            << all << QLocale(QLocale::Russian, QLocale::Russia)
            << "Item Quantity Unit Price (CHF) Total (CHF) Recorder (as set in the storage system) 2 1 234,50 "
               "2 469,00 Disk 8 TB 14 180,50 2 527,00 Hot spare 8 TB 2 180,50 361,00 Switch PoE switch 8-port 120 W "
               "2 99,99 199,98 Licence 12 15,00 180,00 Labour 6,5 60,00 390,00 Grand Total (CHF) 6 126,98"
            << "the grand total adds up the lines with a price.";
        // Only disks are priced: 14 × 100 = 1,400.00 and 2 × 100 = 200.00, 1,600.00 in all. The
        // other four of six lines show dashes and stay out of the total.
        QTest::newRow("some prices")
            << "item,model,unit_price\ndisk,8,100\n" << english
            << QString::fromUtf8("Item Quantity Unit Price (CHF) Total (CHF) Recorder (as set in the storage system) "
                                 "2 \u2013 \u2013 Disk 8 TB 14 100.00 1,400.00 Hot spare 8 TB 2 100.00 200.00 Switch "
                                 "PoE switch 8-port 120 W 2 \u2013 \u2013 Licence 12 \u2013 \u2013 Labour 6.5 \u2013 "
                                 "\u2013 Grand Total (CHF) 1,600.00 Lines without a price: 4 of 6; the total leaves "
                                 "them out.")
            << "Lines without a price (4) are left out of the total.";
    }

    void billOfMaterialsSection()
    {
        QFETCH(QString, prices);
        QFETCH(QLocale, locale);
        QFETCH(QString, bill);
        QFETCH(QString, assumption);

        engine::reloadInstalledEquipment();
        // Twelve channels at 20,000 kbps make 240,000 kbps. Kept 30 days at 24 h and about
        // 0.000462 GB per kbps-hour, that is roughly 79.9 TB, ten 8 TB disks, more than one
        // recorder's seven data bays hold. Two recorders follow, and with every bay filled they
        // take 14 data disks and 2 hot spares.
        engine::Plan plan = planOf({group("Gate", 6, 20000, "4MP", "25", "H.265"),
                                    group("Yard", 6, 20000, "4MP", "25", "H.265")});
        plan.calculator.archivePeriods = 30;
        plan.calculator.archiveUnit = engine::Period::Day;
        plan.storage.configured = true;
        plan.storage.raid = engine::RaidLevel::None;
        plan.storage.bays = 8;
        plan.storage.hotSpares = 1;
        plan.storage.diskTB = 8;
        plan.storage.recorderMbps = 1000;
        plan.power.choice = engine::SwitchChoice::Model;
        plan.power.switchModel = "PoE switch 8-port 120 W";
        plan.quote.currency = "CHF";
        // The licence's true flag multiplies it by the 12 channels, and labour stays at 6.5. A
        // price of -1 leaves the line to the price list: there the licence takes 15 and labour 60,
        // and in "some prices" both stay unpriced.
        plan.quote.lines = {{"Licence", 1, true, -1}, {"Labour", 6.5, false, -1}};
        if (!prices.isEmpty()) {
            // Parses the CSV bytes into a price list. An error fails the row with the reader's own
            // message.
            const engine::PriceListReadResult read = engine::readPriceList(prices.toUtf8(), "prices.csv");
            QVERIFY2(!read.error.isError(), qPrintable(read.error.toString()));
            plan.quote.prices = read.prices;
        }
        // Set before the figures and sections are made, so every figure is formatted in the row's
        // locale; restored when the test ends.
        ReportLocale shown(locale);
        const engine::PlanFigures figures = engine::computeFigures(plan);
        const QStringList sections = Report::reportSections(plan, figures);
        // With prices: 2 × 1,234.50 = 2,469.00, 14 × 180.50 = 2,527.00, 2 × 180.50 = 361.00, 2 ×
        // 99.99 = 199.98, 12 × 15 = 180.00 and 6.5 × 60 = 390.00, which sum to 6,126.98.
        QCOMPARE(sectionText(sections, "Bill of Materials"), "Bill of Materials " + bill);
        // The last section, after the switches.
        QVERIFY(plainText(sections.last()).startsWith("Bill of Materials "));

        // The assumptions always explain the currency, how disks and switches are counted and the
        // per-channel multiplier; the row's own sentence is checked as well.
        const QString assumed = plainText(Report::assumptions(plan, figures));
        QVERIFY2(assumed.contains(assumption), qPrintable(assumed));
        QVERIFY(assumed.contains("The unit prices are those the plan was quoted with and keeps, in CHF"));
        QVERIFY(assumed.contains("disks as every bay of every recorder filled: the data disks and the hot spares on "
                                 "lines of their own"));
        QVERIFY(assumed.contains("Switches are counted as the “PoE Ports” table places them."));
        QVERIFY(assumed.contains("A line per channel is multiplied by the plan's camera channels"));
    }

    // PoE settings without switches, and prices with nothing to price,
    // change nothing in the report; a line of the user's own is a bill.
    void nothingNewWithoutSwitchesOrBill()
    {
        // Old DVR is a second group, so the comparison covers more than one row.
        const engine::Plan before = planOf({group("Gate", 4, 1024, "1080P", "25", "H.264"),
                                            group("Old DVR", 8, 1536, "D1", "25", "H.264")});
        engine::Plan plan = before;
        // PoE class, measured draw, measured mode and headroom have no effect while no switch
        // model is chosen.
        plan.groups[0].poeClass = 6;
        plan.groups[0].poeWatts = 80;
        plan.power.mode = engine::PoeBudgetMode::Measured;
        plan.power.headroomPercent = 50;
        plan.quote.currency = "CHF";
        // A switch price with no switch bought prices nothing and so makes no bill.
        plan.quote.prices.set({engine::BomItem::Switch, "PoE switch 8-port 120 W", 99});
        const engine::PlanFigures figures = engine::computeFigures(plan);
        const engine::PlanFigures beforeFigures = engine::computeFigures(before);
        // Identical HTML shows that neither the PoE settings nor an unused price list reach any
        // section or assumption.
        QCOMPARE(Report::reportSections(plan, figures), Report::reportSections(before, beforeFigures));
        QCOMPARE(Report::assumptions(plan, figures), Report::assumptions(before, beforeFigures));
        QCOMPARE(Report::reportSections(plan, figures).size(), 4);

        // A line of the user's own, carrying its own price of 250, is enough to make a bill.
        plan.quote.lines = {{"Survey", 1, false, 250}};
        const engine::PlanFigures quoted = engine::computeFigures(plan);
        const QStringList sections = Report::reportSections(plan, quoted);
        QCOMPARE(sections.size(), 5);
        QCOMPARE(sectionText(sections, "Network and Power"), QString());
        // The sections above were formatted before this locale was set, so the bill is rebuilt
        // here in US English for the exact comparison.
        ReportLocale shown(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(plainText(Report::reportSections(plan, quoted).last()),
                 QString("Bill of Materials Item Quantity Unit Price (CHF) Total (CHF) Survey 1 250.00 250.00 "
                         "Grand Total (CHF) 250.00"));
        const QString assumed = plainText(Report::assumptions(plan, quoted));
        QVERIFY(!assumed.contains("Network and power"));
        // A bill of the user's lines alone counts neither recorders nor switches, so neither
        // sentence appears.
        QVERIFY(!assumed.contains("Recorders are counted") && !assumed.contains("Switches are counted"));
    }

    void namesAreTextNotMarkup()
    {
        // The name carries markup characters, which must be escaped so the name shows as typed and
        // cannot change the table.
        const engine::Plan plan = planOf({group("<b>Dock</b> & Gate", 1, 512, "CIF", "25", "H.264")});
        const QString devices = Report::reportSections(plan, engine::computeFigures(plan)).first();
        QVERIFY(devices.contains("<td><label>&lt;b&gt;Dock&lt;/b&gt; &amp; Gate(1)</label></td>"));
    }

    // The window's export takes the comparison the document works out.
    void exportFromTheWindowShowsTheVariants()
    {
        QTemporaryDir dir;
        engine::Catalogue catalogue;
        PlanDocument document(&catalogue);
        DeviceAddPage page(nullptr, &document);
        engine::Plan plan = planOf({group("Gate", 4, 4096, "1080P", "25", "H.264")});
        // The variant's parse result is taken without checking its error; the expected PDF text
        // below shows it applied.
        plan.variants << engine::parseVariant("H.265:encoding=H.265").variant;
        listPlan(page, plan);

        Dialogs dialogs;
        dialogs.answer = dir.filePath("plan.pdf");
        // The document's plan and figures are passed as the window does. The figures carry the
        // document's comparison, so the PDF gets an Alternatives page in which H.265 halves 16,384
        // kbps to 8,192.
        exportAndWait(page, document.plan(), document.figures());
        QCOMPARE(dialogs.hintTexts(), QStringList({saved(dialogs.answer)}));
        QString text = pdfText(dialogs.answer);
        // pdftotext separates table cells with runs of spaces and breaks, so collapsing them lets
        // a row match as one string.
        text.replace(QRegularExpression("\\s+"), " ");
        QVERIFY2(text.contains(QString::fromUtf8("Alternatives Figure Plan H.265 Recording bandwidth (kbps) 16,384 "
                                                 "8,192 \u22128,192 (\u221250 %)")),
                 qPrintable(text));
    }

    void exportWritesThePdf()
    {
        QTemporaryDir dir;
        DeviceAddPage page;
        const engine::Plan plan = makePlan(page);

        Dialogs dialogs;
        dialogs.answer = dir.filePath("plan.pdf");
        // With no project given, the suggested name is the default file name in the page's start
        // folder.
        const QString start = QDir(page.startFolder()).filePath("Velomar report.pdf");
        exportPlan(page, plan);

        // One details dialog, one file dialog and one message: nothing is asked twice.
        QCOMPARE(dialogs.detailsShown.size(), 1);
        QCOMPARE(dialogs.fileRequests.size(), 1);
        // The file dialog is opened to save, with caption "Save File", the suggested path and the
        // PDF filter, written exactly as shown.
        QCOMPARE(dialogs.fileRequests[0], QStringList({"save", "Save File", start, "File (*.pdf )"}));
        QCOMPARE(dialogs.hints.size(), 1);
        QCOMPARE(dialogs.hints[0].objectName, QString("Hint"));
        QCOMPARE(dialogs.hints[0].title, QString("Hint"));
        QCOMPARE(dialogs.hints[0].text, saved(dialogs.answer));
        QCOMPARE(dialogs.hints[0].size, QSize(460, 250));   // room for the path
        // Only the chosen file is left in the folder; no temporary file stays.
        QCOMPARE(entries(dir.path()), QStringList({"plan.pdf"}));
        QVERIFY(readFile(dialogs.answer).startsWith("%PDF"));

        const QString info = pdfInfo(dialogs.answer);
        // 841 or 842 by 595 points is A4 in landscape. The expression allows either width and an
        // optional fraction.
        QVERIFY2(info.contains(QRegularExpression("Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts")), qPrintable(info));

        const QString text = pdfText(dialogs.answer);
        QVERIFY2(!text.isEmpty(), "pdftotext gave nothing");
        // Each caption is searched from where the previous one was found, so they must appear in
        // this order.
        int at = 0;
        for (const char* caption : {"Devices", "Space Given", "Time Given", "Bandwidth"}) {
            const int next = text.indexOf(QLatin1String(caption), at);
            QVERIFY2(next >= at, caption);
            at = next;
        }
        const int b = text.indexOf("Bay B(1)");
        const int a = text.indexOf("Aisle A(2)");
        QVERIFY2(b > 0 && a > b, "rows in the order the groups were added");
        // Each row is cut at its line end in the -layout output, so the resolution and bitrate are
        // checked within one row.
        const QString rowB = text.mid(b, text.indexOf('\n', b) - b);
        const QString rowA = text.mid(a, text.indexOf('\n', a) - a);
        QVERIFY2(rowB.contains("1080P") && rowB.trimmed().endsWith("4,096"), qPrintable(rowB));
        QVERIFY2(rowA.contains("D1") && rowA.trimmed().endsWith("1,536.5"), qPrintable(rowA));
        // The total is 4 × 4096 + 2 × 1536.5 = 19,457 kbps. At 24 h a day 4 TB lasts 18 whole
        // days, which is 2 whole weeks and less than a month.
        QVERIFY2(text.contains(QRegularExpression("4 TB\\s+24h\\s+18 day\\(s\\)\\s+2 week\\(s\\)\\s+less\\s+than\\s+a\\s+month")),
                 qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("1 week\\(s\\)\\s+24h\\s+2 TB")), qPrintable(text)); // 168 h at 19457 kbps: 1511 GB
        QVERIFY2(text.contains(QRegularExpression("\\b6\\s+19\\.1 Mpbs")), qPrintable(text)); // 4 x 4096 + 2 x 1536.5 kbps live
        // Nothing set beyond the calculator: the four sections only.
        QVERIFY2(!text.contains("Storage per Day") && !text.contains("Storage System") && !text.contains("Uplink"),
                 qPrintable(text));
    }

    // The whole way from the pages to the PDF: groups with their own
    // recording, and the storage system and network set on their tabs.
    void exportShowsRecordingStorageAndNetwork()
    {
        QTemporaryDir dir;
        DeviceAddPage page;
        DataCalculatorPage calculator;
        // shown drives the calculator page with the plan and supplies the plan and figures the
        // export below takes.
        CalculatorOverDocument shown(calculator);
        engine::Plan plan = makePlan(page);
        // Event recording on 40 % of the time, kept 30 days. The hours per day stay at the default
        // and show as 24 h/day.
        engine::PlanGroup event = group("Dock C", 2, 2048, "720P", "15", "H.265");
        event.recording.mode = engine::RecordingMode::Event;
        event.recording.eventSharePercent = 40;
        event.recording.retentionDays = 30;
        plan.groups << event;
        // Four 4 TB disks in RAID 10 give two data disks: 8 TB, 7.28 TiB. The storage is given
        // here but is not yet marked configured.
        engine::StorageSystem storage;
        storage.diskTB = 4;
        storage.bays = 4;
        storage.raid = engine::RaidLevel::Raid10;
        plan.storage = storage;
        shown.open(plan);
        // Listed after open, so the page's document holds the same three groups.
        listPlan(page, plan);
        // Given before the fields exist, shown by them once built.
        calculator.ensureUi();
        // Only what the user changed counts as set: a field edit does.
        calculator.findChild<QSpinBox*>("m_spinRecorderMbps")->setValue(200);
        // Editing the live-view clients marks the network as set.
        calculator.getBandWidthPage()->findChild<QSpinBox*>("m_spinClients")->setValue(3);
        // Both flags are true only after the field edits, which is the point of the two setValue
        // calls.
        QVERIFY(shown.plan().storage.configured && shown.plan().network.configured);

        Dialogs dialogs;
        dialogs.answer = dir.filePath("plan.pdf");
        // Exports the plan and figures shown on the calculator, which hold the edits.
        exportAndWait(page, shown.plan(), shown.figures());
        QCOMPARE(dialogs.hintTexts(), QStringList({saved(dialogs.answer)}));

        const QString text = pdfText(dialogs.answer);
        int at = 0;
        for (const char* caption : {"Devices", "Space Given", "Time Given", "Bandwidth", "Recording",
                                    "Storage System", "Network"}) {
            const int next = text.indexOf(QLatin1String(caption), at);
            QVERIFY2(next >= at, caption);
            at = next;
        }
        // The recording table begins at its "Storage per Day" caption; the rows searched below
        // come after it.
        const int recording = text.indexOf("Storage per Day");
        QVERIFY(recording > 0);
        const QString rows = text.mid(recording);
        QVERIFY2(rows.contains(QRegularExpression("Dock C\\(3\\)\\s+Event 40 %\\s+24 h/day\\s+30 days")),
                 qPrintable(rows));
        QVERIFY2(rows.contains(QRegularExpression("Bay B\\(1\\)\\s+Continuous\\s+24 h/day\\s+7 days")),
                 qPrintable(rows));
        // RAID 10, no spares, 200 Mbps, 2 data disks, 8 TB / 7.28 TiB. In the network row, three
        // clients with 30 % headroom need 119.6 Mbps, which on a 1 Gbit/s link is 11.96 %, shown
        // as 12.
        QVERIFY2(rows.contains(QRegularExpression("RAID 10\\s+0\\s+200\\s+2\\s+8 / 7.28")),
                 qPrintable(rows));
        // 23553 kbps recorded and watched by three clients, 30 % headroom
        QVERIFY2(rows.contains(QRegularExpression("\\b3\\s+30\\s+119.6\\s+1 Gbit/s\\s+12")),
                 qPrintable(rows.right(400)));
    }

    void exportReplacesAnOldReport()
    {
        QTemporaryDir dir;
        DeviceAddPage page;
        const engine::Plan plan = makePlan(page);
        const QString target = dir.filePath("plan.pdf");
        // An older file already has the chosen name. The file dialog was asked about this very
        // name, so no replace question follows.
        writeFile(target, "an older report");

        Dialogs dialogs;
        dialogs.answer = target;
        exportPlan(page, plan);
        QCOMPARE(dialogs.hintTexts(), QStringList({saved(target)}));
        // The old bytes are gone: the file now starts as a PDF.
        QVERIFY(readFile(target).startsWith("%PDF"));
        // The old file is replaced in place, with no backup or temporary file left beside it.
        QCOMPARE(entries(dir.path()), QStringList({"plan.pdf"}));
    }

    void cancellingWritesNothing()
    {
        QTemporaryDir dir;
        DeviceAddPage page;
        const engine::Plan plan = makePlan(page);

        Dialogs dialogs;
        // An empty path is the file dialog's cancel.
        dialogs.answer = QString();
        exportPlan(page, plan);
        QCOMPARE(dialogs.hintTexts(), QStringList({"You didn't select any files."}));
        QCOMPARE(dialogs.hints[0].objectName, QString("Hint"));
        // The cancel message is smaller than the saved one, which needs room for a path.
        QCOMPARE(dialogs.hints[0].size, QSize(350, 220));
        // Cancelling leaves the folder empty.
        QVERIFY(entries(dir.path()).isEmpty());
    }

    void emptyListDoesNothing()
    {
        DeviceAddPage page;
        Dialogs dialogs;
        // A plan without groups stops the export before any file dialog or message.
        exportPlan(page, engine::Plan());
        QVERIFY(dialogs.fileRequests.isEmpty());
        QVERIFY(dialogs.hints.isEmpty());
    }

    // The hint after a written report names the file and opens it or its
    // folder on request; where the desktop has no program for it, the
    // message says so and gives the path to copy.
    void savedReportOffersItsFolder_data()
    {
        QTest::addColumn<QString>("button");     // empty: the hint is only closed
        QTest::addColumn<bool>("desktopOpens");
        QTest::addColumn<bool>("folder");        // the folder is opened rather than the file
        QTest::newRow("left alone") << QString() << true << false;
        QTest::newRow("a file manager shows it") << "btnOpenFolder" << true << true;
        QTest::newRow("no program shows folders") << "btnOpenFolder" << false << true;
        QTest::newRow("a viewer opens the report") << "btnOpenFile" << true << false;
        QTest::newRow("no program opens it") << "btnOpenFile" << false << false;
    }

    void savedReportOffersItsFolder()
    {
        QFETCH(QString, button);
        QFETCH(bool, desktopOpens);
        QFETCH(bool, folder);
        QTemporaryDir dir;
        DeviceAddPage page;
        const engine::Plan plan = makePlan(page);
        Dialogs dialogs;
        const QString file = dir.filePath("site.pdf");
        dialogs.answer = file;
        if (!button.isEmpty())
            dialogs.clickButtons = QStringList{button, "btnCopyPath"};
        QList<QUrl> asked;
        // The comma expression records the URL, then returns desktopOpens as the opener's success.
        zodiz::DesktopOpener::setHandler([&](const QUrl& url) { return asked << url, desktopOpens; });
        // The guard puts the desktop opener back on every return, including a failed check.
        auto restore = qScopeGuard([] { zodiz::DesktopOpener::setHandler(nullptr); });
        // Cleared so that stale clipboard text cannot match the expected path.
        QGuiApplication::clipboard()->clear();

        exportPlan(page, plan);
        QVERIFY(QFileInfo(file).size() > 0);
        QCOMPARE(dialogs.hints.value(0).text, saved(file));
        // The folder button opens the directory holding the file; the file button opens the file
        // itself.
        const QString opened = folder ? dir.path() : file;
        QCOMPARE(asked, button.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl::fromLocalFile(opened)});
        // When nothing was clicked or the desktop opened the URL, the saved message is the only
        // one.
        if (button.isEmpty() || desktopOpens) {
            QCOMPARE(dialogs.hintTexts(), QStringList({saved(file)}));
            return;
        }
        // A failed open adds a second message. Its text begins with the lead sentence and ends
        // with the native path, and its btnCopyPath put that path on the clipboard.
        QCOMPARE(dialogs.hints.size(), 2);
        const Hint& failed = dialogs.hints.at(1);
        QCOMPARE(failed.objectName, QString("OpenFailedDialog"));
        const QString lead = folder ? "No program to show folders was found." : "No program to open this file was found.";
        QVERIFY2(failed.text.startsWith(lead), qPrintable(failed.text));
        QVERIFY2(failed.text.endsWith(QDir::toNativeSeparators(opened)), qPrintable(failed.text));
        QCOMPARE(dialogs.clipboard, QDir::toNativeSeparators(opened));
    }

    void failureIsReportedAndLeavesNoTrace_data()
    {
        QTest::addColumn<QString>("where"); // relative to a fresh folder
        QTest::addColumn<QByteArray>("oldContent");
        QTest::addColumn<bool>("targetIsFolder");
        QTest::addColumn<QByteArray>("printed"); // what a broken printer leaves; empty: the real printer
        QTest::addColumn<QString>("reason");     // the system's words the message gives

        // qt_error_string gives the system's wording for ENOENT, so the expected reason matches
        // the platform's own text.
        QTest::newRow("folder does not exist") << "missing/plan.pdf" << QByteArray() << false << QByteArray()
                                               << qt_error_string(ENOENT);
        // printed fine, but the old report cannot be replaced under so long a name
        QTest::newRow("old report cannot be replaced") << QString(250, QLatin1Char('r')) + ".pdf"
                                                       << QByteArray("old report") << false << QByteArray()
                                                       << qt_error_string(ENAMETOOLONG);
        // The target name is an existing folder holding a file.
        QTest::newRow("target is a folder") << "plan.pdf" << QByteArray() << true << QByteArray()
                                            << QString("Filename refers to a directory");
        // "nothing" is a marker: the printer is replaced by one that writes no bytes at all.
        QTest::newRow("printer wrote nothing") << "plan.pdf" << QByteArray("old report") << false
                                               << QByteArray("nothing") << QString("the printer produced no PDF");
        QTest::newRow("printer wrote no PDF") << "plan.pdf" << QByteArray("old report") << false
                                              << QByteArray("<html>not a pdf</html>")
                                              << QString("the printer produced no PDF");
    }

    void failureIsReportedAndLeavesNoTrace()
    {
        QFETCH(QString, where);
        QFETCH(QByteArray, oldContent);
        QFETCH(bool, targetIsFolder);
        QFETCH(QByteArray, printed);

        QTemporaryDir dir;
        const QString target = dir.filePath(where);
        // The old content is written first so the test can check it survives the failure.
        if (!oldContent.isEmpty())
            writeFile(target, oldContent);
        // The folder gets a file inside, which the failed export must leave alone.
        if (targetIsFolder) {
            QVERIFY(QDir(dir.path()).mkdir(where));
            writeFile(target + "/inside.txt", "kept");
        }
        // Snapshot of the folder before the export, compared after it to show no trace was left.
        const QStringList before = entries(dir.path());

        // An empty value keeps the real printer. "nothing" installs a printer that writes no
        // bytes, and any other value one that writes exactly those bytes.
        if (printed == "nothing")
            Report::setReportPrinter([](QTextDocument*, QIODevice*) {});
        else if (!printed.isEmpty())
            Report::setReportPrinter([printed](QTextDocument*, QIODevice* device) { device->write(printed); });
        // Puts the default printer back on every return.
        auto restore = qScopeGuard([] { Report::setReportPrinter(nullptr); });

        DeviceAddPage page;
        const engine::Plan plan = makePlan(page);
        Dialogs dialogs;
        dialogs.answer = target;
        // QTest fails the test if this expected warning is not logged, so the warning itself is
        // checked as well.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[Report\\] could not write"));
        exportPlan(page, plan);

        // Not only that it failed: where, and why.
        QFETCH(QString, reason);
        QCOMPARE(dialogs.hints.size(), 1);
        const QString shown = dialogs.hints.at(0).text;
        // The message is "Saving failed.", a line break, the native path, a colon and the reason;
        // only the last 120 characters are printed on failure.
        QVERIFY2(shown == "Saving failed.\n" + QDir::toNativeSeparators(target) + ": " + reason,
                 qPrintable(shown.right(120)));
        QCOMPARE(dialogs.hints[0].objectName, QString("Hint"));
        // Same entries as before: no temporary file and no new file.
        QCOMPARE(entries(dir.path()), before);
        if (!oldContent.isEmpty())
            QCOMPARE(readFile(target), oldContent);
        if (targetIsFolder)
            QCOMPARE(entries(target), QStringList({"inside.txt"}));
    }

    // ---------------------------------------------------------------- the alternatives

    // Four cameras of 4,096 kbps (H.264 1080P at 25 fps, recommended) kept a
    // week: 16,384 kbps recorded and watched, 1,272.2 GB. H.265 halves the
    // recommended rate to 2,048 kbps.
    void alternativesPage_data()
    {
        QTest::addColumn<QStringList>("variants");   // as --variant takes them
        QTest::addColumn<QStringList>("said");       // in the page's text, in order
        QTest::addColumn<int>("bestCells");          // the cells marked lowest

        // Four cameras at 4,096 kbps make 16,384 kbps. H.265's 2,048 each gives 8,192, a change of
        // −8,192 or −50 %, and the storage drops from 1.27 to 0.64 TB.
        QTest::newRow("H.265 halves the rates")
            << QStringList{"H.265:encoding=H.265"}
            << QStringList{"Alternatives Figure Plan H.265",
                           "Recording bandwidth (kbps) 16,384 8,192 \u22128,192 (\u221250 %)",
                           "Live-view bandwidth (kbps) 16,384 8,192 \u22128,192 (\u221250 %)",
                           "Storage needed (TB) 1.27 0.64 \u22120.64 (\u221250 %)",
                           "H.265 Encoding H.265 All changes apply."}
            << 4;   // both rates, the storage and the uplink
        // 7 days become 14: the storage doubles, the rates stay.
        QTest::newRow("retention doubled")
            << QStringList{"Two weeks:retention_days=14"}
            << QStringList{"Recording bandwidth (kbps) 16,384 16,384 \u00b10",
                           "Storage needed (TB) 1.27 2.54 +1.27 (+100 %)",
                           "Two weeks Retention 14 days All changes apply."}
            << 1;
        // Nothing the variant can change: its figures are the plan's, and
        // no cell is the lowest.
        QTest::newRow("a group that is not there")
            << QStringList{"Elsewhere:fps=15,groups=7"}
            << QStringList{"Recording bandwidth (kbps) 16,384 16,384 \u00b10",
                           "Elsewhere 15 fps; group 7 Problem: "}
            << 0;
        // 8,192 kbps and 14 days keep what 16,384 kbps kept a week.
        QTest::newRow("two variants, groups by number")
            << QStringList{"H.265:encoding=H.265,groups=1", "Both:encoding=H.265,retention_days=14"}
            << QStringList{"Figure Plan H.265 Both",
                           "Storage needed (TB) 1.27 0.64 \u22120.64 (\u221250 %) 1.27 \u00b10",
                           "H.265 Encoding H.265; group 1",
                           "Both Encoding H.265; retention 14 days"}
            << 7;   // both rates and the uplink in both variants, the storage in H.265
    }

    void alternativesPage()
    {
        QFETCH(QStringList, variants);
        QFETCH(QStringList, said);
        QFETCH(int, bestCells);
        // Fixed so figures read "16,384" and the signs are those of this locale.
        const ReportLocale english(QLocale(QLocale::English, QLocale::UnitedStates));

        engine::Plan plan = planOf({group("Gate", 4, 4096, "1080P", "25", "H.264")});
        for (const QString& text : variants) {
            // Each variant text is parsed and must give no error before it joins the plan.
            const engine::VariantParse parsed = engine::parseVariant(text);
            QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
            plan.variants << parsed.variant;
        }
        const engine::Catalogue catalogue;
        QVERIFY(catalogue.isLoaded());
        // No equipment and an empty second argument: no storage, switches or prices, so those rows
        // stay out of the comparison.
        const QVector<engine::ComparisonColumn> columns =
            engine::compareVariants(plan, {}, engine::EquipmentCatalogue(), catalogue);
        // One column for the plan, then one per variant.
        QCOMPARE(columns.size(), variants.size() + 1);

        const QString html = Report::alternatives(plan, columns);
        const QString text = plainText(html);
        // Each expected phrase is searched from the last one found, so the page must say them in
        // this order.
        int at = 0;
        for (const QString& words : said) {
            const int next = text.indexOf(words, at);
            QVERIFY2(next >= at, qPrintable(words + "\n" + text));
            at = next;
        }
        // Neither storage nor switches nor prices: their rows are left out.
        // The network's are always there, as in the window.
        for (const char* absent : {"Disks", "Recorders", "Switches", "cost"})
            QVERIFY2(!text.contains(QLatin1String(absent)), absent);
        QVERIFY(text.contains(QStringLiteral("Network uplink (Mbps)")) && text.contains(QStringLiteral("Network link")));
        // The lowest figure of a row is marked with the background #e2efda, so counting that
        // colour counts the marked cells.
        QCOMPARE(int(html.count(QStringLiteral("background:#e2efda"))), bestCells);

        // In the whole report, on a page of its own after the assumptions,
        // with its chart.
        Report::Details details;
        // With a comparison in the details, the whole report gains an alternatives page.
        details.comparison = columns;
        QTextDocument document;
        // Builds the full report into the text document without writing a file.
        Report::buildDocument(&document, plan, engine::computeFigures(plan), details);
        const QString whole = document.toPlainText();
        QVERIFY(whole.indexOf("Assumptions") < whole.indexOf("Alternatives"));
        // The first block whose format forces a page break before it must start after the
        // assumptions.
        QTextBlock block = document.begin();
        while (block.isValid() && block.blockFormat().pageBreakPolicy() != QTextFormat::PageBreak_AlwaysBefore)
            block = block.next();
        QVERIFY2(block.isValid(), "no page break");
        QVERIFY(block.position() > whole.indexOf("Assumptions"));
        // toPlainText shows each inline object as U+FFFC. Two objects are expected: the shares
        // chart and the comparison chart.
        QCOMPARE(int(whole.count(QChar::ObjectReplacementCharacter)), 2);   // the shares, the comparison
    }

    // A variant's changes as the page words them.
    void variantChanges_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("words");
        // groups=1;Yard picks one group by number and one by name, and both appear in the wording.
        QTest::newRow("groups' changes, two groups")
            << "A:encoding=H.265,retention_days=14,groups=1;Yard" << "Encoding H.265; retention 14 days; groups 1, Yard";
        QTest::newRow("one of each") << "B:retention_days=1,bays=1,clients=1"
                                     << "Retention 1 day; 1 disk bay; 1 live-view client";
        QTest::newRow("recording") << "C:recording=event,event_share=30,hours=12"
                                   << "Recording on events; events 30 % of the time; 12 h a day";
        QTest::newRow("system") << "D:raid=none,disk_tb=16,spares=2,recorder=auto,headroom=20"
                                << "No RAID; 16 TB disks; hot spares 2; recorder chosen automatically; "
                                   "network headroom 20 %";
    }

    void variantChanges()
    {
        QFETCH(QString, variant);
        QFETCH(QString, words);
        const engine::VariantParse parsed = engine::parseVariant(variant);
        QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
        // variantChanges turns the parsed variant back into the words the page shows.
        QCOMPARE(Report::variantChanges(parsed.variant), words);
    }

    // A plan without variants, or a comparison of the plan alone, makes the
    // report it made before there were variants.
    void noAlternativesWithoutVariants()
    {
        const engine::Plan plan = planOf({group("Gate", 4, 4096, "1080P", "25", "H.264")});
        const engine::PlanFigures figures = engine::computeFigures(plan);
        Report::Details details;
        // A fixed date makes both builds carry the same date, so the HTML can be compared whole.
        details.date = QDate(2026, 3, 1);
        QTextDocument before;
        Report::buildDocument(&before, plan, figures, details);

        const engine::Catalogue catalogue;
        details.comparison = engine::compareVariants(plan, {}, engine::EquipmentCatalogue(), catalogue);
        // A comparison of the plan alone has one column.
        QCOMPARE(details.comparison.size(), 1);
        QTextDocument after;
        Report::buildDocument(&after, plan, figures, details);
        // The same HTML, so a lone column adds nothing.
        QCOMPARE(after.toHtml(), before.toHtml());
        QVERIFY(!after.toPlainText().contains("Alternatives"));
        QVERIFY(Report::alternatives(plan, details.comparison).isEmpty());
    }

    // Storage, network, switches and a price list bring their rows; a row
    // with no figure in some column shows a dash there.
    void alternativesRowsFollowThePlan()
    {
        const ReportLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
        engine::reloadInstalledEquipment();
        // Ten cameras on 8-port switches need two switches.
        engine::Plan plan = planOf({group("Gate", 10, 4096, "1080P", "25", "H.264")});
        plan.storage.configured = true;
        plan.network.configured = true;
        plan.power.choice = engine::SwitchChoice::Model;
        plan.power.switchModel = "PoE switch 8-port 120 W";
        plan.quote.currency = "CHF";
        // Only the switch is priced; recorder and disks are not.
        plan.quote.prices.entries.append({engine::BomItem::Switch, "PoE switch 8-port 120 W", 100.0});
        plan.variants << engine::parseVariant("Six bays:bays=6").variant;
        const engine::Catalogue catalogue;
        const QVector<engine::ComparisonColumn> columns =
            engine::compareVariants(plan, {}, engine::installedEquipment().equipment, catalogue);
        const QString text = plainText(Report::alternatives(plan, columns));
        // Two switches at 100 each make 200.00. The asterisk marks a total that leaves out
        // unpriced lines. The variant's six bays change nothing here, hence ±0.
        for (const char* row : {"Recording bandwidth (kbps)", "Live-view bandwidth (kbps)", "Storage needed (TB)",
                                "Disks", "Recorders", "Network uplink (Mbps)", "Switches 2 2 \u00b10",
                                // The recorder and its disks have no price.
                                "Total cost (CHF) 200.00* 200.00* \u00b10",
                                "*: some lines of the bill have no price and are left out of the total.",
                                "Six bays 6 disk bays"})
            QVERIFY2(text.contains(QString::fromUtf8(row)), qPrintable(QString::fromUtf8(row) + "\n" + text));
    }

    // ---------------------------------------------------------------- typography

    // Figures stand on the right in the report's language, their decimal
    // points under each other, a totals row under the devices.
    void figuresInTheReportsLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("channels");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("bitrate");
        QTest::addColumn<QString>("whole");   // padded to the other's decimal point
        // Appended to a whole figure so its last digit lines up with those of a figure with one
        // decimal.
        const QString point = "\u00a0\u00a0\u00a0";   // a point and a digit
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "1,200" << "1,204"
                                 << "1,536.5" << "4,096" + point;
        QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << "1\u00a0200" << "1\u00a0204"
                                 << "1\u00a0536,5" << "4\u00a0096" + point;
        QTest::newRow("Chinese") << QLocale(QLocale::Chinese, QLocale::China) << "1,200" << "1,204" << "1,536.5"
                                 << "4,096" + point;
    }

    void figuresInTheReportsLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, channels);
        QFETCH(QString, total);
        QFETCH(QString, bitrate);
        QFETCH(QString, whole);
        const ReportLocale shown(locale);
        // 1200 + 4 = 1204 channels in the totals row. 4096 is padded so its units stand under
        // those of 1536.5.
        const engine::Plan plan =
            planOf({group("Gate", 1200, 4096, "1080P", "25", "H.264"), group("Dock", 4, 1536.5, "D1", "25", "H.264")});
        const QString devices = Report::reportSections(plan, engine::computeFigures(plan)).first();
        // Builds the exact right-aligned cell markup, with the trailing &nbsp; every figure cell
        // has.
        auto right = [](const QString& text) { return "<td align=\"right\"><label>" + text + "&nbsp;</label></td>"; };
        QVERIFY2(devices.contains(right(channels)), qPrintable(devices));
        QVERIFY2(devices.contains(right(bitrate)), qPrintable(devices));
        QVERIFY2(devices.contains(right(whole)), qPrintable(devices));
        QVERIFY2(devices.contains(right("<b>" + total + "</b>")), qPrintable(devices));
        // The totals row is the table's last.
        QVERIFY(devices.indexOf("<b>Total</b>") > devices.indexOf("Dock(2)"));
        // toPlainText turns non-breaking spaces into plain ones, so the expected total gets the
        // same change, e.g. Russian "1 204".
        QVERIFY(plainText(devices).endsWith(" Total " + QString(total).replace(QChar(0xa0), ' ')));
    }

    // ---------------------------------------------------------------- the whole report

    // Everything the report says, in order, for a plan whose groups got
    // their bitrates each way and whose shares are round numbers: recording
    // 4000 + 4000 + 2000 kbps (the live-only lobby does not count); stored
    // for 24 h x 7 days, except the ward's events half the time, 12 h a day,
    // for 14 days: 672 + 672 + 168 parts.
    void reportReadsAsAWhole()
    {
        engine::PlanGroup gate = group("Gate", 4, 1000, "1080P", "25", "H.264");
        engine::PlanGroup yard = group("Yard", 2, 2000, "4MP", "15", "H.265");
        yard.usage = engine::Usage::Recording;
        // Marked as typed in by hand, so the assumptions list Yard under hand-typed bitrates.
        yard.bitrateTyped = true;
        engine::PlanGroup lobby = group("Lobby", 1, 2000, "720P", "25", "H.264");
        // Live view only, so Lobby counts for no recording and has no share.
        lobby.usage = engine::Usage::LiveView;
        lobby.complexity = engine::Complexity::Low;
        // No frame rate and a scene: the bitrate comes from the scene list.
        engine::PlanGroup ward = group("Ward", 1, 2000, "1080P", "", "H.265");
        ward.usage = engine::Usage::Recording;
        ward.scene = "Hospital";
        ward.recording.mode = engine::RecordingMode::Event;
        ward.recording.eventSharePercent = 50;
        ward.recording.hoursPerDay = 12;
        ward.recording.retentionDays = 14;
        // Settings the group's use leaves without effect are not listed.
        gate.recording.substreamKbps = 512;
        yard.recording.substreamKbps = 256;
        lobby.recording.mode = engine::RecordingMode::Event;
        engine::Plan plan = planOf({gate, yard, lobby, ward});
        // Only Space Given uses 20 h a day; Time Given stays at 24 h.
        plan.calculator.timeHoursPerDay = 20;

        Report::Details details;
        // Project, site and preparer, in PlanDetails' field order.
        details.plan = {"Harbour depot", "Quay 4", "J. Doe"};
        // The date is fixed and compared through formatDate, so the expected text does not depend
        // on the calendar.
        details.date = QDate(2025, 3, 7);

        QTemporaryDir dir;
        const QString path = dir.filePath("report.pdf");
        QString why;
        // writeReport returns false on failure and fills why, which the failure message prints.
        QVERIFY2(Report::writeReport(plan, engine::computeFigures(plan), details, path, &why), qPrintable(why));

        const QString layout = pdfText(path);
        QString plain = layout;
        // Whitespace is collapsed so that phrases broken across lines or cells match.
        plain.replace(QRegularExpression("\\s+"), " ");
        const QStringList inOrder = {
            "Harbour depot", "Video surveillance plan: recording time, storage and bandwidth", "Site Quay 4",
            "Prepared by J. Doe", "Date " + Report::formatDate(details.date), "Prepared with Velomar 3.0.0",
            "Devices", "Space Given", "Time Given", "Bandwidth", "Shares by group",
            "Share of the recording bandwidth", "Share of the storage", "Assumptions",
            "Recommended from the shipped bitrate tables for low scene complexity: Lobby(3).",
            "Recommended from the shipped bitrate tables for medium scene complexity: Gate(1).",
            "Recommended from the shipped scene list for the scene chosen: Ward(4) (Hospital).",
            "Typed in by hand: Yard(2).",
            "One kbps recorded for one hour takes 3600 / 8,000,000 GB, divided by 0.997",
            "multiplied by 1.024 for the disk's blocks: about 0.000462 GB.",
            "A TB is 1000 GB.",
            "“Space Given” assumes 20 h of recording a day. “Time Given” assumes 24 h a day, for 1 week(s).",
            "Gate(1): live view on a 512 kbps sub-stream.",
            "Ward(4): on events, 50 % of the time; 12 h a day; kept 14 days.",
        };
        // Each phrase is searched from just after the previous one's end, so the order and the
        // whole text are both checked.
        qsizetype at = 0;
        for (const QString& expected : inOrder) {
            const qsizetype next = plain.indexOf(expected, at);
            QVERIFY2(next >= 0, qPrintable(QString("missing or out of order: %1\n%2").arg(expected, plain)));
            at = next + expected.size();
        }
        // Yard's and Lobby's settings have no effect for their usage, so neither gets a "Name(n):"
        // assumption line.
        QVERIFY2(!plain.contains("Yard(2):") && !plain.contains("Lobby(3):"), qPrintable(plain));
        // A live-only group has no percentage next to its name in the charts.
        QVERIFY2(!layout.contains(QRegularExpression("Lobby\\(3\\)\\s+\\d+\\.\\d %")), "a live-only group has no share");
        // The two panels share their lines: bandwidth left, storage right.
        QVERIFY2(layout.contains(QRegularExpression("Gate\\(1\\)\\s+40\\.0 %\\s+Gate\\(1\\)\\s+44\\.4 %")), qPrintable(layout));
        // Yard: 2 × 2000 = 4000 kbps of 10,000 is 40.0 %. Stored 24 h × 7 days, that is 672,000 of
        // 1,512,000 kbps-hours, 44.4 %.
        QVERIFY2(layout.contains(QRegularExpression("Yard\\(2\\)\\s+40\\.0 %\\s+Yard\\(2\\)\\s+44\\.4 %")), qPrintable(layout));
        // Ward: 2000 kbps is 20.0 % of the rate, but 2000 × 50 % × 12 h × 14 days = 168,000
        // kbps-hours, only 11.1 % of the storage.
        QVERIFY2(layout.contains(QRegularExpression("Ward\\(4\\)\\s+20\\.0 %\\s+Ward\\(4\\)\\s+11\\.1 %")), qPrintable(layout));
        // The project and date head every page.
        QVERIFY2(plain.contains("Harbour depot " + Report::formatDate(details.date)), "page header");
        // The footer counts pages as "Page n of N".
        QVERIFY2(plain.contains("Velomar 3.0.0 Page 1 of "), "page footer");
    }

    // A plan long enough for several pages: every page has the header and
    // its footer, the chart sums the smallest shares, the assumptions
    // count the names they leave out.
    void longPlanKeepsHeaderAndFooterOnEveryPage()
    {
        engine::Plan plan;
        // 150 one-channel groups with bitrates 1001 to 1150 kbps, so every share differs.
        for (int i = 1; i <= 150; ++i)
            plan.groups << group(QString("Camera row %1").arg(i), 1, 1000 + i, "1080P", "25", "H.264");
        Report::Details details;
        details.plan.project = "Airport";

        QTemporaryDir dir;
        const QString path = dir.filePath("long.pdf");
        // No path for a reason: only success is checked here.
        QVERIFY(Report::writeReport(plan, engine::computeFigures(plan), details, path));

        // The page count comes from pdfinfo's "Pages:" line.
        const QRegularExpressionMatch pagesLine = QRegularExpression("Pages:\\s+(\\d+)").match(pdfInfo(path));
        QVERIFY(pagesLine.hasMatch());
        const int pages = pagesLine.captured(1).toInt();
        // At least three pages, so a middle page is checked too.
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        for (int page = 1; page <= pages; ++page) {
            QProcess p;
            // -f and -l with the same number extract a single page.
            p.start("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), path, "-"});
            QVERIFY(p.waitForFinished(60000));
            QStringList lines;
            for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
                if (!line.trimmed().isEmpty())   // the page ends with a form feed
                    lines << line;
            }
            // Each page needs a header, some body and a footer.
            QVERIFY(lines.size() > 2);
            // The first line of every page is the header, starting with the project.
            QVERIFY2(lines.first().trimmed().startsWith("Airport"), qPrintable(lines.first()));
            // The device table goes on with its column captions.
            if (page == 2)
                QVERIFY2(lines.at(1).trimmed().startsWith("Device Name"), qPrintable(lines.at(1)));
            // The last line is the footer with this page's number and the total.
            QVERIFY2(QRegularExpression(QString("^Velomar 3\\.0\\.0\\s+Page %1 of %2$").arg(page).arg(pages))
                         .match(lines.last().trimmed()).hasMatch(),
                     qPrintable(lines.last()));
        }
        QString plain = pdfText(path);
        plain.replace(QRegularExpression("\\s+"), " ");
        // The chart keeps nine bars; the other 150 − 9 = 141 groups are summed into one.
        QVERIFY2(plain.contains("Other groups (141)"), "nine bars and the rest");
        // The assumption lists twelve names and counts the rest: 12 + 138 = 150.
        QVERIFY2(plain.contains("Camera row 12(12) and 138 more."), qPrintable(plain.right(3000)));
    }

    // Plans of growing size move every caption down the pages in turn: none
    // is left at a page's foot while its table starts on the next.
    void captionsStayWithTheirTables()
    {
        // Reloaded so the recorder and switch models named below are found.
        engine::reloadInstalledEquipment();
        engine::PlanGroup entrance = group("Entrance", 10, 4096, "1080P", "25", "H.265");
        engine::PlanGroup mast = group("Mast", 2, 8192, "1080P", "25", "H.265");
        mast.poeClass = 6;
        engine::PlanGroup dvr = group("Old DVR", 16, 1536, "D1", "25", "H.264");
        // A DVR group, so the plan mixes device types.
        dvr.type = "DVR";
        engine::Plan base = planOf({entrance, mast, dvr});
        base.calculator.archivePeriods = 14;
        base.calculator.archiveUnit = engine::Period::Day;
        base.storage.configured = true;
        base.storage.diskTB = 8;
        base.storage.raid = engine::RaidLevel::Raid1;
        base.storage.recorderChoice = engine::RecorderChoice::Model;
        base.storage.recorderModel = "NVR 8ch 2-bay PoE";
        base.network.configured = true;
        base.power.choice = engine::SwitchChoice::Model;
        base.power.switchModel = "PoE switch 8-port 120 W";
        base.quote.currency = "EUR";
        // Only 8 TB disks are priced, so the bill has both priced and unpriced lines.
        base.quote.prices.set({engine::BomItem::Disk, "8", 180.5});
        // A per-channel line with its own price and a metre line left to the list.
        base.quote.lines = {{"Installation", 1, true, 45}, {"Cable, m", 1200, false, -1}};
        // Every caption that could end up alone at a page's foot.
        const QStringList captions = {"Devices", "Space Given", "Time Given", "Bandwidth", "Storage System",
                                      "Recorders", "Network", "Network and Power", "PoE Ports", "Bill of Materials",
                                      "Assumptions"};

        QTemporaryDir dir;
        int moved = 0;
        // Adding 0 to 11 groups lengthens the device table one row at a time, pushing each caption
        // further down.
        for (int extra = 0; extra < 12; ++extra) {
            engine::Plan plan = base;
            for (int i = 0; i < extra; ++i)
                plan.groups << group(QString("Cam %1").arg(i), 1, 4096, "1080P", "25", "H.265");
            const QString path = dir.filePath(QString("plan%1.pdf").arg(extra));
            QVERIFY(Report::writeReport(plan, path));
            // pdftotext ends each page with a form feed, so splitting on it gives one string per
            // page.
            const QStringList pages = pdfText(path).split('\f', Qt::SkipEmptyParts);
            for (int page = 0; page < pages.size(); ++page) {
                QStringList lines;
                for (const QString& line : pages.at(page).split('\n')) {
                    if (!line.trimmed().isEmpty())
                        lines << line.trimmed();
                }
                // A page with fewer than three lines has no body between header and footer to
                // check.
                if (lines.size() < 3)
                    continue;
                // The footer is the last line, the page's text ends before it.
                QVERIFY2(!captions.contains(lines.at(lines.size() - 2)),
                         qPrintable(QString("%1 extra groups, page %2 ends with \"%3\"")
                                        .arg(extra)
                                        .arg(page + 1)
                                        .arg(lines.at(lines.size() - 2))));
                // The next page starts with the caption instead.
                if (page > 0 && captions.contains(lines.at(1)))
                    ++moved;
            }
        }
        // At least one plan must have moved a caption to a page's top; otherwise the sizes would
        // not exercise the move.
        QVERIFY2(moved > 0, "no plan put a caption at the top of a page; the sizes no longer test the move");
    }

    // ---------------------------------------------------------------- the file's details

    void documentInformation_data()
    {
        QTest::addColumn<engine::PlanDetails>("details");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("author");   // empty: no author line

        QTest::newRow("project and author") << engine::PlanDetails{"Harbour depot", "Quay 4", "J. Doe"}
                                            << "Harbour depot" << "J. Doe";
        QTest::newRow("nothing given") << engine::PlanDetails{} << "Velomar report" << "";
        // Blanks are trimmed away, so the default title is used and no author line is written.
        QTest::newRow("blanks only") << engine::PlanDetails{"  ", "", " "} << "Velomar report" << "";
        QTest::newRow("other scripts") << engine::PlanDetails{"港口仓库 (Склад)", "", "Иван Петров"}
                                       << "港口仓库 (Склад)" << "Иван Петров";
        // Parentheses, backslash, angle brackets and "%%EOF" must come back as plain text in the
        // file's details.
        QTest::newRow("PDF syntax in the text") << engine::PlanDetails{"Depot (north) \\ <x> %%EOF", "", "A) B"}
                                                << "Depot (north) \\ <x> %%EOF" << "A) B";
    }

    void documentInformation()
    {
        QFETCH(engine::PlanDetails, details);
        QFETCH(QString, title);
        QFETCH(QString, author);

        const engine::Plan plan = planOf({group("Gate", 4, 4096, "1080P", "25", "H.264")});
        Report::Details d;
        d.plan = details;
        QTemporaryDir dir;
        const QString path = dir.filePath("info.pdf");
        QVERIFY(Report::writeReport(plan, engine::computeFigures(plan), d, path));

        QProcess p;
        // -enc UTF-8 makes pdfinfo print non-Latin titles as UTF-8.
        p.start("pdfinfo", {"-enc", "UTF-8", path});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        const QString info = QString::fromUtf8(p.readAllStandardOutput());
        // Matches a "Name:" line anywhere in the output. A missing field gives an empty string,
        // which is how "no author line" is checked.
        auto field = [&info](const QString& name) {
            const QRegularExpressionMatch m =
                QRegularExpression("^" + name + ":\\s+(.*)$", QRegularExpression::MultilineOption).match(info);
            return m.hasMatch() ? m.captured(1).trimmed() : QString();
        };
        QCOMPARE(field("Title"), title);
        QCOMPARE(field("Author"), author);
        QCOMPARE(field("Creator"), QString("Velomar 3.0.0"));
        // The creator written to the file is the one Report::creator() reports.
        QCOMPARE(field("Creator"), Report::creator());
        QVERIFY2(!field("CreationDate").isEmpty(), qPrintable(info));
        // The update leaves the rest of the file readable.
        QVERIFY(pdfText(path).contains("Gate(1)"));
    }

    void documentInformationNeedsATrailer_data()
    {
        QTest::addColumn<QByteArray>("pdf");
        // A body without a trailer.
        QTest::newRow("no trailer") << QByteArray("%PDF-1.4\n1 0 obj\n<<>>\nendobj\n%%EOF\n");
        // A trailer with no /Root entry.
        QTest::newRow("no root") << QByteArray("%PDF-1.4\ntrailer\n<< /Size 3 >>\nstartxref\n9\n%%EOF\n");
        // No bytes at all.
        QTest::newRow("empty") << QByteArray();
    }

    void documentInformationNeedsATrailer()
    {
        QFETCH(QByteArray, pdf);
        QString why;
        // An empty result plus a reason means the details could not be added.
        QVERIFY(Report::withDocumentInfo(pdf, "T", "A", "C", &why).isEmpty());
        QVERIFY(!why.isEmpty());
    }

    // ---------------------------------------------------------------- the export step

    void suffixIsAdded_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "plan" << "plan.pdf";
        QTest::newRow("suffix") << "plan.pdf" << "plan.pdf";
        // The suffix is compared regardless of case and kept as typed.
        QTest::newRow("suffix in capitals") << "PLAN.PDF" << "PLAN.PDF";
        // "5" is the suffix here, not "pdf", so ".pdf" is appended.
        QTest::newRow("dot in the name") << "Gate v1.5" << "Gate v1.5.pdf";
        // A foreign suffix is kept and ".pdf" added after it.
        QTest::newRow("another suffix") << "plan.txt" << "plan.txt.pdf";
        // A trailing dot is not doubled: "plan." becomes "plan.pdf".
        QTest::newRow("ends with a dot") << "plan." << "plan.pdf";
    }

    void suffixIsAdded()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QTemporaryDir dir;
        DeviceAddPage page;
        const engine::Plan plan = makePlan(page);
        Dialogs dialogs;
        // The name the file dialog returns, as typed.
        dialogs.answer = dir.filePath(typed);
        exportPlan(page, plan);
        // The message names the file actually written.
        QCOMPARE(dialogs.hintTexts(), QStringList({saved(dir.filePath(written))}));
        // Only the written name exists; the typed one was never created.
        QCOMPARE(entries(dir.path()), QStringList({written}));
        QVERIFY(readFile(dir.filePath(written)).startsWith("%PDF"));
    }

    // The file dialog asked about "plan", not about the "plan.pdf" that is
    // written: that one is asked about here.
    void suffixedNameAsksBeforeReplacing_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("replace") << int(QDialog::Accepted) << true;
        QTest::newRow("keep") << int(QDialog::Rejected) << false;
    }

    void suffixedNameAsksBeforeReplacing()
    {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        writeFile(dir.filePath("plan.pdf"), "older report");
        DeviceAddPage page;
        const engine::Plan plan = makePlan(page);
        Dialogs dialogs;
        dialogs.answer = dir.filePath("plan");
        // The answer given to the replace question for plan.pdf.
        dialogs.replaceAnswer = answer;
        exportPlan(page, plan);

        // The replace question comes before any other message.
        QCOMPARE(dialogs.hints.value(0).objectName, QString("ReportReplace"));
        QCOMPARE(dialogs.hints.value(0).text, QString("plan.pdf already exists. Replace it?"));
        // The saved message follows only when replacing was accepted.
        QCOMPARE(dialogs.hintTexts().mid(1), replaced ? QStringList({saved(dir.filePath("plan.pdf"))}) : QStringList());
        QCOMPARE(readFile(dir.filePath("plan.pdf")).startsWith("%PDF"), replaced);
        // Either way there is exactly one file: replaced, or the old one kept.
        QCOMPARE(entries(dir.path()), QStringList({"plan.pdf"}));
    }

    // The details are asked for each time, starting from the last ones;
    // what is typed stays with the page and goes on the report.
    void detailsAreAskedForAndKept()
    {
        QTemporaryDir dir;
        DeviceAddPage page;
        const engine::Plan plan = makePlan(page);
        // Set before the spy, so the spy counts only changes made by the export.
        page.setPlanDetails({"Old name", "Old site", "Someone"});
        QSignalSpy changed(&page, &DeviceAddPage::signalPlanDetailsChanged);

        Dialogs dialogs;
        dialogs.answer = dir.filePath("first.pdf");
        // Spaces around the project are typed on purpose; the page keeps it trimmed.
        dialogs.detailsTyped = engine::PlanDetails{"  Harbour depot ", "Quay 4", "J. Doe"};
        exportPlan(page, plan);
        QCOMPARE(dialogs.detailsShown.size(), 1);
        QVERIFY(dialogs.detailsShown[0] == (engine::PlanDetails{"Old name", "Old site", "Someone"}));
        QVERIFY(page.planDetails() == (engine::PlanDetails{"Harbour depot", "Quay 4", "J. Doe"}));
        // One change signal for the new details.
        QCOMPARE(changed.size(), 1);
        // The project names the file the dialog suggests.
        QCOMPARE(QFileInfo(dialogs.fileRequests[0][2]).fileName(), QString("Harbour depot.pdf"));
        const QString text = pdfText(dir.filePath("first.pdf"));
        QVERIFY2(text.contains("Harbour depot") && text.contains("Quay 4") && text.contains("J. Doe"), qPrintable(text));

        // No typing: the dialog is accepted as shown, and unchanged details emit no second signal.
        dialogs.detailsTyped.reset();
        dialogs.answer = dir.filePath("second.pdf");
        exportPlan(page, plan);
        QCOMPARE(dialogs.detailsShown.size(), 2);
        QVERIFY(dialogs.detailsShown[1] == page.planDetails());
        QCOMPARE(QFileInfo(dialogs.fileRequests[1][2]).fileName(), QString("Harbour depot.pdf"));
        QCOMPARE(changed.size(), 1);
    }

    void cancellingTheDetailsCancelsTheExport()
    {
        QTemporaryDir dir;
        DeviceAddPage page;
        const engine::Plan plan = makePlan(page);
        page.setPlanDetails({"Kept", "", ""});
        // signalCover and signalDisvocer are counted to show they come in pairs.
        QSignalSpy cover(&page, &DeviceAddPage::signalCover);
        QSignalSpy uncover(&page, &DeviceAddPage::signalDisvocer);

        Dialogs dialogs;
        dialogs.answer = dir.filePath("plan.pdf");
        dialogs.detailsTyped = engine::PlanDetails{"Typed, then cancelled", "", ""};
        // The details dialog is rejected, which cancels the export.
        dialogs.detailsAnswer = QDialog::Rejected;
        exportPlan(page, plan);

        QCOMPARE(dialogs.detailsShown.size(), 1);
        QVERIFY(dialogs.fileRequests.isEmpty());
        QVERIFY(dialogs.hints.isEmpty());
        QVERIFY(entries(dir.path()).isEmpty());
        QCOMPARE(page.planDetails().project, QString("Kept"));
        // One cover and one uncover: the cover is lifted even when the export is cancelled.
        QCOMPARE(cover.size(), 1);
        QCOMPARE(uncover.size(), 1);
    }

    void suggestedFileName_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Harbour depot" << "Harbour depot.pdf";
        QTest::newRow("none") << "" << "Velomar report.pdf";
        QTest::newRow("refused characters") << "A/B: C*?\"<>|\\D" << "A_B_ C_______D.pdf";
        // Leading dots are dropped, so the file is not hidden.
        QTest::newRow("hidden") << "..profile" << "profile.pdf";
        // Nothing left after the dots, so the default name is used.
        QTest::newRow("dots only") << "..." << "Velomar report.pdf";
    }

    void suggestedFileName()
    {
        QFETCH(QString, project);
        QFETCH(QString, file);
        QCOMPARE(Report::suggestedFileName({project, "", ""}), file);
    }

    // The save dialog starts in the folder the window gives, while that
    // folder exists, else in the documents folder. A written report moves
    // it there and tells the window; a failed one moves nothing.
    void saveDialogStartsInTheGivenFolder()
    {
        // In test mode the documents folder may not exist, in which case the home folder is the
        // fallback.
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString fallback = QFileInfo(documents).isDir() ? documents : QDir::homePath();
        DeviceAddPage page;
        const engine::Plan plan = makePlan(page);
        QCOMPARE(page.startFolder(), fallback);
        QTemporaryDir given;
        // A folder given by the window takes precedence while it exists.
        page.setReportFolder(given.path());
        QCOMPARE(page.startFolder(), given.path());

        // Held in a unique_ptr so the folder can be deleted partway through the test.
        auto dir = std::make_unique<QTemporaryDir>();
        QSignalSpy chosen(&page, &DeviceAddPage::reportFolderChosen);
        Dialogs dialogs;
        dialogs.answer = dir->filePath("plan.pdf");
        exportPlan(page, plan);
        // The file dialog starts in the given folder.
        QCOMPARE(dialogs.fileRequests[0][2], QDir(given.path()).filePath("Velomar report.pdf"));
        QCOMPARE(chosen.size(), 1);
        // After a written report the signal carries the folder it was written to.
        QCOMPARE(chosen[0][0].toString(), dir->path());
        QCOMPARE(page.startFolder(), dir->path());

        // A folder that does not exist makes the write fail.
        dialogs.answer = QDir::tempPath() + "/no such folder/plan.pdf";
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[Report\\] could not write"));
        exportPlan(page, plan);
        // The failed export did not move the start folder.
        QCOMPARE(dialogs.fileRequests[1][2], QDir(dir->path()).filePath("Velomar report.pdf"));
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(page.startFolder(), dir->path());

        // Deleting the folder makes the start folder fall back.
        dir.reset();
        QCOMPARE(page.startFolder(), fallback);
    }

    // ---------------------------------------------------------------- busy

    // A slow export shows a wait cursor and a notice over the window until
    // it is done, and the window takes no clicks meanwhile; a quick one shows
    // neither. The slow writer waits for the test to let it go once the
    // notice is up.
    void slowExportShowsItIsBusy_data()
    {
        QTest::addColumn<bool>("held");
        QTest::newRow("quick") << false;
        QTest::newRow("slow") << true;
    }

    void slowExportShowsItIsBusy()
    {
        QFETCH(bool, held);
        QTemporaryDir dir;
        DeviceAddPage page;
        const engine::Plan plan = makePlan(page);
        Dialogs dialogs;
        dialogs.answer = dir.filePath("plan.pdf");
        // A separate window. Clicks on it while the export is busy must be refused.
        QPushButton probe(QStringLiteral("probe"));
        QSignalSpy probed(&probe, &QPushButton::clicked);
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        // After the page and the probe: it lets a held writer go before
        // either ends.
        HeldPrinter printer(held ? HeldPrinter::Hold : HeldPrinter::Quick);

        bool noticeSeen = false;
        bool waitCursorSeen = false;
        QTimer look;
        // Polls every 20 ms, because the notice and cursor exist only while the export runs.
        look.setInterval(20);
        connect(&look, &QTimer::timeout, [&] {
            if (auto* notice = page.findChild<QLabel*>("ReportBusy"); notice && !notice->isHidden())
                noticeSeen = true;
            if (QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor)
                waitCursorSeen = true;
        });
        look.start();
        QSignalSpy ended(&page, &DeviceAddPage::reportExported);
        // Called directly instead of through exportAndWait, because the test must act while the
        // export runs.
        page.onExportDeviceItems(plan, engine::computeFigures(plan));
        // Still exporting after the call returns, even in quick mode: the writing goes on after
        // the call.
        QVERIFY(page.isExporting());
        if (held) {
            // Waits up to 60 s until both the notice and the wait cursor have been seen.
            QTRY_VERIFY_WITH_TIMEOUT(noticeSeen && waitCursorSeen, 60000);
            QCOMPARE(page.findChild<QLabel*>("ReportBusy")->text(), QString("Writing the report…"));
            // The probe's clicked signal must not fire while busy.
            QTest::mouseClick(&probe, Qt::LeftButton);
            QVERIFY(probed.isEmpty());
            // Lets the held writer finish.
            printer.release();
        }
        QVERIFY(ended.wait(120000));
        look.stop();

        QCOMPARE(ended.size(), 1);
        // The signal's arguments are success and the written path.
        QCOMPARE(ended[0][0].toBool(), true);
        QCOMPARE(ended[0][1].toString(), dialogs.answer);
        QCOMPARE(dialogs.hintTexts(), QStringList({saved(dialogs.answer)}));
        // A quick export never shows the notice or the cursor.
        QCOMPARE(noticeSeen, held);
        QCOMPARE(waitCursorSeen, held);
        // The notice is removed from the page, not just hidden.
        QVERIFY(!page.findChild<QLabel*>("ReportBusy"));
        // The override cursor is fully restored.
        QVERIFY(!QGuiApplication::overrideCursor());
        // Clicks count again.
        QTest::mouseClick(&probe, Qt::LeftButton);
        QCOMPARE(probed.size(), 1);
    }

    // What is written is the plan as it was when the export began: edits
    // made while the report is written change the plan, not the file. A
    // second export meanwhile is refused, never run beside the first.
    void editsWhileWritingLeaveTheReportAlone()
    {
        QTemporaryDir dir;
        DeviceAddPage page;
        makePlan(page);
        Dialogs dialogs;
        dialogs.answer = dir.filePath("first.pdf");
        // Held, so the test can act while the first report is being printed.
        HeldPrinter printer(HeldPrinter::Hold);
        QSignalSpy ended(&page, &DeviceAddPage::reportExported);
        PlanDocument* document = page.document();
        // As the window passes them: the document's own plan and figures.
        page.onExportDeviceItems(document->plan(), document->figures());
        QVERIFY(page.isExporting());
        // Once the writer is in the printer, the report's document has already been built from the
        // first plan.
        QVERIFY(printer.waitUntilPrinting());

        // Editing the document's plan mid-export.
        document->resetPlan(planOf({group("Edited meanwhile", 1, 512, "CIF", "25", "H.264")}));
        dialogs.answer = dir.filePath("second.pdf");
        // Refused: no second details dialog and no second file dialog.
        page.onExportDeviceItems(document->plan(), document->figures());
        QCOMPARE(dialogs.detailsShown.size(), 1);
        QCOMPARE(dialogs.fileRequests.size(), 1);

        printer.release();
        QVERIFY(ended.wait(120000));
        QCOMPARE(ended.size(), 1);
        // The only export ended with the first file.
        QCOMPARE(ended[0][1].toString(), dir.filePath("first.pdf"));
        QCOMPARE(dialogs.hintTexts(), QStringList({saved(dir.filePath("first.pdf"))}));
        const QString text = pdfText(dir.filePath("first.pdf"));
        QVERIFY2(text.contains("Bay B") && text.contains("Aisle A") && !text.contains("Edited meanwhile"),
                 qPrintable(text));
        // second.pdf was never written.
        QCOMPARE(entries(dir.path()), QStringList{"first.pdf"});
        // The edit stands in the document.
        QCOMPARE(document->plan().groups.size(), 1);
    }

    // A page that ends while its report is written (the window closed)
    // waits for the writer: nothing crashes, the file is whole, no
    // temporary file stays, and the cursor is the application's again.
    void endingThePageWhileWritingWaitsForTheFile()
    {
        QTemporaryDir dir;
        // Held in a unique_ptr so the page can be destroyed while its export is running.
        auto page = std::make_unique<DeviceAddPage>();
        makePlan(*page);
        Dialogs dialogs;
        dialogs.answer = dir.filePath("plan.pdf");
        HeldPrinter printer(HeldPrinter::Hold);
        page->onExportDeviceItems(page->document()->plan(), page->document()->figures());
        // The writer is held inside the printer, so the export is still running.
        QVERIFY(printer.waitUntilPrinting());
        // From another thread: the page's end holds this one until the
        // writer is done.
        std::thread letGo([&printer] { printer.release(); });
        // The page's destruction blocks this thread until the writer ends. The other thread's
        // release is what lets it end, which is why the release cannot come from this thread.
        page.reset();
        // The release thread is joined before the checks.
        letGo.join();

        // No message is shown once the page has gone.
        QVERIFY(dialogs.hints.isEmpty());
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(entries(dir.path()), QStringList{"plan.pdf"});
        const QByteArray pdf = readFile(dir.filePath("plan.pdf"));
        QVERIFY(pdf.startsWith("%PDF"));
        // The file is complete, ending with "%%EOF".
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    }

    // The report's own words follow the interface language; the plan's
    // names and the figures stay as they are.
    void reportSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Chinese") << "zh"
                                 << QStringList{"Velomar 报告", "日期", "各组占比", "计算假设", "约 0.000462 GB",
                                                "第 1", "共 2", "Gate(1)"};
        QTest::newRow("Russian") << "ru"
                                 << QStringList{"Отчёт Velomar", "Дата", "Доли групп", "Допущения",
                                                "около 0.000462 ГБ", "Страница 1 из 2", "Gate(1)"};
    }

    void reportSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        QTranslator translator;
        // The translation is loaded from the build's translations folder; loading must succeed.
        QVERIFY(translator.load("velomar_" + language, QStringLiteral(VELOMAR_BUILD_DIR "/translations")));
        QCoreApplication::installTranslator(&translator);
        // Removed on every return, so later tests read English again.
        auto remove = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

        const engine::Plan plan = planOf({group("Gate", 4, 4096, "1080P", "25", "H.264")});
        QTemporaryDir dir;
        const QString path = dir.filePath("report.pdf");
        // The overload that takes only the plan and a path.
        QVERIFY(Report::writeReport(plan, path));
        // Some CJK glyphs come back from the PDF as radicals of the same
        // shape; compatibility normalisation folds most of them back, and
        // the words looked for avoid the rest.
        QString text = pdfText(path).normalized(QString::NormalizationForm_KC);
        // Whitespace collapsed so that phrases split by the layout still match.
        text.replace(QRegularExpression("\\s+"), " ");
        for (const QString& words : expected)
            QVERIFY2(text.contains(words), qPrintable(words + "\n" + text));
    }
};

// QTEST_MAIN creates the application object and runs TestReport's slots. The .moc include supplies
// the meta-object code for this Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(TestReport)
#include "tst_report.moc"
