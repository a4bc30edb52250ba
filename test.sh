#!/usr/bin/env bash
# Installs what building and testing need, builds everything with warnings as
# errors, and runs every test headless through CTest.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
tabloved_install run test
tabloved_configure -DTABLOVED_WERROR=ON -DBUILD_TESTING=ON -DTABLOVED_BENCHMARKS=ON \
    -DTABLOVED_FUZZERS=ON
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
