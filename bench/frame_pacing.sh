#!/usr/bin/env bash
# Frame pacing of the game's animations in a real window with both processor cores loaded: each
# frame's lateness against the time it was due, over a few animated deals. A timed run for people
# to read, never part of the tests.
#   bench/frame_pacing.sh PROGRAM [DEALS]
# The program writes "due shown" in ms for each paced frame to $MUKUR3_FRAME_LOG.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$(realpath "$1")
deals=${2:-3}
bash "$here/../scripts/install_packages.sh" xvfb xdotool x11-utils

work=$(mktemp -d)
n=97
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids=($!)
trap 'kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT INT TERM
export DISPLAY=":$n"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Both cores busy the whole time.
for _ in 1 2; do
    (while :; do :; done) &
    pids+=($!)
done
# A fresh game for each deal, so that no question comes between them.
for _ in $(seq "$deals"); do
    HOME=$work XDG_CONFIG_HOME=$work/config MUKUR3_FRAME_LOG=$work/frames QT_QPA_PLATFORM=xcb "$program" &
    game=$!
    wid=""
    for _ in $(seq 100); do
        wid=$(xdotool search --onlyvisible --name "Level" 2>/dev/null | head -1 || true)
        [ -n "$wid" ] && break
        sleep 0.1
    done
    [ -n "$wid" ] || { echo "no window" >&2; exit 1; }
    sleep 3  # the splash
    xdotool windowfocus --sync "$wid" key F2
    sleep 12  # a Game1 deal at the normal speed takes about 9 s
    kill "$game"
    wait "$game" 2>/dev/null || true
    rm -rf "$work/config"
done
python3 - "$work/frames" <<'PY'
import statistics, sys
late = sorted(int(s) - int(d) for d, s in (line.split() for line in open(sys.argv[1])))
if not late:
    sys.exit("no frames")
p99 = late[min(len(late) - 1, int(round(0.99 * (len(late) - 1))))]
print(f"{len(late)} frames: lateness median {statistics.median(late):.0f} ms, 99th percentile {p99} ms, "
      f"worst {late[-1]} ms (a frame period is 20 ms)")
PY
