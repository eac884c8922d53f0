// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/BitrateConfigReader.h"
#include "engine/BitrateContext.h"
#include "engine/BitrateTable.h"
#include "engine/XmlNode.h"
#include "toolkit/KestraGUIToolkit.h"
#include "toolkit/XmlDepthGuard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cmath>
#include <limits>

namespace {
// Seven rates from 30 down to 1; 30 and 25 serve as the NTSC and PAL full rates in the lookups.
const QByteArray kHeader = "Resolution,30,25,20,15,10,5,1\n";

void writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

// An empty array comes back when the file cannot be opened, so the content checks fail instead.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}
} // namespace

class TestCatalogueTables : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test function, so no later table reads from a removed temporary folder.
    void cleanup() { KestraGUIToolkit::SetTargetPath(QString()); }

    void lookupInterpolatesAndTruncates_data();
    void lookupInterpolatesAndTruncates();
    void lookupNeedsSevenHeaderRates();
    void lookupUsesTheLastHeaderRead();

    void encodingNamesFromFileNames();
    void tableRowsOfTheRightWidthOnly();
    void skippedRowsSayWhereAndWhy_data();
    void skippedRowsSayWhereAndWhy();
    void tableUsableOnlyWithRowsAndAFullHeader_data();
    void tableUsableOnlyWithRowsAndAFullHeader();
    void emptyAndMissingTableFiles();
    void windowsSavedTableReadsLikeCleanOne_data();
    void windowsSavedTableReadsLikeCleanOne();
    void resolutionListsFollowTheEncoding();

    void storageFormulas_data();
    void storageFormulas();

    void xmlSaveRoundTripsGb2312();
    void xmlSaveFailureLeavesNothingBehind();
    void xmlLoadRefusesABrokenFile_data();
    void xmlLoadRefusesABrokenFile();
};

// Lookup fixture: IPC H.264 with the worked row, a PAL first-column row, a
// row that lands on x.9 and a DVR table for the other kind codes.
void TestCatalogueTables::lookupInterpolatesAndTruncates_data()
{
    // Standard 0 is PAL and every other code behaves as NTSC; kind 1 reads IPC tables and any
    // other kind DVR ones; 0 means no row or table was found.
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<double>("frameRate");
    QTest::addColumn<int>("expected");

    const QString h264 = "H.264";
    // At PAL full rate the first column is taken; for 1080P it holds 4096, as the 25 column does.
    QTest::newRow("PAL full rate") << 0 << 1 << h264 << "1080P" << 25.0 << 4096;
    QTest::newRow("PAL on a column") << 0 << 1 << h264 << "1080P" << 20.0 << 3072;
    // Linear between the 25 (4096) and 20 (3072) columns: 3072 + 1024 × 2.5/5 = 3584.
    QTest::newRow("PAL between columns") << 0 << 1 << h264 << "1080P" << 22.5 << 3584;
    // Between 15 (2048) and 10 (1536): 1536 + 512 × 0.5 = 1792.
    QTest::newRow("PAL 12.5") << 0 << 1 << h264 << "1080P" << 12.5 << 1792;
    QTest::newRow("PAL last column") << 0 << 1 << h264 << "1080P" << 1.0 << 512;
    // Below the last column the last value, 512, is kept.
    QTest::newRow("PAL below last column") << 0 << 1 << h264 << "1080P" << 0.5 << 512;
    // Above full rate the first column scales: 4096 × 50/25 = 8192.
    QTest::newRow("PAL above full rate scales") << 0 << 1 << h264 << "1080P" << 50.0 << 8192;
    // 5000 comes from the 30 column, not from the 25 column's 4000.
    QTest::newRow("PAL takes first column") << 0 << 1 << h264 << "4MP" << 25.0 << 5000;
    // Just below 25 the 25 column is used: 3500 + 500 × 4/5 = 3900.
    QTest::newRow("PAL 24 below full rate") << 0 << 1 << h264 << "4MP" << 24.0 << 3900;
    // 3500 + 500 × 0.839/5 = 3583.9, cut to 3583.
    QTest::newRow("truncated not rounded") << 0 << 1 << h264 << "T" << 20.839 << 3583;
    QTest::newRow("NTSC full rate") << 1 << 1 << h264 << "1080P" << 30.0 << 4096;
    // NTSC runs from 30 (4096) straight to 20 (3072), passing over the 25 column: 3072 + 1024 ×
    // 5/10 = 3584.
    QTest::newRow("NTSC skips PAL column") << 1 << 1 << h264 << "1080P" << 25.0 << 3584;
    // Again passing over 25: 3500 + 1500 × 5/10 = 4250.
    QTest::newRow("NTSC 4MP at 25") << 1 << 1 << h264 << "4MP" << 25.0 << 4250;
    // 4096 × 60/30.
    QTest::newRow("NTSC double rate") << 1 << 1 << h264 << "1080P" << 60.0 << 8192;
    QTest::newRow("NTSC other standard code") << 7 << 1 << h264 << "1080P" << 30.0 << 4096;
    QTest::newRow("NTSC below last column") << 1 << 1 << h264 << "1080P" << 0.25 << 512;
    QTest::newRow("absent resolution") << 0 << 1 << h264 << "8MP" << 25.0 << 0;
    QTest::newRow("resolution is case-sensitive") << 0 << 1 << h264 << "1080p" << 25.0 << 0;
    QTest::newRow("encoding without table") << 0 << 1 << "H.265" << "1080P" << 25.0 << 0;
    QTest::newRow("DVR kind") << 0 << 2 << h264 << "D1" << 25.0 << 1024;
    // 10 falls on the D1 row's 10 column, 512.
    QTest::newRow("any kind but 1 is DVR") << 0 << 5 << h264 << "D1" << 10.0 << 512;
    QTest::newRow("IPC row not in DVR") << 0 << 2 << h264 << "1080P" << 25.0 << 0;
    // NaN gives no answer.
    QTest::newRow("not a number") << 0 << 1 << h264 << "1080P" << std::numeric_limits<double>::quiet_NaN() << 0;
    // 4096 × 1e300/25 is beyond int and is clamped to its maximum.
    QTest::newRow("huge rate clamps") << 0 << 1 << h264 << "1080P" << 1e300 << std::numeric_limits<int>::max();
}

