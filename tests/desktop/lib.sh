# Shared by the desktop tests: an X server of their own, a window manager or
# none, or a Wayland compositor in a window on it, and waits for what the
# screen shows, each with a deadline.
# Sourced; needs Xvfb, xdotool and x11-utils, openbox and weston for those
# modes (scripts/setup.sh installs them).

for tool in Xvfb xdotool xprop xwininfo; do
    command -v $tool >/dev/null || { echo "desktop: $tool is missing"; exit 1; }
done
work=$(mktemp -d)
# The game keeps its choices under the config folder: one of the test's own.
export XDG_RUNTIME_DIR=$work HOME=$work XDG_CONFIG_HOME=$work/config
xvfb= wm= game= weston=
cleanup() {
    [ -n "$game" ] && kill $game 2>/dev/null
    [ -n "$weston" ] && kill $weston 2>/dev/null
    [ -n "$wm" ] && kill $wm 2>/dev/null
    [ -n "$xvfb" ] && kill $xvfb 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

failed=0
check() {  # check WHAT COMMAND...: fails the run when COMMAND fails
    what=$1; shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failed=1; fi
}
# need WHAT COMMAND...: as check, and a run that cannot go on ends there
# with what the game said, rather than waiting out every later step.
need() {
    check "$@"
    [ $failed -eq 0 ] && return 0
    echo "--- the game said:"; cat "$work/game.log"
    exit 1
}

# until_true SECONDS COMMAND...: runs COMMAND until it succeeds; fails once
# SECONDS have gone by, as many times over as the machine is busy, up to
# four minutes (as the waits of the other tests, tests/support/wait.h): a
# deadline is for what never comes, not for a slow start beside other work.
until_true() {
    ut_since=$(date +%s%N) ut_seconds=$1; shift
    until "$@"; do
        [ $(( ($(date +%s%N) - ut_since) / 1000000 )) -lt "$(wait_ms "$ut_seconds")" ] || return 1
        sleep 0.05
    done
}
# wait_ms SECONDS: that deadline now, in ms. How busy the machine is: the
# work waiting for a core (the last minute's load, or what is ready to run
# now, whichever is more) per core, at least 1.
wait_ms() {
    awk -v s="$1" -v cores="$(nproc)" '{
        split($4, now, "/"); load = $1 > now[1] ? $1 : now[1]
        busy = load / cores; if (busy < 1) busy = 1
        most = s > 240 ? s : 240; ms = s * busy; if (ms > most) ms = most
        printf "%d\n", ms * 1000 }' /proc/loadavg
}

# start_x none|openbox: a 1280 x 1024 screen on a display number the server
# picks itself, so no other display is ever taken; with openbox, once it
# manages windows.
start_x() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    until_true 20 test -s "$work/display" || { echo "desktop: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
    export DISPLAY=:$(head -n 1 "$work/display")
    case $1 in
    none) ;;
    openbox)
        command -v openbox >/dev/null || { echo "desktop: openbox is missing"; exit 1; }
        openbox >"$work/wm.log" 2>&1 &
        wm=$!
        until_true 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
            { echo "desktop: openbox did not start"; cat "$work/wm.log"; exit 1; }
        ;;
    weston)
        # Weston in a window as large as the screen, and the game on its
        # Wayland socket. Keys pressed on the X server reach Weston, and
        # through it the game; what Weston shows is told by its scene
        # graph (the debug extension, this compositor's own).
        # Without its fades: a closing window keeps the keyboard until its
        # fade is over, and keys pressed meanwhile are lost.
        command -v weston >/dev/null || { echo "desktop: weston is missing"; exit 1; }
        printf '[shell]\nclose-animation=none\nstartup-animation=none\nanimation=none\nfocus-animation=none\n' >"$work/weston.ini"
        weston --backend=x11-backend.so --width=1280 --height=1024 --socket=bramble-test --idle-time=0 --use-pixman \
            --config="$work/weston.ini" --debug >"$work/weston.log" 2>&1 &
        weston=$!
        export WAYLAND_DISPLAY=bramble-test QT_QPA_PLATFORM=wayland
        until_true 20 sh -c 'weston-debug -l 2>&1 | grep -q scene-graph' ||
            { echo "desktop: weston did not start"; cat "$work/weston.log"; exit 1; }
        # Keys go to the window under the pointer when nothing manages X.
        xdotool mousemove 640 512
        ;;
    *) echo "desktop: no window manager called $1"; exit 1 ;;
    esac
}

# Under Weston: each top-level window of the game that Weston shows, a line
# "left top right bottom title", topmost first.
wl_windows() {
    timeout 5 weston-debug scene-graph 2>/dev/null | awk -v pid="PID $game," -v q="'" '
        index($0, "role xdg_toplevel, " pid) && match($0, "top-level window " q ".*" q " of ") {
            title = substr($0, RSTART + 18, RLENGTH - 23); want = 1; next
        }
        want && /position:/ {
            gsub(/[(),>-]/, " "); print $2, $3, $4, $5, title; want = 0
        }'
}
wl_window() { wl_windows | awk -v name="$1" '{ t = $0; sub(/^[^ ]+ [^ ]+ [^ ]+ [^ ]+ /, "", t) } t == name { print; exit }'; }
wl_shows() { [ -n "$(wl_window "$1")" ]; }
wl_gone() { [ -z "$(wl_window "$1")" ]; }
wl_wait() { until_true 30 wl_shows "$1"; }
wl_wait_gone() { until_true 30 wl_gone "$1"; }
# wl_covers NAME LEFT TOP RIGHT BOTTOM: the window lies exactly there.
wl_covers() { [ "$(wl_window "$1" | cut -d' ' -f1-4)" = "$2 $3 $4 $5" ]; }
# The bottom of Weston's panel: a maximised window starts there.
wl_panel_bottom() {
    timeout 5 weston-debug scene-graph 2>/dev/null | awk '/panel for output/ { want = 1; next }
        want && /position:/ { gsub(/[(),>-]/, " "); print $5; exit }'
}

