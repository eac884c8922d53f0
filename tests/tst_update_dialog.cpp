// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/BitrateConfigReader.h"
#include "catalogue/UpdateDialog.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/DialogRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using zodiz::DialogRunner;

namespace {
const QString kOk = ":/Lustrel/Velomar/Images/Velomar/DeviceInfo/icon_state_ok.png";
const QString kError = ":/Lustrel/Velomar/Images/Velomar/DeviceInfo/icon_state_error.png";
const QByteArray kTemplate = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
                             "Hospital,H.265,720P,1204,D:\\secne\\hospital1.png\n"
                             "Hospital,H.264,1080P,2048,D:\\secne\\hospital2.png\n"
                             "\n";
const QByteArray kOldScene = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
                             "Office,H.264,1080P,1500,office.png\n";

// Creates any missing parent folders first. On an open failure, QVERIFY2 returns only from this
// helper after recording the failure, so the calling test goes on and fails at its own checks.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

// Returns a marker instead of an empty array when the file cannot be opened. A missing file then
// never matches an expected empty content.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

// Lists files only, including hidden and system ones, sorted by name. Subfolders such as
// ScenePicture never appear, so a check like {"Scene.csv"} means no stray files, not no folders.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Holds the arguments of the last file dialog the handler answered. The count shows how many
// dialogs were asked, so a test can prove exactly one was shown.
struct FileRequest
{
    DialogRunner::FileMode mode = DialogRunner::FileMode::Open;
    QString caption;
    QString directory;
    QString filter;
    int count = 0;
};

// Answers every file dialog with `answer` and records what was asked.
void answerFileDialogs(const QString& answer, FileRequest* request = nullptr)
{
    // The lambda keeps the raw request pointer, so the FileRequest must stay alive while a dialog
    // can still be asked. cleanup clears the handlers after each test.
    DialogRunner::setFileHandler([answer, request](DialogRunner::FileMode mode, const QString& caption,
                                                   const QString& directory, const QString& filter) {
        if (request) {
            request->mode = mode;
            request->caption = caption;
            request->directory = directory;
            request->filter = filter;
            ++request->count;
        }
        // An empty answer stands for a cancelled dialog, as cancelClearsTheStatusRow uses it.
        return answer;
    });
}

// The user's data folder of a fresh home, where an import writes; the tests
// point the shipped folder at it too, so each file is where they look.
class AppFolder
{
public:
    // m_home is built first because it is declared first. m_oldHome then saves the caller's
    // XDG_DATA_HOME before the constructor body replaces it.
    AppFolder()
        : m_oldHome(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path()));
        QDir().mkpath(path());
    }
    // Restores the saved value even when a test has pointed XDG_DATA_HOME elsewhere, so no
    // override leaks into later tests.
    ~AppFolder() { qputenv("XDG_DATA_HOME", m_oldHome); }
    // Copying is deleted because each copy would restore the environment and own the same
    // temporary folder.
    AppFolder(const AppFolder&) = delete;
    AppFolder& operator=(const AppFolder&) = delete;

    // Built from the temporary folder, not from the environment. The checks still read the real
    // folder after a test changes XDG_DATA_HOME.
    QString path() const { return m_home.filePath(QStringLiteral("Velomar")); }
    QString filePath(const QString& name) const { return path() + QLatin1Char('/') + name; }

private:
    QTemporaryDir m_home;
    QByteArray m_oldHome;
};

QPushButton* button(UpdateDialog& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(name);
}
} // namespace

class TestUpdateDialog : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this after every test function and data row. Resetting the target path keeps the
    // next test from using a temporary folder that has already been deleted.
    void cleanup()
    {
        DialogRunner::clearHandlers();
        KestraGUIToolkit::SetTargetPath(QString());
    }

    void constructionBuildsTheForm();
    void cancelClearsTheStatusRow_data();
    void cancelClearsTheStatusRow();
    void exportWritesTheTemplate_data();
    void exportWritesTheTemplate();
    void exportFailure_data();
    void exportFailure();
    void importCopiesSceneAndPictures_data();
    void importCopiesSceneAndPictures();
    void importOfFourFieldRowsChangesNothing();
    void importFailureKeepsTheOldScene_data();
    void importFailureKeepsTheOldScene();
    void importOfTheCurrentSceneFileKeepsIt();
};

