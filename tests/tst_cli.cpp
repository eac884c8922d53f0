// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// velomar-calc as a user runs it: the real executable from the build tree,
// small camera lists and plans from tests/fixtures/cli/, and the figures
// checked against the window's (worked out by hand in the expected files).

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <tuple>

namespace {

// Result of one run of velomar-calc. code stays -1 when the program did not start, did not finish
// in time or did not exit normally, so a test expecting 0, 1 or 2 fails then; in the first two
// cases err holds the reason calc() wrote.
struct Run
{
    // Exit code of a normal exit, which the tests read as 0 for success, 1 for refused input or
    // files and 2 for usage errors.
    int code = -1;
    // Standard output and standard error are kept apart, so a test can demand an empty error
    // stream on success and an empty output on failure.
    QByteArray out;
    QByteArray err;
};

QString fixtures()
{
    // VELOMAR_SOURCE_DIR is a string literal from the build, joined with the rest at compile time.
    // The trailing slash lets fixture() append a bare file name, and this folder is also the
    // working directory calc() gives the program.
    return QStringLiteral(VELOMAR_SOURCE_DIR "/tests/fixtures/cli/");
}

QByteArray fixture(const QString& name)
{
    QFile file(fixtures() + name);
    // A fixture that cannot be opened ends the whole test run through qFatal, so no test goes on
    // comparing against empty bytes.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", qPrintable(name));
    // Returned as raw bytes, so CSV, plan and expected JSON fixtures can all be fed to standard
    // input or to parseJson unchanged.
    return file.readAll();
}

// Runs velomar-calc in the fixture folder, so that messages name the
// fixtures as given; `input` goes to its standard input. A plan without a
// currency is quoted in the system's, which the locale gives: the C locale
// names none, so the figures expect the fallback, EUR, unless `locale` says
// otherwise.
Run calc(const QStringList& arguments, const QByteArray& input = QByteArray(),
         const QString& locale = QStringLiteral("C.UTF-8"))
{
    // code starts at -1 and only a normal exit below replaces it, so every early return reports a
    // failure.
    Run run;
    QProcess process;
    // Starts from the runner's own environment and replaces only LC_ALL, which outranks LANG and
    // the other LC_ variables. The program therefore sees the same locale on every machine, and
    // bom() can ask for ja_JP.UTF-8 to reach another currency.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(environment);
    // Relative names such as "site.csv" resolve in the fixture folder, and the messages that
    // badInput() matches start with those names exactly as given.
    process.setWorkingDirectory(fixtures());
    process.start(QStringLiteral(VELOMAR_BUILD_DIR "/velomar-calc"), arguments);
    // Thirty seconds to start. On failure Qt's reason goes into err, which the callers print
    // through QVERIFY2, and code stays -1.
    if (!process.waitForStarted(30000)) {
        run.err = "velomar-calc did not start: " + process.errorString().toUtf8();
        return run;
    }
    // The input is written only after the start, and an empty array writes nothing. Closing the
    // write channel then gives the program end of file, so a run that reads "-" gets its whole
    // list and does not wait for more.
    process.write(input);
    process.closeWriteChannel();
    // Two minutes to finish. A program still running is killed and waited for once more so the
    // process is reaped before QProcess goes, and whatever it printed is dropped in favour of this
    // message.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        run.err = "velomar-calc did not finish";
        return run;
    }
    // exitCode() has meaning only after a normal exit; a crash is reported as -1 so it cannot pass
    // for a real 0, 1 or 2.
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // QProcess keeps both channels buffered until read, so reading after the process ended still
    // yields everything it printed.
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QJsonObject parseJson(const QByteArray& bytes)
{
    // Filled by fromJson with the kind and place of a syntax error.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Both broken JSON and valid JSON whose top level is not an object end here. The warning
    // prints the raw bytes, and the empty object makes every later value() lookup undefined, so
    // the comparisons that follow fail with the program's output in the log.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning("not a JSON object (%s): %s", qPrintable(error.errorString()), bytes.constData());
        return QJsonObject();
    }
    return document.object();
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives empty bytes rather than an error, so a check that a saved
    // plan holds something fails on the comparison that follows.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // write() returns the count written or -1; comparing it with the size makes a short write fail
    // too. Empty bytes give an empty file and true.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Columns a line takes on a terminal: CJK and fullwidth characters two.
int terminalWidth(const QString& line)
{
    // Counts code points, not bytes or UTF-16 units, so the result can be compared with the length
    // of an ASCII underline.
    int width = 0;
    // toUcs4() joins surrogate pairs, so a character beyond the Basic Multilingual Plane is one
    // code point here rather than two QChars.
    for (const char32_t u : line.toUcs4()) {
        // The ranges are Hangul Jamo, the CJK, Kana and Yi blocks from the radicals to Yi, Hangul
        // syllables, CJK compatibility ideographs, CJK compatibility forms, fullwidth forms and
        // fullwidth signs. Everything else counts one column, including "…" (U+2026), combining
        // marks and emoji.
        const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xAC00 && u <= 0xD7A3)
                          || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60)
                          || (u >= 0xFFE0 && u <= 0xFFE6);
        // Example: 19 characters from these ranges followed by "…" give 19 × 2 + 1 = 39 columns,
        // the cut the long Chinese name in tableColumnsLineUp_data expects.
        width += wide ? 2 : 1;
    }
    // An empty line gives 0.
    return width;
}

// A set of PoE ports in a line: "[recorder N ]MODEL used/ports W/budget W
// up/limit Mbps: group x cameras ...".
QString portsText(const QJsonObject& s)
{
    // n() prints null as "-" and any number through QString::number on a double, so 96 prints
    // "96", 92.4 prints "92.4" and a count prints "6". A missing key is undefined rather than null
    // and so prints "0".
    auto n = [](const QJsonValue& v) { return v.isNull() ? QString("-") : QString::number(v.toDouble()); };
    // Each group becomes "index x cameras" with no blanks, e.g. group 1 with six cameras gives
    // "1x6"; groups are joined by single blanks in their JSON order.
    QStringList groups;
    for (const QJsonValue& g : s.value("groups").toArray())
        groups << n(g.toObject().value("index")) + "x" + n(g.toObject().value("cameras"));
    // A null recorder marks a standalone switch and adds nothing; a recorder's own ports get
    // "recorder 1 " with the blank that separates it from the model.
    const QString recorder = s.value("recorder").isNull() ? QString() : "recorder " + n(s.value("recorder")) + " ";
    // Multi-argument arg() fills %1 to %9 in one pass, so a '%' inside a model name is not taken
    // for another placeholder. Example: the 8-port 120 W model with 6 of 8 ports, 92.4 of 96 W and
    // 24 of 1000 Mbps for group 1 gives "PoE switch 8-port 120 W 6/8 92.4/96 W 24/1000 Mbps: 1x6".
    return QString("%1%2 %3/%4 %5/%6 W %7/%8 Mbps: %9")
        .arg(recorder, s.value("model").toString(), n(s.value("ports_used")), n(s.value("ports")), n(s.value("poe_w")),
             n(s.value("poe_budget_w")), n(s.value("uplink_mbps")), n(s.value("uplink_limit_mbps")), groups.join(' '));
}

} // namespace

// QtTest runs the private slots in the order declared, and a slot with a _data companion once per
// row. Each test starts the built program through calc() or a copy of it and judges only its exit
// code, output, error stream and the files it leaves.
class TestCli : public QObject
{
    Q_OBJECT

private:
    // Compares the whole JSON and shows both documents when they differ.
    static void compareJson(const QByteArray& actual, const QByteArray& expected)
    {
        // Both sides are compared as parsed objects, so key order and whitespace in the program's
        // output do not matter, only the values.
        const QJsonObject a = parseJson(actual);
        const QJsonObject e = parseJson(expected);
        // Printed before QCOMPARE so the log holds both complete documents, whatever QCOMPARE's
        // own message shows of two objects.
        if (a != e)
            qWarning("velomar-calc printed:\n%s\nexpected:\n%s", actual.constData(), expected.constData());
        // An expected fixture that failed to parse is empty, and an unparsable output is empty
        // too; this keeps two empty objects from comparing equal and passing.
        QVERIFY(!e.isEmpty());
        QCOMPARE(a, e);
    }

private slots:
    void initTestCase()
    {
        // initTestCase runs before every other test, and its failure stops the run, so a missing
        // program fails once with this reason instead of once per row.
        QVERIFY2(QFile::exists(QStringLiteral(VELOMAR_BUILD_DIR "/velomar-calc")), "velomar-calc is not built");
    }

    // ------------------------------------------------------------ whole JSON

    void json_data()
    {
        // The program's arguments, always with --format json, and the fixture holding the JSON it
        // must print.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");

        // 78776 kbps recorded: 4 TB last 4.58 days; a week needs 6116.7 GB
        QTest::newRow("site, the window's defaults") << QStringList{"--format", "json", "site.csv"} << "site.json";
        // The same flags saveRoundTrip() saves into a plan, which must then print this same
        // fixture without them.
        QTest::newRow("site, disk, months and hours")
            << QStringList{"--format", "json", "--disk", "20TB", "--months", "2", "--hours", "12", "site.csv"}
            << "site-20tb-2-months-12h.json";
        // 30 and 60 fps exist only in the NTSC list
        QTest::newRow("NTSC list") << QStringList{"--standard", "ntsc", "--format", "json", "ntsc.csv"} << "ntsc.json";
        // The plan tests/tst_engine_recording.cpp works by hand: groups that
        // record on events, for their own hours and days, a sub-stream, a
        // storage system that needs a second recorder for its bandwidth and
        // a 100 Mbit/s link at 90 %.
        QTest::newRow("plan with recording settings") << QStringList{"--format", "json", "site-recording.velomar"}
                                                      << "site-recording.json";
    }

