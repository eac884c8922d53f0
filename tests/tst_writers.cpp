// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every file the program writes, on a disk that fills up while it writes:
// the writer says the system's reason, the old file stays as it was and
// nothing is left beside it. The full disk is a device that fails after a
// number of bytes (KestraGUIToolkit::WriteFaultForTests), so no small
// file system is needed.
#include "app/ReportCommand.h"
#include "app/WindowPreferences.h"
#include "catalogue/UpdateDialog.h"
#include "engine/BitrateConfigReader.h"
#include "engine/CameraList.h"
#include "engine/Equipment.h"
#include "engine/PlanFile.h"
#include "engine/Quote.h"
#include "engine/Figures.h"
#include "engine/SceneImport.h"
#include "report/Report.h"
#include "toolkit/CGenericDS.h"
#include "toolkit/KestraGUIToolkit.h"
#include "toolkit/SafeWrite.h"
#include "zodiz/DialogRunner.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

namespace {

// Folder of the inputs write() reads; VELOMAR_SOURCE_DIR is passed in by the build.
const QString kFixtures = QStringLiteral(VELOMAR_SOURCE_DIR "/tests/fixtures/cli/");
// Put into the target before each case: a failed write must leave exactly these bytes, and a
// successful one must change them.
const QByteArray kOld = "the old file, which must survive";

// An unreadable or missing file gives an empty array, which never equals kOld, so a deleted target
// fails both checks.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden entries are listed too, so a leftover temporary beside the target shows up in
// diskFillsUp's comparison; sorting by name keeps the list stable.
QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// Writes `target` with the writer named; false with its message.
bool write(const QString& writer, const QString& target, QString* message)
{
    // The plan fixture is read for every writer, even those that do not use it; if that read
    // fails, the case fails with the reader's message.
    const engine::PlanReadResult site = engine::readPlanFile(kFixtures + QStringLiteral("site.velomar"));
    if (site.error.isError()) {
        *message = site.error.toString();
        return false;
    }
    // Each branch returns the named writer's own result and message. Any name not matched below
    // ends in the report command.
    if (writer == QLatin1String("plan"))
        return engine::savePlanFile(target, site.plan, message);
    if (writer == QLatin1String("camera list"))
        return engine::saveCameraList(target, site.plan.groups, message);
    if (writer == QLatin1String("settings")) {
        // The root needs a name, because SaveXML writes nothing for an unnamed tree.
        KestraGUIToolkit::CGenericDS setup(QStringLiteral("Setup"));
        setup.AddChild(QStringLiteral("Translator"), QStringLiteral("1"));
        return setup.SaveXML(target, message);
    }
    if (writer == QLatin1String("equipment list")) {
        const engine::EquipmentReadResult shipped =
            engine::readEquipmentFile(KestraGUIToolkit::GetTargetPathFile(QStringLiteral("Equipment.csv")));
        if (shipped.error.isError()) {
            *message = shipped.error.toString();
            return false;
        }
        return engine::saveEquipmentFile(target, shipped.equipment, message);
    }
    if (writer == QLatin1String("price list")) {
        const engine::PriceListReadResult prices = engine::readPriceListFile(kFixtures + QStringLiteral("prices.csv"));
        if (prices.error.isError()) {
            *message = prices.error.toString();
            return false;
        }
        return engine::savePriceListFile(target, prices.prices, message);
    }
    if (writer == QLatin1String("bitrate list")) {
        // The DVR list converted from its two-column source: XmlNode::save.
        const QString source = QFileInfo(target).dir().filePath(QStringLiteral("source.csv.in"));
        QFile csv(source);
        // A plain QFile write that bypasses WriteAndCommit, so the armed fault does not touch it;
        // only the converter's own output meets the full disk.
        if (!csv.open(QIODevice::WriteOnly) || csv.write("1080P,4096\n720P,2048\n") < 0) {
            *message = csv.errorString();
            return false;
        }
        csv.close();
        const bool written = BitrateConfigReader::convertDvrList(source, target, message);
        // Removed whatever the outcome, so the folder check sees only the target.
        QFile::remove(source);
        return written;
    }
    if (writer == QLatin1String("scene list")) {
        // An imported scene list or picture replacing the program's copy.
        return engine::replaceFileWith(kFixtures + QStringLiteral("site.velomar"), target, message);
    }
    if (writer == QLatin1String("scene template")) {
        // Every file prompt is answered with the target, so the export runs without a dialog; the
        // guard below clears the handler when the branch returns.
        zodiz::DialogRunner::setFileHandler(
            [target](zodiz::DialogRunner::FileMode, const QString&, const QString&, const QString&) { return target; });
        auto answered = qScopeGuard([] { zodiz::DialogRunner::clearHandlers(); });
        UpdateDialog dialog;
        // Looked up by object name, so renaming the button in the dialog breaks this branch.
        dialog.findChild<QPushButton*>(QStringLiteral("m_btnExport"))->click();
        // The status row says the outcome; its tip the system's reason.
        *message = dialog.findChild<QLabel*>(QStringLiteral("m_tipText"))->toolTip();
        // Success is judged only by this exact status text.
        return dialog.statusText() == QLatin1String("Export Success.");
    }
    if (writer == QLatin1String("window preferences"))
        return WindowPreferences::storeIn(target, QStringLiteral("resultsSplitter"), QByteArray("\x00\xff split", 8),
                                          message);
    if (writer == QLatin1String("report")) {
        Report::Details details;
        details.plan = site.plan.details;
        // Only the plan's own details are filled in; the figures are computed fresh from the same
        // plan.
        return Report::writeReport(site.plan, engine::computeFigures(site.plan), details, target, message);
    }
    // Velomar --export-report PLAN OUT.pdf
    return apt::ReportCommand::exportReport(
               {QStringLiteral("Velomar"), QString::fromLatin1(apt::ReportCommand::kOption),
                kFixtures + QStringLiteral("site.velomar"), target},
               message)
        == 0;
}

} // namespace

