#!/usr/bin/env bash
# Sets everything up, builds and runs every test.
set -euo pipefail
MUKUR3_CMAKE_ARGS=(${MUKUR3_EXTRA_CMAKE_ARGS:-})
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
