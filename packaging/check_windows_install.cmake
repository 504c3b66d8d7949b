# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# Installs the Windows build into a scratch folder and fails unless exactly the program, its
# DLLs and its plugins land there, every non-Windows DLL any of them imports is among them,
# and the program carries its icon. Run by ctest with BUILD_DIR, STAGE_DIR, SOURCE_DIR, OBJDUMP
# and WRESTOOL set.
include(${CMAKE_CURRENT_LIST_DIR}/install_exactly.cmake)

set(expected
    LICENSE.txt
    Qt6Core.dll
    Qt6Gui.dll
    Qt6PrintSupport.dll
    Qt6Widgets.dll
    doc/guide.en.html
    doc/guide.sk.html
    libgcc_s_seh-1.dll
    libstdc++-6.dll
    libwinpthread-1.dll
    licenses/GPL-3.txt
    licenses/LGPL-3.txt
    licenses/THIRD-PARTY.txt
    licenses/gcc-mingw-w64.txt
    licenses/mingw-w64.txt
    licenses/qt6-base.txt
    mavek.exe
    platforms/qwindows.dll
    styles/qwindowsvistastyle.dll
    translations/qtbase_sk.qm)
file(GLOB pictures RELATIVE "${SOURCE_DIR}/docs" "${SOURCE_DIR}/docs/img/*.png")
list(TRANSFORM pictures PREPEND doc/)
list(APPEND expected ${pictures})
list(SORT expected)
install_exactly(${expected})

# Every picture a guide page shows is installed beside it, and the pages link each other.
foreach(lang IN ITEMS en sk)
  pictures_installed(doc/guide.${lang}.html "src=\"(img/[^\"]+)\"")
  file(READ "${STAGE_DIR}/doc/guide.${lang}.html" page)
  if(NOT page MATCHES "href=\"guide[.](en|sk)[.]html\"")
    message(FATAL_ERROR "guide.${lang}.html does not link the other guide")
  endif()
endforeach()

# Qt's and the compiler's DLLs are named Qt6* and lib*; Windows' own are not.
set(shipped)
foreach(file IN LISTS expected)
  get_filename_component(name "${file}" NAME)
  string(TOLOWER "${name}" name)
  list(APPEND shipped "${name}")
endforeach()
set(binaries ${expected})
list(FILTER binaries INCLUDE REGEX "[.](exe|dll)$")
foreach(file IN LISTS binaries)
  execute_process(COMMAND "${OBJDUMP}" -p "${STAGE_DIR}/${file}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE dump)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -p ${file} failed")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
  foreach(import IN LISTS imports)
    string(REPLACE "DLL Name: " "" dll "${import}")
    string(TOLOWER "${dll}" dll)
    if(dll MATCHES "^(qt6|lib)" AND NOT dll IN_LIST shipped)
      message(FATAL_ERROR "${file} imports ${dll}, which is not installed")
    endif()
  endforeach()
endforeach()

# Resource type 14 is an icon group.
execute_process(COMMAND "${WRESTOOL}" -l --type=14 "${STAGE_DIR}/mavek.exe"
                RESULT_VARIABLE result OUTPUT_VARIABLE icons)
if(NOT result EQUAL 0 OR icons STREQUAL "")
  message(FATAL_ERROR "mavek.exe has no icon")
endif()
file(REMOVE_RECURSE "${STAGE_DIR}")
