// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Files as users really leave them after editing by hand or saving from a
// spreadsheet: blanks around fields, a semicolon as separator, pictures named
// with Windows paths, a stray large file among the tables and a Setup.xml that
// cannot be read. Clean Windows line ends and byte-order marks are covered
// with the readers themselves.
#include "app/ConfigureManager.h"
#include "engine/BitrateConfigReader.h"
#include "engine/BitrateTable.h"
#include "catalogue/UpdateDialog.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/DialogRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

using zodiz::DialogRunner;

namespace {
const QByteArray kHeader = "Resolution,30,25,20,15,10,5,1\n";
const QByteArray kRow1080 = "1080P,4096,4096,3072,2048,1536,1024,512\n";
const QByteArray kSceneHeader = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n";
const int kTenMegabytes = 10 * 1024 * 1024;
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray repeatedTo(const QByteArray& unit, int size)
{
    QByteArray bytes;
    bytes.reserve(size + unit.size());
    while (bytes.size() < size)
        bytes += unit;
    return bytes;
}

void answerOpenDialog(const QString& path)
{
    DialogRunner::setFileHandler(
        [path](DialogRunner::FileMode, const QString&, const QString&, const QString&) { return path; });
}
} // namespace

class TestUserFiles : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        KestraGUIToolkit::SetTargetPath(QString());
        DialogRunner::clearHandlers();
    }

    void blanksAroundTableFields();
    void blanksAroundSceneFields();
    void semicolonSeparatedScene();
    void semicolonSeparatedTable();
    void windowsPicturePathsOnImport();
    void largeGarbageAmongTables_data();
    void largeGarbageAmongTables();
    void unreadableSetup_data();
    void unreadableSetup();
    void controlCharactersInDvrConversionSource();
    void bitrateListsInChinese_data();
    void bitrateListsInChinese();
    void dvrConversionKeepsChineseTexts();
};

// Texts keep their blanks, so "1080P " is a resolution of its own; numbers
// are read with blanks around them, so a padded column keeps its values.
void TestUserFiles::blanksAroundTableFields()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("IPCBitrate/H.264.csv"),
              "Resolution, 30, 25, 20, 15, 10, 5, 1 \n"
              "1080P ,4096 , 4096,3072,2048,1536,1024, 512\n"
              "720P,2048,2048,1792,1408,1152,704,256 \n");
    KestraGUIToolkit::SetTargetPath(dir.path());

    BitrateTable table;
    QCOMPARE(table.frameRateHeader(), QList<double>({30, 25, 20, 15, 10, 5, 1}));
    QStringList resolutions;
    QVERIFY(table.getResolutions(1, resolutions));
    QCOMPARE(resolutions, QStringList({"1080P ", "720P"}));
    QCOMPARE(table.lookupBitrate("1080P ", 1, 25.0), 4096);
    QCOMPARE(table.lookupBitrate("1080P ", 1, 1.0), 512);
    QCOMPARE(table.lookupBitrate("1080P", 1, 25.0), 0);
    QCOMPARE(table.lookupBitrate("720P", 1, 1.0), 256);
}

void TestUserFiles::blanksAroundSceneFields()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("Scene.csv"), kSceneHeader
                  + "Bank ,H.264,1080P, 2048 ,bank.png \n"
                    "Bank,H.264,1080P,1024,bank.png\n");
    KestraGUIToolkit::SetTargetPath(dir.path());

    const BitrateConfigReader reader;
    QStringList names;
    QVERIFY(reader.getSceneNames(names));
    QCOMPARE(names, QStringList({"Bank ", "Bank"}));
    QCOMPARE(reader.getSceneBitrate("Bank ", "H.264", "1080P"), 2048);
    QCOMPARE(reader.getSceneBitrate("Bank", "H.264", "1080P"), 1024);
    // The blank stays in the picture's name: such a file is not found.
    QCOMPARE(reader.getScenePicture("Bank ", "H.264", "1080P"), dir.path() + "/ScenePicture/bank.png ");
}

