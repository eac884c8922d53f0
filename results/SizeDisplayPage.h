// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <QWidget>

class QLabel;
class QVBoxLayout;

// The disk capacity the chosen archive period needs.
class SizeDisplayPage : public QWidget
{
    Q_OBJECT
public:
    explicit SizeDisplayPage(QWidget* parent = nullptr);

    // Untranslated source of the value template.
    static const char* valueTemplateSource();

public slots:
    void displaySize(QString size, QString unit);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupUi();

    QVBoxLayout* verticalLayout = nullptr;
    QLabel* m_labelDisplaySizeTitle = nullptr;
    QWidget* m_WidgetSizeBack = nullptr;
    QLabel* m_labelDisplaySize = nullptr;
};
