#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# The player's commands in a real X window (Xvfb with openbox, driven by xdotool):
#   menu_test.sh <built briquo> menu|keys|list
# menu: a right click opens the context menu and Escape closes it, in Japanese and, with
# --language en, in English; F1 shows the help card and hides it; Ctrl+Q ends the game with status
# 0 and the ranking saved.
# keys: keys changed in the options file play the game: J starts it where Z no longer does, A
# moves left, and the recording holds the masks of the game's own inputs.
# list: after a game played to its end and one left by Ctrl+Q, `briquo --list` names both with
# their points, best first; the menu's Best games lists them in a window of its own.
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
    # A menu just mapped on a starved machine may not hold the keyboard yet: Esc again then.
    local try
    for try in 1 2 3; do
        xdotool key Escape
        wait_for 30 menu_gone && break
    done
    menu_gone || fail "Escape did not close the menu"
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

recordings_are() {
    [ "$(recordings)" = "$1" ]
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
    # Z and Space are no keys of the game any more: the title stays, and no game is recorded.
    press z
    press space
    sleep 0.3
    ! piece_at_the_top || fail "Z or Space started a game"
    start_playing j || fail "J started no game"
    xdotool keydown a
    sleep 0.6
    xdotool keyup a
    xdotool key ctrl+q
    wait_game_end 100 "Ctrl+Q" || fail "Ctrl+Q did not end the game"
    [ "$(recordings)" = 1 ] || fail "$(recordings) games were recorded, not the one J started"
    local recording
    recording=$(find "$replays" -name '*.briquo-game')
    grep -q '^mask 0 16$' "$recording" || fail "the game did not start with button 1: $(grep '^mask' "$recording" | head -3)"
    grep -qE '^mask [0-9]+ 1$' "$recording" || fail "A did not move left: $(grep '^mask' "$recording")"
    cp "$recording" "$shots/" 2>/dev/null || true
}

# A ranking no short game enters: no name dialog stands between a game over and its recording.
write_high_scores() {
    local name
    {
        printf '\x00\x7d%.0s' 1 2 3 4 5
        printf '\x00\x00%.0s' 1 2 3 4 5 6
        for name in aa bb cc dd ee; do printf '\x02\x00%s' "$name"; done
        printf '\x00\x00%.0s' 1 2 3 4 5 6
    } >"$1"
}

# A piece falls at the top of the well, where the title has none.
piece_at_the_top() {
    import -window "$game_window" "$shots/now.png"
    holds_blocks "$shots/now.png" 224 60 48 0
}

# Space (or the key given) on the title until a game is under way: a press that a starved
# machine polled on no title tick is given again, up to three times.
start_playing() {
    local try
    for try in 1 2 3; do
        press "${1:-space}"
        wait_for 50 piece_at_the_top && return 0
    done
    return 1
}

scenario_list() {
    write_high_scores "$folder/scoredata"
    open_game "$folder" "$folder/game.log" || fail "no active window named BRIQUO"
    wait_for 100 walls_painted || fail "the title never showed"
    # The first game, Down held until the stack blocks the spawn and the title comes back.
    start_playing || fail "Space started no game"
    xdotool keydown Down
    wait_for 900 recordings_are 1 || { xdotool keyup Down; fail "the first game did not end"; }
    xdotool keyup Down
    # The second, left at once.
    start_playing || fail "Space started no second game"
    xdotool key ctrl+q
    wait_game_end 100 "Ctrl+Q" || fail "Ctrl+Q did not end the game"
    [ "$(recordings)" = 2 ] || fail "$(recordings) recordings, not 2"

    local listed
    listed=$(env -u DISPLAY "$folder/briquo" --list) || fail "--list failed: $listed"
    echo "$listed" >"$shots/list.txt"
    [ "$(echo "$listed" | wc -l)" = 3 ] || fail "--list printed not a head and two games: $listed"
    local file name points finished
    while read -r file; do
        name=$(basename "$file")
        # The points are the name's third part: 20261220-093012Z-1840[-unfinished][_02].briquo-game
        points=$(echo "$name" | sed -E 's/^[0-9]{8}-[0-9]{6}Z-([0-9]+).*/\1/')
        finished=yes
        case $name in *-unfinished*) finished=no ;; esac
        echo "$listed" | grep -qE "^[0-9-]{10} [0-9:]{8} +$points +[0-9]+ +[0-9Max]+ +[0-9:]+  $finished +$name\$" ||
            fail "--list does not name $name with $points points: $listed"
    done < <(find "$replays" -name '*.briquo-game')

    # The same games in the menu's list, reached with the keyboard: the menu from its last item up.
    open_game "$folder" "$folder/game.log" || fail "no active window named BRIQUO"
    wait_for 100 walls_painted || fail "the title never showed"
    open_best_games || fail "Best games opened no list"
    shot best-games
    # Watch, with the best game chosen: it plays in the main window, and Esc brings the list back.
    local best list
    best=$(echo "$listed" | sed -n 2p | awk '{print $NF}')
    best=${best%.briquo-game}
    list=$window_id
    activate_window "$list" || fail "the list could not be made active"
    xdotool key Return
    wait_for_window "BRIQUO - recording $best" || fail "Watch did not play $best in the window"
    shot best-games-watch
    activate_window "$window_id" || fail "the watching window could not be made active"
    xdotool key Escape
    wait_for_window "ベストゲーム" || fail "Esc did not bring the list back"
    list=$window_id
    wait_for_window BRIQUO || fail "the main window did not come back to the player's game"
    activate_window "$list" || fail "the list could not be made active"
    xdotool key Escape
    wait_for 50 window_gone "ベストゲーム" || fail "Escape did not close the list"
    activate_window "$game_window" || fail "the main window could not be made active"
    xdotool key ctrl+q
    wait_game_end 100 "Ctrl+Q" || fail "Ctrl+Q did not end the game"
}

# The menu with the Menu key, then Best games… from its last item up; a menu that opened on a
# starved machine before it took the keys is closed and opened again, up to three times.
open_best_games() {
    local try
    for try in 1 2 3; do
        activate_window "$game_window" || return 1
        xdotool key Menu
        wait_for 100 menu_shown_anywhere || continue
        sleep 0.2
        xdotool key --delay 100 Up Up Up Return
        wait_for_window "ベストゲーム" 100 && return 0
        echo "try $try: no list after the menu's Best games; the menu again" >&2
        xdotool key Escape
        wait_for 50 menu_gone_anywhere || true
    done
    return 1
}

menu_gone_anywhere() {
    ! menu_shown_anywhere
}

# Some window of the game besides the main one is up: the menu, a popup of no name.
menu_shown_anywhere() {
    [ "$(xdotool search --all --onlyvisible --pid "$game_pid" '' 2>/dev/null | wc -l)" -gt 1 ]
}

"scenario_$scenario"
keep_shots
rm -rf "$folder" "$shots"
echo "PASS"
