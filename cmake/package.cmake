# The packages a user installs, built with CPack by one workflow each:
#   cmake --workflow --preset package           -> build/package/console-suite_<version>_<arch>.deb
#   cmake --workflow --preset windows-package   -> build/windows-package/console-suite-<version>-windows-x86_64.zip
# SUITE_PACKAGE, set by those two presets, says which package a build makes; in every other build it
# is empty and this file adds nothing, so their `cmake --install` stays as it is.
set(SUITE_PACKAGE "" CACHE STRING "The package `cpack` makes of this build: deb, zip, or empty for none")
if(SUITE_PACKAGE STREQUAL "")
    return()
endif()

set(CPACK_PACKAGE_NAME "${PROJECT_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small console programs with exact, byte-for-byte output")
# The maintainer, as packaging/changelog and packaging/copyright name them too.
set(CPACK_PACKAGE_CONTACT "Console suite maintainers <maintainers@console-suite.example.org>")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}")
set(CPACK_STRIP_FILES ON)
set(packaging "${PROJECT_SOURCE_DIR}/packaging")

if(SUITE_PACKAGE STREQUAL "deb")
    # The programs' names are short and common (Debian's own idle package owns /usr/bin/idle), so the
    # package keeps them, and their manual pages, out of the directories every user's PATH and
    # MANPATH hold: /usr/lib/console-suite/bin, with the pages in /usr/lib/console-suite/share/man,
    # where man finds them once that bin directory is on PATH. The package preset sets this layout;
    # a deb built with another one could own files of other packages.
    set(bindir "lib/${PROJECT_NAME}/bin")
    set(mandir "lib/${PROJECT_NAME}/share/man")
    if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr" OR NOT CMAKE_INSTALL_BINDIR STREQUAL bindir
       OR NOT CMAKE_INSTALL_MANDIR STREQUAL mandir)
        message(FATAL_ERROR "The Debian package installs into /usr with CMAKE_INSTALL_BINDIR=${bindir} and "
                            "CMAKE_INSTALL_MANDIR=${mandir}; configure it with the package preset "
                            "(cmake --workflow --preset package).")
    endif()

    # The changelog's first entry is the package's version: a release adds an entry there and
    # raises project(... VERSION ...) to match.
    file(STRINGS "${packaging}/changelog" first LIMIT_COUNT 1)
    if(NOT first MATCHES "^${PROJECT_NAME} \\(${PROJECT_VERSION}\\) ")
        message(FATAL_ERROR "packaging/changelog begins with \"${first}\", not with an entry for version "
                            "${PROJECT_VERSION} (project(... VERSION ...)): add one.")
    endif()

    find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
    if(NOT DPKG_SHLIBDEPS)
        message(FATAL_ERROR "The Debian package's dependencies are computed by dpkg-shlibdeps: apt-get install dpkg-dev")
    endif()

    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    # The dependencies are what dpkg-shlibdeps (Debian package dpkg-dev) finds the programs linked
    # against: the C and C++ runtime libraries.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
    # CPack puts the summary before it, as the first line.
    set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Thirty-five small programs (thirty-six binaries) that each read numbers or
lines from standard input, compute one result and write it in an exact form:
case and letter tools, digit and number puzzles, sequences, tables, a record
list and a score sheet.
.
The programs are installed in /usr/lib/console-suite/bin, out of the common
PATH, as some of their names are taken by other packages. Put that directory
on PATH to run them by name; man then finds their manual pages.")

    install(FILES "${PROJECT_SOURCE_DIR}/README.md" "${packaging}/copyright" "${packaging}/changelog"
            DESTINATION "${CMAKE_INSTALL_DOCDIR}")
    install(FILES "${packaging}/lintian-overrides" DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides"
            RENAME "${PROJECT_NAME}")
    set(pages_mode deb)
elseif(SUITE_PACKAGE STREQUAL "zip")
    # The zip holds one folder: the .exe files, README.txt and manual\<program>.txt.
    if(NOT CMAKE_INSTALL_BINDIR STREQUAL ".")
        message(FATAL_ERROR "The Windows zip puts the programs at its top (CMAKE_INSTALL_BINDIR=.); "
                            "configure it with the windows-package preset (cmake --workflow --preset windows-package).")
    endif()
    find_program(MANDOC mandoc)
    if(NOT MANDOC)
        message(FATAL_ERROR "The Windows zip carries the manual pages as text, rendered by mandoc: "
                            "apt-get install mandoc")
    endif()
    set(CPACK_GENERATOR ZIP)
    set(CPACK_SYSTEM_NAME windows-x86_64)
    configure_file("${packaging}/README-windows.txt" README.txt @ONLY NEWLINE_STYLE CRLF)
    install(FILES "${CMAKE_CURRENT_BINARY_DIR}/README.txt" DESTINATION .)
    set(pages_mode zip)
else()
    message(FATAL_ERROR "SUITE_PACKAGE is \"${SUITE_PACKAGE}\": it is deb, zip, or empty for no package")
endif()

# Runs after every other install rule (this file is included last): turns the installed pages and
# changelog into the package's form (cmake/package_pages.cmake says how).
install(CODE "set(SUITE_PAGES_MODE ${pages_mode})
set(SUITE_MANDIR \"${CMAKE_INSTALL_MANDIR}\")
set(SUITE_DOCDIR \"${CMAKE_INSTALL_DOCDIR}\")
set(SUITE_MANDOC \"${MANDOC}\")")
install(SCRIPT "${CMAKE_CURRENT_LIST_DIR}/package_pages.cmake")

include(CPack)
