# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DCLANG_FORMAT=<clang-format> -DTOP=<repository> -DCHECK=ON|OFF -P RunClangFormat.cmake
# Every .cpp and .h of the project's folders (new files included); CHECK=ON
# only reports, failing on the first file that is not formatted.
set(sources)
foreach(folder league files ui tests bench fuzz tools)
    file(GLOB_RECURSE found ${TOP}/${folder}/*.cpp ${TOP}/${folder}/*.h)
    list(APPEND sources ${found})
endforeach()
list(APPEND sources ${TOP}/FT.cpp)
list(SORT sources)
if(CHECK)
    set(mode --dry-run --Werror)
else()
    set(mode -i)
endif()
execute_process(COMMAND ${CLANG_FORMAT} --style=file ${mode} ${sources}
    WORKING_DIRECTORY ${TOP} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "clang-format: some sources are not formatted; run the format target")
endif()
