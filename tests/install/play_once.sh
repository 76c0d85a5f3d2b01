#!/usr/bin/env bash
# Runs as the player: starts PROGRAM on an X display of its own under openbox, waits for the
# "BRIQUO" window, asks the window manager to close it, and waits for the program to end by itself.
# Usage: play_once.sh PROGRAM LOG_DIR
set -euo pipefail
program=$1 logs=$2
mkdir -p "$logs"

pids=()
stop_all() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap stop_all EXIT
trap 'exit 143' TERM INT

fail() {
    echo "FAIL: $*" >&2
    local log
    for log in "$logs"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -n 30 "$log"; } >&2
    done
    exit 1
}

# wait_for SECONDS COMMAND...: retries COMMAND until it succeeds or the time is up.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}

# Xvfb picks a free display itself, so parallel tests never share one.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$logs/display" </dev/null >"$logs/xvfb.log" 2>&1 &
pids+=($!)
wait_for 20 test -s "$logs/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$logs/display")"

openbox </dev/null >"$logs/openbox.log" 2>&1 &
pids+=($!)
wait_for 20 timeout 5 wmctrl -m >/dev/null 2>&1 || fail "openbox did not take the display $DISPLAY"

"$program" </dev/null >"$logs/game.log" 2>&1 &
game=$!
trap 'kill "$game" 2>/dev/null || true; stop_all' EXIT

# The window as the window manager manages it: wmctrl lists the titles openbox knows.
window_shown() {
    timeout 5 wmctrl -l 2>/dev/null | awk '{ $1 = $2 = $3 = ""; sub(/^ +/, ""); print }' | grep -qx BRIQUO
}
wait_for 30 window_shown || fail "no window titled BRIQUO appeared within 30 s"

# A close request to the window manager, which sends the window WM_DELETE_WINDOW, as the close
# button of the title bar does.
timeout 10 wmctrl -F -c BRIQUO || fail "wmctrl could not ask openbox to close the window"

# The game must end by itself once its window is closed. Until it is waited for, an ended game
# lingers as a zombie, so the state is asked for, not whether the process exists.
game_ended() {
    local state
    state=$(ps -o stat= -p "$game" 2>/dev/null) || return 0
    [[ $state == Z* ]]
}
wait_for 20 game_ended || fail "the game was still running 20 s after its window was closed"
status=0
wait "$game" || status=$?
trap stop_all EXIT
[ "$status" -eq 0 ] || fail "the game ended with status $status after its window was closed"
echo "the game opened its window and ended when the window manager closed it"
