// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>
#include <QString>

#include <cstddef>

// How the files and the command line spell an enum's values. Each enum has
// one table, beside the enum, that the plan file, the CSV lists and
// velomar-calc all read and write through, so a spelling cannot differ
// between them.
namespace engine {

template <typename E>
struct EnumName
{
    const char* text;
    E value;
};

// The value's name; the table's first name for a value it lacks, which only
// a value cast from a number can be.
template <typename E, std::size_t N>
QString nameOf(const EnumName<E> (&names)[N], E value)
{
    for (const EnumName<E>& name : names) {
        if (name.value == value)
            return QLatin1String(name.text);
    }
    return QLatin1String(names[0].text);
}

// The value a name stands for, compared exactly; false, leaving `value`,
// for a name the table lacks. Readers that forgive case or blanks make the
// text so first.
template <typename E, std::size_t N>
bool valueOf(const EnumName<E> (&names)[N], const QString& text, E& value)
{
    for (const EnumName<E>& name : names) {
        if (text == QLatin1String(name.text)) {
            value = name.value;
            return true;
        }
    }
    return false;
}

} // namespace engine
