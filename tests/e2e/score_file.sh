# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# Sourced by the real-window tests: reading and writing the score file a test's game leaves.

# The names of the score file, slot 0 to 10, one a line: 22 bytes of scores, then for each
# name a little-endian byte count and the bytes.
score_names() {
    local file=$1 offset=22 n
    for ((slot = 0; slot < 11; slot++)); do
        n=$(od -An -tu2 -j "$offset" -N 2 --endian=little "$file" | tr -d ' ')
        dd if="$file" bs=1 skip=$((offset + 2)) count="$n" status=none
        echo
        offset=$((offset + 2 + n))
    done
}

score_of() {
    od -An -td2 -j $((2 * $2)) -N 2 --endian=little "$1" | tr -d ' '
}

# Slot 0 scores 1, so the default table stays out; slots 1 to 4 are negative, so even a game of
# no points makes an entry. Slots 5 to 10 hold entries the game must keep as they are.
write_low_scores() {
    local file=$1 name
    printf '\x01\x00\xff\xff\xfe\xff\xfd\xff\xfc\xff' >"$file"
    printf '\x05\x00\x06\x00\x07\x00\x08\x00\x09\x00\x0a\x00' >>"$file"
    for name in aa bb cc dd ee s5 s6 s7 s8 s9 s10; do
        printf '%b%s' "\\x0${#name}\\x00" "$name" >>"$file"
    done
}

# The default table as a first run saves it, 86 bytes.
write_default_table() {
    {
        printf '\xdc\x05\xe8\x03\x20\x03\x90\x01\xc8\x00'
        printf '\x00\x00%.0s' 1 2 3 4 5 6
        printf '\x06\x00torvik\x0a\x00MossKettle\x0a\x00DUNEHARBOR\x09\x00ReedPiper\x07\x00LowTide'
        printf '\x00\x00%.0s' 1 2 3 4 5 6
    } >"$1"
}
