// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "flow/Clock.h"
#include "flow/GameCore.h"
#include "ranking/ScoreFile.h"
#include "rules/Game.h"
#include "rules/Random.h"

namespace briquo {

// How a watched recording came to its end: played out as it was recorded, or departed from it,
// with the first thing that differed.
struct WatchOutcome {
    std::optional<std::string> departure;
};

// What a session plays: the player's own games, or a recorded game watched. It gives the core the
// clock, input and random sequence it runs on, puts it where play begins, and paces it: the
// session asks it when the core is next due and has it run what is due.
class SessionPlay {
  public:
    virtual ~SessionPlay() = default;

    // What the core reads.
    virtual const Clock& clock() const = 0;
    virtual InputSource& input() = 0;
    virtual RandomSource& random() = 0;

    // Once, after the core is built over the three above and before anything runs.
    virtual void begin(GameCore& core, SharedScoreFile& scoreFile) = 0;
    // When the core next has something to do, on the session's game clock; none while nothing
    // will come by itself.
    virtual std::optional<std::int64_t> dueMs(const GameCore& core) const = 0;
    // Runs what is due now.
    virtual void runDue(GameCore& core) = 0;

    // The ranking dialog's OK, just before the core takes it.
    virtual void nameTyped(const std::string& typed) = 0;
    // The session ends: a game in progress is dropped.
    virtual void close() = 0;
    // Before the core goes: nothing here watches it any more.
    virtual void detach() = 0;

    // Whether the ranking and the names are the player's: a watched game brings its own, so the
    // player is never asked for a name and the score file is never written.
    virtual bool playersOwn() const = 0;
    // A watched game that has come to its end; none before, and none for the player's games.
    virtual const std::optional<WatchOutcome>& watchOutcome() const = 0;
};

}  // namespace briquo
