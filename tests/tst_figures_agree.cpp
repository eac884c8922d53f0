// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The same plan's figures from the three places that show them: the
// window's calculator tabs, the PDF report (`Velomar --export-report`) and
// `velomar-calc --format json`. All three take them from the engine, so
// they must agree, also where a need lies beyond the 50,000 TB the
// calculator's disk figure can show; and so must the switches, the PoE
// watts, the bill's total and the comparison with the variants, which each
// of them formats in its own way.

#include "tests/WindowDriver.h"
#include "app/ConfigureManager.h"
#include "app/LanaguageManager.h"
#include "results/ComparePage.h"
#include "results/DataCalculatorPage.h"
#include "results/PowerPage.h"
#include "results/QuotePage.h"
#include "results/StorageSystemPage.h"
#include "toolkit/CGenericDS.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/DialogRunner.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

namespace {

const QString kBuild = QStringLiteral(VELOMAR_BUILD_DIR);
const QString kFixtures = QStringLiteral(VELOMAR_SOURCE_DIR "/tests/fixtures/cli/");

QString plain(const QLabel* label)
{
    QTextDocument doc;
    doc.setHtml(label->text());
    return doc.toPlainText().simplified();
}

// The report writes its figures with the thousands separators of its
// language, English here, and leaves their units to the column captions:
// "65426.09 TB" is "65,426.09" there.
QString grouped(const QString& figure)
{
    QString number = figure.section(' ', 0, 0);
    const int point = number.indexOf('.');
    for (int at = (point < 0 ? int(number.size()) : point) - 3; at > 0; at -= 3)
        number.insert(at, ',');
    return number;
}

// A figure of the comparison as the window and the report both show it
// with no unit, from the window's cell ("78776 kbps", "6.12 TB", "—"):
// the report writes "–" where the window writes "—".
QString reportFigure(QString windowValue)
{
    windowValue.replace(QChar(0x00A0), QLatin1Char(' '));
    if (windowValue == QStringLiteral("\u2014"))
        return QStringLiteral("\u2013");
    return grouped(windowValue.section(' ', 0, 0).remove(QLatin1Char(',')));
}

QString run(const QString& program, const QStringList& arguments, int* exitCode)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(120000)) {
        *exitCode = -1;
        return QString();
    }
    *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

} // namespace

class TestFiguresAgree : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_setup;

