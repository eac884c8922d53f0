// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/BaseDialog.h"

#include "zodiz/BaseTitle.h"
#include "zodiz/Widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyleOption>
#include <QVBoxLayout>

namespace zodiz {

namespace {
// Fixed height of the title bar; fixContentArea reads it back through minimumHeight, so a dialog
// fixed at 400 high gets a content area of 400 - 32 - 48 = 320 while the bottom bar shows.
constexpr int kTitleHeight = 32;
// Starting height of the bottom bar; setBottomBarHeight replaces it and refits the content area.
constexpr int kBottomHeight = 48;

// The dialog's 1px frame. It lies over the children instead of around them,
// so that the title bar and the bottom bar keep the dialog's full width.
class DialogBorder : public QWidget
{
public:
    explicit DialogBorder(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("m_BaseDialogBorder"));
        // The border covers the whole dialog, so clicks must pass through it to the title bar and
        // buttons underneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // No background fill, so only the outline drawn in paintEvent covers the children below.
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Dark), 1));
        painter.setBrush(Qt::NoBrush);
        // With a 1px pen, drawRect of the full rect would put the right and bottom edges one pixel
        // outside the widget; shrinking by one keeps all four edges visible.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};
} // namespace

BaseDialog::BaseDialog(QWidget* parent)
    : QDialog(parent)
{
    // Keep the dialog type: a parented widget with only the frameless hint
    // would be laid into its parent instead of opening as a window.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("m_BaseDialogLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Minimize and maximize start hidden here; prepareMessage hides them again and shows the close
    // button.
    m_pTitle = new BaseTitle(this);
    m_pTitle->setFixedHeight(kTitleHeight);
    m_pTitle->setAppButtonShow(false);
    m_pTitle->setOptionButtonShow(false);
    m_pTitle->setMinButtonShow(false);
    m_pTitle->setMaxButtonShow(false);
    layout->addWidget(m_pTitle);

    m_pContent = new Widget(this);
    m_pContent->setObjectName(QStringLiteral("m_BaseDialogContent"));
    m_pContent->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pContentLayout = new QVBoxLayout(m_pContent);
    m_pContentLayout->setObjectName(QStringLiteral("m_BaseDialogContentLayout"));
    m_pContentLayout->setContentsMargins(12, 8, 12, 8);
    m_pContentLayout->setSpacing(0);
    // Placeholder that setDefaultText fills; addContentWidget deletes it and nulls this pointer,
    // which is why setDefaultText checks it first.
    m_labelNULL = new QLabel(tr("null content"), m_pContent);
    m_labelNULL->setObjectName(QStringLiteral("m_labelNULL"));
    m_labelNULL->setAlignment(Qt::AlignCenter);
    m_labelNULL->setWordWrap(true);
    m_pContentLayout->addWidget(m_labelNULL);
    layout->addWidget(m_pContent, 1);

    m_pBottom = new Widget(this);
    m_pBottom->setObjectName(QStringLiteral("m_BaseDialogBottom"));
    m_pBottom->setFixedHeight(kBottomHeight);
    auto* buttons = m_pButtons = new QHBoxLayout(m_pBottom);
    buttons->setObjectName(QStringLiteral("layoutMyBtns"));
    buttons->setContentsMargins(12, 0, 12, 0);
    buttons->setSpacing(10);
    buttons->addStretch(1);
    m_btnConfirm = new QPushButton(tr("Confirm"), m_pBottom);
    m_btnConfirm->setObjectName(QStringLiteral("btnConfirm"));
    // Default button, so Enter in the dialog presses Confirm.
    m_btnConfirm->setDefault(true);
    m_btnCancel = new QPushButton(tr("Cancel"), m_pBottom);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton* button : {m_btnConfirm, m_btnCancel}) {
        button->setMinimumSize(80, 28);
        buttons->addWidget(button);
    }
    layout->addWidget(m_pBottom);

    // Made last and kept out of the layout: resizeEvent sizes it over the whole dialog, and raise
    // puts it above the title, content and bottom bar made before it.
    m_pBorder = new DialogBorder(this);
    m_pBorder->raise();

    // Title bar clicks are re-emitted as the dialog's own signals, so setEnableDefaultConnections
    // and callers connect to the dialog and never to the title bar.
    connect(m_pTitle, &BaseTitle::signalAppButtonClicked, this, &BaseDialog::signalAppButtonClicked);
    connect(m_pTitle, &BaseTitle::signalOptionButtonClicked, this, &BaseDialog::signalOptionButtonClicked);
    connect(m_pTitle, &BaseTitle::signalMinButtonClicked, this, &BaseDialog::signalMinButtonClicked);
    connect(m_pTitle, &BaseTitle::signalMaxButtonClicked, this, &BaseDialog::signalMaxButtonClicked);
    connect(m_pTitle, &BaseTitle::signalCloseButtonClicked, this, &BaseDialog::signalCloseButtonClicked);
    connect(m_btnConfirm, &QPushButton::clicked, this, &BaseDialog::onConfirmBtnClicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &BaseDialog::onCancelBtnClicked);

    // Confirm and Cancel keep their current flags (both true at this point); the call's work is to
    // connect minimize, maximize and close to their actions.
    setEnableDefaultConnections(true, true, true, m_bConfirm, m_bCancel);
}

