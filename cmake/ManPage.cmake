# SPDX-FileCopyrightText: 2026 The Velomar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DHELP2MAN=... -DPROGRAM=... -DNAME=... -DINCLUDE=... -DFALLBACK=... -DOUT=...
#       [-DSOURCE_DATE_EPOCH=...] [-DMANUAL=...] -P ManPage.cmake
#
# The manual page of a command-line program from its own --help and
# --version, with the sections of INCLUDE added. Without help2man, or while
# the program answers neither option, the hand-written FALLBACK page is used.
# help2man dates the page by SOURCE_DATE_EPOCH when it is set: the day of the
# source (see BuildNumber.cmake), not of the build.
if(SOURCE_DATE_EPOCH)
    set(ENV{SOURCE_DATE_EPOCH} ${SOURCE_DATE_EPOCH})
endif()
set(done FALSE)
if(HELP2MAN)
    execute_process(
        COMMAND ${HELP2MAN} --no-info --name=${NAME} --include=${INCLUDE}
                --output=${OUT}.tmp ${PROGRAM}
        RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
    if(rc EQUAL 0)
        # --help names the user manual where the program runs from, here the
        # build tree; the page names it where it is installed (MANUAL).
        if(MANUAL)
            file(READ ${OUT}.tmp page)
            string(REGEX REPLACE "User manual: [^\n]*" "User manual: ${MANUAL}" page "${page}")
            file(WRITE ${OUT}.tmp "${page}")
        endif()
        file(RENAME ${OUT}.tmp ${OUT})
        set(done TRUE)
    else()
        string(REGEX REPLACE "\n.*" "" err "${err}")
        message(STATUS "${err}; using ${FALLBACK}")
        file(REMOVE ${OUT}.tmp)
    endif()
endif()
if(NOT done)
    configure_file(${FALLBACK} ${OUT} COPYONLY)
endif()
