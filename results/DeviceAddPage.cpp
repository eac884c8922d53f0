#include "results/DeviceAddPage.h"

#include "engine/BitrateTable.h"
#include "engine/Catalogue.h"
#include "engine/Figures.h"
#include "engine/Rules.h"
#include "planning/DeviceItemWidget.h"
#include "report/CalculatorText.h"
#include "report/Report.h"
#include "results/ReportDetailsDialog.h"
#include "zodiz/BaseDialog.h"
#include "zodiz/DialogPlacement.h"
#include "zodiz/DialogRunner.h"
#include "zodiz/TipDialog.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QListWidgetItem>
#include <QMetaMethod>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <memory>

DeviceAddPage::DeviceAddPage(QWidget* parent, engine::Catalogue* catalogue)
    : QWidget(parent)
{
    setupUi();
    if (!catalogue) {
        m_ownCatalogue = std::make_unique<engine::Catalogue>();
        catalogue = m_ownCatalogue.get();
    }
    m_pTable = &catalogue->table();
}

DeviceAddPage::~DeviceAddPage()
{
    blockSignals(true);
    clearEverything();
}

void DeviceAddPage::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DeviceAddPage"));
    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    m_listWidgetDiskData = new QListWidget(this);
    m_listWidgetDiskData->setObjectName(QStringLiteral("m_listWidgetDiskData"));
    m_listWidgetDiskData->setFocusPolicy(Qt::NoFocus);
    m_listWidgetDiskData->setFrameShadow(QFrame::Plain);
    m_listWidgetDiskData->setLineWidth(0);
    m_listWidgetDiskData->setAutoScrollMargin(16);
    m_listWidgetDiskData->setFlow(QListView::TopToBottom);
    horizontalLayout->addWidget(m_listWidgetDiskData);

    // Rows come near the view by scrolling, by a larger view, and by rows
    // above them going away (see OnDeleteDeviceItem).
    connect(m_listWidgetDiskData->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &DeviceAddPage::buildCardsNearView);
    m_listWidgetDiskData->viewport()->installEventFilter(this);
}

// ------------------------------------------------------------------ totals

DeviceAddPage::Totals DeviceAddPage::computeTotals(const QMap<long long, StructDeviceItem>& groups)
{
    Totals t;
    for (const StructDeviceItem& g : groups)
        engine::addToTotals(t, g.strDeviceType, g.iChannelCount, g.dBitrate, g.iUsage, g.recording.substreamKbps);
    return t;
}

void DeviceAddPage::formatBitrate(double totalKbps, QString& value, QString& unit)
{
    const CalculatorText::BandwidthTexts texts = CalculatorText::bandwidth(engine::bandwidthFigure(totalKbps));
    value = texts.value;
    unit = texts.unit;
}

QVector<engine::PlanGroup> DeviceAddPage::planGroups(const QMap<long long, StructDeviceItem>& groups)
{
    QVector<engine::PlanGroup> out;
    out.reserve(groups.size());
    for (const StructDeviceItem& g : groups)
        out.append(engine::fromDeviceItem(g));
    return out;
}

void DeviceAddPage::announceTotals()
{
    // Nobody but the calculator listens; a list without it skips the copy.
    if (isSignalConnected(QMetaMethod::fromSignal(&DeviceAddPage::signalGroupsChanged)))
        emit signalGroupsChanged(planGroups(m_mapDevices));
    const Totals recording = computeTotals(m_mapDevices);
    emit SignalDeviceChanged(recording.recordingKbps);

    // A receiver of the first announcement may have changed the list, so
    // the live-view figures are taken afresh.
    const Totals live = computeTotals(m_mapDevices);
    QString channelCount = QString::number(live.channelCount, 10);
    QString ipcCount = QString::number(live.ipcCount, 10);
    QString dvrCount = QString::number(live.dvrCount, 10);
    QString bandWidth;
    QString unit;
    formatBitrate(live.liveViewKbps, bandWidth, unit);
    emit signalDeviceChangedToBandwith(channelCount, ipcCount, dvrCount, bandWidth, unit);
}

// ------------------------------------------------------------------ adding

