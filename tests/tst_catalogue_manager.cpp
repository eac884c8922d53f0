// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/BitrateConfigReader.h"
#include "engine/BitrateContext.h"
#include "engine/BitrateTable.h"
#include "engine/DeviceInfoManager.h"
#include "toolkit/KestraGUIToolkit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Header row shared by every table fixture: a label column, then seven frame-rate columns from 30
// down to 1, so each data row below carries one bitrate per column.
const QByteArray kHeader = "Resolution,30,25,20,15,10,5,1\n";

// Creates the parent folders first, so nested names such as "IPCBitrate/H.264.csv" can be written
// into an empty fixture. If the open fails, QVERIFY2 records a failure naming the path and returns
// from this helper only, and the calling test carries on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

// Resolves the name inside the temporary folder, so fixtures can be given as relative names.
void writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    writeFile(dir.filePath(name), bytes);
}

// An unopenable or missing file reads as an empty array, so a comparison against expected bytes
// fails cleanly instead of aborting the test.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Builds a one-entry list in the ConfigList/ConfigItem layout. Both values are spliced in raw,
// without escaping, so tests can pass non-numeric bitrates such as "fast".
QByteArray bitrateXml(const QByteArray& resolution, const QByteArray& bitrate)
{
    return "<?xml version=\"1.0\"?>\n<ConfigList><ConfigItem><Resolution>" + resolution + "</Resolution><Bitrate>"
        + bitrate + "</Bitrate></ConfigItem></ConfigList>\n";
}

// NTSC holds one value under a Rate tag instead of Item, and PAL sits inside a Group element. The
// expected lists {30, 25, 20} and {25, 20} therefore require every child's text to count
// regardless of tag name, and PAL to be found below the root.
const QByteArray kFrameXml = "<FrameList><NTSC><Item>30</Item><Rate>25</Rate><Item>20</Item></NTSC>"
                             "<Group><PAL><Item>25</Item><Item>20</Item></PAL></Group></FrameList>\n";

// Enters a folder for the life of the object, so the fixed conversion source
// "C:/DVRBitrateConfig.csv" resolves inside a fixture.
class CurrentFolder
{
public:
    // Saves the current folder before switching to the new one, and the destructor switches back,
    // so later tests resolve relative paths from where they started.
    explicit CurrentFolder(const QString& path) : m_previous(QDir::currentPath()) { QDir::setCurrent(path); }
    ~CurrentFolder() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

// "1/2" style frame-rate choices as the editor reads them.
double frameRateValue(const QString& text)
{
    const QStringList parts = text.split('/');
    if (parts.size() == 2 && parts.at(1).toDouble() != 0)
        return parts.at(0).toDouble() / parts.at(1).toDouble();
    return text.toDouble();
}
} // namespace

class TestCatalogueManager : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after each test function, including after every data row. Clearing the
    // target path stops a later reader from looking in a fixture folder that its QTemporaryDir has
    // already deleted.
    void cleanup()
    {
        KestraGUIToolkit::SetTargetPath(QString());
        // A converted list kept there would win over the next fixture's.
        QDir(KestraGUIToolkit::UserDataPath()).removeRecursively();
    }

    void readerStopsAtTheFirstMissingXml_data();
    void readerStopsAtTheFirstMissingXml();

    void conversionWritesTheDvrList();
    void conversionLeavesTargetAlone_data();
    void conversionLeavesTargetAlone();
    void contextRunsTheConversionFromTheFixedSource();

    void numbering_data();
    void numbering();

    void managerBuildsTheCatalogue();
    void managerWithoutDataFiles();

    void shippedDataRecommendsAndFalls();
};

