#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program's permission checks as an unprivileged user when CTest
# runs as root (as CI does), since root reads and writes past any permission
# and the checks would only skip there. Usage: run_unprivileged.sh TEST [ARGS…]
# (ARGS name the test functions). Run by any other user, it runs the test as
# that user. A check that still skips fails the run: it would prove nothing.
#
# The checkout may lie where nobody cannot enter (root's home, a private
# temporary folder), so nobody runs a copy of the program, with a copy of the
# tests' data beside it (tests/data, named to the program by TABLOVED_TEST_DATA
# and in QT_QPA_PLATFORM's configfile), in a temporary folder of its own.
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
    as_nobody="setpriv --reuid=nobody --regid=$group --clear-groups"
    # A folder nobody owns and can reach: $TMPDIR may be root's own.
    work=
    for base in "${TMPDIR:-/tmp}" /tmp /var/tmp; do
        [ -d "$base" ] || continue
        work=$(mktemp -d "$base/tabloved-nobody.XXXXXX") || continue
        chown nobody:"$group" "$work"
        $as_nobody test -w "$work" && break
        rmdir "$work"
        work=
    done
    if [ -z "$work" ]; then
        echo "FAIL: no temporary folder nobody may enter (TMPDIR, /tmp, /var/tmp)"
        exit 1
    fi
    trap 'rm -rf "$work"' EXIT
    data=$(cd "$(dirname "$0")" && pwd)/data
    mkdir "$work/bin"
    cp "$test_program" "$work/bin/"
    cp -R "$data" "$work/data"
    chown -R nobody:"$group" "$work/bin" "$work/data"
    program=$work/bin/$(basename "$test_program")
    if ! $as_nobody test -x "$program"; then
        echo "FAIL: nobody cannot run $program"
        exit 1
    fi
    export TABLOVED_TEST_DATA="$work/data"
    case ${QT_QPA_PLATFORM:-} in
        *"configfile=$data/"*)
            QT_QPA_PLATFORM="${QT_QPA_PLATFORM%%"configfile=$data/"*}configfile=$work/data/${QT_QPA_PLATFORM#*"configfile=$data/"}"
            ;;
    esac
    # The test's temporary files, settings and data go to the folder nobody owns.
    output=$(cd "$work" && $as_nobody env HOME="$work" TMPDIR="$work" XDG_RUNTIME_DIR="$work" \
        "$program" "$@") && status=0 || status=$?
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
