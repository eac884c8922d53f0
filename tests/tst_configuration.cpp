// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Configure.h"
#include "app/ConfigureManager.h"
#include "toolkit/CGenericDS.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using apt::Configure;
using apt::ConfigureManager;

namespace {
// A Setup.xml made of the given entries, each <Name><Value>text</Value></Name>.
QByteArray setupXml(const QList<QPair<QString, QString>>& entries)
{
    // Entry names and values go into the XML exactly as given, with no escaping, so each must be
    // plain text. For example, {{"Translator", "1"}} yields one line "
    // <Translator><Value>1</Value></Translator>" between <Setup> and </Setup>.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup>\n";
    for (const auto& entry : entries)
        xml += "  <" + entry.first.toUtf8() + "><Value>" + entry.second.toUtf8() + "</Value></"
               + entry.first.toUtf8() + ">\n";
    // This exact closing tag is the anchor that entriesAreKeptInFileOrderAndExactly replaces to
    // append an extra element, so its spelling must stay.
    xml += "</Setup>\n";
    return xml;
}

// Returns false when the file cannot be opened or when fewer bytes are written than given, so
// callers can wrap it in QVERIFY.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so a comparison against expected
    // content also fails when the file is gone.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

using Entries = QList<QPair<QString, QString>>;
using Languages = QList<unsigned int>;

// Each slot writes its own Setup.xml into a QTemporaryDir that is removed when the slot returns,
// so no test depends on another's files. Only the last slot touches the shared instance.
class TestConfiguration : public QObject
{
    Q_OBJECT

private slots:
    // With no entries at all, the expected defaults are translator 0, no languages, version type
    // 1, and -1 for the three signed entries.
    void typedReads_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<unsigned int>("translator");
        QTest::addColumn<Languages>("languages");
        QTest::addColumn<int>("versionType");
        QTest::addColumn<int>("pingThread");
        QTest::addColumn<int>("taskThread");
        QTest::addColumn<int>("logSaveDay");

        // A missing entry gives -1 here, while an unparsable one gives 0 in the last row, so
        // absent and unreadable are told apart.
        QTest::newRow("no entries: every default")
            << setupXml({}) << 0u << Languages{} << 1 << -1 << -1 << -1;
        QTest::newRow("Chinese")
            << setupXml({{"Translator", "1"}}) << 1u << Languages{} << 1 << -1 << -1 << -1;
        QTest::newRow("unparsable translator is English")
            << setupXml({{"Translator", "abc"}}) << 0u << Languages{} << 1 << -1 << -1 << -1;
        QTest::newRow("negative translator is not a language number")
            << setupXml({{"Translator", "-1"}}) << 0u << Languages{} << 1 << -1 << -1 << -1;
        // The value is split on commas and every part is kept: "0,1,,8" has four parts, the empty
        // third one counts as 0, giving {0, 1, 0, 8}. An empty value is one empty part, hence {0}.
        QTest::newRow("languages keep empty parts as 0")
            << setupXml({{"Languages", "0,1,,8"}}) << 0u << Languages{0, 1, 0, 8} << 1 << -1 << -1 << -1;
        QTest::newRow("empty languages value is one 0")
            << setupXml({{"Languages", ""}}) << 0u << Languages{0} << 1 << -1 << -1 << -1;
        QTest::newRow("unparsable language part is 0")
            << setupXml({{"Languages", "8,x,1"}}) << 0u << Languages{8, 0, 1} << 1 << -1 << -1 << -1;
        // Only a stored -1 is turned into 1; the -2 row shows that other negative numbers come
        // through unchanged.
        QTest::newRow("stored -1 version type reads as 1")
            << setupXml({{"VersionType", "-1"}}) << 0u << Languages{} << 1 << -1 << -1 << -1;
        QTest::newRow("version type 0")
            << setupXml({{"VersionType", "0"}}) << 0u << Languages{} << 0 << -1 << -1 << -1;
        QTest::newRow("version type -2 is kept")
            << setupXml({{"VersionType", "-2"}}) << 0u << Languages{} << -2 << -1 << -1 << -1;
        QTest::newRow("signed entries")
            << setupXml({{"PingThread", "4"}, {"TaskThread", "-7"}, {"LogSaveDay", "30"}})
            << 0u << Languages{} << 1 << 4 << -7 << 30;
        // An unparsable VersionType reads as 0, not as the default 1 that a missing entry gives.
        QTest::newRow("unparsable signed entries are 0")
            << setupXml({{"VersionType", "new"}, {"PingThread", ""}, {"TaskThread", "x"}, {"LogSaveDay", "3d"}})
            << 0u << Languages{} << 0 << 0 << 0 << 0;
    }

