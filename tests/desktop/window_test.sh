#!/usr/bin/env bash
# window_test.sh PROGRAM: the program refuses a broken deployment file; signs in to its built-in servers and ends
# cleanly; and, started again, opens the key that it stored. It needs a display.
set -euo pipefail

program=$1
data=$(mktemp -d)
log=$data/log
trap 'status=$?; kill $(jobs -p) 2>/dev/null || true; ((status == 0)) || cat "$log"; rm -rf "$data"' EXIT

start() {
    "$program" --data-dir "$data" --size 640x360 --mute --verbose "$@" >"$log" 2>&1 &
    game=$!
}

await() {
    timeout 60 bash -c 'until grep -q "$0" "$1"; do sleep 0.1; done' "$1" "$log" || { echo "never logged: $1"; exit 1; }
}

echo '{}' >"$data/broken.json"
if "$program" --data-dir "$data" --deployment "$data/broken.json" >"$log" 2>&1; then exit 1; fi
await 'broken.json: "GAME_ID"'

start --veteran
await 'sendLocalMessage MsgRoleInfo'
kill -TERM "$game"
wait "$game"
await 'Bingo terminate'

start
await 'sendLocalMessage MsgRoleInfo'
kill -TERM "$game"
wait "$game"
if grep -q guest_user_login "$log"; then echo "the stored sign-in was not reused"; exit 1; fi
