# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# shellcheck shell=bash
# briquo-replay --check ends on SIGTERM whatever it is doing: waiting for the rest of a recording
# on a named pipe, and playing a day-long recording. Nothing in the tool holds the signal, so it
# ends as the signal's default does, with status 143 (128 + 15). The verdict is that it ended on
# the signal; the time it took is reported, never judged.
set -uo pipefail
binary=$1

work=$(mktemp -d)
pid=""
cleanup() {
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
failed=0

# Waits up to a generous limit for the check to end after SIGTERM; says what it saw.
end_on_signal() {
    local what=$1 started tries status
    started=$(date +%s%N)
    kill -TERM "$pid"
    for ((tries = 0; tries < 3000; tries++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.01
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "$what: still running 30 s after SIGTERM"
        failed=1
        return
    fi
    wait "$pid"
    status=$?
    pid=""
    echo "$what: ended $((($(date +%s%N) - started) / 1000000)) ms after SIGTERM, status $status"
    if [ "$status" != 143 ]; then
        echo "$what: expected the status of SIGTERM, 143"
        failed=1
    fi
}

# The recording's beginning, then a writer that holds the pipe open: the check waits in its read.
head_lines() {
    printf 'briquo-game 1\nstatus finished\nstart randoms=1 latch=0 last=0 next=0 hi=1500\n'
    printf 'rank 0 \n%.0s' 1 2 3 4 5 6 7 8 9 10 11
}
mkfifo "$work/pipe"
"$binary" --check "$work/pipe" >/dev/null 2>"$work/err" &
pid=$!
exec 3>"$work/pipe"  # returns once the check has opened its end
head_lines >&3
end_on_signal "waiting for the rest of a recording"
exec 3>&-

# A day of ticks on time at the title: the file is read at once and playing it takes a while.
{
    head_lines
    printf 'clock 5760001 0\n(aaT)*1920000\npolls 0\noutcome\nend\n'
} >"$work/day.briquo-game"
mkfifo "$work/day"
"$binary" --check "$work/day" >/dev/null 2>"$work/err" &
pid=$!
cat "$work/day.briquo-game" >"$work/day"  # done once the check has nearly all of it
if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    echo "the day-long check ended before the signal could be sent (status $?); nothing to see"
    pid=""
    exit 77
fi
end_on_signal "playing a day-long recording"
exit $failed
