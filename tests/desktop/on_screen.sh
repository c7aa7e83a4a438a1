#!/bin/sh
# What reaches the player's screen, read from the screen itself (the
# server's own pixels, not a window's): every window the game opens over
# another, in the title's boxes and in a game, is the topmost one where it
# stands and shows its words there. With no window manager or under
# openbox; the settings, the hint book, the log, the question before
# quitting, and the "Not Loaded" box over Load Game.
#   tests/desktop/on_screen.sh BINARY SCREEN_CHECK none|openbox
set -u
bin=$1 screen_check=$2 mode=$3
. "$(dirname "$0")/lib.sh"
start_x "$mode"
# A copy of its own: beside the build's, the game would save into the build.
cp "$bin" "$work/bramblecap"
export XDG_DATA_HOME=$work/data
splash_name="Pelwin Maskel's Bramblecap - Episode I: Copperknot"

# on_screen NAME: the newest window of that name shows its words on the
# screen, on top; a window still being mapped or painted gets its deadline.
# It also shows in the screen's own colours: a screenshot tool that reads
# the screen window by window (xwd, ImageMagick's import) draws a window
# in colours of its own as black where it lies over another.
colours() { xwininfo "$@" | sed -n 's/^ *Colormap: \(0x[0-9a-f]*\).*/\1/p'; }
on_screen() {
    w=$(wait_window "$1")
    [ -n "$w" ] || { echo "no window called $1"; return 1; }
    [ "$(colours -id "$w")" = "$(colours -root)" ] ||
        { echo "$1 has colours of its own ($(colours -id "$w")), not the screen's"; return 1; }
    until_true 10 "$screen_check" words "$w" >/dev/null || "$screen_check" words "$w"
}

start_game() {
    MALLOC_CHECK_=0 "$work/bramblecap" >>"$work/game.log" 2>&1 &
    game=$!
    need "the splash shows" test -n "$(wait_window "$splash_name")"
    skip_splash() { shows " " && return 0; xdotool key Escape; return 1; }
    need "Esc ends the splash" until_true 30 skip_splash
    # With nothing to manage the windows, the keys go where the pointer is.
    title=$(window " ")
    eval $(xwininfo -id "$title" | awk '/Absolute upper-left X/ {print "x=" $4} /Absolute upper-left Y/ {print "y=" $4}')
    xdotool mousemove $((x + 20)) $((y + 20))
}

start_game
check "the title menu shows its words" on_screen " "
xdotool key n
need "New Game shows its words" on_screen "New Game"
xdotool mousemove $(xwininfo -id "$(window "New Game")" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x + 20, y + 40}')
xdotool key Return
check "a box over New Game shows its words" on_screen "No Name?"
xdotool key Return
need "... and Enter answers it" wait_gone "No Name?"
xdotool type --delay 20 "Screen"
xdotool key Tab space Return
need "the dream shows" test -n "$(wait_window Dream)"
skip_card() { shows "Pelwin's Bramblecap" && gone "$card_one" && return 0; xdotool key Escape; return 1; }
need "Esc hurries the dream and the card to the game" until_true 60 skip_card
main=$(window "Pelwin's Bramblecap")
managed() { [ "$mode" = openbox ]; }
managed && need "the main window opens maximised" until_true 10 has $main _NET_WM_STATE 'MAXIMIZED_VERT.*MAXIMIZED_HORZ'
xdotool mousemove 640 600
check "the main window shows its words" on_screen "Pelwin's Bramblecap"

# Each window over the maximised game, then Esc puts it away.
for name_key in "Settings F9" "Hints F3" "Conversation h"; do
    name=${name_key% *} key=${name_key##* }
    xdotool key "$key"
    check "$name over the game shows its words on the screen" on_screen "$name"
    xdotool key Escape
    check "... and Esc puts it away" wait_gone "$name"
done
xdotool key ctrl+q
check "the question before quitting shows its words" on_screen "Confirm"

# Quitting with a save, for Load Game's turn.
xdotool key Return
need "quitting asks about saving" until_true 30 shows "Quitting"
xdotool key Return
need "... warns of the one save a player has" until_true 30 shows "Save?"
xdotool key Return
need "the credits follow" test -n "$(wait_window About)"
save=$(find "$XDG_DATA_HOME" -name 'Screen.*' -size 37c 2>/dev/null)
need "the game is saved" test -n "$save"
xdotool key ctrl+q
need "closing the credits ends the game" until_true 20 ended $game
game=

# Load Game lists the save; swapped for a damaged one while the dialog is
# open, Enter says it cannot be loaded, in words on the screen.
start_game
xdotool key l
need "Load Game shows its words" on_screen "Load Game"
# Down chooses the save once the list holds it: its preview changes the
# dialog on the screen.
load=$(window "Load Game")
before=$("$screen_check" sum "$load")
choose() { xdotool key Down; [ "$("$screen_check" sum "$load")" != "$before" ]; }
need "Down chooses the save" until_true 30 choose
printf 'not a save' >"$save"
xdotool key Return
check "the box saying why a save cannot be loaded shows its words" on_screen "Not Loaded"
xdotool key Return
check "... and Enter answers it" wait_gone "Not Loaded"

[ $failed -eq 0 ] || { echo "--- the game said:"; cat "$work/game.log"; }
exit $failed
