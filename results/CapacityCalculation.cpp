// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/CapacityCalculation.h"

#include "results/BandWidthPage.h"
#include "results/DataCalculatorPage.h"
#include "results/DataDisplayPage.h"
#include "results/DeviceAddPage.h"
#include "results/SizeDisplayPage.h"
#include "results/WidgetDeviceListBorder.h"
#include "zodiz/Accessible.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// What the list keeps while the comparison takes the rest: about the
// narrowest its cards' two lines still read whole in.
constexpr int kListRoomBesideComparison = 380;
// The first split between the list and the results, as a ratio.
constexpr int kSplitUnit = 200;

} // namespace

CapacityCalculation::CapacityCalculation(QWidget* parent, PlanDocument* document)
    : QWidget(parent)
    , m_document(document)
{
    setupUi();

    m_nullPage = new WidgetDeviceListBorder(this);
    m_nullPage->setObjectName(QStringLiteral("WidgetDeviceListBorder"));
    m_nullPage->hide();

    showNullPage();
}

void CapacityCalculation::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CapacityCalculation"));
    // No least size of its own: the list, the handle and the results say
    // what they need, and the window fits a screen 768 pixels high.

    horizontalLayout_3 = new QHBoxLayout(this);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(6);
    horizontalLayout_3->setContentsMargins(0, 0, 0, -1);
    m_borderLayout = new QHBoxLayout();
    m_borderLayout->setObjectName(QStringLiteral("m_borderLayout"));
    m_borderLayout->setSpacing(6);
    horizontalLayout_3->addLayout(m_borderLayout);
}

void CapacityCalculation::ensureNormalPage()
{
    if (!m_CapacityWidget)
        buildNormalPage();
}

void CapacityCalculation::buildNormalPage()
{
    // Built hidden and outside the layout: showNormalPage puts it in.
    m_CapacityWidget = new QWidget(this);
    m_CapacityWidget->setObjectName(QStringLiteral("m_CapacityWidget"));
    m_CapacityWidget->hide();
    verticalLayout = new QVBoxLayout(m_CapacityWidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 22, 0, -1);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(5);
    m_labelCapacityCalculationSection = new QLabel(m_CapacityWidget);
    m_labelCapacityCalculationSection->setObjectName(QStringLiteral("m_labelCapacityCalculationSection"));
    m_labelCapacityCalculationSection->setMaximumSize(3, 11);
    horizontalLayout->addWidget(m_labelCapacityCalculationSection);
    m_labelCapacityCalculationTitle = new QLabel(m_CapacityWidget);
    m_labelCapacityCalculationTitle->setObjectName(QStringLiteral("m_labelCapacityCalculationTitle"));
    horizontalLayout->addWidget(m_labelCapacityCalculationTitle);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    exportBtn = new QPushButton(m_CapacityWidget);
    exportBtn->setObjectName(QStringLiteral("exportBtn"));
    horizontalLayout->addWidget(exportBtn);
    m_btnClear = new QPushButton(m_CapacityWidget);
    m_btnClear->setObjectName(QStringLiteral("m_btnClear"));
    horizontalLayout->addWidget(m_btnClear);
    verticalLayout->addLayout(horizontalLayout);

    m_boardHline = new QFrame(m_CapacityWidget);
    m_boardHline->setObjectName(QStringLiteral("m_boardHline"));
    m_boardHline->setFrameShape(QFrame::HLine);
    m_boardHline->setFrameShadow(QFrame::Plain);
    verticalLayout->addWidget(m_boardHline);

    m_widgetDeviceList = new QWidget(m_CapacityWidget);
    m_widgetDeviceList->setObjectName(QStringLiteral("m_widgetDeviceList"));
    horizontalLayout_2 = new QHBoxLayout(m_widgetDeviceList);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 20, 0, -1);
    // The list and the results share the width as the user drags the
    // handle between them; the window keeps where it was left.
    m_resultsSplitter = new QSplitter(Qt::Horizontal, m_widgetDeviceList);
    m_resultsSplitter->setObjectName(QStringLiteral("m_resultsSplitter"));
    m_resultsSplitter->setChildrenCollapsible(false);
    // Wide enough to grab; the skin draws the line in it.
    m_resultsSplitter->setHandleWidth(7);
    m_deviceAddPage = new DeviceAddPage(m_resultsSplitter, m_document);
    m_deviceAddPage->setObjectName(QStringLiteral("m_deviceAddPage"));
    // Narrow enough that the form, the list and the results' five tabs fit
    // a window of 1200 pixels.
    m_deviceAddPage->setMinimumWidth(300);
    m_resultsSplitter->addWidget(m_deviceAddPage);
    m_dataCalculatorPage = new DataCalculatorPage(m_resultsSplitter);
    m_dataCalculatorPage->setObjectName(QStringLiteral("m_dataCalculatorPage"));
    m_resultsSplitter->addWidget(m_dataCalculatorPage);
    // The splitter keeps the ratio of the two as the window changes size.
    // Until the user moves the handle the list has two fifths: at 1366
    // pixels the results' five tabs and three compared columns fit beside
    // it, and a wider window shows more of the results' names.
    m_resultsSplitter->setSizes({2 * kSplitUnit, 3 * kSplitUnit});
    horizontalLayout_2->addWidget(m_resultsSplitter);
    connect(m_dataCalculatorPage, &DataCalculatorPage::wantsRoom, this, &CapacityCalculation::giveResultsRoom);
    // Dragged by the user, the handle stays where it was put.
    connect(m_resultsSplitter, &QSplitter::splitterMoved, this, [this]() { m_sizesBeforeWidening.clear(); });
    m_resultsSplitter->installEventFilter(this);
    verticalLayout->addWidget(m_widgetDeviceList, 1);

    retranslateUi();

    // From anywhere in the window while the list is shown (a button's
    // shortcut waits while it is hidden). Ctrl+Shift+Delete as "clear all"
    // elsewhere; Delete alone is the list's, for the selected cards.
    const QKeySequence exportKeys(Qt::CTRL | Qt::Key_E);
    const QKeySequence clearKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete);
    zodiz::addShortcut(exportBtn, exportKeys);
    zodiz::addShortcut(m_btnClear, clearKeys);
    exportBtn->setToolTip(exportKeys.toString(QKeySequence::NativeText));
    m_btnClear->setToolTip(clearKeys.toString(QKeySequence::NativeText));

    connect(m_btnClear, &QPushButton::clicked, this, &CapacityCalculation::signalClear);
    connect(exportBtn, &QPushButton::clicked, this, &CapacityCalculation::signalExport);

    emit normalPageBuilt();
    if (m_dataCalculatorPage->wantsRoomNow())
        giveResultsRoom(true);
}

