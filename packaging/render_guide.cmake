# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# Turns one user's guide from Markdown into a standalone HTML page, for systems where a
# browser, not a terminal, opens documentation. Links to the other guide follow it to HTML;
# the pictures stay relative (img/). Run with CMARK (cmark-gfm), INPUT, OUTPUT, LANG and
# TITLE set.
execute_process(COMMAND "${CMARK}" --extension table --to html "${INPUT}"
                RESULT_VARIABLE result OUTPUT_VARIABLE body ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${CMARK} ${INPUT}: ${error}")
endif()
string(REGEX REPLACE "href=\"(guide\\.[a-z][a-z])\\.md" "href=\"\\1.html" body "${body}")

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
pre { padding: 0.5em; overflow-x: auto; }
</style>
</head>
<body>
${body}</body>
</html>
")
