#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The re-run as nobody (run_unprivileged.sh) of a checkout nobody cannot enter:
# the script, the tests' data and the test program in a folder of mode 0700, as
# root's home is on Debian, and root's TMPDIR in that folder too. Usage:
# unprivileged_from_closed_folder.sh TEST [ARGS…], as for run_unprivileged.sh.
set -eu
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: only root hands the permission checks to nobody"
    exit 77
fi
tests=$(cd "$(dirname "$0")" && pwd)
closed=$(mktemp -d)
trap 'rm -rf "$closed"' EXIT
chmod 0700 "$closed"
mkdir "$closed/tests" "$closed/bin" "$closed/tmp"
cp "$tests/run_unprivileged.sh" "$closed/tests/"
cp -R "$tests/data" "$closed/tests/data"
cp "$1" "$closed/bin/"
program=$closed/bin/$(basename "$1")
shift
TMPDIR="$closed/tmp" sh "$closed/tests/run_unprivileged.sh" "$program" "$@"
