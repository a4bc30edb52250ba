#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running the program needs, builds the program and
# its help file, and starts it with the given arguments (tabloved [TABLE.ftb]
# [CALENDAR.fkl]). The tests, benchmarks and fuzzers are left alone.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
tabloved_install run
# Configured once; later builds re-run CMake by themselves when a CMakeLists changes.
if [ ! -f "$build_dev/CMakeCache.txt" ]; then
    tabloved_configure dev
fi
(cd "$top" && cmake --build --preset dev --parallel "$(nproc)")
exec "$build_dev/bin/tabloved" "$@"
