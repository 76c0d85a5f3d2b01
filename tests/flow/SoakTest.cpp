// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// A thousand whole games by a random player, with the well and the game loop checked after every tick.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "rules/Rotation.h"
#include "tests/support/CoreRun.h"
#include "tests/support/PhasesSpy.h"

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

// A player who now and then presses anything, holds it or lets go of everything, but mostly
// picks a place for each piece (often a good one: deep, wiping rows, leaving few holes), turns the
// piece, moves it there and drops it, so that rows are wiped, levels rise and games run long.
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
        const int roll = static_cast<int>(rng() % 1000);  // per mille
        if (roll < 3) {
            return hold(anyMask(), 1 + static_cast<int>(rng() % 6));
        }
        if (roll < 6) {
            return hold(0, 1 + static_cast<int>(rng() % 3));
        }
        if (turnsLeft > 0) {
            --turnsLeft;
            return tap(rng() % 2 == 0 ? inButton1 : inUp);
        }
        // A few steps that did not move (gravity cancels a step, too) mean the way is blocked.
        failedSteps += s.pieceCol == lastCol ? 1 : 0;
        if (s.pieceCol != targetCol && failedSteps < 3) {
            lastCol = s.pieceCol;
            return s.pieceCol < targetCol ? inRight : inLeft;
        }
        // Now and then a turn in the tick that lands the piece: it stays pending across the spawn.
        if (restsOnStack(s) && percent() < 10) {
            return inDown | inButton1;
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
    // The mask now and nothing in the next tick: a turn needs every input released in between.
    std::int16_t tap(std::int16_t mask) {
        held = 0;
        holdTicks = 1;
        return mask;
    }

    void plan(const GameState& s) {
        // Lets go of everything first: a turn from the last landing may have left the latch set.
        held = 0;
        holdTicks = 1;
        lastCol = -1;
        failedSteps = 0;
        if (percent() < 3) {
            turnsLeft = static_cast<int>(rng() % 4);
            targetCol = 1 + static_cast<int>(rng() % 14);
            return;
        }
        // The stack's top in each column and the fill of each row, for a straight drop from row 0.
        std::array<int, kBoardCols> top{};
        std::array<int, kBoardRows> fill{};
        for (int col = kWellLeft; col <= kWellRight; ++col) {
            top[col] = kFloorRow;
            for (int row = kFloorRow - 1; row >= 0; --row) {
                if (s.board(col, row) != cell::Empty) {
                    top[col] = row;
                    ++fill[row];
                }
            }
        }
        int bestScore = std::numeric_limits<int>::min();
        PieceBox box = s.piece;
        for (int turns = 0; turns < 4; ++turns) {
            for (int col = 1; col <= 14; ++col) {
                const int score = placementScore(box, col, top, fill);
                if (score > bestScore) {
                    bestScore = score;
                    turnsLeft = turns;
                    targetCol = col;
                }
            }
            box = turnedLeft(box);
        }
    }

    // Deep, wiping rows and leaving few holes is good; min() when the piece does not fit there.
    static int placementScore(const PieceBox& box, int pieceCol, const std::array<int, kBoardCols>& top,
                              const std::array<int, kBoardRows>& fill) {
        constexpr int kNoFit = std::numeric_limits<int>::min();
        std::array<int, 5> bottom{};  // the lowest filled box row of each box column, -1 for none
        int pieceRow = kFloorRow;
        for (int x = 0; x < 5; ++x) {
            bottom[x] = -1;
            for (int y = 0; y < 5; ++y) {
                if (box(x, y) != cell::Empty) {
                    bottom[x] = y;
                }
            }
            if (bottom[x] >= 0) {
                const int col = pieceCol + x;
                if (col < kWellLeft || col > kWellRight) {
                    return kNoFit;
                }
                pieceRow = std::min(pieceRow, top[col] - 1 - bottom[x]);
            }
        }
        if (pieceRow < 0) {
            return kNoFit;
        }
        int holes = 0;
        for (int x = 0; x < 5; ++x) {
            if (bottom[x] >= 0) {
                holes += top[pieceCol + x] - 1 - (pieceRow + bottom[x]);
            }
        }
        int rows = 0;
        for (int y = 0; y < 5; ++y) {
            int cells = 0;
            bool sword = false;
            for (int x = 0; x < 5; ++x) {
                cells += box(x, y) != cell::Empty ? 1 : 0;
                sword = sword || box(x, y) == cell::Sword;
            }
            if (cells > 0 && (sword || fill[pieceRow + y] + cells == kWellWidth)) {
                ++rows;
            }
        }
        return 8 * rows + pieceRow - 4 * holes;
    }

    std::mt19937 rng{20261220};
    std::int16_t held = 0;
    int holdTicks = 0;
    int turnsLeft = 0;
    int targetCol = kSpawnCol;
    int lastCol = -1;
    int failedSteps = 0;
};

std::string at(int col, int row) {
    return " at " + std::to_string(col) + "," + std::to_string(row);
}

