#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and testing need, builds everything with warnings as
# errors, and runs every test headless through CTest; then builds the core,
# window and soak tests again under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs them (TABLOVED_ASAN=0 leaves that second pass out); then, when Qt
# for Windows is in the cache, cross-builds the program and its tests for
# Windows and runs them under Wine (scripts/windows.sh; TABLOVED_WINDOWS=0
# leaves it out).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
tabloved_install run test
tabloved_configure ci
cd "$top"
cmake --build --preset ci --parallel "$(nproc)"
ctest --preset ci --parallel "$(nproc)"
if [ "${TABLOVED_ASAN:-1}" != 0 ]; then
    tabloved_configure asan
    cmake --build --preset asan --parallel "$(nproc)"
    ctest --preset asan --parallel "$(nproc)"
fi
if [ "${TABLOVED_WINDOWS:-1}" != 0 ]; then
    qt_windows=${TABLOVED_QT_WINDOWS:-${XDG_CACHE_HOME:-$HOME/.cache}/tabloved/qt-6.4.2-windows/prefix}
    if [ -f "$qt_windows/.complete" ]; then
        bash scripts/windows.sh packages build package test
    else
        echo "Windows pass skipped: no Qt for Windows yet; bash scripts/windows.sh builds it"
    fi
fi