class TestWriters : public QObject
{
    Q_OBJECT
private slots:
    // Makes GetTargetPath the build folder for every case, so shipped files such as Equipment.csv
    // are found; cleanupTestCase restores the detected folder.
    void initTestCase() { KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR)); }
    void cleanupTestCase() { KestraGUIToolkit::SetTargetPath(QString()); }

    void diskFillsUp_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("file");
        QTest::addColumn<qint64>("room");   // bytes written before the disk is full; -1: room enough
        // Each writer is paired with the file name it writes in the program.
        const QList<QPair<const char*, const char*>> writers = {{"plan", "site.velomar"},
                                                                {"camera list", "site.csv"},
                                                                {"settings", "Setup.xml"},
                                                                {"equipment list", "UserEquipment.csv"},
                                                                {"price list", "Prices.csv"},
                                                                {"bitrate list", "DVRBitrateConfig.xml"},
                                                                {"scene list", "Scene.csv"},
                                                                {"scene template", "Template.csv"},
                                                                {"window preferences", "plans.json"},
                                                                {"report", "site.pdf"},
                                                                {"report command", "site.pdf"}};
        for (const auto& w : writers) {
            // Three rows per writer, 33 in all: 0 fails the first write, 10 lets ten bytes through
            // before failing, and -1 arms no fault.
            QTest::addRow("%s, full at once", w.first) << w.first << w.second << qint64(0);
            QTest::addRow("%s, full part way", w.first) << w.first << w.second << qint64(10);
            QTest::addRow("%s, room enough", w.first) << w.first << w.second << qint64(-1);
        }
    }

    void diskFillsUp()
    {
        QFETCH(QString, writer);
        QFETCH(QString, file);
        QFETCH(qint64, room);

        QTemporaryDir dir;
        const QString target = dir.filePath(file);
        QFile old(target);
        // The old file is written before any fault is armed, so it always holds kOld.
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(kOld);
        old.close();

        QString message;
        bool written;
        if (room >= 0) {
            // The fault lasts only for this scope; its destructor sets the limit back to -1 before
            // the checks and before the next case.
            KestraGUIToolkit::WriteFaultForTests full(room);
            written = write(writer, target, &message);
        } else {
            written = write(writer, target, &message);
        }
        // Exactly the target must remain: no temporary from the atomic save and no converter
        // source.
        QCOMPARE(entries(dir.path()), QStringList{file});
        if (room < 0) {
            QVERIFY2(written, qPrintable(message));
            QVERIFY(readFile(target) != kOld);
            return;
        }
        QVERIFY(!written);
        // FailingDevice reports qt_error_string(ENOSPC), so the writer's message must pass the
        // system's reason through.
        QVERIFY2(message.contains(qt_error_string(ENOSPC)), qPrintable(message));
        QCOMPARE(readFile(target), kOld);
    }

    // The device itself: what went through is there, then every write
    // fails with the reason.
    void failingDevice()
    {
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        // With a limit of 5 and 10 bytes: the first write passes qMin(10, 5) = 5 bytes and leaves
        // 0, and the second fails with ENOSPC. Unbuffered sends each write straight to writeData.
        KestraGUIToolkit::FailingDevice device(&buffer, 5);
        QVERIFY(device.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        QString why;
        QVERIFY(!KestraGUIToolkit::WriteAll(&device, "0123456789", &why));
        QCOMPARE(buffer.data(), QByteArray("01234"));
        QCOMPARE(why, qt_error_string(ENOSPC));
        // Once the limit is spent, every later write keeps failing.
        QCOMPARE(device.write("x", 1), qint64(-1));
    }
};

QTEST_MAIN(TestWriters)
#include "tst_writers.moc"
