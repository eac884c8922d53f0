#include "results/DeviceAddPage.h"

#include "engine/BitrateTable.h"
#include "engine/Catalogue.h"
#include "engine/Figures.h"
#include "engine/Rules.h"
#include "planning/DeviceItemWidget.h"
#include "planning/RecordingText.h"
#include "results/FigureText.h"
#include "results/Report.h"
#include "results/ReportDetailsDialog.h"
#include "toolkit/SafeWrite.h"
#include "zodiz/BaseDialog.h"
#include "zodiz/DialogPlacement.h"
#include "zodiz/DialogRunner.h"
#include "zodiz/TipDialog.h"

#include <QBuffer>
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
#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <memory>

QT_BEGIN_NAMESPACE
// The resolution QTextDocument::print() takes documents to be written for.
Q_GUI_EXPORT int qt_defaultDpiX();
Q_GUI_EXPORT int qt_defaultDpiY();
QT_END_NAMESPACE

namespace {

QString joinRow(const QString& prefix, const QStringList& cells, const QString& separator, const QString& suffix)
{
    return prefix + cells.join(separator) + suffix;
}

DeviceAddPage::ReportPrinter& reportPrinter()
{
    static DeviceAddPage::ReportPrinter printer;
    return printer;
}

// Prints `source` the way QTextDocument::print() prints a document that is
// not divided into pages: a copy laid out for the printer with 2 cm margins
// and black text. The difference is the order: print() gives the copy its
// page size after its content, which makes Qt lay the copy out in steps,
// and a step that ends behind a table taller than a page has that table
// laid out again from the start. The device table of a large plan is such
// a table; it was a third of the time a report of a thousand groups took.
// Here the copy has its page size before the content arrives and is laid
// out once. The side margins are left out of the layout and added when
// painting: Qt centres a table with a width in percent within the text
// width plus the right margin, which put the report's centred tables
// against the right edge. Each page gets the report's header and footer
// in the margins, lined up with the tables (90 % of the text width).
void printLaidOutOnce(const QTextDocument* source, QPdfWriter* printer)
{
    QMarginsF margins = printer->pageLayout().margins(QPageLayout::Millimeter);
    if (margins.left() == 0. && margins.right() == 0. && margins.top() == 0. && margins.bottom() == 0.)
        printer->setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);

    QPainter painter(printer);
    if (!painter.isActive())
        return;

    QTextDocument doc;
    doc.setDefaultFont(source->defaultFont());
    doc.setDefaultTextOption(source->defaultTextOption());
    doc.setIndentWidth(source->indentWidth());
    doc.setDefaultStyleSheet(source->defaultStyleSheet());
    doc.documentLayout()->setPaintDevice(painter.device());
    Report::registerChart(&doc);

    const qreal sourceDpiX = qt_defaultDpiX();
    const qreal sourceDpiY = qt_defaultDpiY();
    const qreal dpiScaleX = qreal(printer->logicalDpiX()) / sourceDpiX;
    const qreal dpiScaleY = qreal(printer->logicalDpiY()) / sourceDpiY;
    const int horizontalMargin = int((2 / 2.54) * sourceDpiX);
    const int verticalMargin = int((2 / 2.54) * sourceDpiY);
    QTextFrameFormat frame = source->rootFrame()->frameFormat();
    frame.setLeftMargin(0);
    frame.setRightMargin(0);
    frame.setTopMargin(verticalMargin);
    frame.setBottomMargin(verticalMargin);
    doc.rootFrame()->setFrameFormat(frame);

    const QRectF body(0, 0, printer->width(), printer->height());
    const qreal textLeft = horizontalMargin * dpiScaleX;
    const qreal textWidth = body.width() - 2 * textLeft;
    doc.setPageSize(QSizeF(textWidth, body.height()));
    QTextCursor(&doc).insertFragment(QTextDocumentFragment(source));

    const int dpiY = painter.device()->logicalDpiY();
    const QFont frameFont(doc.defaultFont());
    const QFontMetricsF metrics(frameFont, painter.device());
    const qreal left = textLeft + textWidth * 0.05;
    const qreal right = textLeft + textWidth * 0.95;
    const qreal gap = 5 * dpiY / 72.0;
    const qreal headerBaseline = verticalMargin * dpiScaleY - gap - metrics.descent() - gap;
    const qreal headerRule = verticalMargin * dpiScaleY - gap;
    const qreal footerRule = body.height() - verticalMargin * dpiScaleY + gap;
    const qreal footerBaseline = footerRule + gap + metrics.ascent();

