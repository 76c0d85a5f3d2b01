#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# The figures that need a real window, under Xvfb with openbox: the time from starting the program
# to its first mapped window (median of five starts), the CPU the title screen takes while it
# waits for 10 s, and the resident memory on the title screen.
# Usage: bench/window_figures.sh [built briquo, default build/briquo [ARGUMENT...]]
# The arguments go to every start: bench/window_figures.sh build/briquo --sound
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-$here/../build/briquo}")
shift $(($# > 0 ? 1 : 0))
arguments=("$@")
source "$here/../tests/support/shell.sh"

start_x_session
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
folder=$(mktemp -d)
cp "$program" "$folder/briquo"

now_us() { echo $(($(date +%s%N) / 1000)); }

# Starts the program and waits for its window to be mapped; took_us is the time that took.
start_and_time() {
    local t0 t1
    t0=$(now_us)
    (cd "$folder" && exec ./briquo ${arguments[@]+"${arguments[@]}"}) >/dev/null 2>&1 &
    pid=$!
    x_session_pids+=("$pid")
    until xdotool search --onlyvisible --name '^BRIQUO$' >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || fail "the program ended before its window showed"
    done
    t1=$(now_us)
    took_us=$((t1 - t0))
}

stop_program() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

times=()
for run in 1 2 3 4 5; do
    start_and_time
    times+=("$took_us")
    stop_program
done
median_us=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)

# Leave the program on its title screen and let it wait.
start_and_time
sleep 1
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep 10
after=$(ticks)
rss_kib=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
stop_program
rm -rf "$folder"

printf 'start to first mapped window: %d ms (median of 5: %s us)\n' $((median_us / 1000)) "${times[*]}"
awk -v d=$((after - before)) -v hz="$hz" 'BEGIN { printf "CPU on the title screen over 10 s: %.2f %% of a core\n", 100 * d / hz / 10 }'
awk -v k="$rss_kib" 'BEGIN { printf "resident memory on the title screen: %.1f MiB\n", k / 1024 }'
