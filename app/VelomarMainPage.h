#pragma once
#include "results/Result.h"

#include <QMainWindow>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>

class AboutDialog;
namespace engine {
class Catalogue;
}
class CapacityCalculation;
class DataCalculatorPage;
class DataDisplayPage;
class DeviceAddPage;
class DeviceEditor;
class QGridLayout;
class QHBoxLayout;
class QScrollArea;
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
class VelomarMainPage : public QMainWindow
{
    Q_OBJECT
public:
    explicit VelomarMainPage(QWidget* parent = nullptr);
    ~VelomarMainPage() override;

    // Connects the pages to each other and to this window. Start-up calls it
    // once, right after construction.
    void connectPages();

    // Where a dialog of `dialog` size goes to sit centred on `window`.
    static QPoint centredPosition(const QRect& window, const QSize& dialog);

    bool isCovered() const { return m_bCovered; }
    zodiz::CoverWidget* coverWidget() const { return m_pCover; }
    zodiz::WindowTitle* windowTitleBar() const { return m_pTitle; }
    zodiz::Menu* aboutMenu() const { return m_pMenu; }
    // The menu's Language entry: one checkable choice per offered language.
    zodiz::Menu* languageMenu() const { return m_pLanguageMenu; }
    AboutDialog* aboutDialog() const { return m_pAboutDialog; }

signals:
    void signalGetHelp();
    void signalExportPdf(Result result);
    // Another language was chosen, confirmed and stored: the program is to
    // start again in it.
    void signalRestartRequested();

public slots:
    void resizeAddBoarder();
    const DeviceAddPage* getDeviceAddPage() const;
    const SizeDisplayPage* getDataDisplayPageSize() const;
    const DataDisplayPage* getDataDisplayPageTime() const;
    const DataCalculatorPage* getDataCalculatorPage() const;
    const CapacityCalculation* getCapacityCalculation() const;
    const DeviceEditor* getDeviceEditor() const;
    const ScenceSelector* getScenceSelector() const;

private slots:
    void OnBtnSystemMenu();
    void OnMenuHelpClicked();
    void OnMenuUpdateClicked();
    void setCover(bool coverIt);
    void enableCover();
    void disableCover();
    void onGetCalResults();
    // Asks to restart in `language`, stores it and asks for the restart.
    void OnLanguageChosen(int language);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setupUi();
    void buildLanguageMenu();
    // Checks the language this run shows.
    void checkRunningLanguage();

    // The form.
    QWidget* centralWidget_ = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QVBoxLayout* topLayout = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QGridLayout* gridLayout = nullptr;
    QVBoxLayout* m_boardLayout = nullptr;

    QHBoxLayout* m_pPageLayout = nullptr;
    zodiz::WindowTitle* m_pTitle = nullptr;
    DeviceEditor* m_pDeviceEditor = nullptr;
    CapacityCalculation* m_pCapacityCalculation = nullptr;
    AboutDialog* m_pAboutDialog = nullptr;
    zodiz::Menu* m_pMenu = nullptr;
    zodiz::Menu* m_pLanguageMenu = nullptr;
    zodiz::CoverWidget* m_pCover = nullptr;
    // The shipped data, shared by the pages; they are deleted before it.
    std::unique_ptr<engine::Catalogue> m_catalogue;
    bool m_bCovered = false;
};
