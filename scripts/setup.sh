#!/usr/bin/env bash
# Installs the Debian packages the program needs (as root or through sudo),
# then configures and builds it into build/. Sourced by run.sh and test.sh.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$top/build"

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
    fp-utils libchm-bin
    xchm  # the CHM viewer F1 opens help.chm with
    desktop-file-utils shared-mime-info
    fonts-liberation fonts-dejavu-core
    libbenchmark-dev
    clang libclang-rt-14-dev  # the fuzzers: clang++ and its libFuzzer runtime
    xvfb xauth xdg-utils
    hyperfine time  # bench/run.sh
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then
        as_root=()
    elif command -v sudo >/dev/null 2>&1; then
        as_root=(sudo)
    else
        echo "Missing packages and neither root nor sudo: ${missing[*]}" >&2
        exit 1
    fi
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${TABLOVED_CMAKE_ARGS:-}
cmake --build "$build" --parallel "$(nproc)"
