#!/usr/bin/env bash
# Measures the game's window next to AisleRiot and KDE Patience on a private Xvfb.
# Arguments go to window_bench.py (the game's path, --runs N, --shots DIR, --extra LABEL=PATH...).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Debian's python3-xlib goes to the system interpreter, which a pyenv or venv on PATH hides.
python=/usr/bin/python3
packages=(aisleriot kpat python3-xlib xvfb xdotool x11-utils imagemagick dbus-daemon)
bash "$here/../scripts/install_packages.sh" "${packages[@]}"
"$python" -c 'from Xlib.ext import damage, xtest' ||
    { echo "python3-xlib lacks the DAMAGE or XTEST extension module." >&2; exit 1; }

# A display number nobody uses, from :97 up.
n=97
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true' EXIT INT TERM
export DISPLAY=":$n"
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on :$n" >&2; exit 1; }

"$python" "$here/window_bench.py" "$@"
