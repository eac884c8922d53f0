// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/PlanDocument.h"
#include "engine/Catalogue.h"
#include "planning/DeviceCardDelegate.h"
#include "planning/DeviceItemWidget.h"
#include "planning/DeviceListView.h"
#include "report/CalculatorText.h"
#include "results/BandWidthPage.h"
#include "results/CapacityCalculation.h"
#include "results/DataCalculatorPage.h"
#include "results/DataDisplayPage.h"
#include "results/DeviceAddPage.h"
#include "results/SizeDisplayPage.h"
#include "results/WidgetDeviceListBorder.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/DialogRunner.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

namespace {

// Stands in for the device editor: it only announces groups.
class Editor : public QObject
{
    Q_OBJECT
signals:
    void signalAddDevice(const StructDeviceItem& item);
    void signalAppStart();
};

// The panel over one plan document, connected as VelomarMainPage connects
// them (connectPages, connectPanel, connectCalculator): the form's groups
// and the panel's Clear go to the document; the calculator and the list
// show what the document holds, and nothing else tells them.
class WiredPanel
{
public:
    WiredPanel()
    {
        DataCalculatorPage* calculator = panel.getDataCalculatorPage();
        PlanDocument* doc = &document;
        QObject::connect(&editor, &Editor::signalAddDevice, doc,
                         [doc](const StructDeviceItem& item) { doc->addGroup(engine::fromDeviceItem(item)); },
                         Qt::DirectConnection);
        QObject::connect(&editor, &Editor::signalAppStart, &panel, &CapacityCalculation::showNormalPage,
                         Qt::DirectConnection);
        QObject::connect(&panel, &CapacityCalculation::signalClear, panel.getDeviceAddPage(),
                         &DeviceAddPage::onClearDeviceItems);
        QObject::connect(calculator, &DataCalculatorPage::calculatorEdited, doc, &PlanDocument::setCalculator,
                         Qt::DirectConnection);
        QObject::connect(calculator, &DataCalculatorPage::storageEdited, doc, &PlanDocument::setStorage,
                         Qt::DirectConnection);
        QObject::connect(calculator, &DataCalculatorPage::networkEdited, doc, &PlanDocument::setNetwork,
                         Qt::DirectConnection);
        QObject::connect(calculator, &DataCalculatorPage::powerEdited, doc, &PlanDocument::setPower,
                         Qt::DirectConnection);
        QObject::connect(calculator, &DataCalculatorPage::tabChosen, doc, &PlanDocument::setShownTab,
                         Qt::DirectConnection);
        QObject::connect(doc, &PlanDocument::planChanged, calculator,
                         [doc, calculator] { calculator->showPlan(doc->plan(), doc->figures()); },
                         Qt::DirectConnection);
        calculator->showPlan(doc->plan(), doc->figures());
    }

    // The report's words for the document's figures.
    QStringList reported() const
    {
        const engine::PlanFigures& f = document.figures();
        const CalculatorText::BandwidthTexts bandwidth = CalculatorText::bandwidth(f.liveView);
        return QStringList{CalculatorText::requiredDisk(f.disk).text, CalculatorText::recordingTime(f.time).byDay,
                           bandwidth.value + bandwidth.unit};
    }

