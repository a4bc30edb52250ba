#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built program into a temporary prefix (whose name holds a space,
# as a home folder may) and checks that it lands as a desktop application: the
# program with help.chm beside it, the link in bin/, the desktop entry naming
# the program and both file types, the MIME types, the AppStream entry and the icons.
#
#   check_install.sh <cmake> <build dir> <app dir> <bin dir> <data dir> <icon sizes, comma-separated>
set -euo pipefail

cmake=$1 build=$2 appdir=$3 bindir=$4 datadir=$5 icon_sizes=$6

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/local prefix"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
    cat "$work/install.log" >&2
    echo "FAIL: cmake --install failed" >&2
    exit 1
}

program="$prefix/$appdir/tabloved"
[ -x "$program" ] || fail "program not installed as $program"

help="$prefix/$appdir/help.chm"
if [ ! -f "$help" ]; then
    fail "help.chm not beside the program ($help)"
elif [ "$(head -c 4 "$help")" != "ITSF" ]; then
    fail "help.chm is not a compiled HTML help file"
elif command -v enum_chmLib >/dev/null 2>&1; then
    listing=$(enum_chmLib "$help")
    for page in /index.html /toc.hhc /index.hhk /keys.html /files.html; do
        grep -qE "[[:space:]]$page\$" <<<"$listing" || fail "help.chm lacks $page"
    done
fi

link="$prefix/$bindir/tabloved"
if [ ! -L "$link" ]; then
    fail "no link $link"
elif [ "$(readlink -f "$link")" != "$(readlink -f "$program")" ]; then
    fail "$link does not lead to the program"
fi

desktop="$prefix/$datadir/applications/tabloved.desktop"
if [ ! -f "$desktop" ]; then
    fail "no desktop entry $desktop"
else
    grep -qxF "Exec=\"$program\" %f" "$desktop" || fail "desktop entry does not start $program: $(grep '^Exec=' "$desktop")"
    grep -qx 'Icon=tabloved' "$desktop" || fail "desktop entry does not use the program's icon"
    mime_types=$(sed -n 's/^MimeType=//p' "$desktop")
    for type in application/x-tabloved-table application/x-tabloved-calendar; do
        [[ ";$mime_types" == *";$type;"* ]] || fail "desktop entry lacks MimeType $type"
    done
    if command -v desktop-file-validate >/dev/null 2>&1; then
        desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
    fi
fi

mime_xml="$prefix/$datadir/mime/packages/tabloved.xml"
if [ ! -f "$mime_xml" ]; then
    fail "no MIME types $mime_xml"
else
    grep -q 'type="application/x-tabloved-table"' "$mime_xml" || fail "MIME types lack the table"
    grep -q 'type="application/x-tabloved-calendar"' "$mime_xml" || fail "MIME types lack the calendar"
    grep -q '<glob pattern="\*.ftb"/>' "$mime_xml" || fail "MIME types lack *.ftb"
    grep -q '<glob pattern="\*.fkl"/>' "$mime_xml" || fail "MIME types lack *.fkl"
    grep -q '<comment>Футбольная таблица</comment>' "$mime_xml" || fail "table type not named"
    grep -q '<comment>Футбольный календарь</comment>' "$mime_xml" || fail "calendar type not named"
    # The install refreshes the prefix's MIME database when the tool exists:
    # the database then knows both types, which also proves the XML is sound.
    if command -v update-mime-database >/dev/null 2>&1; then
        globs="$prefix/$datadir/mime/globs2"
        grep -q ':application/x-tabloved-table:\*\.ftb' "$globs" 2>/dev/null || fail "MIME database does not map *.ftb"
        grep -q ':application/x-tabloved-calendar:\*\.fkl' "$globs" 2>/dev/null || fail "MIME database does not map *.fkl"
    fi
fi

metainfo="$prefix/$datadir/metainfo/org.example.tabloved.metainfo.xml"
if [ ! -f "$metainfo" ]; then
    fail "no AppStream entry $metainfo"
else
    grep -qxF '  <launchable type="desktop-id">tabloved.desktop</launchable>' "$metainfo" ||
        fail "the AppStream entry does not name the launcher"
    if command -v appstreamcli >/dev/null 2>&1; then
        appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate rejects $metainfo"
    fi
fi

IFS=, read -ra sizes <<<"$icon_sizes"
for size in "${sizes[@]}"; do
    icon="$prefix/$datadir/icons/hicolor/${size}x${size}/apps/tabloved.png"
    [ -f "$icon" ] || fail "no icon $icon"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed; install log:" >&2
    cat "$work/install.log" >&2
    exit 1
fi
echo "Installed layout is complete under a temporary prefix."
