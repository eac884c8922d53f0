// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/PlanFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace engine;

namespace {

const QString kName = QStringLiteral("site.velomar");

// Sets only name, count and rate, so every other member keeps its PlanGroup default; the expected
// plans below are built this way to match what the reader fills in for keys a file leaves out.
PlanGroup group(const QString& name, int count, double bitrate)
{
    PlanGroup g;
    g.name = name;
    g.count = count;
    g.bitrateKbps = bitrate;
    return g;
}

// Everything a plan can hold at its edges: names the JSON writer has to
// escape, counts and rates at both ends of their ranges, rates that are not
// short decimals, a scene group, and every per-group choice.
Plan richPlan()
{
    // NTSC, because a default plan reads back as "pal" (see the version-1 row); a writer or reader
    // that dropped the frame standard would make the round trip fail.
    Plan plan;
    plan.standard = FrameStandard::Ntsc;
    // The quote and backslash have to be escaped, and the CJK, dash and Cyrillic characters must
    // come back unchanged; roundTrip also checks that the part from character 20 on, " — Ольга",
    // appears in the file as raw UTF-8.
    plan.details.project = QStringLiteral("Harbour \"North\" \\ 港口 — Ольга");
    plan.details.site = QString();
    // The tab, newline and NUL have to be written as escapes, and the emoji is a surrogate pair in
    // QString; all of them must read back as exactly these characters.
    plan.details.preparedBy = QStringLiteral("tab\tnewline\nnul") + QChar(0) + QStringLiteral("end 🚗");

    // Recording settings at the low ends of their ranges...
    PlanGroup lobby = group(QStringLiteral("Lobby"), 4, 3072);
    lobby.encoding = QStringLiteral("H.265");
    lobby.resolution = QStringLiteral("4MP");
    lobby.frameRate = QStringLiteral("25");
    // These are the lowest values the reader accepts (event_share from 1, hours from 0,
    // retention_days from 1). The sub-stream is 1 rather than 0 because a file's 0 reads as no
    // sub-stream, as the "recording, nulls" row shows.
    lobby.recording.mode = RecordingMode::Event;
    lobby.recording.eventSharePercent = 1;
    lobby.recording.hoursPerDay = 0;
    lobby.recording.retentionDays = 1;
    lobby.recording.substreamKbps = 1;
    plan.groups << lobby;

    // ... a share kept while the group records continuously ...
    PlanGroup empty = group(QString(), 0, 0);
    // The empty name, zero count and zero rate are the bottoms of their ranges; DVR, Low and
    // LiveView are the choices that the scene group below does not use.
    empty.type = QStringLiteral("DVR");
    empty.complexity = Complexity::Low;
    empty.usage = Usage::LiveView;
    // The mode stays the default continuous, so this share is written and read back without being
    // in use.
    empty.recording.eventSharePercent = 77;
    plan.groups << empty;

    // The name is full of JSON punctuation, 1024 is the highest count the reader takes, and one
    // third has no short decimal form, so the writer must print enough digits for the same double
    // to come back.
    PlanGroup scene = group(QStringLiteral("Gate \"B\" {1}, [2]"), 1024, 1.0 / 3);
    scene.encoding = QStringLiteral("H.264");
    scene.resolution = QStringLiteral("1080P");
    scene.scene = QStringLiteral("Parking lot / night");
    scene.complexity = Complexity::High;
    scene.usage = Usage::Recording;
    // A typed rate is the non-default bitrate source; the version-1 row shows the default written
    // as "recommended".
    scene.bitrateTyped = true;
    // The CR LF must survive; a reader or writer that normalised line ends would change the
    // remark.
    scene.remark = QStringLiteral("typed on site\r\n");
    // ... and at the high ends.
    scene.recording.mode = RecordingMode::Event;
    // These match the upper bounds in the badValue messages: 100, 24, 3650 and 204800.
    scene.recording.eventSharePercent = 100;
    scene.recording.hoursPerDay = 24;
    scene.recording.retentionDays = 3650;
    scene.recording.substreamKbps = 204800;
    plan.groups << scene;

    // 2147483647 is the top of the rate range. 5e-324 is the smallest positive double and would
    // come back as 0 if printed with too few digits. 0.1 has no exact binary form. The last rate
    // needs about seventeen significant digits to keep its fraction below the maximum.
    plan.groups << group(QStringLiteral("max"), 1, 2147483647.0);
    plan.groups << group(QStringLiteral("tiny"), 1, 5e-324);
    plan.groups << group(QStringLiteral("tenth"), 1, 0.1);
    plan.groups << group(QStringLiteral("large fraction"), 1, 2147483646.9999998);

    // 50000 and 365 are the highest disk size and archive period the reader accepts; GB, Month and
    // DiskSpace are the choices the "zeros, day" row leaves out.
    CalculatorInputs& c = plan.calculator;
    c.diskSize = 50000;
    c.diskUnit = DiskUnit::GB;
    c.timeHoursPerDay = 0;
    c.archivePeriods = 365;
    c.archiveUnit = Period::Month;
    c.archiveHoursPerDay = 1;
    c.tab = CalculatorTab::DiskSpace;

    // Every bay a spare: a system that cannot work is still a plan the
    // window can hold while the user changes it.
    plan.storage.configured = true;
    // 100 TB, 100000 Mbps, 1000 clients and 400 percent are the tops of their ranges; 12 spares
    // equals the 12 bays, the most the reader allows (the "more spares than bays" row refuses 13).
    plan.storage.diskTB = 100;
    plan.storage.bays = 12;
    plan.storage.raid = RaidLevel::Raid10;
    plan.storage.hotSpares = 12;
    plan.storage.recorderMbps = 100000;
    plan.network.configured = true;
    plan.network.clients = 1000;
    plan.network.headroomPercent = 400;
    return plan;
}

// `path` as the reader names fields ("groups[1].count"); an empty `raw`
// removes the key, anything else is the JSON text of the new value.
QJsonValue edited(const QJsonValue& node, QStringList parts, const QByteArray& raw)
{
    // Recurses one path part at a time. A part that parses as an integer indexes an array, and any
    // other part is an object key. Each level returns the rebuilt container, which the level above
    // stores back into its parent.
    const QString head = parts.takeFirst();
    // Wrapping raw in brackets lets a bare scalar such as 5 or "Gate" parse as the single element
    // of an array. An empty raw gives "[]", whose element 0 is undefined, but that value is never
    // used, because an empty raw removes the key.
    const QJsonValue value = QJsonDocument::fromJson("[" + raw + "]").array().at(0);
    bool isIndex = false;
    // For "groups.2.name", "groups" fails toInt and is treated as a key, while "2" becomes index
    // 2.
    const int index = head.toInt(&isIndex);
    if (isIndex) {
        QJsonArray array = node.toArray();
        // A path that goes on descends into the element; only the last part is removed or
        // replaced.
        if (!parts.isEmpty())
            array[index] = edited(array.at(index), parts, raw);
        else if (raw.isEmpty())
            array.removeAt(index);
        else
            array[index] = value;
        return array;
    }
    QJsonObject object = node.toObject();
    // The same three cases as for arrays, applied to an object member; setting a key that is not
    // there adds it.
    if (!parts.isEmpty())
        object[head] = edited(object.value(head), parts, raw);
    else if (raw.isEmpty())
        object.remove(head);
    else
        object[head] = value;
    return object;
}

QByteArray richFileWith(const QString& path, const QByteArray& raw)
{
    // "groups[2].recording.mode" becomes "groups.2.recording.mode", which then splits into the
    // parts edited() walks.
    QString dotted = path;
    dotted.replace(QLatin1Char('['), QLatin1Char('.')).remove(QLatin1Char(']'));
    // Each call writes the rich plan afresh, so each badValue row edits one value of an otherwise
    // valid file.
    const QJsonValue root = QJsonDocument::fromJson(writePlan(richPlan())).object();
    // The result is re-serialised with Qt's indented layout rather than the writer's own bytes, so
    // these files cannot be used to test text positions.
    return QJsonDocument(edited(root, dotted.split(QLatin1Char('.')), raw).toObject()).toJson();
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A marker instead of empty bytes makes a comparison with expected content fail visibly when
    // the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // When it fails, QVERIFY2 returns from this helper only; the calling test is already marked
    // failed and carries on.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// Lets Plan be a QTest data column so that QFETCH can take it from a row.
Q_DECLARE_METATYPE(engine::Plan)

class TestEnginePlanFile : public QObject
{
    Q_OBJECT
private slots:
    // Each *_data slot fills a table of rows, and QtTest runs the slot of the same name once per
    // row.
    void roundTrip_data();
    void roundTrip();
    void saveThenOpen();

    void olderAndSmallerFilesTakeDefaults_data();
    void olderAndSmallerFilesTakeDefaults();
    void newerVersionIsRefused_data();
    void newerVersionIsRefused();

    void badText_data();
    void badText();
    void badValue_data();
    void badValue();
    void variants_data();
    void variants();
    void fileThatCannotBeRead_data();
    void fileThatCannotBeRead();

    void saveFailureLeavesOldFile_data();
    void saveFailureLeavesOldFile();

    // Checks the example in the format documentation against the reader and writer.
    void documentedExampleIsWhatVelomarWrites();
};

void TestEnginePlanFile::roundTrip_data()
{
    // Each row is a plan that must survive writePlan then readPlan unchanged and write the same
    // bytes again.
    QTest::addColumn<Plan>("plan");
    QTest::newRow("default plan") << Plan();
    QTest::newRow("rich plan") << richPlan();

    // The calculator's choices the other two rows leave out.
    Plan other;
    other.groups << group(QStringLiteral("only"), 1, 512.5);
    // Zero disk size and archive period, together with TB, Day and RecordingTime, are the
    // calculator values the rich plan does not use.
    other.calculator = {0, DiskUnit::TB, 24, 0, Period::Day, 0, CalculatorTab::RecordingTime};
    // This storage is not configured, with RaidLevel::None, RecorderChoice::Custom and ones and
    // zeros in place of the rich plan's values.
    other.storage = {false, 1, 1, RaidLevel::None, 0, 1, RecorderChoice::Custom, QString(), 0};
    other.network = {false, 1, 0};
    QTest::newRow("zeros, day, recording time, smallest storage") << other;
    // 200 characters each, one of them outside the Basic Multilingual Plane.
    Plan longest;
    // 199 'n' plus one emoji is 200 characters as the reader counts them, the most allowed,
    // although QString::size() is 201 because the emoji takes two UTF-16 units.
    longest.groups << group(QString(199, QLatin1Char('n')) + QString::fromUtf8("\xF0\x9F\x9A\x97"), 0, 0);
    longest.groups[0].encoding = QString(200, QLatin1Char('e'));
    longest.groups[0].scene = QString(200, QLatin1Char('s'));
    QTest::newRow("names and choices at their longest") << longest;
    // With Raid10 in the rich plan and None in the "zeros" row, these rows let every RAID name the
    // reader accepts ("none", "1", "5", "6", "10") be written once.
    for (RaidLevel raid : {RaidLevel::Raid1, RaidLevel::Raid5, RaidLevel::Raid6}) {
        Plan level;
        level.storage.raid = raid;
        QTest::addRow("RAID %s", qPrintable(raidName(raid))) << level;
    }
    // DiskSpace and RecordingTime come from earlier rows, and the default plan supplies the
    // bandwidth tab, as the version-1 row shows; these two complete the five tab names.
    for (CalculatorTab tab : {CalculatorTab::StorageSystem, CalculatorTab::Compare}) {
        Plan shown;
        shown.calculator.tab = tab;
        QTest::addRow("tab %d in front", int(tab)) << shown;
    }
}

void TestEnginePlanFile::roundTrip()
{
    QFETCH(Plan, plan);
    const QByteArray written = writePlan(plan);
    const PlanReadResult back = readPlan(written, kName);
    // On failure this prints the reader's own message, including its file name, line and column.
    QVERIFY2(!back.error.isError(), qPrintable(back.error.toString()));
    QCOMPARE(back.plan.groups.size(), plan.groups.size());
    // Names and rates are compared group by group before the whole plan, so a failure shows which
    // group index differs.
    for (int i = 0; i < plan.groups.size(); ++i) {
        QCOMPARE(back.plan.groups.at(i).name, plan.groups.at(i).name);
        // Exact, not fuzzy: a rate must not drift by being saved.
        QVERIFY2(back.plan.groups.at(i).bitrateKbps == plan.groups.at(i).bitrateKbps, qPrintable(QString::number(i)));
    }
    // Relies on Plan's operator==, which covers every part the file stores.
    QVERIFY(back.plan == plan);
    // Saving what was opened changes nothing in the file.
    QCOMPARE(writePlan(back.plan), written);

    // Indented UTF-8 text, readable and diffable by people.
    QVERIFY(written.contains("\n    \"format\": \"velomar-plan\""));
    QVERIFY(written.contains("\n    \"format_version\": " + QByteArray::number(kPlanFormatVersion)));
    if (!plan.details.project.isEmpty())
        QVERIFY(written.contains(plan.details.project.mid(20).toUtf8()));
}

void TestEnginePlanFile::saveThenOpen()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The space and the CJK characters in the file name test that the path is encoded correctly
    // both when saving and when reading.
    const QString path = dir.filePath(QStringLiteral("Harbour 港口.velomar"));
    QString error;
    // savePlanFile reports failure through its return value and describes the cause in the QString
    // it is given.
    QVERIFY2(savePlanFile(path, richPlan(), &error), qPrintable(error));
    PlanReadResult read = readPlanFile(path);
    QVERIFY2(!read.error.isError(), qPrintable(read.error.toString()));
    QVERIFY(read.plan == richPlan());

    // Over an existing plan, leaving nothing else in the folder.
    Plan smaller;
    // A smaller plan overwrites a larger one; reading it back as equal shows that nothing from the
    // longer old text remains.
    smaller.groups << group(QStringLiteral("one"), 2, 1024);
    QVERIFY2(savePlanFile(path, smaller, &error), qPrintable(error));
    read = readPlanFile(path);
    QVERIFY(read.plan == smaller);
    // Hidden is included so that a dot-named temporary or backup file left by the save would also
    // be caught.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("Harbour 港口.velomar")});
}

void TestEnginePlanFile::olderAndSmallerFilesTakeDefaults_data()
{
    // Each row is valid file text that leaves keys out or adds unknown ones; the expected plan
    // holds defaults wherever the text is silent.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Plan>("expected");

    Plan gate;
    gate.groups << group(QStringLiteral("Gate"), 2, 0);
    // Of the keys here, only "format" may be left out: badValue refuses files without
    // format_version, groups, a group's name or its count.
    QTest::newRow("only what is required") << QByteArray(R"({"format_version": 1, "groups": [{"name": "Gate", "count": 2}]})")
                                           << gate;
    // The UTF-8 byte order mark is skipped before parsing, and the plan reads as if it were not
    // there.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF{\"format_version\":1,\"groups\":[{\"name\":\"Gate\",\"count\":2}]}")
                                     << gate;
    // What a later release of the same version may add must not stop this one.
    QTest::newRow("unknown keys at every level")
        << QByteArray(R"({"format_version": 1, "lens": {"mm": 4}, "details": {"phone": "1"},
                          "groups": [{"name": "Gate", "count": 2, "ptz": true, "zones": [1, 2]}],
                          "calculator": {"raid": "5"}})")
        << gate;