void TestCatalogueTables::lookupInterpolatesAndTruncates()
{
    QFETCH(int, standard);
    QFETCH(int, kind);
    QFETCH(QString, encoding);
    QFETCH(QString, resolution);
    QFETCH(double, frameRate);
    QFETCH(int, expected);

    QTemporaryDir dir;
    // No H.265 file is written, which the "encoding without table" row relies on.
    writeFile(dir, "IPCBitrate/H.264.csv", kHeader
              + "1080P,4096,4096,3072,2048,1536,1024,512\n"
                "4MP,5000,4000,3500,3000,2000,1000,500\n"
                "T,4000,4000,3500,3000,2000,1000,500\n");
    writeFile(dir, "DVRBitrate/H.264.csv", kHeader + "D1,1024,1024,896,768,512,384,128\n");
    KestraGUIToolkit::SetTargetPath(dir.path());

    BitrateTable table;
    // Standard and encoding are set on a table built after SetTargetPath, so it reads this
    // folder's files.
    table.setFrameStandard(standard);
    table.setEncoding(encoding);
    QCOMPARE(table.lookupBitrate(resolution, kind, frameRate), expected);
}

void TestCatalogueTables::lookupNeedsSevenHeaderRates()
{
    QTemporaryDir dir;
    writeFile(dir, "IPCBitrate/H.264.csv",
              "Resolution,30,25,20,15,10,5\n"
              "1080P,4096,4096,3072,2048,1536,1024\n");
    KestraGUIToolkit::SetTargetPath(dir.path());

    BitrateTable table;
    // The short header is kept as read, and the row whose width matches it still parses.
    QCOMPARE(table.frameRateHeader().size(), 6);
    QCOMPARE(table.rows(1, "H.264").size(), 1);
    // Every rate gives 0, even 25 and 20, which both the header and the row hold.
    for (double rate : {25.0, 20.0, 1.0})
        QCOMPARE(table.lookupBitrate("1080P", 1, rate), 0);
}

