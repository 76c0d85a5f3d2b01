#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# The resident memory (at its highest, by GNU time) that the two largest recordings the reader
# takes cost to check (briquo-replay --check), to turn into a script (--script) and to watch
# (briquo --watch, offscreen, for a few seconds: the file is read and the game set up at once):
# a day of busy play and the densest clock, made by long_recording (see LongRecording.h). The
# target is 100 MB for a 20 MB file.
# Usage: bench/recording_memory.sh [build folder, default build/; built with -DBRIQUO_BENCH=ON]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../build}")
kTargetMb=100
kWatchSeconds=10
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The highest resident memory in MB of the command, as GNU time says it.
peak_mb() {
    local status=0
    /usr/bin/time -v -o "$work/time" "$@" >/dev/null 2>&1 || status=$?
    # A check of a made-up game says that it plays otherwise (status 1); a watch ends by timeout.
    ((status <= 1 || status == 124)) || { echo "failed ($status)"; return; }
    awk '/Maximum resident set size/ {printf "%d MB", $6 / 1024 + 0.5}' "$work/time"
}

"$build/bench/long_recording" "$work/day.briquo-game" 5700000 day
"$build/bench/long_recording" "$work/dense.briquo-game" 20000000 dense
home="$work/home"
mkdir -p "$home"
printf '%-6s %10s %8s %8s %8s   (target %d MB for 20 MB)\n' file size check script watch "$kTargetMb"
for shape in day dense; do
    file="$work/$shape.briquo-game"
    check=$(peak_mb "$build/briquo-replay" --check "$file")
    script=$(peak_mb "$build/briquo-replay" --script "$file")
    watch="none"
    if [ -x "$build/briquo" ]; then
        watch=$(HOME="$home" XDG_CONFIG_HOME="$home" XDG_DATA_HOME="$home" QT_QPA_PLATFORM=offscreen \
            peak_mb timeout -s TERM "$kWatchSeconds" "$build/briquo" --watch "$file")
    fi
    printf '%-6s %7d kB %8s %8s %8s\n' "$shape" $(($(stat -c %s "$file") / 1024)) "$check" "$script" "$watch"
done
