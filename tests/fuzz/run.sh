#!/usr/bin/env bash
# Builds the fuzz targets (clang's libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in a
# build of their own and runs each for SECONDS, from its seeds and what earlier runs here kept:
#
#   bash tests/fuzz/run.sh [SECONDS [TARGET...]]     (60 s each, every target, unless given)
#
# An input that fails is kept as build-fuzz/findings/TARGET-crash-*; replay it with
# build-fuzz/tests/fuzz/TARGET FILE. The last line counts the targets that ran clean.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] ||
    targets=(fuzz_card_sheet fuzz_card_names fuzz_cursor fuzz_wave fuzz_settings_text fuzz_sim)

MUKUR3_BUILD_DIR=${MUKUR3_FUZZ_BUILD_DIR:-$root/build-fuzz}
MUKUR3_BUILD_TYPE=RelWithDebInfo
MUKUR3_CMAKE_ARGS=(-DCMAKE_CXX_COMPILER=clang++ -DMUKUR3_FUZZ=ON)
MUKUR3_EXTRA_PACKAGES=(clang libclang-rt-14-dev nlohmann-json3-dev)
MUKUR3_BUILD_TARGETS=fuzzers
source "$root/scripts/setup.sh"

# Seeds beside the committed ones: the program's own resources and the model's whole games.
extra_seeds() {
    case $1 in
        fuzz_card_names) echo "$root/resources/rcdata" ;;
        fuzz_cursor) echo "$root/resources/cursor" ;;
        fuzz_wave) echo "$root/resources/wave" ;;
        fuzz_sim) echo "$root/tests/model/scripts" ;;
    esac
}

export UBSAN_OPTIONS=print_stacktrace=1
mkdir -p "$build_dir/findings" "$build_dir/logs"
passed=0
failed=0
for target in "${targets[@]}"; do
    corpus=$build_dir/corpus/$target
    log=$build_dir/logs/$target.log
    mkdir -p "$corpus"
    options=(-max_total_time="$seconds" -max_len=4096 -timeout=20 -rss_limit_mb=4096 -print_final_stats=1
             -artifact_prefix="$build_dir/findings/$target-")
    [ -f "$root/tests/fuzz/${target#fuzz_}.dict" ] && options+=(-dict="$root/tests/fuzz/${target#fuzz_}.dict")
    # The first folder gets what the run finds; the others are read only.
    if "$build_dir/tests/fuzz/$target" "${options[@]}" "$corpus" "$root/tests/fuzz/corpus/$target" \
        $(extra_seeds "$target") >"$log" 2>&1; then
        passed=$((passed + 1))
        runs=$(grep -a 'stat::number_of_executed_units' "$log" | grep -o '[0-9]*$')
        echo "$target: $runs runs in $seconds s, corpus $(ls "$corpus" | wc -l) inputs"
    else
        failed=$((failed + 1))
        echo "$target: FAILED, log $log"
        grep -a -v '^#\|^INFO\|^\s*NEW_FUNC\|^MS:\|^".*" # Uses' "$log" | tail -40
    fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
