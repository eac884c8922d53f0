// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/BitrateConfigReader.h"
#include "toolkit/KestraGUIToolkit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Header row that every Scene.csv fixture starts with; no test ever sees "Scene" among the scene
// names, so the reader must pass over it.
const QByteArray kSceneHeader = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n";

// Missing parent folders are created first, so nested names work; a failed open fails the current
// test but returns only from this helper, and the caller carries on against a missing file.
void writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

// The start-up's one-read catalogue must answer exactly what the queries
// answer one by one, whatever the file holds.
void sameAsTheQueries(const BitrateConfigReader& reader)
{
    QStringList names;
    QMap<QString, SceneInfo> items;
    // One read fills both containers and reports whether every scene read completely; the loop
    // below rebuilds that flag from the single queries.
    const bool complete = reader.getSceneCatalogue(names, items);
    QStringList expectedNames;
    const bool readable = reader.getSceneNames(expectedNames);
    QCOMPARE(names, expectedNames);
    // items is keyed by scene name, so a size equal to the name count means one entry per distinct
    // name and no extra keys.
    QCOMPARE(items.keys().size(), expectedNames.size());
    // A names read that fails already makes the catalogue incomplete, so the flag starts from it
    // and not from true.
    bool allComplete = readable;
    for (const QString& name : std::as_const(expectedNames)) {
        SceneInfo expected;
        // The call sits before && so getSceneItem still runs for every name after one has failed;
        // reversed, short-circuiting would skip it and leave expected empty for the comparisons
        // below.
        allComplete = reader.getSceneItem(name, expected) && allComplete;
        QCOMPARE(items.value(name).strName, expected.strName);
        QCOMPARE(items.value(name).listEncoding, expected.listEncoding);
        QCOMPARE(items.value(name).listResolution, expected.listResolution);
    }
    QCOMPARE(complete, allComplete);
}

// Every LF becomes CRLF; input already holding CRLF would gain a second carriage return, so only
// LF-only fixtures are passed in.
QByteArray crlf(QByteArray bytes)
{
    return bytes.replace("\n", "\r\n");
}
} // namespace

class TestCatalogueScenes : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test function, so no later reader points at a temporary folder that has
    // already been removed.
    void cleanup() { KestraGUIToolkit::SetTargetPath(QString()); }

    void wellFormedSceneFile_data();
    void wellFormedSceneFile();
    void shortLineStopsEveryQueryButNames_data();
    void shortLineStopsEveryQueryButNames();
    void missingOrEmptySceneFile_data();
    void missingOrEmptySceneFile();
    void queriesReadTheFileAnew();
    void pictureFileNames_data();
    void pictureFileNames();
};

void TestCatalogueScenes::wellFormedSceneFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Each line checks one rule: the blank line is skipped, Road's "abc" is no number, the 9999
    // line repeats an earlier Hospital H.264 1080P match, Park's doubled and trailing commas only
    // separate, and the last Hospital line is the picture fallback.
    const QByteArray clean = kSceneHeader
        + "Hospital,H.265,720P,1204,D:\\secne\\hospital1.png\n"
          "Hospital,H.264,1080P,2048,D:\\secne\\hospital2.png\n"
          "\n"
          "Hospital,H.264,720P,1500,/pics/hospital3.png\n"
          "Road,H.264,1080P,abc,road.png\n"
          "Hospital,H.264,1080P,9999,dup.png\n"
          "Park,,H.264,,1080P,,800,,,park.png,\n"
          "Hospital,H.265,720P,1300,hospital4.png\n";
    QTest::newRow("clean") << clean;
    QTest::newRow("CRLF") << crlf(clean);
    // A leading byte-order mark together with CRLF line ends must give the same answers as the
    // clean row.
    QTest::newRow("BOM and CRLF") << QByteArray("\xEF\xBB\xBF") + crlf(clean);
}

