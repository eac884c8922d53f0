// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/VelomarMainPage.h"

#include "app/AboutDialog.h"
#include "app/ConfigureManager.h"
#include "app/LanaguageManager.h"
#include "app/PlanSession.h"
#include "app/ToolsApplication.h"
#include "app/WindowPreferences.h"
#include "catalogue/UpdateDialog.h"
#include "document/PlanDocument.h"
#include "engine/Catalogue.h"
#include "engine/Plan.h"
#include "planning/DeviceEditor.h"
#include "planning/ScenceSelector.h"
#include "results/CapacityCalculation.h"
#include "results/ComparePage.h"
#include "results/DataCalculatorPage.h"
#include "results/StorageSystemPage.h"
#include "results/DataDisplayPage.h"
#include "results/DeviceAddPage.h"
#include "results/QuotePage.h"
#include "results/SizeDisplayPage.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/BaseDialog.h"
#include "zodiz/CoverWidget.h"
#include "zodiz/DialogPlacement.h"
#include "zodiz/DialogRunner.h"
#include "zodiz/Menu.h"
#include "zodiz/TipDialog.h"
#include "zodiz/WindowTitle.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

VelomarMainPage::VelomarMainPage(QWidget* parent)
    : VelomarMainPage(nullptr, nullptr, parent)
{
}

VelomarMainPage::VelomarMainPage(engine::Catalogue* catalogue, PlanDocument* document, QWidget* parent)
    : WithPlan<QMainWindow>(document, parent)
    , m_catalogue(m_document->catalogue())
{
    // Start-up hands over both, made for each other; a window made alone
    // makes its own.
    Q_ASSERT((catalogue == nullptr) == (document == nullptr));
    Q_ASSERT(!document || document->catalogue() == catalogue);
    Q_UNUSED(catalogue);
    // Before there are children: changing a window's flags re-parents it,
    // which works out the style sheet again for everything already in it.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setupUi();

    m_pTitle = new zodiz::WindowTitle(this);
    m_pPageLayout = new QHBoxLayout();
    m_pPageLayout->setObjectName(QStringLiteral("m_pageLayout"));
    m_pPageLayout->setSpacing(0);
    m_pPageLayout->setContentsMargins(0, 0, 0, 0);
    // Both pages are built right where they end up: moving a finished page
    // into another widget makes Qt work out the style sheet again for every
    // widget in it, which was an eighth of the start-up time.
    m_boardLayout->addLayout(m_pPageLayout);
    m_pDeviceEditor = new DeviceEditor(m_pagesWidget, apt::LanaguageManager::instance()->getLanguage(),
                                       m_catalogue);
    m_pCapacityCalculation = new CapacityCalculation(m_pagesWidget, m_document);
    m_pCapacityCalculation->setObjectName(QStringLiteral("m_pCapacityCalculation"));
    connect(m_pCapacityCalculation, &CapacityCalculation::normalPageBuilt, this, &VelomarMainPage::panelBuilt,
            Qt::DirectConnection);

    // The ☰ menu's commands are made here, so their keys work from the
    // start; the menu's widgets wait until it is first needed (buildMenu).
    // The about card's form waits with them: the action makes it when a
    // menu asks for it.
    m_pAboutDialog = new AboutDialog(this);
    buildLanguageChoices();
    // F1 opens the manual from anywhere in the window, as desktops expect.
    m_pManualAction = new QAction(tr("User Manual"), this);
    m_pManualAction->setObjectName(QStringLiteral("actionUserManual"));
    m_pManualAction->setShortcut(QKeySequence(Qt::Key_F1));
    m_pManualAction->setShortcutContext(Qt::WindowShortcut);
    addAction(m_pManualAction);
    connect(m_pManualAction, &QAction::triggered, this, [this]() { emit signalGetHelp(); });
    // The title bar's buttons stay out of the Tab chain; F10 opens the ☰
    // menu as it opens a desktop program's menu, and the arrow keys work
    // in it from there.
    auto* openMenu = new QAction(this);
    openMenu->setObjectName(QStringLiteral("actionOpenMenu"));
    openMenu->setShortcut(QKeySequence(Qt::Key_F10));
    openMenu->setShortcutContext(Qt::WindowShortcut);
    addAction(openMenu);
    connect(openMenu, &QAction::triggered, this, &VelomarMainPage::OnBtnSystemMenu);

    topLayout->addWidget(m_pTitle);
    m_pPageLayout->addWidget(m_pDeviceEditor);
    m_pPageLayout->addWidget(m_pCapacityCalculation);
    // The panel keeps a strip of backdrop below itself; the same strip on its
    // right keeps its Clear button off the window's edge.
    if (QLayout* panelLayout = m_pCapacityCalculation->layout())
        m_pPageLayout->setContentsMargins(0, 0, panelLayout->contentsMargins().bottom(), 0);

    m_pTitle->setTitle(tr("Velomar"));
    setWindowTitle(tr("Velomar"));

    connect(m_pAboutDialog, &AboutDialog::siganlBtn1Clicked, this, &VelomarMainPage::OnMenuHelpClicked);
    connect(m_pAboutDialog, &AboutDialog::siganlBtn2Clicked, this, &VelomarMainPage::OnMenuUpdateClicked);
    buildPlanCommands();

}

