#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Set-up shared by run.sh, test.sh and bench/run.sh (sourced, not run):
#
#   tabloved_install GROUP...   installs the missing Debian packages of the named
#                               groups (as root or through sudo)
#   tabloved_configure PRESET ARGS...
#                               configures a preset of CMakePresets.json
#                               (dev, ci, asan) in its build folder, ccache
#                               when installed, then ARGS and
#                               $TABLOVED_CMAKE_ARGS
#
# Sets $top (the repository) and $build_dev, the build folder of the preset dev
# (run.sh, bench/run.sh). Each preset builds in build-<preset>/ of its own
# (CMakePresets.json), so one never rebuilds what another built.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dev="$top/build-dev"

# What building and running the program needs.
packages_run=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
    fp-utils                             # chmcmd, the help compiler
    fonts-liberation fonts-dejavu-core
    xchm xdg-utils                       # F1's help viewer, opening reports and links
)
# What the tests add.
packages_test=(
    clang libclang-rt-14-dev             # the fuzzers: clang++ and its libFuzzer runtime
    xvfb xauth                           # a display for trying the windows by hand
    desktop-file-utils shared-mime-info  # the installation check
    libchm-bin                           # enum_chmLib, to look into help.chm
    dpkg-dev                             # dpkg-shlibdeps, for the Debian package test
    lintian                              # Debian's checker, run on that package
    appstream                            # appstreamcli, which validates its AppStream entry
    libbenchmark-dev                     # the benchmarks are built, so they keep compiling
    poppler-utils                        # pdftotext and pdfinfo, to read the printed table
    chromium                             # headless, to lay the pages out on A4
    python3 python3-icalendar            # a real client reads the iCalendar export
    tidy linkchecker                     # the league's site: its markup and its links
    tesseract-ocr tesseract-ocr-rus      # reads the pictures of the table and of a round back
)
# What scripts/windows.sh adds: the MinGW-w64 cross compiler (posix threads),
# Wine to run the tests and the installer, NSIS for the installer, zip, and
# what fetching and building Qt for Windows from Debian's source takes.
packages_windows=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
    binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
    wine wine64
    nsis zip unzip
    ninja-build cmake python3
    dpkg-dev                             # dpkg-source, for apt-get source
    qt6-base-dev qt6-base-dev-tools      # moc, uic and rcc of the same Qt, the host tools
    qt6-translations-l10n                # qtbase_ru.qm, built into the .exe
    fp-utils                             # chmcmd, help.chm
    fonts-dejavu-core                    # the offscreen platform's fonts under Wine
    xvfb xauth imagemagick xdotool x11-utils  # the window's screenshot under Wine
)
# What bench/run.sh adds.
packages_bench=(
    libbenchmark-dev
    hyperfine time xvfb xauth
)

tabloved_install() {
    local group list p missing=()
    for group in "$@"; do
        list="packages_${group}[@]"
        for p in "${!list}"; do
            [[ " ${missing[*]} " == *" $p "* ]] && continue
            dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
                missing+=("$p")
        done
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            as_root=(sudo)
        else
            echo "Missing packages and neither root nor sudo: ${missing[*]}" >&2
            exit 1
        fi
    fi
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        --no-install-recommends "${missing[@]}"
}

tabloved_configure() {
    local preset=$1 launcher=()
    shift
    command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # shellcheck disable=SC2086  # TABLOVED_CMAKE_ARGS holds several arguments
    (cd "$top" && cmake --preset "$preset" "${launcher[@]}" "$@" ${TABLOVED_CMAKE_ARGS:-})
}