    void json()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        // No locale given: C.UTF-8, so plans without a currency print EUR.
        const Run run = calc(arguments);
        // Exit code 0 and an empty error stream are both required: a warning on success, such as
        // one about unknown columns, fails the row.
        QVERIFY2(run.code == 0, run.err.constData());
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        compareJson(run.out, fixture(expected));
    }

    // ------------------------------------------------------------ the figures at the window's limits

    void figures_data()
    {
        // The camera list given on standard input, built by one() below.
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QList<qint64>>("time");     // days, weeks, months
        QTest::addColumn<qint64>("requiredGb");
        QTest::addColumn<QString>("requiredText");
        QTest::addColumn<QString>("liveView");

        // The list columns the window exports; each row of one() fills all nine.
        const QByteArray header = "name,count,type,encoding,resolution,fps,complexity,bitrate_kbps,usage\n";
        // one() builds a single group "Gate" of an IPC H.264 1080P 25 fps medium camera at the
        // given kbps, usage and count. Example: one("45075", "both", "2") is two cameras, 90150
        // kbps recorded.
        auto one = [&header](const char* kbps, const char* usage = "both", const char* count = "1") {
            return header + "Gate," + count + ",IPC,H.264,1080P,25,medium," + kbps + "," + usage + "\n";
        };
        // Expected wherever no recording time is shown: all three counts 0.
        const QList<qint64> none = {0, 0, 0};

        // The window's own figures: 2112.9 h of 4 TB; 168 h need 318.04 GB
        QTest::newRow("4096 kbps, 4 TB, 24 h") << one("4096") << QStringList() << QList<qint64>{88, 12, 2} << qint64(319)
                                               << "319 GB" << "4.0 Mbps";
        // 1024 × 168 × 0.000462187 = 79.5 GB, rounded up to 80; the 4 TB last 4000 / (1024 × 24 ×
        // 0.000462187) = 352.2 days. A live view of exactly 1024 kbps still prints in kbps, while
        // 4096 prints as 4.0 Mbps.
        QTest::newRow("1 week at 1024 kbps") << one("1024") << QStringList{"--weeks", "1"}
                                             << QList<qint64>{352, 50, 11} << qint64(80) << "80 GB" << "1024.0 kbps";
        // Half the hours a day halve the need, 318.04 / 2 = 159.02 rounded up to 160 GB, and the
        // 88 days become 176.
        QTest::newRow("12 h doubles the days") << one("4096") << QStringList{"--hours", "12"}
                                               << QList<qint64>{176, 25, 5} << qint64(160) << "160 GB" << "4.0 Mbps";
        // 4000 GB is the default 4 TB, so every figure matches the first row: a TB counts 1000 GB
        // here.
        QTest::newRow("disk in GB") << one("4096") << QStringList{"--disk", "4000GB"} << QList<qint64>{88, 12, 2}
                                    << qint64(319) << "319 GB" << "4.0 Mbps";
        // A size without a unit is read in TB, so "4" gives the default's figures.
        QTest::newRow("bare number is TB") << one("4096") << QStringList{"--disk", "4"} << QList<qint64>{88, 12, 2}
                                           << qint64(319) << "319 GB" << "4.0 Mbps";
        // 24 h at 90150 kbps need 999.99 GB, at 90152 kbps 1000.009 GB
        QTest::newRow("1000 GB stays in GB") << one("45075", "both", "2") << QStringList{"--days", "1"}
                                             << QList<qint64>{4, 0, 0} << qint64(1000) << "1000 GB" << "88.1 Mbps";
        // Two cameras of 45076 kbps send 90152 kbps: 1000.009 GB rounds up to 1001, which prints
        // as whole TB rounded up, 2 TB, and the 4 TB last 3.99 days, so 3. Both this row and the
        // one above print 88.1 Mbps for about 88.04: the tenth is rounded up.
        QTest::newRow("1001 GB is 2 TB") << one("45076", "both", "2") << QStringList{"--days", "1"}
                                         << QList<qint64>{3, 0, 0} << qint64(1001) << "2 TB" << "88.1 Mbps";
        // 50000 TB at 1 kbps: far beyond the 3650 days the window shows
        QTest::newRow("more than 3650 days shows 0") << one("1") << QStringList{"--disk", "50000TB"} << none
                                                     << qint64(1) << "1 GB" << "1.0 kbps";
        // 1024 cameras of 204800 kbps kept 365 months need more than the largest size, which
        // prints as 0. Usage "record" adds nothing to the live view, hence 0.0 kbps.
        QTest::newRow("beyond 50000 TB shows 0 GB") << one("204800", "record", "1024") << QStringList{"--months", "365"}
                                                    << none << qint64(0) << "0 GB" << "0.0 kbps";
        // With 0 hours a day nothing is stored: no time on the disk and 0 GB needed, while the
        // live view still counts the stream.
        QTest::newRow("0 hours") << one("4096") << QStringList{"--hours", "0"} << none << qint64(0) << "0 GB"
                                 << "4.0 Mbps";
        // A period of 0 days needs nothing, yet the time the disk lasts is the same as in the
        // first row.
        QTest::newRow("period 0") << one("4096") << QStringList{"--days", "0"} << QList<qint64>{88, 12, 2} << qint64(0)
                                  << "0 GB" << "4.0 Mbps";
        // With no disk every time is 0, while the need for the week is computed as before.
        QTest::newRow("disk 0") << one("4096") << QStringList{"--disk", "0"} << none << qint64(319) << "319 GB"
                                << "4.0 Mbps";
        // A stream used only for live view is never stored: nothing needed and no time shown, but
        // it counts in the live view.
        QTest::newRow("live view only records nothing") << one("4096", "live") << QStringList() << none << qint64(0)
                                                        << "0 GB" << "4.0 Mbps";
    }

    void figures()
    {
        QFETCH(QByteArray, list);
        QFETCH(QStringList, arguments);
        QFETCH(QList<qint64>, time);
        QFETCH(qint64, requiredGb);
        QFETCH(QString, requiredText);
        QFETCH(QString, liveView);

        // The row's flags come before "--format json -", and "-" reads the list from standard
        // input.
        const Run run = calc(arguments + QStringList{"--format", "json", "-"}, list);
        QVERIFY2(run.code == 0, run.err.constData());
        const QJsonObject json = parseJson(run.out);
        const QJsonObject t = json.value("time").toObject();
        // toInteger(-1) turns a missing or non-numeric key into -1, visible in the failure. The
        // extra parentheses keep the braced list's commas from splitting QCOMPARE's macro
        // arguments.
        QCOMPARE((QList<qint64>{t.value("days").toInteger(-1), t.value("weeks").toInteger(-1),
                                t.value("months").toInteger(-1)}),
                 time);
        const QJsonObject disk = json.value("disk").toObject();
        // The need is checked both as a number and as text, since 1001 GB prints as "2 TB".
        QCOMPARE(disk.value("required_gb").toInteger(-1), requiredGb);
        QCOMPARE(disk.value("required_text").toString(), requiredText);
        QCOMPARE(json.value("totals").toObject().value("live_view_text").toString(), liveView);
    }

    // The table says a time under a week or a month as shorter, not as 0
    // of it; the JSON above keeps the bare counts ({4, 0, 0}).
    void tableRecordingTime_data()
    {
        // The rate is passed as text and spliced into a one-group list in tableRecordingTime().
        QTest::addColumn<QString>("kbps");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        // 4096 kbps: the same 88 days, 12 weeks and 2 months as in figures().
        QTest::newRow("months") << "4096" << QStringList() << "88 days, 12 weeks, 2 months";
        // 16384 × 24 × 0.000462187 = 181.739 GB a day; 4000 / 181.739 = 22.0 days, 3 weeks, under
        // 30 days.
        QTest::newRow("weeks") << "16384" << QStringList() << "22 days, 3 weeks, less than a month";
        // 90150 kbps need 999.99 GB a day, so the 4 TB last 4.0 days.
        QTest::newRow("days") << "90150" << QStringList() << "4 days, less than a week, less than a month";
        // 400000 × 24 × 0.000462187 = 4437 GB a day, more than 4000, so not one whole day, and the
        // week and month are said as 0 rather than "less than".
        QTest::newRow("under a day keeps nothing whole") << "400000" << QStringList() << "0 days, 0 weeks, 0 months";
        // No disk gives 0 for all three, as in figures()' "disk 0".
        QTest::newRow("no disk") << "4096" << QStringList{"--disk", "0"} << "0 days, 0 weeks, 0 months";
    }

    void tableRecordingTime()
    {
        QFETCH(QString, kbps);
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        // The same header and row as one() builds with the default usage and a count of 1.
        const QByteArray list = "name,count,type,encoding,resolution,fps,complexity,bitrate_kbps,usage\n"
                                "Gate,1,IPC,H.264,1080P,25,medium," + kbps.toLatin1() + ",both\n";
        // No --format: the default table output.
        const Run run = calc(arguments + QStringList{"-"}, list);
        QVERIFY2(run.code == 0, run.err.constData());
        const QString out = QString::fromUtf8(run.out);
        // Finds the first line starting "Recording time on"; the lazy part stops at the first gap
        // of two or more blanks followed by a digit or "less", and group 1 takes the rest of the
        // line, trailing blanks included.
        const QRegularExpression line("Recording time on [^\n]*?  +(\\d[^\n]*|less[^\n]*)\n");
        const QRegularExpressionMatch found = line.match(out);
        QVERIFY2(found.hasMatch(), qPrintable(out));
        // trimmed() drops the blanks that pad the table column.
        QCOMPARE(found.captured(1).trimmed(), said);
    }

    // ------------------------------------------------------------ bad input

    void badInput_data()
    {
        // A file name or option for each case; badInput() adds --format and --save.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");   // how the one line on standard error starts

        QTest::newRow("missing column") << QStringList{"missing-column.csv"} << "missing-column.csv:1: ";
        // A count of 1025 is refused at its own line, while figures() runs a group of 1024.
        QTest::newRow("count 1025") << QStringList{"count-too-many.csv"} << "count-too-many.csv:3: column 'count': ";
        // Spreadsheets on the Mac end lines with CR alone; a header without
        // a count is an error there too, not an empty plan.
        QTest::newRow("CR line ends, no count column") << QStringList{"mac-no-count.csv"}
                                                      << "mac-no-count.csv:1: column 'count': ";
        QTest::newRow("unknown encoding") << QStringList{"unknown-encoding.csv"}
                                          << "unknown-encoding.csv:2: column 'encoding': ";
        QTest::newRow("frame rate not in the list") << QStringList{"fps-not-listed.csv"}
                                                    << "fps-not-listed.csv:3: column 'fps': ";
        // ntsc.csv read without --standard is refused at its first group, while json_data() reads
        // it with --standard ntsc.
        QTest::newRow("NTSC rate in a PAL list") << QStringList{"ntsc.csv"} << "ntsc.csv:2: column 'fps': ";
        // Messages come in the chosen language: the column is named in Chinese.
        QTest::newRow("encoding not sold in Chinese") << QStringList{"--lang", "zh", "vavev.csv"}
                                                      << QString::fromUtf8("vavev.csv:2: 列“encoding”： ");
        // Broken CSV quoting is refused with the line where it is found.
        QTest::newRow("broken quoting") << QStringList{"broken-quoting.csv"} << "broken-quoting.csv:3: ";
        QTest::newRow("invalid UTF-8") << QStringList{"invalid-utf8.csv"} << "invalid-utf8.csv:3: ";
        QTest::newRow("empty file") << QStringList{"empty.csv"} << "empty.csv:1: ";
        // Plan messages give no line where the fault is in a value rather than in the JSON text.
        QTest::newRow("empty plan") << QStringList{"empty.velomar"} << "empty.velomar: ";
        QTest::newRow("newer plan version") << QStringList{"newer-version.velomar"} << "newer-version.velomar: ";
        // A plan that is not JSON is named with the line and column of the parse error.
        QTest::newRow("plan not JSON") << QStringList{"broken-json.velomar"} << "broken-json.velomar:4: column 5: ";
        // A bad plan value is named by its path in the plan, here groups[1].count.
        QTest::newRow("plan value") << QStringList{"bad-count.velomar"} << "bad-count.velomar: groups[1].count ";
        // With a move to the other standard asked for, the plan is refused all the same.
        QTest::newRow("plan value, other standard") << QStringList{"--standard", "ntsc", "bad-count.velomar"}
                                                    << "bad-count.velomar: groups[1].count ";
        // A missing file has only its name and the reason, no line.
        QTest::newRow("missing file") << QStringList{"no-such-list.csv"} << "no-such-list.csv: ";
        // Standard input is named "<stdin>"; badInput() feeds count-too-many.csv to every row that
        // reads "-", hence the same line and column as the count 1025 row.
        QTest::newRow("bad list on standard input") << QStringList{"-"} << "<stdin>:3: column 'count': ";
        // The recording columns and settings.
        QTest::newRow("event share 101") << QStringList{"share-101.csv"} << "share-101.csv:3: column 'event_share': ";
        QTest::newRow("event share without event")
            << QStringList{"share-without-event.csv"} << "share-without-event.csv:4: column 'event_share': ";
        // A group's hours above 24 are refused, as the --hours flag is in usageErrors_data().
        QTest::newRow("25 hours") << QStringList{"hours-25.csv"} << "hours-25.csv:2: column 'hours': ";
        // A group kept for 0 days is refused.
        QTest::newRow("kept 0 days") << QStringList{"retention-0.csv"} << "retention-0.csv:4: column 'retention_days': ";
        // The plan's recording settings are checked as the list's columns are.
        QTest::newRow("plan's event share 0") << QStringList{"bad-share.velomar"}
                                              << "bad-share.velomar: groups[1].recording.event_share ";
        // A storage system the flags make impossible, alone or with the plan's.
        QTest::newRow("RAID 5 with two disks") << QStringList{"--raid", "5", "--bays", "2", "site.csv"}
                                               << "velomar-calc: --raid 5 --bays 2: RAID 5 needs ";
        // Storage errors name the program and the flags instead of a file. Eight spares fill the
        // eight default bays, which the defaults row of storageAndNetworkFlags_data shows as seven
        // data disks in RAID 5.
        QTest::newRow("every bay a spare") << QStringList{"--spares", "8", "site.csv"}
                                           << "velomar-calc: --spares 8: ";
        // Only --bays is given; the plan brings RAID 5, and the message names just the flag.
        QTest::newRow("plan's RAID 5 with two bays") << QStringList{"--bays", "2", "site-recording.velomar"}
                                                     << "velomar-calc: --bays 2: RAID 5 needs ";
        // Flags typed as "--name=value" are named in the message with blanks, "--bays 6", as in
        // the other rows.
        QTest::newRow("RAID 10 with six bays and a spare")
            << QStringList{"--bays=6", "--spares=1", "--raid=10", "site.csv"}
            << "velomar-calc: --bays 6 --spares 1 --raid 10: RAID 10 needs ";
        // A price list is refused whole, with the line that is wrong.
        QTest::newRow("negative price") << QStringList{"--prices", "prices-negative.csv", "site.csv"}
                                        << "prices-negative.csv:3: column 'unit_price': '-180' ";
        QTest::newRow("price not a number") << QStringList{"--prices", "prices-not-a-number.csv", "quote.velomar"}
                                            << "prices-not-a-number.csv:2: column 'unit_price': 'ninety-nine' ";
        // A good list before the bad one does not save the run.
        QTest::newRow("a bad list after a good one")
            << QStringList{"--prices", "prices.csv", "--prices", "prices-negative.csv", "site.csv"}
            << "prices-negative.csv:3: column 'unit_price': ";
        QTest::newRow("camera list as a price list") << QStringList{"--prices", "site.csv", "site.csv"}
                                                     << "site.csv:1: column 'item': ";
        // A missing price list is named as a missing input is.
        QTest::newRow("missing price list") << QStringList{"--prices", "no-prices.csv", "site.csv"} << "no-prices.csv: ";
        // The input is read first: its fault is the one told.
        QTest::newRow("bad plan and bad prices") << QStringList{"--prices", "prices-negative.csv", "bad-count.velomar"}
                                                 << "bad-count.velomar: groups[1].count ";
    }

    void badInput()
    {
        // QFETCH declares locals from the current row; the names must match the columns added in
        // badInput_data.
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);

        // The temporary folder and both targets are removed when the test ends.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // existing starts with known bytes and fresh does not exist, so the end can tell whether
        // any run wrote a plan over an old file or made a new one.
        const QString existing = folder.filePath("existing.velomar");
        const QString fresh = folder.filePath("fresh.velomar");
        QVERIFY(writeFile(existing, "untouched"));

        // Only rows that read "-" get bytes on standard input; the rest get none.
        const QByteArray input = arguments.contains("-") ? fixture("count-too-many.csv") : QByteArray();
        // Two targets times three formats: six runs per row, because the refusal must come before
        // any output and any save, whichever format is asked for.
        for (const QString& target : {existing, fresh}) {
            for (const char* format : {"table", "json", "csv"}) {
                // --format and --save go before the row's own arguments, so the input file stays
                // last on the command line.
                const Run run = calc(QStringList{"--format", format, "--save", target} + arguments, input);
                // 1 is the code for refused input, as against 2 for the usage errors below.
                QCOMPARE(run.code, 1);
                QVERIFY2(run.out.isEmpty(), run.out.constData());
                const QString err = QString::fromUtf8(run.err);
                QVERIFY2(err.startsWith(message), qPrintable(err));
                // One message: a single line, saying more than where.
                QCOMPARE(err.count('\n'), 1);
                // The reason must go past the location by more than five characters, beyond the
                // final line end, which trimmed() drops. Example: "empty.csv:1: " has 13
                // characters, so the line needs at least 19.
                QVERIFY2(err.trimmed().size() > message.size() + 5, qPrintable(err));
            }
        }
        // After all six runs the old file is unchanged and the new one was never made.
        QCOMPARE(readAll(existing), QByteArray("untouched"));
        QVERIFY(!QFile::exists(fresh));
    }

    // ------------------------------------------------------------ usage errors

    void usageErrors_data()
    {
        // Text the error must contain, compared without regard to case.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("mentions");

        QTest::newRow("unknown option") << QStringList{"--colour", "site.csv"} << "colour";
        // Only options, no input file.
        QTest::newRow("no input") << QStringList{"--format", "json"} << "input";
        // The second input is named.
        QTest::newRow("two inputs") << QStringList{"site.csv", "ntsc.csv"} << "ntsc.csv";
        // Only one of --days, --weeks and --months may be given; the mention is --weeks here and
        // --months in the next row.
        QTest::newRow("days and weeks") << QStringList{"--days", "3", "--weeks", "1", "site.csv"} << "--weeks";
        QTest::newRow("weeks and months") << QStringList{"--months", "1", "--weeks", "1", "site.csv"} << "--months";
        QTest::newRow("disk unit") << QStringList{"--disk", "4PB", "site.csv"} << "4PB";
        // 50001GB is refused although 50000TB is accepted in figures(): the number itself must not
        // pass 50000, whatever its unit.
        QTest::newRow("disk above 50000") << QStringList{"--disk", "50001GB", "site.csv"} << "50001GB";
        QTest::newRow("disk negative") << QStringList{"--disk", "-1", "site.csv"} << "-1";
        // Only whole numbers are sizes.
        QTest::newRow("disk fraction") << QStringList{"--disk", "1.5TB", "site.csv"} << "1.5TB";
        // --hours 0 is accepted in figures(); 25 is one past the top.
        QTest::newRow("hours above 24") << QStringList{"--hours", "25", "site.csv"} << "25";
        QTest::newRow("hours not a number") << QStringList{"--hours", "all", "site.csv"} << "all";
        // The longest period in days is 365.
        QTest::newRow("days above 365") << QStringList{"--days", "366", "site.csv"} << "366";
        // An empty value is refused, and the message names the option.
        QTest::newRow("months empty") << QStringList{"--months", "", "site.csv"} << "--months";
        QTest::newRow("format") << QStringList{"--format", "xml", "site.csv"} << "xml";
        QTest::newRow("standard") << QStringList{"--standard", "secam", "site.csv"} << "secam";
        QTest::newRow("language") << QStringList{"--lang", "de", "site.csv"} << "de";
        // --save comes last, with no value; usageErrors() adds no --save of its own since this
        // list already has one.
        QTest::newRow("value missing") << QStringList{"site.csv", "--save"} << "save";
        // The message quotes the bad value after the option name.
        QTest::newRow("RAID 7") << QStringList{"--raid", "7", "site.csv"} << "--raid: '7'";
        QTest::newRow("RAID spelled out") << QStringList{"--raid", "raid5", "site.csv"} << "raid5";
        // At least one bay; 129 in the next row is one past the top.
        QTest::newRow("no bay") << QStringList{"--bays", "0", "site.csv"} << "--bays: '0'";
        QTest::newRow("129 bays") << QStringList{"--bays", "129", "site.csv"} << "129";
        QTest::newRow("negative spares") << QStringList{"--spares", "-1", "site.csv"} << "--spares";
        // Disk sizes are whole TB from 1 to 100, without a unit.
        QTest::newRow("disk size 0") << QStringList{"--disk-size", "0", "site.csv"} << "--disk-size: '0'";
        QTest::newRow("disk size 101") << QStringList{"--disk-size", "101", "site.csv"} << "101";
        QTest::newRow("disk size with unit") << QStringList{"--disk-size", "8TB", "site.csv"} << "8TB";
        // A recorder cannot take 0 Mbps.
        QTest::newRow("recorder 0 Mbps") << QStringList{"--recorder-mbps", "0", "site.csv"} << "--recorder-mbps";
        // From 1 to 1000 clients.
        QTest::newRow("no client") << QStringList{"--clients", "0", "site.csv"} << "--clients: '0'";
        QTest::newRow("1001 clients") << QStringList{"--clients", "1001", "site.csv"} << "1001";
        // --headroom 0 is accepted in storageAndNetworkFlags_data; 401 is one past the top, and
        // "%" is not accepted.
        QTest::newRow("headroom 401") << QStringList{"--headroom", "401", "site.csv"} << "--headroom: '401'";
        QTest::newRow("headroom with percent") << QStringList{"--headroom", "30%", "site.csv"} << "30%";
        // An empty switch name and one of blanks are both refused.
        QTest::newRow("no switch") << QStringList{"--switch", "", "site.csv"} << "--switch: ''";
        QTest::newRow("switch name of blanks") << QStringList{"--switch", "  ", "site.csv"} << "--switch";
        QTest::newRow("PoE budget by watts") << QStringList{"--poe", "watts", "site.csv"} << "--poe: 'watts'";
        // PoE headroom runs from 0, accepted in power_data, to 90; a negative value and a "%" are
        // refused.
        QTest::newRow("PoE headroom 91") << QStringList{"--poe-headroom", "91", "site.csv"} << "--poe-headroom: '91'";
        QTest::newRow("PoE headroom negative") << QStringList{"--poe-headroom", "-1", "site.csv"} << "--poe-headroom";
        QTest::newRow("PoE headroom with percent") << QStringList{"--poe-headroom", "20%", "site.csv"} << "20%";
        // A currency is three Latin letters; "usd" is accepted in bom_data and printed in
        // capitals.
        QTest::newRow("currency of four letters") << QStringList{"--currency", "EURO", "site.csv"} << "--currency: 'EURO'";
        QTest::newRow("currency with a digit") << QStringList{"--currency", "E1R", "site.csv"} << "E1R";
        QTest::newRow("currency symbol") << QStringList{"--currency", "\u20ACUR", "site.csv"} << "--currency";
        // Three letters outside the Latin alphabet are refused too.
        QTest::newRow("currency not Latin") << QStringList{"--currency", "\u0440\u0443\u0431", "site.csv"} << "--currency";
        // An empty price list name is refused at once, before any file is looked for.
        QTest::newRow("price list without a name") << QStringList{"--prices", "", "site.csv"} << "--prices";
        // A variant is "NAME:key=value,..."; without the colon it cannot be split.
        QTest::newRow("variant without a colon") << QStringList{"--variant", "H265", "site.csv"} << "--variant";
        // An unknown key is quoted in the message.
        QTest::newRow("variant unknown key") << QStringList{"--variant", "X:codec=H.265", "site.csv"} << "\"codec\"";
        QTest::newRow("variant key without a value") << QStringList{"--variant", "X:fps", "site.csv"} << "\"fps\"";
        // The same rule as a list's event_share: 0 is refused.
        QTest::newRow("variant event share 0") << QStringList{"--variant", "X:event_share=0", "site.csv"}
                                               << "event_share";
        QTest::newRow("variant RAID 7") << QStringList{"--variant", "X:raid=7", "site.csv"} << "\"7\"";
        QTest::newRow("variant complexity") << QStringList{"--variant", "X:complexity=huge", "site.csv"} << "huge";
        QTest::newRow("variant recording") << QStringList{"--variant", "X:recording=motion", "site.csv"} << "motion";
        // A variant cannot set 0 TB disks.
        QTest::newRow("variant disk 0 TB") << QStringList{"--variant", "X:disk_tb=0", "site.csv"} << "disk_tb";
        // The name before the colon cannot be empty.
        QTest::newRow("variant without a name") << QStringList{"--variant", ":fps=12", "site.csv"} << "name";
        // "plan" in any case is the plan's own column name, so it is refused, and the message says
        // "Plan".
        QTest::newRow("variant named Plan") << QStringList{"--variant", "plan:fps=12", "site.csv"} << "Plan";
        // A name and colon with no change are refused.
        QTest::newRow("variant without a change") << QStringList{"--variant", "X:", "site.csv"} << "changes nothing";
        QTest::newRow("variant changes a key twice") << QStringList{"--variant", "X:fps=12,fps=15", "site.csv"}
                                                     << "fps twice";
        // Variant names clash without regard to case: "x" after "X" is refused, and the message
        // quotes the first.
        QTest::newRow("two variants of one name")
            << QStringList{"--variant", "X:fps=12", "--variant", "x:fps=15", "site.csv"} << "\"X\"";
        // groups may appear only once per variant.
        QTest::newRow("variant groups twice") << QStringList{"--variant", "X:raid=6,groups=1,groups=2", "site.csv"}
                                              << "groups is given twice";
        // No table of the installation has these at all: a slip, with the
        // values there are.
        QTest::newRow("variant encoding in no table") << QStringList{"--variant", "X:encoding=VP9", "site.csv"}
                                                      << "encoding \"VP9\" is in no bitrate table; the encodings are: "
                                                         "H.264, H.264 Vavev, H.265";
        // Encodings must match a table's spelling exactly: "h.265" is refused though H.265 exists.
        // Read against variants.csv.
        QTest::newRow("variant encoding in another case") << QStringList{"--variant", "X:encoding=h.265", "variants.csv"}
                                                          << "\"h.265\" is in no bitrate table";
        // A resolution in no table is refused before anything is computed, with the resolutions
        // there are.
        QTest::newRow("variant resolution in no table")
            << QStringList{"--variant", "X:resolution=16K,encoding=H.265", "site.csv"}
            << "resolution \"16K\" is in no bitrate table; the resolutions are: ";
        // A variant given by flag cannot take a name the plan file's variants already use.
        QTest::newRow("a plan's variant and one of the same name")
            << QStringList{"--variant", "h.265:hours=3", "variants.velomar"} << "already has a variant named";
        // V1 to V7: seven variants where six is the most.
        QStringList seven;
        for (int i = 1; i <= 7; ++i)
            seven << "--variant" << QString("V%1:fps=12").arg(i);
        QTest::newRow("seven variants") << seven + QStringList{"site.csv"} << "at most 6";
    }

    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, mentions);
        QTemporaryDir folder;
        // The target is never created before the check, so its absence at the end proves no run
        // wrote it.
        const QString target = folder.filePath("plan.velomar");
        QStringList withSave = arguments;
        // Usage errors come before anything is read or written.
        if (!arguments.contains("--save"))
            withSave = QStringList{"--save", target} + arguments;
        // The default locale, no input on standard input.
        const Run run = calc(withSave);
        // 2 is the code for usage errors, checked before any file is opened.
        QCOMPARE(run.code, 2);
        // Nothing on standard output, whatever format was asked for.
        QVERIFY2(run.out.isEmpty(), run.out.constData());
        QVERIFY2(QString::fromUtf8(run.err).contains(mentions, Qt::CaseInsensitive), run.err.constData());
        // No usage error leaves a plan behind.
        QVERIFY(!QFile::exists(target));
    }

    void helpAndVersion()
    {
        // --version alone needs no input.
        const Run version = calc({"--version"});
        QCOMPARE(version.code, 0);
        // The first line is what help2man reads; the licence follows.
        QVERIFY2(QRegularExpression("^velomar-calc \\d+\\.\\d+\\.\\d+\\n.*GPL-3\\.0-or-later",
                                    QRegularExpression::DotMatchesEverythingOption)
                     .match(QString::fromUtf8(version.out))
                     .hasMatch(),
                 version.out.constData());
        // --lang changes the --version text, and the licence identifier is kept.
        const Run russian = calc({"--lang", "ru", "--version"});
        QCOMPARE(russian.code, 0);
        QVERIFY2(russian.out.contains("GPL-3.0-or-later") && russian.out != version.out, russian.out.constData());
        // --help must name every option below and the INPUT placeholder.
        const Run help = calc({"--help"});
        QCOMPARE(help.code, 0);
        for (const char* option : {"--standard", "--disk", "--days", "--weeks", "--months", "--hours", "--disk-size",
                                   "--bays", "--raid", "--spares", "--recorder-mbps", "--clients", "--headroom",
                                   "--switch", "--poe", "--poe-headroom", "--prices", "--currency",
                                   "--format", "--save", "--lang", "INPUT"})
            QVERIFY2(help.out.contains(option), option);
        // The help ends with where the manual of the language is: the build
        // tree's, or the folder while none was built. The installed program
        // names its data folder the same way (tests/install_test.sh).
        const QString build = QDir::cleanPath(QStringLiteral(VELOMAR_BUILD_DIR));
        // One tuple per language: the --lang value, the lead text of the last line and the
        // manual's file name in the build tree.
        for (const auto& [language, lead, file] :
             {std::tuple<const char*, QString, QString>{"en", QStringLiteral("User manual: "),
                                                        QStringLiteral("Velomar User Manual.pdf")},
              {"ru", QString::fromUtf8("Руководство пользователя: "),
               QString::fromUtf8("Velomar Руководство пользователя.pdf")}}) {
            // --help in each language.
            const Run localized = calc({"--lang", language, "--help"});
            QCOMPARE(localized.code, 0);
            // trimmed() removes the final line end, so the last element is the last line of text,
            // not an empty string.
            const QString last = QString::fromUtf8(localized.out).trimmed().split(QLatin1Char('\n')).constLast();
            // The language's own manual if the build made it; else the English one; else the build
            // folder itself.
            QString manual = build + QLatin1Char('/') + file;
            if (!QFile::exists(manual))
                manual = QFile::exists(build + QStringLiteral("/Velomar User Manual.pdf"))
                    ? build + QStringLiteral("/Velomar User Manual.pdf")
                    : build;
            // The last line is the lead followed by that path.
            QCOMPARE(last, lead + manual);
        }
    }

    // ------------------------------------------------------------ other inputs and outputs

    void standardInput()
    {
        // The list read from standard input gives the same JSON as from the file, so the input's
        // name does not enter the JSON.
        const Run run = calc({"--format", "json", "-"}, fixture("site.csv"));
        QVERIFY2(run.code == 0, run.err.constData());
        compareJson(run.out, fixture("site.json"));
    }

    void standardInputTooLarge()
    {
        // No list is this long: refused by the reader's limit, as a file is.
        QByteArray list = fixture("site.csv");
        // Appends 43-byte rows of four Entrance cameras with an empty bitrate until the list
        // passes 64 MiB, 67108864 bytes.
        while (list.size() <= 64 * 1024 * 1024)
            list += "Entrance,4,IPC,H.264,1080P,25,medium,,both\n";
        // The default table format on standard input.
        const Run run = calc({"-"}, list);
        QCOMPARE(run.code, 1);
        QVERIFY(run.out.isEmpty());
        // The message names "<stdin>" with no line: the limit is hit on size, before any row is
        // read, and it is one line.
        QVERIFY2(run.err.startsWith("<stdin>: ") && run.err.count('\n') == 1, run.err.constData());
    }

    // A path that is a pipe (the shell's <(...)), here /dev/stdin: a list
    // by its content, a plan by its content or its suffix.
    void pipeByPath_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("list") << "site.csv" << "site.json";
        QTest::newRow("plan") << "site.velomar" << "site-plan.json";
    }

    void pipeByPath()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // Systems without /dev/stdin skip these rows instead of failing.
        if (!QFileInfo(QStringLiteral("/dev/stdin")).exists())
            QSKIP("no /dev/stdin here");
        // The input is named by path, so the program opens the pipe as a file; /dev/stdin has no
        // .velomar suffix, so the plan row leans on content.
        const Run run = calc({"--format", "json", "/dev/stdin"}, fixture(input));
        QVERIFY2(run.code == 0, run.err.constData());
        compareJson(run.out, fixture(expected));
    }

    void folderAsInput()
    {
        // An absolute path to the source tests folder, a folder rather than a file.
        const Run run = calc({QStringLiteral(VELOMAR_SOURCE_DIR "/tests")});
        QCOMPARE(run.code, 1);
        QVERIFY(run.out.isEmpty());
        // The message starts with the path as given and is one line.
        QVERIFY2(run.err.startsWith(VELOMAR_SOURCE_DIR "/tests: ") && run.err.count('\n') == 1, run.err.constData());
    }

    // Installed without its data: a list needs the tables and says where
    // they were looked for; a plan carries its rates and needs none.
    void withoutData()
    {
        QTemporaryDir folder;
        // The copy sits alone in a fresh folder, with none of the data the build tree has beside
        // the program.
        const QString program = folder.filePath("velomar-calc");
        QVERIFY(QFile::copy(QStringLiteral(VELOMAR_BUILD_DIR "/velomar-calc"), program));
        // The owner's execute bit is set on the copy, so it can be started.
        QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner));
        // runCopy() leaves the runner's locale as it is, gives one minute, and builds a Run from
        // the exit code and both streams.
        auto runCopy = [&program](const QStringList& arguments) {
            QProcess process;
            process.setWorkingDirectory(fixtures());
            process.start(program, arguments);
            process.waitForFinished(60000);
            return Run{process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
        };
        const Run list = runCopy({"site.csv"});
        QCOMPARE(list.code, 1);
        QVERIFY(list.out.isEmpty());
        // The message names the folder where the tables were looked for, compared in canonical
        // form with symbolic links resolved, so a temporary path through a link still matches.
        QVERIFY2(list.err.contains(QDir(folder.path()).canonicalPath().toUtf8()), list.err.constData());
        const Run plan = runCopy({"--format", "json", "site.velomar"});
        QVERIFY2(plan.code == 0, plan.err.constData());
        // The same JSON as the built program prints for this plan in planFixture() and
        // pipeByPath().
        compareJson(plan.out, fixture("site-plan.json"));
        // Moving a plan to the other standard needs the tables too.
        QCOMPARE(runCopy({"--standard", "ntsc", "site.velomar"}).code, 1);
    }

    // A data file that is there but broken is named on standard error with
    // its line and the parser's reason, before anything else is said, and
    // the rest of the data is read as ever.
    void brokenFrameXmlIsWarnedAbout()
    {
        QTemporaryDir folder;
        const QString program = folder.filePath("velomar-calc");
        QVERIFY(QFile::copy(QStringLiteral(VELOMAR_BUILD_DIR "/velomar-calc"), program));
        QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner));
        // The build tree holds the data files beside the program; six of them, but not Frame.xml,
        // are copied beside the copy.
        const QDir build(QStringLiteral(VELOMAR_BUILD_DIR));
        for (const char* name : {"Setup.xml", "Scene.csv", "IPCBitrateConfig.xml", "DVRBitrateConfig.xml",
                                 "IPCBitrate/H.264.csv", "DVRBitrate/H.264.csv"}) {
            // mkpath makes IPCBitrate and DVRBitrate for the nested names; for the others the path
            // is "." and already exists.
            QVERIFY(QDir(folder.path()).mkpath(QFileInfo(QString::fromLatin1(name)).path()));
            QVERIFY2(QFile::copy(build.filePath(name), folder.filePath(name)), name);
        }
        // Frame.xml is written cut off inside an element on its third line, so the XML reader
        // fails there.
        QVERIFY(writeFile(folder.filePath("Frame.xml"), "<?xml version=\"1.0\"?>\n<FrameRate>\n<PAL><Item>25</Ite"));

        QProcess process;
        process.setWorkingDirectory(fixtures());
        process.start(program, {"site.csv"});
        // One minute for the copy to give up.
        QVERIFY(process.waitForFinished(60000));
        const QByteArray err = process.readAllStandardError();
        // The warning names the canonical path of the broken file, its line and the start of the
        // parser's reason.
        const QByteArray said = "velomar-calc: warning: " + QDir(folder.path()).canonicalPath().toUtf8()
                              + "/Frame.xml:3: not valid XML (column ";
        // startsWith: the warning is the first thing on standard error.
        QVERIFY2(err.startsWith(said), err.constData());
        // Said once: the engine itself keeps quiet, the program tells.
        QCOMPARE(err.count("Frame.xml"), 1);
        // Without frame rates the list's groups cannot be read: a refusal
        // that follows the warning, not a crash.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        // Exit code 1 comes from refusing the list.
        QCOMPARE(process.exitCode(), 1);
    }

    void csvOutput()
    {
        // The default PAL standard, output as CSV.
        const Run run = calc({"--format", "csv", "site.csv"});
        QVERIFY2(run.code == 0, run.err.constData());
        // The output ends with a line end, so splitting gives an empty last element.
        const QList<QByteArray> lines = run.out.split('\n');
        QCOMPARE(lines.size(), 7);   // header, five groups, the final line end
        QCOMPARE(lines.at(0), QByteArray("name,count,type,encoding,resolution,fps,complexity,bitrate_kbps,"
                                         "bitrate_source,usage,recording,event_share,hours,retention_days,"
                                         "substream_kbps,total_kbps,gb_per_day,required_gb"));
        // count x bitrate per group, also after a quoted name with a comma;
        // a week of 24 h days: 16384 kbps x 24 x k = 181.739 GB a day, 1273 GB
        const QList<QByteArray> figures = {"16384,181.739,1273", "34816,386.196,2704", "2048,0,0",
                                           "3000,33.277,233", "24576,272.609,1909"};
        // Each group row ends with five empty recording columns, then total kbps, GB a day and GB
        // for the period. Example: 34816 × 24 × 0.000462187 = 386.196 GB a day, × 7 = 2703.4,
        // rounded up to 2704. The third group stores nothing; the four others add up to 16384 +
        // 34816 + 3000 + 24576 = 78776 kbps, site.csv's recorded total.
        for (int i = 0; i < figures.size(); ++i)
            QVERIFY2(lines.at(i + 1).endsWith(",,,,," + figures.at(i)), lines.at(i + 1).constData());
        // The fourth group's name holds a comma, so it is quoted.
        QVERIFY(lines.at(4).startsWith("\"Shop, front\","));

        // Read back, it is the same list (the extra columns only warned about).
        const Run again = calc({"--format", "json", "-"}, run.out);
        QVERIFY2(again.code == 0, again.err.constData());
        // The three figure columns are not list inputs: each is named on standard error, while the
        // exit code is still 0.
        for (const char* extra : {"total_kbps", "gb_per_day", "required_gb"})
            QVERIFY2(again.err.contains(extra), again.err.constData());
        // The read-back list gives site.csv's own JSON.
        compareJson(again.out, fixture("site.json"));
    }

    // A plan's recording settings in the list columns, empty where a group
    // keeps the default, and each group's own figures.
    void csvOutputWithRecording()
    {
        // A plan with recording settings, out as CSV.
        const Run run = calc({"--format", "csv", "site-recording.velomar"});
        QVERIFY2(run.code == 0, run.err.constData());
        const QList<QByteArray> lines = run.out.split('\n');
        // Header, four groups and the empty element after the final line end.
        QCOMPARE(lines.size(), 6);
        // Gate keeps the defaults, so its recording columns are empty; 14 × 181.739 = 2544.3
        // rounds up to 2545, so this plan's period is 14 days. Its sub-stream of 512 kbps stands
        // in its column.
        QCOMPARE(lines.at(1),
                 QByteArray("Gate,4,IPC,H.264,1080P,25,medium,4096,recommended,both,,,,,512,16384,181.739,2545"));
        // Yard: 10 × 2048 = 20480 kbps, 25 % of 12 h is 28.397 GB a day; its own 30 days replace
        // the period, 851.9 rounded up to 852.
        QCOMPARE(lines.at(2),
                 QByteArray("Yard,10,IPC,H.265,1080P,12,medium,2048,typed,record,event,25,12,30,,20480,28.397,852"));
        // Lobby is used for live view only, so nothing is stored in spite of its event setting.
        QCOMPARE(lines.at(3), QByteArray("Lobby,2,IPC,H.264,720P,25,medium,1024,recommended,live,event,,,,,2048,0,0"));
        // Dock records 8 h a day: 6144 × 8 × 0.000462187 = 22.717 GB a day, × 14 = 318.04, rounded
        // up to 319.
        QCOMPARE(lines.at(4), QByteArray("Dock,2,IPC,H.265,4MP,25,medium,3072,recommended,both,,,8,,,6144,22.717,319"));
    }

    void tableOutput_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // The table output of site.csv byte for byte.
        QTest::newRow("list") << "site.csv" << "site.txt";
        // With the storage system and the network, which only a plan that
        // set them shows.
        QTest::newRow("plan with recording settings") << "site-recording.velomar" << "site-recording.txt";
    }

    void tableOutput()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // The default table output and locale; the expected text is compared byte for byte, so any
        // change of spacing fails.
        const Run run = calc({input});
        QVERIFY2(run.code == 0, run.err.constData());
        if (run.out != fixture(expected))
            qWarning("velomar-calc printed:\n%s", run.out.constData());
        QCOMPARE(run.out, fixture(expected));
    }

    // The two tables line up in every language, whatever the names: each
    // ends in a right-aligned number column, so every row of a table is as
    // wide as its underline; a long name is cut, ending in "…".
    void tableColumnsLineUp_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown");   // the name as the table shows it
        const QByteArray chinese = "\xE5\x8C\x97\xE9\x97\xA8\xE5\x85\xA5\xE5\x8F\xA3";   // 北门入口
        QTest::newRow("English") << "en" << QByteArray("Gate") << "Gate";
        QTest::newRow("Chinese, a Chinese name") << "zh" << chinese << QString::fromUtf8(chinese);
        QTest::newRow("Russian, a Russian name") << "ru" << QByteArray("\xD0\x92\xD0\xBE\xD1\x80\xD0\xBE\xD1\x82\xD0\xB0")
                                                 << QString::fromUtf8("\xD0\x92\xD0\xBE\xD1\x80\xD0\xBE\xD1\x82\xD0\xB0");
        // 200 Latin letters are cut to 39 and "…": 40 columns in all.
        QTest::newRow("the longest name") << "en" << QByteArray(200, 'n') << QString(39, 'n') + QChar(0x2026);
        // 39 columns of 40 hold 19 wide characters; the cut is one column narrower.
        QTest::newRow("Chinese, the longest name") << "zh" << chinese.repeated(50)
                                                   << QString::fromUtf8(chinese.repeated(5)).left(19) + QChar(0x2026);
    }

    void tableColumnsLineUp()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        // A list without type, complexity or usage columns. The first group's bitrate is empty so
        // the recommended one is used; the second group is Lobby, two cameras at 3000 kbps.
        const QByteArray list = "name,count,encoding,resolution,fps,bitrate_kbps\n" + name
            + ",4,H.264,1080P,25,\nLobby,2,H.265,4MP,1/2,3000\n";
        // Table output in the row's language, the list on standard input.
        const Run run = calc({"--lang", language, "-"}, list);
        QVERIFY2(run.code == 0, run.err.constData());
        const QStringList lines = QString::fromUtf8(run.out).split('\n');
        int tables = 0;
        for (int i = 0; i < lines.size(); ++i) {
            // Each underline of dashes marks a table: its heading is the line above, and its two
            // groups are the two lines below.
            if (!lines.at(i).startsWith("---"))
                continue;
            ++tables;
            // The underline is all ASCII, so its QString size is its width in columns.
            const int width = lines.at(i).size();
            // The heading as wide as the underline.
            QCOMPARE(terminalWidth(lines.at(i - 1)), width);
            // Both groups' rows must be exactly that wide, measured by terminalWidth().
            for (int row = i + 1; row <= i + 2; ++row) {
                QVERIFY2(terminalWidth(lines.at(row)) == width, qPrintable(lines.at(i) + '\n' + lines.at(row)));
                // The name column starts after the number and its two blanks.
                QVERIFY2(lines.at(row).mid(3).startsWith(row == i + 1 ? shown : QString("Lobby")),
                         qPrintable(lines.at(row)));
            }
            // After the name as shown come at least two blanks before the next column;
            // shown.size() counts QChars, which for these names are characters.
            QVERIFY(lines.at(i + 1).mid(3 + shown.size()).startsWith("  "));
        }
        // Exactly two tables, each checked above.
        QCOMPARE(tables, 2);
    }

    // A plan out as a camera list and back, through the program as a user
    // runs it: the same rates, typed or recommended, so the same totals,
    // though the plan's recommended rates are not this installation's.
    void planOutAsListAndBack_data()
    {
        QTest::addColumn<QString>("plan");
        QTest::newRow("site") << "site.velomar";
        QTest::newRow("site with recording settings") << "site-recording.velomar";
    }

    void planOutAsListAndBack()
    {
        QFETCH(QString, plan);
        // The plan out as CSV, with the three figure columns at the end of every line.
        const Run list = calc({"--format", "csv", plan});
        QVERIFY2(list.code == 0, list.err.constData());
        // The figure columns off again, so that no warning comes back.
        QByteArray bare;
        // Each line is a copy, so truncating it leaves list.out untouched.
        for (QByteArray line : list.out.split('\n')) {
            // Three cuts at the last comma drop total_kbps, gb_per_day and required_gb; the loop
            // stops early if a line empties.
            for (int i = 0; i < 3 && !line.isEmpty(); ++i)
                line.truncate(line.lastIndexOf(','));
            // The empty element after the final line end is left out.
            if (!line.isEmpty())
                bare += line + '\n';
        }
        // Read back as a list on standard input, with no warnings allowed.
        const Run back = calc({"--format", "json", "-"}, bare);
        QVERIFY2(back.code == 0 && back.err.isEmpty(), back.err.constData());
        // The plan itself, read directly, is what the list must match.
        const Run original = calc({"--format", "json", plan});
        const QJsonObject was = parseJson(original.out);
        const QJsonObject is = parseJson(back.out);
        // The totals are the same, and so is each group's name, count, bitrate, its source, usage
        // and recording; other keys are not compared.
        QCOMPARE(is.value("totals"), was.value("totals"));
        const QJsonArray before = was.value("groups").toArray();
        const QJsonArray after = is.value("groups").toArray();
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i) {
            for (const char* key : {"name", "count", "bitrate_kbps", "bitrate_source", "usage", "recording"})
                QCOMPARE(after.at(i).toObject().value(key), before.at(i).toObject().value(key));
        }
    }

    void macLineEnds()
    {
        // A list whose lines end with CR alone; no warning allowed.
        const Run run = calc({"--format", "json", "mac-line-ends.csv"});
        QVERIFY2(run.code == 0 && run.err.isEmpty(), run.err.constData());
        const QJsonArray groups = parseJson(run.out).value("groups").toArray();
        // Two groups, so the CR endings separate rows.
        QCOMPARE(groups.size(), 2);
        // A quoted name keeps its comma.
        QCOMPARE(groups.at(0).toObject().value("name").toString(), QString("Gate, north"));
        // The second group's type column, DVR, is read.
        QCOMPARE(groups.at(1).toObject().value("type").toString(), QString("DVR"));
    }

    // ------------------------------------------------------------ recording, storage system, network

    void recordingSettingsFromAList_data()
    {
        // The values under the header built in recordingSettingsFromAList(); empty fields take the
        // defaults.
        QTest::addColumn<QByteArray>("row");   // under the header below
        QTest::addColumn<double>("gbPerDay");
        // With one group the group's need and the plan's are the same number.
        QTest::addColumn<qint64>("requiredGb");   // the group's and the plan's
        QTest::addColumn<qint64>("days");         // on the default 4 TB
        QTest::addColumn<QString>("liveView");

        // 10 x 2048 kbps: 20480 x 24 x k = 227.174 GB a day continuously
        QTest::newRow("defaults") << QByteArray("Yard,10,2048,,,,,") << 227.174 << qint64(1591) << qint64(17)
                                  << "20.0 Mbps";
        // 25 % of 12 h: 28.397 GB a day; 30 days 851.9 GB; 4000 / 28.397 = 140.9 days
        QTest::newRow("event, 12 h, 30 days") << QByteArray("Yard,10,2048,event,25,12,30,") << 28.397 << qint64(852)
                                              << qint64(140) << "20.0 Mbps";
        // The sub-stream is shown live; what is stored stays the main stream's.
        QTest::newRow("sub-stream") << QByteArray("Yard,10,2048,,,,,256") << 227.174 << qint64(1591) << qint64(17)
                                    << "2.5 Mbps";
    }

    void recordingSettingsFromAList()
    {
        QFETCH(QByteArray, row);
        QFETCH(double, gbPerDay);
        QFETCH(qint64, requiredGb);
        QFETCH(qint64, days);
        QFETCH(QString, liveView);
        // Eight columns: name, count, bitrate and the five recording settings.
        const QByteArray list = "name,count,bitrate_kbps,recording,event_share,hours,retention_days,substream_kbps\n"
            + row + "\n";
        const Run run = calc({"--format", "json", "-"}, list);
        QVERIFY2(run.code == 0, run.err.constData());
        const QJsonObject json = parseJson(run.out);
        // The first and only group.
        const QJsonObject group = json.value("groups").toArray().at(0).toObject();
        QCOMPARE(group.value("gb_per_day").toDouble(), gbPerDay);
        QCOMPARE(group.value("required_gb").toInteger(), requiredGb);
        // The plan's need is the one group's.
        QCOMPARE(json.value("disk").toObject().value("required_gb").toInteger(), requiredGb);
        // The days the default 4 TB last.
        QCOMPARE(json.value("time").toObject().value("days").toInteger(), days);
        // The live view text, which takes the sub-stream when one is given.
        QCOMPARE(json.value("totals").toObject().value("live_view_text").toString(), liveView);
    }

    void storageAndNetworkFlags_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("input");
        // Only the listed keys are checked; keys absent from the map may hold anything.
        QTest::addColumn<QVariantMap>("storage");   // keys of storage_system that must match
        QTest::addColumn<QVariantMap>("network");   // keys of network that must match

        // site.csv: 78776 kbps (76.93 Mbps) recorded, a week needs 6116.7 GB;
        // 46008 kbps live.
        QTest::newRow("no flags: defaults, not set")
            << QStringList() << "site.csv"
            << QVariantMap{{"configured", false}, {"raid", "5"}, {"data_disks_per_recorder", 7}, {"recorders", 1}}
            << QVariantMap{{"configured", false}, {"clients", 1}, {"headroom_percent", 30}};
        // 4 bays of 2 TB in RAID 10: 4 TB a recorder, 6.117 / 4 -> 2
        QTest::newRow("capacity decides")
            << QStringList{"--disk-size", "2", "--bays", "4", "--raid", "10"} << "site.csv"
            << QVariantMap{{"configured", true}, {"disk_tb", 2}, {"bays", 4}, {"raid", "10"},
                           {"data_disks_per_recorder", 2}, {"usable_tb_per_recorder", 4},
                           {"usable_tib_per_recorder", 3.64}, {"recorders", 2}, {"disks", 8}}
            << QVariantMap{{"configured", false}};
        // 76.93 / 64 -> 2, while 56 TB hold the week
        QTest::newRow("bandwidth decides") << QStringList{"--recorder-mbps", "64"} << "site.csv"
                                           << QVariantMap{{"configured", true}, {"recorder_mbps", 64},
                                                          {"usable_tb_per_recorder", 56}, {"recorders", 2},
                                                          {"disks", 16}}
                                           << QVariantMap{{"configured", false}};
        // Eight bays less two spares leave six, and RAID 6 keeps four of them for data: 4 × 8 TB =
        // 32 TB, so one recorder holds the 6.1 TB week.
        QTest::newRow("RAID 6 with spares") << QStringList{"--raid", "6", "--spares", "2"} << "site.csv"
                                            << QVariantMap{{"hot_spares", 2}, {"data_disks_per_recorder", 4},
                                                           {"usable_tb_per_recorder", 32}, {"recorders", 1}}
                                            << QVariantMap();
        // 1 TB a recorder: 7 recorders of one disk
        QTest::newRow("no RAID, one bay") << QStringList{"--raid", "none", "--bays", "1", "--disk-size", "1"}
                                          << "site.csv"
                                          << QVariantMap{{"raid", "none"}, {"data_disks_per_recorder", 1},
                                                         {"recorders", 7}, {"disks", 7}}
                                          << QVariantMap();
        // (78776 + 4 x 46008) / 1024 = 256.648 Mbps
        QTest::newRow("network flags") << QStringList{"--clients", "4", "--headroom", "0"} << "site.csv"
                                       << QVariantMap{{"configured", false}}
                                       << QVariantMap{{"configured", true}, {"clients", 4}, {"headroom_percent", 0},
                                                      {"uplink_mbps", 256.648}, {"link", "1 Gbit/s"},
                                                      {"utilisation_percent", 25.7}};
        // The plan's 3 clients and 25 %: 90 Mbps; flags replace what they name.
        QTest::newRow("plan's settings") << QStringList() << "site-recording.velomar"
                                         << QVariantMap{{"configured", true}, {"recorders", 2}}
                                         << QVariantMap{{"uplink_mbps", 90}, {"link", "100 Mbit/s"},
                                                        {"utilisation_percent", 90}};
        // RAID 6 over the plan's 4 bays of 4 TB: 8 TB; (43008 + 10240) / 1024 x 1.25 = 65 Mbps
        QTest::newRow("flags over the plan's settings")
            << QStringList{"--raid", "6", "--clients", "1"} << "site-recording.velomar"
            << QVariantMap{{"configured", true}, {"bays", 4}, {"raid", "6"}, {"data_disks_per_recorder", 2},
                           {"recorders", 2}}
            << QVariantMap{{"clients", 1}, {"headroom_percent", 25}, {"uplink_mbps", 65}, {"utilisation_percent", 65}};
    }

    void storageAndNetworkFlags()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, input);
        QFETCH(QVariantMap, storage);
        QFETCH(QVariantMap, network);
        // The row's flags, then JSON output of the row's input.
        const Run run = calc(arguments + QStringList{"--format", "json", input});
        QVERIFY2(run.code == 0, run.err.constData());
        const QJsonObject json = parseJson(run.out);
        const QJsonObject s = json.value("storage_system").toObject();
        const QJsonObject n = json.value("network").toObject();
        // A storage system that cannot be built has a "problem" key, as
        // planWithImpossibleStorage() shows; none of these rows may have one.
        QVERIFY(!s.contains("problem"));
        // fromVariant turns ints and doubles into JSON numbers, so 3.64 and 256.648 must match the
        // printed numbers exactly.
        for (auto it = storage.cbegin(); it != storage.cend(); ++it)
            QVERIFY2(s.value(it.key()) == QJsonValue::fromVariant(it.value()),
                     qPrintable(it.key() + ": " + QJsonDocument(s).toJson(QJsonDocument::Compact)));
        for (auto it = network.cbegin(); it != network.cend(); ++it)
            QVERIFY2(n.value(it.key()) == QJsonValue::fromVariant(it.value()),
                     qPrintable(it.key() + ": " + QJsonDocument(n).toJson(QJsonDocument::Compact)));
    }

    // The link at its edges: exactly 100 Mbps is a 100 Mbit/s link.
    void linkEdges_data()
    {
        // One group's recorded rate, given as text for the list.
        QTest::addColumn<QByteArray>("kbps");
        QTest::addColumn<QString>("link");
        QTest::addColumn<double>("utilisation");
        // 102400 / 1024 = 100 Mbps exactly fills a 100 Mbit/s link: 100 %.
        QTest::newRow("exactly 100 Mbps") << QByteArray("102400") << "100 Mbit/s" << 100.0;
        // 102401 / 1024 = 100.001 Mbps needs the 1 Gbit/s link, at 10.0 %.
        QTest::newRow("1 kbps more") << QByteArray("102401") << "1 Gbit/s" << 10.0;
    }

    void linkEdges()
    {
        QFETCH(QByteArray, kbps);
        QFETCH(QString, link);
        QFETCH(double, utilisation);
        // --headroom 0 keeps the uplink at the recorded rate, and usage "record" adds no live
        // view.
        const Run run = calc({"--format", "json", "--headroom", "0", "-"},
                             "name,count,bitrate_kbps,usage\nUplink,1," + kbps + ",record\n");
        QVERIFY2(run.code == 0, run.err.constData());
        const QJsonObject n = parseJson(run.out).value("network").toObject();
        QCOMPARE(n.value("link").toString(), link);
        // The utilisation is a double: 100 and 10.
        QCOMPARE(n.value("utilisation_percent").toDouble(), utilisation);
    }

    // A plan saved with a storage system that cannot work is still read:
    // the figures give way to the reason, as in the window.
    void planWithImpossibleStorage()
    {
        QTemporaryDir folder;
        // A copy of the plan in a temporary folder, with two bays in place of four.
        const QString plan = folder.filePath("two-bays.velomar");
        QByteArray bytes = fixture("site-recording.velomar");
        // Matches the fixture's spelling with one blank after the colon; another spelling would
        // replace nothing and the problem check below would fail.
        bytes.replace("\"bays\": 4", "\"bays\": 2");
        QVERIFY(writeFile(plan, bytes));

        // Still exit code 0: the plan is read and only the storage figures give way.
        const Run json = calc({"--format", "json", plan});
        QVERIFY2(json.code == 0, json.err.constData());
        const QJsonObject s = parseJson(json.out).value("storage_system").toObject();
        // RAID 5 over two bays cannot be built; the reason stands in the JSON.
        QCOMPARE(s.value("problem").toString(), QString("RAID 5 needs at least three disks besides the hot spares."));
        // No recorder count where the system cannot be built.
        QVERIFY(!s.contains("recorders"));
        // The bays as saved.
        QCOMPARE(s.value("bays").toInt(), 2);

        // The table prints the reason under the recorders.
        const Run table = calc({plan});
        QVERIFY2(table.code == 0, table.err.constData());
        QVERIFY2(table.out.contains("Recorders:") && table.out.contains("RAID 5 needs at least three disks"),
                 table.out.constData());
        // Flags that make it work again.
        const Run fixed = calc({"--format", "json", "--raid", "1", plan});
        QVERIFY2(fixed.code == 0, fixed.err.constData());
        QCOMPARE(parseJson(fixed.out).value("storage_system").toObject().value("data_disks_per_recorder").toInt(), 1);
    }

    // ------------------------------------------------------------ plans

    void saveRoundTrip()
    {
        QTemporaryDir folder;
        const QString plan = folder.filePath("site.velomar");
        // Old content at the target, which the save must replace.
        QVERIFY(writeFile(plan, "an older plan"));
        const QStringList flags = {"--disk", "20TB", "--months", "2", "--hours", "12"};
        // The flags then the save; the output must be the same fixture json_data() checks for
        // these flags.
        const Run saved = calc(flags + QStringList{"--format", "json", "--save", plan, "site.csv"});
        QVERIFY2(saved.code == 0, saved.err.constData());
        // Saving does not change the JSON printed.
        compareJson(saved.out, fixture("site-20tb-2-months-12h.json"));

        // The plan keeps the calculator's inputs: no flags give the same.
        const Run read = calc({"--format", "json", plan});
        QVERIFY2(read.code == 0, read.err.constData());
        compareJson(read.out, saved.out);

        // A plan under another name is known by its content.
        const QString renamed = folder.filePath("site.txt");
        // The same plan as a .txt file.
        QVERIFY(QFile::copy(plan, renamed));
        const Run byContent = calc({"--format", "json", renamed});
        QVERIFY2(byContent.code == 0, byContent.err.constData());
        compareJson(byContent.out, saved.out);

        // Flags given override the plan's inputs, the rest stay.
        const Run overridden = calc({"--format", "json", "--hours", "24", "--weeks", "1", plan});
        QVERIFY2(overridden.code == 0, overridden.err.constData());
        // Built from site.json: at 78776 kbps, 78776 × 0.000462187 = 36.41 GB an hour, and 20000 /
        // 36.41 = 549.3 h, so 22 days, 3 weeks and, under 30 days, no month.
        QJsonObject expected = parseJson(fixture("site.json"));
        QJsonObject time = expected.value("time").toObject();
        time.insert("disk", "20TB");
        time.insert("days", 22);    // 549.3 h a 24 h day
        time.insert("weeks", 3);
        time.insert("months", 0);
        expected.insert("time", time);
        // Everything but the time is as for site.csv with the window's defaults.
        QCOMPARE(parseJson(overridden.out), expected);
    }

    void listByContent()
    {
        QTemporaryDir folder;
        const QString list = folder.filePath("site.txt");
        // A CSV list under a .txt name.
        QVERIFY(writeFile(list, fixture("site.csv")));
        const Run run = calc({"--format", "json", list});
        QVERIFY2(run.code == 0, run.err.constData());
        // Read as a list by its content.
        compareJson(run.out, fixture("site.json"));
    }

    // The window's PAL/NTSC switch: 25 -> 30 fps, other rates stay, and a
    // bitrate still at the old recommendation follows the new one (the
    // shipped tables give 25 and 30 fps the same rate).
    void planToOtherStandard()
    {
        QTemporaryDir folder;
        const QString pal = folder.filePath("pal.velomar");
        const QString ntsc = folder.filePath("ntsc.velomar");
        // A PAL plan from site.csv; the table output is not checked.
        QVERIFY2(calc({"--save", pal, "site.csv"}).code == 0, "saving the PAL plan");
        // The PAL plan read with --standard ntsc and saved at once as the NTSC plan.
        const Run run = calc({"--format", "json", "--standard", "ntsc", "--save", ntsc, pal});
        QVERIFY2(run.code == 0, run.err.constData());
        QJsonObject expected = parseJson(fixture("site.json"));
        QJsonArray groups = expected.value("groups").toArray();
        // Only groups at 25 fps change; fps is text in the JSON.
        for (int i = 0; i < groups.size(); ++i) {
            QJsonObject g = groups.at(i).toObject();
            if (g.value("fps").toString() == "25")
                g.insert("fps", "30");
            groups[i] = g;
        }
        expected.insert("groups", groups);
        // All else, bitrates and totals included, is as site.json.
        QCOMPARE(parseJson(run.out), expected);

        // Saved as NTSC: read again without --standard it stays NTSC, and
        // back to PAL gives the first figures.
        const Run again = calc({"--format", "json", ntsc});
        // The plan keeps its standard: no flag needed.
        QCOMPARE(parseJson(again.out), expected);
        const Run back = calc({"--format", "json", "--standard", "pal", ntsc});
        // Back to PAL gives site.json exactly.
        compareJson(back.out, fixture("site.json"));
    }

    void planFixture()
    {
        // A plan as the window saves it, with its own calculator inputs.
        const Run run = calc({"--format", "json", "site.velomar"});
        // The plan fixture in the default locale.
        QVERIFY2(run.code == 0, run.err.constData());
        compareJson(run.out, fixture("site-plan.json"));
    }

    void failedSave()
    {
        QTemporaryDir folder;
        // A target inside a folder that does not exist.
        const QString target = folder.filePath("no-such-folder/plan.velomar");
        const Run run = calc({"--save", target, "site.csv"});
        // A save that cannot be made is a failure with code 1.
        QCOMPARE(run.code, 1);
        // Nothing is printed when the save fails, though the table format was asked for.
        QVERIFY2(run.out.isEmpty(), run.out.constData());
        // The message names the target.
        QVERIFY2(run.err.contains("no-such-folder/plan.velomar"), run.err.constData());
        QVERIFY(!QFile::exists(target));
    }

    // ------------------------------------------------------------ recorders

    void recorders_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("recorders");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("channelLimit");   // 0: null
        QTest::addColumn<double>("incomingLimit");

        // site.csv records 29 channels, 76.93 Mbps, 6.12 TB a week.
        QTest::newRow("custom, the default") << QStringList() << 1 << "custom" << 0 << 320.0;
        // 16 channels and 80 Mbps a recorder, RAID 1 over 2 bays of 8 TB.
        QTest::newRow("catalogue model, any case")
            << QStringList{"--recorder", "nvr 16CH 2-bay", "--raid", "1"} << 2 << "NVR 16ch 2-bay" << 16 << 80.0;
        // RAID 5 rules out the 1- and 2-bay models; one 32-channel recorder
        // takes the site, the 4-bay one of the two.
        QTest::newRow("automatic") << QStringList{"--recorder", "auto"} << 1 << "NVR 32ch 4-bay" << 32 << 160.0;
        // Half of 64 Mbps kept free: 76.93 Mbps need three recorders.
        QTest::newRow("reserve") << QStringList{"--recorder-mbps", "64", "--reserve", "50"} << 3 << "custom" << 0
                                 << 32.0;
        // Site box 8, from my-recorders.csv, takes 8 channels: 29 recorded channels need four of
        // them.
        QTest::newRow("model from an equipment list")
            << QStringList{"--equipment", "my-recorders.csv", "--recorder", "Site box 8", "--raid", "none"} << 4
            << "Site box 8" << 8 << 200.0;
    }

    void recorders()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, recorders);
        QFETCH(QString, model);
        QFETCH(int, channelLimit);
        QFETCH(double, incomingLimit);
        // The row's flags, then JSON of site.csv.
        const Run run = calc(arguments + QStringList{"--format", "json", "site.csv"});
        QVERIFY2(run.code == 0, run.err.constData());
        const QJsonObject json = parseJson(run.out);
        const QJsonObject storage = json.value("storage_system").toObject();
        const QJsonArray list = json.value("recorders").toArray();
        // The storage system's recorder count and the recorders list agree.
        QCOMPARE(storage.value("recorders").toInt(), recorders);
        QCOMPARE(list.size(), recorders);
        QCOMPARE(storage.value("recorder_model").toString(), model);
        int channels = 0;
        for (const QJsonValue& value : list) {
            const QJsonObject r = value.toObject();
            // QJsonObject::keys() returns the keys sorted, so this list is alphabetical; a
            // recorder must have exactly these keys.
            QCOMPARE(r.keys(), QStringList({"channel_limit", "channels", "disks", "groups", "incoming_limit_mbps",
                                            "incoming_mbps", "model", "problems", "required_tb", "usable_tb"}));
            QCOMPARE(r.value("model").toString(), model);
            // A custom recorder has a null channel limit.
            QCOMPARE(r.value("channel_limit"), channelLimit > 0 ? QJsonValue(channelLimit) : QJsonValue());
            QCOMPARE(r.value("incoming_limit_mbps").toDouble(), incomingLimit);
            // Each recorder stays within its incoming limit and holds what it must keep.
            QVERIFY(r.value("incoming_mbps").toDouble() <= incomingLimit);
            QVERIFY(r.value("required_tb").toDouble() <= r.value("usable_tb").toDouble());
            // No problems on any recorder in these rows.
            QCOMPARE(r.value("problems").toArray(), QJsonArray());
            int onRecorder = 0;
            // Each group on a recorder has exactly these keys.
            for (const QJsonValue& g : r.value("groups").toArray()) {
                QCOMPARE(g.toObject().keys(), QStringList({"channels", "index", "name"}));
                onRecorder += g.toObject().value("channels").toInt();
            }
            // A recorder's channels are the sum of its groups' channels.
            QCOMPARE(r.value("channels").toInt(), onRecorder);
            channels += onRecorder;
        }
        // All 29 recorded channels of site.csv are spread over the recorders.
        QCOMPARE(channels, 29);
    }

    void pinnedGroupOverloadsItsRecorder()
    {
        // A and B are pinned to recorder 1; C's recorder field is empty.
        const QByteArray list = "name,count,bitrate_kbps,recorder\nA,12,1024,1\nB,8,1024,1\nC,4,1024,\n";
        // A 16-channel model; RAID 1 is given since it is the one the other rows use with this
        // model.
        const Run run = calc({"--recorder", "NVR 16ch 2-bay", "--raid", "1", "--format", "json", "-"}, list);
        QVERIFY2(run.code == 0, run.err.constData());
        const QJsonArray recorders = parseJson(run.out).value("recorders").toArray();
        // Two recorders.
        QCOMPARE(recorders.size(), 2);
        const QJsonObject first = recorders.at(0).toObject();
        // 12 + 8 = 20 pinned channels on a recorder that takes 16: the pin is kept and the
        // overload named.
        QCOMPARE(first.value("channels").toInt(), 20);
        QCOMPARE(first.value("problems").toArray(),
                 QJsonArray({"pinned groups put 20 channels on it; it takes 16"}));
        // C goes alone on recorder 2; its index 3 is its place in the list counting from 1.
        QCOMPARE(recorders.at(1).toObject().value("groups").toArray(),
                 QJsonArray({QJsonObject{{"index", 3}, {"name", "C"}, {"channels", 4}}}));

        // The same in the table.
        const Run table = calc({"--recorder", "NVR 16ch 2-bay", "--raid", "1", "-"}, list);
        QVERIFY2(table.code == 0, table.err.constData());
        const QString text = QString::fromUtf8(table.out);
        // The recorders heading names the model.
        QVERIFY2(text.contains("\nRecorders (NVR 16ch 2-bay)\n"), table.out.constData());
        // Under the recorders, before the bill of materials that ends the table.
        QVERIFY2(text.contains("\n! recorder 1: pinned groups put 20 channels on it; it takes 16\n\nBill of materials\n"),
                 table.out.constData());
    }

    void recorderErrors_data()
    {
        // The flags added to "--save plan.velomar site.csv".
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("says");
        // 2 for values refused as written; 1 for those refused after looking at data or files.
        QTest::newRow("reserve 95") << QStringList{"--reserve", "95"} << 2
                                    << "--reserve: '95' is not a whole number from 0 to 90";
        // An empty model is refused as written.
        QTest::newRow("empty model") << QStringList{"--recorder", ""} << 2 << "--recorder: '' is not a recorder model";
        // An unknown model names where the models were looked for.
        QTest::newRow("unknown model") << QStringList{"--recorder", "NVR 99ch"} << 1
                                       << "--recorder NVR 99ch: no such recorder model in ";
        // A bad equipment list is refused even without --recorder.
        QTest::newRow("bad equipment list") << QStringList{"--equipment", "bad-equipment.csv"} << 1
                                            << "bad-equipment.csv:3: column 'raid': '7' is not a RAID level";
        // A missing equipment list is named.
        QTest::newRow("missing equipment list") << QStringList{"--equipment", "nowhere.csv", "--recorder", "auto"} << 1
                                                << "nowhere.csv: no such file";
        // 4096 kbps is 4 Mbps, more than a 1 Mbps recorder takes in.
        QTest::newRow("a channel over the recorder") << QStringList{"--recorder-mbps", "1"} << 1
                                                     << "--recorder-mbps 1: Group 1 (Entrance): one channel sends 4.00 Mbps";
        // An unknown switch names where it was looked for.
        QTest::newRow("unknown switch model") << QStringList{"--switch", "PoE switch 99-port"} << 1
                                              << "--switch PoE switch 99-port: no such switch model in ";
        // A switch missing from both the catalogue and the given list names the list.
        QTest::newRow("switch model from an equipment list only")
            << QStringList{"--equipment", "my-recorders.csv", "--switch", "PoE switch 99-port"} << 1
            << "my-recorders.csv";
        // The bad list is refused whatever is asked of it.
        QTest::newRow("bad equipment list, switches asked for")
            << QStringList{"--equipment", "bad-equipment.csv", "--switch", "auto"} << 1
            << "bad-equipment.csv:3: column 'raid'";
        // PoE headroom runs from 0 to 90.
        QTest::newRow("PoE headroom 95") << QStringList{"--poe-headroom", "95"} << 2
                                         << "--poe-headroom: '95' is not a whole number from 0 to 90";
        // The default RAID is 5, which this model does not offer.
        QTest::newRow("RAID the model lacks") << QStringList{"--recorder", "NVR 8ch 1-bay"} << 1
                                              << "--recorder NVR 8ch 1-bay: The recorder NVR 8ch 1-bay offers RAID none, not 5.";
    }

    void recorderErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, says);
        QTemporaryDir folder;
        const QString save = folder.filePath("plan.velomar");
        // The row's flags, then the save and site.csv.
        const Run run = calc(arguments + QStringList{"--save", save, "site.csv"});
        // The row's code.
        QCOMPARE(run.code, code);
        QVERIFY2(run.out.isEmpty(), run.out.constData());
        QVERIFY2(QString::fromUtf8(run.err).contains(says), run.err.constData());
        // No refused run leaves a plan.
        QVERIFY(!QFile::exists(save));
    }

    void recorderSettingsAreSaved()
    {
        QTemporaryDir folder;
        const QString save = folder.filePath("plan.velomar");
        // Recorder and reserve flags with a save; the table output is not checked.
        const Run run = calc({"--recorder", "auto", "--reserve", "10", "--save", save, "site.csv"});
        QVERIFY2(run.code == 0, run.err.constData());
        const QJsonObject plan = parseJson(readAll(save));
        // The saved plan's format version.
        QCOMPARE(plan.value("format_version").toInt(), 4);
        const QJsonObject storage = plan.value("storage_system").toObject();
        // "auto" is saved as given, not the model it chose.
        QCOMPARE(storage.value("recorder").toString(), QStringLiteral("auto"));
        // The reserve as a whole percent.
        QCOMPARE(storage.value("reserve_percent").toInt(), 10);
        // The flags make the storage system configured.
        QVERIFY(storage.value("configured").toBool());
        // The saved plan gives the same recorders without the flags.
        const Run again = calc({"--format", "json", save});
        QVERIFY2(again.code == 0, again.err.constData());
        const Run flagged = calc({"--recorder", "auto", "--reserve", "10", "--format", "json", "site.csv"});
        // The saved plan gives the same recorders without flags.
        QCOMPARE(parseJson(again.out).value("recorders"), parseJson(flagged.out).value("recorders"));
    }

    // ------------------------------------------------------------ PoE switches

    void power_data()
    {
        // The list on standard input.
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QStringList>("arguments");
        // Each entry is one switch or recorder's ports in portsText()'s form.
        QTest::addColumn<QStringList>("ports");      // each set of PoE ports, see portsText()
        QTest::addColumn<QStringList>("problems");   // the switches' and then the power problems

        // poe_class and poe_watts may be empty; an empty class takes the camera type's default.
        const QByteArray header = "name,count,type,bitrate_kbps,poe_class,poe_watts\n";
        const QStringList eightPort = {"--switch", "PoE switch 8-port 120 W"};
        // An empty list: no problems expected.
        const QStringList none;

        // 120 W less 20 % is 96 W: six ports of 15.4 W for class 3, the
        // default of an IP camera; 6 x 4096 kbps = 24 Mbps up.
        QTest::newRow("by class, 20 % kept free")
            << header + "Gate,10,IPC,4096,,\n" << eightPort
            << QStringList{"PoE switch 8-port 120 W 6/8 92.4/96 W 24/1000 Mbps: 1x6",
                           "PoE switch 8-port 120 W 4/8 61.6/96 W 16/1000 Mbps: 1x4"}
            << none;
        // All of 120 W: 120 / 15.4 = 7.8.
        QTest::newRow("no headroom") << header + "Gate,10,IPC,4096,3,\n" << eightPort + QStringList{"--poe-headroom", "0"}
                                     << QStringList{"PoE switch 8-port 120 W 7/8 107.8/120 W 28/1000 Mbps: 1x7",
                                                    "PoE switch 8-port 120 W 3/8 46.2/120 W 12/1000 Mbps: 1x3"}
                                     << none;
        // 6.5 W measured: the eight ports run out before the 96 W.
        QTest::newRow("by measured draw")
            << header + "Gate,10,IPC,4096,3,6.5\n" << eightPort + QStringList{"--poe", "measured"}
            << QStringList{"PoE switch 8-port 120 W 8/8 52/96 W 32/1000 Mbps: 1x8",
                           "PoE switch 8-port 120 W 2/8 13/96 W 8/1000 Mbps: 1x2"}
            << none;
        // Measured: 5 x 6.5 + 3 x 15.4 (no draw given: the class) = 78.7 W.
        QTest::newRow("measured, a group without a draw")
            << header + "Gate,5,IPC,4096,3,6.5\nYard,3,IPC,4096,3,\n" << eightPort + QStringList{"--poe", "measured"}
            << QStringList{"PoE switch 8-port 120 W 8/8 78.7/96 W 32/1000 Mbps: 1x5 2x3"} << none;
        // The same by class: 8 x 15.4 = 123.2 W, more than 96.
        QTest::newRow("the same by class") << header + "Gate,5,IPC,4096,3,6.5\nYard,3,IPC,4096,3,\n" << eightPort
                                           << QStringList{"PoE switch 8-port 120 W 6/8 92.4/96 W 24/1000 Mbps: 1x5 2x1",
                                                          "PoE switch 8-port 120 W 2/8 30.8/96 W 8/1000 Mbps: 2x2"}
                                           << none;
        // Class 6 is above the switch's class-4 ports, so Gate's two cameras get no port; Yard's 2
        // × 15.4 W = 30.8 W go on one switch, and the problem names group 1.
        QTest::newRow("a class above the ports")
            << header + "Gate,2,IPC,4096,6,\nYard,2,IPC,4096,3,\n" << eightPort
            << QStringList{"PoE switch 8-port 120 W 2/8 30.8/96 W 8/1000 Mbps: 2x2"}
            << QStringList{"1: Group 1 (Gate): PoE class 6 is more than the ports of PoE switch 8-port 120 W give "
                           "(class 4)."};
        // 16-port 250 W: 200 W hold ten class-3 cameras on one switch;
        // 24 ports would do too, but 16 are fewer.
        QTest::newRow("automatic") << header + "Gate,10,IPC,4096,,\n" << QStringList{"--switch", "auto"}
                                   << QStringList{"PoE switch 16-port 10/16 154/200 W 40/1000 Mbps: 1x10"} << none;
        // Each recorder takes 8 channels and powers 6 of its cameras on
        // its own 120 W less 20 %; the other two go on a switch.
        QTest::newRow("recorders' own ports first")
            << header + "Gate,10,IPC,4096,,\n"
            << eightPort + QStringList{"--recorder", "NVR 8ch 2-bay PoE", "--raid", "1"}
            << QStringList{"recorder 1 NVR 8ch 2-bay PoE 6/8 92.4/96 W 24/- Mbps: 1x6",
                           "recorder 2 NVR 8ch 2-bay PoE 2/8 30.8/96 W 8/- Mbps: 1x2",
                           "PoE switch 8-port 120 W 2/8 30.8/96 W 8/1000 Mbps: 1x2"}
            << none;
        // 6 x 204800 kbps = 1200 Mbps on a 1 Gbit/s uplink.
        QTest::newRow("uplink over") << header + "Gate,8,IPC,204800,,\n" << eightPort
                                     << QStringList{"PoE switch 8-port 120 W 6/8 92.4/96 W 1200/1000 Mbps: 1x6",
                                                    "PoE switch 8-port 120 W 2/8 30.8/96 W 400/1000 Mbps: 1x2"}
                                     << QStringList{"switch: its cameras send 1200.00 Mbps; its uplink takes 1000 Mbps"};
        // DVR channels use no switch ports: no switches at all.
        QTest::newRow("DVR channels need no port") << header + "Old,16,DVR,1536,,\n" << QStringList{"--switch", "auto"}
                                                   << QStringList() << none;
        // A camera powered otherwise still needs a port for its stream.
        QTest::newRow("not PoE takes a port, no watts")
            << header + "Gate,4,IPC,4096,none,\n" << eightPort
            << QStringList{"PoE switch 8-port 120 W 4/8 0/96 W 16/1000 Mbps: 1x4"} << none;
        // Without --switch no switches are planned and no problem is said.
        QTest::newRow("none, the default") << header + "Gate,10,IPC,4096,,\n" << QStringList() << QStringList() << none;
        // Without switches a recorder's own ports power its cameras: 2 x 30 W
        // and 6 x 15.4 W are 152.4 W, its 120 W less 20 % are 96 W.
        const QStringList poeRecorder = {"--recorder", "NVR 8ch 2-bay PoE", "--raid", "1"};
        // In list order, Entrance's 2 × 30 W and two of Corridor's 15.4 W come to 90.8 W; a third
        // Corridor camera would bring 106.2 W, over 96, so four go unpowered.
        QTest::newRow("a recorder's own ports fall short")
            << header + "Entrance,2,IPC,4096,4,\nCorridor,6,IPC,4096,0,\n" << poeRecorder << QStringList()
            << QStringList{"2: Group 2 (Corridor): 4 of its 6 recorded cameras get no power: the PoE ports of NVR 8ch "
                           "2-bay PoE (8 ports, 96 W after the headroom) cannot take them, and no PoE switch is "
                           "planned."};
        // 6 × 15.4 W = 92.4 W, within 96 W: all powered.
        QTest::newRow("a recorder's own ports power all") << header + "Gate,6,IPC,4096,,\n" << poeRecorder
                                                          << QStringList() << none;
    }

    void power()
    {
        QFETCH(QByteArray, list);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, ports);
        QFETCH(QStringList, problems);
        // The row's flags, then JSON of the list from standard input.
        const Run run = calc(arguments + QStringList{"--format", "json", "-"}, list);
        QVERIFY2(run.code == 0, run.err.constData());
        // No warning allowed.
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        const QJsonObject json = parseJson(run.out);
        QStringList shown;
        QStringList said;
        for (const QJsonValue& value : json.value("switches").toArray()) {
            const QJsonObject s = value.toObject();
            // Each switch has exactly these keys, sorted.
            QCOMPARE(s.keys(), QStringList({"groups", "model", "poe_budget_w", "poe_w", "ports", "ports_used", "problems",
                                            "recorder", "uplink_limit_mbps", "uplink_mbps"}));
            // One line per switch, in JSON order.
            shown << portsText(s);
            // A switch's problems come with "switch: " before them, in order.
            for (const QJsonValue& problem : s.value("problems").toArray())
                said << "switch: " + problem.toString();
        }
        // Power problems follow the switch problems.
        for (const QJsonValue& value : json.value("power_problems").toArray()) {
            const QJsonObject p = value.toObject();
            // The group index before the text, "-" for a null one.
            said << (p.value("index").isNull() ? QString("-") : QString::number(p.value("index").toInt())) + ": "
                    + p.value("text").toString();
        }
        // Both lists must match in order.
        QCOMPARE(shown, ports);
        QCOMPARE(said, problems);
    }

    // The switch placement as the table shows it: ports, watts and the
    // uplink of each, the one over marked, and the bill of materials last.
    void powerTable()
    {
        // Eight cameras of 204800 kbps and no class: the default class 3.
        const QByteArray list = "name,count,type,bitrate_kbps\nGate,8,IPC,204800\n";
        // The table with a price list.
        const Run run = calc({"--switch", "PoE switch 8-port 120 W", "--prices", "prices.csv", "-"}, list);
        QVERIFY2(run.code == 0, run.err.constData());
        const QString text = QString::fromUtf8(run.out);
        // The heading names the switch model.
        QVERIFY2(text.contains("\nPoE ports (PoE switch 8-port 120 W)\n"), run.out.constData());
        // Row 1 marked "!" as over its uplink: 6 of 8 ports, 92.4 of 96.0 W, 1200.00 of 1000 Mbps,
        // group 1 Gate with six. Watts print with one decimal, 96.0 where the JSON says 96, and
        // Mbps with two.
        QVERIFY2(QRegularExpression("\n +1! +6/8  92\\.4/96\\.0  1200\\.00/1000  1 Gate \\(6\\)\n").match(text).hasMatch(),
                 run.out.constData());
        // Row 2 with no mark: 2 × 204800 kbps = 400.00 Mbps, padded by one more blank to line up
        // with 1200.00.
        QVERIFY2(QRegularExpression("\n +2  +2/8  30\\.8/96\\.0   400\\.00/1000  1 Gate \\(2\\)\n").match(text).hasMatch(),
                 run.out.constData());
        // The over-uplink problem under the ports.
        QVERIFY2(text.contains("\n! switch 1: its cameras send 1200.00 Mbps; its uplink takes 1000 Mbps\n"),
                 run.out.constData());
        // The bill ends the output: two switches at 99.00 each, 198.00, and the total in EUR, the
        // C locale's fallback.
        QVERIFY2(QRegularExpression("\nSwitch PoE switch 8-port 120 W +2 +99\\.00 +198\\.00\nTotal: 198\\.00 EUR\n$")
                     .match(text)
                     .hasMatch(),
                 run.out.constData());
        // A group no port takes is named under the ports; without a price
        // the bill of materials shows quantities only.
        const Run high = calc({"--switch", "PoE switch 8-port 120 W", "-"},
                              "name,count,type,poe_class\nGate,2,IPC,6\nYard,3,IPC,\n");
        // The table with no price list.
        QVERIFY2(high.code == 0, high.err.constData());
        const QString highText = QString::fromUtf8(high.out);
        // The unplaced group is named under the ports, then a blank line and the bill's heading.
        QVERIFY2(highText.contains("\n! Group 1 (Gate): PoE class 6 is more than the ports of PoE switch 8-port 120 W give "
                                   "(class 4).\n\nBill of materials\nItem "),
                 high.out.constData());
        // Without prices the switch line has only its quantity, one switch for Yard's three; one
        // more line ends the output.
        QVERIFY2(QRegularExpression("\nSwitch PoE switch 8-port 120 W +1\n[^\n]*\n$").match(highText).hasMatch(),
                 high.out.constData());
        // Without switches, what a recorder's own ports cannot power is
        // named under the recorders.
        const Run recorder = calc({"--recorder", "NVR 8ch 2-bay PoE", "--raid", "1", "-"},
                                  "name,count,type,poe_class\nEntrance,2,IPC,4\nCorridor,6,IPC,0\n");
        // The group the recorder cannot power is named under the PoE ports heading.
        QVERIFY2(recorder.code == 0, recorder.err.constData());
        QVERIFY2(QString::fromUtf8(recorder.out)
                     .contains("\nPoE ports\n! Group 2 (Corridor): 4 of its 6 recorded cameras get no power: "),
                 recorder.out.constData());
    }

    // ------------------------------------------------------------ bill of materials

    void bom_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("locale");
        // One entry per bill line, joined with '|'.
        QTest::addColumn<QStringList>("lines");   // item|model|quantity|unit price|total, "-" for null
        QTest::addColumn<QString>("total");       // "-" for null
        QTest::addColumn<QString>("currency");

        // site.csv on the automatic recorder: one NVR 32ch 4-bay with four
        // 8 TB disks in RAID 5, and 15 IP cameras on one 24-port switch.
        const QStringList site = {"--recorder", "auto", "--switch", "auto", "site.csv"};
        // The default locale of calc().
        const QString c = "C.UTF-8";
        // No prices: unit prices, totals and the bill's total are all null.
        QTest::newRow("quantities only")
            << site << c
            << QStringList{"recorder|NVR 32ch 4-bay|1|-|-", "disk|8|4|-|-", "switch|PoE switch 24-port 370 W|1|-|-"}
            << "-" << "EUR";
        // 450 + 4 x 180 + 320.50
        QTest::newRow("priced") << QStringList{"--prices", "prices.csv"} + site << c
                                << QStringList{"recorder|NVR 32ch 4-bay|1|450|450", "disk|8|4|180|720",
                                               "switch|PoE switch 24-port 370 W|1|320.5|320.5"}
                                << "1490.5" << "EUR";
        // The later list's disk price of 200 replaces 180: 450 + 4 × 200 + 320.50 = 1570.5.
        QTest::newRow("a later list wins")
            << QStringList{"--prices", "prices.csv", "--prices", "prices-disk.csv"} + site << c
            << QStringList{"recorder|NVR 32ch 4-bay|1|450|450", "disk|8|4|200|800",
                           "switch|PoE switch 24-port 370 W|1|320.5|320.5"}
            << "1570.5" << "EUR";
        // Only the disk is priced: the total is 800 and is not null although two lines have no
        // price.
        QTest::newRow("some priced") << QStringList{"--prices", "prices-disk.csv"} + site << c
                                     << QStringList{"recorder|NVR 32ch 4-bay|1|-|-", "disk|8|4|200|800",
                                                    "switch|PoE switch 24-port 370 W|1|-|-"}
                                     << "800" << "EUR";
        // "usd" is printed as USD.
        QTest::newRow("currency in any case") << QStringList{"--currency", "usd"} + site << c
                                              << QStringList{"recorder|NVR 32ch 4-bay|1|-|-", "disk|8|4|-|-",
                                                             "switch|PoE switch 24-port 370 W|1|-|-"}
                                              << "-" << "USD";
        // With a Japanese locale and no currency anywhere, JPY; only --switch auto, so no recorder
        // or disk line.
        QTest::newRow("the system's currency") << QStringList{"--switch", "auto", "site.csv"} << "ja_JP.UTF-8"
                                               << QStringList{"switch|PoE switch 24-port 370 W|1|-|-"} << "-" << "JPY";
        // The plan's own: CHF, 95 a switch, installation at 45 a channel
        // (14 channels) and 120 m of cable without a price.
        QTest::newRow("the plan's quote") << QStringList{"quote.velomar"} << "ja_JP.UTF-8"
                                          << QStringList{"switch|PoE switch 8-port 120 W|2|95|190",
                                                         "other|Installation|14|45|630", "other|Cable m|120|-|-"}
                                          << "820" << "CHF";
        // The list's 99 replaces the plan's 95; its cable price fills the gap.
        QTest::newRow("a list over the plan's prices")
            << QStringList{"--prices", "prices.csv", "quote.velomar"} << c
            << QStringList{"switch|PoE switch 8-port 120 W|2|99|198", "other|Installation|14|45|630",
                           "other|Cable m|120|0.85|102"}
            << "930" << "CHF";
        // --switch none drops the plan's switch lines and keeps its own; --currency EUR replaces
        // CHF, and only the installation's 630 is priced.
        QTest::newRow("no switches, the user's lines stay")
            << QStringList{"--switch", "none", "--currency", "EUR", "quote.velomar"} << c
            << QStringList{"other|Installation|14|45|630", "other|Cable m|120|-|-"} << "630" << "EUR";
    }

    void bom()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, locale);
        QFETCH(QStringList, lines);
        QFETCH(QString, total);
        QFETCH(QString, currency);
        // The row's locale.
        const Run run = calc(QStringList{"--format", "json"} + arguments, QByteArray(), locale);
        QVERIFY2(run.code == 0, run.err.constData());
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        const QJsonObject json = parseJson(run.out);
        // text() prints null as "-", strings as they are and numbers through QString::number on a
        // double, so 320.50 prints "320.5".
        auto text = [](const QJsonValue& v) {
            return v.isNull() ? QString("-") : v.isString() ? v.toString() : QString::number(v.toDouble());
        };
        QStringList shown;
        for (const QJsonValue& value : json.value("bom").toArray()) {
            const QJsonObject l = value.toObject();
            // Each bill line has exactly these keys, sorted.
            QCOMPARE(l.keys(), QStringList({"description", "item", "model", "quantity", "total", "unit_price"}));
            // Every line has a description.
            QVERIFY(!l.value("description").toString().isEmpty());
            shown << QStringList{text(l.value("item")), text(l.value("model")), text(l.value("quantity")),
                                 text(l.value("unit_price")), text(l.value("total"))}
                         .join('|');
        }
        QCOMPARE(shown, lines);
        // The bill's total in the same form.
        QCOMPARE(text(json.value("bom_total")), total);
        QCOMPARE(json.value("currency").toString(), currency);
    }

    // Two lists of 6,000 prices each read, but together they are more than
    // a plan file takes: refused before a plan that cannot be read back is
    // saved.
    void pricesBeyondAPlan()
    {
        QTemporaryDir folder;
        // Two lists of 6000 prices with different names, "Line i" and "Item i", so none replaces
        // another: 12000 in all.
        QByteArray first = "item,model,unit_price\n";
        QByteArray second = first;
        for (int i = 0; i < 6000; ++i) {
            first += "other,Line " + QByteArray::number(i) + ",1\n";
            second += "other,Item " + QByteArray::number(i) + ",2\n";
        }
        QVERIFY(writeFile(folder.filePath("a.csv"), first));
        QVERIFY(writeFile(folder.filePath("b.csv"), second));
        const QString save = folder.filePath("plan.velomar");
        // One list alone is kept in a saved plan.
        const Run one = calc({"--prices", folder.filePath("a.csv"), "--save", save, "site.csv"});
        QVERIFY2(one.code == 0, one.err.constData());
        // Removed so the next run starts without a file.
        QVERIFY(QFile::remove(save));
        const Run both = calc({"--prices", folder.filePath("a.csv"), "--prices", folder.filePath("b.csv"), "--save", save,
                               "site.csv"});
        // Both together are refused with code 1.
        QCOMPARE(both.code, 1);
        QVERIFY2(both.out.isEmpty(), both.out.constData());
        QVERIFY2(both.err.contains("come to 12000 prices; a plan keeps at most 10000"), both.err.constData());
        // No plan saved.
        QVERIFY(!QFile::exists(save));
    }

    // The flags' settings and prices go into a saved plan, which gives the
    // same quote without them; flags given again replace the plan's.
    // ------------------------------------------------------------ variants

    // variants.csv: Gate, 4 cameras H.264 1080P 25 fps recommended at 4096
    // kbps, and Yard, 2 cameras typed at 3000 kbps: 22384 kbps recorded,
    // 1738.06 GB for the window's week at 24 h (a kbps for an hour stores
    // 0.000462187 GB).
    void variants_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Recorded kbps in the variant's column.
        QTest::addColumn<double>("recordingKbps");
        QTest::addColumn<qint64>("requiredGb");
        QTest::addColumn<int>("disks");       // -1: not sized
        QTest::addColumn<int>("recorders");
        QTest::addColumn<QString>("problem"); // in the variant's problems; empty for none

        // RAID 5 of four 4 TB disks keeps 12 TB a recorder; ten weeks need
        // 17380.58 GB: two recorders of four disks.
        const QStringList storage = {"--weeks", "10", "--disk-size", "4", "--bays", "4", "--raid", "5"};

        // 4 x 2048 recommended again for H.265, 2 x 3000 as typed.
        QTest::newRow("H.265: recommended again, typed kept")
            << QStringList{"--variant", "H265:encoding=H.265"} << 14192.0 << qint64(1102) << -1 << -1 << QString();
        // groups=2 puts H.265 on Yard alone, whose typed 3000 kbps stay: 22384 kbps, and 1738.06
        // GB rounded up to 1739.
        QTest::newRow("H.265 on the typed group only")
            << QStringList{"--variant", "H265:encoding=H.265,groups=2"} << 22384.0 << qint64(1739) << -1 << -1
            << QString();
        // A quarter of the week stored; the streams stay as they are.
        QTest::newRow("event share 25 %") << QStringList{"--variant", "Motion:recording=event,event_share=25"}
                                          << 22384.0 << qint64(435) << -1 << -1 << QString();
        // Gate 378.48 GB of its 1513.92, Yard its 465.95 GB: 844.43 GB.
        QTest::newRow("event share on a group by name")
            << QStringList{"--variant", "Motion:recording=event,event_share=25,groups=gate"} << 22384.0 << qint64(784)
            << -1 << -1 << QString();
        // 14 days double the week: 2 × 1738.06 = 3476.1, rounded up to 3477.
        QTest::newRow("14 days kept") << QStringList{"--variant", "Fortnight:retention_days=14"} << 22384.0
                                      << qint64(3477) << -1 << -1 << QString();
        // Gate's week, 1513.92 GB, and Yard's 30 days, 1997.53 GB... of 6000 kbps a day 66.56 GB.
        QTest::newRow("30 days for the second group")
            << QStringList{"--variant", "Month:retention_days=30,groups=2"} << 22384.0 << qint64(3269) << -1 << -1
            << QString();
        // disk_tb=4 is the plan's own size: 17380.58 GB over 12 TB a recorder, two recorders of
        // four disks.
        QTest::newRow("storage system: the plan") << storage + QStringList{"--variant", "Same:disk_tb=4"} << 22384.0
                                                  << qint64(17381) << 8 << 2 << QString();
        // RAID 6 keeps 8 TB a recorder: three recorders.
        QTest::newRow("RAID 6") << storage + QStringList{"--variant", "R6:raid=6"} << 22384.0 << qint64(17381) << 12
                                << 3 << QString();
        // RAID 5 of four 8 TB disks keeps 24 TB: one recorder.
        QTest::newRow("8 TB disks") << storage + QStringList{"--variant", "Big:disk_tb=8"} << 22384.0 << qint64(17381)
                                    << 4 << 1 << QString();
        // A spare leaves three disks in RAID 5: 2 × 4 TB = 8 TB a recorder, so three recorders,
        // twelve disks.
        QTest::newRow("a hot spare") << storage + QStringList{"--variant", "Spare:spares=1"} << 22384.0
                                     << qint64(17381) << 12 << 3 << QString();
        // Without a storage system in the plan, a system change sets one up.
        QTest::newRow("RAID 6 on a plan without storage system")
            << QStringList{"--weeks", "10", "--variant", "R6:raid=6,bays=4,disk_tb=4"} << 22384.0 << qint64(17381)
            << 12 << 3 << QString();
        // RAID 6 of three bays cannot be built: disks and recorders null, and the problem names
        // RAID 6.
        QTest::newRow("RAID 6 of three bays cannot be built")
            << storage + QStringList{"--variant", "R6:raid=6,bays=3"} << 22384.0 << qint64(17381) << -1 << -1
            << "RAID 6";
        // IPC H.264 has no 960H: nothing changes, and the reason is shown.
        QTest::newRow("a resolution the tables lack") << QStringList{"--variant", "Small:resolution=960H"} << 22384.0
                                                      << qint64(1739) << -1 << -1 << "no resolution \"960H\"";
        // Only DVR tables have 960H: IPC H.265 groups cannot take it.
        QTest::newRow("a resolution only other tables have")
            << QStringList{"--variant", "Small:encoding=H.265,resolution=960H"} << 22384.0 << qint64(1739) << -1 << -1
            << "the H.265 tables have no resolution \"960H\"";
        // Group 9 is not in the list: the problem quotes "9", and the figures stay the plan's.
        QTest::newRow("a group that is not there")
            << QStringList{"--variant", "Nine:retention_days=14,groups=9"} << 22384.0 << qint64(1739) << -1 << -1
            << "\"9\"";
    }

    void variants()
    {
        QFETCH(QStringList, arguments);
        QFETCH(double, recordingKbps);
        QFETCH(qint64, requiredGb);
        QFETCH(int, disks);
        QFETCH(int, recorders);
        QFETCH(QString, problem);

        // The row's flags, then JSON of variants.csv.
        const Run run = calc(arguments + QStringList{"--format", "json", "variants.csv"});
        QVERIFY2(run.code == 0, run.err.constData());
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        const QJsonObject json = parseJson(run.out);
        const QJsonArray comparison = json.value("comparison").toArray();
        // The plan's column and the variant's.
        QCOMPARE(comparison.size(), 2);
        const QJsonObject plan = comparison.at(0).toObject();
        const QJsonObject variant = comparison.at(1).toObject();
        QCOMPARE(plan.value("name").toString(), QString("Plan"));
        // Each row ends with the variant's spec, whose name is the text before the first ':'.
        QCOMPARE(variant.value("name").toString(), arguments.last().section(':', 0, 0));

        // The plan's column is the figures printed above it.
        QCOMPARE(plan.value("recording_kbps").toDouble(), 22384.0);
        // The plan's need is the one the disk section prints.
        QCOMPARE(plan.value("required_gb").toInteger(), json.value("disk").toObject().value("required_gb").toInteger());
        QCOMPARE(plan.value("problems").toArray(), QJsonArray());
        // Nothing here has prices or switches.
        QVERIFY(variant.value("cost").isNull());
        QVERIFY(variant.value("switches").isNull());

        QCOMPARE(variant.value("recording_kbps").toDouble(), recordingKbps);
        QCOMPARE(variant.value("required_gb").toInteger(), requiredGb);
        // toInt(-1) reads a null as -1, the column's mark for not sized.
        QCOMPARE(variant.value("disks").toInt(-1), disks);
        QCOMPARE(variant.value("recorders").toInt(-1), recorders);
        const QJsonArray problems = variant.value("problems").toArray();
        if (problem.isEmpty()) {
            QCOMPARE(problems, QJsonArray());
        } else {
            QVERIFY(!problems.isEmpty());
            // Every problem must contain the row's text.
            for (const QJsonValue& p : problems)
                QVERIFY2(p.toString().contains(problem), qPrintable(p.toString()));
        }

        // The difference is the variant less the plan, unknown where either
        // is; the plan's own is zero where it is known.
        const QJsonObject delta = variant.value("delta").toObject();
        const QJsonObject own = plan.value("delta").toObject();
        const QStringList keys = {"recording_kbps", "live_view_kbps", "required_gb", "disks",
                                  "recorders",      "uplink_mbps",    "switches",    "cost"};
        // delta has one key for each of the eight figures.
        QCOMPARE(delta.keys().size(), keys.size());
        for (const QString& key : keys) {
            const QJsonValue a = variant.value(key), b = plan.value(key);
            // Unknown on either side, unknown in the difference.
            if (a.isNull() || b.isNull()) {
                QVERIFY2(delta.value(key).isNull(), qPrintable(key));
            } else {
                // qFuzzyCompare fails near zero, so 1.0 is added to both sides. Example: H.265
                // needs 1102 against the plan's 1739, a required_gb delta of -637.
                QVERIFY2(qFuzzyCompare(1.0 + delta.value(key).toDouble(), 1.0 + a.toDouble() - b.toDouble()),
                         qPrintable(key));
            }
            // The plan's own delta is null exactly where its figure is null, and otherwise 0.
            QCOMPARE(own.value(key).isNull(), b.isNull());
            if (!b.isNull())
                QCOMPARE(own.value(key).toDouble(), 0.0);
        }
    }

    // The plan alone is its own comparison, so a script reads the same
    // keys with or without variants.
    void comparisonWithoutVariants()
    {
        // A plan with prices and no variants.
        const Run run = calc({"--format", "json", "--prices", "prices.csv", "quote.velomar"});
        QVERIFY2(run.code == 0, run.err.constData());
        const QJsonObject json = parseJson(run.out);
        const QJsonArray comparison = json.value("comparison").toArray();
        // One column: the plan.
        QCOMPARE(comparison.size(), 1);
        const QJsonObject plan = comparison.at(0).toObject();
        QCOMPARE(plan.value("name").toString(), QString("Plan"));
        // The plan's cost is the bill's total.
        QCOMPARE(plan.value("cost").toDouble(), json.value("bom_total").toDouble());
        QCOMPARE(plan.value("delta").toObject().value("cost").toDouble(-1), 0.0);
        // The uplink matches the network section.
        QCOMPARE(plan.value("uplink_mbps").toDouble(), json.value("network").toObject().value("uplink_mbps").toDouble());
        // Without variants no table is read: the table ends as before.
        const Run table = calc({"--prices", "prices.csv", "quote.velomar"});
        QVERIFY2(table.code == 0, table.err.constData());
        // No "Comparison" in the table without variants.
        QVERIFY(!table.out.contains("Comparison"));
    }

    // A variant's cost beside the plan's, from the same prices.
    void variantCost()
    {
        // Two variants beside the plan, priced from prices.csv.
        const Run run = calc({"--format", "json", "--prices", "prices.csv", "--variant", "Big:disk_tb=8",
                              "--variant", "Few:retention_days=1", "quote.velomar"});
        QVERIFY2(run.code == 0, run.err.constData());
        const QJsonArray comparison = parseJson(run.out).value("comparison").toArray();
        QCOMPARE(comparison.size(), 3);
        const double plan = comparison.at(0).toObject().value("cost").toDouble(-1);
        QVERIFY(plan > 0);
        for (int i = 1; i < 3; ++i) {
            const QJsonObject v = comparison.at(i).toObject();
            QVERIFY(!v.value("cost").isNull());
            // The difference in cost is rounded to cents.
            QCOMPARE(v.value("delta").toObject().value("cost").toDouble(),
                     std::round((v.value("cost").toDouble() - plan) * 100) / 100);
        }
    }

    // Variants of the plan file come first, the flags' after them, and
    // --save keeps them all; the saved plan reads back the same.
    void variantsAreSaved()
    {
        QTemporaryDir folder;
        const QString save = folder.filePath("plan.velomar");
        // The first save: a list with an H265 variant.
        const Run first = calc({"--format", "json", "--variant", "H265:encoding=H.265", "--save", save,
                                "variants.csv"});
        QVERIFY2(first.code == 0, first.err.constData());
        // The second reads the saved plan and saves over it; ';' separates the groups, since ','
        // separates the changes.
        const Run second = calc({"--format", "json", "--variant", "Fortnight:retention_days=14,groups=Gate;2",
                                 "--save", save, save});
        QVERIFY2(second.code == 0, second.err.constData());
        // Both variants are in the saved plan.
        const QJsonArray saved = parseJson(readAll(save)).value("variants").toArray();
        QCOMPARE(saved.size(), 2);
        QCOMPARE(saved.at(0).toObject().value("name").toString(), QString("H265"));
        const QJsonObject fortnight = saved.at(1).toObject();
        // The groups are saved as text, "2" included.
        QCOMPARE(fortnight.value("groups").toArray(), QJsonArray({"Gate", "2"}));
        // Changes are saved as key and text value pairs.
        QCOMPARE(fortnight.value("changes").toArray(),
                 QJsonArray({QJsonObject{{"key", "retention_days"}, {"value", "14"}}}));

        QStringList names;
        for (const QJsonValue& column : parseJson(second.out).value("comparison").toArray())
            names << column.toObject().value("name").toString();
        // Plan first, the plan file's variants, then the flags'.
        QCOMPARE(names, QStringList({"Plan", "H265", "Fortnight"}));
        const Run again = calc({"--format", "json", save});
        QVERIFY2(again.code == 0, again.err.constData());
        // Read back, the saved plan gives the same JSON.
        QCOMPARE(parseJson(again.out), parseJson(second.out));
        // Fortnight's 14 days give 3477 GB, as in variants_data.
        QCOMPARE(parseJson(again.out).value("comparison").toArray().at(2).toObject().value("required_gb").toInteger(),
                 qint64(3477));

        // With the plan's two, five more make seven: refused before anything is saved.
        QStringList five;
        // V0 to V4, five more.
        for (int i = 0; i < 5; ++i)
            five << "--variant" << QString("V%1:fps=12").arg(i);
        const QByteArray before = readAll(save);
        // Refused with code 2 before the save.
        const Run tooMany = calc(five + QStringList{"--save", save, save});
        QCOMPARE(tooMany.code, 2);
        QVERIFY(tooMany.out.isEmpty());
        QVERIFY2(tooMany.err.contains("at most 6"), tooMany.err.constData());
        // The saved plan is unchanged.
        QCOMPARE(readAll(save), before);
        // A name the plan already has.
        const Run twice = calc({"--variant", "h265:fps=12", save});
        QCOMPARE(twice.code, 2);
        QVERIFY(twice.out.isEmpty());
        QVERIFY2(twice.err.contains("\"H265\""), twice.err.constData());
    }

    // A recorder typed in a variant is taken as --recorder takes it: custom
    // and auto in any case, a model in the catalogue's spelling, a model no
    // catalogue has a mistake in what was typed.
    void variantRecorder_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("saved"); // as the saved plan keeps it
        QTest::newRow("auto") << "auto" << 0 << "auto";
        // "Automatic" in any case means auto.
        QTest::newRow("Automatic") << "Automatic" << 0 << "auto";
        QTest::newRow("CUSTOM") << "CUSTOM" << 0 << "custom";
        QTest::newRow("a model in another case") << "nvr 32ch 4-bay" << 0 << "NVR 32ch 4-bay";
        // A model in no catalogue is refused with code 1.
        QTest::newRow("a model no catalogue has") << "NVR 9000" << 1 << QString();
    }

    void variantRecorder()
    {
        QFETCH(QString, value);
        QFETCH(int, code);
        QFETCH(QString, saved);
        QTemporaryDir folder;
        const QString save = folder.filePath("plan.velomar");
        // A variant R with the recorder value, saved.
        const Run run = calc({"--format", "json", "--save", save, "--variant", "R:recorder=" + value, "variants.csv"});
        QCOMPARE(run.code, code);
        // The refusal names the variant; nothing printed, nothing saved.
        if (code != 0) {
            QVERIFY(run.out.isEmpty());
            QVERIFY2(run.err.contains("--variant R: no such recorder model"), run.err.constData());
            QVERIFY(!QFile::exists(save));
            return;
        }
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        // The plan has no storage system; the variant's is one recorder.
        const QJsonObject column = parseJson(run.out).value("comparison").toArray().at(1).toObject();
        // The variant's column has one recorder and no problems.
        QCOMPARE(column.value("recorders").toInt(), 1);
        QCOMPARE(column.value("problems").toArray(), QJsonArray());
        // The plan has no recorder count, so the difference is null.
        QVERIFY(column.value("delta").toObject().value("recorders").isNull());
        // The first change of the first saved variant.
        const QJsonObject change =
            parseJson(readAll(save)).value("variants").toArray().at(0).toObject().value("changes").toArray().at(0).toObject();
        // Saved as the catalogue spells it, or as auto or custom.
        QCOMPARE(change.value("value").toString(), saved);
    }

    // The comparison in the table: a column per variant, the difference
    // and its percent, the reasons below; lined up by display width.
    void variantsTable_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("English") << "en" << "H265";
        QTest::newRow("Chinese") << "zh" << QString::fromUtf8("\xE5\x8C\x97\xE9\x97\xA8");   // 北门
    }

    void variantsTable()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        // Bays, disk size and clients give the plan a storage system and a network, so their rows
        // appear; two variants.
        const Run run = calc({"--lang", language, "--bays", "4", "--disk-size", "4", "--clients", "2", "--variant",
                              name + ":encoding=H.265", "--variant", "Small:resolution=960H", "variants.csv"});
        QVERIFY2(run.code == 0, run.err.constData());
        const QStringList lines = QString::fromUtf8(run.out).split('\n');
        int heading = -1;
        // The heading is the first line naming both variants.
        for (int i = 0; i < lines.size() && heading < 0; ++i) {
            if (lines.at(i).contains(name) && lines.at(i).contains("Small"))
                heading = i;
        }
        // A heading must be found, and not on the first line.
        QVERIFY2(heading > 0, run.out.constData());
        const int width = terminalWidth(lines.at(heading + 1));
        // Under the heading, a line of dashes.
        QVERIFY(lines.at(heading + 1).startsWith("---"));
        // The heading as wide as the dashes.
        QCOMPARE(terminalWidth(lines.at(heading)), width);
        int rows = 0;
        // Rows run to a problem line starting '!' or to a blank line.
        for (int i = heading + 2; i < lines.size() && !lines.at(i).startsWith('!') && !lines.at(i).isEmpty(); ++i) {
            // Each row as wide as the dashes.
            QVERIFY2(terminalWidth(lines.at(i)) == width, qPrintable(lines.at(heading) + '\n' + lines.at(i)));
            ++rows;
        }
        // Recording, live view, storage, disks, recorders, uplink, link.
        QCOMPARE(rows, 7);
        const QString text = QString::fromUtf8(run.out);
        // The texts below are checked only in English.
        if (language == "en") {
            // 14192 kbps, 8192 less than the plan's 22384: 36.6 % less.
            QVERIFY2(text.contains("14192 (-8192, -36.6 %)"), run.out.constData());
            // The variant's problem names it and the group.
            QVERIFY2(text.contains("! Small: Group 1 (Gate): the H.264 tables have no resolution \"960H\""),
                     run.out.constData());
        }
    }

    void powerAndPricesAreSaved()
    {
        QTemporaryDir folder;
        const QString save = folder.filePath("plan.velomar");
        // A switch model in mixed case, measured budget, 10 % headroom, prices and a currency in
        // lower case.
        const QStringList flags = {"--switch", "poe SWITCH 8-port 120 w", "--poe", "measured", "--poe-headroom", "10",
                                   "--prices", "prices.csv", "--currency", "gbp"};
        // The flags, then JSON of quote.velomar with a save.
        const Run run = calc(flags + QStringList{"--format", "json", "--save", save, "quote.velomar"});
        QVERIFY2(run.code == 0, run.err.constData());
        const QJsonObject plan = parseJson(readAll(save));
        // The catalogue's spelling of the model.
        QCOMPARE(plan.value("power").toObject(),
                 QJsonObject({{"switch", "PoE switch 8-port 120 W"}, {"budget", "measured"}, {"headroom_percent", 10}}));
        const QJsonObject quote = plan.value("quote").toObject();
        // The currency is saved in capitals.
        QCOMPARE(quote.value("currency").toString(), QString("GBP"));
        // Five prices kept.
        QCOMPARE(quote.value("prices").toArray().size(), 5);
        // The plan's own two lines.
        QCOMPARE(quote.value("lines").toArray().size(), 2);

        const Run again = calc({"--format", "json", save});
        QVERIFY2(again.code == 0, again.err.constData());
        const QJsonObject first = parseJson(run.out);
        const QJsonObject second = parseJson(again.out);
        // The saved plan gives the same switches, power problems and bill.
        for (const char* key : {"switches", "power_problems", "bom", "bom_total", "currency"})
            QCOMPARE(second.value(key), first.value(key));
        // 108 W for 15.4 W cameras: seven a switch.
        QCOMPARE(first.value("switches").toArray().at(0).toObject().value("ports_used").toInt(), 7);

        // --switch none over the saved plan: no switches.
        const Run off = calc({"--format", "json", "--switch", "none", save});
        QVERIFY2(off.code == 0, off.err.constData());
        QCOMPARE(parseJson(off.out).value("switches").toArray(), QJsonArray());
        QCOMPARE(parseJson(off.out).value("bom_total").toDouble(), 732.0);   // 630 + 102 of cable
    }
};

// Makes a main() with a QCoreApplication and no GUI that runs TestCli. The .moc include after it
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