BaseDialog::~BaseDialog() = default;

void BaseDialog::prepareMessage(const QString& objectName, const QString& title, const QString& text,
                                const QSize& size, bool acknowledgeOnly)
{
    setObjectName(objectName);
    setTitle(title);
    setDialogFixedSize(size.width(), size.height());
    m_pTitle->setMinButtonShow(false);
    m_pTitle->setMaxButtonShow(false);
    m_pTitle->setCloseButtonShow(true);
    // Minimize and maximize get disconnected and close stays connected; Confirm accepts, and
    // Cancel closes only for a question.
    setEnableDefaultConnections(false, false, true, true, !acknowledgeOnly);
    setBottomVisible(true);
    m_btnCancel->setVisible(!acknowledgeOnly);
    setDefaultText(text);
}

void BaseDialog::setEnableDefaultConnections(bool enableMin, bool enableMax, bool enableClose,
                                             bool enableConfirm, bool enableCancel)
{
    // Connects once and remembers the connection, or drops it; calling again with the same flag
    // changes nothing, so a slot never runs twice for one click.
    auto toggle = [this](QMetaObject::Connection& connection, bool enable, auto signal, auto slot) {
        if (enable && !connection) {
            connection = connect(this, signal, this, slot);
        } else if (!enable && connection) {
            disconnect(connection);
            connection = QMetaObject::Connection();
        }
    };
    toggle(m_minConnection, enableMin, &BaseDialog::signalMinButtonClicked, &QWidget::showMinimized);
    toggle(m_maxConnection, enableMax, &BaseDialog::signalMaxButtonClicked, &BaseDialog::restoreWindow);
    toggle(m_closeConnection, enableClose, &BaseDialog::signalCloseButtonClicked, &QWidget::close);
    // Only flags, read by onConfirmBtnClicked and onCancelBtnClicked; the buttons' clicked signals
    // stay connected whatever they are.
    m_bConfirm = enableConfirm;
    m_bCancel = enableCancel;
}

void BaseDialog::setTitle(const QString& text)
{
    m_pTitle->setTitle(text);
    setWindowTitle(text);
}

// `text` goes into the span unescaped, so markup in it is rendered; plain text goes through
// wrappableHtml first.
QString BaseDialog::defaultTextHtml(const QString& text, int fontSize, bool blod)
{
    if (blod)
        return QStringLiteral("<html><head/><body><p align=\"center\"><span style=\" font-size:%2pt; "
                              "font-weight:600;\">%1</span></p></body></html>")
            .arg(text)
            .arg(fontSize);
    return QStringLiteral("<html><head/><body><p align=\"center\"><span style=\" font-size:%2pt;\">%1"
                          "</span></p></body></html>")
        .arg(text)
        .arg(fontSize);
}

QString BaseDialog::wrappableHtml(const QString& text)
{
    // Escaping first keeps '<' and '&' in a path as text; the zero-width space after each
    // separator then gives word wrap a break point, so "C:\data\file" looks the same but may break
    // after each backslash.
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
    html.replace(QLatin1Char('\\'), QStringLiteral("\\\u200B"));
    return html;
}

void BaseDialog::setDefaultText(const QString& text, int fontSize, bool blod)
{
    if (m_labelNULL)
        m_labelNULL->setText(defaultTextHtml(text, fontSize, blod));
}

void BaseDialog::setDefaultText(const QString& text, int fontSize)
{
    setDefaultText(text, fontSize, false);
}

void BaseDialog::setDefaultText(const QString& text)
{
    // 10pt, not bold.
    setDefaultText(text, 10, false);
}

void BaseDialog::setConfirmButtonText(const QString& text)
{
    m_btnConfirm->setText(text);
}

