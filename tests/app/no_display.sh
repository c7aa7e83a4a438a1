#!/bin/sh
# The game started under `env ENV...`.
#   tests/app/no_display.sh BINARY refused|runs ENV...
# refused: it ends at once with status 1 and tells the player, in our words,
# that it needs a graphical display. runs: it is not refused, and still runs
# when stopped after two seconds (timeout's 124).
bin=$1 expect=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_RUNTIME_DIR=$work
timeout -s TERM 2 env "$@" "$bin" >"$work/out" 2>&1
status=$?
cat "$work/out"
said=no
grep -q "needs a graphical display" "$work/out" && said=yes
case $expect in
refused) [ $status -eq 1 ] && [ $said = yes ] ;;
runs) [ $status -eq 124 ] && [ $said = no ] ;;
esac || { echo "no_display: expected the game to be $expect, got status $status"; exit 1; }
