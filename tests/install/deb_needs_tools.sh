#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# The package build stops with one line naming what it needs when dpkg-shlibdeps or file is
# missing, before it packs anything: without dpkg-shlibdeps CPack would make a .deb whose Depends
# names none of its libraries, without file it would stop with an error of its own. Each tool is
# hidden in a mount namespace of this check's own, under a file that cannot be run.
# Usage: deb_needs_tools.sh BUILD_DIR GAME_FILE
source "$(dirname "$0")/common.sh"
build=$1 game=${2:-}
need_game "$game"
[ "$(id -u)" -eq 0 ] || skip "hiding a tool in a mount namespace of its own needs root (CI runs as root)"
command -v unshare >/dev/null || skip "unshare (util-linux) is not installed"
make_scratch
: >"$scratch/not-a-program"
unshare -m mount --bind "$scratch/not-a-program" "$(type -P true)" 2>/dev/null ||
    skip "this machine lets no mount namespace bind a file (a container without the right)"

# without TOOLS...: cpack with each of the tools hidden must fail, pack nothing, and say once which.
without() {
    local hide=() tool out status=0
    for tool in "$@"; do
        hide+=("mount --bind '$scratch/not-a-program' '$(type -P "$tool")' &&")
    done
    rm -rf "$scratch/pkg" && mkdir "$scratch/pkg"
    out=$(unshare -m sh -c "${hide[*]} cpack --config '$build/CPackConfig.cmake' -G DEB -B '$scratch/pkg'" 2>&1) || status=$?
    [ "$status" -ne 0 ] || fail "cpack without $*: ended with status 0"
    ! compgen -G "$scratch/pkg/*.deb" >/dev/null || fail "cpack without $*: made a package all the same"
    said=$(grep -c 'cannot make the .deb without' <<<"$out" || true)
    [ "$said" -eq 1 ] || { printf '%s\n' "$out"; fail "cpack without $*: said what it needs $said times, not once"; }
    echo "without $*: $(grep 'cannot make the .deb without' <<<"$out" | sed 's/^ *//')"
    for tool in "$@"; do
        grep 'cannot make the .deb without' <<<"$out" | grep -qF "$tool (package" ||
            fail "cpack without $*: the line does not name $tool: $out"
    done
}
without dpkg-shlibdeps
without file
without dpkg-shlibdeps file