// Qt deletes the pages as children; the catalogue and the document they
// point into are a base made before QMainWindow, so they are still there.
VelomarMainPage::~VelomarMainPage() = default;

zodiz::Menu* VelomarMainPage::aboutMenu()
{
    buildMenu();
    return m_pMenu;
}

zodiz::Menu* VelomarMainPage::languageMenu()
{
    buildMenu();
    return m_pLanguageMenu;
}

void VelomarMainPage::buildMenu()
{
    if (m_pMenu)
        return;
    m_pMenu = new zodiz::Menu(this);
    m_pMenu->setObjectName(QStringLiteral("aboutMenu"));
    m_pMenu->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    m_pMenu->setAttribute(Qt::WA_TranslucentBackground);
    m_pMenu->setFocusPolicy(Qt::NoFocus);
    // Undo and Redo first, where an installer looks for them, then the
    // plan's commands; the about card and the languages stay at the end.
    addUndoEntries();
    addPlanEntries();
    m_pMenu->addAction(m_pManualAction);
    m_pMenu->addAction(m_pAboutDialog);
    addLanguageMenu();
}

void VelomarMainPage::buildLanguageChoices()
{
    m_pLanguageChoices = new QActionGroup(this);
    m_pLanguageChoices->setExclusive(true);
    for (const int language : apt::LanaguageManager::offeredLanguages()) {
        // Each in its own language: whoever cannot read the current one
        // still finds theirs.
        auto* action = new QAction(apt::LanaguageManager::nativeName(language), m_pLanguageChoices);
        action->setObjectName(QStringLiteral("language%1").arg(language));
        action->setCheckable(true);
        action->setData(language);
        m_pLanguageChoices->addAction(action);
    }
    checkRunningLanguage();
    connect(m_pLanguageChoices, &QActionGroup::triggered, this,
            [this](QAction* action) { OnLanguageChosen(action->data().toInt()); });
}

void VelomarMainPage::addLanguageMenu()
{
    // A sub-menu, so that more entries can join it in the system menu.
    m_pMenu->addSeparator();
    m_pLanguageMenu = m_pMenu->addSubMenu(tr("Language"));
    m_pLanguageMenu->setObjectName(QStringLiteral("languageMenu"));
    m_pLanguageMenu->menuAction()->setObjectName(QStringLiteral("languageMenuAction"));
    m_pLanguageMenu->addActions(m_pLanguageChoices->actions());
}

void VelomarMainPage::checkRunningLanguage()
{
    const int running = apt::LanaguageManager::instance()->getLanguage();
    for (QAction* action : m_pLanguageChoices->actions())
        action->setChecked(action->data().toInt() == running);
}

