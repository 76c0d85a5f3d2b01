#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# The player's comforts in a real X window (Xvfb with openbox, driven by xdotool):
#   comfort_test.sh <built briquo> <assets folder> pause|minimise|zoom|placing
# pause: P stops the piece behind a black overlay that hides the next piece too, and P lets it
# fall on from where it was.
# minimise: a game left minimised for five seconds waits, paused, for the player.
# zoom: --zoom 2 doubles every window, each tile pixel a 2 × 2 block, the help card docked flush.
# placing: the main window and the name dialog open with their frames centred; the start prompt
# shows its brackets whole.
# Each scenario runs its own X server and a copy of the game in a folder of its own.
set -euo pipefail
program=$(realpath "$1")
assets=$2
scenario=$3
source "$(dirname "$0")/../support/shell.sh"

# On a failure the screen and the screenshots stay for a look.
on_failure() {
    echo "scenario $scenario" >&2
    [ -n "${DISPLAY:-}" ] && import -window root "$shots/failure.png" 2>/dev/null
    echo "screenshots kept in $shots" >&2
}

[ "$scenario" = zoom ] && export X_SESSION_SCREEN=2048x1536x24
start_x_session
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR  # the program asks for X11 and its zoom itself
folder=$(mktemp -d)
shots=$(mktemp -d)
cp "$program" "$folder/briquo"

open_briquo() {
    open_game "$folder" "$folder/game.log" "$@" || fail "no active window named BRIQUO"
    wid=$game_window
}

# The main window's client area as it is on the screen now.
shoot() {
    import -window "$wid" "$shots/$1.png"
    echo "$shots/$1.png"
}

walls_painted() {
    [ "$(pixel_at "$(shoot title)" 40 8)" = "255,128,64" ]
}

# The top of the falling piece in the well, in pixels from the window's top; the walls, the floor
# and the grey edges of Empty cells are left out. Empty when the well holds no block.
piece_top() {
    local box
    box=$(convert "$1" -crop 224x432+48+0 +repage -fill black -opaque 'rgb(128,128,128)' -format '%@' info:)
    case $box in
        *+*+*) echo "${box##*+}" ;;
        *) echo "" ;;
    esac
}

piece_falls() {
    [ -n "$(piece_top "$(shoot playing)")" ]
}

# The well behind the pause overlay: from the masks' edge to the panels, nothing above the text.
well_hidden() {
    ! holds_blocks "$1" 288 150 0 0 && ! holds_blocks "$1" 288 150 0 290
}

# The cells of the NEXT preview.
preview_shown() {
    holds_blocks "$1" 80 80 360 24
}

start_playing() {
    open_briquo "$@"
    wait_for 100 walls_painted || fail "the walls were never painted"
    xdotool keydown space
    sleep 0.15
    xdotool keyup space
    wait_for 30 piece_falls || fail "no piece two seconds after Space"
    # Let it fall a row or two, so a jump back to the top would show.
    sleep 1
}

alive() {
    game_running || fail "the program ended: $(game_said)"
}

scenario_pause() {
    start_playing
    local before top_before during later resumed top_after top_later
    before=$(shoot before-pause)
    top_before=$(piece_top "$before")
    preview_shown "$before" || fail "no next piece in the preview before the pause"
    xdotool key p
    sleep 0.3
    during=$(shoot paused)
    well_hidden "$during" || fail "the well shows through the pause"
    ! preview_shown "$during" || fail "the next piece shows through the pause"
    sleep 3
    later=$(shoot paused-3s)
    [ "$(compare -metric AE "$during" "$later" null: 2>&1 || true)" = 0 ] || fail "the screen changed while paused"
    alive

    xdotool key p
    sleep 0.1
    resumed=$(shoot resumed)
    top_after=$(piece_top "$resumed")
    [ -n "$top_after" ] || fail "no piece after the resume"
    preview_shown "$resumed" || fail "no next piece in the preview after the resume"
    # The piece falls on from where it was: at most two rows further than before the pause.
    ((top_after >= top_before && top_after <= top_before + 32)) ||
        fail "the piece was at $top_before before the pause and at $top_after after it"
    sleep 1.5
    top_later=$(piece_top "$(shoot resumed-later)")
    ((top_later > top_after)) || fail "the piece does not fall after the resume ($top_after, then $top_later)"
}

scenario_minimise() {
    start_playing
    local top_before back still top_after
    top_before=$(piece_top "$(shoot before-minimise)")
    xdotool windowminimize --sync "$wid"
    sleep 5
    alive
    activate_window "$wid" || fail "the minimised window could not be brought back"
    sleep 0.5
    back=$(shoot restored)
    well_hidden "$back" || fail "the game did not wait behind the pause overlay"
    sleep 1
    still=$(shoot restored-later)
    [ "$(compare -metric AE "$back" "$still" null: 2>&1 || true)" = 0 ] || fail "coming back resumed the game"

    xdotool key p
    sleep 0.1
    back=$(shoot played-on)
    # The title picture would reach over the left mask: the game was not over while away.
    holds_blocks "$back" 15 150 17 80 && fail "the title is back: the game ended while minimised"
    top_after=$(piece_top "$back")
    [ -n "$top_after" ] && ((top_after >= top_before && top_after <= top_before + 32)) ||
        fail "the piece was at $top_before before minimising and at ${top_after:-nowhere} after"
}