void DeviceAddPage::addDeviceTypeItem(StructDeviceItem deviceTypeItem)
{
    addDeviceTypeItem(deviceTypeItem, true);
}

void DeviceAddPage::addDeviceTypeItem(StructDeviceItem deviceTypeItem, bool isAddOnce)
{
    if (!m_mutex.tryLock()) {
        // Only the GUI thread gets here, so the holder is an add further up
        // this very call stack: waiting would never end. It takes the group
        // on before it lets go, and announces for it if asked to.
        m_pendingGroups.append(deviceTypeItem);
        m_bAnnouncePending = m_bAnnouncePending || isAddOnce;
        return;
    }
    insertGroup(deviceTypeItem);
    while (!m_pendingGroups.isEmpty())
        insertGroup(m_pendingGroups.takeFirst());
    m_mutex.unlock();

    if (m_bRowHeightsPending && m_mutex.tryLock()) {
        m_bRowHeightsPending = false;
        applyRowHeights();
        m_mutex.unlock();
    }

    // Announced outside the guard: receivers may resize this page or add
    // another group, and both need the guard.
    const bool announce = isAddOnce || m_bAnnouncePending;
    m_bAnnouncePending = false;
    if (announce)
        announceTotals();
}

void DeviceAddPage::insertGroup(const StructDeviceItem& item)
{
    const long long id = ++m_llNextId;

    auto* row = new QListWidgetItem(QString(), m_listWidgetDiskData);
    row->setData(Qt::UserRole, id);
    row->setSizeHint(QSize(50, rowHeight(width() > 740 ? 54 : 84, item)));
    // A list that is not on screen yet cannot tell which rows will be in
    // view: it gets every card at once.
    if (!m_listWidgetDiskData->isVisible() || rowNearView(row))
        buildCard(row, id, item);
    else
        m_pendingCards.insert(id, PendingCard{row, item, false, QString(), 0.0});

    m_mapDevices.insert(id, item);
}

void DeviceAddPage::buildCard(QListWidgetItem* row, long long id, const StructDeviceItem& item)
{
    auto* card = new NM_Velomar::DeviceItemWidget(nullptr, item.strDeviceType, item.strChannelName, item.strRemark);
    m_listWidgetDiskData->setItemWidget(row, card);
    m_mapCards.insert(id, card);

    card->setItemInfo(item.iChannelCount, item.strResolution, item.strFrameRate, item.dBitrate, static_cast<int>(id),
                      item.iChannelGroupNumber, item.strEncodingType, item.strScence);
    card->setRecording(item.recording);
    connect(card, &NM_Velomar::DeviceItemWidget::signalDeleteClicked, this, &DeviceAddPage::OnDeleteDeviceItem);
}

void DeviceAddPage::setDeviceTypeData(QVector<StructDeviceItem> vectData)
{
    onClearDeviceItems();
    for (const StructDeviceItem& item : vectData)
        addDeviceTypeItem(item, false);
    announceTotals();
}

QMap<long long, StructDeviceItem> DeviceAddPage::getDeviceData()
{
    return m_mapDevices;
}

// ------------------------------------------------------------------ deleting

void DeviceAddPage::OnDeleteDeviceItem(long long id, int iChannelGroupNumber)
{
    for (int i = 0; i < m_listWidgetDiskData->count(); ++i) {
        QListWidgetItem* row = m_listWidgetDiskData->item(i);
        if (row->data(Qt::UserRole).toLongLong() != id)
            continue;
        NM_Velomar::DeviceItemWidget* card = m_mapCards.value(id, nullptr);
        delete m_listWidgetDiskData->takeItem(i);
        // The request usually comes from this very card's delete button,
        // which is still inside its click handling: let it return first.
        if (card) {
            card->hide();
            card->deleteLater();
        }
        break;
    }
    m_mapCards.remove(id);
    m_pendingCards.remove(id);
    m_mapDevices.remove(id);
    // The rows below moved up.
    buildCardsNearView();

    emit SianalDeviceDelete(iChannelGroupNumber);
    announceTotals();
}