// A spreadsheet set to a European locale saves with ";". Each line then is a
// single field: the scene names are the whole lines and every other query
// stops at the first line, as for any line of fewer than five fields.
void TestUserFiles::semicolonSeparatedScene()
{
    QTemporaryDir dir;
    const QByteArray lines = "Bank;H.264;1080P;2048;bank.png\r\nBank;H.265;720P;896;bank.png\r\n";
    writeFile(dir.filePath("Scene.csv"), "Scene;Encoding;Resolution;Recommended Bitrate(kbps);Picture Path\r\n" + lines);
    KestraGUIToolkit::SetTargetPath(dir.path());

    const BitrateConfigReader reader;
    QStringList names;
    QVERIFY(reader.getSceneNames(names));
    QCOMPARE(names, QStringList({"Bank;H.264;1080P;2048;bank.png", "Bank;H.265;720P;896;bank.png"}));
    SceneInfo info;
    QVERIFY(!reader.getSceneItem(names.first(), info));
    QVERIFY(info.strName.isEmpty());
    QCOMPARE(reader.getSceneBitrate("Bank", "H.264", "1080P"), -1);
    QCOMPARE(reader.getScenePicture("Bank", "H.264", "1080P"), QString());
    QStringList resolutions;
    QVERIFY(!reader.getSceneResolutions("Bank", resolutions));
    QVERIFY(resolutions.isEmpty());

    // So importing it is refused: no line has the five fields of a scene,
    // and taking it would leave the program without scenes.
    QTemporaryDir app;
    KestraGUIToolkit::SetTargetPath(app.path());
    writeFile(dir.filePath("bank.png"), "picture");
    UpdateDialog dialog;
    answerOpenDialog(dir.filePath("Scene.csv"));
    dialog.findChild<QPushButton*>("m_btnImport")->click();
    QCOMPARE(dialog.statusText(), QString("Import Failure."));
    QVERIFY(!QFileInfo::exists(app.filePath("Scene.csv")));
    QVERIFY(!QFileInfo::exists(app.filePath("ScenePicture")));
}

// A table saved with ";" has a header without rates and rows of one field:
// the encoding is listed, it has no rows and every lookup gives 0.
void TestUserFiles::semicolonSeparatedTable()
{
    QTemporaryDir dir;
    QByteArray table = kHeader + kRow1080;
    table.replace(',', ';');
    writeFile(dir.filePath("IPCBitrate/H.264.csv"), table);
    KestraGUIToolkit::SetTargetPath(dir.path());

    BitrateTable bitrates;
    QCOMPARE(bitrates.ipcEncodingNames(), QStringList({"H.264"}));
    QVERIFY(bitrates.frameRateHeader().isEmpty());
    QVERIFY(bitrates.rows(1, "H.264").isEmpty());
    QCOMPARE(bitrates.lookupBitrate("1080P", 1, 25.0), 0);
    const BitrateConfigReader reader;
    QCOMPARE(reader.ipcEncodingNames(), QStringList({"H.264"}));
    QVERIFY(reader.ipcEntries().isEmpty());
}

// A scene list written on Windows names its pictures with backslashes: an
// absolute path names the picture by its file name, a relative one is found
// beside the imported list.
void TestUserFiles::windowsPicturePathsOnImport()
{
    QTemporaryDir app;
    QTemporaryDir user;
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", oldHome); });
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    const QString own = KestraGUIToolkit::UserDataPath();
    writeFile(user.filePath("pics/bank.png"), "bank picture");
    writeFile(user.filePath("pics/sub/school.png"), "school picture");
    const QByteArray csv = kSceneHeader
        + "Bank,H.264,1080P,2048,pics\\bank.png\r\n"
          "School,H.264,720P,1024,.\\pics\\sub\\school.png\r\n"
          "Station,H.264,720P,1024,C:\\Users\\planner\\Pictures\\station.png\r\n";
    writeFile(user.filePath("scenes.csv"), csv);
    KestraGUIToolkit::SetTargetPath(app.path());

    UpdateDialog dialog;
    answerOpenDialog(user.filePath("scenes.csv"));
    dialog.findChild<QPushButton*>("m_btnImport")->click();
    QCOMPARE(dialog.statusText(), QString("Import Success, Restart Software to Work."));
    QCOMPARE(readFile(own + "ScenePicture/bank.png"), QByteArray("bank picture"));
    QCOMPARE(readFile(own + "ScenePicture/school.png"), QByteArray("school picture"));
    // A drive letter means nothing here: that picture is silently missing.
    QCOMPARE(QDir(own + "ScenePicture").entryList(QDir::Files), QStringList({"bank.png", "school.png"}));

    // One the import did not bring is looked for among the shipped ones.
    const BitrateConfigReader reader;
    QCOMPARE(reader.getScenePicture("Station", "H.264", "720P"), app.path() + "/ScenePicture/station.png");
    QCOMPARE(reader.getScenePicture("School", "H.264", "720P"), own + "ScenePicture/school.png");
}