void TestCatalogueTables::lookupUsesTheLastHeaderRead()
{
    // DVR tables are read after IPC ones, so a six-rate DVR file leaves the
    // shared header unusable for the IPC rows as well.
    QTemporaryDir dir;
    writeFile(dir, "IPCBitrate/H.264.csv", kHeader + "1080P,4096,4096,3072,2048,1536,1024,512\n");
    writeFile(dir, "DVRBitrate/H.264.csv", "Resolution,30,25,20,15,10,5\nD1,1,1,1,1,1,1\n");
    KestraGUIToolkit::SetTargetPath(dir.path());
    {
        BitrateTable table;
        // The shared header holds the six rates of the DVR file.
        QCOMPARE(table.frameRateHeader(), QList<double>({30, 25, 20, 15, 10, 5}));
        QCOMPARE(table.lookupBitrate("1080P", 1, 25.0), 0);
    }

    // With a seven-rate DVR header the IPC values are looked up at the DVR
    // rates; rates the IPC file never had read as 0.
    writeFile(dir, "DVRBitrate/H.264.csv", "Resolution,30,25,20,16,10,5,1\nD1,1,1,1,1,1,1,1\n");
    BitrateTable table;
    QCOMPARE(table.lookupBitrate("1080P", 1, 20.0), 3072);
    QCOMPARE(table.lookupBitrate("1080P", 1, 16.0), 0);
}

void TestCatalogueTables::encodingNamesFromFileNames()
{
    QTemporaryDir dir;
    // Files with and without the .csv ending, a text note and a folder: only files count.
    writeFile(dir, "IPCBitrate/h.265.csv", kHeader);
    writeFile(dir, "IPCBitrate/H.264.csv", kHeader);
    writeFile(dir, "IPCBitrate/H.264", kHeader);
    writeFile(dir, "IPCBitrate/G.csv", kHeader);
    writeFile(dir, "IPCBitrate/notes.txt", "remember to check the 4MP row\n\nfor the new cameras, soon\n");
    QDir(dir.path()).mkpath("IPCBitrate/old");
    writeFile(dir, "DVRBitrate/MPEG4.csv", kHeader);
    KestraGUIToolkit::SetTargetPath(dir.path());

    // Each name is the file name up to its last dot, so the extensionless "H.264" gives "H"; the
    // folder gives none, and the DVR file stays off this list.
    const QStringList expected{"G", "H", "H.264", "h.265", "notes"};
    BitrateTable table;
    QCOMPARE(table.ipcEncodingNames(), expected);
    BitrateConfigReader reader;
    // Reader and table list the same IPC names.
    QCOMPARE(reader.ipcEncodingNames(), expected);
    // A stray note is read like a table: its lines have the wrong width.
    QVERIFY(table.rows(1, "notes").isEmpty());
    // A header-only DVR file gives zero rows.
    QCOMPARE(table.rows(2, "MPEG4").size(), 0);
    QVERIFY(!table.ipcEncodingNames().contains("MPEG4"));
}