    // QTEST compares each getter with the column of that name. The column types declared in
    // typedReads_data must match the getters' return types exactly, or the fetch fails.
    void typedReads()
    {
        QFETCH(QByteArray, xml);
        QTemporaryDir dir;
        const QString path = dir.filePath("Setup.xml");
        QVERIFY(writeFile(path, xml));

        ConfigureManager store;
        QVERIFY(store.load(path));
        QTEST(store.getTranslator(), "translator");
        QTEST(store.getLanguages(), "languages");
        QTEST(store.getVersionType(), "versionType");
        QTEST(store.getPingThread(), "pingThread");
        QTEST(store.getTaskThread(), "taskThread");
        QTEST(store.getLogSaveDay(), "logSaveDay");
    }

    void entriesAreKeptInFileOrderAndExactly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Setup.xml");
        // The appended <Translator/> has no Value child, which makes five entries, with the
        // duplicate Skin counted separately.
        QVERIFY(writeFile(path, setupXml({{"Skin", "Lustrel"},
                                          {"Custom", "kept"},
                                          {"Skin", "Other"},
                                          {"LogLevel", " 3 "}})
                                    // an entry with no Value child
                                    .replace("</Setup>", "<Translator/></Setup>")));

        ConfigureManager store;
        QVERIFY(store.load(path));
        QCOMPARE(store.count(), 5);
        QCOMPARE(store.path(), path);