    Plan partial;
    partial.details.site = QStringLiteral("Depot");
    partial.calculator.diskSize = 12;
    partial.calculator.tab = CalculatorTab::RecordingTime;
    PlanGroup g = group(QStringLiteral("Yard"), 8, 2048.5);
    g.type = QStringLiteral("DVR");
    partial.groups << g;
    QTest::newRow("some keys of each part")
        << QByteArray(R"({"format": "velomar-plan", "format_version": 1, "details": {"site": "Depot"},
                          "groups": [{"name": "Yard", "count": 8, "type": "DVR", "bitrate_kbps": 2048.5}],
                          "calculator": {"disk_size": 12, "tab": "recording_time"}})")
        << partial;
    // An empty list reads as a default Plan, so a default plan has no groups.
    QTest::newRow("no groups") << QByteArray(R"({"format_version": 1, "groups": []})") << Plan();
    // Half a surrogate pair spelled with \u cannot be written as UTF-8; it
    // reads as the replacement character, so the plan writes what it holds.
    Plan halfPair;
    halfPair.groups << group(QStringLiteral("L\uFFFDobby"), 4, 0);
    QTest::newRow("half a surrogate pair in a name")
        << QByteArray(R"({"format_version": 1, "groups": [{"name": "L\ud800obby", "count": 4}]})") << halfPair;
    // "1.0" and "1e1" are the same numbers to JSON.
    Plan spelled;
    spelled.groups << group(QStringLiteral("Gate"), 10, 0);
    // The value counts, not the spelling: 1.0 is version 1 and 1e1 is a count of 10, while the
    // badValue rows refuse 1.5 and 2.5.
    QTest::newRow("whole numbers spelled as decimals")
        << QByteArray(R"({"format_version": 1.0, "groups": [{"name": "Gate", "count": 1e1}]})") << spelled;

    // A version-1 file as the previous release wrote it: every group records
    // continuously, following the calculator, and neither the storage system
    // nor the network is set.
    Plan v1;
    // Only what the expected plan sets (the group's encoding, resolution and rate, and three
    // months of archive) differs from defaults; every other value in this file, such as 4 TB, the
    // bandwidth tab and "pal", equals what a default Plan holds.
    PlanGroup yard = group(QStringLiteral("Yard"), 8, 2048);
    yard.encoding = QStringLiteral("H.264");
    yard.resolution = QStringLiteral("1080P");
    yard.frameRate = QStringLiteral("25");
    v1.groups << yard;
    v1.calculator.archivePeriods = 3;
    v1.calculator.archiveUnit = Period::Month;
    QTest::newRow("version 1 as written")
        << QByteArray(R"({"calculator": {"archive_hours_per_day": 24, "archive_period": 3, "archive_unit": "month",
                          "disk_size": 4, "disk_unit": "TB", "tab": "bandwidth", "time_hours_per_day": 24},
                          "details": {"prepared_by": "", "project": "", "site": ""},
                          "format": "velomar-plan", "format_version": 1, "frame_standard": "pal",
                          "groups": [{"bitrate_kbps": 2048, "bitrate_source": "recommended", "complexity": "medium",
                                      "count": 8, "encoding": "H.264", "fps": "25", "name": "Yard", "remark": "",
                                      "resolution": "1080P", "scene": "", "type": "IPC", "usage": "both"}]})")
        << v1;

    // Null and absent both follow the calculator; a sub-stream of 0 is none.
    Plan follow;
    // Only the mode differs from a default group, so null hours, null retention and a zero
    // sub-stream all read as default values.
    PlanGroup event = group(QStringLiteral("Gate"), 2, 0);
    event.recording.mode = RecordingMode::Event;
    follow.groups << event;
    QTest::newRow("recording, nulls")
        << QByteArray(R"({"format_version": 2, "groups": [{"name": "Gate", "count": 2,
                          "recording": {"mode": "event", "hours": null, "retention_days": null,
                                        "substream_kbps": 0}}]})")
        << follow;
    // The same expected plan as the previous row: leaving out hours, retention and sub-stream
    // gives the same result as nulls.
    QTest::newRow("recording, only the mode")
        << QByteArray(R"({"format_version": 2, "groups": [{"name": "Gate", "count": 2, "recording": {"mode": "event"}}]})")
        << follow;
    Plan empties;
    empties.groups << group(QStringLiteral("Gate"), 2, 0);
    // Empty recording, storage and network objects read exactly like absent ones.
    QTest::newRow("empty objects")
        << QByteArray(R"({"format_version": 2, "groups": [{"name": "Gate", "count": 2, "recording": {}}],
                          "storage_system": {}, "network": {}})")
        << empties;

    Plan some;
    some.storage.configured = true;
    some.storage.raid = RaidLevel::Raid6;
    some.storage.bays = 24;
    some.storage.hotSpares = 20;   // judged against the file's 24 bays, not the default 8
    some.network.clients = 5;
    // In the text, hot_spares comes before bays, yet it is checked against the bays the file
    // gives, so the reader does not rely on key order.
    QTest::newRow("some keys of storage and network")
        << QByteArray(R"({"format_version": 2, "groups": [],
                          "storage_system": {"hot_spares": 20, "configured": true, "raid": "6", "bays": 24},
                          "network": {"clients": 5}})")
        << some;
}

