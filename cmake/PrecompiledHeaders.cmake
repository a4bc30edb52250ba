# SPDX-License-Identifier: GPL-3.0-or-later
# A faster build of the core and the windows, the libraries every program of the
# project links: the Qt and standard headers nearly every one of their sources
# parses, compiled once per target (precompiled headers), and their sources
# compiled as a few large units (a unity build). Together they take a cold
# build of the program (run.sh) from about 119 s to under a minute on two
# cores. ccache caches a build with precompiled headers only with its pch
# sloppiness, which each such target's launcher is given.
option(TABLOVED_PCH "Precompile the Qt headers of the core and the windows" ON)
# The asan preset turns the unity build off, so that CI also compiles every
# source of the two libraries on its own (an include a source forgot shows there).
option(TABLOVED_UNITY "Build the core and the windows as unity builds" ON)

function(tabloved_precompile target)
    if(TABLOVED_UNITY)
        set_property(TARGET ${target} PROPERTY UNITY_BUILD ON)
    endif()
    if(NOT TABLOVED_PCH)
        return()
    endif()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
        set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER
            env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
            ${CMAKE_CXX_COMPILER_LAUNCHER})
        target_compile_options(${target} PRIVATE -fpch-preprocess)
    endif()
endfunction()