void TestUpdateDialog::constructionBuildsTheForm()
{
    UpdateDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Update Data"));
    QCOMPARE(dialog.size(), QSize(400, 300));
    QVERIFY(dialog.findChild<QWidget*>("UpdateDialog_m_borderWidget"));
    QCOMPARE(button(dialog, "m_btnExport")->text(), QString("Export Data"));
    QCOMPARE(button(dialog, "m_btnImport")->text(), QString("Import Templete"));
    for (const char* name : {"m_btnExport", "m_btnImport"}) {
        QCOMPARE(button(dialog, name)->maximumWidth(), 210);
        QCOMPARE(button(dialog, name)->minimumHeight(), 30);
    }
    auto* labelTip = dialog.findChild<QLabel*>("m_labelTip");
    // The restart tip label starts hidden, and the status row starts empty.
    QVERIFY(labelTip && labelTip->isHidden());
    QCOMPARE(labelTip->text(), QString("Tip: Need to Restart"));
    QCOMPARE(dialog.findChild<QLabel*>("m_tipIcon")->size(), QSize(16, 16));
    QVERIFY(!dialog.findChild<QLabel*>("m_tipText")->wordWrap());
    QCOMPARE(dialog.statusText(), QString());
    QCOMPARE(dialog.statusPicture(), QString());
}

void TestUpdateDialog::cancelClearsTheStatusRow_data()
{
    QTest::addColumn<QByteArray>("buttonName");
    QTest::newRow("export") << QByteArray("m_btnExport");
    QTest::newRow("import") << QByteArray("m_btnImport");
}

void TestUpdateDialog::cancelClearsTheStatusRow()
{
    QFETCH(QByteArray, buttonName);
    QTemporaryDir dir;
    KestraGUIToolkit::SetTargetPath(dir.path());
    UpdateDialog dialog;

    // An export into a folder that does not exist fails, which leaves a non-empty status for the
    // cancel to clear.
    answerFileDialogs(dir.filePath("missing/Template.csv"));
    button(dialog, "m_btnExport")->click();
    QCOMPARE(dialog.statusText(), QString("Export Failure."));

    FileRequest request;
    answerFileDialogs(QString(), &request);
    // The same cancel is tried on both buttons through the data rows. Each must ask one dialog and
    // reset the status text and picture.
    button(dialog, buttonName.constData())->click();
    QCOMPARE(request.count, 1);
    QCOMPARE(dialog.statusText(), QString());
    QCOMPARE(dialog.statusPicture(), QString());
    QVERIFY(!dialog.findChild<QLabel*>("m_tipText")->isHidden());
    QVERIFY(!dialog.findChild<QLabel*>("m_tipIcon")->isHidden());
    // Nothing may be written into the target folder when the dialog is cancelled.
    QCOMPARE(filesIn(dir.path()), QStringList());
}

void TestUpdateDialog::exportWritesTheTemplate_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("new file") << false;
    // The existing file is 4096 bytes, longer than the template. The later byte comparison proves
    // the export truncates instead of overwriting only the start.
    QTest::newRow("over a longer file") << true;
}

void TestUpdateDialog::exportWritesTheTemplate()
{
    QFETCH(bool, existing);
    QTemporaryDir dir;
    const QString path = dir.filePath("My Template.csv");
    if (existing)
        writeFile(path, QByteArray(4096, 'x'));

    UpdateDialog dialog;
    FileRequest request;
    answerFileDialogs(path, &request);
    button(dialog, "m_btnExport")->click();

    QCOMPARE(request.mode, DialogRunner::FileMode::Save);
    QCOMPARE(request.caption, QString("Save File"));
    // The save dialog proposes Template.csv in the home folder, whatever path is answered.
    QCOMPARE(request.directory, QDir::homePath() + "/Template.csv");
    QCOMPARE(request.filter, QString("*.csv"));

    QCOMPARE(readFile(path), kTemplate);
    // The static template must equal the written bytes, including the trailing empty line.
    QCOMPARE(UpdateDialog::templateBytes(), kTemplate);
    QCOMPARE(filesIn(dir.path()), QStringList({"My Template.csv"}));
    QCOMPARE(dialog.statusText(), QString("Export Success."));
    QCOMPARE(dialog.statusPicture(), kOk);
}

void TestUpdateDialog::exportFailure_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing folder") << "missing/Template.csv";
    QTest::newRow("folder in the way") << "Template.csv";
}

void TestUpdateDialog::exportFailure()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    // A folder named Template.csv, with a child inside, blocks the "folder in the way" row. In the
    // other row the parent folder is simply absent.
    QDir(dir.path()).mkpath("Template.csv/keep");

    UpdateDialog dialog;
    answerFileDialogs(dir.filePath(name));
    button(dialog, "m_btnExport")->click();
    QCOMPARE(dialog.statusText(), QString("Export Failure."));
    QCOMPARE(dialog.statusPicture(), kError);
    // A failed export must leave the blocking folder and its contents in place.
    QVERIFY(QFileInfo(dir.filePath("Template.csv/keep")).isDir());
    QCOMPARE(filesIn(dir.path()), QStringList());
}

