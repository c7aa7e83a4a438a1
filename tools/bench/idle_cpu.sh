#!/bin/sh
# Processor use of the running game under Xvfb: the animated title menu, then
# the main window left idle, each over a number of seconds.
#   tools/bench/idle_cpu.sh [seconds]   (needs xvfb, xauth and xdotool)
set -e
top=$(cd "$(dirname "$0")/../.." && pwd)
secs=${1:-10}
cmake --build "$top/build" --target bramblecap >/dev/null
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    ticks() { awk "{ print \$14 + \$15 }" /proc/$1/stat; }
    measure() {
        a=$(ticks $1); sleep '"$secs"'; b=$(ticks $1)
        echo "$2: $(( (b - a) * 100 / '"$secs"' / $(getconf CLK_TCK) ))% of one core (cpu ticks $((b - a)) in '"$secs"' s)"
    }
    "'"$top"'/build/src/bramblecap" & pid=$!
    sleep 2
    measure $pid "title menu, animating"
    win=$(xdotool search --sync --onlyvisible --pid $pid | head -1)
    eval $(xdotool getwindowgeometry --shell $win)
    xdotool mousemove $((X + WIDTH / 2)) $((Y + 28)) click 1
    sleep 1
    xdotool type Bench
    dialog=$(xdotool search --sync --onlyvisible --name "^New Game$" | head -1)
    eval $(xdotool getwindowgeometry --shell $dialog)
    xdotool mousemove $((X + 90)) $((Y + 104)) click 1
    xdotool key Return
    sleep 3
    xdotool search --onlyvisible --name "^Pelwin.s Bramblecap$" >/dev/null || { echo "the main window did not open"; kill $pid; exit 1; }
    measure $pid "main window, idle"
    kill $pid'
