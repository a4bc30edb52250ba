#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every
# test headless through CTest.
set -euo pipefail
export TABLOVED_CMAKE_ARGS="-DTABLOVED_WERROR=ON ${TABLOVED_CMAKE_ARGS:-}"
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
