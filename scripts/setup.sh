#!/usr/bin/env bash
# Installs what is missing (Debian 12 packages) and builds (MUKUR3_BUILD_TARGETS, else everything).
# Sourced by run.sh, test.sh and tests/fuzz/run.sh.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${MUKUR3_BUILD_DIR:-$root/build}
packages=(cmake g++ ninja-build libgtest-dev libbenchmark-dev python3 qt6-base-dev qt6-multimedia-dev qt6-tools-dev
          qt6-l10n-tools libxcb1-dev pkgconf
          fonts-ipafont-gothic fonts-ipafont-mincho dpkg-dev file
          ${MUKUR3_EXTRA_PACKAGES[@]+"${MUKUR3_EXTRA_PACKAGES[@]}"})

bash "$root/scripts/install_packages.sh" "${packages[@]}"

cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${MUKUR3_BUILD_TYPE:-RelWithDebInfo}" \
    "${MUKUR3_CMAKE_ARGS[@]}"
cmake --build "$build_dir" ${MUKUR3_BUILD_TARGETS:+--target $MUKUR3_BUILD_TARGETS}
