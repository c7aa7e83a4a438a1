#!/bin/sh
# Folders depend one way: each may include its own headers and those of the
# folders before it in this order, never one after it. Given the build's
# object files too, links go the same way: a function an earlier folder
# calls is never defined in a later one, which a header declared below and
# defined above would let through the includes unseen.
#   tests/layers.sh SRC_DIR [OBJECT_DIR]
src=$1
objects=$2
order="core world interaction story drawing floor keys panels settings sound speech game_window scenes menus pad app"
failed=0
rank() { i=0; for f in $order; do [ "$f" = "$1" ] && { echo $i; return; }; i=$((i + 1)); done; echo 99; }
for folder in $order; do
    mine=$(rank "$folder")
    for file in "$src/$folder"/*.cpp "$src/$folder"/*.h; do
        [ -f "$file" ] || continue
        grep -o '#include "[a-z_]*/' "$file" | sed 's/#include "//; s/\///' | sort -u | while read -r used; do
            if [ "$(rank "$used")" -gt "$mine" ]; then
                echo "${file#$src/} includes $used/, which comes after $folder/"
                exit 1
            fi
        done || failed=1
    done
done
[ -n "$objects" ] || exit $failed

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
found=0
# What each folder defines for good: weak copies of inline functions and
# templates are everyone's.
for folder in $order; do
    find "$objects" -path "*/$folder/*.o" >"$work/$folder.objects"
    [ -s "$work/$folder.objects" ] && found=1
    xargs -r nm -g --defined-only <"$work/$folder.objects" | awk 'NF == 3 && $2 ~ /^[TDBRG]$/ { print $3 }' | sort -u >"$work/$folder.defined"
done
if [ $found = 0 ]; then
    echo "no object files under $objects"
    exit 1
fi
later=""
for folder in $order; do
    later="$later $folder"
done
for folder in $order; do
    later=${later# $folder}
    for f in $later; do cat "$work/$f.defined"; done | sort -u >"$work/later"
    while read -r object; do
        nm -u "$object" | awk '{ print $2 }' | sort -u | comm -12 - "$work/later" | while read -r symbol; do
            echo "$folder/$(basename "$object" .o) calls $(echo "$symbol" | c++filt), defined in a folder after $folder/"
            exit 1
        done || failed=1
    done <"$work/$folder.objects"
done
exit $failed
