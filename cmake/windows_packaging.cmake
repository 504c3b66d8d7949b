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

install(TARGETS mavek RUNTIME DESTINATION .)
install(FILES ${MAVEK_LICENSE} DESTINATION .)
install(FILES ${runtime_copies} $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui>
              $<TARGET_FILE:Qt6::Widgets>
        DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)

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
set(CPACK_NSIS_PACKAGE_NAME "MAVEK")
set(CPACK_NSIS_DISPLAY_NAME "MAVEK ${PROJECT_VERSION}")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_INSTALLED_ICON_NAME mavek.exe)
set(CPACK_NSIS_MUI_ICON ${MAVEK_ICO})
set(CPACK_NSIS_MUI_UNIICON ${MAVEK_ICO})
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")

include(CPack)

# The installed folder holds exactly the program and what it loads, and every DLL that one
# of them imports from outside Windows is in it.
add_test(NAME packaging_install_layout
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                 -DSTAGE_DIR=${CMAKE_BINARY_DIR}/packaging-stage
                 -DOBJDUMP=${CMAKE_OBJDUMP} -DWRESTOOL=${WRESTOOL}
                 -P ${PROJECT_SOURCE_DIR}/packaging/check_windows_install.cmake)
