# Installs the build into a scratch prefix and fails unless exactly the program and its
# desktop files land there, and the validators accept them. Run by ctest with BUILD_DIR,
# STAGE_DIR, SOURCE_DIR, APP_ID and ICON_SIZES set.
include(${CMAKE_CURRENT_LIST_DIR}/install_exactly.cmake)

set(expected
    bin/mavek
    share/applications/${APP_ID}.desktop
    share/doc/mavek/changelog.gz
    share/doc/mavek/copyright
    share/doc/mavek/guide.en.md
    share/doc/mavek/guide.sk.md)
file(GLOB pictures RELATIVE "${SOURCE_DIR}/docs" "${SOURCE_DIR}/docs/img/*.png")
list(TRANSFORM pictures PREPEND share/doc/mavek/)
list(APPEND expected ${pictures})
foreach(size IN LISTS ICON_SIZES)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/mavek.png)
endforeach()
list(APPEND expected
     share/icons/hicolor/scalable/apps/mavek.svg
     share/man/man1/mavek.1.gz
     share/man/sk/man1/mavek.1.gz
     share/metainfo/${APP_ID}.metainfo.xml)
install_exactly(${expected})
# Every picture a guide shows is installed beside it. (The match leaves out the "]" before
# the link: an unmatched bracket would stop CMake splitting the list.)
foreach(guide IN ITEMS guide.en.md guide.sk.md)
  pictures_installed(share/doc/mavek/${guide} "\\((img/[^)]+\\.png)\\)")
endforeach()
execute_process(COMMAND test -x "${STAGE_DIR}/bin/mavek" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "bin/mavek is not executable")
endif()

# A validator must pass the file with output matching `clean`; a missing one is reported.
function(validate tool clean)
  find_program(tool_path ${tool} NO_CACHE)
  if(NOT tool_path)
    message(WARNING "${tool} not found: not checked")
    return()
  endif()
  execute_process(COMMAND "${tool_path}" ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0 OR NOT out MATCHES "${clean}")
    message(FATAL_ERROR "${tool}: ${out}")
  endif()
endfunction()
validate(desktop-file-validate "^$" "${STAGE_DIR}/share/applications/${APP_ID}.desktop")
validate(appstreamcli "Validation was successful" validate --no-net --strict
         "${STAGE_DIR}/share/metainfo/${APP_ID}.metainfo.xml")
file(REMOVE_RECURSE "${STAGE_DIR}")
