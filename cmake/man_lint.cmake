# The manual pages are linted as a test: `mandoc -T lint -W warning` on every <dir>/<dirname>.1 of the
# source tree, failing on the first warning. The pages are found when the test runs, so a page added
# since the build was configured is linted too. Without mandoc the test is not registered.
find_program(MANDOC mandoc)
if(MANDOC)
    add_test(NAME man-pages-lint
             COMMAND "${CMAKE_COMMAND}" -DMANDOC=${MANDOC} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
                     -P "${CMAKE_CURRENT_LIST_DIR}/lint_man_pages.cmake")
else()
    message(NOTICE "mandoc not found: the manual pages are not linted; install mandoc to lint them")
endif()
