#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# Every screen: the zoom that fits, full screen and the options file, in a real X window (Xvfb
# with openbox, driven by xdotool):
#   screens_test.sh <built briquo> <assets folder> small|large|narrow|fullscreen|dialog|f11|resized|refused
# small (1024x768): --zoom 2 and --zoom 3 open at zoom 1 with one line saying so, every frame on
# the screen with its title bar; --zoom fit is zoom 1 and says nothing.
# large (1920x1080): --zoom 2 as asked, --zoom 3 at 2 with its line, --zoom fit at 2; the window
# and its help card on the screen; the options file's zoom, and the command line over it.
# narrow (1400x1000): zoom 2 fits with the card beside it only left of the centre: the window
# moves left as far as the card needs, and the card opens on the screen.
# fullscreen (1920x1080): --fullscreen covers the screen, the game at zoom 2 in the middle, each
# tile pixel a 2 x 2 block; HELPON puts the help card on the screen beside it, HELPOFF takes it.
# dialog (1920x1080): on a full screen the name dialog opens in the middle, over the game.
# f11: F11 makes a moved window full screen and gives it back its size and place.
# resized (1920x1080): a window made larger shows the game at the largest whole zoom, centred on
# black; maximised, at the zoom the screen holds; restored, it has its size and place again.
# refused: with no window manager, --fullscreen says in one line that it stays a window.
set -euo pipefail
program=$(realpath "$1")
assets=$2
scenario=$3
source "$(dirname "$0")/../support/shell.sh"

on_failure() {
    echo "scenario $scenario; the game said:" >&2
    cat "$folder/stderr" >&2 2>/dev/null || true
    [ -n "${DISPLAY:-}" ] && import -window root "$shots/failure.png" 2>/dev/null
    echo "screenshots kept in $shots" >&2
}

case $scenario in
    small | refused) export X_SESSION_SCREEN=1024x768x24 ;;
    narrow) export X_SESSION_SCREEN=1400x1000x24 ;;
    *) export X_SESSION_SCREEN=1920x1080x24 ;;
esac
[ "$scenario" = refused ] && export X_SESSION_WM=none
start_x_session
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR  # the program asks for X11 and its zoom itself
folder=$(mktemp -d)
shots=$(mktemp -d)
cp "$program" "$folder/briquo"
# No options file but the one a scenario writes.
export XDG_CONFIG_HOME="$folder/config"

# Not made active: with no window manager nothing would; a full screen takes the focus itself.
open_briquo() {
    start_game "$folder" "$folder/stderr" "$@"
    wait_for_window BRIQUO || fail "no window named BRIQUO"
    wid=$window_id
}

# What the game said, but Qt's word on the runtime folder.
game_words() {
    game_said | grep -v '^QStandardPaths' || true
}

# The next game's window must not be taken for this one's, which the X server destroys a moment
# after the program ends.
stop_game() {
    kill "$game_pid"
    wait_game_end 100 "SIGTERM" || fail "the game did not end on SIGTERM"
    window_destroyed() { ! xwininfo -id "$wid" >/dev/null 2>&1; }
    wait_for 300 window_destroyed || fail "the window $wid is still there thirty seconds after its program ended"
}

# The window manager frames and places a window a moment after it is mapped: the frame is taken
# once two looks a fifth of a second apart agree.
settled_frame() {
    local before after i
    before=$(frame_of "$1")
    for ((i = 0; i < 150; i++)); do
        sleep 0.2
        after=$(frame_of "$1")
        [ "$after" = "$before" ] && [ -n "$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep =)" ] &&
            { echo "$after"; return 0; }
        before=$after
    done
    echo "$after"
}

client_size() {
    local x y w h
    read -r x y w h < <(client_of "$1")
    echo "$w x $h"
}

# expect_zoom ZOOM NOTE ARGS...: the game opens at ZOOM, its frame whole on the screen with the
# title bar, and says NOTE (a pattern for its one line), or nothing when NOTE is empty.
expect_zoom() {
    local zoom=$1 note=$2 frame said
    shift 2
    open_briquo "$@"
    frame=$(settled_frame "$wid")
    [ "$(client_size "$wid")" = "$((495 * zoom)) x $((447 * zoom))" ] ||
        fail "briquo $*: the window is $(client_size "$wid"), not zoom $zoom"
    on_screen "$frame" || fail "briquo $*: the frame $frame is not wholly on the screen $(screen_size)"
    local top
    read -r _ top _ _ <<<"$frame"
    local client_top
    read -r _ client_top _ _ < <(client_of "$wid")
    ((client_top - top >= 15)) || fail "briquo $*: no title bar above the window ($frame)"
    said=$(game_words)
    if [ -z "$note" ]; then
        [ -z "$said" ] || fail "briquo $*: said \"$said\""
    else
        [ "$(printf '%s\n' "$said" | wc -l)" = 1 ] && [[ $said =~ ^briquo:\ $note$ ]] ||
            fail "briquo $*: said \"$said\", not one line like \"$note\""
    fi
}

