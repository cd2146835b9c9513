#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan, UBSan) when needed and runs one of them.
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
#   scripts/fuzz.sh --list
# The inputs kept in fuzz/regressions/TARGET run first. The committed seeds (fuzz/corpus/TARGET)
# are read; new inputs go to build/fuzz/corpus/TARGET and a failing input to
# build/fuzz/crashes/TARGET/. The last line printed holds libFuzzer's final figures: executions,
# coverage ("cov"), features ("ft") and corpus size.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BOWHOLD_FUZZ_BUILD:-$root/build/fuzz}"
targets=(bson save_file save_document config_text cache_dat remote_answer prefs template scene settings)

usage() {
    echo "usage: scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]" >&2
    echo "targets: ${targets[*]}" >&2
    exit 2
}
[ "${1:-}" = "--list" ] && { printf '%s\n' "${targets[@]}"; exit 0; }
[ $# -ge 2 ] || usage
target="$1"
seconds="$2"
shift 2
[[ " ${targets[*]} " == *" $target "* ]] || { echo "unknown fuzz target: $target" >&2; usage; }
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "SECONDS must be a whole number, got: $seconds" >&2; usage; }

export CCACHE_BASEDIR="$root"
if [ ! -f "$build/build.ninja" ]; then
    # -O1 with line tables: the sanitizers' usual level, and all their reports need; full
    # debug information and -O2 only made the build slower.
    CXX="${BOWHOLD_FUZZ_CXX:-clang++-14}" cmake -S "$root" -B "$build" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only -DNDEBUG" -DBOWHOLD_FUZZ=ON \
        -DBOWHOLD_TESTS=OFF -DBOWHOLD_BENCH=OFF -DBOWHOLD_UNITY=ON > /dev/null
fi
cmake --build "$build" -j "${BOWHOLD_FUZZ_JOBS:-$(nproc)}" --target "fuzz_$target" | tail -n 1

corpus="$build/corpus/$target"
crashes="$build/crashes/$target"
mkdir -p "$corpus" "$crashes"
options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$crashes/"
         -timeout=10 -rss_limit_mb=4096 -max_len=65536)
case "$target" in
    bson | save_file) ;;
    *) options+=(-dict="$root/fuzz/dict/json.dict") ;;
esac

binary="$build/fuzz/fuzz_$target"
log="$build/fuzz-$target.log"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}"
# Inputs that once failed run first; any of them failing again stops here.
regressions=("$root/fuzz/regressions/$target"/*)
if [ -e "${regressions[0]}" ]; then
    if ! "$binary" -timeout=10 "${regressions[@]}" > "$log" 2>&1; then
        grep -aE "==ERROR|==fuzz==|runtime error|SUMMARY|Running:" "$log" | head -n 20 >&2 || true
        echo "fuzz_$target: a kept regression input fails again; full output: $log" >&2
        exit 1
    fi
fi

status=0
started=$SECONDS
"$binary" "${options[@]}" "$@" "$corpus" "$root/fuzz/corpus/$target" \
    > "$log" 2>&1 || status=$?

if [ "$status" -ne 0 ]; then
    grep -aE "==ERROR|==fuzz==|runtime error|SUMMARY|Test unit written|deadly signal" "$log" | head -n 20 >&2 || true
    echo "fuzz_$target FAILED (exit $status); full output: $log" >&2
fi
# libFuzzer's closing figures.
execs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
speed="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)"
last="$(grep -aE '^#[0-9]+' "$log" | tail -n 1)"
figure() { sed -n "s/.* $1: \([^ ]*\).*/\1/p" <<< "$last"; }
echo "fuzz_$target: ${execs:-?} executions in $((SECONDS - started)) s (${speed:-?}/s)," \
    "coverage $(figure cov) edges, $(figure ft) features, corpus $(figure corp)"
echo "  last stats: ${last:-none}"
exit "$status"
