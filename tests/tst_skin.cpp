// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The skin plug-in as the program meets it: found in plugins/skins/ beside
// the executable, loaded through QPluginLoader, cast to the skin interface,
// and from then on the only source of every image and style sheet.

#include "ISkinPlugin.h"
#include "app/ToolsApplication.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLineEdit>
#include <QPluginLoader>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

namespace {

const QString kSkinFolder = QStringLiteral(VELOMAR_BUILD_DIR "/plugins/skins/");
const QString kToolkitSheets = QStringLiteral(":/Kestrasuite/Qss/Qss/KestraGUIToolkit/");
const QString kVelomarSheet = QStringLiteral(":/Kestrasuite/Qss/Qss/Velomar/Velomar.qss");

const QStringList kToolkitSheetNames{
    "Bar.qss",   "Button.qss",   "Calendar.qss",       "CheckBox.qss", "ComboBox.qss",        "Dialog.qss",
    "Edit.qss",  "Line.qss",     "MacSpecial.qss",     "Menu.qss",     "Radio.qss",           "ScheduleWidget.qss",
    "Slider.qss", "SpinBox.qss", "StrangeControls.qss", "Tab.qss",     "TimeSlider.qss",      "Title.qss",
    "ToolBox.qss", "Tree.qss",   "VolumeWidget.qss",   "Widget.qss"};

// Images the program names in code rather than through a style sheet.
const QStringList kProgramImages{
    ":/Lustrel/Velomar/Images/Velomar/DeviceInfo/icon_state_ok.png",
    ":/Lustrel/Velomar/Images/Velomar/DeviceInfo/icon_state_error.png",
    ":/Lustrel/Pindrake/Images/Pindrake/TipDialog/icon_alert_ok_large.png",
    ":/Lustrel/Pindrake/Images/Pindrake/TipDialog/icon_alert_info_large.png",
    ":/Lustrel/Pindrake/Images/Pindrake/TipDialog/icon_alert_error_large.png",
    ":/zodiz/complex/Images/System/Complex/calculate.png",
    ":/Kestrasuite/Tree/Images/Public/Control/Tree/EditPen.png"};

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The library file of the skin, whatever the platform calls it.
QString skinLibrary()
{
    const QStringList files = QDir(kSkinFolder).entryList(QDir::Files, QDir::Name);
    for (const QString& name : files) {
        if (QLibrary::isLibrary(name) && name.contains(QLatin1String("Lustrel")))
            return kSkinFolder + name;
    }
    return QString();
}

QStringList allSheets()
{
    QStringList paths;
    for (const QString& name : kToolkitSheetNames)
        paths << kToolkitSheets + name;
    paths << kVelomarSheet;
    return paths;
}

// The style sheet the program installs: the toolkit's sheets in folder
// order without the macOS one, then the program's own.
QString installedSheet()
{
    QStringList names = QDir(kToolkitSheets).entryList(QDir::Files, QDir::Unsorted);
    names.removeAll(QStringLiteral("MacSpecial.qss"));
    QString text;
    for (const QString& name : names)
        text += readText(kToolkitSheets + name);
    return text + readText(kVelomarSheet);
}

// Every url(...) of every sheet, with the sheet that names it.
QList<QPair<QString, QString>> sheetUrls()
{
    static const QRegularExpression url(QStringLiteral("url\\(\\s*[\"']?([^)\"'\\s]+)[\"']?\\s*\\)"));
    QList<QPair<QString, QString>> urls;
    for (const QString& sheet : allSheets()) {
        auto it = url.globalMatch(readText(sheet));
        while (it.hasNext())
            urls.append({sheet, it.next().captured(1)});
    }
    return urls;
}

// Resource paths written as literals in the program's own sources.
QSet<QString> sourceResourcePaths()
{
    static const QRegularExpression literal(QStringLiteral("\":(/[^\"]+\\.(?:png|svg|qss))\""));
    QSet<QString> paths;
    const QDir root(QStringLiteral(VELOMAR_SOURCE_DIR));
    for (const char* folder : {"app", "catalogue", "planning", "results", "zodiz", "toolkit"}) {
        QDirIterator it(root.filePath(QLatin1String(folder)), {"*.cpp", "*.h"}, QDir::Files);
        while (it.hasNext()) {
            auto m = literal.globalMatch(readText(it.next()));
            while (m.hasNext())
                paths.insert(QLatin1Char(':') + m.next().captured(1));
        }
    }
    return paths;
}

QStringList g_messages;

// Only what concerns style sheets: the platform may have its own say.
void collectMessages(QtMsgType, const QMessageLogContext&, const QString& message)
{
    static const QRegularExpression relevant(QStringLiteral("style ?sheet|parse|property|pixmap|image"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (relevant.match(message).hasMatch())
        g_messages << message;
}

} // namespace

class TestSkin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void offersTheLustrelSkin();
    void rootObjectIsOneAndTheSame();
    void toolkitFolderHoldsExactlyTheToolkitSheets();
    void sheetsAreTextEndingInANewline_data();
    void sheetsAreTextEndingInANewline();
    void sheetsParseCleanly_data();
    void sheetsParseCleanly();
    void referencedImagesLoad_data();
    void referencedImagesLoad();
    void hiDpiVariantsAreTwiceTheSize_data();
    void hiDpiVariantsAreTwiceTheSize();
    void imagesHaveTheSizeTheirPlaceNeeds();
    void offersSkin_data();
    void offersSkin();
    void searchLoadsOnlyTheSkinItLooksFor();
    void unloadingRemovesTheResources();

private:
    QPluginLoader m_loader;
};

void TestSkin::initTestCase()
{
    // The program registers no resources of its own: before the skin is
    // loaded, none of its paths exists.
    QVERIFY(!QFile::exists(kVelomarSheet));
    QVERIFY(!QFileInfo(kToolkitSheets).isDir());
    QVERIFY(!QFile::exists(kProgramImages.first()));

    const QString library = skinLibrary();
    QVERIFY2(!library.isEmpty(), qPrintable("no Lustrel library in " + kSkinFolder));
    m_loader.setFileName(library);
    // Qt keeps plug-ins mapped after unload() by default; without that hint
    // the last test can see the resources go away with the library.
    m_loader.setLoadHints(QLibrary::LoadHints());
    QVERIFY2(m_loader.load(), qPrintable(m_loader.errorString()));

    QVERIFY(QFile::exists(kVelomarSheet));
    QVERIFY(!readText(kVelomarSheet).isEmpty());
}

void TestSkin::offersTheLustrelSkin()
{
    QObject* root = m_loader.instance();
    QVERIFY(root);
    QCOMPARE(root->metaObject()->className(), "Lustrel::Lustrel");
    auto* skin = qobject_cast<Kestrasuite::ISkinPlugin*>(root);
    QVERIFY(skin);

    const QStringList first = skin->keys();
    const QStringList second = skin->keys();
    QCOMPARE(first, second);
    QVERIFY(first.contains(QStringLiteral("Lustrel")));
    // The program matches the configured name exactly.
    QVERIFY(!first.contains(QStringLiteral("lustrel")));
    QVERIFY(skin->initialize(nullptr));

    // The name is also in the plug-in's metadata, readable without loading.
    const QJsonArray keys = m_loader.metaData().value("MetaData").toObject().value("Keys").toArray();
    QCOMPARE(keys.size(), 1);
    QCOMPARE(keys.first().toString(), QStringLiteral("Lustrel"));
    QCOMPARE(m_loader.metaData().value("IID").toString(), QStringLiteral("com.ISkinPlugin/1.1"));
}

void TestSkin::rootObjectIsOneAndTheSame()
{
    QObject* first = m_loader.instance();
    QObject* second = m_loader.instance();
    QVERIFY(first);
    QCOMPARE(first, second);

    // A second loader for the same file, as the program's skin search makes
    // one per file, reaches the same library and the same root object.
    QPluginLoader other(m_loader.fileName());
    QVERIFY(other.isLoaded());
    QCOMPARE(other.instance(), first);
}

void TestSkin::toolkitFolderHoldsExactlyTheToolkitSheets()
{
    QStringList listed = QDir(kToolkitSheets).entryList(QDir::Files, QDir::Unsorted);
    listed.sort();
    QStringList expected = kToolkitSheetNames;
    expected.sort();
    QCOMPARE(listed, expected);
    QCOMPARE(QDir(kToolkitSheets).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(QDir(":/Kestrasuite/Qss/Qss/Velomar").entryList(QDir::Files), QStringList{"Velomar.qss"});
}

void TestSkin::sheetsAreTextEndingInANewline_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& path : allSheets())
        QTest::newRow(qPrintable(path.mid(path.lastIndexOf('/') + 1))) << path;
}

