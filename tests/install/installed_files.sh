#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# An install into an empty prefix puts exactly the game's files there, each in the place and the
# form a Linux desktop looks for.
# Usage: installed_files.sh BUILD_DIR GAME_FILE
source "$(dirname "$0")/common.sh"
build=$1 game=${2:-}
install_game_into_scratch "$build" "$game"

if ! diff -u <(expected_files) <(files_below "$prefix") >"$scratch/diff"; then
    cat "$scratch/diff"
    fail "the installed files differ from expected-files.txt (- expected, + installed)"
fi

for program in briquo briquo-replay; do
    [ -x "$prefix/games/$program" ] || fail "games/$program is not executable"
    file -b "$prefix/games/$program" | grep -q '^ELF .*executable' ||
        fail "games/$program is not a program: $(file -b "$prefix/games/$program")"
done

# Each size folder must hold a picture of that size, not a copy of another one.
icons=$prefix/share/icons/hicolor
for size in 16 22 24 32 48 64 128 256; do
    icon=$icons/${size}x${size}/apps/briquo.png
    kind=$(file -b "$icon")
    [[ $kind == "PNG image data, $size x $size,"* ]] || fail "${size}x${size} icon is: $kind"
done
# The scalable icon is an SVG that renders, and it is the same picture as the 256 px one: at that
# size only the light's rounding differs.
command -v rsvg-convert >/dev/null || fail "rsvg-convert is not installed (librsvg2-bin has it)"
rsvg-convert -w 256 -h 256 "$icons/scalable/apps/briquo.svg" -o "$scratch/scalable.png" ||
    fail "rsvg-convert cannot render the scalable icon"
differing=$(compare -metric AE -fuzz 3% "$scratch/scalable.png" "$icons/256x256/apps/briquo.png" null: 2>&1) ||
    fail "the scalable icon at 256 px is not the 256 px icon: $differing pixels differ"

echo "installed exactly the $(wc -l <"$here/expected-files.txt") expected files"
