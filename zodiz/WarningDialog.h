// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QDialog>
#include <QPoint>
#include <QString>

class QLabel;
class QPushButton;

namespace zodiz {
class Widget;
}

namespace NM_Velomar {

// A small frameless notice with an icon, a text and a close button.
// Kinds: 0 success, 1 information, 2 error; any other kind has no icon.
class WarningDialog : public QDialog
{
    Q_OBJECT
public:
    enum Kind { Ok = 0, Info = 1, Error = 2 };

    WarningDialog(int kind, const QString& text, QWidget* parent = nullptr);

    int kind() const;
    QString text() const;
    QLabel* pictureLabel() const;
    QLabel* textLabel() const;

    // Resource path of the icon of `kind`; empty for a kind without icon.
    static QString iconPathForKind(int kind);

    // Modal entry points: build the notice, move it to `pos` (screen
    // coordinates) and run it; the second one is enlarged to 310 x 160 for
    // longer texts. Both return the dialog's result code.
    static int showWarning(int kind, const QString& text, const QPoint& pos, QWidget* parent = nullptr);
    static int showLargeWarning(int kind, const QString& text, const QPoint& pos,
                                QWidget* parent = nullptr);

signals:
    void signalWarnClose();

public slots:
    void onBtnClose();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_kind = -1;
    zodiz::Widget* m_borderWidget = nullptr;
    QLabel* m_labelWarnPicture = nullptr;
    QLabel* m_labelWarnText = nullptr;
    QPushButton* m_btnClose = nullptr;
};

} // namespace NM_Velomar
