#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# How often the game wakes up, under Xvfb with openbox, traced by strace over every thread for 10 s
# each on the idle title screen, during a game and while paused: the wake-ups (calls that wait,
# poll, ppoll, select, epoll and the sleeps, with a timeout other than zero) and all calls of these
# kinds (SDL's joystick check adds zero-timeout polls to each tick that reads the input). Then the
# CPU that the idle title and the pause take over 20 s.
# Given several programs, each runs at the same time as the others, on an X server of its own, so
# that the figures are taken side by side on the same machine load.
# Usage: bench/wakeups.sh [built briquo...] (default build/briquo)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -gt 0 ] || set -- "$here/../build/briquo"
kWaitCalls=poll,ppoll,select,pselect6,epoll_wait,epoll_pwait,nanosleep,clock_nanosleep

# "wake-ups calls" of one process over some seconds: the calls of kWaitCalls that could block (a
# timeout that is not zero), and all of them.
waits_over() {
    local pid=$1 seconds=$2 out
    out=$(mktemp)
    strace -f -qq -e trace="$kWaitCalls" -o "$out" -p "$pid" 2>/dev/null &
    local tracer=$!
    sleep "$seconds"
    kill -INT "$tracer"
    wait "$tracer" 2>/dev/null || true
    # A zero timeout: poll's last argument 0, or ppoll's and pselect's {tv_sec=0, tv_nsec=0}.
    awk '/resumed>/ { next } /(poll|ppoll|select|pselect6|epoll_wait|epoll_pwait|nanosleep|clock_nanosleep)\(/ {
        all++; if ($0 !~ /, 0\) +=/ && $0 !~ /tv_sec=0, tv_nsec=0\}/) woke++ } END { print woke + 0, all + 0 }' "$out"
    rm -f "$out"
}

# Per cent of one core that the process took over some seconds.
cpu_over() {
    local pid=$1 seconds=$2 before after
    before=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    sleep "$seconds"
    after=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    awk -v d=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * d / hz / s }'
}

# One program through the title, a game and a pause; one line of figures.
measure() (
    local program=$1
    source "$here/../tests/support/shell.sh"
    start_x_session
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    local folder
    folder=$(mktemp -d)
    cp "$program" "$folder/briquo"
    open_game "$folder" "$folder/game.log" || fail "no active window named BRIQUO"
    local pid=$game_pid
    sleep 2
    local title title_cpu play pause pause_cpu
    title=$(waits_over "$pid" 10)
    title_cpu=$(cpu_over "$pid" 20)
    # The start button held for a few ticks, as a player presses it.
    xdotool keydown space
    sleep 0.3
    xdotool keyup space
    sleep 2
    play=$(waits_over "$pid" 10)
    xdotool key p
    sleep 1
    pause=$(waits_over "$pid" 10)
    pause_cpu=$(cpu_over "$pid" 20)
    rm -rf "$folder"
    echo "$program"
    per_second() { awk -v w="$1" -v a="$2" 'BEGIN { printf "%6.1f wake-ups/s (%6.1f wait calls/s)", w / 10, a / 10 }'; }
    echo "  idle title: $(per_second $title), CPU $title_cpu % over 20 s"
    echo "  playing:    $(per_second $play)"
    echo "  paused:     $(per_second $pause), CPU $pause_cpu % over 20 s"
)

results=$(mktemp -d)
i=0
for program in "$@"; do
    measure "$(realpath "$program")" >"$results/$i" 2>&1 &
    i=$((i + 1))
done
wait
cat "$results"/*
rm -rf "$results"
