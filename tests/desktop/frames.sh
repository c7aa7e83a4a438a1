#!/bin/sh
# The real game on a real X server, with no window manager or under openbox:
# every window's frame as the game means it, the main window over the whole
# screen, F11, Ctrl+Q, and a whole short run from the splash to the credits,
# quitting through the questions. Every step waits for what the screen shows.
#   tests/desktop/frames.sh BINARY none|openbox
set -u
bin=$1 mode=$2
. "$(dirname "$0")/lib.sh"
start_x "$mode"
managed() { [ "$mode" = openbox ]; }
splash_name="Pelwin Maskel's Bramblecap - Episode I: Copperknot"

MALLOC_CHECK_=0 "$bin" >"$work/game.log" 2>&1 &
game=$!

# The splash covers the screen until a double-click, which it takes once its
# opening pause is over.
splash=$(wait_window "$splash_name")
check "the splash shows" test -n "$splash"
check "the splash covers the screen" covers "$splash" 0 0 1280 1024
# Qt hands the pixels to an X server on the same machine through shared
# memory, the server's own segment mapped into the game, unless the player
# tells it otherwise; the game leaves that to the player.
check "the pixels reach the X server through shared memory" grep -q 'rw-s .*memfd:' /proc/$game/maps
xdotool mousemove 640 512 click --repeat 2 --delay 60 1

# The title menu: no caption text, and a close control where there is a
# window manager to draw one.
title=$(wait_window " ")
check "the title menu shows" test -n "$title"
check "the title menu has no caption text" has $title _NET_WM_NAME '= " "$'
managed && check "the title menu can be closed" has $title _NET_WM_ALLOWED_ACTIONS _NET_WM_ACTION_CLOSE

# New Game: a caption of its own and no control from the window manager.
# Asked to go on with nothing filled in, and then with a name but no
# gender, it says why in message boxes that draw their own captions too.
click_in $title 130 28
dialog=$(wait_window "New Game")
check "New Game shows" test -n "$dialog"
managed && check "New Game has no frame controls" has $dialog _NET_FRAME_EXTENTS '= 0, 0, 0, 0'
xdotool key Return
box=$(wait_window "No Name?")
check "a message box shows with its title" test -n "$box"
check "... over the middle of New Game" until_true 5 centred_on $box $dialog
managed && check "the message box has no frame controls" has $box _NET_FRAME_EXTENTS '= 0, 0, 0, 0'
close_control $box
check "the message box's own close control closes it" wait_gone "No Name?"
xdotool type --delay 20 "Frame"
xdotool key Return
box=$(wait_window "Not Pleased")
check "the next message box follows" test -n "$box"
check "... over the middle of New Game too" until_true 5 centred_on $box $dialog
xdotool key Return
check "Enter answers it" wait_gone "Not Pleased"
xdotool key Escape
check "Esc leaves New Game" wait_gone "New Game"

# Load Game (L in the title menu): its caption is its own, with a close
# control and nothing the window manager adds; the close control works.
xdotool key l
load=$(wait_window "Load Game")
check "Load Game shows" test -n "$load"
managed && check "Load Game has no frame controls" has $load _NET_FRAME_EXTENTS '= 0, 0, 0, 0'
close_control $load
check "Load Game's own close control closes it" wait_gone "Load Game"

# A new game: the dream, hurried by clicks until the Part I card takes its
# place (two spots, so that no two clicks make a double-click), then the
# card's double-click.
click_in $title 130 28
dialog=$(wait_window "New Game")
xdotool type --delay 20 "Frame"
click_in $dialog 24 118
xdotool key Return
dream=$(wait_window "Dream")
check "the dream shows" test -n "$dream"
check "the Part I card follows the dream" until_true 60 hurry_dream
xdotool mousemove 640 512 click --repeat 2 --delay 60 1

# The main window over the screen's whole available area: maximised by the
# window manager, or by itself where there is none.
main=$(wait_window "Pelwin's Bramblecap")
check "the main window shows" test -n "$main"
if managed; then
    check "the main window opens maximised" until_true 10 has $main _NET_WM_STATE 'MAXIMIZED_VERT.*MAXIMIZED_HORZ'
fi
check "the main window fills the screen" until_true 10 covers $main 0 0 1280 1024 -frame

# F11: the whole screen, no frame; again: back as it was. Where nothing
# manages the window, it does so from any size.
# With nothing to manage it, the keyboard goes where the pointer is: the
# player's pointer rests on the game.
managed || { xdotool windowsize $main 640 480; until_true 10 covers $main 0 0 640 480; xdotool mousemove 320 240; }
xdotool key F11
check "F11 shows the game on the whole screen" until_true 10 covers $main 0 0 1280 1024
managed && check "... as a full-screen window" has $main _NET_WM_STATE FULLSCREEN
xdotool key F11
managed && check "F11 again leaves full screen" until_true 10 lacks $main _NET_WM_STATE FULLSCREEN
check "... for the screen's available area" until_true 10 covers $main 0 0 1280 1024 -frame

# F10 scales the game to fit: the window stays as it was, and the choice is
# kept for the next run.
xdotool key F10
check "F10 keeps the window over the screen" until_true 10 covers $main 0 0 1280 1024 -frame
check "... and keeps the choice" until_true 10 grep -q "scaleToFit=true" "$XDG_CONFIG_HOME/bramblecap/bramblecap.conf"

# Ctrl+Q asks as the close control does; No keeps the game.
xdotool key ctrl+q
box=$(wait_window "Confirm")
check "Ctrl+Q asks first" test -n "$box"
managed && check "the question has no frame controls" has $box _NET_FRAME_EXTENTS '= 0, 0, 0, 0'
xdotool key Escape
check "No keeps the game" wait_gone "Confirm"
check "... and its window" shows "Pelwin's Bramblecap"

# Quitting: "Quit?" yes, "Save?" no; the credits; closing them ends the game.
# The window manager's close, or with none, the key.
if managed; then
    xdotool windowactivate --sync $main key alt+F4
else
    xdotool key ctrl+q
fi
wait_window "Confirm" >/dev/null
xdotool key Return   # Quit? Yes
wait_window "Quitting" >/dev/null
xdotool key Escape   # Save? No
about=$(wait_window "About")
check "the credits follow" test -n "$about"
if managed; then
    xdotool windowactivate --sync $about key alt+F4
else
    xdotool key ctrl+q
fi
if until_true 20 ended $game; then
    game=
    check "closing the credits ends the game, cleanly (exit $status)" test $status -eq 0
else
    check "closing the credits ends the game" false
fi

# Once more to the title menu, which comes scaled to fit as the last run
# left the game (1.147 times on this screen): with a window manager, Quit
# there asks and Yes ends the game at once; with none, Ctrl+Q is its close
# control.
"$bin" >>"$work/game.log" 2>&1 &
game=$!
splash=$(wait_window "$splash_name")
xdotool mousemove 640 512 click --repeat 2 --delay 60 1
title=$(wait_window " ")
check "the title menu comes scaled to fit, as it was left" until_true 10 sized $title 301 189
if managed; then
    click_in $title 150 143
    wait_window "Confirm" >/dev/null
    xdotool key Return   # Quit? Yes
    how="Quit in the title menu"
else
    xdotool key ctrl+q
    how="Ctrl+Q in the title menu"
fi
if until_true 20 ended $game; then
    game=
    check "$how ends the game, cleanly (exit $status)" test $status -eq 0
else
    check "$how ends the game" false
fi

[ $failed -eq 0 ] || { echo "--- the game said:"; cat "$work/game.log"; }
exit $failed
