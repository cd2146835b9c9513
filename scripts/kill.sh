#!/usr/bin/env bash
# Kills: N runs (default 50) of `bowhold --autoplay --fast` on one data folder, each killed
# with SIGKILL at a random moment and restarted. After every kill the save decodes, the level
# never goes back past the level in progress and no coin appears from nowhere
# (docs/performance.md, "Kills"). Prints the figures.
#   scripts/kill.sh [N] [SEED] [--max-delay SECONDS (4)]
set -euo pipefail
source "$(dirname "$0")/suites/common.sh"
kills="${1:-50}"
seed="${2:-1}"
shift $(($# < 2 ? $# : 2))
[[ "$kills" =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/kill.sh [KILLS] [SEED]" >&2; exit 2; }
[[ "$seed" =~ ^[0-9]+$ ]] || { echo "SEED must be a whole number, got: $seed" >&2; exit 2; }
suites_build
data="$(suites_data_folder kill)"
if python3 "$root/scripts/suites/kill.py" "$bowhold" "$kills" "$data" --seed "$seed" \
    --assets "$root/assets" "$@"; then
    rm -rf "$data"
else
    echo "kill: the data folder is kept in $data" >&2
    exit 1
fi