// Each row gives the XML file contents, the expected entry counts and frame lists, and the
// problems reported.
void TestCatalogueManager::readerStopsAtTheFirstMissingXml_data()
{
    QTest::addColumn<QByteArray>("ipc");          // empty: file absent
    QTest::addColumn<QByteArray>("dvr");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("ipcEntries");
    QTest::addColumn<int>("dvrEntries");
    QTest::addColumn<QStringList>("ntsc");
    QTest::addColumn<QStringList>("pal");
    QTest::addColumn<QStringList>("unread");      // "FILE:LINE" of each problem, in order

    const QByteArray ipc = bitrateXml("1080P", "4096");
    const QByteArray dvr = bitrateXml("D1", "1024");
    const QStringList ntsc{"30", "25", "20"};
    const QStringList pal{"25", "20"};
    const QStringList none;
    // With all three files valid, there is one entry per list and both frame lists come from
    // kFrameXml.
    QTest::newRow("all present") << ipc << dvr << kFrameXml << 1 << 1 << ntsc << pal << none;
    // Absent files are an edition without them, not a problem.
    QTest::newRow("no IPC list") << QByteArray() << dvr << kFrameXml << 0 << 0 << QStringList() << QStringList()
                                 << none;
    // Together with the row above, this shows the files are read in the order IPC, DVR, Frame.xml
    // and reading stops at the first absent one. Here the IPC entry is kept but the frame lists
    // stay empty, even though Frame.xml is present.
    QTest::newRow("no DVR list") << ipc << QByteArray() << kFrameXml << 1 << 0 << QStringList() << QStringList()
                                 << none;
    QTest::newRow("no Frame.xml") << ipc << dvr << QByteArray() << 1 << 1 << QStringList() << QStringList() << none;
    QTest::newRow("IPC list unparsable") << QByteArray("<ConfigList><Config") << dvr << kFrameXml << 0 << 1 << ntsc
                                         << pal << QStringList{"IPCBitrateConfig.xml:1"};
    QTest::newRow("DVR list unparsable") << ipc << QByteArray("<ConfigList>\n</ConfigItem>") << kFrameXml << 1 << 0
                                         << ntsc << pal << QStringList{"DVRBitrateConfig.xml:2"};
    // left(40) cuts the text inside the Rate element, right after "25". Both frame lists are
    // expected empty, so values parsed before the error are not kept.
    QTest::newRow("Frame.xml truncated") << ipc << dvr << kFrameXml.left(40) << 1 << 1 << QStringList()
                                         << QStringList() << QStringList{"Frame.xml:1"};
    // A well-formed file with neither NTSC nor PAL is reported. The reported line is 3, the root's
    // line after the two leading blank lines.
    QTest::newRow("Frame.xml is a bitrate list") << ipc << dvr
        << QByteArray("\n\n<ConfigList><ConfigItem><Resolution>1080P</Resolution></ConfigItem></ConfigList>\n") << 1 << 1 << QStringList()
                                                 << QStringList() << QStringList{"Frame.xml:3"};
    // A missing PAL element alone is not a problem: it only leaves that list empty. The root name
    // "F" and the child tag "a" do not matter.
    QTest::newRow("Frame.xml without PAL") << ipc << dvr << QByteArray("<F><NTSC><a>60</a></NTSC></F>") << 1 << 1
                                           << QStringList({"60"}) << QStringList() << none;
    // Both children of the root count as entries, and the Resolution nested inside X is still
    // found. The checks at the end of the test cover this row.
    QTest::newRow("any root, bitrate not a number")
        << QByteArray("<Other><Entry><X><Resolution>720P</Resolution></X><Bitrate>fast</Bitrate></Entry><E/></Other>")
        << dvr << kFrameXml << 2 << 1 << ntsc << pal << none;
}

