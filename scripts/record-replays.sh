#!/usr/bin/env bash
# Records the replay fixtures in tests/replays again, with the Debug build the test suite runs
# (the recording names the build type, and a replay refuses another), then replays each once.
# Run it when the game or its content changes on purpose, and commit tests/replays.
# usage: scripts/record-replays.sh [BOWHOLD]   (default build/test/app/bowhold)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
exe=${1:-$root/build/test/app/bowhold}
[[ -x $exe ]] || { echo "no bowhold at $exe: build the tests first (cmake --build build/test)"; exit 1; }
out="$root/tests/replays"
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"

record() {
    local name=$1
    shift
    local data
    data=$(mktemp -d)
    "$exe" --headless --fast "$@" --record "$out/$name.rec" --data-dir "$data/data" >"$data/log" 2>&1 ||
        { cat "$data/log"; rm -rf "$data"; echo "recording $name failed"; exit 1; }
    grep -o "Recorded .*" "$data/log"
    rm -rf "$data"
    bash "$root/scripts/check-replay.sh" "$exe" "$out/$name.rec" >/dev/null ||
        { echo "$name did not replay to its own outcome: play is not deterministic"; exit 1; }
}

rm -f "$out"/*.rec
# The first levels as the bot plays them from a fresh start, one seed each.
record seed1-won --autoplay --seed 1 --frames 2400
record seed2-won --autoplay --seed 2 --frames 2400
record seed3-won --autoplay --seed 3 --frames 2400
# The bot holds its first drag for good: the enemies reach the castle and the level is lost.
record seed2-lost --autoplay --autoplay-hold 1 --seed 2 --frames 5000
