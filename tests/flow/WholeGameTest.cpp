// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// Whole games through the main window's core on a manual clock: from the program's first tick
// through the title, a game, its game over and back to the title or to the name prompt.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/CoreRun.h"
#include "tests/support/GameEventsSpy.h"
#include "tests/support/Wells.h"

namespace briquo::test {
namespace {

using namespace input;

// Deals nothing but the five-cell bar: each value is chosen for the draw it feeds, known from the
// tick it is drawn in, the draws already taken in that tick and the level the deal reads.
class BarDealer : public RandomSource {
  public:
    float nextRandom() override {
        const int draw = drawsInTick++;
        switch (phase) {
            case Phase::start:
                return 0.0f;  // the first kind: ⌊8·r⌋ + 1 = 1
            case Phase::title:
                return 0.5f;  // discarded
            case Phase::net: {
                const int swordTest = state->levelNo != 0 ? 2 : 1;
                if (draw == 0) {
                    return 1.5f / 9;  // ⌊9·r⌋ = 1
                }
                if (draw == 1 && state->levelNo != 0) {
                    return 0.9f;  // fails the bonus test at levels 1 to 4
                }
                if (draw == swordTest) {
                    return dealSword ? 2.5f / 17 : 0.0f;  // ⌊17·r⌋ = 2 deals a sword, 0 does not
                }
                if (draw == swordTest + 1 && dealSword) {
                    return 0.0f;  // the single Sword
                }
                break;
            }
            default:
                break;
        }
        throw std::logic_error("a draw the dealer did not expect");
    }

    const GameState* state = nullptr;
    Phase phase = Phase::start;
    int drawsInTick = 0;
    bool dealSword = false;  // this net tick deals the single Sword in place of the bar
};

// A run in which every piece is the bar, and a player steers each bar to the column the test
// chose for it and drops it.
class BarGame : public testing::Test {
  protected:
    static constexpr int kStartOnTitleTick = 3;

    BarGame() {
        run.random.state = &run.core.state();
        run.core.addTickObserver([this](Phase phase, std::int64_t ms) {
            ticks.push_back({phase, ms});
            run.random.phase = phase;
            run.random.drawsInTick = 0;
            GameState& s = run.core.internals().state;
            switch (phase) {
                case Phase::start:
                    // What the game over is about to wipe away.
                    boardAtGameOver = s.board;
                    screenAtGameOver = run.view.screen;
                    spawnsInLastGame = spawns;
                    titleTicks = 0;
                    spawns = 0;
                    break;
                case Phase::title:
                    run.input.mask = ++titleTicks == kStartOnTitleTick ? inButton1 : 0;
                    break;
                case Phase::net:
                    ++spawns;
                    run.input.mask = 0;
                    run.random.dealSword = spawns == swordDealtAtSpawn;
                    break;
                case Phase::main:
                    run.input.mask = player ? player(s) : steer(s);
                    break;
                case Phase::kaiten:
                    break;
            }
        });
    }

    // Moves the bar to its column, then drops it.
    std::int16_t steer(const GameState& s) const {
        const int target = targetColumn ? targetColumn(spawns) : kSpawnCol + 2;
        const int col = s.pieceCol + 2;
        return col < target ? inRight : col > target ? inLeft : inDown;
    }

    int countTicks(Phase phase) const {
        return static_cast<int>(
            std::count_if(ticks.begin(), ticks.end(), [&](const Tick& t) { return t.phase == phase; }));
    }
    const Tick& lastTick(Phase phase) const {
        return *std::find_if(ticks.rbegin(), ticks.rend(), [&](const Tick& t) { return t.phase == phase; });
    }
    bool gameOver() const { return countTicks(Phase::start) == 2; }

    // Column 9 of the board from one row to another, top to bottom.
    static std::vector<std::string> column9(const Board& board, int fromRow, int toRow) {
        std::vector<std::string> column;
        for (int row = fromRow; row <= toRow; ++row) {
            column.push_back(std::string(1, charOf(board(9, row))));
        }
        return column;
    }

