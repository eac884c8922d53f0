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

namespace {

struct Run
{
    int code = -1;
    QByteArray out;
    QByteArray err;
};

QString fixtures()
{
    return QStringLiteral(VELOMAR_SOURCE_DIR "/tests/fixtures/cli/");
}

QByteArray fixture(const QString& name)
{
    QFile file(fixtures() + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", qPrintable(name));
    return file.readAll();
}

// Runs velomar-calc in the fixture folder, so that messages name the
// fixtures as given; `input` goes to its standard input.
Run calc(const QStringList& arguments, const QByteArray& input = QByteArray())
{
    Run run;
    QProcess process;
    process.setWorkingDirectory(fixtures());
    process.start(QStringLiteral(VELOMAR_BUILD_DIR "/velomar-calc"), arguments);
    if (!process.waitForStarted(30000)) {
        run.err = "velomar-calc did not start: " + process.errorString().toUtf8();
        return run;
    }
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        run.err = "velomar-calc did not finish";
        return run;
    }
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QJsonObject parseJson(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning("not a JSON object (%s): %s", qPrintable(error.errorString()), bytes.constData());
        return QJsonObject();
    }
    return document.object();
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private:
    // Compares the whole JSON and shows both documents when they differ.
    static void compareJson(const QByteArray& actual, const QByteArray& expected)
    {
        const QJsonObject a = parseJson(actual);
        const QJsonObject e = parseJson(expected);
        if (a != e)
            qWarning("velomar-calc printed:\n%s\nexpected:\n%s", actual.constData(), expected.constData());
        QVERIFY(!e.isEmpty());
        QCOMPARE(a, e);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(QStringLiteral(VELOMAR_BUILD_DIR "/velomar-calc")), "velomar-calc is not built");
    }

    // ------------------------------------------------------------ whole JSON

    void json_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");

