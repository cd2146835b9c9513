#!/usr/bin/env bash
# Replays one recorded fixture with the given bowhold into a fresh data folder; on a difference
# it says how to record the fixtures again when the game changed on purpose.
# usage: scripts/check-replay.sh BOWHOLD FIXTURE.rec
set -u
exe=$1
fixture=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
if SDL_AUDIODRIVER=dummy "$exe" --headless --fast --replay "$fixture" --data-dir "$data/data" >"$data/log" 2>&1; then
    tail -n1 "$data/log"
    exit 0
fi
cat "$data/log"
echo
echo "$(basename "$fixture") no longer replays to its recorded outcome (see above)."
echo "If the game or its content changed on purpose, record the fixtures again with"
echo "scripts/record-replays.sh and commit tests/replays; otherwise play has lost its determinism."
exit 1