# key KEYS...: pressed on the X server, where Weston's window has the pointer.
key() { xdotool key --delay 40 "$@"; }

# Under Weston, with $screen_check set (tests/desktop/screen_check.cpp):
# what the screen shows in a rectangle "LEFT TOP WIDTH HEIGHT": a checksum,
# and whether it holds words. Weston's window lies over the whole X screen.
sum_at() { "$screen_check" sum-at $1; }
words_at() { "$screen_check" words-at $1 >/dev/null; }
# opens_over AREA KEYS...: the keys change what the screen shows there
# (a box or a panel drawn over it), and it holds words.
opens_over() {
    area=$1; shift
    before=$(sum_at "$area")
    key "$@"
    until_true 10 sh -c "[ \"\$(\"$screen_check\" sum-at $area)\" != \"$before\" ]" && until_true 10 words_at "$area"
}
# goes_back AREA SUM KEYS...: after the keys, the screen there is as it was.
goes_back() {
    area=$1 was=$2; shift 2
    key "$@"
    until_true 10 sh -c "[ \"\$(\"$screen_check\" sum-at $area)\" = \"$was\" ]"
}
# settled_sum AREA: the checksum once the screen there has stopped changing
# (a window still drawing itself after a change of size).
settled_sum() {
    last=$(sum_at "$1")
    for _ in $(seq 100); do
        sleep 0.2
        now=$(sum_at "$1")
        [ "$now" = "$last" ] && break
        last=$now
    done
    echo "$now"
}
# only_window NAME: the game shows that window and no other of its own.
only_window() { [ "$(wl_windows | wc -l)" -eq 1 ] && wl_shows "$1"; }
# The middle of a window Weston shows, as an area of 240 x 60.
middle_of() { wl_window "$1" | awk '{ print int(($1 + $3) / 2) - 120, int(($2 + $4) / 2) - 30, 240, 60 }'; }

# The newest visible window of the game whose name is exactly $1, if any.
window() {
    found=
    for w in $(xdotool search --onlyvisible --class bramblecap 2>/dev/null); do
        [ "$(xprop -id $w _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')" = "$1" ] && found=$w
    done
    echo "$found"
}
shows() { [ -n "$(window "$1")" ]; }
gone() { [ -z "$(window "$1")" ]; }
# wait_window NAME: the window's id once it shows, nothing after 30 seconds.
wait_window() {
    until_true 30 shows "$1"
    window "$1"
}
wait_gone() { until_true 30 gone "$1"; }

# The first chapter's card, a window named for it.
card_one="Part I: Not Really Down The S-Bend"

# hurry_dream: the dream clicked on, at two spots so that no two clicks make
# a double-click, until the Part I card takes its place.
hurry_dream() {
    shows "$card_one" && return 0
    xdotool mousemove 5 5 click 1 mousemove 60 5 click 1
    return 1
}

# has WINDOW PROPERTY PATTERN / lacks ...: what the window's properties say.
has() { xprop -id "$1" "$2" 2>/dev/null | grep -q -e "$3"; }
lacks() { ! has "$@"; }

# covers WINDOW X Y WIDTH HEIGHT [-frame]: the window (or its frame, with the
# window manager's decorations as _NET_FRAME_EXTENTS gives them: left,
# right, top, bottom) lies exactly there on the screen.
covers() {
    ext=
    [ "${6:-}" = -frame ] && ext=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p')
    xwininfo -id "$1" 2>/dev/null | awk -v want="$2 $3 $4 $5" -v ext="${ext:-0 0 0 0}" '
        /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2}
        END {
            split(ext, e, " ")
            x -= e[1]; y -= e[3]; w += e[1] + e[2]; h += e[3] + e[4]
            exit !(x " " y " " w " " h == want)
        }'
}

# sized WINDOW WIDTH HEIGHT: the window's inside is that large.
sized() {
    xwininfo -id "$1" 2>/dev/null | awk -v want="$2 $3" '/Width:/ {w = $2} /Height:/ {h = $2} END { exit !(w " " h == want) }'
}

# centred_on WINDOW OTHER: the middles of the two lie within a pixel.
middle() { xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print x + w / 2, y + h / 2}'; }
centred_on() {
    awk -v a="$(middle "$1")" -v b="$(middle "$2")" \
        'BEGIN { split(a, p); split(b, q); exit !((p[1] - q[1]) ^ 2 + (p[2] - q[2]) ^ 2 <= 2) }'
}

# click_in WINDOW X Y [BUTTON]: a click at (X, Y) inside the window.
click_in() {
    eval $(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "wx=" $4} /Absolute upper-left Y/ {print "wy=" $4}')
    xdotool mousemove $((wx + $2)) $((wy + $3)) click ${4:-1}
}
# close_control WINDOW: a click on the close control the game draws in the
# window's own caption, at its right end.
close_control() {
    click_in "$1" $(( $(xwininfo -id "$1" | awk '/Width:/ {print $2}') - 10 )) 10
}

# ended PID: the process has exited; its status is then in $status.
ended() {
    kill -0 "$1" 2>/dev/null && return 1
    wait "$1"; status=$?
    return 0
}