void TestSkin::sheetsAreTextEndingInANewline()
{
    // The program joins the sheets without a separator: a sheet that did
    // not end its last line would run into the next one.
    QFETCH(QString, path);
    const QString text = readText(path);
    QVERIFY(!text.trimmed().isEmpty());
    QVERIFY(text.endsWith(QLatin1Char('\n')));
    // Every colour token was filled in when the skin was built.
    QVERIFY2(!QRegularExpression("@[A-Za-z][A-Za-z0-9]*@").match(text).hasMatch(), qPrintable(path));
}

void TestSkin::sheetsParseCleanly_data()
{
    QTest::addColumn<QString>("text");
    for (const QString& path : allSheets())
        QTest::newRow(qPrintable(path.mid(path.lastIndexOf('/') + 1))) << readText(path);
    QTest::newRow("as installed") << installedSheet();
}

void TestSkin::sheetsParseCleanly()
{
    QFETCH(QString, text);
    // Qt parses a style sheet lazily, at the first polish, and only warns
    // when it cannot: build a few controls and listen.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QPushButton(QStringLiteral("Button")));
    layout->addWidget(new QLineEdit(QStringLiteral("Text")));
    auto* combo = new QComboBox;
    combo->addItems({"One", "Two"});
    layout->addWidget(combo);
    layout->addWidget(new QCheckBox(QStringLiteral("Check")));
    layout->addWidget(new QRadioButton(QStringLiteral("Radio")));
    layout->addWidget(new QSlider(Qt::Horizontal));
    layout->addWidget(new QSpinBox);
    layout->addWidget(new QScrollBar(Qt::Vertical));

    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectMessages);
    qApp->setStyleSheet(text);
    window.show();
    QCoreApplication::processEvents();
    window.grab();
    qApp->setStyleSheet(QString());
    qInstallMessageHandler(previous);
    QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join('\n')));
}