    CoreRun<BarDealer> run;
    std::vector<Tick> ticks;
    int titleTicks = 0;
    int spawnsInLastGame = 0;
    Board boardAtGameOver;
    Board screenAtGameOver;
    int spawns = 0;                                        // net ticks of this game, 1 for the first piece
    std::function<int(int)> targetColumn;                  // the column of the bar dealt by net tick n
    std::function<std::int16_t(const GameState&)> player;  // replaces the steering when set
    int swordDealtAtSpawn = 0;  // the net tick that deals a Sword, to fall at the next one; 0: none
};

constexpr std::int64_t kLimitMs = 10 * 60 * 1000;

TEST_F(BarGame, FromProgramStartToABlockedSpawnAndBackToTheTitle) {
    ASSERT_TRUE(run.stepUntil([&] { return countTicks(Phase::main) == 1; }, kLimitMs));
    EXPECT_EQ(ticks, (std::vector<Tick>{{Phase::start, 45},
                                        {Phase::title, 90},
                                        {Phase::title, 135},
                                        {Phase::title, 180},
                                        {Phase::net, 225},
                                        {Phase::main, 270}}));

    ASSERT_TRUE(run.stepUntil([&] { return gameOver(); }, kLimitMs));

    // Five bars stand in column 9 from row 2 down; the sixth could not be placed.
    EXPECT_EQ(spawnsInLastGame, 6);
    const std::vector<std::string> bar{"#", "6", "O", "6", "#"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(column9(boardAtGameOver, 2 + 5 * i, 6 + 5 * i), bar) << "bar " << i;
    }
    // The blocked piece was never drawn, and the game over came one period after its spawn.
    EXPECT_EQ(screenAtGameOver(9, 0), cell::Empty);
    EXPECT_EQ(screenAtGameOver(9, 1), cell::Empty);
    const Tick blockedSpawn = *(std::find(ticks.begin(), ticks.end(), lastTick(Phase::start)) - 1);
    EXPECT_EQ(blockedSpawn.phase, Phase::net);
    EXPECT_EQ(lastTick(Phase::start).ms, blockedSpawn.ms + 45);

    // Game over without a ranking entry: the empty well under the title, and the title again.
    Board well;
    resetBoard(well);
    EXPECT_EQ(run.core.state().board, well);
    EXPECT_EQ(run.view.screen, well);
    EXPECT_TRUE(run.view.titleOverlay);
    EXPECT_EQ(run.prompt.opened, 0);
    EXPECT_EQ(run.phases(), "title");
    run.step();
    EXPECT_EQ(ticks.back(), (Tick{Phase::title, lastTick(Phase::start).ms + 45}));
    EXPECT_EQ(run.view.panels[Panel::score], "0");
}

TEST_F(BarGame, AFiveRowWipeLevelsUpAndTheGameEndsAtTheNamePrompt) {
    // Fourteen bars side by side fill rows 22 to 26; then bars stack in column 9 until one is blocked.
    targetColumn = [](int spawn) { return spawn <= 14 ? kWellLeft + spawn - 1 : 9; };

    ASSERT_TRUE(run.stepUntil([&] { return spawns == 15; }, kLimitMs));
    const Tick wipe = ticks.back();
    GameState& s = run.core.internals().state;
    Board well;
    resetBoard(well);
    EXPECT_EQ(s.board, well) << "all five rows are wiped";
    EXPECT_EQ(run.view.screen, well) << "and the well is repainted";
    EXPECT_EQ(run.view.callsStartingWith("pauseMs 25").size(), 40u);
    EXPECT_EQ(s.points, 500);
    EXPECT_EQ(s.linesTotal, 5);
    EXPECT_EQ(s.levelNo, 1) << "fourteen orbs in one landing";
    EXPECT_EQ(s.fallInterval, 9);
    const std::map<Panel, std::string> panels{{Panel::score, "500"},
                                              {Panel::hiscore, "1500"},
                                              {Panel::lines, "5"},
                                              {Panel::linesLast, "5"},
                                              {Panel::level, "1"}};
    EXPECT_EQ(run.view.panels, panels);

    // The wipe held the game for a second; the next piece falls one period after it.
    ASSERT_TRUE(run.step());
    EXPECT_EQ(ticks.back(), (Tick{Phase::main, wipe.ms + 1000 + 45}));

    ASSERT_TRUE(run.stepUntil([&] { return run.core.namePromptOpen(); }, kLimitMs));
    EXPECT_EQ(spawnsInLastGame, 20);
    EXPECT_EQ(run.prompt.opened, 1);
    EXPECT_EQ(s.rankSlot, 3) << "500 points go below 800";
    EXPECT_EQ(s.hiScore, 1500);
    EXPECT_EQ(run.phases(), "");
    EXPECT_FALSE(run.step()) << "nothing ticks while the name prompt is open";

    run.clock.advance(3000);
    const std::int64_t okMs = run.clock.nowMs();
    EXPECT_EQ(run.core.confirmRankEntry("Ace"), "Ace");
    ASSERT_TRUE(run.step());
    EXPECT_EQ(ticks.back(), (Tick{Phase::title, okMs + 45}));
    EXPECT_EQ(run.view.rankLines[2], " 3. 800 DUNEHARBOR");
    EXPECT_EQ(run.view.rankLines[3], " 4. 500 Ace");
    EXPECT_EQ(run.view.rankLines[4], " 5. 400 ReedPiper");
    EXPECT_EQ(run.core.ranking().rankScores[5], 200);
}

// Everything a listener hears of a whole game, in the game's order and at its moments: nothing on
// the title, each landing as the piece becomes part of the board, the wipe's forty steps 25 ms
// apart inside the one net tick that wipes, the level-up after them, the game over at the blocked
// spawn, nothing while the name prompt is open, and the entry at its OK.
TEST_F(BarGame, TellsEveryMomentOfAGameInOrderAndAtItsTime) {
    GameEventsSpy spy(&run.clock);
    run.core.tellEventsTo(&spy);
    targetColumn = [](int spawn) { return spawn <= 14 ? kWellLeft + spawn - 1 : 9; };

    ASSERT_TRUE(run.stepUntil([&] { return run.core.namePromptOpen(); }, kLimitMs));
    std::string landings13;
    for (int i = 0; i < 13; ++i) {
        landings13 += "landing ";
    }
    EXPECT_EQ(spy.text(), landings13 + "landing row row row row row levelUp " +
                              "landing landing landing landing landing gameOver");

    const auto at = [&](GameEvent::Kind kind) {
        return std::find_if(spy.heard.begin(), spy.heard.end(),
                            [&](const GameEvent& e) { return e.kind == kind; }) -
               spy.heard.begin();
    };
    const std::vector<Tick> nets = [&] {
        std::vector<Tick> n;
        std::copy_if(ticks.begin(), ticks.end(), std::back_inserter(n),
                     [](const Tick& t) { return t.phase == Phase::net; });
        return n;
    }();
    ASSERT_EQ(nets.size(), 20u);
    const std::int64_t wipeMs = nets[14].ms;  // the net tick after the fourteenth landing
    const auto firstStep = at(GameEvent::Kind::wipeStep);
    for (int step = 0; step < 40; ++step) {
        EXPECT_EQ(spy.ms[static_cast<std::size_t>(firstStep + step)], wipeMs + 25 * step)
            << "wipe step " << step;
    }
    EXPECT_EQ(spy.ms[static_cast<std::size_t>(at(GameEvent::Kind::levelUp))], wipeMs + 1000);
    EXPECT_EQ(spy.ms.back(), nets.back().ms) << "the game over is the blocked spawn's";
    const Tick firstLanding = *(std::find(ticks.begin(), ticks.end(), nets[1]) - 1);
    EXPECT_EQ(firstLanding.phase, Phase::main);
    EXPECT_EQ(spy.ms.front(), firstLanding.ms) << "the first landing is heard in the main tick that lands it";

    const std::size_t beforeOk = spy.heard.size();
    run.clock.advance(3000);
    run.core.confirmRankEntry("Ace");
    ASSERT_EQ(spy.heard.size(), beforeOk + 1);
    EXPECT_EQ(spy.heard.back(), (GameEvent{GameEvent::Kind::rankingEntry}));
    ASSERT_TRUE(run.stepUntil([&] { return titleTicks == 2; }, kLimitMs));
    EXPECT_EQ(spy.heard.size(), beforeOk + 1) << "the title tells nothing";
}

// A Sword's landing is heard twice over: the landing, then its strike just before its row is
// wiped.
TEST_F(BarGame, ASwordLandsThenStrikesBeforeItsRowIsWiped) {
    GameEventsSpy spy;
    run.core.tellEventsTo(&spy);
    swordDealtAtSpawn = 1;
    ASSERT_TRUE(run.stepUntil([&] { return spawns == 3; }, kLimitMs));
    EXPECT_EQ(run.core.state().linesTotal, 1);
    EXPECT_EQ(spy.text(), "landing landing strike row");
}

class TurnInTheLandingTick : public BarGame {
  protected:
    TurnInTheLandingTick() {
        // Drops the bar and presses the turn button in the tick that finds it resting.
        player = [](const GameState& s) -> std::int16_t {
            return restsOnStack(s) ? inDown | inButton1 : inDown;
        };
    }

