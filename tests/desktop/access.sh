#!/bin/sh
# The game as a screen reader finds it: the real game on an X server of its
# own, its accessible objects read from outside over a real AT-SPI bus with
# pyatspi (access_tree.py), as Orca reads them.
#   tests/desktop/access.sh BINARY
# Needs dbus (dbus-run-session), at-spi2-core and python3-pyatspi
# (scripts/setup.sh installs them).
set -u
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
# A session bus of the test's own, gone with it.
if [ -z "${BRAMBLE_OWN_BUS:-}" ]; then
    command -v dbus-run-session >/dev/null || { echo "access: dbus-run-session is missing"; exit 1; }
    BRAMBLE_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
launcher=/usr/libexec/at-spi-bus-launcher
[ -x $launcher ] || { echo "access: at-spi2-core is missing"; exit 1; }
# pyatspi is Debian's, for Debian's own python.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "access: python3-pyatspi is missing"; exit 1; }
. "$here/lib.sh"
start_x none

# The accessibility bus, as a desktop starts it for a reader.
$launcher --launch-immediately >"$work/bus.log" 2>&1 &
bus=$!
trap 'kill $bus 2>/dev/null; cleanup' EXIT
# The reader listens before the game starts. Qt asks which events are
# listened for as it joins the bus, and only then hears of new listeners:
# a listener that came in between would hear nothing.
/usr/bin/python3 "$here/access_tree.py" "$work/listening" &
reader=$!
trap 'kill $reader $bus 2>/dev/null; cleanup' EXIT
until_true 30 test -e "$work/listening" || { echo "access: the reader did not start listening"; exit 1; }
# Qt speaks to the bus once a reader is said to be on; no reader runs here.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$bin" >"$work/game.log" 2>&1 &
game=$!

wait $reader
read=$?
reader=
if until_true 20 ended $game; then
    game=
    check "the game ends cleanly, every face it made gone with it (exit $status)" test $status -eq 0
else
    check "the game ends once the credits go" false
fi
[ $read -eq 0 ] && [ $failed -eq 0 ] || { echo "--- the game said:"; cat "$work/game.log"; exit 1; }
