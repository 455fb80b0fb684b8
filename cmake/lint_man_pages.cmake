# cmake -DMANDOC=<mandoc> -DSOURCE_DIR=<source tree> -P lint_man_pages.cmake
# Lints every manual page beside a program's source (<program>/*.1 and <group>/<program>/*.1) with
# `mandoc -T lint -W warning`; any warning or error fails, and mandoc's own lines say where.
file(GLOB pages LIST_DIRECTORIES false RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*/*.1" "${SOURCE_DIR}/*/*/*.1")
set(checked)
foreach(page IN LISTS pages)
    get_filename_component(dir "${page}" DIRECTORY)
    if(EXISTS "${SOURCE_DIR}/${dir}/main.cpp" AND NOT page MATCHES "^build/")
        list(APPEND checked "${page}")
    endif()
endforeach()
list(LENGTH checked count)
if(count EQUAL 0)
    message("no manual pages yet: nothing to lint")
    return()
endif()
list(SORT checked)
execute_process(COMMAND "${MANDOC}" -T lint -W warning ${checked}
                WORKING_DIRECTORY "${SOURCE_DIR}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "mandoc -T lint -W warning (exit status ${status}) on ${count} pages:\n${out}")
endif()
string(REPLACE ";" " " list "${checked}")
message("${count} manual pages lint clean: ${list}")