void TestEnginePlanFile::olderAndSmallerFilesTakeDefaults()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Plan, expected);
    // Uses the in-memory reader; the file-level cases are in fileThatCannotBeRead and
    // saveThenOpen.
    const PlanReadResult read = readPlan(bytes, kName);
    QVERIFY2(!read.error.isError(), qPrintable(read.error.toString()));
    QVERIFY(read.plan == expected);
}

void TestEnginePlanFile::newerVersionIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("version");
    // A newer file may have changed anything, so nothing else in it is judged.
    QTest::newRow("next, new shape") << QByteArray(R"({"format_version": 5, "groups": {"renamed": []}})")
                                  << QStringLiteral("5");
    QTest::newRow("far ahead") << QByteArray(R"({"format": "velomar-plan", "format_version": 1000, "groups": []})")
                               << QStringLiteral("1000");
}

void TestEnginePlanFile::newerVersionIsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, version);
    const PlanReadResult read = readPlan(bytes, kName);
    QVERIFY(read.error.isError());
    // A refused file yields a default plan, never part of one.
    QVERIFY(read.plan == Plan());
    QCOMPARE(read.error.message, QStringLiteral("the file was written by a newer Velomar: it has plan format version %1, "
                                                "and this Velomar reads format versions up to %2")
                                     .arg(version)
                                     .arg(kPlanFormatVersion));
    // read.field names the faulty key in the same dotted and indexed form badValue uses.
    QCOMPARE(read.field, QStringLiteral("format_version"));
}

