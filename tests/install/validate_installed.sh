#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# The installed menu entry and AppStream data pass the freedesktop and AppStream validators, and
# name each other, the program and the icon as they were installed; the installed manual pages
# show without a warning.
# Usage: validate_installed.sh BUILD_DIR GAME_FILE
source "$(dirname "$0")/common.sh"
build=$1 game=${2:-}
install_game_into_scratch "$build" "$game"

desktop=$prefix/share/applications/briquo.desktop
metainfo=$(echo "$prefix"/share/metainfo/*.metainfo.xml)
[ -f "$desktop" ] || fail "no installed briquo.desktop"
[ -f "$metainfo" ] || fail "no installed metainfo file"

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects briquo.desktop"
# --no-net: the check must not depend on the network, so the screenshot's address is not fetched.
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli rejects $(basename "$metainfo")"
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli rejects the installed tree"

# The entry as a menu reads it.
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Name)" = BRIQUO ] || fail "Name is '$(key Name)'"
[ "$(key Categories)" = "Game;BlocksGame;" ] || fail "Categories is '$(key Categories)'"
# A plain name, found on PATH: Debian's has /usr/games and /usr/local/games.
[ "$(key Exec)" = briquo ] && [ -x "$prefix/games/$(key Exec)" ] || fail "Exec '$(key Exec)' is not the installed program"
[ -f "$prefix/share/icons/hicolor/32x32/apps/$(key Icon).png" ] || fail "Icon '$(key Icon)' is not installed"
comment=$(key Comment)
[ -n "$comment" ] && [ "$(wc -l <<<"$comment")" -eq 1 ] || fail "Comment must be one line"
# The launcher shows the game starting until its window is up; Qt answers the notification.
[ "$(key StartupNotify)" = true ] || fail "StartupNotify is '$(key StartupNotify)'"
for localised in 'Name\[ja\]' 'Comment\[ja\]' Keywords; do
    [ -n "$(key "$localised")" ] || fail "the menu entry has no ${localised//\\/}"
done

# The AppStream data: its file name is its id, it launches this entry and it has what software
# centres show.
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "$(basename "$metainfo") is not named after its id $id"
grep -q '<launchable type="desktop-id">briquo.desktop</launchable>' "$metainfo" || fail "the metainfo does not launch briquo.desktop"
for element in '<description>' '<content_rating type="oars-1.1"' '<project_license>GPL-3.0-or-later</project_license>'; do
    grep -q "$element" "$metainfo" || fail "the metainfo lacks $element"
done

# One history in two places, both made from NEWS: the changelog's versions are the AppStream
# releases, newest first, and the newest is the package's.
changelog_versions=$(gzip -dc "$prefix/share/doc/briquo/changelog.gz" | sed -n 's/^briquo (\([^)]*\)).*/\1/p')
release_versions=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo")
[ -n "$changelog_versions" ] || fail "the changelog names no version"
[ "$changelog_versions" = "$release_versions" ] ||
    fail "the changelog's versions ($(echo $changelog_versions)) are not the releases' ($(echo $release_versions))"
package_version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ "$(head -n 1 <<<"$changelog_versions")" = "$package_version" ] ||
    fail "the newest changelog entry is not the package's version $package_version"

# The manual pages as man shows them: any warning of groff's counts as a fault. Each names its
# program and has its options and exit status.
for program in briquo briquo-replay; do
    page=$prefix/share/man/man6/$program.6.gz
    [ -f "$page" ] || fail "no installed manual page for $program"
    man_warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man cannot show $program's manual page"
    [ -z "$man_warnings" ] || fail "man warns about $program's manual page: $man_warnings"
    shown=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
    for section in NAME SYNOPSIS OPTIONS 'EXIT STATUS'; do
        grep -qx "$section" <<<"$shown" || fail "$program's manual page shows no $section section"
    done
    grep -A1 -x NAME <<<"$shown" | grep -q "^ *$program - " || fail "$program's manual page does not name $program"
done
echo "menu entry, AppStream data and manual pages are valid"