void TestUpdateDialog::importCopiesSceneAndPictures_data()
{
    QTest::addColumn<bool>("windowsSaved");
    QTest::addColumn<bool>("pictureFolder");
    QTest::newRow("clean") << false << true;
    QTest::newRow("saved on Windows") << true << true;
    QTest::newRow("no picture folder yet") << false << false;
}

void TestUpdateDialog::importCopiesSceneAndPictures()
{
    QFETCH(bool, windowsSaved);
    QFETCH(bool, pictureFolder);
    AppFolder app;
    QTemporaryDir user;
    // The old scene list knows only Office, so any Hospital result later can only come from the
    // import.
    writeFile(app.filePath("Scene.csv"), kOldScene);
    if (pictureFolder) {
        writeFile(app.filePath("ScenePicture/hospital1.png"), "old hospital");
        writeFile(app.filePath("ScenePicture/office.png"), "office");
    }
    writeFile(user.filePath("pics/hospital1.png"), "new hospital");
    // On this platform the backslashes belong to one file name in the user folder. The test
    // expects it to land in ScenePicture as hospital2.png, the part after the last backslash.
    writeFile(user.filePath("D:\\secne\\hospital2.png"), "hospital two");
    writeFile(user.filePath("sub/park.png"), "park");

    // The rows cover an absolute picture path, a Windows-style path, a blank line, a relative
    // path, a missing picture, a path that is a folder and a four-field row. The import must still
    // succeed.
    QByteArray csv = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
                     "Hospital,H.265,720P,1204," + user.filePath("pics/hospital1.png").toUtf8() + "\n"
                     "Hospital,H.264,1080P,2048,D:\\secne\\hospital2.png\n"
                     "\n"
                     "Park,H.264,720P,900,sub/park.png\n"
                     "Road,H.264,720P,900,/nowhere/road.png\n"
                     "Yard,H.264,720P,900,..\n"
                     "Gate,H.264,720P,900\n";
    // replace changes csv in place, so the stored expectation carries CRLF line ends plus the
    // UTF-8 byte-order mark.
    if (windowsSaved)
        csv = "\xEF\xBB\xBF" + csv.replace("\n", "\r\n");
    writeFile(user.filePath("scenes.csv"), csv);
    KestraGUIToolkit::SetTargetPath(app.path());

    BitrateConfigReader reader;
    // -1 confirms this query has no answer before the import.
    QCOMPARE(reader.getSceneBitrate("Hospital", "H.264", "1080P"), -1);

    UpdateDialog dialog;
    FileRequest request;
    answerFileDialogs(user.filePath("scenes.csv"), &request);
    button(dialog, "m_btnImport")->click();

    QCOMPARE(request.mode, DialogRunner::FileMode::Open);
    QCOMPARE(request.caption, QString("Open File"));
    // Unlike export, the open dialog gets no starting directory.
    QCOMPARE(request.directory, QString());
    QCOMPARE(request.filter, QString("*.csv"));

    QCOMPARE(dialog.statusText(), QString("Import Success, Restart Software to Work."));
    QCOMPARE(dialog.statusPicture(), kOk);
    // The scene file is stored byte for byte, with any byte-order mark and CRLF kept as they were.
    QCOMPARE(readFile(app.filePath("Scene.csv")), csv);
    QCOMPARE(filesIn(app.path()), QStringList({"Scene.csv"}));

    QStringList pictures{"hospital1.png", "hospital2.png", "park.png"};
    if (pictureFolder)
        pictures.append("office.png");
    pictures.sort();
    // The old hospital1.png is replaced with the new content, and office.png survives when it
    // already existed. The import adds to the picture folder rather than emptying it, and the
    // missing road.png is simply skipped.
    QCOMPARE(filesIn(app.filePath("ScenePicture")), pictures);
    QCOMPARE(readFile(app.filePath("ScenePicture/hospital1.png")), QByteArray("new hospital"));
    QCOMPARE(readFile(app.filePath("ScenePicture/hospital2.png")), QByteArray("hospital two"));
    QCOMPARE(readFile(app.filePath("ScenePicture/park.png")), QByteArray("park"));

    // The scene queries see the new list at once.
    QCOMPARE(reader.getSceneBitrate("Hospital", "H.264", "1080P"), 2048);
    // The picture query answers with the copy in the target's ScenePicture folder, not with the
    // source path from the CSV.
    QCOMPARE(reader.getScenePicture("Hospital", "H.264", "1080P"), app.path() + "/ScenePicture/hospital2.png");
}

