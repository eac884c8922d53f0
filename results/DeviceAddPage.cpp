// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/DeviceAddPage.h"

#include "document/PlanDocument.h"
#include "engine/Catalogue.h"
#include "engine/Figures.h"
#include "engine/Rules.h"
#include "planning/DeviceCardDelegate.h"
#include "planning/DeviceItemWidget.h"
#include "planning/DeviceListModel.h"
#include "planning/DeviceListView.h"
#include "planning/RecordingText.h"
#include "report/CalculatorText.h"
#include "report/Report.h"
#include "results/ReportDetailsDialog.h"
#include "toolkit/Logging.h"
#include "zodiz/BaseDialog.h"
#include "zodiz/DesktopOpener.h"
#include "zodiz/DialogPlacement.h"
#include "zodiz/DialogRunner.h"
#include "zodiz/TipDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <memory>

// One report being written. The worker has copies of its own of all it
// writes, so edits made meanwhile cannot change the file. While it runs the
// window takes no clicks or keys (painting and timers go on), and after
// kBusyAfterMs it shows a wait cursor and a notice. Ending it waits for the
// worker: the file is written whole (through a temporary file) or not at
// all.
class DeviceAddPage::ExportRun : public QObject
{
public:
    ExportRun(DeviceAddPage* page, const engine::Plan& plan, const engine::PlanFigures& figures,
              const Report::Details& details, const QString& fileName, const QString& brandingError)
        : m_page(page)
        , m_plan(plan)
        , m_figures(figures)
        , m_details(details)
        , m_fileName(fileName)
        , m_brandingError(brandingError)
    {
        m_worker.reset(QThread::create([this] {
            m_written = Report::writeReport(m_plan, m_figures, m_details, m_fileName, &m_why);
        }));
        // Queued: the page finishes in its own thread, after the worker.
        connect(m_worker.get(), &QThread::finished, page, &DeviceAddPage::finishExport, Qt::QueuedConnection);
        m_patience.setSingleShot(true);
        connect(&m_patience, &QTimer::timeout, this, &ExportRun::showBusy);
    }

    ~ExportRun() override
    {
        m_worker->wait();
        QCoreApplication::instance()->removeEventFilter(this);
        delete m_notice.data();
        if (m_waitCursor)
            QGuiApplication::restoreOverrideCursor();
    }

    void start()
    {
        // Clicks and keys wait until the report is written, as they would
        // behind a modal dialog.
        QCoreApplication::instance()->installEventFilter(this);
        m_worker->start();
        m_patience.start(kBusyAfterMs);
    }

    // Waits for the worker: returns at once after its finished signal.
    void wait() { m_worker->wait(); }
    // After wait(): whether the file was written, and why not.
    bool written() const { return m_written; }
    QString why() const { return m_why; }
    QString fileName() const { return m_fileName; }
    QString brandingError() const { return m_brandingError; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
            // Taken, so no shortcut fires.
            event->accept();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::DragEnter:
        case QEvent::Drop:
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    void showBusy()
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_waitCursor = true;
        QWidget* host = m_page->window();
        m_notice = new QLabel(DeviceAddPage::tr("Writing the report…"), host);
        m_notice->setObjectName(QStringLiteral("ReportBusy"));
        m_notice->setAlignment(Qt::AlignCenter);
        m_notice->adjustSize();
        m_notice->move((host->width() - m_notice->width()) / 2, (host->height() - m_notice->height()) / 2);
        m_notice->show();
        m_notice->raise();
    }

    DeviceAddPage* m_page;
    const engine::Plan m_plan;
    const engine::PlanFigures m_figures;
    const Report::Details m_details;
    const QString m_fileName;
    const QString m_brandingError;
    std::unique_ptr<QThread> m_worker;
    // Written by the worker, read once it has finished.
    bool m_written = false;
    QString m_why;
    QTimer m_patience;
    QPointer<QLabel> m_notice;
    bool m_waitCursor = false;
};

DeviceAddPage::DeviceAddPage(QWidget* parent, PlanDocument* document)
    : WithPlan<QWidget>(document, parent)
{
    setupUi();
    connect(m_document, &PlanDocument::planChanged, this, &DeviceAddPage::announceTotals);
    connect(m_document, &PlanDocument::detailsChanged, this, &DeviceAddPage::signalPlanDetailsChanged);
    connect(m_listView, &DeviceListView::editRequested, this, &DeviceAddPage::editRequested);
    connect(m_listView, &DeviceListView::editingRowRemoved, this, &DeviceAddPage::editingRowRemoved);
}