void TestCatalogueTables::tableRowsOfTheRightWidthOnly()
{
    QTemporaryDir dir;
    writeFile(dir, "t.csv", kHeader
              + "1080P,4096,4096,3072,2048,1536,1024,512\n"
                "720P,2048,2048\n"
                "\n"
                "4MP\n"
                "D1,,1024,1024,896,768,512,,384,128,\n"
                "CIF,abc,512,448,384,256,128,64\n"
                ",,,,\n"
                "QCIF,1,2,3,4,5,6,7,8\n");
    // The 99 shows that the header is replaced, not appended to.
    QList<double> header{99};
    QList<BitrateRow> rows;
    QVERIFY(BitrateTable::parseTableFile(dir.filePath("t.csv"), header, rows));
    QCOMPARE(header, QList<double>({30, 25, 20, 15, 10, 5, 1}));
    // Of the lines after the header, only 1080P and D1 have exactly eight fields: 720P is short,
    // 4MP stands alone, QCIF has nine, the comma line has none, and CIF fails on "abc".
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).strResolution, QString("1080P"));
    // Each rate is keyed by the header rate of its column: 20 → 3072, 1 → 512.
    QCOMPARE(rows.at(0).mapBitrate.value(20), 3072);
    QCOMPARE(rows.at(0).mapBitrate.value(1), 512);
    // Doubled and trailing commas only separate.
    QCOMPARE(rows.at(1).strResolution, QString("D1"));
    // values() comes back in ascending key order, 1 up to 30, so D1's rates read reversed from the
    // file.
    QCOMPARE(rows.at(1).mapBitrate.values(), QList<int>({128, 384, 512, 768, 896, 1024, 1024}));
    // A rate that is not a number leaves its row out (see skippedRows).

    // "1080P,,4096" is two fields.
    writeFile(dir, "two.csv", "Resolution,30\n1080P,,4096\n");
    // rows = {} inside the call empties what the previous file left.
    QVERIFY(BitrateTable::parseTableFile(dir.filePath("two.csv"), header, rows = {}));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).mapBitrate.value(30), 4096);

    // A header without rates makes every line a single field too short.
    writeFile(dir, "bare.csv", "Resolution\n1080P\n720P,2048\n");
    QVERIFY(BitrateTable::parseTableFile(dir.filePath("bare.csv"), header, rows = {}));
    QVERIFY(header.isEmpty());
    QVERIFY(rows.isEmpty());

    // Header fields that are not numbers read as 0, "nan" included.
    writeFile(dir, "odd.csv", "Resolution,30,x,nan\n1080P,1,2,3\n");
    QVERIFY(BitrateTable::parseTableFile(dir.filePath("odd.csv"), header, rows = {}));
    QCOMPARE(header, QList<double>({30, 0, 0}));
}

void TestCatalogueTables::skippedRowsSayWhereAndWhy_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("why");

    QTest::newRow("negative rate") << QByteArray("4MP,8192,-512,6144,4096,3072,2048,1024") << 3 << "25"
                                   << "the rate -512 is negative";
    QTest::newRow("negative in the last column") << QByteArray("4MP,8192,8192,6144,4096,3072,2048,-1") << 3 << "1"
                                                 << "the rate -1 is negative";
    QTest::newRow("word") << QByteArray("4MP,abc,8192,6144,4096,3072,2048,1024") << 3 << "30"
                          << "the rate \"abc\" is not a whole number of kbps";
    QTest::newRow("decimal") << QByteArray("4MP,8192,8192,6144.5,4096,3072,2048,1024") << 3 << "20"
                             << "the rate \"6144.5\" is not a whole number of kbps";
    // 99999999999 is beyond int, so it is reported like a word.
    QTest::newRow("beyond int") << QByteArray("4MP,8192,8192,6144,4096,3072,2048,99999999999") << 3 << "1"
                                << "the rate \"99999999999\" is not a whole number of kbps";
    // A width fault has no single column, so the column is empty.
    QTest::newRow("too few rates") << QByteArray("4MP,8192,8192") << 3 << QString()
                                   << "the row has 2 rates, the header 7";
    QTest::newRow("lone resolution") << QByteArray("4MP") << 3 << QString() << "the row has no rates";
    // Blank lines count in the numbering.
    QTest::newRow("after a blank line") << QByteArray("\n4MP,8192,8192,6144,4096,3072,2048,-1") << 4 << "1"
                                        << "the rate -1 is negative";
}

