# Cross-compiles the programs into 64-bit Windows .exe files with MinGW-w64 (on Debian:
# apt-get install g++-mingw-w64-x86-64-posix). Used by the `windows` preset:
#   cmake --workflow --preset windows          -> build/windows/bin/<program>.exe
# The .exe files are linked statically, so each runs on its own with nothing but Windows' C runtime.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw x86_64-w64-mingw32)
find_program(CMAKE_CXX_COMPILER NAMES ${mingw}-g++-posix ${mingw}-g++)
if(NOT CMAKE_CXX_COMPILER)
    message(FATAL_ERROR "No MinGW-w64 C++ compiler (${mingw}-g++) found. "
                        "On Debian: apt-get install g++-mingw-w64-x86-64-posix")
endif()

# Headers and libraries come from the MinGW-w64 tree only; build tools from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