void TestEnginePlanFile::badText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("says");

    // No row has a fault position, so line and column are 0; blanks alone count as empty.
    QTest::newRow("empty") << QByteArray() << 0 << 0 << "the file is empty";
    QTest::newRow("only blanks") << QByteArray(" \n\t\r\n") << 0 << 0 << "the file is empty";
    // Cut before a group's "scene": the file ends in the indentation of line 40,
    // and the fault is shown at its last character.
    const QByteArray whole = writePlan(richPlan());
    QTest::newRow("truncated") << whole.left(whole.indexOf("\"scene\"")) << 40 << 12 << "not valid JSON";
    QTest::newRow("missing comma") << QByteArray("{\n  \"format_version\": 1\n  \"groups\": []\n}") << 3 << 3
                                   << "not valid JSON";
    // Counting characters in `{"format_version": 1, "groups": [],}`, the comma is column 35 and
    // the brace it has nothing before is column 36.
    QTest::newRow("trailing comma") << QByteArray("{\"format_version\": 1, \"groups\": [],}") << 1 << 36
                                    << "not valid JSON";
    QTest::newRow("garbage after") << QByteArray("{\"format_version\": 1, \"groups\": []}\n}") << 2 << 1
                                   << "not valid JSON";
    // A bare number is not accepted as a document, and the fault is at its first character.
    QTest::newRow("a number") << QByteArray("42") << 1 << 1 << "not valid JSON";
    // This parses as JSON, but the top level is not an object, so there is no position to report.
    QTest::newRow("a list") << QByteArray("[{\"format_version\": 1}]") << 0 << 0 << "one JSON object";
    QTest::newRow("Latin-1 name") << QByteArray("{\n  \"format_version\": 1,\n  \"groups\": [\n    {\"name\": \"Caf\xE9\", \"count\": 1}\n  ]\n}")
                                  << 4 << 18 << "not UTF-8 text (byte 0xE9)";
    // Columns count characters, not bytes.
    QTest::newRow("after a wide character") << QByteArray("{\"港\": \"\xC0\xAF\"}") << 1 << 8 << "not UTF-8 text (byte 0xC0)";
    // These three bytes would encode the surrogate U+D800, which UTF-8 does not allow, so the
    // first of them is named.
    QTest::newRow("encoded surrogate") << QByteArray("{\"a\": \"\xED\xA0\x80\"}") << 1 << 8 << "(byte 0xED)";
    // `{"a": 1}` fills columns 1 to 8, and the truncated three-byte sequence starts at column 9.
    QTest::newRow("cut character at the end") << QByteArray("{\"a\": 1}\xE6\xB8") << 1 << 9 << "(byte 0xE6)";
    // The FF FE order mark is recognised as UTF-16 before any parsing, so there is no position.
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE{\0\"\0", 6) << 0 << 0 << "UTF-16";
    // The 1025th bracket is one too many.
    QTest::newRow("too deep") << QByteArray(2000, '[') << 1 << 1025 << "not valid JSON";
    // The size limit is checked before parsing, even for a file of nothing but blanks.
    QTest::newRow("over 64 MiB") << QByteArray(kPlanFileMaxBytes + 1, ' ') << 0 << 0 << "larger than 64 MiB";
}

