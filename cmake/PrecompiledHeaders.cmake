# Precompiled headers for the core and the windows: the Qt and standard
# headers nearly every one of their sources parses, compiled once per target.
# They shorten a cold build of the program (run.sh) by about a third.
# ccache caches a build with precompiled headers only with its pch sloppiness,
# which each such target's launcher is given.
option(TABLOVED_PCH "Precompile the Qt headers of the core and the windows" ON)

function(tabloved_precompile target)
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
