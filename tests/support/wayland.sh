# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# Sourced after shell.sh by the tests of native Wayland: a weston compositor of the test's own, on
# a socket of its own in a runtime folder of its own, drawing with its CPU renderer so that a
# screenshot holds what the clients drew. Everything started here is stopped by the EXIT trap.
#
#   start_wayland_session headless WIDTH HEIGHT [SCALE]
#       weston's headless backend: one output of that size (in its own pixels) and scale, and no
#       input at all.
#   start_wayland_session nested WIDTH HEIGHT
#       weston's output is a window on the test's X server (start_x_session first, with
#       X_SESSION_WM=none, and a screen of the output's size): xdotool's keys and clicks on the X
#       server reach the Wayland window that has weston's focus, at the same places.
#   wayland_screenshot FILE
#       what the output shows, through weston-screenshooter (weston runs with --debug, which
#       allows it).

wayland_dir=""
wayland_pid=""

stop_wayland_session() {
    if [ -n "$wayland_pid" ]; then
        kill "$wayland_pid" 2>/dev/null || true
        wait "$wayland_pid" 2>/dev/null || true
    fi
    [ -z "$wayland_dir" ] || rm -rf "$wayland_dir"
}

start_wayland_session() {
    local backend=$1 width=$2 height=$3 scale=${4:-1} tries
    wayland_dir=$(mktemp -d)
    chmod 700 "$wayland_dir"
    trap 'stop_wayland_session; stop_x_session' EXIT
    local args=(--socket=briquo-test --idle-time=0 --no-config --debug --use-pixman
        --width="$width" --height="$height" --scale="$scale")
    case $backend in
        headless) args+=(--backend=headless-backend.so) ;;
        nested) args+=(--backend=x11-backend.so) ;;
        *) echo "start_wayland_session: no backend named $backend" >&2; return 1 ;;
    esac
    XDG_RUNTIME_DIR=$wayland_dir weston "${args[@]}" >"$wayland_dir/weston.log" 2>&1 &
    wayland_pid=$!
    # The socket comes once weston listens; its shell's panel a moment later.
    for ((tries = 0; tries < 600; tries++)); do
        [ -S "$wayland_dir/briquo-test" ] && break
        kill -0 "$wayland_pid" 2>/dev/null || break
        sleep 0.05
    done
    [ -S "$wayland_dir/briquo-test" ] || { echo "weston did not start" >&2; cat "$wayland_dir/weston.log" >&2; return 1; }
    export XDG_RUNTIME_DIR=$wayland_dir WAYLAND_DISPLAY=briquo-test QT_QPA_PLATFORM=wayland
    if [ "$backend" = nested ]; then
        local window=""
        for ((tries = 0; tries < 600; tries++)); do
            window=$(xwininfo -root -tree 2>/dev/null | awk '/"Weston Compositor/ {print $1; exit}')
            [ -n "$window" ] && break
            sleep 0.05
        done
        [ -n "$window" ] || { echo "weston's window did not show" >&2; return 1; }
        xdotool windowfocus "$window"
        # weston moves its pointer by the X pointer's moves, from its own start at the top left:
        # there the two are put together, and from then on they point at the same places.
        xdotool mousemove 0 0
        sleep 0.2
    fi
}

wayland_screenshot() {
    local into
    into=$(mktemp -d -p "$wayland_dir")
    (cd "$into" && weston-screenshooter) >/dev/null 2>&1 || return 1
    mv "$into"/wayland-screenshot-*.png "$1" 2>/dev/null
    local status=$?
    rm -rf "$into"
    return $status
}
