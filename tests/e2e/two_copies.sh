#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# Two copies of the game on one score file, started by accident by the same player: both reach the
# ranking, both names are confirmed, and the copies are closed one after the other in both orders
# and at the same moment. Every confirmed entry is in the file at the end.
#   two_copies.sh BRIQUO_BINARY
set -euo pipefail

game_binary=$(realpath "$1")
source "$(dirname "$0")/../support/shell.sh"
source "$(dirname "$0")/score_file.sh"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"

on_failure() {
    local log
    for log in "$folder"/*.log; do
        [ -s "$log" ] && { echo "-- $log:"; cat "$log"; } >&2
    done
    [ -f "$folder/scoredata" ] && { echo "-- the file's names:"; score_names "$folder/scoredata"; } >&2
}

tmp=$(mktemp -d)
trap 'stop_x_session; rm -rf "$tmp"' EXIT
start_x_session || fail "no X server with a window manager"

declare -A pid log

start_copy() {
    start_game "$folder" "$folder/$1.log"
    pid[$1]=$game_pid
    log[$1]=$game_log
}

# The shared helpers look after one game at a time: copy $1 from now on.
as_copy() {
    game_pid=${pid[$1]}
    game_log=${log[$1]}
}

# Sets $window_id to copy $1's visible window whose caption is exactly $2.
wait_window_of() {
    as_copy "$1"
    wait_for_window "$2" || fail "$case: copy $1 shows no window \"$2\""
}

# Waits for copy $1 to end by itself after its signal; its status must be 0.
wait_end() {
    as_copy "$1"
    wait_game_end 100 "SIGTERM" || { kill -KILL "${pid[$1]}" 2>/dev/null || true; fail "$case: copy $1 did not end"; }
    [ "$game_status" = 0 ] || fail "$case: copy $1 ended with status $game_status"
}

# Types the name into copy $1's ranking dialog and presses its OK; the dialog must close.
confirm() {
    local copy=$1 name=$2 dialog
    wait_window_of "$copy" " 2th RANK IN !!"
    dialog=$window_id
    activate_window "$dialog" || fail "$case: copy $copy's dialog could not be made active"
    xdotool type --window "$dialog" --delay 60 "$name"
    xdotool key --window "$dialog" Tab
    sleep 0.2
    xdotool key --window "$dialog" space
    wait_for 100 window_gone " 2th RANK IN !!" || fail "$case: copy $copy's dialog did not close on OK"
}

# Each order: the first name is confirmed first, and the copies closed as the order says.
for order in "A then B" "B then A" "together"; do
    case="closed $order"
    folder=$(mktemp -d -p "$tmp")
    cp "$game_binary" "$folder/briquo"
    # Slots 1 to 4 score below 0, so a game of no points ranks second at once, in both copies.
    write_low_scores "$folder/scoredata"
    start_copy A
    start_copy B
    wait_window_of A BRIQUO
    wait_window_of B BRIQUO
    if [ "$order" = "B then A" ]; then
        confirm B Bo
        confirm A Aki
    else
        confirm A Aki
        confirm B Bo
    fi
    case $order in
        "A then B") kill -TERM "${pid[A]}"; wait_end A; kill -TERM "${pid[B]}"; wait_end B ;;
        "B then A") kill -TERM "${pid[B]}"; wait_end B; kill -TERM "${pid[A]}"; wait_end A ;;
        together) kill -TERM "${pid[A]}" "${pid[B]}"; wait_end A; wait_end B ;;
    esac
    mapfile -t names < <(score_names "$folder/scoredata")
    # Both entries score 0: the one confirmed first stays above the other.
    if [ "$order" = "B then A" ]; then
        expected="aa Bo Aki bb cc dd s6 s7 s8 s9 s10"
    else
        expected="aa Aki Bo bb cc dd s6 s7 s8 s9 s10"
    fi
    [ "${names[*]}" = "$expected" ] || fail "$case: the file holds \"${names[*]}\", not \"$expected\""
    echo "ok: $case: ${names[*]}"
done
echo "PASS"
