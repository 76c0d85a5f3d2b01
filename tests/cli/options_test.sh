#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# The options that answer without a window: with no display and no Qt platform named, --help and
# --version print to standard output and end with 0, and a command line the game cannot take ends
# with 2 and a message that names the problem and points at --help, before any window could open.
# Usage: options_test.sh GAME VERSION
set -uo pipefail
game=$1 version=${2//./\\.}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/briquo-cli.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

failures=0
# check ARGS STATUS STDOUT_REGEX STDERR_REGEX: the whole of each stream must match its pattern.
check() {
    local args=$1 status=$2 out_pattern=$3 err_pattern=$4
    local -a argv
    read -ra argv <<<"$args"
    local got=0
    # The timeout catches a game that opens its window after all and waits for a display.
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$scratch/config" \
        timeout 20 "$game" "${argv[@]}" >"$scratch/out" 2>"$scratch/err" </dev/null || got=$?
    local out err
    out=$(<"$scratch/out") err=$(<"$scratch/err")
    if [ "$got" -ne "$status" ] || ! [[ $out =~ ^$out_pattern$ ]] || ! [[ $err =~ ^$err_pattern$ ]]; then
        echo "FAIL: briquo $(printf '%q' "${args:0:100}"): status $got (want $status)"
        [ "$got" -ne 124 ] || echo "  it was still running after 20 s and was stopped"
        echo "--- stdout"; head -c 2000 "$scratch/out" | cat -v; echo
        echo "--- stderr"; head -c 2000 "$scratch/err" | cat -v; echo
        failures=$((failures + 1))
    fi
}

nl=$'\n'
hint="${nl}Try 'briquo --help' for the options\."
help="Usage: briquo \[options\]${nl}.*${nl}  -h, --help +[^${nl}]*${nl}  --version +[^${nl}]*${nl}.*man 6 briquo"

#     arguments        status  stdout          stderr
check "--version"      0       "briquo $version" ""
check "--help"         0       "$help"         ""
check "-h"             0       "$help"         ""
check "--zap"          2       ""              "briquo: Unknown option 'zap'\.$hint"
check "-x --help"      2       ""              "briquo: Unknown option 'x'\.$hint"
check "--version=2"    2       ""              "briquo: Unexpected value after '--version'\.$hint"
check "scores"         2       ""              "briquo: unexpected argument 'scores'$hint"
zoom_takes="briquo: --zoom takes a whole number from 1 to 4, or fit, not"
check "--zoom 0"       2       ""              "$zoom_takes \"0\"$hint"
check "--zoom=5"       2       ""              "$zoom_takes \"5\"$hint"
check "--zoom x"       2       ""              "$zoom_takes \"x\"$hint"
check "--zoom"         2       ""              "briquo: Missing value after '--zoom'\.$hint"
# A word after one dash is one option, named as typed, not its letters one by one.
check "-platform offscreen" 2  ""              "briquo: Unknown option '-platform'\.$hint"
check "--language fr"  2       ""              "briquo: --language takes ja or en, not \"fr\"$hint"
check "--fullscreen --windowed" 2 ""           "briquo: --fullscreen and --windowed ask for opposites$hint"
# Taken, in either spelling: the game goes on to look for a display, and finds none.
no_display="briquo: cannot open a display: DISPLAY is not set[^${nl}]*"
check "--zoom 2 --language en" 1 ""           "$no_display"
check "--zoom=fit --language=en --fullscreen" 1 "" "$no_display"
check "--language"     2       ""              "briquo: Missing value after '--language'\.$hint"
# --sound takes no value; taken, the sound waits for the window, so no display says only that.
check "--sound"        1       ""              "$no_display"
check "--sound=yes"    2       ""              "briquo: Unexpected value after '--sound'\.$hint"
# A player who cannot read the help card finds the keys in English here.
check "--help"         0       ".*${nl}Keys:${nl}  Space or Z +[^${nl}]*turn the piece${nl}  Up +turn the piece${nl}.*${nl}  P or Pause +pause the game and resume it${nl}.*" ""
check "--watch"        2       ""              "briquo: Missing value after '--watch'\.$hint"
check "--watch $scratch/none.briquo-game" 2 "" "briquo: --watch $scratch/none\.briquo-game: [^${nl}]+"
printf 'briquo-game 9\n' >"$scratch/later.briquo-game"
check "--watch $scratch/later.briquo-game" 2 "" "briquo: --watch $scratch/later\.briquo-game line 1: not a recording of this version[^${nl}]+"
# --list needs no display: the table of the replays folder, or a line when it holds no game.
XDG_DATA_HOME="$scratch/data" check "--list" 0 "briquo: no recorded game yet in $scratch/data/briquo/replays" ""

# --help says how much screen a zoom needs and names the options file; the whole text is kept in
# help.txt beside this script, so that a change to it is seen in review.
check "--help"         0       ".*${nl}  --zoom <N> +Shows every window N times larger, N from 1 to 4, or the${nl}.*N x${nl}.*1920x1080 zoom 2.*XDG_CONFIG_HOME/briquo/briquo\.conf.*--save-options.*" ""
env -u DISPLAY "$game" --help >"$scratch/help.txt" 2>&1
if ! diff -u "$(dirname "$0")/help.txt" "$scratch/help.txt"; then
    echo "FAIL: briquo --help differs from help.txt"
    failures=$((failures + 1))
fi

# The options file: a line it cannot take is one line on standard error, and the game goes on;
# only --save-options writes it, even where the game then finds no display.
mkdir -p "$scratch/config/briquo"
printf 'zoom=9\nlanguage=en\n' >"$scratch/config/briquo/briquo.conf"
conf="$scratch/config/briquo/briquo\.conf"
check ""               1       ""              "briquo: $conf line 1: zoom takes a whole number from 1 to 4, or fit, not \"9\": passed over${nl}$no_display"
# Whatever stands in the file's place, the game goes on at once and says a few short lines that a
# terminal shows as text: the first bad lines, then how many more; anything that is no small regular
# file is one line. A named pipe nobody writes to would hold the game there for good, and a link to
# /dev/zero would fill the memory.
here="$scratch/config/briquo/briquo.conf"
said() { printf 'briquo: %s: %s: passed over\n' "$conf" "$1"; }
rm "$here" && mkfifo "$here"
check ""               1       ""              "$(said 'a named pipe, not a regular file')$nl$no_display"
rm "$here" && ln -s /dev/zero "$here"
check ""               1       ""              "$(said 'a device, not a regular file')$nl$no_display"
rm "$here" && truncate -s 1G "$here"
check ""               1       ""              "$(said 'longer than 65536 bytes')$nl$no_display"
yes x | head -n 30000 >"$here"
bad_x=
for line in 1 2 3 4 5; do
    bad_x+="briquo: $conf line $line: \"x\" is no \"name=value\": passed over$nl"
done
check ""               1       ""              "$bad_x$(said '29995 more lines it cannot take')$nl$no_display"
printf 'language=\033]0;owned\007\n\033[2J\n' >"$here"
check ""               1       ""              "briquo: $conf line 1: language takes ja or en, not \"\\\\x1b]0;owned\\\\x07\": passed over${nl}briquo: $conf line 2: \"\\\\x1b\\[2J\" is no \"name=value\": passed over$nl$no_display"
# The same for what is typed: a bad argument is named cut short, its control bytes escaped.
check $'--\e[2Jx'      2       ""              "briquo: Unknown option '\\\\x1b\\[2Jx'\\.$hint"
check "--$(printf 'z%.0s' {1..5000})" 2 ""     "briquo: Unknown option 'z{40}\\.\\.\\.'\\.$hint"
rm -r "$scratch/config"
check ""               1       ""              "$no_display"
[ -e "$scratch/config" ] && { echo "FAIL: a start without --save-options made $scratch/config"; failures=$((failures + 1)); }
check "--zoom=fit --save-options" 1 "briquo: the options are kept in $conf" "$no_display"
saved=$(grep -v '^#' "$scratch/config/briquo/briquo.conf")
[ "$saved" = "zoom=fit" ] || { echo "FAIL: --save-options kept \"$saved\""; failures=$((failures + 1)); }
# The sound and its volume are kept too; a volume out of its range is said and passed over.
printf 'volume=40\nsound=no\n' >"$here"
check "--sound --save-options" 1 "briquo: the options are kept in $conf" "$no_display"
saved=$(grep -v '^#' "$scratch/config/briquo/briquo.conf" | tr '\n' ' ')
[ "$saved" = "sound=yes volume=40 " ] || { echo "FAIL: --sound --save-options kept \"$saved\""; failures=$((failures + 1)); }
printf 'volume=200\nsound=maybe\n' >"$here"
check ""               1       ""              "briquo: $conf line 1: volume takes a whole number from 0 to 100, not \"200\": passed over${nl}briquo: $conf line 2: sound takes yes or no, not \"maybe\": passed over$nl$no_display"

# --watch opens the very bytes it was given, a Latin-1 name as much as a UTF-8 one, whatever the
# locale: the file is found and read (and is no recording), not missing.
for name in $'caf\xe9' $'caf\xc3\xa9'; do
    printf 'not a recording\n' >"$scratch/$name"
    for locale in C C.UTF-8; do
        got=0
        env -u DISPLAY LC_ALL=$locale timeout 20 "$game" --watch "$scratch/$name" >/dev/null 2>"$scratch/err" || got=$?
        if [ "$got" -ne 2 ] || ! grep -q 'line 1: not a recording' "$scratch/err"; then
            echo "FAIL: --watch of a file named $(printf '%q' "$name") under LC_ALL=$locale: status $got"
            cat "$scratch/err"
            failures=$((failures + 1))
        fi
    done
done

[ "$failures" -eq 0 ] || exit 1
echo "the command line answers with no display"
