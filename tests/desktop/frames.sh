#!/bin/sh
# The real game on a real X server, with no window manager or under openbox:
# every window's frame as the game means it, the main window over the whole
# screen, F11, Ctrl+Q, and a whole short run from the splash to the credits,
# quitting through the questions. Every step waits for what the screen shows,
# and the first that fails ends the run: later steps would only wait out
# their deadlines for windows that cannot come.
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
need "the splash shows" test -n "$splash"
need "the splash covers the screen" until_true 5 covers "$splash" 0 0 1280 1024
# Qt hands the pixels to an X server on the same machine through shared
# memory, the server's own segment mapped into the game, unless the player
# tells it otherwise; the game leaves that to the player.
need "the pixels reach the X server through shared memory" grep -q 'rw-s .*memfd:' /proc/$game/maps
xdotool mousemove 640 512 click --repeat 2 --delay 60 1

# The title menu: no caption text, and a close control where there is a
# window manager to draw one.
title=$(wait_window " ")
need "the title menu shows" test -n "$title"
need "the title menu has no caption text" until_true 5 has $title _NET_WM_NAME '= " "$'
managed && need "the title menu can be closed" until_true 5 has $title _NET_WM_ALLOWED_ACTIONS _NET_WM_ACTION_CLOSE

# New Game: a caption of its own and no control from the window manager.
# Asked to go on with nothing filled in, and then with a name but no
# gender, it says why in message boxes that draw their own captions too.
click_in $title 130 28
dialog=$(wait_window "New Game")
need "New Game shows" test -n "$dialog"
managed && need "New Game has no frame controls" until_true 5 has $dialog _NET_FRAME_EXTENTS '= 0, 0, 0, 0'
xdotool key Return
box=$(wait_window "No Name?")
need "a message box shows with its title" test -n "$box"
need "... over the middle of New Game" until_true 5 centred_on $box $dialog
managed && need "the message box has no frame controls" until_true 5 has $box _NET_FRAME_EXTENTS '= 0, 0, 0, 0'
close_control $box
need "the message box's own close control closes it" wait_gone "No Name?"
xdotool type --delay 20 "Frame"
xdotool key Return
box=$(wait_window "Not Pleased")
need "the next message box follows" test -n "$box"
need "... over the middle of New Game too" until_true 5 centred_on $box $dialog
xdotool key Return
need "Enter answers it" wait_gone "Not Pleased"
xdotool key Escape
need "Esc leaves New Game" wait_gone "New Game"

# Load Game (L in the title menu): its caption is its own, with a close
# control and nothing the window manager adds; the close control works.
xdotool key l
load=$(wait_window "Load Game")
need "Load Game shows" test -n "$load"
managed && need "Load Game has no frame controls" until_true 5 has $load _NET_FRAME_EXTENTS '= 0, 0, 0, 0'
close_control $load
need "Load Game's own close control closes it" wait_gone "Load Game"

# A new game: the dream, hurried by clicks until the Part I card takes its
# place (two spots, so that no two clicks make a double-click), then the
# card's double-click.
click_in $title 130 28
dialog=$(wait_window "New Game")
need "New Game shows again" test -n "$dialog"
xdotool type --delay 20 "Frame"
click_in $dialog 24 118
xdotool key Return
dream=$(wait_window "Dream")
need "the dream shows" test -n "$dream"
need "the Part I card follows the dream" until_true 60 hurry_dream
xdotool mousemove 640 512 click --repeat 2 --delay 60 1

# The main window over the screen's whole available area: maximised by the
# window manager, or by itself where there is none.
main=$(wait_window "Pelwin's Bramblecap")
need "the main window shows" test -n "$main"
if managed; then
    need "the main window opens maximised" until_true 10 has $main _NET_WM_STATE 'MAXIMIZED_VERT.*MAXIMIZED_HORZ'
fi
need "the main window fills the screen" until_true 10 covers $main 0 0 1280 1024 -frame

# F11: the whole screen, no frame; again: back as it was. Where nothing
# manages the window, it does so from any size.
# With nothing to manage it, the keyboard goes where the pointer is: the
# player's pointer rests on the game.
managed || { xdotool windowsize $main 640 480; until_true 10 covers $main 0 0 640 480; xdotool mousemove 320 240; }
xdotool key F11
need "F11 shows the game on the whole screen" until_true 10 covers $main 0 0 1280 1024
managed && need "... as a full-screen window" until_true 5 has $main _NET_WM_STATE FULLSCREEN
xdotool key F11
managed && need "F11 again leaves full screen" until_true 10 lacks $main _NET_WM_STATE FULLSCREEN
need "... for the screen's available area" until_true 10 covers $main 0 0 1280 1024 -frame

# F10 scales the game to fit: the window stays as it was, and the choice is
# kept for the next run.
xdotool key F10
need "F10 keeps the window over the screen" until_true 10 covers $main 0 0 1280 1024 -frame
need "... and keeps the choice" until_true 10 grep -q "scaleToFit=true" "$XDG_CONFIG_HOME/bramblecap/bramblecap.conf"

# Ctrl+Q asks as the close control does; No keeps the game.
xdotool key ctrl+q
box=$(wait_window "Confirm")
need "Ctrl+Q asks first" test -n "$box"
managed && need "the question has no frame controls" until_true 5 has $box _NET_FRAME_EXTENTS '= 0, 0, 0, 0'
xdotool key Escape
need "No keeps the game" wait_gone "Confirm"
need "... and its window" shows "Pelwin's Bramblecap"

# Quitting: "Quit?" yes, "Save?" no; the credits; closing them ends the game.
# The window manager's close, or with none, the key.
if managed; then
    xdotool windowactivate --sync $main key alt+F4
else
    xdotool key ctrl+q
fi
need "quitting asks first" until_true 30 shows "Confirm"
xdotool key Return   # Quit? Yes
need "... and then about saving" until_true 30 shows "Quitting"
xdotool key Escape   # Save? No
about=$(wait_window "About")
need "the credits follow" test -n "$about"
if managed; then
    xdotool windowactivate --sync $about key alt+F4
else
    xdotool key ctrl+q
fi
if until_true 20 ended $game; then
    game=
    need "closing the credits ends the game, cleanly (exit $status)" test $status -eq 0
else
    need "closing the credits ends the game" false
fi

# Once more to the title menu, which comes scaled to fit as the last run
# left the game (1.147 times on this screen): with a window manager, Quit
# there asks and Yes ends the game at once; with none, Ctrl+Q is its close
# control.
"$bin" >>"$work/game.log" 2>&1 &
game=$!
splash=$(wait_window "$splash_name")
need "the splash shows again" test -n "$splash"
xdotool mousemove 640 512 click --repeat 2 --delay 60 1
title=$(wait_window " ")
need "the title menu comes scaled to fit, as it was left" until_true 10 sized $title 301 189
if managed; then
    click_in $title 150 143
    need "Quit in the title menu asks first" until_true 30 shows "Confirm"
    xdotool key Return   # Quit? Yes
    how="Quit in the title menu"
else
    xdotool key ctrl+q
    how="Ctrl+Q in the title menu"
fi
if until_true 20 ended $game; then
    game=
    need "$how ends the game, cleanly (exit $status)" test $status -eq 0
else
    need "$how ends the game" false
fi

[ $failed -eq 0 ] || { echo "--- the game said:"; cat "$work/game.log"; }
exit $failed
