#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# What a full screen costs beside the window, under Xvfb with openbox: the CPU the game takes
# while a game is played (the start button, then the piece shifted left and right four times a
# second for a minute) and its resident memory at the end, in a window and on a full screen, on a
# screen of 1920x1080 and one of 3840x2160.
# Given several programs, every program runs in every setting at the same time, each on an X
# server of its own, so that the figures are taken side by side on the same machine load.
# Usage: bench/display_figures.sh [built briquo...] (default build/briquo)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -gt 0 ] || set -- "$here/../build/briquo"
# Long enough for the kernel's clock ticks (a hundredth of a second) to tell a tenth of a per cent.
kPlaySeconds=60

# One program in one setting: "CPU% RSS-MiB".
measure() (
    local program=$1 screen=$2 mode=$3
    source "$here/../tests/support/shell.sh"
    export X_SESSION_SCREEN="${screen}x24"
    start_x_session
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR
    local folder
    folder=$(mktemp -d)
    cp "$program" "$folder/briquo"
    export XDG_CONFIG_HOME="$folder/config" XDG_DATA_HOME="$folder/data"
    local args=()
    [ "$mode" = windowed ] || args=(--fullscreen)
    open_game "$folder" "$folder/game.log" ${args[@]+"${args[@]}"} >/dev/null 2>&1 || { echo "no window"; exit 1; }
    local pid=$game_pid
    sleep 3
    xdotool keydown space
    sleep 0.3
    xdotool keyup space
    sleep 1
    # The time all the game's threads ran, in the kernel's clock ticks.
    cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
    local before after i
    before=$(cpu_ticks)
    for ((i = 0; i < kPlaySeconds * 2; i++)); do
        xdotool key Left
        sleep 0.25
        xdotool key Right
        sleep 0.25
    done
    after=$(cpu_ticks)
    local rss
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    rm -rf "$folder"
    awk -v d=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$kPlaySeconds" -v k="$rss" \
        'BEGIN { printf "%.2f %.1f\n", 100 * d / hz / s, k / 1024 }'
)

results=$(mktemp -d)
programs=()
for program in "$@"; do
    programs+=("$(realpath "$program")")
done
i=0
for program in "${programs[@]}"; do
    for screen in 1920x1080 3840x2160; do
        for mode in windowed fullscreen; do
            measure "$program" "$screen" "$mode" >"$results/$i-$screen-$mode" 2>/dev/null &
        done
    done
    i=$((i + 1))
done
wait

printf '%-40s %-10s %-11s %9s %9s\n' program screen mode "CPU %" "RSS MiB"
i=0
for program in "${programs[@]}"; do
    for screen in 1920x1080 3840x2160; do
        for mode in windowed fullscreen; do
            read -r cpu rss <"$results/$i-$screen-$mode" || { cpu=failed; rss=-; }
            printf '%-40s %-10s %-11s %9s %9s\n' "$program" "$screen" "$mode" "$cpu" "$rss"
        done
    done
    i=$((i + 1))
done
rm -rf "$results"
