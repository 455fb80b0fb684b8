include(GNUInstallDirs)

# add_program(<dir> [NAME <binary>] [DEFINES <definition>...])
# Builds <dir>/main.cpp (relative to the calling CMakeLists.txt) into <build>/bin/<binary>, where
# <binary> defaults to the directory's name, and installs it. Every program is recorded in the
# global property SUITE_PROGRAMS, which the tests use to find what each test binary needs.
#
# The manual page <dir>/<dirname>.1 is installed into share/man/man1 under the binary's name, and
# under the directory's name too where the two differ (record-list.1 becomes record-list-head.1,
# record-list-tail.1 and record-list.1), so that `man <binary>` finds it. The rule is OPTIONAL: a
# page written after the build was configured is installed all the same, and a missing one is no
# error.
function(add_program dir)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "NAME" "DEFINES")
    get_filename_component(dirname "${dir}" NAME)
    set(name "${dirname}")
    if(ARG_NAME)
        set(name "${ARG_NAME}")
    endif()
    add_executable(${name} "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/main.cpp")
    target_compile_definitions(${name} PRIVATE ${ARG_DEFINES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
    install(TARGETS ${name} RUNTIME)
    set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${name})

    set(page "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${dirname}.1")
    set(man_names ${name})
    get_property(installed GLOBAL PROPERTY SUITE_MAN_PAGES)
    if(NOT dirname IN_LIST installed)
        list(APPEND man_names ${dirname})
    endif()
    list(REMOVE_DUPLICATES man_names)
    foreach(man_name IN LISTS man_names)
        install(FILES "${page}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1" RENAME "${man_name}.1" OPTIONAL)
        set_property(GLOBAL APPEND PROPERTY SUITE_MAN_PAGES ${man_name})
    endforeach()
endfunction()
