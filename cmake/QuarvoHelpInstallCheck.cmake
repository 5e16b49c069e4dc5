# Installs the help component of a build tree into a fresh prefix and checks
# that the package and its collection arrive whole and nothing else does.
# Arguments: BUILD_TREE, HELP_DIR (the built package), PREFIX, DESTINATION.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_TREE}" --component help --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The install of the help failed (${result}):\n${output}")
endif()
file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT installed)
set(expected "${DESTINATION}/english.qch;${DESTINATION}/quarvo.qhc")
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "Installed: '${installed}', expected: '${expected}'")
endif()
foreach(name english.qch quarvo.qhc)
  file(SHA256 "${HELP_DIR}/${name}" built)
  file(SHA256 "${PREFIX}/${DESTINATION}/${name}" copy)
  if(NOT built STREQUAL copy)
    message(FATAL_ERROR "${name} differs from the built one")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
