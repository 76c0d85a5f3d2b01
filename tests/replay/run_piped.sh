# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# shellcheck shell=bash
# The golden case with its values and its script read from pipes, as a shell hands them over:
# `--random <(...)`, a named pipe whose writer comes after the replay has started, and the script
# piped in. Each prints exactly what the case prints from plain files.
set -uo pipefail
binary=$1
cases=$2
cd "$cases" || exit 1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

check() {
    local what=$1 status=$2
    if [ "$status" != 0 ]; then
        echo "$what: exit status $status"
        failed=1
    elif ! diff -u golden.out "$work/out"; then
        echo "$what: standard output differs from golden.out"
        failed=1
    fi
}

timeout 60 "$binary" --random <(cat golden.random) <golden.script >"$work/out"
check "process substitution" $?

mkfifo "$work/values"
timeout 60 "$binary" --random "$work/values" <golden.script >"$work/out" &
replay=$!
cat golden.random >"$work/values"
wait "$replay"
check "named pipe" $?

# shellcheck disable=SC2002  # a pipe on purpose, not a file
cat golden.script | timeout 60 "$binary" --random golden.random >"$work/out"
check "script through a pipe" $?

exit $failed