    // Members in the window's order: the tables first, the pages last.
    engine::Catalogue catalogue;
    PlanDocument document{&catalogue};
    CapacityCalculation panel{nullptr, &document};
    Editor editor;
};

StructDeviceItem group(const QString& type, const QString& name, int channels, double kbps, int usage)
{
    StructDeviceItem g;
    g.strDeviceType = type;
    g.strChannelName = name;
    g.strEncodingType = QStringLiteral("H.264");
    g.iChannelCount = channels;
    g.strResolution = QStringLiteral("1080P");
    g.strFrameRate = QStringLiteral("25");
    g.dBitrate = kbps;
    g.iUsage = usage;
    return g;
}

QString labelText(QWidget* root, const char* name)
{
    auto* label = root->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// The rich-text templates as the display pages must produce them.
QString channelHtml(const QString& value, const QString& caption, const char* colour = "#5e6fec", int tabs = 6)
{
    const QString t = QString(tabs, '\t') + ' ';
    return "<html><head/><body>" + t + "<p align=\"center\">" + t
        + "<span style=\" font-family:'Arial'; font-size:30px; font-weight:600; color:" + colour + ";\">" + t + value
        + t + "</span>" + t + "<br></br>" + t
        + "<span style=\" font-family:'Arial'; font-size:14px; color:#959595;\">" + t + caption + t + "</span></p>"
        + t + "</body></html>";
}

QString bandwidthHtml(const QString& value, const QString& caption)
{
    return "<html><head/><body>\t\t\t\t\t   <p align=\"center\">\t\t\t\t\t   <span style=\" font-family:'Arial'; "
           "font-size:72px; font-weight:600; color:#0098f8;\">"
        + value
        + "</span>\t\t\t\t\t   <br/>\t\t\t\t\t   <span style=\" font-family:'Arial'; color:#dedede;\">----</span>"
          "\t\t\t\t\t   <br/><br/>\t\t\t\t\t   <span style=\" font-family:'Arial'; font-size:14px; color:#959595;\">"
        + caption + "</span>\t\t\t\t\t   </p>\t\t\t\t\t   </body></html>";
}

QString timeHtml(const QString& value, const char* size)
{
    return QString("\t<html>\t<head/>\t<body>\t\t<p align=\"center\">\t\t\t<span style=\" font-size:") + size
        + "; color:#467dd3;\">" + value + "</span>\t\t</p>\t</body>\t</html>";
}

QString sizeHtml(const QString& size, const QString& unit)
{
    return "<html><head/><body><p align=\"center\"><span style=\" font-size:48pt; color:#467dd3;\">" + size
        + "</span><span style=\" font-size:16pt; color:#467dd3;\"/><span style=\" font-size:20pt; color:#467dd3;\">"
        + unit + "</span></p></body></html>";
}

} // namespace

class TestResultsWiring : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
    }
    void cleanupTestCase()
    {
        KestraGUIToolkit::SetTargetPath(QString());
        zodiz::DialogRunner::clearHandlers();
    }

    void displayTemplates()
    {
        BandWidthPage bandwidth;
        bandwidth.ensureUi();
        // before anything is planned
        QCOMPARE(labelText(&bandwidth, "channelLabel"), channelHtml("0", "Channel Counts"));
        QCOMPARE(labelText(&bandwidth, "bandWidthLabel"), bandwidthHtml("0", "Total Band Width(MB)"));
        QVERIFY(bandwidth.findChild<QLabel*>("IPCLabel")->isHidden());
        QVERIFY(bandwidth.findChild<QLabel*>("DVRLabel")->isHidden());
        QVERIFY(bandwidth.findChild<QLabel*>("picLabel")->isHidden());

        bandwidth.onSetAllCount("12", "8", "4", "3.5", "Mpbs");
        QCOMPARE(labelText(&bandwidth, "channelLabel"), channelHtml("12", "Channel Counts"));
        QCOMPARE(labelText(&bandwidth, "IPCLabel"), channelHtml("8", "IPC Counts", "#00c8ec", 5));
        QCOMPARE(labelText(&bandwidth, "DVRLabel"), channelHtml("4", "DVR Counts", "#a2e4c4", 5));
        QCOMPARE(labelText(&bandwidth, "bandWidthLabel"), bandwidthHtml("3.5", "Total Band Width(Mpbs)"));

        DataDisplayPage time;
        time.displayTime("88", "12", "2");
        QCOMPARE(labelText(&time, "m_labelByDay"), timeHtml("88", "60pt"));
        QCOMPARE(labelText(&time, "m_labelByWeek"), timeHtml("12", "36pt"));
        QCOMPARE(labelText(&time, "m_labelByMonth"), timeHtml("2", "36pt"));
        QCOMPARE(labelText(&time, "m_labelDiskplayDayTip"), QString("Day(s)"));

        SizeDisplayPage size;
        QCOMPARE(labelText(&size, "m_labelDisplaySize"), sizeHtml("0", "MB"));
        size.displaySize("2", "TB");
        QCOMPARE(labelText(&size, "m_labelDisplaySize"), sizeHtml("2", "TB"));
        QCOMPARE(size.findChild<QWidget*>("m_WidgetSizeBack")->size(), QSize(320, 320));

        WidgetDeviceListBorder border;
        QCOMPARE(labelText(&border, "m_labeNullTip"),
                 QString("<html><head/><body><p><span style=\" font-size:18pt; color:#D9DaDb;\">NO DEVICE, </span>"
                         "<span style=\" font-size:18pt; font-weight:600; color:#D9dadb;\">Please Add Device!</span>"
                         "</p></body></html>"));
        QCOMPARE(border.findChild<QLabel*>("m_labelNullPic")->size(), QSize(90, 90));
    }

    void panelPagesAndButtons()
    {
        CapacityCalculation panel;
        // No least size of its own: what it holds decides, and the list with
        // the results fits beside the form in a window 1200 pixels wide.
        QCOMPARE(panel.minimumSize(), QSize(0, 0));
        QCOMPARE(panel.getDeviceAddPage()->objectName(), QString("m_deviceAddPage"));
        QCOMPARE(panel.getDataCalculatorPage()->objectName(), QString("m_dataCalculatorPage"));
        QCOMPARE(panel.getDataDisplayPageSize(), panel.getDataCalculatorPage()->getDataDisplayPageSize());
        QCOMPARE(panel.getDataDisplayPageTime(), panel.getDataCalculatorPage()->getDataDisplayPageTime());
        QCOMPARE(panel.getBandWidthPage()->objectName(), QString("widget"));

        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QVERIFY(!panel.isNormalPageShown());
        QVERIFY(panel.getNullPage()->isVisible());
        QVERIFY(!panel.getNormalPage()->isVisible());

        panel.showNormalPage();
        QVERIFY(panel.isNormalPageShown());
        QVERIFY(!panel.getNullPage()->isVisible());
        QVERIFY(panel.getNormalPage()->isVisible());
        panel.showNormalPage(); // twice: still one page in the swap layout
        QVERIFY(panel.isNormalPageShown());
        QVERIFY2(panel.minimumSizeHint().width() <= 800, qPrintable(QString::number(panel.minimumSizeHint().width())));
        QVERIFY2(panel.minimumSizeHint().height() <= 650, qPrintable(QString::number(panel.minimumSizeHint().height())));

        // the page swap is laid out by the next event round, as on screen
        QTRY_COMPARE(panel.getNormalPage()->width(), panel.width());
        QSignalSpy clear(&panel, &CapacityCalculation::signalClear);
        QSignalSpy exportRequest(&panel, &CapacityCalculation::signalExport);
        QTest::mouseClick(panel.findChild<QPushButton*>("m_btnClear"), Qt::LeftButton);
        QTest::mouseClick(panel.findChild<QPushButton*>("exportBtn"), Qt::LeftButton);
        QCOMPARE(clear.count(), 1);
        QCOMPARE(exportRequest.count(), 1);
        QCOMPARE(panel.findChild<QPushButton*>("exportBtn")->text(), QString("Export"));
        QCOMPARE(labelText(&panel, "m_labelCapacityCalculationTitle"), QString("Capacity Calculation :"));

        panel.showNullPage();
        QVERIFY(!panel.isNormalPageShown());
        QVERIFY(panel.getNullPage()->isVisible());
    }

    // The pages connected as the main window connects them, over one plan
    // document; the figures are read off the display labels.
    void figuresTravelToTheDisplays()
    {
        WiredPanel wired;
        CapacityCalculation& panel = wired.panel;
        PlanDocument& document = wired.document;
        DeviceAddPage* list = panel.getDeviceAddPage();
        DataCalculatorPage* calculator = panel.getDataCalculatorPage();
        QCOMPARE(list->document(), &document);

        panel.resize(1000, 700);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));

        QWidget* bandwidth = panel.getBandWidthPage();
        QWidget* time = panel.getDataDisplayPageTime();
        QWidget* size = panel.getDataDisplayPageSize();

        emit wired.editor.signalAppStart();
        emit wired.editor.signalAddDevice(group("IPC", "Gate(1)", 1, 4096, 3));
        QVERIFY(panel.isNormalPageShown());
        QCOMPARE(document.groupCount(), 1);
        QCOMPARE(list->listView()->model()->rowCount(), 1);
        QCOMPARE(labelText(bandwidth, "channelLabel"), channelHtml("1", "Channel Counts"));
        QCOMPARE(labelText(bandwidth, "bandWidthLabel"), bandwidthHtml("4.0", "Total Band Width(Mpbs)"));

        // A tab chosen on the page is kept by the document, as no step.
        QTest::mouseClick(calculator->findChild<QPushButton*>("calTimeBtn"), Qt::LeftButton);
        QCOMPARE(document.plan().calculator.tab, engine::CalculatorTab::RecordingTime);
        QCOMPARE(document.undoStack()->count(), 1);
        QCOMPARE(labelText(time, "m_labelByDay"), timeHtml("88", "60pt"));
        QCOMPARE(labelText(time, "m_labelByWeek"), timeHtml("12", "36pt"));
        QCOMPARE(labelText(time, "m_labelByMonth"), timeHtml("2", "36pt"));

        QTest::mouseClick(calculator->findChild<QPushButton*>("calDiskBtn"), Qt::LeftButton);
        QCOMPARE(labelText(size, "m_labelDisplaySize"), sizeHtml("319", "GB"));

        // a recorder group that is only recorded: the disk need grows, the live view does not
        emit wired.editor.signalAddDevice(group("DVR", "Yard(2)", 4, 4096, 2));
        QCOMPARE(labelText(size, "m_labelDisplaySize"), sizeHtml("2", "TB")); // 1590.2 GB
        QCOMPARE(labelText(bandwidth, "channelLabel"), channelHtml("1", "Channel Counts"));
        QCOMPARE(wired.reported(), QStringList({"2 TB", "17 day(s)", "4.0Mpbs"}));

        // deleting through the card's own button: a step of the document
        DeviceListView* view = list->listView();
        const QModelIndex second = view->model()->index(1, 0);
        const QRect trash = view->cardDelegate()->deleteButtonRect(second, view->visualRect(second));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, trash.center());
        QCOMPARE(document.groupCount(), 1);
        QCOMPARE(view->model()->rowCount(), 1);
        QCOMPARE(labelText(size, "m_labelDisplaySize"), sizeHtml("319", "GB"));
        // undone in the document, the page follows
        document.undoStack()->undo();
        QCOMPARE(view->model()->rowCount(), 2);
        QCOMPARE(labelText(size, "m_labelDisplaySize"), sizeHtml("2", "TB"));

        // Clear through the panel's button, the question declined: nothing changes.
        zodiz::DialogRunner::setExecHandler([](QDialog*) { return 0; });
        QTest::mouseClick(panel.findChild<QPushButton*>("m_btnClear"), Qt::LeftButton);
        QCOMPARE(document.groupCount(), 2);
        QCOMPARE(labelText(size, "m_labelDisplaySize"), sizeHtml("2", "TB"));

        // and confirmed: the document is empty, and every display says so
        zodiz::DialogRunner::setExecHandler([](QDialog*) { return 1; });
        // Laid out by the next event round, as on screen, before a click
        // can reach the button.
        QTRY_COMPARE(panel.getNormalPage()->width(), panel.width());
        QTest::mouseClick(panel.findChild<QPushButton*>("m_btnClear"), Qt::LeftButton);
        QCOMPARE(document.groupCount(), 0);
        QCOMPARE(labelText(size, "m_labelDisplaySize"), sizeHtml("0", "GB"));
        QCOMPARE(labelText(bandwidth, "channelLabel"), channelHtml("0", "Channel Counts"));
        QCOMPARE(labelText(bandwidth, "bandWidthLabel"), bandwidthHtml("0.0", "Total Band Width(Kpbs)"));
        QCOMPARE(wired.reported(), QStringList({"0 GB", "0 day(s)", "0.0Kpbs"}));
        QVERIFY(panel.isNormalPageShown()); // nothing switches back
        zodiz::DialogRunner::clearHandlers();
    }

    // Wired as the window wires the form, the document and the calculator,
    // a group's own recording settings reach the figures, and a sub-stream
    // the live view.
    void groupSettingsReachTheCalculator()
    {
        WiredPanel wired;
        PlanDocument& document = wired.document;
        DataCalculatorPage* calculator = wired.panel.getDataCalculatorPage();
        QWidget* size = wired.panel.getDataDisplayPageSize();
        QWidget* bandwidth = wired.panel.getBandWidthPage();

        StructDeviceItem gate = group("IPC", "Gate(1)", 1, 4096, 3);
        gate.recording.mode = engine::RecordingMode::Event;
        gate.recording.eventSharePercent = 50;
        gate.recording.substreamKbps = 512;
        emit wired.editor.signalAddDevice(gate);
        QTest::mouseClick(calculator->findChild<QPushButton*>("calDiskBtn"), Qt::LeftButton);
        QCOMPARE(labelText(size, "m_labelDisplaySize"), sizeHtml("160", "GB")); // half of 318.04 GB
        QCOMPARE(wired.reported().at(1), QString("176 day(s)"));
        QCOMPARE(labelText(bandwidth, "bandWidthLabel"), bandwidthHtml("512.0", "Total Band Width(Kpbs)"));

        // A second group on the calculator's settings adds its full share.
        emit wired.editor.signalAddDevice(group("IPC", "Yard(2)", 1, 4096, 3));
        QCOMPARE(labelText(size, "m_labelDisplaySize"), sizeHtml("478", "GB")); // 159.02 + 318.04 GB
        QCOMPARE(labelText(bandwidth, "bandWidthLabel"), bandwidthHtml("4.5", "Total Band Width(Mpbs)"));

        // Deleting the group with settings gives today's figures back.
        document.removeGroups({0});
        QCOMPARE(labelText(size, "m_labelDisplaySize"), sizeHtml("319", "GB"));
        QCOMPARE(wired.reported().at(1), QString("88 day(s)"));
        // and undoing the delete brings the figures with the settings back
        document.undoStack()->undo();
        QCOMPARE(labelText(size, "m_labelDisplaySize"), sizeHtml("478", "GB"));

        // A setting typed on the calculator goes to the document, and what
        // the document then holds is what the page shows: a day of 12 hours
        // halves the need of both groups.
        engine::CalculatorInputs inputs = document.plan().calculator;
        inputs.archiveHoursPerDay = 12;
        emit calculator->calculatorEdited(inputs, -1);
        QCOMPARE(document.plan().calculator.archiveHoursPerDay, 12);
        QCOMPARE(labelText(size, "m_labelDisplaySize"), sizeHtml("239", "GB"));
        document.undoStack()->undo();
        QCOMPARE(labelText(size, "m_labelDisplaySize"), sizeHtml("478", "GB"));
    }
};

QTEST_MAIN(TestResultsWiring)
#include "tst_results_wiring.moc"