void TestCatalogueScenes::wellFormedSceneFile()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    writeFile(dir, "Scene.csv", bytes);
    // The reader finds Scene.csv through the target path, and pictures are expected in its
    // ScenePicture folder.
    KestraGUIToolkit::SetTargetPath(dir.path());
    const QString pictures = dir.path() + "/ScenePicture/";
    BitrateConfigReader reader;

    QStringList names;
    QVERIFY(reader.getSceneNames(names));
    // Names come in order of first appearance, each once; the blank line adds none.
    QCOMPARE(names, QStringList({"Hospital", "Road", "Park"}));

    // The first full match wins; a bitrate that is not a number reads as 0.
    QCOMPARE(reader.getSceneBitrate("Hospital", "H.265", "720P"), 1204);
    // 2048 from the second line, not the later 9999 on the same key.
    QCOMPARE(reader.getSceneBitrate("Hospital", "H.264", "1080P"), 2048);
    // 0 from "abc" is kept apart from -1, which means no line matched.
    QCOMPARE(reader.getSceneBitrate("Road", "H.264", "1080P"), 0);
    // With the empty fields between commas dropped, Park's line reads as
    // Park,H.264,1080P,800,park.png.
    QCOMPARE(reader.getSceneBitrate("Park", "H.264", "1080P"), 800);
    QCOMPARE(reader.getSceneBitrate("Hospital", "H.264", "4MP"), -1);
    // Scene names match case-sensitively.
    QCOMPARE(reader.getSceneBitrate("hospital", "H.265", "720P"), -1);

    // Pictures are found by plain file name, whichever separator the path used.
    QCOMPARE(reader.getScenePicture("Hospital", "H.265", "720P"), pictures + "hospital1.png");
    // From the third Hospital line, whose path uses forward slashes.
    QCOMPARE(reader.getScenePicture("Hospital", "H.264", "720P"), pictures + "hospital3.png");
    QCOMPARE(reader.getScenePicture("Park", "H.264", "1080P"), pictures + "park.png");
    // No full match: the scene's last line stands in.
    QCOMPARE(reader.getScenePicture("Hospital", "MJPEG", "720P"), pictures + "hospital4.png");
    // Road has a single line, so it is the fallback whatever is asked.
    QCOMPARE(reader.getScenePicture("Road", "H.265", "4MP"), pictures + "road.png");
    // An unknown scene has no line to fall back on.
    QCOMPARE(reader.getScenePicture("Nowhere", "H.264", "720P"), QString());

    // The list is appended to, not replaced: "kept" stays in front.
    QStringList resolutions{"kept"};
    QVERIFY(reader.getSceneResolutions("Hospital", resolutions));
    QCOMPARE(resolutions, QStringList({"kept", "720P", "1080P"}));
    QStringList encodings;
    QVERIFY(reader.getSceneEncodings("Hospital", "720P", encodings));
    // The 720P lines give H.265, H.264 and H.265 again; the repeat is dropped.
    QCOMPARE(encodings, QStringList({"H.265", "H.264"}));
    // Assigning {} inside the call clears the list first; a resolution the scene lacks still
    // returns true, with nothing added.
    QVERIFY(reader.getSceneEncodings("Hospital", "4MP", encodings = {}));
    QVERIFY(encodings.isEmpty());

    SceneInfo info;
    QVERIFY(reader.getSceneItem("Hospital", info));
    QCOMPARE(info.strName, QString("Hospital"));
    // Unlike the query lists, the item keeps one entry per Hospital line, five in all, in file
    // order, duplicates included.
    QCOMPARE(info.listEncoding, QStringList({"H.265", "H.264", "H.264", "H.264", "H.265"}));
    QCOMPARE(info.listResolution, QStringList({"720P", "1080P", "720P", "1080P", "720P"}));
    sameAsTheQueries(reader);
}

void TestCatalogueScenes::shortLineStopsEveryQueryButNames_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("gathered");      // resolutions of Hospital before the stop
    QTest::addColumn<int>("bitrate");               // Hospital, H.265, 720P

    // The short line is Hospital's own first line, so nothing is gathered and its 1204 is never
    // returned.
    QTest::newRow("second line of four fields")
        << kSceneHeader + "Hospital,H.265,720P,1204\nHospital,H.264,1080P,2048,h2.png\nRoad,H.264,1080P,1000,road.png\n"
        << QStringList({"Hospital", "Road"}) << QStringList() << -1;
    // The all-comma line comes after a complete Hospital line, so 720P and 1204 are found before
    // the stop, yet the names still list Road after it.
    QTest::newRow("commas only")
        << kSceneHeader + "Hospital,H.265,720P,1204,h1.png\n,,,,\nRoad,H.264,1080P,1000,road.png\n"
        << QStringList({"Hospital", "Road"}) << QStringList({"720P"}) << 1204;
    // The lone Road still appears among the names, but the other queries never reach the Hospital
    // line after it.
    QTest::newRow("single field")
        << kSceneHeader + "Hospital,H.265,720P,1204,h1.png\nRoad\nHospital,H.264,1080P,2048,h2.png\n"
        << QStringList({"Hospital", "Road"}) << QStringList({"720P"}) << 1204;
}

