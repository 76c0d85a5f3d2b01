// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>

namespace briquo {

// A moment of the game a player may want to hear, as the rules, the game loop and the session
// meet it. Whoever listens only hears: the game goes the same with or without a listener.
struct GameEvent {
    enum class Kind : std::uint8_t {
        landing,       // a piece has become part of the board
        wipeStep,      // one of the eight steps of a row's wipe is on the screen, for its pause
        swordStrike,   // a landing's Sword wipes its row: once a landing, before that row's wipe
        levelUp,       // three Orbs or more in the rows of one landing, at the top level too
        gameOver,      // the new piece has no room: the game is over
        rankingEntry,  // a finished game's name has gone into the ranking
        paused,        // the game's clock stopped: whatever sounds now stops with it
    };
    Kind kind;
    std::int8_t step = 0;  // a wipe step's number, 0 to 7; 0 for the others

    bool operator==(const GameEvent&) const = default;
};

// Told of each moment as it happens, in the order the game meets them.
class GameEvents {
  public:
    virtual ~GameEvents() = default;
    virtual void happened(GameEvent event) = 0;
};

}  // namespace briquo
