#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# An installed copy keeps the ranking in the player's data folder and never writes beside its
# program: installed under /usr/local into a 2775 root:staff games folder, as Debian's is, the game
# is run as root and as a second user of that folder. Each finds the old score file that an earlier
# copy left beside the program, carries it over into their own once, and leaves the program's
# folder exactly as it was.
# Usage: score_place.sh BUILD_DIR GAME_FILE
source "$(dirname "$0")/common.sh"
build=$1 game=${2:-}
need_game "$game"
[ "$(id -u)" -eq 0 ] || skip "a system folder and a second user need root (CI runs as root)"
getent group staff >/dev/null || skip "there is no staff group here"

readonly player=briquo-ci-staff
scratch=$(mktemp -d "${TMPDIR:-/tmp}/briquo-place.XXXXXX")
prefix=$(mktemp -d /usr/local/briquo-check.XXXXXX)
made_player=0
cleanup() {
    if [ "$made_player" -eq 1 ]; then
        userdel --remove "$player" >/dev/null 2>&1 || true
    fi
    rm -rf "$scratch" "$prefix"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
chmod 711 "$scratch"
chmod 755 "$prefix"

install_into "$build" "$prefix"
games=$prefix/games
[ -x "$games/briquo" ] || fail "the install made no $games/briquo"
chown root:staff "$games"
chmod 2775 "$games"

# The old ranking: the default table with its top score raised to 4321 (little-endian 0x10e1),
# left by an earlier copy that wrote beside its program.
source "$here/../e2e/score_file.sh"
write_default_table "$games/scoredata"
printf '\xe1\x10' | dd of="$games/scoredata" conv=notrunc status=none
chmod 644 "$games/scoredata"
cp "$games/scoredata" "$scratch/old"
listing() { (cd "$games" && find . -printf '%P %u %m %s\n' | LC_ALL=C sort); }
listing >"$scratch/listing-before"

untouched() {
    cmp -s "$scratch/old" "$games/scoredata" || fail "$1: the score file beside the program was written"
    diff -u "$scratch/listing-before" <(listing) >&2 || fail "$1: the program's folder changed"
}

# The run and the helpers it sources, where a second user can read them.
install -d -m 755 "$scratch/run"
install -D -m 755 "$here/play_once.sh" "$scratch/run/install/play_once.sh"
install -D -m 644 "$here/../support/shell.sh" "$scratch/run/support/shell.sh"
[ -d /tmp/.X11-unix ] || install -d -m 1777 /tmp/.X11-unix

# As root, from a system folder that root owns and can write.
rootdata=$scratch/root-data
install -d -m 700 "$scratch/root-runtime"
timeout 120 env -i HOME=/root USER=root LOGNAME=root PATH=/usr/bin:/bin LANG=C.UTF-8 \
    XDG_DATA_HOME="$rootdata" XDG_RUNTIME_DIR="$scratch/root-runtime" \
    bash "$scratch/run/install/play_once.sh" "$games/briquo" "$scratch/root-logs" ||
    fail "the installed game did not run and close as root"
cmp -s "$scratch/old" "$rootdata/briquo/scoredata" ||
    fail "as root: $rootdata/briquo/scoredata is not the old ranking carried over: $(ls -la "$rootdata/briquo" 2>&1)"
untouched "as root"
echo "ok: as root the ranking is in $rootdata/briquo, carried over from beside the program"

# A second user of the group-writable folder, who could write there but does not own it.
if ! getent passwd "$player" >/dev/null; then
    useradd --create-home --shell /usr/sbin/nologin --groups staff --comment "BRIQUO install check" "$player"
    made_player=1
fi
id -nG "$player" | tr ' ' '\n' | grep -qx staff || fail "$player is not in the staff group"
home=$(getent passwd "$player" | cut -d: -f6)
data=$home/.local/share/briquo
rm -rf "$data"
install -d -m 700 -o "$player" "$scratch/player" "$scratch/player/runtime"
play() {
    timeout 120 runuser -u "$player" -- env -i -C "$home" HOME="$home" USER="$player" LOGNAME="$player" \
        PATH=/usr/bin:/bin LANG=C.UTF-8 XDG_RUNTIME_DIR="$scratch/player/runtime" \
        bash "$scratch/run/install/play_once.sh" "$games/briquo" "$scratch/player/$1" ||
        fail "the installed game did not run and close as $player ($1)"
}
play first-run
cmp -s "$scratch/old" "$data/scoredata" ||
    fail "as $player: $data/scoredata is not the old ranking carried over: $(ls -la "$data" 2>&1)"
[ "$(stat -c %U "$data/scoredata")" = "$player" ] || fail "$data/scoredata belongs to $(stat -c %U "$data/scoredata")"
[ "$(stat -c %a "$data")" = 700 ] || fail "$data was made $(stat -c %a "$data"), not 700"
untouched "as $player"
echo "ok: as $player (staff) the ranking is in $data, carried over from beside the program"

# Read once: a change to the old file no longer reaches the player's ranking.
printf '\xd2\x04' | dd of="$games/scoredata" conv=notrunc status=none
cp "$games/scoredata" "$scratch/old-changed"
play second-run
cmp -s "$scratch/old" "$data/scoredata" || fail "the old file beside the program was read again"
cmp -s "$scratch/old-changed" "$games/scoredata" || fail "the second run wrote beside the program"
echo "ok: the old file is read once, and nothing is ever written beside the installed program"