// Builds the fixture folder from one data row, then checks what the reader took from each XML file
// and which problems it named.
void TestCatalogueManager::readerStopsAtTheFirstMissingXml()
{
    QFETCH(QByteArray, ipc);
    QFETCH(QByteArray, dvr);
    QFETCH(QByteArray, frame);
    QFETCH(int, ipcEntries);
    QFETCH(int, dvrEntries);
    QFETCH(QStringList, ntsc);
    QFETCH(QStringList, pal);
    QFETCH(QStringList, unread);

    // Only non-empty columns are written, which is how an empty column stands for an absent file.
    QTemporaryDir dir;
    if (!ipc.isEmpty())
        writeFile(dir, "IPCBitrateConfig.xml", ipc);
    if (!dvr.isEmpty())
        writeFile(dir, "DVRBitrateConfig.xml", dvr);
    if (!frame.isEmpty())
        writeFile(dir, "Frame.xml", frame);
    // One H.264 table per kind is always present, so the CSV scan can be checked independently of
    // the XML outcome.
    writeFile(dir, "IPCBitrate/H.264.csv", kHeader + "1080P,4096,4096,3072,2048,1536,1024,512\n");
    writeFile(dir, "DVRBitrate/H.264.csv", kHeader + "D1,1024,1024,896,768,512,384,128\n");
    KestraGUIToolkit::SetTargetPath(dir.path());

    BitrateConfigReader reader;
    // The reader reports itself loaded in every row, even when XML files are absent or broken.
    QVERIFY(reader.isLoaded());
    QCOMPARE(reader.ipcXmlEntries().size(), ipcEntries);
    QCOMPARE(reader.dvrXmlEntries().size(), dvrEntries);
    QCOMPARE(reader.ntscFrameRates(), ntsc);
    QCOMPARE(reader.palFrameRates(), pal);
    // The table folders are scanned whatever the XML files gave.
    QCOMPARE(reader.ipcEncodingNames(), QStringList({"H.264"}));
    // One data row yields two entries, and the test pins that row at index 1.
    QCOMPARE(reader.ipcEntries().size(), 2);
    QCOMPARE(reader.ipcEntries().at(1).strResolution, QString("1080P"));
    QCOMPARE(reader.ipcEntries().at(1).iBitrate, 4096);
    QCOMPARE(reader.dvrEntries().size(), 2);

    // Each file that is there but does not read is named with its line and
    // a reason; the lists it held stay empty and the rest is read.
    QStringList problems;
    // Each problem must carry the full path inside the fixture and a non-empty message. Only the
    // file name and line are compared, so message wording can change freely.
    for (const engine::ReadError& problem : reader.problems()) {
        QVERIFY2(problem.file.startsWith(dir.path() + "/") && !problem.message.isEmpty(),
                 qPrintable(problem.toString()));
        problems << QFileInfo(problem.file).fileName() + ":" + QString::number(problem.line);
    }
    QCOMPARE(problems, unread);

    // These checks apply only to the row with a non-numeric bitrate: "fast" reads as 0, and the
    // empty E element gives an entry with an empty resolution.
    if (QTest::currentDataTag() == QByteArray("any root, bitrate not a number")) {
        QCOMPARE(reader.ipcXmlEntries().at(0).strResolution, QString("720P"));
        QCOMPARE(reader.ipcXmlEntries().at(0).iBitrate, 0);
        QCOMPARE(reader.ipcXmlEntries().at(1).strResolution, QString());
    }
}

// Converts a CSV source into the DVR XML list, replacing an existing target, and checks the exact
// bytes written.
void TestCatalogueManager::conversionWritesTheDvrList()
{
    QTemporaryDir dir;
    const QString source = dir.filePath("source.csv");
    const QString target = dir.filePath("DVRBitrateConfig.xml");
    // The source has a UTF-8 byte-order mark and CRLF line ends. "alone", the blank line and ",,"
    // are dropped. "720P,,2048,extra" yields 720P/2048, so empty fields are skipped and fields
    // after the second are ignored. "D1,fast" keeps its text as it is.
    writeFile(source, "\xEF\xBB\xBF" "1080P,4096\r\nalone\r\n\r\n720P,,2048,extra\r\n,,\r\nD1,fast\r\n");
    writeFile(target, bitrateXml("old", "1"));

    QVERIFY(BitrateConfigReader::convertDvrList(source, target));
    // The output declares GB2312, puts each element on its own line, and holds nothing of the old
    // target's "old" entry.
    QCOMPARE(readFile(target),
             QByteArray("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n"
                        "<ConfigList>\n"
                        "<ConfigItem>\n<Resolution>1080P</Resolution>\n<Bitrate>4096</Bitrate>\n</ConfigItem>\n"
                        "<ConfigItem>\n<Resolution>720P</Resolution>\n<Bitrate>2048</Bitrate>\n</ConfigItem>\n"
                        "<ConfigItem>\n<Resolution>D1</Resolution>\n<Bitrate>fast</Bitrate>\n</ConfigItem>\n"
                        "</ConfigList>\n"));

    QList<BitrateEntry> entries;
    QVERIFY(BitrateConfigReader::readBitrateXml(target, entries));
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.at(1).strResolution, QString("720P"));
    QCOMPARE(entries.at(1).iBitrate, 2048);
    // "fast" survives conversion as text but reads back as bitrate 0.
    QCOMPARE(entries.at(2).iBitrate, 0);

    // No temporary file is left beside the target.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"DVRBitrateConfig.xml", "source.csv"}));
}

