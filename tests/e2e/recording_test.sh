#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# A recorded game in a real X window: games played with xdotool (a move, a turn, a pause, Down
# held) until one wipes a row and enters the ranking; its recording appears in the recordings folder,
# the replay tool checks it and ends in the well the last screenshot of the game showed, and
# --watch plays it to the same well without touching the score file or recording again, then ends
# by itself; with one mask changed it names the first departure and ends with status 1. A game
# left running is kept as unfinished, and --watch last plays it.
# Usage: recording_test.sh <built briquo> <built briquo-replay> <assets folder>
set -euo pipefail
trap 'echo "line $LINENO: exit $?" >&2' ERR
program=$1
replay_tool=$2
assets=$3
source "$(dirname "$0")/../support/shell.sh"

work=$(mktemp -d)
frames=""
frame_pid=""
on_failure() {
    echo "files kept in $work" >&2
}

start_x_session
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
cp "$program" "$work/briquo"
export XDG_DATA_HOME=$work/data
# Qt warns on standard error without one; the test wants the program's own lines only.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
replays=$XDG_DATA_HOME/briquo/replays

# Ranked 10 down to 6: a game of no points stays out, any wiped row (20 points or more) goes in.
{
    printf '\x0a\x00\x09\x00\x08\x00\x07\x00\x06\x00'
    printf '\x00\x00%.0s' 1 2 3 4 5 6
    printf '\x03\x00low%.0s' 1 2 3 4 5
    printf '\x00\x00%.0s' 1 2 3 4 5 6
} >"$work/scoredata"

entry_dialog() {
    local n
    for n in 1 2 3 4 5; do
        search_window " ${n}th RANK IN !!" && return 0
    done
    return 1
}
recordings() {
    [ -d "$replays" ] || return 0
    find "$replays" -name '*.briquo-game' | sort
}
more_recordings_than() {
    [ "$(recordings | wc -l)" -gt "$1" ]
}

# Screenshots of the window as fast as xwd takes them, until stopped: each one that differs from
# the one before, the last 60 of those kept. A still screen (the title, the dialog) keeps one, so
# however slowly the test looks, the game's last moments are still there. Each is complete once
# it has its name.
start_frames() {
    frames=$(mktemp -d -p "$work")
    (
        i=0
        while :; do
            xwd -silent -id "$1" -out "$frames/next" 2>/dev/null || continue
            if [ "$i" -gt 0 ] && cmp -s "$frames/next" "$frames/$(printf %07d $((i - 1))).xwd"; then
                continue
            fi
            mv "$frames/next" "$frames/$(printf %07d $i).xwd"
            rm -f "$frames/$(printf %07d $((i - 60))).xwd"
            i=$((i + 1))
        done
    ) &
    frame_pid=$!
    x_session_pids+=("$frame_pid")
}
stop_frames() {
    kill "$frame_pid" 2>/dev/null || true
    wait "$frame_pid" 2>/dev/null || true
}

# Shows the title picture: the overlay is up, as at the title and from the game over's start tick.
# Only its top left corner is looked at, which the ranking dialog (centred on the screen) leaves free.
shows_title() {
    [ -f "$work/title-corner.png" ] || convert "$assets/title.png" -crop 100x60+0+0 +repage "$work/title-corner.png"
    convert "$1" -crop 100x60+17+73 +repage "$work/frame-corner.png" 2>/dev/null || return 1
    [ "$(compare -metric AE "$work/frame-corner.png" "$work/title-corner.png" null: 2>&1 || true)" = 0 ]
}

