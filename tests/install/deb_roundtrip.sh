#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# The .deb as a player meets it: built by CPack, installed with apt, started from /usr/games by an
# account that cannot write there, closed through the window manager; the ranking lands in that
# player's data folder and is read back by the next start. The package is removed again at the end.
# Usage: deb_roundtrip.sh BUILD_DIR GAME_FILE
source "$(dirname "$0")/common.sh"
build=$1 game=${2:-}
need_game "$game"
[ "$(id -u)" -eq 0 ] || skip "installing the .deb with apt needs root (CI runs as root)"

readonly player=briquo-ci
readonly score_bytes=86  # the default ranking: 22 bytes of scores, 22 of name lengths, 42 of names
apt_opts=(-y -q -o DPkg::Lock::Timeout=120)

if dpkg-query -W -f='${Status}' briquo 2>/dev/null | grep -q 'ok installed'; then
    fail "a briquo package is already installed here; this check would replace it (apt-get remove briquo first)"
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/briquo-deb.XXXXXX")
installed=0 made_player=0
cleanup() {
    if [ "$installed" -eq 1 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get remove "${apt_opts[@]}" briquo >/dev/null 2>&1 || true
    fi
    if [ "$made_player" -eq 1 ]; then
        userdel --remove "$player" >/dev/null 2>&1 || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
chmod 711 "$scratch"  # apt's download user and the player pass through, but cannot list it

# The package.
mkdir -m 755 "$scratch/pkg"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/pkg" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB failed"; }
debs=("$scratch"/pkg/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made ${#debs[@]} packages: ${debs[*]}"
deb=${debs[0]}
field() { dpkg-deb --field "$deb" "$1"; }
expected_name="briquo_$(field Version)_$(dpkg --print-architecture).deb"
[ "$(basename "$deb")" = "$expected_name" ] || fail "the package is $(basename "$deb"), not $expected_name"
[ "$(field Package)" = briquo ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer '$(field Maintainer)' is not 'Name <address>'"
depends=$(field Depends | tr ',|' '\n\n' | sed 's/(.*//; s/ //g')
recommends=$(field Recommends | tr ',|' '\n\n' | sed 's/(.*//; s/ //g')
# The libraries come from dpkg-shlibdeps: without it Depends would name the fonts alone.
for runtime in libqt6widgets6 libsdl2-2.0-0 fonts-ipafont-gothic fonts-ipafont-mincho fonts-liberation2; do
    grep -qx "$runtime" <<<"$depends" || fail "Depends does not name $runtime: $(field Depends)"
done
# Qt's platform plugins come with the package that holds them: X11's (and offscreen's) with a
# library the game depends on, Wayland's with a recommended one. Nothing else the game needs from
# qt6-qpa-plugins, which holds the VNC and touch plugins and pulls in the network library.
plugin_package() { dpkg -S "*/qt6/plugins/platforms/$1" | head -n 1 | cut -d: -f1; }
for plugin in libqxcb.so libqoffscreen.so; do
    grep -qx "$(plugin_package "$plugin")" <<<"$depends" ||
        fail "Qt's $plugin comes with $(plugin_package "$plugin"), which Depends does not name: $(field Depends)"
done
grep -qx "$(plugin_package libqwayland-generic.so)" <<<"$recommends" ||
    fail "Qt's Wayland plugin comes with $(plugin_package libqwayland-generic.so), which Recommends does not name"
! grep -qx qt6-qpa-plugins <<<"$depends" || fail "Depends names qt6-qpa-plugins, which the game does not need"
packaged=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's:^\./usr/::' | LC_ALL=C sort)
diff -u <(expected_files) <(echo "$packaged") || fail "the package's files differ from expected-files.txt"

# apt as a player runs it. The set-up installed every runtime package, so apt needs nothing from
# the network; one that is missing is named here rather than fetched.
for runtime in $depends $recommends; do
    dpkg-query -W -f='${Status}' "$runtime" 2>/dev/null | grep -q 'ok installed' ||
        fail "the runtime package $runtime is not installed (scripts/setup.sh installs it)"
done
DEBIAN_FRONTEND=noninteractive apt-get install "${apt_opts[@]}" "$deb" >"$scratch/apt.log" 2>&1 ||
    { cat "$scratch/apt.log" >&2; fail "apt-get install of the .deb failed"; }
installed=1
[ -x /usr/games/briquo ] || fail "the package did not install /usr/games/briquo"
[ "$(sed -n 's/^Exec=//p' /usr/share/applications/briquo.desktop)" = briquo ] ||
    fail "the installed menu entry does not start briquo"
for program in briquo briquo-replay; do
    [ "$(man -w 6 $program 2>&1)" = /usr/share/man/man6/$program.6.gz ] ||
        fail "man 6 $program does not find the page: $(man -w 6 $program 2>&1)"
done

# The player: an ordinary account, so /usr/games cannot take the score file.
if ! getent passwd "$player" >/dev/null; then
    useradd --create-home --shell /usr/sbin/nologin --comment "BRIQUO install check" "$player"
    made_player=1
fi
home=$(getent passwd "$player" | cut -d: -f6)
data=$home/.local/share/briquo
rm -rf "$data"
install -d -m 700 -o "$player" "$scratch/player" "$scratch/player/runtime"
# The run and the helpers it sources, laid out as in the source tree where the player can read them.
install -D -m 755 "$here/play_once.sh" "$scratch/player/install/play_once.sh"
install -D -m 644 "$here/../support/shell.sh" "$scratch/player/support/shell.sh"
# A non-root X server needs the socket folder that a root one would have made.
[ -d /tmp/.X11-unix ] || install -d -m 1777 /tmp/.X11-unix

play() {
    timeout 120 runuser -u "$player" -- env -i -C "$home" HOME="$home" USER="$player" LOGNAME="$player" \
        PATH=/usr/bin:/bin:/usr/games LANG=C.UTF-8 XDG_RUNTIME_DIR="$scratch/player/runtime" \
        bash "$scratch/player/install/play_once.sh" briquo "$scratch/player/$1" ||
        fail "the installed game did not run and close as $player ($1)"
}

# The replay tool plays a script for the player, with no window and nothing to set up.
state=$(echo "run 100" | timeout 60 runuser -u "$player" -- env -i -C "$home" HOME="$home" PATH=/usr/bin:/bin:/usr/games \
    briquo-replay 2>&1 | head -n 1) || true
[[ $state == "STATE t=100 phases=title "* ]] || fail "the installed briquo-replay did not play a script as $player: $state"

play first-run
scores=$data/scoredata
[ -f "$scores" ] || fail "no scoredata in $data after the first run: $(ls -la "$data" 2>&1)"
[ "$(stat -c %s "$scores")" -eq "$score_bytes" ] || fail "scoredata holds $(stat -c %s "$scores") bytes, not $score_bytes"
[ "$(stat -c %U "$scores")" = "$player" ] || fail "scoredata belongs to $(stat -c %U "$scores"), not $player"
[ ! -e /usr/games/scoredata ] || fail "the game wrote /usr/games/scoredata"
[ "$(ls -A "$data")" = scoredata ] || fail "the data folder holds more than scoredata: $(ls -A "$data")"

# A restart reads the ranking back: raise the top score to 4321 (little-endian 0x10e1) and the next
# run must save that table, not the defaults it would fall back to if the file was not found.
printf '\xe1\x10' | dd of="$scores" conv=notrunc status=none
cp "$scores" "$scratch/kept"
play second-run
cmp "$scratch/kept" "$scores" || fail "the ranking was not kept across a restart"

DEBIAN_FRONTEND=noninteractive apt-get remove "${apt_opts[@]}" briquo >"$scratch/apt.log" 2>&1 ||
    { cat "$scratch/apt.log" >&2; fail "apt-get remove briquo failed"; }
installed=0
[ ! -e /usr/games/briquo ] || fail "/usr/games/briquo is still there after apt-get remove"
echo "the .deb installs, keeps $player's ranking in $data across a restart, and removes cleanly"
