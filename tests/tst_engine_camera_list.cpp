// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/BitrateTable.h"
#include "engine/CameraList.h"
#include "engine/Catalogue.h"
#include "engine/Figures.h"
#include "engine/PlanFile.h"
#include "engine/Rules.h"
#include "toolkit/KestraGUIToolkit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using engine::CameraListResult;
using engine::Complexity;
using engine::FrameStandard;
using engine::PlanGroup;
using engine::Usage;

// Registers both enums so they can be columns of the data tables.
Q_DECLARE_METATYPE(engine::FrameStandard)
Q_DECLARE_METATYPE(engine::Complexity)

namespace {
// Each fixture table starts with this header: the columns are frame rates from 30 down to 1, and
// each row gives a resolution's rate in kbps at each of them; the worked examples below
// interpolate between two columns, e.g. 12 fps between the 15 and 10 columns.
const QByteArray kTableHeader = "Resolution,30,25,20,15,10,5,1\n";
// The file name the reader puts into errors and warnings, so each message starts with site.csv and
// a line.
const QString kFile = QStringLiteral("site.csv");

// The frame-rate lists per standard; position 1 holds 25 under PAL and 30 under NTSC, the rate an
// empty fps cell takes, and 30 is absent from the PAL list, which one error row relies on.
const QByteArray kFrameXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FrameRate>\n<NTSC>"
                             "<Item>60</Item><Item>30</Item><Item>25</Item><Item>24</Item><Item>22</Item>"
                             "<Item>20</Item><Item>18</Item><Item>16</Item><Item>15</Item><Item>14</Item>"
                             "<Item>12</Item><Item>10</Item><Item>8</Item><Item>6</Item><Item>5</Item>"
                             "<Item>4</Item><Item>2</Item><Item>1</Item><Item>1/2</Item><Item>1/4</Item>"
                             "<Item>1/8</Item><Item>1/16</Item></NTSC>\n<PAL>"
                             "<Item>50</Item><Item>25</Item><Item>24</Item><Item>22</Item><Item>20</Item>"
                             "<Item>18</Item><Item>16</Item><Item>15</Item><Item>14</Item><Item>12</Item>"
                             "<Item>10</Item><Item>8</Item><Item>6</Item><Item>5</Item><Item>4</Item>"
                             "<Item>3</Item><Item>2</Item><Item>1</Item><Item>1/2</Item><Item>1/4</Item>"
                             "<Item>1/8</Item><Item>1/16</Item></PAL>\n</FrameRate>\n";

// One 1080P entry at 4096, written for both the camera and the recorder side.
const QByteArray kConfigXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ConfigList>\n<ConfigItem>"
                              "<Resolution>1080P</Resolution><Bitrate>4096</Bitrate></ConfigItem>\n</ConfigList>\n";

// Creates the parent folders first, so nested fixture paths work; a failed open fails the running
// test with the path as its message.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

// An unreadable file gives an empty array, so a comparison against it fails instead of stopping
// the test.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// A small data folder: four camera encodings (one of them sold only outside
// English, one only in English), a recorder table with a format the camera
// tables lack, and the shipped frame-rate lists.
void writeFixture(const QString& dir)
{
    writeFile(dir + "/IPCBitrateConfig.xml", kConfigXml);
    writeFile(dir + "/DVRBitrateConfig.xml", kConfigXml);
    writeFile(dir + "/Frame.xml", kFrameXml);
    // The camera H.264 table lists 720P first, which makes it the resolution an empty cell gets,
    // and at both 25 and 30 fps its rate is the 2048 the default rows expect.
    writeFile(dir + "/IPCBitrate/H.264.csv", kTableHeader
              + "720P,2048,2048,1728,1408,1152,704,256\n"
                "1080P,4096,4096,3456,2880,2240,1408,544\n"
                "4MP,6144,6144,5248,4288,3392,2176,800\n");
    // H.265 has no 720P row; its 4MP row gives the rate the first reading test interpolates at 12
    // fps.
    writeFile(dir + "/IPCBitrate/H.265.csv", kTableHeader
              + "1080P,2048,2048,1728,1440,1120,704,272\n"
                "4MP,3072,3072,2624,2144,1696,1088,400\n");
    // Offered only under language 1, as languageDecidesTheEncodingsOffered shows.
    writeFile(dir + "/IPCBitrate/Savra H.264.csv", kTableHeader + "1080P,1024,1024,864,720,560,352,136\n");
    // Offered only under language 0.
    writeFile(dir + "/IPCBitrate/H.264 Vavev.csv", kTableHeader + "1080P,1536,1536,1296,1080,840,528,204\n");
    // The recorder table has only H.264, and a 960H row that no camera table has; a recorder row
    // asking for H.265 therefore finds no resolution at all.
    writeFile(dir + "/DVRBitrate/H.264.csv", kTableHeader
              + "960H,1024,1024,864,704,576,352,128\n"
                "1080P,4096,4096,3456,2880,2240,1408,544\n");
}

// Sets every field the reader fills from a list; scene, remark and recording keep their defaults
// unless a test sets them.
PlanGroup makeGroup(const QString& name, int count, const QString& type, const QString& encoding,
                    const QString& resolution, const QString& fps, Complexity complexity, double kbps, bool typed,
                    Usage usage)
{
    PlanGroup g;
    g.name = name;
    g.count = count;
    g.type = type;
    g.encoding = encoding;
    g.resolution = resolution;
    g.frameRate = fps;
    g.complexity = complexity;
    g.bitrateKbps = kbps;
    g.bitrateTyped = typed;
    g.usage = usage;
    return g;
}

// Spells out every compared field of each group, the recording ones included, so a failing
// COMPARE_GROUPS shows which field parted ways; "typed" follows the rate directly when it was
// typed.
QString describe(const QVector<PlanGroup>& groups)
{
    QStringList lines;
    for (const PlanGroup& g : groups) {
        const engine::GroupRecording& r = g.recording;
        lines << QStringLiteral("[%1|%2|%3|%4|%5|%6|c%7|%8%9|u%10|%11|%12|r%13/%14/%15h/%16d/%17s]")
                     .arg(g.name, QString::number(g.count), g.type, g.encoding, g.resolution, g.frameRate)
                     .arg(int(g.complexity))
                     .arg(g.bitrateKbps)
                     .arg(g.bitrateTyped ? "typed" : "")
                     .arg(int(g.usage))
                     .arg(g.scene, g.remark)
                     .arg(int(r.mode))
                     .arg(r.eventSharePercent)
                     .arg(r.hoursPerDay)
                     .arg(r.retentionDays)
                     .arg(r.substreamKbps);
    }
    return lines.join(QLatin1Char(' '));
}

// Takes the group by value and returns the changed copy; in the rows below, -1 hours or retention
// and sub-stream 0 are what the reader gives for cells left empty.
PlanGroup withRecording(PlanGroup g, engine::RecordingMode mode, int share, int hours, int retention, int substream)
{
    g.recording.mode = mode;
    g.recording.eventSharePercent = share;
    g.recording.hoursPerDay = hours;
    g.recording.retentionDays = retention;
    g.recording.substreamKbps = substream;
    return g;
}

// The exact first line writeCameraList writes, fifteen columns in this order; lists built on it
// carry every recording column.
const QByteArray kExportHeader = "name,count,type,encoding,resolution,fps,complexity,bitrate_kbps,bitrate_source,"
                                 "usage,recording,event_share,hours,retention_days,substream_kbps\n";

// Compares whole vectors, so order and count count too, and prints both sides through describe; as
// a macro, a failure is reported at the line of the test that used it.
#define COMPARE_GROUPS(actual, expected)                                                                        \
    QVERIFY2((actual) == (expected),                                                                          \
             qPrintable(QStringLiteral("\n   got: %1\n  want: %2").arg(describe(actual), describe(expected))))
} // namespace

class TestEngineCameraList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void readsEveryColumnInAnyOrder();
    void emptyCellsTakeTheDefaults_data();
    void emptyCellsTakeTheDefaults();
    void languageDecidesTheEncodingsOffered();
    void missingBitrateIsTheEditorsRecommendation_data();
    void missingBitrateIsTheEditorsRecommendation();
    void recordingColumns_data();
    void recordingColumns();

    void badInputNamesLineAndColumn_data();
    void badInputNamesLineAndColumn();
    void oversizedInputIsRefused();
    void rowLimit();

    void sameListInEveryDialect_data();
    void sameListInEveryDialect();
    void unknownColumnsAndEmptyListsWarn();

    void exportFormat();
    void formulaGuard_data();
    void formulaGuard();
    void roundTrip_data();
    void roundTrip();
    void sceneGroupKeepsItsRate();
    void bitrateAndItsSource_data();
    void bitrateAndItsSource();
    void ratesWrittenShortestAndExact_data();
    void ratesWrittenShortestAndExact();
    void plansComeBackAsTheyLeft_data();
    void plansComeBackAsTheyLeft();
    void recommendationFollowsTheStandardSwitch_data();
    void recommendationFollowsTheStandardSwitch();

    void filesOnDisk();
    void failedSaveLeavesTheOldFile();
    void documentedExamplesRead();

