// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// The player's pause: the game clock stands still, so a paused game goes on exactly as if it had
// never stopped, and only a game in play pauses.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "session/GamePause.h"
#include "tests/support/BoardViewSpy.h"
#include "tests/support/CoreRun.h"
#include "tests/support/NamePromptSpy.h"
#include "tests/support/ScriptedInput.h"

namespace briquo::test {
namespace {

using namespace input;

// A player who presses the start button on the title and then plays by the game's clock alone:
// the same game time always brings the same keys.
std::int16_t playerInput(Phase phase, std::int64_t gameMs) {
    if (phase == Phase::title) {
        return inButton1;
    }
    constexpr std::int16_t kMoves[] = {0, inLeft, inLeft, 0, inButton1, inRight, inDown, inDown, 0, inUp};
    return kMoves[(gameMs / 270) % std::size(kMoves)];
}

// The session's loop on a manual wall clock: the core reads the game clock over it, the
// window's timer wakes at each due moment, and the wipe's pauses let wall time pass.
struct PausableRun {
    PausableRun() {
        view.keepCalls = true;
        view.onPause = [this](std::int16_t ms) { wall.advance(ms); };
        core.addTickObserver([this](Phase phase, std::int64_t ms) {
            ticks.push_back({phase, ms});
            input.mask = playerInput(phase, ms);
        });
        core.formLoad(defaultRanking());
    }
    PausableRun(const PausableRun&) = delete;
    PausableRun& operator=(const PausableRun&) = delete;

    // The window's timer: it waits for the next due moment, then runs what is due.
    void wake() {
        if (const std::optional<std::int64_t> due = core.nextDueMs()) {
            wall.advance(std::max<std::int64_t>(0, *due - clock.nowMs()));
            core.runDue();
        }
    }
    void playUntil(std::int64_t gameMs) {
        while (clock.nowMs() < gameMs && core.nextDueMs()) {
            wake();
        }
    }

    ManualClock wall;
    GameClock clock{wall};
    BoardViewSpy view;
    ScriptedInput input;
    NamePromptSpy prompt;
    GameRandom random;
    GameCore core{view, input, prompt, clock, random};
    GamePause pause{clock, core};
    std::vector<Tick> ticks;
};

constexpr std::int64_t kPauseAtMs = 6000;
constexpr std::int64_t kPausedForMs = 10000;
constexpr std::int64_t kPlayedMs = 40000;

// Ten seconds of pause change nothing of the game: the same ticks at the same game times, the
// same screen calls, the same random values and the same state.
TEST(GamePause, APausedGameTicksExactlyAsTheSameGameWithoutThePause) {
    PausableRun plain;
    plain.playUntil(kPlayedMs);

    PausableRun paused;
    paused.playUntil(kPauseAtMs);
    ASSERT_TRUE(gameInPlay(paused.core))
        << "the pause must fall inside a game: " << paused.core.state().points;
    const std::optional<std::int64_t> dueBefore = paused.core.nextDueMs();
    const std::int64_t randomsBefore = paused.core.randomsConsumed();
    const std::size_t ticksBefore = paused.ticks.size();
    const std::int64_t gameBefore = paused.clock.nowMs();
    ASSERT_TRUE(paused.pause.toggle());

    // The window's timer firing late inside the pause finds nothing due: nothing ticks, no random
    // value is taken, the game's time stands still.
    paused.wall.advance(kPausedForMs);
    paused.core.runDue();
    EXPECT_EQ(paused.clock.nowMs(), gameBefore);
    EXPECT_EQ(paused.core.nextDueMs(), dueBefore);
    EXPECT_EQ(paused.ticks.size(), ticksBefore);
    EXPECT_EQ(paused.core.randomsConsumed(), randomsBefore);

    ASSERT_TRUE(paused.pause.toggle());
    EXPECT_FALSE(paused.pause.paused());
    EXPECT_EQ(paused.clock.nowMs(), gameBefore) << "the resume moment is the pause moment in game time";
    paused.playUntil(kPlayedMs);

    EXPECT_GT(paused.ticks.size(), ticksBefore + 100);
    EXPECT_EQ(paused.ticks, plain.ticks);
    EXPECT_EQ(paused.view.calls, plain.view.calls);
    EXPECT_EQ(paused.core.randomsConsumed(), plain.core.randomsConsumed());
    EXPECT_EQ(paused.core.state().board.cells, plain.core.state().board.cells);
    EXPECT_EQ(paused.core.state().points, plain.core.state().points);
    EXPECT_EQ(paused.core.state().pieceRow, plain.core.state().pieceRow);
    EXPECT_EQ(paused.core.state().pieceCol, plain.core.state().pieceCol);
    EXPECT_EQ(paused.wall.nowMs(), paused.clock.nowMs() + kPausedForMs);
}

// Pausing twice, or leaving the window while paused, keeps one pause: its length is counted once.
TEST(GamePause, LeavingWhilePausedKeepsOnePauseAndOnlyThePlayerResumes) {
    PausableRun run;
    run.playUntil(kPauseAtMs);
    const std::int64_t gameBefore = run.clock.nowMs();
    ASSERT_TRUE(run.pause.leave());
    run.wall.advance(3000);
    EXPECT_FALSE(run.pause.leave());
    EXPECT_TRUE(run.pause.paused());
    run.wall.advance(3000);
    ASSERT_TRUE(run.pause.toggle());
    EXPECT_EQ(run.clock.nowMs(), gameBefore);
    run.wall.advance(45);
    EXPECT_EQ(run.clock.nowMs(), gameBefore + 45);
}

// The title, the game-over tick and the name prompt are no game: the pause keys do nothing
// there, and the game clock runs on.
TEST(GamePause, OnlyAGameInPlayPauses) {
    struct Case {
        std::vector<Phase> enabled;
        bool inPlay;
    };
    const Case cases[] = {
        {{Phase::start}, false},            // the program's first tick, or a game just over
        {{Phase::title}, false},            // the title screen
        {{Phase::net}, true},               // the start button was pressed, or a piece landed
        {{Phase::main}, true},              // a piece falls
        {{Phase::kaiten}, true},            // a piece turns
        {{Phase::main, Phase::net}, true},  // the landing tick hands over to net
        {{}, false},                        // the name prompt is open
    };
    for (const Case& c : cases) {
        PausableRun run;
        for (int i = 0; i < kPhaseCount; ++i) {
            run.core.internals().scheduler.disable(static_cast<Phase>(i));
        }
        for (const Phase phase : c.enabled) {
            run.core.internals().scheduler.enable(phase);
        }
        std::string name = enabledPhases(run.core.scheduler());
        EXPECT_EQ(gameInPlay(run.core), c.inPlay) << '"' << name << '"';
        EXPECT_EQ(run.pause.toggle(), c.inPlay) << '"' << name << '"';
        run.wall.advance(1000);
        EXPECT_EQ(run.clock.nowMs(), c.inPlay ? 0 : 1000) << '"' << name << '"';
    }
}

// The name prompt after a game over is no game either, whatever a phase says.
TEST(GamePause, TheNamePromptIsNoGame) {
    PausableRun run;
    run.core.internals().state.points = 30000;
    run.core.start_Timer();
    ASSERT_TRUE(run.core.namePromptOpen());
    run.core.internals().scheduler.enable(Phase::main);
    EXPECT_FALSE(gameInPlay(run.core));
    EXPECT_FALSE(run.pause.toggle());
}

}  // namespace
}  // namespace briquo::test
