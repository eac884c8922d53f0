# SPDX-FileCopyrightText: 2026 The Velomar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DPALETTE=palette.txt -DIN=art.svg -DOUT=filled.svg -P FillPalette.cmake
#
# Fills the skin's @colour@ tokens into one SVG, for the icons installed as
# SVG (the PNGs go through lustrel_render, which reads the same palette).
# An unknown token is an error, as it is for the renderer.
file(STRINGS ${PALETTE} lines)
file(READ ${IN} text)
foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Za-z][A-Za-z0-9]*)[ \t]+([^ \t]+)")
        string(REPLACE "@${CMAKE_MATCH_1}@" "${CMAKE_MATCH_2}" text "${text}")
    endif()
endforeach()
if(text MATCHES "@([A-Za-z][A-Za-z0-9]*)@")
    message(FATAL_ERROR "${IN}: unknown colour token @${CMAKE_MATCH_1}@")
endif()
file(WRITE ${OUT}.tmp "${text}")
file(RENAME ${OUT}.tmp ${OUT})
