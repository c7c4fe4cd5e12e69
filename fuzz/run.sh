#!/usr/bin/env bash
# Builds every fuzz target (fuzz/fuzz_*.cpp) with clang and runs each for a bounded time from its
# seed corpus; a crash fails the run.
#   fuzz/run.sh [build folder, default build-fuzz]
# VANTREL_FUZZ_SECONDS sets the time per target (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-fuzz}"
seconds="${VANTREL_FUZZ_SECONDS:-20}"

if ! command -v clang++ >/dev/null; then
    echo "fuzz: clang++ not found, skipping" >&2
    exit 0
fi
CXX=clang++ cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for source in fuzz/fuzz_*.cpp; do
    target="$(basename "$source" .cpp)"
    target="${target#fuzz_}"
    mkdir -p "$work/$target"
    corpus=()
    [ -d "fuzz/corpus/$target" ] && corpus=("fuzz/corpus/$target")
    echo "fuzz: $target for ${seconds}s"
    "$build/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
        -print_final_stats=0 -artifact_prefix="$build/crash-$target-" \
        "$work/$target" "${corpus[@]}" 2>"$work/$target.log" || {
        tail -n 60 "$work/$target.log" >&2
        echo "fuzz: $target failed; the input is in $build/crash-$target-*" >&2
        exit 1
    }
    tail -n 1 "$work/$target.log"
done
