#!/usr/bin/env bash
# The balance report: the bot plays the first levels from a new game with several seeds and
# the report prints, per level, its win rate, mean duration, coins earned, arrows shot per kill
# and castle health left, and flags a level never won or always won in under ten seconds.
#   scripts/balance.sh [--levels N (30)] [--seeds N (4)] [--stuck-after N (5)] [--jobs N (2)]
set -euo pipefail
source "$(dirname "$0")/suites/common.sh"
suites_build
exec python3 "$root/scripts/suites/balance.py" "$bowhold" "$@"