void TestCatalogueScenes::shortLineStopsEveryQueryButNames()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    QFETCH(QStringList, gathered);
    QFETCH(int, bitrate);

    QTemporaryDir dir;
    writeFile(dir, "Scene.csv", bytes);
    KestraGUIToolkit::SetTargetPath(dir.path());
    BitrateConfigReader reader;

    QStringList found;
    // Only the names query reads past the short line, so it succeeds with every scene.
    QVERIFY(reader.getSceneNames(found));
    QCOMPARE(found, names);

    QCOMPARE(reader.getSceneBitrate("Hospital", "H.265", "720P"), bitrate);
    // -1 in every row: no Hospital H.264 1080P line comes before the short line.
    QCOMPARE(reader.getSceneBitrate("Hospital", "H.264", "1080P"), -1);
    // Even with a fallback gathered, the short line empties the answer.
    QCOMPARE(reader.getScenePicture("Hospital", "H.264", "1080P"), QString());

    QStringList resolutions;
    // False at the short line, yet what was gathered before it stays in the list.
    QVERIFY(!reader.getSceneResolutions("Hospital", resolutions));
    QCOMPARE(resolutions, gathered);
    QStringList encodings;
    QVERIFY(!reader.getSceneEncodings("Hospital", "720P", encodings));

    SceneInfo info;
    QVERIFY(!reader.getSceneItem("Hospital", info));
    QVERIFY(info.strName.isEmpty());
    QCOMPARE(info.listResolution, gathered);
    sameAsTheQueries(reader);
}

void TestCatalogueScenes::missingOrEmptySceneFile_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing") << false << QByteArray();
    // A folder named Scene.csv cannot be opened as a file, so it counts as missing.
    QTest::newRow("a folder in its place") << false << QByteArray("folder");
    QTest::newRow("empty") << true << QByteArray();
    QTest::newRow("header only") << true << kSceneHeader;
    QTest::newRow("blank lines") << true << kSceneHeader + "\n\r\n\n";
}

void TestCatalogueScenes::missingOrEmptySceneFile()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    // "folder" puts a folder at the file's path; plain "missing" leaves nothing there.
    if (present)
        writeFile(dir, "Scene.csv", bytes);
    else if (bytes == "folder")
        QDir(dir.path()).mkpath("Scene.csv/inner");
    KestraGUIToolkit::SetTargetPath(dir.path());
    BitrateConfigReader reader;

    QStringList list;
    // Success follows whether the file could be read at all, not whether it held scenes.
    QCOMPARE(reader.getSceneNames(list), present);
    QVERIFY(list.isEmpty());
    // The same list is reused; the emptiness check after the next call shows neither query added
    // anything.
    QCOMPARE(reader.getSceneResolutions("Hospital", list), present);
    QCOMPARE(reader.getSceneEncodings("Hospital", "720P", list), present);
    QVERIFY(list.isEmpty());
    QCOMPARE(reader.getSceneBitrate("Hospital", "H.265", "720P"), -1);
    QCOMPARE(reader.getScenePicture("Hospital", "H.265", "720P"), QString());
    SceneInfo info;
    // Like the list queries, the item succeeds on a readable file that holds no scenes.
    QCOMPARE(reader.getSceneItem("Hospital", info), present);
    QVERIFY(info.listEncoding.isEmpty());
    sameAsTheQueries(reader);
}

void TestCatalogueScenes::queriesReadTheFileAnew()
{
    QTemporaryDir dir;
    KestraGUIToolkit::SetTargetPath(dir.path());
    BitrateConfigReader reader;
    QCOMPARE(reader.getSceneBitrate("Hospital", "H.265", "720P"), -1);

    // The reader was built before the file existed and still sees it, so nothing is cached at
    // construction.
    writeFile(dir, "Scene.csv", kSceneHeader + "Hospital,H.265,720P,1204,h1.png\n");
    QCOMPARE(reader.getSceneBitrate("Hospital", "H.265", "720P"), 1204);
    // WriteOnly truncates, so the 1204 line is gone and 1204 could come back only from a cache.
    writeFile(dir, "Scene.csv", kSceneHeader + "Hospital,H.265,720P,900,h1.png\n");
    QCOMPARE(reader.getSceneBitrate("Hospital", "H.265", "720P"), 900);
}

void TestCatalogueScenes::pictureFileNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("windows") << "D:\\secne\\hospital1.png" << "hospital1.png";
    QTest::newRow("unix") << "/home/pics/road.png" << "road.png";
    QTest::newRow("mixed") << "D:/secne\\sub/park.jpg" << "park.jpg";
    QTest::newRow("plain") << "park.jpg" << "park.jpg";
    // A path ending in a separator leaves no file name.
    QTest::newRow("trailing separator") << "D:\\secne\\" << "";
}

void TestCatalogueScenes::pictureFileNames()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    // Called on the class, with no reader or target path involved.
    QCOMPARE(BitrateConfigReader::pictureFileName(path), name);
}

QTEST_GUILESS_MAIN(TestCatalogueScenes)
#include "tst_catalogue_scenes.moc"