private:
    // Reads with the fixture catalogue under the error file name, PAL and language 0 unless a test
    // passes others.
    CameraListResult read(const QByteArray& bytes, FrameStandard standard = FrameStandard::Pal, int language = 0)
    {
        return engine::readCameraList(bytes, kFile, *m_catalogue, standard, language);
    }

    // Holds the fixture written in initTestCase for the whole run.
    QTemporaryDir m_data;
    std::unique_ptr<engine::Catalogue> m_catalogue;
};

// The target path points at the fixture only while the catalogue is built, then is cleared; the
// checks after it confirm the catalogue took its lists from the fixture.
void TestEngineCameraList::initTestCase()
{
    QVERIFY(m_data.isValid());
    writeFixture(m_data.path());
    KestraGUIToolkit::SetTargetPath(m_data.path());
    m_catalogue = std::make_unique<engine::Catalogue>();
    KestraGUIToolkit::SetTargetPath(QString());
    QVERIFY(m_catalogue->isLoaded());
    // Language 0 offers H.264 Vavev but not Savra H.264, in this order.
    QCOMPARE(m_catalogue->encodings(0), QStringList({"H.264", "H.264 Vavev", "H.265"}));
    QCOMPARE(m_catalogue->frameRates(FrameStandard::Pal).value(1), QString("25"));
}

void TestEngineCameraList::cleanupTestCase()
{
    // Releases the catalogue at the end of the run.
    m_catalogue.reset();
}

void TestEngineCameraList::readsEveryColumnInAnyOrder()
{
    // Header names and the words in the cells in any case; the stored values
    // are the catalogue's spelling.
    const QByteArray bytes = "Usage,FPS,Name,Encoding,Complexity,COUNT,Resolution,Type,Bitrate_kbps\n"
                             "record,12,Gate,h.265,high,8,4mp,ipc,\n"
                             "LIVE,1/2,Yard,H.264,Low,1,1080p,DVR,700\n";
    // H.265 4MP between 15 and 10 fps: (12-10)*(2144-1696)/5+1696 = 1875, doubled.
    const QVector<PlanGroup> expected = {
        makeGroup("Gate", 8, "IPC", "H.265", "4MP", "12", Complexity::High, 3750, false, Usage::Recording),
        makeGroup("Yard", 1, "DVR", "H.264", "1080P", "1/2", Complexity::Low, 700, true, Usage::LiveView),
    };
    // Gate's empty rate is filled with a recommendation and stays untyped; Yard's 700 is kept as
    // written and marked typed.
    const CameraListResult result = read(bytes);
    QVERIFY2(!result.error.isError(), qPrintable(result.error.toString()));
    QVERIFY(result.warnings.isEmpty());
    COMPARE_GROUPS(result.groups, expected);
    // The catalogue is shared with the editor; reading leaves its table as it was.
    QCOMPARE(m_catalogue->table().encoding(), QString("H.264"));
    QCOMPARE(m_catalogue->table().frameStandard(), 0);
}

void TestEngineCameraList::emptyCellsTakeTheDefaults_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<FrameStandard>("standard");
    QTest::addColumn<PlanGroup>("expected");

    // The first offered encoding, its first resolution, list position 1 and
    // medium: H.264 720P at 25 (PAL) or 30 (NTSC) is the full-rate 2048.
    const PlanGroup pal = makeGroup("Lobby", 4, "IPC", "H.264", "720P", "25", Complexity::Medium, 2048, false,
                                    Usage::Both);
    PlanGroup ntsc = pal;
    ntsc.frameRate = "30";
    // Every row must read to the same single group: a missing column, an empty cell, a short row
    // and blanks around cells all count as not given.
    QTest::newRow("only the required columns") << QByteArray("name,count\nLobby,4\n") << FrameStandard::Pal << pal;
    // Nine columns and a row of nine fields, all but name and count empty.
    QTest::newRow("every column, empty cells")
        << QByteArray("name,count,type,encoding,resolution,fps,complexity,bitrate_kbps,usage\nLobby,4,,,,,,,\n")
        << FrameStandard::Pal << pal;
    // The header's fifteen columns and a row with fourteen commas: fifteen fields, thirteen of
    // them empty.
    QTest::newRow("the recording columns too, empty cells") << kExportHeader + "Lobby,4,,,,,,,,,,,,\n"
                                                             << FrameStandard::Pal << pal;
    // Cells holding only a blank count as empty in the recording columns too.
    QTest::newRow("recording columns, blanks") << QByteArray("name,count,recording,event_share,hours\nLobby,4, , ,\n")
                                               << FrameStandard::Pal << pal;
    // A row shorter than the header leaves its missing cells empty.
    QTest::newRow("short row") << QByteArray("name,count,type,encoding\nLobby,4\n") << FrameStandard::Pal << pal;
    QTest::newRow("blanks around values") << QByteArray("name,count,type\n  Lobby , 4 ,  \n") << FrameStandard::Pal
                                          << pal;
    // Under NTSC only the default frame rate changes, to the list's 30; the rate stays 2048
    // because the table's 30 and 25 columns agree.
    QTest::newRow("NTSC") << QByteArray("name,count\nLobby,4\n") << FrameStandard::Ntsc << ntsc;
}

void TestEngineCameraList::emptyCellsTakeTheDefaults()
{
    QFETCH(QByteArray, bytes);
    QFETCH(FrameStandard, standard);
    QFETCH(PlanGroup, expected);
    const CameraListResult result = read(bytes, standard);
    QVERIFY2(!result.error.isError(), qPrintable(result.error.toString()));
    COMPARE_GROUPS(result.groups, QVector<PlanGroup>{expected});
}

void TestEngineCameraList::languageDecidesTheEncodingsOffered()
{
    // The encodings a language offers decide what a list may name: one offered under another
    // language is an error in the encoding column.
    const QByteArray savra = "name,count,encoding\nA,1,Savra H.264\n";
    const QByteArray vavev = "name,count,encoding\nA,1,H.264 Vavev\n";
    QCOMPARE(read(savra, FrameStandard::Pal, 0).error.column, QString("encoding"));
    QVERIFY(!read(vavev, FrameStandard::Pal, 0).error.isError());
    QCOMPARE(read(savra, FrameStandard::Pal, 1).groups.value(0).encoding, QString("Savra H.264"));
    QCOMPARE(read(vavev, FrameStandard::Pal, 1).error.column, QString("encoding"));
}

// Over the shipped data: a row without a rate gets exactly what the editor's
// rule gives for the same choices.
void TestEngineCameraList::missingBitrateIsTheEditorsRecommendation_data()
{
    // Rows cover a full rate, a rate above the table's columns, one between two columns, fractions
    // and NTSC rates, all read from the shipped data rather than the fixture.
    QTest::addColumn<FrameStandard>("standard");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("fps");
    QTest::addColumn<Complexity>("complexity");

    const auto P = FrameStandard::Pal;
    const auto N = FrameStandard::Ntsc;
    QTest::newRow("PAL full rate") << P << "H.264" << "1080P" << "25" << Complexity::Medium;
    QTest::newRow("PAL above full rate") << P << "H.265" << "4MP" << "50" << Complexity::High;
    QTest::newRow("PAL between columns") << P << "H.264" << "720P" << "22" << Complexity::Low;
    QTest::newRow("PAL fraction") << P << "H.265" << "1080P" << "1/4" << Complexity::Medium;
    QTest::newRow("NTSC 25 skips a column") << N << "H.264" << "1080P" << "25" << Complexity::Medium;
    QTest::newRow("NTSC 60") << N << "Savra H.265" << "4MP" << "60" << Complexity::High;
    QTest::newRow("NTSC 1/16") << N << "H.264" << "CIF" << "1/16" << Complexity::Low;
}

void TestEngineCameraList::missingBitrateIsTheEditorsRecommendation()
{
    QFETCH(FrameStandard, standard);
    QFETCH(QString, encoding);
    QFETCH(QString, resolution);
    QFETCH(QString, fps);
    QFETCH(Complexity, complexity);

    // The shipped catalogue and a separate table are built while the path points at the build
    // folder, so the rule and the reader work from the same data.
    KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
    engine::Catalogue shipped;
    BitrateTable table;
    KestraGUIToolkit::SetTargetPath(QString());
    const QStringList rates = shipped.frameRates(standard);
    QVERIFY(rates.contains(fps));
    // The rule takes the rate's position in the standard's list along with the rate itself.
    const int expected =
        engine::recommendBitrate(table, standard, encoding, resolution, int(rates.indexOf(fps)), fps, complexity);
    QVERIFY(expected > 0);

    // Indexed by the enum's value, so it relies on Low, Medium and High being 0, 1 and 2.
    const char* complexityName[] = {"low", "medium", "high"};
    const QByteArray bytes = "name,count,encoding,resolution,fps,complexity\nCam,2,"
        + encoding.toUtf8() + ',' + resolution.toUtf8() + ',' + fps.toUtf8() + ',' + complexityName[int(complexity)]
        + '\n';
    // Read under language 1, under which the Savra H.265 row must be offered.
    const CameraListResult result = engine::readCameraList(bytes, kFile, shipped, standard, 1);
    QVERIFY2(!result.error.isError(), qPrintable(result.error.toString()));
    QCOMPARE(result.groups.size(), 1);
    // An untouched recommendation comes back exactly, as a double, and not marked typed.
    QCOMPARE(result.groups.at(0).bitrateKbps, double(expected));
    QVERIFY(!result.groups.at(0).bitrateTyped);
}

