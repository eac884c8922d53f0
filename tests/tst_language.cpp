// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ConfigureManager.h"
#include "app/LanaguageManager.h"
#include "toolkit/KestraGUIToolkit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using apt::ConfigureManager;
using apt::LanaguageManager;

namespace {
// Catalogues produced by the build live here; prepare() copies chosen files from this folder into
// the fixture. The two adjacent string literals join at compile time.
const char* kBuiltTranslations = VELOMAR_BUILD_DIR "/translations";

// Qt's own catalogues translate this; the program's do not carry it.
QString cancelText()
{
    // Looked up in the QPlatformTheme context, so only Qt's own catalogues can change it. Getting
    // "Cancel" back means none of them is installed.
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}
// Counts the language changes the application is told of.
class LanguageChanges : public QObject
{
public:
    int count = 0;
    // Counts only LanguageChange events aimed at the application object. Returning false lets
    // every event go on to its target unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            ++count;
        return false;
    }
};
} // namespace

// Each test builds its fixture through prepare(), and cleanup destroys the manager, so the next
// instance() reads the Setup.xml of the next test or row.
class TestLanguage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Makes the fixture folder the program's folder, with a Setup.xml that
    // holds `translator` (no entry when null) and a translations/ folder
    // holding `files` copied from the build, or none at all when null.
    void prepare(const QString& translator, const QStringList& files = {}, bool withFolder = true)
    {
        QDir root(m_dir.path());
        // The previous translations folder is removed first, so files copied for an earlier row
        // cannot be found by this one.
        QDir(root.filePath("translations")).removeRecursively();
        if (withFolder) {
            QVERIFY(root.mkpath("translations"));
            for (const QString& file : files) {
                const QString from = QString(kBuiltTranslations) + '/' + file;
                QVERIFY2(QFile::copy(from, root.filePath("translations/" + file)), qPrintable(from));
            }
        }
        QFile setup(root.filePath("Setup.xml"));
        QVERIFY(setup.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Setup.xml always gets a Skin entry. Translator is written only for a non-null string:
        // QString() gives a file without the entry, while "" would give an entry with an empty
        // value.
        setup.write("<Setup><Skin><Value>Lustrel</Value></Skin>");
        if (!translator.isNull())
            setup.write("<Translator><Value>" + translator.toUtf8() + "</Value></Translator>");
        setup.write("</Setup>");
        setup.close();

        KestraGUIToolkit::SetTargetPath(m_dir.path());
        // With the target path pointing at the fixture, the configuration is loaded from the new
        // Setup.xml and the manager is destroyed, so the next LanaguageManager::instance() starts
        // from this file.
        QVERIFY(ConfigureManager::instance()->load(KestraGUIToolkit::GetTargetPathFile("Setup.xml")));
        LanaguageManager::destroyInstance();
    }

    // Returns the file name of each translator in install order. A translator that loaded nothing
    // has an empty path, so it shows as "".
    static QStringList loadedFiles(const LanaguageManager* manager)
    {
        QStringList names;
        for (const QTranslator* translator : manager->translators())
            names << QFileInfo(translator->filePath()).fileName();
        return names;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Something other than English, so "left at the default" is visible.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void cleanup()
    {
        // Leaves no manager and no target path behind, so each test starts with no catalogue
        // installed.
        LanaguageManager::destroyInstance();
        KestraGUIToolkit::SetTargetPath(QString());
    }

    void translatorsAndLocale_data()
    {
        // qt_xx.qm only forwards to the module catalogues, so all travel along.
        const QStringList all = QDir(kBuiltTranslations).entryList({"*.qm"}, QDir::Files);
        // The columns are: the Setup.xml value, the files copied, whether the folder exists, the
        // expected language number, the expected file of each translator slot, and the expected
        // locale.
        QTest::addColumn<QString>("translator");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("withFolder");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<QLocale>("locale");

        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale chinese(QLocale::Chinese, QLocale::China);
        const QLocale russian(QLocale::Russian, QLocale::Russia);
        const QLocale german(QLocale::German, QLocale::Germany);

        // The last translator is always the toolkit's, empty unless Chinese
        // and its file is present (it is not shipped).
        QTest::newRow("no Translator entry is English")
            << QString() << all << true << 0 << QStringList{"velomar_en.qm", ""} << english;
        QTest::newRow("English")
            << "0" << all << true << 0 << QStringList{"velomar_en.qm", ""} << english;
        // A missing entry, "0" and "abc" all end at language 0 with two slots, the program's and
        // the toolkit's. Chinese and Russian add a Qt slot, for three in all.
        QTest::newRow("unparsable is English")
            << "abc" << all << true << 0 << QStringList{"velomar_en.qm", ""} << english;
        QTest::newRow("Chinese")
            << "1" << all << true << 1 << QStringList{"velomar_zh.qm", "qt_zh_CN.qm", ""} << chinese;
        QTest::newRow("Russian")
            << "8" << all << true << 8 << QStringList{"velomar_ru.qm", "qt_ru.qm", ""} << russian;
        // Languages 5 and 10 get two empty slots and keep the German default, so these numbers
        // load no file and set no locale of their own.
        QTest::newRow("unlisted language")
            << "5" << all << true << 5 << QStringList{"", ""} << german;
        QTest::newRow("font-only language")
            << "10" << all << true << 10 << QStringList{"", ""} << german;
        // With no folder, all three slots stay empty but the Chinese locale is still set, so the
        // locale does not depend on finding files.
        QTest::newRow("Chinese without translations folder")
            << "1" << QStringList() << false << 1 << QStringList{"", "", ""} << chinese;
        // Only the program file is copied: the Qt slot is still created but stays empty.
        QTest::newRow("Russian with only the program file")
            << "8" << QStringList{"velomar_ru.qm"} << true << 8 << QStringList{"velomar_ru.qm", "", ""} << russian;
    }

    void translatorsAndLocale()
    {
        QFETCH(QString, translator);
        QFETCH(QStringList, files);
        QFETCH(bool, withFolder);
        prepare(translator, files, withFolder);

        const LanaguageManager* manager = LanaguageManager::instance();
        QTEST(manager->getLanguage(), "language");
        QFETCH(QStringList, loaded);
        // The count is compared before the names, so a wrong number of translators is reported as
        // such rather than as a list difference.
        QCOMPARE(manager->translatorCount(), loaded.size());
        QCOMPARE(loadedFiles(manager), loaded);
        QTEST(manager->getLocale(), "locale");
    }

    void chineseIsInstalledAndRemovedWithTheManager()
    {
        // Checked before prepare(), so a translator left over from an earlier test fails here
        // instead of making the later checks meaningless.
        QCOMPARE(cancelText(), QString("Cancel"));
        // Copies every catalogue whose name contains _zh. This includes the module catalogues that
        // qt_zh_CN.qm forwards to, not only the forwarding file itself.
        prepare("1", QDir(kBuiltTranslations).entryList({"*_zh*.qm"}, QDir::Files));
        QVERIFY(LanaguageManager::instance());
        QCOMPARE(cancelText(), QString::fromUtf8("取消"));

        // Destroying the manager must also take its translators off the application, which brings
        // the English text back.
        LanaguageManager::destroyInstance();
        QCOMPARE(cancelText(), QString("Cancel"));
    }

    void toolkitFileWinsOverQtFile()
    {
        // Two catalogues disagree on one text: the one installed last (the
        // toolkit's) must be asked first.
        prepare("1", {"velomar_zh.qm"});
        const QString folder = m_dir.filePath("translations/");
        // qtbase_ru.qm is copied into the Qt slot and qtbase_zh_CN.qm into the toolkit slot, so
        // the two give Cancel in different languages. Qt asks the most recently installed
        // translator first, so getting the Chinese text shows the toolkit's file was installed
        // last.
        QVERIFY(QFile::copy(QString(kBuiltTranslations) + "/qtbase_ru.qm", folder + "qt_zh_CN.qm"));
        QVERIFY(QFile::copy(QString(kBuiltTranslations) + "/qtbase_zh_CN.qm", folder + "KestraGUIToolkit_zh.qm"));

        QCOMPARE(loadedFiles(LanaguageManager::instance()),
                 QStringList({"velomar_zh.qm", "qt_zh_CN.qm", "KestraGUIToolkit_zh.qm"}));
        QCOMPARE(cancelText(), QString::fromUtf8("取消"));
    }

    void missingFolderLeavesEnglishTexts()
    {
        prepare("8", {}, false);
        // Russian always creates three slots, files or not. With none loaded, Qt's text stays
        // English.
        QCOMPARE(LanaguageManager::instance()->translatorCount(), 3);
        QCOMPARE(cancelText(), QString("Cancel"));
    }

    // Another language replaces the running one in place: the old
    // translators go, the new ones and the locale come, and the application
    // is told, even when the new language has no files to install.
    void switchToReplacesTheLanguage_data()
    {
        const QStringList all = QDir(kBuiltTranslations).entryList({"*.qm"}, QDir::Files);
        // The columns are: the starting language, the files, whether the folder exists, the
        // target, the expected files, the locale, Qt's Cancel text after the switch, and whether
        // the application got a LanguageChange.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("withFolder");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<bool>("told");

        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale chinese(QLocale::Chinese, QLocale::China);
        const QLocale russian(QLocale::Russian, QLocale::Russia);
        QTest::newRow("English to Chinese") << "0" << all << true << 1
                                            << QStringList{"velomar_zh.qm", "qt_zh_CN.qm", ""} << chinese
                                            << QString::fromUtf8("取消") << true;
        QTest::newRow("Chinese to Russian") << "1" << all << true << 8
                                            << QStringList{"velomar_ru.qm", "qt_ru.qm", ""} << russian
                                            << QString::fromUtf8("Отмена") << true;
        QTest::newRow("Russian to English, nothing Russian left") << "8" << all << true << 0
                                                                  << QStringList{"velomar_en.qm", ""} << english
                                                                  << "Cancel" << true;
        // With no folder, switching to Russian still sets the Russian locale and tells the
        // application, although all three slots stay empty and Cancel stays English.
        QTest::newRow("to a language without files") << "0" << QStringList() << false << 8
                                                     << QStringList{"", "", ""} << russian << "Cancel" << true;
        // Switching to the language already running must send no LanguageChange and leave the same
        // three files in place.
        QTest::newRow("the running language") << "1" << all << true << 1
                                              << QStringList{"velomar_zh.qm", "qt_zh_CN.qm", ""} << chinese
                                              << QString::fromUtf8("取消") << false;
    }

    void switchToReplacesTheLanguage()
    {
        QFETCH(QString, from);
        QFETCH(QStringList, files);
        QFETCH(bool, withFolder);
        prepare(from, files, withFolder);
        LanaguageManager* manager = LanaguageManager::instance();
        // Before the switch, the toolkit's GUI locale equals the manager's, so the later checks
        // show switchTo moves both together.
        QCOMPARE(KestraGUIToolkit::GuiLocale(), manager->getLocale());

        LanguageChanges changes;
        // The filter is installed only around switchTo, so it counts only the events that switchTo
        // itself caused.
        QCoreApplication::instance()->installEventFilter(&changes);
        QFETCH(int, to);
        manager->switchTo(to);
        QCoreApplication::instance()->removeEventFilter(&changes);

        // Same instance as before: switchTo changes the manager in place and does not create a new
        // one.
        QCOMPARE(LanaguageManager::instance(), manager);
        QCOMPARE(manager->getLanguage(), to);
        QTEST(loadedFiles(manager), "loaded");
        QTEST(manager->getLocale(), "locale");
        QTEST(KestraGUIToolkit::GuiLocale(), "locale");
        QTEST(cancelText(), "cancel");
        QTEST(changes.count > 0, "told");
        // The store is left to the caller.
        QCOMPARE(int(ConfigureManager::instance()->getTranslator()), from.toInt());
    }

    void languageIsFixedAtCreation()
    {
        prepare("8", {"velomar_ru.qm"});
        LanaguageManager* manager = LanaguageManager::instance();
        QCOMPARE(manager->getLanguage(), 8);
        // A later change of the store does not switch the running language.
        QVERIFY(ConfigureManager::instance()->setValue(apt::CONFIGURE_TRANSLATOR, "1"));
        QCOMPARE(LanaguageManager::instance(), manager);
        QCOMPARE(manager->getLanguage(), 8);
        // Still the three Russian slots: the stored "1" installed nothing.
        QCOMPARE(manager->translatorCount(), 3);
    }
};

// A main without a GUI is enough here, since installing translators needs no window.
QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
