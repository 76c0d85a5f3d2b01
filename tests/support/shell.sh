# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell tests and the window figures: how a check fails, skips and waits, and a
# private X server (Xvfb, on a free display) with the openbox window manager, so windows get frames
# and close boxes, with helpers to look at the screen. Everything started here is stopped by the
# EXIT trap, by its process id.

kSkip=77  # what CTest takes for a skip (SKIP_RETURN_CODE)

# A script may define on_failure to show what it has kept for a look (logs, screenshots).
fail() {
    echo "FAIL: $*" >&2
    if declare -F on_failure >/dev/null; then
        on_failure || true
    fi
    exit 1
}

skip() {
    echo "SKIP: $*"
    exit "$kSkip"
}

# wait_for TENTHS COMMAND...: retries the command, quietly, a tenth of a second apart, up to TENTHS
# times; fails when it never succeeded.
wait_for() {
    local tenths=$1 i
    shift
    for ((i = 0; i < tenths; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

x_session_pids=()

stop_x_session() {
    local pid
    for ((i = ${#x_session_pids[@]} - 1; i >= 0; i--)); do
        pid=${x_session_pids[i]}
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    if [ -n "${x_session_dir:-}" ]; then
        rm -rf "$x_session_dir"
    fi
}

# Starts Xvfb and openbox and exports DISPLAY. Xvfb picks the display itself (-displayfd). The
# screen is 1024x768 unless X_SESSION_SCREEN names another ("2048x1536x24"); X_SESSION_WM=none
# leaves the window manager out, for a screen where nothing frames or manages a window.
start_x_session() {
    x_session_dir=$(mktemp -d)
    trap stop_x_session EXIT
    Xvfb -displayfd 5 -screen 0 "${X_SESSION_SCREEN:-1024x768x24}" -nolisten tcp 5>"$x_session_dir/display" 2>"$x_session_dir/xvfb.log" &
    x_session_pids+=($!)
    local tries
    # Generous waits: a busy two-core machine may take seconds to start either.
    for ((tries = 0; tries < 600; tries++)); do
        [ -s "$x_session_dir/display" ] && break
        sleep 0.05
    done
    [ -s "$x_session_dir/display" ] || { echo "Xvfb did not start" >&2; cat "$x_session_dir/xvfb.log" >&2; return 1; }
    export DISPLAY=":$(head -n1 "$x_session_dir/display")"
    [ "${X_SESSION_WM:-openbox}" = none ] && return 0
    # openbox names itself on the root window early in its start, before it manages or focuses
    # anything: a window mapped then may never be focused, and a close key would reach nothing.
    # Its start-up command runs once it is running.
    openbox --sm-disable --startup "touch $x_session_dir/wm-ready" >"$x_session_dir/openbox.log" 2>&1 &
    x_session_pids+=($!)
    for ((tries = 0; tries < 600; tries++)); do
        [ -e "$x_session_dir/wm-ready" ] && return 0
        sleep 0.05
    done
    echo "openbox did not start" >&2
    return 1
}

# The id of the first visible window with exactly this title, waiting up to thirty seconds.
wait_for_window() {
    timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1
}

# "r,g,b" of one pixel of a picture.
pixel_at() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}

# Succeeds when the rectangle (w h x y) of a picture holds a pixel that is neither black nor the
# grey of an Empty cell's edge: a block, a wall or a picture.
holds_blocks() {
    local mean
    mean=$(convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -fill black -opaque 'rgb(128,128,128)' -format '%[fx:mean]' info:)
    [ "$mean" != "0" ]
}

# A window's client area as "left top width height", as the X server has it now.
client_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}

# The outer frame of a window as "left top width height": its client area widened by the frame
# the window manager draws around it (none without a window manager).
frame_of() {
    local x y w h fl=0 fr=0 ft=0 fb=0 extents
    read -r x y w h < <(client_of "$1")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null || true)
    case $extents in
        *=*) read -r fl fr ft fb < <(echo "$extents" | sed 's/.*= //; s/,//g') ;;
    esac
    echo "$((x - fl)) $((y - ft)) $((w + fl + fr)) $((h + ft + fb))"
}

# The screen's size as "width height".
screen_size() {
    xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}'
}

# Succeeds when the rectangle "left top width height" lies wholly on the screen.
on_screen() {
    local l t w h sw sh
    read -r l t w h <<<"$1"
    read -r sw sh < <(screen_size)
    ((l >= 0 && t >= 0 && l + w <= sw && t + h <= sh))
}