    const QString title = source->metaInformation(QTextDocument::DocumentTitle);
    const QString date = source->property("reportDate").toString();
    const QString creator = Report::creator();
    const qreal titleRoom = (right - left) - metrics.horizontalAdvance(date) - 4 * gap;
    const QString shownTitle = metrics.elidedText(title, Qt::ElideRight, qMax<qreal>(0, titleRoom));

    const int pages = doc.pageCount();
    for (int page = 1; page <= pages; ++page) {
        painter.save();
        painter.translate(body.left() + textLeft, body.top() - (page - 1) * body.height());
        const QRectF sheet(-textLeft, (page - 1) * body.height(), body.width(), body.height());
        QAbstractTextDocumentLayout::PaintContext context;
        painter.setClipRect(sheet);
        context.clip = sheet;
        context.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();

        painter.save();
        painter.translate(body.left(), body.top());
        const QRectF view(0, 0, body.width(), body.height());
        painter.setFont(frameFont);
        painter.setPen(QPen(QColor(150, 150, 150), 0.5 * dpiY / 72.0));
        painter.drawLine(QPointF(left, view.top() + headerRule), QPointF(right, view.top() + headerRule));
        painter.drawLine(QPointF(left, view.top() + footerRule), QPointF(right, view.top() + footerRule));
        painter.setPen(QColor(60, 60, 60));
        auto drawRight = [&](const QString& text, qreal baseline) {
            painter.drawText(QPointF(right - metrics.horizontalAdvance(text), view.top() + baseline), text);
        };
        painter.drawText(QPointF(left, view.top() + headerBaseline), shownTitle);
        drawRight(date, headerBaseline);
        painter.drawText(QPointF(left, view.top() + footerBaseline), creator);
        drawRight(Report::tr("Page %1 of %2").arg(page).arg(pages), footerBaseline);
        painter.restore();

        if (page < pages && !printer->newPage())
            return;
    }
}

QStringList escaped(const QStringList& cells)
{
    QStringList out;
    out.reserve(cells.size());
    for (const QString& cell : cells)
        out << cell.toHtmlEscaped();
    return out;
}

} // namespace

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
                                   group.strResolution, engine::Complexity(group.iComplexity), group.strFrameRate,
                                   group.dBitrate))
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

