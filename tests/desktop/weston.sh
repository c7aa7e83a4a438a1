#!/bin/sh
# The real game on Qt's own Wayland platform under a real compositor
# (Weston, in a window on an X server of the test's own), with keys alone:
# the splash, the title menu, New Game and its boxes, the dream, the card
# (each of those four over the whole screen, as a full-screen window),
# the main window maximised as the compositor sizes it, F11 and back, F10,
# the settings, the hint book and the log, and quitting with a save. A
# compositor places new windows where it likes, so every box and panel is
# drawn inside the window that asks, over its middle: never a window of its
# own, and on the screen over what asked. The compositor ends a program
# that sets a size of its own on a maximised window, so the whole run also
# says that the game never does. Which windows Weston shows comes from its
# scene graph, what it shows of them from the screen's pixels; the save is
# looked for on disk, and the end of the run in the exit status.
#   tests/desktop/weston.sh BINARY SCREEN_CHECK
set -u
bin=$1 screen_check=$2
. "$(dirname "$0")/lib.sh"
start_x weston
# A copy of its own: beside the build's, the game would save into the build.
cp "$bin" "$work/bramblecap"
export XDG_DATA_HOME=$work/data
splash_name="Pelwin Maskel's Bramblecap - Episode I: Copperknot"

# Under the sanitizers: Qt's Wayland platform leaves the Wayland client
# library's objects and the keyboard's compose tables to the end of the
# process, some inside a plugin that is gone before the leak check can name
# it. The game's own leaks are looked for by every other test, on the X11
# and the offscreen platforms alike; here they would drown in those.
case "${ASAN_OPTIONS:-}" in
*detect_leaks=1*) export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" ;;
esac
MALLOC_CHECK_=0 "$work/bramblecap" >"$work/game.log" 2>&1 &
game=$!

# The splash, until Esc ends it once its opening pause is over.
need "the splash shows" wl_wait "$splash_name"
check "... over the whole screen, the panel too" until_true 10 wl_covers "$splash_name" 0 0 1280 1024
skip_splash() { wl_shows " " && return 0; key Escape; return 1; }
need "Esc ends the splash" until_true 30 skip_splash

# The title menu, in the middle of a window over the whole screen, which
# holds what it opens: N for New Game. Enter with no name, and then with a
# name but no gender, raises the boxes that say why, each over New Game's
# middle; Enter answers each.
check "the title menu lies on a window over the whole screen" until_true 10 wl_covers " " 0 0 1280 1024
middle=$(middle_of " ")
need "New Game opens over the title menu's middle" opens_over "$middle" n
check "... drawn inside its window, not one of its own" only_window " "
asked=$(sum_at "$middle")
need "a box saying why opens over New Game's middle" opens_over "$middle" Return
check "... inside the same window" only_window " "
check "Enter answers it" goes_back "$middle" "$asked" Return
key F r a m e
asked=$(sum_at "$middle")
need "the next box follows over New Game" opens_over "$middle" Return
check "... and Enter answers it" goes_back "$middle" "$asked" Return
# The gender next in turn after the name; Space chooses it, Enter goes on.
key Tab space Return
need "the dream shows" wl_wait "Dream"
check "... over the whole screen" until_true 10 wl_covers "Dream" 0 0 1280 1024

# Esc reaches the dream and hurries a fade, then the Part I card follows by
# itself. Not Esc until the card shows: Esc also skips the card, and a card
# that came between a look at the compositor's scene and the next Esc
# would go unseen (a busy machine makes that look slow).
key Escape Escape
need "the Part I card follows the dream" wl_wait "$card_one"
check "... over the whole screen" until_true 10 wl_covers "$card_one" 0 0 1280 1024
skip_card() { wl_shows "Pelwin's Bramblecap" && wl_gone "$card_one" && return 0; key Escape; return 1; }
need "Esc leaves the card for the main window" until_true 30 skip_card

# The main window, maximised: the compositor gives it the screen below its
# panel, and the game takes what it was given.
top=$(wl_panel_bottom)
check "the main window fills the area the compositor gives it" until_true 10 wl_covers "Pelwin's Bramblecap" 0 "$top" 1280 1024

# F11: the whole screen; again: maximised as before.
key F11
check "F11 shows the game on the whole screen" until_true 10 wl_covers "Pelwin's Bramblecap" 0 0 1280 1024
key F11
check "F11 again leaves full screen for the maximised window" until_true 10 wl_covers "Pelwin's Bramblecap" 0 "$top" 1280 1024

# F10 scales the game to fit: the window stays, and the choice is kept.
key F10
check "... and keeps the choice" until_true 10 grep -q "scaleToFit=true" "$XDG_CONFIG_HOME/bramblecap/bramblecap.conf"
check "F10 keeps the window where it was" wl_covers "Pelwin's Bramblecap" 0 "$top" 1280 1024

# The settings, then the hint book and the log, each drawn inside the game
# (the settings over its middle), and Esc puts each away. The game's
# picture is still while nothing moves: each change is the panel's.
# The pointer rests on Weston's panel, out of the picture: its shape is the
# compositor's to draw and follows the pointer's next move.
xdotool mousemove 640 5
game_area=$(wl_window "Pelwin's Bramblecap" | awk '{ print $1, $2 + 40, $3 - $1, $4 - $2 - 40 }')
middle=$(middle_of "Pelwin's Bramblecap")
still=$(settled_sum "$game_area")
check "F9 opens the settings over the game's middle" opens_over "$middle" F9
check "... inside the game's window" only_window "Pelwin's Bramblecap"
check "Esc puts the settings away" goes_back "$game_area" "$still" Escape
for panel in F3 h; do
    check "$panel opens its panel inside the game's window" opens_over "$game_area" $panel
    check "... not a window of its own" only_window "Pelwin's Bramblecap"
    check "... and Esc puts it away" goes_back "$game_area" "$still" Escape
done

# Ctrl+Q asks, over the game's middle; Esc is No and keeps the game.
need "Ctrl+Q asks first, over the game's middle" opens_over "$middle" ctrl+q
check "... inside the game's window" only_window "Pelwin's Bramblecap"
check "No keeps the game as it was" goes_back "$game_area" "$still" Escape

# Quitting with a save: "Quit?" yes, "Save?" yes, and yes to the one save
# a player has, each question over the last; then the credits, which
# Ctrl+Q closes, ending the game.
need "quitting asks first" opens_over "$middle" ctrl+q
need "... then about saving" opens_over "$middle" Return
need "... and warns of the one save a player has" opens_over "$middle" Return
key Return
need "the credits follow" wl_wait "About"
save=$(find "$XDG_DATA_HOME" -name 'Frame.*' -size 37c 2>/dev/null)
check "the game is saved, 37 bytes" test -n "$save"
key ctrl+q
if until_true 20 ended $game; then
    game=
    check "closing the credits ends the game, cleanly (exit $status)" test $status -eq 0
else
    check "closing the credits ends the game" false
fi
check "the compositor refused the game nothing" sh -c "! grep -q 'Protocol error\|error [0-9]*:' '$work/game.log'"

[ $failed -eq 0 ] || { echo "--- the game said:"; cat "$work/game.log"; }
exit $failed
