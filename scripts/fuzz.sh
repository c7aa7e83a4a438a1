#!/usr/bin/env bash
# Fuzzes the save reader with libFuzzer for a while (default 60 seconds):
#   scripts/fuzz.sh [seconds]
# Builds build-fuzz/ with clang, starts from the hand-written saves, and
# fails on any crash or sanitizer report, printing the input that caused it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
case "$seconds" in
    '' | *[!0-9]*) echo "usage: $0 [seconds]" >&2; exit 2 ;;
esac

# libFuzzer itself ships apart from the compiler.
"$top/scripts/setup.sh" clang-14 libclang-rt-14-dev

dir="$top/build-fuzz"
cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DBRAMBLECAP_FUZZ=ON
# Only the logic and the fuzz target: the machine is shared.
cmake --build "$dir" --target fuzz_save -j2

# The fuzzer grows its corpus and writes its findings: never into the sources.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bramble-fuzz.XXXXXX")
mkdir "$scratch/corpus"
cp "$top"/tests/core/saves/* "$top"/tests/fuzz/seeds/* "$scratch/corpus/"

# AddressSanitizer keeps freed memory aside to catch its use after the free:
# 256 MB of it by default, which with each size of block kept apart grew the
# run from 42 MB to between 370 and 840 MB in 300,000 inputs, none of it the
# game's (with none kept aside, the same run stays at 55 MB; with 16 MB, at
# 150 MB after a million). An input's own frees are a few kilobytes, well
# within 16 MB, so a use after a free is still caught; and a run that grows
# past 512 MB all the same is reported, with its input, as what it would be
# then: memory kept per input.
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:quarantine_size_mb=16"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# A save is 37 bytes; names need room to run past the 255 bytes a file
# name holds.
set +e
"$dir/tests/fuzz/fuzz_save" -max_len=1024 -max_total_time="$seconds" -timeout=10 -rss_limit_mb=512 \
    -print_final_stats=1 -artifact_prefix="$scratch/" "$scratch/corpus" 2>&1 | tee "$scratch/log"
status=${PIPESTATUS[0]}
set -e

if [ "$status" -ne 0 ] || grep -qE "ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|runtime error:" "$scratch/log"; then
    echo "fuzz_save failed (exit $status); its findings stay in $scratch" >&2
    for f in "$scratch"/crash-* "$scratch"/leak-* "$scratch"/timeout-* "$scratch"/oom-*; do
        [ -e "$f" ] || continue
        echo "$(basename "$f"): $(od -An -v -tx1 "$f" | tr -d ' \n')" >&2
    done
    exit 1
fi
rm -rf "$scratch"
