#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine, headless, in the build's own Wine prefix
# (CTest's CMAKE_CROSSCOMPILING_EMULATOR for build-windows/):
#
#   scripts/wine-run.sh PROGRAM.exe ARGS...
#
# Under Wine, Qt takes its platform from the command line only, so
# $QT_QPA_PLATFORM (with a Unix path of its configfile turned into Wine's Z:
# drive) is passed as -platform. The offscreen platform reads its fonts from
# $QT_QPA_FONTDIR, by default build-windows/fonts (scripts/windows.sh fills it).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=${TABLOVED_WINEPREFIX:-$top/build-windows/wine}
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko download offered when the prefix is made.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export QT_QPA_FONTDIR=${QT_QPA_FONTDIR:-$top/build-windows/fonts}
args=("$@")
if [ -n "${QT_QPA_PLATFORM:-}" ]; then
    args+=(-platform "${QT_QPA_PLATFORM//=\//=Z:\/}")
fi
exec wine "${args[@]}"