    void landWithATurnPending() {
        ASSERT_TRUE(run.stepUntil([&] { return run.core.scheduler().isEnabled(Phase::kaiten); }, kLimitMs));
        landing = ticks.back();
        ASSERT_EQ(landing.phase, Phase::main);
        EXPECT_EQ(run.phases(), "net kaiten");
        EXPECT_EQ(column9(run.core.state().board, 22, 26),
                  (std::vector<std::string>{"#", "6", "O", "6", "#"}));
        boardAtLanding = run.core.state().board;
        screenAtLanding = run.view.screen;
    }

    Tick landing{};
    Board boardAtLanding;
    Board screenAtLanding;
};

TEST_F(TurnInTheLandingTick, NetFirstTurnsTheNewPieceAtItsSpawn) {
    landWithATurnPending();
    ASSERT_TRUE(run.step());
    // The scheduler's order: net deals the next bar, then kaiten turns it and draws it.
    EXPECT_EQ(std::vector<Tick>(ticks.end() - 2, ticks.end()),
              (std::vector<Tick>{{Phase::net, landing.ms + 45}, {Phase::kaiten, landing.ms + 45}}));
    const GameState& s = run.core.state();
    EXPECT_EQ(boxRows(s.piece), (std::vector<std::string>{".....", ".....", "#6O6#", ".....", "....."}));
    EXPECT_EQ(s.pieceCol, 7);
    EXPECT_EQ(s.pieceRow, 0);
    EXPECT_EQ(wellRows(run.view.screen, 2, 2), (std::vector<std::string>{"....#6O6#....."}));
    EXPECT_EQ(s.board, boardAtLanding);
    EXPECT_EQ(run.phases(), "main");
}

TEST_F(TurnInTheLandingTick, KaitenFirstIsRefusedByTheMergedPieceAndNetDealsAsUsual) {
    landWithATurnPending();
    // The order the scheduler does not pick: kaiten ticks before net.
    run.view.clearCalls();
    run.core.internals().game.kaiten_timer();
    EXPECT_EQ(run.core.state().board, boardAtLanding);
    EXPECT_EQ(run.view.screen, screenAtLanding);
    EXPECT_EQ(run.view.paintCellCalls, 10) << "the bar is erased and drawn again as it lies";
    EXPECT_EQ(run.phases(), "net main");

    ASSERT_TRUE(run.step());
    EXPECT_EQ(ticks.back(), (Tick{Phase::net, landing.ms + 45}));
    EXPECT_EQ(run.phases(), "main");
    const GameState& s = run.core.state();
    EXPECT_EQ(s.piece, run.core.game().shapes.kind(1)) << "the new bar stands upright";
    EXPECT_EQ(s.pieceRow, 0);
    ASSERT_TRUE(run.step());
    EXPECT_EQ(ticks.back(), (Tick{Phase::main, landing.ms + 90}));
}

// Holding the start button: the first game starts at once and its first piece turns, because the
// latch is clear at program start; the next game starts on its first title tick, and its first
// piece does not turn, because the latch carries over.
TEST(WholeGame, HoldingTheStartButtonThroughAGameOverStartsTheNextGameAtOnce) {
    CoreRun<> run;
    run.input.mask = inButton1;
    std::vector<Phase> phases;
    run.core.addTickObserver([&](Phase phase, std::int64_t) { phases.push_back(phase); });
    const auto starts = [&] { return std::count(phases.begin(), phases.end(), Phase::start); };
    ASSERT_TRUE(run.stepUntil([&] { return starts() == 3; }, 60 * 60 * 1000));
    EXPECT_EQ(run.prompt.opened, 0);

    std::vector<std::vector<Phase>> games;  // the ticks from one start tick to the next
    for (Phase phase : phases) {
        if (phase == Phase::start) {
            games.emplace_back();
        }
        games.back().push_back(phase);
    }
    ASSERT_EQ(games.size(), 3u);
    for (int g = 0; g < 2; ++g) {
        const std::vector<Phase>& game = games[g];
        ASSERT_GE(game.size(), 4u);
        EXPECT_EQ(std::vector<Phase>(game.begin(), game.begin() + 4),
                  (std::vector<Phase>{Phase::start, Phase::title, Phase::net, Phase::main}))
            << "game " << g;
        EXPECT_EQ(std::count(game.begin(), game.end(), Phase::kaiten), g == 0 ? 1 : 0) << "game " << g;
    }
    EXPECT_EQ(games[0][4], Phase::kaiten);
    EXPECT_EQ(run.core.state().rotateLatch, 1);
}

// The kinds a run deals in its first game, starting on the given title tick and dropping every piece.
std::vector<int> kindsDealt(int startOnTitleTick) {
    CoreRun<> run;
    std::vector<int> kinds;
    int titleTicks = 0;
    int starts = 0;
    run.core.addTickObserver([&](Phase phase, std::int64_t) {
        if (phase == Phase::start) {
            ++starts;
        } else if (phase == Phase::title) {
            run.input.mask = ++titleTicks == startOnTitleTick ? inButton1 : 0;
        } else if (phase == Phase::net) {
            kinds.push_back(run.core.state().nextKind);
            run.input.mask = inDown;
        }
    });
    run.stepUntil([&] { return starts == 2; }, kLimitMs);
    return kinds;
}

TEST(WholeGame, TheSameNumberOfTitleTicksDealsTheSamePieces) {
    const std::vector<int> kinds = kindsDealt(7);
    ASSERT_GE(kinds.size(), 5u);
    EXPECT_GE(kinds[0], 1);
    EXPECT_LE(kinds[0], 8);
    for (int kind : kinds) {
        EXPECT_TRUE((kind >= 0 && kind <= 8) || kind == 29) << "level 0 deals kind " << kind;
    }
    EXPECT_EQ(kindsDealt(7), kinds);
    EXPECT_NE(kindsDealt(8), kinds);
}

}  // namespace
}  // namespace briquo::test
