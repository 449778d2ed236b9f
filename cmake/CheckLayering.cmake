# Checks the include rules below SOURCES: cmake -DSOURCES=src -P cmake/CheckLayering.cmake
cmake_minimum_required(VERSION 3.25)

get_filename_component(SOURCES "${SOURCES}" ABSOLUTE)
file(GLOB_RECURSE files RELATIVE "${SOURCES}" "${SOURCES}/*.h" "${SOURCES}/*.cpp")
if(NOT files)
    message(FATAL_ERROR "no sources in ${SOURCES}")
endif()

# The standard library, GLM, fmt and our own headers may be included anywhere.
set(open_to_all "^(<[a-z_]+>|<(glm|fmt)/|\"(Engine|Game)/)")

foreach(file IN LISTS files)
    file(STRINGS "${SOURCES}/${file}" lines REGEX "^[ \t]*#[ \t]*include" ENCODING UTF-8)
    foreach(line IN LISTS lines)
        string(REGEX MATCH "[<\"][^>\"]+[>\"]" header "${line}")
        if(header MATCHES "\\.\\./")
            message(SEND_ERROR "${file} includes ${header}: includes are rooted at src/")
        elseif(file MATCHES "^Engine/" AND header MATCHES "^.Game/")
            message(SEND_ERROR "${file} includes ${header}: the engine must not know the game")
        elseif(file MATCHES "^Engine/(.*\\.cpp$|(.*/)?Private/)")
            continue()
        elseif(header MATCHES "^.Engine/(.*/)?Private/")
            message(SEND_ERROR "${file} includes ${header}, which is private to the engine")
        elseif(NOT header MATCHES "${open_to_all}" AND NOT (file STREQUAL "Main.cpp" AND header MATCHES "^<CLI/"))
            message(SEND_ERROR "${file} includes ${header}: only the engine's sources and private headers may")
        endif()
    endforeach()
endforeach()
