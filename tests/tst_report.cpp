#include "results/BandWidthPage.h"
#include "results/DataCalculatorPage.h"
#include "results/DeviceAddPage.h"
#include "results/StorageSystemPage.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/BaseDialog.h"
#include "zodiz/DialogRunner.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

namespace {

StructDeviceItem group(const QString& name, int channels, double kbps, const QString& resolution,
                       const QString& frameRate, const QString& encoding)
{
    StructDeviceItem g;
    g.strDeviceType = QStringLiteral("IPC");
    g.strChannelName = name;
    g.strEncodingType = encoding;
    g.iChannelCount = channels;
    g.strResolution = resolution;
    g.strFrameRate = frameRate;
    g.dBitrate = kbps;
    g.iUsage = 3;
    return g;
}

struct Hint
{
    QString objectName, title, text;
    QSize size;
};

// Answers every dialog the page opens and remembers what it was shown.
struct Dialogs
{
    QList<Hint> hints;
    QList<QStringList> fileRequests; // caption, directory, filter
    QString answer;

    Dialogs()
    {
        zodiz::DialogRunner::setExecHandler([this](QDialog* d) {
            auto* dialog = qobject_cast<zodiz::BaseDialog*>(d);
            Hint h;
            h.objectName = d->objectName();
            h.title = d->windowTitle();
            h.size = d->size();
            if (dialog && dialog->defaultTextLabel()) {
                QTextDocument doc;
                doc.setHtml(dialog->defaultTextLabel()->text());
                h.text = doc.toPlainText();
            }
            hints << h;
            return 1;
        });
        zodiz::DialogRunner::setFileHandler([this](zodiz::DialogRunner::FileMode mode, const QString& caption,
                                                   const QString& directory, const QString& filter) {
            fileRequests << QStringList{mode == zodiz::DialogRunner::FileMode::Save ? "save" : "open", caption,
                                        directory, filter};
            return answer;
        });
    }
    ~Dialogs() { zodiz::DialogRunner::clearHandlers(); }
    QStringList hintTexts() const
    {
        QStringList out;
        for (const Hint& h : hints)
            out << h.text;
        return out;
    }
};

QString pdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfInfo(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    if (!p.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT
private:
    // A plan of two groups added B then A, and the calculator's results for
    // its default inputs.
    void makePlan(DeviceAddPage& page, DataCalculatorPage& calculator)
    {
        connect(&page, &DeviceAddPage::SignalDeviceChanged, &calculator, &DataCalculatorPage::OnDeviceChanged);
        connect(&page, &DeviceAddPage::signalDeviceChangedToBandwith, &calculator,
                &DataCalculatorPage::onDeviceChangedToBandWidth, Qt::DirectConnection);
        page.addDeviceTypeItem(group("Bay B(2)", 4, 4096, "1080P", "25", "H.264"));
        page.addDeviceTypeItem(group("Aisle A(1)", 2, 1536.5, "D1", "12", "H.265"));
    }

private slots:
    void initTestCase()
    {
        KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
    }
    void cleanupTestCase()
    {
        KestraGUIToolkit::SetTargetPath(QString());
    }

    void sectionMarkup()
    {
        QMap<long long, StructDeviceItem> groups;
        groups.insert(1, group("Gate(1)", 4, 4096, "1080P", "25", "H.264"));
        Result r;
        r.diskSpace = "4TB";
        r.recordTimePerDay = 24;
        r.timeByDay = "88 Day(s)";
        r.timeByWeek = "12 Week(s)";
        r.timeByMonth = "2 Month(s)";
        r.saveTime = "1Week(s)";
        r.dailyRecordTime = 24;
        r.requiredDiskSpace = "319 GB";
        r.channelCount = "4";
        r.bandWidth = "16.0Mpbs";

        const QStringList sections = DeviceAddPage::reportSections(groups, r);
        QCOMPARE(sections.size(), 4);

        const QString devices = QStringLiteral(
            "<div align='center'>\t\t\t\t\t\t<table width=\"90%\" border=\"0\" bordercolor=\"#FBFBFB\" cellspacing=\"0\" "
            "\t\t\t\t\t\tcellpadding=\"0\" id=\"FileTabletoo\" style=\"border-collapse:collapse\">\t\t\t\t\t\t<tr  "
            "align=\"center\" style=\"background:#FBFBFB\">\t\t\t\t\t\t<td><label><font size='+2' "
            "color='black'>Devices</font></label></td>\t\t\t\t\t\t</tr>"
            "<div align='center'>\t\t\t\t\t<table width=\"90%\" border=\"1\" bordercolor=\"#ABBDD1\" cellspacing=\"0\" "
            "\t\t\t\t\tcellpadding=\"0\" id=\"FileTabletoo\" style=\"border-collapse:collapse\">\t\t\t\t\t<tr  "
            "align=\"center\" style=\"background:#D9D9D9\">\t\t\t\t\t<td><label>Device Name</label></td>\t\t\t\t\t"
            "<td><label>Device Quantity</label></td>\t\t\t\t\t<td><label>Resolution</label></td>\t\t\t\t\t"
            "<td><label>Frame Rate(fps)</label></td>\t\t\t\t\t<td><label>Encoding</label></td>\t\t\t\t\t"
            "<td><label>Recommended Bitrate(kbps)</label></td>\t\t\t\t\t</tr>"
            "<tr  align=\"center\">\t\t\t\t\t\t   <td><label>Gate(1)</label></td>\t\t\t\t\t\t   <td><label>4</label>"
            "</td>\t\t\t\t\t\t   <td><label>1080P</label></td>\t\t\t\t\t\t   <td><label>25</label></td>\t\t\t\t\t\t"
            "   <td><label>H.264</label></td>\t\t\t\t\t\t   <td><label>4096</label></td>\t\t\t\t\t\t   </tr>"
            "</table></div>");
        QCOMPARE(sections[0], devices);

        const QString space = QStringLiteral(
            "<div align='center'>\t\t\t\t\t\t<table width=\"90%\" border=\"0\" bordercolor=\"#FBFBFB\" cellspacing=\"0\" "
            "\t\t\t\t\t\tcellpadding=\"0\" id=\"FileTabletoo\" style=\"border-collapse:collapse\">\t\t\t\t\t\t<tr  "
            "align=\"center\" style=\"background:#FBFBFB\">\t\t\t\t\t\t<td><label><font size='+2' "
            "color='black'>Space Given</font></label></td>\t\t\t\t\t\t</tr>"
            "<div align='center'>\t\t\t\t\t<table width=\"90%\" border=\"1\" bordercolor=\"#ABBDD1\" cellspacing=\"0\" "
            "\t\t\t\t\tcellpadding=\"0\" id=\"FileTabletoo\" style=\"border-collapse:collapse\">\t\t\t\t\t<tr  "
            "align=\"center\" style=\"background:#D9D9D9\">\t\t\t\t\t<td><label>Disk Space</label></td>\t\t\t\t\t"
            "<td><label>Recording Time/day</label></td>\t\t\t\t\t<td><label>Recording Time By Day</label></td>"
            "\t\t\t\t\t<td><label>Recording Time By Week</label></td>\t\t\t\t\t<td><label>Recording Time By Month"
            "</label></td>\t\t\t\t\t</tr>"
            "<tr  align=\"center\">\t\t\t\t\t   <td><label>4TB</label></td>\t\t\t\t\t   <td><label>24h</label></td>"
            "\t\t\t\t\t   <td><label>88 Day(s)</label></td>\t\t\t\t\t   <td><label>12 Week(s)</label></td>\t\t\t\t\t"
            "   <td><label>2 Month(s)</label></td>\t\t\t\t\t   </tr>"
            "</table></div>");
        QCOMPARE(sections[1], space);

        const QString time = QStringLiteral(
            "<div align='center'>\t\t\t\t<table width=\"90%\" border=\"0\" bordercolor=\"#FBFBFB\" cellspacing=\"0\" "
            "\t\t\t\tcellpadding=\"0\" id=\"FileTabletoo\" style=\"border-collapse:collapse\">\t\t\t\t<tr  "
            "align=\"center\" style=\"background:#FBFBFB\">\t\t\t\t<td><label><font size='+2' "
            "color='black'>Time Given</font></label></td>\t\t\t\t</tr>"
            "<div align='center'>\t\t\t<table width=\"90%\" border=\"1\" bordercolor=\"#ABBDD1\" cellspacing=\"0\" "
            "\t\t\tcellpadding=\"0\" id=\"FileTabletoo\" style=\"border-collapse:collapse\">\t\t\t<tr  "
            "align=\"center\" style=\"background:#D9D9D9\">\t\t\t<td><label>Recording Time</label></td>\t\t\t"
            "<td><label>Recording Time/day</label></td>\t\t\t<td><label>Required Disk Space</label></td>\t\t\t</tr>"
            "<tr  align=\"center\">\t\t\t\t\t   <td><label>1Week(s)</label></td>\t\t\t\t\t   <td><label>24h</label>"
            "</td>\t\t\t\t\t   <td><label>319 GB</label></td>\t\t\t\t\t   </tr>"
            "</table></div>");
        QCOMPARE(sections[2], time);

        const QString bandwidth = QStringLiteral(
            "<div align='center'>\t\t\t\t<table width=\"90%\" border=\"0\" bordercolor=\"#FBFBFB\" cellspacing=\"0\" "
            "\t\t\t\tcellpadding=\"0\" id=\"FileTabletoo\" style=\"border-collapse:collapse\">\t\t\t\t<tr  "
            "align=\"center\" style=\"background:#FBFBFB\">\t\t\t\t<td><label><font size='+2' "
            "color='black'>Bandwidth</font></label></td>\t\t\t\t</tr>"
            "<div align='center'>\t\t\t<table width=\"90%\" border=\"1\" bordercolor=\"#ABBDD1\" cellspacing=\"0\" "
            "\t\t\tcellpadding=\"0\" id=\"FileTabletoo\" style=\"border-collapse:collapse\">\t\t\t<tr  "
            "align=\"center\" style=\"background:#D9D9D9\">\t\t\t<td><label>Total device number</label></td>\t\t\t"
            "<td><label>Total Band Width</label></td>\t\t\t</tr>"
            "<tr  align=\"center\">\t\t\t\t\t   <td><label>4</label></td>\t\t\t\t\t   <td><label>16.0Mpbs</label>"
            "</td>\t\t\t\t\t   </tr>"
            "</table></div>");
        QCOMPARE(sections[3], bandwidth);

        QCOMPARE(DeviceAddPage::reportSectionGap(), QString("<div><br/></div><div><br/></div>"));
    }

    // The sections that follow the four, each only when there is something
    // to say: groups recording their own way, a storage system and a
    // network the user set.
    void recordingStorageAndNetworkSections()
    {
        QMap<long long, StructDeviceItem> groups;
        StructDeviceItem gate = group("Gate(1)", 1, 4096, "1080P", "25", "H.264");
        gate.recording.mode = engine::RecordingMode::Event;
        gate.recording.eventSharePercent = 50;
        gate.recording.hoursPerDay = 12;
        gate.recording.retentionDays = 14;
        gate.recording.substreamKbps = 256;
        groups.insert(1, gate);
        groups.insert(2, group("Yard(2)", 1, 4096, "1080P", "25", "H.264"));
        Result r;
        r.dailyRecordTime = 24;
        r.archiveDays = 7;

        auto plain = [](const QString& html) {
            QTextDocument doc;
            doc.setHtml(html);
            return doc.toPlainText().simplified();
        };

        QStringList sections = DeviceAddPage::reportSections(groups, r);
        QCOMPARE(sections.size(), 5);
        // 4096 kbps for 12 h at half the time: 11.36 GB a day, 14 days of it;
        // the other group 24 h a day for the calculator's week.
        QCOMPARE(plain(sections[4]),
                 QString::fromUtf8("Recording Device Name Recording Mode Hours per Day Retention Sub-stream (kbps) "
                                   "Storage per Day (GB) Required Storage (GB) "
                                   "Gate(1) Event 50 % 12 h/day 14 days 256 11.4 159.0 "
                                   "Yard(2) Continuous 24 h/day 7 days \u2013 45.4 318.0 "
                                   "Total 56.8 477.1"));

        r.storage.configured = true;
        r.storageFigures = engine::storageSystemFigures(r.storage, 0.48, 8.0);
        r.requiredTB = 0.48;
        r.network.configured = true;
        r.network.clients = 2;
        r.networkFigures = engine::networkFigures(r.network, 8192, 4096);
        sections = DeviceAddPage::reportSections(groups, r);
        QCOMPARE(sections.size(), 7);
        QCOMPARE(plain(sections[5]),
                 QString("Storage System Disk Size Disk Bays RAID Hot Spares Recorder Bandwidth Data Disks per Recorder "
                         "Usable per Recorder Required Capacity Recorders Disks "
                         "8 TB 8 RAID 5 0 320 Mbps 7 56 TB / 50.93 TiB 0.48 TB 1 8"));
        // (8192 + 2 x 4096 kbps) / 1024 x 1.3
        QCOMPARE(plain(sections[6]),
                 QString("Network Live-view Clients Headroom Uplink Link Utilisation 2 30 % 20.8 Mbps 100 Mbit/s 20.8 %"));

        // A combination that cannot work is reported as such.
        r.storage.raid = engine::RaidLevel::Raid6;
        r.storage.bays = 3;
        r.storageFigures = engine::storageSystemFigures(r.storage, 0.48, 8.0);
        QCOMPARE(plain(DeviceAddPage::reportSections(groups, r)[5]),
                 QString("Storage System Disk Size Disk Bays RAID Hot Spares Recorder Bandwidth Problem "
                         "8 TB 3 RAID 6 0 320 Mbps RAID 6 needs at least four disks besides the hot spares."));

        // Without group settings, only what the user set is added.
        groups[1].recording = engine::GroupRecording();
        r.network.configured = false;
        sections = DeviceAddPage::reportSections(groups, r);
        QCOMPARE(sections.size(), 5);
        QVERIFY(plain(sections[4]).startsWith("Storage System "));
    }

    void namesAreTextNotMarkup()
    {
        QMap<long long, StructDeviceItem> groups;
        groups.insert(1, group("<b>Dock</b> & Gate(1)", 1, 512, "CIF", "25", "H.264"));
        const QString devices = DeviceAddPage::reportSections(groups, Result()).first();
        QVERIFY(devices.contains("<td><label>&lt;b&gt;Dock&lt;/b&gt; &amp; Gate(1)</label></td>"));
    }

    void exportWritesThePdf()
    {
        QTemporaryDir dir;
        DeviceAddPage page;
        DataCalculatorPage calculator;
        makePlan(page, calculator);

        Dialogs dialogs;
        dialogs.answer = dir.filePath("plan.pdf");
        page.onExportDeviceItems(calculator.getResult());

        QCOMPARE(dialogs.fileRequests.size(), 1);
        QCOMPARE(dialogs.fileRequests[0], QStringList({"save", "Save File", "", "File (*.pdf )"}));
        QCOMPARE(dialogs.hints.size(), 1);
        QCOMPARE(dialogs.hints[0].objectName, QString("Hint"));
        QCOMPARE(dialogs.hints[0].title, QString("Hint"));
        QCOMPARE(dialogs.hints[0].text, QString("Saved."));
        QCOMPARE(dialogs.hints[0].size, QSize(350, 220));
        QCOMPARE(entries(dir.path()), QStringList({"plan.pdf"}));
        QVERIFY(readFile(dialogs.answer).startsWith("%PDF"));

        const QString info = pdfInfo(dialogs.answer);
        QVERIFY2(info.contains(QRegularExpression("Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts")), qPrintable(info));

        const QString text = pdfText(dialogs.answer);
        QVERIFY2(!text.isEmpty(), "pdftotext gave nothing");
        int at = 0;
        for (const char* caption : {"Devices", "Space Given", "Time Given", "Bandwidth"}) {
            const int next = text.indexOf(QLatin1String(caption), at);
            QVERIFY2(next >= at, caption);
            at = next;
        }
        const int b = text.indexOf("Bay B(2)");
        const int a = text.indexOf("Aisle A(1)");
        QVERIFY2(b > 0 && a > b, "rows in the order the groups were added");
        const QString rowB = text.mid(b, text.indexOf('\n', b) - b);
        const QString rowA = text.mid(a, text.indexOf('\n', a) - a);
        QVERIFY2(rowB.contains("1080P") && rowB.trimmed().endsWith("4096"), qPrintable(rowB));
        QVERIFY2(rowA.contains("D1") && rowA.trimmed().endsWith("1536.5"), qPrintable(rowA));
        QVERIFY2(text.contains(QRegularExpression("4TB\\s+24h\\s+18 Day\\(s\\)\\s+2 Week\\(s\\)\\s+0 Month\\(s\\)")),
                 qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("1Week\\(s\\)\\s+24h\\s+2 TB")), qPrintable(text)); // 168 h at 19457 kbps: 1511 GB
        QVERIFY2(text.contains(QRegularExpression("\\b6\\s+19\\.1Mpbs")), qPrintable(text)); // 4 x 4096 + 2 x 1536.5 kbps live
        // Nothing set beyond the calculator: the four sections only.
        QVERIFY2(!text.contains("Storage per Day") && !text.contains("Storage System") && !text.contains("Uplink"),
                 qPrintable(text));
    }

    // The whole way from the pages to the PDF: groups with their own
    // recording, and the storage system and network set on their tabs.
    void exportShowsRecordingStorageAndNetwork()
    {
        QTemporaryDir dir;
        DeviceAddPage page;
        DataCalculatorPage calculator;
        connect(&page, &DeviceAddPage::signalGroupsChanged, &calculator, &DataCalculatorPage::OnGroupsChanged);
        makePlan(page, calculator);
        StructDeviceItem event = group("Dock C(3)", 2, 2048, "720P", "15", "H.265");
        event.recording.mode = engine::RecordingMode::Event;
        event.recording.eventSharePercent = 40;
        event.recording.retentionDays = 30;
        page.addDeviceTypeItem(event);

        engine::StorageSystem storage;
        storage.diskTB = 4;
        storage.bays = 4;
        storage.raid = engine::RaidLevel::Raid10;
        calculator.getStorageSystemPage()->setStorageSystem(storage);
        // Only what the user changed counts as set: a field edit does.
        calculator.findChild<QSpinBox*>("m_spinRecorderMbps")->setValue(200);
        calculator.getBandWidthPage()->findChild<QSpinBox*>("m_spinClients")->setValue(3);

        Dialogs dialogs;
        dialogs.answer = dir.filePath("plan.pdf");
        page.onExportDeviceItems(calculator.getResult());
        QCOMPARE(dialogs.hintTexts(), QStringList({"Saved."}));

        const QString text = pdfText(dialogs.answer);
        int at = 0;
        for (const char* caption : {"Devices", "Space Given", "Time Given", "Bandwidth", "Recording",
                                    "Storage System", "Network"}) {
            const int next = text.indexOf(QLatin1String(caption), at);
            QVERIFY2(next >= at, caption);
            at = next;
        }
        const int recording = text.indexOf("Storage per Day");
        QVERIFY(recording > 0);
        const QString rows = text.mid(recording);
        QVERIFY2(rows.contains(QRegularExpression("Dock C\\(3\\)\\s+Event 40 %\\s+24 h/day\\s+30 days")),
                 qPrintable(rows));
        QVERIFY2(rows.contains(QRegularExpression("Bay B\\(2\\)\\s+Continuous\\s+24 h/day\\s+7 days")),
                 qPrintable(rows));
        QVERIFY2(rows.contains(QRegularExpression("RAID 10\\s+0\\s+200 Mbps\\s+2\\s+8 TB / 7.28 TiB")),
                 qPrintable(rows));
        // 23553 kbps recorded and watched by three clients, 30 % headroom
        QVERIFY2(rows.contains(QRegularExpression("\\b3\\s+30 %\\s+119.6 Mbps\\s+1 Gbit/s\\s+12.0 %")),
                 qPrintable(rows.right(400)));
    }

    void exportReplacesAnOldReport()
    {
        QTemporaryDir dir;
        DeviceAddPage page;
        DataCalculatorPage calculator;
        makePlan(page, calculator);
        const QString target = dir.filePath("plan.pdf");
        writeFile(target, "an older report");

        Dialogs dialogs;
        dialogs.answer = target;
        page.onExportDeviceItems(calculator.getResult());
        QCOMPARE(dialogs.hintTexts(), QStringList({"Saved."}));
        QVERIFY(readFile(target).startsWith("%PDF"));
        QCOMPARE(entries(dir.path()), QStringList({"plan.pdf"}));
    }

    void cancellingWritesNothing()
    {
        QTemporaryDir dir;
        DeviceAddPage page;
        DataCalculatorPage calculator;
        makePlan(page, calculator);

        Dialogs dialogs;
        dialogs.answer = QString();
        page.onExportDeviceItems(calculator.getResult());
        QCOMPARE(dialogs.hintTexts(), QStringList({"You didn't select any files."}));
        QCOMPARE(dialogs.hints[0].objectName, QString("Hint"));
        QCOMPARE(dialogs.hints[0].size, QSize(350, 220));
        QVERIFY(entries(dir.path()).isEmpty());
    }

    void emptyListDoesNothing()
    {
        DeviceAddPage page;
        Dialogs dialogs;
        page.onExportDeviceItems(Result());
        QVERIFY(dialogs.fileRequests.isEmpty());
        QVERIFY(dialogs.hints.isEmpty());
    }

    void failureIsReportedAndLeavesNoTrace_data()
    {
        QTest::addColumn<QString>("where"); // relative to a fresh folder
        QTest::addColumn<QByteArray>("oldContent");
        QTest::addColumn<bool>("targetIsFolder");
        QTest::addColumn<QByteArray>("printed"); // what a broken printer leaves; empty: the real printer

        QTest::newRow("folder does not exist") << "missing/plan.pdf" << QByteArray() << false << QByteArray();
        // printed fine, but the old report cannot be replaced under so long a name
        QTest::newRow("old report cannot be replaced") << QString(250, QLatin1Char('r')) + ".pdf"
                                                       << QByteArray("old report") << false << QByteArray();
        QTest::newRow("target is a folder") << "plan.pdf" << QByteArray() << true << QByteArray();
        QTest::newRow("printer wrote nothing") << "plan.pdf" << QByteArray("old report") << false
                                               << QByteArray("nothing");
        QTest::newRow("printer wrote no PDF") << "plan.pdf" << QByteArray("old report") << false
                                              << QByteArray("<html>not a pdf</html>");
    }

    void failureIsReportedAndLeavesNoTrace()
    {
        QFETCH(QString, where);
        QFETCH(QByteArray, oldContent);
        QFETCH(bool, targetIsFolder);
        QFETCH(QByteArray, printed);

        QTemporaryDir dir;
        const QString target = dir.filePath(where);
        if (!oldContent.isEmpty())
            writeFile(target, oldContent);
        if (targetIsFolder) {
            QVERIFY(QDir(dir.path()).mkdir(where));
            writeFile(target + "/inside.txt", "kept");
        }
        const QStringList before = entries(dir.path());

        if (printed == "nothing")
            DeviceAddPage::setReportPrinter([](QTextDocument*, const QString&) {});
        else if (!printed.isEmpty())
            DeviceAddPage::setReportPrinter([printed](QTextDocument*, const QString& fileName) {
                QFile f(fileName);
                if (f.open(QIODevice::WriteOnly))
                    f.write(printed);
            });
        auto restore = qScopeGuard([] { DeviceAddPage::setReportPrinter(nullptr); });

        DeviceAddPage page;
        DataCalculatorPage calculator;
        makePlan(page, calculator);
        Dialogs dialogs;
        dialogs.answer = target;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[Report\\] could not write"));
        page.onExportDeviceItems(calculator.getResult());

        QCOMPARE(dialogs.hintTexts(), QStringList({"Saving failed."}));
        QCOMPARE(dialogs.hints[0].objectName, QString("Hint"));
        QCOMPARE(entries(dir.path()), before);
        if (!oldContent.isEmpty())
            QCOMPARE(readFile(target), oldContent);
        if (targetIsFolder)
            QCOMPARE(entries(target), QStringList({"inside.txt"}));
    }
};

QTEST_MAIN(TestReport)
#include "tst_report.moc"
