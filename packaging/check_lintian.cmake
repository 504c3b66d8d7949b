# SPDX-License-Identifier: MIT
# Builds the Debian package as the README does (the `package` preset) into BUILD_DIR and
# fails on any lintian error or warning and on any hardening tag, of whatever severity.
# Run by ctest with SOURCE_DIR and BUILD_DIR set.
find_program(LINTIAN lintian)
if(NOT LINTIAN)
  message(FATAL_ERROR "lintian not found: run scripts/setup")
endif()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${result}):\n${out}")
  endif()
endfunction()

run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}" --preset package -B "${BUILD_DIR}")
run("${CMAKE_COMMAND}" --build "${BUILD_DIR}")
file(GLOB old_packages "${BUILD_DIR}/*.deb")
if(old_packages)
  file(REMOVE ${old_packages})
endif()
run("${CMAKE_CPACK_COMMAND}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${BUILD_DIR}")
file(GLOB package "${BUILD_DIR}/*.deb")

# Root is told it should not run lintian, on stderr; only the tags on stdout count.
execute_process(COMMAND "${LINTIAN}" --display-info ${package}
                OUTPUT_VARIABLE tags ERROR_QUIET)
message("lintian ${package}:\n${tags}")
string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*|[^\n]*hardening-[^\n]*" rejected "${tags}")
if(rejected)
  message(FATAL_ERROR "lintian rejects the package:\n${rejected}")
endif()
