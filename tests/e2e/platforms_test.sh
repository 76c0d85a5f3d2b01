#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# The game on Qt's other platforms: native Wayland under a weston of the test's own, and offscreen.
#   platforms_test.sh <built briquo> <assets folder> SCENARIO
# wayland_fullscreen (headless, 1280x1024): --fullscreen draws the game at zoom 2, each tile pixel
#   a 2 x 2 block, left of the middle as far as the help card's room needs, on black; SIGTERM ends
#   it with status 0.
# wayland_hidpi (headless, 800x550 at scale 2: 1600x1100 pixels): the same at the output's scale, crisp.
# wayland_card (nested): on a full screen HELPON draws the help card at the picture's right,
#   HELPOFF takes it away; F11 leaves the full screen and takes it again.
# wayland_lost (nested): the compositor killed in a game: one line, status 1, the ranking saved and
#   the game kept as an unfinished recording.
# wayland_zoom (headless, 1920x1080): --zoom is measured on the output: 3 does not fit and says
#   so in one line, fit takes the largest quietly.
# offscreen_fullscreen, offscreen_kept: --fullscreen, or fullscreen=yes in the options file, on
#   the offscreen platform: the game runs, and ends cleanly on SIGTERM.
# Weston's headless output takes no input: the scenarios that press keys or click use its output
# as a window on a private X server (Xvfb with no window manager), where xdotool reaches it.
set -euo pipefail
program=$(realpath "$1")
assets=$2
scenario=$3
here=$(dirname "$0")
source "$here/../support/shell.sh"
source "$here/../support/wayland.sh"
# Under the sanitizers, the leak checker's list of suppressions is no line of the program's. Qt's
# Wayland client leaves the compositor's globals to the process's end (tests/lsan.supp), some of
# them allocated through a library without frame pointers, past which only the slow unwinder
# reaches the names the suppressions match.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0:fast_unwind_on_malloc=0"

folder=$(mktemp -d)
shots=$(mktemp -d)
cp "$program" "$folder/briquo"
export XDG_CONFIG_HOME="$folder/config" XDG_DATA_HOME="$folder/data"
unset DISPLAY WAYLAND_DISPLAY QT_SCALE_FACTOR

on_failure() {
    echo "scenario $scenario; the game said:" >&2
    cat "$folder/game.log" >&2 2>/dev/null || true
    [ -z "$wayland_dir" ] || { echo "weston said:" >&2; tail -n 20 "$wayland_dir/weston.log" >&2 || true; }
    [ -z "$wayland_dir" ] || wayland_screenshot "$shots/failure.png" || true
    echo "screenshots kept in $shots" >&2
}

# What the game said, but its session log and Qt's word on the runtime folder.
game_words() {
    game_said | grep -v '^QStandardPaths' || true
}

# The screen shows the game at zoom 2 with its picture's top left at (left, top): the wall tile
# of column 17, row 0 each pixel a 2 x 2 block, and black outside the picture.
picture_at() {
    local left=$1 top=$2 width height
    wayland_screenshot "$shots/screen.png" || return 1
    convert "$shots/screen.png" -crop "32x32+$((left + 544))+$top" +repage "$shots/wall-tile.png"
    convert "$assets/tiles/tile9.png" -filter point -resize 200% "$shots/wall-expected.png"
    [ "$(compare -metric AE "$shots/wall-tile.png" "$shots/wall-expected.png" null: 2>&1 || true)" = 0 ] || return 1
    read -r width height < <(identify -format '%w %h' "$shots/screen.png")
    [ "$(pixel_at "$shots/screen.png" $((left - 1)) $((top + 100)))" = "0,0,0" ] &&
        [ "$(pixel_at "$shots/screen.png" $((left + 400)) $((top - 1)))" = "0,0,0" ] &&
        [ "$(pixel_at "$shots/screen.png" 2 2)" = "0,0,0" ] &&
        [ "$(pixel_at "$shots/screen.png" $((width - 3)) $((height - 3)))" = "0,0,0" ]
}

# SIGTERM ends the game as its close box does: status 0 and the ranking saved.
ends_on_sigterm() {
    wait_for 300 catches_sigterm || fail "the game never took SIGTERM: $(game_report)"
    kill "$game_pid"
    wait_game_end 100 "SIGTERM" || fail "the game did not end on SIGTERM"
    [ "$game_status" = 0 ] || fail "SIGTERM: status $game_status"
    [ "$(stat -c %s "$folder/scoredata")" = 86 ] || fail "SIGTERM: the ranking was not saved"
}

# 1280 x 1024 holds zoom 2 (990 x 894), 174 pixels of it kept at the right for the card: the
# picture starts at 1280 - 990 - 174 = 116, and 65 down.
scenario_wayland_fullscreen() {
    start_wayland_session headless 1280 1024
    start_game "$folder" "$folder/game.log" --fullscreen
    wait_for 100 picture_at 116 65 || fail "no picture at zoom 2 at (116, 65) on the full screen"
    cp "$shots/screen.png" "$shots/wayland-fullscreen.png"
    [ -z "$(game_words)" ] || fail "it said: $(game_words)"
    ends_on_sigterm
}

# Scale 2: 800 x 550 of Qt's pixels, 1600 x 1100 of the output's; the game at its own zoom of 2,
# the card's 348 pixels at its right: left 262, top 102 on Qt's pixel grid.
scenario_wayland_hidpi() {
    start_wayland_session headless 800 550 2
    start_game "$folder" "$folder/game.log" --fullscreen
    wait_for 100 picture_at 262 102 || fail "no crisp picture at zoom 2 at (262, 102) on the scale 2 output"
    cp "$shots/screen.png" "$shots/wayland-hidpi.png"
    ends_on_sigterm
}