# The newest screenshots of the game itself, newest first: up to $1 of those before the title
# came back.
last_game_frames() {
    local f seen_title=0 found=0
    for f in $(ls -r "$frames"/*.xwd); do
        if shows_title "$f"; then
            [ "$found" = 0 ] || return 0
            seen_title=1
        elif [ "$seen_title" = 1 ]; then
            echo "$f"
            found=$((found + 1))
            [ "$found" -lt "$1" ] || return 0
        fi
    done
    [ "$found" -gt 0 ]
}

# The well of a screenshot as the replay tool prints it: 27 rows of 14 hex digits, each cell the
# code of the tile it shows exactly, "?" for a cell that shows none.
well_of() {
    convert "$1" -crop 224x432+48+0 +repage rgb:"$work/well.rgb"
    for code in 0 1 2 3 4 5 6 7 8 9 10 11; do
        convert "$assets/tiles/tile$code.png" rgb:"$work/tile$code.rgb"
    done
    python3 - "$work" <<'EOF'
import sys
work = sys.argv[1]
well = open(work + "/well.rgb", "rb").read()
tiles = {open("%s/tile%d.rgb" % (work, c), "rb").read(): "0123456789ab"[c] for c in range(12)}
for row in range(27):
    line = ""
    for col in range(14):
        cell = b"".join(well[((row * 16 + y) * 224 + col * 16) * 3:((row * 16 + y) * 224 + col * 16 + 16) * 3]
                        for y in range(16))
        line += tiles.get(cell, "?")
    print(line)
EOF
}

# The well the replay tool prints for a recording: the 27 lines after the STATE line.
checked_well() {
    sed -n '2,28p' "$1"
}

# Whether one of the screenshots $2... shows the well in file $1: every cell in view the same,
# where the ranking dialog may hide at most a quarter of the well ("?" cells). The screenshot
# compared last is left in $work/screen-well.txt.
shows_well() {
    local expected=$1 frame
    shift
    for frame in "$@"; do
        well_of "$frame" >"$work/screen-well.txt"
        python3 - "$expected" "$work/screen-well.txt" <<'EOF' && return 0
import sys
want, seen = (open(f).read().split() for f in sys.argv[1:3])
cells = [(w, s) for a, b in zip(want, seen) for w, s in zip(a, b)]
hidden = sum(s == "?" for _, s in cells)
agree = len(want) == len(seen) == 27 and all(s in (w, "?") for w, s in cells)
sys.exit(0 if agree and hidden * 4 <= len(cells) else 1)
EOF
    done
    return 1
}

# ---- A session of games, until one enters the ranking.
open_game "$work" "$work/play.log" || fail "no active window named BRIQUO"
wid=$game_window
sleep 0.5
start_frames "$wid"

tap() {
    xdotool keydown "$1"
    sleep 0.12
    xdotool keyup "$1"
    sleep 0.1
}
dialog=""
for ((game = 0; game < 10; game++)); do
    [ -z "$dialog" ] || break
    before=$(recordings | wc -l)
    activate_window "$wid" || fail "game $game: the window could not be made active"
    tap space
    sleep 0.4
    tap Left
    tap Up
    tap Right
    # A pause stops the game's clock: the recording holds no trace of it.
    tap p
    sleep 0.5
    tap p
    xdotool keydown Down
    for ((t = 0; t < 1200; t++)); do
        dialog=$(entry_dialog) && break
        dialog=""
        more_recordings_than "$before" && break
        sleep 0.1
    done
    xdotool keyup Down
    [ -n "$dialog" ] || more_recordings_than "$before" || fail "game $game did not end"
    sleep 0.3
done
[ -n "$dialog" ] || fail "no game wiped a row in $game games"
sleep 0.3
stop_frames
game_frames=$(last_game_frames 5) || fail "no screenshot of the game's end"

# The name, typed and confirmed; the recording is written when the title ticks.
before=$(recordings | wc -l)
activate_window "$dialog" || fail "the name dialog could not be made active"
xdotool type --delay 60 "Rec"
xdotool key Tab
sleep 0.2
xdotool key space
wait_for 100 more_recordings_than "$before" || fail "the game's recording did not appear in $replays"
recording=$(recordings | tail -n1)
case "$(basename "$recording")" in
[0-9]*-[0-9]*-[0-9]*.briquo-game) ;;
*) fail "the recording's name $(basename "$recording") does not say its time and points" ;;
esac
[ "$(head -n1 "$recording")" = "briquo-game 1" ] || fail "the recording does not begin with its version"
[ "$(stat -c %s "$recording")" -lt 20000 ] || fail "the recording takes $(stat -c %s "$recording") bytes"
grep -q '^name .* Rec$' "$recording" || fail "the typed name is not in the recording"

activate_window "$wid" || fail "the window could not be made active for the close"
send_close alt+F4
wait_game_end 100 "Alt+F4" || fail "the game did not close"
[ -z "$(game_said)" ] || fail "the game said: $(game_said)"

# ---- The replay tool: the recording checks, and its final well is the screen's.
status=0
"$replay_tool" --check "$recording" >"$work/check.out" 2>"$work/check.err" || status=$?
[ "$status" = 0 ] || fail "briquo-replay --check exited $status: $(cat "$work/check.err")"
checked_well "$work/check.out" >"$work/checked-well.txt"
grep -q '^STATE .* lines=[1-9]' "$work/check.out" || fail "the checked game wiped no row: $(head -n1 "$work/check.out")"
# The game's last tick is on the screen only briefly, a screenshot may catch a repaint half done,
# and the ranking dialog may cover part of the well: one of the last few must show it.
if ! shows_well "$work/checked-well.txt" $game_frames; then
    diff "$work/checked-well.txt" "$work/screen-well.txt" >&2 || true
    fail "the last screenshots' well differs from the checked game's"
fi

# ---- Watching: the same game under a caption that names the recording, the same well at its end,
# which stays a moment; then the program ends by itself with status 0, the score file as it was.
cp "$work/scoredata" "$work/scoredata-before"
count=$(recordings | wc -l)
# The recorded game takes as long again, the name's wait included.
# (A window's ticks come off the script's grid, so --script says it is not exact: exit status 1.)
script_times=$({ "$replay_tool" --script "$recording" 2>/dev/null || true; } | awk '{print $2}' | sed -n '1p;$p' | tr '\n' ' ')
read -r first last <<<"$script_times"
recorded_ms=$((last - first))
caption="BRIQUO - recording $(basename "$recording" .briquo-game)"
watch_start=$(date +%s%N)
start_game "$work" "$work/watch.log" --watch "$recording"
wait_for_window "$caption" || fail "--watch opened no window named \"$caption\""
wid=$window_id
start_frames "$wid"
# The screenshots stop once the game over's title picture is up, the last picture: the game's
# end is among those before it. Generous: the recorded time and a minute for a busy machine.
seen_game=0
for ((t = 0; t < (recorded_ms + 60000) / 100; t++)); do
    newest=$({ ls -r "$frames"/*.xwd 2>/dev/null || true; } | sed -n 1p)
    if [ -n "$newest" ]; then
        if ! shows_title "$newest"; then
            seen_game=1
        elif [ "$seen_game" = 1 ]; then
            break
        fi
    fi
    game_running || break
    sleep 0.1
done
stop_frames
wait_game_end $(((recorded_ms + 62000) / 100)) "the watch's own end" ||
    fail "the watch did not end by itself $(((recorded_ms + 62000) / 1000)) s after it began"
watch_ms=$((($(date +%s%N) - watch_start) / 1000000))
status=$game_status
[ "$status" = 0 ] || fail "a watch played out exited $status: $(game_said)"
# It cannot be over sooner than the recording and the last picture's two seconds.
[ "$watch_ms" -ge $((recorded_ms + 2000)) ] ||
    fail "the watch ended after $watch_ms ms, the recording lasts $recorded_ms ms and its last picture 2000 more"
# As in the game, one of the last few screenshots must show the checked well.
watched_frames=$(last_game_frames 5) || fail "no screenshot of the watched game's end"
if ! shows_well "$work/checked-well.txt" $watched_frames; then
    diff "$work/checked-well.txt" "$work/screen-well.txt" >&2 || true
    fail "the watched game ends in another well"
fi
[ -z "$(game_said)" ] || fail "--watch said: $(game_said)"
cmp "$work/scoredata-before" "$work/scoredata" || fail "--watch changed the score file"
[ "$(recordings | wc -l)" = "$count" ] || fail "--watch wrote a recording"

# ---- A recording with one mask changed (the first Left made Right) plays otherwise: one line
# names the first departure as the replay tool does, and the program ends with status 1.
changed=$work/changed.briquo-game
awk 'BEGIN { done = 0 } !done && $1 == "mask" && $3 == "1" { print $1, $2, 4; done = 1; next } { print }' \
    "$recording" >"$changed"
! cmp -s "$recording" "$changed" || fail "the recording has no Left to change"
status=0
"$replay_tool" --check "$changed" >/dev/null 2>"$work/changed-check.err" || status=$?
[ "$status" = 1 ] || fail "briquo-replay --check on the changed recording exited $status: $(cat "$work/changed-check.err")"
start_game "$work" "$work/changed.log" --watch "$changed"
wait_game_end $(((recorded_ms + 62000) / 100)) "the changed recording's watch" ||
    fail "the changed recording's watch did not end by itself"
status=$game_status
game_said >"$work/changed.err"
[ "$status" = 1 ] || fail "a watch that plays otherwise exited $status: $(cat "$work/changed.err")"
[ "$(wc -l <"$work/changed.err")" = 1 ] || fail "the watch that plays otherwise said: $(cat "$work/changed.err")"
grep -q '^briquo: .*changed\.briquo-game plays otherwise: at tick [0-9]* (game time [0-9]* ms): .' "$work/changed.err" ||
    fail "the departure is not named: $(cat "$work/changed.err")"
[ "$(sed 's/.* plays otherwise: //' "$work/changed.err")" = "$(sed 's/.* plays otherwise: //' "$work/changed-check.err")" ] ||
    fail "the watch and briquo-replay --check name other departures: $(cat "$work/changed.err" "$work/changed-check.err")"

# ---- A game left running when the window closes is kept, marked unfinished, and checks.
open_game "$work" "$work/left.log" || fail "no active window named BRIQUO for the game left running"
sleep 0.5
tap space
sleep 1
send_close alt+F4
wait_game_end 100 "Alt+F4" || fail "the game left running did not close"
left=$(recordings | grep -- '-unfinished\.briquo-game$' | tail -n1)
[ -n "$left" ] || fail "the game left running was not kept"
grep -q '^status unfinished$' "$left" || fail "the game left running is not marked unfinished"
"$replay_tool" --check "$left" >/dev/null 2>"$work/left-check.err" || fail "the unfinished game does not check: $(cat "$work/left-check.err")"

# ---- --watch last: the newest recording, here the game left running, even with a file named
# "last" in the folder it starts in (that one is "./last"), ending by itself with status 0.
echo "nonsense" >"$work/last"
caption="BRIQUO - recording $(basename "$left" .briquo-game)"
start_game "$work" "$work/last.log" --watch last
wait_for_window "$caption" || fail "--watch last opened no window named \"$caption\""
wait_game_end 900 "--watch last" || fail "--watch last did not end by itself"
[ "$game_status" = 0 ] || fail "--watch last exited $game_status: $(game_said)"
status=0
(cd "$work" && exec ./briquo --watch ./last) 2>"$work/dot-last.err" || status=$?
[ "$status" = 2 ] || fail "--watch ./last, not a recording, exited $status"
grep -q "last" "$work/dot-last.err" || fail "--watch ./last said: $(cat "$work/dot-last.err")"
# No recording yet: one line, exit status 2, before any window.
status=0
XDG_DATA_HOME=$work/nothing-yet "$work/briquo" --watch last 2>"$work/none.err" || status=$?
[ "$status" = 2 ] || fail "--watch last with no recording exited $status"
[ "$(wc -l <"$work/none.err")" = 1 ] && grep -q "no recording yet" "$work/none.err" ||
    fail "--watch last with no recording said: $(cat "$work/none.err")"

# A file that is not a recording: one line, exit status 2.
echo "nonsense" >"$work/bad.briquo-game"
status=0
"$work/briquo" --watch "$work/bad.briquo-game" 2>"$work/bad.err" || status=$?
[ "$status" = 2 ] || fail "--watch on a bad file exited $status"
[ "$(wc -l <"$work/bad.err")" = 1 ] || fail "--watch on a bad file said: $(cat "$work/bad.err")"

[ -n "${KEEP_WORK:-}" ] || rm -rf "$work"
echo "PASS"
