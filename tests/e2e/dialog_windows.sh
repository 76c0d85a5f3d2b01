#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# The name dialog and the help window in a real X window: Xvfb with openbox, driven with xdotool.
#   dialog_windows.sh BRIQUO_BINARY [ranking|help]   (both when no scenario is given)
# Each scenario runs its own X server and window manager and a copy of the game in a folder of
# its own, so the score file beside it is the test's. Screenshots go to ./e2e-shots.
set -euo pipefail

game_binary=$(realpath "$1")
scenarios=("${2:-ranking}")
[ $# -ge 2 ] || scenarios=(ranking help)
shots=$PWD/e2e-shots
mkdir -p "$shots"

source "$(dirname "$0")/../support/shell.sh"
source "$(dirname "$0")/score_file.sh"

on_failure() {
    [ -z "${DISPLAY:-}" ] || import -window root "$shots/failure.png" 2>/dev/null || true
    echo "focus: $(xdotool getwindowfocus getwindowname 2>/dev/null || true); screenshots in $shots" >&2
}

work=""
cleanup() {
    stop_x_session
    x_session_pids=()
    if [ -n "$work" ] && [ -z "${KEEP_WORK:-}" ]; then
        rm -rf "$work"
    fi
    work=""
}

# A fresh X server with its window manager, and a copy of the game in a folder of its own.
start_desktop() {
    start_x_session
    trap cleanup EXIT
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY  # the program asks for X11 itself
    work=$(mktemp -d)
    cp "$game_binary" "$work/briquo"
}

# The game's visible window whose caption is exactly $1.
window_named() {
    search_window "$1" || true
}

has_window() {
    search_window "$1" >/dev/null
}

# How many help windows the game shows, by a search that did not fail.
help_windows() {
    local i out
    for ((i = 0; i < 100; i++)); do
        out=$(xdotool search --all --onlyvisible --pid "$game_pid" --name '^HELP$' 2>"$work/search.err") || true
        if [ ! -s "$work/search.err" ]; then
            grep -c . <<<"$out" || true
            return 0
        fi
        sleep 0.1
    done
    echo "unknown: every search failed, the last with $(cat "$work/search.err")"
}

entry_dialog_open() {
    has_window " 1th RANK IN !!" || has_window " 3th RANK IN !!"
}

# Sets $window_id.
wait_window() {
    wait_for_window "$1" || fail "no window \"$1\""
}

wait_no_window() {
    wait_for 50 window_gone "$1" || fail "window \"$1\" is still open"
}

# The outer frame of a window as "left top right bottom": its client area widened by the frame
# the window manager draws around it.
frame_of() {
    local id=$1 x y w h
    x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $4}')
    w=$(xwininfo -id "$id" | awk '/Width:/ {print $2}')
    h=$(xwininfo -id "$id" | awk '/Height:/ {print $2}')
    read -r fl fr ft fb < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$((x - fl)) $((y - ft)) $((x + w + fr)) $((y + h + fb))"
}

client_bottom() {
    xwininfo -id "$1" | awk '/Absolute upper-left Y/ {y = $4} /Height:/ {h = $2} END {print y + h}'
}

client_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}'
}

# Clicks the main window at a point of its client area.
click_client() {
    local x y
    read -r x y < <(client_origin "$1")
    xdotool mousemove $((x + $2)) $((y + $3)) click 1
}

shot() {
    import -window root "$shots/$1.png"
}

# One rank line of the main window, as pixels, to compare before and after an entry.
rank_line_pixels() {
    local x y
    read -r x y < <(client_origin "$1")
    # RANKING frame at (328, 304), line i at (8, 16 + 16 i) inside it, 129 × 17 px.
    import -window root -crop "129x17+$((x + 336))+$((y + 320 + 16 * $2))" +repage "$work/line.png"
    md5sum <"$work/line.png"
}

# Types a name into the dialog's box and leaves it: "ok" presses Space on the OK button, "close"
# closes the window through the window manager (Alt+F4), which counts as OK.
enter_name() {
    local dialog=$1 name=$2 how=$3
    activate_window "$dialog" || fail "the name dialog could not be made active"
    xdotool type --delay 60 "$name"
    if [ "$how" = ok ]; then
        xdotool key Tab
        sleep 0.2
        xdotool key space
    else
        xdotool key alt+F4
    fi
}

