#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# The layer check catches what it is there to catch: on a copy of the core it passes, and each bad
# include planted into the copy makes it fail, naming the planted file and line.
#   core_layers_catch.sh CHECK SOURCE_TOP
set -euo pipefail
check=$1
top=$2
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
for layer in text files rules ranking input flow recording replay session audio; do
    [ -d "$top/$layer" ] && cp -r "$top/$layer" "$copy/"
done
bash "$check" "$copy" >/dev/null 2>"$copy/clean.err" || {
    echo "FAIL: the check fails on the unplanted copy:" >&2
    cat "$copy/clean.err" >&2
    exit 1
}

# folder and file of the plant | the include planted at its line 3
plants=(
    'rules/Planted.cpp|#include "replay/Script.h"'
    'rules/Planted.h|#include "flow/GameCore.h"'
    'rules/Planted.cpp|#include "recording/Recording.h"'
    'text/Planted.h|#include "rules/Game.h"'
    'files/Planted.cpp|#include "rules/Board.h"'
    'ranking/Planted.cpp|#include "flow/GameCore.h"'
    'input/Planted.cpp|#include "ranking/RankingTable.h"'
    'flow/Planted.cpp|#include "input/sdl/SdlStick.h"'
    'flow/Planted.cpp|#include "replay/Replay.h"'
    'recording/Planted.cpp|#include "replay/Script.h"'
    'recording/Planted.h|#include "replay/RecordingScript.h"'
    'replay/Planted.cpp|#include "session/GameSession.h"'
    'session/Planted.cpp|#include "replay/Script.h"'
    'recording/Planted.cpp|#include "session/GameSession.h"'
    'recording/Planted.cpp|#include "ui/qt/MainWindow.h"'
    'flow/Planted.cpp|  #  include <rules/../replay/Script.h>'
    'rules/Planted.cpp|#include "../flow/GameCore.h"'
    'flow/Planted.cpp|#include <app/game/Options.h>'
    'ranking/Planted.cpp|#include "ScoreFile.h"'
    'audio/Planted.cpp|#include "audio/sdl/SdlSound.h"'
    'audio/Planted.cpp|#include "session/GameSession.h"'
    'flow/Planted.cpp|#include "audio/Mixer.h"'
)
failed=0
for plant in "${plants[@]}"; do
    file=${plant%%|*}
    include=${plant#*|}
    mkdir -p "$copy/$(dirname "$file")"
    # REUSE-IgnoreStart
    printf '// SPDX-License-Identifier: GPL-3.0-or-later\n\n%s\n' "$include" >"$copy/$file"
    # REUSE-IgnoreEnd
    status=0
    bash "$check" "$copy" >/dev/null 2>"$copy/planted.err" || status=$?
    rm -f "$copy/$file"
    if [ "$status" = 0 ]; then
        echo "FAIL: $file with '$include' passed the check" >&2
        failed=1
    elif ! grep -q "^$file:3: " "$copy/planted.err"; then
        echo "FAIL: $file with '$include' failed, but without naming $file:3:" >&2
        cat "$copy/planted.err" >&2
        failed=1
    else
        echo "caught: $(head -n1 "$copy/planted.err")"
    fi
done
((failed == 0)) && echo PASS
