#!/bin/sh
# Every benchmark of the game, one after another, as one table: what a
# player pays, the game and the X server together, on X servers of their
# own (Xvfb, no window manager). Run through the build's `bench` target
# (cmake --build build --target bench), or as
#   tools/bench/run_all.sh BUILD_DIR
# Needs xvfb (Xvfb). Takes about ten minutes; the machine should be as
# quiet as can be found, and the yardstick beside each figure says how
# quiet it was.
set -e
build=$(cd "${1:-build}" && pwd)
top=$(cd "$(dirname "$0")/../.." && pwd)
rounds=${ROUNDS:-15}          # start-ups of each program
clicks=${CLICKS:-21}          # room changes at each screen size
load_rounds=${LOAD_ROUNDS:-3} # spans of each moving screen, and of its yardstick
secs=${SECONDS_EACH:-10}
idle_secs=${IDLE_SECONDS:-30}
tmp=$(mktemp -d)
# The game's kept choices and saves, the bench's own.
export XDG_RUNTIME_DIR="$tmp" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data"
bench=$build/tools/bench
watch=$bench/screen_watch

xvfb=
stop_x() {
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
    xvfb=
}
# start_x WxH: an X server with one screen that size, on a display number it
# picks itself.
start_x() {
    stop_x
    rm -f "$tmp/display"  # the last server's number is no answer
    Xvfb -displayfd 3 -screen 0 "$1"x24 -noreset -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
    xvfb=$!
    n=0; until [ -s "$tmp/display" ] || [ $n -gt 100 ]; do sleep 0.1; n=$((n + 1)); done
    export DISPLAY=:$(head -n 1 "$tmp/display")
}
trap 'stop_x; rm -rf "$tmp"' EXIT

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
row() { printf '| %s | %s |\n' "$1" "$2"; }

# Start-up, seen from another X client: from the launch to the first big
# window mapped, and to the first pixels drawn in it (the splash's first
# paint, the picture a player sees first), the game and a bare 400 x 300
# label in interleaved rounds.
start_x 1280x1024
: >"$tmp/game"; : >"$tmp/bare"; : >"$tmp/french"
i=0
# In English, and in French as the desktop's language (its catalogue and
# Qt's own French loaded at the start).
while [ $i -lt "$rounds" ]; do
    LANGUAGE=en "$watch" start "$build/src/bramblecap" 2>/dev/null >>"$tmp/game" || true
    "$watch" start "$bench/bare_window" 2>/dev/null >>"$tmp/bare" || true
    LANGUAGE=fr "$watch" start "$build/src/bramblecap" 2>/dev/null >>"$tmp/french" || true
    i=$((i + 1))
done
column() { cut -d' ' -f"$2" "$tmp/$1" | median; }
# "<median> ms, the longest <max> ms" of column 2 (the last pixels) of a file.
spread() { awk '{ print $2 }' "$1" | sort -n | awk '{ a[NR] = $1 } END { if (NR) printf "%s ms, the longest %s ms (%d)", a[int((NR + 1) / 2)], a[NR], NR }'; }

# What costs a player a moment, from the input as the server's own to the
# last pixels it brings: Esc on the splash to the title menu's first frame
# (the game started afresh each round, Esc a second after the splash's
# first pixels); a language chosen in the settings (F9) over the main
# window, clicked on its button, to the last pixels of both windows; and
# Down in Load Game over 100,000 saves while the list fills, to the
# preview's new pixels.
"$watch" escape "$rounds" 1000 "$build/src/bramblecap" >"$tmp/escape" 2>/dev/null || true
"$watch" rooms "$clicks" "$xvfb" "$bench/window_probe" language >"$tmp/language" 2>/dev/null || true
"$watch" keys 400 "$xvfb" "$bench/window_probe" saves >"$tmp/filling" 2>/dev/null || true
escape=$(spread "$tmp/escape")
switched=$(awk '{ print 0, $1 }' "$tmp/language" >"$tmp/language2"; spread "$tmp/language2")
filling=$(spread "$tmp/filling")
gmap=$(column game 1); bmap=$(column bare 1)
gpaint=$(column game 2); bpaint=$(column bare 2)
gkb=$(column game 3); bkb=$(column bare 3)
fmap=$(column french 1); fpaint=$(column french 2); fkb=$(column french 3)
ratio() { awk -v g="$1" -v b="$2" 'BEGIN { printf "%.2f", g / b }'; }

