#!/usr/bin/env bash
# Sets everything up, builds and starts the game.
# Until the game window exists this plays a demonstration game on the headless driver.
set -euo pipefail
MUKUR3_CMAKE_ARGS=()
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
"$build_dir/tools/sim/mukur3-sim" < "$root/tools/sim/demo.sim"
