// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

#include "flow/GameCore.h"
#include "flow/Headless.h"
#include "ranking/RankingTable.h"
#include "replay/RandomValues.h"
#include "replay/Script.h"
#include "rules/Game.h"

namespace briquo::replay {

// The input of a script: at each poll, the mask of the last `at` whose time has come, 0 before
// the first. The whole log is known in advance, so a key pressed during a pause is seen by the
// first poll after it, as a real key would be.
class LoggedInput : public InputSource {
  public:
    LoggedInput(const Clock& clock, std::vector<InputChange> changes)
        : clock_(clock), changes_(std::move(changes)) {}

    std::int16_t readInput() override {
        // The clock never goes back, so the log is read once, front to back.
        while (next_ < changes_.size() && changes_[next_].ms <= clock_.nowMs()) {
            mask_ = changes_[next_++].mask;
        }
        return mask_;
    }

  private:
    const Clock& clock_;
    std::vector<InputChange> changes_;
    std::size_t next_ = 0;
    std::int16_t mask_ = 0;
};

struct ReplaySetup {
    std::optional<std::vector<float>> randomValues;  // none: the game's own sequence
    RankingTable ranking;                            // as loaded, defaults applied
    bool printTicks = false;
};

// The game core as the main window starts it (catalogue filled, ranking loaded, hiScore from its
// top slot, only start enabled), on a manual clock at 0 ms, driven by a script.
class Replay {
  public:
    Replay(ReplaySetup setup, std::vector<Command> commands);
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    // Plays the commands in order, writing every state (and tick line) to out. Returns the error
    // that stopped the replay, if one did.
    std::optional<InputError> play(std::ostream& out);

    const GameCore& core() const { return core_; }

  private:
    struct Tick {
        Phase phase = Phase::start;
        std::int64_t ms = 0;
    };
    // Thrown between two ticks, never from inside one, when the listed values ran out.
    struct RandomRanOut {};

    std::optional<InputError> run(const Command& command, std::ostream& out);
    RandomSource& randomSource();

    std::vector<Command> commands_;
    bool printTicks_;
    std::ostream* out_ = nullptr;  // where tick lines go; ticks run only inside play
    ManualClock clock_;
    HeadlessView view_{clock_};
    LoggedInput input_;
    SilentPrompt prompt_;
    GameRandom builtIn_;
    std::optional<ListedRandom> listed_;
    GameCore core_;
    std::optional<Tick> lastTick_;  // the tick that ran last, for the report when values ran out
};

}  // namespace briquo::replay
