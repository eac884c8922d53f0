// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QWidget>

class QGridLayout;
class QLabel;

// What the capacity panel shows while nothing has been planned.
class WidgetDeviceListBorder : public QWidget
{
    Q_OBJECT
public:
    explicit WidgetDeviceListBorder(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();

    QGridLayout* gridLayout = nullptr;
    QLabel* m_labelNullPic = nullptr;
    QLabel* m_labeNullTip = nullptr;
};
