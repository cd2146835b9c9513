#!/usr/bin/env bash
# The soak: N levels (default 20) of `bowhold --autoplay --fast` in one run, from a new game
# or, with --upgraded, from one whose castle has every upgrade. Fails on an error or exception
# in the log, a save that does not decode (or does not catch up with the level) after a level,
# or resident memory that grows beyond its bound once the castle and the areas are all loaded
# (docs/performance.md, "Soak"). Prints the figures.
#   scripts/soak.sh [N] [SEED] [--upgraded] [--max-seconds S]
set -euo pipefail
source "$(dirname "$0")/suites/common.sh"
levels="${1:-20}"
seed="${2:-1}"
shift $(($# < 2 ? $# : 2))
[[ "$levels" =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/soak.sh [LEVELS] [SEED] [--upgraded]" >&2; exit 2; }
[[ "$seed" =~ ^[0-9]+$ ]] || { echo "SEED must be a whole number, got: $seed" >&2; exit 2; }
suites_build
data="$(suites_data_folder soak)"
if python3 "$root/scripts/suites/soak.py" "$bowhold" "$levels" "$data" --seed "$seed" \
    --assets "$root/assets" --rss-csv "$data.rss.csv" "$@"; then
    rm -rf "$data" "$data.rss.csv"
else
    echo "soak: the data folder and memory samples are kept in $data and $data.rss.csv" >&2
    exit 1
fi
