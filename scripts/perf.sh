#!/usr/bin/env bash
# The performance figures (Release build): the battle stress scene (100 and 400 enemies, 20
# archers, 1000 stuck arrows) against the bare physics step of the same bodies, the start-up
# to the home window, the aiming preview's redraw, the save request on the main thread through
# the real worker, and `--autoplay --fast` over 100 levels (10 with --short) for the peak
# resident memory and its growth. Prints each figure with its change from the last recorded in
# docs/performance.md; --record writes them there.
#   scripts/perf.sh [--short] [--record] [--levels N] [--max-seconds S]
set -euo pipefail
source "$(dirname "$0")/suites/common.sh"
suites_build_targets=bowhold_bench suites_build -DBOWHOLD_BENCH=ON
exec python3 "$root/scripts/suites/perf.py" "$bowhold" "$build/bench/bowhold_bench" \
    "$root/docs/performance.md" "$@"
