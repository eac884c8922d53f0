// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QPushButton>
#include <QString>

namespace zodiz {

// A push button with a named state; the style sheet picks the look through
// the `state` property ("Normal", "Tip" or "Error").
class MultiStatePushButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString state READ state WRITE setStateName NOTIFY stateChanged)
public:
    enum State : int { NORMAL = 3, ERROR = 1, TIP = 2 };
    Q_ENUM(State)

    explicit MultiStatePushButton(QWidget* parent = nullptr);
    explicit MultiStatePushButton(const QString& text, QWidget* parent = nullptr);

    State buttonState() const;
    QString state() const;
    // Looks the name up (case does not matter) and sets that state; an
    // unknown name counts as an error.
    void setStateName(const QString& name);

    // The `state` property text for a state name: "Tip", "Normal" or
    // "Error" (also for any name not in the table).
    static QString stateTextForName(const QString& name);

signals:
    void stateChanged(QString _state);

public slots:
    void setButtonState(zodiz::MultiStatePushButton::State _state);

private:
    void applyStateText(const QString& text);

    State m_state = NORMAL;
    QString m_strState;
};

} // namespace zodiz
