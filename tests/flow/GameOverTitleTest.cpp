// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// The game-over tick and the title tick: the empty well under the title, the first piece of the
// next game, the ranking, and the start button.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/CoreRun.h"
#include "tests/support/ScriptedRandom.h"

namespace briquo::test {
namespace {

using ScriptedRun = CoreRun<ScriptedRandom>;

// The expected well comes from resetBoard itself, so comparing with it shows that the tick left a
// freshly reset board, not what such a board looks like. The cell codes are checked separately
// through resetCellCode.
Board resetWell() {
    Board board;
    resetBoard(board);
    return board;
}

// Calls the tick directly, with no clock involved, and compares the view's call log with a list
// built row by row. The order matters as well as the content: the overlay call must come right
// after the last cell.
TEST(GameOver, ResetsAndRepaintsAll600CellsThenShowsTheTitle) {
    ScriptedRun run;
    GameState& s = run.core.internals().state;
    for (std::int16_t& code : s.board.cells) {
        code = 5;  // a full well, walls and margins included
    }
    // The blocked spawn left a turn pending: every phase but title goes off.
    for (Phase phase : {Phase::main, Phase::net, Phase::kaiten}) {
        run.core.internals().scheduler.enable(phase);
    }
    run.random.push({0.5f});
    // Drops whatever the view logged during setup, so that the log begins with the tick's own
    // first call.
    run.view.clearCalls();

    run.core.start_Timer();

    std::vector<std::string> expected;
    for (int row = 0; row < kBoardRows; ++row) {
        for (int col = 0; col < kBoardCols; ++col) {
            expected.push_back("paintCell " + std::to_string(col) + " " + std::to_string(row) + " " +
                               std::to_string(resetCellCode(col, row)));
        }
    }
    expected.push_back("showTitleOverlay 1");
    // Guards the iterator arithmetic below, which would run past the end of a shorter log.
    ASSERT_GE(run.view.calls.size(), expected.size());
    // 601 is the 600 cells plus the overlay call. Calls after those are left unchecked here.
    EXPECT_EQ(std::vector<std::string>(run.view.calls.begin(), run.view.calls.begin() + 601), expected);
    EXPECT_EQ(run.view.paintCellCalls, 600);
    EXPECT_EQ(s.board, resetWell());
    // The view's screen is built from what was painted, so this catches a board that was reset but
    // not fully repainted, which the state alone would not show.
    EXPECT_EQ(run.view.screen, resetWell());
    EXPECT_EQ(run.phases(), "title");
}

// The expected kinds follow 1 + floor(8 * r). The cases sit on both sides of a step: 0.1249 * 8 =
// 0.9992 gives kind 1, while 0.125 * 8 = 1 gives kind 2. The largest float below one still gives
// 8, not 9.
TEST(GameOver, DrawsTheFirstKindOneToEightFromOneRandomValue) {
    const float justBelowOne = std::nextafter(1.0f, 0.0f);
    const struct {
        float r;
        std::int16_t kind;
    } cases[] = {{0.0f, 1},   {0.1249f, 1}, {0.125f, 2},      {0.5f, 5},
                 {0.874f, 7}, {0.875f, 8},  {justBelowOne, 8}};
    for (const auto& c : cases) {
        // A fresh run for each case, so the count of consumed values covers this one tick.
        ScriptedRun run;
        run.random.push({c.r});
        run.core.start_Timer();
        EXPECT_EQ(run.core.state().nextKind, c.kind) << "r = " << c.r;
        EXPECT_EQ(run.random.consumed(), 1u);
        EXPECT_EQ(run.view.preview, run.core.game().shapes.kind(c.kind)) << "r = " << c.r;
    }
}

struct RankCase {
    const char* what;
    std::array<std::int16_t, 5> scores;
    std::int16_t points;
    std::optional<std::int16_t> slot;  // none: the title comes at once
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter
// by its description.
void PrintTo(const RankCase& c, std::ostream* os) {
    *os << c.what;
}

class RankingSearch : public testing::TestWithParam<RankCase> {};

// Slots count from zero, and a score enters at the first slot whose stored score is strictly
// lower, so ties rank below the older entry. The tick either opens the name prompt with no phase
// enabled, or goes straight to the title.
TEST_P(RankingSearch, FindsTheFirstSlotBelowTheScore) {
    const RankCase& c = GetParam();
    RankingTable table = defaultRanking();
    // Overwrites the five default scores, so each case depends on its own numbers; the names stay
    // as they were.
    std::copy(c.scores.begin(), c.scores.end(), table.rankScores.begin());
    ScriptedRun run(table);
    GameState& s = run.core.internals().state;
    s.points = c.points;
    s.rankSlot = 1;  // the blocked spawn's flag
    // A value found in none of the tables, so the check below passes only if the tick writes the
    // high score.
    s.hiScore = 42;
    run.random.push({0.0f});
    run.view.clearCalls();

    run.core.start_Timer();

    // Without a slot the stale 1 must be cleared to 0. That is also the index of the top slot, so
    // the prompt checks below are what tell the two outcomes apart.
    EXPECT_EQ(s.rankSlot, c.slot.value_or(0)) << c.what;
    EXPECT_EQ(run.prompt.opened, c.slot ? 1 : 0) << c.what;
    EXPECT_EQ(run.core.namePromptOpen(), c.slot.has_value()) << c.what;
    EXPECT_EQ(run.phases(), c.slot ? "" : "title") << c.what;
    // The high score is the ranking's top before the entry goes in; its panel waits for the next game.
    EXPECT_EQ(s.hiScore, c.scores[0]) << c.what;
    EXPECT_TRUE(run.view.callsStartingWith("setPanelText").empty()) << c.what;
}

constexpr std::array<std::int16_t, 5> kDefaultScores{1500, 1000, 800, 400, 200};

// With the default scores, 1500 is not above the first entry but beats 1000, so it gets slot 1. In
// the last case 32767, the largest 16-bit value, ties with the first two entries and lands in slot
// 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, RankingSearch,
    testing::Values(RankCase{"no score at program start", kDefaultScores, 0, std::nullopt},
                    RankCase{"equal to the fifth does not enter", kDefaultScores, 200, std::nullopt},
                    RankCase{"one more than the fifth enters last", kDefaultScores, 201, 4},
                    RankCase{"equal to the top and above the second", kDefaultScores, 1500, 1},
                    RankCase{"above the top", kDefaultScores, 1501, 0},
                    RankCase{"no points beat a negative stored score", {1500, 1000, 800, 400, -5}, 0, 4},
                    RankCase{"a score at the limit", {32767, 32767, 800, 400, 200}, 32767, 2}));

TEST(Title, WritesTheFiveRankingLinesWithASignPlaceAndTakesOneRandomValuePerTick) {
    RankingTable table;
    const std::array<std::int16_t, 5> scores{1500, 1000, 0, -5, -200};
    const std::array<const char*, 5> names{"torvik", "MossKettle", "zero", "", "ＡＢ"};
    for (int i = 0; i < 5; ++i) {
        table.rankScores[i] = scores[i];
        table.rankNames[i] = names[i];
    }
    ScriptedRun run(table);
    // Goes to the title without a game-over tick, which would take a random value of its own and
    // upset the counts below.
    run.core.internals().scheduler.disable(Phase::start);
    run.core.internals().scheduler.enable(Phase::title);
    run.random.push(std::vector<float>(7, 0.5f));

    // Seven periods of 45 ms, with the tick due at exactly 315 ms included.
    runUntil(run.core, run.clock, 7 * 45);

    EXPECT_EQ(run.random.consumed(), 7u);
    EXPECT_EQ(run.input.reads, 7);
    const std::vector<std::string> lines(std::begin(run.view.rankLines), std::end(run.view.rankLines));
    // A score that is not negative has a space where the minus sign would stand, zero included. An
    // empty name leaves the space after the score at the end of the line.
    EXPECT_EQ(lines, (std::vector<std::string>{" 1. 1500 torvik", " 2. 1000 MossKettle", " 3. 0 zero",
                                               " 4.-5 ", " 5.-200 ＡＢ"}));
    // Five lines in each of seven ticks: the lines are written again every tick, even when nothing
    // changed.
    EXPECT_EQ(run.view.callsStartingWith("setRankLine").size(), 35u);
    EXPECT_EQ(run.phases(), "title");
}

// The mask has to equal inButton1 exactly; testing that bit alone would let the combined masks and
// 255 start a game.
TEST(Title, OnlyTheStartButtonAloneStartsAGame) {
    using namespace input;
    const struct {
        std::int16_t mask;
        bool starts;
    } cases[] = {{inButton1, true},
                 {0, false},
                 {inButton1 | inLeft, false},
                 {inButton1 | inButton2, false},
                 {inButton1 | inButton4, false},
                 {inUp, false},
                 {inButton2, false},
                 {255, false}};
    for (const auto& c : cases) {
        ScriptedRun run;
        run.core.internals().scheduler.disable(Phase::start);
        run.core.internals().scheduler.enable(Phase::title);
        // A marker: it becomes 0 if a game starts and must survive a tick that starts none.
        run.core.internals().state.points = 321;
        run.random.push({0.5f});
        run.input.mask = c.mask;

        run.core.title_Timer();

        EXPECT_EQ(run.phases(), c.starts ? "net" : "title") << "mask " << c.mask;
        EXPECT_EQ(run.view.titleOverlay, !c.starts) << "mask " << c.mask;
        EXPECT_EQ(run.core.state().points, c.starts ? 0 : 321) << "mask " << c.mask;
    }
}

// The button is down in all three ticks, so the start depends on the mask of the current tick and
// needs no fresh press.
TEST(Title, TheStartButtonWithADirectionStartsOnceTheDirectionIsReleased) {
    ScriptedRun run;
    run.core.internals().scheduler.disable(Phase::start);
    run.core.internals().scheduler.enable(Phase::title);
    run.random.push(std::vector<float>(4, 0.5f));
    std::vector<std::string> phasesAfter;
    const int masks[] = {input::inButton1 | input::inLeft, input::inButton1 | input::inRight,
                         input::inButton1};
    for (int mask : masks) {
        run.input.mask = static_cast<std::int16_t>(mask);
        run.step();
        phasesAfter.push_back(run.phases());
    }
    EXPECT_EQ(phasesAfter, (std::vector<std::string>{"title", "title", "net"}));
}

TEST(Title, ANewGameResetsTheCountersAndKeepsTheLatchAndTheLastRowCount) {
    ScriptedRun run;
    GameState& s = run.core.internals().state;
    run.core.internals().scheduler.disable(Phase::start);
    run.core.internals().scheduler.enable(Phase::title);
    run.core.internals().scheduler.enable(Phase::main);  // left over; the start switches it off
    s.board(9, 20) = 3;                                  // the game-over tick's board stays as it is
    // A copy taken before the tick, to compare the board with afterwards.
    const Board board = s.board;
    s.nextKind = 6;
    // The counters and the position get values a new game does not start with, so the checks for
    // 10, 0 and column 7 fail if a reset is left out.
    s.fallInterval = 4;
    s.fallTicks = 3;
    s.rankSlot = 1;
    s.pieceCol = 12;
    s.pieceRow = 20;
    s.points = 999;
    s.linesTotal = 77;
    s.levelNo = 5;
    s.rotateLatch = 1;
    s.linesLast = 2;
    s.hiScore = 1500;
    run.random.push({0.5f});
    run.input.mask = input::inButton1;

    run.core.title_Timer();

    EXPECT_EQ(run.phases(), "net");
    EXPECT_FALSE(run.view.titleOverlay);
    EXPECT_EQ(s.fallInterval, 10);
    EXPECT_EQ(s.fallTicks, 0);
    EXPECT_EQ(s.rankSlot, 0);
    EXPECT_EQ(s.pieceCol, 7);
    EXPECT_EQ(s.pieceRow, 0);
    EXPECT_EQ(s.points, 0);
    EXPECT_EQ(s.linesTotal, 0);
    EXPECT_EQ(s.levelNo, 0);
    // Carried over from the last game.
    EXPECT_EQ(s.rotateLatch, 1);
    EXPECT_EQ(s.linesLast, 2);
    EXPECT_EQ(s.nextKind, 6);
    EXPECT_EQ(s.hiScore, 1500);
    EXPECT_EQ(s.board, board);

    // Comparing the whole map also fails on a missing or an extra panel. The high score and the
    // last row count show their carried-over values, the other three their reset ones.
    const std::map<Panel, std::string> panels{{Panel::score, "0"},
                                              {Panel::hiscore, "1500"},
                                              {Panel::lines, "0"},
                                              {Panel::linesLast, "2"},
                                              {Panel::level, "0"}};
    EXPECT_EQ(run.view.panels, panels);
}

// Follows one ranking entry from the game over through the prompt and the title into the next
// game. The high score is taken from the table before 2000 is inserted, so it falls back to 1500
// and the next game's panel shows that.
TEST(GameOver, AfterANewTopScoreTheNextGameShowsThePreviousTopUntilPassed) {
    ScriptedRun run;
    run.core.internals().scheduler.disable(Phase::start);
    GameState& s = run.core.internals().state;
    s.points = 2000;
    s.hiScore = 2000;  // the panel followed the points during the game
    run.random.push({0.5f});
    run.core.start_Timer();
    ASSERT_TRUE(run.core.namePromptOpen());
    EXPECT_EQ(s.rankSlot, 0);
    EXPECT_EQ(s.hiScore, 1500);

    // Nothing ticks while the name prompt is open.
    std::vector<std::int64_t> ticks;
    run.core.addTickObserver([&](Phase, std::int64_t ms) { ticks.push_back(ms); });
    run.clock.set(1000);
    runUntil(run.core, run.clock, 5000);
    EXPECT_TRUE(ticks.empty());

    EXPECT_EQ(run.core.confirmRankEntry("ace"), "ace");
    EXPECT_EQ(run.phases(), "title");
    // The value for the title tick; the one pushed earlier went to the game-over tick.
    run.random.push({0.5f});
    run.input.mask = input::inButton1;
    run.step();

    // Confirming at 5000 ms enables the title, whose first tick comes one 45 ms period later. The
    // time spent in the prompt leaves no overdue ticks behind.
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{5045}));
    EXPECT_EQ(run.view.rankLines[0], " 1. 2000 ace");
    // The former top entry has moved down one place with its name.
    EXPECT_EQ(run.view.rankLines[1], " 2. 1500 torvik");
    EXPECT_EQ(run.view.panels[Panel::hiscore], "1500");
    EXPECT_EQ(run.phases(), "net");
}

}  // namespace
}  // namespace briquo::test
