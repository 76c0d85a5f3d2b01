// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <string>

#include "tests/rules/RulesFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameEventsSpy.h"

namespace briquo::test {
namespace {

using namespace input;

std::string joined(const std::vector<std::string>& parts) {
    std::string all;
    for (const std::string& p : parts) {
        all += (all.empty() ? "" : " ") + p;
    }
    return all;
}

// One fall tick of the single-cell piece (kind 10, its cell at box 2,2) from a given position.
struct FallCase {
    const char* rule;
    int col, row;                   // the box; the cell is at (col + 2, row + 2)
    std::int16_t fallTicks, latch;  // before the tick
    std::int16_t mask;
    int wantCol, wantRow;
    std::int16_t wantFallTicks, wantLatch;
    const char* wantPhases;  // the switches the tick made
};
void PrintTo(const FallCase& c, std::ostream* os) {
    *os << c.rule;
}

class FallTick : public RulesTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FallTick, MovesByAtMostOneCellAndRequestsTurnsOnAnEdge) {
    const FallCase& c = GetParam();
    place(10, c.col, c.row);
    s().fallTicks = c.fallTicks;
    s().rotateLatch = c.latch;
    tickWith(c.mask);

    EXPECT_EQ(s().pieceCol, c.wantCol);
    EXPECT_EQ(s().pieceRow, c.wantRow);
    EXPECT_EQ(s().fallTicks, c.wantFallTicks);
    EXPECT_EQ(s().rotateLatch, c.wantLatch);
    EXPECT_EQ(joined(phases.log), c.wantPhases);
    const bool moved = c.wantCol != c.col || c.wantRow != c.row;
    EXPECT_EQ(view.paintCellCalls, moved ? 2 : 0) << "one erase and one paint, or nothing";
    if (moved) {
        EXPECT_EQ(view.screen(c.wantCol + 2, c.wantRow + 2), 7);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FallTick,
    ::testing::Values(
        FallCase{"no input below the interval: only the count moves", 7, 5, 3, 0, 0, 7, 5, 4, 0, ""},
        FallCase{"the count reaching the interval drops one row", 7, 5, 9, 0, 0, 7, 6, 0, 0, ""},
        FallCase{"left", 7, 5, 0, 0, inLeft, 6, 5, 1, 0, ""},
        FallCase{"left and right together go right", 7, 5, 0, 0, inLeft | inRight, 8, 5, 1, 0, ""},
        FallCase{"a gravity step cancels the sideways step", 7, 5, 9, 0, inLeft, 7, 6, 0, 0, ""},
        FallCase{"down drops a row and holds the count at 0", 7, 5, 4, 0, inDown, 7, 6, 0, 0, ""},
        FallCase{"down with right goes down only", 7, 5, 4, 0, inDown | inRight, 7, 6, 0, 0, ""},
        FallCase{"into the left wall: stays, the count goes on", 1, 5, 2, 0, inLeft, 1, 5, 3, 0, ""},
        FallCase{"into the right wall", 14, 5, 2, 0, inRight, 14, 5, 3, 0, ""},
        FallCase{"up alone requests a turn", 7, 5, 0, 0, inUp, 7, 5, 1, 1, "-main +kaiten"},
        FallCase{"button 1 requests a turn", 7, 5, 0, 0, inButton1, 7, 5, 1, 1, "-main +kaiten"},
        FallCase{"up with button 1 requests a turn through the button", 7, 5, 0, 0, inUp | inButton1, 7, 5, 1,
                 1, "-main +kaiten"},
        FallCase{"up with left moves left and requests nothing", 7, 5, 0, 0, inUp | inLeft, 6, 5, 1, 0, ""},
        FallCase{"up with button 2 is not up alone", 7, 5, 0, 0, inUp | inButton2, 7, 5, 1, 0, ""},
        FallCase{"button 2 alone does nothing", 7, 5, 0, 0, inButton2, 7, 5, 1, 0, ""},
        FallCase{"a held button keeps the latch set", 7, 5, 0, 1, inButton3, 7, 5, 1, 1, ""},
        FallCase{"a second press before a release requests nothing", 7, 5, 0, 1, inButton1, 7, 5, 1, 1, ""},
        FallCase{"no input at all clears the latch", 7, 5, 0, 1, 0, 7, 5, 1, 0, ""},
        FallCase{"a turn request and a step in one tick: the step first", 7, 5, 0, 0, inButton1 | inRight, 8,
                 5, 1, 1, "-main +kaiten"}),
    RuleName());

// The piece that cannot go down is merged where it lies, codes and all, and hands over to net;
// main stays on until net's own tick.
TEST_F(RulesTest, APieceThatCannotFallIsMergedAndNetIsEnabled) {
    place(1, 7, 22);  // the 5-bar's bottom cell on row 26, above the floor
    s().fallTicks = 9;
    tickWith(0);

    EXPECT_EQ(wellRows(s().board, 22, 26),
              (std::vector<std::string>{"......#.......", "......6.......", "......O.......",
                                        "......6.......", "......#......."}));
    EXPECT_EQ(s().fallTicks, 0);
    EXPECT_EQ(joined(phases.log), "+net");
    EXPECT_EQ(view.paintCellCalls, 0) << "the landing paints nothing";
}

TEST_F(RulesTest, ATurnRequestedInTheLandingTickLeavesKaitenAndNetOn) {
    s().board = wellWith({"......#......."});
    place(10, 7, 23);  // the cell on row 25, the stack under it on row 26
    tickWith(inDown | inButton1);

    EXPECT_FALSE(phases.isOn(Phase::main));
    EXPECT_TRUE(phases.isOn(Phase::kaiten));
    EXPECT_TRUE(phases.isOn(Phase::net));
    EXPECT_EQ(s().board(9, 25), 7);
}

// Between the merge and net's tick main may tick again: the piece meets its own merged cells,
// nothing moves or is painted, the board stays, net is asked for again.
TEST_F(RulesTest, TheTickAfterALandingChangesNothingButTheCount) {
    place(4, 7, 23);
    tickWith(inDown);  // lands on the floor
    const Board merged = s().board;
    phases.log.clear();
    view.clearCalls();

    for (std::int16_t mask : {std::int16_t{0}, inLeft, inRight, inDown}) {
        tickWith(mask);
        EXPECT_EQ(s().board, merged);
        EXPECT_EQ(s().pieceCol, 7);
        EXPECT_EQ(s().pieceRow, 23);
        EXPECT_EQ(view.paintCellCalls, 0);
    }
    EXPECT_EQ(joined(phases.log), "+net +net +net +net");
}

// A landing is heard once: the ticks that meet the merged piece again before net's tick land
// nothing new.
TEST_F(RulesTest, ALandingIsToldOnceThoughMainTicksAgainBeforeNet) {
    GameEventsSpy spy;
    game.tellEventsTo(&spy);
    place(4, 7, 22);
    tickWith(inDown);
    EXPECT_EQ(spy.text(), "");
    tickWith(inDown);  // lands on the floor
    EXPECT_EQ(spy.text(), "landing");
    tickWith(inDown);
    tickWith(0);
    EXPECT_EQ(spy.text(), "landing");
}

}  // namespace
}  // namespace briquo::test