// Each row gives a source from which conversion must refuse to write.
void TestCatalogueManager::conversionLeavesTargetAlone_data()
{
    QTest::addColumn<bool>("sourcePresent");
    QTest::addColumn<QByteArray>("source");
    QTest::newRow("no source") << false << QByteArray();
    QTest::newRow("empty source") << true << QByteArray();
    // No line has two non-empty fields, so there is nothing to convert.
    QTest::newRow("single fields only") << true << QByteArray("1080P\n720P\n,,\n\n");
}

void TestCatalogueManager::conversionLeavesTargetAlone()
{
    QFETCH(bool, sourcePresent);
    QFETCH(QByteArray, source);
    QTemporaryDir dir;
    if (sourcePresent)
        writeFile(dir, "source.csv", source);
    const QByteArray before = bitrateXml("old", "1");
    writeFile(dir, "DVRBitrateConfig.xml", before);

    // Conversion returns false and the existing target keeps its exact bytes.
    QVERIFY(!BitrateConfigReader::convertDvrList(dir.filePath("source.csv"), dir.filePath("DVRBitrateConfig.xml")));
    QCOMPARE(readFile(dir.filePath("DVRBitrateConfig.xml")), before);

    // Nor is a missing target created.
    QVERIFY(!BitrateConfigReader::convertDvrList(dir.filePath("source.csv"), dir.filePath("new.xml")));
    QVERIFY(!QFileInfo::exists(dir.filePath("new.xml")));
}

// Checks that a BitrateContext converts the fixed CSV source into the user data folder only when
// that source exists.
void TestCatalogueManager::contextRunsTheConversionFromTheFixedSource()
{
    QCOMPARE(BitrateConfigReader::dvrConversionSource(), QString("C:/DVRBitrateConfig.csv"));

    QTemporaryDir work;
    QTemporaryDir data;
    const QByteArray before = bitrateXml("old", "1");
    writeFile(data, "IPCBitrateConfig.xml", bitrateXml("1080P", "4096"));
    writeFile(data, "DVRBitrateConfig.xml", before);
    writeFile(data, "IPCBitrate/H.264.csv", kHeader + "1080P,4096,4096,3072,2048,1536,1024,512\n");
    KestraGUIToolkit::SetTargetPath(data.path());
    // Declared after `work`, so it is destroyed first and leaves the folder before QTemporaryDir
    // deletes it.
    CurrentFolder inside(work.path());

    {
        // There is no source yet, so constructing the context must leave the shipped DVR list
        // untouched.
        BitrateContext context;
        QCOMPARE(readFile(data.filePath("DVRBitrateConfig.xml")), before);
        // The default frame standard is 0, and the encoding starts as the only IPC table's name.
        QCOMPARE(context.frameStandard(), 0);
        QCOMPARE(context.encoding(), QString("H.264"));
        // At 25 fps under standard 0, the expected 4096 equals both the 30 and 25 columns of the
        // 1080P row.
        QCOMPARE(context.table()->lookupBitrate("1080P", 1, 25.0), 4096);
        // Both setters are expected to pass their value through to the context's table.
        context.setFrameStandard(1);
        QCOMPARE(context.table()->frameStandard(), 1);
        context.setEncoding("H.265");
        QCOMPARE(context.table()->encoding(), QString("H.265"));
        QCOMPARE(context.recordHours(1000, 1024), recordHoursForDisk(1000, 1024));
        // 1000 GB at 1024 kbps must come to about 2112.9 hours, within 0.05.
        QVERIFY(qAbs(context.recordHours(1000, 1024) - 2112.9) < 0.05);
        QCOMPARE(context.requiredDiskGB(24, 1024), diskGBForHours(24, 1024));
    }

    // Written under the work folder, which is current, so the context's fixed source path finds
    // it.
    writeFile(work, "C:/DVRBitrateConfig.csv", "960H,1024\nD1,1024\n");
    BitrateContext context;
    // The converted list is the user's; the shipped one stays as it was.
    QCOMPARE(readFile(data.filePath("DVRBitrateConfig.xml")), before);
    QList<BitrateEntry> entries;
    // The converted list goes to the user data folder, which cleanup deletes after each test.
    QVERIFY(BitrateConfigReader::readBitrateXml(KestraGUIToolkit::UserDataPath() + "DVRBitrateConfig.xml", entries));
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0).strResolution, QString("960H"));
    // A fresh reader takes the user's two-entry list over the shipped one-entry list.
    BitrateConfigReader reader;
    QCOMPARE(reader.dvrXmlEntries().size(), 2);
}

