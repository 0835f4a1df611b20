#!/usr/bin/env bash
# Starts the real game in its own X server with fresh settings, deals with F2 and checks that the
# screenshot shows cards on the table.
set -euo pipefail
game=$1
work=$(mktemp -d)
display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
"$game" >"$work/game.log" 2>&1 &
game_pid=$!
# The splash comes first; the main window is the one with the caption.
window=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$game_pid" --name 'Level' | tail -1)
[ -n "$window" ] || { echo "no window"; cat "$work/game.log"; exit 1; }
title=$(xdotool getwindowname "$window")
[ "$title" = "むくる ３ Game1 - Level:1" ] || { echo "caption: $title"; exit 1; }
sleep 3  # the splash goes at the first tick of the timer, two seconds after the window
# The share of the screen in the table's green: dealt cards cover a good part of it.
green() {
    import -window root "$work/shot.png"
    convert "$work/shot.png" -fuzz 10% -fill black +opaque 'rgb(0,128,0)' -fill white -opaque 'rgb(0,128,0)' \
        -format '%[fx:mean]' info:
}
# Until the first deal a prompt lies over the middle of the table. The whole deal takes 13.5 s, and
# longer on a slow build: the cards are looked for until they are there.
before=$(green)
xdotool windowfocus --sync "$window" key F2
dealt() { awk -v b="$before" -v a="$after" 'BEGIN { exit !(b - a > 0.03) }'; }
for _ in $(seq 40); do
    sleep 1
    after=$(green)
    dealt && break
done
echo "green before F2: $before, after: $after"
dealt || { echo "no cards were dealt"; exit 1; }
