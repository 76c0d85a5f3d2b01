#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# The player's commands in a real X window (Xvfb with openbox, driven by xdotool):
#   menu_test.sh <built briquo> menu|keys
# menu: a right click opens the context menu and Escape closes it, in Japanese and, with
# --language en, in English; F1 shows the help card and hides it; Ctrl+Q ends the game with status
# 0 and the ranking saved.
# keys: keys changed in the options file play the game: J starts it where Z no longer does, A
# moves left, and the recording holds the masks of the game's own inputs.
# Screenshots of a passing run go to BRIQUO_E2E_SHOTS when it names a folder.
set -euo pipefail
program=$(realpath "$1")
scenario=$2
source "$(dirname "$0")/../support/shell.sh"

on_failure() {
    echo "scenario $scenario" >&2
    [ -n "${DISPLAY:-}" ] && import -window root "$shots/failure.png" 2>/dev/null
    echo "screenshots kept in $shots" >&2
    game_report >&2
}

start_x_session
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR  # the program asks for X11 itself
folder=$(mktemp -d)
shots=$(mktemp -d)
cp "$program" "$folder/briquo"
export XDG_CONFIG_HOME=$folder/config  # no options file but the test's
export XDG_DATA_HOME=$folder/data      # and no recordings but its games'
replays=$XDG_DATA_HOME/briquo/replays

keep_shots() {
    rm -f "$shots/now.png"
    [ -z "${BRIQUO_E2E_SHOTS:-}" ] || cp "$shots"/*.png "$BRIQUO_E2E_SHOTS"/ 2>/dev/null || true
}

client_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}'
}

# Where the right click goes: the well below the title, whose empty cells are black with grey
# edges; the menu opens with its top left there.
click_at() {
    local x y
    read -r x y < <(client_origin "$game_window")
    echo "$((x + 120)) $((y + 320))"
}

# Succeeds when the screen shows the menu below and right of the click: a light, plain area
# where the well was dark.
menu_shown() {
    local x y mean
    read -r x y < <(click_at)
    import -window root "$shots/now.png"
    mean=$(convert "$shots/now.png" -crop "60x60+$((x + 10))+$((y + 10))" +repage -colorspace Gray -format '%[fx:mean]' info:)
    awk -v m="$mean" 'BEGIN { exit !(m > 0.7) }'
}

menu_gone() {
    ! menu_shown
}

shot() {
    import -window root "$shots/$1.png"
}

# Opens the menu with a right click, looks, and closes it with Escape.
right_click_menu() {
    local name=$1 x y
    read -r x y < <(click_at)
    xdotool mousemove "$x" "$y" click 3
    wait_for 100 menu_shown || fail "a right click opened no menu"
    shot "$name"
    xdotool key Escape
    wait_for 100 menu_gone || fail "Escape did not close the menu"
    game_running || fail "the game ended with the menu: $(game_said)"
}

scenario_menu() {
    open_game "$folder" "$folder/game.log" --language en || fail "no active window named BRIQUO"
    right_click_menu menu-en
    send_close alt+F4
    wait_game_end 100 "Alt+F4" || fail "the game did not close"

    open_game "$folder" "$folder/game.log" || fail "no active window named BRIQUO"
    right_click_menu menu-ja

    xdotool key F1
    wait_for_window HELP || fail "F1 showed no help card"
    shot help-card
    activate_window "$game_window" || fail "the main window lost the keys to the card"
    xdotool key F1
    wait_for 50 window_gone HELP || fail "F1 again did not hide the help card"

    rm -f "$folder/scoredata"
    xdotool key ctrl+q
    wait_game_end 100 "Ctrl+Q" || fail "Ctrl+Q did not end the game"
    [ "$game_status" = 0 ] || fail "Ctrl+Q ended the game with status $game_status: $(game_said)"
    [ -s "$folder/scoredata" ] || fail "Ctrl+Q did not save the ranking"
}

# A key held for a few of the game's ticks, as a player presses it.
press() {
    xdotool keydown "$1"
    sleep 0.3
    xdotool keyup "$1"
}

recordings() {
    find "$replays" -name '*.briquo-game' 2>/dev/null | wc -l
}

walls_painted() {
    import -window "$game_window" "$shots/now.png"
    [ "$(pixel_at "$shots/now.png" 40 8)" = "255,128,64" ]
}

scenario_keys() {
    mkdir -p "$XDG_CONFIG_HOME/briquo"
    printf 'key.button1=J\nkey.left=A\n' >"$XDG_CONFIG_HOME/briquo/briquo.conf"
    open_game "$folder" "$folder/game.log" || fail "no active window named BRIQUO"
    wait_for 100 walls_painted || fail "the title never showed"
    [ -z "$(game_said | grep -v XDG_RUNTIME_DIR)" ] || fail "the options file was not taken whole: $(game_said)"
    # Z is no key of the game any more: the title stays, and no game is recorded.
    press z
    press space
    sleep 0.3
    press j
    sleep 0.5
    press a
    sleep 0.3
    xdotool key ctrl+q
    wait_game_end 100 "Ctrl+Q" || fail "Ctrl+Q did not end the game"
    [ "$(recordings)" = 1 ] || fail "$(recordings) games were recorded, not the one J started"
    local recording
    recording=$(find "$replays" -name '*.briquo-game')
    grep -q '^mask 0 16$' "$recording" || fail "the game did not start with button 1: $(grep '^mask' "$recording" | head -3)"
    grep -qE '^mask [0-9]+ 1$' "$recording" || fail "A did not move left: $(grep '^mask' "$recording")"
    cp "$recording" "$shots/" 2>/dev/null || true
}

"scenario_$scenario"
keep_shots
echo "PASS"
