// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "zodiz/CFancyTitle.h"

#include <QIcon>
#include <QString>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace zodiz {

// The drawn title bar of the kit's dialogs: an app button and the title on
// the left, custom buttons, then option, minimise, maximise and close on the
// right. Dragging it moves the window.
class BaseTitle : public KestraGUIToolkit::CFancyTitle
{
    Q_OBJECT
public:
    explicit BaseTitle(QWidget* parent = nullptr);
    ~BaseTitle() override;

    QString title() const;
    QLabel* titleLabel() const;
    QPushButton* optionButton() const;
    QPushButton* minButton() const;
    QPushButton* maxButton() const;
    QPushButton* closeButton() const;
    QHBoxLayout* customButtonLayout() const;

signals:
    void signalAppButtonClicked();
    void signalOptionButtonClicked();
    void signalMinButtonClicked();
    void signalMaxButtonClicked();
    void signalCloseButtonClicked();

public slots:
    // Each shows or hides its button and enables or disables it alike, so
    // a hidden button cannot be triggered by a shortcut either.
    void setAppButtonShow(bool show);
    void setOptionButtonShow(bool show);
    void setMinButtonShow(bool show);
    void setMaxButtonShow(bool show);
    void setCloseButtonShow(bool show);
    void addCustomButton(QAbstractButton* button);
    void setTitle(const QString& text);
    void setTitleIcon(const QIcon& icon);

private:

    QPushButton* m_btnApp = nullptr;
    QLabel* m_labelTitle = nullptr;
    QHBoxLayout* m_hlayoutCustomButtons = nullptr;
    QPushButton* m_btnOption = nullptr;
    QPushButton* m_btnMin = nullptr;
    QPushButton* m_btnMax = nullptr;
    QPushButton* m_btnClose = nullptr;
};

} // namespace zodiz
