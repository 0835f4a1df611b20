#!/usr/bin/env bash
# Sets everything up, builds and starts the game.
set -euo pipefail
MUKUR3_CMAKE_ARGS=()
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$build_dir/mukur3"
