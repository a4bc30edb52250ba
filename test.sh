#!/usr/bin/env bash
# Installs what building and testing need, builds everything with warnings as
# errors, and runs every test headless through CTest.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
tabloved_install run test
tabloved_configure ci
cd "$top"
cmake --build --preset ci --parallel "$(nproc)"
ctest --preset ci --parallel "$(nproc)"