void TestUserFiles::largeGarbageAmongTables_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QRandomGenerator random(20261212);
    QByteArray noise(kTenMegabytes, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    QTest::newRow("random bytes") << noise;
    QTest::newRow("one line of numbers") << "Resolution," + repeatedTo("30,", kTenMegabytes);
    QTest::newRow("rows of the right width") << kHeader + repeatedTo(kRow1080, kTenMegabytes);
    QTest::newRow("blank lines") << repeatedTo("\r\n", kTenMegabytes);
    QTest::newRow("commas only") << repeatedTo(",", kTenMegabytes);
}

// Someone drops a large file (a video, a log) into IPCBitrate/. It becomes an
// encoding of its own, and the real tables must still be read. How long such
// a file takes to read is ./bench.sh's figure (ten times the garbage against
// one time), where a machine's load cannot fail it.
void TestUserFiles::largeGarbageAmongTables()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    writeFile(dir.filePath("IPCBitrate/H.264.csv"), kHeader + kRow1080);
    writeFile(dir.filePath("IPCBitrate/recording.dat"), bytes);
    writeFile(dir.filePath("DVRBitrate/H.264.csv"), kHeader + kRow1080);
    KestraGUIToolkit::SetTargetPath(dir.path());

    BitrateTable table;
    const BitrateConfigReader reader;

    QCOMPARE(table.ipcEncodingNames(), QStringList({"H.264", "recording"}));
    QCOMPARE(reader.ipcEncodingNames(), QStringList({"H.264", "recording"}));
    // The DVR folder is read last, so its clean header is the one in force.
    QCOMPARE(table.lookupBitrate("1080P", 1, 25.0), 4096);
    QCOMPARE(table.lookupBitrate("1080P", 2, 1.0), 512);
}

void TestUserFiles::unreadableSetup_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QByteArray>("bytes");
    QRandomGenerator random(7);
    QByteArray noise(4096, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    QTest::newRow("a folder in its place") << true << QByteArray();
    QTest::newRow("binary garbage") << false << noise;
    QTest::newRow("empty") << false << QByteArray();
    QTest::newRow("cut off while saving") << false << QByteArray("<?xml version=\"1.0\"?>\n<Setup>\n<Translator><Val");
}

// Nothing is reported; the store is empty and every read gives its default.
void TestUserFiles::unreadableSetup()
{
    QFETCH(bool, folder);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath("Setup.xml");
    if (folder)
        QVERIFY(QDir().mkpath(path + "/inner"));
    else
        writeFile(path, bytes);

    apt::ConfigureManager store;
    QVERIFY(!store.load(path));
    QCOMPARE(store.count(), 0);
    QCOMPARE(store.path(), QString());
    QCOMPARE(store.getTranslator(), 0u);
    QCOMPARE(store.getLanguages(), QList<unsigned int>());
    QCOMPARE(store.getVersionType(), 1);
    QCOMPARE(store.getPingThread(), -1);
    QVERIFY(!store.getConfigure(apt::CONFIGURE_SKIN));
    QVERIFY(!store.setValue(apt::CONFIGURE_SKIN, "Lustrel"));
    // The file is left exactly as the user left it.
    if (folder)
        QVERIFY(QFileInfo(path + "/inner").isDir());
    else
        QCOMPARE(readFile(path), bytes);
}

