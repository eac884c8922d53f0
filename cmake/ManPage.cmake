# cmake -DHELP2MAN=... -DPROGRAM=... -DNAME=... -DINCLUDE=... -DFALLBACK=... -DOUT=... -P ManPage.cmake
#
# The manual page of a command-line program from its own --help and
# --version, with the sections of INCLUDE added. Without help2man, or while
# the program answers neither option, the hand-written FALLBACK page is used.
set(done FALSE)
if(HELP2MAN)
    execute_process(
        COMMAND ${HELP2MAN} --no-info --name=${NAME} --include=${INCLUDE}
                --output=${OUT}.tmp ${PROGRAM}
        RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
    if(rc EQUAL 0)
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
