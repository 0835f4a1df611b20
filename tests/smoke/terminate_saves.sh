#!/usr/bin/env bash
# kill -TERM closes the game the normal way: the 37 stored values are written.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work
"$game" >"$work/game.log" 2>&1 &
pid=$!
sleep 2
kill -TERM "$pid"
wait "$pid"
values=$(grep -c '=' "$work/Tavik/Mukur3.conf")
echo "stored values: $values"
[ "$values" -eq 37 ]
