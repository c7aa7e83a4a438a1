#!/bin/sh
# What the music costs: the main window idle in the bathroom with its loop
# playing through the game's player of sounds, against the same window
# with no player of sounds, and against a bare player of the same file
# (paplay), each in spans of its own, interleaved so that all meet the same
# load; with the sound server's own share beside each. A PulseAudio of the
# bench's own with one null sink, so nothing is heard and the machine's
# own sound is not touched.
#   tools/bench/sound.sh [BUILD_DIR]   (needs pulseaudio, pulseaudio-utils, Xvfb)
set -e
build=$(cd "${1:-build}" && pwd)
rounds=${LOAD_ROUNDS:-3}
secs=${SECONDS_EACH:-20}
tmp=$(mktemp -d)
export XDG_RUNTIME_DIR="$tmp" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data"
export PULSE_SERVER="unix:$tmp/pulse.sock"
unset SDL_AUDIODRIVER
cmake --build "$build" --target window_probe >/dev/null
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --load="module-null-sink sink_name=bench" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$tmp/pulse.sock" >"$tmp/pulse.log" 2>&1 &
pulse=$!
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $pulse $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
n=0; until [ -s "$tmp/display" ] && pactl info >/dev/null 2>&1 || [ $n -gt 100 ]; do sleep 0.1; n=$((n + 1)); done
export DISPLAY=:$(head -n 1 "$tmp/display")

# Processor time of a process so far, in clock ticks (user and system).
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
# span COMMAND...: the command's and the sound server's share of a core
# over $secs seconds, once it has run 4 seconds.
span() {
    "$@" >/dev/null 2>&1 &
    pid=$!
    sleep 4
    a=$(ticks $pid); s=$(ticks $pulse)
    sleep "$secs"
    b=$(ticks $pid); t=$(ticks $pulse)
    kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true
    awk -v a="$a" -v b="$b" -v s="$s" -v t="$t" -v hz="$hz" -v secs="$secs" \
        'BEGIN { printf "%.2f %.2f\n", (b - a) * 100 / hz / secs, (t - s) * 100 / hz / secs }'
}
middle() { sort -n | awk '{ a[NR] = $0 } END { print a[int((NR + 1) / 2)] }'; }
: >"$tmp/music"; : >"$tmp/quiet"; : >"$tmp/bare"; : >"$tmp/bare46"
k=0
while [ $k -lt "$rounds" ]; do
    span "$build/tools/bench/window_probe" main-music >>"$tmp/music"
    span "$build/tools/bench/window_probe" main >>"$tmp/quiet"
    # The loop lasts half a minute: the span ends before it does.
    span paplay --device=bench "$build/sound/home.ogg" >>"$tmp/bare"
    # ... and asking for the game's own buffer, 2048 frames (46 ms), which
    # keeps a click prompt: the server wakes as often for both.
    span paplay --device=bench --latency-msec=46 "$build/sound/home.ogg" >>"$tmp/bare46"
    k=$((k + 1))
done
cell() { middle <"$tmp/$1" | awk '{ printf "%s %% + sound server %s %%", $1, $2 }'; }
echo "| Main window, idle, the bathroom's music playing (median of $rounds spans of $secs s) | game $(cell music); no player of sounds: game $(cell quiet); paplay of the same file: $(cell bare46) with the game's 46 ms buffer, $(cell bare) with its own 2 s |"
