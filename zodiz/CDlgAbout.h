// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <QWidgetAction>

class QGridLayout;
class QLabel;
class QPushButton;

namespace zodiz {

class Line;
class Widget;

// The about popup: a menu action whose widget shows the program's icon,
// title and version, two command buttons and a corner button.
//
// The form itself is made when a menu first asks for the action's widget
// (or form() is asked for), its contents the first time it is shown: a
// window that only puts the popup into its menu, or has not built its menu
// yet, does not pay for them at start. Until then the texts and the
// visibility asked for are kept and applied when the contents are built.
class CDlgAbout : public QWidgetAction
{
    Q_OBJECT
public:
    explicit CDlgAbout(QObject* parent = nullptr);
    ~CDlgAbout() override;

    void setTitle(const QString& text);
    QString title() const;
    void setVersionText(const QString& text);
    QString versionText() const;
    void setBtn1Text(const QString& text);
    void setBtn2Text(const QString& text);
    void setConerBtnText(const QString& text);
    void setConerBtnVisible(bool visible);
    void setBtn1Visible(bool visible);
    void setBtn2Visible(bool visible);

    // The about form (also the action's default widget), its contents built.
    Widget* form();

protected:
    // Makes the form, which becomes the default widget the menu gets.
    QWidget* createWidget(QWidget* parent) override;

signals:
    void siganlBtn1Clicked();
    void siganlBtn2Clicked();
    void signalConerBtnClicked();

private:
    class Form;
    void ensureForm();
    void buildForm();
    void setButtonVisible(QPushButton* button, bool visible);
    bool built() const { return m_conerBtn != nullptr; }

    Widget* m_form = nullptr;
    QString m_title;
    QString m_version;
    QString m_btn1Text;
    QString m_btn2Text;
    QString m_conerText;
    // Explicitly shown (true) or hidden (false) before the contents existed.
    struct Shown
    {
        bool set = false;
        bool visible = false;
    };
    Shown m_conerShown, m_btn1Shown, m_btn2Shown, m_line1Shown, m_line2Shown;
    void keepButtonVisible(Shown& button, bool visible);
    QPushButton* m_conerBtn = nullptr;
    QLabel* m_softIcon = nullptr;
    QLabel* m_labNameValue = nullptr;
    QLabel* m_labVersionValue = nullptr;
    Line* m_aboutLine1 = nullptr;
    QPushButton* m_aboutbtn1 = nullptr;
    Line* m_aboutLine2 = nullptr;
    QPushButton* m_aboutbtn2 = nullptr;
};

} // namespace zodiz
