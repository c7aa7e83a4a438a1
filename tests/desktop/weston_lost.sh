#!/bin/sh
# The compositor killed in the middle of a save. The game, on Qt's Wayland
# platform, ends with its compositor, but only once the save it had begun is
# whole on the disk: renamed over the last one, no temporary file left. The
# save is held at its sync by the sync shim (tests/support/sync_shim.cpp),
# preloaded, until the game has heard that the compositor is gone.
#   tests/desktop/weston_lost.sh BINARY SCREEN_CHECK PRELOAD
set -u
bin=$1 screen_check=$2 preload=$3
. "$(dirname "$0")/lib.sh"
start_x weston
cp "$bin" "$work/bramblecap"
export XDG_DATA_HOME=$work/data
saves=$XDG_DATA_HOME/bramblecap
mkdir -p "$saves"
cp "$(dirname "$0")/../core/saves/Robin.QSV" "$saves/"
before=$(stat -c %i "$saves/Robin.QSV")
hold=$work/held
splash_name="Pelwin Maskel's Bramblecap - Episode I: Copperknot"
# As in weston.sh: Qt's Wayland platform leaves its objects to the end.
case "${ASAN_OPTIONS:-}" in
*detect_leaks=1*) export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" ;;
esac
SYNC_SHIM_HOLD=$hold LD_PRELOAD=$preload MALLOC_CHECK_=0 "$work/bramblecap" >"$work/game.log" 2>&1 &
game=$!

# The splash, the title menu, Load Game with Robin's save (drawn over the
# title menu, in the window that holds it), the card.
need "the splash shows" wl_wait "$splash_name"
skip_splash() { wl_shows " " && return 0; key Escape; return 1; }
need "Esc ends the splash" until_true 30 skip_splash
need "Load Game shows" opens_over "$(middle_of " ")" l
load() { wl_gone " " && return 0; key Home Return; return 1; }
need "Enter loads Robin's save" until_true 30 load
skip_card() { wl_shows "Pelwin's Bramblecap" && wl_gone "$card_one" && return 0; key Escape; return 1; }
need "the main window follows the card" until_true 30 skip_card

# Quitting with a save, held at its sync: each question over the last.
middle=$(middle_of "Pelwin's Bramblecap")
need "Ctrl+Q asks first" opens_over "$middle" ctrl+q
need "quitting asks about saving" opens_over "$middle" Return
need "... warns of the one save a player has" opens_over "$middle" Return
key Return
need "the save is being written" until_true 30 test -e "$hold"

# The compositor goes; once the game has heard, the disk goes on.
kill $weston
weston=
need "the game hears that the compositor is gone" until_true 30 grep -q "Wayland connection" "$work/game.log"
rm -f "$hold"
if until_true 30 ended $game; then
    game=
    check "the game ends with its compositor (exit $status)" test $status -ne 0
else
    check "the game ends with its compositor" false
fi
check "the save was written whole, over the last one" test "$(stat -c %i "$saves/Robin.QSV")" != "$before"
check "... 37 bytes" test "$(stat -c %s "$saves/Robin.QSV")" -eq 37
check "... and no temporary file is left" test "$(ls "$saves")" = Robin.QSV

[ $failed -eq 0 ] || { echo "--- the game said:"; cat "$work/game.log"; ls -l "$saves"; }
exit $failed
