# Sourced by the suites: sets `root`, `build` and `bowhold`, and `suites_build [cmake options]`
# builds the game (and the targets named in `suites_build_targets`). The build is
# build/release, configured here in Release; or $BOWHOLD_SUITES_BUILD, a build someone else
# configured (CI's clang Release build), which is only brought up to date.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${BOWHOLD_SUITES_BUILD:-$root/build/release}"
export CCACHE_BASEDIR="$root"
export PYTHONDONTWRITEBYTECODE=1
suites_build() {
    if [ -z "${BOWHOLD_SUITES_BUILD:-}" ]; then
        cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBOWHOLD_TESTS=OFF \
            "$@" > /dev/null
    fi
    cmake --build "$build" -j "${BOWHOLD_SUITES_JOBS:-2}" --target bowhold \
        ${suites_build_targets:-} -- --quiet | sed '/^ninja: no work to do\.$/d'
}
bowhold="$build/app/bowhold"
# A data folder of the suite's own, removed when the suite passes and kept when it fails.
suites_data_folder() {
    mktemp -d "${TMPDIR:-/tmp}/bowhold-$1.XXXXXX"
}
