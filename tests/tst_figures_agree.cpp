// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The same plan's figures from the three places that show them: the
// window's calculator tabs, the PDF report (`Velomar --export-report`) and
// `velomar-calc --format json`. All three take them from the engine, so
// they must agree, also where a need lies beyond the 50,000 TB the
// calculator's disk figure can show.

#include "tests/WindowDriver.h"
#include "app/ConfigureManager.h"
#include "app/LanaguageManager.h"
#include "toolkit/CGenericDS.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/DialogRunner.h"

#include <QApplication>
#include <QDir>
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
        QCOMPARE(plain(child<QLabel>(w, "m_labelByDay")), QString::number(time.value("days").toInt()));
        QCOMPARE(plain(child<QLabel>(w, "m_labelByWeek")), QString::number(time.value("weeks").toInt()));
        QCOMPARE(plain(child<QLabel>(w, "m_labelByMonth")), QString::number(time.value("months").toInt()));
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
        QVERIFY2(says(QString("%1 days? %2 weeks? %3 months?")
                          .arg(time.value("days").toInt())
                          .arg(time.value("weeks").toInt())
                          .arg(time.value("months").toInt())),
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
