// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where an installed program reads and writes: the shipped folder is never
// written, what the program writes lands in the user's data folder, and a
// file there wins over the shipped one. The build tree keeps reading and
// writing beside the executable. Detecting the layout from the executable's
// folder is checked for real by the install test (tests/install_test.sh).
#include "app/ConfigureManager.h"
#include "app/Configure.h"
#include "engine/BitrateConfigReader.h"
#include "engine/Catalogue.h"
#include "engine/SceneImport.h"
#include "toolkit/KestraGUIToolkit.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace KestraGUIToolkit;

namespace {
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

bool copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

// Every file of a folder with its content's hash, to show it was not touched.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        files.insert(QDir(folder).relativeFilePath(file),
                     QCryptographicHash::hash(readFile(file), QCryptographicHash::Sha256));
    }
    return files;
}
} // namespace

class TestDataPaths : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_shipped;  // <prefix>/share/velomar/ of a fake install
    QString m_user;     // XDG_DATA_HOME/Velomar/
    QMap<QString, QByteArray> m_shippedBefore;

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_root.filePath("xdg-data")));
        m_user = m_root.filePath("xdg-data/Velomar/");
    }

    // A fresh copy of the real data as an install's shipped folder, and no
    // user folder yet.
    void init()
    {
        QDir(m_root.filePath("usr")).removeRecursively();
        QDir(m_root.filePath("xdg-data")).removeRecursively();
        m_shipped = m_root.filePath("usr/share/velomar/");
        QVERIFY(copyTree(QStringLiteral(VELOMAR_SOURCE_DIR "/data"), m_shipped));
        m_shippedBefore = snapshot(m_shipped);
        SetTargetPath(m_shipped, DataLayout::Installed);
    }

    void cleanup()
    {
        SetTargetPath(QString());
        apt::ConfigureManager::destroyInstance();
    }

    void layoutDecidesTheWriteFolder()
    {
        QCOMPARE(GetDataLayout(), DataLayout::Installed);
        QCOMPARE(GetTargetPath(), m_shipped);
        QCOMPARE(UserDataPath(), m_user);
        // The plug-ins of an install lie under the library folder, not among
        // the data.
        QVERIFY(GetPluginPath().endsWith("/velomar/plugins/"));
        QVERIFY(!GetPluginPath().startsWith(m_shipped));

        // A build tree (or a fixture a test points at) reads and writes in
        // place, whatever the user's folder holds.
        writeFile(m_user + "Scene.csv", "user's");
        SetTargetPath(m_shipped);
        QCOMPARE(GetDataLayout(), DataLayout::BuildTree);
        QCOMPARE(UserDataPath(), m_shipped);
        QCOMPARE(DataFileForReading("Scene.csv"), m_shipped + "Scene.csv");
        QCOMPARE(DataFileForWriting("Scene.csv"), m_shipped + "Scene.csv");
        QCOMPARE(GetPluginPath(), m_shipped + "plugins/");
    }

    void userCopyWinsWhenReading_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("userCopy");
        QTest::addColumn<bool>("fromUser");
        QTest::newRow("Setup.xml, shipped only") << "Setup.xml" << false << false;
        QTest::newRow("Setup.xml, changed by the user") << "Setup.xml" << true << true;
        QTest::newRow("an imported scene list") << "Scene.csv" << true << true;
        QTest::newRow("an imported picture") << "ScenePicture/bank.png" << true << true;
        QTest::newRow("a picture only shipped") << "ScenePicture/bank.png" << false << false;
        QTest::newRow("a converted DVR list") << "DVRBitrateConfig.xml" << true << true;
        QTest::newRow("neither has it") << "ScenePicture/none.png" << false << false;
    }

    void userCopyWinsWhenReading()
    {
        QFETCH(QString, name);
        QFETCH(bool, userCopy);
        QFETCH(bool, fromUser);
        if (userCopy)
            writeFile(m_user + name, "user's");
        QCOMPARE(DataFileForReading(name), (fromUser ? m_user : m_shipped) + name);
    }

    void writesGoToTheUserFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");  // relative to the user's folder, or absolute
        QTest::newRow("a shipped file") << "Setup.xml" << "Setup.xml";
        QTest::newRow("in a shipped subfolder") << "ScenePicture/new.png" << "ScenePicture/new.png";
        QTest::newRow("through ..") << "ScenePicture/../Setup.xml" << "Setup.xml";
        // A folder whose name only begins like the shipped one is elsewhere.
        QTest::newRow("a sibling folder") << "../velomar-other/Setup.xml" << "/usr/share/velomar-other/Setup.xml";
        QTest::newRow("outside") << "../../../elsewhere/Setup.xml" << "/elsewhere/Setup.xml";
    }

    void writesGoToTheUserFolder()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        const QString target = WritableDataFile(m_shipped + path);
        if (expected.startsWith('/')) {
            QCOMPARE(QDir::cleanPath(target), QDir::cleanPath(m_root.path() + expected));
        } else {
            QCOMPARE(target, m_user + expected);
            // Ready to be written: its folder exists.
            QVERIFY(QFileInfo(QFileInfo(target).absolutePath()).isDir());
        }
        QCOMPARE(snapshot(m_shipped), m_shippedBefore);
    }

    // The settings page writes through ConfigureManager: the first change
    // copies the shipped Setup.xml into the user's folder, later ones add to
    // that copy, and the next start reads it.
    void configurationChangesLandInTheUserCopy()
    {
        auto* config = apt::ConfigureManager::instance();
        QVERIFY(config->load(DataFileForReading("Setup.xml")));
        QCOMPARE(config->path(), m_shipped + "Setup.xml");

        QVERIFY(config->setValue(apt::CONFIGURE_TRANSLATOR, "8"));
        QCOMPARE(config->path(), m_user + "Setup.xml");
        QVERIFY(config->setValue(apt::CONFIGURE_SKIN, "Other"));
        QCOMPARE(snapshot(m_shipped), m_shippedBefore);

        apt::ConfigureManager::destroyInstance();
        config = apt::ConfigureManager::instance();
        QVERIFY(config->load(DataFileForReading("Setup.xml")));
        QCOMPARE(config->getTranslator(), 8u);
        QCOMPARE(config->getConfigure(apt::CONFIGURE_SKIN)->value(), QString("Other"));
        // Untouched entries came along from the shipped file.
        QCOMPARE(config->getLanguages(), QList<unsigned int>({0, 1, 8}));
    }

    // An imported scene list and its pictures go to the user's folder and
    // are what the catalogue reads from then on; a picture the import did not
    // bring is still found among the shipped ones.
    void importedScenesLandInTheUserFolder()
    {
        QTemporaryDir source;
        writeFile(source.filePath("pics/lobby.png"), "lobby picture");
        writeFile(source.filePath("scenes.csv"),
                  "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
                  "Lobby,H.264,1080P,2800,pics/lobby.png\n"
                  "Vault,H.264,1080P,3000,ScenePicture/bank.png\n");

        const engine::SceneImportResult result = engine::importSceneList(source.filePath("scenes.csv"));
        QCOMPARE(result.status, engine::SceneImportStatus::Imported);
        QCOMPARE(result.picturesCopied, 1);
        QCOMPARE(result.picturesMissing, 1);
        QCOMPARE(readFile(m_user + "Scene.csv"), readFile(source.filePath("scenes.csv")));
        QCOMPARE(readFile(m_user + "ScenePicture/lobby.png"), QByteArray("lobby picture"));
        QCOMPARE(snapshot(m_shipped), m_shippedBefore);

        const BitrateConfigReader reader;
        QStringList names;
        QVERIFY(reader.getSceneNames(names));
        QCOMPARE(names, QStringList({"Lobby", "Vault"}));
        QCOMPARE(reader.getScenePicture("Lobby", "H.264", "1080P"), m_user + "ScenePicture/lobby.png");
        QCOMPARE(reader.getScenePicture("Vault", "H.264", "1080P"), m_shipped + "ScenePicture/bank.png");
    }

    // A refused import leaves no trace, not even an empty user folder: a
    // file the catalogue could not read as scenes would leave the program
    // with none.
    void failedImportCreatesNothing_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty name: no file at all
        QTest::addColumn<int>("status");
        const int notScenes = int(engine::SceneImportStatus::NotASceneList);
        QTest::newRow("missing") << QByteArray() << int(engine::SceneImportStatus::SourceMissing);
        QTest::newRow("empty") << QByteArray("") << notScenes;
        QTest::newRow("header only") << QByteArray("Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n")
                                     << notScenes;
        QTest::newRow("a camera list") << QByteArray("name,count\nLobby,4\nGate,2\n") << notScenes;
        QTest::newRow("rows of four fields") << QByteArray("Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
                                                           "Hospital,H.265,720P,hospital1.png\n")
                                             << notScenes;
    }

    void failedImportCreatesNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, status);
        QTemporaryDir source;
        const QString file = source.filePath("scenes.csv");
        if (QTest::currentDataTag() != QByteArray("missing"))
            writeFile(file, content);
        const engine::SceneImportResult result = engine::importSceneList(file);
        QCOMPARE(int(result.status), status);
        QVERIFY(!QFileInfo::exists(m_user));
        QCOMPARE(snapshot(m_shipped), m_shippedBefore);
    }

    // The DVR list conversion writes its result into the user's folder, and
    // the readers take that one; without a source, starting creates nothing.
    void convertedDvrListLandsInTheUserFolder()
    {
        const QString previous = QDir::currentPath();
        QTemporaryDir work;
        QVERIFY(QDir::setCurrent(work.path()));
        {
            engine::Catalogue catalogue;
            QVERIFY(catalogue.isLoaded());
        }
        QVERIFY(!QFileInfo::exists(m_user));

        writeFile(QFileInfo(BitrateConfigReader::dvrConversionSource()).absoluteFilePath(),
                  "1080P,7777\n720P,3333\n");
        {
            engine::Catalogue catalogue;
            QVERIFY(catalogue.isLoaded());
        }
        QVERIFY(QDir::setCurrent(previous));
        QVERIFY(QFileInfo::exists(m_user + "DVRBitrateConfig.xml"));
        QCOMPARE(snapshot(m_shipped), m_shippedBefore);

        const BitrateConfigReader reader;
        const QList<BitrateEntry> entries = reader.dvrXmlEntries();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0).strResolution, QString("1080P"));
        QCOMPARE(entries.at(0).iBitrate, 7777);
    }
};

QTEST_GUILESS_MAIN(TestDataPaths)
#include "tst_data_paths.moc"
