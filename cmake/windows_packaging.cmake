# SPDX-License-Identifier: MIT
# Windows installation: one folder with mavek.exe, the Qt and MinGW-w64 runtime DLLs beside
# it and the plugins Qt looks for in the program's folder; packed as an NSIS installer with a
# Start-menu shortcut (cpack -G NSIS) and as a portable zip of the same folder (cpack -G ZIP).

# The program's icon goes into the .exe through a resource script, as an .ico made of the
# committed PNG icons. The script is its own object library so that our C++ warning flags
# never reach windres.
enable_language(RC)
find_program(ICOTOOL icotool REQUIRED)
find_program(WRESTOOL wrestool REQUIRED)
set(MAVEK_ICO ${PROJECT_BINARY_DIR}/icon/mavek.ico)
set(icon_pngs)
set(icon_large)
foreach(size IN LISTS MAVEK_ICON_SIZES)
  set(png ${PROJECT_SOURCE_DIR}/packaging/icons/mavek-${size}.png)
  # The 256 px image is stored PNG-compressed, as Windows expects at that size.
  if(size EQUAL 256)
    set(icon_large --raw=${png})
  else()
    list(APPEND icon_pngs ${png})
  endif()
endforeach()
add_custom_command(OUTPUT ${MAVEK_ICO}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icon
  COMMAND ${ICOTOOL} -c -o ${MAVEK_ICO} ${icon_pngs} ${icon_large}
  DEPENDS ${icon_pngs}
  COMMENT "Making mavek.ico"
  VERBATIM)
configure_file(${PROJECT_SOURCE_DIR}/packaging/mavek.rc.in ${PROJECT_BINARY_DIR}/mavek.rc @ONLY)
set_source_files_properties(${PROJECT_BINARY_DIR}/mavek.rc PROPERTIES OBJECT_DEPENDS ${MAVEK_ICO})
add_library(mavek_resources OBJECT ${PROJECT_BINARY_DIR}/mavek.rc ${MAVEK_ICO})
target_link_libraries(mavek PRIVATE mavek_resources)

# The MinGW-w64 runtime is not on a Windows machine: ship stripped copies of the three DLLs
# the program and Qt import. install(RUNTIME_DEPENDENCY_SET) cannot resolve them from a
# Linux host, so they are named here.
set(MAVEK_MINGW_RUNTIME libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
set(runtime_copies)
foreach(dll IN LISTS MAVEK_MINGW_RUNTIME)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${dll_path}" OR NOT EXISTS "${dll_path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know ${dll}")
  endif()
  set(copy ${PROJECT_BINARY_DIR}/runtime/${dll})
  add_custom_command(OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/runtime
    COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${copy} ${dll_path}
    DEPENDS ${dll_path}
    VERBATIM)
  list(APPEND runtime_copies ${copy})
endforeach()
add_custom_target(mavek_runtime ALL DEPENDS ${runtime_copies})

# The licence beside the program, with Windows line ends so that Notepad shows its lines;
# the installer shows it too.
set(MAVEK_LICENSE ${PROJECT_BINARY_DIR}/LICENSE.txt)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${MAVEK_LICENSE} @ONLY NEWLINE_STYLE CRLF)

# The user's guides as HTML pages beside their pictures, for the browser the Start menu
# opens them in; the pictures are the same files the Markdown guides show.
find_program(CMARK_GFM cmark-gfm REQUIRED)
set(MAVEK_GUIDES)
foreach(guide IN ITEMS "sk|MAVEK – návod na použitie" "en|MAVEK – user's guide")
  string(REPLACE "|" ";" guide "${guide}")
  list(GET guide 0 lang)
  list(GET guide 1 title)
  set(markdown ${PROJECT_SOURCE_DIR}/docs/guide.${lang}.md)
  set(html ${PROJECT_BINARY_DIR}/doc/guide.${lang}.html)
  add_custom_command(OUTPUT ${html}
    COMMAND ${CMAKE_COMMAND} -DCMARK=${CMARK_GFM} -DINPUT=${markdown} -DOUTPUT=${html}
            -DLANG=${lang} "-DTITLE=${title}"
            -P ${PROJECT_SOURCE_DIR}/packaging/render_guide.cmake
    DEPENDS ${markdown} ${PROJECT_SOURCE_DIR}/packaging/render_guide.cmake
    VERBATIM)
  list(APPEND MAVEK_GUIDES ${html})
endforeach()
add_custom_target(mavek_guides ALL DEPENDS ${MAVEK_GUIDES})

# What the bundled libraries' licences ask for: their terms and notices beside them, from
# the Debian packages the libraries are built from (the cross Qt from the same qt6-base
# source as the host's).
set(MAVEK_NOTICES ${PROJECT_BINARY_DIR}/licenses/THIRD-PARTY.txt)
configure_file(${PROJECT_SOURCE_DIR}/packaging/third-party-windows.txt.in ${MAVEK_NOTICES}
               @ONLY NEWLINE_STYLE CRLF)
foreach(notice IN ITEMS "/usr/share/common-licenses/LGPL-3|LGPL-3.txt"
                        "/usr/share/common-licenses/GPL-3|GPL-3.txt"
                        "/usr/share/doc/libqt6core6/copyright|qt6-base.txt"
                        "/usr/share/doc/gcc-mingw-w64-base/copyright|gcc-mingw-w64.txt"
                        "/usr/share/doc/mingw-w64-common/copyright|mingw-w64.txt")
  string(REPLACE "|" ";" notice "${notice}")
  list(GET notice 0 from)
  list(GET notice 1 to)
  if(NOT EXISTS "${from}")
    message(FATAL_ERROR "${from} is missing: scripts/setup scripts/packages-windows.txt installs it")
  endif()
  # Copied as text with Windows line ends; configure_file would expand @…@ in them.
  file(READ "${from}" text)
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${PROJECT_BINARY_DIR}/licenses/${to} "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${from}")
  list(APPEND MAVEK_NOTICES ${PROJECT_BINARY_DIR}/licenses/${to})
