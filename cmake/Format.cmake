# SPDX-License-Identifier: GPL-3.0-or-later
# clang-format over the project's C++ sources: the target `format` rewrites
# them, the test format_check fails on any file that would change.
find_program(TABLOVED_CLANG_FORMAT NAMES clang-format clang-format-14
    DOC "clang-format, for the format target and check")
add_feature_info(Formatting TABLOVED_CLANG_FORMAT "the format target and the format_check test")
if(NOT TABLOVED_CLANG_FORMAT)
    return()
endif()
set(format_script ${CMAKE_CURRENT_LIST_DIR}/RunClangFormat.cmake)
add_custom_target(format
    COMMAND ${CMAKE_COMMAND} -DCLANG_FORMAT=${TABLOVED_CLANG_FORMAT} -DTOP=${PROJECT_SOURCE_DIR}
        -DCHECK=OFF -P ${format_script}
    COMMENT "Formatting the sources with clang-format"
    VERBATIM)
if(BUILD_TESTING)
    add_test(NAME format_check
        COMMAND ${CMAKE_COMMAND} -DCLANG_FORMAT=${TABLOVED_CLANG_FORMAT}
            -DTOP=${PROJECT_SOURCE_DIR} -DCHECK=ON -P ${format_script})
endif()
