# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cmake --install: writes the desktop entry with the program's full
# installed path, installs it, and refreshes the desktop's MIME and launcher
# caches of the prefix when installing straight into it (not into DESTDIR).

if(IS_ABSOLUTE "${TABLOVED_APPDIR}")
    set(program "${TABLOVED_APPDIR}/tabloved")
else()
    set(program "${CMAKE_INSTALL_PREFIX}/${TABLOVED_APPDIR}/tabloved")
endif()
if(IS_ABSOLUTE "${TABLOVED_DATADIR}")
    set(datadir "${TABLOVED_DATADIR}")
else()
    set(datadir "${CMAKE_INSTALL_PREFIX}/${TABLOVED_DATADIR}")
endif()

# Exec quoting of the desktop entry format: inside double quotes a backslash,
# double quote, backquote and dollar sign are escaped with a backslash, and the
# string escaping then doubles every backslash; a percent sign is doubled.
set(exec "${program}")
string(REPLACE "\\" "\\\\\\\\" exec "${exec}")
string(REPLACE "\"" "\\\\\"" exec "${exec}")
string(REPLACE "`" "\\\\`" exec "${exec}")
string(REPLACE "$" "\\\\$" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
if(NOT exec STREQUAL program OR program MATCHES "[ \t'<>~|&;*?#()]")
    set(exec "\"${exec}\"")
endif()

set(TABLOVED_DESKTOP_EXEC "${exec}")
configure_file("${TABLOVED_DESKTOP_TEMPLATE}" "${TABLOVED_DESKTOP_OUTPUT}" @ONLY)
file(INSTALL DESTINATION "${datadir}/applications" TYPE FILE FILES "${TABLOVED_DESKTOP_OUTPUT}")

if("$ENV{DESTDIR}" STREQUAL "")
    find_program(update_mime update-mime-database)
    if(update_mime)
        execute_process(COMMAND "${update_mime}" "${datadir}/mime"
            RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    endif()
    find_program(update_desktop update-desktop-database)
    if(update_desktop)
        execute_process(COMMAND "${update_desktop}" -q "${datadir}/applications"
            RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    endif()
endif()
