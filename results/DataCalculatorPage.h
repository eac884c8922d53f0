// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "zodiz/BuiltOnShow.h"
#include "engine/Figures.h"
#include "engine/Plan.h"

#include <QSizePolicy>
#include <QString>
#include <QWidget>

class BandWidthPage;
class ComparePage;
class DataDisplayPage;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class SizeDisplayPage;
class StorageSystemPage;

namespace KestraGUIToolkit {
class CLineEdit;
class CRadioButton;
class CSlider;
}
namespace zodiz {
class LineEditInterger;
}

// The storage and time calculator beside the device list: how long a disk
// holds the recordings, how much disk an archive period needs, the
// live-view and network figures, and the storage system the required
// capacity comes to. It computes nothing: showPlan() gives it a plan's
// inputs and the engine's figures of them, and it formats them. What the
// user types is announced as the whole new value (calculatorEdited,
// storageEdited, networkEdited, powerEdited), for the plan document to take; the
// figures follow once the document shows the plan again.
class DataCalculatorPage : public zodiz::BuiltOnShow
{
    Q_OBJECT
public:
    using Period = engine::Period;

    // Which field an edit came from: consecutive edits of one field (typing,
    // dragging a slider) make one step of the plan's history. A choice (a
    // unit) is a step of its own.
    enum Field {
        ChoiceField = -1,
        DiskSizeField = 0,
        TimeHoursField = 1,
        ArchivePeriodsField = 2,
        ArchiveHoursField = 3,
    };

    explicit DataCalculatorPage(QWidget* parent = nullptr);
    ~DataCalculatorPage() override;

    // The column's wrapped notes take their height within it. Passing
    // their height-for-width on made the window size its contents by every
    // page's preferred height, pushing the form's Add out of a 768-pixel
    // window on the Bandwidth and Storage System tabs.
    bool hasHeightForWidth() const override { return false; }

    // The tabs and their fields are built the first time the page is shown
    // (or a display page is asked for); until then the page keeps what it
    // was last given to show.
    void ensureUi() override;
    // The tab in front wants all the room it can have (wantsRoom).
    bool wantsRoomNow() const { return m_wide; }

protected:
    void changeEvent(QEvent* event) override;

public:

    // Shows the plan's calculator inputs and tab, its storage system and
    // network settings, and their `figures` (engine::computeFigures of the
    // plan), on every tab and display. Announces no edit. A field whose
    // text already means the value shown (an empty field for 0) is left as
    // typed.
    void showPlan(const engine::Plan& plan, const engine::PlanFigures& figures);

    int currentIndex() const;
    // The inputs the fields show: the last shown, with the user's edits
    // since.
    engine::CalculatorInputs inputs() const { return m_inputs; }
    BandWidthPage* getBandWidthPage() const { return m_bandWidthPage; }
    StorageSystemPage* getStorageSystemPage() const { return m_storageSystemPage; }
    // The plan beside its variants; the window gives it the document's
    // comparison and takes its edits.
    ComparePage* getComparePage() const { return m_comparePage; }

signals:
    void setDiskSize(const QString& size, const QString& unit);
    void setTime(const QString& day, const QString& week, const QString& month);
    // The user changed the calculator's inputs to `inputs` in `field` (a
    // Field).
    void calculatorEdited(const engine::CalculatorInputs& inputs, int field);
    // The storage-system tab's and the network's settings, passed on from
    // their pages; `field` is the page's own field key.
    void storageEdited(const engine::StorageSystem& system, int field);
    void networkEdited(const engine::NetworkInputs& network, int field);
    // The storage-system tab's switches, from its power page.
    void powerEdited(const engine::PowerSystem& power, int field);
    // The user brought another tab to the front: kept with the plan, but no
    // change to any figure.
    void tabChosen(engine::CalculatorTab tab);
    // The tab in front wants all the room the device list can leave it
    // (the comparison's columns), or no longer does.
    void wantsRoom(bool wide);

public slots:
    QObject* getDataDisplayPageSize();
    QObject* getDataDisplayPageTime();
    void OnSwitchBarChanged(bool state);
    void onSwitchBtnChanged();

private:
    void setupUi();
    void retranslateUi();
    void connectFields();
    void styleTabs(int chosen);
    void setTabStyles(const char* time, const char* disk, const char* bandwidth, const char* storage,
                      const char* compare);
    // The comparison's columns want more room than the other tabs' fields.
    void fitWidthToTab();
    void fitTabCaptions();
    void applyTabStyles();
    // The tab styles the shown tab has: the disk tab has always left the
    // time tab's plain style written its own way.
    void styleShownTab();
    // Puts the inputs into the fields, without the reactions of a user's
    // edit.
    void showInputs();
    void showFigures();
    // Brings tab `index` to the front as the user's choice.
    void chooseTab(int index);
    void edited(const engine::CalculatorInputs& inputs, int field);

    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* m_hlayoutTabs = nullptr;
    QPushButton* calTimeBtn = nullptr;
    QPushButton* calDiskBtn = nullptr;
    QPushButton* calBandWithBtn = nullptr;
    QPushButton* calStorageBtn = nullptr;
    QPushButton* calCompareBtn = nullptr;
    QStackedWidget* m_tabWidgetSections = nullptr;

