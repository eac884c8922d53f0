// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QString>

namespace KestraGUIToolkit {

// The data files nest a few levels deep. The DOM builder slows down steeply
// with depth (thousands of levels take seconds, tens of thousands minutes) and
// writing such a tree out again overflows the stack, so a deeper document is
// taken as one that does not parse. Streaming over the text to find out costs
// next to nothing.
class XmlDepthGuard
{
public:
    static constexpr int kMaxDepth = 256;

    static bool nestsTooDeep(const QByteArray& xml);
    static bool nestsTooDeep(const QString& xml);
};

} // namespace KestraGUIToolkit
