// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zodiz {

// Base of the second toolkit library; the program only constructs and
// destroys it.
class GenericDS
{
public:
    GenericDS() = default;
    virtual ~GenericDS() = default;
};

} // namespace zodiz