        // 78776 kbps recorded: 4 TB last 4.58 days; a week needs 6116.7 GB
        QTest::newRow("site, the window's defaults") << QStringList{"--format", "json", "site.csv"} << "site.json";
        QTest::newRow("site, disk, months and hours")
            << QStringList{"--format", "json", "--disk", "20TB", "--months", "2", "--hours", "12", "site.csv"}
            << "site-20tb-2-months-12h.json";
        // 30 and 60 fps exist only in the NTSC list
        QTest::newRow("NTSC list") << QStringList{"--standard", "ntsc", "--format", "json", "ntsc.csv"} << "ntsc.json";
    }

    void json()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        const Run run = calc(arguments);
        QVERIFY2(run.code == 0, run.err.constData());
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        compareJson(run.out, fixture(expected));
    }

    // ------------------------------------------------------------ the figures at the window's limits

    void figures_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QList<qint64>>("time");     // days, weeks, months
        QTest::addColumn<qint64>("requiredGb");
        QTest::addColumn<QString>("requiredText");
        QTest::addColumn<QString>("liveView");

        const QByteArray header = "name,count,type,encoding,resolution,fps,complexity,bitrate_kbps,usage\n";
        auto one = [&header](const char* kbps, const char* usage = "both", const char* count = "1") {
            return header + "Gate," + count + ",IPC,H.264,1080P,25,medium," + kbps + "," + usage + "\n";
        };
        const QList<qint64> none = {0, 0, 0};

        // The window's own figures: 2112.9 h of 4 TB; 168 h need 318.04 GB
        QTest::newRow("4096 kbps, 4 TB, 24 h") << one("4096") << QStringList() << QList<qint64>{88, 12, 2} << qint64(319)
                                               << "319 GB" << "4.0 Mbps";
        QTest::newRow("1 week at 1024 kbps") << one("1024") << QStringList{"--weeks", "1"}
                                             << QList<qint64>{352, 50, 11} << qint64(80) << "80 GB" << "1024.0 kbps";
        QTest::newRow("12 h doubles the days") << one("4096") << QStringList{"--hours", "12"}
                                               << QList<qint64>{176, 25, 5} << qint64(160) << "160 GB" << "4.0 Mbps";
        QTest::newRow("disk in GB") << one("4096") << QStringList{"--disk", "4000GB"} << QList<qint64>{88, 12, 2}
                                    << qint64(319) << "319 GB" << "4.0 Mbps";
        QTest::newRow("bare number is TB") << one("4096") << QStringList{"--disk", "4"} << QList<qint64>{88, 12, 2}
                                           << qint64(319) << "319 GB" << "4.0 Mbps";
        // 24 h at 90150 kbps need 999.99 GB, at 90152 kbps 1000.009 GB
        QTest::newRow("1000 GB stays in GB") << one("45075", "both", "2") << QStringList{"--days", "1"}
                                             << QList<qint64>{4, 0, 0} << qint64(1000) << "1000 GB" << "88.1 Mbps";
        QTest::newRow("1001 GB is 2 TB") << one("45076", "both", "2") << QStringList{"--days", "1"}
                                         << QList<qint64>{3, 0, 0} << qint64(1001) << "2 TB" << "88.1 Mbps";
        // 50000 TB at 1 kbps: far beyond the 3650 days the window shows
        QTest::newRow("more than 3650 days shows 0") << one("1") << QStringList{"--disk", "50000TB"} << none
                                                     << qint64(1) << "1 GB" << "1.0 kbps";
        QTest::newRow("beyond 50000 TB shows 0 GB") << one("204800", "record", "1024") << QStringList{"--months", "365"}
                                                    << none << qint64(0) << "0 GB" << "0.0 kbps";
        QTest::newRow("0 hours") << one("4096") << QStringList{"--hours", "0"} << none << qint64(0) << "0 GB"
                                 << "4.0 Mbps";
        QTest::newRow("period 0") << one("4096") << QStringList{"--days", "0"} << QList<qint64>{88, 12, 2} << qint64(0)
                                  << "0 GB" << "4.0 Mbps";
        QTest::newRow("disk 0") << one("4096") << QStringList{"--disk", "0"} << none << qint64(319) << "319 GB"
                                << "4.0 Mbps";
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

        const Run run = calc(arguments + QStringList{"--format", "json", "-"}, list);
        QVERIFY2(run.code == 0, run.err.constData());
        const QJsonObject json = parseJson(run.out);
        const QJsonObject t = json.value("time").toObject();
        QCOMPARE((QList<qint64>{t.value("days").toInteger(-1), t.value("weeks").toInteger(-1),
                                t.value("months").toInteger(-1)}),
                 time);
        const QJsonObject disk = json.value("disk").toObject();
        QCOMPARE(disk.value("required_gb").toInteger(-1), requiredGb);
        QCOMPARE(disk.value("required_text").toString(), requiredText);
        QCOMPARE(json.value("totals").toObject().value("live_view_text").toString(), liveView);
    }

    // ------------------------------------------------------------ bad input

    void badInput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");   // how the one line on standard error starts

        QTest::newRow("missing column") << QStringList{"missing-column.csv"} << "missing-column.csv:1: ";
        QTest::newRow("count 0") << QStringList{"count-zero.csv"} << "count-zero.csv:3: column 'count': ";
        QTest::newRow("unknown encoding") << QStringList{"unknown-encoding.csv"}
                                          << "unknown-encoding.csv:2: column 'encoding': ";
        QTest::newRow("frame rate not in the list") << QStringList{"fps-not-listed.csv"}
                                                    << "fps-not-listed.csv:3: column 'fps': ";
        QTest::newRow("NTSC rate in a PAL list") << QStringList{"ntsc.csv"} << "ntsc.csv:2: column 'fps': ";
        // Messages come in the chosen language: the column is named in Chinese.
        QTest::newRow("encoding not sold in Chinese") << QStringList{"--lang", "zh", "vavev.csv"}
                                                      << QString::fromUtf8("vavev.csv:2: 列“encoding”： ");
        QTest::newRow("broken quoting") << QStringList{"broken-quoting.csv"} << "broken-quoting.csv:3: ";
        QTest::newRow("invalid UTF-8") << QStringList{"invalid-utf8.csv"} << "invalid-utf8.csv:3: ";
        QTest::newRow("empty file") << QStringList{"empty.csv"} << "empty.csv:1: ";
        QTest::newRow("empty plan") << QStringList{"empty.velomar"} << "empty.velomar: ";
        QTest::newRow("newer plan version") << QStringList{"newer-version.velomar"} << "newer-version.velomar: ";
        QTest::newRow("plan not JSON") << QStringList{"broken-json.velomar"} << "broken-json.velomar:4: column 5: ";
        QTest::newRow("plan value") << QStringList{"bad-count.velomar"} << "bad-count.velomar: groups[1].count ";
        // With a move to the other standard asked for, the plan is refused all the same.
        QTest::newRow("plan value, other standard") << QStringList{"--standard", "ntsc", "bad-count.velomar"}
                                                    << "bad-count.velomar: groups[1].count ";
        QTest::newRow("missing file") << QStringList{"no-such-list.csv"} << "no-such-list.csv: ";
        QTest::newRow("bad list on standard input") << QStringList{"-"} << "<stdin>:3: column 'count': ";
    }

    void badInput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString existing = folder.filePath("existing.velomar");
        const QString fresh = folder.filePath("fresh.velomar");
        QVERIFY(writeFile(existing, "untouched"));

        const QByteArray input = arguments.contains("-") ? fixture("count-zero.csv") : QByteArray();
        for (const QString& target : {existing, fresh}) {
            for (const char* format : {"table", "json", "csv"}) {
                const Run run = calc(QStringList{"--format", format, "--save", target} + arguments, input);
                QCOMPARE(run.code, 1);
                QVERIFY2(run.out.isEmpty(), run.out.constData());
                const QString err = QString::fromUtf8(run.err);
                QVERIFY2(err.startsWith(message), qPrintable(err));
                // One message: a single line, saying more than where.
                QCOMPARE(err.count('\n'), 1);
                QVERIFY2(err.trimmed().size() > message.size() + 5, qPrintable(err));
            }
        }
        QCOMPARE(readAll(existing), QByteArray("untouched"));
        QVERIFY(!QFile::exists(fresh));
    }

    // ------------------------------------------------------------ usage errors

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("mentions");

        QTest::newRow("unknown option") << QStringList{"--colour", "site.csv"} << "colour";
        QTest::newRow("no input") << QStringList{"--format", "json"} << "input";
        QTest::newRow("two inputs") << QStringList{"site.csv", "ntsc.csv"} << "ntsc.csv";
        QTest::newRow("days and weeks") << QStringList{"--days", "3", "--weeks", "1", "site.csv"} << "--weeks";
        QTest::newRow("weeks and months") << QStringList{"--months", "1", "--weeks", "1", "site.csv"} << "--months";
        QTest::newRow("disk unit") << QStringList{"--disk", "4PB", "site.csv"} << "4PB";
        QTest::newRow("disk above 50000") << QStringList{"--disk", "50001GB", "site.csv"} << "50001GB";
        QTest::newRow("disk negative") << QStringList{"--disk", "-1", "site.csv"} << "-1";
        QTest::newRow("disk fraction") << QStringList{"--disk", "1.5TB", "site.csv"} << "1.5TB";
        QTest::newRow("hours above 24") << QStringList{"--hours", "25", "site.csv"} << "25";
        QTest::newRow("hours not a number") << QStringList{"--hours", "all", "site.csv"} << "all";
        QTest::newRow("days above 365") << QStringList{"--days", "366", "site.csv"} << "366";
        QTest::newRow("months empty") << QStringList{"--months", "", "site.csv"} << "--months";
        QTest::newRow("format") << QStringList{"--format", "xml", "site.csv"} << "xml";
        QTest::newRow("standard") << QStringList{"--standard", "secam", "site.csv"} << "secam";
        QTest::newRow("language") << QStringList{"--lang", "de", "site.csv"} << "de";
        QTest::newRow("value missing") << QStringList{"site.csv", "--save"} << "save";
    }

    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, mentions);
        QTemporaryDir folder;
        const QString target = folder.filePath("plan.velomar");
        QStringList withSave = arguments;
        // Usage errors come before anything is read or written.
        if (!arguments.contains("--save"))
            withSave = QStringList{"--save", target} + arguments;
        const Run run = calc(withSave);
        QCOMPARE(run.code, 2);
        QVERIFY2(run.out.isEmpty(), run.out.constData());
        QVERIFY2(QString::fromUtf8(run.err).contains(mentions, Qt::CaseInsensitive), run.err.constData());
        QVERIFY(!QFile::exists(target));
    }

    void helpAndVersion()
    {
        const Run version = calc({"--version"});
        QCOMPARE(version.code, 0);
        QVERIFY2(QRegularExpression("^velomar-calc \\d+\\.\\d+\\.\\d+\\n$").match(QString::fromUtf8(version.out)).hasMatch(),
                 version.out.constData());
        const Run help = calc({"--help"});
        QCOMPARE(help.code, 0);
        for (const char* option : {"--standard", "--disk", "--days", "--weeks", "--months", "--hours", "--format",
                                   "--save", "--lang", "INPUT"})
            QVERIFY2(help.out.contains(option), option);
    }

    // ------------------------------------------------------------ other inputs and outputs

    void standardInput()
    {
        const Run run = calc({"--format", "json", "-"}, fixture("site.csv"));
        QVERIFY2(run.code == 0, run.err.constData());
        compareJson(run.out, fixture("site.json"));
    }

    void standardInputTooLarge()
    {
        // No list is this long: refused by the reader's limit, as a file is.
        QByteArray list = fixture("site.csv");
        while (list.size() <= 16 * 1024 * 1024)
            list += "Entrance,4,IPC,H.264,1080P,25,medium,,both\n";
        const Run run = calc({"-"}, list);
        QCOMPARE(run.code, 1);
        QVERIFY(run.out.isEmpty());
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
        if (!QFileInfo(QStringLiteral("/dev/stdin")).exists())
            QSKIP("no /dev/stdin here");
        const Run run = calc({"--format", "json", "/dev/stdin"}, fixture(input));
        QVERIFY2(run.code == 0, run.err.constData());
        compareJson(run.out, fixture(expected));
    }

    void folderAsInput()
    {
        const Run run = calc({QStringLiteral(VELOMAR_SOURCE_DIR "/tests")});
        QCOMPARE(run.code, 1);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.startsWith(VELOMAR_SOURCE_DIR "/tests: ") && run.err.count('\n') == 1, run.err.constData());
    }

    // Installed without its data: a list needs the tables and says where
    // they were looked for; a plan carries its rates and needs none.
    void withoutData()
    {
        QTemporaryDir folder;
        const QString program = folder.filePath("velomar-calc");
        QVERIFY(QFile::copy(QStringLiteral(VELOMAR_BUILD_DIR "/velomar-calc"), program));
        QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner));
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
        QVERIFY2(list.err.contains(QDir(folder.path()).canonicalPath().toUtf8()), list.err.constData());
        const Run plan = runCopy({"--format", "json", "site.velomar"});
        QVERIFY2(plan.code == 0, plan.err.constData());
        compareJson(plan.out, fixture("site-plan.json"));
        // Moving a plan to the other standard needs the tables too.
        QCOMPARE(runCopy({"--standard", "ntsc", "site.velomar"}).code, 1);
    }

    void csvOutput()
    {
        const Run run = calc({"--format", "csv", "site.csv"});
        QVERIFY2(run.code == 0, run.err.constData());
        const QList<QByteArray> lines = run.out.split('\n');
        QCOMPARE(lines.size(), 7);   // header, five groups, the final line end
        QCOMPARE(lines.at(0), QByteArray("name,count,type,encoding,resolution,fps,complexity,bitrate_kbps,usage,"
                                         "total_kbps"));
        // count x bitrate per group, also after a quoted name with a comma
        const QList<QByteArray> totals = {"16384", "34816", "2048", "3000", "24576"};
        for (int i = 0; i < totals.size(); ++i)
            QVERIFY2(lines.at(i + 1).endsWith("," + totals.at(i)), lines.at(i + 1).constData());
        QVERIFY(lines.at(4).startsWith("\"Shop, front\","));

        // Read back, it is the same list (the extra column only warned about).
        const Run again = calc({"--format", "json", "-"}, run.out);
        QVERIFY2(again.code == 0, again.err.constData());
        QVERIFY2(again.err.contains("total_kbps"), again.err.constData());
        compareJson(again.out, fixture("site.json"));
    }

    void tableOutput()
    {
        const Run run = calc({"site.csv"});
        QVERIFY2(run.code == 0, run.err.constData());
        if (run.out != fixture("site.txt"))
            qWarning("velomar-calc printed:\n%s", run.out.constData());
        QCOMPARE(run.out, fixture("site.txt"));
    }

    // ------------------------------------------------------------ plans

    void saveRoundTrip()
    {
        QTemporaryDir folder;
        const QString plan = folder.filePath("site.velomar");
        QVERIFY(writeFile(plan, "an older plan"));
        const QStringList flags = {"--disk", "20TB", "--months", "2", "--hours", "12"};
        const Run saved = calc(flags + QStringList{"--format", "json", "--save", plan, "site.csv"});
        QVERIFY2(saved.code == 0, saved.err.constData());
        compareJson(saved.out, fixture("site-20tb-2-months-12h.json"));

        // The plan keeps the calculator's inputs: no flags give the same.
        const Run read = calc({"--format", "json", plan});
        QVERIFY2(read.code == 0, read.err.constData());
        compareJson(read.out, saved.out);

        // A plan under another name is known by its content.
        const QString renamed = folder.filePath("site.txt");
        QVERIFY(QFile::copy(plan, renamed));
        const Run byContent = calc({"--format", "json", renamed});
        QVERIFY2(byContent.code == 0, byContent.err.constData());
        compareJson(byContent.out, saved.out);

        // Flags given override the plan's inputs, the rest stay.
        const Run overridden = calc({"--format", "json", "--hours", "24", "--weeks", "1", plan});
        QVERIFY2(overridden.code == 0, overridden.err.constData());
        QJsonObject expected = parseJson(fixture("site.json"));
        QJsonObject time = expected.value("time").toObject();
        time.insert("disk", "20TB");
        time.insert("days", 22);    // 549.3 h a 24 h day
        time.insert("weeks", 3);
        time.insert("months", 0);
        expected.insert("time", time);
        QCOMPARE(parseJson(overridden.out), expected);
    }

    void listByContent()
    {
        QTemporaryDir folder;
        const QString list = folder.filePath("site.txt");
        QVERIFY(writeFile(list, fixture("site.csv")));
        const Run run = calc({"--format", "json", list});
        QVERIFY2(run.code == 0, run.err.constData());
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
        QVERIFY2(calc({"--save", pal, "site.csv"}).code == 0, "saving the PAL plan");
        const Run run = calc({"--format", "json", "--standard", "ntsc", "--save", ntsc, pal});
        QVERIFY2(run.code == 0, run.err.constData());
        QJsonObject expected = parseJson(fixture("site.json"));
        QJsonArray groups = expected.value("groups").toArray();
        for (int i = 0; i < groups.size(); ++i) {
            QJsonObject g = groups.at(i).toObject();
            if (g.value("fps").toString() == "25")
                g.insert("fps", "30");
            groups[i] = g;
        }
        expected.insert("groups", groups);
        QCOMPARE(parseJson(run.out), expected);

        // Saved as NTSC: read again without --standard it stays NTSC, and
        // back to PAL gives the first figures.
        const Run again = calc({"--format", "json", ntsc});
        QCOMPARE(parseJson(again.out), expected);
        const Run back = calc({"--format", "json", "--standard", "pal", ntsc});
        compareJson(back.out, fixture("site.json"));
    }

    void planFixture()
    {
        // A plan as the window saves it, with its own calculator inputs.
        const Run run = calc({"--format", "json", "site.velomar"});
        QVERIFY2(run.code == 0, run.err.constData());
        compareJson(run.out, fixture("site-plan.json"));
    }

    void failedSave()
    {
        QTemporaryDir folder;
        const QString target = folder.filePath("no-such-folder/plan.velomar");
        const Run run = calc({"--save", target, "site.csv"});
        QCOMPARE(run.code, 1);
        QVERIFY2(run.out.isEmpty(), run.out.constData());
        QVERIFY2(run.err.contains("no-such-folder/plan.velomar"), run.err.constData());
        QVERIFY(!QFile::exists(target));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
