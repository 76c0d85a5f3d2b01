// A thousand whole games by a random player, with the well and the game loop checked after every tick.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <set>
#include <string>

#include "tests/flow/CoreRun.h"

namespace briquo::test {
namespace {

using namespace input;

constexpr int kGames = 1000;
constexpr std::int64_t kMaxTicksPerGame = 500000;  // a game that long means the player is stuck

// The sets of enabled phases the game loop can be in: its states, and the combinations that arise
// when a turn is pending across a landing or a blocked spawn.
const std::set<std::string> kLoopStates{
    "start",            // game over
    "",                 // ranking entry: the name prompt is open
    "title",            //
    "net",              // spawn
    "main",             // falling
    "kaiten",           // rotating
    "net main",         // landed
    "net kaiten",       // landed with a turn pending
    "main kaiten",      // a new piece with a turn pending
    "start kaiten",     // blocked with a turn pending
    "start main",       // ... and kaiten drew the blocked piece first
    "net main kaiten",  // a new piece landed in its first tick with a turn pending
};

// A player who presses anything now and then, holds and releases buttons, but mostly picks a
// column for each piece (often the lowest one), turns it a few times, moves it there and drops
// it, so that rows fill and games run long.
class RandomPlayer {
  public:
    std::int16_t titleMask() {
        const int roll = percent();
        if (roll < 40) {
            return inButton1;
        }
        return roll < 60 ? 0 : anyMask();
    }

    std::int16_t mainMask(const GameState& s, bool newPiece) {
        if (newPiece) {
            plan(s);
        }
        if (holdTicks > 0) {
            --holdTicks;
            return held;
        }
        const int roll = percent();
        if (roll < 4) {
            return hold(anyMask(), 1 + static_cast<int>(rng() % 6));
        }
        if (roll < 8) {
            return hold(0, 1 + static_cast<int>(rng() % 3));
        }
        if (turnsLeft > 0) {
            // Press and release: a turn needs every input released in between.
            --turnsLeft;
            return tap(rng() % 2 == 0 ? inButton1 : inUp);
        }
        const int col = s.pieceCol + 2;
        if (col != target && sideSteps < 20) {
            ++sideSteps;
            return col < target ? inRight : inLeft;
        }
        return inDown;
    }

    std::string name() {
        static const std::array<const char*, 4> kNames{"", "ann", "ＡＢＣＤＥＦＧ", "x"};
        return kNames[rng() % kNames.size()];
    }

  private:
    int percent() { return static_cast<int>(rng() % 100); }
    std::int16_t anyMask() { return static_cast<std::int16_t>(rng() % 256); }

    // The mask now and for ticks - 1 more ticks.
    std::int16_t hold(std::int16_t mask, int ticks) {
        held = mask;
        holdTicks = ticks - 1;
        return mask;
    }
    // The mask now and nothing in the next tick.
    std::int16_t tap(std::int16_t mask) {
        held = 0;
        holdTicks = 1;
        return mask;
    }

    void plan(const GameState& s) {
        turnsLeft = static_cast<int>(rng() % 4);
        sideSteps = 0;
        if (percent() < 70) {
            target = lowestColumn(s);
        } else {
            target = kWellLeft + static_cast<int>(rng() % kWellWidth);
        }
    }

    static int lowestColumn(const GameState& s) {
        int best = kWellLeft;
        int bestTop = -1;
        for (int col = kWellLeft; col <= kWellRight; ++col) {
            int top = 0;
            while (top < kFloorRow && s.board(col, top) == cell::Empty) {
                ++top;
            }
            if (top > bestTop) {
                best = col;
                bestTop = top;
            }
        }
        return best;
    }

