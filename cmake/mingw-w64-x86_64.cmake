# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix thread
# model, which std::thread and Qt need). Used for static Qt and for the program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TABLOVED_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TABLOVED_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TABLOVED_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TABLOVED_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${TABLOVED_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static Qt for Windows (scripts/windows.sh builds it into the cache): its
# packages are looked up there; moc, uic and rcc come from the host's Qt.
if(TABLOVED_QT_WINDOWS)
    list(APPEND CMAKE_FIND_ROOT_PATH ${TABLOVED_QT_WINDOWS})
    list(APPEND CMAKE_PREFIX_PATH ${TABLOVED_QT_WINDOWS})
endif()