void VelomarMainPage::OnLanguageChosen(int language)
{
    if (m_pMenu)
        m_pMenu->close();
    if (language == apt::LanaguageManager::instance()->getLanguage()) {
        checkRunningLanguage();
        return;
    }
    apt::ToolsApplication::switchLanguage(language);
    // The widgets are told by posted events; delivered here, the whole
    // window is in the new language when the choice returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    checkRunningLanguage();

    QString why;
    if (apt::LanaguageManager::storeLanguage(language, &why))
        return;
    // The window shows the language anyway; only the next start would not.
    setCover(true);
    zodiz::BaseDialog hint;
    QString setup = apt::ConfigureManager::instance()->path();
    if (setup.isEmpty())
        setup = KestraGUIToolkit::GetTargetPathFile(QStringLiteral("Setup.xml"));
    const QString where = QDir::toNativeSeparators(setup);
    hint.prepareMessage(QStringLiteral("Hint"), tr("Language"),
                        why.isEmpty()
                            ? tr("The language was changed for this session only: it could not be saved to %1.")
                                  .arg(where)
                            : tr("The language was changed for this session only: it could not be saved to %1: "
                                 "%2.")
                                  .arg(where, why),
                        QSize(400, 220), true);
    hint.move(centredPosition(geometry(), hint.size()));
    zodiz::DialogRunner::exec(&hint);
    setCover(false);
}

bool VelomarMainPage::event(QEvent* event)
{
    // The pages (children) retranslate themselves in here first; what they
    // are shown of the plan then comes on top, in the new language.
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateWindow();
    return handled;
}

void VelomarMainPage::retranslateWindow()
{
    m_pManualAction->setText(tr("User Manual"));
    retranslatePlanCommands();
    showUndoTexts();
    showPlanTitle();
    m_pAboutDialog->retranslate();
    if (m_pMenu) {
        m_pRecentMenu->setTitle(tr("Recent Plans"));
        fillRecentMenu();
        m_pLanguageMenu->setTitle(tr("Language"));
    }
    m_pDeviceEditor->setLanguage(apt::LanaguageManager::instance()->getLanguage());
    showPlanAgain();
}

void VelomarMainPage::showPlanAgain()
{
    // Only what is built was ever shown; the rest is shown the plan in the
    // new language when it is built.
    if (!m_pCapacityCalculation->isNormalPageBuilt())
        return;
    PlanDocument* document = m_document;
    DataCalculatorPage* calculator = m_pCapacityCalculation->getDataCalculatorPage();
    calculator->showPlan(document->plan(), document->figures());
    if (m_pQuotePage)
        m_pQuotePage->showPlan(document->plan(), document->figures());
    ComparePage* compare = calculator->getComparePage();
    if (compare->isVisible())
        compare->showComparison(document->plan(), document->comparison());
    else
        compare->markStale();
}

void VelomarMainPage::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("VelomarMainPage"));
    setWindowModality(Qt::NonModal);
    resize(1120, 650);
    setMaximumSize(100000, 100000);

    centralWidget_ = new QWidget(this);
    centralWidget_->setObjectName(QStringLiteral("centralWidget"));
    centralWidget_->setMaximumSize(16777215, 16777215);
    gridLayout_2 = new QGridLayout(centralWidget_);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(0);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);

    topLayout = new QVBoxLayout();
    topLayout->setObjectName(QStringLiteral("topLayout"));
    topLayout->setSpacing(6);
    gridLayout_2->addLayout(topLayout, 0, 0, 1, 1);

    // The window never scrolls as a whole: the form scrolls its own fields
    // and the panel its own lists, so the title bar, the form's heading and
    // its buttons always stay in view. A frame, so that the window's border
    // the skin draws on it keeps the pages inside.
    m_pagesWidget = new QFrame(centralWidget_);
    m_pagesWidget->setObjectName(QStringLiteral("pagesWidget"));
    m_pagesWidget->setAttribute(Qt::WA_StyledBackground, true);
    gridLayout = new QGridLayout(m_pagesWidget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    m_boardLayout = new QVBoxLayout();
    m_boardLayout->setObjectName(QStringLiteral("m_boardLayout"));
    m_boardLayout->setSpacing(0);
    m_boardLayout->setContentsMargins(-1, 0, -1, -1);
    gridLayout->addLayout(m_boardLayout, 0, 0, 1, 1);
    gridLayout_2->addWidget(m_pagesWidget, 1, 0, 1, 1);

    setCentralWidget(centralWidget_);
    setWindowTitle(QStringLiteral("VelomarMainPage"));
}