    QWidget* m_tabWidgetSectionsPage1 = nullptr;
    QLabel* m_labelDiskSize = nullptr;
    QWidget* m_widgetDiskSize = nullptr;
    KestraGUIToolkit::CLineEdit* m_lineEditGT = nullptr;
    KestraGUIToolkit::CRadioButton* m_radioBtnTB = nullptr;
    KestraGUIToolkit::CRadioButton* m_radioBtnGB = nullptr;
    QLabel* m_labelRecordTim = nullptr;
    QWidget* m_widgetRecordTime = nullptr;
    KestraGUIToolkit::CSlider* m_horizontalSliderTime = nullptr;
    zodiz::LineEditInterger* m_spinBoxTime = nullptr;
    QLabel* m_labelHour = nullptr;
    DataDisplayPage* m_displayPageTime = nullptr;

    QWidget* m_tabWidgetSectionsPage2 = nullptr;
    QLabel* m_labelSaveTime = nullptr;
    QWidget* m_widgetSaveTime = nullptr;
    KestraGUIToolkit::CLineEdit* m_lineEditSaveTime = nullptr;
    KestraGUIToolkit::CRadioButton* m_radioBtnDay = nullptr;
    KestraGUIToolkit::CRadioButton* m_radioBtnWeek = nullptr;
    KestraGUIToolkit::CRadioButton* m_radioMonth = nullptr;
    QLabel* m_labelDailyRecordTime = nullptr;
    QWidget* m_widgetDailyRecordTime = nullptr;
    KestraGUIToolkit::CSlider* m_hSliderDailyTime = nullptr;
    zodiz::LineEditInterger* m_spinBoxDailyTime = nullptr;
    QLabel* m_labelDailyHour = nullptr;
    SizeDisplayPage* m_displayPageSize = nullptr;

    QWidget* m_tabWidgetSectionsPage3 = nullptr;
    BandWidthPage* m_bandWidthPage = nullptr;

    QWidget* m_tabWidgetSectionsPage4 = nullptr;
    StorageSystemPage* m_storageSystemPage = nullptr;

    QWidget* m_tabWidgetSectionsPage5 = nullptr;
    ComparePage* m_comparePage = nullptr;

    engine::CalculatorInputs m_inputs;
    int m_tab = 2;
    QString m_tabStyles[5];
    // The comparison is in front, and has asked for room.
    bool m_wide = false;
    // The column's least width before the captions were fitted into it, to
    // fit captions of another language from.
    int m_unfittedMinimum = -1;
    // What the displays show, once a plan was.
    bool m_figuresGiven = false;
    QString m_shownDay = QStringLiteral("0"), m_shownWeek = QStringLiteral("0"), m_shownMonth = QStringLiteral("0");
    QString m_shownSize = QStringLiteral("0"), m_shownUnit;
};