void BaseDialog::setCancelButtonText(const QString& text)
{
    m_btnCancel->setText(text);
}

void BaseDialog::setBottomBarHeight(int height)
{
    m_pBottom->setFixedHeight(height);
    fixContentArea();
}

void BaseDialog::setBottomVisible(bool visible)
{
    m_pBottom->setVisible(visible);
    fixContentArea();
}

QPushButton* BaseDialog::addBottomButton(const QString& text, const QString& objectName)
{
    auto* button = new QPushButton(text, m_pBottom);
    button->setObjectName(objectName);
    button->setMinimumSize(80, 28);
    // Not auto-default, so Enter still presses Confirm rather than an extra button that has focus.
    button->setAutoDefault(false);
    // Inserting at Confirm's index puts each new button just before Confirm: with stretch,
    // Confirm, Cancel at 0, 1, 2, a first button goes to 1 and a second to 2, between the first
    // and Confirm.
    m_pButtons->insertWidget(m_pButtons->indexOf(m_btnConfirm), button);
    return button;
}

void BaseDialog::setDialogFixedSize(int w, int h)
{
    // Kept so fixContentArea can refit the content area when the bottom bar's height or visibility
    // changes later.
    m_fixedSize = QSize(w, h);
    QDialog::setFixedSize(w, h);
    fixContentArea();
}

void BaseDialog::setFixedSize(int w, int h)
{
    setDialogFixedSize(w, h);
}

void BaseDialog::setFixedSize(const QSize& size)
{
    setDialogFixedSize(size.width(), size.height());
}

void BaseDialog::fixContentArea()
{
    // m_fixedSize stays the invalid default until setDialogFixedSize runs, so a dialog of free
    // size never gets its content area fixed.
    if (!m_fixedSize.isValid())
        return;
    // A hidden button row leaves its room to the content instead of to a
    // blank band at the bottom.
    const int bottom = m_pBottom->isHidden() ? 0 : m_pBottom->minimumHeight();
    // qMax keeps a dialog shorter than its two bars from asking for a negative height.
    m_pContent->setFixedSize(m_fixedSize.width(),
                             qMax(0, m_fixedSize.height() - m_pTitle->minimumHeight() - bottom));
}

void BaseDialog::addContentWidget(QWidget* page)
{
    if (!page)
        return;
    // takeAt returns null once the layout is empty; deleting the item leaves its widget alive,
    // hence the separate delete, and `page` itself is spared if it was already there so it is
    // added again instead of destroyed.
    while (QLayoutItem* item = m_pContentLayout->takeAt(0)) {
        QWidget* old = item->widget();
        delete item;
        if (old && old != page) {
            if (old == m_labelNULL)
                m_labelNULL = nullptr;
            delete old;
        }
    }
    // The page fills the area edge to edge; the 12/8 margins were for the default label.
    m_pContentLayout->setContentsMargins(0, 0, 0, 0);
    m_pContentLayout->addWidget(page);
}

BaseTitle* BaseDialog::titleBar() const
{
    return m_pTitle;
}

QWidget* BaseDialog::contentArea() const
{
    return m_pContent;
}

QLabel* BaseDialog::defaultTextLabel() const
{
    return m_labelNULL;
}

QPushButton* BaseDialog::confirmButton() const
{
    return m_btnConfirm;
}

QPushButton* BaseDialog::cancelButton() const
{
    return m_btnCancel;
}

QWidget* BaseDialog::bottomBar() const
{
    return m_pBottom;
}

bool BaseDialog::cancelFlag() const
{
    return m_bCancel;
}

void BaseDialog::onConfirmBtnClicked()
{
    // The signal follows even when m_bConfirm is false, so a caller that turned accepting off can
    // handle Confirm itself.
    if (m_bConfirm)
        accept();
    emit signalConfirmButtonClicked();
}

void BaseDialog::onCancelBtnClicked()
{
    if (m_bCancel)
        close();
    emit signalCancelButtonClicked();
}

void BaseDialog::restoreWindow()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void BaseDialog::paintEvent(QPaintEvent* event)
{
    // Draws the style sheet's background, which a QWidget subclass does not paint unless it asks
    // for PE_Widget like this.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QDialog::paintEvent(event);
}

void BaseDialog::resizeEvent(QResizeEvent* event)
{
    // Refitted on every resize and raised again, so the frame keeps the dialog's full size and
    // stays above its sibling bars.
    m_pBorder->setGeometry(rect());
    m_pBorder->raise();
    QDialog::resizeEvent(event);
}

} // namespace zodiz
