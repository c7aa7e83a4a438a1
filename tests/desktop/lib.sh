# Shared by the desktop tests: an X server of their own, a window manager or
# none, and waits for what the screen shows, each with a deadline.
# Sourced; needs Xvfb, xdotool and x11-utils, and openbox for that mode
# (scripts/setup.sh installs them).

for tool in Xvfb xdotool xprop xwininfo; do
    command -v $tool >/dev/null || { echo "desktop: $tool is missing"; exit 1; }
done
work=$(mktemp -d)
# The game keeps its choices under the config folder: one of the test's own.
export XDG_RUNTIME_DIR=$work HOME=$work XDG_CONFIG_HOME=$work/config
xvfb= wm= game=
cleanup() {
    [ -n "$game" ] && kill $game 2>/dev/null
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

# until_true SECONDS COMMAND...: runs COMMAND until it succeeds; fails once
# SECONDS have gone by.
until_true() {
    deadline=$(( $(date +%s%N) + $1 * 1000000000 )); shift
    until "$@"; do
        [ "$(date +%s%N)" -lt $deadline ] || return 1
        sleep 0.05
    done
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
    *) echo "desktop: no window manager called $1"; exit 1 ;;
    esac
}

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
