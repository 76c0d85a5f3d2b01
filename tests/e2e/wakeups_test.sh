#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# What wakes the game, in a real X window (Xvfb with openbox), counted by strace over every thread:
#   wakeups_test.sh <built briquo>
# On the title one timer ticks, once a period; a paused game with no joystick waits on nothing
# but its event loop. A second timer, or one left running in the pause, fails here by its count.
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/../support/shell.sh"
command -v strace >/dev/null || skip "no strace"

on_failure() {
    [ -n "${trace:-}" ] && { echo "the last trace:" >&2; tail -n 20 "$trace" >&2; }
}

start_x_session
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
folder=$(mktemp -d)
trace=$folder/trace
cp "$program" "$folder/briquo"
open_game "$folder" "$folder/stderr" || fail "no active window named BRIQUO"
pid=$game_pid
# Where a process may not trace another (a container without the right), there is nothing to count.
strace -qq -o /dev/null -p "$pid" -e trace=none 2>/dev/null &
tracer=$!
wait_for 50 grep -q "^TracerPid:[[:space:]]*[1-9]" "/proc/$pid/status" && traced=yes || traced=no
kill -INT "$tracer" 2>/dev/null || true
wait "$tracer" 2>/dev/null || true
[ "$traced" = yes ] || skip "strace cannot trace the game here"

# The calls that could block (a timeout other than zero) over some seconds.
wake_ups_over() {
    strace -f -qq -e trace=poll,ppoll,select,pselect6,epoll_wait,epoll_pwait,nanosleep,clock_nanosleep \
        -o "$trace" -p "$pid" 2>/dev/null &
    local tracer=$!
    sleep "$1"
    kill -INT "$tracer"
    wait "$tracer" 2>/dev/null || true
    awk '/resumed>/ { next } /\(/ { if ($0 !~ /, 0\) +=/ && $0 !~ /tv_sec=0, tv_nsec=0\}/) n++ } END { print n + 0 }' "$trace"
}

kSeconds=3
kPeriodMs=45
sleep 1
title=$(wake_ups_over $kSeconds)
# One timer at 45 ms gives 67 in three seconds, fewer on a busy machine; two would give about twice.
limit=$((kSeconds * 1000 / kPeriodMs * 13 / 10))
echo "idle title: $title wake-ups in $kSeconds s"
[ "$title" -le "$limit" ] || fail "the idle title woke $title times in $kSeconds s, more than one timer's $limit"
[ "$title" -gt 0 ] || fail "the title woke never: the trace saw nothing"

xdotool keydown space
sleep 0.2
xdotool keyup space
sleep 1
xdotool key p
sleep 0.5
paused=$(wake_ups_over $kSeconds)
echo "paused: $paused wake-ups in $kSeconds s"
# A pause takes no timer: what is left are events from the X server, if any come.
[ "$paused" -le 3 ] || fail "the paused game woke $paused times in $kSeconds s: a timer runs in the pause"

xdotool key p
resumed=$(wake_ups_over 1)
echo "resumed: $resumed wake-ups in 1 s"
[ "$resumed" -gt 5 ] || fail "after P again the game did not run on ($resumed wake-ups in 1 s): was it ever paused by P?"
kill "$pid"
wait_game_end 100 "SIGTERM" || fail "the game did not end on SIGTERM"
rm -rf "$folder"
echo "ok"