# HELPON at (408, 416) of the game, 65 x 17: the help card opens, and its frame lies on the
# screen.
help_card_on_screen() {
    local zoom=$1 x y
    read -r x y _ _ < <(client_of "$wid")
    xdotool mousemove $((x + zoom * 440)) $((y + zoom * 424)) click 1
    local help frame
    wait_for_window HELP || fail "no help window"
    help=$window_id
    frame=$(settled_frame "$help")
    on_screen "$frame" || fail "the help card's frame $frame is not wholly on the screen $(screen_size)"
    import -window root "$shots/zoom-$zoom-$scenario.png"
}

scenario_small() {
    local needs="needs [0-9]+x[0-9]+ pixels with the help card, more than the screen's free 1024x768: zoom 1"
    expect_zoom 1 "--zoom 2 $needs" --zoom 2
    help_card_on_screen 1
    stop_game
    expect_zoom 1 "--zoom 3 $needs" --zoom 3
    stop_game
    expect_zoom 1 "" --zoom fit
}

scenario_large() {
    expect_zoom 2 "" --zoom 2
    help_card_on_screen 2
    stop_game
    expect_zoom 2 "--zoom 3 needs 2011x[0-9]+ pixels with the help card, more than the screen's free 1920x1080: zoom 2" \
        --zoom 3
    stop_game
    expect_zoom 2 "" --zoom fit
    stop_game
    # Kept choices: the file's zoom, and the command line's over it.
    mkdir -p "$XDG_CONFIG_HOME/briquo"
    printf 'zoom=fit\n' >"$XDG_CONFIG_HOME/briquo/briquo.conf"
    expect_zoom 2 ""
    stop_game
    expect_zoom 1 "" --zoom 1
}

scenario_narrow() {
    expect_zoom 2 "" --zoom 2
    help_card_on_screen 2
}

# The wall tile of column 17, row 0 at (left, top) of a screenshot is the tile picture with each
# pixel a zoom x zoom block.
wall_tile_exact() {
    local shot=$1 zoom=$2 left=$3 top=$4 size=$((16 * $2))
    convert "$shot" -crop "${size}x${size}+$((left + 272 * zoom))+$top" +repage "$shots/wall-tile.png"
    convert "$assets/tiles/tile9.png" -filter point -resize "$((100 * zoom))%" "$shots/wall-expected.png"
    [ "$(compare -metric AE "$shots/wall-tile.png" "$shots/wall-expected.png" null: 2>&1 || true)" = 0 ]
}

covers_screen() {
    [ "$(client_of "$wid")" = "0 0 $(screen_size)" ]
}

scenario_fullscreen() {
    open_briquo --fullscreen
    wait_for 300 covers_screen || fail "the window is at $(client_of "$wid"), not over the screen $(screen_size)"
    # 1920x1080 holds zoom 2: the picture, 990 x 894, in the middle.
    local left=465 top=93
    wall_painted() {
        import -window root "$shots/fullscreen.png"
        wall_tile_exact "$shots/fullscreen.png" 2 $left $top
    }
    wait_for 100 wall_painted || fail "the wall tile at ($((left + 544)), $top) is not the tile doubled"
    [ "$(pixel_at "$shots/fullscreen.png" 10 10)" = "0,0,0" ] || fail "the screen around the game is not black"
    [ "$(pixel_at "$shots/fullscreen.png" 1900 1060)" = "0,0,0" ] || fail "the screen around the game is not black"

    xdotool mousemove $((left + 2 * 440)) $((top + 2 * 424)) click 1
    local help frame hl
    wait_for_window HELP || fail "HELPON opened no help window"
    help=$window_id
    frame=$(settled_frame "$help")
    on_screen "$frame" || fail "the help card's frame $frame is not wholly on the screen"
    read -r hl _ _ _ <<<"$frame"
    ((hl >= left + 990)) || fail "the help card at $frame lies over the game, which ends at $((left + 990))"
    import -window root "$shots/fullscreen-help.png"
    # It stands over the full screen: its picture of the orb is in the screenshot.
    holds_blocks "$shots/fullscreen-help.png" 100 100 $((hl + 1)) 100 || fail "the help card is not seen"

    # HELPOFF at (328, 416), 73 x 17.
    xdotool mousemove $((left + 2 * 364)) $((top + 2 * 424)) click 1
    wait_for 100 window_gone HELP || fail "HELPOFF left the help card open"
    [ -z "$(game_words)" ] || fail "it said $(game_words)"
}

