#!/bin/sh
# Installs what is missing, builds everything and runs every test headless.
#   scripts/test.sh             the normal build, in build/
#   scripts/test.sh --sanitize  with AddressSanitizer and UndefinedBehaviorSanitizer, in build-sanitize/
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
dir="$top/build"
flags=""
if [ "${1:-}" = "--sanitize" ]; then
    dir="$top/build-sanitize"
    flags="-DBRAMBLECAP_SANITIZE=ON"
    # Any report stops the test that made it, so it fails.
    export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$top/tests/support/lsan.supp:print_suppressions=0"
fi
cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $flags
cmake --build "$dir"
cd "$dir"
# On every core: each test keeps to its own X server, folders and files.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 1800 -j"$(nproc)"