// Each recording column on its own and together, in any case and order.
void TestEngineCameraList::recordingColumns_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<PlanGroup>("expected");

    using engine::RecordingMode;
    const PlanGroup base = makeGroup("Gate", 2, "IPC", "H.264", "720P", "25", Complexity::Medium, 2048, false,
                                     Usage::Both);
    const auto C = RecordingMode::Continuous;
    const auto E = RecordingMode::Event;
    // With event and no share the share is 30; hours and retention stay at -1 and the sub-stream
    // at 0.
    QTest::newRow("event, default share") << QByteArray("name,count,recording\nGate,2,event\n")
                                          << withRecording(base, E, 30, -1, -1, 0);
    QTest::newRow("event in capitals, 1 %") << QByteArray("name,count,Recording,Event_Share\nGate,2,EVENT,1\n")
                                            << withRecording(base, E, 1, -1, -1, 0);
    QTest::newRow("event, 100 %") << QByteArray("name,count,recording,event_share\nGate,2,event,100\n")
                                  << withRecording(base, E, 100, -1, -1, 0);
    // Continuous written out is the same as no recording cell at all.
    QTest::newRow("continuous spelled out") << QByteArray("name,count,recording\nGate,2,continuous\n") << base;
    QTest::newRow("0 hours") << QByteArray("name,count,hours\nGate,2,0\n") << withRecording(base, C, 30, 0, -1, 0);
    QTest::newRow("24 hours") << QByteArray("name,count,hours\nGate,2,24\n") << withRecording(base, C, 30, 24, -1, 0);
    QTest::newRow("1 day") << QByteArray("name,count,retention_days\nGate,2,1\n")
                           << withRecording(base, C, 30, -1, 1, 0);
    // A leading zero is allowed; 3650 is the top of the range.
    QTest::newRow("3650 days, leading zero") << QByteArray("name,count,retention_days\nGate,2,03650\n")
                                             << withRecording(base, C, 30, -1, 3650, 0);
    QTest::newRow("sub-stream 1") << QByteArray("name,count,substream_kbps\nGate,2,1\n")
                                  << withRecording(base, C, 30, -1, -1, 1);
    QTest::newRow("sub-stream 204800") << QByteArray("name,count,substream_kbps\nGate,2,204800\n")
                                       << withRecording(base, C, 30, -1, -1, 204800);
    // The recording columns are recognised on semicolons and in any order, here before name and
    // count.
    QTest::newRow("all, reordered") << QByteArray("substream_kbps;retention_days;hours;event_share;recording;name;count\n"
                                                  "512;30;12;25;event;Gate;2\n")
                                    << withRecording(base, E, 25, 12, 30, 512);
}

void TestEngineCameraList::recordingColumns()
{
    QFETCH(QByteArray, bytes);
    QFETCH(PlanGroup, expected);
    const CameraListResult result = read(bytes);
    QVERIFY2(!result.error.isError(), qPrintable(result.error.toString()));
    QVERIFY2(result.warnings.isEmpty(), qPrintable(result.warnings.join('\n')));
    COMPARE_GROUPS(result.groups, QVector<PlanGroup>{expected});
}

