# The unit tests' temporary folder in memory, made empty and user-only
# before a test run (the fixture quarvo_test_tmp of cmake/QuarvoLibrary.cmake).
# -DFOLDER=<folder>
if(NOT FOLDER)
  message(FATAL_ERROR "FOLDER not given")
endif()
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
file(CHMOD "${FOLDER}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
