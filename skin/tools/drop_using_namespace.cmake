# SPDX-FileCopyrightText: 2026 The Velomar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Copies the moc output IN to OUT without its "using namespace Lustrel;" line
# (see skin/CMakeLists.txt).
file(READ "${IN}" text)
string(REPLACE "using namespace Lustrel;\n" "" text "${text}")
file(WRITE "${OUT}" "${text}")
