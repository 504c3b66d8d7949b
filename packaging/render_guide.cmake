# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# Turns one user's guide from Markdown into a standalone HTML page, for systems where a
# browser, not a terminal, opens documentation. Links to the other guide follow it to HTML;
# the pictures stay relative (img/). Every heading gets the id GitHub gives it, so that the
# guide's links to its sections (#…) lead to the same place here as on GitHub. Run with CMARK
# (cmark-gfm), INPUT, OUTPUT, LANG and TITLE set.

# The UTF-8 bytes of one code point below U+0800, as hexadecimal pairs.
function(utf8_hex code out)
  if(code LESS 128)
    set(bytes ${code})
  else()
    math(EXPR lead "192 | (${code} >> 6)")
    math(EXPR trail "128 | (${code} & 63)")
    set(bytes ${lead} ${trail})
  endif()
  set(hex "")
  foreach(byte IN LISTS bytes)
    string(ASCII ${byte} char)
    string(HEX "${char}" pair)
    string(APPEND hex "${pair}")
  endforeach()
  set(${out} "${hex}" PARENT_SCOPE)
endfunction()

# The anchor GitHub makes of a heading: its text in lower case, with every character other than
# a letter, a digit, "_", "-" or a space left out and every space made a hyphen. Letters are
# lowered in ASCII, Latin-1 and Latin Extended-A (Slovak, Czech and their neighbours: CMake's
# string(TOLOWER) lowers ASCII only); the punctuation and symbols left out are those of ASCII,
# Latin-1 and U+2000 to U+2BFF (dashes, quotation marks, ×, arrows, …). Code points are in
# decimal, as if() compares numbers.
function(heading_anchor html out)
  # The heading's text as cmark-gfm wrote it: without its tags and with its escapes undone.
  string(REGEX REPLACE "<[^>]*>" "" text "${html}")
  string(REPLACE "&quot;" "\"" text "${text}")
  string(REPLACE "&lt;" "<" text "${text}")
  string(REPLACE "&gt;" ">" text "${text}")
  string(REPLACE "&amp;" "&" text "${text}")
  string(HEX "${text}" hex)
  string(REGEX MATCHALL ".." bytes "${hex}")
  set(anchor "") # hexadecimal pairs
  set(char "")   # the pairs of the character being read
  set(left 0)    # its continuation bytes still to come
  foreach(byte IN LISTS bytes)
    math(EXPR value "0x${byte}")
    string(APPEND char "${byte}")
    if(left GREATER 0)
      math(EXPR code "(${code} << 6) | (${value} & 63)")
      math(EXPR left "${left} - 1")
    elseif(value LESS 128)
      set(code ${value})
    elseif(value LESS 224)
      math(EXPR code "${value} & 31")
      set(left 1)
    elseif(value LESS 240)
      math(EXPR code "${value} & 15")
      set(left 2)
    else()
      math(EXPR code "${value} & 7")
      set(left 3)
    endif()
    if(left GREATER 0)
      continue()
    endif()

    # A whole character. Its small letter: A-Z and À-Þ but × are 32 below theirs; Ÿ (376) is
    # ÿ (255); in Latin Extended-A (256-383) capital and small letter are neighbours, the
    # capital odd from Ĺ to ň (313-328) and from Ź to ž (377-382), even elsewhere (İ, ĸ and
    # ŉ stand alone).
    set(lower ${code})
    if((code GREATER_EQUAL 65 AND code LESS_EQUAL 90)
       OR (code GREATER_EQUAL 192 AND code LESS_EQUAL 222 AND NOT code EQUAL 215))
      math(EXPR lower "${code} + 32")
    elseif(code EQUAL 376)
      set(lower 255)
    elseif(code GREATER_EQUAL 256 AND code LESS_EQUAL 382 AND NOT code EQUAL 304
           AND NOT code EQUAL 312 AND NOT code EQUAL 329)
      math(EXPR odd "${code} % 2")
      if((code GREATER_EQUAL 313 AND code LESS_EQUAL 328)
         OR (code GREATER_EQUAL 377 AND code LESS_EQUAL 382))
        set(capital_odd 1)
      else()
        set(capital_odd 0)
      endif()
      if(odd EQUAL capital_odd)
        math(EXPR lower "${code} + 1")
      endif()
    endif()

    if(code EQUAL 32)
      string(APPEND anchor "2d") # a space: a hyphen
    elseif(code EQUAL 45 OR code EQUAL 95 OR (code GREATER_EQUAL 48 AND code LESS_EQUAL 57)
           OR (lower GREATER_EQUAL 97 AND lower LESS_EQUAL 122))
      utf8_hex(${lower} pairs) # -, _, a digit or a letter of ASCII
      string(APPEND anchor "${pairs}")
    elseif(code LESS 192 OR code EQUAL 215 OR code EQUAL 247
           OR (code GREATER_EQUAL 8192 AND code LESS 11264))
      # Punctuation, a symbol or a control character, left out; Latin-1 has three letters
      # before À: ª, µ and º.
      if(code EQUAL 170 OR code EQUAL 181 OR code EQUAL 186)
        string(APPEND anchor "${char}")
      endif()
    elseif(NOT lower EQUAL code)
      utf8_hex(${lower} pairs)
      string(APPEND anchor "${pairs}")
    else()
      string(APPEND anchor "${char}")
    endif()
    set(char "")
  endforeach()

  # From hexadecimal pairs back to bytes.
  string(REGEX MATCHALL ".." bytes "${anchor}")
  set(anchor "")
  foreach(byte IN LISTS bytes)
    math(EXPR value "0x${byte}")
    string(ASCII ${value} char)
    string(APPEND anchor "${char}")
  endforeach()
  set(${out} "${anchor}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND "${CMARK}" --extension table --to html "${INPUT}"
                RESULT_VARIABLE result OUTPUT_VARIABLE body ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${CMARK} ${INPUT}: ${error}")
endif()
string(REGEX REPLACE "href=\"(guide\\.[a-z][a-z])\\.md" "href=\"\\1.html" body "${body}")

# cmark-gfm writes each heading on a line of its own and without an id. A repeated anchor
# gets -1, -2, … as on GitHub.
set(rest "${body}")
set(body "")
set(anchors "")
while(rest MATCHES "<h([1-6])>([^\n]*)</h[1-6]>")
  set(heading "${CMAKE_MATCH_0}")
  set(level "${CMAKE_MATCH_1}")
  heading_anchor("${CMAKE_MATCH_2}" anchor)
  set(unique "${anchor}")
  set(repeat 0)
  while(unique IN_LIST anchors)
    math(EXPR repeat "${repeat} + 1")
    set(unique "${anchor}-${repeat}")
  endwhile()
  list(APPEND anchors "${unique}")
  string(FIND "${rest}" "${heading}" at)
  string(SUBSTRING "${rest}" 0 ${at} before)
  string(LENGTH "${heading}" length)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${rest}" ${after} -1 rest)
  string(REPLACE "<h${level}>" "<h${level} id=\"${unique}\">" heading "${heading}")
  string(APPEND body "${before}${heading}")
endwhile()
string(APPEND body "${rest}")

file(WRITE "${OUTPUT}" "<!DOCTYPE html>
<html lang=\"${LANG}\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>${TITLE}</title>
<style>
body { font-family: sans-serif; line-height: 1.45; max-width: 52em; margin: 1em auto; padding: 0 1em; }
img { max-width: 100%; height: auto; }
table { border-collapse: collapse; }
th, td { border: 1px solid #999; padding: 0.2em 0.5em; text-align: left; vertical-align: top; }
code, pre { background: #f2f2f2; }
code { white-space: pre-wrap; }
pre { padding: 0.5em; overflow-x: auto; }
</style>
</head>
<body>
${body}</body>
</html>
")
