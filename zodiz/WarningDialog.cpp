// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/WarningDialog.h"

#include "zodiz/DialogRunner.h"
#include "zodiz/Widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace NM_Velomar {

WarningDialog::WarningDialog(int kind, const QString& text, QWidget* parent)
    : QDialog(parent)
    , m_kind(kind)
{
    // The window is frameless and its background translucent. Whatever the border widget and
    // paintEvent leave unpainted stays transparent.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(QStringLiteral("WarningDialog"));
    resize(310, 120);

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(0, 0, 0, 0);
    m_borderWidget = new zodiz::Widget(this);
    m_borderWidget->setObjectName(QStringLiteral("m_borderWidget"));
    outer->addWidget(m_borderWidget);

    auto* inner = new QVBoxLayout(m_borderWidget);
    inner->setObjectName(QStringLiteral("verticalLayout_2"));
    // The small top and right margins put the close button near the top-right corner.
    inner->setContentsMargins(12, 4, 4, 12);
    inner->setSpacing(0);

    auto* closeRow = new QHBoxLayout();
    closeRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    closeRow->addStretch(1);
    m_btnClose = new QPushButton(m_borderWidget);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    // The close button never takes the keyboard focus.
    m_btnClose->setFocusPolicy(Qt::NoFocus);
    m_btnClose->setFlat(true);
    m_btnClose->setToolTip(tr("Close"));
    closeRow->addWidget(m_btnClose);
    inner->addLayout(closeRow);

    auto* messageRow = new QHBoxLayout();
    messageRow->setObjectName(QStringLiteral("horizontalLayout"));
    messageRow->setContentsMargins(8, 0, 12, 0);
    messageRow->setSpacing(12);
    m_labelWarnPicture = new QLabel(m_borderWidget);
    m_labelWarnPicture->setObjectName(QStringLiteral("m_labelWarnPicture"));
    m_labelWarnPicture->setFixedSize(32, 32);
    // The text is wrapped and expanding, and with stretch 1 it takes the row's spare width. Long
    // messages grow in height within the dialog's width.
    m_labelWarnText = new QLabel(text, m_borderWidget);
    m_labelWarnText->setObjectName(QStringLiteral("m_labelWarnText"));
    m_labelWarnText->setWordWrap(true);
    m_labelWarnText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_labelWarnText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The picture is fixed at 32 by 32 and centred vertically beside the text.
    messageRow->addWidget(m_labelWarnPicture, 0, Qt::AlignVCenter);
    messageRow->addWidget(m_labelWarnText, 1);
    inner->addLayout(messageRow, 1);

    const QString path = iconPathForKind(kind);
    // A kind with no icon, or a resource that fails to load, leaves the picture label blank but
    // still taking its 32 pixels.
    if (!path.isEmpty()) {
        const QPixmap icon(path);
        if (!icon.isNull())
            m_labelWarnPicture->setPixmap(icon.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    connect(m_btnClose, &QPushButton::clicked, this, &WarningDialog::onBtnClose);
}

int WarningDialog::kind() const
{
    return m_kind;
}

QString WarningDialog::text() const
{
    return m_labelWarnText->text();
}

QLabel* WarningDialog::pictureLabel() const
{
    return m_labelWarnPicture;
}

QLabel* WarningDialog::textLabel() const
{
    return m_labelWarnText;
}

QString WarningDialog::iconPathForKind(int kind)
{
    switch (kind) {
    case Ok:
        return QStringLiteral(":/Lustrel/Pindrake/Images/Pindrake/TipDialog/icon_alert_ok_large.png");
    case Info:
        return QStringLiteral(":/Lustrel/Pindrake/Images/Pindrake/TipDialog/icon_alert_info_large.png");
    case Error:
        return QStringLiteral(":/Lustrel/Pindrake/Images/Pindrake/TipDialog/icon_alert_error_large.png");
    default:
        return QString();
    }
}

int WarningDialog::showWarning(int kind, const QString& text, const QPoint& pos, QWidget* parent)
{
    // The dialog lives on the stack and is destroyed when this returns. The result is whatever
    // zodiz::DialogRunner::exec returns for it.
    WarningDialog dialog(kind, text, parent);
    // The dialog is moved before it is run, so it first appears at `pos`.
    dialog.move(pos);
    return zodiz::DialogRunner::exec(&dialog);
}

int WarningDialog::showLargeWarning(int kind, const QString& text, const QPoint& pos, QWidget* parent)
{
    WarningDialog dialog(kind, text, parent);
    // The only difference from showWarning is the taller starting size, 160 instead of 120, which
    // leaves room for more wrapped lines.
    dialog.resize(310, 160);
    dialog.move(pos);
    return zodiz::DialogRunner::exec(&dialog);
}

void WarningDialog::onBtnClose()
{
    // The dialog is closed before the signal, so listeners see it already closed.
    close();
    emit signalWarnClose();
}

void WarningDialog::paintEvent(QPaintEvent* event)
{
    // The window itself is transparent and the skin paints the border
    // widget; this panel keeps the notice readable should the skin not.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Dark), 1));
    painter.setBrush(palette().color(QPalette::Window));
    // Insetting by half a pixel lays the 1-pixel antialiased pen on whole pixels inside the
    // widget. Dark is used for the border and Window for the fill.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    // The base class paints after the panel, so it draws on top.
    QDialog::paintEvent(event);
}

} // namespace NM_Velomar
