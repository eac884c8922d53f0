# SPDX-FileCopyrightText: 2026 The Velomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The build number the about dialog shows: the day (yyyymmdd, UTC) of the
# source, never of the build, so two builds of one commit are identical.
# SOURCE_DATE_EPOCH wins when set (dpkg-buildpackage sets it from
# debian/changelog); otherwise the date of the last commit; a tree without
# git gets 0, which the dialog leaves out.
find_package(Git QUIET)
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    if(GIT_FOUND)
        execute_process(
            COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
            WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
            OUTPUT_VARIABLE velomar_commit_time
            OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE velomar_git_rc
            ERROR_QUIET)
        if(velomar_git_rc EQUAL 0 AND velomar_commit_time MATCHES "^[0-9]+$")
            set(ENV{SOURCE_DATE_EPOCH} ${velomar_commit_time})
        endif()
    endif()
endif()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    string(TIMESTAMP VELOMAR_BUILD_NUMBER "%Y%m%d" UTC)
else()
    set(VELOMAR_BUILD_NUMBER 0)
endif()
# A new commit changes the number without touching a CMake file.
if(GIT_FOUND AND EXISTS ${CMAKE_SOURCE_DIR}/.git)
    execute_process(
        COMMAND ${GIT_EXECUTABLE} rev-parse --git-dir
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        OUTPUT_VARIABLE velomar_git_dir
        OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_QUIET)
    if(velomar_git_dir)
        get_filename_component(velomar_git_dir ${velomar_git_dir} ABSOLUTE BASE_DIR ${CMAKE_SOURCE_DIR})
        foreach(f HEAD logs/HEAD)
            if(EXISTS ${velomar_git_dir}/${f})
                set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${velomar_git_dir}/${f})
            endif()
        endforeach()
    endif()
endif()
configure_file(${CMAKE_SOURCE_DIR}/cmake/velomar_version.h.in ${CMAKE_BINARY_DIR}/generated/velomar_version.h @ONLY)
