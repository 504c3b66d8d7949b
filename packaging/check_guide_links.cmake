# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# Renders the user's guides to HTML as the Windows build does (render_guide.cmake) and fails
# when a link to a section (href="#x", or "guide.xx.html#x" to the other guide) finds no
# heading with that id, when two headings share an id, or when a picture is missing. A page of
# headings whose GitHub anchors are known, each linked by that anchor, goes through the same
# check, so the ids stay those GitHub gives. Run by ctest with SOURCE_DIR and OUT_DIR set.
find_program(CMARK cmark-gfm)
if(NOT CMARK)
  message(FATAL_ERROR "cmark-gfm not found: run scripts/setup")
endif()
file(MAKE_DIRECTORY "${OUT_DIR}")

# "heading|anchor GitHub gives it": punctuation, dashes, quotation marks and × left out, every
# space a hyphen, Slovak capitals lowered, a repeated heading numbered.
set(known_anchors
    "Linux (Debian 12)|linux-debian-12"
    "The \"Reset\" and \"Koniec\" buttons|the-reset-and-koniec-buttons"
    "MAVEK – user's guide|mavek--users-guide"
    "Tlačidlá „Použiť Pk z vinutia“ a „Použiť L jadra“|tlačidlá-použiť-pk-z-vinutia-a-použiť-l-jadra"
    "ÁČĎÉÍĽŇÓÔŠŤÚÝŽ ÄĹŔ Ÿ|áčďéíľňóôšťúýž-äĺŕ-ÿ"
    "The `--report` option & A_B|the---report-option--a_b"
    "U1 × Uiz → N1, 2.0 Sn|u1--uiz--n1-20-sn"
    "Okno|okno"
    "Okno|okno-1"
    "Okno|okno-2")
set(page "")
foreach(case IN LISTS known_anchors)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 heading)
  list(GET case 1 anchor)
  string(APPEND page "## ${heading}\n\n[${heading}](#${anchor})\n\n")
endforeach()
file(WRITE "${OUT_DIR}/anchors.md" "${page}")

function(render markdown html)
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DCMARK=${CMARK}" "-DINPUT=${markdown}"
                          "-DOUTPUT=${html}" -DLANG=en -DTITLE=guide
                          -P "${CMAKE_CURRENT_LIST_DIR}/render_guide.cmake"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "rendering ${markdown} failed:\n${out}")
  endif()
endfunction()

# cmark-gfm writes a link's target percent-encoded (%C4%8D for č); the id is the text itself.
function(percent_decode text out)
  while(text MATCHES "%([0-9A-Fa-f][0-9A-Fa-f])")
    set(escape "${CMAKE_MATCH_1}")
    math(EXPR byte "0x${escape}")
    string(ASCII ${byte} char)
    string(REPLACE "%${escape}" "${char}" text "${text}")
  endwhile()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(ids_of html out)
  file(READ "${html}" page)
  string(REGEX MATCHALL "<h[1-6] id=\"[^\"]*\"" ids "${page}")
  list(TRANSFORM ids REPLACE "^<h[1-6] id=\"([^\"]*)\"$" "\\1")
  set(${out} "${ids}" PARENT_SCOPE)
endfunction()

set(pages "${OUT_DIR}/anchors.md|${OUT_DIR}/anchors.html")
foreach(lang IN ITEMS en sk)
  list(APPEND pages "${SOURCE_DIR}/docs/guide.${lang}.md|${OUT_DIR}/guide.${lang}.html")
endforeach()
foreach(page IN LISTS pages)
  string(REPLACE "|" ";" page "${page}")
  list(GET page 0 markdown)
  list(GET page 1 html)
  render("${markdown}" "${html}")
  get_filename_component(name "${html}" NAME)
  ids_of("${html}" ids)
  set(ids_${name} "${ids}")
endforeach()

set(faults "")
foreach(page IN LISTS pages)
  string(REPLACE "|" ";" page "${page}")
  list(GET page 1 html)
  get_filename_component(name "${html}" NAME)
  set(ids "${ids_${name}}")
  set(unique "${ids}")
  list(REMOVE_DUPLICATES unique)
  list(LENGTH ids count)
  list(LENGTH unique unique_count)
  if(NOT count EQUAL unique_count)
    string(APPEND faults "${name}: two headings share an id\n")
  endif()

  file(READ "${html}" text)
  string(REGEX MATCHALL "href=\"[^\"]*#[^\"]*\"" links "${text}")
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^href=\"([^\"#]*)#([^\"]*)\"$" "\\1" target "${link}")
    string(REGEX REPLACE "^href=\"([^\"#]*)#([^\"]*)\"$" "\\2" fragment "${link}")
    percent_decode("${fragment}" fragment)
    if(target STREQUAL "")
      set(target "${name}")
    endif()
    if(NOT DEFINED ids_${target})
      string(APPEND faults "${name}: ${link} leads to a page that is not a guide\n")
    elseif(NOT fragment IN_LIST ids_${target})
      string(APPEND faults "${name}: ${link} has no heading with id=\"${fragment}\" in ${target}\n")
    endif()
  endforeach()

  string(REGEX MATCHALL "src=\"[^\"]*\"" pictures "${text}")
  foreach(picture IN LISTS pictures)
    string(REGEX REPLACE "^src=\"([^\"]*)\"$" "\\1" file "${picture}")
    if(NOT name MATCHES "^anchors" AND NOT EXISTS "${SOURCE_DIR}/docs/${file}")
      string(APPEND faults "${name}: the picture ${file} is not in docs/\n")
    endif()
  endforeach()
endforeach()

if(NOT faults STREQUAL "")
  message(FATAL_ERROR "The guides' links:\n${faults}")
endif()