QStringList DeviceAddPage::reportSections(const QMap<long long, StructDeviceItem>& groups, const Result& result)
{
    const QString t6 = QStringLiteral("\t\t\t\t\t\t");
    const QString t5 = QStringLiteral("\t\t\t\t\t");
    const QString t4 = QStringLiteral("\t\t\t\t");
    const QString t3 = QStringLiteral("\t\t\t");

    auto captionTable = [](const QString& tabs, const QString& caption) {
        return QStringLiteral("<div align='center'>") + tabs
            + QStringLiteral("<table width=\"90%\" border=\"0\" bordercolor=\"#FBFBFB\" cellspacing=\"0\" ") + tabs
            + QStringLiteral("cellpadding=\"0\" id=\"FileTabletoo\" style=\"border-collapse:collapse\">") + tabs
            + QStringLiteral("<tr  align=\"center\" style=\"background:#FBFBFB\">") + tabs
            + QStringLiteral("<td><label><font size='+2' color='black'>") + caption
            + QStringLiteral("</font></label></td>") + tabs + QStringLiteral("</tr>");
    };
    auto header = [](const QString& tabs, const QStringList& captions) {
        const QString prefix = QStringLiteral("<div align='center'>") + tabs
            + QStringLiteral("<table width=\"90%\" border=\"1\" bordercolor=\"#ABBDD1\" cellspacing=\"0\" ") + tabs
            + QStringLiteral("cellpadding=\"0\" id=\"FileTabletoo\" style=\"border-collapse:collapse\">") + tabs
            + QStringLiteral("<tr  align=\"center\" style=\"background:#D9D9D9\">") + tabs
            + QStringLiteral("<td><label>");
        const QString separator = QStringLiteral("</label></td>") + tabs + QStringLiteral("<td><label>");
        const QString suffix = QStringLiteral("</label></td>") + tabs + QStringLiteral("</tr>");
        return joinRow(prefix, captions, separator, suffix);
    };
    auto row = [](const QString& tabs, const QStringList& cells) {
        const QString indent = tabs + QStringLiteral("   ");
        const QString prefix = QStringLiteral("<tr  align=\"center\">") + indent + QStringLiteral("<td><label>");
        const QString separator = QStringLiteral("</label></td>") + indent + QStringLiteral("<td><label>");
        const QString suffix = QStringLiteral("</label></td>") + indent;
        return joinRow(prefix, escaped(cells), separator, suffix) + QStringLiteral("</tr>");
    };
    const QString close = QStringLiteral("</table></div>");

    QStringList sections;

    QString devices = captionTable(t6, tr("Devices"))
        + header(t5, {tr("Device Name"), tr("Device Quantity"), tr("Resolution"), tr("Frame Rate(fps)"),
                      tr("Encoding"), tr("Recommended Bitrate(kbps)")});
    for (const StructDeviceItem& g : groups)
        devices += row(t6, {g.strChannelName, QString::number(g.iChannelCount, 10), g.strResolution, g.strFrameRate,
                            g.strEncodingType, QString::number(g.dBitrate, 'g', 6)});
    sections << devices + close;

    sections << captionTable(t6, tr("Space Given"))
            + header(t5, {tr("Disk Space"), tr("Recording Time/day"), tr("Recording Time By Day"),
                          tr("Recording Time By Week"), tr("Recording Time By Month")})
            + row(t5, {result.diskSpace, QString::number(result.recordTimePerDay, 10) + tr("h"), result.timeByDay,
                       result.timeByWeek, result.timeByMonth})
            + close;

    sections << captionTable(t4, tr("Time Given"))
            + header(t3, {tr("Recording Time"), tr("Recording Time/day"), tr("Required Disk Space")})
            + row(t5, {result.saveTime, QString::number(result.dailyRecordTime, 10) + tr("h"),
                       result.requiredDiskSpace})
            + close;

    sections << captionTable(t4, tr("Bandwidth"))
            + header(t3, {tr("Total device number"), tr("Total Band Width")})
            + row(t5, {result.channelCount, result.bandWidth})
            + close;

    // Groups recording their own way: how each records and what it stores,
    // with the calculator's hours and period where a group follows them.
    bool ownSettings = false;
    for (const StructDeviceItem& g : groups)
        ownSettings = ownSettings || !g.recording.isDefault();
    if (ownSettings) {
        QString recording = captionTable(t6, tr("Recording"))
            + header(t5, {tr("Device Name"), tr("Recording Mode"), tr("Hours per Day"), tr("Retention"),
                          tr("Sub-stream (kbps)"), tr("Storage per Day (GB)"), tr("Required Storage (GB)")});
        double perDay = 0.0;
        double required = 0.0;
        for (const StructDeviceItem& g : groups) {
            const engine::GroupStorage storage =
                engine::groupStorage(engine::fromDeviceItem(g), result.dailyRecordTime, result.archiveDays);
            perDay += storage.gbPerDay;
            required += storage.requiredGB;
            recording += row(t6, {g.strChannelName, RecordingText::mode(g.recording),
                                  RecordingText::hours(storage.hoursPerDay), RecordingText::days(storage.retentionDays),
                                  g.recording.substreamKbps > 0 ? QString::number(g.recording.substreamKbps)
                                                                : QStringLiteral("\u2013"),
                                  QString::number(storage.gbPerDay, 'f', 1),
                                  QString::number(storage.requiredGB, 'f', 1)});
        }
        recording += row(t6, {tr("Total"), QString(), QString(), QString(), QString(),
                              QString::number(perDay, 'f', 1), QString::number(required, 'f', 1)});
        sections << recording + close;
    }

    if (result.storage.configured) {
        const engine::StorageSystem& system = result.storage;
        const engine::StorageSystemFigures& f = result.storageFigures;
        const QStringList inputs{tr("Disk Size"), tr("Disk Bays"), tr("RAID"), tr("Hot Spares"),
                                 tr("Recorder Bandwidth")};
        const QStringList values{FigureText::terabytes(system.diskTB), QString::number(system.bays),
                                 FigureText::raid(system.raid), QString::number(system.hotSpares),
                                 FigureText::mbps(system.recorderMbps)};
        QString storage = captionTable(t6, tr("Storage System"));
        if (f.valid) {
            storage += header(t5, inputs + QStringList{tr("Data Disks per Recorder"), tr("Usable per Recorder"),
                                                       tr("Required Capacity"), tr("Recorders"), tr("Disks")})
                + row(t6, values + QStringList{QString::number(f.dataDisksPerRecorder),
                                               FigureText::terabytes(f.usableTBPerRecorder) + QStringLiteral(" / ")
                                                   + FigureText::tebibytes(f.usableTiBPerRecorder),
                                               FigureText::terabytes(result.requiredTB),
                                               QString::number(f.recorders), QString::number(f.disks)});
        } else {
            storage += header(t5, inputs + QStringList{tr("Problem")}) + row(t6, values + QStringList{f.problem});
        }
        sections << storage + close;
    }

    if (result.network.configured) {
        const engine::NetworkFigures& f = result.networkFigures;
        const bool beyond = f.link == engine::LinkClass::Beyond10Gbps;
        sections << captionTable(t6, tr("Network"))
                + header(t5, {tr("Live-view Clients"), tr("Headroom"), tr("Uplink"), tr("Link"), tr("Utilisation")})
                + row(t6, {QString::number(result.network.clients),
                           FigureText::percent(result.network.headroomPercent), FigureText::mbps(f.uplinkMbps),
                           FigureText::link(f.link),
                           beyond ? QStringLiteral("\u2013") : FigureText::percent(f.utilisationPercent)})
                + close;
    }

    return sections;
}

