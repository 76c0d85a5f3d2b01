// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include "recording/Recording.h"
#include "rules/GameEvents.h"

namespace briquo::test {

// Two seconds and a half of a game recorded headless from the default ranking, left unfinished:
// the start button on the first title tick, then Left, then Down, which lands the first piece.
recording::Recording shortRecordedGame();

// A whole game recorded headless from the default ranking: the start button on the first title
// tick, then Down held, piece after piece, until the game is over. A listener, if given, hears the
// game as it is played.
recording::Recording droppedRecordedGame(GameEvents* listener = nullptr);

}  // namespace briquo::test
