# SPDX-License-Identifier: MIT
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
     share/metainfo/${APP_ID}.metainfo.xml
     share/mime/packages/${APP_ID}.xml)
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

# A validator must pass the file with output matching `clean`; a missing one fails the check,
# since scripts/setup installs it and a skipped check would pass unseen.
function(validate tool clean)
  find_program(tool_path ${tool} NO_CACHE)
  if(NOT tool_path)
    message(FATAL_ERROR "${tool} not found: run scripts/setup")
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

# The design files' type: update-mime-database builds a database of the installed package
# file alone and reports a broken one only in its output. With the database in the search
# path, gio then must tell a design by its name and by its first line, with or without BOM.
find_program(UPDATE_MIME_DATABASE update-mime-database NO_CACHE)
if(NOT UPDATE_MIME_DATABASE)
  message(FATAL_ERROR "update-mime-database not found: run scripts/setup")
else()
  set(mime_root "${STAGE_DIR}/mime-check")
  file(COPY "${STAGE_DIR}/share/mime/packages/${APP_ID}.xml"
       DESTINATION "${mime_root}/mime/packages")
  set(mime_env "${CMAKE_COMMAND}" -E env "XDG_DATA_HOME=${mime_root}" "XDG_DATA_DIRS=${mime_root}")
  execute_process(COMMAND ${mime_env} "${UPDATE_MIME_DATABASE}" "${mime_root}/mime"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0 OR NOT out STREQUAL "" OR NOT EXISTS "${mime_root}/mime/application/x-mavek.xml")
    message(FATAL_ERROR "update-mime-database does not make application/x-mavek (${result}):\n${out}")
  endif()
  find_program(GIO gio NO_CACHE)
  if(NOT GIO)
    message(FATAL_ERROR "gio not found: run scripts/setup")
  else()
    string(ASCII 239 187 191 bom)
    file(WRITE "${mime_root}/by-name.mavek" "[design]\nU1=230\n")
    file(WRITE "${mime_root}/by-content" "[MAVEK]\nformat=1\n")
    file(WRITE "${mime_root}/by-content-bom" "${bom}[MAVEK]\nformat=1\n")
    foreach(sample IN ITEMS by-name.mavek by-content by-content-bom)
      execute_process(COMMAND ${mime_env} "${GIO}" info -a standard::content-type
                              "${mime_root}/${sample}"
                      RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
      if(NOT result EQUAL 0 OR NOT out MATCHES "content-type: application/x-mavek\n")
        message(FATAL_ERROR "gio does not take ${sample} for a design:\n${out}")
      endif()
    endforeach()
  endif()
endif()
file(REMOVE_RECURSE "${STAGE_DIR}")
