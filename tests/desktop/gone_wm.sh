#!/bin/sh
# A window manager that was there and was killed leaves its name on the
# screen's root, naming a window that is no more. That is no window
# manager: the game's main window still fills the screen by itself.
#   tests/desktop/gone_wm.sh BINARY
set -u
bin=$1
. "$(dirname "$0")/lib.sh"
start_x none
openbox >"$work/wm.log" 2>&1 &
wm=$!
until_true 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || { echo "desktop: openbox did not start"; exit 1; }
kill -9 $wm && wait $wm 2>/dev/null
wm=
check "the killed window manager's name stays behind" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
splash_name="Pelwin Maskel's Bramblecap - Episode I: Copperknot"

MALLOC_CHECK_=0 "$bin" >"$work/game.log" 2>&1 &
game=$!
wait_window "$splash_name" >/dev/null
xdotool mousemove 640 512 click --repeat 2 --delay 60 1
wait_window " " >/dev/null
xdotool key n
wait_window "New Game" >/dev/null
xdotool type --delay 20 "Frame"
xdotool key Tab space Return
need "the dream shows" until_true 30 shows "Dream"
need "the Part I card follows the dream" until_true 60 hurry_dream
xdotool mousemove 640 512 click --repeat 2 --delay 60 1
main=$(wait_window "Pelwin's Bramblecap")
need "the main window shows" test -n "$main"
check "the main window fills the screen by itself" until_true 10 covers $main 0 0 1280 1024

[ $failed -eq 0 ] || { echo "--- the game said:"; cat "$work/game.log"; }
exit $failed