void TestCatalogueManager::numbering_data()
{
    // "A" allocates; "R<n>" releases n.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QList<int>>("allocated");
    QTest::addColumn<int>("next");

    // Numbers start at 1 and count up: three allocations give 1, 2, 3 and leave 4 next.
    QTest::newRow("counts up") << "A A A" << QList<int>{1, 2, 3} << 4;
    // After R2, the next allocation returns 2, and the following one resumes at 4.
    QTest::newRow("released number comes back first") << "A A A R2 A A" << QList<int>{1, 2, 3, 2, 4} << 5;
    // R0 restarts numbering, so the next allocation is 1 and next becomes 2.
    QTest::newRow("release 0 resets") << "A A A R0 A" << QList<int>{1, 2, 3, 1} << 2;
    // Releasing 5, which was never handed out, changes nothing.
    QTest::newRow("release above next") << "A A R5 A" << QList<int>{1, 2, 3} << 4;
    // After releasing 1 and 3, the lowest released number comes back first: 1, then 3, then 4.
    QTest::newRow("two releases") << "A A A R1 R3 A A A" << QList<int>{1, 2, 3, 1, 3, 4} << 5;
    // Releasing the highest number hands it out again without moving next past 4.
    QTest::newRow("release of the last") << "A A A R3 A" << QList<int>{1, 2, 3, 3} << 4;
    QTest::newRow("negative ignored") << "A R-4 A" << QList<int>{1, 2} << 3;
}

// Replays a space-separated script against a fresh manager and compares each allocated number and
// the final next number.
void TestCatalogueManager::numbering()
{
    QFETCH(QString, steps);
    QFETCH(QList<int>, allocated);
    QFETCH(int, next);

    // An empty target folder leaves the manager without data files, so numbering is tested on its
    // own.
    QTemporaryDir dir;
    KestraGUIToolkit::SetTargetPath(dir.path());
    DeviceInfoManager manager;
    QList<int> got;
    // Any step other than "A" is a release, whose number is the text after the first character;
    // "R-4" gives -4.
    for (const QString& step : steps.split(' ')) {
        if (step == "A")
            got.append(manager.allocateChannelGroupNumber());
        else
            manager.releaseChannelGroupNumber(step.mid(1).toInt());
    }
    QCOMPARE(got, allocated);
    QCOMPARE(manager.nextChannelGroupNumber(), next);
}