void TestEngineCameraList::badInputNamesLineAndColumn_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("says");   // part of the message

    const QByteArray head = "name,count,type,encoding,resolution,fps,complexity,bitrate_kbps,usage\n";
    auto row = [&head](const QByteArray& cells) { return head + "Good,1\n" + cells + "\n"; };

    QTest::newRow("empty file") << QByteArray() << 1 << "" << "empty";
    QTest::newRow("blank lines only") << QByteArray("\r\n \n,,\n") << 1 << "" << "empty";
    // A byte-order mark with nothing after it is an empty file too.
    QTest::newRow("BOM only") << QByteArray("\xEF\xBB\xBF") << 1 << "" << "empty";
    QTest::newRow("no count column") << QByteArray("name,type\nA,IPC\n") << 1 << "count" << "no such column";
    QTest::newRow("no name column") << QByteArray("\n\nchannels,count\nA,1\n") << 3 << "name" << "no such column";
    // The first non-blank line is always taken as the header, so a list without one misses its
    // name column.
    QTest::newRow("header is a data row") << QByteArray("Lobby,4\n") << 1 << "name" << "no such column";
    // Column names match without regard to case, so Name repeats name.
    QTest::newRow("duplicate column") << QByteArray("name,count,Name\nA,1,B\n") << 1 << "name" << "twice";
    // A duplicate is found in the header alone, with no data rows, and on semicolons.
    QTest::newRow("duplicate optional column") << QByteArray("fps;name;count;FPS\n") << 1 << "fps" << "twice";

    // 200 letters and one ellipsis make 201 characters; length counts characters, not UTF-8 bytes,
    // which is why 199 letters and the ellipsis are accepted in the rate tests below.
    QTest::newRow("name of 201 characters") << row(QByteArray(200, 'n') + "\xE2\x80\xA6,4") << 3 << "name"
                                            << "201 characters long; a name has at most 200";
    // A name of 1 MiB is refused by the same rule.
    QTest::newRow("name of a megabyte") << row(QByteArray(1 << 20, 'n') + ",4") << 3 << "name" << "at most 200";
    QTest::newRow("count missing") << row("A") << 3 << "count" << "channel count";
    // 1025 is one over the largest count; 1024 reads, as the export test shows.
    QTest::newRow("count 1025") << row("A,1025") << 3 << "count" << "out of range";
    QTest::newRow("count huge") << row("A,99999999999999999999") << 3 << "count" << "out of range";
    // A minus sign is not part of a whole number here, so -1 fails as a word would, not as out of
    // range.
    QTest::newRow("count negative") << row("A,-1") << 3 << "count" << "not a whole number";
    QTest::newRow("count fraction") << row("A,2.5") << 3 << "count" << "not a whole number";
    QTest::newRow("count word") << row("A,four") << 3 << "count" << "not a whole number";
    QTest::newRow("type") << row("A,1,NVR") << 3 << "type" << "unknown type 'NVR'";
    QTest::newRow("encoding") << row("A,1,,H.266") << 3 << "encoding" << "unknown encoding 'H.266'";
    QTest::newRow("resolution") << row("A,1,,,8MP") << 3 << "resolution" << "unknown resolution '8MP'";
    // 960H exists only in the recorder table, so a camera cannot use it.
    QTest::newRow("recorder format for a camera") << row("A,1,IPC,,960H") << 3 << "resolution" << "960H";
    // The recorder table has no H.265, so the row has no resolution to offer and the error falls
    // in the resolution column.
    QTest::newRow("encoding without recorder table") << row("A,1,DVR,H.265") << 3 << "resolution"
                                                     << "no resolution";
    // 7 is in neither list, 30 only in NTSC's, and 0.5 is not how the list writes 1/2.
    QTest::newRow("fps not listed") << row("A,1,,,,7") << 3 << "fps" << "'7' is not offered under PAL";
    QTest::newRow("fps of the other standard") << row("A,1,,,,30") << 3 << "fps" << "PAL";
    QTest::newRow("fps as a decimal") << row("A,1,,,,0.5") << 3 << "fps" << "not offered";
    QTest::newRow("complexity") << row("A,1,,,,,extreme") << 3 << "complexity" << "unknown complexity";
    QTest::newRow("usage") << row("A,1,,,,,,,archive") << 3 << "usage" << "unknown usage";
    // 2147483648 is one above the largest rate a plan takes, the 2147483647 the message names.
    QTest::newRow("bitrate beyond a plan's") << row("A,1,,,,,,2147483648") << 3 << "bitrate_kbps"
                                             << "out of range; use 0 to 2147483647";
    // 1e999 does not fit a double at all.
    QTest::newRow("bitrate beyond a double") << row("A,1,,,,,,1e999") << 3 << "bitrate_kbps" << "out of range";
    // As with the count, a minus sign makes the rate unreadable rather than out of range.
    QTest::newRow("bitrate negative") << row("A,1,,,,,,-1") << 3 << "bitrate_kbps" << "'-1' is not a number";
    QTest::newRow("bitrate with a decimal comma") << QByteArray("name;count;bitrate_kbps\nA;1;512,5\n") << 2
                                                  << "bitrate_kbps" << "not a number";
    QTest::newRow("bitrate with a unit") << row("A,1,,,,,,512kbps") << 3 << "bitrate_kbps" << "not a number";
    QTest::newRow("bitrate not a number") << row("A,1,,,,,,nan") << 3 << "bitrate_kbps" << "not a number";
    // The camera tables have no 960H row, so an empty rate has no recommendation to fall back on
    // and the list must give one.
    QTest::newRow("no recommendation") << row("A,1,DVR,,960H") << 3 << "bitrate_kbps" << "give one";
    const QByteArray sourceHead = "name,count,type,resolution,bitrate_kbps,bitrate_source\n";
    QTest::newRow("unknown bitrate source") << sourceHead + "A,1,,,512,guessed\n" << 2 << "bitrate_source"
                                            << "unknown bitrate source 'guessed'";
    // typed promises a written value, so an empty rate with it is an error, not a recommendation.
    QTest::newRow("typed without a rate") << sourceHead + "A,1,,,,typed\n" << 2 << "bitrate_kbps"
                                          << "a typed bitrate needs its value";
    // recommended with an empty rate asks for the recommendation, which 960H does not have.
    QTest::newRow("recommended without a rate or a recommendation") << sourceHead + "A,1,DVR,960H,,recommended\n"
                                                                    << 2 << "bitrate_kbps" << "give one";
    // The recording columns.
    const QByteArray recordingHead = "name,count,recording,event_share,hours,retention_days,substream_kbps\n";
    // The good row sets every recording column, so each bad row below differs from a valid one in
    // one cell.
    auto recordingRow = [&recordingHead](const QByteArray& cells) {
        return recordingHead + "Good,1,event,50,12,30,512\n" + cells + "\n";
    };
    QTest::newRow("recording mode") << recordingRow("A,1,motion") << 3 << "recording"
                                    << "unknown recording 'motion'; use continuous or event";
    // An empty recording cell is continuous, and a share means something only for event recording.
    QTest::newRow("share without event") << recordingRow("A,1,,40") << 3 << "event_share"
                                         << "only for event recording";
    QTest::newRow("share on continuous") << recordingRow("A,1,continuous,40") << 3 << "event_share"
                                         << "only for event recording";
    // Shares run from 1 to 100; 0 and 101 fall outside, and a percent sign makes the cell
    // unreadable.
    QTest::newRow("share 0") << recordingRow("A,1,event,0") << 3 << "event_share" << "0 % is out of range; use 1 to 100";
    QTest::newRow("share 101") << recordingRow("A,1,event,101") << 3 << "event_share" << "101 % is out of range";
    QTest::newRow("share with percent sign") << recordingRow("A,1,event,30%") << 3 << "event_share"
                                             << "'30%' is not a whole number of percent";
    // Hours run 0 to 24, retention 1 to 3650 days and the sub-stream 1 to 204800 kbps; each
    // out-of-range message names its range.
    QTest::newRow("hours 25") << recordingRow("A,1,,,25") << 3 << "hours"
                              << "25 hours a day is out of range; use 0 to 24";
    QTest::newRow("hours -1") << recordingRow("A,1,,,-1") << 3 << "hours" << "not a whole number of hours";
    QTest::newRow("hours fraction") << recordingRow("A,1,,,7.5") << 3 << "hours" << "not a whole number";
    QTest::newRow("retention 0") << recordingRow("A,1,,,,0") << 3 << "retention_days"
                                 << "0 days is out of range; use 1 to 3650";
    QTest::newRow("retention 3651") << recordingRow("A,1,,,,3651") << 3 << "retention_days" << "3651 days";
    QTest::newRow("retention huge") << recordingRow("A,1,,,,99999999999") << 3 << "retention_days" << "out of range";
    QTest::newRow("retention word") << recordingRow("A,1,,,,month") << 3 << "retention_days"
                                    << "'month' is not a whole number of days";
    QTest::newRow("sub-stream 0") << recordingRow("A,1,,,,,0") << 3 << "substream_kbps"
                                  << "0 kbps is out of range; use 1 to 204800";
    QTest::newRow("sub-stream 204801") << recordingRow("A,1,,,,,204801") << 3 << "substream_kbps" << "204801 kbps";
    // The header has nine columns, so a tenth field has no name and is named by its position, 10.
    QTest::newRow("extra field") << row("A,1,,,,,,,,x") << 3 << "10" << "more fields";
    // The same on semicolons: a third field under a two-column header.
    QTest::newRow("extra field on semicolons") << QByteArray("name;count\nA;1;x\n") << 2 << "3" << "more fields";

    QTest::newRow("unterminated quote") << QByteArray("name,count\n\"Lobby,4\nHall,2\n") << 2 << "name"
                                        << "never closed";
    // A quote left open in the header has no column to name.
    QTest::newRow("unterminated quote in the header") << QByteArray("name,\"count\n") << 1 << "" << "never closed";
    // After a closing quote only a separator or a line end may follow.
    QTest::newRow("text after closing quote") << QByteArray("name,count\nA,\"1\"2\n") << 2 << "count"
                                              << "closing quote";
    // The quoted name spans lines 2 and 3, so the bad count is on line 4.
    QTest::newRow("line numbers count quoted line breaks")
        << QByteArray("name,count\r\n\"Gate\r\nnorth\",1\r\nYard,1025\r\n") << 4 << "count" << "out of range";
    QTest::newRow("error after good rows") << QByteArray("name,count\nA,1\nB,2\n\nC,x\n") << 5 << "count"
                                           << "whole number";
    // Spreadsheets on the Mac end lines with CR alone.
    QTest::newRow("CR line ends") << QByteArray("name,count\rA,1\r\"B\rnorth\",2\r\rC,x\r") << 6 << "count"
                                  << "whole number";
    QTest::newRow("CR line ends, no count column") << QByteArray("name,type\rA,IPC\rB,DVR\r") << 1 << "count"
                                                   << "no such column";
    QTest::newRow("CR line ends, invalid UTF-8") << QByteArray("name,count\rA,1\rB\xFF,2\r") << 3 << "name"
                                                 << "UTF-8";

    QTest::newRow("invalid UTF-8 in a name") << QByteArray("name,count\nA,1\nB\xFF,2\n") << 3 << "name"
                                             << "UTF-8";
    QTest::newRow("Latin-1 in a quoted cell")
        << QByteArray("name,count,type\nA,1\n\"line\nbreak\",2,\"caf\xE9\"\n") << 4 << "type" << "UTF-8";
    QTest::newRow("invalid UTF-8 in the header") << QByteArray("n\xC3me,count\nA,1\n") << 1 << "" << "UTF-8";
    QTest::newRow("invalid UTF-8 at a field's start") << QByteArray("name,count\nA,\x80\n") << 2 << "count"
                                                       << "UTF-8";
    // Sequences shaped like UTF-8 but not valid are refused the same way, as is a sequence cut
    // short at the end of the file.
    QTest::newRow("overlong form") << QByteArray("name,count\n\xC0\xAF,1\n") << 2 << "name" << "UTF-8";
    QTest::newRow("encoded surrogate") << QByteArray("name,count\n\xED\xA0\x80,1\n") << 2 << "name" << "UTF-8";
    QTest::newRow("cut at the end") << QByteArray("name,count\nA,1\nB,1\xE2\x82") << 3 << "count" << "UTF-8";
}

// Errors are all or nothing: a failing list returns no groups, and the error carries file, line
// and column, which toString() turns into site.csv:LINE: column 'COL': before the message, leaving
// the column part out when there is none.
void TestEngineCameraList::badInputNamesLineAndColumn()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, column);
    QFETCH(QString, says);

    const CameraListResult result = read(bytes);
    QVERIFY(result.error.isError());
    QVERIFY2(result.groups.isEmpty(), qPrintable(describe(result.groups)));
    QCOMPARE(result.error.file, kFile);
    QCOMPARE(result.error.line, line);
    QCOMPARE(result.error.column, column);
    QVERIFY2(result.error.message.contains(says), qPrintable(result.error.message));
    const QString prefix = QStringLiteral("site.csv:%1: ").arg(line)
        + (column.isEmpty() ? QString() : QStringLiteral("column '%1': ").arg(column));
    QVERIFY2(result.error.toString().startsWith(prefix), qPrintable(result.error.toString()));
}