DeviceAddPage::~DeviceAddPage()
{
    blockSignals(true);
    // A report being written is finished first: the file is whole or not
    // there, and the cursor and the input are the window's again.
    m_export.reset();
}

void DeviceAddPage::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DeviceAddPage"));
    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    m_listView = new DeviceListView(m_document, this);
    // The skin styles the list by this name.
    m_listView->setObjectName(QStringLiteral("m_listWidgetDiskData"));
    horizontalLayout->addWidget(m_listView);
}

const NM_Velomar::DeviceItemWidget* DeviceAddPage::cardFor(int row, int width) const
{
    const QModelIndex index = m_listView->listModel()->index(row);
    if (!index.isValid())
        return nullptr;
    const int w = width > 0 ? width : m_listView->viewport()->width();
    QStyleOptionViewItem option;
    const int h = m_listView->cardDelegate()->sizeHint(option, index).height();
    return m_listView->cardDelegate()->card(index, QSize(w, h));
}

void DeviceAddPage::setEditingRow(int row)
{
    m_listView->setEditingRow(row);
}

int DeviceAddPage::editingRow() const
{
    return m_listView->editingRow();
}

// ------------------------------------------------------------------ totals

void DeviceAddPage::formatBitrate(double totalKbps, QString& value, QString& unit)
{
    const engine::RateFigure figure = engine::bandwidthFigure(totalKbps);
    value = engine::formatRateValue(figure);
    switch (figure.unit) {
    case engine::RateUnit::Gbps:
        unit = tr("Gpbs");
        break;
    case engine::RateUnit::Mbps:
        unit = tr("Mpbs");
        break;
    case engine::RateUnit::Kbps:
        unit = tr("Kpbs");
        break;
    }
}

void DeviceAddPage::announceTotals()
{
    // The calculator's inputs, until it takes the document's figures: the
    // groups first, then the recording total, then the live-view figures.
    emit signalGroupsChanged(m_document->plan().groups);
    const Totals recording = engine::computeTotals(m_document->plan().groups);
    emit SignalDeviceChanged(recording.recordingKbps);

    // A receiver of the first announcement may have changed the plan, so
    // the live-view figures are taken afresh.
    const Totals live = engine::computeTotals(m_document->plan().groups);
    QString channelCount = QString::number(live.channelCount, 10);
    QString ipcCount = QString::number(live.ipcCount, 10);
    QString dvrCount = QString::number(live.dvrCount, 10);
    QString bandWidth;
    QString unit;
    formatBitrate(live.liveViewKbps, bandWidth, unit);
    emit signalDeviceChangedToBandwith(channelCount, ipcCount, dvrCount, bandWidth, unit);
}

// ------------------------------------------------------------------ the groups

void DeviceAddPage::addDeviceTypeItem(StructDeviceItem deviceTypeItem)
{
    m_document->addGroup(engine::fromDeviceItem(deviceTypeItem));
}

void DeviceAddPage::setDeviceTypeData(QVector<StructDeviceItem> vectData)
{
    onClearDeviceItems();
    QVector<engine::PlanGroup> groups;
    groups.reserve(vectData.size());
    for (const StructDeviceItem& item : vectData)
        groups.append(engine::fromDeviceItem(item));
    m_document->addGroups(groups, tr("Add Groups"));
}

QMap<long long, StructDeviceItem> DeviceAddPage::getDeviceData() const
{
    QMap<long long, StructDeviceItem> groups;
    const engine::Plan& plan = m_document->plan();
    for (int i = 0; i < plan.groups.size(); ++i)
        groups.insert(i + 1, engine::toDeviceItem(plan.groups.at(i), i + 1));
    return groups;
}

void DeviceAddPage::onClearDeviceItems()
{
    if (m_document->groupCount() == 0)
        return;

    NM_Velomar::TipDialog dialog;
    dialog.resize(350, 220);
    dialog.setTitle(tr("Clear"));
    dialog.setTipText(tr("Clear all the channels?"));
    zodiz::centreOnWindow(this, &dialog);

    emit signalCover();
    if (zodiz::DialogRunner::exec(&dialog) == 1) {
        emit signalDisvocer();
        m_document->clearGroups();
    }
    emit signalDisvocer();
}

// ------------------------------------------------------------------ frame standard

void DeviceAddPage::OnGetFramerateStandard()
{
    emit SignalFramerateStandard(0);
}

// ------------------------------------------------------------------ report

void DeviceAddPage::showHint(const QString& text)
{
    zodiz::BaseDialog dialog;
    dialog.prepareMessage(QStringLiteral("Hint"), tr("Hint"), text, QSize(350, 220), true);
    zodiz::centreOnWindow(this, &dialog);
    zodiz::DialogRunner::exec(&dialog);
}

