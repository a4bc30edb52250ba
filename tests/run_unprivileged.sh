#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program's permission checks as an unprivileged user when CTest
# runs as root (as CI does), since root reads and writes past any permission
# and the checks would only skip there. Usage: run_unprivileged.sh TEST [ARGS…]
# (ARGS name the test functions). Run by any other user, it runs the test as
# that user. A check that still skips fails the run: it would prove nothing.
set -eu
test_program=$1
shift
if [ "$(id -u)" -ne 0 ]; then
    output=$("$test_program" "$@") && status=0 || status=$?
else
    if ! id nobody >/dev/null 2>&1; then
        echo "SKIP: this machine has no user nobody to run the permission checks as"
        exit 77
    fi
    group=$(id -gn nobody)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    chown nobody:"$group" "$work"
    as_nobody="setpriv --reuid=nobody --regid=$group --clear-groups"
    if ! $as_nobody test -x "$test_program"; then
        echo "FAIL: nobody cannot run $test_program: build in a folder every user may enter"
        exit 1
    fi
    # The test's temporary files, settings and data go to a folder nobody owns.
    output=$(cd "$work" && $as_nobody env HOME="$work" TMPDIR="$work" XDG_RUNTIME_DIR="$work" \
        "$test_program" "$@") && status=0 || status=$?
fi
printf '%s\n' "$output"
if printf '%s\n' "$output" | grep -q '^SKIP '; then
    echo "FAIL: a permission check skipped instead of running"
    exit 1
fi
if ! printf '%s\n' "$output" | grep -v 'TestCase()' | grep -q '^PASS '; then
    echo "FAIL: no permission check ran"
    exit 1
fi
exit "$status"
