// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "document/PlanHolder.h"
#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <memory>

class AboutDialog;
class QAction;
class QActionGroup;
class PlanDocument;
class PlanSession;
class QuotePage;
namespace engine {
class Catalogue;
struct Plan;
struct PlanFigures;
}
class CapacityCalculation;
class DataCalculatorPage;
class DataDisplayPage;
class DeviceAddPage;
class DeviceEditor;
class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;
class ScenceSelector;
class SizeDisplayPage;

namespace zodiz {
class CoverWidget;
class Menu;
class WindowTitle;
}

// The program's only window: the drawn title bar, the add-device form on the
// left and the capacity panel on the right. It makes every connection
// between the pages (they never connect to each other), lays a cover over
// itself while a modal dialog is open and asks before the program ends.
class VelomarMainPage : public WithPlan<QMainWindow>
{
    Q_OBJECT
public:
    // Shows `document`, whose catalogue is `catalogue`; both must outlive
    // the window. Start-up makes them.
    VelomarMainPage(engine::Catalogue* catalogue, PlanDocument* document, QWidget* parent = nullptr);
    // A window with a catalogue and an empty plan of its own.
    explicit VelomarMainPage(QWidget* parent = nullptr);
    ~VelomarMainPage() override;

    // Connects the pages to each other and to this window. Start-up calls it
    // once, right after construction.
    void connectPages();

    // Where a dialog of `dialog` size goes to sit centred on `window`.
    static QPoint centredPosition(const QRect& window, const QSize& dialog);

    bool isCovered() const { return m_bCovered; }
    zodiz::CoverWidget* coverWidget();
    zodiz::WindowTitle* windowTitleBar() const { return m_pTitle; }
    // The ☰ menu. Its widgets are built the first time it opens or is
    // asked for here; its commands, their keys and their state exist from
    // the start.
    zodiz::Menu* aboutMenu();
    // The menu's Language entry: one checkable choice per offered language.
    zodiz::Menu* languageMenu();
    AboutDialog* aboutDialog() const { return m_pAboutDialog; }
    QAction* undoAction() const { return m_pUndoAction; }
    QAction* redoAction() const { return m_pRedoAction; }
    // The plan the window shows; every page edits it, and its undo stack
    // is the window's.
    PlanDocument* planDocument() const { return m_document; }
    // The plan's quote, shown from the document and editing it, on the
    // System tab's third page; asking for it builds the panel.
    QuotePage* quotePage();

signals:
    void signalGetHelp();
    // Export was pressed: the plan and the engine's figures of it, for the
    // report.
    void signalExportPdf(const engine::Plan& plan, const engine::PlanFigures& figures);

public slots:
    void resizeAddBoarder();
    // These four build the panel the first time they are asked.
    DeviceAddPage* getDeviceAddPage();
    SizeDisplayPage* getDataDisplayPageSize();
    DataDisplayPage* getDataDisplayPageTime();
    DataCalculatorPage* getDataCalculatorPage();
    const CapacityCalculation* getCapacityCalculation() const;
    const DeviceEditor* getDeviceEditor() const;
    const ScenceSelector* getScenceSelector() const;

public:
    // ---- the plan as a whole (VelomarMainPagePlans.cpp)
    // The plan as the window shows it: the document's.
    engine::Plan currentPlan() const;
    // Shows `plan` in place of the one shown: its groups in order, numbered
    // from 1, its frame standard (without re-targeting the rates it brings),
    // the calculator's inputs and tab; the undo history starts empty.
    // Tells nobody of a change.
    void applyPlan(const engine::Plan& plan);
    PlanSession* planSession() const { return m_pSession; }
    zodiz::Menu* recentPlansMenu();
    // What start-up does once the window is up: offers to restore a plan a
    // crash left behind, then opens `files` (plans and camera lists).
    void startSession(const QStringList& files);
    // Offers the recovery copy, if there is one; true when it was restored.
    bool offerRecovery();

public slots:
    void newPlan();
    // Asks for a plan file, then opens it.
    void openPlan();
    // False when the plan was not saved (cancelled or failed).
    bool savePlan();
    bool savePlanAs();
    void importCameraList();
    void exportCameraList();
    // The user's own recorders, switches and disks (UserEquipment.csv).
    void importEquipment();
    void exportEquipment();
    // The installer's company, logo, address and contact for every report.
    void editBranding();
    // Opens a plan file; a bad file is reported and changes nothing.
    // False when nothing was opened.
    bool openPlanFile(const QString& path);
    // Adds a camera list's groups to the plan, as one change.
    bool importCameraListFile(const QString& path);
    // Plans open, camera lists are imported, in the order given.
    void openFiles(const QStringList& files);
    // Files a later start of the program handed over: the window comes to
    // the front and opens them once no dialog of its own is open.
    void openHandedOverFiles(const QStringList& files);

private slots:
    void OnBtnSystemMenu();
    void OnMenuHelpClicked();
    void OnMenuUpdateClicked();
    void setCover(bool coverIt);
    void enableCover();
    void disableCover();
    void onGetCalResults();
    // A report or a bill of materials was written into `folder`: the next
    // one, in this run or the next, starts there.
    void rememberReportFolder(const QString& folder);
    // The report and the bill of materials start where a report of the plan
    // shown belongs (PlanSession::reportFolderFor).
    void showReportFolder();
    // Shows the window in `language` from now on, the plan, its history
    // and every page's state as they are, and stores the choice for the
    // next start.
    void OnLanguageChosen(int language);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The document's shipped data, which the form reads its choices from.
    engine::Catalogue* m_catalogue = nullptr;
    void setupUi();
    // The ☰ menu's widgets, from the commands made at start-up.
    void buildMenu();
    void buildLanguageChoices();
    void addLanguageMenu();
    // Checks the language this run shows.
    void checkRunningLanguage();
    // The window's own texts in the running language, and the plan shown
    // again to the pages, which format its figures in it.
    void retranslateWindow();
    void showPlanAgain();