// Text that is no plan at all: where the fault is, and nothing read.
void TestEnginePlanFile::badText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, says);
    const PlanReadResult read = readPlan(bytes, kName);
    QVERIFY(read.error.isError());
    // Rows give only the part of the message that matters, so wording around it may change.
    QVERIFY2(read.error.message.contains(says), qPrintable(read.error.message));
    QCOMPARE(read.error.file, kName);
    QCOMPARE(read.error.line, line);
    QCOMPARE(read.column, column);
    // Only faults with a position put "line: column N:" after the name.
    if (column > 0)
        QVERIFY2(read.error.toString().startsWith(QStringLiteral("%1:%2: column %3: ").arg(kName).arg(line).arg(column)),
                 qPrintable(read.error.toString()));
    // Faults in the text itself name no field.
    QVERIFY(read.field.isEmpty());
    QVERIFY(read.plan == Plan());
}

void TestEnginePlanFile::badValue_data()
{
    // Each row edits one value of the rich plan's file; the groups before a
    // bad one are good, so a half-read plan would show.
    QTest::addColumn<QString>("field");
    // Every field path is a path in the rich plan's file: groups[0] is "Lobby", [1] is the unnamed
    // DVR group, [2] is the scene group and [3] is "max".
    QTest::addColumn<QByteArray>("raw");   // empty: the key is removed
    QTest::addColumn<QString>("says");

    QTest::newRow("other format") << "format" << QByteArray("\"camera-list\"")
                                  << R"(format must be "velomar-plan", not "camera-list": this is not a Velomar plan)";
    QTest::newRow("no version") << "format_version" << QByteArray() << "format_version is missing";
    QTest::newRow("version 0") << "format_version" << QByteArray("0")
                               << "format_version must be a whole number, 1 or more, not 0";
    // The version is a number test, not a spelling test: 1.0 reads as version 1, while 1.5 is
    // refused.
    QTest::newRow("version 1.5") << "format_version" << QByteArray("1.5") << "1 or more, not 1.5";
    QTest::newRow("version as text") << "format_version" << QByteArray("\"1\"") << R"(1 or more, not "1")";
    QTest::newRow("no groups") << "groups" << QByteArray() << "groups is missing";
    QTest::newRow("groups not a list") << "groups" << QByteArray("{}") << "groups must be a list ([ ... ]), not an object";
    QTest::newRow("group not an object") << "groups[2]" << QByteArray("\"Gate\"") << R"(groups[2] must be an object ({ ... }), not "Gate")";
    QTest::newRow("no name") << "groups[2].name" << QByteArray() << "groups[2].name is missing";
    QTest::newRow("name a number") << "groups[2].name" << QByteArray("5") << "groups[2].name must be text, not 5";
    // null is not taken as empty text, whereas a recording's hours and retention accept null.
    QTest::newRow("remark null") << "groups[2].remark" << QByteArray("null") << "must be text, not null";
    // Names and choices are bounded, so that no table grows with them;
    // characters are counted as a person counts them.
    QTest::newRow("name of 201 characters") << "groups[2].name" << QByteArray('"' + QByteArray(200, 'n') + "\\u00e9\"")
                                            << "groups[2].name is 201 characters long; it may have at most 200";
    // The message gives the full length, 2^20 = 1048576, rather than reporting a cut-off name.
    QTest::newRow("name of a megabyte") << "groups[0].name" << QByteArray('"' + QByteArray(1 << 20, 'n') + '"')
                                        << "is 1048576 characters long; it may have at most 200";
    // 201 four-byte emoji are 804 bytes and 402 UTF-16 units, but the reader counts 201.
    QTest::newRow("name of 201 emoji") << "groups[1].name"
                                       << QByteArray('"' + QByteArray("\xF0\x9F\x9A\x97").repeated(201) + '"')
                                       << "201 characters long";
    QTest::newRow("encoding of 201 characters") << "groups[1].encoding" << QByteArray('"' + QByteArray(201, 'e') + '"')
                                                << "groups[1].encoding is 201 characters long";
    QTest::newRow("scene of 201 characters") << "groups[1].scene" << QByteArray('"' + QByteArray(201, 's') + '"')
                                             << "groups[1].scene is 201 characters long";
    QTest::newRow("no count") << "groups[3].count" << QByteArray() << "groups[3].count is missing";
    // The count must be a whole number from 0 to 1024; the next rows test one below, a fraction,
    // text and a boolean.
    QTest::newRow("count 1025") << "groups[3].count" << QByteArray("1025")
                                << "groups[3].count must be a whole number from 0 to 1024, not 1025";
    QTest::newRow("count -1") << "groups[3].count" << QByteArray("-1") << "from 0 to 1024, not -1";
    QTest::newRow("count 2.5") << "groups[3].count" << QByteArray("2.5") << "from 0 to 1024, not 2.5";
    QTest::newRow("count as text") << "groups[3].count" << QByteArray("\"4\"") << R"(from 0 to 1024, not "4")";
    QTest::newRow("count true") << "groups[3].count" << QByteArray("true") << "from 0 to 1024, not true";
    QTest::newRow("type NVR") << "groups[1].type" << QByteArray("\"NVR\"") << R"(must be one of "IPC", "DVR", not "NVR")";
    QTest::newRow("type lower case") << "groups[1].type" << QByteArray("\"dvr\"") << R"(not "dvr")";
    // The rate may be fractional but must be between 0 and 2147483647; 2147483648 is one past the
    // top.
    QTest::newRow("bitrate negative") << "groups[3].bitrate_kbps" << QByteArray("-0.5")
                                      << "groups[3].bitrate_kbps must be a number from 0 to 2147483647, not -0.5";
    QTest::newRow("bitrate over int") << "groups[3].bitrate_kbps" << QByteArray("2147483648") << "not 2147483648";
    QTest::newRow("bitrate as text") << "groups[3].bitrate_kbps" << QByteArray("\"fast\"") << R"(not "fast")";
    // Choices are case-sensitive; "medium" would be accepted.
    QTest::newRow("complexity") << "groups[2].complexity" << QByteArray("\"Medium\"")
                                << R"(must be one of "low", "medium", "high", not "Medium")";
    QTest::newRow("usage") << "groups[2].usage" << QByteArray("\"view\"") << R"("live", "record", "both", not "view")";
    QTest::newRow("bitrate source") << "groups[2].bitrate_source" << QByteArray("true")
                                    << R"(must be one of "typed", "recommended", not true)";
    QTest::newRow("frame standard") << "frame_standard" << QByteArray("\"PAL\"") << R"("pal", "ntsc", not "PAL")";
    QTest::newRow("details a string") << "details" << QByteArray("\"x\"") << "details must be an object";
    QTest::newRow("project a list") << "details.project" << QByteArray("[]") << "details.project must be text, not a list";
    // A part that is given must be an object, even though leaving it out gives defaults.
    QTest::newRow("calculator null") << "calculator" << QByteArray("null") << "calculator must be an object ({ ... }), not null";
    QTest::newRow("disk size") << "calculator.disk_size" << QByteArray("50001") << "from 0 to 50000, not 50001";
    QTest::newRow("disk unit") << "calculator.disk_unit" << QByteArray("\"MB\"") << R"("TB", "GB", not "MB")";
    QTest::newRow("time hours") << "calculator.time_hours_per_day" << QByteArray("25") << "from 0 to 24, not 25";
    QTest::newRow("archive period") << "calculator.archive_period" << QByteArray("366") << "from 0 to 365, not 366";
    QTest::newRow("archive unit") << "calculator.archive_unit" << QByteArray("\"year\"")
                                  << R"("day", "week", "month", not "year")";
    QTest::newRow("archive hours") << "calculator.archive_hours_per_day" << QByteArray("-1") << "from 0 to 24, not -1";
    QTest::newRow("tab") << "calculator.tab" << QByteArray("\"report\"")
                         << R"("recording_time", "disk_space", "bandwidth", "storage_system", "compare", not "report")";
    // Recording settings (groups[0] and [2] set them, groups[1] does not).
    QTest::newRow("recording null") << "groups[1].recording" << QByteArray("null")
                                    << "groups[1].recording must be an object ({ ... }), not null";
    QTest::newRow("mode") << "groups[0].recording.mode" << QByteArray("\"Event\"")
                          << R"(groups[0].recording.mode must be one of "continuous", "event", not "Event")";
    QTest::newRow("event share 0") << "groups[0].recording.event_share" << QByteArray("0")
                                   << "groups[0].recording.event_share must be a whole number from 1 to 100, not 0";
    QTest::newRow("event share 101") << "groups[2].recording.event_share" << QByteArray("101")
                                     << "from 1 to 100, not 101";
    // Unlike hours and retention, a null event share is refused.
    QTest::newRow("event share null") << "groups[2].recording.event_share" << QByteArray("null")
                                      << "from 1 to 100, not null";
    QTest::newRow("hours 25") << "groups[2].recording.hours" << QByteArray("25")
                              << "groups[2].recording.hours must be a whole number from 0 to 24, or null to follow "
                                 "the calculator, not 25";
    QTest::newRow("hours -1") << "groups[0].recording.hours" << QByteArray("-1") << "or null to follow the calculator, not -1";
    QTest::newRow("hours as text") << "groups[1].recording.hours" << QByteArray("\"12\"") << R"(not "12")";
    QTest::newRow("hours 1.5") << "groups[1].recording.hours" << QByteArray("1.5") << "not 1.5";
    QTest::newRow("retention 0") << "groups[0].recording.retention_days" << QByteArray("0")
                                 << "retention_days must be a whole number from 1 to 3650, or null to follow the "
                                    "calculator, not 0";
    QTest::newRow("retention 3651") << "groups[2].recording.retention_days" << QByteArray("3651") << "not 3651";
    QTest::newRow("sub-stream -1") << "groups[0].recording.substream_kbps" << QByteArray("-1")
                                   << "substream_kbps must be a whole number from 0 to 204800, not -1";
    QTest::newRow("sub-stream 204801") << "groups[2].recording.substream_kbps" << QByteArray("204801")
                                       << "not 204801";
    // The sub-stream has no null form; 0 is how a file says there is none.
    QTest::newRow("sub-stream null") << "groups[2].recording.substream_kbps" << QByteArray("null") << "not null";
    // The storage system and the network.
    QTest::newRow("storage a list") << "storage_system" << QByteArray("[]")
                                    << "storage_system must be an object ({ ... }), not a list";
    QTest::newRow("configured as text") << "storage_system.configured" << QByteArray("\"yes\"")
                                        << R"(storage_system.configured must be true or false, not "yes")";
    QTest::newRow("disk 0 TB") << "storage_system.disk_tb" << QByteArray("0") << "from 1 to 100, not 0";
    QTest::newRow("disk 101 TB") << "storage_system.disk_tb" << QByteArray("101") << "from 1 to 100, not 101";
    QTest::newRow("no bay") << "storage_system.bays" << QByteArray("0") << "from 1 to 128, not 0";
    QTest::newRow("129 bays") << "storage_system.bays" << QByteArray("129") << "from 1 to 128, not 129";
    QTest::newRow("RAID 7") << "storage_system.raid" << QByteArray("\"7\"")
                            << R"(storage_system.raid must be one of "none", "1", "5", "6", "10", not "7")";
    // The RAID level is text, "5", so the number 5 is refused.
    QTest::newRow("RAID as a number") << "storage_system.raid" << QByteArray("5") << R"("10", not 5)";
    // The rich plan has 12 bays.
    QTest::newRow("more spares than bays") << "storage_system.hot_spares" << QByteArray("13")
                                           << "storage_system.hot_spares must be a whole number from 0 to 12, not 13";
    // The recorder rate runs from 1 to 100000 Mbps.
    QTest::newRow("recorder 0 Mbps") << "storage_system.recorder_mbps" << QByteArray("0") << "from 1 to 100000, not 0";
    QTest::newRow("network a number") << "network" << QByteArray("1") << "network must be an object ({ ... }), not 1";
    QTest::newRow("no client") << "network.clients" << QByteArray("0")
                               << "network.clients must be a whole number from 1 to 1000, not 0";
    QTest::newRow("1001 clients") << "network.clients" << QByteArray("1001") << "not 1001";
    QTest::newRow("headroom -1") << "network.headroom_percent" << QByteArray("-1") << "from 0 to 400, not -1";
    QTest::newRow("headroom 401") << "network.headroom_percent" << QByteArray("401") << "from 0 to 400, not 401";
    // A value shown in a message is cut to 40 characters followed by an ellipsis (U+2026); here
    // 100 x's are shown as 40.
    QTest::newRow("long text shortened") << "frame_standard" << QByteArray('"' + QByteArray(100, 'x') + '"')
                                         << "not \"" + QString(40, QLatin1Char('x')) + QChar(0x2026) + "\"";
}