        const Configure* skin = store.getConfigure(apt::CONFIGURE_SKIN);
        QVERIFY(skin);
        QCOMPARE(skin->value(), QString("Lustrel")); // the first of two wins
        // Values are kept untrimmed, spaces included.
        QCOMPARE(store.getConfigure(apt::CONFIGURE_LOGLEVEL)->value(), QString(" 3 "));
        // An entry without a Value child reads as an empty string, and its typed read falls back
        // to 0.
        QCOMPARE(store.getConfigure(apt::CONFIGURE_TRANSLATOR)->value(), QString());
        QCOMPARE(store.getTranslator(), 0u);
        QVERIFY(!store.getConfigure(apt::CONFIGURE_PINGTHREAD));
        // Key numbers outside the table name nothing, not even an entry
        // whose name happens to be empty.
        QVERIFY(!store.getConfigure(8));
        // Negative key numbers are outside the table as well.
        QVERIFY(!store.getConfigure(-1));
        QCOMPARE(ConfigureManager::keyName(8), QString());
    }

    // Entry names must match the key names in case: "skin" and "TRANSLATOR" are not found.
    void keysAreCaseSensitive()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Setup.xml");
        QVERIFY(writeFile(path, setupXml({{"skin", "lower"}, {"TRANSLATOR", "1"}})));
        ConfigureManager store;
        QVERIFY(store.load(path));
        QVERIFY(!store.getConfigure(apt::CONFIGURE_SKIN));
        QCOMPARE(store.getTranslator(), 0u);
    }

    void failedLoadEmptiesStoreAndKeepsFirstPath()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Setup.xml");
        QVERIFY(writeFile(path, setupXml({{"Translator", "8"}, {"Skin", "Lustrel"}})));
        const QString broken = dir.filePath("broken.xml");
        QVERIFY(writeFile(broken, "<Setup><Translator><Value>1</Value></Setup>"));

        ConfigureManager store;
        QVERIFY(store.load(path));
        QCOMPARE(store.getTranslator(), 8u);

        // A failed load clears every entry, so the typed reads return to their defaults, but
        // path() still names the last file that loaded.
        QVERIFY(!store.load(dir.filePath("missing.xml")));
        QCOMPARE(store.count(), 0);
        QCOMPARE(store.getTranslator(), 0u);
        QCOMPARE(store.getVersionType(), 1);
        QCOMPARE(store.path(), path);

        // A missing file is a fresh install and says nothing; a broken one
        // is named with its line and the parser's reason.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^" + QRegularExpression::escape(broken)
                                                + ":1: not valid XML \\(column \\d+\\): \\S.*; the default settings apply$"));
        // The expected warning is registered just before this call. If it is never emitted, the
        // test fails when it ends.
        QVERIFY(!store.load(broken));
        QCOMPARE(store.count(), 0);
        QCOMPARE(store.path(), path);

        // Writes still go to the file that was loaded last with success.
        QVERIFY(store.setValue(apt::CONFIGURE_SKIN, "Night"));
        // Skin exists in the file at the remembered path, so the write succeeds even though the
        // store is empty in memory. Reading Translator 8 back shows that the file's other entries
        // survive the write.
        ConfigureManager reread;
        QVERIFY(reread.load(path));
        QCOMPARE(reread.getConfigure(apt::CONFIGURE_SKIN)->value(), QString("Night"));
        QCOMPARE(reread.getTranslator(), 8u);
    }

    void setValueRefusesWithoutTarget()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Setup.xml");
        const QByteArray original = setupXml({{"Translator", "1"}, {"Custom", "x"}});
        QVERIFY(writeFile(path, original));

        ConfigureManager neverLoaded;
        // A store that never loaded has no path, so it refuses to write.
        QVERIFY(!neverLoaded.setValue(apt::CONFIGURE_TRANSLATOR, "8"));

        ConfigureManager store;
        QVERIFY(store.load(path));
        QVERIFY(!store.setValue(apt::CONFIGURE_SKIN, "Lustrel")); // not in the file
        QVERIFY(!store.setValue(42, "1"));                        // no such key
        // Neither refused write changed a single byte of the file.
        QCOMPARE(readFile(path), original);
        QVERIFY(!store.getConfigure(apt::CONFIGURE_SKIN));

        // The file vanished after loading: nothing is created in its place.
        QVERIFY(QFile::remove(path));
        // With the file gone, setValue fails rather than recreating it, and the value held in
        // memory stays 1.
        QVERIFY(!store.setValue(apt::CONFIGURE_TRANSLATOR, "8"));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(store.getTranslator(), 1u);
    }

    void setValueWritesTheFileAndMemory()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Setup.xml");
        QVERIFY(writeFile(path, setupXml({{"Translator", "0"}, {"Custom", "untouched"}, {"Translator", "5"},
                                          {"Skin", "Lustrel"}})));

        ConfigureManager store;
        QVERIFY(store.load(path));
        // Only the first of the two Translator entries is rewritten. getTranslator reads that
        // first one, as in the first-of-two rule above.
        QVERIFY(store.setValue(apt::CONFIGURE_TRANSLATOR, "8"));
        QCOMPARE(store.getTranslator(), 8u);

        ConfigureManager reread;
        QVERIFY(reread.load(path));
        QCOMPARE(reread.count(), 4);
        QCOMPARE(reread.getTranslator(), 8u);
        // Only the first entry of that name changes; everything else stays.
        QStringList names;
        QStringList values;
        // The raw XML tree shows every entry in file order, including the second Translator that
        // ConfigureManager's lookups never return.
        KestraGUIToolkit::CGenericDS raw;
        QVERIFY(raw.LoadXML(path));
        for (int i = 0; i < raw.GetChildrenCount(); ++i) {
            names << raw.GetChild(i)->GetName();
            // Every entry here has a Value child, because setupXml always writes one, so the
            // pointer is not checked.
            values << raw.GetChild(i)->GetChildByName("Value")->GetValue();
        }
        QCOMPARE(names, QStringList({"Translator", "Custom", "Translator", "Skin"}));
        QCOMPARE(values, QStringList({"8", "untouched", "5", "Lustrel"}));
    }

    void setValueReplacesTheFileInsteadOfRewritingIt()
    {
        // A second name for the same file sees in-place writes but not a
        // rename: after the write it must still hold the complete old text,
        // which is what a crash in the middle of the write would leave.
        QTemporaryDir dir;
        const QString path = dir.filePath("Setup.xml");
        const QByteArray original = setupXml({{"Translator", "0"}, {"Skin", "Lustrel"}});
        QVERIFY(writeFile(path, original));
        const QString alias = dir.filePath("Setup.xml.alias");
        // link() makes a second directory entry for the same file. If setValue wrote into the file
        // in place, the alias would show the new text.
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(alias).constData()), 0);

        ConfigureManager store;
        QVERIFY(store.load(path));
        QVERIFY(store.setValue(apt::CONFIGURE_TRANSLATOR, "1"));

        // The alias still holds the old bytes, so path now names a different, newly written file.
        QCOMPARE(readFile(alias), original);
        ConfigureManager reread;
        QVERIFY(reread.load(path));
        QCOMPARE(reread.getTranslator(), 1u);
        // No temporary file is left next to it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    void singletonIsCreatedOnceAndCanBeRebuilt()
    {
        ConfigureManager* first = ConfigureManager::instance();
        QCOMPARE(ConfigureManager::instance(), first);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("Setup.xml"), setupXml({{"Translator", "8"}})));
        QVERIFY(first->load(dir.filePath("Setup.xml")));
        // destroyInstance discards the instance, so the next instance() starts from an empty store
        // with no path, even though the old one had loaded a file.
        ConfigureManager::destroyInstance();
        QCOMPARE(ConfigureManager::instance()->count(), 0);
        QCOMPARE(ConfigureManager::instance()->path(), QString());
    }
};

// The test runs under a QCoreApplication, since no widgets are needed.
QTEST_GUILESS_MAIN(TestConfiguration)
#include "tst_configuration.moc"
