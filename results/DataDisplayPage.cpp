// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/DataDisplayPage.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Builds the rich-text markup for one value: a centred span in the given font size and a fixed
// blue colour, with one %1 marker that QString::arg fills in later. The size is pasted in as
// given, so "60pt" becomes font-size:60pt.
QString valueTemplate(const char* size)
{
    return QStringLiteral("\t<html>\t<head/>\t<body>\t\t<p align=\"center\">\t\t\t<span style=\" font-size:")
        + QLatin1String(size) + QStringLiteral("; color:#467dd3;\">%1</span>\t\t</p>\t</body>\t</html>");
}

// Gives a plain horizontal rule owned by `parent` through Qt's parent, so it is deleted with the
// page; the object name lets findChild and style sheets reach it.
QFrame* makeLine(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

} // namespace

// The day figure is drawn at 60pt and the week and month figures at 36pt. Both templates are
// static, so other code can build the same markup without a page.
QString DataDisplayPage::dayTemplate()
{
    return valueTemplate("60pt");
}

QString DataDisplayPage::weekMonthTemplate()
{
    return valueTemplate("36pt");
}

DataDisplayPage::DataDisplayPage(QWidget* parent)
    : QWidget(parent)
{
    // setupUi has to run before displayTime, because displayTime writes to the value labels that
    // setupUi creates.
    setupUi();
    // Every value shows "0" until the first real figures arrive.
    displayTime(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
}

// Lays out one row: a 70-pixel caption on the left, the value label stretching in the middle and a
// 70-pixel unit on the right. The new value label is written through `value` so the caller's
// member points at it. The block is parented to the page, so Qt deletes the block and its labels
// with it.
QWidget* DataDisplayPage::makeBlock(const char* blockName, const char* captionName, const QString& caption,
                                    const char* valueName, QLabel** value, const char* unitName, const QString& unit)
{
    auto* block = new QWidget(this);
    block->setObjectName(QString::fromLatin1(blockName));
    auto* row = new QHBoxLayout(block);
    row->setObjectName(QString::fromLatin1(blockName) + QStringLiteral("Layout"));
    row->setContentsMargins(6, 0, 6, 0);
    row->setSpacing(6);

    auto* captionLabel = new QLabel(caption, block);
    captionLabel->setObjectName(QString::fromLatin1(captionName));
    captionLabel->setFixedWidth(70);
    captionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(captionLabel);

    *value = new QLabel(block);
    (*value)->setObjectName(QString::fromLatin1(valueName));
    (*value)->setTextFormat(Qt::RichText);
    (*value)->setAlignment(Qt::AlignCenter);
    // Stretch factor 1 gives the value label all the width left over after the two fixed labels,
    // the margins and the spacing.
    row->addWidget(*value, 1);

    auto* unitLabel = new QLabel(unit, block);
    unitLabel->setObjectName(QString::fromLatin1(unitName));
    unitLabel->setFixedWidth(70);
    unitLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(unitLabel);
    return block;
}

void DataDisplayPage::setupUi()
{
    // A name set before this call is kept; only an empty name is replaced.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DataDisplayPage"));
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(4);
    verticalLayout->setContentsMargins(0, 10, 0, 0);

    // This text is set again in retranslateUi, so the two strings must stay the same for both to
    // use the same translation.
    m_labelDiskplayTimeNeed = new QLabel(tr("Video can be saved:"), this);
    m_labelDiskplayTimeNeed->setObjectName(QStringLiteral("m_labelDiskplayTimeNeed"));
    verticalLayout->addWidget(m_labelDiskplayTimeNeed);

    diskplayLine1 = makeLine(this, "diskplayLine1");
    verticalLayout->addWidget(diskplayLine1);
    // The caption and unit object names given here are the keys retranslateUi searches for.
    // Renaming one here without renaming it there leaves that label untranslated. The week
    // caption's name, m_labelDiskplayWeekTipMethod, must match as it stands.
    m_widgetDiskplayByDay = makeBlock("m_widgetDiskplayByDay", "m_labelDiskplayDayMethod", tr("By Day"),
                                      "m_labelByDay", &m_labelByDay, "m_labelDiskplayDayTip", tr("Day(s)"));
    verticalLayout->addWidget(m_widgetDiskplayByDay);
    diskplayLine2 = makeLine(this, "diskplayLine2");
    verticalLayout->addWidget(diskplayLine2);
    m_widgetDiskplayByWeek = makeBlock("m_widgetDiskplayByWeek", "m_labelDiskplayWeekTipMethod", tr("By Week"),
                                       "m_labelByWeek", &m_labelByWeek, "m_labelDiskplayWeekTip", tr("Week(s)"));
    verticalLayout->addWidget(m_widgetDiskplayByWeek);
    diskplayLine3 = makeLine(this, "diskplayLine3");
    verticalLayout->addWidget(diskplayLine3);
    m_widgetDiskplayByMonth = makeBlock("m_widgetDiskplayByMonth", "m_labelDiskplayMonthMethod", tr("By Month"),
                                        "m_labelByMonth", &m_labelByMonth, "m_labelDiskplayMonthTip", tr("Month(s)"));
    verticalLayout->addWidget(m_widgetDiskplayByMonth);
    // The stretch keeps the three blocks at the top when the page is taller than they need.
    verticalLayout->addStretch(1);
}

void DataDisplayPage::retranslateUi()
{
    m_labelDiskplayTimeNeed->setText(tr("Video can be saved:"));
    // Only the heading label is kept as a member. The six caption and unit labels are found again
    // by object name.
    const std::pair<const char*, QString> captions[] = {
        {"m_labelDiskplayDayMethod", tr("By Day")},    {"m_labelDiskplayDayTip", tr("Day(s)")},
        {"m_labelDiskplayWeekTipMethod", tr("By Week")}, {"m_labelDiskplayWeekTip", tr("Week(s)")},
        {"m_labelDiskplayMonthMethod", tr("By Month")}, {"m_labelDiskplayMonthTip", tr("Month(s)")},
    };
    for (const auto& [name, text] : captions) {
        // findChild searches recursively, so it finds labels inside the blocks. A name with no
        // match is skipped without notice.
        if (auto* label = findChild<QLabel*>(QLatin1String(name)))
            label->setText(text);
    }
}

void DataDisplayPage::changeEvent(QEvent* event)
{
    // LanguageChange arrives when a translator is installed or removed. The base class still gets
    // the event afterwards.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void DataDisplayPage::displayTime(QString day, QString week, QString month)
{
    // Each string is put into its template's %1 unchanged, without formatting or checks. For
    // example, day "12" shows 12 in the 60pt span.
    m_labelByDay->setText(dayTemplate().arg(day));
    m_labelByWeek->setText(weekMonthTemplate().arg(week));
    m_labelByMonth->setText(weekMonthTemplate().arg(month));
}
