#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and runs it. Extra arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBOWHOLD_TESTS=OFF -DBOWHOLD_BENCH=OFF > /dev/null
cmake --build "$root/build/release" --target bowhold -j "$(nproc)"
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: running the game headless for 300 frames (pass options to override)."
    set -- --headless --frames 300
fi
exec "$root/build/release/app/bowhold" "$@"
