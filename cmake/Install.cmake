# SPDX-FileCopyrightText: 2026 The Velomar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Install rules and the Linux desktop integration.
#
#   cmake --install build [--prefix /usr] (or DESTDIR=... for a staging tree)
#
# lays out
#   bin/Velomar, bin/velomar-calc
#   <libdir>/velomar/plugins/skins/libLustrel.so
#   share/velomar/            Setup.xml and every other shipped data file,
#                             translations/*.qm (Velomar's and Qt's catalogues),
#                             the user manuals (*.pdf, one per language)
#   share/applications, share/icons/hicolor, share/metainfo,
#   share/mime/packages, share/man/man1
#
# The programs find data and plug-ins relative to their own folder, so the
# build tree and an installed tree both run without configuration; see
# toolkit/KestraGUIToolkit.h.
include(GNUInstallDirs)

set(VELOMAR_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/velomar)
set(VELOMAR_INSTALL_PLUGINDIR ${CMAKE_INSTALL_LIBDIR}/velomar/plugins)

# Relative to bin/, so a tree installed under any prefix (or moved) still
# finds itself.
file(RELATIVE_PATH _velomar_data_from_bin ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${VELOMAR_INSTALL_DATADIR})
file(RELATIVE_PATH _velomar_plugins_from_bin ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${VELOMAR_INSTALL_PLUGINDIR})
set_property(SOURCE ${CMAKE_SOURCE_DIR}/toolkit/KestraGUIToolkit.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    VELOMAR_DATA_FROM_BIN="${_velomar_data_from_bin}"
    VELOMAR_PLUGINS_FROM_BIN="${_velomar_plugins_from_bin}")

install(TARGETS Velomar velomar-calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS Lustrel LIBRARY DESTINATION ${VELOMAR_INSTALL_PLUGINDIR}/skins)
install(TARGETS velomar_png LIBRARY DESTINATION ${VELOMAR_INSTALL_PLUGINDIR}/imageformats)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${VELOMAR_INSTALL_DATADIR})
# What the build placed there: the compiled .ts files and Qt's catalogues.
install(DIRECTORY ${VELOMAR_RUNTIME_DIR}/translations/ DESTINATION ${VELOMAR_INSTALL_DATADIR}/translations
        FILES_MATCHING PATTERN "*.qm" PATTERN "CMakeFiles" EXCLUDE)
# The manuals, where the program looks after the working folder.
if(VELOMAR_MANUAL_FILES)
    install(FILES ${VELOMAR_MANUAL_FILES} DESTINATION ${VELOMAR_INSTALL_DATADIR})
endif()

add_subdirectory(${CMAKE_SOURCE_DIR}/packaging ${CMAKE_BINARY_DIR}/packaging)
