#!/usr/bin/env bash
# The installed menu entry and AppStream data pass the freedesktop and AppStream validators, and
# name each other, the program and the icon as they were installed.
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
[ "$(key Exec)" = briquo ] && [ -x "$prefix/bin/$(key Exec)" ] || fail "Exec '$(key Exec)' is not the installed program"
[ -f "$prefix/share/icons/hicolor/32x32/apps/$(key Icon).png" ] || fail "Icon '$(key Icon)' is not installed"
comment=$(key Comment)
[ -n "$comment" ] && [ "$(wc -l <<<"$comment")" -eq 1 ] || fail "Comment must be one line"

# The AppStream data: its file name is its id, it launches this entry and it has what software
# centres show.
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "$(basename "$metainfo") is not named after its id $id"
grep -q '<launchable type="desktop-id">briquo.desktop</launchable>' "$metainfo" || fail "the metainfo does not launch briquo.desktop"
for element in '<description>' '<content_rating type="oars-1.1"' '<screenshot type="default">' '<image type="source"'; do
    grep -q "$element" "$metainfo" || fail "the metainfo lacks $element"
done

# The screenshot's address points into this repository's main branch, so the picture must be
# committed at that path, of the size the metadata states.
image=$(grep -o '<image type="source"[^<]*</image>' "$metainfo")
url=$(sed 's:.*>\(.*\)</image>:\1:' <<<"$image")
readonly repo_raw=https://raw.githubusercontent.com/briquo/briquo/main/
[[ $url == "$repo_raw"* ]] || fail "the screenshot $url is not in this repository"
picture=$here/../../${url#"$repo_raw"}
[ -f "$picture" ] || fail "the screenshot ${url#"$repo_raw"} is not committed"
width=$(sed -n 's/.* width="\([0-9]*\)".*/\1/p' <<<"$image")
height=$(sed -n 's/.* height="\([0-9]*\)".*/\1/p' <<<"$image")
[[ $(file -b "$picture") == "PNG image data, $width x $height,"* ]] ||
    fail "the screenshot is $(file -b "$picture"), not ${width} x ${height} as the metadata says"
echo "menu entry and AppStream data are valid"
