#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine, headless, in the build's own Wine prefix
# (CTest's CMAKE_CROSSCOMPILING_EMULATOR for build-windows/):
#
#   scripts/wine-run.sh PROGRAM.exe ARGS...
#
# Wine hands a Windows program no QT_* variable of this machine's, so the
# tests name their platform on their command line (tests/CMakeLists.txt),
# and the offscreen platform's font folder, QT_QPA_FONTDIR, is set in the
# prefix's registry (scripts/windows.sh, which makes the prefix).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=${TABLOVED_WINEPREFIX:-$top/build-windows/wine}
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko download offered when the prefix is made.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# Wine's note that it has no 32-bit part: the programs are all 64-bit.
exec wine "$@" 2> >(grep -v -e 'wine32 is missing' -e 'multiarch needs' -e 'dpkg --add-architecture' \
    -e 'apt-get install wine32' >&2)
