#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# Plays one case of the replay tool: cases/<name>.script on standard input, with the arguments of
# its "# args:" line, from the cases folder (so data files are named relative to it). Passes when
# the exit status is that of its "# exit:" line (0 when it has none), standard output is exactly
# <name>.out and standard error exactly <name>.err (each empty when there is no such file), a
# second run prints the same again, and no file of the cases folder has changed.
set -uo pipefail
binary=$1
script=$2
cd "$(dirname "$script")" || exit 1
name=$(basename "$script" .script)

args=$(sed -n 's/^# args: *//p' "$name.script" | head -n 1)
expected_status=$(sed -n 's/^# exit: *//p' "$name.script" | head -n 1)
expected_status=${expected_status:-0}
expected_out=/dev/null
[ -f "$name.out" ] && expected_out=$name.out
expected_err=/dev/null
[ -f "$name.err" ] && expected_err=$name.err

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {
    # shellcheck disable=SC2086  # the arguments are words on purpose
    timeout 60 "$binary" $args <"$name.script" >"$work/$1.out" 2>"$work/$1.err"
    echo $? >"$work/$1.status"
}

before=$(md5sum ./*)
play first
play second
failed=0
status=$(cat "$work/first.status")
if [ "$status" != "$expected_status" ]; then
    echo "exit status $status, expected $expected_status"
    failed=1
fi
if ! diff -u "$expected_out" "$work/first.out"; then
    echo "standard output differs from ${expected_out}"
    failed=1
fi
if ! diff -u "$expected_err" "$work/first.err"; then
    echo "standard error differs from ${expected_err}"
    failed=1
fi
if ! cmp -s "$work/first.out" "$work/second.out" || ! cmp -s "$work/first.err" "$work/second.err" ||
    ! cmp -s "$work/first.status" "$work/second.status"; then
    echo "a second run printed something else"
    diff -u "$work/first.out" "$work/second.out" | head -n 40
    failed=1
fi
if [ "$(md5sum ./*)" != "$before" ]; then
    echo "the replay changed a file in $(pwd)"
    failed=1
fi
exit $failed
