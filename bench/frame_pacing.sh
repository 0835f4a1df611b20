#!/usr/bin/env bash
# Frame pacing of the game's animations in a real window with both processor cores loaded: each
# frame's lateness against the time it was due, over a few animated deals and then some seconds of
# the end of a cleared game (the developer's Clear button: the flash, the banner and a finale). A
# timed run for people to read, never part of the tests.
#   bench/frame_pacing.sh PROGRAM [DEALS] [FINALE_SECONDS]
# The program writes "due shown" in ms for each paced frame to $MUKUR3_FRAME_LOG.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$(realpath "$1")
deals=${2:-3}
finale_seconds=${3:-20}
bash "$here/../scripts/install_packages.sh" xvfb xdotool x11-utils

work=$(mktemp -d)
mkdir -m 700 "$work/run"
n=97
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids=($!)
trap 'kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT INT TERM
trap 'echo "failed at line $LINENO: $BASH_COMMAND" >&2' ERR
export DISPLAY=":$n"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Starts the game with its frames logged to $1 and waits for its window: sets $game and $wid.
start_game() {
    HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run MUKUR3_FRAME_LOG=$1 QT_QPA_PLATFORM=xcb "$program" &
    game=$!
    wid=""
    for _ in $(seq 100); do
        wid=$(xdotool search --onlyvisible --name "Level" 2>/dev/null | head -1 || true)
        [ -n "$wid" ] && break
        sleep 0.1
    done
    [ -n "$wid" ] || { echo "no window" >&2; exit 1; }
    sleep 3  # the splash
}

stop_game() {
    kill "$game"
    wait "$game" 2>/dev/null || true
    rm -rf "$work/config"
}

# Both cores busy the whole time.
for _ in 1 2; do
    (while :; do :; done) &
    pids+=($!)
done
# A fresh game for each deal, so that no question comes between them.
for _ in $(seq "$deals"); do
    start_game "$work/deal"
    xdotool windowfocus --sync "$wid" key F2
    sleep 12  # a Game1 deal at the normal speed takes about 9 s
    stop_game
done

# The finale: developer mode through the options dialog (its entry on the game page), then the
# toolbar's Clear button, shown in that mode. Deals are not animated here, so that only the end of
# the game is measured; the finale lasts over a minute, and only its start is.
mkdir -p "$work/config/Tavik"
printf '[General]\nGAME=0\nLevel=0\nbAnime=0\nbWave=0\nX=10\nY=10\nW=640\nH=480\nDevCode=STOPTEST\n' \
    >"$work/config/Tavik/Mukur3.conf"
start_game "$work/finale"
xdotool windowfocus --sync "$wid" key F3
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name "遊び方の設定" | head -1 || true)
[ -n "$dialog" ] || { echo "no options dialog" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$dialog")"
xdotool mousemove $((X + 284)) $((Y + 254)) click 1
xdotool windowfocus --sync "$dialog" type --delay 40 STOPTEST
xdotool key Return
sleep 1
eval "$(xdotool getwindowgeometry --shell "$wid")"
xdotool mousemove $((X + 430)) $((Y + 35)) click 1  # Clear
sleep "$finale_seconds"
stop_game

python3 - "$work/deal" "$work/finale" <<'PY'
import os, statistics, sys
for name in sys.argv[1:]:
    lines = open(name).read().split("\n") if os.path.exists(name) else []
    late = sorted(int(s) - int(d) for d, s in (line.split() for line in lines if line))
    if not late:
        sys.exit(f"{os.path.basename(name)}: no frames")
    p99 = late[min(len(late) - 1, int(round(0.99 * (len(late) - 1))))]
    over = sum(x > 21 for x in late)
    print(f"{os.path.basename(name)}: {len(late)} frames: lateness median {statistics.median(late):.0f} ms, "
          f"99th percentile {p99} ms, worst {late[-1]} ms; {over} later than a frame period (21 ms)")
PY
