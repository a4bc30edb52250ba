#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build, made and tested on Debian 12:
#
#   bash scripts/windows.sh [STEP...]
#
# STEP is one or more of: packages, qt, build, package, test (all of them, in
# that order, when none is given), or screenshot.
#   packages  installs the `windows` group of scripts/setup.sh
#   qt        fetches Debian's qt6-base source (a private apt state, the
#             machine's apt configuration is left alone) and builds static Qt
#             for Windows into $TABLOVED_QT_WINDOWS (the cache, reused later)
#   build     cross-builds the program and its tests into build-windows/, and
#             the Linux round-trip tool into build-windows/linux
#   package   writes the zip and the NSIS installer into build-windows/
#   test      runs the tests under Wine (CTest), the seasons' round trip
#             against the Linux program, --version, the zip's contents, and
#             the installer silently, for one user and for all, and its
#             uninstaller
#   screenshot  starts tabloved.exe on the example league under Wine on an
#             Xvfb display ($TABLOVED_DISPLAY, default :99) and saves
#             docs/windows.png
#
# TABLOVED_QT_JOBS (default 8) and TABLOVED_JOBS (default: the cores) bound
# the parallel jobs of the Qt build and of the program's build and tests.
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

# The notices of what static Qt holds, from its source and its build's record
# (packaging/windows/qt_notices.py), kept beside the installed Qt.
qt_notices() {
    [ -f "$qt_prefix/notices/Qt-third-party.txt" ] && return 0
    python3 "$top/packaging/windows/qt_notices.py" "$qt_root/src" "$qt_root/build" \
        "$qt_prefix/notices" >/dev/null
}

need_qt() {
    [ -f "$qt_prefix/.complete" ] || {
        echo "No Qt for Windows in $qt_prefix yet: bash scripts/windows.sh qt builds it" >&2
        exit 1
    }
}

need_build() {
    [ -f "$build_windows/bin/tabloved.exe" ] || {
        echo "No tabloved.exe in $build_windows/bin yet: bash scripts/windows.sh build" >&2
        exit 1
    }
}

version() {
    sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_windows/CMakeCache.txt"
}

launcher=()
command -v ccache >/dev/null 2>&1 &&
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