void VelomarMainPage::connectPages()
{
    m_bPagesConnected = true;

    // Direct: the totals travel through QString& arguments, which only a
    // direct call can carry, and the rest must have run when the emitting
    // call returns.
    // Every edit goes to the document; the pages show what it holds. A
    // group's number is its place in the list, whatever the editor put in
    // its name.
    PlanDocument* document = m_document;
    connect(m_pDeviceEditor, &DeviceEditor::signalAddDevice, document,
            [document](const StructDeviceItem& item) { document->addGroup(engine::fromDeviceItem(item)); },
            Qt::DirectConnection);
    connect(m_pDeviceEditor, &DeviceEditor::signalAppStart, m_pCapacityCalculation,
            &CapacityCalculation::showNormalPage, Qt::DirectConnection);
    connect(m_pTitle, &zodiz::WindowTitle::signalSystemMenu, this, &VelomarMainPage::OnBtnSystemMenu,
            Qt::DirectConnection);

    // The switch asks the document, which re-targets the groups; the
    // switch follows the document when the change is undone or redone.
    connect(m_pDeviceEditor, &DeviceEditor::signalCurrentFrameStandard, document, [document](int index) {
        if (index == int(engine::FrameStandard::Pal) || index == int(engine::FrameStandard::Ntsc))
            document->setStandard(static_cast<engine::FrameStandard>(index));
    });
    connect(document, &PlanDocument::standardChanged, m_pDeviceEditor, [this](engine::FrameStandard standard) {
        if (m_pDeviceEditor->frameStandard() != standard)
            m_pDeviceEditor->setFrameStandard(standard);
    });
    connect(m_pCapacityCalculation, &CapacityCalculation::signalExport, this, &VelomarMainPage::onGetCalResults);
    // The list writes the report; asked for it, the panel is built.
    connect(this, &VelomarMainPage::signalExportPdf, this,
            [this](const engine::Plan& plan, const engine::PlanFigures& figures) {
                m_pCapacityCalculation->getDeviceAddPage()->onExportDeviceItems(plan, figures);
            });
    connect(m_pAboutDialog, &AboutDialog::signalCover, this, &VelomarMainPage::enableCover);
    connect(m_pAboutDialog, &AboutDialog::signalDiscover, this, &VelomarMainPage::disableCover);
    connect(this, &VelomarMainPage::signalGetHelp, m_pAboutDialog, &AboutDialog::onGetHelp);
    connectEditing();
    connectPlanSession();
    if (m_pCapacityCalculation->isNormalPageBuilt())
        connectPanel();
}

void VelomarMainPage::panelBuilt()
{
    // The System tab's third page, made in the tab that shows it; its
    // widgets are built the first time it is shown.
    StorageSystemPage* system = m_pCapacityCalculation->getDataCalculatorPage()->getStorageSystemPage();
    m_pQuotePage = new QuotePage(system);
    system->setQuotePage(m_pQuotePage);
    // The handle between the list and the results stays where the user
    // left it, from one start to the next.
    WindowPreferences::keepSplitter(m_pCapacityCalculation->resultsSplitter(), QStringLiteral("resultsSplitter"));
    if (m_bPagesConnected)
        connectPanel();
}

void VelomarMainPage::connectPanel()
{
    DeviceAddPage* deviceList = m_pCapacityCalculation->getDeviceAddPage();
    connect(m_pCapacityCalculation, &CapacityCalculation::signalClear, deviceList,
            &DeviceAddPage::onClearDeviceItems);
    connect(deviceList, &DeviceAddPage::signalCover, this, &VelomarMainPage::enableCover);
    connect(deviceList, &DeviceAddPage::signalDisvocer, this, &VelomarMainPage::disableCover);
    // The report starts beside the plan, or where this plan's last report
    // (or bill of materials) went; the window keeps that for the next start.
    deviceList->setReportFolder(PlanSession::reportFolderFor(m_pSession ? m_pSession->path() : QString()));
    connect(deviceList, &DeviceAddPage::reportFolderChosen, this, &VelomarMainPage::rememberReportFolder);
    connectCalculator();
    connectQuote();
    connectListEditing();
}