// A bad row is left out, never recommended from, and recorded with file,
// line, column and reason; the rows around it are read as before.
void TestCatalogueTables::skippedRowsSayWhereAndWhy()
{
    QFETCH(QByteArray, row);
    QFETCH(int, line);
    QFETCH(QString, column);
    QFETCH(QString, why);

    QTemporaryDir dir;
    writeFile(dir, "IPCBitrate/H.264.csv",
              kHeader + "1080P,4096,4096,3072,2048,1536,1024,512\n" + row + "\n720P,2048,2048,1792,1408,1152,704,256\n");
    KestraGUIToolkit::SetTargetPath(dir.path());

    QList<double> header;
    QList<BitrateRow> rows;
    // Passing the list asks for every skipped row to be recorded.
    QList<engine::ReadError> skipped;
    QVERIFY(BitrateTable::parseTableFile(dir.filePath("IPCBitrate/H.264.csv"), header, rows, &skipped));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).strResolution, QString("1080P"));
    QCOMPARE(rows.at(1).strResolution, QString("720P"));
    QCOMPARE(skipped.size(), 1);
    // The file is named relative to the target path, although it was opened by its full path.
    QCOMPARE(skipped.at(0).file, QString("IPCBitrate/H.264.csv"));
    QCOMPARE(skipped.at(0).line, line);
    QCOMPARE(skipped.at(0).column, column);
    QCOMPARE(skipped.at(0).message, why);

    // The whole table: the row is neither offered nor looked up, and the
    // table keeps the record for the editor.
    BitrateTable table;
    QStringList resolutions;
    QVERIFY(table.getResolutions(1, resolutions));
    QCOMPARE(resolutions, QStringList({"1080P", "720P"}));
    QCOMPARE(table.lookupBitrate("4MP", 1, 25.0), 0);
    QCOMPARE(table.lookupBitrate("720P", 1, 25.0), 2048);
    QCOMPARE(table.skippedRows().size(), 1);
    // The text is file, colon, line, colon, then "column '<rate>': " only when there is a column,
    // then the reason.
    QCOMPARE(table.skippedRows().at(0).toString(),
             QStringLiteral("IPCBitrate/H.264.csv:%1: %2%3")
                 .arg(line)
                 .arg(column.isEmpty() ? QString() : QStringLiteral("column '%1': ").arg(column), why));
    // One bad row does not make the table unusable while good rows remain.
    QVERIFY(table.isUsable());
}

void TestCatalogueTables::tableUsableOnlyWithRowsAndAFullHeader_data()
{
    QTest::addColumn<QByteArray>("ipc");
    QTest::addColumn<QByteArray>("dvr");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<int>("skipped");
    // Usable needs IPC rows and a seven-rate header; skipped counts bad rows of both kinds.
    const QByteArray good = kHeader + "1080P,4096,4096,3072,2048,1536,1024,512\n";
    QTest::newRow("IPC table") << good << QByteArray() << true << 0;
    QTest::newRow("no tables at all") << QByteArray() << QByteArray() << false << 0;
    // DVR rows alone do not make the table usable.
    QTest::newRow("DVR table only") << QByteArray() << good << false << 0;
    QTest::newRow("IPC header only") << kHeader << QByteArray() << false << 0;
    QTest::newRow("every IPC row bad") << kHeader + "1080P,4096,-4096,3072,2048,1536,1024,512\n720P,x,1,1,1,1,1,1\n"
                                       << QByteArray() << false << 2;
    // Five rates fall short of seven, even though the row matches the header's width.
    QTest::newRow("five header rates") << QByteArray("Resolution,30,25,20,15,10\n1080P,1,2,3,4,5\n") << QByteArray()
                                       << false << 0;
    QTest::newRow("bad DVR rows are counted too") << good << kHeader + "D1,-1,1,1,1,1,1,1\n" << true << 1;
}

void TestCatalogueTables::tableUsableOnlyWithRowsAndAFullHeader()
{
    QFETCH(QByteArray, ipc);
    QFETCH(QByteArray, dvr);
    QTemporaryDir dir;
    // Empty bytes mean the file is not written at all.
    if (!ipc.isEmpty())
        writeFile(dir, "IPCBitrate/H.264.csv", ipc);
    if (!dvr.isEmpty())
        writeFile(dir, "DVRBitrate/H.264.csv", dvr);
    KestraGUIToolkit::SetTargetPath(dir.path());
    BitrateTable table;
    QTEST(table.isUsable(), "usable");
    // The size is cast to int to match the column's type.
    QTEST(int(table.skippedRows().size()), "skipped");
}

