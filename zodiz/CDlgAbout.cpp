// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/CDlgAbout.h"

#include "zodiz/Line.h"
#include "zodiz/Widget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zodiz {

// Builds its owner's contents before it is first shown. No Q_OBJECT: the
// skin goes on seeing a zodiz::Widget.
class CDlgAbout::Form : public Widget
{
public:
    // The form becomes the action's default widget, which the action owns, so the owner pointer
    // stays valid for the form's lifetime.
    explicit Form(CDlgAbout* owner)
        : m_owner(owner)
    {
    }

    // buildForm runs before the base shows the widget, so the first paint already has the
    // contents. After the first time it returns at once.
    void setVisible(bool visible) override
    {
        if (visible)
            m_owner->buildForm();
        Widget::setVisible(visible);
    }

private:
    CDlgAbout* m_owner;
};

CDlgAbout::CDlgAbout(QObject* parent)
    : QWidgetAction(parent)
{
    setObjectName(QStringLiteral("AboutDialog_ID_FX_CANNOT_BE_MULTI"));
}

CDlgAbout::~CDlgAbout() = default;

// Makes only the empty fixed-size form, once; buildForm fills it.
void CDlgAbout::ensureForm()
{
    if (m_form)
        return;
    m_form = new Form(this);
    m_form->setObjectName(QStringLiteral("AboutClass"));
    m_form->setWindowTitle(tr("About"));
    m_form->setFixedSize(288, 134);
    setDefaultWidget(m_form); // the action owns the form from here on
}

QWidget* CDlgAbout::createWidget(QWidget* parent)
{
    Q_UNUSED(parent);
    // requestWidget() asks this first and, given nothing, hands out the
    // default widget: the one form, made now, as it always was.
    ensureForm();
    return nullptr;
}

// Guarded by built(), so repeated calls do nothing. It calls ensureForm itself because form() can
// reach here before any menu has asked for the widget.
void CDlgAbout::buildForm()
{
    if (built())
        return;
    ensureForm();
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
    // Once m_conerBtn is set, built() reports true.
    m_conerBtn = new QPushButton(aboutWidget);
    m_conerBtn->setObjectName(QStringLiteral("m_conerBtn"));
    m_conerBtn->setFocusPolicy(Qt::NoFocus);
    m_conerBtn->setFlat(true);
    verticalLayout->addWidget(m_conerBtn, 0, Qt::AlignRight | Qt::AlignTop);
    topLayout->addLayout(verticalLayout);
    // Equal stretches above and below the icon row keep it vertically centred in the top section.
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
    // The licence line under the version is longer than the card in some
    // languages; it wraps rather than being cut.
    m_labVersionValue->setWordWrap(true);
    verticalLayout_2->addWidget(m_labVersionValue);
    // Stretch 1 gives the text column all the width left beside the 48-pixel icon.
    horizontalLayout->addLayout(verticalLayout_2, 1);
    topLayout->addLayout(horizontalLayout);
    topLayout->addStretch(1);
    // The top section takes the spare height; the separator line and button row keep their own
    // heights.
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

    // What was set before the contents existed.
    m_labNameValue->setText(m_title);
    // The tooltip is set only while m_title is non-null. setTitle after the build always sets it.
    if (!m_title.isNull())
        m_labNameValue->setToolTip(m_title);
    m_labVersionValue->setText(m_version);
    m_aboutbtn1->setText(m_btn1Text);
    m_aboutbtn2->setText(m_btn2Text);
    m_conerBtn->setText(m_conerText);
    // Each widget is paired with the state kept for it before the build. Only entries whose set
    // flag is true are applied; the rest keep their default visibility.
    const std::pair<QWidget*, const Shown*> shown[] = {{m_conerBtn, &m_conerShown}, {m_aboutbtn1, &m_btn1Shown},
                                                       {m_aboutbtn2, &m_btn2Shown}, {m_aboutLine1, &m_line1Shown},
                                                       {m_aboutLine2, &m_line2Shown}};
    for (const auto& [widget, state] : shown) {
        if (state->set)
            widget->setVisible(state->visible);
    }

    connect(m_aboutbtn1, &QPushButton::clicked, this, &CDlgAbout::siganlBtn1Clicked);
    connect(m_aboutbtn2, &QPushButton::clicked, this, &CDlgAbout::siganlBtn2Clicked);
    connect(m_conerBtn, &QPushButton::clicked, this, &CDlgAbout::signalConerBtnClicked);
}

// The text is always stored, so title() answers before the build; it reaches the label now only if
// the contents exist.
void CDlgAbout::setTitle(const QString& text)
{
    m_title = text;
    if (built()) {
        m_labNameValue->setText(text);
        m_labNameValue->setToolTip(text);
    }
}

QString CDlgAbout::title() const
{
    return m_title;
}

void CDlgAbout::setVersionText(const QString& text)
{
    m_version = text;
    if (built())
        m_labVersionValue->setText(text);
}

QString CDlgAbout::versionText() const
{
    return m_version;
}

void CDlgAbout::setBtn1Text(const QString& text)
{
    m_btn1Text = text;
    if (built())
        m_aboutbtn1->setText(text);
}

void CDlgAbout::setBtn2Text(const QString& text)
{
    m_btn2Text = text;
    if (built())
        m_aboutbtn2->setText(text);
}

void CDlgAbout::setConerBtnText(const QString& text)
{
    m_conerText = text;
    if (built())
        m_conerBtn->setText(text);
}

// Unlike the two command buttons, the corner button's visibility never touches the separator
// lines.
void CDlgAbout::setConerBtnVisible(bool visible)
{
    if (built())
        m_conerBtn->setVisible(visible);
    else
        m_conerShown = {true, visible};
}

void CDlgAbout::setBtn1Visible(bool visible)
{
    if (built())
        setButtonVisible(m_aboutbtn1, visible);
    else
        keepButtonVisible(m_btn1Shown, visible);
}

void CDlgAbout::setBtn2Visible(bool visible)
{
    if (built())
        setButtonVisible(m_aboutbtn2, visible);
    else
        keepButtonVisible(m_btn2Shown, visible);
}

void CDlgAbout::keepButtonVisible(Shown& button, bool visible)
{
    // setButtonVisible's rule while nothing is on screen.
    button = {true, visible};
    m_line1Shown = {true, visible};
    m_line2Shown = {true, false};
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

// Builds the form and its contents on demand, so a caller gets a complete widget even if it has
// never been shown.
Widget* CDlgAbout::form()
{
    buildForm();
    return m_form;
}

} // namespace zodiz
