#!/usr/bin/env bash
# Measures the game's window next to AisleRiot (and KDE Patience, when installed) on a private Xvfb:
# start-up to the first drawn main window, memory and CPU. A timed run for people to read, never
# part of the tests. Arguments go to window_bench.py (the game's path, --runs N, --scale PERCENT,
# --size WxH, --shots DIR, --extra LABEL=PATH...); MUKUR3_BENCH_SCREEN sets the Xvfb's screen.
#
# Memory is Private_Clean + Private_Dirty of /proc/PID/smaps_rollup: the pages that only this
# program maps, i.e. what it costs on top of what is already running and what its exit gives back.
# RSS would also count every shared-library page that all the desktop's programs share, and PSS a
# share of those that depends on what else happens to run. On this otherwise idle server a library
# that no other process maps is private too: the table shows that part ("in .so") beside it.
#
# Each run gets an empty home and its own session bus: AisleRiot keeps its window size in dconf,
# which is written over the bus, and KDE Patience quits without one.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Debian's python3-xlib goes to the system interpreter, which a pyenv or venv on PATH hides.
python=/usr/bin/python3
packages=(aisleriot python3-xlib xvfb xdotool x11-utils imagemagick dbus-daemon libglib2.0-bin
          dconf-gsettings-backend)
bash "$here/../scripts/install_packages.sh" "${packages[@]}"
"$python" -c 'from Xlib.ext import damage, xtest' ||
    { echo "python3-xlib lacks the DAMAGE or XTEST extension module." >&2; exit 1; }

# A display number nobody uses, from :97 up.
n=97
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
# Room for a 1800x1480 table with the window's menu, tool and status bars.
Xvfb ":$n" -screen 0 "${MUKUR3_BENCH_SCREEN:-2560x1700x24}" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true' EXIT INT TERM
export DISPLAY=":$n"
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on :$n" >&2; exit 1; }

"$python" "$here/window_bench.py" "$@"
