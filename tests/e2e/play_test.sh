#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# A player's first session in a real X window: the title, a started game, a piece moved left and
# dropped, and the window closed through the window manager's close. The program runs from a
# copy in an empty folder, so the score file it leaves there is its own.
# Usage: play_test.sh <built briquo> <assets folder>
set -euo pipefail
program=$1
assets=$2
source "$(dirname "$0")/../support/shell.sh"
source "$(dirname "$0")/score_file.sh"

# On a failure the screenshots stay for a look; the EXIT trap stops the program and the X server.
on_failure() {
    [ -n "${shots:-}" ] && echo "screenshots kept in $shots" >&2
}

start_x_session
unset QT_QPA_PLATFORM WAYLAND_DISPLAY  # the program asks for X11 itself
folder=$(mktemp -d)
shots=$(mktemp -d)
cp "$program" "$folder/briquo"
open_game "$folder" "$folder/game.log" || fail "no active window named BRIQUO"
wid=$game_window

# Takes screenshots into $2 until the check $3... passes, for up to $1 tenths of a second.
shoot_until() {
    local tenths=$1 shot=$2
    shift 2
    for ((i = 0; i < tenths; i++)); do
        import -window "$wid" "$shot"
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
walls_painted() {
    [ "$(pixel_at "$1" 40 8)" = "255,128,64" ]
}

# The first start tick paints the walls.
shoot_until 100 "$shots/title.png" walls_painted "$shots/title.png" || fail "the walls were never painted"

# The title: the picture inside its border, the walls and the floor, the masks black.
convert "$shots/title.png" -crop 300x200+17+73 +repage "$shots/title-picture.png"
differing=$(compare -metric AE "$shots/title-picture.png" "$assets/title.png" null: 2>&1 || true)
[ "$differing" = "0" ] || fail "the title picture differs in $differing pixels"
wall="255,128,64"
[ "$(pixel_at "$shots/title.png" 40 8)" = "$wall" ] || fail "no left wall"
[ "$(pixel_at "$shots/title.png" 280 8)" = "$wall" ] || fail "no right wall"
[ "$(pixel_at "$shots/title.png" 100 440)" = "$wall" ] || fail "no floor"
holds_blocks "$shots/title.png" 32 72 0 0 && fail "the left mask shows something"
holds_blocks "$shots/title.png" 33 72 288 0 && fail "the right mask shows something"

overlay_gone_and_piece_shows() {
    ! holds_blocks "$1" 200 100 60 120 && holds_blocks "$1" 224 80 48 0
}

# Space starts the game: the picture goes, and within two seconds a piece shows in the well.
xdotool keydown space
sleep 0.15
xdotool keyup space
shoot_until 20 "$shots/started.png" overlay_gone_and_piece_shows "$shots/started.png" ||
    fail "no piece in the well two seconds after Space"
holds_blocks "$shots/started.png" 16 432 48 0 && fail "the new piece is already at the left wall"

# Left held: the piece reaches the left wall. Then Down held: it lands on the floor there.
xdotool keydown Left
moved=0
shoot_until 50 "$shots/left.png" holds_blocks "$shots/left.png" 16 416 48 0 || moved=$?
xdotool keyup Left
[ "$moved" = 0 ] || fail "the piece did not move to the left wall"
xdotool keydown Down
landed=0
shoot_until 80 "$shots/landed.png" holds_blocks "$shots/landed.png" 16 16 48 416 || landed=$?
xdotool keyup Down
[ "$landed" = 0 ] || fail "the piece did not land on the floor at the left wall"

# Closing through the window manager (openbox closes the active window on Alt+F4).
activate_window "$wid" || fail "the window could not be made active for the close"
send_close alt+F4
wait_game_end 100 "the window manager's close" || fail "the program did not end after the window manager's close"
[ "$game_status" = 0 ] || fail "the program ended with status $game_status: $(game_said)"

# The ranking was not touched by the dropped game: the default table, byte for byte.
expected="$shots/expected-scoredata"
write_default_table "$expected"
[ -f "$folder/scoredata" ] || fail "no scoredata beside the program"
[ "$(stat -c %s "$folder/scoredata")" = 86 ] || fail "scoredata holds $(stat -c %s "$folder/scoredata") bytes, not 86"
cmp "$folder/scoredata" "$expected" || fail "scoredata is not the default table"

# BRIQUO_E2E_SHOTS names a folder to keep the screenshots in, for a look at a passing run.
[ -n "${BRIQUO_E2E_SHOTS:-}" ] && mkdir -p "$BRIQUO_E2E_SHOTS" && cp "$shots"/*.png "$BRIQUO_E2E_SHOTS"/
rm -rf "$folder" "$shots"
echo "PASS"
