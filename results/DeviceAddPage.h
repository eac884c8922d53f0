#pragma once
#include "engine/Figures.h"
#include "engine/Plan.h"
#include "engine/StructDeviceItem.h"
#include "results/Report.h"
#include "results/Result.h"

#include <QIODevice>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class BitrateTable;
namespace engine {
class Catalogue;
}
class QHBoxLayout;
class QListWidget;
class QListWidgetItem;
class QTextDocument;

namespace NM_Velomar {
class DeviceItemWidget;
}

// The list of planned channel groups. Keeps every group under a 64-bit id
// that is never handed out twice, shows a card per group, announces the
// plan's totals after every change, re-targets the groups when the frame
// standard changes and writes the PDF report.
class DeviceAddPage : public QWidget
{
    Q_OBJECT
public:
    // The plan's figures, always with the same filters: recording over
    // usage 2 and 3, live view over usage 1 and 3.
    using Totals = engine::Totals;

    // Re-targets with the tables of `catalogue`, the window's shared data;
    // without one the page reads its own.
    explicit DeviceAddPage(QWidget* parent = nullptr, engine::Catalogue* catalogue = nullptr);
    ~DeviceAddPage() override;

    static Totals computeTotals(const QMap<long long, StructDeviceItem>& groups);
    // Live-view bandwidth in kbps to the value and unit texts ("Kpbs",
    // "Mpbs", "Gpbs"): factors of 1024, rounded up to one decimal.
    static void formatBitrate(double totalKbps, QString& value, QString& unit);

    // The report's sections, in print order; each entry is the caption table
    // followed directly by the data table. Cell values are HTML-escaped.
    static QStringList reportSections(const QMap<long long, StructDeviceItem>& groups, const Result& result);
    // What is inserted after each section.
    static QString reportSectionGap();

    // Writes the report for `groups` and `result` to `fileName`: the title
    // block of `details`, the sections, the chart and the assumptions, with
    // the PDF's title, author and creator set. The PDF is printed in
    // memory first and only replaces the target once it is complete; on
    // failure an existing file stays as it was. `error` gets a short reason
    // on failure. Uses no widget: any thread may call it.
    static bool writeReport(const QMap<long long, StructDeviceItem>& groups, const Result& result,
                            const Report::Details& details, const QString& fileName, QString* error = nullptr);
    // The same for a plan without details, dated today.
    static bool writeReport(const QMap<long long, StructDeviceItem>& groups, const Result& result,
                            const QString& fileName, QString* error = nullptr);

    // What turns the report document into a PDF on `device`; by default a
    // 1200 dpi PDF writer on A4 landscape. Tests put a failing printer in
    // its place; an empty function restores the default. It is called on
    // the thread that writes the report.
    using ReportPrinter = std::function<void(QTextDocument* document, QIODevice* device)>;
    static void setReportPrinter(ReportPrinter printer);
    // Every page gets a header (the document's DocumentTitle, its
    // "reportDate" property) and a footer (the program and version,
    // "Page x of y").
    static void printReport(QTextDocument* document, QIODevice* device);

    // How long an export may take before the window shows that it is busy.
    static constexpr int kBusyAfterMs = 500;

    // Who the plan is for, as the report shows it. The export asks for it
    // each time, starting from what it holds.
    engine::PlanDetails planDetails() const { return m_details; }
    void setPlanDetails(const engine::PlanDetails& details);

    QListWidget* listWidget() const { return m_listWidgetDiskData; }
    // None while the group's row has not yet come near the list's view.
    NM_Velomar::DeviceItemWidget* card(long long id) const { return m_mapCards.value(id, nullptr); }

    // The groups as the engine models them, in the order they were added.
    static QVector<engine::PlanGroup> planGroups(const QMap<long long, StructDeviceItem>& groups);

signals:
    // Announced after every change, just before SignalDeviceChanged.
    void signalGroupsChanged(const QVector<engine::PlanGroup>& groups);
    void SignalDeviceChanged(double dTotalBitrate);
    void SianalDeviceDelete(int iChannelGroupNumber);
    void SignalFramerateStandard(int index);
    void signalCover();
    void signalDisvocer();
    void signalDeviceChangedToBandwith(QString& channelCount, QString& IPCCount, QString& DVRCount,
                                       QString& bandWidth, QString& unit);
    // The plan's details changed (in the export's dialog or through
    // setPlanDetails).
    void signalPlanDetailsChanged();

public slots:
    void addDeviceTypeItem(StructDeviceItem deviceTypeItem, bool isAddOnce);
    void addDeviceTypeItem(StructDeviceItem deviceTypeItem);
    void setDeviceTypeData(QVector<StructDeviceItem> vectData);
    void OnDeleteDeviceItem(long long id, int iChannelGroupNumber);
    void onClearDeviceItems();
    // Removes every group without asking: a whole plan takes their place.
    void clearGroups();
    void onExportDeviceItems(Result result);
    QMap<long long, StructDeviceItem> getDeviceData();

private slots:
    void OnGetFramerateStandard();
    void OnFrametareStandardChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupUi();
    void insertGroup(const StructDeviceItem& item);
    void applyRowHeights();
    // A card with a recording line is that much taller.
    static int rowHeight(int baseHeight, const StructDeviceItem& item);
    void clearEverything();
    void announceTotals();
    void showHint(const QString& text);
    bool confirmReplace(const QString& fileName);
    // writeReport on a worker thread; the window takes no input meanwhile
    // and shows a wait cursor and a notice once it takes longer than
    // kBusyAfterMs.
    bool writeReportWhileBusy(const Result& result, const Report::Details& details, const QString& fileName,
                              QString* error);
    void buildCard(QListWidgetItem* row, long long id, const StructDeviceItem& item);
    // Rows far outside the list's view get their card once they come near
    // the view.
    bool rowNearView(const QListWidgetItem* row) const;
    void buildCardsNearView();

    QHBoxLayout* horizontalLayout = nullptr;
    QListWidget* m_listWidgetDiskData = nullptr;

    QMap<long long, NM_Velomar::DeviceItemWidget*> m_mapCards;
    // Groups whose row has no card yet, by group id: what the card will be
    // filled with, and the last frame-rate update it missed. A list widget
    // lays out and repaints every row widget it holds whenever a row is
    // added, and under a style sheet every widget costs Qt some 11 KiB from
    // its construction on: with a card for every row, each add to a plan of
    // a thousand groups cost three times an add to a short plan, and every
    // group 190 KiB.
    struct PendingCard
    {
        QListWidgetItem* row = nullptr;
        StructDeviceItem item;
        bool rateUpdated = false;
        QString frameRate;
        double bitrate = 0.0;
    };
    QMap<long long, PendingCard> m_pendingCards;
    QMap<long long, StructDeviceItem> m_mapDevices;
    engine::PlanDetails m_details;
    long long m_llNextId = 0;

    std::unique_ptr<engine::Catalogue> m_ownCatalogue;
    BitrateTable* m_pTable = nullptr;

    // Guards adding a group and the row-height pass. Everything runs on the
    // GUI thread, so the guard is only ever met by re-entry from inside a
    // guarded section: such a caller defers its work to the running section
    // instead of waiting for a lock its own thread holds.
    QMutex m_mutex;
    QList<StructDeviceItem> m_pendingGroups;
    bool m_bAnnouncePending = false;
    bool m_bRowHeightsPending = false;
};