void TestCatalogueTables::emptyAndMissingTableFiles()
{
    QTemporaryDir dir;
    writeFile(dir, "empty.csv", "");
    QList<double> header{30, 25};
    QList<BitrateRow> rows;
    // A missing file fails and leaves the header as it was, two rates.
    QVERIFY(!BitrateTable::parseTableFile(dir.filePath("absent.csv"), header, rows));
    QCOMPARE(header.size(), 2);
    // An empty file succeeds and clears the header.
    QVERIFY(BitrateTable::parseTableFile(dir.filePath("empty.csv"), header, rows));
    QVERIFY(header.isEmpty());
    QVERIFY(rows.isEmpty());

    // An empty file still counts as an encoding; a later file sets the header.
    writeFile(dir, "IPCBitrate/A.csv", "");
    writeFile(dir, "IPCBitrate/H.264.csv", kHeader + "1080P,4096,4096,3072,2048,1536,1024,512\n");
    KestraGUIToolkit::SetTargetPath(dir.path());
    {
        BitrateTable table;
        QCOMPARE(table.ipcEncodingNames(), QStringList({"A", "H.264"}));
        QCOMPARE(table.frameRateHeader().size(), 7);
        QCOMPARE(table.lookupBitrate("1080P", 1, 25.0), 4096);
    }

    // Read last, the empty file clears the shared header.
    writeFile(dir, "DVRBitrate/Z.csv", "");
    BitrateTable table;
    QVERIFY(table.frameRateHeader().isEmpty());
    QCOMPARE(table.lookupBitrate("1080P", 1, 25.0), 0);

    // No folders at all: loaded, but nothing to offer.
    QTemporaryDir bare;
    KestraGUIToolkit::SetTargetPath(bare.path());
    BitrateTable none;
    // With no folders at all the table still counts as loaded, and queries return true.
    QVERIFY(none.isLoaded());
    QStringList resolutions;
    QVERIFY(none.getResolutions(1, resolutions));
    QVERIFY(resolutions.isEmpty());
    QCOMPARE(none.lookupBitrate("1080P", 1, 25.0), 0);
}

void TestCatalogueTables::windowsSavedTableReadsLikeCleanOne_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray clean = kHeader + "1080P,4096,4096,3072,2048,1536,1024,512\n720P,2048,2048,1792,1408,1152,704,256\n";
    QByteArray crlf = clean;
    crlf.replace("\n", "\r\n");
    QTest::newRow("clean") << clean;
    QTest::newRow("CRLF") << crlf;
    QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF") + clean;
    QTest::newRow("BOM and CRLF") << QByteArray("\xEF\xBB\xBF") + crlf;
    // chopped(2) removes the final CRLF, so the last row ends at the end of the file.
    QTest::newRow("no final line end") << crlf.chopped(2);
}

void TestCatalogueTables::windowsSavedTableReadsLikeCleanOne()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    writeFile(dir, "IPCBitrate/H.264.csv", bytes);
    KestraGUIToolkit::SetTargetPath(dir.path());

    BitrateTable table;
    QCOMPARE(table.frameRateHeader(), QList<double>({30, 25, 20, 15, 10, 5, 1}));
    QStringList resolutions;
    QVERIFY(table.getResolutions(1, resolutions));
    QCOMPARE(resolutions, QStringList({"1080P", "720P"}));
    // The last column must not carry a carriage return into its number.
    QCOMPARE(table.lookupBitrate("720P", 1, 1.0), 256);
    QCOMPARE(table.lookupBitrate("1080P", 1, 25.0), 4096);
}

void TestCatalogueTables::resolutionListsFollowTheEncoding()
{
    QTemporaryDir dir;
    writeFile(dir, "IPCBitrate/H.264.csv", kHeader + "1080P,1,1,1,1,1,1,1\n720P,1,1,1,1,1,1,1\n");
    writeFile(dir, "IPCBitrate/H.265.csv", kHeader + "4MP,1,1,1,1,1,1,1\n");
    writeFile(dir, "DVRBitrate/H.264.csv", kHeader + "D1,1,1,1,1,1,1,1\n");
    KestraGUIToolkit::SetTargetPath(dir.path());

    BitrateTable table;
    QStringList list;
    QVERIFY(table.getResolutions(1, list));
    // getResolutions appends, so DVR's D1 follows the IPC rows in the same list.
    QVERIFY(table.getResolutions(2, list));
    QCOMPARE(list, QStringList({"1080P", "720P", "D1"}));

    // Setting the encoding alone changes the lookup, not the current rows.
    table.setEncoding("H.265");
    // The lookup already reads H.265's table.
    QCOMPARE(table.lookupBitrate("4MP", 1, 25.0), 1);
    QVERIFY(table.getResolutions(1, list = {}));
    QCOMPARE(list, QStringList({"1080P", "720P"}));

    // This call also switches the held rows to the new encoding before filling the list.
    QVERIFY(table.setEncodingAndGetResolutions(list = {}, 1, "H.265"));
    QCOMPARE(list, QStringList({"4MP"}));
    // There is no DVR H.265 file: success with an empty list.
    QVERIFY(table.setEncodingAndGetResolutions(list = {}, 2, "H.265"));
    QVERIFY(list.isEmpty());
    QCOMPARE(table.encoding(), QString("H.265"));
}

