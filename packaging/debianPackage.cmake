# SPDX-FileCopyrightText: 2027 the Tabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build directory, or
# `sh tools/build.sh deb`, makes tabor_<version>_<arch>.deb.
set(TABOR_MAINTAINER "The Tabor developers <maintainers@tabor.example.org>")

# Debian wants its manual page and its changelog compressed, and a copyright file.
set(taborDocDir ${CMAKE_INSTALL_DATADIR}/doc/tabor)
execute_process(COMMAND date -R -u -d "${TABOR_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE TABOR_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${CMAKE_BINARY_DIR}/packaging/tabor.1.gz
    COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/packaging/changelog > ${CMAKE_BINARY_DIR}/packaging/changelog.gz
    COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/data/tabor.1 > ${CMAKE_BINARY_DIR}/packaging/tabor.1.gz
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog ${CMAKE_SOURCE_DIR}/data/tabor.1
    VERBATIM)
add_custom_target(taborCompressedDocs ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz
                                                  ${CMAKE_BINARY_DIR}/packaging/tabor.1.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/tabor.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${CMAKE_CURRENT_LIST_DIR}/copyright
        DESTINATION ${taborDocDir})

set(CPACK_PACKAGE_NAME tabor)
set(CPACK_PACKAGE_VENDOR "The Tabor developers")
set(CPACK_PACKAGE_CONTACT "${TABOR_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop front end for gnuplot")
# The synopsis comes first from the summary; an empty line parts paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tabor shows one dialog in which you name a data file and/or a function,
the X and Y variables with their ranges and the Z range, axis labels and a
title, the style and the choice of 2D or 3D, the terminal with its options,
the output file and the plot size. Plot turns these settings into gnuplot
commands and hands them to gnuplot, which draws the plot.

Tabor can also have gnuplot save its settings or load a file of gnuplot
commands, and passes raw commands through. A messages window shows every
command sent and everything gnuplot answers.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt and C++ libraries come from dpkg-shlibdeps; gnuplot is run, not linked.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "gnuplot-x11 | gnuplot-qt | gnuplot")
# The icon is an SVG; Qt's own dialogs read the German of their buttons from qtbase.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6svg6, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