// A value that is wrong: which one, why, and nothing read.
void TestEnginePlanFile::badValue()
{
    QFETCH(QString, field);
    QFETCH(QByteArray, raw);
    QFETCH(QString, says);
    const QByteArray bytes = richFileWith(field, raw);
    // Adding a harmless unknown key through the same helper must still read, so any failure in a
    // row comes from that row's value and not from the re-serialisation.
    QVERIFY(!readPlan(richFileWith(QStringLiteral("unused"), "1"), kName).error.isError());
    const PlanReadResult read = readPlan(bytes, kName);
    QVERIFY2(read.error.message.contains(says), qPrintable(read.error.message));
    // The reader's name for the field must equal the path the row edited.
    QCOMPARE(read.field, field);
    QVERIFY2(read.error.toString().startsWith(kName + QStringLiteral(": ") + field), qPrintable(read.error.toString()));
    // Faults in values carry no line, since the text itself parsed.
    QCOMPARE(read.error.line, 0);
    QVERIFY(read.plan == Plan());
}

void TestEnginePlanFile::variants_data()
{
    // Each row is the JSON for "variants", placed into a version-4 file with one group named
    // "Gate".
    QTest::addColumn<QByteArray>("variants"); // the JSON of the plan's variants
    QTest::addColumn<QString>("field");       // empty: the plan reads
    QTest::addColumn<QString>("says");

    // One valid change that rows reuse, so each row's fault is the only one in it.
    const QByteArray hours = R"("changes": [{"key": "hours", "value": "12"}])";
    // The command line refuses these two names; so does the file.
    QTest::newRow("one name in two cases")
        << "[{\"name\": \"Night\", " + hours + "}, {\"name\": \"NIGHT\", " + hours + "}]"
        << "variants[1].name" << "variants[1].name: another variant is named \"Night\"";
    // A key changed twice is reported against the variant itself, not against a change inside it.
    QTest::newRow("a key twice")
        << QByteArray(R"([{"name": "X", "changes": [{"key": "hours", "value": "3"}, {"key": "hours", "value": "4"}]}])")
        << "variants[0]" << "changes hours twice";
    // The element at fault and what it is, not "not a list" of a list.
    QTest::newRow("a group that is true")
        << "[{\"name\": \"X\", \"groups\": [1, \"Gate\", true], " + hours + "}]" << "variants[0].groups[2]"
        << "variants[0].groups[2] must be a group number from 1 to 100000 or a group name, not true";
    QTest::newRow("group 0") << "[{\"name\": \"X\", \"groups\": [0], " + hours + "}]" << "variants[0].groups[0]"
                             << "not 0";
    QTest::newRow("a list in the groups")
        << "[{\"name\": \"A\", " + hours + "}, {\"name\": \"B\", \"groups\": [[1]], " + hours + "}]"
        << "variants[1].groups[0]" << "not a list";
    // A string in place of the list is refused even though it looks like a list of groups.
    QTest::newRow("groups not a list") << "[{\"name\": \"X\", \"groups\": \"1;2\", " + hours + "}]"
                                       << "variants[0].groups" << R"(must be a list of group numbers or names, not "1;2")";
    // Whether the tables have an encoding depends on the installation that
    // opens the plan: it is kept as named, as a group's is, and the
    // comparison says what no group could take.
    QTest::newRow("an encoding no table has")
        << QByteArray(R"([{"name": "X", "changes": [{"key": "encoding", "value": "VP9"}]}])") << QString() << QString();
}