QString DeviceAddPage::reportSectionGap()
{
    return QStringLiteral("<div><br/></div><div><br/></div>");
}

bool DeviceAddPage::writeReport(const QMap<long long, StructDeviceItem>& groups, const Result& result,
                                const QString& fileName, QString* error)
{
    return writeReport(groups, result, Report::Details(), fileName, error);
}

bool DeviceAddPage::writeReport(const QMap<long long, StructDeviceItem>& groups, const Result& result,
                                const Report::Details& details, const QString& fileName, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };

    if (fileName.isEmpty())
        return fail(QStringLiteral("no file name"));

    QTextDocument document;
    Report::buildDocument(&document, groups, result, details);

    // The printer reports nothing when it cannot write, so it prints into
    // memory; only the file written from there can fail, and it says why.
    QBuffer printed;
    printed.open(QIODevice::WriteOnly);
    if (reportPrinter())
        reportPrinter()(&document, &printed);
    else
        printReport(&document, &printed);
    printed.close();
    QByteArray pdf = printed.data();
    if (pdf.isEmpty() || !pdf.startsWith("%PDF"))
        return fail(QStringLiteral("the printer produced no PDF"));

    QString why;
    pdf = Report::withDocumentInfo(pdf, Report::documentTitle(details.plan), details.plan.preparedBy.trimmed(),
                                   Report::creator(), &why);
    if (pdf.isEmpty())
        return fail(why);

    if (!KestraGUIToolkit::SaveFileAtomically(fileName, pdf, &why))
        return fail(why);
    return true;
}

void DeviceAddPage::setReportPrinter(ReportPrinter printer)
{
    reportPrinter() = std::move(printer);
}

void DeviceAddPage::printReport(QTextDocument* document, QIODevice* device)
{
    QPdfWriter writer(device);
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QSizeF(297, 210), QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    writer.setTitle(document->metaInformation(QTextDocument::DocumentTitle));
    writer.setCreator(Report::creator());
    printLaidOutOnce(document, &writer);
}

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

bool DeviceAddPage::writeReportWhileBusy(const Result& result, const Report::Details& details,
                                         const QString& fileName, QString* error)
{
    // The worker reads its own copy; the list may change once the loop
    // below runs.
    const QMap<long long, StructDeviceItem> groups = m_mapDevices;
    bool written = false;
    QString why;
    std::unique_ptr<QThread> worker(QThread::create(
        [&groups, &result, &details, &fileName, &written, &why] {
            written = writeReport(groups, result, details, fileName, &why);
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

void DeviceAddPage::onExportDeviceItems(Result result)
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
    QString why;
    if (writeReportWhileBusy(result, details, fileName, &why)) {
        Report::rememberFolder(QFileInfo(fileName).absolutePath());
        showHint(tr("Saved."));
    } else {
        qWarning("[Report] could not write %s: %s", qPrintable(fileName), qPrintable(why));
        showHint(tr("Saving failed."));
    }
}
