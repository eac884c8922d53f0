// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program reads and writes: the shipped folder is never written,
// what the program writes lands in the user's data folder, and a file there
// wins over the shipped one, whether the program runs from an install or
// from a build tree (which is deleted and rebuilt freely). What an earlier
// version left of the user's in a build tree moves to the user's folder.
// Detecting the layout from the executable's folder is checked for real by
// the install test (tests/install_test.sh).
#include "app/ConfigureManager.h"
#include "app/Configure.h"
#include "engine/BitrateConfigReader.h"
#include "engine/Catalogue.h"
#include "engine/Equipment.h"
#include "engine/Quote.h"
#include "engine/SceneImport.h"
#include "report/Branding.h"
#include "toolkit/KestraGUIToolkit.h"
#include "toolkit/UserFileMove.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace KestraGUIToolkit;

Q_DECLARE_METATYPE(KestraGUIToolkit::DataLayout)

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
// Sets the time a file was last changed.
void setModified(const QString& path, const QDateTime& when)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadWrite), qPrintable(path));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

// What the program logged about the user's files while it lives.
class FilesLog
{
public:
    FilesLog()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&FilesLog::handle);
    }
    ~FilesLog() { qInstallMessageHandler(m_previous); }
    QStringList lines() const { return s_lines; }
    // The lines naming both `a` and `b`.
    int naming(const QString& a, const QString& b = QString()) const
    {
        int count = 0;
        for (const QString& line : std::as_const(s_lines))
            count += line.contains(QDir::toNativeSeparators(a)) && line.contains(QDir::toNativeSeparators(b));
        return count;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        if (QByteArray(context.category) == "velomar.files")
            s_lines << message;
    }
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

// Runs the build's placement of the shipped data into `tree`.
void placeShippedData(const QString& tree)
{
    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral(VELOMAR_CMAKE_COMMAND),
                {QStringLiteral("-DSOURCE=" VELOMAR_SOURCE_DIR "/data"), QStringLiteral("-DTARGET=") + tree, QStringLiteral("-P"),
                 QStringLiteral(VELOMAR_SOURCE_DIR "/cmake/PlaceShippedData.cmake")});
    QVERIFY(cmake.waitForFinished(60000));
    QVERIFY2(cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0, cmake.readAll().constData());
}

