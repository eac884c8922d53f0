// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's plan commands: new, open, save, recent plans, camera
// lists, drops, files handed over by a later start and crash recovery. Kept
// apart from the window's layout and wiring.
#include "app/VelomarMainPage.h"

#include "app/LanaguageManager.h"
#include "app/PlanSession.h"
#include "document/PlanDocument.h"
#include "engine/CameraList.h"
#include "engine/Equipment.h"
#include "engine/Catalogue.h"
#include "engine/DeviceInfoManager.h"
#include "engine/PlanFile.h"
#include "planning/DeviceEditor.h"
#include "results/BrandingDialog.h"
#include "results/CapacityCalculation.h"
#include "results/DataCalculatorPage.h"
#include "results/DeviceAddPage.h"
#include "zodiz/BaseDialog.h"
#include "zodiz/BaseTitle.h"
#include "zodiz/ChoiceDialog.h"
#include "zodiz/DialogRunner.h"
#include "zodiz/Menu.h"
#include "zodiz/TipDialog.h"
#include "zodiz/WindowTitle.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace {
// Plan files carry this suffix. chooseSaveFile adds it when the user types none, and drops accept
// only it or the camera-list suffix. Both checks ignore case, so "Site.VELOMAR" counts as a plan.
const QString kPlanSuffix = QStringLiteral("velomar");
// Camera lists and equipment lists share this suffix. exportEquipment passes it to chooseSaveFile
// as well, and openFiles treats any .csv file as a camera list.
const QString kCameraListSuffix = QStringLiteral("csv");

// Lets openFiles choose between import and open. Every file without the .csv suffix, in any case,
// goes to openPlanFile, and that includes files of unknown types.
bool isCameraList(const QString& path)
{
    // QFileInfo::suffix is the text after the last dot. "cams.backup.CSV" gives "CSV", which
    // matches. A name with no dot gives an empty suffix, which never matches.
    return QFileInfo(path).suffix().compare(kCameraListSuffix, Qt::CaseInsensitive) == 0;
}

// Only dropped files pass through this filter. Files handed over by a later start or passed to
// startSession are not checked here.
bool isPlanOrCameraList(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    return suffix.compare(kPlanSuffix, Qt::CaseInsensitive) == 0
        || suffix.compare(kCameraListSuffix, Qt::CaseInsensitive) == 0;
}

// The plans and camera lists among dropped URLs.
QStringList droppedFiles(const QMimeData* data)
{
    QStringList files;
    // Null mime data, or a drag without URLs, yields an empty list. dragEnterEvent and dropEvent
    // both treat that as a refusal.
    if (!data || !data->hasUrls())
        return files;
    // Only local files of the two types count, and others are skipped silently. A drop of one plan
    // and one image still opens the plan, and the drop's order is kept.
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && isPlanOrCameraList(url.toLocalFile()))
            files << url.toLocalFile();
    }
    return files;
}

// A dialog's message label shows what it is given as it is.
void showPlainText(QDialog* dialog)
{
    // The label is found by its object name, and a dialog without such a child is left as it is.
    // As plain text, a file name containing "<" is shown literally rather than read as markup.
    if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("m_labelTip")))
        label->setTextFormat(Qt::PlainText);
}
} // namespace

// ------------------------------------------------------------------ set-up

