#!/bin/sh
# Installs what is missing, builds the game and starts it.
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$top/build" --target bramblecap
exec "$top/build/src/bramblecap"
