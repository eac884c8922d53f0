// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// `Velomar --export-report PLAN OUT.pdf`, run as the real program. That its
// figures are the window's and velomar-calc's is tst_figures_agree's part.

#include "toolkit/KestraGUIToolkit.h"
#include "velomar_version.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The built executable, with the build directory fixed at compile time, so the test always runs
// the program from the same build tree it was compiled against.
const QString kProgram = QStringLiteral(VELOMAR_BUILD_DIR "/Velomar");
// The fixture plans live in the source tree. Concatenating a file name onto this prefix works
// because the prefix ends in a slash.
const QString kFixtures = QStringLiteral(VELOMAR_SOURCE_DIR "/tests/fixtures/cli/");

struct Run
{
    // Stays -1 when waitForFinished returns false, which covers both a program that could not be
    // started and one still running after the wait. A crash gives -2 instead, so neither case can
    // pass for the success code 0 or the refusal code 1.
    int exitCode = -1;
    QString out;
    QString err;
};

// The program as a user starts it from a shell on a machine without a
// display: no platform chosen, none to connect to.
Run exportReport(const QStringList& arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Only the child's copy of the environment loses these variables; the test process keeps its
    // own display settings.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    p.setProcessEnvironment(env);
    // Each argument goes to the program as its own entry, so a path containing a space needs no
    // quoting.
    p.start(kProgram, QStringList{"--export-report"} + arguments);
    Run run;
    // The wait is two minutes in milliseconds. When it runs out, the output is not read, and out
    // and err stay empty.
    if (!p.waitForFinished(120000))
        return run;
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    run.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(p.readAllStandardError());
    return run;
}

