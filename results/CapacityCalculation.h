// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QWidget>

class BandWidthPage;
class DataCalculatorPage;
class DataDisplayPage;
class DeviceAddPage;
class PlanDocument;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSplitter;
class QVBoxLayout;
class SizeDisplayPage;
class WidgetDeviceListBorder;

// The right-hand panel: Clear and Export above the device list and the
// calculator, or a placeholder while nothing has been planned.
class CapacityCalculation : public QWidget
{
    Q_OBJECT
public:
    // The device list shows `document`, the window's plan (its own plan
    // when there is none).
    explicit CapacityCalculation(QWidget* parent = nullptr, PlanDocument* document = nullptr);

    // The list and the calculator are built the first time they are shown
    // or asked for here: a window that starts with nothing planned never
    // builds (and styles) the twenty-odd widgets it does not show.
    DeviceAddPage* getDeviceAddPage();
    DataCalculatorPage* getDataCalculatorPage();
    SizeDisplayPage* getDataDisplayPageSize();
    DataDisplayPage* getDataDisplayPageTime();
    BandWidthPage* getBandWidthPage();
    WidgetDeviceListBorder* getNullPage() const { return m_nullPage; }
    QWidget* getNormalPage();
    // Between the device list and the results; the window restores and
    // keeps its position.
    QSplitter* resultsSplitter();
    bool isNormalPageBuilt() const { return m_CapacityWidget != nullptr; }
    bool isNormalPageShown() const;

signals:
    // The list and the calculator exist from now on: whoever works with
    // them connects here.
    void normalPageBuilt();
    void signalClear();
    void signalExport();

public slots:
    void showNullPage();
    void showNormalPage();

private:
    void setupUi();
    void ensureNormalPage();
    void buildNormalPage();
    void retranslateUi();
    void changeEvent(QEvent* event) override;
    void emptyBorderLayout();
    // The results take all the width the list can leave them, or go back
    // to what they had before.
    void giveResultsRoom(bool wide);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QHBoxLayout* horizontalLayout_3 = nullptr;
    QHBoxLayout* m_borderLayout = nullptr;
    QWidget* m_CapacityWidget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* m_labelCapacityCalculationSection = nullptr;
    QLabel* m_labelCapacityCalculationTitle = nullptr;
    QPushButton* exportBtn = nullptr;
    QPushButton* m_btnClear = nullptr;
    QFrame* m_boardHline = nullptr;
    QWidget* m_widgetDeviceList = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    DeviceAddPage* m_deviceAddPage = nullptr;
    QSplitter* m_resultsSplitter = nullptr;
    // The list's and the results' widths before the comparison widened the
    // results (empty when it has not, or the user moved the handle since).
    QList<int> m_sizesBeforeWidening;
    bool m_widenPending = false;
    DataCalculatorPage* m_dataCalculatorPage = nullptr;

    WidgetDeviceListBorder* m_nullPage = nullptr;
    PlanDocument* m_document = nullptr;
};
