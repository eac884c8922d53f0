// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Names.h"
#include "engine/Power.h"

#include <QString>

// The recorder and the switch choice as plan files, variants and the command
// line spell them: a name of these tables, any other text a model of the
// equipment catalogue. The catalogue takes no model of these names, nor
// "automatic", so that every spelling reads back as it was meant.
namespace engine {

inline constexpr EnumName<RecorderChoice> kRecorderChoiceNames[] = {{"custom", RecorderChoice::Custom},
                                                                     {"auto", RecorderChoice::Automatic}};
inline constexpr EnumName<SwitchChoice> kSwitchChoiceNames[] = {{"none", SwitchChoice::None},
                                                                 {"auto", SwitchChoice::Automatic}};

// A choice as a person types it: a name above without regard to case, or
// "auto" written out; false for any other text, which names a model. Files
// spell the names exactly (valueOf), where "Auto" may be a model.
template <typename E, std::size_t N>
bool typedChoice(const EnumName<E> (&names)[N], const QString& text, E& choice)
{
    for (const EnumName<E>& name : names) {
        if (text.compare(QLatin1String(name.text), Qt::CaseInsensitive) == 0) {
            choice = name.value;
            return true;
        }
    }
    if (text.compare(QLatin1String("automatic"), Qt::CaseInsensitive) == 0)
        return valueOf(names, QStringLiteral("auto"), choice);
    return false;
}

} // namespace engine
