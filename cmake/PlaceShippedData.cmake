# SPDX-FileCopyrightText: 2026 The Velomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCE=<source>/data -DTARGET=<build tree> -P PlaceShippedData.cmake
#
# Puts the shipped data beside the executable, as the program of the build
# tree reads it. A copy there that was changed after the last placement
# (STAMP's time) is the user's: an earlier Velomar wrote its settings and
# imports in place, and people edit Equipment.csv by hand. Such a copy is not
# overwritten but set aside under user-changes/, which Velomar moves to the
# user's data folder on its next start; the shipped file takes its place.
# A file missing from the build tree is placed again, so the program can
# move a changed copy away at any time.
set(stamp "${TARGET}/data.stamp")
set(held "${TARGET}/user-changes")
set(stamp_known FALSE)
if(EXISTS "${stamp}")
    set(stamp_known TRUE)
endif()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(name IN LISTS files)
    set(from "${SOURCE}/${name}")
    set(to "${TARGET}/${name}")
    if(EXISTS "${to}")
        file(SHA256 "${from}" shipped)
        file(SHA256 "${to}" placed)
        if(placed STREQUAL shipped)
            continue()
        endif()
        # Without a stamp there is no telling an older shipped copy from
        # the user's change; setting it aside loses nothing. A copy written
        # in the second of the last placement counts as that placement's.
        set(changed TRUE)
        if(stamp_known)
            file(TIMESTAMP "${to}" to_time "%s" UTC)
            file(TIMESTAMP "${stamp}" stamp_time "%s" UTC)
            if(to_time LESS_EQUAL stamp_time)
                set(changed FALSE)
            endif()
        endif()
        if(changed)
            set(keep "${held}/${name}")
            set(n 2)
            while(EXISTS "${keep}")
                set(keep "${held}/${name}.${n}")
                math(EXPR n "${n} + 1")
            endwhile()
            get_filename_component(keep_folder "${keep}" DIRECTORY)
            file(MAKE_DIRECTORY "${keep_folder}")
            file(RENAME "${to}" "${keep}")
            message(STATUS "Your changed ${name} is kept as ${keep}; Velomar moves it to your data folder when it starts")
        endif()
    endif()
    get_filename_component(to_folder "${to}" DIRECTORY)
    file(MAKE_DIRECTORY "${to_folder}")
    file(COPY_FILE "${from}" "${to}")
endforeach()
file(TOUCH "${stamp}")