void DeviceAddPage::showSaved(const QString& text, const QString& fileName)
{
    // Where the report went, with the file and its folder a click away.
    zodiz::DesktopOpener::showSaved(this, text, fileName);
}

bool DeviceAddPage::confirmReplace(const QString& fileName)
{
    NM_Velomar::TipDialog dialog;
    dialog.setObjectName(QStringLiteral("ReportReplace"));
    dialog.resize(350, 220);
    dialog.setTitle(tr("Export"));
    dialog.setTipText(tr("%1 already exists. Replace it?").arg(QFileInfo(fileName).fileName()));
    zodiz::centreOnWindow(this, &dialog);
    return zodiz::DialogRunner::exec(&dialog) == QDialog::Accepted;
}

engine::PlanDetails DeviceAddPage::planDetails() const
{
    return m_document->plan().details;
}

void DeviceAddPage::setPlanDetails(const engine::PlanDetails& details)
{
    // The document announces the change (detailsChanged).
    m_document->setDetails(details);
}

void DeviceAddPage::setReportFolder(const QString& folder)
{
    m_reportFolder = folder;
}

QString DeviceAddPage::startFolder() const
{
    return Report::startFolder(m_reportFolder);
}

void DeviceAddPage::onExportDeviceItems(const engine::Plan& plan, const engine::PlanFigures& figures)
{
    // One report at a time; the window takes no input while one is being
    // written, so only a caller of its own gets here.
    if (m_export) {
        qCDebug(lcReport, "[Report] an export is still being written; this one is refused");
        return;
    }
    if (m_document->groupCount() == 0)
        return;

    emit signalCover();
    auto uncover = qScopeGuard([this] { emit signalDisvocer(); });

    ReportDetailsDialog detailsDialog(planDetails());
    zodiz::centreOnWindow(this, &detailsDialog);
    if (zodiz::DialogRunner::exec(&detailsDialog) != QDialog::Accepted)
        return;
    setPlanDetails(detailsDialog.details());

    const QString start = QDir(startFolder()).filePath(Report::suggestedFileName(planDetails()));
    const QString chosen = zodiz::DialogRunner::getSaveFileName(this, tr("Save File"), start, tr("File (*.pdf )"));
    if (chosen.isEmpty()) {
        showHint(tr("You didn't select any files."));
        return;
    }
    // The file dialog asked about replacing the name as typed, not the
    // one with the suffix.
    const QString fileName = Report::withPdfSuffix(chosen);
    if (fileName != chosen && QFileInfo::exists(fileName) && !confirmReplace(fileName))
        return;

    Report::Details details;
    details.plan = planDetails();
    // Read afresh for each report; what cannot be read is left out, and
    // the notice after the export says so.
    const BrandingSettings::ReadResult branding = BrandingSettings::load();
    details.branding = branding.branding;
    if (!branding.error.isEmpty())
        qCWarning(lcReport, "[Report] the company branding is not complete: %s", qPrintable(branding.error));
    // The comparison the window shows, unless there is nothing to compare.
    if (!m_document->plan().variants.isEmpty())
        details.comparison = m_document->comparison();
    // The cover stays until the export has ended (finishExport).
    uncover.dismiss();
    m_export = std::make_unique<ExportRun>(this, plan, figures, details, fileName, branding.error);
    m_export->start();
}

void DeviceAddPage::finishExport()
{
    if (!m_export)
        return;
    m_export->wait();
    // Ending the run gives the cursor and the input back before the hint.
    const bool written = m_export->written();
    const QString fileName = m_export->fileName();
    const QString why = m_export->why();
    const QString brandingError = m_export->brandingError();
    m_export.reset();

    if (written) {
        m_reportFolder = QFileInfo(fileName).absolutePath();
        emit reportFolderChosen(m_reportFolder);
        if (brandingError.isEmpty())
            showSaved(tr("Saved."), fileName);
        else
            showSaved(tr("The report was saved, but your company branding could not be read in full, so it "
                         "lacks part of it.\n%1")
                          .arg(brandingError),
                      fileName);
    } else {
        qCWarning(lcReport, "[Report] could not write %s: %s", qPrintable(fileName), qPrintable(why));
        // The file and the system's reason ("No space left on device"), as
        // a plan that could not be saved says them.
        showHint(tr("Saving failed.") + QStringLiteral("<br/>")
                 + zodiz::BaseDialog::wrappableHtml(
                     QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(fileName), why)));
    }
    emit signalDisvocer();
    emit reportExported(written, fileName);
}
