# Run by `cmake --install` (and so by cpack) in a package build, after every other install rule
# (cmake/package.cmake sets SUITE_PAGES_MODE, SUITE_MANDIR, SUITE_DOCDIR and SUITE_MANDOC).
# It turns the installed manual pages, <mandir>/man1/<name>.1, into the package's form:
#   deb: each page compressed with `gzip -9n` (the most compression, and no file name or time in the
#        header, so a page gives the same bytes on every build), and the changelog likewise;
#   zip: each page rendered by mandoc as plain ASCII text 78 columns wide, without the backspace
#        overstrikes that make bold and underline on a terminal, with CR LF line ends, into
#        manual/<name>.txt; the pages themselves are removed.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(GLOB pages "${root}/${SUITE_MANDIR}/man1/*.1")
if(pages STREQUAL "")
    message(FATAL_ERROR "no manual pages installed in ${root}/${SUITE_MANDIR}/man1")
endif()

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        string(REPLACE ";" " " command "${ARGN}")
        message(FATAL_ERROR "${command}: ${status}")
    endif()
endfunction()

if(SUITE_PAGES_MODE STREQUAL "deb")
    run(gzip -9nf ${pages} "${root}/${SUITE_DOCDIR}/changelog")
elseif(SUITE_PAGES_MODE STREQUAL "zip")
    string(ASCII 8 backspace)
    file(MAKE_DIRECTORY "${root}/manual")
    foreach(page IN LISTS pages)
        get_filename_component(name "${page}" NAME_WE)
        execute_process(COMMAND "${SUITE_MANDOC}" -T ascii -O width=78 "${page}"
                        RESULT_VARIABLE status OUTPUT_VARIABLE text)
        if(NOT status EQUAL 0 OR text STREQUAL "")
            message(FATAL_ERROR "mandoc -T ascii ${page}: exit status ${status}")
        endif()
        string(REGEX REPLACE ".${backspace}" "" text "${text}")
        string(REPLACE "\n" "\r\n" text "${text}")
        file(WRITE "${root}/manual/${name}.txt" "${text}")
        message(STATUS "Rendering: ${root}/manual/${name}.txt")
    endforeach()
    file(REMOVE_RECURSE "${root}/${SUITE_MANDIR}")
    # The man directory's parents (share/) go too where nothing else is in them.
    get_filename_component(dir "${root}/${SUITE_MANDIR}" DIRECTORY)
    while(NOT dir STREQUAL root AND IS_DIRECTORY "${dir}")
        file(GLOB left "${dir}/*")
        if(NOT left STREQUAL "")
            break()
        endif()
        file(REMOVE_RECURSE "${dir}")
        get_filename_component(dir "${dir}" DIRECTORY)
    endwhile()
else()
    message(FATAL_ERROR "SUITE_PAGES_MODE is \"${SUITE_PAGES_MODE}\", not deb or zip")
endif()
