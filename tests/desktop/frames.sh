#!/bin/sh
# The real game under a real window manager (openbox on Xvfb): every window's
# frame as the game means it, and a whole short run from the splash to the
# credits, quitting through the questions. Needs xvfb, openbox, xdotool and
# x11-utils (scripts/setup.sh installs them).
#   tests/desktop/frames.sh BINARY
set -u
bin=$1
for tool in Xvfb openbox xdotool xprop xwininfo; do
    command -v $tool >/dev/null || { echo "frames: $tool is missing"; exit 1; }
done
work=$(mktemp -d)
display=:$(( 70 + $$ % 200 ))
export DISPLAY=$display XDG_RUNTIME_DIR=$work HOME=$work
Xvfb $display -screen 0 1280x1024x24 -noreset -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game=
cleanup() {
    [ -n "$game" ] && kill $game 2>/dev/null
    kill $ob $xvfb 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
tries=0
until xprop -root >/dev/null 2>&1; do
    tries=$((tries + 1)); [ $tries -gt 100 ] && { echo "frames: no X server"; exit 1; }; sleep 0.1
done
openbox >/dev/null 2>&1 &
ob=$!
sleep 1

failed=0
check() {  # check WHAT COMMAND...: fails the run when COMMAND fails
    what=$1; shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failed=1; fi
}
# The newest visible window of the game whose name is exactly $1.
window() {
    for w in $(xdotool search --sync --onlyvisible --class bramblecap 2>/dev/null); do
        [ "$(xprop -id $w _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')" = "$1" ] && found=$w
    done
    echo "${found:-}"
}
wait_window() {  # wait_window NAME: the window's id, once it shows
    found=; n=0
    while [ -z "$found" ] && [ $n -lt 150 ]; do window "$1" >/dev/null; [ -n "$found" ] || sleep 0.2; n=$((n + 1)); done
    echo "$found"
}
# has WINDOW PROPERTY PATTERN / lacks ...: what the window manager tells.
has() { xprop -id "$1" "$2" 2>/dev/null | grep -q -e "$3"; }
lacks() { ! has "$@"; }
# Clicks at (x, y) inside window $1's client area.
click_in() {
    eval $(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "wx=" $4} /Absolute upper-left Y/ {print "wy=" $4}')
    xdotool mousemove $((wx + $2)) $((wy + $3)) click ${4:-1}
}

MALLOC_CHECK_=0 "$bin" >"$work/game.log" 2>&1 &
game=$!

# The splash covers the screen until a double-click.
splash=$(wait_window "Pelwin Maskel's Bramblecap - Episode I: Copperknot")
check "the splash shows" test -n "$splash"
sleep 3.5
xdotool mousemove 640 512 click --repeat 2 --delay 60 1

# The title menu: a close control and no caption text.
title=$(wait_window " ")
check "the title menu shows" test -n "$title"
check "the title menu has no caption text" has $title _NET_WM_NAME '= " "$'
check "the title menu can be closed" has $title _NET_WM_ALLOWED_ACTIONS _NET_WM_ACTION_CLOSE

# New Game: a caption of its own and no control from the window manager.
click_in $title 130 28
dialog=$(wait_window "New Game")
check "New Game shows" test -n "$dialog"
check "New Game has no frame controls" has $dialog _NET_FRAME_EXTENTS '= 0, 0, 0, 0'
xdotool key Escape
sleep 0.5

# Load Game: a close control, neither minimise nor maximise.
click_in $title 130 76
load=$(wait_window "Load Game")
check "Load Game shows" test -n "$load"
# Its caption is its own, with a close control and nothing the window
# manager adds; the close control works.
check "Load Game has no frame controls" has $load _NET_FRAME_EXTENTS '= 0, 0, 0, 0'
click_in $load $(( $(xwininfo -id $load | awk '/Width:/ {print $2}') - 10 )) 10
sleep 0.5
check "Load Game's own close control closes it" test -z "$(window 'Load Game')"

sleep 0.5

# A new game: the dream, the Part I card, the main window maximised.
click_in $title 130 28
dialog=$(wait_window "New Game")
xdotool type --delay 20 "Frame"
click_in $dialog 24 118
xdotool key Return
sleep 11  # the dream, then the card's opening pause
xdotool mousemove 640 512 click --repeat 2 --delay 60 1
main=$(wait_window "Pelwin's Bramblecap")
check "the main window shows" test -n "$main"
sleep 1
check "the main window opens maximised" has $main _NET_WM_STATE MAXIMIZED_VERT.*MAXIMIZED_HORZ

# Quitting: "Quit?" yes, "Save?" no; the credits; closing them ends the game.
xdotool windowactivate --sync $main key alt+F4
sleep 1
xdotool key Return   # Quit? Yes
sleep 0.5
xdotool key Escape   # Save? No
about=$(wait_window "About")
check "the credits follow" test -n "$about"
xdotool windowactivate --sync $about key alt+F4
n=0
while kill -0 $game 2>/dev/null && [ $n -lt 50 ]; do sleep 0.2; n=$((n + 1)); done
if kill -0 $game 2>/dev/null; then
    check "closing the credits ends the game" false
else
    wait $game; status=$?
    game=
    check "closing the credits ends the game, cleanly (exit $status)" test $status -eq 0
fi

# And once more, quitting from the title menu: Yes ends the game at once.
"$bin" >>"$work/game.log" 2>&1 &
game=$!
splash=$(wait_window "Pelwin Maskel's Bramblecap - Episode I: Copperknot")
sleep 3.5
xdotool mousemove 640 512 click --repeat 2 --delay 60 1
title=$(wait_window " ")
click_in $title 130 124
sleep 1
xdotool key Return   # Quit? Yes
n=0
while kill -0 $game 2>/dev/null && [ $n -lt 50 ]; do sleep 0.2; n=$((n + 1)); done
if kill -0 $game 2>/dev/null; then
    check "Quit in the title menu ends the game" false
else
    wait $game; status=$?
    game=
    check "Quit in the title menu ends the game, cleanly (exit $status)" test $status -eq 0
fi

[ $failed -eq 0 ] || { echo "--- the game said:"; cat "$work/game.log"; }
exit $failed
