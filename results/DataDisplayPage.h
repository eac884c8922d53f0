// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <QWidget>

// Forward declarations are enough here, because the header holds only pointers to these types.
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// How long the disk holds the recordings: by day, week and month.
class DataDisplayPage : public QWidget
{
    Q_OBJECT
public:
    explicit DataDisplayPage(QWidget* parent = nullptr);

    // Each returns markup with one %1 marker: 60pt for the day and 36pt for the week and month.
    static QString dayTemplate();
    static QString weekMonthTemplate();

public slots:
    // Shows the three strings as given in the day, week and month rows. Before the first call,
    // they show "0".
    void displayTime(QString day, QString week, QString month);

protected:
    // Rewrites the caption texts on a language change, then passes the event on.
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void setupUi();
    // Creates one row and stores its value label in *value.
    QWidget* makeBlock(const char* blockName, const char* captionName, const QString& caption,
                       const char* valueName, QLabel** value, const char* unitName, const QString& unit);

    // All remain null until setupUi runs. Qt parents own the widgets they point to.
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* m_labelDiskplayTimeNeed = nullptr;
    QWidget* m_widgetDiskplayByDay = nullptr;
    QWidget* m_widgetDiskplayByWeek = nullptr;
    QWidget* m_widgetDiskplayByMonth = nullptr;
    QLabel* m_labelByDay = nullptr;
    QLabel* m_labelByWeek = nullptr;
    QLabel* m_labelByMonth = nullptr;
    QFrame* diskplayLine1 = nullptr;
    QFrame* diskplayLine2 = nullptr;
    QFrame* diskplayLine3 = nullptr;
};
