# SPDX-License-Identifier: MIT
# Renders packaging/mavek.svg to mavek-<size>.png in OUT_DIR for every size in SIZES.
# With COMPARE_DIR set, fails unless the PNGs there show the same pixels, so the committed
# icons cannot fall behind the SVG.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(MAKE_DIRECTORY "${OUT_DIR}")
foreach(size IN LISTS SIZES)
  set(png "${OUT_DIR}/mavek-${size}.png")
  execute_process(COMMAND "${RSVG_CONVERT}" -w ${size} -h ${size}
                          "${CMAKE_CURRENT_LIST_DIR}/mavek.svg" -o "${png}"
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "rsvg-convert failed for ${size} px: ${result}")
  endif()
  if(COMPARE_DIR)
    find_program(COMPARE compare REQUIRED)
    execute_process(COMMAND "${COMPARE}" -metric AE "${png}" "${COMPARE_DIR}/mavek-${size}.png" null:
                    RESULT_VARIABLE result ERROR_VARIABLE differing)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "mavek-${size}.png differs from the SVG (${differing} pixels); "
                          "rebuild the target mavek_icons and commit the result")
    endif()
  endif()
endforeach()
