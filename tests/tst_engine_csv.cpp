// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The CSV every list is read and written in, the UTF-8 check and the bounded
// read of a file: one rule each, so the camera list, the equipment list, the
// price list and the bill of materials cannot drift apart.

#include "engine/Csv.h"
#include "engine/CameraList.h"
#include "engine/Catalogue.h"
#include "engine/Equipment.h"
#include "engine/FileRead.h"
#include "engine/PlanFile.h"
#include "engine/Quote.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace engine;

// Registering these enums as metatypes lets them serve as QTest data columns and be fetched with
// QFETCH in the data-driven tests below.
Q_DECLARE_METATYPE(engine::csv::Quoting)
Q_DECLARE_METATYPE(engine::FileReadFault)

namespace {

// Each record as its fields' texts; a record's lines as "first-last" of its
// fields, so that a line break inside a quoted value is seen to count.
struct Split
{
    // The fields' texts of each record, in the order the reader returned the records.
    QList<QStringList> records;
    // The line each record starts on, one entry per record, so it stays parallel to records.
    QList<int> lines;
    // Default Fine, so when decoding fails split returns no records with this value and brokenLine
    // 0.
    csv::Quoting quoting = csv::Quoting::Fine;
    int brokenLine = 0;
};

// Runs the same path a list reader takes: decode the bytes, pick the separator from the decoded
// text, then pull records until the reader stops. When decoding fails it returns the default Split
// with no records.
Split split(const QByteArray& bytes)
{
    QString text;
    int badLine = 0;
    Split out;
    if (!csv::decodeText(bytes, text, badLine))
        return out;
    // The separator is chosen from the whole text before any record is read, so one file uses a
    // single separator throughout.
    csv::Reader reader(text, csv::detectSeparator(text));
    csv::Record record;
    // Each record's fields are flattened to plain strings, so only the texts and start lines are
    // compared.
    while (reader.next(record)) {
        QStringList fields;
        for (const csv::Field& field : std::as_const(record.fields))
            fields << field.text;
        out.records << fields;
        out.lines << record.line;
    }
    // Quoting and brokenLine are read only after the loop, since the reader reports a broken quote
    // by stopping early.
    out.quoting = reader.quoting();
    out.brokenLine = reader.brokenLine();
    return out;
}

} // namespace

// Covers splitting and quoting errors, writing and guarding cells, the UTF-8 check with its line
// report, NUL handling, and the bounded file read with its shared fault messages.
class TestEngineCsv : public QObject
{
    Q_OBJECT

private slots:
    // ------------------------------------------------------------ reading

    void splitsRecords_data()
    {
        // Each row gives the raw bytes, the expected field texts per record, and the start line of
        // each record.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QStringList>>("records");
        QTest::addColumn<QList<int>>("lines");

        using R = QList<QStringList>;
        using N = QList<int>;
        QTest::newRow("plain") << QByteArray("a,b\n1,2\n") << R{{"a", "b"}, {"1", "2"}} << N{1, 2};
        QTest::newRow("no final line end") << QByteArray("a,b\n1,2") << R{{"a", "b"}, {"1", "2"}} << N{1, 2};
        // Two separators after "a" give two empty fields, so the record has three fields.
        QTest::newRow("empty fields") << QByteArray("a,,\n") << R{{"a", "", ""}} << N{1};
        QTest::newRow("quoted comma") << QByteArray("\"a,b\",c\n") << R{{"a,b", "c"}} << N{1};
        QTest::newRow("doubled quote") << QByteArray("\"say \"\"hi\"\"\",c\n") << R{{"say \"hi\"", "c"}} << N{1};
        QTest::newRow("empty quoted") << QByteArray("\"\",x\n") << R{{"", "x"}} << N{1};
        // The next record starts on the line after the value's break.
        QTest::newRow("line break in a value")
            << QByteArray("\"two\nlines\",x\nnext\n") << R{{"two\nlines", "x"}, {"next"}} << N{1, 3};
        QTest::newRow("CR LF") << QByteArray("a,b\r\n1,2\r\n") << R{{"a", "b"}, {"1", "2"}} << N{1, 2};
        QTest::newRow("CR only, as old Mac spreadsheets")
            << QByteArray("a,b\r1,2\r3,4") << R{{"a", "b"}, {"1", "2"}, {"3", "4"}} << N{1, 2, 3};
        QTest::newRow("CR LF inside a value is LF")
            << QByteArray("\"x\r\ny\",z\r\n") << R{{"x\ny", "z"}} << N{1};
        // The byte-order mark is dropped during decoding, so the first field is "a" and not the
        // mark followed by "a".
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF" "a,b\n") << R{{"a", "b"}} << N{1};
        QTest::newRow("blanks around quotes")
            << QByteArray("  \"a\"  ,b\n") << R{{"a", "b"}} << N{1};
        // Only an opening quote quotes: one inside a value is a character.
        QTest::newRow("quote inside a value") << QByteArray("5\" screen,x\n") << R{{"5\" screen", "x"}} << N{1};
        QTest::newRow("semicolons, as a decimal-comma spreadsheet saves")
            << QByteArray("name;count\n\"a;b\";1,5\n") << R{{"name", "count"}, {"a;b", "1,5"}} << N{1, 2};
        // One semicolon against one comma is a tie, and the comma is chosen, so "a;b" stays one
        // field.
        QTest::newRow("commas win a tie") << QByteArray("a;b,c\n") << R{{"a;b", "c"}} << N{1};
        QTest::newRow("formula characters are kept")
            << QByteArray("=1+1,+2,-3,@x\n") << R{{"=1+1", "+2", "-3", "@x"}} << N{1};
    }

