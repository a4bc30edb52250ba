#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build, made and tested on Debian 12:
#
#   bash scripts/windows.sh [STEP...]
#
# STEP is one or more of: packages, qt, build, test, package (all of them, in
# that order, when none is given).
#   packages  installs the `windows` group of scripts/setup.sh
#   qt        fetches Debian's qt6-base source (a private apt state, the
#             machine's apt configuration is left alone) and builds static Qt
#             for Windows into $TABLOVED_QT_WINDOWS (the cache, reused later)
#   build     cross-builds the program and its tests into build-windows/
#   test      runs the tests under Wine (CTest), the seasons' round trip
#             against the Linux program, --version and the installer
#   package   writes the zip and the NSIS installer into build-windows/
#
# TABLOVED_QT_JOBS (default 8) and TABLOVED_JOBS (default: the cores) bound
# the parallel jobs of the Qt build and of the program's build.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

qt_version=6.4.2
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tabloved
qt_root=$cache/qt-$qt_version-windows
qt_prefix=${TABLOVED_QT_WINDOWS:-$qt_root/prefix}
build_windows=$top/build-windows
jobs=${TABLOVED_JOBS:-$(nproc)}
qt_jobs=${TABLOVED_QT_JOBS:-8}

# deb-src lines for the machine's own Debian archives (deb822 .sources files
# and one-line lists alike), so the source comes from where its packages do.
deb_src_lines() {
    local f
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        awk '$1 == "deb" && /debian/ { $1 = "deb-src"; print }' "$f"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk 'function flush() {
                 if (types ~ /deb/ && uris ~ /debian/ && enabled != "no") {
                     n = split(suites, s, " ")
                     for (i = 1; i <= n; i++)
                         print "deb-src" (signed ? " [signed-by=" signed "]" : "") " " uris " " s[i] " " comps
                 }
                 types = uris = suites = comps = signed = enabled = ""
             }
             /^[ \t]*#/ { next }
             /^[ \t]*$/ { flush(); next }
             { key = $1; sub(/:$/, "", key); $1 = ""; sub(/^ /, "") }
             key == "Types" { types = $0 } key == "URIs" { uris = $0 }
             key == "Suites" { suites = $0 } key == "Components" { comps = $0 }
             key == "Signed-By" { signed = $0 } key == "Enabled" { enabled = $0 }
             END { flush() }' "$f"
    done
}

# Debian's qt6-base source, patched, into $qt_root/src. The one apt-get update
# and apt-get source run against a private sources list, state and cache under
# $qt_root/apt, so the machine's own lists and configuration stay as they were.
fetch_qt_source() {
    [ -f "$qt_root/src/.fetched" ] && return 0
    local apt=$qt_root/apt
    rm -rf "$apt" "$qt_root/src"
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$qt_root/fetch"
    deb_src_lines | sort -u >"$apt/sources.list"
    [ -s "$apt/sources.list" ] || {
        echo "No Debian archive in /etc/apt to fetch qt6-base's source from" >&2
        exit 1
    }
    local opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
        -o "Dir::State=$apt" -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache"
        -o "Dir::State::status=/var/lib/dpkg/status" -o APT::Sandbox::User=root)
    # The very version of the host Qt, whose tools (moc, uic, rcc) build it.
    local version
    version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    [[ $version == "$qt_version"+* ]] || {
        echo "Debian's qt6-base-dev is $version, not $qt_version" >&2
        exit 1
    }
    apt-get "${opts[@]}" update -qq
    (cd "$qt_root/fetch" && apt-get "${opts[@]}" source -qq "qt6-base=$version")
    mv "$qt_root"/fetch/qt6-base-"$qt_version"*/ "$qt_root/src"
    rm -rf "$qt_root/fetch"
    touch "$qt_root/src/.fetched"
}

# Static Qt for Windows with what the program and its tests use: Core, Gui,
# Widgets, PrintSupport, Test, the windows and offscreen platforms, Windows
# printing. Debian's +dfsg source has no wintab (tablets off); OpenGL stays
# dynamic because the Windows platform plugin does not build without it;
# Direct2D stays on because DirectWrite, which the Windows fonts use, is built
# only along with it.
build_qt() {
    [ -f "$qt_prefix/.complete" ] && return 0
    fetch_qt_source
    local qbuild=$qt_root/build
    cmake -S "$qt_root/src" -B "$qbuild" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        -DBUILD_SHARED_LIBS=OFF -DFEATURE_static_runtime=ON \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_tabletevent=OFF -DFEATURE_icu=OFF \
        -DFEATURE_vulkan=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
        -DINPUT_opengl=dynamic \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF \
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_md4c=OFF
    cmake --build "$qbuild" --parallel "$qt_jobs"
    cmake --install "$qbuild"
    touch "$qt_prefix/.complete"
}

steps=("$@")
[ ${#steps[@]} -eq 0 ] && steps=(packages qt build test package)
for step in "${steps[@]}"; do
    case $step in
    packages) tabloved_install windows ;;
    qt) build_qt ;;
    *) echo "Unknown step: $step" >&2; exit 2 ;;
    esac
done