// Runs an external tool such as pdfinfo or pdftotext and returns its standard output. The result
// is empty if the tool cannot start or does not finish within a minute. Checks on the text then
// fail and print the empty text.
QString tool(const QString& name, const QStringList& arguments)
{
    QProcess p;
    p.start(name, arguments);
    if (!p.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList entries(const QString& dir)
{
    // Lists hidden files too, without the dot entries, and sorted by name. A leftover temporary
    // file next to the output therefore changes the list.
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The QFile closes, and so flushes, when it goes out of scope at the end of the helper, before
    // the caller starts the program.
    f.write(data);
}

} // namespace

// QTEST_MAIN runs each private slot as one test case: initTestCase first, cleanupTestCase last.
// The refusals slot runs once per row of refusals_data.
class TestReportCommand : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
        // Stops the whole run with the path in the message if the program has not been built,
        // rather than letting each test fail on a start error.
        QVERIFY2(QFileInfo(kProgram).isExecutable(), qPrintable(kProgram));
    }
    void cleanupTestCase()
    {
        KestraGUIToolkit::SetTargetPath(QString());
    }

    // Without a display, like --export-report.
    void version()
    {
        // The display-free environment is rebuilt here by hand because exportReport always puts
        // --export-report in front of its arguments.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
        p.setProcessEnvironment(env);
        p.start(kProgram, {"--version"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        // The macro is a string literal, so it joins the surrounding literals at compile time. The
        // first line must be exactly the name, a space and the version.
        QVERIFY2(out.startsWith("Velomar " VELOMAR_VERSION "\n"), qPrintable(out));
        QVERIFY2(out.contains("GPL-3.0-or-later"), qPrintable(out));
    }

    void writesTheReport()
    {
        QTemporaryDir dir;
        // The space in the file name checks that the program keeps the path whole. Listing the
        // folder afterwards checks that nothing else is left beside the PDF.
        const QString out = dir.filePath("site report.pdf");
        const Run run = exportReport({kFixtures + "site.velomar", out});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY2(run.out.isEmpty(), qPrintable(run.out));
        QCOMPARE(entries(dir.path()), QStringList({"site report.pdf"}));

        // Asks pdfinfo for UTF-8, which matches the UTF-8 decoding in tool.
        const QString info = tool("pdfinfo", {"-enc", "UTF-8", out});
        QVERIFY2(info.contains(QRegularExpression("Title:\\s+Harbour depot\\n")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Author:\\s+J\\. Doe\\n")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Creator:\\s+Velomar 3\\.0\\.0\\n")), qPrintable(info));
        // An A4 landscape page in points. The width may print as 841 or 842, with or without
        // decimals.
        QVERIFY2(info.contains(QRegularExpression("Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts")), qPrintable(info));

        // The program shows its configured language; English rewords some
        // captions, so the figures are looked for rather than the words.
        QString text = tool("pdftotext", {"-layout", out, "-"});
        for (const char* expected : {"Harbour depot", "Quay 4", "J. Doe", "Velomar " VELOMAR_VERSION, "Entrance(1)",
                                     "Car park(2)", "Lobby(3)", "Shop, front(4)", "Old DVR(5)", "Ward(6)", "0.000462",
                                     "Page 1 of 2", "Page 2 of 2"})
            QVERIFY2(text.contains(QLatin1String(expected)), expected);
        // 83,000 kbps recorded: 8 TB last 10 days at 20 h; 3 days at 12 h
        // need 1.4 TB; 46,008 kbps watched live on 23 channels.
        QVERIFY2(text.contains(QRegularExpression("8 TB\\s+20h\\s+10 days\\s+1 week\\s+less\\s+than\\s+a\\s+month")),
                 qPrintable(text));
        // The 1.4 TB need from the note above appears as 2 TB, so this check expects whole
        // terabytes.
        QVERIFY2(text.contains(QRegularExpression("3 days\\s+12h\\s+2 TB")), qPrintable(text));
        // The word boundary keeps a longer number ending in 23 from matching the channel count.
        QVERIFY2(text.contains(QRegularExpression("\\b23\\s+45\\.0 Mbps")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("Car park\\(2\\)\\s+41\\.9 %")), qPrintable(text));
    }

    // A plan that records its own way reports so, in the words of the
    // assumptions and in the sections the window adds for it.
    void recordingPlanIsReportedWhole()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath("recording.pdf");
        const Run run = exportReport({kFixtures + "site-recording.velomar", out});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // Without -layout, sentences run across lines. Collapsing every run of whitespace to one
        // space lets each sentence be matched as a single string.
        QString text = tool("pdftotext", {out, "-"});
        text.replace(QRegularExpression("\\s+"), " ");
        QVERIFY2(text.contains("Yard(2): on events, 25 % of the time; 12 h a day; kept 30 days."), qPrintable(text));
        QVERIFY2(text.contains("Gate(1): live view on a 512 kbps sub-stream."), qPrintable(text));
    }

    // Switches and prices: the program's own locale (English, United
    // States) writes the amounts. Ten class-3 cameras on 8-port switches
    // with 96 W after the headroom: 6 and 4 at 15.4 W each.
    void switchesAndPricesAreReported()
    {
        QTemporaryDir dir;
        // A format_version 4 plan written inline: one group of ten cameras, a class-based power
        // budget with 20 % headroom, a switch price and one extra quote line.
        writeFile(dir.filePath("power.velomar"), R"({
            "format": "velomar-plan", "format_version": 4,
            "details": {"project": "Depot"},
            "groups": [{"name": "Entrance", "type": "IPC", "count": 10, "encoding": "H.264", "resolution": "1080P",
                        "fps": "25", "bitrate_kbps": 4096, "usage": "both"}],
            "power": {"switch": "PoE switch 8-port 120 W", "budget": "class", "headroom_percent": 20},
            "quote": {"currency": "EUR",
                      "prices": [{"item": "switch", "model": "PoE switch 8-port 120 W", "unit_price": 219.9}],
                      "lines": [{"description": "Survey", "per_channel": false, "quantity": 1, "unit_price": 1250}]}
        })");
        const QString out = dir.filePath("power.pdf");
        const Run run = exportReport({dir.filePath("power.velomar"), out});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));

        // Worked through: 6 × 15.4 = 92.4 W and 4 × 15.4 = 61.6 W per switch, 10 × 15.4 = 154.0 W
        // in all. The quote is 2 × 219.90 = 439.80, plus 1,250.00 for the survey, giving 1,689.80.
        // The amounts use US separators.
        const QString text = tool("pdftotext", {"-layout", out, "-"});
        for (const char* expected :
             {"PoE switch 8-port 120 W\\s+By PoE class reservation\\s+20\\s+10\\s+2\\s+154\\.0\\n",
              "\\b1\\s+PoE switch 8-port 120 W\\s+6/8\\s+92\\.4/96\\.0\\s+24\\.00/1,000\\.00\\s+Entrance\\(1\\): 6\\s",
              "\\b2\\s+PoE switch 8-port 120 W\\s+4/8\\s+61\\.6/96\\.0\\s+16\\.00/1,000\\.00\\s+Entrance\\(1\\): 4\\s",
              "Switch PoE switch 8-port 120 W\\s+2\\s+219\\.90\\s+439\\.80\\n",
              "Survey\\s+1\\s+1,250\\.00\\s+1,250\\.00\\n", "Grand Total \\(EUR\\)\\s+1,689\\.80\\n"})
            QVERIFY2(text.contains(QRegularExpression(QString::fromLatin1(expected))), expected);
        // The captions must appear in this order. Each search starts where the previous caption
        // was found, and a missing caption gives -1, which fails the next >= at check.
        int at = 0;
        for (const char* caption : {"Network and Power", "PoE Ports", "Bill of Materials", "Assumptions",
                                    "Network and power", "Bill of materials"}) {
            const int next = text.indexOf(QLatin1String(caption), at);
            QVERIFY2(next >= at, caption);
            at = next;
        }
    }

    // The plan's variants make the last page: four cameras of 4,096 kbps
    // (H.264, recommended), and H.265 at 2,048; a variant that names a group
    // the plan lacks changes nothing and says why.
    void variantsMakeTheAlternativesPage()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath("variants.pdf");
        const Run run = exportReport({kFixtures + "variants.velomar", out});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // pdftotext ends each page with a form feed. Skipping empty parts drops the piece after
        // the last one, so the last element is the last page.
        const QStringList pages = tool("pdftotext", {"-layout", out, "-"}).split('\f', Qt::SkipEmptyParts);
        QVERIFY(pages.size() >= 2);
        // The header, then the page's caption.
        QString last = pages.last();
        last.replace(QRegularExpression("\\s+"), " ");
        // Whitespace is collapsed first. The pattern then allows at most 60 characters of header
        // after the project name, before the caption and the column headings.
        QVERIFY2(last.contains(QRegularExpression("^ ?Depot .{1,60} Alternatives Figure Plan H.265 Missing group ")),
                 qPrintable(last));
        // The deltas use the Unicode minus sign and plus-minus sign. Worked through: 4 × 4,096 =
        // 16,384 kbps; the H.265 column halves that to 8,192, which is −8,192 or −50 %; the
        // missing-group column stays the same, shown as ±0.
        for (const QString& expected :
             {QString::fromUtf8("Recording bandwidth \\(kbps\\) 16,384 8,192 16,384 \u22128,192 \\(\u221250 %\\) \u00b10"),
              QString::fromUtf8("Storage needed \\(TB\\) 1.27 0.64 1.27 \u22120.64 \\(\u221250 %\\) \u00b10"),
              QString("H.265 Encoding H.265 All changes apply\\."),
              QString("Missing group 15 fps; group 7 Problem: "), QString("The plan and its variants")})
            QVERIFY2(last.contains(QRegularExpression(expected)), qPrintable(expected + "\n" + last));
        // Every page except the last must lack the caption, so the alternatives appear only on the
        // last page.
        for (const QString& page : pages.mid(0, pages.size() - 1))
            QVERIFY(!page.contains("Alternatives"));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");   // "@" stands for the scratch folder
        QTest::addColumn<QString>("message");        // a regular expression

        QTest::newRow("bad value") << QStringList{kFixtures + "bad-count.velomar", "@/out.pdf"}
                                   << "^Velomar: .*bad-count\\.velomar: groups\\[1\\]\\.count .*\"eight\"";
        QTest::newRow("broken JSON") << QStringList{kFixtures + "broken-json.velomar", "@/out.pdf"}
                                     << "^Velomar: .*broken-json\\.velomar:4: column 5: ";
        QTest::newRow("empty file") << QStringList{kFixtures + "empty.velomar", "@/out.pdf"}
                                    << "^Velomar: .*empty\\.velomar: ";
        QTest::newRow("no such plan") << QStringList{"@/missing.velomar", "@/out.pdf"}
                                      << "^Velomar: .*missing\\.velomar: ";
        QTest::newRow("no groups") << QStringList{"@/none.velomar", "@/out.pdf"}
                                   << "^Velomar: .*none\\.velomar: the plan has no channel groups";
        // The dot in the pattern matches whichever path separator the message uses.
        QTest::newRow("folder missing") << QStringList{kFixtures + "site.velomar", "@/no folder/out.pdf"}
                                        << "^Velomar: could not write .*no folder.out\\.pdf: ";
        QTest::newRow("no output named") << QStringList{kFixtures + "site.velomar"}
                                         << "^Usage: Velomar --export-report PLAN OUT\\.pdf";
        QTest::newRow("too much") << QStringList{kFixtures + "site.velomar", "@/out.pdf", "@/other.pdf"}
                                  << "^Usage: Velomar --export-report PLAN OUT\\.pdf";
    }

    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // Written into each row's fresh folder before the snapshot is taken, so the "no groups"
        // row has a plan to read. The final comparison then shows the refusal created no output
        // file.
        writeFile(dir.filePath("none.velomar"), R"({"format": "velomar-plan", "format_version": 1, "groups": []})");
        const QStringList before = entries(dir.path());
        // Arguments without an @ are left as they are, so fixture paths pass through unchanged.
        for (QString& argument : arguments)
            argument.replace(QLatin1Char('@'), dir.path());

        const Run run = exportReport(arguments);
        // Exactly 1: a timeout (-1) or a crash (-2) fails here rather than passing as a refusal.
        QCOMPARE(run.exitCode, 1);
        // The multiline option lets ^ match at the start of any line of standard error, not only
        // the first.
        QVERIFY2(run.err.contains(QRegularExpression(message, QRegularExpression::MultilineOption)),
                 qPrintable(run.err));
        QCOMPARE(entries(dir.path()), before);
    }
};

// The generated moc file is included after this line because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(TestReportCommand)
#include "tst_report_command.moc"