scenario_dialog() {
    # The name dialog opens at once: the stored scores are below the start-up's 0.
    printf '\xff\xff\xfe\xff\xfd\xff\xfc\xff\xfb\xff' >"$folder/scoredata"
    open_briquo --fullscreen
    wait_for 300 covers_screen || fail "the window is at $(client_of "$wid"), not over the screen $(screen_size)"
    local dialog frame left top width height
    wait_for_window " 1th RANK IN !!" || fail "no name dialog"
    dialog=$window_id
    frame=$(settled_frame "$dialog")
    read -r left top width height <<<"$frame"
    local dx=$((2 * left + width - 1920)) dy=$((2 * top + height - 1080))
    ((dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1)) || fail "the name dialog's frame $frame is not in the middle"
    import -window root "$shots/fullscreen-dialog.png"
    # Over the game: its box, white, is in the screenshot.
    [ "$(pixel_at "$shots/fullscreen-dialog.png" $((left + width / 2)) $((top + height / 2)))" = "255,255,255" ] ||
        fail "the name dialog's box is not seen in the middle of the screen"
}

scenario_f11() {
    open_briquo
    local before
    settled_frame "$wid" >/dev/null
    xdotool windowmove --sync "$wid" 100 60
    before=$(settled_frame "$wid")
    local client_before
    client_before=$(client_of "$wid")
    activate_window "$wid" || fail "the window could not be made active for F11"
    xdotool key F11
    wait_for 300 covers_screen || fail "F11: the window is at $(client_of "$wid"), not over the screen"
    import -window root "$shots/f11.png"
    wall_drawn() {
        import -window root "$shots/f11.png"
        wall_tile_exact "$shots/f11.png" 2 465 93
    }
    wait_for 100 wall_drawn || fail "after F11 the game is not drawn at zoom 2 in the middle"
    xdotool key F11
    back() { [ "$(client_of "$wid")" = "$client_before" ]; }
    wait_for 300 back || fail "F11 again: the window is at $(client_of "$wid"), not back at $client_before"
    [ "$(settled_frame "$wid")" = "$before" ] || fail "the frame is at $(frame_of "$wid"), not back at $before"
}

# The picture of a window of client area "left top width height" at zoom 2, centred: the wall
# tile exact, and black around the picture.
picture_doubled_in_middle() {
    local shot=$1 x y w h left top
    read -r x y w h <<<"$2"
    left=$((x + (w - 990) / 2))
    top=$((y + (h - 894) / 2))
    import -window root "$shot"
    wall_tile_exact "$shot" 2 $left $top &&
        [ "$(pixel_at "$shot" $((x + 2)) $((y + 2)))" = "0,0,0" ] &&
        [ "$(pixel_at "$shot" $((x + w - 3)) $((y + h - 3)))" = "0,0,0" ]
}

scenario_resized() {
    open_briquo
    settled_frame "$wid" >/dev/null
    xdotool windowmove --sync "$wid" 100 60
    settled_frame "$wid" >/dev/null
    xdotool windowsize --sync "$wid" 1200 1000
    sized() { [ "$(client_size "$wid")" = "1200 x 1000" ]; }
    wait_for 300 sized || fail "the window is $(client_size "$wid"), not 1200 x 1000"
    local before
    before=$(client_of "$wid")
    wait_for 100 picture_doubled_in_middle "$shots/resized.png" "$before" ||
        fail "the window at $before does not show the game at zoom 2 in its middle"

    wmctrl -i -r "$wid" -b add,maximized_vert,maximized_horz
    maximised() { [ "$(client_of "$wid")" != "$before" ] && [ "$(client_size "$wid")" != "1200 x 1000" ]; }
    wait_for 300 maximised || fail "the window was not maximised: $(client_of "$wid")"
    settled_frame "$wid" >/dev/null
    wait_for 100 picture_doubled_in_middle "$shots/maximised.png" "$(client_of "$wid")" ||
        fail "the maximised window at $(client_of "$wid") does not show the game at zoom 2 in its middle"

    wmctrl -i -r "$wid" -b remove,maximized_vert,maximized_horz
    restored() { [ "$(client_of "$wid")" = "$before" ]; }
    wait_for 300 restored || fail "restored, the window is at $(client_of "$wid"), not back at $before"
}

scenario_refused() {
    open_briquo --fullscreen
    said_refused() { game_words | grep -q 'full screen'; }
    wait_for 300 said_refused || fail "nothing said of the full screen nobody granted"
    local said
    said=$(game_words)
    [ "$said" = "briquo: the window manager did not make the window full screen: the game stays in its window" ] ||
        fail "said \"$said\""
    [ "$(client_size "$wid")" = "495 x 447" ] || fail "the window is $(client_size "$wid"), not 495 x 447"
}

"scenario_$scenario"
game_running || fail "the program ended: $(game_said)"
[ -n "${BRIQUO_E2E_SHOTS:-}" ] && mkdir -p "$BRIQUO_E2E_SHOTS" && { cp "$shots"/*.png "$BRIQUO_E2E_SHOTS"/ 2>/dev/null || true; }
rm -rf "$folder" "$shots"
echo "PASS ($scenario)"
