#!/usr/bin/env bash
# Installs what is missing (Debian 12 packages) and builds. Sourced by run.sh and test.sh.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${MUKUR3_BUILD_DIR:-$root/build}
packages=(cmake g++ ninja-build libgtest-dev libbenchmark-dev python3 qt6-base-dev qt6-multimedia-dev
          fonts-ipafont-gothic fonts-ipafont-mincho
          ${MUKUR3_EXTRA_PACKAGES[@]+"${MUKUR3_EXTRA_PACKAGES[@]}"})

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then
        sudo=()
    elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        sudo=(sudo)
    else
        echo "These Debian packages are missing: ${missing[*]}" >&2
        echo "Install them as root (apt-get install ${missing[*]}) or run this again with sudo rights." >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${MUKUR3_BUILD_TYPE:-RelWithDebInfo}" \
    "${MUKUR3_CMAKE_ARGS[@]}"
cmake --build "$build_dir"
