#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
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
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        timeout 20 "$game" "${argv[@]}" >"$scratch/out" 2>"$scratch/err" </dev/null || got=$?
    local out err
    out=$(<"$scratch/out") err=$(<"$scratch/err")
    if [ "$got" -ne "$status" ] || ! [[ $out =~ ^$out_pattern$ ]] || ! [[ $err =~ ^$err_pattern$ ]]; then
        echo "FAIL: briquo $args: status $got (want $status)"
        echo "--- stdout"; printf '%s\n' "$out"
        echo "--- stderr"; printf '%s\n' "$err"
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
check "--zoom 0"       2       ""              "briquo: --zoom takes a whole number from 1 to 4, not \"0\"$hint"
check "--zoom=5"       2       ""              "briquo: --zoom takes a whole number from 1 to 4, not \"5\"$hint"
check "--zoom x"       2       ""              "briquo: --zoom takes a whole number from 1 to 4, not \"x\"$hint"
check "--zoom"         2       ""              "briquo: Missing value after '--zoom'\.$hint"
check "--help"         0       ".*${nl}  --zoom <N> +Shows every window N times larger, N from 1 to 4\.${nl}.*" ""
check "--language fr"  2       ""              "briquo: --language takes ja or en, not \"fr\"$hint"
check "--language"     2       ""              "briquo: Missing value after '--language'\.$hint"
# A player who cannot read the help card finds the keys in English here.
check "--help"         0       ".*${nl}Keys:${nl}  Space or Z +[^${nl}]*turn the piece${nl}  Up +turn the piece${nl}.*${nl}  P or Pause +pause the game and resume it${nl}.*" ""
check "--watch"        2       ""              "briquo: Missing value after '--watch'\.$hint"
check "--watch $scratch/none.briquo-game" 2 "" "briquo: --watch $scratch/none\.briquo-game: [^${nl}]+"
printf 'briquo-game 9\n' >"$scratch/later.briquo-game"
check "--watch $scratch/later.briquo-game" 2 "" "briquo: --watch $scratch/later\.briquo-game line 1: not a recording of this version[^${nl}]+"

[ "$failures" -eq 0 ] || exit 1
echo "the command line answers with no display"
