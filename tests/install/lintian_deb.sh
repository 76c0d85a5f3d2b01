#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The .deb as Debian's own checker judges it: lintian finds no error and no warning.
# Usage: lintian_deb.sh BUILD_DIR GAME_FILE
source "$(dirname "$0")/common.sh"
build=$1 game=${2:-}
need_game "$game"
command -v lintian >/dev/null || fail "lintian is not installed (scripts/setup.sh installs it)"
make_scratch

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB failed"; }
debs=("$scratch"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made ${#debs[@]} packages: ${debs[*]}"

# Run as CI runs it, as root; lintian then only remarks that it would rather not be.
lintian --fail-on error,warning --display-info "${debs[0]}" || fail "lintian finds errors or warnings in the package"
echo "lintian passes $(basename "${debs[0]}")"