void DeviceAddPage::onClearDeviceItems()
{
    if (m_mapCards.isEmpty() && m_pendingCards.isEmpty())
        return;

    NM_Velomar::TipDialog dialog;
    dialog.resize(350, 220);
    dialog.setTitle(tr("Clear"));
    dialog.setTipText(tr("Clear all the channels?"));
    zodiz::centreOnWindow(this, &dialog);

    emit signalCover();
    if (zodiz::DialogRunner::exec(&dialog) == 1) {
        emit signalDisvocer();
        clearEverything();
    }
    emit signalDisvocer();
}

void DeviceAddPage::clearGroups()
{
    clearEverything();
}

void DeviceAddPage::clearEverything()
{
    m_pendingCards.clear();
    m_listWidgetDiskData->clear();
    qDeleteAll(m_mapCards);
    m_mapCards.clear();
    m_mapDevices.clear();
    emit SianalDeviceDelete(0);
    announceTotals();
}

// ------------------------------------------------------------------ frame standard

void DeviceAddPage::OnGetFramerateStandard()
{
    emit SignalFramerateStandard(0);
}

void DeviceAddPage::OnFrametareStandardChanged(int index)
{
    if (index != int(engine::FrameStandard::Pal) && index != int(engine::FrameStandard::Ntsc))
        return;

    const auto standard = static_cast<engine::FrameStandard>(index);
    for (auto it = m_mapDevices.begin(); it != m_mapDevices.end(); ++it) {
        StructDeviceItem& group = it.value();
        if (!engine::retargetGroup(*m_pTable, standard, group.strDeviceType, group.strEncodingType,
                                   group.strResolution, group.strFrameRate, group.dBitrate))
            continue;
        // A group of a kind the tables do not know keeps its card as it was.
        if (engine::deviceKindCode(group.strDeviceType) == 0)
            continue;
        if (NM_Velomar::DeviceItemWidget* card = m_mapCards.value(it.key(), nullptr)) {
            card->updateFixedRate(group.strFrameRate, group.dBitrate);
        } else if (m_pendingCards.contains(it.key())) {
            PendingCard& pending = m_pendingCards[it.key()];
            pending.rateUpdated = true;
            pending.frameRate = group.strFrameRate;
            pending.bitrate = group.dBitrate;
        }
    }
    announceTotals();
}

// ------------------------------------------------------------------ rows

void DeviceAddPage::resizeEvent(QResizeEvent* event)
{
    if (m_mutex.tryLock()) {
        applyRowHeights();
        m_mutex.unlock();
    } else {
        // An add is under way further up this call stack; it runs the
        // pass once it has finished.
        m_bRowHeightsPending = true;
    }
    QWidget::resizeEvent(event);
}

int DeviceAddPage::rowHeight(int baseHeight, const StructDeviceItem& item)
{
    return item.recording.isDefault() ? baseHeight : baseHeight + NM_Velomar::DeviceItemWidget::kRecordingLineHeight;
}

void DeviceAddPage::applyRowHeights()
{
    const int base = width() >= 640 ? 60 : 84;
    for (int i = 0; i < m_listWidgetDiskData->count(); ++i) {
        QListWidgetItem* row = m_listWidgetDiskData->item(i);
        const auto group = m_mapDevices.constFind(row->data(Qt::UserRole).toLongLong());
        row->setSizeHint(QSize(50, group == m_mapDevices.cend() ? base : rowHeight(base, *group)));
    }
    buildCardsNearView();
}

bool DeviceAddPage::rowNearView(const QListWidgetItem* row) const
{
    // Up to a view's height above and below the view, so a card is in place
    // before it scrolls in.
    const QRect rect = m_listWidgetDiskData->visualItemRect(row);
    const int height = m_listWidgetDiskData->viewport()->height();
    return rect.bottom() >= -height && rect.top() <= 2 * height;
}

void DeviceAddPage::buildCardsNearView()
{
    if (m_pendingCards.isEmpty() || !m_listWidgetDiskData->isVisible())
        return;
    QList<long long> near;
    for (auto it = m_pendingCards.cbegin(); it != m_pendingCards.cend(); ++it) {
        if (rowNearView(it->row))
            near.append(it.key());
    }
    for (const long long id : std::as_const(near)) {
        const PendingCard pending = m_pendingCards.take(id);
        // Filled as it would have been when the group was added, then
        // brought up to date the way the frame-standard switch updates a
        // card.
        buildCard(pending.row, id, pending.item);
        if (pending.rateUpdated)
            m_mapCards.value(id)->updateFixedRate(pending.frameRate, pending.bitrate);
    }
}

