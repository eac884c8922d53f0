// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/MultiStatePushButton.h"
#include "zodiz/Restyle.h"

#include <QMetaEnum>
#include <QStyle>

namespace zodiz {

namespace {
// The id is a function-local static, so the registration runs only on the first construction.
// Registering State under its full namespaced name lets QVariant and queued connections carry it
// to the setButtonState slot.
void registerStateType()
{
    static const int id = qRegisterMetaType<MultiStatePushButton::State>(
        "zodiz::MultiStatePushButton::State");
    Q_UNUSED(id);
}
} // namespace

MultiStatePushButton::MultiStatePushButton(QWidget* parent)
    : QPushButton(parent)
{
    registerStateType();
    // The text starts as "Normal" to match m_state's default of NORMAL. Construction emits no
    // signal and does no repolish.
    m_strState = QStringLiteral("Normal");
}

MultiStatePushButton::MultiStatePushButton(const QString& text, QWidget* parent)
    : MultiStatePushButton(parent)
{
    setText(text);
}

MultiStatePushButton::State MultiStatePushButton::buttonState() const
{
    return m_state;
}

QString MultiStatePushButton::state() const
{
    return m_strState;
}

QString MultiStatePushButton::stateTextForName(const QString& name)
{
    const QMetaEnum table = QMetaEnum::fromType<State>();
    bool found = false;
    // keyToValue matches the enum keys exactly, and they are upper case. Upper-casing the name
    // makes "tip", "Tip" and "TIP" all give TIP. An unlisted name such as "warn" is not found and
    // falls to ERROR.
    int value = table.keyToValue(name.toUpper().toLatin1().constData(), &found);
    if (!found)
        value = ERROR;
    switch (value) {
    case TIP:
        return QStringLiteral("Tip");
    case NORMAL:
        return QStringLiteral("Normal");
    default:
        return QStringLiteral("Error");
    }
}

void MultiStatePushButton::setButtonState(State _state)
{
    m_state = _state;
    const char* name = QMetaEnum::fromType<State>().valueToKey(_state);
    // Going through the key name gives the same text that setStateName would give. For example,
    // ERROR gives "ERROR", which gives "Error".
    applyStateText(stateTextForName(QString::fromLatin1(name ? name : "")));
}

void MultiStatePushButton::setStateName(const QString& name)
{
    bool found = false;
    const int value = QMetaEnum::fromType<State>().keyToValue(name.toUpper().toLatin1().constData(), &found);
    // The enum value and the property text both come from the same name, so buttonState() and
    // state() agree.
    m_state = found ? static_cast<State>(value) : ERROR;
    applyStateText(stateTextForName(name));
}

void MultiStatePushButton::applyStateText(const QString& text)
{
    m_strState = text;
    // The signal fires on every call, even when the text did not change. The repolish comes after
    // it so that [state="..."] selectors are read again.
    emit stateChanged(m_strState);
    zodiz::repolish(this);
}

} // namespace zodiz