// Builds a full catalogue from fixture files and checks the lookups a DeviceInfoManager offers.
void TestCatalogueManager::managerBuildsTheCatalogue()
{
    QTemporaryDir dir;
    writeFile(dir, "IPCBitrateConfig.xml", bitrateXml("1080P", "4096"));
    writeFile(dir, "DVRBitrateConfig.xml", bitrateXml("D1", "1024"));
    writeFile(dir, "Frame.xml", kFrameXml);
    writeFile(dir, "IPCBitrate/H.264.csv", kHeader + "1080P,4096,4096,3072,2048,1536,1024,512\n720P,1,1,1,1,1,1,1\n");
    writeFile(dir, "IPCBitrate/H.265.csv", kHeader + "4MP,3072,3072,2560,2048,1536,1024,384\n");
    writeFile(dir, "DVRBitrate/H.264.csv", kHeader + "D1,1024,1024,896,768,512,384,128\n");
    // Only the file name of each picture path is kept: "D:\secne\hospital1.png" is expected to
    // resolve to the target's ScenePicture/hospital1.png.
    writeFile(dir, "Scene.csv",
              "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
              "Hospital,H.265,720P,1204,D:\\secne\\hospital1.png\n"
              "Hospital,H.264,1080P,2048,D:\\secne\\hospital2.png\n"
              "Road,H.264,1080P,3000,road.png\n");
    KestraGUIToolkit::SetTargetPath(dir.path());

    DeviceInfoManager manager;
    // Kind 1 is IPC and kind 2 is DVR. Kind 9 returns the DVR list, so any kind other than 1 does.
    QCOMPARE(manager.getDeviceTypeNames(), QStringList({"IPC", "DVR"}));
    QCOMPARE(manager.getResolutions(1), QStringList({"1080P", "720P"}));
    QCOMPARE(manager.getResolutions(2), QStringList({"D1"}));
    QCOMPARE(manager.getResolutions(9), QStringList({"D1"}));
    QCOMPARE(manager.getEncodingNames(), QStringList({"H.264", "H.265"}));
    // Only standard 0 gives the PAL list; standards 1 and 2 both give NTSC.
    QCOMPARE(manager.getFrameRates(0), QStringList({"25", "20"}));
    QCOMPARE(manager.getFrameRates(1), QStringList({"30", "25", "20"}));
    QCOMPARE(manager.getFrameRates(2), QStringList({"30", "25", "20"}));

    // Asking for an encoding's resolutions rebuilds the lists of both kinds.
    QCOMPARE(manager.getResolutions("H.265", 1), QStringList({"4MP"}));
    QCOMPARE(manager.getResolutions(2), QStringList());
    QCOMPARE(manager.getResolutions("H.264", 2), QStringList({"D1"}));
    QCOMPARE(manager.getResolutions(1), QStringList({"1080P", "720P"}));

    manager.setFrameStandard(1);
    QCOMPARE(manager.table()->frameStandard(), 1);
    // The expected 3584 lies midway between the 25 and 20 columns of the 1080P row (4096 and
    // 3072).
    QCOMPARE(manager.table()->lookupBitrate("1080P", 1, 25.0), 3584);

    QCOMPARE(manager.getSceneNames(), QStringList({"Hospital", "Road"}));
    // Scene indexes start at 0, so 1 is the second name; 2 and -1 are out of range and return an
    // empty string.
    QCOMPARE(manager.getSceneName(1), QString("Road"));
    QCOMPARE(manager.getSceneName(2), QString());
    QCOMPARE(manager.getSceneName(-1), QString());
    const QMap<QString, SceneInfo> scenes = manager.getScenes();
    QCOMPARE(scenes.keys(), QStringList({"Hospital", "Road"}));
    QCOMPARE(scenes.value("Hospital").strName, QString("Hospital"));
    // The encoding and resolution lists run in parallel, in the order of Scene.csv lines, one pair
    // per line.
    QCOMPARE(scenes.value("Hospital").listEncoding, QStringList({"H.265", "H.264"}));
    QCOMPARE(scenes.value("Hospital").listResolution, QStringList({"720P", "1080P"}));

    QCOMPARE(manager.getSceneBitrate("Hospital", "H.264", "1080P"), 2048);
    // A scene with no line for that encoding and resolution gives -1.
    QCOMPARE(manager.getSceneBitrate("Hospital", "H.264", "720P"), -1);
    QCOMPARE(manager.getScenePicture("Hospital", "H.265", "720P"), dir.path() + "/ScenePicture/hospital1.png");
    QCOMPARE(manager.getSceneResolutions("Hospital"), QStringList({"720P", "1080P"}));
    QCOMPARE(manager.getSceneEncodings("Hospital", "1080P"), QStringList({"H.264"}));
}

// With an empty data folder, both device types are still offered and every query returns empty, -1
// or 0.
void TestCatalogueManager::managerWithoutDataFiles()
{
    QTemporaryDir dir;
    KestraGUIToolkit::SetTargetPath(dir.path());
    DeviceInfoManager manager;
    QCOMPARE(manager.getDeviceTypeNames().size(), 2);
    QVERIFY(manager.getResolutions(1).isEmpty());
    QVERIFY(manager.getResolutions("H.265", 2).isEmpty());
    QVERIFY(manager.getEncodingNames().isEmpty());
    QVERIFY(manager.getFrameRates(0).isEmpty());
    QVERIFY(manager.getSceneNames().isEmpty());
    QVERIFY(manager.getScenes().isEmpty());
    QCOMPARE(manager.getSceneName(0), QString());
    QCOMPARE(manager.getSceneBitrate("Hospital", "H.264", "1080P"), -1);
    QCOMPARE(manager.getScenePicture("Hospital", "H.264", "1080P"), QString());
    QVERIFY(manager.getSceneResolutions("Hospital").isEmpty());
    QVERIFY(manager.getSceneEncodings("Hospital", "1080P").isEmpty());
    QCOMPARE(manager.table()->lookupBitrate("1080P", 1, 25.0), 0);
}