void CapacityCalculation::giveResultsRoom(bool wide)
{
    m_widenPending = false;
    const QList<int> sizes = m_resultsSplitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (wide) {
        if (total <= 0) {
            // Not laid out yet: widened when it first has a width.
            m_widenPending = true;
            return;
        }
        if (m_sizesBeforeWidening.isEmpty())
            m_sizesBeforeWidening = sizes;
        // Never a narrower comparison than the other tabs had.
        const int list = qMin(sizes.value(0), qMax(m_deviceAddPage->minimumWidth(),
                                                   qMin(kListRoomBesideComparison,
                                                        total - m_dataCalculatorPage->minimumWidth())));
        m_resultsSplitter->setSizes({list, total - list});
    } else if (!m_sizesBeforeWidening.isEmpty()) {
        m_resultsSplitter->setSizes(m_sizesBeforeWidening);
        m_sizesBeforeWidening.clear();
    }
}

bool CapacityCalculation::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_resultsSplitter && event->type() == QEvent::Resize && m_widenPending)
        QMetaObject::invokeMethod(this, [this]() {
            if (m_widenPending && m_dataCalculatorPage->wantsRoomNow())
                giveResultsRoom(true);
        }, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void CapacityCalculation::retranslateUi()
{
    m_labelCapacityCalculationTitle->setText(tr("Capacity Calculation :"));
    exportBtn->setText(tr("Export"));
    m_btnClear->setText(tr("Clear"));
}

void CapacityCalculation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_CapacityWidget)
        retranslateUi();
    QWidget::changeEvent(event);
}

DeviceAddPage* CapacityCalculation::getDeviceAddPage()
{
    ensureNormalPage();
    return m_deviceAddPage;
}

QSplitter* CapacityCalculation::resultsSplitter()
{
    ensureNormalPage();
    return m_resultsSplitter;
}

DataCalculatorPage* CapacityCalculation::getDataCalculatorPage()
{
    ensureNormalPage();
    return m_dataCalculatorPage;
}

QWidget* CapacityCalculation::getNormalPage()
{
    ensureNormalPage();
    return m_CapacityWidget;
}

SizeDisplayPage* CapacityCalculation::getDataDisplayPageSize()
{
    ensureNormalPage();
    return static_cast<SizeDisplayPage*>(m_dataCalculatorPage->getDataDisplayPageSize());
}

DataDisplayPage* CapacityCalculation::getDataDisplayPageTime()
{
    ensureNormalPage();
    return static_cast<DataDisplayPage*>(m_dataCalculatorPage->getDataDisplayPageTime());
}

BandWidthPage* CapacityCalculation::getBandWidthPage()
{
    ensureNormalPage();
    return m_dataCalculatorPage->getBandWidthPage();
}

bool CapacityCalculation::isNormalPageShown() const
{
    return m_CapacityWidget && m_borderLayout->indexOf(m_CapacityWidget) >= 0;
}

void CapacityCalculation::emptyBorderLayout()
{
    while (QLayoutItem* item = m_borderLayout->takeAt(0))
        delete item; // the layout item only; the pages stay
}

void CapacityCalculation::showNullPage()
{
    emptyBorderLayout();
    if (m_CapacityWidget)
        m_CapacityWidget->hide();
    m_nullPage->show();
    m_borderLayout->addWidget(m_nullPage);
}

void CapacityCalculation::showNormalPage()
{
    // The calculator is built the first time it is shown, before it is laid out.
    ensureNormalPage();
    m_dataCalculatorPage->ensureUi();
    emptyBorderLayout();
    m_nullPage->hide();
    m_CapacityWidget->show();
    m_borderLayout->addWidget(m_CapacityWidget);
}
