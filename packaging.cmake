# SPDX-License-Identifier: MIT
# Installation layout and the Debian package (cpack -G DEB). Only the program and the files
# a desktop and a distribution expect with it are installed; tests and benchmarks stay in the
# build tree. Windows builds install and pack a folder of their own.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/cmake/windows_packaging.cmake)
  return()
endif()
include(GNUInstallDirs)

set(MAVEK_PACKAGE_MAINTAINER "MAVEK developers <mavek@example.org>"
    CACHE STRING "Maintainer field of the Debian package and its changelog's trailer")

# The packaged changelog and the metainfo name the release the project builds.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog.in changelog_top LIMIT_COUNT 1)
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/${MAVEK_APP_ID}.metainfo.xml.in metainfo_release
     REGEX "<release ")
foreach(release IN ITEMS "${changelog_top}" "${metainfo_release}")
  if(NOT release MATCHES "[( \"]${PROJECT_VERSION}[)\"]")
    message(FATAL_ERROR "version ${PROJECT_VERSION} missing from the latest release: ${release}")
  endif()
endforeach()

# Debian wants its changelog and manual pages compressed, without a timestamp.
find_program(GZIP gzip REQUIRED)
# Where users report problems, in the words of each place that says it. Without an address
# they are sent to whoever gave them the program: a made-up address would reach nobody.
if(MAVEK_BUG_ADDRESS)
  set(MAVEK_BUGS_EN "Report bugs to ${MAVEK_BUG_ADDRESS}.")
  set(MAVEK_BUGS_SK "Chyby hláste na adresu ${MAVEK_BUG_ADDRESS}.")
else()
  set(MAVEK_BUGS_EN "Report bugs to whoever distributed this copy of MAVEK to you.")
  set(MAVEK_BUGS_SK "Chyby hláste tomu, od koho ste túto kópiu programu MAVEK dostali.")
endif()
# AppStream takes a web address only, as its bug tracker; any address is in the description.
set(MAVEK_METAINFO_BUG_URL "")
if(MAVEK_BUG_ADDRESS MATCHES "^https?://")
  set(MAVEK_METAINFO_BUG_URL "<url type=\"bugtracker\">${MAVEK_BUG_ADDRESS}</url>")
endif()
configure_file(packaging/mavek.1.in man/man1/mavek.1 @ONLY)
configure_file(packaging/mavek.sk.1.in man/sk/man1/mavek.1 @ONLY)
configure_file(packaging/changelog.in doc/changelog @ONLY)
configure_file(packaging/${MAVEK_APP_ID}.metainfo.xml.in ${MAVEK_APP_ID}.metainfo.xml @ONLY)
set(compressed_docs)
foreach(doc IN ITEMS man/man1/mavek.1 man/sk/man1/mavek.1 doc/changelog)
  add_custom_command(OUTPUT ${doc}.gz
                     COMMAND ${GZIP} -9n -c ${doc} > ${doc}.gz
                     DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${doc}
                     WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                     VERBATIM)
  list(APPEND compressed_docs ${CMAKE_CURRENT_BINARY_DIR}/${doc}.gz)
endforeach()
add_custom_target(mavek_docs ALL DEPENDS ${compressed_docs})

install(TARGETS mavek RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/man1/mavek.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/sk/man1/mavek.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/sk/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.gz packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The user's guides keep their relative links to the pictures beside them.
install(FILES docs/guide.en.md docs/guide.sk.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY docs/img/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/img FILES_MATCHING PATTERN "*.png")
install(FILES packaging/${MAVEK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${MAVEK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The design files' type. shared-mime-info and desktop-file-utils refresh their caches from
# dpkg file triggers on these folders, so the package needs no maintainer scripts for it.
install(FILES packaging/${MAVEK_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES packaging/mavek.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS MAVEK_ICON_SIZES)
  install(FILES packaging/icons/mavek-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME mavek.png)
endforeach()

# Renders the committed PNG icons anew from the SVG, for after the SVG changed.
add_custom_target(mavek_icons
                  COMMAND ${CMAKE_COMMAND} -DOUT_DIR=${PROJECT_SOURCE_DIR}/packaging/icons
                          "-DSIZES=${MAVEK_ICON_SIZES}"
                          -P ${PROJECT_SOURCE_DIR}/packaging/render_icons.cmake
                  VERBATIM)

set(CPACK_PACKAGE_NAME mavek)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "MAVEK")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "design of small single-phase mains transformers (Slovak interface)")
set(CPACK_PACKAGE_DESCRIPTION
    "MAVEK designs small single-phase mains transformers for students, teachers and\n"
    "hobbyists. From the voltages, rated power, flux density, field strength,\n"
    "frequency, magnetic path length and current density set on sliders, and the\n"
    "shell or core construction chosen with two radio buttons, it shows, live, the\n"
    "core cross-section, turns per volt, turns, winding currents and wire sizes,\n"
    "and the secondary voltage under load as a number and as a load-characteristic\n"
    "chart. The interface is in Slovak, except for seven English button and check\n"
    "box captions.\n"
    "${MAVEK_BUGS_EN}")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_CONTACT "${MAVEK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MAVEK_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Library dependencies come from dpkg-shlibdeps (dpkg-dev); the readouts' font is only
# preferred, so it is recommended rather than required, as are Qt's translations of its own
# dialogs (file, print) into Slovak.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

include(CPack)

if(BUILD_TESTING)
  # The installed tree holds exactly the files above, and the validators accept them.
  add_test(NAME packaging_install_layout
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                   -DSTAGE_DIR=${CMAKE_BINARY_DIR}/packaging-stage -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                   -DAPP_ID=${MAVEK_APP_ID}
                   "-DICON_SIZES=${MAVEK_ICON_SIZES}"
                   -P ${PROJECT_SOURCE_DIR}/packaging/check_install.cmake)
  add_test(NAME packaging_icons_current
           COMMAND ${CMAKE_COMMAND} -DOUT_DIR=${CMAKE_BINARY_DIR}/packaging-icons
                   "-DSIZES=${MAVEK_ICON_SIZES}"
                   -DCOMPARE_DIR=${PROJECT_SOURCE_DIR}/packaging/icons
                   -P ${PROJECT_SOURCE_DIR}/packaging/render_icons.cmake)
  # Builds the package as the README does, in a tree of its own, and runs lintian on it.
  add_test(NAME packaging_lintian
           COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                   -DBUILD_DIR=${CMAKE_BINARY_DIR}/packaging-lintian
                   -P ${PROJECT_SOURCE_DIR}/packaging/check_lintian.cmake)
  set_tests_properties(packaging_lintian PROPERTIES TIMEOUT 600)
  # The guides' links to their sections lead somewhere in the HTML pages of the Windows build.
  add_test(NAME packaging_guide_links
           COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                   -DOUT_DIR=${CMAKE_BINARY_DIR}/packaging-guides
                   -P ${PROJECT_SOURCE_DIR}/packaging/check_guide_links.cmake)
endif()