void TestCatalogueTables::storageFormulas_data()
{
    QTest::addColumn<double>("totalKbps");
    QTest::addColumn<double>("diskGB");
    QTest::addColumn<int>("hours");
    QTest::newRow("1024 kbps, 1000 GB") << 1024.0 << 1000.0 << 24;
    // 64 × 4096 = 262144 kbps.
    QTest::newRow("64 channels of 4096") << 262144.0 << 48000.0 << 720;
    QTest::newRow("odd total") << 777.7 << 3.5 << 1;
}

void TestCatalogueTables::storageFormulas()
{
    QFETCH(double, totalKbps);
    QFETCH(double, diskGB);
    QFETCH(int, hours);

    // Bit-exact against the formulas in the order they are written.
    const double T = totalKbps;
    QCOMPARE(recordHoursForDisk(diskGB, T), diskGB / (T * 3600 / 8000000 * 1.0030090270812437 * 1.024));
    QCOMPARE(diskGBForHours(hours, T), hours * (T * 3600) * 1.0030090270812437 / 8000000 * 1.024);
    // The two are inverse to each other.
    QVERIFY(std::abs(recordHoursForDisk(diskGBForHours(hours, T), T) - hours) < 1e-9 * hours);
}

void TestCatalogueTables::xmlSaveRoundTripsGb2312()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("list.xml");
    // A longer file already there shows whether save replaces it completely.
    writeFile(dir, "list.xml", "old content that is longer than the new one will be, to see it replaced");

    XmlNode document;
    XmlNode root = document.createRoot("ConfigList");
    XmlNode item = root.appendChild("ConfigItem");
    item.appendChild("Resolution").setText(QString::fromUtf8("高清"));
    item.appendChild("Bitrate").setText("2048");
    // Setting the text twice keeps only the second, "y", as the load below shows.
    item.setText("x");
    item.setText("y");
    QVERIFY(document.save(path));

    const QByteArray bytes = readFile(path);
    QVERIFY2(bytes.startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>"), bytes.constData());
    QVERIFY(bytes.contains("\xB8\xDF\xC7\xE5"));          // 高清 in GB2312
    QVERIFY(!bytes.contains("old content"));
    QVERIFY(!bytes.contains("  <"));                       // indent 0

    XmlNode loaded;
    QVERIFY(loaded.load(path));
    QCOMPARE(loaded.tagName(), QString("ConfigList"));
    QCOMPARE(loaded.childCount(), 1);
    // The item's text is "y" even though it also holds child elements.
    QCOMPARE(loaded.child(0).text(), QString("y"));
    QCOMPARE(loaded.child(0).firstDescendant("Resolution").text(), QString::fromUtf8("高清"));
    // Indexes out of range give null nodes in both directions.
    QVERIFY(loaded.child(1).isNull());
    QVERIFY(loaded.child(-1).isNull());

    QList<BitrateEntry> entries;
    // Each ConfigItem becomes one entry, with the Bitrate text read as an int.
    QVERIFY(BitrateConfigReader::readBitrateXml(path, entries));
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.at(0).strResolution, QString::fromUtf8("高清"));
    QCOMPARE(entries.at(0).iBitrate, 2048);
}

