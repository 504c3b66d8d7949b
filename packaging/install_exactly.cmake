# SPDX-License-Identifier: MIT
# install_exactly(<file>...): installs BUILD_DIR into a fresh STAGE_DIR and fails unless
# exactly the given files, relative to it, land there.
function(install_exactly)
  file(REMOVE_RECURSE "${STAGE_DIR}")
  execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${STAGE_DIR}"
                  RESULT_VARIABLE result OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
  endif()
  file(GLOB_RECURSE installed RELATIVE "${STAGE_DIR}" "${STAGE_DIR}/*")
  list(SORT installed)
  set(expected ${ARGN})
  list(SORT expected)
  if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "installed files:\n  ${installed}\nexpected:\n  ${expected}")
  endif()
endfunction()

# pictures_installed(<page> <link>): fails unless the page (relative to STAGE_DIR) shows a
# picture and every picture it shows, the first group of the regular expression <link>, is
# installed beside it.
function(pictures_installed page link)
  file(READ "${STAGE_DIR}/${page}" text)
  string(REGEX MATCHALL "${link}" links "${text}")
  if(NOT links)
    message(FATAL_ERROR "${page} shows no picture")
  endif()
  get_filename_component(folder "${page}" DIRECTORY)
  foreach(match IN LISTS links)
    string(REGEX REPLACE "^${link}$" "\\1" picture "${match}")
    if(NOT EXISTS "${STAGE_DIR}/${folder}/${picture}")
      message(FATAL_ERROR "${page} shows ${picture}, which is not installed")
    endif()
  endforeach()
endfunction()
