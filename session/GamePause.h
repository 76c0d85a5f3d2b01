// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include "flow/GameClock.h"
#include "flow/GameCore.h"

namespace briquo {

// Whether a game is being played: from the start button (which hands over to net) to the tick
// that ends it (the blocked spawn, which hands over to start). The title, the game-over tick and
// the name prompt are not play.
bool gameInPlay(const GameCore& core);

// The player's pause over the game clock. Only a game in play pauses; a paused game resumes only
// when the player asks, never by itself. The core never learns of it: its clock just stands
// still.
class GamePause {
  public:
    GamePause(GameClock& clock, const GameCore& core) : clock_(clock), core_(core) {}

    // P, Pause or the controller's Start: a game in play pauses, a paused one resumes. Returns
    // whether anything changed.
    bool toggle();
    // The window was left or minimised: a game in play pauses. Returns whether it did.
    bool leave();

    bool paused() const { return clock_.isPaused(); }

  private:
    GameClock& clock_;
    const GameCore& core_;
};

}  // namespace briquo