    // Every row here must read with Fine quoting. A broken quote would stop the reader early and
    // hide records.
    void splitsRecords()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QStringList>, records);
        QFETCH(QList<int>, lines);
        const Split got = split(bytes);
        // Checked first so that a quoting failure is reported as such, not as a list of missing
        // records.
        QCOMPARE(got.quoting, csv::Quoting::Fine);
        QCOMPARE(got.records, records);
        QCOMPARE(got.lines, lines);
    }

    // Each row gives the bytes, the fault the reader must report, and the line it must name.
    void refusesBrokenQuoting_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<csv::Quoting>("quoting");
        QTest::addColumn<int>("line");

        // Where the quote opened, not where the text ran out.
        QTest::newRow("never closed") << QByteArray("a,b\n\"open,\nmore\nstill\n") << csv::Quoting::Unterminated << 2;
        QTest::newRow("never closed, CR only") << QByteArray("a\r\"open\rmore") << csv::Quoting::Unterminated << 2;
        QTest::newRow("text after the closing quote")
            << QByteArray("a\n\"x\"y,z\n") << csv::Quoting::TextAfterQuote << 2;
        QTest::newRow("second quoted part") << QByteArray("\"x\" \"y\"\n") << csv::Quoting::TextAfterQuote << 1;
    }

    void refusesBrokenQuoting()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(csv::Quoting, quoting);
        QFETCH(int, line);
        const Split got = split(bytes);
        QCOMPARE(got.quoting, quoting);
        QCOMPARE(got.brokenLine, line);
    }

    // ------------------------------------------------------------ writing

    void writesCells_data()
    {
        // cell quotes only when it must. textCell also trims the text and puts a guard apostrophe
        // before a leading formula character.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("textCell");

        QTest::newRow("plain") << "Gate" << "Gate" << "Gate";
        QTest::newRow("empty") << "" << "" << "";
        // A comma, quote, LF or CR makes both writers quote the cell. A quote inside is doubled,
        // as in the next row.
        QTest::newRow("comma") << "a,b" << "\"a,b\"" << "\"a,b\"";
        QTest::newRow("quote") << "5\" dome" << "\"5\"\" dome\"" << "\"5\"\" dome\"";
        QTest::newRow("line break") << "a\nb" << "\"a\nb\"" << "\"a\nb\"";
        QTest::newRow("carriage return") << "a\rb" << "\"a\rb\"" << "\"a\rb\"";
        // A reader trims; a text cell is trimmed before it is written.
        QTest::newRow("blanks around") << " a " << "\" a \"" << "a";
        // A semicolon is not quoted, since a reader meeting both kinds of separator in a tie
        // chooses the comma.
        QTest::newRow("semicolon needs no quotes") << "a;b" << "a;b" << "a;b";
        // The guard is added only by textCell. cell keeps a leading "=" as it is.
        QTest::newRow("=") << "=SUM(A1:A9)" << "=SUM(A1:A9)" << "'=SUM(A1:A9)";
        QTest::newRow("+") << "+49 30" << "+49 30" << "'+49 30";
        QTest::newRow("-") << "-5 port" << "-5 port" << "'-5 port";
        QTest::newRow("@") << "@cmd" << "@cmd" << "'@cmd";
        // cell quotes "  =1" to keep its blanks. textCell trims it to "=1" first, so the guard
        // goes directly before the "=".
        QTest::newRow("guard after trimming") << "  =1" << "\"  =1\"" << "'=1";
        // The guard goes in first and quoting follows, so the apostrophe sits inside the quotes:
        // "'=a,b" becomes "\"'=a,b\"".
        QTest::newRow("guarded and quoted") << "=a,b" << "\"=a,b\"" << "\"'=a,b\"";
        QTest::newRow("formula character inside") << "a=b" << "a=b" << "a=b";
        // A leading apostrophe that is not followed by a formula character gets no extra
        // apostrophe.
        QTest::newRow("apostrophe alone") << "'quoted'" << "'quoted'" << "'quoted'";
        // Every leading apostrophe counts, so the guard can be taken off again.
        QTest::newRow("name that starts like a guard") << "'=x" << "'=x" << "''=x";
    }

    // Compares both writers against the row, then checks the round trip: a textCell followed by a
    // second field reads back as one record.
    void writesCells()
    {
        QFETCH(QString, text);
        QFETCH(QString, cell);
        QFETCH(QString, textCell);
        QCOMPARE(csv::cell(text), cell);
        QCOMPARE(csv::textCell(text), textCell);

        // What is written reads back as the trimmed text, its line ends LF.
        const QByteArray line = (csv::textCell(text) + QLatin1String(",end\n")).toUtf8();
        // The ",end" field keeps the written cell from being the last thing in the record, so a
        // closing quote is followed by a separator.
        const Split got = split(line);
        QCOMPARE(got.quoting, csv::Quoting::Fine);
        QCOMPARE(got.records.size(), 1);
        QString expected = text.trimmed();
        // A lone CR inside a quoted value reads back as LF, so the expected text changes "a\rb" to
        // "a\nb".
        expected.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // Trimming and then unguardFormula undo what textCell did. "'=1" comes back as "=1", the
        // trimmed input of the "guard after trimming" row.
        QCOMPARE(csv::unguardFormula(got.records.first().first().trimmed()), expected);
    }

    // Every writer of a user's text guards it, and its reader takes the
    // guard off again: a model reads back as it was typed.
    void writersGuardUserText()
    {
        // This holds a quote and a comma, so its cell must be quoted as well as guarded.
        const QString formula = QStringLiteral("=HYPERLINK(\"http://x\",\"y\")");
        const QString dash = QStringLiteral("-8P switch");

        // Numeric fields are filled with nonzero values. Only the model names are checked on the
        // way back.
        EquipmentCatalogue equipment;
        RecorderModel recorder;
        recorder.model = formula;
        recorder.channels = 16;
        recorder.incomingMbps = 160;
        recorder.bays = 2;
        recorder.maxDiskTB = 10;
        recorder.raid = {RaidLevel::Raid1};
        equipment.recorders << recorder;
        SwitchModel poeSwitch;
        poeSwitch.model = dash;
        poeSwitch.poePorts = 8;
        poeSwitch.poeBudgetW = 120;
        poeSwitch.poeClassMax = 4;
        poeSwitch.uplinkGbps = 1;
        equipment.switches << poeSwitch;
        const QByteArray equipmentCsv = writeEquipment(equipment);
        // The quoted guarded formula starts with a quote and then an apostrophe, which shows the
        // guard went in before quoting.
        QVERIFY2(equipmentCsv.contains("\"'=HYPERLINK("), equipmentCsv.constData());
        // The commas on both sides show the guarded model is written unquoted, as a middle field.
        QVERIFY2(equipmentCsv.contains(",'-8P switch,"), equipmentCsv.constData());
        const EquipmentReadResult equipmentBack = readEquipment(equipmentCsv, QStringLiteral("e.csv"));
        QVERIFY2(!equipmentBack.error.isError(), qPrintable(equipmentBack.error.toString()));
        // value(0) gives a default model when nothing was read, so a lost row fails the comparison
        // rather than indexing out of range.
        QCOMPARE(equipmentBack.equipment.recorders.value(0).model, formula);
        QCOMPARE(equipmentBack.equipment.switches.value(0).model, dash);

        PriceList prices;
        // The formula is reused as a price-list name, so the same guard rule is checked in a
        // second writer.
        prices.set({BomItem::Recorder, formula, 100.0});
        prices.set({BomItem::Other, QStringLiteral("@mount"), 2.5});
        const QByteArray pricesCsv = writePriceList(prices);
        QVERIFY2(pricesCsv.contains("'@mount"), pricesCsv.constData());
        const PriceListReadResult pricesBack = readPriceList(pricesCsv, QStringLiteral("p.csv"));
        QVERIFY2(!pricesBack.error.isError(), qPrintable(pricesBack.error.toString()));
        // The whole price list must compare equal, so guards on both names have to be taken off on
        // reading.
        QCOMPARE(pricesBack.prices, prices);
    }

    // ------------------------------------------------------------ bytes

    void findsInvalidUtf8_data()
    {
        // offset is the byte index where the first bad sequence starts, or -1 when every byte is
        // valid.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("offset");

        QTest::newRow("ASCII") << QByteArray("abc") << -1;
        QTest::newRow("empty") << QByteArray() << -1;
        QTest::newRow("two, three and four bytes") << QByteArray("\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80") << -1;
        QTest::newRow("highest code point") << QByteArray("a\xF4\x8F\xBF\xBF") << -1;
        QTest::newRow("Latin-1 byte") << QByteArray("caf\xE9!") << 3;
        QTest::newRow("stray continuation byte") << QByteArray("ab\x80") << 2;
        QTest::newRow("overlong slash") << QByteArray("a\xC0\xAF") << 1;
        QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF") << 0;
        QTest::newRow("surrogate") << QByteArray("x\xED\xA0\x80") << 1;
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << 0;
        QTest::newRow("F5 never starts a sequence") << QByteArray("\xF5\x80\x80\x80") << 0;
        QTest::newRow("cut short at the end") << QByteArray("ok\xE4\xB8") << 2;
        // The lead byte at 0 is reported, not the "a" at 1 that cuts it short.
        QTest::newRow("cut short by ASCII") << QByteArray("\xE4" "a\xAD") << 0;
    }

    void findsInvalidUtf8()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, offset);
        // firstInvalidUtf8 returns qsizetype, and QCOMPARE needs both sides to have the same type.
        QCOMPARE(firstInvalidUtf8(bytes), qsizetype(offset));
    }

    // The line of the bad byte counts every kind of line end, and a
    // byte-order mark is no fault.
    void namesTheLineOfABadByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");

        QTest::newRow("first line") << QByteArray("\xFF,b\n") << 1;
        QTest::newRow("LF") << QByteArray("a\nb\n\xFF\n") << 3;
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n\xFF\r\n") << 3;
        QTest::newRow("CR only") << QByteArray("a\rb\r\xFF\r") << 3;
        QTest::newRow("after a byte-order mark") << QByteArray("\xEF\xBB\xBF" "a\n\xC0\xAF") << 2;
    }

    void namesTheLineOfABadByte()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QString text;
        int badLine = 0;
        // A failed decode leaves text empty, so a caller cannot go on with part of the file.
        QVERIFY(!csv::decodeText(bytes, text, badLine));
        QCOMPARE(badLine, line);
        QVERIFY(text.isEmpty());
    }

    void keepsOrReplacesNul()
    {
        QString text;
        int line = 0;
        // The length is passed explicitly because the constructor would stop at the NUL byte
        // without it.
        QVERIFY(csv::decodeText(QByteArray("a\0b", 3), text, line, csv::Nul::Keep));
        QCOMPARE(text, QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b")));
        // Replace turns each NUL into U+FFFD and keeps the text the same length.
        QVERIFY(csv::decodeText(QByteArray("a\0b", 3), text, line, csv::Nul::Replace));
        QCOMPARE(text, QString(QStringLiteral("a") + QChar(0xFFFD) + QStringLiteral("b")));
    }

    // ------------------------------------------------------------ bounded read

    void readsAtMostTheLimit_data()
    {
        // read is how many bytes readFileAtMost must return for a file of size bytes and the given
        // limit.
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("read");

        QTest::newRow("empty") << 0 << 10 << 0;
        QTest::newRow("under") << 5 << 10 << 5;
        QTest::newRow("at the limit") << 10 << 10 << 10;
        // One byte past the limit tells the reader to refuse the file.
        QTest::newRow("one past") << 11 << 10 << 11;
        // Only limit plus one bytes are read, whatever the file's size, so 200000 bytes with limit
        // 10 yields 11.
        QTest::newRow("far past") << 200000 << 10 << 11;
        // 300000 bytes with limit 150000 yields 150001, and the row name says this is read in more
        // than one piece.
        QTest::newRow("past, in several pieces") << 300000 << 150000 << 150001;
    }

    void readsAtMostTheLimit()
    {
        QFETCH(int, size);
        QFETCH(int, limit);
        QFETCH(int, read);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.csv"));
        // The letters cycle a to z, so returned bytes taken from the wrong offset would differ
        // from the expected prefix.
        QByteArray bytes(size, 'x');
        for (int i = 0; i < size; ++i)
            bytes[i] = char('a' + i % 26);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A short write would make the expected prefix wrong, so the written size is checked
        // before reading.
        QCOMPARE(file.write(bytes), qint64(size));
        file.close();

        const FileRead got = readFileAtMost(path, limit);
        QCOMPARE(got.fault, FileReadFault::None);
        QVERIFY(got.ok());
        // Compares against the first read bytes, which also checks their order and not just the
        // count.
        QCOMPARE(got.bytes, bytes.left(read));
    }

    void namesWhyAFileIsNotRead_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<FileReadFault>("fault");
        // reason says whether the fault carries a system reason text. Folders and pipes have none.
        QTest::addColumn<bool>("reason");
        QTest::addColumn<QString>("says");

        QTest::newRow("missing") << "missing" << FileReadFault::Missing << true << "no such file";
        QTest::newRow("dangling link") << "link" << FileReadFault::Missing << true << "no such file";
        QTest::newRow("folder") << "folder" << FileReadFault::Folder << false << "is a folder, not a file";
        QTest::newRow("pipe") << "pipe" << FileReadFault::NotRegular << false << "is not a regular file";
        // The message ends with ": ", so a test of its start still matches when a system reason
        // follows.
        QTest::newRow("not readable") << "unreadable" << FileReadFault::CannotOpen << true << "could not be opened: ";
    }

    void namesWhyAFileIsNotRead()
    {
        QFETCH(QString, what);
        QFETCH(FileReadFault, fault);
        QFETCH(bool, reason);
        QFETCH(QString, says);
        QTemporaryDir dir;
        const QString path = dir.filePath(what);
        if (what == QLatin1String("link")) {
            // The link points at "gone", which is never created, so the dangling link counts as a
            // missing file.
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), path));
        } else if (what == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir(what));
        } else if (what == QLatin1String("pipe")) {
            // The pipe is opened by no other process. The read must still come back with
            // NotRegular.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (what == QLatin1String("unreadable")) {
            // The effective user ID 0 can open files without read permission, so this row could
            // not fail the open.
            if (::geteuid() == 0)
                QSKIP("root reads every file");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            // Only owner write is left, so an ordinary user can create the file but not open it
            // for reading.
            QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
        }

        const FileRead got = readFileAtMost(path, 100);
        QCOMPARE(got.fault, fault);
        QVERIFY(!got.ok());
        // A fault returns no bytes, not even a partial read.
        QVERIFY(got.bytes.isEmpty());
        QCOMPARE(!got.reason.isEmpty(), reason);

        // Every reader of a file the user names says it in the same words.
        const QString problem = fileReadProblem(got);
        // fileReadProblem turns the fault into the text expected by the row.
        QVERIFY2(problem.startsWith(says), qPrintable(problem));
        const Catalogue catalogue;
        // The plan, camera list, equipment and price list readers all have to report this fault
        // with exactly that same text.
        const QStringList told{readPlanFile(path).error.message,
                               readCameraListFile(path, catalogue, FrameStandard::Pal, 0).error.message,
                               readEquipmentFile(path).error.message, readPriceListFile(path).error.message};
        for (const QString& message : told)
            QCOMPARE(message, problem);
    }
};

// The test runs without a GUI application object, since only files and strings are involved.
QTEST_GUILESS_MAIN(TestEngineCsv)
#include "tst_engine_csv.moc"
