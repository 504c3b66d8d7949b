# SPDX-License-Identifier: MIT
# Every message of every catalogue is translated: lupdate marks new or changed source texts
# "unfinished", and Qt would then show them in Slovak. Run by ctest with TS_DIR set.
file(GLOB catalogues "${TS_DIR}/*.ts")
if(NOT catalogues)
  message(FATAL_ERROR "no translations in ${TS_DIR}")
endif()
foreach(catalogue IN LISTS catalogues)
  file(STRINGS "${catalogue}" unfinished REGEX "type=\"(unfinished|vanished|obsolete)\"")
  list(LENGTH unfinished count)
  if(count GREATER 0)
    message(FATAL_ERROR "${catalogue}: ${count} messages not translated:\n${unfinished}")
  endif()
endforeach()