scenario_zoom() {
    local w h
    # A scale factor the user set wins over --zoom.
    QT_SCALE_FACTOR=1 open_briquo --zoom 2
    local w h
    read -r w h < <(xwininfo -id "$wid" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
    [ "$w x $h" = "495 x 447" ] || fail "with QT_SCALE_FACTOR=1 the window is $w x $h, not 495 x 447"
    # Its windows go with its connection to the X server.
    kill "$game_pid"
    wait_game_end 100 "SIGTERM" || fail "the game did not end on SIGTERM"

    open_briquo --zoom 2
    read -r w h < <(xwininfo -id "$wid" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
    [ "$w x $h" = "990 x 894" ] || fail "the window is $w x $h, not 990 x 894"
    wall_painted_at_zoom() {
        [ "$(pixel_at "$(shoot title)" 80 16)" = "255,128,64" ]
    }
    wait_for 100 wall_painted_at_zoom || fail "the walls were never painted"
    # The wall tile of column 17, row 0 (column 2 loses a pixel column under its mask): the tile
    # picture, each pixel a crisp 2 × 2 block.
    convert "$shots/title.png" -crop 32x32+544+0 +repage "$shots/wall-tile.png"
    convert "$assets/tiles/tile9.png" -filter point -resize 200% "$shots/wall-expected.png"
    local differing
    differing=$(compare -metric AE "$shots/wall-tile.png" "$shots/wall-expected.png" null: 2>&1 || true)
    [ "$differing" = 0 ] || fail "the wall tile differs from its doubled picture in $differing pixels"

    # HELPON at (408, 416), 65 × 17 px: docks the help card flush to the right of the frame.
    local x y
    read -r x y < <(xwininfo -id "$wid" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}')
    xdotool mousemove $((x + 2 * 440)) $((y + 2 * 424)) click 1
    local help
    wait_for_window HELP || fail "no help window"
    help=$window_id
    sleep 0.5
    local ml mt mw mh hl ht hw hh
    read -r ml mt mw mh < <(frame_of "$wid")
    read -r hl ht hw hh < <(frame_of "$help")
    [ "$hl $ht" = "$((ml + mw)) $mt" ] ||
        fail "the help card's frame is at $hl,$ht, not flush at $((ml + mw)),$mt"
    import -window root "$shots/zoom-help.png"
}

scenario_placing() {
    # The name dialog opens at once: the stored scores are below the start-up's 0.
    printf '\xff\xff\xfe\xff\xfd\xff\xfc\xff\xfb\xff' >"$folder/scoredata"
    # Not made active: the name dialog takes the focus as it opens.
    start_game "$folder" "$folder/game.log"
    wait_for_window BRIQUO || fail "no window named BRIQUO"
    wid=$window_id
    local screen_w screen_h
    read -r screen_w screen_h < <(screen_size)
    centred() {
        local left top width height
        read -r left top width height < <(frame_of "$1")
        local dx=$((2 * left + width - screen_w)) dy=$((2 * top + height - screen_h))
        ((dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1)) ||
            fail "$2: frame $width x $height at $left,$top, not centred on $screen_w x $screen_h"
    }
    local dialog
    wait_for_window " 1th RANK IN !!" || fail "no name dialog"
    dialog=$window_id
    sleep 0.5
    centred "$wid" "main window"
    centred "$dialog" "name dialog"

    # The start prompt (40, 280), 245 × 16 px, after the name: the first bracket's ink is as tall
    # as the label, its top bar on the label's top row and its bottom bar on the last, each wider
    # than the bracket's stem. A prompt cut at the top has its bottom bar rows higher.
    activate_window "$dialog" || fail "the name dialog could not be made active"
    xdotool type --delay 50 "ab"
    xdotool key Tab space
    sleep 0.5
    local title row bar
    title=$(shoot prompt)
    for row in 280 295; do
        bar=$(convert "$title" -crop 8x1+54+$row +repage -threshold 25% -format '%[fx:int(w*mean+0.5)]' info:)
        ((bar >= 4)) || fail "the first bracket shows $bar lit pixels on row $row, not its bar"
    done
}

"scenario_$scenario"
alive
[ -n "${BRIQUO_E2E_SHOTS:-}" ] && mkdir -p "$BRIQUO_E2E_SHOTS" && cp "$shots"/*.png "$BRIQUO_E2E_SHOTS"/
rm -rf "$folder" "$shots"
echo "PASS ($scenario)"
