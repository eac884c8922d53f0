// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "document/PlanHolder.h"
#include "engine/Figures.h"
#include "engine/Plan.h"
#include "engine/StructDeviceItem.h"
#include "report/Report.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>

namespace engine {
class Catalogue;
}
class DeviceListView;
class PlanDocument;
class QHBoxLayout;
class QTextDocument;

namespace NM_Velomar {
class DeviceItemWidget;
}

// The list of planned channel groups: a view of the plan document's groups,
// one painted card a group, numbered by its place (row + 1). Announces the
// plan's totals after every change of the document and writes the PDF
// report.
class DeviceAddPage : public WithPlan<QWidget>
{
    Q_OBJECT
public:
    // The plan's figures, always with the same filters: recording over
    // usage 2 and 3, live view over usage 1 and 3.
    using Totals = engine::Totals;

    // Shows `document`, the window's plan; without one the page keeps a
    // plan of its own, re-targeted with the tables it reads itself.
    explicit DeviceAddPage(QWidget* parent = nullptr, PlanDocument* document = nullptr);
    ~DeviceAddPage() override;

    // Live-view bandwidth in kbps to the value and unit texts ("Kpbs",
    // "Mpbs", "Gpbs"): factors of 1024, rounded up to one decimal.
    static void formatBitrate(double totalKbps, QString& value, QString& unit);

    // How long an export may take before the window shows that it is busy.
    static constexpr int kBusyAfterMs = 500;

    // Where the export's file dialog starts: the folder the window
    // remembers. Empty, or gone, the documents folder (else home).
    void setReportFolder(const QString& folder);
    QString reportFolder() const { return m_reportFolder; }
    // The folder the next export's file dialog opens in.
    QString startFolder() const;
    // A report is being written; another export is refused meanwhile.
    bool isExporting() const { return m_export != nullptr; }

    // Who the plan is for, as the report shows it, kept in the document (a
    // change is a step to undo). The export asks for it each time, starting
    // from what it holds.
    engine::PlanDetails planDetails() const;
    void setPlanDetails(const engine::PlanDetails& details);

    PlanDocument* document() const { return m_document; }
    DeviceListView* listView() const { return m_listView; }
    // The card as the list paints it for `row`, `width` wide (the list's
    // width when 0). One card serves every row: valid until the list
    // paints again or this is called again.
    const NM_Velomar::DeviceItemWidget* cardFor(int row, int width = 0) const;

    // The group being edited in the form (-1: none), marked on its card.
    void setEditingRow(int row);
    int editingRow() const;

signals:
    // Announced after every change, just before SignalDeviceChanged.
    void signalGroupsChanged(const QVector<engine::PlanGroup>& groups);
    void SignalDeviceChanged(double dTotalBitrate);
    void SignalFramerateStandard(int index);
    void signalCover();
    void signalDisvocer();
    void signalDeviceChangedToBandwith(QString& channelCount, QString& IPCCount, QString& DVRCount,
                                       QString& bandWidth, QString& unit);
    // The plan's details changed (in the export's dialog, through
    // setPlanDetails, or undone).
    void signalPlanDetailsChanged();
    // A plain click on a card, Enter on the selected one, or Edit on its
    // context menu: the form is to edit the group at `row`.
    void editRequested(int row);
    // The group being edited was deleted, or another plan came.
    void editingRowRemoved();
    // An export that started writing has ended, its hint answered: `ok`
    // when `file` was written. An export given up before writing (the
    // dialog cancelled, no file chosen) sends nothing.
    void reportExported(bool ok, const QString& file);
    // A report was written into `folder`: the next one starts there.
    void reportFolderChosen(const QString& folder);

public slots:
    // The slots below take and give groups in the record the program's
    // interface names; each converts with engine::toDeviceItem or
    // engine::fromDeviceItem and nothing more.

    // Appends the group to the document (its number is its place).
    void addDeviceTypeItem(StructDeviceItem deviceTypeItem);
    // Asks "Clear all the channels?" first, then adds `vectData` as one step.
    void setDeviceTypeData(QVector<StructDeviceItem> vectData);
    // Asks "Clear all the channels?"; yes clears the document (one step).
    void onClearDeviceItems();
    // Asks who the report is for and where to write it, then starts
    // writing the report of `plan` and its `figures` (the details from the
    // dialog replace the plan's) and returns; reportExported says when it
    // is done. The window takes no input meanwhile and shows a wait cursor
    // and a notice once it takes longer than kBusyAfterMs. Does nothing
    // while the list is empty or another report is being written.
    void onExportDeviceItems(const engine::Plan& plan, const engine::PlanFigures& figures);
    // The document's groups as the report takes them, keyed by number.
    QMap<long long, StructDeviceItem> getDeviceData() const;

private slots:
    void OnGetFramerateStandard();

private:
    void setupUi();
    void announceTotals();
    void showHint(const QString& text);
    // The hint after a report was written, with a button that opens the
    // report's folder.
    void showSaved(const QString& text, const QString& fileName);
    bool confirmReplace(const QString& fileName);
    // The worker of the running export is done: the hint, then the end.
    void finishExport();

    DeviceListView* m_listView = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QString m_reportFolder;
    // The report being written, with what shows the window is busy.
    class ExportRun;
    std::unique_ptr<ExportRun> m_export;
};
