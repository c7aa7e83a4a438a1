#!/bin/sh
# Processor use of the cut scenes under Xvfb: the opening splash once its
# pictures tremble at home, and a chapter card from the moment its captions
# set off, each over a number of seconds. Each should stay under 15 % of one
# core.
#   tools/bench/scene_cpu.sh [seconds]   (needs xvfb and xauth)
#   BUILD=/path/to/build tools/bench/scene_cpu.sh   to use another build tree
set -e
top=$(cd "$(dirname "$0")/../.." && pwd)
secs=${1:-10}
build=${BUILD:-$top/build}
cmake --build "$build" --target scene_probe >/dev/null
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    ticks() { awk "{ print \$14 + \$15 }" /proc/$1/stat; }
    measure() {
        a=$(ticks $1); sleep '"$secs"'; b=$(ticks $1)
        echo "$2: $(( (b - a) * 1000 / '"$secs"' / $(getconf CLK_TCK) / 10 )).$(( (b - a) * 1000 / '"$secs"' / $(getconf CLK_TCK) % 10 ))% of one core (cpu ticks $((b - a)) in '"$secs"' s)"
    }
    probe="'"$build"'/tools/bench/scene_probe"
    # The splash: three still seconds, then about a second of flight.
    "$probe" 0 & pid=$!
    sleep 5
    measure $pid "splash, trembling"
    kill $pid
    # A card: three still seconds, then the captions fly in and come to rest.
    "$probe" 3 & pid=$!
    sleep 3.2
    measure $pid "card, flying in and resting"
    kill $pid'