void TestEngineCameraList::oversizedInputIsRefused()
{
    // The limit is on bytes: a list padded with line ends to exactly kCameraListMaxBytes reads,
    // and one byte more is refused with the limit given in MiB.
    QByteArray bytes = "name,count\nA,1\n";
    bytes.append(engine::kCameraListMaxBytes - bytes.size(), '\n');
    QVERIFY(!read(bytes).error.isError());

    bytes.append('\n');
    const CameraListResult result = read(bytes);
    QVERIFY(result.groups.isEmpty());
    QVERIFY2(result.error.message.contains(QString::number(engine::kCameraListMaxBytes >> 20) + " MiB"), qPrintable(result.error.message));

    // A file on disk is refused by its size, before it is read.
    QTemporaryDir dir;
    // Resizing makes a file one byte over the limit without writing it; the error names the path
    // that was given.
    QFile big(dir.filePath("big.csv"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QVERIFY(big.resize(engine::kCameraListMaxBytes + 1));
    big.close();
    const CameraListResult fromFile =
        engine::readCameraListFile(big.fileName(), *m_catalogue, FrameStandard::Pal, 0);
    QCOMPARE(fromFile.error.file, big.fileName());
    QVERIFY2(fromFile.error.message.contains(QString::number(engine::kCameraListMaxBytes >> 20) + " MiB"), qPrintable(fromFile.error.message));
}

void TestEngineCameraList::rowLimit()
{
    QByteArray bytes = "name,count,bitrate_kbps\n";
    for (int i = 0; i < engine::kCameraListMaxRows; ++i)
        bytes += "Cam,1,512\n";
    CameraListResult result = read(bytes);
    QVERIFY2(!result.error.isError(), qPrintable(result.error.toString()));
    QCOMPARE(result.groups.size(), engine::kCameraListMaxRows);

    bytes += "\nOne too many,1,512\n";
    result = read(bytes);
    QVERIFY(result.groups.isEmpty());
    QCOMPARE(result.error.line, engine::kCameraListMaxRows + 3);
    QVERIFY2(result.error.message.contains("100000"), qPrintable(result.error.message));
}

void TestEngineCameraList::sameListInEveryDialect_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Quotes guard a separator, a doubled quote and a line break; a quote inside an unquoted
    // field, as in the last row, is taken as it stands.
    const QByteArray comma = "name,count,fps,bitrate_kbps\n"
                             "\"Gate, north\",2,12,\n"
                             "\"The \"\"big\"\" hall\",3,,900\n"
                             "\"Dock\nwest\",1,1/2,\n"
                             "Plain \"inch\" mark,1,,\n";
    // With semicolons the comma in Gate, north needs no quotes.
    QByteArray semicolon = "name;count;fps;bitrate_kbps\n"
                           "Gate, north;2;12;\n"
                           "\"The \"\"big\"\" hall\";3;;900\n"
                           "\"Dock\nwest\";1;1/2;\n"
                           "Plain \"inch\" mark;1;;\n";
    QByteArray crlf = comma;
    crlf.replace("\n", "\r\n");
    QByteArray cr = comma;
    cr.replace("\n", "\r");
    QTest::newRow("comma, LF") << comma;
    QTest::newRow("semicolon") << semicolon;
    // Header names may be quoted too.
    QTest::newRow("semicolon, quoted header") << QByteArray("\"name\";\"count\";\"fps\";\"bitrate_kbps\"")
            + semicolon.mid(semicolon.indexOf('\n'));
    QTest::newRow("CRLF") << crlf;
    QTest::newRow("BOM, CRLF") << QByteArray("\xEF\xBB\xBF") + crlf;
    QTest::newRow("CR alone") << cr;
    QTest::newRow("semicolon, CR alone") << QByteArray(semicolon).replace("\n", "\r");
    // The last line may end without a line end.
    QTest::newRow("no final line end") << comma.chopped(1);
    // Blank rows and rows of empty cells are skipped before the header, between rows and after the
    // last.
    QTest::newRow("blank and empty rows") << QByteArray("\n  \n,,,\n") + comma.left(comma.indexOf('\n') + 1)
            + "\n , \n" + comma.mid(comma.indexOf('\n') + 1) + ",,,\n\n";
    // Blanks around a header name, before an opening quote and after a closing one, a tab
    // included, are dropped.
    QTest::newRow("blanks around quotes") << QByteArray("name , count,fps,bitrate_kbps\n"
                                                        "  \"Gate, north\" ,2,12,\n"
                                                        "\"The \"\"big\"\" hall\"\t,3,,900\n"
                                                        " \"Dock\nwest\",1,1/2,\n"
                                                        "Plain \"inch\" mark,1,,\n");
}

void TestEngineCameraList::sameListInEveryDialect()
{
    QFETCH(QByteArray, bytes);
    // H.264 720P: 12 fps is (12-10)*(1408-1152)/5+1152 = 1254; 1/2 fps is
    // below the last column, 256.
    const QVector<PlanGroup> expected = {
        makeGroup("Gate, north", 2, "IPC", "H.264", "720P", "12", Complexity::Medium, 1254, false, Usage::Both),
        makeGroup("The \"big\" hall", 3, "IPC", "H.264", "720P", "25", Complexity::Medium, 900, true, Usage::Both),
        makeGroup("Dock\nwest", 1, "IPC", "H.264", "720P", "1/2", Complexity::Medium, 256, false, Usage::Both),
        makeGroup("Plain \"inch\" mark", 1, "IPC", "H.264", "720P", "25", Complexity::Medium, 2048, false,
                  Usage::Both),
    };
    // The hall's 900 is given, so it is typed; the other three have no rate and take the
    // recommendation at their frame rate, 25 when none is given.
    const CameraListResult result = read(bytes);
    QVERIFY2(!result.error.isError(), qPrintable(result.error.toString()));
    QVERIFY2(result.warnings.isEmpty(), qPrintable(result.warnings.join('\n')));
    COMPARE_GROUPS(result.groups, expected);
}

void TestEngineCameraList::unknownColumnsAndEmptyListsWarn()
{
    // Unknown columns are warned about, not refused, and a warning carries file, line and column
    // as an error does.
    CameraListResult result = read("name,count,Notes,\nA,1,pole 3\n");
    QVERIFY(!result.error.isError());
    QCOMPARE(result.groups.size(), 1);
    QCOMPARE(result.warnings, QStringList({"site.csv:1: column 'Notes': unknown column, ignored"}));

    // A value under a column without a name is dropped, once said.
    result = read("name,count,\nA,1,x\nB,1,y\n");
    QCOMPARE(result.groups.size(), 2);
    QCOMPARE(result.warnings, QStringList({"site.csv:2: column '3': the column has no name; its values are ignored"}));

    // A header with no rows reads without error but warns.
    result = read("name,count\n\n");
    QVERIFY(!result.error.isError());
    QVERIFY(result.groups.isEmpty());
    QCOMPARE(result.warnings, QStringList({"site.csv:1: the list has no groups"}));

    // Thousands of unknown columns give a bounded list of warnings.
    QByteArray wide = "name,count";
    for (int i = 0; i < 5000; ++i)
        wide += ",extra" + QByteArray::number(i);
    result = read(wide + "\nA,1\n");
    QCOMPARE(result.groups.size(), 1);
    // At most 21 warnings, the last saying that more were dropped.
    QVERIFY(result.warnings.size() <= 21);
    QVERIFY(result.warnings.constLast().contains("further warnings"));
}

void TestEngineCameraList::exportFormat()
{
    // Rows are written in the header's column order; a name with a comma, quote or line break is
    // quoted with its quotes doubled and the line break kept inside, and the source says typed or
    // recommended.
    const QVector<PlanGroup> groups = {
        makeGroup("Gate", 8, "IPC", "H.265", "4MP", "12", Complexity::High, 3750, false, Usage::Recording),
        makeGroup("Yard, \"east\"", 1, "DVR", "H.264", "1080P", "1/2", Complexity::Low, 700, true, Usage::LiveView),
        makeGroup("Hall\nB", 1024, "IPC", "H.264 Vavev", "1080P", "25", Complexity::Medium, 1536, false, Usage::Both),
    };
    const QVector<PlanGroup> recording = {
        // The default share of an event group is left empty, like every default.
        withRecording(groups.at(0), engine::RecordingMode::Event, 30, -1, -1, 0),
        withRecording(groups.at(0), engine::RecordingMode::Event, 45, 0, 3650, 204800),
        // A continuous group's share means nothing and is not written.
        withRecording(groups.at(0), engine::RecordingMode::Continuous, 45, 24, 1, 1),
    };
    // The recording cells stay empty wherever the group holds the default.
    QCOMPARE(engine::writeCameraList(groups + recording),
             kExportHeader
                 + "Gate,8,IPC,H.265,4MP,12,high,3750,recommended,record,,,,,\n"
                   "\"Yard, \"\"east\"\"\",1,DVR,H.264,1080P,1/2,low,700,typed,live,,,,,\n"
                   "\"Hall\nB\",1024,IPC,H.264 Vavev,1080P,25,medium,1536,recommended,both,,,,,\n"
                   "Gate,8,IPC,H.265,4MP,12,high,3750,recommended,record,event,,,,\n"
                   "Gate,8,IPC,H.265,4MP,12,high,3750,recommended,record,event,45,0,3650,204800\n"
                   "Gate,8,IPC,H.265,4MP,12,high,3750,recommended,record,,,24,1,1\n");
    // An empty list still writes the header.
    QCOMPARE(engine::writeCameraList({}), kExportHeader);
}

void TestEngineCameraList::formulaGuard_data()
{
    // A cell that starts with =, +, - or @ gets an apostrophe in front when written, and reading
    // takes it off again.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("cell");   // as exported

    // The quotes in this name also make the cell quoted, with the guard inside the quotes.
    QTest::newRow("=") << "=HYPERLINK(\"x\")" << QByteArray("\"'=HYPERLINK(\"\"x\"\")\"");
    QTest::newRow("+") << "+1" << QByteArray("'+1");
    QTest::newRow("-") << "-cmd" << QByteArray("'-cmd");
    QTest::newRow("@") << "@SUM(A1)" << QByteArray("'@SUM(A1)");
    QTest::newRow("inside") << "A=B" << QByteArray("A=B");
    // An apostrophe not followed by a guarded character is written as it is.
    QTest::newRow("apostrophe alone") << "'quoted'" << QByteArray("'quoted'");
    // A name that itself starts with the guard survives the round trip.
    QTest::newRow("guard-like name") << "'=x" << QByteArray("''=x");
}

void TestEngineCameraList::formulaGuard()
{
    // Each name is written, checked as the first cell of the output's second line, and read back
    // to the same group.
    QFETCH(QString, name);
    QFETCH(QByteArray, cell);
    const PlanGroup group =
        makeGroup(name, 1, "IPC", "H.264", "720P", "25", Complexity::Medium, 2048, false, Usage::Both);
    const QByteArray written = engine::writeCameraList({group});
    const QList<QByteArray> lines = written.split('\n');
    QCOMPARE(lines.value(1), cell + ",1,IPC,H.264,720P,25,medium,2048,recommended,both,,,,,");

    const CameraListResult back = read(written);
    QVERIFY2(!back.error.isError(), qPrintable(back.error.toString()));
    COMPARE_GROUPS(back.groups, QVector<PlanGroup>{group});
}

void TestEngineCameraList::roundTrip_data()
{
    QTest::addColumn<FrameStandard>("standard");
    QTest::addColumn<int>("language");
    QTest::addColumn<QByteArray>("bytes");

    // Mixed spellings, blanks, quoting, CRLF inside quotes and guarded names; the first read
    // settles them into the catalogue's form, which the writer must then keep.
    QTest::newRow("every choice, PAL") << FrameStandard::Pal << 0
                                       << QByteArray("name,count,type,encoding,resolution,fps,complexity,"
                                                     "bitrate_kbps,usage\n"
                                                     "Gate,8,IPC,H.265,4MP,12,high,,record\n"
                                                     "Yard,1,dvr,h.264,960h,1/16,low,64,live\n"
                                                     "\"Lobby; main, \"\"A\"\"\",1024,,,,50,,204800,\n"
                                                     "\"Dock\r\nwest\",1,IPC,H.264 Vavev,1080P,1/2,,,both\n"
                                                     "'=cmd,2,,,,,,,\n"
                                                     "''-x,2,,,,,,1,\n");
    // Every recording setting, empty and filled, under the full export header.
    QTest::newRow("recording settings") << FrameStandard::Pal << 0
                                        << kExportHeader
            + "Gate,8,IPC,H.265,4MP,12,high,,,record,event,,,,\n"
              "Yard,1,dvr,h.264,960h,1/16,low,64,typed,live,EVENT,1,0,1,1\n"
              "Lobby,4,,,,,,3000,recommended,both,event,100,24,3650,204800\n"
              "Dock,1,,,,,,,,,continuous,,12,,\n";
    // NTSC, language 1, a name beyond ASCII and an encoding only that language offers.
    QTest::newRow("NTSC, another language") << FrameStandard::Ntsc << 1
                                            << QByteArray("Name;Count;Encoding;FPS;Bitrate_kbps\n"
                                                          "Café ☕;3;Savra H.264;60;\n"
                                                          "Gate;1;H.265;30;4096\n"
                                                          "Dock;1;;1/8;\n");
    // A list written before the recording columns existed.
    QTest::newRow("without the recording columns") << FrameStandard::Pal << 0
                                                   << QByteArray("name,count,type,encoding,resolution,fps,complexity,"
                                                                 "bitrate_kbps,usage\n"
                                                                 "Gate,8,IPC,H.265,4MP,12,high,,record\n"
                                                                 "Yard,1,DVR,H.264,960H,1/16,low,64,live\n"
                                                                 "Lobby,4,,,,,,,\n");
}

void TestEngineCameraList::roundTrip()
{
    // Checks a fixed point: after one read, writing and reading again gives the same groups and a
    // second write the same bytes; written lists start with the header, carry no byte-order mark
    // and end lines with LF alone.
    QFETCH(FrameStandard, standard);
    QFETCH(int, language);
    QFETCH(QByteArray, bytes);

    const CameraListResult first = engine::readCameraList(bytes, kFile, *m_catalogue, standard, language);
    QVERIFY2(!first.error.isError(), qPrintable(first.error.toString()));
    QVERIFY(first.groups.size() >= 3);

    const QByteArray written = engine::writeCameraList(first.groups);
    QVERIFY(!written.startsWith("\xEF\xBB\xBF"));
    QVERIFY(!written.contains('\r'));
    QVERIFY(written.startsWith(kExportHeader));
    const CameraListResult second = engine::readCameraList(written, kFile, *m_catalogue, standard, language);
    QVERIFY2(!second.error.isError(), qPrintable(second.error.toString()));
    COMPARE_GROUPS(second.groups, first.groups);
    // And the second export is the first one again.
    QCOMPARE(engine::writeCameraList(second.groups), written);
}

void TestEngineCameraList::sceneGroupKeepsItsRate()
{
    // A scene group's rate came from the scene table, which a list cannot
    // name: it comes back at the default frame rate, with its rate and
    // where that came from.
    PlanGroup scene = makeGroup("Bank", 2, "IPC", "H.264", "1080P", QString(), Complexity::Medium, 1800, false,
                                Usage::Both);
    scene.scene = "Bank";
    const QByteArray written = engine::writeCameraList({scene});
    // An empty frame rate goes out as an empty fps cell, and the rate goes out marked recommended.
    QCOMPARE(written.split('\n').value(1), QByteArray("Bank,2,IPC,H.264,1080P,,medium,1800,recommended,both,,,,,"));

    const CameraListResult back = read(written);
    QVERIFY2(!back.error.isError(), qPrintable(back.error.toString()));
    // Read back, the empty fps takes the default 25, but the rate stays 1800 because the list
    // named its source.
    const PlanGroup expected =
        makeGroup("Bank", 2, "IPC", "H.264", "1080P", "25", Complexity::Medium, 1800, false, Usage::Both);
    COMPARE_GROUPS(back.groups, QVector<PlanGroup>{expected});
}

// A list that says where its rates came from keeps them as written; one
// that does not (typed by hand, or written before the column) recommends
// an empty cell here and takes a rate given as typed. What a plan holds,
// a list holds: no name, no channels, any rate a plan file takes.
void TestEngineCameraList::bitrateAndItsSource_data()
{
    QTest::addColumn<QByteArray>("row");   // name,count,type,resolution,bitrate_kbps,bitrate_source
    QTest::addColumn<PlanGroup>("expected");

    // All groups here are H.264, 25 fps, medium and both, varying only in what the row sets.
    auto group = [](const QString& name, int count, const QString& type, const QString& resolution, double kbps,
                    bool typed) {
        return makeGroup(name, count, type, "H.264", resolution, "25", Complexity::Medium, kbps, typed, Usage::Both);
    };
    // The tables here recommend 4096 for H.264 1080P at 25 fps.
    QTest::newRow("recommended elsewhere, kept") << QByteArray("Gate,2,,1080P,3584,recommended")
                                                 << group("Gate", 2, "IPC", "1080P", 3584, false);
    QTest::newRow("recommended, in capitals") << QByteArray("Gate,2,,1080P,3584,RECOMMENDED")
                                              << group("Gate", 2, "IPC", "1080P", 3584, false);
    QTest::newRow("recommended, empty rate") << QByteArray("Gate,2,,1080P,,recommended")
                                             << group("Gate", 2, "IPC", "1080P", 4096, false);
    QTest::newRow("typed") << QByteArray("Gate,2,,1080P,4096,typed") << group("Gate", 2, "IPC", "1080P", 4096, true);
    // Without a source a written rate counts as typed; with neither, the rate is recommended.
    QTest::newRow("no source, a rate") << QByteArray("Gate,2,,1080P,3584,")
                                       << group("Gate", 2, "IPC", "1080P", 3584, true);
    QTest::newRow("no source, no rate") << QByteArray("Gate,2,,1080P,,") << group("Gate", 2, "IPC", "1080P", 4096, false);
    // The camera tables have no 960H: a recorder format.
    QTest::newRow("recorder rate the tables lack") << QByteArray("Old,16,DVR,960H,1024,recommended")
                                                   << group("Old", 16, "DVR", "960H", 1024, false);
    QTest::newRow("typed fraction") << QByteArray("Gate,2,,1080P,1536.75,typed")
                                    << group("Gate", 2, "IPC", "1080P", 1536.75, true);
    QTest::newRow("fraction without source") << QByteArray("Gate,2,,1080P,7677.452,")
                                             << group("Gate", 2, "IPC", "1080P", 7677.452, true);
    // The smallest positive double is accepted and kept.
    QTest::newRow("exponent") << QByteArray("Gate,2,,1080P,5e-324,recommended")
                              << group("Gate", 2, "IPC", "1080P", 5e-324, false);
    // A leading dot and a capital E read as 500.
    QTest::newRow("leading dot, capital E") << QByteArray("Gate,2,,1080P,.5E3,typed")
                                            << group("Gate", 2, "IPC", "1080P", 500, true);
    // An empty name, 0 channels and a rate of 0 are all accepted.
    QTest::newRow("no name, no channels, rate 0") << QByteArray(",0,,1080P,0,typed")
                                                  << group("", 0, "IPC", "1080P", 0, true);
    QTest::newRow("300000 kbps") << QByteArray("Gate,1,,1080P,300000,typed")
                                 << group("Gate", 1, "IPC", "1080P", 300000, true);
    QTest::newRow("a plan's largest rate") << QByteArray("Gate,1,,1080P,2147483647,typed")
                                           << group("Gate", 1, "IPC", "1080P", 2147483647.0, true);
    // 199 letters and an ellipsis are 200 characters, the most a name may have.
    QTest::newRow("name of 200 characters") << QByteArray(199, 'n') + "\xE2\x80\xA6,1,,1080P,,"
                                            << group(QString(199, 'n') + QChar(0x2026), 1, "IPC", "1080P", 4096, false);
}

void TestEngineCameraList::bitrateAndItsSource()
{
    // The row is read under its header with the encoding appended last, then written and read
    // again.
    QFETCH(QByteArray, row);
    QFETCH(PlanGroup, expected);
    const CameraListResult result =
        read("name,count,type,resolution,bitrate_kbps,bitrate_source,encoding\n" + row + ",H.264\n");
    QVERIFY2(!result.error.isError(), qPrintable(result.error.toString()));
    COMPARE_GROUPS(result.groups, QVector<PlanGroup>{expected});
    // Written and read again, it is the same group.
    const CameraListResult back = read(engine::writeCameraList(result.groups));
    QVERIFY2(!back.error.isError(), qPrintable(back.error.toString()));
    COMPARE_GROUPS(back.groups, result.groups);
}

void TestEngineCameraList::ratesWrittenShortestAndExact_data()
{
    // Rates are written in the shortest form that reads back to the same double: 0.1 + 0.2 needs
    // all seventeen digits, 7677.452 no more than it shows.
    QTest::addColumn<double>("kbps");
    QTest::addColumn<QByteArray>("cell");
    QTest::newRow("whole") << 4096.0 << QByteArray("4096");
    QTest::newRow("0") << 0.0 << QByteArray("0");
    QTest::newRow("a plan's largest") << 2147483647.0 << QByteArray("2147483647");
    QTest::newRow("quarter") << 1536.75 << QByteArray("1536.75");
    QTest::newRow("not 17 digits") << 7677.452 << QByteArray("7677.452");
    QTest::newRow("a sum that is not 0.3") << 0.1 + 0.2 << QByteArray("0.30000000000000004");
    QTest::newRow("a third") << 1.0 / 3.0 << QByteArray("0.3333333333333333");
    QTest::newRow("smallest") << 5e-324 << QByteArray("5e-324");
}

void TestEngineCameraList::ratesWrittenShortestAndExact()
{
    QFETCH(double, kbps);
    QFETCH(QByteArray, cell);
    const PlanGroup group =
        makeGroup("Gate", 1, "IPC", "H.264", "720P", "25", Complexity::Medium, kbps, true, Usage::Both);
    const QByteArray written = engine::writeCameraList({group});
    QCOMPARE(written.split('\n').value(1), "Gate,1,IPC,H.264,720P,25,medium," + cell + ",typed,both,,,,,");
    const CameraListResult back = read(written);
    QVERIFY2(!back.error.isError(), qPrintable(back.error.toString()));
    QCOMPARE(back.groups.size(), 1);
    // The same bits, not a near value.
    QCOMPARE(QByteArray::number(back.groups.at(0).bitrateKbps, 'a'), QByteArray::number(kbps, 'a'));
}

namespace {

// The figures velomar-calc reports for a plan, from the same engine
// functions, as JSON.
QJsonObject figuresJson(const engine::Plan& plan)
{
    // Figures computed by the engine for a whole plan; comparing two such objects makes every
    // reported figure count, the formatted live-view text included.
    const engine::PlanFigures f = engine::computeFigures(plan);
    QJsonArray groups;
    for (const engine::GroupStorage& g : f.groups)
        groups.append(QJsonObject{{"gb_per_day", g.gbPerDay},
                                  {"hours", g.hoursPerDay},
                                  {"days", g.retentionDays},
                                  {"required_gb", g.requiredGB}});
    return QJsonObject{
        {"groups", groups},
        {"totals", QJsonObject{{"channels", f.totals.channelCount},
                               {"ipc", f.totals.ipcCount},
                               {"dvr", f.totals.dvrCount},
                               {"recording_kbps", f.totals.recordingKbps},
                               {"live_view_kbps", f.totals.liveViewKbps},
                               {"live_view_text", engine::formatRateValue(f.liveView)}}},
        {"time", QJsonObject{{"days", double(f.time.days)}, {"weeks", f.time.weeks}, {"months", f.time.months}}},
        {"disk", QJsonObject{{"value", f.disk.value}, {"terabytes", f.disk.terabytes}, {"gb", f.disk.gigabytes}}},
        {"storage_system", QJsonObject{{"valid", f.storage.valid},
                                       {"recorders", f.storage.recorders},
                                       {"disks", f.storage.disks},
                                       {"usable_tb", f.storage.usableTBPerRecorder}}},
        {"network", QJsonObject{{"uplink_mbps", f.network.uplinkMbps},
                                {"utilisation_percent", f.network.utilisationPercent}}},
    };
}

} // namespace

// Every plan file the reader accepts, from the plan reader's fuzz corpus
// and the fixtures, out as a camera list and back over the shipped data:
// the same groups and the same figures. (fuzz/target_plan_camera_list.cpp
// holds the same for any plan, against a small data folder.)
void TestEngineCameraList::plansComeBackAsTheyLeft_data()
{
    // One row per .velomar file in each folder, sorted by name and named by folder and file.
    QTest::addColumn<QString>("path");
    const QString source = QStringLiteral(VELOMAR_SOURCE_DIR);
    for (const QString& folder : {source + "/fuzz/corpus/plan_file", source + "/tests/fixtures/cli"}) {
        for (const QString& name : QDir(folder).entryList({"*.velomar"}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(QFileInfo(folder).fileName() + '/' + name)) << folder + '/' + name;
    }
}

void TestEngineCameraList::plansComeBackAsTheyLeft()
{
    QFETCH(QString, path);
    const engine::PlanReadResult read = engine::readPlanFile(path);
    // A file the plan reader refuses is skipped, not failed.
    if (read.error.isError())
        QSKIP("not a plan the reader accepts");
    const engine::Plan& plan = read.plan;

    // The list is read over the shipped data, under the plan's own standard and language 0.
    KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
    engine::Catalogue shipped;
    KestraGUIToolkit::SetTargetPath(QString());
    const QByteArray list = engine::writeCameraList(plan.groups);
    const CameraListResult back = engine::readCameraList(list, kFile, shipped, plan.standard, 0);
    QVERIFY2(!back.error.isError(), qPrintable(back.error.toString() + '\n' + list));
    QCOMPARE(back.groups.size(), plan.groups.size());
    for (int i = 0; i < plan.groups.size(); ++i) {
        const PlanGroup& was = plan.groups.at(i);
        const PlanGroup& is = back.groups.at(i);
        // The reader trims blanks around a cell, so the name is compared trimmed.
        QCOMPARE(is.name, was.name.trimmed());
        QCOMPARE(is.count, was.count);
        QCOMPARE(is.type, was.type);
        // Rates must match exactly, not just closely.
        QCOMPARE(QByteArray::number(is.bitrateKbps, 'a'), QByteArray::number(was.bitrateKbps, 'a'));
        QCOMPARE(is.bitrateTyped, was.bitrateTyped);
        QCOMPARE(is.usage, was.usage);
        QCOMPARE(is.recording.mode, was.recording.mode);
        // share() rather than the stored percent, since a continuous group's share is not written.
        QCOMPARE(is.recording.share(), was.recording.share());
        QCOMPARE(is.recording.hoursPerDay, was.recording.hoursPerDay);
        QCOMPARE(is.recording.retentionDays, was.recording.retentionDays);
        QCOMPARE(is.recording.substreamKbps, was.recording.substreamKbps);
    }
    // The plan with its groups replaced by those read back must give the same figures as the plan
    // itself.
    engine::Plan again = plan;
    again.groups = back.groups;
    QCOMPARE(figuresJson(again), figuresJson(plan));
}

// The PAL/NTSC switch and a list in between: a recommended rate, of a
// camera or a recorder channel at any complexity, stays the editor's
// recommendation for the new standard, and stays marked recommended.
void TestEngineCameraList::recommendationFollowsTheStandardSwitch_data()
{
    QTest::addColumn<QByteArray>("row");   // type,resolution,complexity,bitrate_kbps,bitrate_source
    QTest::newRow("camera, medium") << QByteArray("IPC,1080P,medium,,");
    QTest::newRow("camera, high") << QByteArray("IPC,1080P,high,,");
    QTest::newRow("recorder channel, medium") << QByteArray("DVR,1080P,medium,,");
    QTest::newRow("recorder channel, low") << QByteArray("DVR,1080P,low,,");
    // A recorder format the camera tables lack: its rate came from a list.
    QTest::newRow("recorder format, rate from a list") << QByteArray("DVR,960H,medium,1024,recommended");
    QTest::newRow("recommended elsewhere") << QByteArray("IPC,1080P,medium,3000,recommended");
}

void TestEngineCameraList::recommendationFollowsTheStandardSwitch()
{
    QFETCH(QByteArray, row);

    // The recorder table differs from the camera table the editor
    // recommends from.
    QTemporaryDir data;
    // A data folder of its own, where both standards' columns and both tables differ.
    writeFile(data.path() + "/IPCBitrateConfig.xml", kConfigXml);
    writeFile(data.path() + "/DVRBitrateConfig.xml", kConfigXml);
    writeFile(data.path() + "/Frame.xml", kFrameXml);
    // The camera 1080P row differs between 30 and 25 fps, 4800 and 4000, so a rate that follows
    // the switch changes value.
    writeFile(data.path() + "/IPCBitrate/H.264.csv", kTableHeader + "1080P,4800,4000,3456,2880,2240,1408,544\n");
    writeFile(data.path() + "/DVRBitrate/H.264.csv", kTableHeader
              + "1080P,9600,8800,6912,5760,4480,2816,1088\n960H,1024,1024,864,704,576,352,128\n");
    KestraGUIToolkit::SetTargetPath(data.path());
    engine::Catalogue shipped;
    KestraGUIToolkit::SetTargetPath(QString());
    const QByteArray bytes = "name,count,encoding,fps,type,resolution,complexity,bitrate_kbps,bitrate_source\n"
                             "Cam,2,H.264,25," + row + '\n';
    // Read under PAL with an empty or given rate, so the group is never typed.
    const CameraListResult pal = engine::readCameraList(bytes, kFile, shipped, FrameStandard::Pal, 0);
    QVERIFY2(!pal.error.isError(), qPrintable(pal.error.toString()));
    PlanGroup g = pal.groups.value(0);
    QVERIFY(!g.bitrateTyped);

    // A rate at the editor's recommendation follows it; one it has no
    // answer for, or one recommended elsewhere, stays.
    int palRecommendation = 0;
    // recommend() must succeed under PAL; only a positive recommendation equal to the rate read
    // counts as following it.
    QVERIFY(shipped.recommend(g, FrameStandard::Pal, palRecommendation));
    // Retargeting to NTSC moves 25 to 30 and keeps the group untyped.
    QVERIFY(engine::retargetGroup(shipped.table(), FrameStandard::Ntsc, g.type, g.encoding, g.resolution,
                                  g.complexity, g.frameRate, g.bitrateKbps));
    QCOMPARE(g.frameRate, QString("30"));
    QVERIFY(!g.bitrateTyped);
    int ntsc = 0;
    QVERIFY(shipped.recommend(g, FrameStandard::Ntsc, ntsc));
    // A camera row with an empty rate reads as the PAL recommendation, so it must become the NTSC
    // one; 3000 recommended elsewhere differs from it and stays 3000.
    const bool follows = palRecommendation > 0 && pal.groups.at(0).bitrateKbps == palRecommendation;
    QCOMPARE(g.bitrateKbps, follows ? double(ntsc) : pal.groups.at(0).bitrateKbps);

    // Written and read under NTSC, the group comes back unchanged.
    const CameraListResult back =
        engine::readCameraList(engine::writeCameraList({g}), kFile, shipped, FrameStandard::Ntsc, 0);
    QVERIFY2(!back.error.isError(), qPrintable(back.error.toString()));
    COMPARE_GROUPS(back.groups, QVector<PlanGroup>{g});

    // And back to PAL: the group it was.
    PlanGroup returned = back.groups.at(0);
    // Retargeting back to PAL must give the group first read.
    QVERIFY(engine::retargetGroup(shipped.table(), FrameStandard::Pal, returned.type, returned.encoding,
                                  returned.resolution, returned.complexity, returned.frameRate,
                                  returned.bitrateKbps));
    COMPARE_GROUPS(QVector<PlanGroup>{returned}, pal.groups);
}

void TestEngineCameraList::filesOnDisk()
{
    // Saving writes exactly writeCameraList's bytes, replaces a longer old file whole, clears the
    // error text on success and leaves no other file in the folder, hidden ones included.
    QTemporaryDir dir;
    const QString path = dir.filePath("site.csv");
    const QVector<PlanGroup> groups = {
        makeGroup("Gate", 8, "IPC", "H.265", "4MP", "12", Complexity::High, 3750, false, Usage::Recording),
        makeGroup("Yard", 1, "DVR", "H.264", "1080P", "1/2", Complexity::Low, 700, true, Usage::LiveView),
    };
    writeFile(path, "old contents that are longer than the new list will be, to see them replaced whole");
    QString error = "stale";
    QVERIFY(engine::saveCameraList(path, groups, &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(readFile(path), engine::writeCameraList(groups));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"site.csv"}));

    // Read back from disk, the groups are the ones saved.
    const CameraListResult back = engine::readCameraListFile(path, *m_catalogue, FrameStandard::Pal, 0);
    QVERIFY2(!back.error.isError(), qPrintable(back.error.toString()));
    COMPARE_GROUPS(back.groups, groups);

    // A missing file and a folder both fail, with the given path as the error's file.
    for (const QString& missing : {dir.filePath("none.csv"), dir.path()}) {
        const CameraListResult result = engine::readCameraListFile(missing, *m_catalogue, FrameStandard::Pal, 0);
        QVERIFY(result.groups.isEmpty());
        QCOMPARE(result.error.file, missing);
        QVERIFY(result.error.isError());
    }

    // Errors from a file name the file's path.
    writeFile(path, "name,count\nA,1025\n");
    const CameraListResult bad = engine::readCameraListFile(path, *m_catalogue, FrameStandard::Pal, 0);
    QVERIFY2(bad.error.toString().startsWith(path + ":2: column 'count': "), qPrintable(bad.error.toString()));
}

void TestEngineCameraList::failedSaveLeavesTheOldFile()
{
    // A save that cannot be made returns false with an error and changes nothing.
    QTemporaryDir dir;
    const QVector<PlanGroup> groups = {
        makeGroup("Gate", 8, "IPC", "H.265", "4MP", "12", Complexity::High, 3750, false, Usage::Recording)};

    // No folder to write into.
    const QString nowhere = dir.filePath("missing/site.csv");
    // With no folder to write into, the error names the path and no file appears.
    QString error;
    QVERIFY(!engine::saveCameraList(nowhere, groups, &error));
    QVERIFY2(error.contains(nowhere), qPrintable(error));
    QVERIFY(!QFileInfo::exists(nowhere));

    // The target is a folder with a file in it: nothing replaces it.
    const QString folder = dir.filePath("taken.csv");
    writeFile(folder + "/keep.txt", "kept");
    error.clear();
    QVERIFY(!engine::saveCameraList(folder, groups, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readFile(folder + "/keep.txt"), QByteArray("kept"));
    // Nothing else is left beside the folder, not even a hidden file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"taken.csv"}));
}

// The lists shown in docs/camera-list.md read over the shipped data as the
// text says: the semicolon list is the comma list's first and third rows.
void TestEngineCameraList::documentedExamplesRead()
{
    // The examples are read from the document in the source folder, not copied here.
    const QByteArray doc = readFile(QStringLiteral(VELOMAR_SOURCE_DIR "/docs/camera-list.md"));
    const qsizetype section = doc.indexOf("## Example");
    QVERIFY(section > 0);
    QList<QByteArray> blocks;
    // The first two fenced blocks after the Example heading, each taken from just after its
    // opening fence line to the next fence; at + 4 skips the fence and its line end.
    for (qsizetype at = doc.indexOf("```\n", section); at >= 0 && blocks.size() < 2;) {
        const qsizetype end = doc.indexOf("```", at + 4);
        QVERIFY(end > at);
        blocks.append(doc.mid(at + 4, end - at - 4));
        at = doc.indexOf("```\n", end + 4);
    }
    QCOMPARE(blocks.size(), 2);

    KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
    engine::Catalogue shipped;
    KestraGUIToolkit::SetTargetPath(QString());
    const CameraListResult comma = engine::readCameraList(blocks.at(0), kFile, shipped, FrameStandard::Pal, 0);
    QVERIFY2(!comma.error.isError(), qPrintable(comma.error.toString()));
    QVERIFY(comma.warnings.isEmpty());
    // Five groups from the comma list, the third with a comma in its name.
    QCOMPARE(comma.groups.size(), 5);
    QCOMPARE(comma.groups.at(2).name, QString("Warehouse, hall B"));
    const CameraListResult semicolon =
        engine::readCameraList(blocks.at(1), kFile, shipped, FrameStandard::Pal, 0);
    QVERIFY2(!semicolon.error.isError(), qPrintable(semicolon.error.toString()));
    // The semicolon list must read to exactly rows 0 and 2 of the comma list.
    COMPARE_GROUPS(semicolon.groups, (QVector<PlanGroup>{comma.groups.at(0), comma.groups.at(2)}));
}

// The engine needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestEngineCameraList)
#include "tst_engine_camera_list.moc"
