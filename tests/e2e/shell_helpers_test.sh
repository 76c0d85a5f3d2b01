#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# The real-window tests' own helpers fail only for the game's faults, and say why when they do:
# a failed window search is "not yet", a game that dies ends the wait at once with its status,
# and a close that was not answered is told apart from one the game never received.
#   shell_helpers_test.sh BRIQUO_BINARY
set -euo pipefail
game_binary=$(realpath "$1")
source "$(dirname "$0")/../support/shell.sh"
start_x_session
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
work=$(mktemp -d)
trap 'stop_x_session; rm -rf "$work"' EXIT

# expect_failure NAME PATTERN... -- COMMAND...: the command fails, and what it said matches
# every pattern.
expect_failure() {
    local name=$1 patterns=()
    shift
    while [ "$1" != -- ]; do
        patterns+=("$1")
        shift
    done
    shift
    local status=0
    "$@" 2>"$work/said" || status=$?
    [ "$status" != 0 ] || fail "$name: it succeeded"
    local pattern
    for pattern in "${patterns[@]}"; do
        grep -qE -- "$pattern" "$work/said" || fail "$name: no \"$pattern\" in: $(cat "$work/said")"
    done
    echo "ok: $name"
}

# A stand-in for the game: a shell script under the game's name.
fake_game() {
    mkdir -p "$work/$1"
    printf '#!/bin/sh\n%s\n' "$2" >"$work/$1/briquo"
    chmod +x "$work/$1/briquo"
}

# A game that dies ends the wait at once, with its status and last words.
fake_game dies 'sleep 0.3; echo "out of luck" >&2; exit 3'
start_game "$work/dies" "$work/dies/log"
started=$(now_ms)
expect_failure "a game that dies" "ended before its window \"BRIQUO\"" "ended with status 3" "out of luck" -- \
    wait_for_window BRIQUO 600
(($(now_ms) - started < 20000)) || fail "the wait for a dead game's window took $(since_text "$started")"

# A window that never comes: how long, how many searches, the game alive with its state.
fake_game idle 'echo "waiting" >&2; exec sleep 600'
start_game "$work/idle" "$work/idle/log"
expect_failure "no window at all" 'no window "BRIQUO" after [0-9]+\.[0-9] s: 10 searches, 0 of them failed' \
    "xdotool's last error: none" "is alive: State:" "waiting" -- wait_for_window BRIQUO 10
kill "$game_pid"
reap_game

# Searches that die of an X error, as Debian's xdotool does when any window goes away meanwhile,
# are "not yet": the wait goes on to the window. When every search fails, the error is told.
mkdir -p "$work/bin"
cat >"$work/bin/xdotool" <<SHIM
#!/bin/sh
if [ "\$1" = search ] && [ "\$(cat "$work/failures")" -gt 0 ]; then
    echo \$((\$(cat "$work/failures") - 1)) >"$work/failures"
    echo "X Error of failed request:  BadWindow (invalid Window parameter)" >&2
    exit 1
fi
exec $(command -v xdotool) "\$@"
SHIM
chmod +x "$work/bin/xdotool"
mkdir -p "$work/real"
cp "$game_binary" "$work/real/briquo"
start_game "$work/real" "$work/real/log"
echo 1000000 >"$work/failures"
PATH="$work/bin:$PATH" expect_failure "every search failed" "10 searches, 10 of them failed" \
    "last error: status 1: X Error of failed request: +BadWindow" "is alive" -- wait_for_window BRIQUO 10
echo 20 >"$work/failures"
PATH="$work/bin:$PATH" wait_for_window BRIQUO 300 || fail "failed searches ended the wait for a window that came"
[ "$(cat "$work/failures")" = 0 ] || fail "the wait found a window while searches still failed"
echo "ok: failed searches are not yet"
activate_window "$window_id" || fail "the game's window could not be made active"
kill "$game_pid"
wait_game_end 100 SIGTERM || fail "the game did not end on SIGTERM"
echo "ok: a real window found and activated"

# After a close, the game's own log tells the three cases apart. kCloseDeliveryTenths is cut
# short here, so that the cases of a close never delivered are over in seconds. A close received is
# never sent again; one never delivered is, kCloseResends times, before the wait gives up.
# The stand-in logs the close only once it has been sent.
kCloseDeliveryTenths=50
close_case() {
    local name=$1 log=$2 close=$3 verdict=$4 sendings=$5 words=${6:-}
    fake_game "$name" "printf '${log}ready\n' >&2; until [ -e sent ]; do sleep 0.05; done; printf '$close' >&2; exec sleep 600 $words"
    start_game "$work/$name" "$work/$name/log"
    wait_for 300 grep -q ready "$game_log" || fail "$name: the stand-in did not start"
    send_close wmctrl 0x1 2>/dev/null || true
    touch "$work/$name/sent"
    local started
    started=$(now_ms)
    expect_failure "$name" "the close: wmctrl" "sent $sendings" "$verdict" "is alive" -- wait_game_end 10 "the close"
    echo "   waited $(since_text "$started")"
    kill "$game_pid"
    reap_game
}
close_case "a close received and not answered" 'briquo.session: started\n' 'briquo.session: close request received\n' \
    "the close reached it and it did not end" once
# Where no close comes at all, a shorter wait shows the same.
kCloseDeliveryTenths=20
close_case "a close never delivered" 'briquo.session: started\n' '' "the close was not delivered to it" \
    "$((kCloseResends + 1)) times"
close_case "a build that can log closes and logged none" '' '' "the close was not delivered to it" \
    "$((kCloseResends + 1)) times" "# can log: close request received"
close_case "a game that logs nothing" '' '' "whether the close reached it is not known" once

# A close lost on the way and delivered when sent again is answered: the wait passes, and counts
# the close it sent again. The stand-in takes the second close it is sent.
cat >"$work/bin/wmctrl" <<SHIM
#!/bin/sh
echo sent >>"$work/wmctrl.calls"
exec $(command -v wmctrl) "\$@"
SHIM
chmod +x "$work/bin/wmctrl"
fake_game lost_once "printf 'briquo.session: started\n' >&2
until [ \"\$(cat '$work/wmctrl.calls' 2>/dev/null | wc -l)\" -ge 2 ]; do sleep 0.05; done
printf 'briquo.session: close request received\n' >&2"
start_game "$work/lost_once" "$work/lost_once/log"
resent_before=$closes_resent
PATH="$work/bin:$PATH" send_close wmctrl 0x1 2>/dev/null || true
PATH="$work/bin:$PATH" wait_game_end 10 "the close" 2>"$work/said" ||
    fail "a close delivered when sent again: the wait failed: $(cat "$work/said")"
((closes_resent == resent_before + 1)) || fail "a close delivered when sent again: $((closes_resent - resent_before)) counted resent"
grep -q "was not delivered in .*: sent again" "$work/said" || fail "a close sent again said nothing: $(cat "$work/said")"
echo "ok: a close lost on the way is sent again"
echo PASS