void TestCatalogueTables::xmlSaveFailureLeavesNothingBehind()
{
    QTemporaryDir dir;
    XmlNode document;
    document.createRoot("ConfigList");
    QString why;
    // why receives the reason when the save fails.
    QVERIFY(!document.save(dir.filePath("missing/folder/list.xml"), &why));
    // The file and the system's reason.
    QVERIFY2(why.startsWith(dir.filePath("missing/folder/list.xml") + ": cannot be written: ")
                 && why.contains(qt_error_string(ENOENT)),
             qPrintable(why));
    // save creates no missing folders.
    QVERIFY(!QFileInfo::exists(dir.filePath("missing")));
    // A folder in the way is not overwritten.
    QDir(dir.path()).mkpath("busy.xml");
    QVERIFY(!document.save(dir.filePath("busy.xml")));
    QVERIFY(QFileInfo(dir.filePath("busy.xml")).isDir());
    // No file of any kind, hidden ones included, is left in the folder after the failed saves.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    // Loading: absent fails, and so does an unparsable file (see below),
    // leaving no elements either way.
    XmlNode node;
    engine::ReadError error;
    QVERIFY(!node.load(dir.filePath("absent.xml"), &error));
    QCOMPARE(error.file, dir.filePath("absent.xml"));
    QVERIFY2(error.message.startsWith("cannot be opened: "), qPrintable(error.message));
    QFile broken(dir.filePath("broken.xml"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("<ConfigList><ConfigItem>");
    broken.close();
    // Called without an error out-parameter.
    QVERIFY(!node.load(broken.fileName()));
    QVERIFY(node.isNull());
    QCOMPARE(node.childCount(), 0);
    QVERIFY(node.firstDescendant("Resolution").text().isEmpty());
}

// A file that is there but is no XML document is refused, with the file,
// the line where the parser gave up and its reason, and nothing of it is
// kept: a caller goes on with its defaults, not with half a document.
void TestCatalogueTables::xmlLoadRefusesABrokenFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");          // where the reason points; 0: no line
    QTest::addColumn<QString>("reason");    // how the message starts

    QTest::newRow("truncated") << QByteArray("<?xml version=\"1.0\"?>\n<FrameRate>\n<NTSC>\n<Item>30</Item>\n<It")
                               << 5 << "not valid XML (column ";
    QTest::newRow("not XML") << QByteArray("Resolution,Bitrate\n1080P,4096\n") << 1 << "not valid XML (column ";
    QTest::newRow("two roots") << QByteArray("<FrameRate/>\n<FrameRate/>\n") << 2 << "not valid XML (column ";
    QTest::newRow("unclosed element in GB2312")
        << QByteArray("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<ConfigList>\n<ConfigItem>\xB8\xDF</ConfigList>\n")
        << 3 << "not valid XML (column ";
    QTest::newRow("empty") << QByteArray() << 0 << "the file is empty";
    QTest::newRow("blank lines only") << QByteArray("\r\n  \n") << 0 << "the file is empty";
    // A declaration and a comment but no element: -1 skips the line check, and the empty reason
    // matches any message.
    QTest::newRow("declaration only") << QByteArray("<?xml version=\"1.0\"?>\n<!-- the lists went here -->\n")
                                      << -1 << "";
    // One level past the guard's limit, all on a single line.
    QTest::newRow("nested too deep") << QByteArray("<a>").repeated(KestraGUIToolkit::XmlDepthGuard::kMaxDepth + 1)
                                     << 0 << "the elements nest deeper than";
}

void TestCatalogueTables::xmlLoadRefusesABrokenFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    writeFile(dir, "Frame.xml", bytes);
    const QString path = dir.filePath("Frame.xml");

    // A node that held a document before: the failed load empties it.
    XmlNode node;
    // The node gets an old document first, so the failed load has something to clear.
    node.createRoot("Old").appendChild("Item").setText("kept?");
    engine::ReadError error;
    QVERIFY(!node.load(path, &error));
    QVERIFY(node.isNull());
    QVERIFY(node.document().documentElement().isNull());
    QVERIFY(node.firstDescendant("Item").isNull());

    QVERIFY(error.isError());
    QCOMPARE(error.file, path);
    // Rows with -1 skip this check.
    if (line >= 0)
        QCOMPARE(error.line, line);
    QVERIFY2(error.message.startsWith(reason), qPrintable(error.message));
    // The parser's own words follow the column.
    if (reason.startsWith("not valid XML"))
        QVERIFY2(QRegularExpression("^not valid XML \\(column \\d+\\): \\S").match(error.message).hasMatch(),
                 qPrintable(error.message));
    QVERIFY(error.toString().startsWith(path + ":"));
}

QTEST_GUILESS_MAIN(TestCatalogueTables)
#include "tst_catalogue_tables.moc"
