#!/bin/sh
# The game heard: a PulseAudio of the test's own with a null sink and
# nothing else, the real game on an X server of its own, and the sink's
# monitor recorded. Sound comes out when a new game's player uses the
# toilet; a second run with every sound off stays silent through the same,
# and never even connects to the sound server.
#   tests/desktop/sound.sh BINARY SCREEN_CHECK
# Needs pulseaudio and pulseaudio-utils (parec, pactl), Xvfb and xdotool
# (scripts/setup.sh installs them).
set -u
bin=$1 screen_check=$2
here=$(cd "$(dirname "$0")" && pwd)
for tool in pulseaudio parec pactl od; do
    command -v $tool >/dev/null || { echo "sound: $tool is missing"; exit 1; }
done
. "$here/lib.sh"

# The sound server, with the one sink, on a socket of its own: nothing of
# the machine's own sound is touched or heard. SDL picks its driver as it
# would on a player's desktop.
pulse= rec=
export PULSE_SERVER=unix:$work/pulse.sock
unset SDL_AUDIODRIVER PULSE_SINK
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
    --load="module-null-sink sink_name=test" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$work/pulse.sock" >"$work/pulse.log" 2>&1 &
pulse=$!
trap 'kill $rec $pulse 2>/dev/null; cleanup' EXIT
until_true 20 sh -c 'pactl list short sinks 2>/dev/null | grep -q "	test	"' ||
    { echo "sound: pulseaudio did not start"; cat "$work/pulse.log"; exit 1; }
start_x none

# A second of the recording, in bytes: 44.1 kHz, two channels of 16 bits.
second=176400
# loud_after FILE OFFSET SECONDS: from OFFSET on, the recording holds that
# much sound above -40 dBFS (the null sink's silence is exact zeros).
loud_after() {
    tail -c +$(($2 + 1)) "$1" | od -An -v -td2 -w4 |
        awk -v need="$(($3 * 44100 / 10))" '($1 > 327 || $1 < -327 || $2 > 327 || $2 < -327) && ++n >= need { found = 1; exit }
            END { exit !found }'
}
quiet() { ! loud_after "$1" 0 0; }
size() { stat -c %s "$1"; }
grown() { [ "$(size "$1")" -ge "$2" ]; }
changed_at() { [ "$("$screen_check" sum-at $1)" != "$2" ]; }

# to_the_toilet NAME: the game started and recorded (to $work/NAME.raw), a
# new game played into its first room, Interact chosen (I) and the pointer
# on the toilet; the talk box's area and how it looks then are in $talk and
# $before, the recording's length then in $mark.
to_the_toilet() {
    parec --device=test.monitor --format=s16le --rate=44100 --channels=2 --latency-msec=50 \
        >"$work/$1.raw" 2>"$work/parec.log" &
    rec=$!
    "$bin" >"$work/game.log" 2>&1 &
    game=$!
    need "$1: the splash shows" test -n "$(wait_window "Pelwin Maskel's Bramblecap - Episode I: Copperknot")"
    xdotool mousemove 640 512 click --repeat 2 --delay 60 1
    title=$(wait_window " ")
    need "$1: the title menu shows" test -n "$title"
    click_in $title 130 28
    dialog=$(wait_window "New Game")
    need "$1: New Game shows" test -n "$dialog"
    xdotool type --delay 20 "Sound"
    click_in $dialog 24 118
    xdotool key Return
    need "$1: the dream shows" test -n "$(wait_window "Dream")"
    need "$1: the Part I card follows the dream" until_true 60 hurry_dream
    xdotool mousemove 640 512 click --repeat 2 --delay 60 1
    main=$(wait_window "Pelwin's Bramblecap")
    need "$1: the main window shows" test -n "$main"
    need "$1: ... over the screen" until_true 10 covers $main 0 0 1280 1024
    # Interact (I), with the pointer over the toilet, where the first room
    # stands in a window of 1280 x 1024 at the game's own scale.
    xdotool mousemove 812 100 key i
    talk="400 960 800 50"
    before=$("$screen_check" sum-at $talk)
    mark=$(size "$work/$1.raw")
}
# quit: the game ended, and the recording a second past that moment (what
# the server mixed up to then has been handed on).
quit() {
    kill $game 2>/dev/null; wait $game 2>/dev/null; game=
    end=$(($(size "$work/$1.raw") + second))
    until_true 20 grown "$work/$1.raw" $end
    kill $rec; wait $rec 2>/dev/null; rec=
}

# Effects on as the game comes, the music off so that what comes out
# is the toilet's: its flush, well over a second (the click of I is a tenth).
mkdir -p "$XDG_CONFIG_HOME/bramblecap"
printf '[sound]\nmusic=false\n' >"$XDG_CONFIG_HOME/bramblecap/bramblecap.conf"
to_the_toilet heard
xdotool click 1
need "heard: the toilet answers in the talk box" until_true 30 changed_at "$talk" "$before"
check "heard: the toilet's sound comes out" until_true 30 loud_after "$work/heard.raw" $mark 1
quit heard

# Every sound off: no sound at all, from the title to the toilet, and the
# game never even connects to the server.
printf '[sound]\nmuted=true\n' >"$XDG_CONFIG_HOME/bramblecap/bramblecap.conf"
to_the_toilet silent
xdotool click 1
need "silent: the toilet answers in the talk box" until_true 30 changed_at "$talk" "$before"
check "silent: the game is no client of the sound server" sh -c '! pactl list clients | grep -qi bramblecap'
quit silent
check "silent: nothing came out" quiet "$work/silent.raw"

[ $failed -eq 0 ] || { echo "--- the game said:"; cat "$work/game.log"; }
exit $failed
