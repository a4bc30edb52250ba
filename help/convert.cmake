# SPDX-License-Identifier: GPL-3.0-or-later
# Turns one help source, kept in UTF-8 so it reads right in an editor and a
# browser, into the Windows-1251 file that goes into help.chm: CHM viewers read
# the contents and index in the code page of the help file's language (Russian,
# 0x419), and the pages declare the same charset so every viewer agrees.
#
#   cmake -DICONV=<iconv> -DSOURCE=<utf-8 file> -DTARGET=<windows-1251 file> -P convert.cmake

file(READ "${SOURCE}" text)
string(REPLACE "charset=utf-8" "charset=windows-1251" text "${text}")
file(WRITE "${TARGET}.utf-8" "${text}")
execute_process(
    COMMAND "${ICONV}" -f UTF-8 -t WINDOWS-1251 "${TARGET}.utf-8"
    OUTPUT_FILE "${TARGET}"
    RESULT_VARIABLE status
    ERROR_VARIABLE message)
file(REMOVE "${TARGET}.utf-8")
if(NOT status EQUAL 0)
    file(REMOVE "${TARGET}")
    message(FATAL_ERROR "${SOURCE}: not convertible to Windows-1251: ${message}")
endif()
