#!/usr/bin/env bash
# kill -TERM closes the game the normal way: every stored value is written, and nothing else.
#   terminate_saves.sh GAME SIM
set -euo pipefail
game=$1
sim=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work
"$game" >"$work/game.log" 2>&1 &
pid=$!
sleep 2
kill -TERM "$pid"
wait "$pid"
written=$(sed -n 's/^\([A-Za-z0-9]*\)=.*/\1/p' "$work/Tavik/Mukur3.conf" | LC_ALL=C sort)
expected=$(echo stored | "$sim" | python3 -c 'import json, sys; print("\n".join(sorted(json.load(sys.stdin)["stored"])))')
echo "stored values: $(echo "$written" | wc -l)"
[ "$written" = "$expected" ]
