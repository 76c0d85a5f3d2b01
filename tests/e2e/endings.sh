#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# However the game ends, the ranking is kept: a confirmed entry is on the disk at once, a signal
# closes the game as its close box does, a window destroyed from outside or a display that goes
# away ends the program with the table saved, and no display at all is one line, not a core dump.
#   endings.sh BRIQUO_BINARY entry_kept|signals|destroyed|lost_display|lost_display_in_game|no_display
# Each game runs from a copy in a folder of its own, so the score file beside it is the test's.
set -euo pipefail

game_binary=$(realpath "$1")
scenario=$2
source "$(dirname "$0")/../support/shell.sh"
source "$(dirname "$0")/score_file.sh"
# Under the sanitizers, the leak checker's list of suppressions is no line of the program's.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"

# What each game said, for a look at a failure.
on_failure() {
    local log
    for log in "$tmp"/*/briquo.log; do
        if [ -s "$log" ]; then
            echo "-- $log:" >&2
            cat "$log" >&2
        fi
    done
}

tmp=$(mktemp -d)
trap 'stop_x_session; rm -rf "$tmp"' EXIT

# A copy of the game in a new folder; $folder names it.
new_folder() {
    folder=$(mktemp -d -p "$tmp")
    cp "$game_binary" "$folder/briquo"
}

start_briquo() {
    start_game "$folder" "$folder/briquo.log"
}

# Waits for the game to end and sets $status to its exit status.
game_ends() {
    wait_game_end 100 "$1" || {
        kill -KILL "$game_pid" 2>/dev/null || true
        fail "$1: the game did not end"
    }
    status=$game_status
}

# Sets $window_id.
wait_window() {
    wait_for_window "$1" || fail "no window \"$1\""
}

# The title picture covers the middle of the well until a game starts.
title_shows() {
    import -window "$1" "$folder/shot.png" && holds_blocks "$folder/shot.png" 200 100 60 120
}

walls_painted() {
    import -window "$1" "$folder/shot.png" && [ "$(pixel_at "$folder/shot.png" 40 8)" = "255,128,64" ]
}

# A new game at its title, the walls painted; $main is its window.
open_at_title() {
    new_folder
    open_game "$folder" "$folder/briquo.log" || fail "$1: no active window named BRIQUO"
    main=$game_window
    wait_for 100 walls_painted "$main" || fail "$1: the walls were never painted"
}

# A game with a stored table whose slots 1 to 4 are negative, so the start-up's score of 0 asks
# for a name at once; $dialog is the dialog, $main the main window.
start_game_at_dialog() {
    new_folder
    write_low_scores "$folder/scoredata"
    cp "$folder/scoredata" "$folder/loaded"
    start_briquo
    wait_window BRIQUO
    main=$window_id
    wait_window " 2th RANK IN !!"
    dialog=$window_id
}

type_into() {
    activate_window "$1" || fail "window $1 could not be made active"
    xdotool type --delay 60 "$2"
}

names_hold() {
    local names
    mapfile -t names < <(score_names "$folder/scoredata")
    [ "${names[*]}" = "$1" ]
}
# The file comes to hold these names: a window destroyed from outside is gone from the screen
# before the game has taken it as the dialog's OK, so the file is waited for, not read once.
names_are() {
    wait_for 100 names_hold "$1" && return 0
    local names
    mapfile -t names < <(score_names "$folder/scoredata")
    fail "$2: the file holds \"${names[*]}\", not \"$1\" after 10 s"
}

# OK on the dialog, then SIGKILL: nothing runs at the end, yet the entry is in the file.
scenario_entry_kept() {
    start_x_session
    start_game_at_dialog
    type_into "$dialog" Hanako
    xdotool key Tab
    sleep 0.2
    xdotool key space
    wait_for 50 window_gone " 2th RANK IN !!" || fail "the dialog did not close on OK"
    kill -KILL "$game_pid"
    reap_game
    names_are "aa Hanako bb cc dd ee s6 s7 s8 s9 s10" "after OK and SIGKILL"
}

# Each signal on the title, in a game and with the dialog open: status 0 and the table saved,
# without the entry the open dialog asked for.
scenario_signals() {
    start_x_session
    write_default_table "$tmp/default-table"
    local signal moment
    for signal in TERM INT HUP; do
        for moment in title game dialog; do
            local case="SIG$signal on the $moment"
            if [ "$moment" = dialog ]; then
                start_game_at_dialog
                type_into "$dialog" late
            else
                open_at_title "$case"
                if [ "$moment" = game ]; then
                    xdotool keydown space
                    sleep 0.15
                    xdotool keyup space
                    wait_for 50 eval '! title_shows "$main"' || fail "$case: no game started"
                fi
            fi
            kill "-$signal" "$game_pid"
            game_ends "$case"
            [ "$status" = 0 ] || fail "$case: status $status"
            if [ "$moment" = dialog ]; then
                cmp -s "$folder/scoredata" "$folder/loaded" || fail "$case: the file is not the table as loaded"
            else
                cmp -s "$folder/scoredata" "$tmp/default-table" || fail "$case: the default table was not saved"
            fi
            echo "ok: $case"
        done
    done
}

# xdotool windowclose destroys a window under the program's feet.
scenario_destroyed() {
    start_x_session
    # The main window: the program ends, the table saved.
    open_at_title "main window destroyed"
    xdotool windowclose "$main"
    game_ends "main window destroyed"
    [ "$status" = 0 ] || fail "main window destroyed: status $status"
    [ "$(stat -c %s "$folder/scoredata")" = 86 ] || fail "main window destroyed: the table was not saved"
    echo "ok: main window destroyed"

    # The dialog: taken as its OK, the entry is kept and the game goes on to the title, whose
    # window closes again.
    start_game_at_dialog
    type_into "$dialog" Kenji
    xdotool windowclose "$dialog"
    wait_for 50 window_gone " 2th RANK IN !!" || fail "the destroyed dialog is still shown"
    wait_for 50 title_shows "$main" || fail "no title after the dialog was destroyed"
    names_are "aa Kenji bb cc dd ee s6 s7 s8 s9 s10" "dialog destroyed"
    activate_window "$main" || fail "the main window could not be made active for the close"
    send_close alt+F4
    game_ends "closed after the dialog was destroyed"
    [ "$status" = 0 ] || fail "closed after the dialog was destroyed: status $status"
    echo "ok: dialog destroyed"
}

# The X server stops under a game: status 1, one line, the table saved.
scenario_lost_display() {
    start_x_session
    open_at_title "display lost"
    : >"$folder/briquo.log"
    kill "$x_session_server"
    game_ends "display lost"
    [ "$status" = 1 ] || fail "display lost: status $status"
    [ "$(stat -c %s "$folder/scoredata")" = 86 ] || fail "display lost: the table was not saved"
    local said
    said=$(game_said)
    [ "$(wc -l <<<"$said")" = 1 ] && grep -q '^briquo: .*display.*saved$' <<<"$said" ||
        fail "display lost: the program said \"$said\""
}

# The display lost in a game: the game in progress is kept, marked unfinished, as the quit
# signals keep it, beside the saved ranking and the one line.
scenario_lost_display_in_game() {
    start_x_session
    open_at_title "display lost in a game"
    xdotool keydown space
    sleep 0.3
    xdotool keyup space
    sleep 1
    : >"$folder/briquo.log"
    kill "$x_session_server"
    game_ends "display lost in a game"
    [ "$status" = 1 ] || fail "display lost in a game: status $status"
    [ "$(stat -c %s "$folder/scoredata")" = 86 ] || fail "display lost in a game: the table was not saved"
    [ "$(game_said)" = "briquo: the connection to the display broke; the ranking is saved" ] ||
        fail "display lost in a game: the program said \"$(game_said)\""
    local left
    left=$(find "$XDG_DATA_HOME/briquo/replays" -name '*-unfinished.briquo-game' -newer "$folder/briquo" 2>/dev/null || true)
    [ "$(grep -c . <<<"$left")" = 1 ] || fail "display lost in a game: no unfinished recording kept ($left)"
    grep -q '^status unfinished$' "$left" || fail "display lost in a game: $left is not marked unfinished"
}

# A display number with no server behind it.
unused_display() {
    local n
    for ((n = 99; n < 200; n++)); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { echo ":$n"; return; }
    done
}

# With no display to open: status 1, one line saying so, and no core dump.
scenario_no_display() {
    local nowhere runtime
    nowhere=$(unused_display)
    runtime=$(mktemp -d -p "$tmp")  # a runtime folder with no Wayland compositor in it
    local cases=(
        "no DISPLAY, no WAYLAND_DISPLAY|-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"
        "nothing at DISPLAY $nowhere|-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=$nowhere"
        "a platform that does not exist|QT_QPA_PLATFORM=nonsense"
        "xcb with no DISPLAY|-u DISPLAY QT_QPA_PLATFORM=xcb"
    )
    local entry name settings
    for entry in "${cases[@]}"; do
        name=${entry%%|*}
        settings=${entry#*|}
        new_folder
        # shellcheck disable=SC2086  # the settings are env's own arguments
        (cd "$folder" && ulimit -c unlimited && exec env $settings XDG_RUNTIME_DIR="$runtime" ./briquo \
            >"$folder/stdout" 2>"$folder/stderr") && status=0 || status=$?
        [ "$status" = 1 ] || fail "$name: status $status, $(cat "$folder/stderr")"
        [ "$(wc -l <"$folder/stderr")" = 1 ] && grep -q '^briquo: cannot open a display: .' "$folder/stderr" ||
            fail "$name: the program said \"$(cat "$folder/stderr")\""
        [ ! -s "$folder/stdout" ] || fail "$name: output on stdout: $(cat "$folder/stdout")"
        ! ls "$folder"/core* >/dev/null 2>&1 || fail "$name: a core dump"
        echo "ok: $name: $(cat "$folder/stderr")"
    done
}

"scenario_$scenario"
echo "PASS"
