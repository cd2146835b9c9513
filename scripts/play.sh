#!/usr/bin/env bash
# Installs what is missing, builds the game and the config server in Release and runs the game.
# Arguments go to the game. Without a display the game always runs headless (300 frames unless
# --frames says otherwise). Build progress goes to stderr on one line.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/release"

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBOWHOLD_TESTS=OFF -DBOWHOLD_BENCH=OFF > /dev/null
targets=(--target bowhold bowhold-config-server -j "$(nproc)")
if [ -t 2 ]; then
    # On a terminal ninja rewrites one status line in place; compiler messages still show.
    cmake --build "$build" "${targets[@]}" >&2
else
    echo "Building bowhold and bowhold-config-server in $build ..." >&2
    cmake --build "$build" "${targets[@]}" -- --quiet 2>&1 | sed '/^ninja: no work to do\.$/d' >&2
fi

# Help, version and the save commands need no display; anything else runs the game.
runs_game=1
[ "${1:-}" = "save" ] && runs_game=0
has_headless=0
has_frames=0
for arg in "$@"; do
    case "$arg" in
        -h | --help | --version) runs_game=0 ;;
        --headless) has_headless=1 ;;
        --frames | --frames=*) has_frames=1 ;;
    esac
done

if [ $runs_game -eq 1 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    note="No display found: running the game headless"
    [ $has_headless -eq 0 ] && set -- --headless "$@"
    if [ $has_frames -eq 0 ]; then
        set -- --frames 300 "$@"
        note+=" for 300 frames"
    fi
    echo "$note; a window needs a display (or xvfb-run -a)." >&2
fi
exec "$build/app/bowhold" "$@"