    std::mt19937 rng{20261220};
    std::int16_t held = 0;
    int holdTicks = 0;
    int turnsLeft = 0;
    int target = 9;
    int sideSteps = 0;
};

std::string at(int col, int row) {
    return " at " + std::to_string(col) + "," + std::to_string(row);
}

// What is wrong with the game after a tick, or "" when all is well.
std::string violation(const CoreRun<>& run, bool boardWasReset) {
    const GameState& s = run.core.state();
    for (int row = 0; row < kBoardRows; ++row) {
        for (int col = 0; col < kBoardCols; ++col) {
            const std::int16_t code = s.board(col, row);
            if (code < 0 || code >= cell::kCodeCount) {
                return "cell code " + std::to_string(code) + at(col, row);
            }
            const bool inPlayArea = col >= kWellLeft && col <= kWellRight && row < kFloorRow;
            if (!inPlayArea && code != (boardWasReset ? resetCellCode(col, row) : cell::Empty)) {
                return "a wall or a margin cell holds " + std::to_string(code) + at(col, row);
            }
        }
    }
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            const int col = s.pieceCol + x;
            const int row = s.pieceRow + y;
            const bool inPlayArea = col >= kWellLeft && col <= kWellRight && row >= 0 && row < kFloorRow;
            if (s.piece(x, y) != cell::Empty && !inPlayArea) {
                return "a piece cell lies outside the well" + at(col, row);
            }
        }
    }
    const std::string phases = run.phases();
    if (!kLoopStates.contains(phases)) {
        return "the phases \"" + phases + "\" are no state of the game loop";
    }
    if (phases.empty() != run.core.namePromptOpen()) {
        return "the phases \"" + phases + "\" with the name prompt " +
               (run.core.namePromptOpen() ? "open" : "closed");
    }
    return "";
}

TEST(Soak, AThousandGamesByARandomPlayerKeepTheWellAndTheLoopSound) {
    CoreRun<> run;
    run.view.keepCalls = false;
    RandomPlayer player;

    int games = 0;
    std::int64_t ticks = 0;
    std::int64_t gameTicks = 0;
    std::int64_t longestGameTicks = 0;
    std::int64_t longestGameMs = 0;
    std::int64_t gameStartMs = 0;
    std::int64_t rowsWiped = 0;
    int topLevel = 0;
    int rankEntries = 0;
    bool inGame = false;
    bool boardWasReset = false;
    bool newPiece = false;
    std::string fault;

    run.core.onTick = [&](Phase phase, std::int64_t ms) {
        if (fault.empty()) {
            fault = violation(run, boardWasReset);
            if (!fault.empty()) {
                fault += " (before tick " + std::to_string(ticks) + ", a " + RecordingPhases::name(phase) +
                         " tick)";
            }
        }
        ++ticks;
        ++gameTicks;
        GameState& s = run.core.state();
        switch (phase) {
            case Phase::start:
                boardWasReset = true;
                if (inGame) {
                    ++games;
                    rowsWiped += s.linesTotal;
                    if (gameTicks > longestGameTicks) {
                        longestGameTicks = gameTicks;
                        longestGameMs = ms - gameStartMs;
                    }
                }
                inGame = false;
                break;
            case Phase::title:
                run.input.mask = player.titleMask();
                break;
            case Phase::net:
                if (!inGame) {
                    inGame = true;
                    gameTicks = 1;
                    gameStartMs = ms;
                }
                newPiece = true;
                break;
            case Phase::main:
                topLevel = std::max<int>(topLevel, s.levelNo);
                run.input.mask = player.mainMask(s, newPiece);
                newPiece = false;
                break;
            case Phase::kaiten:
                break;
        }
    };

    while (games < kGames && fault.empty() && gameTicks < kMaxTicksPerGame) {
        if (run.core.namePromptOpen()) {
            fault = violation(run, boardWasReset);
            ++rankEntries;
            run.core.confirmRankEntry(player.name());
        } else {
            ASSERT_TRUE(run.step()) << "nothing is due, and no name prompt is open";
        }
    }
    if (fault.empty()) {
        fault = violation(run, boardWasReset);
    }

    EXPECT_EQ(fault, "");
    EXPECT_LT(gameTicks, kMaxTicksPerGame) << "a game that never ends";
    EXPECT_EQ(games, kGames);
    std::printf(
        "soak: %d games, %lld ticks, longest game %lld ticks (%.1f s of play), %lld rows wiped, "
        "top level %d, %d ranking entries\n",
        games, static_cast<long long>(ticks), static_cast<long long>(longestGameTicks),
        static_cast<double>(longestGameMs) / 1000.0, static_cast<long long>(rowsWiped), topLevel,
        rankEntries);
}

}  // namespace
}  // namespace briquo::test