void TestUpdateDialog::importOfFourFieldRowsChangesNothing()
{
    AppFolder app;
    QTemporaryDir user;
    writeFile(app.filePath("Scene.csv"), kOldScene);
    writeFile(user.filePath("hospital1.png"), "picture");
    const QByteArray csv = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
                           "Hospital,H.265,720P,hospital1.png\n"
                           "Hospital,,H.264,,,hospital1.png\n";
    writeFile(user.filePath("four.csv"), csv);
    KestraGUIToolkit::SetTargetPath(app.path());

    UpdateDialog dialog;
    answerFileDialogs(user.filePath("four.csv"));
    button(dialog, "m_btnImport")->click();
    // Not one row the scene queries could use: taking it would leave the
    // program without scenes, so the old list stays.
    QCOMPARE(dialog.statusText(), QString("Import Failure."));
    QCOMPARE(readFile(app.filePath("Scene.csv")), kOldScene);
    // No picture folder is made, so pictures are only copied once the list has been accepted.
    QVERIFY(!QFileInfo::exists(app.filePath("ScenePicture")));
}

void TestUpdateDialog::importFailureKeepsTheOldScene_data()
{
    QTest::addColumn<QString>("source");       // relative to the user folder
    QTest::addColumn<bool>("appFolderExists");
    QTest::newRow("source missing") << "gone.csv" << true;
    QTest::newRow("source is a folder") << "folder.csv" << true;
    // A character device path is used as it stands, since it starts with a slash.
    QTest::newRow("source is a device") << "/dev/zero" << true;
    QTest::newRow("user's folder cannot be made") << "scenes.csv" << false;
}

void TestUpdateDialog::importFailureKeepsTheOldScene()
{
    QFETCH(QString, source);
    QFETCH(bool, appFolderExists);
    AppFolder app;
    QTemporaryDir user;
    writeFile(app.filePath("Scene.csv"), kOldScene);
    writeFile(user.filePath("scenes.csv"), kTemplate);
    QDir(user.path()).mkpath("folder.csv");
    KestraGUIToolkit::SetTargetPath(app.path());
    // A data home that is a file: no folder can be made in it.
    if (!appFolderExists)
        qputenv("XDG_DATA_HOME", QFile::encodeName(app.filePath("Scene.csv")));

    UpdateDialog dialog;
    answerFileDialogs(source.startsWith('/') ? source : user.filePath(source));
    button(dialog, "m_btnImport")->click();

    QCOMPARE(dialog.statusText(), QString("Import Failure."));
    QCOMPARE(dialog.statusPicture(), kError);
    QCOMPARE(readFile(app.filePath("Scene.csv")), kOldScene);
    // A failed import must leave no extra files beside the old scene file.
    QCOMPARE(filesIn(app.path()), QStringList({"Scene.csv"}));
}

void TestUpdateDialog::importOfTheCurrentSceneFileKeepsIt()
{
    AppFolder app;
    writeFile(app.filePath("Scene.csv"), kOldScene);
    // Office's relative office.png is resolved against the folder of the imported CSV, here the
    // app folder itself.
    writeFile(app.filePath("office.png"), "office");
    KestraGUIToolkit::SetTargetPath(app.path());

    UpdateDialog dialog;
    // The source is the very file the import would replace, and its content must come through
    // unchanged.
    answerFileDialogs(app.filePath("Scene.csv"));
    button(dialog, "m_btnImport")->click();
    QCOMPARE(dialog.statusText(), QString("Import Success, Restart Software to Work."));
    QCOMPARE(readFile(app.filePath("Scene.csv")), kOldScene);
    QCOMPARE(readFile(app.filePath("ScenePicture/office.png")), QByteArray("office"));

    // Importing again, the pictures are their own sources now.
    writeFile(app.filePath("Scene.csv"),
              kOldScene + "Office,H.265,1080P,900," + app.filePath("ScenePicture/office.png").toUtf8() + "\n");
    // Now the source picture and its destination in ScenePicture are the same file. The copy must
    // not empty or lose it.
    button(dialog, "m_btnImport")->click();
    QCOMPARE(dialog.statusText(), QString("Import Success, Restart Software to Work."));
    QCOMPARE(readFile(app.filePath("ScenePicture/office.png")), QByteArray("office"));
}

QTEST_MAIN(TestUpdateDialog)
#include "tst_update_dialog.moc"
