#!/bin/sh
# Start-up benchmark: time from process start to the first paint of the first
# window, and peak memory, for the game and for a bare QLabel, under Xvfb.
#   tools/bench/startup.sh [runs]     (needs xvfb: apt-get install xvfb xauth)
set -e
top=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-15}
cmake --build "$top/build" --target startup_probe bare_label >/dev/null
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
# Each probe prints when its first paint happened and its peak memory; the
# time is counted from just before the process is started.
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    probe() { start=$(date +%s%N); set -- $("$1"); echo "$(( ($1 - start) / 1000 )) $2"; }
    for i in $(seq '"$runs"'); do
        echo "game $(probe '"$top"'/build/tools/bench/startup_probe)"
        echo "bare $(probe '"$top"'/build/tools/bench/bare_label)"
    done' | awk '
    { t[$1] = t[$1] " " $2; m[$1] = m[$1] " " $3 }
    function median(list,   a, n, i, j, x) {
        n = split(list, a, " ")
        for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] + 0 < a[i] + 0) { x = a[i]; a[i] = a[j]; a[j] = x }
        return a[int((n + 1) / 2)]
    }
    END {
        tg = median(t["game"]); tb = median(t["bare"]); mg = median(m["game"]); mb = median(m["bare"])
        printf "first paint (median of %d): game %.1f ms, bare QLabel %.1f ms, ratio %.2f\n", '"$runs"', tg / 1000, tb / 1000, tg / tb
        printf "peak memory (median):        game %d kB, bare QLabel %d kB, ratio %.2f\n", mg, mb, mg / mb
    }'