# The logic and the room on screen (QtTest's own timing, offscreen).
world=$(QT_QPA_PLATFORM=offscreen "$bench/bench_world" 2>/dev/null | awk '
    function shown(ms) { return ms < 1 ? sprintf("%.1f µs", ms * 1000) : sprintf("%.2f ms", ms) }
    /^RESULT/ { name = $3 } /per iteration/ { v[name] = shown($1) }
    END { printf "%s;%s;%s;%s", v["BenchWorld::buildWorld():"], v["BenchWorld::inventoryRefresh():"],
                 v["BenchWorld::loadRoomAndPaint():\"painted"], v["BenchWorld::loadRoomAndPaint():\"scaled"] }')

# The faces for a screen reader: a room change without them, with them and
# no reader asking, and with the whole tree read after each change; a
# reader's first walk of the main window. Each in a process of its own: a
# second window in the same process comes out a little slower, whatever it is.
access=$(for run in "roomChange:no faces" "roomChange:faces, no reader" "roomChange:faces, read after each change" firstWalk; do
    QT_QPA_PLATFORM=offscreen "$bench/bench_access" -median 5 "$run" 2>/dev/null
done | awk '
    /^RESULT/ { name = $0 } /per iteration/ { v[name] = $1 }
    /first walk:/ { walk = $(NF - 4) " faces in " $(NF - 1) " ms" }
    END { for (n in v) { if (n ~ /"no faces"/) a = v[n]; if (n ~ /no reader/) b = v[n]; if (n ~ /read after/) c = v[n] }
          printf "%s;%s;%s;%s", a, b, c, walk }')

# The keyboard's focus moved along a row of things: from the key to the
# window's new pixels, and what was repainted beyond the ring's old and new
# places.
focus=$(QT_QPA_PLATFORM=offscreen "$bench/bench_focus" -median 5 2>/dev/null | awk '
    /per iteration/ { ms = $1 } /focus moves:/ { match($0, /places: [0-9]+/); outside = substr($0, RSTART + 8, RLENGTH - 8) }
    END { printf "%s ms; %s pixels repainted beyond the ring", ms, outside }')

# A language: French's catalogue loaded from the game's resources, and a
# switch to it (its catalogue and Qt's own words installed, the locale set)
# with no window open and with the main window open, each widget saying its
# words again.
language=$(QT_QPA_PLATFORM=offscreen "$bench/bench_language" 2>/dev/null | awk -F': ' '
    { v[NR] = $2 } END { printf "%s / %s / %s", v[1], v[2], v[3] }')

# A span of a window of the game (or the yardstick) on the real clock: it
# starts, settles for WARM seconds, and for SECS seconds screen_watch counts
# its frames and the processor time it and the X server take. Prints
# "<percent of a core, both> <game's> <server's> <µs a frame, both> <frames a second>".
span() {  # span WARM SECS COMMAND...
    warm=$1 span_secs=$2; shift 2
    "$@" >/dev/null 2>&1 &
    pid=$!
    sleep "$warm"
    "$watch" frames "$span_secs" "$pid" "$xvfb" | awk -v s="$span_secs" '{
        printf "%.2f %.2f %.2f %.0f %.1f\n", ($2 + $3) / s / 1e4, $2 / s / 1e4, $3 / s / 1e4, $1 ? ($2 + $3) / $1 : 0, $1 / s }'
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
# On a shared machine one span can come out a third above or below the
# next: each figure is the median span of $load_rounds.
middle() { sort -n | awk '{ a[NR] = $0 } END { print a[int((NR + 1) / 2)] }'; }
# beside WARM SECS PACE COMMAND...: a moving screen and, interleaved with it
# so that both meet the same load, the yardstick (a bare Qt window
# repainting one word) at the screen's own pace of a frame every PACE ms.
# Prints "<screen's span>;<yardstick's span>".
beside() {
    bwarm=$1 bsecs=$2 pace=$3; shift 3
    : >"$tmp/screen"; : >"$tmp/yardstick"
    k=0
    while [ $k -lt "$load_rounds" ]; do
        span "$bwarm" "$bsecs" "$@" >>"$tmp/screen"
        span 2 "$bsecs" "$bench/bare_window" repaint "$pace" >>"$tmp/yardstick"
        k=$((k + 1))
    done
    echo "$(middle <"$tmp/screen");$(middle <"$tmp/yardstick")"
}
alone() { k=0; while [ $k -lt "$load_rounds" ]; do span "$@"; k=$((k + 1)); done | middle; }
# As a table cell: the shares of a core, then the price of a frame beside
# the yardstick's at the same pace.
cost() {
    echo "$1" | awk -F';' '{ split($1, s, " "); split($2, y, " ")
        printf "game %s %% + X server %s %% of a core; %s µs a frame (%s a second), the yardstick %s µs", s[2], s[3], s[4], s[5], y[4] }'
}
shares() { echo "$1" | awk '{ printf "game %s %% + X server %s %% of a core", $2, $3 }'; }

# The paces are the screens' own: kPaintMs (the title menu's flicker, the
# dream's fades), kScrollPaintMs (the credits), kTremblingFrameMs (the
# splash at home).
title=$(beside 4 "$secs" 48 "$bench/window_probe" title)
credits=$(beside 4 "$secs" 32 "$bench/window_probe" about)
splash=$(beside 8 "$secs" 50 "$bench/scene_probe" 0)
# The dream's first captions, while they fade in and out.
intro=$(beside 0.5 4 48 "$bench/window_probe" intro)
# A card's captions fly in for a few seconds after its three black ones and
# then rest, awaiting a click, for as long as the player reads: measured at
# rest, where it paints nothing.
card=$(alone 10 "$secs" "$bench/scene_probe" 3)
# An idle window shows nothing to wander: one long span each.
main=$(span 4 "$idle_secs" "$bench/window_probe" main)
mainpad=$(span 4 "$idle_secs" "$bench/window_probe" main-pad)
# With calm screens every moving screen stands still: nothing to wander either.
calmtitle=$(span 4 "$idle_secs" "$bench/window_probe" title calm)
calmsplash=$(span 4 "$idle_secs" "$bench/scene_probe" 0 calm)
calmintro=$(span 4 "$idle_secs" "$bench/window_probe" intro calm)
calmcredits=$(span 4 "$idle_secs" "$bench/window_probe" about calm)

# A room change, from a click on an exit (made as the X server's own input)
# to the last pixels of the new room drawn in the window, and the processor
# time the game and the server took for it: the median of $clicks, on a
# screen of each size with the main window over it.
rooms() {  # rooms WxH rooms|rooms-fit
    start_x "$1"
    "$watch" rooms "$clicks" "$xvfb" "$bench/window_probe" "$2" >"$tmp/rooms" 2>/dev/null || true
    ms=$(cut -d' ' -f1 "$tmp/rooms" | median)
    us=$(cut -d' ' -f2 "$tmp/rooms" | median)
    awk -v ms="$ms" -v us="$us" 'BEGIN { printf "%s ms to the pixels, %.1f ms of processor (game and X server)", ms, us / 1000 }'
}
room1280=$(rooms 1280x1024 rooms)
room1920=$(rooms 1920x1080 rooms-fit)
room2560=$(rooms 2560x1440 rooms-fit)
stop_x

# The whole story through the play tool, twenty times over.
walk=$( { /usr/bin/env bash -c '
    TIMEFORMAT="%U %S"
    { time for i in $(seq 20); do "$0" "$1" >/dev/null; done; } 2>&1' \
    "$build/tools/playscript" "$top/tests/story/play/walkthrough.play"; } | awk '{ printf "%.1f ms", ($1 + $2) * 1000 / 20 }')

echo "Measured $(date +%Y-%m-%d) on $(uname -m), $(nproc) cores, $(awk -F: '/model name/ { sub(/^ /, "", $2); print $2; exit }' /proc/cpuinfo), load average $(cut -d' ' -f1-3 /proc/loadavg) at the end, Xvfb with no window manager:"
echo
row "What" "Figure"
row "---" "---"
row "Start-up to the first window mapped, seen from another X client (median of $rounds)" "game $gmap ms, bare 400 x 300 label $bmap ms: $(ratio "$gmap" "$bmap") times"
row "Start-up to the first picture, the first pixels drawn in that window (median of $rounds)" "game $gpaint ms, bare label $bpaint ms: $(ratio "$gpaint" "$bpaint") times"
row "Peak memory at that moment" "game $gkb kB, bare label $bkb kB: $(ratio "$gkb" "$bkb") times"
row "The same in French (LANGUAGE=fr): mapped, first picture, peak memory" "$fmap ms, $fpaint ms, $fkb kB"
row "Esc on the splash to the title menu's first frame, 1280 x 1024 (median of the rounds counted)" "$escape"
row "A language chosen over the main window, click to the last pixels of both windows, 1280 x 1024" "$switched"
row "Load Game over 100,000 saves: Down while the list fills, to the preview's pixels (each key made while it filled)" "$filling"
row "World build (all 17 rooms), offscreen" "$(echo "$world" | cut -d';' -f1)"
row "Inventory refresh, world build included, offscreen" "$(echo "$world" | cut -d';' -f2)"
row "Room change, painted, offscreen" "$(echo "$world" | cut -d';' -f3)"
row "Room change, painted, scaled to fit at 2, offscreen" "$(echo "$world" | cut -d';' -f4)"
row "Room change, click to pixels, 1280 x 1024 (median of $clicks)" "$room1280"
row "Room change, click to pixels, 1920 x 1080 scaled to fit (median of $clicks)" "$room1920"
row "Room change, click to pixels, 2560 x 1440 scaled to fit (median of $clicks)" "$room2560"
row "Title menu, a frame every 48 ms (median of $load_rounds spans)" "$(cost "$title")"
row "Credits, a frame every 32 ms" "$(cost "$credits")"
row "Opening splash, trembling at home, a frame every 50 ms at most" "$(cost "$splash")"
row "Intro, the captions fading, a frame every 48 ms" "$(cost "$intro")"
row "Chapter card, at rest" "$(shares "$card")"
row "Main window, idle" "$(shares "$main")"
row "Main window, idle, a pad connected (SDL's virtual one)" "$(shares "$mainpad")"
row "Calm screens: the title menu, the splash, a caption of the dream, a page of the credits" "$(shares "$calmtitle"); $(shares "$calmsplash"); $(shares "$calmintro"); $(shares "$calmcredits")"
row "Whole walkthrough, tools/playscript" "$walk of processor time"
row "Room change, painted, offscreen: no faces for a screen reader / faces, no reader asking / the whole tree read after it (median of 5)" "$(echo "$access" | awk -F';' '{ printf "%s ms / %s ms / %s ms", $1, $2, $3 }')"
row "Keyboard focus moved, key to pixels, 1280 x 800, offscreen (median of 5)" "$focus"
row "A screen reader's first walk of the main window, in the bathroom, offscreen" "$(echo "$access" | cut -d';' -f4)"
row "French: its catalogue loaded / the game switched to it, no window / the same, the main window open, offscreen (median of 101)" "$language"
# The music, heard through a sound server of the bench's own.
if command -v pulseaudio >/dev/null && command -v paplay >/dev/null; then
    "$top/tools/bench/sound.sh" "$build" || true
fi
