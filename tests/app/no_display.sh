#!/bin/sh
# The game started under `env ENV...`.
#   tests/app/no_display.sh BINARY refused|refused_fr|runs ENV...
# refused: it ends at once with status 1 and tells the player, in our words,
# that it needs a graphical display; refused_fr: the same, told in French.
# runs: it is not refused, and still runs when stopped after two seconds
# (timeout's 124). no_data: it ends at once with status 1, not a crash, and
# says that its data file is missing or damaged.
bin=$1 expect=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_RUNTIME_DIR=$work
timeout -s TERM 2 env "$@" "$bin" >"$work/out" 2>&1
status=$?
cat "$work/out"
said=no
words="needs a graphical display"
[ "$expect" = refused_fr ] && words="a besoin d’un affichage graphique"
[ "$expect" = no_data ] && words="The game's data"
grep -q "$words" "$work/out" && said=yes
case $expect in
refused | refused_fr | no_data) [ $status -eq 1 ] && [ $said = yes ] ;;
runs) [ $status -eq 124 ] && [ $said = no ] ;;
esac || { echo "no_display: expected the game to be $expect, got status $status"; exit 1; }
