#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# Runs as the player: starts PROGRAM on an X display of its own under openbox, waits for the
# "BRIQUO" window, asks the window manager to close it, and waits for the program to end by itself.
# Usage: play_once.sh PROGRAM LOG_DIR
set -euo pipefail
program=$1 logs=$2
mkdir -p "$logs"
source "$(dirname "$0")/../support/shell.sh"
trap 'exit 143' TERM INT

on_failure() {
    local log
    for log in "$logs"/*.log ${x_session_dir:+"$x_session_dir"/*.log}; do
        [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -n 30 "$log"; } >&2
    done
}

start_x_session || fail "no X server with a window manager"
"$program" </dev/null >"$logs/game.log" 2>&1 &
game=$!
x_session_pids+=("$game")

# The window as the window manager manages it: wmctrl lists the titles openbox knows.
window_shown() {
    timeout 5 wmctrl -l 2>/dev/null | awk '{ $1 = $2 = $3 = ""; sub(/^ +/, ""); print }' | grep -qx BRIQUO
}
wait_for 300 window_shown || fail "no window titled BRIQUO appeared within 30 s"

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
wait_for 200 game_ended || fail "the game was still running 20 s after its window was closed"
status=0
wait "$game" || status=$?
unset 'x_session_pids[-1]'  # waited for: its id may go to another process
[ "$status" -eq 0 ] || fail "the game ended with status $status after its window was closed"
echo "the game opened its window and ended when the window manager closed it"
