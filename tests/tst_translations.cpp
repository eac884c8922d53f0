// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ToolsApplication.h"
#include "engine/DeviceInfoManager.h"
#include "catalogue/UpdateDialog.h"
#include "planning/DeviceEditor.h"
#include "planning/DeviceItemWidget.h"
#include "results/CapacityCalculation.h"
#include "results/DataCalculatorPage.h"
#include "results/DeviceAddPage.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/BaseDialog.h"
#include "TsReader.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {
const char* kCompiled = VELOMAR_BUILD_DIR "/translations/";
const char* kSources = VELOMAR_SOURCE_DIR "/translations/";

QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

QStringList matches(const QRegularExpression& re, const QString& text)
{
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    return found;
}

// Sources the program puts right after a number ("30" + "Day(s)" in the
// report), by context and source.
const QSet<QString>& gluedWithoutBlank()
{
    static const QSet<QString> glued{
        QStringLiteral("DataCalculatorPage\x1f" "Day(s)"), QStringLiteral("DataCalculatorPage\x1f" "Week(s)"),
        QStringLiteral("DataCalculatorPage\x1f" "Month(s)"), QStringLiteral("DataCalculatorPage\x1f" "Months(s)")};
    return glued;
}

// Everything in a translation that the program, the renderer or a file
// reader depends on, as opposed to the human words around it.
QString formatFault(const TsMessage& m)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d{1,2}"));
    static const QRegularExpression tag(QStringLiteral("<[^<>]*>"));
    static const QRegularExpression leading(QStringLiteral("^\\s*"));
    static const QRegularExpression trailing(QStringLiteral("\\s*$"));
    const QString& s = m.source;
    const QString& t = m.translation;

    if (m.type == QLatin1String("unfinished"))
        return QStringLiteral("unfinished");
    if (t.isEmpty())
        return QStringLiteral("empty translation");
    // Order may change with the grammar, the set may not.
    if (sorted(matches(placeholder, s)) != sorted(matches(placeholder, t)))
        return QStringLiteral("placeholders differ: ") + t;
    // Rich text keeps every tag and attribute, in order.
    if (matches(tag, s) != matches(tag, t))
        return QStringLiteral("tags differ: ") + t;
    if (s.count(QLatin1Char('\t')) != t.count(QLatin1Char('\t')))
        return QStringLiteral("tab characters differ");
    if (s.count(QLatin1Char('\n')) != t.count(QLatin1Char('\n')))
        return QStringLiteral("line ends differ");
    // Texts are glued to numbers (" Day(s)") or padded for alignment. A few
    // sources are glued to a number without a blank where the language
    // needs one: their translations may bring it along.
    const bool mayAddBlank = gluedWithoutBlank().contains(m.context + QLatin1Char('\x1f') + s);
    const QString sLead = leading.match(s).captured(0);
    const QString tLead = leading.match(t).captured(0);
    const QString sTrail = trailing.match(s).captured(0);
    const QString tTrail = trailing.match(t).captured(0);
    const bool leadOk = sLead == tLead || (mayAddBlank && sLead.isEmpty() && tLead == QLatin1String(" "));
    const bool trailOk = sTrail == tTrail || (mayAddBlank && sTrail.isEmpty() && tTrail == QLatin1String(" "));
    if (!leadOk || !trailOk)
        return QStringLiteral("leading or trailing blanks differ: \"") + t + QLatin1Char('"');
    if (s.count(QLatin1String("Velomar")) != t.count(QLatin1String("Velomar")))
        return QStringLiteral("program name lost: ") + t;
    // Lines of the scene template are read back field by field.
    if (s.endsWith(QLatin1Char('\n')) && s.count(QLatin1Char(',')) != t.count(QLatin1Char(',')))
        return QStringLiteral("CSV fields differ: ") + t;
    return QString();
}
} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTranslator> m_zh;
    std::unique_ptr<QTranslator> m_ru;

    QTranslator* translator(const QString& lang) const
    {
        return lang == QLatin1String("zh") ? m_zh.get() : m_ru.get();
    }

    static void addLanguageRows(const char* context, const char* source)
    {
        for (const char* lang : {"zh", "ru"})
            QTest::addRow("%s %s: %s", lang, context, source) << QString(lang) << QString(context) << QString(source);
    }

