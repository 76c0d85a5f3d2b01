#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# The core's layers include only downward: a rule knows nothing of the game loop, the game loop
# nothing of the recordings, the recordings nothing of the replay tool or the session that use them. Every project
# include in a core folder ("x/..." or <x/...>) is read against the table below; one that reaches
# up, sideways, into an adapter or the windows, or is not rooted at the project top, is named with
# its file and line. A layer folder that does not exist yet is passed over.
#   core_layers.sh SOURCE_TOP
set -euo pipefail
top=$1

# Bottom first. Each layer may include itself and the folders listed for it. The replay tool and
# the session both stand on the recordings, side by side: the game never needs the tool.
layers=(text files rules ranking input flow recording replay session audio)
declare -A may_include=(
    [text]=""
    [files]="text"
    [rules]="text files"
    [ranking]="rules text files"
    [input]="rules text files"
    [flow]="input ranking rules text files"
    [recording]="flow input ranking rules text files"
    [replay]="recording flow input ranking rules text files"
    [session]="recording flow input ranking rules text files"
    [audio]="rules text files"
)
# The project's top folders outside the core: an include of one of them from the core is wrong
# whichever way it points.
outside=(app ui tools tests bench fuzz assets)

is_project_folder() {
    local name
    for name in "${layers[@]}" "${outside[@]}"; do
        [ "$name" = "$1" ] && return 0
    done
    return 1
}

faults=0
fault() {
    echo "$1: $2" >&2
    faults=$((faults + 1))
}

checked=0
for layer in "${layers[@]}"; do
    [ -d "$top/$layer" ] || continue
    # input/qt, input/sdl and audio/sdl are adapters over a toolkit, not part of the core.
    excluded=()
    [ "$layer" != input ] || excluded=(--exclude-dir=qt --exclude-dir=sdl)
    [ "$layer" != audio ] || excluded=(--exclude-dir=sdl)
    while IFS= read -r hit; do
        where=${hit%%:*}
        rest=${hit#*:}
        where="${where#"$top"/}:${rest%%:*}"
        line=${rest#*:}
        if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]*)\" ]]; then
            target=${BASH_REMATCH[1]}
            if [[ $target != */* ]]; then
                fault "$where" "\"$target\" is not rooted at the project top (\"$layer/$target\")"
                continue
            fi
        elif [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^\>]*)\> ]]; then
            target=${BASH_REMATCH[1]}
            # A system or library header: the pure-core build check looks after those.
            is_project_folder "${target%%/*}" || continue
        else
            continue
        fi
        checked=$((checked + 1))
        folder=${target%%/*}
        if [[ /$target/ == */../* || /$target/ == */./* ]]; then
            fault "$where" "$target climbs through the folders: name the header from the project top"
        elif [[ $target == input/qt/* || $target == input/sdl/* || $target == audio/sdl/* ]]; then
            fault "$where" "$layer/ includes the adapter header $target"
        elif [ "$folder" != "$layer" ] && [[ " ${may_include[$layer]} " != *" $folder "* ]]; then
            fault "$where" "$layer/ includes $target: $layer/ may include only ${may_include[$layer]:-itself}"
        fi
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include' --include='*.h' --include='*.cpp' \
        ${excluded[@]+"${excluded[@]}"} "$top/$layer")
done

if ((faults > 0)); then
    echo "$faults include(s) against the core's layers" >&2
    exit 1
fi
echo "$checked project includes in the core, each pointing down"