// ------------------------------------------------------------------ the calculator over the plan document

void VelomarMainPage::connectCalculator()
{
    PlanDocument* document = planDocument();
    DataCalculatorPage* calculator = m_pCapacityCalculation->getDataCalculatorPage();
    // Direct: the page shows the figures of an edit before the edit's
    // signal returns.
    connect(calculator, &DataCalculatorPage::calculatorEdited, document, &PlanDocument::setCalculator,
            Qt::DirectConnection);
    connect(calculator, &DataCalculatorPage::storageEdited, document, &PlanDocument::setStorage,
            Qt::DirectConnection);
    connect(calculator, &DataCalculatorPage::networkEdited, document, &PlanDocument::setNetwork,
            Qt::DirectConnection);
    connect(calculator, &DataCalculatorPage::powerEdited, document, &PlanDocument::setPower, Qt::DirectConnection);
    connect(calculator, &DataCalculatorPage::tabChosen, document, &PlanDocument::setShownTab, Qt::DirectConnection);
    connect(document, &PlanDocument::planChanged, calculator,
            [document, calculator] { calculator->showPlan(document->plan(), document->figures()); },
            Qt::DirectConnection);
    calculator->showPlan(document->plan(), document->figures());

    // The comparison is worked out only while it is in view: a plan edited
    // with the tab behind works out no variant.
    ComparePage* compare = calculator->getComparePage();
    compare->setCatalogue(document->catalogue());
    auto showComparison = [document, compare] { compare->showComparison(document->plan(), document->comparison()); };
    connect(document, &PlanDocument::planChanged, compare,
            [compare, showComparison] {
                if (compare->isVisible())
                    showComparison();
                else
                    compare->markStale();
            },
            Qt::DirectConnection);
    connect(compare, &ComparePage::shown, compare, showComparison, Qt::DirectConnection);
    connect(compare, &ComparePage::variantsEdited, document, &PlanDocument::setVariants, Qt::DirectConnection);
    connect(compare, &ComparePage::makeVariantThePlan, document,
            [document](int index) { document->makeVariantThePlan(index); }, Qt::DirectConnection);
    if (compare->isVisible())
        showComparison();
}

QuotePage* VelomarMainPage::quotePage()
{
    // The quote page comes with the panel (panelBuilt); asking builds both.
    m_pCapacityCalculation->getNormalPage();
    return m_pQuotePage;
}

void VelomarMainPage::connectQuote()
{
    PlanDocument* document = planDocument();
    QuotePage* quote = m_pQuotePage;
    connect(quote, &QuotePage::quoteEdited, document, &PlanDocument::setQuote, Qt::DirectConnection);
    connect(quote, &QuotePage::coverWindow, this, &VelomarMainPage::setCover);
    quote->setStartFolder(PlanSession::reportFolderFor(m_pSession ? m_pSession->path() : QString()));
    connect(quote, &QuotePage::folderChosen, this, &VelomarMainPage::rememberReportFolder);
    connect(document, &PlanDocument::planChanged, quote,
            [document, quote] { quote->showPlan(document->plan(), document->figures()); }, Qt::DirectConnection);
    quote->showPlan(document->plan(), document->figures());
}

QPoint VelomarMainPage::centredPosition(const QRect& window, const QSize& dialog)
{
    return zodiz::centredPosition(window, dialog);
}

void VelomarMainPage::resizeAddBoarder()
{
}

DeviceAddPage* VelomarMainPage::getDeviceAddPage()
{
    return m_pCapacityCalculation->getDeviceAddPage();
}

SizeDisplayPage* VelomarMainPage::getDataDisplayPageSize()
{
    return m_pCapacityCalculation->getDataDisplayPageSize();
}

DataDisplayPage* VelomarMainPage::getDataDisplayPageTime()
{
    return m_pCapacityCalculation->getDataDisplayPageTime();
}

DataCalculatorPage* VelomarMainPage::getDataCalculatorPage()
{
    return m_pCapacityCalculation->getDataCalculatorPage();
}

const CapacityCalculation* VelomarMainPage::getCapacityCalculation() const
{
    return m_pCapacityCalculation;
}

const DeviceEditor* VelomarMainPage::getDeviceEditor() const
{
    return m_pDeviceEditor;
}