private slots:
    void initTestCase()
    {
        m_zh = std::make_unique<QTranslator>();
        m_ru = std::make_unique<QTranslator>();
        QVERIFY2(m_zh->load(QString(kCompiled) + "velomar_zh.qm"), kCompiled);
        QVERIFY2(m_ru->load(QString(kCompiled) + "velomar_ru.qm"), kCompiled);
    }

    // The contexts come from the classes themselves where tr() is used, so a
    // class that moves into a namespace shows up here.
    void keyTextsTranslated_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        const char* editor = DeviceEditor::staticMetaObject.className();
        const char* list = DeviceAddPage::staticMetaObject.className();
        const char* calculator = DataCalculatorPage::staticMetaObject.className();
        const char* card = NM_Velomar::DeviceItemWidget::staticMetaObject.className();
        const char* app = apt::ToolsApplication::staticMetaObject.className();
        const char* update = UpdateDialog::staticMetaObject.className();
        addLanguageRows(editor, "+ Add");
        addLanguageRows(editor, "Channel Name :");
        addLanguageRows(editor, "Encoding Type :");
        addLanguageRows(editor, "Recommend Rate :");
        addLanguageRows(editor, "Medium");
        addLanguageRows(list, "Clear all the channels?");
        addLanguageRows(list, "Saved.");
        addLanguageRows(list, "Saving failed.");
        addLanguageRows(list, "You didn't select any files.");
        addLanguageRows("Report", "Space Given");         // the report's captions and figures
        addLanguageRows("Report", "%n day(s)");
        addLanguageRows("Report", "%n week(s)");
        addLanguageRows("Report", "%n month(s)");
        addLanguageRows(calculator, "h");
        addLanguageRows("DeviceListView", "Duplicate");    // the cards' context menu
        addLanguageRows("DeviceListView", "Move Down");
        addLanguageRows("PlanDocument", "Delete %1");      // what Undo and Redo name
        addLanguageRows(card, "Counts : %1");
        addLanguageRows(card, "Fixted Rate : %1 kbps");
        addLanguageRows(card, "Bitrate: %1 kbps (typed)");
        addLanguageRows("DeviceItemWidget", "Counts :");   // the card's design-time texts
        addLanguageRows(app, "Velomar is already running.");
        addLanguageRows(update, "Import Success, Restart Software to Work.");
        addLanguageRows(CapacityCalculation::staticMetaObject.className(), "Export");
        addLanguageRows(zodiz::BaseDialog::staticMetaObject.className(), "Cancel");
        addLanguageRows("AboutDialog", "No user manual found.");
        addLanguageRows("VelomarMainPage", "Exit the Velomar software?");
        addLanguageRows("VelomarMainPage", "Language");
        addLanguageRows("VelomarMainPage",
                        "The language was changed for this session only: it could not be saved to %1.");
        addLanguageRows(app, "Velomar could not be restarted. Start it again yourself.");
        addLanguageRows(editor, "A bitrate table row was skipped: %1.");
        addLanguageRows(editor, "%1 bitrate table rows were skipped. The first: %2.");
        addLanguageRows(editor, "No usable bitrate tables were found, so no bitrate can be recommended. "
                                "Enter it yourself.");
        addLanguageRows("BitrateTable", "the rate %1 is negative");
        addLanguageRows("BitrateTable", "the rate \"%1\" is not a whole number of kbps");
        addLanguageRows("engine::ReadError", "column '%1': ");
        addLanguageRows("WidgetDeviceListBorder",
                        "<html><head/><body><p><span style=\" font-size:18pt; color:#D9DaDb;\">NO DEVICE, </span>"
                        "<span style=\" font-size:18pt; font-weight:600; color:#D9dadb;\">Please Add Device!</span>"
                        "</p></body></html>");
    }

    void keyTextsTranslated()
    {
        QFETCH(QString, lang);
        QFETCH(QString, context);
        QFETCH(QString, source);
        // A count text is looked up for a count that needs the plural.
        const int n = source.contains(QLatin1String("%n")) ? 5 : -1;
        const QString text =
            translator(lang)->translate(context.toUtf8().constData(), source.toUtf8().constData(), nullptr, n);
        QVERIFY2(!text.isEmpty(), "no translation");
        QVERIFY2(text != source, qPrintable(text));
    }

    // The report's recorder table is headed by what its rows are, the
    // recorders; the storage table's column of the same English word holds
    // their number, and reads so.
    void recorderTableHeadings_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("column");
        QTest::newRow("zh") << "zh" << QString::fromUtf8("录像机") << QString::fromUtf8("录像机数量");
        QTest::newRow("ru") << "ru" << QString::fromUtf8("Регистраторы") << QString::fromUtf8("Регистраторов");
    }

    void recorderTableHeadings()
    {
        QFETCH(QString, lang);
        QTEST(translator(lang)->translate("Report", "Recorders", "recorder table caption"), "caption");
        QTEST(translator(lang)->translate("Report", "Recorders", "storage tables"), "column");
    }

    // What an English reader sees: the program's English catalogue words
    // the terse or misspelt sources anew (the sources stay the keys).
    void englishWording_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("shown");
        const char* list = DeviceAddPage::staticMetaObject.className();
        const char* calculator = DataCalculatorPage::staticMetaObject.className();
        const char* card = NM_Velomar::DeviceItemWidget::staticMetaObject.className();
        const char* editor = DeviceEditor::staticMetaObject.className();
        QTest::newRow("kbps") << list << "Kpbs" << "kbps";
        QTest::newRow("Mbps") << list << "Mpbs" << "Mbps";
        QTest::newRow("Gbps") << list << "Gpbs" << "Gbps";
        QTest::newRow("card's bitrate") << card << "Fixted Rate : %1 kbps" << "Bitrate: %1 kbps";
        QTest::newRow("total bandwidth") << "BandWidthPage" << "Total Band Width(%1)" << "Total Bandwidth (%1)";
        QTest::newRow("disk size") << calculator << "set disk size : " << "Disk Capacity: ";
        QTest::newRow("retention") << "DataDisplayPage" << "Video can be saved:" << "Retention Period:";
        QTest::newRow("report's days") << "Report" << "%n day(s)" << "%n days";
        QTest::newRow("report's kbps") << "Report" << "Kpbs" << "kbps";
        QTest::newRow("rate caption") << editor << "Recommend Rate :" << "Recommended Bitrate:";
        QTest::newRow("padding kept") << editor << "Frame Rate :     " << "Frame Rate (fps):     ";
        QTest::newRow("OK") << zodiz::BaseDialog::staticMetaObject.className() << "Confirm" << "OK";
        // Already plain English: shown as it is.
        QTest::newRow("as it is") << editor << "+ Add" << "+ Add";
    }

    void englishWording()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QTranslator english;
        QVERIFY(english.load(QString(kCompiled) + "velomar_en.qm"));
        const int n = source.contains(QLatin1String("%n")) ? 5 : -1;
        const QString text = english.translate(context.toUtf8().constData(), source.toUtf8().constData(), nullptr, n);
        QTEST(text.isEmpty() ? source : text, "shown");
    }

    // No English text the program shows keeps a misspelling, the word-space
    // before a colon, or the terse words a native reader stops at.
    void englishShowsNoSlips()
    {
        QString error;
        const QList<TsMessage> messages = readTs(QString(kSources) + "velomar_en.ts", &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        static const QRegularExpression slips(
            QStringLiteral("pbs\\b|Fixted|Scence|Templete|Band Width|Months\\(s\\)|\\w :|\\bCounts\\b|VarRate|"
                           "\\bset (disk|save)|record time|Recommend Rate|\\bHint\\b|DAY|WEEK|MONTH|Cal(Time|Disk|Band)"));
        // Placeholders the program replaces before showing anything.
        static const QSet<QString> notShown{QStringLiteral("TextLabel"), QStringLiteral("tip text"),
                                            QStringLiteral("null content")};
        QStringList found;
        for (const TsMessage& m : messages) {
            if (!m.live() || notShown.contains(m.source))
                continue;
            const QString shown = m.translation.isEmpty() ? m.source : m.translation;
            if (slips.match(shown).hasMatch())
                found << QStringLiteral("[%1] %2").arg(m.context, shown);
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // The totals count channel groups by comparing the displayed device kind
    // with "IPC" and "DVR"; the product name is a name in every language.
    void namesStayAsTheyAre_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        addLanguageRows(DeviceInfoManager::staticMetaObject.className(), "IPC");
        addLanguageRows(DeviceInfoManager::staticMetaObject.className(), "DVR");
        addLanguageRows(apt::ToolsApplication::staticMetaObject.className(), "Velomar");
        addLanguageRows("VelomarMainPage", "Velomar");
    }

    void namesStayAsTheyAre()
    {
        QFETCH(QString, lang);
        QFETCH(QString, context);
        QFETCH(QString, source);
        const QString text = translator(lang)->translate(context.toUtf8().constData(), source.toUtf8().constData());
        QVERIFY2(text.isNull() || text == source, qPrintable(text));
    }

    // The same thing seen from the program: device kinds offered by the
    // catalogue while a translation is installed still add up in the totals.
    void deviceKindsCountWhileTranslated_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("zh") << "zh";
        QTest::newRow("ru") << "ru";
    }

    void deviceKindsCountWhileTranslated()
    {
        QFETCH(QString, lang);
        QTemporaryDir empty;   // no data files: only the kinds matter here
        KestraGUIToolkit::SetTargetPath(empty.path());
        QVERIFY(QCoreApplication::installTranslator(translator(lang)));
        const QStringList kinds = DeviceInfoManager().getDeviceTypeNames();
        QCoreApplication::removeTranslator(translator(lang));
        KestraGUIToolkit::SetTargetPath(QString());
        QCOMPARE(kinds.size(), 2);

        engine::PlanGroup ipc;
        ipc.type = kinds.at(0);
        ipc.count = 4;
        ipc.bitrateKbps = 2048;
        engine::PlanGroup dvr = ipc;
        dvr.type = kinds.at(1);
        dvr.count = 3;
        const engine::Totals totals = engine::computeTotals({ipc, dvr});
        QCOMPARE(totals.channelCount, 7);
        QCOMPARE(totals.ipcCount, 4);
        QCOMPARE(totals.dvrCount, 3);
    }

    // Placeholders, rich-text tags, tabs, line ends and padding of every
    // message survive the translation, and nothing is left unfinished.
    void everyMessageKeepsItsFormat_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("en") << "en";
        QTest::newRow("zh") << "zh";
        QTest::newRow("ru") << "ru";
    }

    void everyMessageKeepsItsFormat()
    {
        QFETCH(QString, lang);
        QString error;
        const QList<TsMessage> messages = readTs(QString(kSources) + "velomar_" + lang + ".ts", &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(messages.size() > 100);
        QStringList faults;
        for (const TsMessage& m : messages) {
            if (!m.live())
                continue;
            // English shows a source as it is unless it words it anew.
            if (lang == QLatin1String("en") && m.translation.isEmpty() && m.type.isEmpty())
                continue;
            const QString fault = formatFault(m);
            if (!fault.isEmpty())
                faults << QStringLiteral("[%1] \"%2\": %3").arg(m.context, m.source, fault);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The checker above must see the faults it is there for.
    void formatCheckCatchesFaults_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("fault");
        QTest::newRow("good") << "X" << "Counts : %1" << "数量：%1" << "" << false;
        QTest::newRow("placeholders reordered") << "X" << "%1 of %2" << "%2 из %1" << "" << false;
        QTest::newRow("placeholder lost") << "X" << "Counts : %1" << "数量：" << "" << true;
        QTest::newRow("placeholder renumbered") << "X" << "Total Band Width(%1)" << "总带宽(%2)" << "" << true;
        QTest::newRow("tag lost") << "X" << "<p><b>A</b></p>" << "<p>A</p>" << "" << true;
        QTest::newRow("attribute changed") << "X" << "<span style=\"color:#acacac;\">A</span>"
                                           << "<span style=\"color:#000;\">A</span>" << "" << true;
        QTest::newRow("leading blank lost") << "X" << " Day(s)" << "天" << "" << true;
        QTest::newRow("trailing padding lost") << "X" << "Frame Rate :     " << "帧率：" << "" << true;
        QTest::newRow("tab lost") << "X" << "a\tb" << "a b" << "" << true;
        QTest::newRow("unfinished") << "X" << "Saved." << "Сохранено." << "unfinished" << true;
        QTest::newRow("empty") << "X" << "Saved." << "" << "" << true;
        QTest::newRow("template line with a field joined") << "X" << "Scene,Encoding\n" << "Сцена кодек\n" << "" << true;
        QTest::newRow("name translated") << "X" << "Velomar is already running." << "Веломар уже запущен." << "" << true;
        QTest::newRow("blank added to a glued text") << "DataCalculatorPage" << "Day(s)" << " дн." << "" << false;
        QTest::newRow("blank added elsewhere") << "DataDisplayPage" << "Day(s)" << " дн." << "" << true;
        QTest::newRow("two blanks added to a glued text") << "DataCalculatorPage" << "Week(s)" << "  weeks" << "" << true;
    }

    void formatCheckCatchesFaults()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(QString, type);
        QFETCH(bool, fault);
        TsMessage m;
        m.context = context;
        m.source = source;
        m.translation = translation;
        m.type = type;
        QCOMPARE(!formatFault(m).isEmpty(), fault);
    }

    // All three files are refreshed together.
    void filesHoldTheSameMessages()
    {
        QMap<QString, QSet<QString>> keys;
        for (const char* lang : {"en", "zh", "ru"}) {
            QString error;
            const QList<TsMessage> messages = readTs(QString(kSources) + "velomar_" + lang + ".ts", &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            for (const TsMessage& m : messages) {
                if (!m.live())
                    continue;
                keys[lang].insert(m.key());
                if (QLatin1String(lang) == QLatin1String("en")) {
                    // Nothing left unfinished: an English text is either
                    // shown as its source or worded anew.
                    QVERIFY2(m.type.isEmpty(), qPrintable(m.source));
                    // The calculator's tab captions are terse source keys
                    // that English must word.
                    static const QSet<QString> keys{QStringLiteral("CalTime"), QStringLiteral("CalDisk"),
                                                    QStringLiteral("CalBandWith")};
                    if (keys.contains(m.source))
                        QVERIFY2(!m.translation.isEmpty(), qPrintable(m.source));
                }
            }
        }
        QVERIFY(!keys["en"].isEmpty());
        QCOMPARE(keys["zh"], keys["en"]);
        QCOMPARE(keys["ru"], keys["en"]);
    }

    // What the program loads is what the sources say: catches a stale build
    // and a context the compiler would file differently.
    void compiledCataloguesMatchTheSources_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("zh") << "zh";
        QTest::newRow("ru") << "ru";
    }

    void compiledCataloguesMatchTheSources()
    {
        QFETCH(QString, lang);
        QString error;
        const QList<TsMessage> messages = readTs(QString(kSources) + "velomar_" + lang + ".ts", &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList stale;
        for (const TsMessage& m : messages) {
            if (!m.live() || m.type == QLatin1String("unfinished"))
                continue;
            const QByteArray context = m.context.toUtf8();
            const QByteArray source = m.source.toUtf8();
            const QByteArray comment = m.comment.toUtf8();
            const QString compiled = translator(lang)->translate(context.constData(), source.constData(),
                                                                 m.comment.isEmpty() ? nullptr : comment.constData());
            if (compiled != m.translation)
                stale << QStringLiteral("[%1] \"%2\"").arg(m.context, m.source);
        }
        QVERIFY2(stale.isEmpty(), qPrintable(stale.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