// Checks the game after every tick.
class SoakCheck {
  public:
    SoakCheck() {
        resetBoard(reset_);
        for (int bits = 0; bits < 1 << kPhaseCount; ++bits) {
            allowed_[bits] = kLoopStates.contains(namesOf(bits));
        }
    }

    // What is wrong with the game, or "" when all is well. Before the first game over the board
    // is all Empty; afterwards the walls stand and the margins stay Empty.
    std::string violation(const CoreRun<>& run, bool boardWasReset) const {
        const GameState& s = run.core.state();
        for (int row = 0; row < kBoardRows; ++row) {
            for (int col = 0; col < kBoardCols; ++col) {
                const std::int16_t code = s.board(col, row);
                if (code < 0 || code >= cell::kCodeCount) {
                    return "cell code " + std::to_string(code) + at(col, row);
                }
                const bool inWell = col >= kWellLeft && col <= kWellRight && row < kFloorRow;
                if (!inWell && code != (boardWasReset ? reset_(col, row) : cell::Empty)) {
                    return "a wall or a margin cell holds " + std::to_string(code) + at(col, row);
                }
            }
        }
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 5; ++x) {
                const int col = s.pieceCol + x;
                const int row = s.pieceRow + y;
                const bool inWell = col >= kWellLeft && col <= kWellRight && row >= 0 && row < kFloorRow;
                if (s.piece(x, y) != cell::Empty && !inWell) {
                    return "a piece cell lies outside the well" + at(col, row);
                }
            }
        }
        const int bits = phaseBits(run);
        if (!allowed_[bits]) {
            return "the phases \"" + namesOf(bits) + "\" are no state of the game loop";
        }
        if ((bits == 0) != run.core.namePromptOpen()) {
            return "the phases \"" + namesOf(bits) + "\" with the name prompt " +
                   (run.core.namePromptOpen() ? "open" : "closed");
        }
        return "";
    }

    // The enabled phases as a bit set, bit i for the phase of tick order i.
    static int phaseBits(const CoreRun<>& run) {
        int bits = 0;
        for (int i = 0; i < kPhaseCount; ++i) {
            bits |= run.core.scheduler().isEnabled(static_cast<Phase>(i)) ? 1 << i : 0;
        }
        return bits;
    }

    // The enabled phases by name, in tick order: "net kaiten".
    static std::string namesOf(int bits) {
        std::string names;
        for (int i = 0; i < kPhaseCount; ++i) {
            if ((bits & 1 << i) != 0) {
                names += (names.empty() ? "" : " ") + PhasesSpy::name(static_cast<Phase>(i));
            }
        }
        return names;
    }

  private:
    Board reset_;                                   // the walled well of every game over
    std::array<bool, 1 << kPhaseCount> allowed_{};  // by the bit set of the enabled phases
};

TEST(Soak, AThousandGamesByARandomPlayerKeepTheWellAndTheLoopSound) {
    CoreRun<> run;
    run.view.keepCalls = false;
    RandomPlayer player;
    const SoakCheck check;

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
    std::array<bool, 1 << kPhaseCount> statesSeen{};

    run.core.addTickObserver([&](Phase phase, std::int64_t ms) {
        if (fault.empty()) {
            fault = check.violation(run, boardWasReset);
            if (!fault.empty()) {
                fault +=
                    " (before tick " + std::to_string(ticks) + ", a " + PhasesSpy::name(phase) + " tick)";
            }
        }
        statesSeen[SoakCheck::phaseBits(run)] = true;
        ++ticks;
        ++gameTicks;
        GameState& s = run.core.internals().state;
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
    });

    while (games < kGames && fault.empty() && gameTicks < kMaxTicksPerGame) {
        if (run.core.namePromptOpen()) {
            statesSeen[SoakCheck::phaseBits(run)] = true;
            fault = check.violation(run, boardWasReset);
            ++rankEntries;
            run.core.confirmRankEntry(player.name());
        } else {
            ASSERT_TRUE(run.step()) << "nothing is due, and no name prompt is open";
        }
    }
    if (fault.empty()) {
        fault = check.violation(run, boardWasReset);
    }

    EXPECT_EQ(fault, "");
    EXPECT_LT(gameTicks, kMaxTicksPerGame) << "a game that never ends";
    EXPECT_EQ(games, kGames);
    std::printf(
        "soak: %d games, %lld ticks (%lld a game), longest game %lld ticks (%.1f s of play), %lld rows "
        "wiped, "
        "top level %d, %d ranking entries\n",
        games, static_cast<long long>(ticks), static_cast<long long>(ticks / std::max(games, 1)),
        static_cast<long long>(longestGameTicks), static_cast<double>(longestGameMs) / 1000.0,
        static_cast<long long>(rowsWiped), topLevel, rankEntries);
    std::printf("soak: sets of enabled phases seen:");
    for (int bits = 0; bits < 1 << kPhaseCount; ++bits) {
        if (statesSeen[bits]) {
            std::printf(" \"%s\"", SoakCheck::namesOf(bits).c_str());
        }
    }
    std::printf("\n");
}

}  // namespace
}  // namespace briquo::test
