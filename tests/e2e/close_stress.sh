#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# Starts the game again and again in a real X window and closes it through the window manager at
# a random moment in its first two seconds: Alt+F4 with no other input (openbox closes the window
# it made active) or openbox's close request (wmctrl). Every close must end the program within
# five seconds and leave the ranking saved; one that does not is recorded (threads, kernel stack,
# the window's state) before the program is killed. Every third game starts on a table its
# start-up enters, so its name dialog is open when the close comes: there the close is the
# dialog's OK, which must reach the file at once, and a second close ends the program.
# A close that the game's log shows never reached it was lost by the window manager, not the
# game: it is sent again (shell.sh's wait_answer) and counted apart; one the game received and did
# not answer fails the test.
# The rounds are shared among a few lanes, each its own X server, window manager and folder, so
# that a few hundred fit in two minutes.
#   close_stress.sh BRIQUO_BINARY [ROUNDS] [SECONDS] [LANES]   (300, 120 s, 5 by default)
set -euo pipefail

game_binary=$(realpath "$1")
rounds=${2:-300}
seconds=${3:-120}
lanes=${4:-5}
source "$(dirname "$0")/../support/shell.sh"
source "$(dirname "$0")/score_file.sh"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY  # the program asks for X11 itself
results=$(mktemp -d)

# What a program that did not answer its close was doing, and what the window manager made of it.
record_stuck() {
    local pid=$1 wid=$2 round=$3
    {
        echo "== round $round: the close was not answered (pid $pid, window $wid)"
        echo "-- wchan: $(cat "/proc/$pid/wchan" 2>/dev/null || true)"
        echo "-- kernel stack:"
        cat "/proc/$pid/stack" 2>/dev/null || true
        echo "-- window:"
        xwininfo -id "$wid" 2>&1 | grep -E 'Map State|geometry' || true
        xprop -id "$wid" WM_STATE _NET_WM_STATE WM_PROTOCOLS 2>&1 || true
        echo "-- threads:"
        timeout 60 gdb -batch -nx -ex 'thread apply all bt' -p "$pid" 2>&1 | grep -E '^(Thread|#)' || true
        echo "-- program's output:"
        cat "$game_log"
    } >&2
}

ended() {
    ! game_running
}

# The name dialog's id; empty when it is surely gone, "unknown" when the search failed.
dialog_id() {
    local status=0
    search_window ' [1-5]th RANK IN !!' || status=$?
    [ "$status" != 2 ] || echo unknown
}

# The dialog is gone with its entry taken, or came forward for the player.
dialog_answered() {
    local open
    open=$(dialog_id)
    [ -z "$open" ] || [ "$(active_window)" = "$open" ]
}

# A stuck program is recorded, killed and counted; the round goes no further.
answered_or_record() {
    "$@" && return 0
    echo "round $round ($how): the close was not answered" >&2
    record_stuck "$game_pid" "$wid" "$round"
    stuck=$((stuck + 1))
    kill -KILL "$game_pid" 2>/dev/null || true
    reap_game
    return 1
}

# One lane: its share of the rounds, its counts left in $results/LANE.
run_lane() {
    local lane=$1 rounds=$2
    start_x_session
    work=$(mktemp -d)
    trap 'stop_x_session; rm -rf "$work"' EXIT
    trap 'exit 1' TERM INT
    cp "$game_binary" "$work/briquo"
    stuck=0
    done_rounds=0
    for ((round = 1; round <= rounds && SECONDS - started < seconds; round++)); do
        with_dialog=$((round % 3 == 0))
        rm -f "$work/scoredata"
        ((with_dialog == 0)) || write_low_scores "$work/scoredata"
        cp "$work/scoredata" "$work/loaded" 2>/dev/null || : >"$work/loaded"
        # Made active, since Alt+F4 closes the active window.
        open_game "$work" "$work/briquo.log" || fail "round $round: no active window"
        wid=$game_window
        delay=$((RANDOM % 2001))
        sleep "$((delay / 1000)).$(printf '%03d' $((delay % 1000)))"
        if ((round % 2)); then
            how="Alt+F4 after ${delay} ms"
            send_close alt+F4
        else
            how="wmctrl close after ${delay} ms"
            send_close wmctrl "$wid"
        fi
        ((with_dialog == 0)) || how="$how, name dialog at the start"

        if ((with_dialog)) && ! ended; then
            answered_or_record wait_answer 50 "the close ($how)" eval 'ended || dialog_answered' || continue
            if ! ended; then
                dialog=$(dialog_id)
                [ -z "$dialog" ] || [ "$dialog" = unknown ] || wmctrl -i -c "$dialog"
                wait_for 50 eval '[ -z "$(dialog_id)" ]' || {
                    echo "FAIL: round $round ($how): the dialog's own close did not take" >&2
                    exit 1
                }
                mapfile -t names < <(score_names "$work/scoredata")
                [ "${names[1]}" = "?" ] || {
                    echo "FAIL: round $round ($how): the entry is not in the file: ${names[*]}" >&2
                    exit 1
                }
                cp "$work/scoredata" "$work/loaded"
                send_close wmctrl "$wid"
            fi
        fi
        answered_or_record wait_game_end 50 "the close ($how)" || continue
        if [ "$game_status" != 0 ]; then
            echo "FAIL: round $round ($how): status $game_status" >&2
            cat "$game_log" >&2
            exit 1
        fi
        if ((with_dialog)); then
            cmp -s "$work/scoredata" "$work/loaded" || {
                echo "FAIL: round $round ($how): the closing changed the table" >&2
                exit 1
            }
        elif [ "$(stat -c %s "$work/scoredata" 2>/dev/null || echo 0)" != 86 ]; then
            echo "FAIL: round $round ($how): the ranking was not saved" >&2
            exit 1
        fi
        done_rounds=$round
    done
    echo "$done_rounds $stuck $closes_resent" >"$results/$lane"
    ((stuck == 0))
}

started=$SECONDS
lane_pids=()
trap 'kill "${lane_pids[@]}" 2>/dev/null || true; rm -rf "$results"' EXIT
for ((lane = 0; lane < lanes; lane++)); do
    run_lane "$lane" $(((rounds + lanes - 1) / lanes)) &
    lane_pids+=($!)
done
failed=0
for lane_pid in "${lane_pids[@]}"; do
    wait "$lane_pid" || failed=1
done
total=0
stuck=0
resent=0
for result in "$results"/*; do
    [ -e "$result" ] || continue
    read -r lane_rounds lane_stuck lane_resent <"$result"
    total=$((total + lane_rounds))
    stuck=$((stuck + lane_stuck))
    resent=$((resent + lane_resent))
done
echo "$total rounds in $lanes lanes in $((SECONDS - started)) s, $stuck closes not answered," \
    "$resent closes resent (the window manager had not delivered them)"
((failed == 0)) || {
    echo "FAIL"
    exit 1
}
echo "PASS"