private slots:
    void initTestCase()
    {
        QVERIFY(m_setup.isValid());
        KestraGUIToolkit::SetTargetPath(kBuild);
        KestraGUIToolkit::CGenericDS root("Setup");
        root.AddChild("Translator").AddChild("Value", QStringLiteral("0"));
        const QString setup = m_setup.filePath(QStringLiteral("Setup.xml"));
        QVERIFY(root.SaveXML(setup));
        QVERIFY(apt::ConfigureManager::instance()->load(setup));
        apt::LanaguageManager::destroyInstance();
    }
    void cleanupTestCase()
    {
        zodiz::DialogRunner::clearHandlers();
        KestraGUIToolkit::SetTargetPath(QString());
    }

    void windowReportAndCommandLineAgree_data()
    {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<int>("recorders");   // -1: not checked on its own
        QTest::newRow("groups on the calculator's settings") << "site.velomar" << -1;
        QTest::newRow("groups recording their own way, storage and network set") << "site-recording.velomar" << 2;
        // 2 x 1000 channels at 8192 kbps kept 12 months: 65,430 TB, beyond
        // the 50,000 TB the disk figure shows (it reads 0 GB); the recorders
        // are sized for the whole need, not for that 0. One channel keeps
        // 32.7 TB and a recorder of eight 8 TB disks in RAID 5 holds 56 TB,
        // so each channel takes a recorder of its own.
        QTest::newRow("beyond 50,000 TB") << "beyond-50000tb.velomar" << 2000;
    }

    void windowReportAndCommandLineAgree()
    {
        QFETCH(QString, plan);
        QFETCH(int, recorders);
        const QString path = kFixtures + plan;

        // ---- velomar-calc
        int code = 0;
        const QString json = run(kBuild + "/velomar-calc", {"--format", "json", path}, &code);
        QCOMPARE(code, 0);
        const QJsonObject calc = QJsonDocument::fromJson(json.toUtf8()).object();
        const QJsonObject totals = calc.value("totals").toObject();
        const QJsonObject time = calc.value("time").toObject();
        const QJsonObject disk = calc.value("disk").toObject();
        const QJsonObject storage = calc.value("storage_system").toObject();
        const QJsonObject network = calc.value("network").toObject();
        QVERIFY2(!storage.isEmpty() && !network.isEmpty(), qPrintable(json.left(2000)));
        const QString calcRecorders = QString::number(storage.value("recorders").toInt());
        const QString calcDisks = QString::number(storage.value("disks").toInt());
        if (recorders >= 0)
            QCOMPARE(storage.value("recorders").toInt(), recorders);

        // ---- the window, with the plan opened as a user opens it
        StartedWindow window = buildLikeStartUp();
        QVERIFY(window->openPlanFile(path));
        QWidget* w = window.get();
        // Every tab in turn, as a user reads them.
        click(child<QPushButton>(w, "calTimeBtn"));
        // A disk that holds days but not a whole week or month shows "<1"
        // there, where velomar-calc's JSON keeps the bare count 0.
        const int days = time.value("days").toInt();
        const auto shown = [days](int whole) { return whole == 0 && days > 0 ? QStringLiteral("<1") : QString::number(whole); };
        QCOMPARE(plain(child<QLabel>(w, "m_labelByDay")), QString::number(days));
        QCOMPARE(plain(child<QLabel>(w, "m_labelByWeek")), shown(time.value("weeks").toInt()));
        QCOMPARE(plain(child<QLabel>(w, "m_labelByMonth")), shown(time.value("months").toInt()));
        click(child<QPushButton>(w, "calDiskBtn"));
        const QString required = disk.value("required_text").toString();   // "4 TB", "0 GB"
        QCOMPARE(plain(child<QLabel>(w, "m_labelDisplaySize")).remove(' '), QString(required).remove(' '));
        click(child<QPushButton>(w, "calBandWithBtn"));
        const QString channels = QString::number(totals.value("channels").toInt());
        QVERIFY(plain(child<QLabel>(w, "channelLabel")).startsWith(channels + ' '));
        const QString liveView = totals.value("live_view_text").toString().section(' ', 0, 0);   // "10.0"
        QVERIFY2(plain(child<QLabel>(w, "bandWidthLabel")).startsWith(liveView + ' '),
                 qPrintable(plain(child<QLabel>(w, "bandWidthLabel"))));
        const QString uplink = plain(child<QLabel>(w, "m_labelUplink"));   // "90 Mbps", "19.1 Mbps"
        // One decimal in the window, two in the JSON.
        QVERIFY2(qAbs(uplink.section(' ', 0, 0).toDouble() - network.value("uplink_mbps").toDouble()) <= 0.05,
                 qPrintable(uplink));
        click(child<QPushButton>(w, "calStorageBtn"));
        QCOMPARE(plain(child<QLabel>(w, "m_labelRecorders")), calcRecorders);
        QCOMPARE(plain(child<QLabel>(w, "m_labelDisks")), calcDisks);
        const QString requiredCapacity = plain(child<QLabel>(w, "m_labelRequiredTB"));
        window.reset();

        // ---- the report
        QTemporaryDir dir;
        const QString pdf = dir.filePath("report.pdf");
        const QString said = run(kBuild + "/Velomar", {"--export-report", path, pdf}, &code);
        QVERIFY2(code == 0, qPrintable(said));
        QString text = run("pdftotext", {"-layout", pdf, "-"}, &code);
        QCOMPARE(code, 0);
        text.replace(QRegularExpression("\\s+"), " ");
        // The program speaks English through its translation: "1 day",
        // "10 days".
        auto says = [&text](const QString& pattern) {
            return text.contains(QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption));
        };
        // As the window: a period the disk holds days of but not one whole
        // of reads "less than a week" (a month) there.
        const auto period = [days](int whole, const char* unit) {
            return whole == 0 && days > 0 ? QStringLiteral("less than a %1").arg(QLatin1String(unit))
                                          : QStringLiteral("%1 %2s?").arg(whole).arg(QLatin1String(unit));
        };
        QVERIFY2(says(QString("%1 days? %2 %3")
                          .arg(days)
                          .arg(period(time.value("weeks").toInt(), "week"))
                          .arg(period(time.value("months").toInt(), "month"))),
                 qPrintable(text));
        QVERIFY2(says("h " + QRegularExpression::escape(required) + " Bandwidth"), qPrintable(text));
        // The unit as the bandwidth tab spells it ("Mpbs"), or its translation.
        QVERIFY2(says("\\b" + channels + " " + QRegularExpression::escape(liveView) + " [KMG]b?p?b?s"),
                 qPrintable(text));
        if (storage.value("configured").toBool()) {
            QVERIFY2(says(QRegularExpression::escape(grouped(requiredCapacity)) + " " + grouped(calcRecorders) + " "
                          + grouped(calcDisks) + "\\b"),
                     qPrintable(requiredCapacity + " " + calcRecorders + " " + calcDisks + "\n" + text));
        }
        if (network.value("configured").toBool()) {
            QVERIFY2(says("Uplink \\(Mbps\\).* " + QRegularExpression::escape(grouped(uplink)) + "\\b"), qPrintable(text));
        }
    }

    void systemQuoteAndComparisonAgree_data()
    {
        QTest::addColumn<QString>("plan");
        // What the plan has, so that agreeing on nothing cannot pass.
        QTest::addColumn<int>("switches");
        QTest::addColumn<QString>("total");   // the bill's, "" when nothing has a price
        QTest::addColumn<int>("columns");     // the plan and its variants
        QTest::addColumn<int>("unworkable");  // the column that is not workable, -1: none
        QTest::newRow("switches chosen automatically, no prices")
            << "agree-poe.velomar" << 1 << QString() << 1 << -1;
        // A switch price, a line per channel and a line without a price.
        QTest::newRow("a quote, one line unpriced") << "quote.velomar" << 2 << "820.00" << 1 << -1;
        // H.265, two bays in RAID 6 (cannot be built) and a fortnight kept.
        QTest::newRow("variants, one not workable") << "agree-variants.velomar" << 3 << "1467.00" << 4 << 2;
    }

    void systemQuoteAndComparisonAgree()
    {
        QFETCH(QString, plan);
        QFETCH(int, switches);
        QFETCH(QString, total);
        QFETCH(int, columns);
        QFETCH(int, unworkable);
        const QString path = kFixtures + plan;

        // ---- velomar-calc
        int code = 0;
        const QString json = run(kBuild + "/velomar-calc", {"--format", "json", path}, &code);
        QCOMPARE(code, 0);
        const QJsonObject calc = QJsonDocument::fromJson(json.toUtf8()).object();
        // The switches the cameras are placed on; a recorder's own ports
        // are listed with them but are no switch.
        int calcSwitches = 0;
        double poeW = 0.0;
        for (const QJsonValue& entry : calc.value("switches").toArray()) {
            const QJsonObject port = entry.toObject();
            calcSwitches += port.value("recorder").isNull() ? 1 : 0;
            poeW += port.value("poe_w").toDouble();
        }
        QCOMPARE(calcSwitches, switches);
        const QString watts = QString::number(poeW, 'f', 1);
        const QString currency = calc.value("currency").toString();
        const QJsonValue bomTotal = calc.value("bom_total");
        QCOMPARE(bomTotal.isNull() ? QString() : QString::number(bomTotal.toDouble(), 'f', 2), total);
        const QJsonArray comparison = calc.value("comparison").toArray();
        QCOMPARE(comparison.size(), columns);

        // ---- the window
        StartedWindow window = buildLikeStartUp();
        QVERIFY(window->openPlanFile(path));
        QWidget* w = window.get();
        click(child<QPushButton>(w, "calStorageBtn"));
        auto* calculator = child<DataCalculatorPage>(w, "m_dataCalculatorPage");
        PowerPage* power = calculator->getStorageSystemPage()->powerPage();
        QCOMPARE(plain(child<QLabel>(power, "m_labelSwitches")), QString::number(switches));
        // The window leaves off a decimal that is 0 ("231 W").
        const QString windowWatts = plain(child<QLabel>(power, "m_labelPoeWattsTotal"));
        QVERIFY2(windowWatts.endsWith(" W") && windowWatts.section(' ', 0, 0).toDouble() == watts.toDouble(),
                 qPrintable(windowWatts));
        const QString windowTotal = plain(child<QLabel>(window->quotePage(), "m_labelBomTotal"));
        QCOMPARE(windowTotal, total.isEmpty() ? QString("Quantities only")
                                              : QString("Total: %1 %2").arg(grouped(total), currency));

        click(child<QPushButton>(w, "calCompareBtn"));
        ComparePage* compare = calculator->getComparePage();
        QVERIFY(compare->isVisible());
        QCOMPARE(compare->columnCount(), columns);
        // The window's cells, row by row, for the report below.
        QMap<ComparePage::Row, QStringList> shown;
        for (int c = 0; c < columns; ++c) {
            const QJsonObject column = comparison.at(c).toObject();
            auto cell = [compare, c](ComparePage::Row row) {
                return compare->cell(row, c).value.replace(QChar(0x00A0), QLatin1Char(' '));
            };
            for (int r = 0; r < ComparePage::RowCount; ++r) {
                if (compare->isRowShown(ComparePage::Row(r)))
                    shown[ComparePage::Row(r)] << cell(ComparePage::Row(r));
            }
            const QByteArray where = QByteArray::number(c) + ": " + column.value("name").toString().toUtf8();
            QVERIFY2(compare->isWorkable(c) == column.value("workable").toBool(), where);
            QVERIFY2(column.value("workable").toBool() == (c != unworkable), where);
            QCOMPARE(cell(ComparePage::Recording), QString("%1 kbps").arg(column.value("recording_kbps").toInteger()));
            QCOMPARE(cell(ComparePage::LiveView), QString("%1 kbps").arg(column.value("live_view_kbps").toInteger()));
            // The window's TB to two places of the exact need, the JSON's
            // whole GB rounded up.
            const double tb = cell(ComparePage::Storage).section(' ', 0, 0).toDouble();
            QVERIFY2(qAbs(tb - column.value("required_gb").toDouble() / 1000.0) <= 0.01,
                     qPrintable(cell(ComparePage::Storage)));
            // A row no column has a figure for is left out; a column
            // without one shows a dash.
            auto count = [&column, compare](ComparePage::Row row, const char* key) {
                const QJsonValue v = column.value(QLatin1String(key));
                if (!compare->isRowShown(row))
                    return v.isNull() ? QString() : QStringLiteral("row hidden, but %1 in the JSON").arg(v.toInt());
                return v.isNull() ? QStringLiteral("\u2014") : QString::number(v.toInt());
            };
            QCOMPARE(cell(ComparePage::Disks), count(ComparePage::Disks, "disks"));
            QCOMPARE(cell(ComparePage::Recorders), count(ComparePage::Recorders, "recorders"));
            QCOMPARE(cell(ComparePage::Switches), count(ComparePage::Switches, "switches"));
            const double uplink = cell(ComparePage::Uplink).section(' ', 0, 0).toDouble();
            QVERIFY2(qAbs(uplink - column.value("uplink_mbps").toDouble()) <= 0.05, qPrintable(cell(ComparePage::Uplink)));
            const QJsonValue cost = column.value("cost");
            if (cost.isNull())
                QCOMPARE(cell(ComparePage::Cost), compare->isRowShown(ComparePage::Cost) ? QStringLiteral("\u2014") : QString());
            else
                QVERIFY2(cell(ComparePage::Cost).startsWith(grouped(QString::number(cost.toDouble(), 'f', 2)) + ' ' + currency),
                         qPrintable(cell(ComparePage::Cost)));
        }
        // The plan's own column is the one the other tabs show.
        QCOMPARE(shown.value(ComparePage::Switches).first(), QString::number(switches));
        window.reset();

        // ---- the report
        QTemporaryDir dir;
        const QString pdf = dir.filePath("report.pdf");
        const QString said = run(kBuild + "/Velomar", {"--export-report", path, pdf}, &code);
        QVERIFY2(code == 0, qPrintable(said));
        QString text = run("pdftotext", {"-layout", pdf, "-"}, &code);
        QCOMPARE(code, 0);
        text.replace(QRegularExpression("\\s+"), " ");
        auto says = [&text](const QString& pattern) { return text.contains(QRegularExpression(pattern)); };
        // The power table's switches and watts, before the next table or
        // the page's foot.
        QVERIFY2(says("PoE Total \\(W\\) .*? " + QString::number(switches) + " " + QRegularExpression::escape(grouped(watts))
                      + " (PoE Ports|Velomar)"),
                 qPrintable(text));
        if (total.isEmpty())
            QVERIFY2(!says("Grand Total"), qPrintable(text));
        else
            QVERIFY2(says("Grand Total \\(" + currency + "\\) " + QRegularExpression::escape(grouped(total)) + " "),
                     qPrintable(text));
        if (columns < 2)
            return;
        // Each row of the alternatives: its caption, then every column's
        // figure as the window shows it, in the report's own notation.
        const QList<QPair<ComparePage::Row, QString>> rows = {
            {ComparePage::Recording, "Recording bandwidth (kbps)"},
            {ComparePage::LiveView, "Live-view bandwidth (kbps)"},
            {ComparePage::Storage, "Storage needed (TB)"},
            {ComparePage::Disks, "Disks"},
            {ComparePage::Recorders, "Recorders"},
            {ComparePage::Uplink, "Network uplink (Mbps)"},
            {ComparePage::Switches, "Switches"},
            {ComparePage::Cost, "Total cost (" + currency + ")"},
        };
        for (const auto& row : rows) {
            if (!shown.contains(row.first))
                continue;
            QStringList figures;
            for (const QString& value : shown.value(row.first))
                figures << QRegularExpression::escape(reportFigure(value));
            QVERIFY2(says(QRegularExpression::escape(row.second) + " " + figures.join(' ') + " "),
                     qPrintable(row.second + ": " + shown.value(row.first).join(" | ") + "\n" + text));
        }
        // Under the table, each variant's note says whether it is workable.
        const QString notes = text.mid(text.indexOf("Under each variant"));
        for (int c = 1; c < columns; ++c) {
            const QString name = comparison.at(c).toObject().value("name").toString();
            const QRegularExpressionMatch note =
                QRegularExpression(QRegularExpression::escape(name) + " .*?(All changes apply|Not workable)")
                    .match(notes);
            QVERIFY2(note.hasMatch(), qPrintable(name + "\n" + notes));
            QCOMPARE(note.captured(1), c == unworkable ? QString("Not workable") : QString("All changes apply"));
        }
    }
};

int main(int argc, char* argv[])
{
    // The window's recent plans and recovery copy go to folders of the
    // test's own.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", QDir(home.path()).filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", QDir(home.path()).filePath(QStringLiteral("cache")).toLocal8Bit());
    QApplication app(argc, argv);
    TestFiguresAgree test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_figures_agree.moc"
