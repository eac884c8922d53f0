// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "zodiz/CFancyTitle.h"

#include <QIcon>
#include <QString>

class QLabel;
class QPushButton;

namespace zodiz {

// Title bar of the main window: icon and title on the left, the system-menu,
// minimise, maximise/restore and close buttons on the right.
class WindowTitle : public KestraGUIToolkit::CFancyTitle
{
    Q_OBJECT
public:
    explicit WindowTitle(QWidget* parent = nullptr);

    void setTitle(const QString& text);
    QString title() const;
    void setTitleIcon(const QIcon& icon);

    QLabel* titleLabel() const;
    QPushButton* iconButton() const;
    QPushButton* minimizeButton() const;
    QPushButton* maximizeButton() const;
    QPushButton* closeButton() const;
    QPushButton* systemMenuButton() const;

signals:
    void signalCloseApp();
    void signalSystemMenu();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void minimizeWindow();
    void maxOrRestoreWindow();
    void closeWindow();
    void displaySyetemMenu();

private:
    void retranslateUi();
    void showMaximizeText();

    QPushButton* m_btnIcon = nullptr;
    QLabel* m_labelTitle = nullptr;
    QPushButton* m_btnSystemMenu = nullptr;
    QPushButton* m_btnMinimize = nullptr;
    QPushButton* m_btnMaximize = nullptr;
    QPushButton* m_btnClose = nullptr;
};

} // namespace zodiz
