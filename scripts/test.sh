#!/usr/bin/env bash
# Sets everything up, builds and runs every test.
set -euo pipefail
MUKUR3_CMAKE_ARGS=(${MUKUR3_EXTRA_CMAKE_ARGS:-})
# A silent sound server, so the sound tests play for real; an X server and tools for the smoke test.
MUKUR3_EXTRA_PACKAGES=(pulseaudio xvfb xdotool x11-utils imagemagick faketime)
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

# A private PulseAudio server with a null sink, stopped when the tests end.
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime
pulseaudio -n --daemonize=no --exit-idle-time=-1 --load=module-null-sink --load=module-native-protocol-unix \
    >"$runtime/pulseaudio.log" 2>&1 &
pulse=$!
trap 'kill $pulse 2>/dev/null; wait $pulse 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 50); do [ -S "$runtime/pulse/native" ] && break; sleep 0.1; done
# Named outright, so that no test starts a sound server of its own if this one is slow to come up.
export PULSE_SERVER=unix:$runtime/pulse/native

# A test with no time limit of its own gets 5 minutes, so one that hangs cannot hold the whole run; a
# test that runs out of time is run once more, and fails under its own name if it does so again.
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" --timeout 300 --repeat after-timeout:2
