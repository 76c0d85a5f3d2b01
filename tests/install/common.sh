# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# Sourced by the install checks. Each check gets the build folder and the built game's path, which
# is empty when the game target is not part of this build.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly here
source "$here/../support/shell.sh"

# Skips the check when the game is not built: there is nothing to install yet.
need_game() {
    local game=$1
    [ -n "$game" ] || skip "the briquo target is not part of this build (BRIQUO_GUI off or no app/ yet)"
    [ -x "$game" ] || skip "the game is not built: $game is missing"
}

# A scratch folder removed when the check ends, however it ends.
make_scratch() {
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/briquo-install.XXXXXX")
    trap 'rm -rf "$scratch"' EXIT
}

# Installs the build into a fresh prefix under the scratch folder; prints nothing on success.
install_into() {
    local build=$1 prefix=$2
    cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
        { cat "$scratch/install.log" >&2; fail "cmake --install into $prefix failed"; }
}

# The start of a check of an install: skips when the game is not built, else installs the build
# into a fresh prefix ($prefix) inside a scratch folder.
install_game_into_scratch() {
    local build=$1 game=$2
    need_game "$game"
    make_scratch
    prefix=$scratch/prefix
    install_into "$build" "$prefix"
}

# The regular files and links below a folder, relative to it, sorted.
files_below() {
    (cd "$1" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort)
}

expected_files() {
    LC_ALL=C sort "$here/expected-files.txt"
}
