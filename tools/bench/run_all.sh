#!/bin/sh
# Every benchmark of the game, one after another, as one table. Run through
# the build's `bench` target (cmake --build build --target bench), or as
#   tools/bench/run_all.sh BUILD_DIR
# Needs xvfb (Xvfb) for the measurements on a display.
set -e
build=$(cd "${1:-build}" && pwd)
top=$(cd "$(dirname "$0")/../.." && pwd)
rounds=${ROUNDS:-15}
secs=${SECONDS_EACH:-10}
# An idle window is watched longer: the kernel counts a process's time in
# hundredths of a second, a tenth of a percent of ten seconds.
idle_secs=${IDLE_SECONDS:-30}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
display=:$(( 300 + $$ % 300 ))
Xvfb $display -screen 0 1280x1024x24 -noreset -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=$display
n=0; until xdpyinfo >/dev/null 2>&1 || [ $n -gt 50 ]; do sleep 0.1; n=$((n + 1)); done

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
row() { printf '| %s | %s |\n' "$1" "$2"; }

# Start-up: launch to the first big window mapped, seen from another client,
# the game and a bare 400 x 300 label in interleaved rounds.
: >"$XDG_RUNTIME_DIR/game" ; : >"$XDG_RUNTIME_DIR/bare"
i=0
while [ $i -lt "$rounds" ]; do
    "$build/tools/bench/map_watch" "$build/src/bramblecap" 2>/dev/null >>"$XDG_RUNTIME_DIR/game"
    "$build/tools/bench/map_watch" "$build/tools/bench/bare_window" 2>/dev/null >>"$XDG_RUNTIME_DIR/bare"
    i=$((i + 1))
done
gt=$(cut -d' ' -f1 "$XDG_RUNTIME_DIR/game" | median); bt=$(cut -d' ' -f1 "$XDG_RUNTIME_DIR/bare" | median)
gm=$(cut -d' ' -f2 "$XDG_RUNTIME_DIR/game" | median); bm=$(cut -d' ' -f2 "$XDG_RUNTIME_DIR/bare" | median)

# The logic and the room on screen (QtTest's own timing, offscreen).
world=$(QT_QPA_PLATFORM=offscreen "$build/tools/bench/bench_world" 2>/dev/null | awk '
    function shown(ms) { return ms < 1 ? sprintf("%.1f µs", ms * 1000) : sprintf("%.2f ms", ms) }
    /^RESULT/ { name = $3 } /per iteration/ { v[name] = shown($1) }
    END { printf "%s;%s;%s;%s", v["BenchWorld::buildWorld():"], v["BenchWorld::inventoryRefresh():"],
                 v["BenchWorld::loadRoomAndPaint():\"painted"], v["BenchWorld::loadRoomAndPaint():\"scaled"] }')

# Processor load over a span, from the kernel's count of the process's time.
# On a shared machine one span can come out a third above or below the next:
# each figure is the median of $load_rounds runs.
load_rounds=${LOAD_ROUNDS:-3}
span() {  # span WARMUP SECS COMMAND...: percent of one core over SECS seconds, after WARMUP
    local warm=$1 span_secs=$2 pid a b; shift 2
    "$@" >/dev/null 2>&1 & pid=$!
    sleep "$warm"
    a=$(awk '{ print $14 + $15 }' /proc/$pid/stat); sleep "$span_secs"; b=$(awk '{ print $14 + $15 }' /proc/$pid/stat)
    kill $pid; wait $pid 2>/dev/null || true
    awk -v t=$((b - a)) -v s="$span_secs" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.1f\n", 100 * t / hz / s }'
}
load_span() {  # load_span WARMUP SECS COMMAND...: the median of the runs, as "x.y %"
    local i=0
    while [ $i -lt "$load_rounds" ]; do span "$@"; i=$((i + 1)); done | median | awk '{ printf "%s %%", $1 }'
}
load() { load_span 4 "$secs" "$@"; }
title=$(load "$build/tools/bench/window_probe" title)
# A card's captions fly in for a few seconds after its three black ones and
# then rest, awaiting a click, for as long as the player reads: measured at
# rest.
card=$(load_span 10 "$secs" "$build/tools/bench/scene_probe" 3)
splash=$(load "$build/tools/bench/scene_probe" 0)
# An idle window shows nothing to wander: one long span each.
main=$(span 4 "$idle_secs" "$build/tools/bench/window_probe" main | awk '{ printf "%s %%", $1 }')
mainpad=$(span 4 "$idle_secs" "$build/tools/bench/window_probe" main-pad | awk '{ printf "%s %%", $1 }')
credits=$(load "$build/tools/bench/window_probe" about)
yardstick=$(load "$build/tools/bench/bare_window" repaint)
# The dream's first captions, while they fade in and out.
intro=$(load_span 0.5 4 "$build/tools/bench/window_probe" intro)

# The whole story through the play tool, twenty times over.
walk=$( { /usr/bin/env bash -c '
    TIMEFORMAT="%U %S"
    { time for i in $(seq 20); do "$0" "$1" >/dev/null; done; } 2>&1' \
    "$build/tools/playscript" "$top/tests/story/play/walkthrough.play"; } | awk '{ printf "%.1f ms", ($1 + $2) * 1000 / 20 }')

echo "Measured $(date +%Y-%m-%d) on $(uname -m), $(nproc) cores, $(awk -F: '/model name/ { sub(/^ /, "", $2); print $2; exit }' /proc/cpuinfo), Xvfb 1280x1024:"
echo
row "What" "Figure"
row "---" "---"
row "Start-up to the first window mapped (median of $rounds)" "game $gt ms, bare 400 x 300 label $bt ms: $(awk -v g=$gt -v b=$bt 'BEGIN { printf "%.2f", g / b }') times"
row "Peak memory at that moment" "game $gm kB, bare label $bm kB: $(awk -v g=$gm -v b=$bm 'BEGIN { printf "%.2f", g / b }') times"
row "World build (all 17 rooms)" "$(echo "$world" | cut -d';' -f1)"
row "Inventory refresh, world build included" "$(echo "$world" | cut -d';' -f2)"
row "Room change, painted" "$(echo "$world" | cut -d';' -f3)"
row "Room change, painted, scaled to fit at 2" "$(echo "$world" | cut -d';' -f4)"
row "Processor: title menu" "$title of one core"
row "Processor: opening splash, trembling" "$splash of one core"
row "Processor: chapter card, at rest" "$card of one core"
row "Processor: intro" "$intro of one core"
row "Processor: credits" "$credits of one core"
row "Processor, the yardstick: a bare Qt window repainting one word 64 times a second" "$yardstick of one core"
row "Processor: main window, idle" "$main of one core"
row "Processor: main window, idle, a pad connected (SDL's virtual one)" "$mainpad of one core"
row "Whole walkthrough, tools/playscript" "$walk of processor time"