scenario_ranking() {
    start_desktop
    write_low_scores "$work/scoredata"
    # Not made active: the name dialog takes the focus as it opens.
    start_game "$work" "$work/briquo.log"
    wait_window BRIQUO
    local main=$window_id dialog

    # A stored negative score is beaten by the start-up's score of 0: the dialog opens at once.
    wait_window " 2th RANK IN !!"
    dialog=$window_id
    shot ranking-1-dialog
    enter_name "$dialog" "Hanako" ok
    wait_no_window " 2th RANK IN !!"
    sleep 0.3
    shot ranking-2-title

    # A short game: start, then hold Down until the pieces block the spawn. Its score, 0 unless
    # a sword wiped rows, beats the third line's -1 or even the first line's 1.
    local lines_before=()
    for i in 0 1 2 3 4; do
        lines_before+=("$(rank_line_pixels "$main" "$i")")
    done
    activate_window "$main" || fail "the main window could not be made active"
    xdotool keydown space
    sleep 0.3
    xdotool keyup space
    xdotool keydown Down
    wait_for 900 entry_dialog_open ||
        fail "the game did not end with an entry"
    xdotool keyup Down
    local slot=2
    has_window " 3th RANK IN !!" || slot=0
    dialog=$(window_named " $((slot + 1))th RANK IN !!")
    enter_name "$dialog" "Taro" close
    wait_no_window " $((slot + 1))th RANK IN !!"
    sleep 0.3
    shot ranking-3-title
    for ((i = 0; i < slot; i++)); do
        [ "$(rank_line_pixels "$main" "$i")" = "${lines_before[i]}" ] || fail "ranking line $i changed"
    done
    [ "$(rank_line_pixels "$main" "$slot")" != "${lines_before[slot]}" ] ||
        fail "ranking line $slot shows no new entry"

    # Closing the game writes the table.
    activate_window "$main" || fail "the main window could not be made active for the close"
    send_close alt+F4
    wait_game_end 100 "Alt+F4" || fail "the game did not close"
    local expected=(aa Hanako bb cc dd ee)
    expected=("${expected[@]:0:slot}" "Taro" "${expected[@]:slot:5-slot}" s6 s7 s8 s9 s10)
    mapfile -t names < <(score_names "$work/scoredata")
    [ "${names[*]}" = "${expected[*]}" ] || fail "the file holds \"${names[*]}\", not \"${expected[*]}\""
    local scores=()
    for i in 0 1 2 3 4 5 6 7 8 9 10; do
        scores+=("$(score_of "$work/scoredata" "$i")")
    done
    [ "${scores[*]:6}" = "$(echo 6 7 8 9 10)" ] || fail "slots 6 to 10 changed: ${scores[*]}"
    [ "${scores[$((slot == 0 ? 2 : 1))]}" = 0 ] || fail "Hanako's score is not 0: ${scores[*]}"
    for i in 0 1 2 3; do
        [ "${scores[i]}" -ge "${scores[i + 1]}" ] || fail "the top five are out of order: ${scores[*]}"
    done
    cleanup
}

scenario_help() {
    start_desktop
    open_game "$work" "$work/briquo.log" || fail "no active window named BRIQUO"
    local main=$game_window help
    sleep 0.5
    click_client "$main" 440 424  # HELPON
    wait_window HELP
    help=$window_id
    click_client "$main" 440 424
    sleep 0.3
    [ "$(help_windows)" = 1 ] || fail "HELPON twice opened $(help_windows) help windows"

    # Against the main frame's right edge, tops level; the client areas, of one height, level at
    # the bottom too (a window manager may give the resizable main window a taller bottom edge).
    docked() {
        local ml mt mr mb hl ht hr hb
        read -r ml mt mr mb < <(frame_of "$main")
        read -r hl ht hr hb < <(frame_of "$help")
        [ "$hl" = "$mr" ] && [ "$ht" = "$mt" ] && [ "$(client_bottom "$help")" = "$(client_bottom "$main")" ]
    }
    wait_for 20 docked || fail "help $(frame_of "$help") is not against main $(frame_of "$main")"
    shot help-1-docked

    # Drag the main window by its caption bar.
    local x y
    read -r x y < <(client_origin "$main")
    xdotool mousemove $((x + 100)) $((y - 8)) mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $((x + 100 - 20 * step)) $((y - 8 + 10 * step))
        sleep 0.05
    done
    xdotool mouseup 1
    local after_x after_y
    read -r after_x after_y < <(client_origin "$main")
    [ "$after_x" != "$x" ] || fail "the drag did not move the main window"
    wait_for 3 docked || fail "after the drag, help $(frame_of "$help") is not against main $(frame_of "$main")"
    shot help-2-dragged

    # Near the screen's right edge the help window goes off the screen: the game never pulls it
    # back. (openbox itself keeps a strip of any window that a program moves on the screen.)
    xdotool windowmove "$main" 700 100
    sleep 0.3
    local hl hr
    read -r hl _ hr _ < <(frame_of "$help")
    [ "$hr" -gt 1024 ] || fail "the help window $(frame_of "$help") was kept on the screen"
    shot help-3-edge
    xdotool windowmove "$main" 100 100
    wait_for 10 docked || fail "help $(frame_of "$help") is not against main $(frame_of "$main") once back"

    click_client "$main" 360 424  # HELPOFF
    wait_no_window HELP
    click_client "$main" 360 424
    sleep 0.3
    game_running || fail "HELPOFF with no help window ended the game: $(game_said)"
    cleanup
}

for scenario in "${scenarios[@]}"; do
    echo "== $scenario"
    "scenario_$scenario"
done
echo "PASS"