# The program and its tests for Windows, the fonts the offscreen platform
# reads under Wine, and the Linux side of the round trip.
build_program() {
    need_qt
    local started=$SECONDS
    (cd "$top" && TABLOVED_QT_WINDOWS=$qt_prefix cmake --preset windows "${launcher[@]}" >/dev/null)
    cmake --build "$build_windows" --parallel "$jobs"
    mkdir -p "$build_windows/fonts"
    local font
    for font in /usr/share/fonts/truetype/dejavu/*.ttf /usr/share/fonts/truetype/liberation/*.ttf; do
        [ -f "$font" ] && ln -sf "$font" "$build_windows/fonts/"
    done
    (cd "$top" && cmake --preset ci -B "$build_windows/linux" "${launcher[@]}" \
        -DTABLOVED_WERROR=OFF >/dev/null)
    cmake --build "$build_windows/linux" --parallel "$jobs" --target season_roundtrip tabloved
    echo "Built for Windows in $((SECONDS - started)) s"
}

# What the zip and the installer hold: the program, its help, Прочтите.txt
# and LICENSES (the program's licence, Qt's and its parts', where the source is).
stage_files() {
    local stage=$1 v=$2
    rm -rf "$stage"
    mkdir -p "$stage/LICENSES"
    cp "$build_windows/bin/tabloved.exe" "$build_windows/bin/help.chm" "$stage/"
    local site commit qt_debian
    site=$(sed -n 's/^TABLOVED_SITE:[A-Z]*=//p' "$build_windows/CMakeCache.txt")
    commit=$(git -C "$top" rev-parse --short HEAD 2>/dev/null || echo "—")
    qt_debian=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    local fill=(-e "s|@VERSION@|$v|g" -e "s|@SITE@|$site|g" -e "s|@COMMIT@|$commit|g"
        -e "s|@QT_VERSION@|$qt_version|g" -e "s|@QT_DEBIAN_VERSION@|$qt_debian|g")
    # UTF-8 with its mark, so every Notepad reads the Russian text as such.
    { printf '\xEF\xBB\xBF'; sed "${fill[@]}" "$top/packaging/windows/Прочтите.txt.in"; } \
        >"$stage/Прочтите.txt"
    { printf '\xEF\xBB\xBF'; sed "${fill[@]}" "$top/packaging/windows/Исходный код.txt.in"; } \
        >"$stage/LICENSES/Исходный код.txt"
    sed 's/$/\r/' "$top/LICENSE" >"$stage/LICENSES/GPL-3.0-or-later.txt"
    cp "$qt_prefix/notices/"*.txt "$stage/LICENSES/"
}

package_program() {
    need_build
    qt_notices
    local v name
    v=$(version)
    name=tabloved-$v-windows-x64
    stage_files "$build_windows/stage/$name" "$v"
    rm -f "$build_windows/$name.zip"
    (cd "$build_windows/stage" && zip -qr -X "$build_windows/$name.zip" "$name")
    makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$v" -DSTAGE="$build_windows/stage/$name" \
        -DICON="$build_windows/packaging/windows/tabloved.ico" \
        -DOUTFILE="$build_windows/tabloved-$v-setup.exe" "$top/packaging/windows/tabloved.nsi"
    ls -l "$build_windows/bin/tabloved.exe" "$build_windows/$name.zip" \
        "$build_windows/tabloved-$v-setup.exe"
}

# Wine's prefix of the build (its registry, its C: drive), made once.
wine_env() {
    export WINEPREFIX=$build_windows/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    if [ ! -f "$WINEPREFIX/.tabloved" ]; then
        wineboot --init >/dev/null 2>&1
        # The offscreen platform's fonts: Wine hands its programs no QT_*
        # variable of this machine's, but the registry's environment.
        wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /t REG_SZ \
            /d "Z:$build_windows/fonts" /f >/dev/null 2>&1
        wineserver --wait
        touch "$WINEPREFIX/.tabloved"
    fi
}

fail() {
    echo "Windows pass: $*" >&2
    exit 1
}

# Each season's files as the Windows program writes them, against the Linux
# program's, byte for byte.
round_trip() {
    local rt=$build_windows/roundtrip linux_tool=$build_windows/linux/tests/season_roundtrip
    rm -rf "$rt"
    mkdir -p "$rt/in"
    "$linux_tool" --full "$rt/in"
    local data=$top/tests/data seasons=() windows=() s
    seasons=("example=$data/table_example.ftb,$data/calendar_example.fkl"
        "full=$rt/in/full.ftb,$rt/in/full.fkl"
        "full-table=$rt/in/full.ftb,$data/calendar_example.fkl")
    for s in "${seasons[@]}"; do
        local files=${s#*=}
        windows+=("${s%%=*}=Z:${files%%,*},Z:${files#*,}")
    done
    TZ=UTC "$linux_tool" "$rt/linux" "${seasons[@]}"
    "$top/scripts/wine-run.sh" "$build_windows/tests/season_roundtrip.exe" "Z:$rt/windows" \
        "${windows[@]}"
    diff -r "$rt/linux" "$rt/windows" || fail "the Windows program wrote other bytes"
    echo "Round trip: $(find "$rt/windows" -type f | wc -l) files of ${#seasons[@]} seasons the same on both"
}

# A registry key's default value, or failure when there is no such key. reg
# query writes through the console's code page, which loses Cyrillic; reg
# export writes UTF-16.
reg_default() {
    local out=$build_windows/reg-export.reg
    rm -f "$out"
    wine reg export "$1" "$(winepath -w "$out")" /y >/dev/null 2>&1 || return 1
    iconv -f UTF-16LE -t UTF-8 "$out" | tr -d '\r' | sed -n 's/^@="\(.*\)"$/\1/p' |
        sed -e 's/\\"/"/g' -e 's/\\\\/\\/g' | head -n 1
}

# The installer, silently, for one mode (CurrentUser or AllUsers): files,
# Start menu, file types; then the uninstaller, which leaves the user's files.
install_check() {
    local mode=$1 setup=$2 dir menu root
    if [ "$mode" = AllUsers ]; then
        dir=$(winepath -u 'C:\Program Files\Tabloved')
        menu=$(winepath -u 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs')
        root=HKLM
    else
        dir=$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% | tr -d '\r')")/Programs/Tabloved
        menu=$(winepath -u "$(wine cmd /c echo %APPDATA% | tr -d '\r')")/Microsoft/Windows/'Start Menu'/Programs
        root=HKCU
    fi
    wine "$setup" /S "/$mode"
    wineserver --wait
    local f
    for f in tabloved.exe help.chm Прочтите.txt uninstall.exe LICENSES/GPL-3.0-or-later.txt \
        LICENSES/Qt-LGPL-3.0-only.txt LICENSES/Qt-third-party.txt "LICENSES/Исходный код.txt"; do
        [ -f "$dir/$f" ] || fail "$mode: $f not installed in $dir"
    done
    [ -f "$menu/Табловед.lnk" ] || fail "$mode: no Start-menu entry in $menu"
    local key value
    for key in '.ftb=Tabloved.Table' '.fkl=Tabloved.Calendar' \
        'Tabloved.Table=Футбольная таблица' 'Tabloved.Calendar=Футбольный календарь'; do
        value=$(reg_default "$root\\Software\\Classes\\${key%%=*}" || true)
        [[ $value == *"${key#*=}"* ]] || fail "$mode: ${key%%=*} is not ${key#*=}"
    done
    value=$(reg_default "$root\\Software\\Classes\\Tabloved.Table\\shell\\open\\command" || true)
    [[ $value == *'tabloved.exe" "%1"'* ]] || fail "$mode: .ftb does not open in the program"
    value=$(reg_default "$root\\Software\\Classes\\Tabloved.Calendar\\DefaultIcon" || true)
    [[ $value == *'tabloved.exe,0'* ]] || fail "$mode: .fkl has not the program's icon"
    # A league the user keeps beside the program outlives the uninstaller.
    echo "user's league" >"$dir/моя лига.ftb"
    wine "$(winepath -w "$dir/uninstall.exe")" /S "/$mode"
    wineserver --wait
    # The uninstaller runs from a copy of itself: wait until it is done.
    local i
    for i in $(seq 30); do [ -f "$dir/tabloved.exe" ] || break; sleep 1; done
    [ -f "$dir/моя лига.ftb" ] || fail "$mode: the uninstaller took the user's file"
    for f in tabloved.exe help.chm uninstall.exe LICENSES; do
        [ ! -e "$dir/$f" ] || fail "$mode: $f left after uninstalling"
    done
    [ ! -e "$menu/Табловед.lnk" ] || fail "$mode: the Start-menu entry left after uninstalling"
    ! reg_default "$root\\Software\\Classes\\.ftb" >/dev/null ||
        fail "$mode: .ftb still registered after uninstalling"
    ! reg_default "$root\\Software\\Classes\\Tabloved.Calendar" >/dev/null ||
        fail "$mode: Tabloved.Calendar still registered after uninstalling"
    rm -rf "$dir"
    echo "Installer ($mode): installed, Start menu, .ftb and .fkl types; uninstalled, user's file kept"
}

test_program() {
    need_build
    wine_env
    local started=$SECONDS v
    v=$(version)
    # One server for every test, its services started before the first.
    wineserver --persistent=60
    wine cmd /c exit >/dev/null 2>&1
    (cd "$top" && ctest --preset windows --parallel "$jobs") ||
        fail "tests failed under Wine"
    round_trip
    local expected actual
    expected=$("$build_windows/linux/bin/tabloved" --version)
    actual=$("$top/scripts/wine-run.sh" "$build_windows/bin/tabloved.exe" --version)
    [ "$actual" = "$expected" ] || fail "tabloved.exe --version printed «$actual»"
    echo "tabloved.exe --version: ${actual//$'\n'/ · }"
    local listing
    listing=$(unzip -Z1 "$build_windows/tabloved-$v-windows-x64.zip")
    for f in tabloved.exe help.chm Прочтите.txt LICENSES/GPL-3.0-or-later.txt \
        LICENSES/Qt-LGPL-3.0-only.txt LICENSES/Qt-third-party.txt "LICENSES/Исходный код.txt"; do
        grep -qxF "tabloved-$v-windows-x64/$f" <<<"$listing" || fail "the zip lacks $f"
    done
    echo "The zip holds the program, help.chm, Прочтите.txt and LICENSES"
    install_check CurrentUser "$build_windows/tabloved-$v-setup.exe"
    install_check AllUsers "$build_windows/tabloved-$v-setup.exe"
    wineserver --kill || true
    echo "Windows pass: passed in $((SECONDS - started)) s"
}

# The window under Wine's own desktop on Xvfb, for docs/WINDOWS.md.
screenshot() {
    need_build
    wine_env
    local display=${TABLOVED_DISPLAY:-:99} xvfb=""
    if ! xdpyinfo -display "$display" >/dev/null 2>&1; then
        Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp &
        xvfb=$!
        sleep 2
    fi
    local league=$build_windows/screenshot
    rm -rf "$league" && mkdir -p "$league"
    cp "$top/tests/data/table_example.ftb" "$league/league.ftb"
    # Wine's services first: the first window of a fresh server takes its time.
    wineserver --persistent=60
    DISPLAY=$display wine cmd /c exit >/dev/null 2>&1
    DISPLAY=$display wine "$build_windows/bin/tabloved.exe" "$(winepath -w "$league/league.ftb")" \
        >/dev/null 2>&1 &
    local window="" i
    for i in $(seq 60); do
        window=$(DISPLAY=$display xdotool search --name '^league\.ftb' 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 1
    done
    [ -n "$window" ] || fail "no window of tabloved.exe on $display after a minute"
    # Drawn: a moment more for its first paint.
    sleep 3
    # The window with its frame when a window manager draws one.
    local geometry
    geometry=$(DISPLAY=$display xwininfo -id "$window" | awk '
        /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 }
        END { printf "%dx%d+%d+%d", w, h + 22, x, y - 22 }')
    DISPLAY=$display import -window root -crop "$geometry" +repage "$top/docs/windows.png"
    wineserver --kill || true
    [ -z "$xvfb" ] || kill "$xvfb"
    echo "Saved docs/windows.png"
}

steps=("$@")
[ ${#steps[@]} -eq 0 ] && steps=(packages qt build package test)
for step in "${steps[@]}"; do
    case $step in
    packages) tabloved_install windows ;;
    qt)
        build_qt
        qt_notices
        ;;
    build) build_program ;;
    package) package_program ;;
    test) test_program ;;
    screenshot) screenshot ;;
    *)
        echo "Unknown step: $step" >&2
        exit 2
        ;;
    esac
done