endforeach()

install(TARGETS mavek RUNTIME DESTINATION .)
install(FILES ${MAVEK_NOTICES} DESTINATION licenses)
install(FILES ${MAVEK_GUIDES} DESTINATION doc)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/img/ DESTINATION doc/img FILES_MATCHING PATTERN "*.png")
install(FILES ${MAVEK_LICENSE} DESTINATION .)
install(FILES ${runtime_copies} $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui>
              $<TARGET_FILE:Qt6::Widgets> $<TARGET_FILE:Qt6::PrintSupport>
        DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
# Qt's own dialogs in Slovak, from the host's qt6-translations-l10n of the same Qt release (the
# cross-built Qt has no translations); the program looks for them in its folder's translations.
find_file(MAVEK_QTBASE_SK qtbase_sk.qm PATHS /usr/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${MAVEK_QTBASE_SK} DESTINATION translations)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME mavek)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "MAVEK")
set(CPACK_PACKAGE_FILE_NAME mavek-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "MAVEK")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "MAVEK")
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${MAVEK_LICENSE})

# Start-menu shortcut "MAVEK" to the program at the top of the installed folder.
set(CPACK_PACKAGE_EXECUTABLES mavek "MAVEK")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
# The guides beside it in the Start menu, Slovak first as the program's own language.
set(CPACK_NSIS_MENU_LINKS
    "doc/guide.sk.html" "MAVEK – návod na použitie"
    "doc/guide.en.html" "MAVEK – user's guide (English)")
set(CPACK_NSIS_PACKAGE_NAME "MAVEK")
set(CPACK_NSIS_DISPLAY_NAME "MAVEK ${PROJECT_VERSION}")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_INSTALLED_ICON_NAME mavek.exe)
set(CPACK_NSIS_MUI_ICON ${MAVEK_ICO})
set(CPACK_NSIS_MUI_UNIICON ${MAVEK_ICO})
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# Design files open with the program from Explorer; the uninstaller takes the association
# back. (Single quotes: the commands pass through CPackConfig.cmake unescaped.)
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS
    "!include '${PROJECT_SOURCE_DIR}/packaging/file_association.nsh'\n!insertmacro MavekAssociate")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "!insertmacro MavekUnassociate")

include(CPack)

# The installed folder holds exactly the program and what it loads, and every DLL that one
# of them imports from outside Windows is in it.
add_test(NAME packaging_install_layout
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                 -DSTAGE_DIR=${CMAKE_BINARY_DIR}/packaging-stage -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                 -DOBJDUMP=${CMAKE_OBJDUMP} -DWRESTOOL=${WRESTOOL}
                 -P ${PROJECT_SOURCE_DIR}/packaging/check_windows_install.cmake)
