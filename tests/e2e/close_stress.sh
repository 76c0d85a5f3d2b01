#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game again and again in a real X window and closes it through the window manager at
# a random moment in its first two seconds: Alt+F4 with no other input (openbox closes the window
# it made active) or openbox's close request (wmctrl). Every close must end the program within
# five seconds and leave the ranking saved; one that does not is recorded (threads, kernel stack,
# the window's state) before the program is killed.
#   close_stress.sh BRIQUO_BINARY [ROUNDS] [SECONDS]   (300 rounds, at most 120 s by default)
set -euo pipefail

game_binary=$(realpath "$1")
rounds=${2:-300}
seconds=${3:-120}
source "$(dirname "$0")/x_session.sh"

start_x_session
unset QT_QPA_PLATFORM WAYLAND_DISPLAY  # the program asks for X11 itself
work=$(mktemp -d)
x_session_dir_work=$work
trap 'stop_x_session; rm -rf "$x_session_dir_work"' EXIT
cp "$game_binary" "$work/briquo"

# What a program that did not answer its close was doing, and what the window manager made of it.
record_stuck() {
    local pid=$1 wid=$2 round=$3
    {
        echo "== round $round: no end 5 s after the close (pid $pid, window $wid)"
        echo "-- wchan: $(cat "/proc/$pid/wchan" 2>/dev/null || true)"
        echo "-- kernel stack:"
        cat "/proc/$pid/stack" 2>/dev/null || true
        echo "-- active window: $(xdotool getactivewindow 2>/dev/null || echo none)"
        echo "-- window:"
        xwininfo -id "$wid" 2>&1 | grep -E 'Map State|geometry' || true
        xprop -id "$wid" WM_STATE _NET_WM_STATE WM_PROTOCOLS 2>&1 || true
        echo "-- threads:"
        timeout 60 gdb -batch -nx -ex 'thread apply all bt' -p "$pid" 2>&1 | grep -E '^(Thread|#)' || true
        echo "-- program's output:"
        cat "$work/briquo.log"
    } >&2
}

started=$SECONDS
stuck=0
done_rounds=0
for ((round = 1; round <= rounds && SECONDS - started < seconds; round++)); do
    rm -f "$work/scoredata"
    (cd "$work" && exec ./briquo >"$work/briquo.log" 2>&1) &
    pid=$!
    wid=$(timeout 30 xdotool search --sync --all --onlyvisible --pid "$pid" --name '^BRIQUO$' 2>/dev/null | head -n1) || true
    if [ -z "$wid" ]; then
        echo "FAIL: round $round: no window" >&2
        cat "$work/briquo.log" >&2
        kill "$pid" 2>/dev/null || true
        exit 1
    fi
    delay=$((RANDOM % 2001))
    sleep "$((delay / 1000)).$(printf '%03d' $((delay % 1000)))"
    if ((round % 2)); then
        how="Alt+F4 after ${delay} ms"
        xdotool key alt+F4
    else
        how="wmctrl close after ${delay} ms"
        wmctrl -i -c "$wid"
    fi
    ended=0
    for ((i = 0; i < 50; i++)); do
        if ! kill -0 "$pid" 2>/dev/null; then
            ended=1
            break
        fi
        sleep 0.1
    done
    if ((ended == 0)); then
        echo "round $round ($how): the close was not answered" >&2
        record_stuck "$pid" "$wid" "$round"
        stuck=$((stuck + 1))
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        continue
    fi
    status=0
    wait "$pid" || status=$?
    if [ "$status" != 0 ]; then
        echo "FAIL: round $round ($how): status $status" >&2
        cat "$work/briquo.log" >&2
        exit 1
    fi
    if [ "$(stat -c %s "$work/scoredata" 2>/dev/null || echo 0)" != 86 ]; then
        echo "FAIL: round $round ($how): the ranking was not saved" >&2
        exit 1
    fi
    done_rounds=$round
done
echo "$done_rounds rounds, $stuck closes not answered"
((stuck == 0)) || { echo "FAIL"; exit 1; }
echo "PASS"