void TestEnginePlanFile::variants()
{
    QFETCH(QByteArray, variants);
    QFETCH(QString, field);
    QFETCH(QString, says);
    QByteArray bytes = R"({"format": "velomar-plan", "format_version": 4,
        "groups": [{"name": "Gate", "count": 2}], "variants": @})";
    // The template has no other '@', so this puts the row's JSON where "variants" expects its
    // value.
    bytes.replace('@', variants);
    const PlanReadResult read = readPlan(bytes, kName);
    if (field.isEmpty()) {
        QVERIFY2(!read.error.isError(), qPrintable(read.error.toString()));
        QCOMPARE(read.plan.variants.size(), 1);
        return;
    }
    QCOMPARE(read.field, field);
    QVERIFY2(read.error.message.contains(says), qPrintable(read.error.message));
    // As with every refused file, nothing of the plan is kept.
    QVERIFY(read.plan == Plan());
}

void TestEnginePlanFile::fileThatCannotBeRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("says");
    QTest::newRow("missing") << "missing" << "no such file";
    QTest::newRow("folder") << "folder" << "is a folder, not a file";
    QTest::newRow("pipe") << "pipe" << "is not a regular file";
    QTest::newRow("over 64 MiB") << "huge" << "larger than 64 MiB";
    QTest::newRow("too many groups") << "groups" << "groups holds 100001 groups; a plan has at most 100000";
    // The message continues with the system's reason after this prefix.
    QTest::newRow("not readable") << "unreadable" << "could not be opened: ";
}

