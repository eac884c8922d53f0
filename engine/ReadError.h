// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>

// Where and why an outside file could not be read, for one clear message.
namespace engine {

struct ReadError
{
    QString file;        // as given by the caller
    int line = 0;        // 1-based; 0 when the error is not on a line
    QString column;      // the column's or field's name, when there is one
    QString message;     // what is wrong, translated

    bool isError() const { return !message.isEmpty(); }
    // "FILE:LINE: column 'COLUMN': MESSAGE", leaving out what is unknown.
    QString toString() const;
};

// A value as a message quotes it: a long one cut short, so that a hostile
// cell or value cannot make one line of a message as large as its file.
QString shownValue(const QString& text);

} // namespace engine
