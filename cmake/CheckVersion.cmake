# SPDX-FileCopyrightText: 2026 The Velomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DVERSION=x.y.z -DSOURCE=<source dir> -P CheckVersion.cmake
#
# The version is defined once, in project(VERSION); the files that must name
# it themselves (the Debian changelog, the AppStream releases, the written
# manual pages) have to agree with it. Fails naming each one that does not.
set(wrong)

file(STRINGS ${SOURCE}/debian/changelog first LIMIT_COUNT 1)
string(REGEX MATCH "^[a-z0-9.+-]+ \\(([^)]+)\\)" _ "${first}")
set(changelog "${CMAKE_MATCH_1}")
# A Debian revision or epoch around the upstream version is allowed.
string(REGEX REPLACE "^[0-9]+:" "" debian "${changelog}")
string(REGEX REPLACE "-[^-]+$" "" debian "${debian}")
if(NOT debian STREQUAL VERSION)
    list(APPEND wrong "debian/changelog:1: ${changelog}")
endif()

file(READ ${SOURCE}/packaging/com.velomar.Velomar.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"([^\"]+)\"" _ "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    list(APPEND wrong "packaging/com.velomar.Velomar.metainfo.xml: newest release ${CMAKE_MATCH_1}")
endif()

foreach(page Velomar.1 velomar-calc.1)
    file(STRINGS ${SOURCE}/packaging/man/${page} th LIMIT_COUNT 1)
    if(NOT th MATCHES "\"Velomar ${VERSION}\"")
        list(APPEND wrong "packaging/man/${page}:1: ${th}")
    endif()
endforeach()

if(wrong)
    list(JOIN wrong "\n  " wrong)
    message(FATAL_ERROR "Not the version ${VERSION} of project() in CMakeLists.txt:\n  ${wrong}")
endif()
message(STATUS "Every file names version ${VERSION}")
