#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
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

declare -A pid

start_copy() {
    (cd "$folder" && exec ./briquo >>"$folder/$1.log" 2>&1) &
    pid[$1]=$!
}

# The visible window of copy $1 whose caption is exactly $2.
window_of() {
    xdotool search --all --onlyvisible --pid "${pid[$1]}" --name "^$2\$" 2>/dev/null | head -1
}

has_window() {
    [ -n "$(window_of "$1" "$2")" ]
}

ended() {
    ! kill -0 "${pid[$1]}" 2>/dev/null
}

# Waits for copy $1 to end by itself after its close; its status must be 0.
wait_end() {
    wait_for 100 ended "$1" || { kill -KILL "${pid[$1]}" 2>/dev/null || true; fail "$case: copy $1 did not end"; }
    local status=0
    wait "${pid[$1]}" || status=$?
    [ "$status" = 0 ] || fail "$case: copy $1 ended with status $status"
}

# Types the name into copy $1's ranking dialog and presses its OK; the dialog must close.
confirm() {
    local copy=$1 name=$2 dialog
    wait_for 300 has_window "$copy" " 2th RANK IN !!" || fail "$case: copy $copy shows no ranking dialog"
    dialog=$(window_of "$copy" " 2th RANK IN !!")
    xdotool windowactivate --sync "$dialog" 2>/dev/null || true
    xdotool type --window "$dialog" --delay 60 "$name"
    xdotool key --window "$dialog" Tab
    sleep 0.2
    xdotool key --window "$dialog" space
    wait_for 100 eval '! has_window "$copy" " 2th RANK IN !!"' || fail "$case: copy $copy's dialog did not close on OK"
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
    wait_for 300 has_window A BRIQUO || fail "$case: copy A shows no window"
    wait_for 300 has_window B BRIQUO || fail "$case: copy B shows no window"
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