void TestEnginePlanFile::fileThatCannotBeRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, says);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("plan.velomar"));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("pipe")) {
        // Opening it would wait for a writer that never comes.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("huge")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(kPlanFileMaxBytes + 1));   // sparse: no disk used
    } else if (kind == QLatin1String("groups")) {
        // i runs from 0 to kPlanMaxGroups inclusive, which writes one group more than allowed,
        // 100001 according to the message.
        QByteArray bytes = "{\"format_version\": 1, \"groups\": [";
        for (int i = 0; i <= kPlanMaxGroups; ++i)
            bytes += "{\"name\": \"\", \"count\": 1},";
        // Drops the comma after the last group, so the text is valid JSON and only the count is at
        // fault.
        bytes.chop(1);
        writeFile(path, bytes + "]}");
    } else if (kind == QLatin1String("unreadable")) {
        // Root can read files without read permission, so the row could not fail.
        if (::geteuid() == 0)
            QSKIP("permissions do not stop root");
        writeFile(path, writePlan(richPlan()));
        // Write permission for the owner alone, so opening the file for reading fails.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }
    const PlanReadResult read = readPlanFile(path);
    QVERIFY2(read.error.message.contains(says), qPrintable(read.error.message));
    // For a file on disk, the path itself is the file name reported.
    QCOMPARE(read.error.file, path);
    QVERIFY(read.plan == Plan());
}

void TestEnginePlanFile::saveFailureLeavesOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("says");
    // The target's parent is the existing regular file plan.velomar.
    QTest::newRow("parent is a file") << "parent file" << "is not a folder";
    QTest::newRow("folder missing") << "no folder" << "does not exist";
    QTest::newRow("target is a folder") << "target folder" << "it is a folder";
    // Stands for a full disk: the write fails after the file was opened,
    // which no permission can show when the tests run as root.
    QTest::newRow("disk full") << "file size limit" << "could not be saved: ";
    QTest::newRow("read-only folder") << "read-only" << "is not writable";
}

void TestEnginePlanFile::saveFailureLeavesOldFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, says);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // This old file sits at plan.velomar in every row and must be unchanged after the failed save.
    const QByteArray old = "{\"format_version\": 1, \"groups\": []}\n";
    QString path = dir.filePath(QStringLiteral("plan.velomar"));
    writeFile(path, old);

    if (kind == QLatin1String("parent file")) {
        path = dir.filePath(QStringLiteral("plan.velomar/inner.velomar"));
    } else if (kind == QLatin1String("no folder")) {
        path = dir.filePath(QStringLiteral("gone/plan.velomar"));
    } else if (kind == QLatin1String("target folder")) {
        // The save targets a directory; at the end "folder" is removed from the listing, since
        // this row created it.
        path = dir.filePath(QStringLiteral("folder"));
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("read-only")) {
        if (::geteuid() == 0)
            QSKIP("permissions do not stop root");
        // Read and search but no write: nothing new, such as a temporary file, can be created in
        // the folder.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }

    Plan big = richPlan();
    // 200 more groups keep the text well over the 4096-byte limit set below; counts and rates of 0
    // to 199 stay within range.
    for (int i = 0; i < 200; ++i)
        big.groups << group(QStringLiteral("more"), i, i);
    QString error;
    bool saved = false;
    if (kind == QLatin1String("file size limit")) {
        struct rlimit before;
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
        struct rlimit small = before;
        // Writes past 4096 bytes fail. SIGXFSZ, which would end the process at that point, is
        // ignored only while the save runs.
        small.rlim_cur = 4096;
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        saved = savePlanFile(path, big, &error);
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
    } else {
        saved = savePlanFile(path, big, &error);
    }
    if (kind == QLatin1String("read-only"))
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QVERIFY(!saved);
    QVERIFY2(error.startsWith(path + QStringLiteral(" could not be saved: ")), qPrintable(error));
    QVERIFY2(error.contains(says), qPrintable(error));
    // The text after the prefix must be a real reason, not empty and not "Unknown error".
    const QString reason = error.mid(path.size() + QStringLiteral(" could not be saved: ").size());
    QVERIFY2(!reason.isEmpty() && reason != QLatin1String("Unknown error"), qPrintable(error));
    // The original plan.velomar, not the save target, must still hold its old bytes.
    QCOMPARE(readAll(dir.filePath(QStringLiteral("plan.velomar"))), old);
    // No temporary file stays behind.
    QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    left.removeAll(QStringLiteral("folder"));
    QCOMPARE(left, QStringList{QStringLiteral("plan.velomar")});
}

// docs/plan-format.md shows "a file as Velomar writes it": it reads, and
// writing what was read gives the same text.
void TestEnginePlanFile::documentedExampleIsWhatVelomarWrites()
{
    // The path comes from the VELOMAR_SOURCE_DIR macro, so the test reads the documentation in the
    // source tree.
    const QByteArray doc = readAll(QStringLiteral(VELOMAR_SOURCE_DIR "/docs/plan-format.md"));
    const qsizetype start = doc.indexOf("```json\n");
    // A result above 0 means the opening fence was found (indexOf gives -1 when it is not).
    QVERIFY(start > 0);
    const qsizetype end = doc.indexOf("```", start + 8);
    // 8 is the length of the fence plus its newline, so example starts on the line after it and
    // ends just before the closing fence.
    const QByteArray example = doc.mid(start + 8, end - start - 8);
    const PlanReadResult read = readPlan(example, kName);
    QVERIFY2(!read.error.isError(), qPrintable(read.error.toString()));
    // The example must show two groups, the second recording on events, and a configured storage
    // system.
    QCOMPARE(read.plan.groups.size(), 2);
    QCOMPARE(read.plan.groups.at(1).recording.mode, RecordingMode::Event);
    QVERIFY(read.plan.storage.configured);
    // Byte for byte: the example must be exactly what the writer produces, indentation and key
    // order included.
    QCOMPARE(writePlan(read.plan), example);
}

// Runs the tests under QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestEnginePlanFile)
#include "tst_engine_plan_file.moc"