void addLayoutRows()
{
    QTest::addColumn<DataLayout>("layout");
    QTest::newRow("installed") << DataLayout::Installed;
    QTest::newRow("build tree") << DataLayout::BuildTree;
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

    void layoutDecidesWhereTheShippedFilesAre()
    {
        QCOMPARE(GetDataLayout(), DataLayout::Installed);
        QCOMPARE(GetTargetPath(), m_shipped);
        QCOMPARE(UserDataPath(), m_user);
        // The plug-ins of an install lie under the library folder, not among
        // the data.
        QVERIFY(GetPluginPath().endsWith("/velomar/plugins/"));
        QVERIFY(!GetPluginPath().startsWith(m_shipped));

        // A build tree has them beside the executable, and the user's files
        // are in the user's folder all the same.
        SetTargetPath(m_shipped);
        QCOMPARE(GetDataLayout(), DataLayout::BuildTree);
        QCOMPARE(GetTargetPath(), m_shipped);
        QCOMPARE(GetPluginPath(), m_shipped + "plugins/");
        QCOMPARE(UserDataPath(), m_user);
    }

    void userCopyWinsWhenReading_data()
    {
        QTest::addColumn<DataLayout>("layout");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("userCopy");
        QTest::addColumn<bool>("fromUser");
        for (const DataLayout layout : {DataLayout::Installed, DataLayout::BuildTree}) {
            const char* in = layout == DataLayout::Installed ? "installed" : "build tree";
            const auto row = [&](const char* what) -> QTestData& { return QTest::addRow("%s: %s", in, what) << layout; };
            row("Setup.xml, shipped only") << "Setup.xml" << false << false;
            row("Setup.xml, changed by the user") << "Setup.xml" << true << true;
            row("an edited equipment table") << "Equipment.csv" << true << true;
            row("an imported scene list") << "Scene.csv" << true << true;
            row("an imported picture") << "ScenePicture/bank.png" << true << true;
            row("a picture only shipped") << "ScenePicture/bank.png" << false << false;
            row("a converted DVR list") << "DVRBitrateConfig.xml" << true << true;
            row("neither has it") << "ScenePicture/none.png" << false << false;
        }
    }

    void userCopyWinsWhenReading()
    {
        QFETCH(DataLayout, layout);
        QFETCH(QString, name);
        QFETCH(bool, userCopy);
        QFETCH(bool, fromUser);
        SetTargetPath(m_shipped, layout);
        if (userCopy)
            writeFile(m_user + name, "user's");
        QCOMPARE(DataFileForReading(name), (fromUser ? m_user : m_shipped) + name);
    }

    void writesGoToTheUserFolder_data()
    {
        QTest::addColumn<DataLayout>("layout");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");  // relative to the user's folder, or absolute
        for (const DataLayout layout : {DataLayout::Installed, DataLayout::BuildTree}) {
            const char* in = layout == DataLayout::Installed ? "installed" : "build tree";
            const auto row = [&](const char* what) -> QTestData& { return QTest::addRow("%s: %s", in, what) << layout; };
            row("a shipped file") << "Setup.xml" << "Setup.xml";
            row("in a shipped subfolder") << "ScenePicture/new.png" << "ScenePicture/new.png";
            row("through ..") << "ScenePicture/../Setup.xml" << "Setup.xml";
            // A folder whose name only begins like the shipped one is elsewhere.
            row("a sibling folder") << "../velomar-other/Setup.xml" << "/usr/share/velomar-other/Setup.xml";
            row("outside") << "../../../elsewhere/Setup.xml" << "/elsewhere/Setup.xml";
        }
    }

    void writesGoToTheUserFolder()
    {
        QFETCH(DataLayout, layout);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        SetTargetPath(m_shipped, layout);
        QCOMPARE(DataFileForWriting("Setup.xml"), m_user + "Setup.xml");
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
    void configurationChangesLandInTheUserCopy_data() { addLayoutRows(); }
    void configurationChangesLandInTheUserCopy()
    {
        QFETCH(DataLayout, layout);
        SetTargetPath(m_shipped, layout);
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
    void importedScenesLandInTheUserFolder_data() { addLayoutRows(); }
    void importedScenesLandInTheUserFolder()
    {
        QFETCH(DataLayout, layout);
        SetTargetPath(m_shipped, layout);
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

    // A build tree as an earlier version left it: the user's prices,
    // equipment and branding beside the executable, the shipped equipment
    // table edited by hand before a rebuild, the settings and a scene
    // picture written after the data was placed. The start moves each to
    // the user's folder and says so; the build tree can then go, and a
    // rebuilt one finds them all.
    void oldBuildTreeFilesMoveToTheUserFolder()
    {
        const QString tree = m_root.filePath("build/");
        QDir(tree).removeRecursively();
        placeShippedData(tree);
        const QDateTime longAgo = QDateTime::currentDateTime().addSecs(-3600);
        setModified(tree + "data.stamp", longAgo);

        const QByteArray prices = "item,model,unit_price\nrecorder,NVR 32ch 8-bay,1450\ndisk,8,180.50\n";
        writeFile(tree + "Prices.csv", prices);
        const QByteArray shippedEquipment = readFile(m_shipped + "Equipment.csv");
        writeFile(tree + "UserEquipment.csv",
                  shippedEquipment.left(shippedEquipment.indexOf('\n') + 1)
                      + "recorder,Own NVR 24ch,24,200,4,16,none;1;5,0,0,,,\n");
        Branding branding;
        branding.company = QStringLiteral("Harbourline Security");
        branding.address = QStringList{QStringLiteral("12 Quay Street")};
        QString why;
        QVERIFY2(BrandingSettings::save(branding, QStringLiteral(VELOMAR_SOURCE_DIR "/tests/fixtures/branding/logo.svg"),
                                        &why, tree),
                 qPrintable(why));
        const QStringList logos = QDir(tree).entryList({"BrandingLogo-*"});
        QCOMPARE(logos.size(), 1);
        // Edited by hand, then rebuilt: the build sets the edit aside.
        QByteArray edited = shippedEquipment;
        edited.replace("NVR 8ch 1-bay,8,40,", "NVR 8ch 1-bay,8,44,");
        QVERIFY(edited != shippedEquipment);
        writeFile(tree + "Equipment.csv", edited);
        setModified(tree + "Equipment.csv", longAgo.addSecs(60));
        placeShippedData(tree);
        QCOMPARE(readFile(tree + "Equipment.csv"), shippedEquipment);
        QCOMPARE(readFile(tree + "user-changes/Equipment.csv"), edited);
        // Written after that build by the earlier program.
        const QDateTime placed = QFileInfo(tree + "data.stamp").lastModified();
        const QByteArray setup = readFile(tree + "Setup.xml") + "<!-- changed -->\n";
        writeFile(tree + "Setup.xml", setup);
        setModified(tree + "Setup.xml", placed.addSecs(120));
        writeFile(tree + "ScenePicture/imported.png", "imported picture");
        setModified(tree + "ScenePicture/imported.png", placed.addSecs(120));
        const QByteArray shippedScenes = readFile(tree + "Scene.csv");

        SetTargetPath(tree);
        QStringList expected{"Branding.json", logos.first(), "Equipment.csv", "Prices.csv", "ScenePicture/imported.png",
                             "Setup.xml", "UserEquipment.csv"};
        {
            FilesLog log;
            const UserFileMoves moves = MoveUserFilesOutOfBuildTree();
            QStringList moved = moves.moved;
            moved.sort();
            QCOMPARE(moved, expected);
            QCOMPARE(moves.kept, QStringList());
            QCOMPARE(moves.failed, QStringList());
            for (const QString& name : std::as_const(expected)) {
                const QString from = (name == "Equipment.csv" ? tree + "user-changes/" : tree) + name;
                QVERIFY2(QFileInfo::exists(m_user + name), qPrintable(name));
                QVERIFY2(!QFileInfo::exists(from), qPrintable(name));
                QVERIFY2(log.naming(from, m_user + name) == 1, qPrintable(log.lines().join('\n')));
            }
        }
        QCOMPARE(readFile(m_user + "Prices.csv"), prices);
        QCOMPARE(readFile(m_user + "Equipment.csv"), edited);
        QCOMPARE(readFile(m_user + "Setup.xml"), setup);
        QVERIFY(!QFileInfo::exists(tree + "user-changes"));
        // Shipped and untouched: stays.
        QCOMPARE(readFile(tree + "Scene.csv"), shippedScenes);

        const auto programSeesTheUsersFiles = [&] {
            const engine::EquipmentLoad equipment = engine::loadEquipment();
            QVERIFY2(!equipment.error.isError(), qPrintable(equipment.error.toString()));
            int own = 0;
            for (const engine::RecorderModel& recorder : equipment.equipment.recorders) {
                own += recorder.model == "Own NVR 24ch";
                if (recorder.model == "NVR 8ch 1-bay")
                    QCOMPARE(recorder.incomingMbps, 44);
            }
            QCOMPARE(own, 1);
            const engine::PriceListReadResult read = engine::loadUserPriceList();
            QVERIFY(!read.error.isError());
            QCOMPARE(read.prices.entries.size(), 2);
            const BrandingSettings::ReadResult kept = BrandingSettings::load();
            QCOMPARE(kept.error, QString());
            QCOMPARE(kept.branding.company, branding.company);
            QVERIFY(!kept.branding.logo.isNull());
            QCOMPARE(DataFileForReading("Setup.xml"), m_user + "Setup.xml");
            QCOMPARE(DataFileForReading("ScenePicture/imported.png"), m_user + "ScenePicture/imported.png");
        };
        programSeesTheUsersFiles();
        if (QTest::currentTestFailed())
            return;
        // A clean rebuild.
        QVERIFY(QDir(tree).removeRecursively());
        placeShippedData(tree);
        programSeesTheUsersFiles();
        if (QTest::currentTestFailed())
            return;

        // Once: the next start has nothing to move and says nothing.
        FilesLog log;
        const UserFileMoves again = MoveUserFilesOutOfBuildTree();
        QCOMPARE(again.moved, QStringList());
        QCOMPARE(again.kept, QStringList());
        QCOMPARE(log.lines(), QStringList());
        // An installed program has no build tree to look into.
        SetTargetPath(tree, DataLayout::Installed);
        writeFile(tree + "Prices.csv", prices);
        QCOMPARE(MoveUserFilesOutOfBuildTree().moved, QStringList());
        QVERIFY(QFileInfo::exists(tree + "Prices.csv"));
    }

    // The user's folder already has the file (a newer one, from an install
    // or an earlier move): it is what the program uses and is never
    // replaced; the build tree's copy stays, and the log says where both are.
    void movingNeverReplacesTheUsersCopy_data()
    {
        QTest::addColumn<QString>("inTree");
        QTest::addColumn<QString>("name");
        QTest::newRow("a price list") << "Prices.csv" << "Prices.csv";
        QTest::newRow("an edit the build set aside") << "user-changes/Equipment.csv" << "Equipment.csv";
        QTest::newRow("settings changed in place") << "Setup.xml" << "Setup.xml";
    }

    void movingNeverReplacesTheUsersCopy()
    {
        QFETCH(QString, inTree);
        QFETCH(QString, name);
        const QString tree = m_root.filePath("build/");
        QDir(tree).removeRecursively();
        const QDateTime placed = QDateTime::currentDateTime().addSecs(-3600);
        writeFile(tree + "data.stamp", "");
        setModified(tree + "data.stamp", placed);
        writeFile(tree + inTree, "the build tree's");
        setModified(tree + inTree, placed.addSecs(60));
        writeFile(m_user + name, "the user's");

        FilesLog log;
        const UserFileMoves moves = MoveUserFilesOutOfBuildTree(tree, m_user);
        QCOMPARE(moves.moved, QStringList());
        QCOMPARE(moves.kept, QStringList{name});
        QCOMPARE(readFile(m_user + name), QByteArray("the user's"));
        QCOMPARE(readFile(tree + inTree), QByteArray("the build tree's"));
        QVERIFY2(log.naming(tree + inTree, m_user + name) == 1, qPrintable(log.lines().join('\n')));
    }

    // A shipped file in the build tree is the user's only when it changed
    // after the build placed the data; without the build's stamp there is
    // no telling, and it stays. The bitrate tables are read from the build
    // tree only, so a copy of them elsewhere would be lost on the user.
    void changedShippedFilesMove_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("afterPlacement");  // seconds
        QTest::addColumn<bool>("stamp");
        QTest::addColumn<bool>("moves");
        QTest::newRow("settings") << "Setup.xml" << 60 << true << true;
        QTest::newRow("equipment edited") << "Equipment.csv" << 60 << true << true;
        QTest::newRow("an imported scene list") << "Scene.csv" << 60 << true << true;
        QTest::newRow("a converted DVR list") << "DVRBitrateConfig.xml" << 60 << true << true;
        QTest::newRow("an imported picture") << "ScenePicture/new.png" << 60 << true << true;
        QTest::newRow("in the placement's second") << "Setup.xml" << 0 << true << false;
        QTest::newRow("as placed") << "Equipment.csv" << -60 << true << false;
        QTest::newRow("no stamp") << "Setup.xml" << 60 << false << false;
        QTest::newRow("a bitrate table") << "IPCBitrate/H.264.csv" << 60 << true << false;
    }

    void changedShippedFilesMove()
    {
        QFETCH(QString, name);
        QFETCH(int, afterPlacement);
        QFETCH(bool, stamp);
        QFETCH(bool, moves);
        const QString tree = m_root.filePath("build/");
        QDir(tree).removeRecursively();
        const QDateTime placed = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 3600);
        if (stamp) {
            writeFile(tree + "data.stamp", "");
            setModified(tree + "data.stamp", placed);
        }
        writeFile(tree + name, "changed");
        setModified(tree + name, placed.addSecs(afterPlacement));

        const UserFileMoves result = MoveUserFilesOutOfBuildTree(tree, m_user);
        QCOMPARE(result.moved, moves ? QStringList{name} : QStringList());
        QCOMPARE(QFileInfo::exists(tree + name), !moves);
        QCOMPARE(readFile(m_user + name), moves ? QByteArray("changed") : QByteArray());
    }

    // The build's placement of the shipped data: a copy the user changed
    // since the last placement is set aside under user-changes/ (never
    // overwriting one set aside before), an older shipped copy is simply
    // replaced, and a file the program moved away comes back.
    void placementSetsTheUsersChangesAside_data()
    {
        QTest::addColumn<QByteArray>("content");  // empty: no file
        QTest::addColumn<int>("afterPlacement");  // seconds
        QTest::addColumn<bool>("stamp");
        QTest::addColumn<bool>("setAsideBefore");
        QTest::addColumn<QString>("setAsideAs");  // empty: nothing
        QTest::newRow("changed by the user") << QByteArray("edited") << 60 << true << false << "Equipment.csv";
        QTest::newRow("an older shipped copy") << QByteArray("older") << -60 << true << false << "";
        QTest::newRow("a tree without a stamp") << QByteArray("edited") << 60 << false << false << "Equipment.csv";
        QTest::newRow("one set aside before") << QByteArray("edited") << 60 << true << true << "Equipment.csv.2";
        QTest::newRow("moved away by the program") << QByteArray() << 0 << true << false << "";
    }

    void placementSetsTheUsersChangesAside()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, afterPlacement);
        QFETCH(bool, stamp);
        QFETCH(bool, setAsideBefore);
        QFETCH(QString, setAsideAs);
        const QString tree = m_root.filePath("build/");
        QDir(tree).removeRecursively();
        placeShippedData(tree);
        const QByteArray shipped = readFile(QStringLiteral(VELOMAR_SOURCE_DIR "/data/Equipment.csv"));
        QCOMPARE(readFile(tree + "Equipment.csv"), shipped);
        QCOMPARE(snapshot(tree).size(), snapshot(QStringLiteral(VELOMAR_SOURCE_DIR "/data")).size() + 1);

        const QDateTime placed = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 3600);
        setModified(tree + "data.stamp", placed);
        if (!stamp)
            QVERIFY(QFile::remove(tree + "data.stamp"));
        if (setAsideBefore)
            writeFile(tree + "user-changes/Equipment.csv", "first");
        if (content.isEmpty()) {
            QVERIFY(QFile::remove(tree + "Equipment.csv"));
        } else {
            writeFile(tree + "Equipment.csv", content);
            setModified(tree + "Equipment.csv", placed.addSecs(afterPlacement));
        }

        placeShippedData(tree);
        QCOMPARE(readFile(tree + "Equipment.csv"), shipped);
        if (setAsideAs.isEmpty())
            QVERIFY(!QFileInfo::exists(tree + "user-changes"));
        else
            QCOMPARE(readFile(tree + "user-changes/" + setAsideAs), content);
        if (setAsideBefore)
            QCOMPARE(readFile(tree + "user-changes/Equipment.csv"), QByteArray("first"));
    }
};

QTEST_GUILESS_MAIN(TestDataPaths)
#include "tst_data_paths.moc"