const ScenceSelector* VelomarMainPage::getScenceSelector() const
{
    return qobject_cast<const ScenceSelector*>(m_pDeviceEditor->getScenceSelector());
}

void VelomarMainPage::OnBtnSystemMenu()
{
    // Below the menu button, the two right edges in line, so the menu stays
    // over the window however wide its entries make it.
    const QPushButton* button = m_pTitle->systemMenuButton();
    const QPoint corner = button->mapToGlobal(QPoint(button->width(), button->height()));
    zodiz::Menu* menu = aboutMenu();
    menu->popup(corner - QPoint(menu->sizeHint().width(), 0));
}

void VelomarMainPage::OnMenuHelpClicked()
{
    if (m_pMenu)
        m_pMenu->close();
}

void VelomarMainPage::OnMenuUpdateClicked()
{
    if (m_pMenu)
        m_pMenu->close();
    setCover(true);
    UpdateDialog dialog;
    dialog.move(centredPosition(geometry(), dialog.size()));
    zodiz::DialogRunner::exec(&dialog);
    setCover(false);
}

zodiz::CoverWidget* VelomarMainPage::coverWidget()
{
    // Built the first time a dialog covers the window: most sessions start
    // and end without one, and until then it is only more to polish.
    if (!m_pCover) {
        m_pCover = new zodiz::CoverWidget(this);
        m_pCover->setObjectName(QStringLiteral("CoverWidget"));
        m_pCover->resize(size());
        m_pCover->hide();
        m_pCover->lower();
    }
    return m_pCover;
}

void VelomarMainPage::setCover(bool coverIt)
{
    m_bCovered = coverIt;
    coverWidget();
    if (coverIt) {
        // A window that has not been shown yet has had no resize event.
        m_pCover->resize(size());
        m_pCover->show();
        m_pCover->move(0, 0);
        m_pCover->raise();
    } else {
        m_pCover->hide();
        m_pCover->lower();
    }
}

void VelomarMainPage::enableCover()
{
    setCover(true);
}

void VelomarMainPage::disableCover()
{
    setCover(false);
}

void VelomarMainPage::rememberReportFolder(const QString& folder)
{
    PlanSession::setReportFolder(folder, m_pSession ? m_pSession->path() : QString());
    showReportFolder();
}

void VelomarMainPage::showReportFolder()
{
    const QString folder = PlanSession::reportFolderFor(m_pSession ? m_pSession->path() : QString());
    if (m_pCapacityCalculation->isNormalPageBuilt())
        m_pCapacityCalculation->getDeviceAddPage()->setReportFolder(folder);
    if (m_pQuotePage)
        m_pQuotePage->setStartFolder(folder);
}

void VelomarMainPage::onGetCalResults()
{
    PlanDocument* document = planDocument();
    emit signalExportPdf(document->plan(), document->figures());
}

void VelomarMainPage::resizeEvent(QResizeEvent* event)
{
    if (m_pCover) {
        m_pCover->resize(event->size());
        if (m_bCovered)
            m_pCover->move(0, 0);
    }
    QMainWindow::resizeEvent(event);
}

void VelomarMainPage::keyPressEvent(QKeyEvent* event)
{
    // Keys the pages leave alone end here, so no stray Escape or shortcut
    // reaches the window system.
    event->accept();
}

void VelomarMainPage::closeEvent(QCloseEvent* event)
{
    // A plan with changes asks whether to keep them instead; that answer is
    // the exit confirmation too.
    if (m_pSession) {
        m_pSession->settle();
        if (m_pSession->isModified()) {
            event->setAccepted(keepOrDropChanges(tr("Save the changes to “%1” before closing?")));
            return;
        }
    }
    setCover(true);
    NM_Velomar::TipDialog dialog;
    dialog.resize(350, 220);
    dialog.setTitle(tr("Exit"));
    dialog.setTipText(tr("Exit the Velomar software?"));
    dialog.move(centredPosition(geometry(), dialog.size()));
    if (zodiz::DialogRunner::exec(&dialog) == QDialog::Accepted)
        event->accept();
    else
        event->ignore();
    setCover(false);
}