bool DeviceAddPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_listWidgetDiskData->viewport()
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        buildCardsNearView();
    return QWidget::eventFilter(watched, event);
}

// ------------------------------------------------------------------ report

void DeviceAddPage::showHint(const QString& text)
{
    zodiz::BaseDialog dialog;
    dialog.prepareMessage(QStringLiteral("Hint"), tr("Hint"), text, QSize(350, 220), true);
    zodiz::centreOnWindow(this, &dialog);
    zodiz::DialogRunner::exec(&dialog);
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

void DeviceAddPage::setPlanDetails(const engine::PlanDetails& details)
{
    if (details == m_details)
        return;
    m_details = details;
    emit signalPlanDetailsChanged();
}

bool DeviceAddPage::writeReportWhileBusy(const engine::Plan& plan, const engine::PlanFigures& figures,
                                         const Report::Details& details, const QString& fileName, QString* error)
{
    // The worker reads copies of its own; the plan may change once the
    // loop below runs.
    const engine::Plan shown = plan;
    const engine::PlanFigures shownFigures = figures;
    bool written = false;
    QString why;
    std::unique_ptr<QThread> worker(QThread::create(
        [&shown, &shownFigures, &details, &fileName, &written, &why] {
            written = Report::writeReport(shown, shownFigures, details, fileName, &why);
        }));

    QEventLoop loop;
    connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer patience;
    patience.setSingleShot(true);
    std::unique_ptr<QLabel> notice;
    bool waitCursor = false;
    connect(&patience, &QTimer::timeout, this, [this, &notice, &waitCursor] {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        waitCursor = true;
        QWidget* host = window();
        notice = std::make_unique<QLabel>(tr("Writing the report…"), host);
        notice->setObjectName(QStringLiteral("ReportBusy"));
        notice->setAlignment(Qt::AlignCenter);
        notice->setStyleSheet(QStringLiteral("QLabel#ReportBusy { background: #FFFFFF; color: #333333; "
                                             "border: 1px solid #ABBDD1; padding: 14px 28px; }"));
        notice->adjustSize();
        notice->move((host->width() - notice->width()) / 2, (host->height() - notice->height()) / 2);
        notice->show();
        notice->raise();
    });

    worker->start();
    patience.start(kBusyAfterMs);
    // Clicks and keys wait until the report is written; painting and
    // timers go on.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    patience.stop();
    notice.reset();
    if (waitCursor)
        QGuiApplication::restoreOverrideCursor();

    if (!written && error)
        *error = why;
    return written;
}

void DeviceAddPage::onExportDeviceItems(const engine::Plan& plan, const engine::PlanFigures& figures)
{
    if (m_mapDevices.isEmpty())
        return;

    emit signalCover();
    auto uncover = qScopeGuard([this] { emit signalDisvocer(); });

    ReportDetailsDialog detailsDialog(m_details);
    zodiz::centreOnWindow(this, &detailsDialog);
    if (zodiz::DialogRunner::exec(&detailsDialog) != QDialog::Accepted)
        return;
    setPlanDetails(detailsDialog.details());

    const QString start = QDir(Report::startFolder()).filePath(Report::suggestedFileName(m_details));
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
    details.plan = m_details;
    // The report names the groups with the numbers their cards show.
    if (m_mapDevices.size() == plan.groups.size()) {
        for (const StructDeviceItem& item : m_mapDevices)
            details.groupNumbers << item.iChannelGroupNumber;
    }
    QString why;
    if (writeReportWhileBusy(plan, figures, details, fileName, &why)) {
        Report::rememberFolder(QFileInfo(fileName).absolutePath());
        showHint(tr("Saved."));
    } else {
        qWarning("[Report] could not write %s: %s", qPrintable(fileName), qPrintable(why));
        showHint(tr("Saving failed."));
    }
}