# A full screen on weston's output as a window of the X server, weston's pointer over the well,
# away from what the screenshots look at.
nested_full_screen() {
    export X_SESSION_SCREEN=1280x1024x24 X_SESSION_WM=none
    start_x_session
    start_wayland_session nested 1280 1024
    xdotool mousemove 400 600
    start_game "$folder" "$folder/game.log" --fullscreen
}

card_shown() {
    wayland_screenshot "$shots/screen.png" && holds_blocks "$shots/screen.png" 32 32 $((1106 + 72)) $((65 + 8))
}

card_gone() {
    wayland_screenshot "$shots/screen.png" && ! holds_blocks "$shots/screen.png" 174 447 1106 65
}

scenario_wayland_card() {
    nested_full_screen
    wait_for 100 picture_at 116 65 || fail "no picture at zoom 2 at (116, 65) on the full screen"
    # HELPON, 65 x 17 at (408, 416) of the game.
    xdotool mousemove $((116 + 2 * 440)) $((65 + 2 * 424)) click 1
    wait_for 100 card_shown || fail "HELPON drew no help card at the picture's right (1106, 65)"
    cp "$shots/screen.png" "$shots/wayland-card.png"
    # HELPOFF, 73 x 17 at (328, 416).
    xdotool mousemove $((116 + 2 * 364)) $((65 + 2 * 424)) click 1
    wait_for 100 card_gone || fail "HELPOFF left the help card on the screen"
    # F11 gives the compositor its window back, and takes the whole output again.
    xdotool key F11
    windowed() { wayland_screenshot "$shots/screen.png" && ! picture_at 116 65; }
    wait_for 100 windowed || fail "F11 left the full screen as it was"
    xdotool key F11
    wait_for 100 picture_at 116 65 || fail "F11 again: no picture at zoom 2 at (116, 65)"
    ends_on_sigterm
}

recordings() {
    find "$XDG_DATA_HOME/briquo/replays" -name '*.briquo-game' 2>/dev/null || true
}

scenario_wayland_lost() {
    nested_full_screen
    wait_for 100 picture_at 116 65 || fail "no picture at zoom 2 at (116, 65) on the full screen"
    # The start button, held for a few ticks as a player presses it; the first piece falls.
    xdotool click 1 keydown space
    sleep 0.3
    xdotool keyup space
    sleep 1
    : >"$folder/game.log"
    kill "$wayland_pid"
    wait "$wayland_pid" 2>/dev/null || true
    wayland_pid=""
    wait_game_end 100 "the compositor killed" || fail "the game did not end when its compositor went"
    [ "$game_status" = 1 ] || fail "the compositor killed: status $game_status"
    [ "$(game_words)" = "briquo: the connection to the display broke; the ranking is saved" ] ||
        fail "the compositor killed: the game said \"$(game_words)\""
    [ "$(stat -c %s "$folder/scoredata")" = 86 ] || fail "the compositor killed: the ranking was not saved"
    local left
    left=$(recordings | grep -- '-unfinished\.briquo-game$' || true)
    [ "$(grep -c . <<<"$left")" = 1 ] || fail "the game in progress was not kept: recordings $(recordings)"
    grep -q '^status unfinished$' "$left" || fail "the recording $left is not marked unfinished"
}

scenario_wayland_zoom() {
    start_wayland_session headless 1920 1080
    start_game "$folder" "$folder/game.log" --zoom 3
    said_one_line() { [ -n "$(game_words)" ]; }
    wait_for 100 said_one_line || fail "--zoom 3 said nothing"
    [[ "$(game_words)" =~ ^briquo:\ --zoom\ 3\ needs\ [0-9]+x[0-9]+\ pixels\ with\ the\ help\ card,\ more\ than\ the\ screen\'s\ free\ 1920x1080:\ zoom\ 2$ ]] ||
        fail "--zoom 3 said \"$(game_words)\""
    ends_on_sigterm
    start_game "$folder" "$folder/game.log" --zoom fit
    # It is there when the compositor draws its title: the ranking's names come from its ticks.
    title_drawn() { wayland_screenshot "$shots/screen.png" && holds_blocks "$shots/screen.png" 1920 1080 0 40; }
    wait_for 300 title_drawn || fail "--zoom fit drew nothing"
    sleep 0.5
    [ -z "$(game_words)" ] || fail "--zoom fit said \"$(game_words)\""
    ends_on_sigterm
}

offscreen_runs() {
    export QT_QPA_PLATFORM=offscreen
    start_game "$folder" "$folder/game.log" "$@"
    # Through its start and a few title ticks.
    sleep 1.5
    game_running || { reap_game; fail "$* on offscreen ended with status $game_status: $(game_words)"; }
    ends_on_sigterm
}

scenario_offscreen_fullscreen() {
    offscreen_runs --fullscreen
}

scenario_offscreen_kept() {
    mkdir -p "$XDG_CONFIG_HOME/briquo"
    printf 'fullscreen=yes\n' >"$XDG_CONFIG_HOME/briquo/briquo.conf"
    offscreen_runs
}

"scenario_$scenario"
[ -n "${BRIQUO_E2E_SHOTS:-}" ] && mkdir -p "$BRIQUO_E2E_SHOTS" && { cp "$shots"/wayland-*.png "$BRIQUO_E2E_SHOTS"/ 2>/dev/null || true; }
rm -rf "$folder" "$shots"
echo "PASS ($scenario)"
