#!/bin/sh
# Folders depend one way: each may include its own headers and those of the
# folders before it in this order, never one after it.
#   tests/layers.sh SRC_DIR
src=$1
order="core world interaction story window scenes menus pad app"
failed=0
rank() { i=0; for f in $order; do [ "$f" = "$1" ] && { echo $i; return; }; i=$((i + 1)); done; echo 99; }
for folder in $order; do
    mine=$(rank "$folder")
    for file in "$src/$folder"/*; do
        grep -o '#include "[a-z_]*/' "$file" | sed 's/#include "//; s/\///' | sort -u | while read -r used; do
            if [ "$(rank "$used")" -gt "$mine" ]; then
                echo "${file#$src/} includes $used/, which comes after $folder/"
                exit 1
            fi
        done || failed=1
    done
done
exit $failed
