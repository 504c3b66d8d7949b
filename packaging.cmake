# Installation layout and the Debian package (cpack -G DEB). Only the program, its
# desktop entry and its icon are installed; tests and benchmarks stay in the build tree.
include(GNUInstallDirs)

install(TARGETS mavek RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/mavek.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/mavek.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(MAVEK_PACKAGE_MAINTAINER "MAVEK developers <mavek@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_PACKAGE_NAME mavek)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "MAVEK")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "design of small single-phase mains transformers (Slovak interface)")
set(CPACK_PACKAGE_DESCRIPTION
    "MAVEK designs small single-phase mains transformers for students, teachers and\n"
    "hobbyists. From the voltages, rated power, flux density, field strength,\n"
    "frequency, magnetic path length and current density set on sliders it shows,\n"
    "live, the core cross-section, turns per volt, turns, magnetising current,\n"
    "winding currents and wire sizes, and the secondary voltage under load as a\n"
    "number and as a load-characteristic chart. The interface is in Slovak.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_CONTACT "${MAVEK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MAVEK_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Library dependencies come from dpkg-shlibdeps (dpkg-dev); the readouts' font is only
# preferred, so it is recommended rather than required.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

include(CPack)

# The installed tree holds exactly the three files above.
add_test(NAME packaging_install_layout
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                 -DSTAGE_DIR=${CMAKE_BINARY_DIR}/packaging-stage
                 -P ${CMAKE_CURRENT_LIST_DIR}/packaging/check_install.cmake)
