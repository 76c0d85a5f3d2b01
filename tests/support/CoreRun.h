// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>
#include <string>

#include "flow/GameCore.h"
#include "flow/Headless.h"
#include "ranking/RankingTable.h"
#include "rules/Random.h"
#include "tests/support/BoardViewSpy.h"
#include "tests/support/NamePromptSpy.h"
#include "tests/support/ScriptedInput.h"

namespace briquo::test {

RankingTable defaultRanking();

// The enabled phases in tick order, joined by blanks ("net kaiten"); "" when none is on.
std::string enabledPhases(const PhaseScheduler& scheduler);

// One phase tick as a test records it: which phase, at what game time.
struct Tick {
    Phase phase;
    std::int64_t ms;
    bool operator==(const Tick&) const = default;
};

// One run of the program on a manual clock: the main window's core with a spy view, scripted
// input and a name prompt that only counts. The wipe's pauses move the clock, as the blocked
// thread lets real time pass.
template <typename Random = GameRandom>
struct CoreRun {
    explicit CoreRun(const RankingTable& ranking = defaultRanking()) {
        view.onPause = [this](std::int16_t ms) { clock.advance(ms); };
        core.formLoad(ranking);
    }
    CoreRun(const CoreRun&) = delete;
    CoreRun& operator=(const CoreRun&) = delete;

    // Moves the clock to the next due moment and runs every tick due there. False when nothing is
    // due at all (the name prompt is open).
    bool step() { return runNextDue(core, clock); }

    // Steps until done() holds after a step; false when limitMs passes or nothing is due first.
    template <typename Done>
    bool stepUntil(Done&& done, std::int64_t limitMs) {
        while (clock.nowMs() <= limitMs) {
            if (!step()) {
                return false;
            }
            if (done()) {
                return true;
            }
        }
        return false;
    }

    std::string phases() const { return enabledPhases(core.scheduler()); }

    ManualClock clock;
    BoardViewSpy view;
    ScriptedInput input;
    NamePromptSpy prompt;
    Random random;
    GameCore core{view, input, prompt, clock, random};
};

// True when the falling piece could not go one row down from where it is.
bool restsOnStack(const GameState& s);

}  // namespace briquo::test