void TestSkin::referencedImagesLoad_data()
{
    QTest::addColumn<QString>("path");
    QSet<QString> rows;
    auto add = [&](const QString& path, const QString& where) {
        if (rows.contains(path))
            return;
        rows.insert(path);
        QTest::newRow(qPrintable(where + ": " + path)) << path;
    };
    for (const QString& path : kProgramImages)
        add(path, QStringLiteral("program"));
    for (const auto& url : sheetUrls())
        add(url.second, url.first.mid(url.first.lastIndexOf('/') + 1));
    for (const QString& path : sourceResourcePaths())
        add(path, QStringLiteral("source"));
}

void TestSkin::referencedImagesLoad()
{
    QFETCH(QString, path);
    QVERIFY2(path.startsWith(QLatin1String(":/")), "a skin image must come from the skin's resources");
    if (path.endsWith(QLatin1String(".qss"))) {
        QVERIFY(QFile::exists(path));
        return;
    }
    const QImage image(path);
    QVERIFY(!image.isNull());
    // Not a blank placeholder: something is drawn.
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; ++y) {
        for (int x = 0; x < image.width() && !drawn; ++x)
            drawn = qAlpha(image.pixel(x, y)) > 0;
    }
    QVERIFY(drawn);
}

void TestSkin::hiDpiVariantsAreTwiceTheSize_data()
{
    QTest::addColumn<QString>("path");
    int count = 0;
    for (const char* root : {":/Lustrel", ":/zodiz", ":/Kestrasuite"}) {
        QDirIterator it(QLatin1String(root), {"*@2x.png"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QTest::newRow(qPrintable(path)) << path;
            ++count;
        }
    }
    QVERIFY(count > 0);
}

void TestSkin::hiDpiVariantsAreTwiceTheSize()
{
    // QIcon, and through it the style sheets' "image:", takes name@2x.png on
    // a screen at twice the density and expects exactly twice the pixels.
    QFETCH(QString, path);
    const QString base = path.left(path.size() - 7) + QStringLiteral(".png");
    const QImage normal(base);
    const QImage twice(path);
    QVERIFY2(!normal.isNull(), qPrintable(base + " is missing"));
    QCOMPARE(twice.size(), normal.size() * 2);
}

void TestSkin::imagesHaveTheSizeTheirPlaceNeeds()
{
    // The status icons sit in 16 x 16 labels; the device icons and the
    // delete button in fixed boxes of the card; the empty-list picture in a
    // 90 x 90 label; the capacity dial behind a 320 x 320 widget.
    const QString v = QStringLiteral(":/Lustrel/Velomar/Images/Velomar/");
    QCOMPARE(QImage(v + "DeviceInfo/icon_state_ok.png").size(), QSize(16, 16));
    QCOMPARE(QImage(v + "DeviceInfo/icon_state_error.png").size(), QSize(16, 16));
    QCOMPARE(QImage(v + "DeviceList/icon_device_ipc.png").size(), QSize(28, 28));
    QCOMPARE(QImage(v + "DeviceList/icon_device_dvr.png").size(), QSize(26, 26));
    for (const char* state : {"normal", "hover", "pressed"})
        QCOMPARE(QImage(v + "DeviceList/btn_delete_" + state + ".png").size(), QSize(24, 24));
    QCOMPARE(QImage(v + "background/icon_no_device.png").size(), QSize(90, 90));
    QCOMPARE(QImage(v + "CalculatorPage/bg_capacity.png").size(), QSize(320, 320));
    // Scaled down to 32 x 32 by the warning dialog: never scaled up.
    for (const QString& path : kProgramImages.mid(2, 3))
        QVERIFY(QImage(path).width() >= 32 && QImage(path).height() >= 32);
    // The pen cursor's hot spot is (7, height - 4): the point must be there.
    const QImage pen(kProgramImages.last());
    QVERIFY(qAlpha(pen.pixel(7, pen.height() - 4)) > 0 || qAlpha(pen.pixel(8, pen.height() - 5)) > 0);
}

void TestSkin::unloadingRemovesTheResources()
{
    // Runs last: the skin's resources live exactly as long as its library.
    QVERIFY(m_loader.unload());
    QVERIFY(!QFile::exists(kVelomarSheet));
    QVERIFY(!QFile::exists(kProgramImages.first()));
}

// What the program's skin search reads from a plug-in file before it decides
// to load it.
void TestSkin::offersSkin_data()
{
    QTest::addColumn<QString>("iid");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("offered");
    const QString skin = QStringLiteral("com.ISkinPlugin/1.1");
    QTest::newRow("the skin") << skin << QStringList{"Lustrel"} << "Lustrel" << true;
    QTest::newRow("one of several keys") << skin << QStringList{"Dark", "Lustrel"} << "Lustrel" << true;
    QTest::newRow("another skin") << skin << QStringList{"Dark"} << "Lustrel" << false;
    QTest::newRow("name matched exactly") << skin << QStringList{"Lustrel"} << "lustrel" << false;
    QTest::newRow("no keys") << skin << QStringList{} << "Lustrel" << false;
    QTest::newRow("older interface") << "com.ISkinPlugin/1.0" << QStringList{"Lustrel"} << "Lustrel" << false;
    QTest::newRow("image plug-in with the name as key")
        << "org.qt-project.Qt.QImageIOHandlerFactoryInterface" << QStringList{"Lustrel"} << "Lustrel" << false;
    QTest::newRow("not a plug-in") << QString() << QStringList{} << "Lustrel" << false;
}

void TestSkin::offersSkin()
{
    QFETCH(QString, iid);
    QFETCH(QStringList, keys);
    QFETCH(QString, name);
    QFETCH(bool, offered);
    QJsonObject metaData;
    if (!iid.isNull()) {
        metaData.insert("IID", iid);
        metaData.insert("MetaData", QJsonObject{{"Keys", QJsonArray::fromStringList(keys)}});
    }
    QCOMPARE(apt::ToolsApplication::offersSkin(metaData, name), offered);
}

// A folder holding another kind of plug-in, a file that is no library and a
// skin without the configured name: nothing in it is loaded. Copies under
// new names keep the search away from the libraries already loaded here.
void TestSkin::searchLoadsOnlyTheSkinItLooksFor()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString skinCopy = dir.filePath("libLustrelCopy.so");
    const QString imageCopy = dir.filePath("libImageCopy.so");
    QVERIFY(QFile::copy(skinLibrary(), skinCopy));
    QVERIFY(QFile::copy(QStringLiteral(VELOMAR_BUILD_DIR "/plugins/imageformats/libvelomar_png.so"), imageCopy));
    QFile junk(dir.filePath("libJunk.so"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a library");
    junk.close();

    QCOMPARE(apt::ToolsApplication::findSkinPlugin(QStringLiteral("Absent"), dir.path()), nullptr);
    QCOMPARE(apt::ToolsApplication::findSkinPlugin(QStringLiteral("png"), dir.path()), nullptr);
    for (const QString& file : {skinCopy, imageCopy}) {
        QPluginLoader probe(file);
        QVERIFY2(!probe.metaData().isEmpty(), qPrintable(file));
        QVERIFY2(!probe.isLoaded(), qPrintable(file + " was loaded"));
    }

    // The skin the program is configured with is found where it is.
    Kestrasuite::ISkinPlugin* found = apt::ToolsApplication::findSkinPlugin(QStringLiteral("Lustrel"), kSkinFolder);
    QVERIFY(found);
    QCOMPARE(dynamic_cast<QObject*>(found), m_loader.instance());
}

QTEST_MAIN(TestSkin)
#include "tst_skin.moc"
