# The real program's first start under Xvfb in private folders of the build
# tree: it writes its snapshot and its window's picture, and this script
# checks the snapshot. The picture is for people to look at.
# -DPROGRAM=<quarvo> -DXVFB_RUN=<xvfb-run> -DWORK=<folder> -DPICTURE=<png>
foreach(var PROGRAM XVFB_RUN WORK PICTURE)
  if(NOT ${var})
    message(FATAL_ERROR "${var} not given")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
foreach(sub runtime config data home tmp)
  file(MAKE_DIRECTORY "${WORK}/${sub}")
endforeach()
file(CHMOD "${WORK}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
get_filename_component(picture_folder "${PICTURE}" DIRECTORY)
file(MAKE_DIRECTORY "${picture_folder}")
file(REMOVE "${PICTURE}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env
          QT_QPA_PLATFORM=xcb QT_STYLE_OVERRIDE=Fusion
          XDG_RUNTIME_DIR=${WORK}/runtime XDG_CONFIG_HOME=${WORK}/config XDG_DATA_HOME=${WORK}/data
          HOME=${WORK}/home TMPDIR=${WORK}/tmp
          QUARVO_STARTUP_REPORT=${WORK}/report.txt QUARVO_STARTUP_SNAPSHOT=${WORK}/snapshot.json
          QUARVO_STARTUP_GRAB=${PICTURE} QUARVO_STARTUP_EDITOR_GRAB=${picture_folder}/object-editor-demo.png
          ${XVFB_RUN} -a -s "-screen 0 1280x800x24" ${PROGRAM}
  RESULT_VARIABLE status
  TIMEOUT 300)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the program ended with ${status}")
endif()
file(READ "${WORK}/snapshot.json" json)
string(JSON lines LENGTH "${json}" tree)
set(tree "")
math(EXPR last "${lines} - 1")
foreach(i RANGE ${last})
  string(JSON line GET "${json}" tree ${i})
  string(APPEND tree "${line}\n")
endforeach()
message(STATUS "tree:\n${tree}")
if(NOT tree MATCHES "\n  Demo\n    Demo project\n      Objects\n        All objects\n          Demo 1\n          Demo 2\n          Demo 3\n")
  message(FATAL_ERROR "the tree shows no demo locations below the demo project's all-objects query")
endif()
string(JSON selected GET "${json}" selected)
if(NOT selected STREQUAL "Databases/Demo/Demo project/Objects/All objects/Demo 1")
  message(FATAL_ERROR "selected is ${selected}, not the first demo location")
endif()
string(JSON methods GET "${json}" methods)
if(NOT methods MATCHES "\"Data management\"")
  message(FATAL_ERROR "the selected location offers no \"Data management\": ${methods}")
endif()
string(JSON loaded GET "${json}" state SystemDataLoaded)
if(NOT loaded)
  message(FATAL_ERROR "the system data were not loaded")
endif()
string(JSON editor_caption ERROR_VARIABLE no_caption GET "${json}" editorCaption)
if(NOT editor_caption MATCHES "^  Demo 1     \\(Demo project - [A-Z0-9]+\\)    ")
  message(FATAL_ERROR "the object data editor shows \"${editor_caption}\", not the demo's first borehole")
endif()
if(NOT EXISTS "${picture_folder}/object-editor-demo.png")
  message(FATAL_ERROR "no picture ${picture_folder}/object-editor-demo.png")
endif()
if(NOT EXISTS "${PICTURE}")
  message(FATAL_ERROR "no picture ${PICTURE}")
endif()