void VelomarMainPage::buildPlanCommands()
{
    // The session reads the plan through this callback whenever it needs one, so it always sees
    // the document's present plan rather than a copy taken here.
    m_pSession = new PlanSession([this]() { return currentPlan(); }, this);
    connect(m_pSession, &PlanSession::stateChanged, this, &VelomarMainPage::showPlanTitle);
    // Another plan, or the same one under a new name, has its own folder.
    connect(m_pSession, &PlanSession::stateChanged, this, &VelomarMainPage::showReportFolder);

    // Every command is a window action whose shortcut is in the window context. Passing an empty
    // QKeySequence gives an action with no key.
    auto command = [this](const char* name, const QKeySequence& keys) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        // On the window, so the keys work while the menu is closed or not
        // built yet.
        addAction(action);
        return action;
    };
    QAction* newPlan = command("actionNewPlan", QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(newPlan, &QAction::triggered, this, &VelomarMainPage::newPlan);
    QAction* open = command("actionOpenPlan", QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(open, &QAction::triggered, this, &VelomarMainPage::openPlan);
    QAction* save = command("actionSavePlan", QKeySequence(Qt::CTRL | Qt::Key_S));
    // These lambdas drop the bool that savePlan and savePlanAs return. Only keepOrDropChanges acts
    // on that result.
    connect(save, &QAction::triggered, this, [this]() { savePlan(); });
    QAction* saveAs = command("actionSavePlanAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(saveAs, &QAction::triggered, this, [this]() { savePlanAs(); });
    // retranslatePlanCommands pairs texts with actions by list position, so this order must match
    // its text list.
    m_planCommands = {newPlan, open, save, saveAs};

    // The Recent Plans sub-menu is filled when it is built and afresh each
    // time it opens (a plan deleted meanwhile is gone); until then a change
    // to the list has nothing to show it in.
    connect(m_pSession, &PlanSession::recentChanged, this, &VelomarMainPage::fillRecentMenu);

    QAction* importList = command("actionImportCameraList", QKeySequence());
    connect(importList, &QAction::triggered, this, &VelomarMainPage::importCameraList);
    QAction* exportList = command("actionExportCameraList", QKeySequence());
    connect(exportList, &QAction::triggered, this, &VelomarMainPage::exportCameraList);
    QAction* importEquipment = command("actionImportEquipment", QKeySequence());
    connect(importEquipment, &QAction::triggered, this, &VelomarMainPage::importEquipment);
    QAction* exportEquipment = command("actionExportEquipment", QKeySequence());
    connect(exportEquipment, &QAction::triggered, this, &VelomarMainPage::exportEquipment);
    // The program's, not the plan's: every report carries it.
    QAction* branding = command("actionCompanyBranding", QKeySequence());
    connect(branding, &QAction::triggered, this, &VelomarMainPage::editBranding);
    // The same index pairing applies here: five actions take the five texts in
    // retranslatePlanCommands. An action added here without a text there would make texts.at(i)
    // run out of range.
    m_fileCommands = {importList, exportList, importEquipment, exportEquipment, branding};
    retranslatePlanCommands();

    buildUndoActions();

    // Without this the window receives no drag events, so dragEnterEvent and dropEvent would never
    // run.
    setAcceptDrops(true);
    // What the window shows now is the new, unchanged plan.
    m_pSession->setSaved(QString(), currentPlan());
}

// Each action gets the text at its own index. The loops count the actions, so each text list must
// be at least as long as its action list.
void VelomarMainPage::retranslatePlanCommands()
{
    const QStringList texts{tr("New Plan"), tr("Open Plan…"), tr("Save"), tr("Save As…")};
    for (int i = 0; i < m_planCommands.size(); ++i)
        m_planCommands.at(i)->setText(texts.at(i));
    const QStringList fileTexts{tr("Import Camera List…"), tr("Export Camera List…"), tr("Import Equipment…"),
                                tr("Export Equipment…"), tr("Company Branding…")};
    for (int i = 0; i < m_fileCommands.size(); ++i)
        m_fileCommands.at(i)->setText(fileTexts.at(i));
}

void VelomarMainPage::addPlanEntries()
{
    m_pMenu->addActions(m_planCommands);
    // The sub-menu is a child of the ☰ menu. m_pRecentMenu stays null until the menu is built,
    // which is why fillRecentMenu checks it first.
    m_pRecentMenu = new zodiz::Menu(tr("Recent Plans"), m_pMenu);
    m_pRecentMenu->setObjectName(QStringLiteral("recentPlansMenu"));
    m_pRecentMenu->menuAction()->setObjectName(QStringLiteral("actionRecentPlans"));
    m_pRecentMenu->setToolTipsVisible(true);
    m_pMenu->addMenu(m_pRecentMenu);
    // The sub-menu is refilled on every opening, so paths added by addRecent or removed by
    // forgetRecent show up without rebuilding the menu.
    connect(m_pRecentMenu, &QMenu::aboutToShow, this, &VelomarMainPage::fillRecentMenu);
    fillRecentMenu();
    m_pMenu->addSeparator();
    m_pMenu->addActions(m_fileCommands);
    m_pMenu->addSeparator();
}

// Goes through buildMenu first, because the ☰ menu's widgets exist only once built, and then
// returns the sub-menu made by addPlanEntries.
zodiz::Menu* VelomarMainPage::recentPlansMenu()
{
    buildMenu();
    return m_pRecentMenu;
}

// The connection is direct, so markChanged is decided inside the emitting call while applyPlan
// still holds m_bApplyingPlan true. A queued call would arrive after the flag is cleared and would
// mark a freshly opened plan as changed.
void VelomarMainPage::connectPlanSession()
{
    // Every change to the plan passes one of these: the document's for the
    // groups, the standard and the report's details (undone and redone
    // too); the calculator's inputs have their own.
    connect(m_document, &PlanDocument::planChanged, this, &VelomarMainPage::planChanged,
            Qt::DirectConnection);
}

void VelomarMainPage::planChanged()
{
    // Changes made by applyPlan are not the user's edits, so the session is not told of them. The
    // caller then records the shown plan as saved or restored.
    if (!m_bApplyingPlan && m_pSession)
        m_pSession->markChanged();
}

void VelomarMainPage::showPlanTitle()
{
    // An asterisk after the name marks unsaved changes, e.g. "Site A*". The name comes from the
    // session, not from the file path.
    const QString name = m_pSession->displayName() + (m_pSession->isModified() ? QStringLiteral("*") : QString());
    const QString title = tr("%1 — Velomar").arg(name);
    // The same text goes on both the drawn title bar and the native window title.
    m_pTitle->setTitle(title);
    setWindowTitle(title);
}

void VelomarMainPage::fillRecentMenu()
{
    if (!m_pRecentMenu)
        return;
    // The menu is cleared and rebuilt on every fill, so entries and connections from an earlier
    // fill do not pile up.
    m_pRecentMenu->clear();
    const QStringList recent = m_pSession->recentPlans();
    if (recent.isEmpty()) {
        // An empty list still shows one disabled entry, rather than an empty sub-menu.
        m_pRecentMenu->addAction(tr("No Recent Plans"))->setEnabled(false);
        return;
    }
    for (int i = 0; i < recent.size(); ++i) {
        const QString path = recent.at(i);
        QString name = QFileInfo(path).fileName();
        // A literal "&" would otherwise be read as a mnemonic marker. Doubled, it shows as itself.
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Entries are numbered from 1, and the digit is the mnemonic. The third file "a&b.velomar"
        // becomes "&3  a&&b.velomar" and shows as "3  a&b.velomar".
        QAction* action = m_pRecentMenu->addAction(QStringLiteral("&%1  %2").arg(i + 1).arg(name));
        // The entry text shows only the file name, and two plans may share one. The tooltip
        // therefore holds the full path in native separators.
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setData(path);
        // The path is captured by value, so each entry opens the file it was built for even after
        // the list changes.
        connect(action, &QAction::triggered, this, [this, path]() { openPlanFile(path); });
    }
}

// ------------------------------------------------------------------ the plan

engine::Plan VelomarMainPage::currentPlan() const
{
    // The window keeps no plan of its own. The session, saves and exports all read the document
    // each time.
    return m_document->plan();
}

void VelomarMainPage::applyPlan(const engine::Plan& plan)
{
    // The flag covers the whole reset, so planChanged ignores the signals it causes. It is cleared
    // only at the end, so every step must run to completion.
    m_bApplyingPlan = true;
    // The plan comes with rates for its own standard: the editor shows it,
    // nothing is re-targeted.
    m_pDeviceEditor->setFrameStandard(plan.standard);
    m_document->resetPlan(plan);
    m_pDeviceEditor->deviceInfoManager()->releaseChannelGroupNumber(0);
    // The panel switches to its normal page only when there are groups to list. An empty plan
    // leaves the panel on whatever page it already shows.
    if (!plan.groups.isEmpty())
        m_pCapacityCalculation->showNormalPage();
    m_bApplyingPlan = false;
}

// ------------------------------------------------------------------ questions and messages

bool VelomarMainPage::keepOrDropChanges(const QString& question)
{
    // The session settles first and is then asked whether the plan is modified. An unmodified plan
    // goes on without any question.
    m_pSession->settle();
    if (!m_pSession->isModified())
        return true;
    // The cover lies over the window while the dialog runs and is lifted whatever the answer.
    // undoAllowed and openPendingFiles check the same flag.
    setCover(true);
    zodiz::ChoiceDialog dialog;
    dialog.setObjectName(QStringLiteral("UnsavedChangesDialog"));
    showPlainText(&dialog);
    dialog.setTitle(tr("Unsaved Changes"));
    // `question` carries one placeholder for the display name, so the text reads "Save the changes
    // to “Site A” before opening another plan?".
    dialog.setTipText(question.arg(m_pSession->displayName()));
    dialog.setConfirmButtonText(tr("Save"));
    dialog.setAlternativeButtonText(tr("Don't Save"));
    dialog.setCancelButtonText(tr("Cancel"));
    dialog.setDialogFixedSize(440, 200);
    dialog.move(centredPosition(geometry(), dialog.size()));
    const int answer = zodiz::DialogRunner::exec(&dialog);
    setCover(false);
    // Save goes on only if saving succeeded: a cancelled Save As or a failed write returns false
    // and leaves the plan in place. Don't Save goes on. Cancel, or any other result, returns
    // false.
    if (answer == QDialog::Accepted)
        return savePlan();
    return answer == zodiz::ChoiceDialog::Alternative;
}

void VelomarMainPage::showPlanMessage(const QString& title, const QString& lead, const QString& detail)
{
    setCover(true);
    zodiz::BaseDialog dialog;
    dialog.setObjectName(QStringLiteral("Hint"));
    dialog.setTitle(title);
    // The lead is escaped and shown in bold. The detail goes through wrappableHtml, and its
    // newlines become <br/>, so an import's remarks keep one per line.
    QString html = QStringLiteral("<b>%1</b>").arg(lead.toHtmlEscaped());
    if (!detail.isEmpty())
        html += QStringLiteral("<br/><br/>") + zodiz::BaseDialog::wrappableHtml(detail).replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    dialog.setDefaultText(html);
    dialog.setDialogFixedSize(460, 250);
    dialog.setEnableDefaultConnections(true, true, true, true, true);
    // Only to be acknowledged.
    dialog.cancelButton()->hide();
    dialog.move(centredPosition(geometry(), dialog.size()));
    zodiz::DialogRunner::exec(&dialog);
    setCover(false);
}

// Called only for names that chooseSaveFile completed with a suffix. For names as typed, the file
// dialog itself asks.
bool VelomarMainPage::confirmReplace(const QString& path)
{
    setCover(true);
    NM_Velomar::TipDialog dialog;
    dialog.setObjectName(QStringLiteral("ReplaceDialog"));
    showPlainText(&dialog);
    dialog.setDialogFixedSize(420, 200);
    dialog.setTitle(tr("Replace File"));
    dialog.setTipText(tr("“%1” already exists. Replace it?").arg(QFileInfo(path).fileName()));
    dialog.setConfirmButtonText(tr("Replace"));
    dialog.move(centredPosition(geometry(), dialog.size()));
    // Only an accepted dialog replaces the file. Rejecting or closing it keeps the file and makes
    // chooseSaveFile return empty.
    const bool replace = zodiz::DialogRunner::exec(&dialog) == QDialog::Accepted;
    setCover(false);
    return replace;
}

// ------------------------------------------------------------------ file names

QString VelomarMainPage::chooseSaveFile(const QString& caption, const QString& filter, const QString& suffix,
                                        const QString& suggestedName)
{
    // The start path is the last folder plus the suggested name and suffix. Folder "/plans" and
    // name "Site A" give "/plans/Site A.velomar".
    const QString start = QDir(m_pSession->lastFolder()).filePath(suggestedName + QLatin1Char('.') + suffix);
    QString path = zodiz::DialogRunner::getSaveFileName(this, caption, start, filter);
    // An empty result means the dialog was cancelled. The remembered folder is not updated in that
    // case.
    if (path.isEmpty())
        return QString();
    // Only names without a suffix are completed. "Site A." loses its trailing dot first and
    // becomes "Site A.velomar", not "Site A..velomar". "Site A.txt" is kept as typed.
    if (QFileInfo(path).suffix().isEmpty()) {
        while (path.endsWith(QLatin1Char('.')))
            path.chop(1);
        path += QLatin1Char('.') + suffix;
        // The file dialog asked about the name as typed, not this one.
        if (QFileInfo::exists(path) && !confirmReplace(path))
            return QString();
    }
    // The folder is remembered for the next dialog of any kind, whether for plans, camera lists or
    // equipment.
    m_pSession->setLastFolder(QFileInfo(path).absolutePath());
    return path;
}

QString VelomarMainPage::chooseOpenFile(const QString& caption, const QString& filter)
{
    // Open dialogs start in the same remembered folder that save dialogs use.
    const QString path = zodiz::DialogRunner::getOpenFileName(this, caption, m_pSession->lastFolder(), filter);
    if (!path.isEmpty())
        m_pSession->setLastFolder(QFileInfo(path).absolutePath());
    return path;
}

// ------------------------------------------------------------------ commands

void VelomarMainPage::newPlan()
{
    // The question comes before anything changes. On Cancel, or a failed save, the shown plan
    // stays.
    if (!keepOrDropChanges(tr("Save the changes to “%1” before starting a new plan?")))
        return;
    // The installer's region rarely changes between plans: the frame
    // standard stays; everything else starts from the defaults.
    engine::Plan plan;
    // Only the frame standard is carried over, from the editor. Groups, inputs and details come
    // from a default engine::Plan.
    plan.standard = m_pDeviceEditor->frameStandard();
    applyPlan(plan);
    engine::Plan shown = currentPlan();
    shown.details = engine::PlanDetails();
    // The plan is recorded as saved with no path, so the next Save finds an empty path and goes to
    // Save As.
    m_pSession->setSaved(QString(), shown);
}

void VelomarMainPage::openPlan()
{
    const QString path = chooseOpenFile(tr("Open Plan"), tr("Velomar plans (*.velomar);;All files (*)"));
    if (!path.isEmpty())
        openPlanFile(path);
}

bool VelomarMainPage::openPlanFile(const QString& path)
{
    // Read completely before anything is asked or shown: a bad file leaves
    // the plan on screen as it was.
    const engine::PlanReadResult read = engine::readPlanFile(path);
    // The error is checked before keepOrDropChanges runs, so a bad file never raises the
    // unsaved-changes question.
    if (read.error.isError()) {
        showPlanMessage(tr("Open Plan"), tr("The plan could not be opened."), read.error.toString());
        // The path is forgotten only when the file is gone. A file that exists but fails to read
        // stays in the recent list.
        if (!QFileInfo::exists(path))
            m_pSession->forgetRecent(path);
        return false;
    }
    // Cancelling here returns false with the plan unchanged, even though the file was read
    // successfully.
    if (!keepOrDropChanges(tr("Save the changes to “%1” before opening another plan?")))
        return false;
    applyPlan(read.plan);
    // What the window shows from now on is the saved state.
    engine::Plan shown = currentPlan();
    // The details are taken from the file as read, not from the document after its reset.
    shown.details = read.plan.details;
    // The plan is recorded as saved under this path and added to the recent list.
    m_pSession->setSaved(path, shown);
    m_pSession->addRecent(path);
    return true;
}

bool VelomarMainPage::savePlan()
{
    // Without a path, as with a new plan or one restored without an origin, Save acts as Save As.
    if (m_pSession->path().isEmpty())
        return savePlanAs();
    return savePlanTo(m_pSession->path());
}

bool VelomarMainPage::savePlanAs()
{
    const QString path = chooseSaveFile(tr("Save Plan As"), tr("Velomar plans (*.velomar)"), kPlanSuffix,
                                        m_pSession->displayName());
    // A cancelled dialog gives an empty path, and the method returns false without writing
    // anything.
    return !path.isEmpty() && savePlanTo(path);
}

bool VelomarMainPage::savePlanTo(const QString& path)
{
    // The plan is taken once, so the plan written and the plan recorded as saved are the same
    // value.
    const engine::Plan plan = currentPlan();
    QString error;
    // On failure setSaved is not called, so the session keeps its old path and state.
    if (!engine::savePlanFile(path, plan, &error)) {
        showPlanMessage(tr("Save Plan"), tr("The plan was not saved."), error);
        return false;
    }
    m_pSession->setSaved(path, plan);
    m_pSession->addRecent(path);
    return true;
}

void VelomarMainPage::importCameraList()
{
    const QString path = chooseOpenFile(tr("Import Camera List"), tr("Camera lists (*.csv);;All files (*)"));
    if (!path.isEmpty())
        importCameraListFile(path);
}

bool VelomarMainPage::importCameraListFile(const QString& path)
{
    // The list is read using the catalogue, the editor's current frame standard and the running
    // language. The document is untouched until the read has fully succeeded.
    const engine::CameraListResult read =
        engine::readCameraListFile(path, *m_catalogue, m_pDeviceEditor->frameStandard(),
                                   apt::LanaguageManager::instance()->getLanguage());
    if (read.error.isError()) {
        showPlanMessage(tr("Import Camera List"), tr("The camera list could not be imported."),
                        read.error.toString());
        return false;
    }
    // A readable file with no groups gets its own message, with the file's path as the detail, and
    // nothing is added.
    if (read.groups.isEmpty()) {
        showPlanMessage(tr("Import Camera List"), tr("The camera list holds no channel groups."),
                        QDir::toNativeSeparators(path));
        return false;
    }
    // After the groups already planned, as one step to undo.
    m_document->addGroups(read.groups, tr("Import Camera List"));
    // The panel switches to its normal page after the groups are added.
    m_pCapacityCalculation->showNormalPage();
    // Remarks are shown only after a successful import, and the groups stay in the plan, with one
    // remark per line.
    if (!read.warnings.isEmpty())
        showPlanMessage(tr("Import Camera List"), tr("The camera list was imported with these remarks:"),
                        read.warnings.join(QLatin1Char('\n')));
    return true;
}

void VelomarMainPage::exportCameraList()
{
    const QString path = chooseSaveFile(tr("Export Camera List"), tr("Camera lists (*.csv)"), kCameraListSuffix,
                                        m_pSession->displayName());
    if (path.isEmpty())
        return;
    QString error;
    // Only the plan's groups are written.
    if (!engine::saveCameraList(path, currentPlan().groups, &error))
        showPlanMessage(tr("Export Camera List"), tr("The camera list was not exported."), error);
}

void VelomarMainPage::editBranding()
{
    // No result is read here. Whatever the dialog keeps, it stores itself.
    setCover(true);
    BrandingDialog dialog;
    dialog.move(centredPosition(geometry(), dialog.size()));
    zodiz::DialogRunner::exec(&dialog);
    setCover(false);
}

void VelomarMainPage::importEquipment()
{
    const QString path = chooseOpenFile(tr("Import Equipment"), tr("Equipment lists (*.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    const engine::EquipmentImportResult result = engine::importEquipment(path);
    // On a failed import the figures are not refreshed and the plan is untouched.
    if (result.error.isError()) {
        showPlanMessage(tr("Import Equipment"), tr("The equipment list could not be imported."),
                        result.error.toString());
        return;
    }
    // The recorder models the plan may name, and the automatic choice,
    // are the catalogue's: the figures follow the import.
    m_document->refreshFigures();
    // %n chooses the plural form from result.imported. The detail shows where the user's equipment
    // file lies.
    showPlanMessage(tr("Import Equipment"),
                    tr("%n model(s) added to your equipment catalogue.", nullptr, result.imported),
                    QDir::toNativeSeparators(engine::userEquipmentFile()));
}

void VelomarMainPage::exportEquipment()
{
    // The suggested name is the translated "Equipment", in the last folder, with the .csv suffix
    // added.
    const QString path = chooseSaveFile(tr("Export Equipment"), tr("Equipment lists (*.csv)"), kCameraListSuffix,
                                        tr("Equipment"));
    if (path.isEmpty())
        return;
    QString error;
    if (!engine::exportEquipment(path, &error))
        showPlanMessage(tr("Export Equipment"), tr("The equipment list was not exported."), error);
}

// ------------------------------------------------------------------ files from outside

void VelomarMainPage::openFiles(const QStringList& files)
{
    // Files are handled one by one in the given order, and a failure shows its message and moves
    // on. Each plan asks about unsaved changes, so of two plans the second replaces the first.
    for (const QString& file : files) {
        if (isCameraList(file))
            importCameraListFile(file);
        else
            openPlanFile(file);
    }
}

void VelomarMainPage::startSession(const QStringList& files)
{
    // Recovery comes first, so a restored plan is the one later plans ask about and camera lists
    // add to. Its result is not used.
    offerRecovery();
    openFiles(files);
}

void VelomarMainPage::openHandedOverFiles(const QStringList& files)
{
    // The window is brought forward so that questions raised by the files appear over a visible
    // window.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    // Files are appended, so those from several hand-overs open in arrival order.
    m_pendingFiles += files;
    openPendingFiles();
}

void VelomarMainPage::openPendingFiles()
{
    if (m_pendingFiles.isEmpty())
        return;
    // A question or a file dialog of the window's own is open: the files
    // wait for it, instead of changing the plan under it.
    if (QApplication::activeModalWidget() || m_bCovered || (m_pMenu && m_pMenu->isVisible())) {
        // Only one retry timer runs at a time. Files arriving in the meantime join the list and
        // open together with it.
        if (!m_bPendingScheduled) {
            m_bPendingScheduled = true;
            // The check is repeated every 250 ms until no modal widget, cover or open ☰ menu
            // remains.
            QTimer::singleShot(250, this, [this]() {
                m_bPendingScheduled = false;
                openPendingFiles();
            });
        }
        return;
    }
    // The list is copied and cleared before opening, because opening may show dialogs during which
    // another hand-over appends files for its own retry.
    const QStringList files = m_pendingFiles;
    m_pendingFiles.clear();
    openFiles(files);
}

void VelomarMainPage::dragEnterEvent(QDragEnterEvent* event)
{
    // The drag is accepted only when at least one local plan or camera list is among its URLs.
    if (!droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void VelomarMainPage::dropEvent(QDropEvent* event)
{
    const QStringList files = droppedFiles(event->mimeData());
    if (files.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Opened once the drop is over: the questions and messages it may bring
    // must not keep the program the files came from waiting.
    QTimer::singleShot(0, this, [this, files]() { openFiles(files); });
}

// ------------------------------------------------------------------ recovery

bool VelomarMainPage::offerRecovery()
{
    // The copy is read through a static call, independent of this window's session.
    const PlanSession::Recovery recovery = PlanSession::readRecovery();
    if (!recovery.found)
        return false;
    // A copy that exists but cannot be read is reported and discarded, so it is not offered again.
    if (recovery.error.isError()) {
        showPlanMessage(tr("Restore Plan"), tr("The plan from the last session could not be restored."),
                        recovery.error.toString());
        m_pSession->discardRecovery();
        return false;
    }

    setCover(true);
    NM_Velomar::TipDialog dialog;
    dialog.setObjectName(QStringLiteral("RecoveryDialog"));
    showPlainText(&dialog);
    dialog.setTitle(tr("Restore Plan"));
    // Without an origin the name is "Untitled". Otherwise it is the file name without its suffix:
    // "/plans/Site A.velomar" gives "Site A".
    const QString name = recovery.origin.isEmpty() ? tr("Untitled") : QFileInfo(recovery.origin).completeBaseName();
    dialog.setTipText(tr("Velomar was not closed properly last time. Restore the unsaved changes to “%1”?\n"
                         "Channel groups: %2")
                          .arg(name)
                          .arg(recovery.plan.groups.size()));
    dialog.setConfirmButtonText(tr("Restore"));
    dialog.setCancelButtonText(tr("Discard"));
    // One of the two answers, not a third way that would lose the copy with
    // the next change.
    dialog.titleBar()->setCloseButtonShow(false);
    dialog.setDialogFixedSize(440, 210);
    dialog.move(centredPosition(geometry(), dialog.size()));
    const bool restore = zodiz::DialogRunner::exec(&dialog) == QDialog::Accepted;
    setCover(false);
    // Discard, or any result other than Accepted, drops the copy and leaves the shown plan as it
    // is.
    if (!restore) {
        m_pSession->discardRecovery();
        return false;
    }
    // applyPlan keeps the session from marking changes. setRestored then records the recovered
    // plan together with its origin.
    applyPlan(recovery.plan);
    m_pSession->setRestored(recovery.origin, recovery.plan);
    return true;
}