// A line carrying a character XML cannot hold is left out of the DVR list;
// written as it is, it would make the whole list unreadable.
void TestUserFiles::controlCharactersInDvrConversionSource()
{
    QTemporaryDir dir;
    const QString source = dir.filePath("DVRBitrateConfig.csv");
    const QString target = dir.filePath("DVRBitrateConfig.xml");
    const char lines[] = "1080P,4096\r\n4MP\x1a,6144\r\n960H,1024\x00\r\n720P,2048\r\n";
    writeFile(source, QByteArray(lines, sizeof lines - 1));
    writeFile(target, "<ConfigList/>");

    QVERIFY(BitrateConfigReader::convertDvrList(source, target));
    QList<BitrateEntry> entries;
    QVERIFY(BitrateConfigReader::readBitrateXml(target, entries));
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0).strResolution, QString("1080P"));
    QCOMPARE(entries.at(0).iBitrate, 4096);
    QCOMPARE(entries.at(1).strResolution, QString("720P"));
    QCOMPARE(entries.at(1).iBitrate, 2048);

    // Nothing usable at all: the list stays as it was.
    const char nothing[] = "\x01,\x02\n";
    writeFile(source, QByteArray(nothing, sizeof nothing - 1));
    QVERIFY(!BitrateConfigReader::convertDvrList(source, target));
    QVERIFY(BitrateConfigReader::readBitrateXml(target, entries));
    QCOMPARE(entries.size(), 2);
}

void TestUserFiles::bitrateListsInChinese_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("resolution");
    QTextCodec* gbk = QTextCodec::codecForName("GB2312");
    QVERIFY(gbk);
    const QString list = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\r\n<ConfigList>\r\n"
                                        "<ConfigItem><Resolution>%2</Resolution><Bitrate>4096</Bitrate></ConfigItem>\r\n"
                                        "</ConfigList>\r\n");
    const QString simplified = QString::fromUtf8("\xe9\xab\x98\xe6\xb8\x85 1080P");    // in GB2312
    const QString traditional = QString::fromUtf8("\xe7\x95\xab\xe8\xb3\xaa 1080P"); // only in GBK
    QTest::newRow("GB2312") << gbk->fromUnicode(list.arg("GB2312", simplified)) << simplified;
    // Windows' "GB2312" is code page 936, which is GBK: characters beyond
    // GB2312 come as GBK bytes under the GB2312 label.
    QTest::newRow("GBK under the GB2312 label") << gbk->fromUnicode(list.arg("GB2312", traditional)) << traditional;
    QTest::newRow("lower-case label") << gbk->fromUnicode(list.arg("gb2312", traditional)) << traditional;
    QTest::newRow("UTF-8") << list.arg("UTF-8", traditional).toUtf8() << traditional;
    // Saved again as UTF-8 by an editor that kept the old declaration.
    QTest::newRow("UTF-8 with BOM, old label") << "\xEF\xBB\xBF" + list.arg("GB2312", traditional).toUtf8() << traditional;
}

void TestUserFiles::bitrateListsInChinese()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, resolution);
    QTemporaryDir dir;
    writeFile(dir.filePath("DVRBitrateConfig.xml"), bytes);
    QList<BitrateEntry> entries;
    QVERIFY(BitrateConfigReader::readBitrateXml(dir.filePath("DVRBitrateConfig.xml"), entries));
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.at(0).strResolution, resolution);
    QCOMPARE(entries.at(0).iBitrate, 4096);
}

// The conversion writes with the GB2312 label; whatever it writes must read
// back, characters beyond GB2312 included.
void TestUserFiles::dvrConversionKeepsChineseTexts()
{
    QTemporaryDir dir;
    const QString source = dir.filePath("DVRBitrateConfig.csv");
    const QString target = dir.filePath("DVRBitrateConfig.xml");
    const QString traditional = QString::fromUtf8("\xe7\x95\xab\xe8\xb3\xaa 1080P");
    const QString simplified = QString::fromUtf8("\xe9\xab\x98\xe6\xb8\x85 720P");
    writeFile(source, (traditional + ",4096\n" + simplified + ",2048\n").toUtf8());
    writeFile(target, "<ConfigList/>");

    QVERIFY(BitrateConfigReader::convertDvrList(source, target));
    QVERIFY(readFile(target).startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>"));
    QList<BitrateEntry> entries;
    QVERIFY(BitrateConfigReader::readBitrateXml(target, entries));
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0).strResolution, traditional);
    QCOMPARE(entries.at(1).strResolution, simplified);
}

QTEST_MAIN(TestUserFiles)
#include "tst_user_files.moc"