void TestCatalogueManager::shippedDataRecommendsAndFalls()
{
    // The build folder is baked in at compile time; the test skips until the shipped tables have
    // been copied there.
    const QString root = QStringLiteral(VELOMAR_BUILD_DIR);
    if (!QFileInfo(root + "/IPCBitrate").isDir() || !QFileInfo(root + "/DVRBitrate").isDir())
        QSKIP("The shipped tables are not in the build tree yet");
    KestraGUIToolkit::SetTargetPath(root);

    BitrateConfigReader reader;
    // The rates mix the shipped frame choices, every whole rate from 60 down to 1, fractions below
    // 1 and off-column values. Sorting them in descending order lets each lookup be checked
    // against the one before.
    QList<double> rates;
    for (const QString& text : reader.ntscFrameRates() + reader.palFrameRates())
        rates.append(frameRateValue(text));
    for (double r = 60; r >= 1; r -= 1)
        rates.append(r);
    rates << 0.5 << 0.25 << 0.125 << 0.0625 << 22.5 << 27.5 << 12.5;
    std::sort(rates.begin(), rates.end(), std::greater<double>());

    BitrateTable table;
    QCOMPARE(table.frameRateHeader().size(), 7);
    int checked = 0;
    for (int kind : {1, 2}) {
        const QString folder = root + (kind == 1 ? "/IPCBitrate" : "/DVRBitrate");
        // Sorted by name without regard to case. completeBaseName drops only the last suffix, so
        // "H.264.csv" yields the encoding "H.264".
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
        QVERIFY2(!files.isEmpty(), qPrintable(folder));
        for (const QFileInfo& file : files) {
            const QString encoding = file.completeBaseName();
            const QList<BitrateRow> rows = table.rows(kind, encoding);
            QVERIFY2(!rows.isEmpty(), qPrintable(file.filePath()));
            table.setEncoding(encoding);
            for (const BitrateRow& row : rows) {
                for (int standard : {0, 1}) {
                    table.setFrameStandard(standard);
                    // Reset for each row and standard, so the first lookup always passes the
                    // ordering check.
                    int previous = INT_MAX;
                    for (double rate : std::as_const(rates)) {
                        const int kbps = table.lookupBitrate(row.strResolution, kind, rate);
                        const QString where = QString("%1 %2 %3 standard %4 at %5 fps: %6 after %7")
                                                  .arg(kind == 1 ? "IPC" : "DVR", encoding, row.strResolution)
                                                  .arg(standard).arg(rate).arg(kbps).arg(previous);
                        // Every shipped row must give a positive bitrate at every rate, and the
                        // bitrate must never rise as the rate falls.
                        QVERIFY2(kbps > 0, qPrintable(where));
                        QVERIFY2(kbps <= previous, qPrintable(where));
                        previous = kbps;
                        ++checked;
                    }
                }
            }
        }
    }
    QVERIFY(checked > 0);

    // Every scene line answers every scene query.
    QStringList names;
    // Scene checks run only if the scene names could be read. Index i pairs the encoding with the
    // resolution from the same scene line.
    if (reader.getSceneNames(names)) {
        for (const QString& name : std::as_const(names)) {
            SceneInfo info;
            QVERIFY2(reader.getSceneItem(name, info), qPrintable(name));
            for (int i = 0; i < info.listEncoding.size(); ++i) {
                const QString& enc = info.listEncoding.at(i);
                const QString& res = info.listResolution.at(i);
                QVERIFY2(reader.getSceneBitrate(name, enc, res) > 0, qPrintable(name + ' ' + enc + ' ' + res));
                QVERIFY(!reader.getScenePicture(name, enc, res).isEmpty());
            }
        }
    }
}

// Runs the tests without a GUI application. The moc include supplies the code that Q_OBJECT needs
// for a class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCatalogueManager)
#include "tst_catalogue_manager.moc"
