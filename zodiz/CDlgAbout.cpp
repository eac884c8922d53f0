#include "zodiz/CDlgAbout.h"

#include "zodiz/Line.h"
#include "zodiz/Widget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace zodiz {

CDlgAbout::CDlgAbout(QObject* parent)
    : QWidgetAction(parent)
{
    m_form = new Widget();
    buildForm();
    m_form->setWindowTitle(tr("About"));
    m_form->setFixedSize(288, 134);
    setDefaultWidget(m_form); // the action owns the form from here on
    setObjectName(QStringLiteral("AboutDialog_ID_FX_CANNOT_BE_MULTI"));

    setVersionText(tr(" v2.0.0.3") + tr(" Build") + QString::number(buildNumber()));

    connect(m_aboutbtn1, &QPushButton::clicked, this, &CDlgAbout::siganlBtn1Clicked);
    connect(m_aboutbtn2, &QPushButton::clicked, this, &CDlgAbout::siganlBtn2Clicked);
    connect(m_conerBtn, &QPushButton::clicked, this, &CDlgAbout::signalConerBtnClicked);
}

CDlgAbout::~CDlgAbout() = default;

void CDlgAbout::buildForm()
{
    m_form->setObjectName(QStringLiteral("AboutClass"));
    auto* gridLayout_5 = new QGridLayout(m_form);
    gridLayout_5->setObjectName(QStringLiteral("gridLayout_5"));
    gridLayout_5->setContentsMargins(0, 0, 0, 0);
    gridLayout_5->setSpacing(0);

    auto* aboutWidget = new Widget(m_form);
    aboutWidget->setObjectName(QStringLiteral("AboutWidget"));
    auto* gridLayout = new QGridLayout(aboutWidget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(0);

    auto* verticalLayout_3 = new QVBoxLayout();
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(0);

    auto* topLayout = new QVBoxLayout();
    topLayout->setObjectName(QStringLiteral("TopLayout"));
    topLayout->setContentsMargins(16, 4, 4, 8);
    topLayout->setSpacing(0);

    auto* verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_conerBtn = new QPushButton(aboutWidget);
    m_conerBtn->setObjectName(QStringLiteral("m_conerBtn"));
    m_conerBtn->setFocusPolicy(Qt::NoFocus);
    m_conerBtn->setFlat(true);
    verticalLayout->addWidget(m_conerBtn, 0, Qt::AlignRight | Qt::AlignTop);
    topLayout->addLayout(verticalLayout);
    topLayout->addStretch(1);

    auto* horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(12);
    m_softIcon = new QLabel(aboutWidget);
    m_softIcon->setObjectName(QStringLiteral("SoftIcon"));
    m_softIcon->setFixedSize(48, 48);
    m_softIcon->setAlignment(Qt::AlignCenter);
    horizontalLayout->addWidget(m_softIcon);

    auto* verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(4);
    m_labNameValue = new QLabel(aboutWidget);
    m_labNameValue->setObjectName(QStringLiteral("m_labNameValue"));
    verticalLayout_2->addWidget(m_labNameValue);
    m_labVersionValue = new QLabel(aboutWidget);
    m_labVersionValue->setObjectName(QStringLiteral("m_labVersionValue"));
    verticalLayout_2->addWidget(m_labVersionValue);
    horizontalLayout->addLayout(verticalLayout_2, 1);
    topLayout->addLayout(horizontalLayout);
    topLayout->addStretch(1);
    verticalLayout_3->addLayout(topLayout, 1);

    m_aboutLine1 = new Line(aboutWidget, Qt::Horizontal);
    m_aboutLine1->setObjectName(QStringLiteral("aboutLine1"));
    verticalLayout_3->addWidget(m_aboutLine1);

    auto* horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
    auto* horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    m_aboutbtn1 = new QPushButton(aboutWidget);
    m_aboutbtn1->setObjectName(QStringLiteral("aboutbtn1"));
    m_aboutbtn1->setFlat(true);
    m_aboutbtn1->setMinimumHeight(30);
    m_aboutbtn1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    horizontalLayout_2->addWidget(m_aboutbtn1);
    m_aboutLine2 = new Line(aboutWidget, Qt::Vertical);
    m_aboutLine2->setObjectName(QStringLiteral("aboutLine2"));
    horizontalLayout_2->addWidget(m_aboutLine2);
    m_aboutbtn2 = new QPushButton(aboutWidget);
    m_aboutbtn2->setObjectName(QStringLiteral("aboutbtn2"));
    m_aboutbtn2->setFlat(true);
    m_aboutbtn2->setMinimumHeight(30);
    m_aboutbtn2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    horizontalLayout_2->addWidget(m_aboutbtn2);
    horizontalLayout_3->addLayout(horizontalLayout_2);
    verticalLayout_3->addLayout(horizontalLayout_3);

    gridLayout->addLayout(verticalLayout_3, 0, 0);
    gridLayout_5->addWidget(aboutWidget, 0, 0);
}

void CDlgAbout::setTitle(const QString& text)
{
    m_labNameValue->setText(text);
    m_labNameValue->setToolTip(text);
}

QString CDlgAbout::title() const
{
    return m_labNameValue->text();
}

void CDlgAbout::setVersionText(const QString& text)
{
    m_labVersionValue->setText(text);
}

QString CDlgAbout::versionText() const
{
    return m_labVersionValue->text();
}

void CDlgAbout::setBtn1Text(const QString& text)
{
    m_aboutbtn1->setText(text);
}

void CDlgAbout::setBtn2Text(const QString& text)
{
    m_aboutbtn2->setText(text);
}

void CDlgAbout::setConerBtnText(const QString& text)
{
    m_conerBtn->setText(text);
}

void CDlgAbout::setConerBtnVisible(bool visible)
{
    m_conerBtn->setVisible(visible);
}

void CDlgAbout::setBtn1Visible(bool visible)
{
    setButtonVisible(m_aboutbtn1, visible);
}

void CDlgAbout::setBtn2Visible(bool visible)
{
    setButtonVisible(m_aboutbtn2, visible);
}

void CDlgAbout::setButtonVisible(QPushButton* button, bool visible)
{
    // "Visible" is the on-screen state: before the popup has ever been
    // shown no button counts as visible yet.
    const bool wasVisible = button->isVisible();
    m_aboutLine1->setVisible(wasVisible || visible);
    m_aboutLine2->setVisible(wasVisible && visible);
    button->setVisible(visible);
}

Widget* CDlgAbout::form() const
{
    return m_form;
}

unsigned int CDlgAbout::buildNumberFromDate(const QString& date)
{
    static const QStringList months{QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                                    QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                                    QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                                    QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    const QStringList parts = date.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return 0;
    const int month = months.indexOf(parts.at(0)) + 1;
    bool dayOk = false;
    bool yearOk = false;
    const unsigned int day = parts.at(1).toUInt(&dayOk);
    const unsigned int year = parts.at(2).toUInt(&yearOk);
    if (month < 1 || !dayOk || !yearOk || day < 1 || day > 31 || year > 9999)
        return 0;
    return year * 10000u + unsigned(month) * 100u + day;
}

unsigned int CDlgAbout::buildNumber()
{
    return buildNumberFromDate(QStringLiteral(__DATE__));
}

} // namespace zodiz
