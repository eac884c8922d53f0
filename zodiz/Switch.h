// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <QWidget>

class QPushButton;

namespace zodiz {

// A two-button ON/OFF switch; the style sheet follows its `checked` property.
// It is one stop for Tab: Space, Enter or an arrow key flips it, and its
// accessible description is the side chosen, so a screen reader says which.
class Switch : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString checked READ checked WRITE setChecked NOTIFY checkedChanged)
public:
    explicit Switch(QWidget* parent = nullptr);

    QString checked() const;            // "ON" or "OFF"
    void setChecked(const QString& state);
    bool isOn() const;
    void setOnText(const QString& text);
    void setOffText(const QString& text);
    QPushButton* onButton() const;
    QPushButton* offButton() const;

signals:
    void signalSwitch(bool on);
    void checkedChanged(QString _state);
    void signalON();
    void signalOFF();

public slots:
    void setSwitch(bool on);
    void switchOn();
    void switchOff();

private slots:
    void onBtnsToggled(bool check);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyState(bool on);
    // The style sheet frames the halves while the switch has the focus
    // (a pseudo-state of the switch would not reach them).
    void showFocus(bool focused);

    QPushButton* m_btnON = nullptr;
    QPushButton* m_btnOFF = nullptr;
    bool m_bOn = false;
    // The value the style last saw in `checked` (-1: none yet).
    int m_styledOn = -1;
    bool m_bInitialised = false;
};

} // namespace zodiz