    // The form.
    QWidget* centralWidget_ = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QVBoxLayout* topLayout = nullptr;
    // Holds the form and the panel.
    QWidget* m_pagesWidget = nullptr;
    QGridLayout* gridLayout = nullptr;
    QVBoxLayout* m_boardLayout = nullptr;

    QHBoxLayout* m_pPageLayout = nullptr;
    zodiz::WindowTitle* m_pTitle = nullptr;
    DeviceEditor* m_pDeviceEditor = nullptr;
    CapacityCalculation* m_pCapacityCalculation = nullptr;
    AboutDialog* m_pAboutDialog = nullptr;
    QAction* m_pManualAction = nullptr;
    QActionGroup* m_pLanguageChoices = nullptr;
    zodiz::Menu* m_pMenu = nullptr;
    zodiz::Menu* m_pLanguageMenu = nullptr;
    zodiz::CoverWidget* m_pCover = nullptr;
    bool m_bCovered = false;

    // ---- the plan as a whole
    void buildPlanCommands();
    void retranslatePlanCommands();
    void addPlanEntries();
    void connectPlanSession();
    void showPlanTitle();
    void fillRecentMenu();
    void planChanged();
    // Before the shown plan gives way: asks Save / Don't Save / Cancel when
    // it has changes. True to go on.
    bool keepOrDropChanges(const QString& question);
    // The file to save to, with `suffix` added when the user typed none;
    // empty when cancelled.
    QString chooseSaveFile(const QString& caption, const QString& filter, const QString& suffix,
                           const QString& suggestedName);
    QString chooseOpenFile(const QString& caption, const QString& filter);
    bool savePlanTo(const QString& path);
    // A message about a plan file: what failed (`lead`) and why (`detail`,
    // e.g. a ReadError's text), in the program's own dialog.
    void showPlanMessage(const QString& title, const QString& lead, const QString& detail);
    bool confirmReplace(const QString& path);
    void openPendingFiles();

    // ---- editing and undo (VelomarMainPageEditing.cpp)
    // Undo and Redo at the top of the ☰ menu and on Ctrl+Z, Ctrl+Shift+Z
    // and Ctrl+Y.
    void buildUndoActions();
    void addUndoEntries();
    void showUndoTexts();
    bool undoAllowed() const;
    // The list's cards open their group in the form; Update changes it in
    // the document.
    void connectEditing();
    void connectListEditing();
    QAction* m_pUndoAction = nullptr;
    QAction* m_pRedoAction = nullptr;

    // ---- the calculator over the plan document (VelomarMainPage.cpp)
    // The calculator's tabs show the document's plan and figures and send
    // their edits to it.
    void connectCalculator();
    // The quote page shows the document's quote and bill of materials and
    // sends its edits to it.
    void connectQuote();
    QPointer<QuotePage> m_pQuotePage;
    // The right-hand panel's list and calculator are built when first
    // needed (see CapacityCalculation); these connect them once they exist.
    void panelBuilt();
    void connectPanel();
    bool m_bPagesConnected = false;

    PlanSession* m_pSession = nullptr;
    // In the menu's order: above the Recent Plans entry, and below it.
    QList<QAction*> m_planCommands;
    QList<QAction*> m_fileCommands;
    zodiz::Menu* m_pRecentMenu = nullptr;
    bool m_bApplyingPlan = false;
    QStringList m_pendingFiles;
    bool m_bPendingScheduled = false;
};
