#!/bin/sh
# The game started under `env ENV...`.
#   tests/app/no_display.sh BINARY refused|refused_<code>|runs|no_data ENV...
# refused: it ends at once with status 1 and tells the player, in our words,
# that it needs a graphical display; refused_<code>: the same, told in that
# language (fr, de, es), each in words of its own so that a catalogue
# loaded for the wrong language fails too.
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
case $expect in
refused | runs) words="needs a graphical display" ;;
refused_fr) words="a besoin d’un affichage graphique" ;;
refused_de) words="braucht eine grafische Anzeige" ;;
refused_es) words="necesita una pantalla gráfica" ;;
refused_*) echo "no_display: no words known for ${expect#refused_}: add the refusal's words in that language here"; exit 1 ;;
no_data) words="The game's data" ;;
esac
said=no
grep -q "$words" "$work/out" && said=yes
case $expect in
refused | refused_* | no_data) [ $status -eq 1 ] && [ $said = yes ] ;;
runs) [ $status -eq 124 ] && [ $said = no ] ;;
esac || { echo "no_display: expected the game to be $expect, got status $status"; exit 1; }
