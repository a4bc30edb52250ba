#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as a packager does, from a plain Release
# configuration of the sources (the program and its help only), and checks it:
# its control fields, its file list, the desktop entry it carries, its AppStream
# entry (appstreamcli validate-tree), lintian finding neither an error nor a warning,
# and the unpacked program answering --version.
#
#   check_package.sh <cmake> <cpack> <source dir> <version> <c++ compiler>
#                    <compiler launcher, may be empty> <warnings as errors: ON/OFF>
set -euo pipefail

cmake=$1 cpack=$2 source=$3 version=$4 compiler=$5 launcher=$6 werror=${7:-OFF}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build="$work/build"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

"$cmake" -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$compiler" \
    -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" -DTABLOVED_WERROR="$werror" -DBUILD_TESTING=OFF \
    -DTABLOVED_BENCHMARKS=OFF -DTABLOVED_FUZZERS=OFF -DTABLOVED_TOOLS=OFF >"$work/build.log" 2>&1 &&
    "$cmake" --build "$build" --target tabloved tabloved_help --parallel "$(nproc)" \
        >>"$work/build.log" 2>&1 || {
    cat "$work/build.log" >&2
    echo "FAIL: the Release build failed" >&2
    exit 1
}

(cd "$build" && "$cpack" -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack -G DEB failed" >&2
    exit 1
}
deb="$work/out/tabloved_${version}_amd64.deb"
if [ ! -f "$deb" ]; then
    ls "$work/out" >&2
    echo "FAIL: no $deb" >&2
    exit 1
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tabloved ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = amd64 ] || fail "Architecture is '$(field Architecture)'"
depends=$(field Depends)
for package in libqt6widgets6 libqt6core6 libstdc++6 libc6 xchm qt6-translations-l10n; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"

# The file list: exactly the program, its help, the link, the launcher, the
# types and the icons (no cache of a desktop database, no build path).
dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -v '/$' | sort >"$work/files"
expected=(
    ./usr/bin/tabloved
    ./usr/lib/tabloved/help.chm
    ./usr/lib/tabloved/tabloved
    ./usr/share/applications/tabloved.desktop
    ./usr/share/mime/packages/tabloved.xml
    ./usr/share/metainfo/org.example.tabloved.metainfo.xml
    ./usr/share/doc/tabloved/copyright
    ./usr/share/doc/tabloved/changelog.gz
    ./usr/share/man/man1/tabloved.1.gz
)
for file in "${expected[@]}"; do
    grep -qxF "$file" "$work/files" || fail "package lacks $file"
done
grep -qE '^\./usr/share/icons/hicolor/[0-9]+x[0-9]+/apps/tabloved\.png$' "$work/files" ||
    fail "package holds no icon"
unexpected=$(grep -vxF -f <(printf '%s\n' "${expected[@]}") "$work/files" |
    grep -vE '^\./usr/share/icons/hicolor/[0-9]+x[0-9]+/apps/tabloved\.png$' || true)
[ -z "$unexpected" ] || fail "package holds more than the program: $unexpected"

# Debian's own checker; the note it prints when run as root is no finding.
lintian --tag-display-limit 0 --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || {
    cat "$work/lintian.log" >&2
    fail "lintian reports errors or warnings"
}

root="$work/root"
dpkg-deb -x "$deb" "$root"
grep -q '^License: GPL-3.0-or-later$' "$root/usr/share/doc/tabloved/copyright" ||
    fail "copyright names no GPL-3.0-or-later licence"
grep -qxF 'Exec=/usr/lib/tabloved/tabloved %f' "$root/usr/share/applications/tabloved.desktop" ||
    fail "desktop entry: $(grep '^Exec=' "$root/usr/share/applications/tabloved.desktop")"
# What software centres read: AppStream's own validator on the unpacked tree,
# which checks the entry and the launcher it names (no network: the screenshot's
# and the site's addresses are not fetched), and the release the package's.
metainfo="$root/usr/share/metainfo/org.example.tabloved.metainfo.xml"
appstreamcli validate-tree --no-net --pedantic --explain "$root" >"$work/appstream.log" 2>&1 || {
    cat "$work/appstream.log" >&2
    fail "appstreamcli validate rejects the AppStream entry"
}
grep -qF "<release version=\"$version\"" "$metainfo" ||
    fail "the AppStream entry names no release $version"
[ "$(readlink "$root/usr/bin/tabloved")" = ../lib/tabloved/tabloved ] ||
    fail "usr/bin/tabloved is not a link to ../lib/tabloved/tabloved"
answer=$(QT_QPA_PLATFORM=offscreen "$root/usr/lib/tabloved/tabloved" --version) ||
    fail "the unpacked program failed on --version"
[ "$answer" = "Табловед, версия $version
Лицензия: GPL-3.0-or-later" ] || fail "--version printed '$answer'"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed; cpack log:" >&2
    cat "$work/cpack.log" >&2
    exit 1
fi
echo "Package $(basename "$deb") is complete and its program runs."
